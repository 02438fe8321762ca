// Two passes of state 7 over the readings of capitals: a lone capital letter
// keeps its readings only where a letter may stand alone, and an acronym in
// capitals drives out the ordinary readings of its span. Both only change
// states, so they walk the start lists themselves.
#include "analex/analex.h"
#include "analex/predicats_lectures.h"
#include "mots/mot.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_ponctuation_limites.h"
#include "verbule/phrase.h"

namespace {

bool EstUneCapitale(const kdt::ChaineN& t) { return t.Longueur() == 1 && kdt::UniCaractere::EstMajuscule(t[0]); }

bool EstSigleEcrit(const kdt::ChaineN& t) {
  if (t.Longueur() < 3 || t[t.Longueur() - 1] == u'.') return false;
  for (char16_t c : t.Vue())
    if (kdt::UniCaractere::EstMinuscule(c)) return false;
  for (char16_t c : t.Vue())
    if (kdt::UniCaractere::EstMajuscule(c)) return true;
  return false;
}

bool EstLectureSigle(const Mot* m) {
  return EstSigleEcrit(m->DonneChaineTexte()) && !m->ATrait(2313) &&
         (m->ATrait(345) || m->ATrait(450) || m->ATrait(458) || m->ATrait(2612));
}

}  // namespace

void Analex::TraiteAMajuscule() {
  if (SegmentToutEnCapitales()) return;
  for (int p = debutPlage_; p < finPlage_ && DansTables(p); ++p) {
    const ListeMots& lectures = LecturesParDebut(p);
    for (Mot* m : lectures) {
      const kdt::ChaineN& texte = m->DonneChaineTexte();
      if (!EstUneCapitale(texte)) continue;
      // «A» for «À» before a word that it may introduce.
      if (texte == kdt::ChaineN(u"A") && m->DonneChaine() == kdt::ChaineN(u"À") &&
          m->TrouveMotADroite(EstCategDansListeB, false, false))
        continue;
      // A letter that opens the segment, follows an enumerator, a colon, a
      // bracket or an opening quotation mark.
      if (p == debutSegment_ || m->TrouveMotAGauche(EstEnumerateur, false, false) ||
          m->TrouveMotAGauche(EstCategDeuxPoints, false, false) ||
          m->TrouveMotAGauche(EstCategAccoladeOuCrochetOuParenthese, false, false) ||
          m->TrouveMotAGauche(EstCategGuillemetEtLexie58, false, false))
        continue;
      bool garde = false;
      switch (m->DonneCategorie()) {
        case 45:
        case 70:
        case 71:
        case 113:
        case 150:
          garde = true;
          break;
        case 5: {
          // «à» glued to the word before it.
          const Mot* g = TrouveMotFinissantAPosition(
              p, [](Mot*) { return true; }, false, false);
          garde = g && g->DonneNbBlancsApresOrig() == 0 && !g->DonneChaine().EstVide() &&
                  !kdt::UniCaractere::EstApostrophe(g->DonneChaine()[g->DonneChaine().Longueur() - 1]);
          break;
        }
        case 53:
          garde = m->TrouveMotADroite(EstCategNom45, false, false) != nullptr;
          break;
        default:
          break;
      }
      if (!garde) m->MetsEtat(1);
    }
  }
}

void Analex::TraiteSigles() {
  bool minuscule = false;
  for (int p = debutSegment_; p < finSegment_ && !minuscule; ++p) {
    const int o = phrase_->DebutJetonDansTexteOrigAnalyse(p), L = phrase_->LgJetonDansTexteOrigAnalyse(p);
    for (int i = o; i < o + L && !minuscule; ++i)
      minuscule = kdt::UniCaractere::EstMinuscule(texteSegment_[static_cast<std::size_t>(i)]);
  }
  if (!minuscule) return;
  for (int p = debutPlage_; p < finPlage_ && DansTables(p); ++p) {
    const ListeMots& lectures = LecturesParDebut(p);
    const Mot* sigle = nullptr;
    for (Mot* m : lectures)
      if (EstLectureSigle(m)) {
        sigle = m;
        break;
      }
    if (!sigle) continue;
    for (Mot* m : lectures) {
      if (m == sigle || m->DonneFin() != sigle->DonneFin()) continue;
      if (m->ATraitLexical53() || m->EstCategorie(68) || m->EstAbreviation(false) || m->ADrapeauLexie()) continue;
      m->MetsEtat(1);
    }
  }
}
