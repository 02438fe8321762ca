// Noun, determiner, link and punctuation predicates of a node: particular
// nouns with their determiners, fixed links, the hyphen as a symbol, nouns
// that take an apposition, and a clause opened by its trait-13 complement.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

// The five words only give the nodes positions 0 to 4. What each predicate reads (category, fixed
// word, traits, information) is set by hand in each test, so a case's position must stay within
// this range.
class PredicatsNomsLiens : public essai::FixtureNoeuds {
 protected:
  PredicatsNomsLiens() : FixtureNoeuds({"a", "b", "c", "d", "e"}) {}
};

TEST_F(PredicatsNomsLiens, MotsParticuliers) {
  // MotFixeFille is the refusal for both predicates, and no row expects true twice: each of the
  // two lists has to leave out the words of the other.
  struct Cas {
    NoMotFixe fixe;
    bool femmeHommeFou, manifestant;
  };
  for (const Cas& c :
       {Cas{MotFixeFemme, true, false}, Cas{MotFixeHomme, true, false}, Cas{MotFixeFouN, true, false},
        Cas{MotFixeMilitant, false, true}, Cas{MotFixeManifestation, false, true}, Cas{MotFixeFille, false, false}}) {
    SArbre* n = Noeud({.categorie = 45, .fixe = c.fixe}, 45);
    EXPECT_EQ(n->EstMotFemmeOuHommeOuFouN(), c.femmeHommeFou) << c.fixe;
    EXPECT_EQ(n->EstMotManifestantOuMilitant(), c.manifestant) << c.fixe;
  }
  // The category read without its sub-tests.
  EXPECT_TRUE(ArbreEstNomOuNomPropreExact(Noeud({.categorie = 68}, 68)));
  // 76 is the near miss next to 68, and a null node gives false instead of being read.
  EXPECT_FALSE(ArbreEstNomOuNomPropreExact(Noeud({.categorie = 76}, 76)));
  EXPECT_FALSE(ArbreEstNomOuNomPropreExact(nullptr));
}

// «sous» (the coin) in the plural; proper nouns of the given inflection kinds.
TEST_F(PredicatsNomsLiens, SousPlurielEtNomsPropresParInfo) {
  // The two conditions are tested apart: the fixed word with number 3 fails, and so does number 2
  // without the fixed word.
  EXPECT_TRUE(Noeud({.categorie = 45, .fixe = MotFixeSou, .nombre = 2}, 45)->EstMotSouEtNombreEgal2());
  EXPECT_FALSE(Noeud({.categorie = 45, .fixe = MotFixeSou, .nombre = 3}, 45)->EstMotSouEtNombreEgal2());
  EXPECT_FALSE(Noeud({.categorie = 45, .nombre = 2}, 45)->EstMotSouEtNombreEgal2());
  struct Cas {
    std::uint16_t categorie, info;
    bool attendu;
  };
  // The last two rows each break one condition: 1645 is not an admitted information although the
  // category is 68, and 1524, admitted with 68, is refused with 45.
  for (const Cas& c : {Cas{68, 1524, true}, Cas{68, 1560, true}, Cas{68, 1811, true}, Cas{68, 1647, true},
                       Cas{68, 1645, false}, Cas{45, 1524, false}}) {
    SArbre* n = Noeud({.categorie = c.categorie, .infos = {c.info}}, c.categorie);
    EXPECT_EQ(n->EstInfoFlexion1524OuInfoFlexion1647EtAutres2EtCategNomPropre68(), c.attendu) << c.info;
  }
}

// «nul autre», «aucun autre»; «les autres» (trait 1080) and «consorts».
TEST_F(PredicatsNomsLiens, AutreEtSesDeterminants) {
  // The determiner hangs on the left of the noun by relation 122. The trait goes to the
  // determiner, while the last parameter changes the node's category only: the word's stays 45.
  const auto autre = [&](NoMotFixe det, std::uint16_t trait, std::uint16_t categorie = 45) {
    SArbre* d = Noeud({.categorie = 53, .position = 0, .traits = {trait}, .fixe = det}, 53);
    return Noeud({.categorie = 45, .position = 1, .fixe = MotFixeAutreN}, categorie, {Gauche(d, 122)});
  };
  EXPECT_TRUE(autre(MotFixeNulDet, 0)->EstNomAvecDeterminantLie769());
  EXPECT_TRUE(autre(MotFixeAucunDet, 0)->EstNomAvecDeterminantLie769());
  EXPECT_FALSE(autre(MotFixeChaque, 0)->EstNomAvecDeterminantLie769());
  EXPECT_TRUE(autre(MotFixeChaque, 1080)->EstAutreOuConsorts());
  EXPECT_FALSE(autre(MotFixeChaque, 0)->EstAutreOuConsorts());
  // Same determiner and trait as the accepted case two lines up. Node category 290 alone turns the
  // answer to false, although the word is still of category 45.
  EXPECT_FALSE(autre(MotFixeChaque, 1080, 290)->EstAutreOuConsorts());
  EXPECT_TRUE(Noeud({.categorie = 45, .fixe = MotFixeConsorts}, 45)->EstAutreOuConsorts());
  // «consorts» is accepted with no dependant, but this fixed word needs its determiner.
  EXPECT_FALSE(Noeud({.categorie = 45, .fixe = MotFixeAutreN}, 45)->EstAutreOuConsorts());
}

