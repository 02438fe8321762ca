// Word predicates of the attachment checks: one linguistic condition each on a
// reading, handed to the word searches of the nodes and of the readings.
#include "analyse/predicats_mots_controles.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_ponctuation_limites.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_predicats.h"
#include "analyse/sarbre.h"
#include "analyse/sequences_predicats.h"
#include "constantes/ensembles_categories.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_determinants_temps.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_traits_flexions.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"
#include "reglages/services_reglages.h"

namespace {

// Cat asks the reading through EstCategorie, while Code below compares its category number for
// strict equality. The predicates pick one or the other on purpose, so swapping them can change
// which readings pass.
bool Cat(const Mot* m, typCateg c) { return m->EstCategorie(c); }
bool Code(const Mot* m, typCateg c) { return m->DonneCategorie() == c; }
bool Fixe(const Mot* m, NoMotFixe n) { return m->EstMotFixe(n); }
bool CatEtTrait(const Mot* m, typCateg c, typTrait t) { return Cat(m, c) && m->ATrait(t); }
bool Info(const Mot* m, std::uint16_t i) { return m->DonneInfoFlexion(i); }
// ADroite and AGauche hand back the word they found, or null. Callers use the result either as a
// plain yes or no, or as the starting point of a further search, which is how multi-word patterns
// are chained.
Mot* ADroite(const Mot* m, PredicatMot p) { return m->TrouveMotADroite(p, false, false); }
Mot* AGauche(const Mot* m, PredicatMot p) { return m->TrouveMotAGauche(p, false, false); }
bool AdjOuPp(const Mot* m) { return Cat(m, 51) || Cat(m, 208); }
bool SansLecturePreposition4(const Mot* m) { return !m->AAutreLectureDeCategorie(4); }
// Tense, mode, person and number masks tested bit by bit.
bool Bits(std::uint8_t masque, std::uint8_t bit) { return (masque & bit) != 0; }
// Each mask is tested for a bit, not for equality, so an ambiguous form passes as soon as one of
// its values fits. Persons 6 (2 and 4 together) passes, persons 1 fails, and number 3 still counts
// as singular because bit 1 is set.
bool Present3Ou2Singulier(const Mot* m) {
  return Bits(m->DonnePersonnes(), 4 | 2) && Bits(m->DonneNombre(), 1) && Bits(m->DonneTemps(), 1) &&
         Bits(m->DonneModes(), 1);
}
// A comma whose right (or left) neighbour passes p.
bool VirguleAvant(Mot* m, PredicatMot p) { return EstCategVirgule(m) && ADroite(m, p); }
bool VirguleApres(Mot* m, PredicatMot p) { return EstCategVirgule(m) && AGauche(m, p); }
// The reading ends its clause: the end of its segment, a clause-end word, or a
// remembered separator right after it.
bool TermineLaProposition(ContexteAnalyse* c, Mot* m) {
  // The word's own position is tested first because it needs neither a neighbour nor a context.
  if (m->EstEnFinDeSegment() || EstMotFrontiere(m)) return true;
  // The predicate accepts whatever it is given, so this fetches the right neighbour without any
  // condition on its nature.
  Mot* apres = m->TrouveMotADroite([](Mot*) { return true; }, false, false);
  // A missing neighbour or a null context gives false here, so a caller without a context still
  // gets the segment-end and boundary tests.
  return apres && c && DonneEstSeparateurMemorise(c, apres);
}
bool ATiretDansFormeCanonique(const Mot* m) {
  // The length test keeps a lone hyphen from counting as a hyphenated form: "-" has length 1 and
  // fails, while "a-b" has length 3 and passes.
  return m->DonneFormeCanonique().Longueur() > 1 && m->FormeCanoniqueContientCar(u'-');
}
// Step 1 of the relative introducer: the relative words themselves.
bool EstRelatifDirect(Mot* m) {
  // Word 1515 is the one entry here that also depends on the origin of the reading: an origin from
  // 1 to 9 disqualifies it, whereas the other words and categories pass whatever their origin.
  return Fixe(m, 1488) || Fixe(m, 1506) || Fixe(m, 1487) || (Fixe(m, 1515) && !m->EstOrigineEntre1Et9(false)) ||
         Cat(m, 138) || Cat(m, 140);
}
// Null is accepted and gives false, so EstRelatifIntroducteur can pass the result of a search
// straight in.
bool EstLequelQuiOuQuoi(const Mot* r) { return r && (Fixe(r, 1510) || Fixe(r, 1488) || Fixe(r, 1489)); }
bool EstAdjectifProbableOuOrdinal(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) || Cat(m, 73) || Cat(m, 75);
}

}  // namespace

// ---- Adjectives ----------------------------------------------------------------------------------

