// Noun predicates of a node: particular nouns («homme», «femme», «autre»,
// «manifestant»…), categories read exactly, and time and number nouns with
// their determiner. Read-only node predicates; any parser's thread.
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_negation_conditions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_quantites.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_prepositions.h"
#include "mots/relais_analex.h"

namespace {

// Classifies nouns, determiners and their groups by combining fixed words, traits, inflection
// codes and dependants found by relation code. Small helpers carry the shared work: one matches a
// word against a table, one fetches the reading that ends where the node begins, one tests
// compound inflection codes, and one reads a determiner's value with 0 as fallback. The public
// predicates usually reject on the node's own word or category first, then examine the left
// dependant 122 and the complements. Numbers and genders are handled as bits, so a test with &
// accepts the ambiguous value 3 where a test with == 1 refuses it. A few predicates also fill an
// output parameter, not always only on success.
template <std::size_t N>
bool EstUnDesMots(SArbre* n, const NoMotFixe (&mots)[N]) {
  // The length comes from the array type, so adding a word to a table requires no count to be
  // changed elsewhere.
  for (NoMotFixe f : mots)
    if (EstMotDuNoeud(n, f)) return true;
  return false;
}

// Adapter giving the one-argument test the (Mot*, void*) signature that AAutreLectureMemeEtendue
// expects; the second argument is unused.
bool EstInfoFlexion1674Autre(Mot* m, void*) { return EstInfoFlexion1674(m); }

}  // namespace

bool SArbre::EstMotFemmeOuHommeOuFouN() {
  static constexpr NoMotFixe kMots[] = {MotFixeFouN, MotFixeHomme, MotFixeFemme};
  return EstUnDesMots(this, kMots);
}
bool ArbreEstMotFemme(SArbre* n) { return EstMotDuNoeud(n, MotFixeFemme); }
bool ArbreEstMotHomme(SArbre* n) { return EstMotDuNoeud(n, MotFixeHomme); }
bool ArbreEstNomDeLieuOuDePersonneNonAbrege(SArbre* n) {
  Mot* m = n ? n->mot : nullptr;
  if (!m) return false;
  // Trait 1335 is enough whatever the category, whereas a category 45 word needs code 1641 or
  // trait 372.
  if (!((m->EstCategorie(45) && (m->DonneInfoFlexion(1641) || m->ATrait(372))) || m->ATrait(1335))) return false;
  // Applies to all the routes above: an abbreviation is refused even with trait 1335.
  return !m->EstAbreviation(false) && m->EstUsageCourant(false, true);
}
bool SArbre::EstMotFilleOuMereNEtAutres2() {
  static constexpr NoMotFixe kMots[] = {MotFixePere, MotFixeFils, MotFixeMereN, MotFixeFille};
  return EstUnDesMots(this, kMots);
}
bool SArbre::EstMotManifestantOuMilitant() {
  static constexpr NoMotFixe kMots[] = {MotFixeManifestant, MotFixeManifestation, MotFixeMilitant};
  return EstUnDesMots(this, kMots);
}

bool ArbreEstNomOuNomPropreExact(SArbre* n) {
  // Compares the category of the word's current reading directly, without going through
  // ACategorieDeMot.
  return n && n->mot && (n->mot->DonneCategorie() == 45 || n->mot->DonneCategorie() == 68);
}

bool SArbre::EstAutreOuConsorts() {
  // An adjective that has dependants of its own is not refused here; it continues to the noun
  // tests below.
  if (EstMotDuNoeud(this, MotFixeAutreAdj) && EstSansDependantPropre(true)) return true;
  const bool autre = EstMotDuNoeud(this, MotFixeAutreN);
  if (!EstMotDuNoeud(this, MotFixeConsorts) && !EstMotDuNoeud(this, MotFixeCompagnie) &&
      !EstMotDuNoeud(this, MotFixeCie) && !(autre && DonneCategorie() != 290))
    return false;
  SArbre* determinant = DonneDependantGauche(122);
  // Any determiner must carry trait 1080. Without one, MotFixeConsorts, MotFixeCompagnie and
  // MotFixeCie pass, but MotFixeAutreN does not.
  return determinant ? determinant->ATrait(1080) : !autre;
}

