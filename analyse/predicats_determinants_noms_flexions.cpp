// Noun predicates of a node: particular nouns («homme», «femme», «autre»,
// «manifestant»…), categories read exactly, and time and number nouns with
// their determiner. Read-only node predicates; any parser's thread.
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"

namespace {

template <std::size_t N>
bool EstUnDesMots(SArbre* n, const NoMotFixe (&mots)[N]) {
  for (NoMotFixe f : mots)
    if (EstMotDuNoeud(n, f)) return true;
  return false;
}

bool EstInfoFlexion1674Autre(Mot* m, void*) { return EstInfoFlexion1674(m); }

}  // namespace

bool SArbre::EstMotFemmeOuHommeOuFouN() {
  static constexpr NoMotFixe kMots[] = {MotFixeFouN, MotFixeHomme, MotFixeFemme};
  return EstUnDesMots(this, kMots);
}
bool ArbreEstMotFemme(SArbre* n) { return EstMotDuNoeud(n, MotFixeFemme); }
bool ArbreEstMotHomme(SArbre* n) { return EstMotDuNoeud(n, MotFixeHomme); }
bool SArbre::EstMotFilleOuMereNEtAutres2() {
  static constexpr NoMotFixe kMots[] = {MotFixePere, MotFixeFils, MotFixeMereN, MotFixeFille};
  return EstUnDesMots(this, kMots);
}
bool SArbre::EstMotManifestantOuMilitant() {
  static constexpr NoMotFixe kMots[] = {MotFixeManifestant, MotFixeManifestation, MotFixeMilitant};
  return EstUnDesMots(this, kMots);
}

bool ArbreEstNomOuNomPropreExact(SArbre* n) {
  return n && n->mot && (n->mot->DonneCategorie() == 45 || n->mot->DonneCategorie() == 68);
}

bool SArbre::EstAutreOuConsorts() {
  if (EstMotDuNoeud(this, MotFixeAutreAdj) && EstSansDependantPropre(true)) return true;
  const bool autre = EstMotDuNoeud(this, MotFixeAutreN);
  if (!EstMotDuNoeud(this, MotFixeConsorts) && !EstMotDuNoeud(this, MotFixeCompagnie) &&
      !EstMotDuNoeud(this, MotFixeCie) && !(autre && DonneCategorie() != 290))
    return false;
  SArbre* determinant = DonneDependantGauche(122);
  return determinant ? determinant->ATrait(1080) : !autre;
}

bool SArbre::EstNomAvecDeterminantLie769() {
  if (!EstMotDuNoeud(this, MotFixeAutreN) || !DependantsTousParmiCodes(false, {122, 245})) return false;
  SArbre* determinant = DonneDependant(122);
  return EstMotDuNoeud(determinant, MotFixeNulDet) || EstMotDuNoeud(determinant, MotFixeAucunDet);
}

bool ArbreEstAnOuMoisAvecDeterminantNumeral(SArbre* n) {
  if (!EstMotDuNoeud(n, MotFixeAn) && !EstMotDuNoeud(n, MotFixeMois)) return false;
  SArbre* determinant = n->DonneDependantGauche(122);
  return determinant && EstNombreCardinal(determinant);
}

bool ArbreEstSymboleEtInfoFlexion1717(SArbre* n) {
  return n && n->mot && n->mot->EstSymbole() && n->AInfoFlexion(1717);
}

bool ArbreEstInfoFlexion1674OuAutreLectureInfoFlexion1674(SArbre* n) {
  return n && (n->AInfoFlexionSauf(1674) || n->AAutreLectureMemeEtendue(EstInfoFlexion1674Autre, nullptr));
}

bool SArbre::EstCategNom45EtTrait996EtConditionEtAutres() {
  if (!ACategorieDeMot(this, 45) || !ATrait(996)) return false;
  SArbre* epithete = nullptr;
  if (!DonneDependantExclusif(151, &epithete, false) || !EstMotDuNoeud(epithete, MotFixePlein) ||
      !epithete->EstSansDependantPropre(false))
    return false;
  return !EstMotDuNoeud(this, MotFixeEstN) || DoitPrendreMajuscule(false);
}

bool SArbre::EstNoeud510DetermineParNoeud254() {
  SArbre* determinant = DonneDependantGauche(122);
  return DonneCategorie() == 510 && determinant && determinant->DonneCategorie() == 254;
}