bool EstAdjectifCode51EtTraitEtendu255(Mot* m, SArbre* noeud) {
  // The question is put to the node's word with m as the argument, not the reverse. The node and
  // its word are both checked first because either may be null.
  return Code(m, 51) && noeud && noeud->mot && noeud->mot->ATraitEtendu(m, 255);
}
bool EstParticipe208OuAdjectifProbableSans1003(Mot* m) {
  // Trait 1003 closes only the adjective route. A reading that is not a probable adjective, or
  // that carries 1003, is still accepted if it belongs to category 208.
  if (!EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) || m->ATrait(1003)) return Cat(m, 208);
  return true;
}
bool EstAdjectifProbableOuParticipe208(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) || Cat(m, 208);
}
bool EstAdjectifProbableSans1004(Mot* m) {
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->ATrait(1004);
}
bool EstAdjectifProbableTrait2509Plein(Mot* m) {
  // The attribute is compared for equality with 128, not tested as a bit, so a value such as 192
  // is refused even though it contains 128.
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && m->ATrait(2509) &&
         m->ValeurEntiereAttribut(2509) == 128;
}
bool EstAdjectif1641Probable(Mot* m) {
  return EstCategAdjectif51EtInfoFlexion1641(m) && EstPourcentageSup77SaufLexie59NiLectureDouteuse(m);
}
bool EstAdjectifQualificatifSur(Mot* m) {
  // The category and the doubt test come before the trait lists, so the lists below work purely as
  // exclusions on an adjective that has already been admitted.
  if (!Cat(m, 51) || EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(m)) return false;
  // One trait from either list is enough to refuse the adjective. Adding a number to a list
  // therefore narrows this predicate, and EstAdjectifQualificatifMemeForme with it.
  for (typTrait t : {990, 980, 985, 981, 986, 982, 983, 984})
    if (m->ATrait(t)) return false;
  if (EstTrait1002OuTrait3836(m)) return false;
  for (typTrait t : {1003, 1129, 3511, 2155})
    if (m->ATrait(t)) return false;
  return true;
}
bool EstAdjectifQualificatifMemeForme(Mot* premier, Mot* second) {
  // The two arguments are not interchangeable: the first must pass the qualifying adjective test,
  // while the second is judged solely on how its form compares with the first. Null on either side
  // gives false.
  return premier && second && EstAdjectifQualificatifSur(premier) && EstFormeCasseEgaleOuPrefixe(second, premier);
}
bool EstTrait998OuInfo1547(Mot* m) { return m->ATrait(998) || Info(m, 1547); }
bool EstAdjectifTrait3687(Mot* m) {
  // The zero test on the attribute byte applies to category 208 alone; an adjective of category 51
  // passes whatever that byte holds. The origin test covers both.
  return m->ATrait(3687) && !m->EstOrigineEntre1Et5(false) &&
         (Cat(m, 51) || (Cat(m, 208) && m->DonneAttributOctet() == 0));
}
bool EstAdjectifSansFormeAutreGenre(Mot* m) { return AdjOuPp(m) && m->DonneFormeAutreGenre(0, false).EstNulle(); }
bool EstAdjectifSansLecturePreposition4(Mot* m) { return AdjOuPp(m) && SansLecturePreposition4(m); }
// Accepts the adjective itself, or a probable adverb standing just before one, as in "très grand",
// where "très" passes because of its right neighbour. One adverb is allowed, since the right
// neighbour must itself be the adjective.
bool EstAdjectifPlaceOuAdverbeAvant(Mot* m) {
  return EstAdjectifSansLecturePreposition4(m) ||
         (EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m) && ADroite(m, EstAdjectifSansLecturePreposition4));
}
bool EstAdjectifOuParticipe208Compatible(Mot* m) { return AdjOuPp(m) && EstNonNulSansFormeCompatible(m); }
bool EstAdjectifProbableSansPour(Mot* m) {
  // The last condition looks at the other readings of the same word: an adjective is refused when
  // its form can also be read as fixed word 1466.
  return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && !m->ATrait(1004) &&
         !AAutreLectureMotFixe(m, 1466);
}
// Number and gender are compared for equality, so a form valid for both genders (mask 3) is
// refused here, unlike in the predicates that test a bit.
bool EstMotPendantMasculinSingulier(Mot* m) { return Fixe(m, 177) && m->DonneNombre() == 1 && m->DonneGenre() == 1; }
bool EstMotPetit(Mot* m) { return Fixe(m, 180); }
bool EstAdjectifTrait996(Mot* m) { return CatEtTrait(m, 51, 996); }
bool EstMotProche(Mot* m) { return Fixe(m, 197); }
// The exclusion of word 187 concerns the adjective branch alone, so a reading of category 208 is
// accepted without looking at the word.
bool EstParticipe208OuAdjectifSaufPossible(Mot* m) { return Cat(m, 208) || (Cat(m, 51) && !Fixe(m, 187)); }
bool EstMotSimple(Mot* m) { return Fixe(m, 225); }

// ---- Adverbs --------------------------------------------------------------------------------------

bool EstAdverbeTrait1015(Mot* m) { return CatEtTrait(m, 35, 1015); }
bool EstMotAinsi(Mot* m) { return Fixe(m, 287); }
bool EstMotAujourdHui(Mot* m) { return Fixe(m, 294); }
bool EstAdverbeTrait2131(Mot* m) { return EstCategAdverbe35(m) && m->ATrait(2131); }
bool EstAdverbe36Fiable(Mot* m) { return Cat(m, 36) && !m->EstOrigineEntre1Et6(true); }
bool EstAdverbeTrait1052(Mot* m) { return CatEtTrait(m, 35, 1052); }
bool EstTrait1365(Mot* m) { return m->ATrait(1365); }
bool EstAdverbeTrait375Fiable(Mot* m) {
  return CatEtTrait(m, 35, 375) && !EstLectureDouteuseOuPasPourcentageSup77(m);
}
bool EstAdverbeProbableSansPreposition(Mot* m) {
  // Besides trait 1025, the adverb is refused as soon as the search meets a reading of category
  // 12, 14 or 15.
  return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m) && !m->ATrait(1025) &&
         !m->TrouveMotSelon([](Mot* x) { return Cat(x, 12) || Cat(x, 14) || Cat(x, 15); }, false, false);
}
bool EstMotCommentPourquoiQuand(Mot* m) { return Fixe(m, 316) || Fixe(m, 268) || Fixe(m, 413); }
bool EstMotPourquoi(Mot* m) { return Fixe(m, 268); }
bool EstNegationOuParticipeNie(Mot* m) {
  // A reading of category 205 counts as negated only through its left neighbour, so the negative
  // adverb must stand directly before it.
  return EstCategAdverbeNegatif21(m) || (Cat(m, 205) && AGauche(m, EstCategAdverbeNegatif21));
}
bool EstDeNie(Mot* m) { return Cat(m, 6) && AGauche(m, EstCategAdverbeNegatif21); }
bool EstTrait1035(Mot* m) { return m->ATrait(1035); }
bool EstAdverbeTrait1058(Mot* m) { return CatEtTrait(m, 35, 1058); }
bool EstAdverbeTrait375(Mot* m) { return CatEtTrait(m, 35, 375); }
bool EstAdverbeCode35Trait1252(Mot* m) { return Code(m, 35) && m->ATrait(1252); }
bool EstPasNom(Mot* m) { return !Cat(m, 45); }

// ---- Numbers, codes and places --------------------------------------------------------------------

bool EstNombreOuDeterminant1066(Mot* m) { return EstCategNombre69(m) || EstCategDeterminant53EtTrait1066(m); }
bool EstNombreMarque(Mot* m) { return Cat(m, 69) && m->EstDrapeau9(); }
bool EstNombreCinqSignes(Mot* m) { return m->EstNombreDeCinqCaracteres(); }
bool EstTrait993Ou1056Ou1033(Mot* m) { return m->ATrait(993) || m->ATrait(1056) || m->ATrait(1033); }
bool EstNumeralDifferentDeUn(Mot* m) {
  // Both tests on "one" are needed: word 1385 is excluded by identity, and another numeral, such
  // as one written in digits, by its value of 1.
  return (Cat(m, 71) || Cat(m, 69) || Cat(m, 76)) && !Fixe(m, 1385) && m->DonneValeurNumerique() != 1;
}
bool EstCardinalSansVoisinOuMorpho4(Mot* m) {
  // A cardinal whose form is compatible with its neighbour is refused unless it carries the
  // morphological flag 4, which overrides that compatibility.
  return EstCategNumeralCardinal(m) && (!m->EstFormeCompatibleVoisine() || m->TesteDrapeauMorpho4());
}
bool EstNombreHuitOuQuinze(Mot* m) {
  return (Cat(m, 71) || Cat(m, 69)) && (m->DonneValeurNumerique() == 8 || m->DonneValeurNumerique() == 15);
}
bool EstEnAvantHuitOuQuinze(Mot* m) { return Fixe(m, 1445) && ADroite(m, EstNombreHuitOuQuinze); }
bool EstNombreOuUnOuQuelque(Mot* m) { return EstCategNumeralCardinalOuNombre69(m) || Fixe(m, 511) || Fixe(m, 500); }
// The comma is accepted for what stands on its left: in "3, 4" both numbers pass, and so does the
// comma, because 3 precedes it.
bool EstNombreOuVirguleApresNombre(Mot* m) { return EstCategNombre69(m) || VirguleApres(m, EstCategNombre69); }
bool EstDeuxPointsAvantNombre(Mot* m) { return Cat(m, 185) && ADroite(m, EstCategNombre69); }
bool EstMotX(Mot* m) { return Fixe(m, 598); }
bool EstXAvantNombre(Mot* m) { return Fixe(m, 598) && ADroite(m, EstCategNombre69); }
bool EstHeureApresNombre(Mot* m) { return Fixe(m, 995) && AGauche(m, EstCategNumeralCardinalOuNombre69); }
bool EstQuantiteOuNombre(Mot* m) { return Fixe(m, 1231) || Fixe(m, 1126); }
bool EstPrepositionNomPropreOuTraitDeLieu(Mot* m) {
  return Cat(m, 4) || Cat(m, 68) || Cat(m, 53) || m->ATrait(372) || EstTraitParmi1108AvecSuite(m, false) ||
         m->ATrait(1183) || m->ATrait(1208) || m->ATrait(1187) || m->ATrait(321);
}