bool SArbre::EstNomAvecDeterminantLie769() {
  // Dependants are restricted before the determiner is read, so a noun with a complement of
  // another relation fails even with the right determiner.
  if (!EstMotDuNoeud(this, MotFixeAutreN) || !DependantsTousParmiCodes(false, {122, 245})) return false;
  SArbre* determinant = DonneDependant(122);
  return EstMotDuNoeud(determinant, MotFixeNulDet) || EstMotDuNoeud(determinant, MotFixeAucunDet);
}

bool ArbreEstAnOuMoisAvecDeterminantNumeral(SArbre* n) {
  if (!EstMotDuNoeud(n, MotFixeAn) && !EstMotDuNoeud(n, MotFixeMois)) return false;
  SArbre* determinant = n->DonneDependantGauche(122);
  // The noun alone is not enough: a missing determiner, or one that is not a cardinal number,
  // gives false.
  return determinant && EstNombreCardinal(determinant);
}

bool ArbreEstSymboleEtInfoFlexion1717(SArbre* n) {
  return n && n->mot && n->mot->EstSymbole() && n->AInfoFlexion(1717);
}

bool ArbreEstInfoFlexion1674OuAutreLectureInfoFlexion1674(SArbre* n) {
  // Either the current reading carries the code or another reading of the same extent does.
  return n && (n->AInfoFlexionSauf(1674) || n->AAutreLectureMemeEtendue(EstInfoFlexion1674Autre, nullptr));
}

bool SArbre::EstCategNom45EtTrait996EtConditionEtAutres() {
  if (!ACategorieDeMot(this, 45) || !ATrait(996)) return false;
  SArbre* epithete = nullptr;
  // The epithet has to be the only thing that relation 151 yields, and must itself stand without
  // dependants.
  if (!DonneDependantExclusif(151, &epithete, false) || !EstMotDuNoeud(epithete, MotFixePlein) ||
      !epithete->EstSansDependantPropre(false))
    return false;
  // MotFixeEstN is the one word held to a further condition, the capital; other nouns pass at this
  // point.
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
  // The two traits are alternatives, and both are looked for on the dependant, not on this node.
  return d && (d->ATrait(1342) || d->ATrait(1011));
}

bool SArbre::EstMotFraisN969EtNombreBit1EtTrait1066EtAutres(SArbre* autre, SArbre** introducteur) {
  if (!EstMotDuNoeud(this, MotFixeFraisN969) || !autre || !(autre->DonneNombreLex() & 1) || !autre->ATrait(1066))
    return false;
  SArbre* i = DonneIntroducteur();
  // The output is filled before the verdict, so it can hold an introducer although the result is
  // false. If the first tests fail it is not written at all.
  if (introducteur) *introducteur = i;
  // A node with no introducer passes as well as one introduced by MotFixeAPrep.
  return !i || EstMotDuNoeud(i, MotFixeAPrep);
}

bool ArbreEstInfoFlexion1664(SArbre* n) { return n && n->AInfoFlexion(1664); }

bool ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(SArbre* n) {
  // Code 1703 vetoes: a noun carrying both codes is refused.
  return ACategorieDeMot(n, 45) && n->AInfoFlexion(1717) && !n->AInfoFlexion(1703);
}

bool SArbre::EstNomAvecDependant215(bool determine) {
  if (!ACategorieDeMot(this, 45) || !DonneDependantGauche(215)) return false;
  // Trait 2084 accepts at once, even when determine is true, so the determiner is not examined in
  // that case.
  if (ATrait(2084)) return true;
  if (!mot->AAutreLectureDeCategorie(76) && !AInfoFlexion(1703)) return false;
  if (!determine) return true;
  SArbre* d = DonneDependantGauche(122);
  // A determiner with number 1 and gender 2 fails, as neither bit is present; number 1 with gender
  // 1 passes. Code 1770 on the noun additionally demands trait 1064 on the determiner.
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
  // m must start exactly at this node's end, so a gap between the two positions refuses the pair.
  return m && m->ATrait(1107) && m->EstSansDependantPropre(false) && DonneFin() == m->DonneDebut();
}

