// Node tests and checks of time landmarks, postal boxes, «charge pour» and
// the presentative «c'est»: read-only on the trees, weights written into the
// parser's own context.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_relatives.h"
#include "analyse/predicats_appositions_reprises.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/codes_composes.h"
#include "mots/mot.h"

bool ArbreEstTempsAvecDeterminant1066Singulier(SArbre* n) {
  // The dependant 122 is looked up only for the word 1313; for another word det stays null and the
  // answer is false.
  SArbre* det = EstMotDuNoeud(n, 1313) ? n->DonneDependantGauche(122) : nullptr;
  // An equality, not a bit test: a number of 3, which holds bit 1 along with bit 2, is refused.
  return det && det->ATrait(1066) && det->DonneNombreLex() == 1;
}

bool SArbre::EstBoitePostaleNumerotee() {
  static constexpr NoMotFixe kBoites[] = {789, 774, 809, 798, 810, 794};
  bool boite = false;
  for (NoMotFixe f : kBoites) boite = boite || EstMotDuNoeud(this, f);
  SArbre* numero = nullptr;
  // numero is read only after DonneDependantExclusif has answered true, so the order of these
  // operands matters.
  return boite && DonneDependantExclusif(45, &numero, false) && ACategorieDeMot(numero, 69);
}

bool SArbre::EstDeterminantTrait1066Ou1068() { return ATrait(1066) || ATrait(1068); }

bool SArbre::EstMotDeComparaison() {
  return EstMotDuNoeud(this, 262) || EstMotDuNoeud(this, 382) || EstMotDuNoeud(this, 380) ||
         AAutreLectureDuMot(this, 181);
}

bool SArbre::EstTempsAvecComplement94() {
  if (!ArbreEstTempsAvecDeterminant1066Singulier(this)) return false;
  SArbre* c = DonneDependantDroite(94);
  return c && (c->DonneCategorie() == 423 || c->DonneCategorie() == 468 || c->DonneCategorie() == 692);
}

bool SArbre::EstRepereTemporel(SArbre* autre) {
  if (ACategorieDeMot(this, 91)) return true;
  const bool determine =
      EstInfoFlexion1664Ou1711AvecDependant() ? true : EstInfoFlexion1664AvecDeterminantSimple();
  // A right dependant 113 cancels only this route; the node can still qualify through category 349
  // or 35 below.
  if (determine && !DonneDependantDroite(113)) return true;
  if (DonneCategorie() == 349 && AInfoFlexionSauf(1664)) return true;
  // The one rule that looks at autre: the same node may be a landmark beside one neighbour and not
  // beside another.
  return ACategorieDeMot(this, 35) && ATrait(3866) && FinitAvecSonMot(false) &&
         (ACategorieDeMot(autre, 90) || EstMotDuNoeud(autre, 995));
}

bool SArbre::EstPresentatifCEst(SArbre* y, bool option) {
  if (!EstMotDuNoeud(this, 1671)) return false;
  if (ChercheDansDependantsGauche(
          [](SArbre* n) { return n->DonneCategorie() == 108 || (n->DonneCategorie() >= 146 && n->DonneCategorie() <= 150); },
          false, false))
    return false;
  // Mode 16 skips the whole subject and attribute check; in the other modes a subject of category
  // 122 is required.
  if (DonneTraitsVerbaux() != 16) {
    SArbre* sujet = DonneDependant(295);
    if (!ACategorieDeMot(sujet, 122)) return false;
    SArbre* a = DonneDependantDroite(50);
    const std::uint8_t nombreY = DonneNombreMotVariable(y);
    // Numbers and genders are compared as bit masks, and one empty intersection is a mismatch.
    // With a at 1 and y at 2, 1 & 2 is 0, so the dependant 92 is examined; with a at 3, 3 & 2 is 2
    // and gender alone decides.
    if (a && a->DonneCategorie() == 510 &&
        ((a->DonneNombreLex() & nombreY) == 0 || (a->DonneGenreLex() & y->DonneGenreLex()) == 0)) {
      SArbre* c = a->DonneDependantDroite(92);
      // Refuses when this inner group matches y by number or by gender, one of them being enough:
      // y then agrees with c where it disagreed with a.
      if (c && c->DonneCategorie() == 406 && (c->DonneNombreLex() == nombreY || c->DonneGenreLex() == y->DonneGenreLex()))
        return false;
    }
  }
  if (y->DonneCategorie() == 468 && DonneDependantGauche(203) && !DonneDependant(26) && !DonneDependant(268))
    return false;
  // One-way condition: bit 4 here requires bit 4 on y, while y may carry it alone.
  if ((DonneTempsCompose() & 4) && !(y->DonneTempsCompose() & 4)) return false;
  // option waives only the pronoun test below; the refusals above still hold.
  if (option) return true;
  static constexpr NoMotFixe kPronoms[] = {1394, 1395, 1402, 1397, 1404};
  bool pronom = false;
  for (NoMotFixe f : kPronoms) pronom = pronom || EstMotDuNoeud(y, f);
  return !pronom || (!y->DonneDependantDroite(271) && !y->DonneDependantDroite(275));
}

