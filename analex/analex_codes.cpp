// Screening of the multi-word forms of a dictionary answer: forms that
// belong to one multi-word entry share a code; a code is kept when its forms
// start at one or two positions and the words they spell are plausible to
// the language model.
#include <map>
#include <set>

#include "analex/analex.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/recherche_dico.h"

namespace {

using FormeFR = Analex::FormeFR;

// Forms without added codes share one static empty vector, so callers can loop over the result
// without a null test. Such a form adds nothing to the maps of TrieFormesParCode and is never put
// in parDebut.
const std::vector<std::uint16_t>& Codes(const FormeFR& f) {
  static const std::vector<std::uint16_t> kAucun;
  return f->CodesAjoutes ? *f->CodesAjoutes : kAucun;
}

// A form without InfoMot gets category 0, which none of the tests below accept, so it counts as
// neither prefix, suffix nor initial grammatical word.
std::uint16_t Categorie(const FormeFR& f) { return f->InfoMot ? f->InfoMot->NoCateg : 0; }
bool EstPrefixe(const FormeFR& f) { return Categorie(f) == 2; }
bool EstSuffixe(const FormeFR& f) { return Categorie(f) == 3; }

bool EstMotGrammaticalInitial(const FormeFR& f) {
  switch (Categorie(f)) {
    case 53:
    case 4:
    case 5:
    case 6:
    case 146:
    case 148:
    case 108:
    case 113:
      return true;
    default:
      return false;
  }
}

}  // namespace

double RelaisAnalyseur::DonneLogProbTexte(const kdt::ChaineN& texte, int) {
  if (!ScoreLesTextes()) return 0;
  std::vector<kdt::ChaineN> mots;
  std::u16string courant;
  for (char16_t c : texte.U16()) {
    if (kdt::UniCaractere::EstBlanc(c)) {
      if (!courant.empty()) mots.emplace_back(courant);
      courant.clear();
    } else {
      courant.push_back(c);
    }
  }
  // The last word has no blank after it to flush it.
  if (!courant.empty()) mots.emplace_back(courant);
  return DonneLogProbJointe(mots);
}

// Returns 1 to reject the code and 0 to keep it. Without an analyser every code is kept and no
// verdict is stored.
int Analex::EstCodeSansSuitePlausible(std::uint16_t code,
                                      const std::map<std::uint16_t, std::vector<FormeFR>>& formesParCode,
                                      std::map<std::uint16_t, int>& verdicts) {
  if (!analyseur_) return 0;
  int resultat = 1;
  auto it = formesParCode.find(code);
  if (it != formesParCode.end()) {
    std::map<int, std::set<kdt::ChaineN>> textes;
    // The map puts the start positions in text order and the set drops repeated radicals, so each
    // combination is built once per position.
    for (const FormeFR& f : it->second) textes[f->Debut].insert(f->Radical());
    std::vector<kdt::ChaineN> candidats;
    bool premier = true;
    for (const auto& [debut, ensemble] : textes) {
      if (premier) {
        candidats.assign(ensemble.begin(), ensemble.end());
        premier = false;
        continue;
      }
      std::vector<kdt::ChaineN> joints;
      for (const kdt::ChaineN& c : candidats) {
        // A candidate that already holds a space is taken as complete and is not extended. With
        // {a, "b c"} at the first position and {d, e} at the second, the candidates become "a d",
        // "a e" and "b c".
        if (c.Vue().find(u' ') != std::u16string_view::npos) {
          joints.push_back(c);
          continue;
        }
        for (const kdt::ChaineN& t : ensemble) joints.push_back(c + kdt::ChaineN(" ") + t);
      }
      candidats.swap(joints);
    }
    // This counts forms, not positions: two forms with the same start are enough to require the
    // comparison with the joined text.
    const bool plusieurs = it->second.size() > 1;
    for (const kdt::ChaineN& c : candidats) {
      // Single words are not scored, so a code whose candidates all lack a space keeps the verdict
      // 1.
      if (c.Vue().find(u' ') == std::u16string_view::npos) continue;
      double g = analyseur_->DonneLogProbTexte(c, 5);
      // A low score gets a second chance with hyphens, and the new score replaces the old one: -25
      // for "a d" and -18 for "a-d" leaves g at -18, which passes.
      if (g < -20.5) {
        kdt::ChaineN tirets = c;
        tirets.Remplace(kdt::ChaineN(" "), kdt::ChaineN("-"));
        g = analyseur_->DonneLogProbTexte(tirets, 5);
      }
      // One accepted candidate keeps the whole code. When there are several forms, a tie with the
      // text stripped of its separators is not enough: -18 against -19 passes, -18 against -18
      // does not.
      if (g >= -20.5 &&
          (!plusieurs || g > analyseur_->DonneLogProbTexte(chaineling::SupprimeSeparateursDeMots(c), 5))) {
        resultat = 0;
        break;
      }
    }
  }
  verdicts[code] = resultat;
  return resultat;
}