bool SArbre::EstComplementSingulierDeLaPlupart(SArbre* a) {
  if (!a || !EstMotDuNoeud(a->DonneDependantGauche(132), MotFixeLaPlupartDet)) return false;
  // Bit 2 on this node is enough to refuse, so an ambiguous number of 3 fails, and a must be
  // exactly 1.
  if ((DonneNombreLex() & 2) || a->DonneNombreLex() != 1 || EstMotDuNoeud(this, MotFixeTemps)) return false;
  // MotFixeMonde is accepted only when a lacks trait 1066; other words have no such limit.
  return !EstMotDuNoeud(this, MotFixeMonde) || !a->ATrait(1066);
}

bool SArbre::EstTrait4094EtDependantDroite45EtCategNoeudLieNombre69EtAutres(bool exclusif) {
  if (!ATrait(1182) && !ATrait(4094) && !ATrait(1120)) return false;
  SArbre* d = nullptr;
  // exclusif selects the stricter search, which may fail outright; the plain search can yield
  // null, which the final test covers.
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
  // Three routes: trait 1202 alone, or one of 1127 and 1247 together with 1177, 1206 or 1207.
  return (n->ATrait(1177) && t1127Ou1247) || n->ATrait(1202) || (ArbreEstTrait1206OuTrait1207(n) && t1127Ou1247);
}

bool SArbre::EstMotSouEtNombreEgal2() { return mot && mot->EstMotFixe(MotFixeSou) && DonneNombreLex() == 2; }

bool SArbre::EstInfoFlexion1524OuInfoFlexion1647EtAutres2EtCategNomPropre68() {
  return ACategorieDeMot(this, 68) && (AInfoFlexion(1524) || AInfoFlexion(1560) || AInfoFlexion(1811) || AInfoFlexion(1647));
}

// ---- Node categories, traits and inflection information of noun groups ----

namespace {

// The reading found just before the node (a quotation mark stepped over).
Mot* LecturePrecedente(SArbre* n, bool (*p)(Mot*)) {
  // A node without a word, or a word without its analex, yields null, which callers read as no
  // match. The search is anchored on the node's start, so the reading found is the one that ends
  // there.
  const RelaisAnalex* a = n->mot ? n->mot->DonneAnalex() : nullptr;
  return a ? a->TrouveMotFinissantAPosition(n->DonneDebut(), p, false, true) : nullptr;
}

bool InfoComposee(SArbre* n, std::uint16_t groupe, std::uint16_t info) {
  // The group and the code are merged into a single compound code, which is distinct from testing
  // info on its own.
  return n->AInfoFlexionSauf(CalculeCodeCompose(groupe, info), false, 0);
}

// Trait 1206 or 1207 and a right dependant 209.
bool ATrait1206Ou1207EtRel209(SArbre* n) {
  return (n->ATrait(1206) || n->ATrait(1207)) && n->DonneDependantDroite(209);
}

// Zero stands for a missing determiner or word, so callers can compare with 1, 2 or 16 without a
// guard of their own.
std::uint8_t ValeurDeterminant(SArbre* d) { return d && d->mot ? d->mot->DonneAttribut442() : 0; }

// Function form of the word test, as LecturePrecedente takes a plain function pointer.
bool EstMotFixe507(Mot* m) { return m->EstMotFixe(MotFixeQuelDetExclam); }

}  // namespace

bool ArbreEstCategNoeud406(SArbre* n) { return n && n->DonneCategorie() == 406; }
bool ArbreEstCategNoeud125(SArbre* n) { return n && n->DonneCategorie() == 125; }
bool ArbreEstCategNoeud341(SArbre* n) { return n && n->DonneCategorie() == 341; }
bool ArbreEstCategNoeud453(SArbre* n) { return n && n->DonneCategorie() == 453; }
bool ArbreEstCategNoeud510(SArbre* n) { return n && n->DonneCategorie() == 510; }
bool SArbre::EstCategNoeud318() { return DonneCategorie() == 318; }
bool SArbre::EstCategNoeudDansGroupe632() { return EstCategorieDansGroupe(DonneCategorie(), 632); }

bool ArbreEstCategNoeudDansListe394A493(SArbre* n) {
  // The codes have gaps, for instance 395 is followed by 409, so a range test would accept
  // categories that are not listed.
  static constexpr std::uint16_t kCategories[] = {394, 395, 409, 410, 437, 438, 452, 453, 454, 455, 480,
                                                  481, 483, 485, 486, 487, 488, 489, 490, 491, 492, 493};
  if (!n) return false;
  for (std::uint16_t c : kCategories)
    if (n->DonneCategorie() == c) return true;
  return false;
}

