// Noun, determiner, number and time predicates of a node: dictionary marks of
// nouns and proper nouns, determiners that agree, dates and set time phrases
// («au cas par cas», «une chance»). Read-only, except the number check that
// may lower the weight of the attachment under test; any parser's thread.
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/questions_mot_tete.h"

#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_noeuds_outils.h"
#include "analyse/predicats_partages.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_provisoires.h"
#include "mots/operations_lectures.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"

namespace {

// The callback of AAutreLectureMemeEtendue has only a void pointer for its context, so p travels
// through it and is cast back to the same type before the call. A predicate of another signature
// must not be passed.
bool AutreLecture(SArbre* n, bool (*p)(Mot*)) {
  return n && n->AAutreLectureMemeEtendue([](Mot* m, void* d) { return reinterpret_cast<bool (*)(Mot*)>(d)(m); },
                                          reinterpret_cast<void*>(p));
}
// Finds a reading that ends where n starts, taken from the word's RelaisAnalex rather than from
// the tree, so it need not be attached to n. Null without a word or a RelaisAnalex.
Mot* LectureAvant(SArbre* n, bool (*p)(Mot*)) {
  const RelaisAnalex* a = n->mot ? n->mot->DonneAnalex() : nullptr;
  return a ? a->TrouveMotFinissantAPosition(n->DonneDebut(), p, false, true) : nullptr;
}
bool Info1711(SArbre* n) { return n->AInfoFlexionSauf(1711, false, 0); }
// The node's word ends where the other node starts, or the other ends where it starts.
bool Adjacents(SArbre* a, SArbre* b) {
  // Positions must be equal, so the two may stand in either order but with no gap between them.
  // Both pointers must be non-null, and only a is checked for a word.
  return a->mot && (b->DonneDebut() == a->mot->DonneFin() || b->DonneFin() == a->DonneDebut());
}

}  // namespace

// ---- Nouns and proper nouns ----