bool ContexteAnalyse::VerifieChargePour(SArbre* x) {
  static constexpr std::uint16_t kCharge[] = {92, 94, 245};
  // The 3 repeats the length of kCharge, so both must change together when a relation is added.
  if (!EstMotDuNoeud(x, 821) || !x->DependantsTousParmi(false, nullptr, nullptr, true, 3, kCharge)) return false;
  SArbre* c = x->DonneDependant(92);
  if (!c) return false;
  // With either information the group passes at full weight. Without them, trait 1187 passes at
  // 108/128, category 109 passes at full weight, and the rest is refused.
  if (!c->AInfoFlexionSauf(1645) && !c->AInfoFlexionSauf(CalculeCodeCompose(581, 1645))) {
    if (c->ATrait(1187))
      MultipliePoids(108);
    else if (!ACategorieDeMot(c, 109))
      return false;
  }
  static constexpr std::uint16_t kPour[] = {244, 122};
  return c->DependantsTousParmi(false, nullptr, nullptr, true, 2, kPour) && EstMotDuNoeud(c->DonneDependant(244), 1466);
}

bool ContexteAnalyse::VerifieRepereJuxtapose(SArbre* a, SArbre* b, bool applique) {
  if (!a->EstRepereTemporel(b)) return false;
  // A b of category 280, or whose word has category 90, skips this block and needs no further
  // proof.
  if (b->DonneCategorie() != 280 && !ACategorieDeMot(b, 90)) {
    const std::uint16_t categorie = b->DonneCategorie();
    bool admis = categorie == 697;
    // A 390 or 510 must be an hour, and noon or midnight counts only as an independent statement;
    // failing that, b may still be admitted as a simple place complement.
    if (!admis && (categorie == 390 || categorie == 510))
      admis = b->EstHeure() && (!ArbreEstMotMidiOuMinuit(b) || b->EstEnonceIndependant(this));
    if (!admis && !EstComplementDeLieuSimple(b) && categorie != 212) {
      static constexpr std::uint16_t kApposition[] = {43};
      SArbre* lieu = nullptr;
      // Last chance for b: a proper noun of place whose right dependants are all of relation 43.
      // When lieu comes back set, it must itself be a bare proper noun of place.
      if (categorie != 513 || !EstNomPropreAvecInfoLieu(b) ||
          !b->DependantsDroiteTousParmi(true, &lieu, nullptr, true, 1, kApposition))
        return false;
      if (lieu && (!EstNomPropreAvecInfoLieu(lieu) || !lieu->EstSansDependantPropre(false))) return false;
    }
  }
  // Costs 89/128, about 70 %, unless the pair spans the sentence from a to b or the search before
  // a finds a word of category 43 or the word 1469. With applique false the answer is the same and
  // this cost is not applied.
  if (applique && (!CommenceLaPhrase(a) || !b->TermineLaPhrase(this)) &&
      !a->TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(43) || m->EstMotFixe(1469); }))
    MultipliePoids(89);
  return true;
}