bool SArbre::EstCategNoeud510EtDependantDroite42EtTrait1342EtAutres() {
  const std::uint16_t c = DonneCategorie();
  if (c != 383 && c != 385 && c != 510) return false;
  SArbre* d = DonneDependantDroite(42);
  return d && (d->ATrait(1342) || d->ATrait(1011));
}

bool SArbre::EstMotFraisN969EtNombreBit1EtTrait1066EtAutres(SArbre* autre, SArbre** introducteur) {
  if (!EstMotDuNoeud(this, MotFixeFraisN969) || !autre || !(autre->DonneNombreLex() & 1) || !autre->ATrait(1066))
    return false;
  SArbre* i = DonneIntroducteur();
  if (introducteur) *introducteur = i;
  return !i || EstMotDuNoeud(i, MotFixeAPrep);
}

bool ArbreEstInfoFlexion1664(SArbre* n) { return n && n->AInfoFlexion(1664); }

bool ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(SArbre* n) {
  return ACategorieDeMot(n, 45) && n->AInfoFlexion(1717) && !n->AInfoFlexion(1703);
}

bool SArbre::EstNomAvecDependant215(bool determine) {
  if (!ACategorieDeMot(this, 45) || !DonneDependantGauche(215)) return false;
  if (ATrait(2084)) return true;
  if (!mot->AAutreLectureDeCategorie(76) && !AInfoFlexion(1703)) return false;
  if (!determine) return true;
  SArbre* d = DonneDependantGauche(122);
  return EstDetermine() && d && ((d->DonneNombreLex() & 2) || (d->DonneGenreLex() & 1)) &&
         (!AInfoFlexion(1770) || d->ATrait(1064));
}

bool ArbreEstTrait1247OuTrait1127EtTrait1177(SArbre* n) {
  return n && n->ATrait(1177) && (n->ATrait(1127) || n->ATrait(1247));
}

bool SArbre::EstMotPourMilleOuPourCentOuTrait1336() {
  return ATrait(1336) || EstMotDuNoeud(this, MotFixePourCent) || EstMotDuNoeud(this, MotFixePourMille);
}

bool SArbre::EstMotLendemainEtTrait1107EtSansDependantPropreEtAutres(SArbre* m) {
  if (!AInfoFlexion(1664) && !EstMotDuNoeud(this, MotFixeLendemain)) return false;
  return m && m->ATrait(1107) && m->EstSansDependantPropre(false) && DonneFin() == m->DonneDebut();
}

bool SArbre::EstComplementSingulierDeLaPlupart(SArbre* a) {
  if (!a || !EstMotDuNoeud(a->DonneDependantGauche(132), MotFixeLaPlupartDet)) return false;
  if ((DonneNombreLex() & 2) || a->DonneNombreLex() != 1 || EstMotDuNoeud(this, MotFixeTemps)) return false;
  return !EstMotDuNoeud(this, MotFixeMonde) || !a->ATrait(1066);
}

bool SArbre::EstTrait4094EtDependantDroite45EtCategNoeudLieNombre69EtAutres(bool exclusif) {
  if (!ATrait(1182) && !ATrait(4094) && !ATrait(1120)) return false;
  SArbre* d = nullptr;
  if (exclusif) {
    if (!DonneDependantDroiteExclusif(45, &d, false)) return false;
  } else {
    d = DonneDependantDroite(45);
  }
  return d && d->DonneCategorie() == 69;
}

bool ArbreEstTrait1202(SArbre* n) { return n && n->ATrait(1202); }

bool ArbreEstTrait1206OuTrait1207(SArbre* n) { return n && (n->ATrait(1206) || n->ATrait(1207)); }

bool ArbreATraitsNegationOu1202(SArbre* n) {
  if (!n) return false;
  const bool t1127Ou1247 = n->ATrait(1127) || n->ATrait(1247);
  return (n->ATrait(1177) && t1127Ou1247) || n->ATrait(1202) || (ArbreEstTrait1206OuTrait1207(n) && t1127Ou1247);
}

bool SArbre::EstMotSouEtNombreEgal2() { return mot && mot->EstMotFixe(MotFixeSou) && DonneNombreLex() == 2; }

bool SArbre::EstInfoFlexion1524OuInfoFlexion1647EtAutres2EtCategNomPropre68() {
  return ACategorieDeMot(this, 68) && (AInfoFlexion(1524) || AInfoFlexion(1560) || AInfoFlexion(1811) || AInfoFlexion(1647));
}