// ---- Conjunctions and commas ----------------------------------------------------------------------

bool EstConjonctionHorsDebut(Mot* m) { return EstCategConjonctionParmi8(m) && !m->EstEnDebutDePhrase(false); }
bool EstConjonctionApresVirgule(Mot* m) { return EstCategConjonctionParmi8(m) && AGauche(m, EstCategVirgule); }
bool EstMaisEtOuCarOuDebut(Mot* m) {
  if (Fixe(m, 470) || Fixe(m, 466) || Fixe(m, 474) || Fixe(m, 462)) return true;
  // Any word at the start of a sentence passes, whatever its category, so a true result does not
  // prove that the word is a conjunction.
  return m->EstEnDebutDePhrase(false);
}
// The exclusion applies to the whole result, so word 474 is refused even when it opens the
// sentence and would have passed on its position.
bool EstMaisEtCarOuDebutSaufOu(Mot* m) { return EstMaisEtOuCarOuDebut(m) && !Fixe(m, 474); }
bool EstConjonction157ApresNom1717(Mot* m) {
  return EstCategConjonctionDeCoordination157(m) && AGauche(m, EstCategNom45EtInfoFlexion1717);
}
bool EstConjonction157AvantCardinal(Mot* m) {
  return EstCategConjonctionDeCoordination157(m) && ADroite(m, EstCategNumeralCardinal);
}
bool EstEtcOuVirguleApresEtc(Mot* m) {
  // The comma must follow word 468 here. EstEtcOuVirguleAvantEtc is the mirror case, with the
  // comma in front, so the two differ in search direction alone.
  return Fixe(m, 468) || VirguleApres(m, [](Mot* x) { return Fixe(x, 468); });
}
bool EstEtcOuVirguleAvantEtc(Mot* m) {
  return Fixe(m, 468) || VirguleAvant(m, [](Mot* x) { return Fixe(x, 468); });
}
bool EstConjonction167OuVirgule(Mot* m) {
  return EstCategConjonctionDeCoordination167(m) || VirguleApres(m, EstCategConjonctionDeCoordination167);
}
bool EstCategorie166OuVirgule(Mot* m) {
  return Cat(m, 166) || VirguleApres(m, [](Mot* x) { return Cat(x, 166); });
}
bool EstQueOuRelatif(Mot* m) { return Cat(m, 170) || EstCodeCategPronomRelatif(m->DonneCategorie()); }
bool EstQueRelatifFiable(Mot* m) {
  return EstCategPronomRelatifQueOuConjonctionDeSubordinationQue(m) && !m->EstOrigineEntre1Et5(true);
}
bool EstConjonction155(Mot* m) { return Cat(m, 155); }
bool EstConjonction17Fiable(Mot* m) {
  return EstCategConjonction17(m) && EstPourcentageSup77SaufLexie59NiLectureDouteuse(m);
}
bool EstConjonction17Trait2339(Mot* m) { return CatEtTrait(m, 17, 2339); }
bool EstVirguleOuEt157(Mot* m) { return EstCategVirgule(m) || EstCategConjonctionDeCoordination157(m); }
bool EstVirguleOuConjonction157Ou167(Mot* m) {
  return EstVirguleOuEt157(m) || EstCategConjonctionDeCoordination167(m);
}
bool EstDebutTrait1204Ou1367(Mot* m) {
  // The two traits have different limits on the start position: 1204 needs a start of at most 1,
  // and 1367 a start below 5. A word starting at 3 passes with 1367 and fails with 1204 alone.
  return (m->ATrait(1204) && m->DonneDebut() <= 1) || (m->ATrait(1367) && m->DonneDebut() < 5);
}
bool EstVirguleApresDebutTrait(Mot* m) {
  // The position limit bears on the word found to the left, not on the comma, which may stand well
  // after the start.
  return Cat(m, 184) && m->ChercheMotAGauche(EstDebutTrait1204Ou1367, false, -1);
}
bool EstVirguleApresUnSingulier(Mot* m) {
  return Cat(m, 184) && AGauche(m, EstFormeOuMotUnDetOuMotUnNumCardEtNombreBit1);
}
// Walks rightwards one word at a time, each search starting from the word just found: comma,
// cardinal, then a noun with at most one adjective or ordinal between them. ", trois livres" and
// ", trois grands livres" both fit; two adjectives in a row do not.
bool EstVirguleAvantCardinalNom(Mot* virgule) {
  if (!EstCategVirgule(virgule)) return false;
  Mot* cardinal = ADroite(virgule, EstCategNumeralCardinal);
  if (!cardinal) return false;
  // The direct noun is tried first; the adjective is looked for only when the cardinal has no
  // probable noun next to it.
  if (ADroite(cardinal, EstNomProbable)) return true;
  Mot* adjectif = ADroite(cardinal, EstAdjectifProbableOuOrdinal);
  return adjectif && ADroite(adjectif, EstNomProbable);
}
bool EstVirguleFinDeProposition(ContexteAnalyse* c, Mot* m) { return EstCategVirgule(m) && TermineLaProposition(c, m); }
bool EstTraitApresVirgule(Mot* m) {
  // One of the three traits is required before any neighbour is consulted.
  if (!m->ATrait(1026) && !m->ATrait(1027) && !m->ATrait(3495)) return false;
  if (AGauche(m, EstCategVirgule)) return true;
  // Second shape: a conjunction of category 157 may stand between the comma and the word, as in ",
  // et" followed by the word. The comma is then sought to the left of the conjunction, not of m.
  Mot* et = AGauche(m, EstCategConjonctionDeCoordination157);
  return et && AGauche(et, EstCategVirgule);
}
bool EstCoordinationSansSeparateur(ContexteAnalyse* c, Mot* m) {
  // Category 176 is ruled out at once, even when a coordinating conjunction follows it.
  if (Cat(m, 176)) return false;
  Mot* coordination = ADroite(m, EstCategConjonctionParmi8);
  // The separator is searched from the conjunction rather than from m, so what matters is what
  // follows the conjunction. The context is handed on because the remembered separators belong to
  // it.
  return coordination && !coordination->TrouveMotADroiteSelonContexte(c, DonneEstSeparateurMemorise, false, false);
}

// ---- Determiners ----------------------------------------------------------------------------------

