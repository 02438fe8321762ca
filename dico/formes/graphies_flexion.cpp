/*
 * Finds the spellings of a word for an inflection in two steps: the installed source gives form
 * numbers with flags, then the context's dictionary turns the numbers kept into text.
 * PrepareLecture resolves the mode and the word number, and PourChaquePaireRetenue filters the
 * pairs for both the single and the grouped look-ups. A callback that returns false stops the
 * listing, which is how the first-spelling functions avoid reading further forms. The installed
 * source is shared by all threads through one atomic pointer, and without it the listings stay
 * empty.
 */
#include "dico/formes/graphies_flexion.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/source_formes_dico.h"
#include "kdt/listes_pretees.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

namespace rdico {

namespace {

// Not owned: replacing the pointer frees nothing, and a reader may still be using the previous
// source.
std::atomic<const SourceGraphiesFlexion*> sourceInstallee{nullptr};

const SourceFormesDico* DicoDe(const ContextePerso* contexte) { return SourceFormesDico::De(contexte); }

}  // namespace

void InstalleSourceGraphiesFlexion(const SourceGraphiesFlexion* source) { sourceInstallee.store(source); }
const SourceGraphiesFlexion* DonneSourceGraphiesFlexion() { return sourceInstallee.load(); }

kdt::ChaineN DonneFormePourNoForme(const ContextePerso* contexte, std::uint32_t noForme) {
  const SourceFormesDico* dico = DicoDe(contexte);
  return dico ? dico->DonneFormePourNo(noForme) : kdt::ChaineN();
}

int DonneChoixRectification(const ContextePerso* contexte) {
  const ReglagesFR* r = ReglagesFRDe(contexte);
  return r ? r->Entier(reglages_fr::pos::kRectificationChoixRectificationOrthographe) : 2;
}

int DonneChoixAmbiguiteRectification(const ContextePerso* contexte) {
  const ReglagesFR* r = ReglagesFRDe(contexte);
  return r ? r->Entier(reglages_fr::pos::kRectificationChoixAmbiguiteRectification) : 0;
}

// The ambiguity setting counts only when the first choice is 2, both spellings; choice 0 gives 1
// whatever the ambiguity setting says.
int DonneModeOrthographe(const ContextePerso* contexte) {
  const int choix = DonneChoixRectification(contexte);
  return choix == 1 || (choix == 2 && DonneChoixAmbiguiteRectification(contexte) == 1) ? 2 : 1;
}

// The settings number the choices differently from the modes: 0, 1 and 2 become 1, 2 and 0. Modes
// 1 and 2 then match the flag bits of a pair, and 0 means no flag test.
int DonneModeGraphies(const ContextePerso* contexte) {
  switch (DonneChoixRectification(contexte)) {
    case 0:
      return 1;
    case 1:
      return 2;
    default:
      return 0;
  }
}

namespace {

// Where a word's pairs and spellings are read: null source and dictionary
// when the word lists nothing.
struct LectureGraphies {
  const SourceGraphiesFlexion* source = nullptr;
  const SourceFormesDico* dico = nullptr;
  std::uint32_t noMot = 0;
  int mode = 0;
};

// Mode 4 is replaced here by the user's choice, so the filters must use `l.mode` and not the mode
// received.
LectureGraphies PrepareLecture(const IdentiteFlexion& mot, const ContextePerso* contexte, int m) {
  LectureGraphies l;
  l.mode = m == 4 ? DonneModeGraphies(contexte) : m;
  const SourceGraphiesFlexion* source = DonneSourceGraphiesFlexion();
  const SourceFormesDico* dico = DicoDe(contexte);
  // Personal dictionaries are not installed in this framework: their words list nothing.
  if (!mot.IdentDico || !(*mot.IdentDico == kIdentDicoPlumeralFR) || !source || !dico) return l;
  l.source = source;
  l.dico = dico;
  // The pairs are looked up under the representative word when there is one.
  l.noMot = mot.NoMotRepresentant ? mot.NoMotRepresentant : mot.NoMot;
  return l;
}

// The form numbers of `paires` DonneGraphiesFlexion lists, in its order,
// given to `f(noForme)` until it returns false.
template <class F>
void PourChaquePaireRetenue(const ListePairesGraphies& paires, int m, bool s, F&& f) {
  // Mode 2 keeps flags 2, 3 or 6, since the other bits do not matter; mode 0 keeps every pair.
  auto passeMode = [m](const PaireGraphieFlexion& p) { return m == 0 || (p.Drapeaux & m) == m; };
  bool une = false;
  for (const auto& p : paires)
    if (((p.Drapeaux & 4) != 0) == s && passeMode(p)) {
      une = true;
      if (!f(p.NoForme)) return;
    }
  // When the selector is requested but no pair has it with a suitable mode, the pairs are read
  // again on mode alone. With `s` false there is no second reading: if only selector pairs suit,
  // nothing is listed.
  if (!une && s)
    for (const auto& p : paires)
      if (passeMode(p) && !f(p.NoForme)) return;
}

// The form numbers DonneGraphiesFlexion lists, in its order, given to
// `f(noForme)` until it returns false; `dico` is the dictionary they are read
// from (null when the word lists nothing).
template <class F>
void PourChaqueGraphie(const IdentiteFlexion& mot, const ContextePerso* contexte, std::uint16_t n, std::uint8_t v,
                       int m, bool s, const SourceFormesDico*& dico, F&& f) {
  const LectureGraphies l = PrepareLecture(mot, contexte, m);
  // Must be set before the first call of `f`: the callers' lambdas read the dictionary through
  // this same reference.
  dico = l.dico;
  if (!l.source) return;
  m = l.mode;
  const SourceGraphiesFlexion* source = l.source;
  const std::uint32_t w = l.noMot;
  // Lists the thread lends: a warm look-up allocates none.
  kdt::ListePretee<PaireGraphieFlexion> listePaires;
  ListePairesGraphies& paires = *listePaires;
  bool trouve = false;
  // With a given variant and a single spelling mode, the variant's pairs for inflection 0 are
  // checked first. If none of them has the wanted flag, the search widens to all variants of the
  // word, so a request for rectified spellings on a purely traditional variant can still find
  // some.
  if (v != 255 && m != 0) {
    kdt::ListePretee<PaireGraphieFlexion> listeBase;
    ListePairesGraphies& base = *listeBase;
    bool baseConvient = false;
    if (source->DonneFlexionsPourNoMotNoVar(w, v, 0, base))
      for (const auto& p : base) baseConvient |= (p.Drapeaux & m) != 0;
    trouve = baseConvient ? source->DonneFlexionsPourNoMotNoVar(w, v, n, paires)
                          : source->DonneFlexionsPourNoMot(w, n, paires);
  } else if (v != 255) {
    // In mode 0 the variant is kept as given, as either spelling suits.
    trouve = source->DonneFlexionsPourNoMotNoVar(w, v, n, paires);
  } else {
    trouve = source->DonneFlexionsPourNoMot(w, n, paires);
  }
  if (trouve) PourChaquePaireRetenue(paires, m, s, f);
}

void AjusteCasse(const IdentiteFlexion& mot, kdt::ChaineN& graphie) {
  if (mot.CasseMinuscule)
    graphie.Minusculise();
  else
    graphie.MajusculisePremiereLettre();
}

}  // namespace

void DonneGraphiesFlexion(const IdentiteFlexion& mot, std::vector<kdt::ChaineN>& sortie, const ContextePerso* contexte,
                          std::uint16_t n, std::uint8_t v, int m, bool s) {
  // Marks where this call's spellings begin, so that re-casing leaves alone what the caller had
  // already put in the list.
  const std::size_t debut = sortie.size();
  const SourceFormesDico* dico = nullptr;
  PourChaqueGraphie(mot, contexte, n, v, m, s, dico, [&](std::uint32_t noForme) {
    sortie.push_back(dico->DonneFormePourNo(noForme));
    return true;
  });
  if (!mot.AjusteCasse) return;
  for (std::size_t i = debut; i < sortie.size(); ++i) AjusteCasse(mot, sortie[i]);
}

kdt::ChaineN DonnePremiereGraphie(const IdentiteFlexion& mot, const ContextePerso* contexte, std::uint16_t flexion,
                                  int mode, bool selecteur) {
  kdt::ChaineN premiere;
  const SourceFormesDico* dico = nullptr;
  // Passes 255 to search all variants; the callback returns false after one form, so only that one
  // is read from the dictionary.
  PourChaqueGraphie(mot, contexte, flexion, 255, mode, selecteur, dico, [&](std::uint32_t noForme) {
    premiere = dico->DonneFormePourNo(noForme);
    if (mot.AjusteCasse) AjusteCasse(mot, premiere);
    return false;
  });
  return premiere;
}

void DonnePremieresGraphies(const IdentiteFlexion& mot, const ContextePerso* contexte,
                            std::span<const std::uint16_t> flexions, int mode, bool selecteur,
                            std::span<kdt::ChaineN> sorties) {
  constexpr std::size_t kMax = 8;
  // Inflections beyond the eighth, or beyond the outputs given, are not looked up.
  const std::size_t n = std::min({flexions.size(), sorties.size(), kMax});
  // Clears all outputs, even those past `n`, before any early return, so the caller never finds an
  // old spelling in them.
  for (kdt::ChaineN& sortie : sorties) sortie = kdt::ChaineN();
  const LectureGraphies l = PrepareLecture(mot, contexte, mode);
  // Leaves before any list is borrowed, so there is nothing to give back on this path.
  if (!l.source || n == 0) return;
  std::array<ListePairesGraphies, kMax> paires;
  for (std::size_t k = 0; k < n; ++k) paires[k] = kdt::ListePretee<PaireGraphieFlexion>::Prends();
  if (l.source->DonneFlexionsPourNoMotFlexions(l.noMot, flexions.first(n), std::span(paires).first(n)))
    for (std::size_t k = 0; k < n; ++k)
      PourChaquePaireRetenue(paires[k], l.mode, selecteur, [&](std::uint32_t noForme) {
        sorties[k] = l.dico->DonneFormePourNo(noForme);
        if (mot.AjusteCasse) AjusteCasse(mot, sorties[k]);
        return false;
      });
  // Gives back each borrowed list, including when the source found nothing.
  for (std::size_t k = 0; k < n; ++k) kdt::ListePretee<PaireGraphieFlexion>::Rends(std::move(paires[k]));
}

}  // namespace rdico

namespace rdico {

IdentiteFlexion InfoFormeDicoFrancais::DonneIdentiteFlexion() const {
  const bool ajuste = (InfoMot->Info >> 22) & 1;
  // Holds a pointer to the word's dictionary identifier, not a copy, so the identity must not
  // outlive the word record. Word bit 22 asks for re-casing; category 51 then means lower case,
  // and other categories a capital initial.
  return {&InfoMot->IdentDico, NoMot, DonneNoMotRepresentant(), NoVariante, ajuste, ajuste && InfoMot->NoCateg == 51};
}

}  // namespace rdico
