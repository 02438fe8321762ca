// Phase 1 of the lattice completion: the decision over a group of readings of
// one span (the typed word and its corrections) scored by the language model.
#include <algorithm>
#include <cmath>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "analex/analex.h"
#include "analex/operations_analex.h"
#include "analex/predicats_lectures.h"
#include "analex/propositions_graphies.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"
#include "verbule/differences_chaines.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

namespace {

using chaineling::EgalMalgrayLettreDouble;
using chaineling::LongueurSansLettreDouble;
using kdt::UniCaractere::Minuscule;
using kdt::UniCaractere::SansAccent;

// Comparison options: 2 ignores accents, 4 ignores case (6 both).
bool Egal(const kdt::ChaineN& a, const kdt::ChaineN& b, int option) { return rdico::ChainesEgales(a, b, option); }

bool TerminePar(const kdt::ChaineN& t, const char* fin, int option) {
  return rdico::ChaineTerminePar(t, kdt::ChaineN(fin), option);
}

bool ContientUneLettreAccentuee(const kdt::ChaineN& t) {
  for (char16_t c : t.U16())
    if (kdt::UniCaractere::EstLettre(c) && SansAccent(c) != c) return true;
  return false;
}

bool EstCirconflexeOuTrema(char16_t c) {
  return std::u16string_view(u"âêîôûäëïöü").find(Minuscule(c)) != std::u16string_view::npos;
}

bool EstFinEMuet(const kdt::ChaineN& t) {
  const std::size_t n = t.Longueur();
  if (TerminePar(t, "e", 4)) return n == 1 || Minuscule(t[n - 2]) != u'é';
  if (TerminePar(t, "es", 4)) return n == 2 || Minuscule(t[n - 3]) != u'é';
  return false;
}

// The form keeps the ending of what was typed.
bool GardeTerminaisonEcrite(const Mot* m) {
  for (const char* fin : {"ées", "ée", "és", "é", "x", "s"})
    if (TerminePar(m->DonneChaineTexte(), fin, 4)) return TerminePar(m->DonneChaine(), fin, 4);
  return false;
}

bool ATrait1223Ou1224(const Mot* m) { return m->ATrait(1223) || m->ATrait(1224); }

bool EstSansEcartNiDrapeau25(Mot* m) { return !m->EstDrapeau25() && m->DonneAttributOctet() == 0; }

// The places where typed text and form differ, by how many of the two letters
// there answer `marque` (lower-cased): none, one or both.
struct Differences {
  int total = 0, aucun = 0, un = 0, deux = 0;
  bool memeLongueur = false;
  Differences(const Mot* m, bool (*marque)(char16_t)) {
    const kdt::ChaineN &t = m->DonneChaineTexte(), &f = m->DonneChaine();
    memeLongueur = t.Longueur() == f.Longueur();
    for (std::size_t i = 0; memeLongueur && i < t.Longueur(); ++i) {
      if (t[i] == f[i]) continue;
      ++total;
      const int k = int(marque(t[i])) + int(marque(f[i]));
      (k == 0 ? aucun : k == 1 ? un : deux) += 1;
    }
  }
};

bool EstCirconflexe(char16_t c) {
  return std::u16string_view(u"âêîôû").find(Minuscule(c)) != std::u16string_view::npos;
}

// An acting rule's verdict: keep, or go to the label G, H or I.
enum class Suite { Garde, G, H, I, Agit };

}  // namespace

bool Analex::EstMiseDeCoteParCompletion(const Mot* m) const {
  auto it = lecturesCompletion_.find(m->DonneDebut());
  return it != lecturesCompletion_.end() && std::find(it->second.begin(), it->second.end(), m) != it->second.end();
}