bool EstDeterminantOuAdjectifDeterminatif(Mot* m) {
  return EstCategDeterminant53(m) || EstAdjectifProbableTrait1003(m) ||
         (EstCategPrepositionDeSaufOrigine1A5(m) && AGauche(m, EstCategDeterminant59Ou58Ou55Ou57)) ||
         EstCategNumeralCardinalOuNombre69(m) || Cat(m, 52);
}
bool EstQuantiteOuDeterminantPluriel(Mot* m) {
  // The three routes ask for different things. A numeral other than one needs a full determiner
  // before it, as in "les trois"; trait 1072 suffices alone; trait 1068 needs a number of exactly
  // 2.
  return (EstNumeralDifferentDeUn(m) && AGauche(m, EstDeterminantPlein)) || m->ATrait(1072) ||
         (m->ATrait(1068) && m->DonneNombre() == 2);
}
bool EstPasDeterminantOuAdjectifDeterminatif(Mot* m) {
  // The negation covers the whole conjunction, so a determiner that fails
  // EstNonNulSansFormeCompatible also passes here. This is therefore wider than the plain opposite
  // of EstDeterminantOuAdjectifDeterminatif.
  return !(EstNonNulSansFormeCompatible(m) && EstDeterminantOuAdjectifDeterminatif(m));
}
bool EstDeterminant1066EnDebut(Mot* m) { return EstCategDeterminant53EtTrait1066(m) && m->EstEnDebutDePhrase(false); }
bool EstDeterminantPluriel1066Ou1072(Mot* m) {
  return EstCategDeterminant53EtTrait1066EtNombreEgal2(m) ||
         (EstCategDeterminant53EtTrait1072(m) && m->DonneNombre() == 2);
}
bool EstTrait1064PlurielOuDe(Mot* m) { return EstTrait1064EtNombreEgal2(m) || EstCategPrepositionDeSaufOrigine1A5(m); }
bool EstDeterminantProbableFeminin(Mot* m) { return EstDeterminantProbable(m) && Bits(m->DonneGenre(), 2); }
bool EstDeterminantTrait1064(Mot* m) { return CatEtTrait(m, 53, 1064); }
bool EstDeterminantFemininApresA(Mot* m) {
  return EstCategDeterminant53EtTrait1066EtGenreEgal2(m) && AGauche(m, EstCategPrepositionA);
}
bool EstDeterminantFemininSingulierApresA(Mot* m) {
  // Stricter than EstDeterminantFemininApresA: the number must also be exactly 1 and the
  // morphological flag 2 must be absent.
  return EstCategDeterminant53EtTrait1066(m) && m->DonneGenre() == 2 && m->DonneNombre() == 1 &&
         !m->EstDrapeauMorpho2() && AGauche(m, EstCategPrepositionA);
}
bool EstDeterminantMasculinSingulierEnDebut(Mot* m) {
  return EstDeterminantTrait1066MasculinSingulier(m) && m->EstEnDebutDePhrase(false);
}
bool EstDeterminantPleinOuTrait1064Singulier(Mot* m) {
  return (Cat(m, 53) && (m->ATrait(1066) || m->ATrait(1072) || m->ATrait(1068))) || EstTrait1064EtNombreEgal1(m);
}
bool EstCeOuDeterminantPlein(Mot* m) { return Fixe(m, 1392) || EstDeterminantPleinOuTrait1064Singulier(m); }
bool EstTraitDeterminant(Mot* m) {
  return m->ATrait(1064) || m->ATrait(1066) || m->ATrait(1072) || m->ATrait(1068);
}
bool EstDeterminantSingulier1064Ou1066(Mot* m) {
  // Gender matters for trait 1064 alone, which must be singular with gender 1. With trait 1066, a
  // singular of either gender passes.
  return EstTrait1064EtNombreEgal1EtGenreEgal1(m) || (m->ATrait(1066) && m->DonneNombre() == 1);
}
// Accepts the determiner itself or an adjective that depends on it, searching leftwards from the
// adjective. In "un très grand", "grand" finds the adverb, and the adverb then finds "un". With
// two adverbs in between, the chain breaks and the result is false.
bool EstDeterminantSingulierOuAdjectifApres(Mot* m) {
  if (EstDeterminantSingulier1064Ou1066(m)) return true;
  if (!Cat(m, 51)) return false;
  if (AGauche(m, EstDeterminantSingulier1064Ou1066)) return true;
  Mot* adverbe = AGauche(m, EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse);
  return adverbe && AGauche(adverbe, EstDeterminantSingulier1064Ou1066);
}
bool EstDeterminantQuantite(Mot* m) {
  return (EstCategDeterminant53(m) && (m->ATrait(1064) || m->ATrait(1066))) || Fixe(m, 500) || Fixe(m, 498);
}
bool EstDeterminantOuApresDeterminant(Mot* m) {
  // The second half says nothing about m itself: whatever word directly follows a determiner is
  // accepted.
  return EstCategDeterminant53(m) || AGauche(m, EstCategDeterminant53);
}
bool EstDeterminantDeOuNombre(Mot* m) {
  return EstCategDeterminant53(m) || EstCategPrepositionDeSaufOrigine1A5(m) || EstCategNumeralCardinalOuNombre69(m);
}
bool EstUnMasculinSingulier(Mot* m) {
  // The number is tested by bit and the gender by equality. A form with number 3 and gender 1
  // passes, while one with number 1 and gender 3 does not.
  return (CatEtTrait(m, 53, 1064) || Fixe(m, 1385)) && Bits(m->DonneNombre(), 1) && m->DonneGenre() == 1;
}
bool EstDeterminantOuVirgule(Mot* m) { return EstCategDeterminant53(m) || EstCategVirgule(m); }
bool EstDeterminantPlurielOuCompte(Mot* m) {
  if (!EstCategDeterminant53(m) || !(m->ATrait(1072) || m->ATrait(1068) || m->ATrait(1066))) return false;
  // Attribute 442 stands in for the plural with trait 1072 only: a determiner whose number is not
  // 2 still passes if that attribute equals 32.
  return m->DonneNombre() == 2 || (m->ATrait(1072) && m->DonneAttribut442() == 32);
}
bool EstTonMasculinSingulier(Mot* m) { return Fixe(m, 503) && m->EstDrapeauMorpho2OuGenreEgal1EtNombreEgal1(); }
bool EstDeterminantSingulierToutOuDe(Mot* m) {
  return EstTrait1064EtNombreEgal1(m) || Fixe(m, 504) || EstCategPrepositionDeSaufOrigine1A5(m);
}
bool EstDeterminantPlurielAvantAutre(Mot* m) {
  return EstCategDeterminant53EtTrait1066(m) && m->DonneNombre() == 2 && ADroite(m, EstMotAutreN);
}
bool EstPrepositionOuDeterminant(Mot* m) { return EstPrepositionDeAOuAutre(m) || EstCategDeterminant53(m); }
bool EstPrepositionSaufDeApresDeterminant(Mot* m) {
  // Category 6 is settled here by its left neighbour alone. The early return matters, since the
  // general preposition test below would otherwise decide for it.
  if (Cat(m, 6)) return !AGauche(m, EstCategDeterminant59Ou58Ou55Ou57);
  return EstPrepositionDeAOuAutre(m);
}
bool EstPreposition14Ou15OuDeterminant55Ou57(Mot* m) {
  return Cat(m, 14) || Cat(m, 15) || Cat(m, 55) || Cat(m, 57);
}