// Works in two passes, because a verdict needs every form of its code and the second pass may ask
// for it at the first form. The output containers are added to, not cleared.
void Analex::TrieFormesParCode(const std::vector<FormeFR>& formes, std::map<int, std::vector<FormeFR>>& parDebut,
                               std::set<std::uint16_t>& codesUnePosition, std::set<std::uint16_t>& codesDeuxPositions,
                               std::unordered_set<std::uint16_t>& codesA) {
  std::map<std::uint16_t, std::set<int>> positions;
  std::map<std::uint16_t, std::vector<FormeFR>> formesParCode;
  std::set<std::uint16_t> prefixesInitiaux, motsGrammaticauxInitiaux;
  std::map<std::uint16_t, int> verdicts;
  for (const FormeFR& f : formes)
    for (std::uint16_t c : Codes(f)) {
      positions[c].insert(f->Debut);
      formesParCode[c].push_back(f);
      if (f->Debut != 0) continue;
      if (EstPrefixe(f))
        prefixesInitiaux.insert(c);
      else if (EstMotGrammaticalInitial(f))
        motsGrammaticauxInitiaux.insert(c);
    }
  // Distinct starts are counted, so forms at 0, 0 and 3 make two positions. A code with three or
  // more enters neither set and is skipped below. The two sets are not reduced later when a
  // verdict rejects a code.
  for (const auto& [c, p] : positions) {
    if (p.size() == 2) codesDeuxPositions.insert(c);
    if (p.size() == 1) codesUnePosition.insert(c);
  }
  for (const FormeFR& f : formes) {
    // These forms are not output themselves, but they have already counted in the positions and in
    // the candidate texts of their codes.
    if (EstPrefixe(f) || EstSuffixe(f) || f->TrouveAttribut(337, nullptr) || f->TrouveAttribut(346, nullptr) ||
        f->TrouveAttribut(345, nullptr))
      continue;
    bool ajoutee = false;  // once, whatever the number of its kept codes
    for (std::uint16_t c : Codes(f)) {
      if (!codesUnePosition.count(c) && !codesDeuxPositions.count(c)) continue;
      // A prefix at position 0 disqualifies the code unless a grammatical word at position 0
      // carries the same code.
      if (prefixesInitiaux.count(c) && !motsGrammaticauxInitiaux.count(c)) continue;
      auto v = verdicts.find(c);
      const int verdict = v != verdicts.end() ? v->second : EstCodeSansSuitePlausible(c, formesParCode, verdicts);
      if (verdict == 1) continue;
      // Comes before the ajoutee test so that each kept code of the form is recorded, not just the
      // first.
      if (rdico::ChainesEgales(f->Forme, kdt::ChaineN("à"), 4)) codesA.insert(c);
      if (!ajoutee) parDebut[f->Debut].push_back(f);
      ajoutee = true;
    }
  }
}