// «deux ans», «trois mois»: a cardinal determiner; «mois» standing alone.
TEST_F(PredicatsNomsLiens, AnsEtMois) {
  SArbre* deux = Noeud({.categorie = 71, .position = 0}, 71);
  EXPECT_TRUE(ArbreEstAnOuMoisAvecDeterminantNumeral(
      Noeud({.categorie = 45, .position = 1, .fixe = MotFixeAn}, 510, {Gauche(deux, 122)})));
  // This determiner is linked by the same relation 122 as the cardinal above, so the refusal shows
  // that having a determiner is not enough: its kind counts.
  SArbre* le = Noeud({.categorie = 53, .position = 0, .traits = {1066}}, 53);
  EXPECT_FALSE(ArbreEstAnOuMoisAvecDeterminantNumeral(
      Noeud({.categorie = 45, .position = 1, .fixe = MotFixeMois}, 510, {Gauche(le, 122)})));
  EXPECT_FALSE(ArbreEstAnOuMoisAvecDeterminantNumeral(Noeud({.categorie = 45, .fixe = MotFixeAn}, 45)));
  // Neither node has a dependant here. The answer changes with the node's category, 404 against
  // 510, for the same word.
  EXPECT_TRUE(ArbreEstMoisSansAutreDependant(Noeud({.categorie = 45, .fixe = MotFixeMois}, 404)));
  EXPECT_FALSE(ArbreEstMoisSansAutreDependant(Noeud({.categorie = 45, .fixe = MotFixeMois}, 510)));
}

// «ici» and a «depuis» group before a noun group (category group 626).
TEST_F(PredicatsNomsLiens, IciEtDepuisDevantGroupeNominal) {
  // Both targets stand at position 3 and differ in category, so a refusal with the second comes
  // from the category and not from the distance.
  SArbre* groupe = Noeud({.categorie = 45, .position = 3}, 510);
  SArbre* verbe = Noeud({.categorie = 151, .position = 3}, 151);
  SArbre* ici = Noeud({.categorie = 35, .position = 0, .fixe = MotFixeIci}, 403);
  EXPECT_TRUE(ici->EstIciDevant626(groupe));
  EXPECT_FALSE(ici->EstIciDevant626(verbe));
  // The fixed word is the same as in the accepted case; node category 35 in place of 403 is enough
  // to refuse it.
  EXPECT_FALSE(Noeud({.categorie = 35, .position = 0, .fixe = MotFixeIci}, 35)->EstIciDevant626(groupe));
  // The fixed word and the category describe the dependant at position 0, linked by relation 244,
  // whereas the trait is put on the noun that governs it.
  const auto depuis = [&](NoMotFixe f, std::uint16_t categorie, std::uint16_t trait) {
    SArbre* p = Noeud({.categorie = categorie, .position = 0, .fixe = f}, categorie);
    return Noeud({.categorie = 45, .position = 1, .traits = {trait}}, 584, {Gauche(p, 244)});
  };
  EXPECT_TRUE(depuis(MotFixeDepuis, 4, 3678)->EstDepuisDevant626(groupe));
  // Category 8 is accepted with fixed word 0, but category 4 needs MotFixeDepuis, as the (0, 4)
  // case below shows. In both, trait 3678 on the noun and a following noun group are still
  // required.
  EXPECT_TRUE(depuis(0, 8, 3678)->EstDepuisDevant626(groupe));
  EXPECT_FALSE(depuis(MotFixeDepuis, 4, 0)->EstDepuisDevant626(groupe));
  EXPECT_FALSE(depuis(0, 4, 3678)->EstDepuisDevant626(groupe));
  EXPECT_FALSE(depuis(MotFixeDepuis, 4, 3678)->EstDepuisDevant626(verbe));
}