// ---- Relatives, pronouns and subjects -------------------------------------------------------------

bool EstPronomRelatifCompose(Mot* m) {
  // The exact category code is compared, so a reading that satisfies EstCategorie through a
  // broader class is not accepted on that ground.
  switch (m->DonneCategorie()) {
    case 128: case 130: case 136: case 138: case 140: case 142: case 145:
      return true;
    default:
      return false;
  }
}
// Recognises three shapes: a relative word on its own, a preposition followed by a relative, and
// either of these after a comma. The order of the tests fixes which shape decides.
bool EstRelatifIntroducteur(Mot* m) {
  if (EstRelatifDirect(m)) return true;
  // The search accepts a whole set of relative codes, then narrows the result to three fixed
  // words. "avec qui" fits, while a preposition followed by another relative is refused.
  if (EstPrepositionSimple(m)) return EstLequelQuiOuQuoi(ADroite(m, EstPronomRelatifCompose));
  if (!EstCategVirgule(m)) return false;
  // Once a preposition follows the comma, its own right neighbour decides the answer, and the
  // comma plus relative case below is not tried.
  if (Mot* preposition = ADroite(m, EstPrepositionSimple))
    return EstLequelQuiOuQuoi(ADroite(preposition, EstPronomRelatifCompose));
  Mot* relatif = ADroite(m, EstCategPronomRelatif);
  return relatif && EstRelatifDirect(relatif);
}
bool EstDontFiable(Mot* m) { return Cat(m, 136) && !m->EstOrigineEntre1Et5(true); }
bool EstSujetNonPronominal(Mot* m) {
  if (Fixe(m, 1409) || EstPronomTu(m) || EstMotIl(m) || EstMotOnOuLOn(m)) return false;
  const typCateg c = m->DonneCategorie();
  // Codes 152 to 175 are refused except 170 and 171. So 160 fails, 170 passes, and 151 and 176
  // pass because they lie outside the range.
  return !(c >= 152 && c <= 175 && c != 170 && c != 171);
}
bool EstIndefiniTrait1434Et1436(Mot* m) { return Cat(m, 129) && m->ATrait(1434) && m->ATrait(1436); }
bool EstIndefiniTrait2537(Mot* m) { return CatEtTrait(m, 129, 2537); }
bool EstIndefini131OuQuoi(Mot* m) { return EstCategPronomIndefini131(m) || Cat(m, 144); }
bool EstVerbeConjugueProbable(Mot* m) {
  // The mask 15 asks for at least one of the four low mode bits. Readings whose mode is just 16 or
  // just 32, values tested separately elsewhere here, are thus left out.
  return m->EstCategorie151Ou206Filtre() && (m->DonneModes() & 15) && EstLectureProbable(m) &&
         !m->EstOrigineEntre1Et5(false);
}
bool EstMotHorsSujetOuConjonction(Mot* m) {
  return !Cat(m, 113) && !EstPronomSujetPersonnel(m) && !EstConjonction(m);
}
bool EstPronomSujetCe(Mot* m) {
  // The flag is required for both categories, but the exclusion of word 1410 concerns category 113
  // alone.
  return m->TesteDrapeauMorpho4() && ((Cat(m, 113) && !Fixe(m, 1410)) || Cat(m, 122));
}
bool EstIndefiniSingulierOuFeminin(Mot* m) {
  // Number and gender are alternatives, compared for equality: a singular passes in either gender,
  // a plural passes with gender 2, and a plural with gender 1 is refused.
  return (EstCategPronomIndefini133(m) || EstCategDeterminantIndefini(m) || Cat(m, 42)) &&
         (m->DonneNombre() == 1 || m->DonneGenre() == 2);
}
bool EstQuiOuVirguleApresQui(Mot* m) {
  return EstCategPronomRelatifQui(m) || VirguleApres(m, EstCategPronomRelatifQui);
}
bool EstIndefini133OuVirgule(Mot* m) {
  return EstCategPronomIndefini133(m) || VirguleApres(m, EstCategPronomIndefini133);
}
bool EstPourAvantIndefini131(Mot* m) { return Fixe(m, 1466) && ADroite(m, EstCategPronomIndefini131); }

// ---- Prepositions ---------------------------------------------------------------------------------

bool EstPrepositionOuAdjectifApresPreposition(Mot* m) {
  return EstPrepositionSimple(m) || (AdjOuPp(m) && AGauche(m, EstPrepositionSimple));
}
bool EstAvoirOuQueRestrictif(Mot* m) {
  if (Fixe(m, 1569) || Fixe(m, 273)) return true;
  // When m is neither of the two fixed words, the answer comes from an earlier word on the left. A
  // word unrelated to "avoir" can therefore pass because that verb was found before it.
  return m->ChercheMotAGauche(EstMotAvoir, false, -1) != nullptr;
}
bool EstPreposition4(Mot* m) { return Cat(m, 4); }
bool EstDeAvantMemoire(Mot* m) { return EstCategPrepositionDeSaufOrigine1A5(m) && ADroite(m, EstMotMemoire); }
bool EstDeOuDeterminantApresDe(Mot* m) {
  return EstCategPrepositionDeSaufOrigine1A5(m) || EstDeterminantSingulierApresDe(m);
}
bool EstDeOuPour(Mot* m) { return EstCategPrepositionDeSaufOrigine1A5(m) || EstMotPourPrep(m); }
bool EstMotJusque(Mot* m) { return Fixe(m, 1454); }
bool EstAOuDeOuEn(Mot* m) {
  return EstCategPrepositionA(m) || EstCategPrepositionDeSaufOrigine1A5(m) || EstMotEnPrep(m);
}
bool EstDeApresVirgule(Mot* m) { return Cat(m, 6) && AGauche(m, EstCategVirgule); }
bool EstMotExcepte(Mot* m) { return Fixe(m, 1451); }
bool EstPreposition43OuSauf(Mot* m) { return Cat(m, 43) || Fixe(m, 1469); }
bool EstPrepositionOuQue(Mot* m) {
  return EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(m) || Cat(m, 5) || Cat(m, 6) || Cat(m, 170);
}
bool EstPrepositionOuRelatif(Mot* m) {
  if (EstPrepositionSimple(m)) return true;
  // These are the codes of EstPronomRelatifCompose plus 126. They are compared exactly, so the two
  // lists have to be kept in step by hand.
  for (typCateg c : {126, 128, 130, 136, 138, 140, 142, 145})
    if (Code(m, c)) return true;
  return false;
}
bool EstTrait1263(Mot* m) { return m->ATrait(1263); }
bool EstMotVers(Mot* m) { return Fixe(m, 1474); }
bool EstPrepositionSimpleOuLocution(Mot* m) {
  // Categories 12, 14 and 15 pass alone, while category 4 must also be a locution.
  return Cat(m, 12) || Cat(m, 14) || Cat(m, 15) || (Cat(m, 4) && m->EstLocution());
}
bool EstTitreOuLocution(Mot* m) {
  // A non-zero attribute byte refuses the reading before its category is looked at.
  if (m->DonneAttributOctet() != 0) return false;
  switch (m->DonneCategorie()) {
    case 54: case 55: case 57: case 14:
      // For these four categories the right neighbour decides alone; they do not fall back on the
      // locution test when it fails.
      return ADroite(m, EstTrait1064PlurielOuDe) != nullptr;
    default:
      return EstMotLocution(m);
  }
}