bool ArbreEstCategNom45EtTrait1335(SArbre* n) { return ACategorieDeMot(n, 45) && n->ATrait(1335); }
bool ArbreEstCategNom45EtTrait1349(SArbre* n) { return ACategorieDeMot(n, 45) && n->ATrait(1349); }
bool SArbre::EstNomTrait1105OuInfoFlexion1542() {
  return ACategorieDeMot(this, 45) && (ATrait(1105) || AInfoFlexionSauf(1542, false, 0));
}
bool SArbre::ATrait1183Ou1184Ou451() { return ATrait(1183) || ATrait(1184) || ATrait(451); }
bool SArbre::EstInfoFlexion1711Ou1664Ou1828() { return Info1711(this) || AInfoFlexion(1664) || AInfoFlexion(1828); }
bool SArbre::EstInfoFlexion1711Ou1828() { return Info1711(this) || AInfoFlexion(1828); }
bool SArbre::EstInfoFlexion1711OuInfoFlexion1828EtDependantDroite45() {
  return EstInfoFlexion1711Ou1828() && DonneDependantDroite(45);
}
bool ArbreAInfoFlexionComposee581Ou582(std::uint16_t c, SArbre* n) {
  return n && (n->AInfoFlexionSauf(CalculeCodeCompose(582, c), false, 0) ||
               n->AInfoFlexionSauf(CalculeCodeCompose(581, c), false, 0));
}
bool SArbre::EstNomInfoFlexion1641OuTrait372(bool option) {
  if (!ACategorieDeMot(this, 45)) return false;
  if (AInfoFlexion(1641) || ATrait(372)) return true;
  // With the option set, inflection 1641 or trait 372 is the only way in. Without it, inflection
  // 1645 may also serve, if the word varies in gender and has another reading of category 51 or
  // 208, or trait 1335.
  if (option) return false;
  return AInfoFlexionSauf(1645, false, 0) && mot->VarieEnGenre() &&
         (mot->AAutreLectureDeCategorie(51) || mot->AAutreLectureDeCategorie(208) || ATrait(1335));
}
bool SArbre::EstNomPropreDetermineOuInfoFlexion1774() {
  return EstInfoFlexion1524OuInfoFlexion1647EtAutres2EtCategNomPropre68() || AInfoFlexion(1774);
}
bool SArbre::EstNomPropreAvecLectureNomInfoFlexion1711() {
  return ACategorieDeMot(this, 68) && AutreLecture(this, EstCategNom45EtInfoFlexion1711);
}
bool SArbre::EstMajusculeInfoFlexion1726Ou1783OuTrait1213() {
  return mot && !mot->CommenceParMinuscule() && (AInfoFlexion(1726) || AInfoFlexion(1783) || ATrait(1213));
}
bool SArbre::EstNomPropreAccole(SArbre* a) {
  return a && a->mot && mot && a->DonneDebut() == mot->DonneFin() && !a->MotDrapeauAccord4() &&
         (ACategorieDeMot(a, 68) || a->DoitPrendreMajuscule(false));
}
bool SArbre::EstCoordinationGenre4Ou8DeNomsPropres() {
  return EstCoordination() && (EstCoordinationGenre4() || EstCoordinationGenre8()) &&
         (DonneCategorie() == 510 || DonneCategorie() == 68);
}
bool SArbre::EstMotAssocieOuParente() {
  return predicats::MotEstFixeParmi(this, {763, MotFixeCie, MotFixeCompagnie, MotFixeFils, MotFixeFille, 971, 1282});
}
// Gender and number are bit masks, so a value of 3 agrees with 1 and with 2, while 1 and 2 share
// no bit and fail.
bool ArbreOntMemeGenreEtNombreNom(SArbre* n, SArbre* a) {
  return ACategorieDeMot(n, 45) && a && (n->DonneGenreLex() & a->DonneGenreLex()) &&
         (DonneNombreMotVariable(n) & DonneNombreMotVariable(a));
}
bool ArbreAGenreParmi(int masque, SArbre* n) { return n && (n->DonneGenreLex() & masque); }
// A number of 3 also passes, since 3 & 1 is 1; tests written as DonneNombreLex() == 1, such as the
// one in EstUneChance, refuse it.
bool ArbreEstSingulier(SArbre* n) { return n && (n->DonneNombreLex() & 1); }
bool SArbre::EstAvecAuxiliaireOuCompose() {
  return DonneDependantGauche(242) || (mot && EstCompose(mot)) || MotATraitsMasque(kMasqueTrait40);
}
bool SArbre::EstNomAvecComplementAdjacent(bool option) {
  if (!ACategorieDeMot(this, 45)) return false;
  std::uint16_t prep = 0;
  // A dependant 92 settles the matter: if it is not adjacent or its category fits neither group,
  // the method fails without trying dependant 94. The complement's category selects the
  // preposition category, 12 or 14 here and 13 or 15 for dependant 94.
  if (SArbre* c = DonneDependantDroite(92)) {
    if (!Adjacents(this, c)) return false;
    const std::uint16_t k = c->DonneCategorie();
    if (EstCategorieDansGroupe(k, 633) || k == 389)
      prep = 12;
    else if (EstCategorieDansGroupe(k, 635) || k == 404)
      prep = 14;
    else
      return false;
  } else {
    SArbre* d = DonneDependantDroite(94);
    if (!d || !Adjacents(this, d)) return false;
    if (d->DonneCategorie() == 419)
      prep = 13;
    else if (d->DonneCategorie() == 423)
      prep = 15;
    else
      return false;
  }
  if (option) return mot->AAutreLectureDeCategorie(prep);
  static bool (*const kPrep[])(Mot*) = {EstCategPreposition12, EstCategPreposition13, EstCategPreposition14,
                                        EstCategPreposition15};
  // The table is indexed by prep - 12, so category 14 picks entry 2, EstCategPreposition14. A new
  // category needs its entry in the same order, and prep must stay within 12 to 15.
  return mot->TrouveMotEnglobant(kPrep[prep - 12], false, false) != nullptr;
}
bool SArbre::EstNomAvecComplementDeNomPropre() {
  SArbre* y = DonneDependantDroite(150);
  if (!DependantsDroiteTousParmiCodes(false, {92, 150, 321})) return false;
  SArbre* c = DonneDependantDroite(92);
  // A set link to y is enough, with no dependant 92. If y is there but the link is not set, c can
  // still pass by trait 996, though not by the last test.
  if (y && EstLienFigeVers(y)) return true;
  if (!c || c->DonneCategorie() != 406) return false;
  if (c->ATrait(996)) return true;
  return !y && c->EstInfoFlexion1524OuInfoFlexion1647EtAutres2EtCategNomPropre68();
}
// Gender 3 covers both genders, so only distinct values other than 3 go on. The determiner of a
// must itself have gender 3 and thus not decide. Then a needs another reading of the opposite
// gender: with g 1 and h 2, a masculine noun reading. A gender h of 0 ends in false.
bool SArbre::EstGenreDifferentSelonDeterminantEpicene(SArbre* a) {
  if (!a) return false;
  const std::uint8_t g = DonneGenreLex(), h = a->DonneGenreLex();
  if (h == 3 || g == 3 || g == h) return false;
  SArbre* d = a->DonneDependantGauche(122);
  if (!d || !d->mot || d->DonneGenreAccordMot() != 3) return false;
  if (h == 2) return AutreLecture(a, EstNomMasculin);
  if (h == 1) return AutreLecture(a, EstNomFemininOuNomPropre1811);
  return false;
}
bool SArbre::EstNomParticipeAmbigu(SArbre* a) {
  // These tests need neither a nor any agreement; from the next condition on, a must exist and
  // stand just before this node.
  if (EstMotDuNoeud(this, 927) || EstMotDuNoeud(this, 942) || AutreLecture(this, EstMotPasseAdj)) return true;
  if (!mot || !mot->AAutreLectureDeCategorie(205) || !(DonneGenreLex() & 1) || !(DonneNombreLex() & 1) || !a ||
      !a->EstImmediatementAvant(this, false))
    return false;
  if (ArbreEstLectureDouteuse(this) || AutreLecture(this, EstLectureDouteuse)) return true;
  // LectureAvant looks at what ends where a starts, so this checks the word before a, not a
  // itself.
  return LectureAvant(a, EstCategPronomPersonnel113) || LectureAvant(a, EstCategConjonctionParmi8) ||
         LectureAvant(a, EstCategAdverbeNegatifNe);
}