namespace {

// Heuristic of ours: frequent slips of French writers, each a spelling typed
// in place of the form's at one place of the word (its end where `fin`), for
// the readings `explique` accepts. No usage value tells the likelier word, so
// a reading a slip explains costs no more than a sounded-alike spelling.
struct Lapsus {
  std::u16string_view tape, forme;
  bool fin;
  bool (*explique)(const Mot*);
};

bool EstNomPluriel(const Mot* m) { return m->DonneNombre() == 2 && m->EstNominalSansVariante(); }
bool EstProcheEtAssezLong(const Mot* m) {
  return m->DonneAttributOctet() <= 2 && m->DonneChaineTexte().Longueur() >= 3;
}
bool EstAdverbe(const Mot* m) { return m->DonneCategorie() == 35; }
bool EstVerbeConjugue(const Mot* m) { return m->EstVerbe(); }
bool EstVerbeOuAdjectif(const Mot* m) { return m->EstVerbe() || m->DonneCategorie() == 51; }
bool EstPartieProposee(const Mot* m) { return m->EstOrigine4() && m->EstMotFixe(MotFixePartie); }

constexpr Lapsus kLapsusFrequents[] = {
    {u"als", u"aux", true, EstNomPluriel},       // «chevals»: the regular plural for «-aux»
    {u"ails", u"aux", true, EstNomPluriel},      // «travails»
    {u"", u"s", true, EstProcheEtAssezLong},     // «le temp»: a silent final «s» left out
    {u"s", u"", true, EstAdverbe},               // «hiers»: a plural «s» on an invariable adverb
    {u"fes", u"fais", false, EstVerbeConjugue},  // «fesait»: «faire» written as it sounds
    {u"ga", u"gea", false, EstVerbeOuAdjectif},  // «forgant»: the «e» keeping the «g» soft left out
    {u"go", u"geo", false, EstVerbeOuAdjectif},  // «mangons»
    {u"", u"e", true, EstPartieProposee},        // «fait parti»: the noun «partie» without its «e»
    {u"s", u"e", true, EstPartieProposee},       // «font partis»: «parti» given the verb's number
};

bool EgalMinuscules(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return Minuscule(x) == Minuscule(y); });
}

}  // namespace

bool EstLapsusFrequent(const Mot* m) {
  if (m->DonneAttributOctet() == 0) return false;
  const std::u16string_view t = m->DonneChaineTexte().Vue(), f = m->DonneChaine().Vue();
  for (const Lapsus& l : kLapsusFrequents) {
    if (t.size() < l.tape.size() || f.size() < l.forme.size() ||
        t.size() - l.tape.size() != f.size() - l.forme.size() || !l.explique(m))
      continue;
    const std::size_t dernier = t.size() - l.tape.size();
    for (std::size_t k = l.fin ? dernier : 0; k <= dernier; ++k)
      if (EgalMinuscules(t.substr(k, l.tape.size()), l.tape) && EgalMinuscules(f.substr(k, l.forme.size()), l.forme) &&
          EgalMinuscules(t.substr(0, k), f.substr(0, k)) &&
          EgalMinuscules(t.substr(k + l.tape.size()), f.substr(k + l.forme.size())))
        return true;
  }
  return false;
}

double ScoreCandidatAjuste(const CandidatRespelling& c) {
  const Mot* m = c.lecture;
  const int d = m->EstInfoForme400() ? 0 : m->DonneAttributOctet();
  if (d != 0 && EstLapsusFrequent(m)) return c.score;
  double penalite;
  if (d > 2)
    penalite = 2.0 * d;
  else if (d != 1)
    penalite = 2.5 * d;
  else if (m->ATraitLexical20() || m->EstEcartDansRadical() || m->ATraitLexical67())
    penalite = 0;
  else if (m->DonneChaineTexte().Longueur() < m->DonneChaine().Longueur() &&
           EgalMalgrayLettreDouble(m->DonneChaine(), m->DonneChaineTexte(), 4))
    penalite = 0;
  else if (m->ATraitLexical66())
    penalite = 5;
  else if (m->TesteFormeDico1())
    penalite = 1;
  else
    penalite = 2.5;
  return c.score - penalite;
}

namespace {
// A reading that chains as a word: letters only, or ending with an apostrophe.
bool EstMotChaine(const Mot* m) {
  const kdt::ChaineN& t = m->DonneChaineTexte();
  if (t.EstVide()) return false;
  if (kdt::UniCaractere::EstApostrophe(t[t.Longueur() - 1])) return true;
  for (char16_t c : t.U16())
    if (!kdt::UniCaractere::EstLettre(c)) return false;
  return true;
}
}  // namespace

void Analex::CollecteMotsAGauche(int p, ListeMots& sortie) const {
  for (int q = p;;) {
    q = DonneDernierJetonNonVide(q);
    if (q < debutSegment_) return;
    const ListeMots& liste = LecturesParDebut(q);
    if (liste.empty()) continue;
    auto it = std::find_if(liste.begin(), liste.end(), [p](Mot* m) { return m->DonneFin() <= p && EstMotChaine(m); });
    if (it == liste.end()) return;
    sortie.push_back(*it);
  }
}

int Analex::CompteMotsADroite(int fin) const {
  int k = 0;
  for (int m = fin; m < finSegment_;) {
    if (phrase_->LgJetonDansTexteOrigAnalyse(m) == 0) {
      ++m;
      continue;
    }
    const ListeMots& liste = LecturesParDebut(m);
    if (!liste.empty()) {
      if (std::none_of(liste.begin(), liste.end(), EstMotChaine)) break;
      ++k;
    }
    m = DonneJetonSuivantNonVide(m);
  }
  return k;
}