// ---- Interjections and signs ----------------------------------------------------------------------

bool EstInterjection2539(Mot* m) { return CatEtTrait(m, 1, 2539); }
bool EstInterjection2532(Mot* m) { return CatEtTrait(m, 1, 2532); }
bool EstInterjection2536(Mot* m) { return CatEtTrait(m, 1, 2536); }
bool EstInterjection2537(Mot* m) { return CatEtTrait(m, 1, 2537); }
bool EstInterjection2565(Mot* m) { return CatEtTrait(m, 1, 2565); }
bool EstInterjection2481(Mot* m) { return CatEtTrait(m, 1, 2481); }
bool EstInterjection1094(Mot* m) { return CatEtTrait(m, 1, 1094); }
bool EstCode163(Mot* m) { return Code(m, 163); }
bool EstFrontiereMarquee(Mot* m) { return EstMotFrontiere(m) && m->EstDrapeauMorpho2(); }
bool EstFrontiereSaufVirgule(Mot* m) { return EstMotFrontiere(m) && !EstCategVirgule(m); }
bool EstInfo1641Fiable(Mot* m) { return Info(m, 1641) && !EstLectureDouteuse(m); }
bool EstGuillemetAvantVirgule(Mot* m) {
  return Cat(m, 176) && !m->EstLexieGuillemetMarque() && ADroite(m, EstCategVirgule);
}
bool EstPointTrait1231(Mot* m) { return CatEtTrait(m, 180, 1231); }
bool EstPointOuVirguleAvantCode163(Mot* m) {
  // Either a sign of category 180 with trait 1234, or a comma whose right neighbour has the exact
  // code 163.
  return EstCategSigneDePonctuation180EtTrait1234(m) || VirguleAvant(m, EstCode163);
}
bool EstSeparateurMemoriseSaufDeuxPoints(ContexteAnalyse* c, Mot* m) {
  return DonneEstSeparateurMemorise(c, m) && !Cat(m, 185);
}
bool EstFinDePhraseOuEgal(Mot* m) { return Cat(m, 180) || Cat(m, 187) || Cat(m, 185) || Fixe(m, 1535); }
bool EstPonctuationDeMasque(Mot* m) { return EstCodeCategSymbole(m->DonneCategorie()); }
bool EstTrait345(Mot* m) { return m->ATrait(345); }
bool EstSignePoint(Mot* m) { return Cat(m, 180); }
bool EstPrefixeFiable(Mot* m) { return Cat(m, 2) && !EstLectureDouteuseOuPasPourcentageSup77(m); }
bool EstPrefixeAvantSuite(Mot* m) {
  // The doubt test applies to both routes below, so trait 2087 does not rescue a doubtful prefix.
  if (!Cat(m, 2) || EstLectureDouteuseOuPasPourcentageSup77(m)) return false;
  return ADroite(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); }) || m->ATrait(2087);
}
bool EstMieuxMoinsPire(Mot* m) { return EstMotMieuxAdvCompar(m) || Fixe(m, 382) || Fixe(m, 181); }
bool EstCategorie714(Mot* m) { return Cat(m, 714); }
bool EstTrait3605(Mot* m) { return m->ATrait(3605); }
bool EstTrait1127(Mot* m) { return m->ATrait(1127); }
bool EstTraitLexical6(Mot* m) { return m->ATraitsLexicaux(MasqueTrait(6)); }
bool EstInitialeOuNomCapitalise(Mot* m) {
  // The capital is required for categories 68 and 45 in the second alternative; the first one
  // relies on the reading's category and trait 1212.
  return EstCategInitialeOuCategNomPropre68EtTrait1212(m) || (m->CommenceParMajuscule() && (Cat(m, 68) || Cat(m, 45)));
}
bool EstFiableEtFinitApres(Mot* candidat, Mot* reference) {
  // The candidate must end strictly after the reference: with a reference ending at 7, a candidate
  // ending at 7 fails and one ending at 8 passes. Null on either side gives false.
  return candidat && reference && EstPourcentageSup77SaufLexie59NiLectureDouteuse(candidat) &&
         candidat->DonneFin() > reference->DonneFin();
}
bool AMemeSensQueLeNoeud(Mot* candidat, SArbre* noeud) {
  return candidat && noeud && noeud->mot && noeud->mot->AMemeSens(candidat);
}

// ---- Nouns ----------------------------------------------------------------------------------------