bool ArbreEstCategNom45(SArbre* n) { return ACategorieDeMot(n, 45); }
bool SArbre::EstCategNomPropre68EtTrait1381() { return ACategorieDeMot(this, 68) && ATrait(1381); }

bool ArbreEstInfoFlexion1711(SArbre* n) { return n && n->AInfoFlexionSauf(1711, false, 0); }
bool ArbreEstInfoFlexion1717Ou1703Trait3711(SArbre* n) {
  // Code 1717 is sufficient by itself; 1703 counts only together with trait 3711.
  return n && (n->AInfoFlexion(1717) || (n->AInfoFlexion(1703) && n->ATrait(3711)));
}
bool ArbreATraits1177EtNegation(SArbre* n) {
  if (!n) return false;
  const bool t = (n->ATrait(1177) && (n->ATrait(1127) || n->ATrait(1247))) || ATrait1206Ou1207EtRel209(n);
  // The absence of a determiner is required for both routes, including the one through relation
  // 209.
  return t && !n->EstDetermine();
}
bool SArbre::EstTrait2020() { return ATrait(2020); }
bool SArbre::EstNomTrait372SansInfo1641Ni1460() {
  return ACategorieDeMot(this, 45) && ATrait(372) && !AInfoFlexion(1641) && !AInfoFlexion(1460);
}
bool SArbre::EstComplementAvecInfoFlexion1674() {
  if (!AInfoFlexion(1674) && !ATrait(1302) && !EstNombreCardinal(this) && !EstNumeralOrdinal(this)) return false;
  // Both 222 and 221 must be present and no other relation may appear. EstEncadreParParentheses
  // reads the same pair as the opening and closing signs.
  return DependantsTousParmiCodes(false, {222, 221}) && DonneDependant(222) && DonneDependantDroite(221);
}

bool ArbreEstInfoFlexionGroupe582Filtree(SArbre* n, bool option) {
  if (!n || !InfoComposee(n, 582, 1930)) return false;
  // option keeps just the basic compound test and skips all the exclusions that follow.
  if (option) return true;
  // stricte tests the plain code, deux the same code compounded with group 582 or 581. The forms
  // are not interchangeable: 1925 excludes in all three, 1942 only when plain, and 1638 only when
  // compounded.
  auto stricte = [n](std::uint16_t i) { return n->AInfoFlexionSauf(i, false, 0); };
  auto deux = [n](std::uint16_t i) { return InfoComposee(n, 582, i) || InfoComposee(n, 581, i); };
  if (stricte(1925) || deux(1925) || stricte(1942) || stricte(1934) || deux(1934)) return false;
  for (std::uint16_t i : {1754, 1536, 1722, 1670, 1948})
    if (stricte(i)) return false;
  if (deux(1948)) return false;
  // These codes exclude only in their group 582 form; neither the plain code nor group 581 is
  // consulted.
  for (std::uint16_t i : {1559, 1919, 1922, 1767, 1932})
    if (InfoComposee(n, 582, i)) return false;
  return !deux(1638) && !deux(1722);
}

// ---- Determiners ----

