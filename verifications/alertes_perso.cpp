// The user's personal alerts on the analysed sentence: triggers found in the
// segment's text, alerts on a node's word (with their suggestions), and the
// error alerts that replace a word by the user's correction word.
#include <memory>
#include <vector>

#include "analex/analex.h"
#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verbule/alertes_perso.h"
#include "verbule/contexte_perso.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"

namespace {

const AlertesPerso* AlertesDe(const ContextePerso* perso) {
  const AlertesPerso* a = perso ? perso->DonneAlertesPerso() : nullptr;
  return a && !a->EstVide() ? a : nullptr;
}

bool EgalSansCasse(const kdt::ChaineN& a, const kdt::ChaineN& b) {
  if (a.Longueur() != b.Longueur()) return false;
  for (std::size_t i = 0; i < a.Longueur(); ++i)
    if (kdt::UniCaractere::Minuscule(a[i]) != kdt::UniCaractere::Minuscule(b[i])) return false;
  return true;
}

// The text holds `partie` at position p (ignoring case when asked).
bool ContientALaPos(const kdt::ChaineN& texte, const kdt::ChaineN& partie, int p, bool sansCasse) {
  // The sign test must come before the cast. With p = -1 and a part of 3 characters, the unsigned
  // sum would wrap round to 2 and pass the length test.
  if (p < 0 || static_cast<std::size_t>(p) + partie.Longueur() > texte.Longueur()) return false;
  const kdt::ChaineN morceau = texte.SousChaine(static_cast<std::size_t>(p), partie.Longueur());
  return sansCasse ? EgalSansCasse(morceau, partie) : morceau == partie;
}

}  // namespace

// ---- Word operations ----------------------------------------------------------------------------

void Mot::AppliqueCasseAuTexte(kdt::ChaineN& texte, bool toujours) const {
  // Case state 2 puts the whole text in capitals, 6 only its first letter, and other states leave
  // it alone. `toujours` skips the abbreviation test: word suggestions pass false, replacements
  // found in the sentence's text pass true.
  const std::uint8_t casse = DonneEtatCasse();
  if (casse == 2) {
    if (toujours || !EstAbreviation(true)) texte.Majusculise();
  } else if (casse == 6) {
    texte.MajusculisePremiereLettre();
  }
}

std::vector<std::shared_ptr<AlertePerso>> Mot::DonneAlertesPerso() const {
  const AlertesPerso* alertes = AlertesDe(DonneContextePerso());
  if (!alertes) return {};
  return alertes->DonneAlertesPourMot(DonneLemme());
}

bool Mot::CorrespondAAlertePerso(const AlertePerso& alerte) const {
  return alerte.EstSurMot() && EgalSansCasse(DonneLemme(), alerte.DonneDeclencheurTexte());
}

void Mot::DonneSuggestionAlertePerso(ContexteAnalyse*, Maman* m) {
  if (!m || !m->noeud || !AlertesDe(DonneContextePerso())) return;
  for (const auto& a : m->noeud->DonneAlertesPersoDuNoeud()) {
    if (a->DonneSorte() == 2 || !CorrespondAAlertePerso(*a)) continue;
    kdt::ChaineN suggestion = a->DonneSuggestion();
    if (!a->GardeCasse()) AppliqueCasseAuTexte(suggestion, false);
    // Compared after the casing: «paris» on a non-abbreviated word in case state 2 becomes «PARIS»
    // and is dropped if the word already reads so. An empty suggestion still raises the alert.
    if (!suggestion.EstVide() && suggestion == DonneChaine()) continue;
    AjouteAlertePerso(a, this, suggestion);
  }
}

void Mot::MetsDrapeauMorpho4SaufApresPonctuation() {
  // When EstDrapeauAccord4 holds, the search to the left is not run and the flag is set whatever
  // precedes; otherwise a word with trait 1234 found on the left leaves the flag as it was.
  if (!EstDrapeauAccord4() && TrouveMotAGauche([](Mot* m) { return m->ATrait(1234); }, false, false)) return;
  MetsDrapeauMorpho4(true);
}

// ---- Node operations ----------------------------------------------------------------------------

std::vector<std::shared_ptr<AlertePerso>> SArbre::DonneAlertesPersoDuNoeud() {
  // The adjective reading of a past participle is not built here: its
  // alerts are those of the participle's lemma.
  return mot ? mot->DonneAlertesPerso() : std::vector<std::shared_ptr<AlertePerso>>{};
}

void SArbre::RemplaceMotPar(Mot* nouveau) {
  if (!mot) {
    mot = nouveau;
    return;
  }
  mot = mot->RemplaceParMot(nouveau);
}