bool Analex::SegmentToutEnCapitales() const {
  int nonVides = 0;
  bool majuscule = false;
  for (int p = debutSegment_; p < finSegment_; ++p) {
    const int L = phrase_->LgJetonDansTexteOrigAnalyse(p);
    if (L == 0) continue;
    ++nonVides;
    const int o = phrase_->DebutJetonDansTexteOrigAnalyse(p);
    for (int i = o; i < o + L; ++i) {
      const char16_t c = texteSegment_[static_cast<std::size_t>(i)];
      if (kdt::UniCaractere::EstMinuscule(c)) return false;
      majuscule = majuscule || kdt::UniCaractere::EstMajuscule(c);
    }
  }
  return majuscule && nonVides >= 3;
}

bool Analex::VarianteADepartager(const Mot* m) const {
  const bool quebec = EstRegionQuebecCanada(contexte_);
  for (Mot* r : LecturesParDebut(m->DonneDebut())) {
    if (r->DonneFin() != m->DonneFin() || r->DonneIdentDico() != rdico::kIdentDicoPlumeralFR) continue;
    const std::uint32_t marques = r->DonneMarquesVariante();
    if (r->DonneAttributOctet() != 0 && (!r->ATraitLexical25() || r->ATrait(1420) || (r->ATrait(4308) && !quebec)))
      continue;
    if (!r->EstDrapeau26() && !r->EstDrapeauEtat7() && !ATraitRegionalActif(r) && !(marques & 0x10)) return true;
  }
  return false;
}