bool EstMotVille(Mot* m) { return Fixe(m, 1348); }
bool EstMotAutreN(Mot* m) { return Fixe(m, 769); }
bool EstMotEspace(Mot* m) { return Fixe(m, 920); }
bool EstMomentApresDeterminant(Mot* m) {
  if (!Fixe(m, 1106)) return false;
  if (AGauche(m, EstTrait1064EtNombreEgal1EtGenreEgal1)) return true;
  // Second shape: a masculine word 46 between the determiner and the noun, as in "un certain
  // moment". The determiner is then sought to the left of that word.
  Mot* certain = AGauche(m, [](Mot* x) { return Fixe(x, 46) && x->DonneGenre() == 1; });
  return certain && AGauche(certain, EstTrait1064EtNombreEgal1EtGenreEgal1);
}
bool EstCategorieNominaleElargie(Mot* m) {
  for (typCateg c : {53, 63, 68, 71, 69, 119, 120, 121, 129, 110, 124, 87, 141, 93, 89, 84, 91, 90, 133, 131, 109,
                     112, 128, 130, 127, 144})
    if (Cat(m, c)) return true;
  return false;
}
bool EstNominalOuNomSansVoisinCompatible(Mot* m) {
  // Taken together, the two noun conditions refuse a probable noun only when it has trait 996 and
  // its form is also compatible with its neighbour. Lacking either one is enough to pass.
  return EstCategorieNominaleElargie(m) || (EstNomProbable(m) && !m->ATrait(996)) ||
         (EstNomProbable(m) && !m->EstFormeCompatibleVoisine());
}
bool EstTraitDeMesure(Mot* m) {
  for (typTrait t : {2529, 2519, 2520, 2521, 2038, 2474})
    if (m->ATrait(t)) return true;
  // A verb passes even with none of the listed traits; the list matters for the other categories.
  return m->EstVerbe();
}
bool EstDrapeauMorpho4(Mot* m) { return m->TesteDrapeauMorpho4(); }
bool EstNomPropreInfo1524(Mot* m) { return Cat(m, 68) && Info(m, 1524); }
bool EstNomTrait1343(Mot* m) { return CatEtTrait(m, 45, 1343); }
bool EstNomTrait372(Mot* m) { return CatEtTrait(m, 45, 372); }
bool EstNomAvecRegimeAvec(Mot* m) {
  if (!Cat(m, 45)) return false;
  const Mot* avec = AGauche(m, EstMotAvecPrep);
  // The preposition found on the left is passed on to the complement test, so the search must
  // succeed first; without it the noun is refused.
  return avec && m->AdmetRegimeAvec(4151, avec, true, 5, 2612);
}
bool EstNomAccordeAvecNoeud(Mot* m, SArbre* noeud) {
  // Agreement means that the masks share a bit: gender 3 against 1 shares bit 1 and passes, 1
  // against 2 shares nothing and fails. Both gender and number must overlap, so a mask of 0 on
  // either side fails.
  return noeud && Cat(m, 45) && (m->DonneGenre() & noeud->DonneGenreLex()) != 0 &&
         (m->DonneNombre() & noeud->DonneNombreLex()) != 0;
}
bool EstNomCompose(Mot* m) {
  return Cat(m, 45) && ATiretDansFormeCanonique(m) && !EstLectureDouteuseOuPasPourcentageSup77(m);
}
bool EstNomTrait3715(Mot* m) { return CatEtTrait(m, 45, 3715); }
bool EstNomFemininFiable(Mot* m) {
  return EstNomFemininOuNomPropre1811(m) && !EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(m);
}
bool EstNomProbableMemeGenre(Mot* m, SArbre* noeud) {
  // Gender must be identical here, not merely compatible: 3 against 1 fails, although
  // EstNomAccordeAvecNoeud would accept that pair.
  return noeud && EstNomProbable(m) && m->DonneGenre() == noeud->DonneGenreLex();
}
bool EstNomProbableMasculinOuSuiviAccorde(Mot* m) {
  if (!EstNomProbable(m)) return false;
  // The masculine bit is enough by itself, so a noun of both genders (3) passes at once. A purely
  // feminine noun needs an agreeing noun after it.
  return Bits(m->DonneGenre(), 1) || (Bits(m->DonneGenre(), 2) && m->EstSuiviDeNomAccorde(2, false));
}
bool EstNomCommunFiable(Mot* m) {
  if (!Code(m, 45) || m->ATrait(1223) || m->ATrait(1227) || m->ATrait(426)) return false;
  // Trait 3578 excludes the noun only for the Quebec and Canada region, read from the word's
  // personal context; elsewhere the noun goes on to the next tests.
  if (m->ATrait(3578) && EstRegionQuebecCanada(m->DonneContextePerso())) return false;
  if (m->ATrait(3613) && m->DonneGenre() == 1) return false;
  // Trait 287 must hold both for the word and for this inflection of it; a noun that has it under
  // another inflection alone is kept.
  if (m->ATrait(287) && m->ATraitPourSaFlexion(287)) return false;
  return !m->EstOrigineEntre1Et5(false) && m->DonneAttributOctet() == 0;
}
bool EstNomMasculinFiable(Mot* m) {
  return EstCategNom45(m) && Bits(m->DonneGenre(), 1) && !EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(m);
}
bool EstNomTraitLexical47(Mot* m) { return Cat(m, 45) && m->ATraitsLexicaux(MasqueTrait(47)); }
bool EstNomTrait2128Ou1123Ou1122(Mot* m) { return Cat(m, 45) && EstTrait2128OuTrait1123OuTrait1122(m); }
bool EstNomTrait1168Ou1169(Mot* m) { return Cat(m, 45) && (m->ATrait(1168) || m->ATrait(1169)); }
bool EstNiNomNiAdjectif(Mot* m) { return !Cat(m, 45) && !Cat(m, 51); }
bool EstNomSansNomOuAdjectifIci(Mot* m) {
  // The search looks for a reading that is neither noun nor adjective, and the noun passes when
  // none is found. One such reading is enough to refuse it.
  return Cat(m, 45) && !m->TrouveMotSelon([](Mot* x) { return EstNiNomNiAdjectif(x); }, false, false);
}
bool EstPasNomProbable(Mot* m) { return !EstNomProbable(m); }
bool EstNomTraitNomPropre(Mot* m) {
  return Cat(m, 45) && (EstTrait1184OuTrait1183EtCategNom45(m) || m->ATrait(1185));
}
bool EstNomPropreTrait1210(Mot* m) { return CatEtTrait(m, 68, 1210); }
bool EstNomOuAdjectifFeminin(Mot* m) {
  const bool categorie =
      Cat(m, 45) || (Cat(m, 51) && (m->ATrait(1003) || m->ATrait(1005) || m->ATrait(1000) || m->ATrait(997)));
  return categorie && !EstLectureDouteuseOuPasPourcentageSup77(m) && Bits(m->DonneGenre(), 2);
}
bool EstNomDeDuree(Mot* m) {
  return EstCategNom45EtTrait1336(m) || EstCategNom45EtInfoFlexion1717EtPourcentageSup77SaufLectureDouteuse(m) ||
         EstCategNom45EtInfoFlexion1703EtPourcentageSup77SaufLectureDouteuse(m);
}
bool EstNomDeDureeCompatible(Mot* m) { return EstNomDeDuree(m) && EstNonNulSansFormeCompatible(m); }
bool EstFinDeSyntagme(ContexteAnalyse* c, Mot* m) {
  if (Cat(m, 4) || Cat(m, 14) || Cat(m, 17)) return true;
  // An adverb closes the phrase only if it also ends its clause. The categories tested above close
  // it wherever they stand.
  if ((Cat(m, 35) || Cat(m, 36)) && TermineLaProposition(c, m)) return true;
  // The mode must be exactly 32, so a reading that combines 32 with another mode does not close
  // the phrase.
  return Cat(m, 151) && m->DonneModes() == 32;
}

// ---- Verbs ----------------------------------------------------------------------------------------