// ---- Determiners, numbers and quantities ----

bool ArbreEstNomAvecDeterminantTrait1066SaufCateg254(SArbre* n) {
  return ACategorieDeMot(n, 45) && ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(n);
}
bool ArbreOntMemeDeterminant(SArbre* n, SArbre* a) {
  SArbre* d = n ? n->DonneDependantGauche(122) : nullptr;
  SArbre* e = a ? a->DonneDependantGauche(122) : nullptr;
  if (!d || !e || !d->mot || !e->mot) return false;
  // Outside category 53, equal word categories are enough. Within it the node categories must
  // match too, and the two words must have the same sense.
  if (d->mot->DonneCategorie() != 53) return d->mot->DonneCategorie() == e->mot->DonneCategorie();
  return d->DonneCategorie() == e->DonneCategorie() && d->mot->AMemeSens(e->mot);
}
bool SArbre::EstPossessifMemePersonne(SArbre* a) {
  if (!ATrait(1072) || !ACategorieDeMot(a, 123) || !mot) return false;
  const std::uint8_t v = mot->DonneAttribut442();
  // Equal values are not enough: 3, for instance, matches itself but is refused, as just 1, 2 and
  // 4 count.
  return v == a->mot->DonneAttribut442() && (v == 1 || v == 2 || v == 4);
}
bool SArbre::EstQuelqueChoseDeAdjectif(SArbre* a) {
  if (!ACategorieDeMot(this, 134) || !DonneDependantGauche(126) || DonneNombreLex() != 1 || !a) return false;
  if (!EstMotDuNoeud(a->DonneDependantGauche(151), MotFixeAutreAdj)) return false;
  SArbre* d = a->DonneDependantGauche(122);
  // The left side of a may hold nothing but relations 122 and 151, and 122 must be present.
  if (!a->DependantsGaucheTousParmiCodes(false, {122, 151}) || !d) return false;
  if (!d->ATrait(1066) || d->DonneNombreLex() != 1) return false;
  return (d->DonneGenreLex() & a->DonneGenreLex()) || a->ATrait2028Ou2029Actif();
}
bool SArbre::EstAvecAdjectifAutre() {
  SArbre* d = DonneDependantGauche(151);
  return EstMotDuNoeud(d, MotFixeAutreAdj) && d->DonneDependantGauche(32);
}
bool SArbre::EstPronomDemonstratifAvecComplement257(bool option) {
  return ACategorieDeMot(this, 120) && DonneDependantGauche(257) && (!option || DependantsTousParmiCodes(false, {257}));
}
bool SArbre::EstMesureAvecAdjectifBonBeau(SArbre* a) {
  if ((!AInfoFlexion(1703) && !AInfoFlexion(1717)) || !DonneDependantGauche(215) || !a) return false;
  if (ACategorieDeMot(a, 51) && a->EstMotBonBeauAutreDernierFauxOuTrait1001()) return true;
  // A category 53 word in a moves the adjective test to this node's own dependant 151; in the
  // category 51 case a itself is tested.
  if (!ACategorieDeMot(a, 53) || a->ATrait(1066) || a->DonneGenreLex() != 1 || a->DonneNombreLex() != 1) return false;
  SArbre* e = DonneDependantGauche(151);
  return e && e->EstMotBonBeauAutreDernierFauxOuTrait1001();
}
bool SArbre::EstMotNieme() { return predicats::MotEstFixeParmi(this, {1364, 1365, 1363}); }
bool SArbre::EstUneChance() {
  if (!EstMotDuNoeud(this, 819)) return false;
  SArbre* d = DonneDependantGauche(122);
  return d && d->DonneCategorie() == 53 && d->ATrait(1064) && d->DonneNombreLex() == 1 &&
         d->EstImmediatementAvant(this, false) && ArbreEstDebutOuApresVirgule(this);
}
bool ContexteAnalyse::EstNombreAvecDeterminantPlurielEtComplement(SArbre* n) {
  if (!EstCardinalDifferentDeUn(n)) return false;
  if (SArbre* d = n->DonneDependantGauche(122)) {
    if (!d->ATrait(1066) || d->DonneNombreLex() != 2 || !n->DonneDependantGauche(257)) return false;
    // The weight is changed before the last check, so a count of 12 lowers it even when the method
    // then answers false; 10 leaves it alone.
    if (DonneValeurNumerale(n) > 10) MultipliePoids(32);
  } else if (!n->DonneDependantGauche(316)) {
    return false;
  }
  return n->DependantsTousParmiCodes(true, {122, 316, 257});
}
bool SArbre::EstAuCasParCas(int* pluriel) {
  if (DonneCategorie() != 390 && DonneCategorie() != 383) return false;
  SArbre* i = DonneDependantGauche(245);
  SArbre* d = DonneDependantGauche(122);
  if (!EstMotDuNoeud(this, MotFixeCas) || !i || !d) return false;
  if (!ArbreEstDeterminantDeNombreAvecA(d, 1)) {
    if (!ArbreEstDeterminantDeNombreAvecA(d, 2)) return false;
    // pluriel is never cleared and is written before the adjacency checks, so the caller must
    // initialise it and read it only after a true result.
    if (pluriel) *pluriel = 1;
  }
  if (!i->EstImmediatementAvant(d, false) || !d->EstImmediatementAvant(this, false)) return false;
  SArbre* r = DonneDependantDroite(98);
  if (!EstMotDuNoeud(r, MotFixeCas) || !Adjacents(this, r)) return false;
  SArbre* par = nullptr;
  return r->DonneDependantExclusif(244, &par, false) && EstMotDuNoeud(par, MotFixeParPrep);
}