void Analex::DepartageCandidats(std::vector<Candidat>& candidats) {
  if (candidats.empty()) return;
  const Candidat* premier = &candidats.front();
  for (const Candidat& c : candidats)
    if (c.lecture->DonneOrigine() != 13) {
      premier = &c;
      break;
    }
  Mot* const best = premier->lecture;
  const double sb = ScoreCandidatAjuste(*premier);
  const int pos = best->DonneDebut();
  const kdt::ChaineN& formeB = best->DonneChaine();
  // The word numbers of the best form's readings (a few: kept in place).
  boost::container::small_vector<std::int32_t, 16> w;
  for (const Candidat& c : candidats)
    if (c.lecture->DonneChaine() == formeB) w.push_back(c.lecture->DonneNoMot());
  const bool bestCasseConforme = EstCasseConforme(best);

  // Lent: a long sentence's candidates outgrow any inline storage.
  kdt::ListePretee<Mot*> aRetirer;
  kdt::ListePretee<Mot*>::Ajuste(*aRetirer, candidats.size());
  for (std::size_t i = 0; i < candidats.size(); ++i) {
    Mot* P = candidats[i].lecture;
    if (P == best) continue;
    const double q = ScoreCandidatAjuste(candidats[i]);
    const kdt::ChaineN &formeP = P->DonneChaine(), &texteP = P->DonneChaineTexte();
    // A variant of the lexeme is settled only against a plain main-dictionary reading.
    if (P->ADrapeauLexie() && P->ATraitLexical25() && !VarianteADepartager(P)) continue;

    // Protections.
    const bool casseConformeP = EstCasseConforme(P);
    auto dernierMin = [](const kdt::ChaineN& t) { return t.EstVide() ? char16_t(0) : Minuscule(t[t.Longueur() - 1]); };
    if (P->EstLexieDrapeau3() || (P->EstRegionalSelonReglages() && texteP == formeP) || P->ATraitLexical68() ||
        P->ATraitLexical69() || P->DonneAttributOctet() == 0)
      continue;
    if (best->DonneAttributOctet() >= 3 && casseConformeP && (dernierMin(formeP) != u'e' || dernierMin(texteP) != u'é'))
      continue;
    if (best->DonneCategorie() == 2 && best->DonneAttributOctet() != 0 && P->ATraitLexical25() &&
        !best->ATraitLexical25())
      continue;
    if (best->DonneCategorie() == 151 && dernierMin(formeB) == u's' &&
        (P->DonneCategorie() == 45 || P->DonneCategorie() == 51) && P->DonneNombre() == 1 &&
        Egal(formeP + kdt::ChaineN("s"), formeB, 4))
      continue;
    if (Egal(formeB, formeP, 6) && best->EstRegionalismeActif()) continue;
    // Heuristic of ours: without a model every text scores alike and the gap
    // is only the proposal's spelling penalty; the other-gender noun that its
    // determiner and the next adjective agree with («Une avocat est venue»)
    // is left for the parse to weigh against the typed noun.
    if (!analyseur_->ScoreLesTextes() && EstVarianteDeGenreAccordeeAuxVoisins(P)) continue;
    // Heuristic of ours, likewise: two re-accentuations of the typed text at
    // one edit each («après» and «âpres» for «apres», «tête» and «tété») only
    // differ by where the accent falls, which tells nothing of the likelier
    // word; the parse chooses.
    if (!analyseur_->ScoreLesTextes() && P->DonneAttributOctet() == 1 && best->DonneAttributOctet() == 1 &&
        Egal(formeB, formeP, 2) && Egal(formeP, texteP, 2))
      continue;

    // Endings of the same word.
    if (best->DonneAttributOctet() != 0 && std::find(w.begin(), w.end(), P->DonneNoMot()) != w.end()) {
      const bool memeSaufAccents = Egal(formeB, formeP, 2);
      bool garde = formeB == formeP;
      if (!TerminePar(texteP, "e", 6) && !TerminePar(texteP, "es", 6) && memeSaufAccents) garde = true;
      for (const char* fin : {"é", "és", "ée", "ées"})
        if (TerminePar(texteP, fin, 4) && TerminePar(formeP, fin, 4) && memeSaufAccents) garde = true;
      if (EstFinEMuet(texteP) && EstFinEMuet(formeP) && memeSaufAccents) garde = true;
      if (garde) continue;
    }

    const double d = q - sb;
    if (d >= -1.0) continue;
    Suite suite = Suite::Agit;
    if (d > -3.76 && P->TesteLexieE() && P->DonneCategorie() == 51 &&
        (texteP == formeP + kdt::ChaineN("s") || texteP == formeP + kdt::ChaineN("x")))
      suite = Suite::Garde;
    else if (d > -2.35 && formeP == formeB + kdt::ChaineN("s"))
      suite = Suite::Garde;
    else if (d > -1.25)
      suite = Suite::G;
    else if (d > -4.01 && (TerminePar(formeP, "ée", 4) || TerminePar(formeP, "ées", 4)))
      // Heuristic of ours: the «ée» noun an ending substitution proposed after
      // a determiner («une bonne soiré», «l’entré») is kept for the parse to
      // weigh against the rare participle read as typed.
      suite = P->EstDrapeauEtat10() ? Suite::Garde : Suite::G;
    else if (d > -13.5 && !ContientUneLettreAccentuee(texteP)) {
      const std::size_t lp = formeP.Longueur();
      if (lp != formeB.Longueur() && lp != LongueurSansLettreDouble(formeB))
        suite = Suite::H;
      else if (!P->TrouveVariante(EstSansEcartNiDrapeau25, 10, false) &&
               !EgalMalgrayLettreDouble(best->DonneChaineTexte(), formeB, 0) && !best->EstDrapeauEtat10())
        suite = Suite::G;
    }
    if (suite == Suite::Agit) suite = Suite::H;
    if (suite == Suite::H) {
      const Differences diff(P, EstCirconflexeOuTrema);
      if (i == 1 && P->EstVerbe() && (P->DonneTemps() & 8))
        suite = Suite::G;
      else if (d > -2.17 && casseConformeP && diff.memeLongueur && diff.total > 0 && diff.aucun == 0)
        suite = Suite::G;
      else
        suite = Suite::I;
    }
    if (suite == Suite::G) {
      suite = Suite::I;
      if (!bestCasseConforme) {
        const Differences diff(P, EstCirconflexe);
        if (best->DonneAttributOctet() != 0 && casseConformeP)
          suite = Suite::Garde;
        else if (casseConformeP && diff.memeLongueur && (diff.total == 0 || diff.aucun + diff.deux > 0))
          suite = Suite::Garde;
      }
    }
    if (suite == Suite::I && P->DonneEtatCasse() == 6 && P->DiffereParMajusculesSansAccent()) suite = Suite::Garde;
    if (suite == Suite::Garde) continue;

    // Acting on P: set aside in state 1, or removed.
    kdt::CopieTexte(EntreeCompletion(textesCompletion_, textesCompletionLibres_, pos).emplace_back(), formeP);
    const InfoFormeLexie f = P->DonneInfoForme();
    if (P->ATraitLexical66() && std::abs(d) < 6.5 && !(f && (f->Info & 1)) && !Egal(formeP, kdt::ChaineN("ou"), 6)) {
      const bool gardeTelle =
          best->DonneOrigine() == 6 && GardeTerminaisonEcrite(P) && !GardeTerminaisonEcrite(best) &&
          (P->DonneNoMot() == best->DonneNoMot() || (ATrait1223Ou1224(best) && !ATrait1223Ou1224(P)));
      if (!gardeTelle) {
        EntreeCompletion(lecturesCompletion_, lecturesCompletionLibres_, pos).push_back(P);
        P->MetsEtat(1);
      }
      continue;
    }
    aRetirer->push_back(P);
  }
  for (Mot* m : *aRetirer) RetireLecture(m);
}