// Hour and date expressions.
TEST_F(PredicatsNomsLiens, HeuresEtDates) {
  // Category 90, trait 1114 and information 1828 are each sufficient alone; the plain noun with
  // none of them is refused.
  EXPECT_TRUE(Noeud({.categorie = 90}, 90)->EstExpressionDHeure());
  EXPECT_TRUE(Noeud({.categorie = 45, .traits = {1114}}, 45)->EstExpressionDHeure());
  EXPECT_TRUE(Noeud({.categorie = 45, .infos = {1828}}, 45)->EstExpressionDHeure());
  EXPECT_FALSE(Noeud({.categorie = 45}, 45)->EstExpressionDHeure());
  EXPECT_TRUE(Noeud({.categorie = 91}, 91)->EstExpressionDeDate());
  SArbre* nombre = Noeud({.categorie = 69, .position = 1}, 69);
  // Information 1664 counts only together with the number linked by relation 110: the same noun
  // without that dependant is refused on the next line.
  EXPECT_TRUE(Noeud({.categorie = 45, .infos = {1664}}, 45, {Droite(nombre, 110)})->EstExpressionDeDate());
  EXPECT_FALSE(Noeud({.categorie = 45, .infos = {1664}}, 45)->EstExpressionDeDate());
}

// A fixed link, on the record or in the node.
TEST_F(PredicatsNomsLiens, LienFige) {
  SArbre* d = Noeud({.categorie = 45, .position = 1}, 45);
  SArbre* libre = Noeud({.categorie = 45, .position = 0}, 45, {Droite(d, 92)});
  SArbre* fige = Noeud({.categorie = 45, .position = 0}, 45, {Droite(d, 92, kLienFige)});
  // The flag is on the record only, since the link of this node carries none. A null record
  // therefore gives false for it, and this record gives true.
  Maman enregistrement{.noeud = libre, .indicateurs = kLienFige};
  EXPECT_FALSE(libre->ALienFigeSelon(nullptr));
  EXPECT_TRUE(libre->ALienFigeSelon(&enregistrement));
  EXPECT_TRUE(fige->ALienFigeSelon(nullptr));
}

TEST_F(PredicatsNomsLiens, TiretSymbole) {
  EXPECT_TRUE(Noeud({.categorie = 197, .texte = "-"}, 197)->EstSymboleTiret());
  // U+2011, the non-breaking hyphen, counts like the ASCII one. The text does not suffice, though:
  // the same "-" under category 188 is refused.
  EXPECT_TRUE(Noeud({.categorie = 197, .texte = "\u2011"}, 197)->EstSymboleTiret());
  EXPECT_FALSE(Noeud({.categorie = 197, .texte = "+"}, 197)->EstSymboleTiret());
  EXPECT_FALSE(Noeud({.categorie = 188, .texte = "-"}, 188)->EstSymboleTiret());
}

// Information 1750 sets the flag at once; 1754 (an excluded information with
// no admitted one) refuses; 1928 alone accepts and sets it.
TEST_F(PredicatsNomsLiens, NomAppositionnable) {
  bool sortie = false;
  EXPECT_TRUE(Noeud({.categorie = 45, .infos = {1750, 1754}}, 45)->EstNomAppositionnable(&sortie));
  EXPECT_TRUE(sortie);
  // Cleared so that the refusal below can be seen to leave the flag alone. It is then still false
  // before the 1928 case, which must set it itself.
  sortie = false;
  EXPECT_FALSE(Noeud({.categorie = 45, .infos = {1928, 1754}}, 45)->EstNomAppositionnable(&sortie));
  EXPECT_FALSE(sortie);
  EXPECT_TRUE(Noeud({.categorie = 45, .infos = {1928}}, 45)->EstNomAppositionnable(&sortie));
  EXPECT_TRUE(sortie);
  // The flag is optional: a null pointer is accepted whether the answer is true or false.
  EXPECT_TRUE(Noeud({.categorie = 45, .infos = {1480}}, 45)->EstNomAppositionnable(nullptr));
  EXPECT_FALSE(Noeud({.categorie = 45}, 45)->EstNomAppositionnable(nullptr));
}