bool EstVerbeProbableParticipe(Mot* m) {
  return (Cat(m, 151) || Cat(m, 205) || Cat(m, 208)) && !EstLectureDouteuseOuTrait1226(m);
}
bool EstTroisiemeSingulierVerbal(Mot* m) {
  // The number must be exactly 1, but the person is tested by bit: persons 5 (1 and 4) passes,
  // persons 3 (1 and 2) does not.
  return EstVerbeProbableParticipe(m) && !m->EstOrigineEntre1Et6(false) && m->DonneNombre() == 1 &&
         Bits(m->DonnePersonnes(), 4);
}
bool EstParticipe208Marque(Mot* m) { return Cat(m, 208) && m->EstVerbeLexieMarque(); }
bool EstParticipe208Trait2683(Mot* m) { return CatEtTrait(m, 208, 2683); }
bool EstParticipe205SansDrapeau25(Mot* m) { return Code(m, 205) && !m->EstDrapeau25(); }
bool EstParticipe205Trait3736(Mot* m) { return CatEtTrait(m, 205, 3736); }
bool EstInfinitifTrait2682(Mot* m) { return m->ATrait(2682) && EstVerbeOuAuxiliaire206EtModesEgal32SaufOrigine1A5(m); }
bool EstInfinitifFiableTrait2658(Mot* m) {
  return EstVerbeOuAuxiliaire206EtModesEgal32(m) && EstPourcentageSup77SaufLexie59NiLectureDouteuse(m) &&
         m->ATrait(2658);
}
bool EstPasserInfinitif(Mot* m) { return Fixe(m, 1751) && EstVerbeOuAuxiliaire206EtModesEgal32(m); }
bool EstSuffirePresentAvantDeterminant1072(Mot* m) {
  return Fixe(m, 1831) && Bits(m->DonneTemps(), 1) && Bits(m->DonneModes(), 1) &&
         ADroite(m, EstCategDeterminant53EtTrait1072);
}
bool EstAvoirOuFaire(Mot* m) { return EstMotAvoir(m) || EstMotFaireVOuRefaire(m); }
bool EstVerbeTrait2154Present(Mot* m) { return m->EstVerbe() && m->ATrait(2154) && Present3Ou2Singulier(m); }
bool EstVerbeSingulierFiable(Mot* m) {
  // Only an exact plural is refused. A number of 3, valid for both, passes here, whereas the
  // predicates that compare with 1 reject it.
  return m->EstCategorie151Ou206Filtre() && m->DonneNombre() != 2 && !m->EstOrigineEntre1Et5(false);
}
bool EstSerrerPresentSingulier(Mot* m) {
  return Fixe(m, 1817) && m->DonneModes() == 1 && m->DonneTemps() == 8 && m->DonneNombre() == 1 &&
         (m->DonnePersonnes() == 2 || m->DonnePersonnes() == 4);
}
bool EstVerbeDeMouvementFiable(Mot* m) {
  // The outer parentheses make the origin test apply to all three kinds of verb, not just to the
  // last one.
  return ((m->EstVerbe() && m->ATrait(2658)) || EstSerrerPresentSingulier(m) ||
          EstVerbeFiltreEtMotSuivreEtModesBit1EtAutres(m)) &&
         !m->EstOrigineEntre1Et5(false);
}
bool EstVerbeTrait2153(Mot* m) { return m->EstVerbe() && m->ATrait(2153); }
bool EstDonnerPresentSingulier(Mot* m) {
  return Fixe(m, 1646) && Bits(m->DonneModes(), 1) && Bits(m->DonneTemps(), 1) && m->DonneNombre() == 1;
}
bool EstDonnerMode16Fiable(Mot* m) { return Fixe(m, 1646) && m->DonneModes() == 16 && m->EstOrigineEntre1Et5(true); }
bool EstVerbeSupport(Mot* m) {
  // Trait 2658 is accepted here without checking that the reading is a verb, unlike in
  // EstVerbeDeMouvementFiable.
  return EstMotAvoir(m) || EstMotFaireV(m) || EstMotEtreV(m) || Fixe(m, 1646) || m->ATrait(2658) ||
         EstSerrerPresentSingulier(m);
}
bool EstVerbeMode16Marque(Mot* m) {
  return (Cat(m, 151) || Cat(m, 206)) && Bits(m->DonneModes(), 16) && m->EstVerbeLexieMarque();
}
bool EstVerbeMode16Fiable(Mot* m) {
  return EstVerbeMode16Marque(m) && !EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(m);
}
bool EstVerbeMode16SansDoute(Mot* m) {
  return EstVerbeOuAuxiliaireModeTempsBit16(m) && !m->EstOrigineEntre1Et6(true) &&
         !EstLectureDouteuseOuPasPourcentageSup77(m);
}
bool EstLectureVerbaleConcurrente(Mot* candidat, Mot* reference) {
  // The comparison of pointers keeps a reading from competing with itself. The threshold is
  // inclusive: 78 passes and 77 does not.
  return candidat && candidat != reference && (candidat->EstVerbe() || Cat(candidat, 205) || Cat(candidat, 206)) &&
         !EstLectureDouteuse(candidat) && candidat->DonnePourcentage() >= 78;
}
// Decides whether a verbal reading stands despite its rivals. Category, origin and doubt are
// settled first; the rivals are then looked for with EstLectureVerbaleConcurrente, and an
// auxiliary can still save the reading when one exists.
bool EstVerbeSansComplementDevant(Mot* m) {
  if (!(Cat(m, 151) || Cat(m, 205)) || m->EstOrigineEntre1Et5(false) || EstLectureDouteuseOuPasPourcentageSup77(m))
    return false;
  const bool concurrente = m->TrouveAutreLectureSelonMot(EstLectureVerbaleConcurrente, false, false);
  // Without a rival the reading is accepted directly. With one, it is still accepted if the search
  // finds an auxiliary of category 206.
  if (!concurrente || m->TrouveMotSelon([](Mot* x) { return EstCategAuxiliaire206(x); }, false, false)) return true;
  // Last chance when a rival exists: the exact code 205 with an auxiliary directly on its left.
  return Code(m, 205) && AGauche(m, EstCategAuxiliaire206);
}
bool EstEnOuVerbe(Mot* m) { return EstCategPronomPersonnelEn(m) || EstVerbeOuAuxiliaire206(m); }
bool EstParlerInfinitif(Mot* m) { return Fixe(m, 1749) && m->DonneModes() == 32; }
bool EstInfinitifOuLeInfinitif(Mot* m) {
  // The second form starts on a word of category 148 and requires the infinitive right after it,
  // so nothing may stand between the two.
  return EstVerbeOuAuxiliaire206EtModesEgal32(m) || (Cat(m, 148) && ADroite(m, EstVerbeOuAuxiliaire206EtModesEgal32));
}
bool EstVerbeFiltreTraitDeMesure(Mot* m) {
  // Unlike EstTraitDeMesure, which lets any verb through, this one requires a verb and one of the
  // traits listed below.
  if (!EstVerbeFiltre(m)) return false;
  for (typTrait t : {1279, 3967, 3965, 3966, 3968, 1277, 1278, 1272, 2057})
    if (m->ATrait(t)) return true;
  return false;
}
bool EstResterVerbe(Mot* m) { return Fixe(m, 1806) && m->EstCategorie151Ou206Filtre(); }
// Crosses a run of clitics by passing itself as the search predicate. With two clitics before the
// verb, the first asks the second, which asks the verb, and the verb's mode of 16 gives the
// answer.
bool EstVerbeMode16ApresClitique(Mot* m) {
  if (Cat(m, 151) && m->DonneModes() == 16) return true;
  const bool clitique = m->EstCategorie108Ou146A150() || Cat(m, 20) || CatEtTrait(m, 21, 1042);
  // Each call moves one word to the right, and the run ends at the first word that is neither a
  // clitic nor the expected verb. The clitic test must stay ahead of the search, as it is what
  // stops the recursion.
  return clitique && ADroite(m, EstVerbeMode16ApresClitique);
}
bool EstVivrePresentSingulier(Mot* m) {
  // Mode, tense and person are tested by bit and the number by equality, so a form shared by
  // several persons passes if bit 1 is among them, while one valid for singular and plural (3)
  // fails.
  return Fixe(m, 1863) && Bits(m->DonneModes(), 2) && Bits(m->DonneTemps(), 1) && m->DonneNombre() == 1 &&
         Bits(m->DonnePersonnes(), 1);
}