// Stops at the first sort 2 alert that yields a word and returns true; alerts without a correction
// form, or whose word cannot be created, are passed over. After true, a pointer to the node's word
// taken before the call is out of date.
bool SArbre::AppliqueAlertePersoRemplacement(ContexteAnalyse* c, Maman*) {
  if (!mot || !AlertesDe(mot->DonneContextePerso()) || !c->analyseur) return false;
  Mot* w = mot;
  for (const auto& a : DonneAlertesPersoDuNoeud()) {
    if (a->DonneSorte() != 2 || !w->CorrespondAAlertePerso(*a)) continue;
    const AlertePerso::MotCorrection& r = a->DonneMotCorrection();
    if (r.forme.EstVide()) continue;
    Analex& analex = c->analyseur->DonneAnalex();
    Analex::ReferenceMot reference{r.identDico.Vue(), r.noMot, r.categorie};
    Mot* x = analex.CreeMotSelonCritere(r.forme, 2, reference, 9, false, false);
    if (!x) continue;
    // A replaced word of category 205 or 208 passes its category on to a 151 correction, so that
    // the node keeps the category its place in the tree was built on.
    if ((w->DonneCategorie() == 205 || w->DonneCategorie() == 208) && x->DonneCategorie() == 151)
      x->MetsCategorie(w->DonneCategorie());
    analex.GardeTemporaire(x);
    RemplaceMotPar(x);
    Mot* tete = mot;
    if (tete->EstDrapeauMorpho2() && !tete->ATrait(1228)) tete->MetsDrapeauMorpho2(false);
    if (tete->DonneDrapeauxMorpho30() == 0) MetsDrapeauxMorpho30(tete, 1, 0);
    tete->AjouteAlertePerso(a, tete, kdt::ChaineN());
    return true;
  }
  return false;
}

void SArbre::AppliqueAlertesPersoDeLaPhrase(ContexteAnalyse* c) {
  const AlertesPerso* alertes = AlertesDe(c->contextePerso);
  // The segment under analysis: the parser's, else (a tree made outside a
  // parse) the one of the root's word.
  Segment* segment = c->DonneSegment() ? c->DonneSegment() : (mot ? mot->DonneSegment() : nullptr);
  PhraseImpl* phrase = c->DonnePhrase() ? c->DonnePhrase() : (mot ? mot->DonnePhrase() : nullptr);
  if (!alertes || !segment || !phrase) return;
  const kdt::ChaineN s = segment->DonneTexteIncluantFilles();
  const std::vector<AlertesPerso::ResRecherche> resultats = alertes->DonneAlertesPourTexte(s, 1, 0);
  if (resultats.empty()) return;
  // Word offsets are counted in the sentence, match positions in the segment's text, so both
  // lambdas subtract `base`: with base 40, a word starting at 47 is at 7.
  const int base = segment->DebutDansTextePhrase();
  std::vector<Mot*> mots;
  VisiteMotsDansLOrdre(&mots, CollecteMot, 0, 0, false);
  auto debut = [&](Mot* m) { return phrase->DebutJetonDansTexteOrigAnalyse(m->DonneDebut()) - base; };
  auto fin = [&](Mot* m) { return phrase->FinJetonDansTexteOrigAnalyse(m->DonneFin() - 1) - base; };
  for (const AlertesPerso::ResRecherche& res : resultats) {
    const int p = res.position, n = res.longueur;
    Mot* f = nullptr;
    Mot* g = nullptr;
    // Spans are half-open. For a match at 5 of length 4, a word ending at 5 is passed over and one
    // starting at 9 ends the loop, which relies on the words being in sentence order.
    for (Mot* m : mots) {
      if (debut(m) >= p + n) break;
      if (fin(m) <= p) continue;
      if (!f) f = m;
      g = m;
    }
    if (!f) continue;
    const int b = debut(f), e = fin(g);
    const bool strict = b < e && b <= p && p + n <= e && !(b == p && p + n == e);
    kdt::ChaineN r = res.remplacement;
    if (strict) {
      if (b < p && p > 0 && ClassesCar::EstTDU(s[static_cast<std::size_t>(p - 1)])) continue;
      if (p + n < e && ClassesCar::EstTDU(s[static_cast<std::size_t>(p + n)])) continue;
      // Inside a single word of these categories, a replacement that differs from the trigger in
      // case alone is not proposed.
      if (f == g && !r.EstVide() &&
          (f->EstCategorie(84) || (f->EstCategorie(68) && !(f->DonneLexie() && f->DonneLexie()->EstDrapeau3()) &&
                                   f->DonneAttributOctet() == 0)) &&
          EgalSansCasse(r, res.alerte->DonneDeclencheurTexte()))
        continue;
    }
    if (!r.EstVide()) {
      // A replacement that the text already holds but for case keeps its own capitals; recasing it
      // on the word could undo the correction.
      if (!res.alerte->GardeCasse() && !ContientALaPos(s, r, p, true)) f->AppliqueCasseAuTexte(r, true);
      // The length test is needed because the comparison covers the replacement's length only:
      // «port» would be found at the start of a matched «porte».
      if (static_cast<int>(r.Longueur()) == n && ContientALaPos(s, r, p, false)) continue;
      if (strict) {
        // The alert covers whole words, so the ends outside the match are put back. With a span of
        // 10 to 20 and a match of 4 at 13, three characters are kept on each side.
        kdt::ChaineN entier = s.SousChaine(static_cast<std::size_t>(b), static_cast<std::size_t>(e - b));
        r = entier.SousChaine(0, static_cast<std::size_t>(p - b)) + r +
            entier.SousChaine(static_cast<std::size_t>(p - b + n));
      }
    }
    f->AjouteAlertePerso(res.alerte, g, r);
  }
}