bool SArbre::EstDeterminantMarque() {
  const std::uint16_t c = DonneCategorie();
  // Categories 63 and 6 need no further trait; after them only 53 remains eligible.
  if (c == 63 || c == 6) return true;
  if (c != 53) return false;
  // Flag 0 disqualifies only the trait 1066 route. EstDeterminant1066SingulierApresA requires that
  // same flag, so the two predicates separate these determiners.
  return (ATrait(1066) && !MotDrapeauMorpho0()) || ATrait(1067) || ATrait(1072) || ATrait(1068) ||
         EstMotDuNoeud(this, MotFixeChaque);
}
bool SArbre::EstDeterminant1066SingulierApresA() {
  // The preceding word is searched last, once the cheap tests on the node have passed.
  return DonneCategorie() == 53 && DonneNombreLex() == 1 && ATrait(1066) && mot && MotDrapeauMorpho0() &&
         LecturePrecedente(this, EstCategPrepositionA);
}
bool SArbre::EstDeterminant1072Valeur1Ou2Singulier() {
  // Can be read before the category check, since a node without a word gives 0, which matches
  // neither 1 nor 2.
  const std::uint8_t v = ValeurDeterminant(this);
  return DonneCategorie() == 53 && ATrait(1072) && (v == 1 || v == 2) && DonneNombreLex() == 1;
}
bool SArbre::EstTrait1072Valeur16Singulier() {
  return ATrait(1072) && ValeurDeterminant(this) == 16 && DonneNombreLex() == 1;
}
bool SArbre::EstDeterminant1068SingulierSaufDrapeauMorpho2() {
  return ACategorieDeMot(this, 53) && ATrait(1068) && DonneNombreLex() == 1 && !MotDrapeauMorpho2();
}
bool ArbreEstTrait1066EtNombreEgal1EtGenreEgal1SaufDrapeauMorpho2(SArbre* n) {
  // Gender must equal 1 exactly; EstTrait1066MasculinSaufDrapeaux tests the bit and so also takes
  // 3.
  return n && n->mot && n->ATrait(1066) && n->DonneNombreLex() == 1 && n->DonneGenreLex() == 1 &&
         !n->MotDrapeauMorpho2();
}
bool SArbre::EstTrait1066MasculinSaufDrapeaux() {
  return mot && ATrait(1066) && (DonneGenreLex() & 1) && !MotDrapeauMorpho2() && !MotDrapeauMorpho0() &&
         mot->CommenceParMinuscule();
}
bool SArbre::EstCategNoeudPrepositionDeOuGroupeCateg582EtAutres3() {
  // MotFixeChaque is excluded from the trait 1080 route only; the other alternatives remain open
  // to it.
  return (ATrait(1080) && !EstMotDuNoeud(this, MotFixeChaque)) || DonneCategorie() == 254 || ATrait(1064) ||
         EstCategorieDansGroupe(DonneCategorie(), 582) || DonneCategorie() == 6;
}
bool SArbre::EstDeterminant1072Ou1066AccordeAuNom(SArbre* determinant, SArbre* nom) {
  if (!determinant) return false;
  // Trait 1072 is enough without looking at nom, which may then be null.
  if (determinant->ATrait(1072)) return true;
  if (!determinant->ATrait(1066) || !nom || !nom->mot) return false;
  SArbre* c = nom->DonneDependantDroite(92);
  // With trait 1066 the noun needs a category 406 complement that starts right at the end of its
  // word: an end of 8 and a start of 8 pass, a later start fails.
  return c && c->DonneCategorie() == 406 && c->DonneDebut() == nom->mot->DonneFin();
}

// ---- Nouns with their determiners and dependants ----