// «Sommes-nous, Français, …»: a verb of trait 2069 followed by «nous» of its
// person, and a noun that takes an apposition.
TEST_F(PredicatsNomsLiens, VerbeSuiviDeNousEtApposition) {
  // Only the pronoun's person varies; the verb keeps person 1. So verbe(1) agrees and verbe(2)
  // does not, with the same apposed noun. The last case keeps the agreement and drops information
  // 1480 from the noun.
  const auto verbe = [&](std::uint8_t personnePronom) {
    SArbre* nous = Noeud(
        {.categorie = 113, .position = 1, .fixe = MotFixeNousPronPers1411, .nombre = 2, .personnes = personnePronom},
        113);
    return Noeud(
        {.categorie = 151, .position = 0, .traits = {2069}, .nombre = 2, .modes = 1, .temps = 1, .personnes = 1}, 151,
        {Droite(nous, 295)});
  };
  SArbre* appose = Noeud({.categorie = 45, .position = 2, .infos = {1480}}, 45);
  EXPECT_TRUE(ArbreEstVerbeAvecPronomNousVousPostpose(verbe(1), appose));
  EXPECT_FALSE(ArbreEstVerbeAvecPronomNousVousPostpose(verbe(2), appose));
  EXPECT_FALSE(ArbreEstVerbeAvecPronomNousVousPostpose(verbe(1), Noeud({.categorie = 45, .position = 2}, 45)));
}

// A personal verb group opened by a trait-13 complement: the weight is
// scaled by 51/128 for «que» read as 263, and put back without the option.
TEST_F(PredicatsNomsLiens, ComplementTrait13) {
  // The two variants differ only in the fixed word of the left dependant. Syntactic trait 13 is
  // set on that dependant and 16 on the verb.
  const auto verbe = [&](NoMotFixe fixe) {
    SArbre* d = Noeud({.categorie = 35, .position = 0, .traits = {1232}, .fixe = fixe}, 35);
    d->MetsTraitSyntaxique(13, true);
    SArbre* v = Noeud({.categorie = 151, .position = 1, .modes = 1, .temps = 1}, 151, {Gauche(d, 26)});
    v->MetsTraitSyntaxique(16, true);
    return v;
  };
  SArbre* v = verbe(263);
  c_.poids = 128;
  EXPECT_FALSE(c_.EvalueComplementTrait13(v));  // no co-occurrence flag 1
  // A local object that the nodes point to without owning it.
  SCoocs coocs;
  coocs.relationsTrouvees = 1;
  v->coocs = &coocs;
  EXPECT_TRUE(c_.EvalueComplementTrait13(v));
  EXPECT_EQ(c_.poids, 51);
  // The previous call left 51 in the weight, so it is set back to 128 before the next evaluation.
  c_.poids = 128;
  EXPECT_TRUE(c_.EvalueSansChangerPoids(v, false));
  EXPECT_EQ(c_.poids, 128);
  // No reset is needed here, because the call without the option restored 128. Had it left 51, a
  // second scaling would give 51 * 51 / 128 = 20 and not 51.
  EXPECT_TRUE(c_.EvalueSansChangerPoids(v, true));
  EXPECT_EQ(c_.poids, 51);
  SArbre* que = verbe(264);
  que->coocs = &coocs;
  c_.poids = 128;
  // Same co-occurrences, traits and link as the accepted verb: fixed word 264 in place of 263 is
  // what refuses it.
  EXPECT_FALSE(c_.EvalueSansChangerPoids(que, true));
  // The nodes belong to the fixture, which gtest destroys after the test body, when coocs is
  // already gone. Clearing the pointers keeps them from holding a dead address.
  v->coocs = nullptr;
  que->coocs = nullptr;
}

}  // namespace

namespace {

class PredicatsPositions : public essai::FixtureNoeuds {
 protected:
  // Fourteen words give positions 0 to 13, enough for the farthest node used, at 12.
  PredicatsPositions() : FixtureNoeuds({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"}) {}
};

// The distance from a node's word to another node: near at 10 tokens, not at
// 11, near when the other node comes first.
TEST_F(PredicatsPositions, Proximite) {
  SArbre* n = Noeud({.categorie = 45, .position = 0}, 45);
  // The distance counts the tokens strictly between the two: from 0 to 11 there are 11 - 0 - 1 =
  // 10, the last near value. Position 12 gives 11.
  EXPECT_EQ(n->DonneEcartMotANoeud(Noeud({.categorie = 45, .position = 11}, 45)), 10);
  EXPECT_TRUE(n->EstProcheDe(Noeud({.categorie = 45, .position = 11}, 45)));
  EXPECT_FALSE(n->EstProcheDe(Noeud({.categorie = 45, .position = 12}, 45)));
  SArbre* apres = Noeud({.categorie = 45, .position = 5}, 45);
  EXPECT_TRUE(apres->EstProcheDe(Noeud({.categorie = 45, .position = 1}, 45)));
  // The distance between two nodes follows the same count: 9 - 5 - 1 = 3.
  EXPECT_EQ(apres->DonneEcartNoeuds(Noeud({.categorie = 45, .position = 9}, 45)), 3);
}

}  // namespace