// ---- Time and date ----

bool SArbre::EstCategAnnee() { return ACategorieDeMot(this, 100); }
bool SArbre::EstMotSiecleOuSAbrege() { return EstMotDuNoeud(this, 1278) || EstMotDuNoeud(this, 6); }
bool SArbre::EstAnOuMoisAvecPlusOuMoinsDe() {
  if (!EstMotDuNoeud(this, MotFixeAn) && !EstMotDuNoeud(this, MotFixeMois)) return false;
  SArbre* q = DonneDependantGauche(215);
  // The adverb is reached through the quantity q (215, then 255), not from the noun, so a missing
  // q fails as a missing adverb does.
  SArbre* c = q ? q->DonneDependantGauche(255) : nullptr;
  if (!c || c->DonneCategorie() != 330 ||
      (!EstMotDuNoeud(c, MotFixeMoinsAdvCompar) && !EstMotDuNoeud(c, MotFixePlusAdvCompar)))
    return false;
  SArbre* d = DonneDependantGauche(122);
  return d && ((d->ATrait(1066) && d->DonneNombreLex() == 2) || ArbreEstDeterminantDeNombreAvecA(d, 1));
}
bool ArbreEstNomTrait996OuMidiSingulier(SArbre* n) {
  if (ACategorieDeMot(n, 45) && n->ATrait(996)) return true;
  SArbre* d = n ? n->DonneDependantGauche(122) : nullptr;
  return EstMotDuNoeud(n, MotFixeMidi) && d && d->ATrait(1066) && d->DonneNombreLex() == 1;
}
bool SArbre::EstJourDuMoisAvant(SArbre* a) {
  return a && Info1711(a) && a->DebuteAvecSonMot(false) && TesteNoyauDroit(ArbreEstNombreEntre1Et31);
}
bool SArbre::EstJourOuFeteDeNom(SArbre* a) {
  if (!a || a->DonneCategorie() != 406 || (!EstMotDuNoeud(this, 951) && !EstMotDuNoeud(this, MotFixeJour)))
    return false;
  if (EstLienFigeVers(a)) return true;
  // A failure here does not end the method: a noun that also has trait 304 gets a second try with
  // argument 2.
  if ((a->ATrait(1296) || a->ATrait(303)) && a->EstNomAvecDeterminantDefini(1)) return true;
  return a->ATrait(304) && a->EstNomAvecDeterminantDefini(2);
}
bool SArbre::EstMoisSuiviDeDate() {
  if (!EstMotDuNoeud(this, MotFixeMois)) return false;
  SArbre* c = DonneDependantDroite(150);
  // A dependant 150 that fails here is not a refusal; the search below can still answer true.
  if (c && c->DebuteAvecSonMot(false) && !c->EstCategParticipePasse208OuAdjectif51EtTrait3606()) return true;
  const RelaisAnalex* a = mot->DonneAnalex();
  // Falls back on readings that start where this node ends, whether or not the tree attaches them.
  return a && a->TrouveMotAPosition(DonneFin(), EstAdjectifProbableSaufTrait3606, false, true);
}