bool SArbre::EstNomAvecDeterminantQuel() {
  // A 510 node has its determiner in the tree. A node still at category 45 is checked through the
  // reading that precedes it.
  if (DonneCategorie() == 510) return EstMotDuNoeud(DonneDependantGauche(122), MotFixeQuelDetExclam);
  return DonneCategorie() == 45 && LecturePrecedente(this, EstMotFixe507);
}
bool SArbre::EstNomAvecMonCher() {
  // Category 68 passes directly, while a category 45 noun must also have trait 1177.
  if (!ACategorieDeMot(this, 68) && !(ACategorieDeMot(this, 45) && ATrait(1177))) return false;
  SArbre* d = DonneDependantGauche(122);
  // Value 1 and number 1 together are demanded of the trait 1072 determiner before the left
  // dependant 151 is compared.
  if (!d || !d->ATrait(1072) || ValeurDeterminant(d) != 1 || d->DonneNombreLex() != 1) return false;
  return EstMotDuNoeud(DonneDependantGauche(151), MotFixeCher);
}
bool SArbre::EstCherNonDetermine() {
  return EstMotDuNoeud(DonneDependantGauche(151), MotFixeCher) && !EstDetermine();
}
bool SArbre::EstTrait1294AvecDeterminantQuantifiant() {
  // Trait 1114 vetoes a node that has 1294, whatever its determiner.
  if (!ATrait(1294) || ATrait(1114)) return false;
  SArbre* d = DonneDependantGauche(122);
  return d && (EstCategorieDansGroupe(d->DonneCategorie(), 582) || EstMotDuNoeud(d, MotFixeUnDet) ||
               EstMotDuNoeud(d, MotFixeQuelqueDet));
}
bool SArbre::EstMemeAvecDeterminant1066() {
  // Searches the other readings, so the node qualifies although its current reading is a different
  // one.
  if (!AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotMemeAdj(m); }, nullptr)) return false;
  SArbre* d = DonneDependantGauche(122);
  return d && d->ATrait(1066);
}
bool SArbre::EstMotAnAvecDependants215Et122() {
  return EstMotDuNoeud(this, MotFixeAn) && DonneDependantGauche(215) && DonneDependantGauche(122);
}
bool SArbre::EstNomAvecComplement150() {
  if (!ACategorieDeMot(this, 45) || !DependantsTousParmiCodes(true, {150, 122})) return false;
  SArbre* c = DonneDependant(150);
  // The dependant must be of category 208 as well as the right word, so another category of that
  // word is refused.
  return c && ACategorieDeMot(c, 208) && EstMotDuNoeud(c, MotFixeConfondre);
}
bool SArbre::EstNomTrait2020AvecDependant44(SArbre** dependant) {
  if (!ACategorieDeMot(this, 45) || !ATrait(2020)) return false;
  SArbre* d = DonneDependant(44);
  // Written as soon as the noun tests pass, with null if there is no dependant 44; a non-null
  // output therefore does not prove a true result.
  if (dependant) *dependant = d;
  return ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(d);
}
bool SArbre::EstNomSaufPronomDemonstratif() {
  // The exclusions come first, because a pronoun that also carried code 1645 or trait 372 would
  // otherwise be accepted below.
  if (EstMotDuNoeud(this, MotFixeCePronDem1393) || EstMotDuNoeud(this, MotFixeCaPronDem) ||
      EstMotDuNoeud(this, MotFixeCela) || ATraitSyntaxique(4))
    return false;
  return EstDescriptifAvecOuSansTexte() || AInfoFlexion(1645) || ATrait(372);
}
bool SArbre::EstMotChoseAvecEpithete() {
  return EstMotDuNoeud(this, MotFixeChose) && DependantsTousParmiCodes(true, {150, 151});
}
bool SArbre::EstMotBienAvecDeterminant1066() {
  if (!EstMotDuNoeud(this, MotFixeBienN) && !EstMotDuNoeud(this, MotFixeBienAdj)) return false;
  // Number is tested by bit, so 1 and 3 both pass, while a strict 2 fails.
  if (!(DonneNombreLex() & 1) || !DependantsTousParmiCodes(true, {249, 122, 147})) return false;
  SArbre* d = DonneDependantGauche(122);
  return d && d->ATrait(1066);
}
bool SArbre::EstMotFaconEtDeterminantTrait1066MemeNombreEtDependantGauche151EtAutres() {
  if (!EstMotDuNoeud(this, MotFixeFacon) && !EstMotDuNoeud(this, MotFixeManiere)) return false;
  if (!EstDeterminantTrait1066MemeNombre(1) || !EstMotDuNoeud(DonneDependantGauche(151), MotFixeMemeAdj))
    return false;
  return LecturePrecedente(this, EstCategPrepositionDeSaufOrigine1A5) ||
         DependantsGaucheTousParmiCodes(true, {249, 149});
}
bool ArbreEstNomTrait1163Ou1164AvecComplement(SArbre* n) {
  if (!n || (!n->ATrait(1163) && !n->ATrait(1164))) return false;
  SArbre* c = n->DonneDependantDroite(92);
  // Accepts null and answers false, which lets the last line pass a complement's complement
  // without checking it.
  auto lieu = [](SArbre* x) {
    return x && (EstCategorieDansGroupe(x->DonneCategorie(), 635) || x->DonneCategorie() == 404);
  };
  // This word and the next are settled before the general rule, each with its own condition.
  if (EstMotDuNoeud(n, MotFixeAn)) return n->DonneDependantDroite(45) != nullptr;
  // Category 404 is not accepted here, unlike in lieu: a 404 complement gives false unless a right
  // dependant 209 exists.
  if (EstMotDuNoeud(n, MotFixeEglise))
    return n->DonneDependantDroite(209) || (c && EstCategorieDansGroupe(c->DonneCategorie(), 635));
  // Reached with trait 1163 alone, this depends on the allowed relations and not on the kind of
  // complement.
  if (!n->ATrait(1164)) return n->DependantsTousParmiCodes(true, {244, 122});
  // The search goes one level down at most: the complement itself, then its own right dependant
  // 92.
  return lieu(c) || (c && lieu(c->DonneDependantDroite(92)));
}
