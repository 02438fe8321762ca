// The word predicates of the attachment checks, on readings placed in a sentence.
#include "analyse/predicats_mots_controles.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "../mots/lectures_essai.h"
#include "../mots/table_predicats_essai.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/controles_reprises.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_predicats.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/predicats_ponctuation_limites.h"

namespace {

using essai::Lectures;
using essai::Lu;

// A predicate asked of one reading alone, the answer expected, and the case.
struct CasLecture {
  // Takes exactly one reading, so the predicates that compare two readings, such as
  // EstLectureVerbaleConcurrente and EstAdjectifQualificatifMemeForme, cannot go in these lists
  // and have tests of their own below.
  bool (*predicat)(Mot*);
  // Each row names just the fields that matter to its predicate and leaves the others at their
  // defaults. No row sets a position, since the sentence built for it has a single token.
  Lu lu;
  bool attendu;
  // Printed when the row fails. A predicate often has several rows, so this label is what tells
  // them apart in the output.
  const char* nom;
};

// Runs each row on its own and goes on after a failure, because EXPECT_EQ does not stop the
// function. One run therefore reports all the wrong rows of a list, not just the first.
void VerifieLectures(std::initializer_list<CasLecture> cas) {
  for (const CasLecture& c : cas) {
    // The sentence is rebuilt inside the loop on purpose. Some predicates look at the neighbouring
    // tokens or at the other readings of the same token; with one shared sentence, the readings of
    // earlier rows would pile up on token 0 and could change the answer of later ones.
    Lectures l({"mot"});
    EXPECT_EQ(c.predicat(l.Ajoute(c.lu)), c.attendu) << c.nom;
  }
}

// One reading alone answers by its category, traits, fixed word and masks.
TEST(PredicatsMotsControles, LectureSeule) {
  // Many rows come in pairs that differ by one field, so a failure points at the condition that
  // moved. Modes are a bit mask: 32 passes as an infinitive while 33, which is 32 plus 1, is
  // refused, so the mask must match whole. Persons are bits as well, 1, 2 and 4 for first, second
  // and third: 4 passes the third person singular test and 1 does not. Trait 1064 needs number 1,
  // whereas trait 1068 passes with no number given.
  VerifieLectures({
      {EstAdverbeTrait375, {.categorie = 35, .traits = {375}}, true, "adverbe 375"},
      {EstAdverbeTrait375, {.categorie = 36, .traits = {375}}, false, "adverbe 36"},
      {EstDontFiable, {.categorie = 136}, true, "dont"},
      {EstDontFiable, {.categorie = 136, .origine = 3}, false, "dont reconstruit"},
      {EstVerbeProbableParticipe, {.categorie = 208}, true, "participe"},
      {EstVerbeProbableParticipe, {.categorie = 208, .traits = {1226}}, false, "participe 1226"},
      {EstDeterminantPlurielOuCompte, {.categorie = 53, .traits = {1066}, .nombre = 2}, true, "les"},
      {EstDeterminantPlurielOuCompte, {.categorie = 53, .traits = {1066}, .nombre = 1}, false, "le"},
      {EstDeterminantPleinOuTrait1064Singulier, {.categorie = 53, .traits = {1068}}, true, "ce"},
      {EstDeterminantPleinOuTrait1064Singulier, {.categorie = 53, .traits = {1064}, .nombre = 1}, true, "un"},
      {EstDeterminantPleinOuTrait1064Singulier, {.categorie = 53, .traits = {1064}, .nombre = 2}, false, "des"},
      {EstInfinitifOuLeInfinitif, {.categorie = 151, .modes = 32}, true, "infinitif"},
      {EstInfinitifOuLeInfinitif, {.categorie = 151, .modes = 33}, false, "modes mêlés"},
      {EstPronomRelatifCompose, {.categorie = 128}, true, "lequel"},
      {EstPronomRelatifCompose, {.categorie = 126}, false, "relatif simple"},
      {EstSujetNonPronominal, {.categorie = 160}, false, "code 160"},
      {EstSujetNonPronominal, {.categorie = 170}, true, "code 170"},
      {EstSujetNonPronominal, {.categorie = 45}, true, "nom"},
      {EstTroisiemeSingulierVerbal, {.categorie = 151, .nombre = 1, .personnes = 4}, true, "part"},
      {EstTroisiemeSingulierVerbal, {.categorie = 151, .nombre = 1, .personnes = 1}, false, "pars"},
      {EstVerbeMode16ApresClitique, {.categorie = 151, .modes = 16}, true, "participe présent"},
      {EstNiNomNiAdjectif, {.categorie = 51}, false, "adjectif"},
      {EstPonctuationDeMasque, {.categorie = 197}, true, "signe 197"},
      {EstPonctuationDeMasque, {.categorie = 196}, false, "symbole typographique"},
      {EstPonctuationDeMasque, {.categorie = 184}, false, "virgule"},
      {EstQueOuRelatif, {.categorie = 143}, true, "relatif 143"},
      {EstQueOuRelatif, {.categorie = 170}, true, "que"},
      {EstQueOuRelatif, {.categorie = 127}, false, "qui interrogatif"},
      {EstQueOuRelatif, {.categorie = 144}, false, "quoi interrogatif"},
      {EstPrepositionNomPropreOuTraitDeLieu, {.categorie = 45, .traits = {4094}}, true, "trait 4094"},
      {EstPrepositionNomPropreOuTraitDeLieu, {.categorie = 45, .traits = {1208}}, true, "trait 1208"},
      {EstPrepositionNomPropreOuTraitDeLieu, {.categorie = 45, .traits = {1110}}, false, "trait 1110"},
      {EstVerbeConjugueProbable, {.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, true,
       "indicatif"},
      {EstVerbeConjugueProbable, {.categorie = 206, .nombre = 1, .modes = 2, .temps = 1, .personnes = 4}, true,
       "auxiliaire au subjonctif"},
      {EstVerbeConjugueProbable, {.categorie = 151, .modes = 16}, false, "infinitif"},
      {EstVerbeConjugueProbable, {.categorie = 151, .modes = 1, .pourcentage = 60}, false, "verbe improbable"},
      {EstVerbeConjugueProbable, {.categorie = 151, .modes = 1, .origine = 1}, false, "verbe proposé"},
      {EstVerbeConjugueProbable, {.categorie = 45}, false, "nom"},
      {EstMotHorsSujetOuConjonction, {.categorie = 45}, true, "nom"},
      {EstMotHorsSujetOuConjonction, {.categorie = 113}, false, "pronom sujet"},
      {EstMotHorsSujetOuConjonction, {.categorie = 157}, false, "conjonction de coordination"},
      {EstMotHorsSujetOuConjonction, {.categorie = 170}, false, "que"},
  });
}

// More readings alone: categories and traits, probable and reliable
// readings, fixed words.
TEST(PredicatsMotsControles, LectureSeuleParCategorieEtTrait) {
  // The reliability rows change just one field of an accepted reading: category 36 passes until
  // its origin is 3, and category 2 passes until its percentage is 60. The percentage does not
  // weigh the same everywhere: for EstAdjectifProbableOuParticipe208, 60 refuses an adjective 51
  // but leaves a participle 208 accepted. Fixed words are given by number, and a row of the same
  // category without the number shows that the category alone is not enough, as with 119 and 1392.
  VerifieLectures({
      {EstAdjectifTrait996, {.categorie = 51, .traits = {996}}, true, "adjectif 996"},
      {EstAdjectifTrait996, {.categorie = 45, .traits = {996}}, false, "nom 996"},
      {EstAdverbeTrait1052, {.categorie = 35, .traits = {1052}}, true, "adverbe 1052"},
      {EstAdverbeTrait1052, {.categorie = 36, .traits = {1052}}, false, "adverbe 36 1052"},
      {EstAdverbeTrait1058, {.categorie = 35, .traits = {1058}}, true, "adverbe 1058"},
      {EstAdverbeTrait1058, {.categorie = 35}, false, "adverbe sans trait"},
      {EstAdverbeTrait2131, {.categorie = 35, .traits = {2131}}, true, "adverbe 2131"},
      {EstAdverbeCode35Trait1252, {.categorie = 35, .traits = {1252}}, true, "adverbe 1252"},
      {EstAdverbeCode35Trait1252, {.categorie = 36, .traits = {1252}}, false, "adverbe 36 1252"},
      {EstAdverbe36Fiable, {.categorie = 36}, true, "adverbe 36"},
      {EstAdverbe36Fiable, {.categorie = 36, .origine = 3}, false, "adverbe 36 reconstruit"},
      {EstAdjectifProbableSans1004, {.categorie = 51}, true, "adjectif probable"},
      {EstAdjectifProbableSans1004, {.categorie = 51, .traits = {1004}}, false, "adjectif 1004"},
      {EstAdjectifProbableSans1004, {.categorie = 51, .pourcentage = 60}, false, "adjectif improbable"},
      {EstAdjectifProbableOuParticipe208, {.categorie = 208, .pourcentage = 60}, true, "participe improbable"},
      {EstAdjectifProbableOuParticipe208, {.categorie = 51, .pourcentage = 60}, false, "adjectif improbable"},
      {EstAdjectifTrait3687, {.categorie = 51, .traits = {3687}}, true, "adjectif 3687"},
      {EstAdjectifTrait3687, {.categorie = 208, .traits = {3687}, .attribut = 1}, false, "participe à attribut"},
      {EstAdjectifTrait3687, {.categorie = 51, .traits = {3687}, .origine = 2}, false, "adjectif proposé"},
      {EstParticipe208OuAdjectifSaufPossible, {.categorie = 208}, true, "participe"},
      {EstParticipe208OuAdjectifSaufPossible, {.categorie = 51}, true, "adjectif"},
      {EstParticipe208OuAdjectifSaufPossible, {.categorie = 51, .fixe = NoMotFixe{187}}, false, "«possible»"},
      {EstCategorie714, {.categorie = 714}, true, "code 714"},
      {EstConjonction155, {.categorie = 155}, true, "conjonction 155"},
      {EstConjonction155, {.categorie = 157}, false, "conjonction 157"},
      {EstDeterminantPluriel1066Ou1072, {.categorie = 53, .traits = {1066}, .nombre = 2}, true, "«les»"},
      {EstDeterminantPluriel1066Ou1072, {.categorie = 53, .traits = {1072}, .nombre = 2}, true, "«ces»"},
      {EstDeterminantPluriel1066Ou1072, {.categorie = 53, .traits = {1072}, .nombre = 1}, false, "«ce»"},
      {EstDeterminantQuantite, {.categorie = 53, .traits = {1064}}, true, "déterminant 1064"},
      {EstDeterminantQuantite, {.categorie = 53}, false, "déterminant sans trait"},
      {EstDeterminantSingulierToutOuDe, {.categorie = 53, .traits = {1064}, .nombre = 1}, true, "«un»"},
      {EstDeterminantSingulierToutOuDe, {.categorie = 6}, true, "«de»"},
      {EstDeterminantSingulierToutOuDe, {.categorie = 53, .traits = {1064}, .nombre = 2}, false, "«des»"},
      {EstDeterminantDeOuNombre, {.categorie = 69}, true, "nombre"},
      {EstDeterminantDeOuNombre, {.categorie = 6}, true, "«de»"},
      {EstDeterminantDeOuNombre, {.categorie = 45}, false, "nom"},
      {EstCeOuDeterminantPlein, {.categorie = 119, .fixe = NoMotFixe{1392}}, true, "«ce»"},
      {EstCeOuDeterminantPlein, {.categorie = 119}, false, "autre démonstratif"},
      {EstCategorieNominaleElargie, {.categorie = 119}, true, "démonstratif"},
      {EstCategorieNominaleElargie, {.categorie = 151}, false, "verbe"},
      {EstTrait1365, {.categorie = 45, .traits = {1365}}, true, "trait 1365"},
      {EstTrait1035, {.categorie = 45, .traits = {1035}}, true, "trait 1035"},
      {EstTrait3605, {.categorie = 45}, false, "sans trait 3605"},
      {EstMotProche, {.categorie = 51, .fixe = NoMotFixe{197}}, true, "«proche»"},
      {EstMotX, {.categorie = 45, .fixe = NoMotFixe{598}}, true, "«x»"},
      {EstQuantiteOuNombre, {.categorie = 45, .fixe = NoMotFixe{1231}}, true, "quantité"},
      {EstQuantiteOuNombre, {.categorie = 45}, false, "autre nom"},
      {EstAvoirOuQueRestrictif, {.categorie = 151, .fixe = NoMotFixe{1569}}, true, "«avoir»"},
      {EstAOuDeOuEn, {.categorie = 5}, true, "«à»"},
      {EstAOuDeOuEn, {.categorie = 6}, true, "«de»"},
      {EstAOuDeOuEn, {.categorie = 4}, false, "autre préposition"},
      {EstDeOuPour, {.categorie = 6}, true, "«de»"},
      {EstDeOuPour, {.categorie = 6, .origine = 3}, false, "«de» reconstruit"},
      {EstIndefiniTrait2537, {.categorie = 129, .traits = {2537}}, true, "indéfini 2537"},
      {EstIndefiniTrait2537, {.categorie = 129}, false, "indéfini sans trait"},
      {EstInterjection1094, {.categorie = 1, .traits = {1094}}, true, "interjection 1094"},
      {EstInterjection1094, {.categorie = 35, .traits = {1094}}, false, "adverbe 1094"},
      {EstInterjection2481, {.categorie = 1, .traits = {2481}}, true, "interjection 2481"},
      {EstInterjection2532, {.categorie = 1, .traits = {2532}}, true, "interjection 2532"},
      {EstInterjection2536, {.categorie = 1, .traits = {2536}}, true, "interjection 2536"},
      {EstInterjection2537, {.categorie = 1, .traits = {2537}}, true, "interjection 2537"},
      {EstInterjection2565, {.categorie = 1, .traits = {2565}}, true, "interjection 2565"},
      {EstInterjection2565, {.categorie = 1}, false, "interjection sans trait"},
      {EstMotAinsi, {.categorie = 35, .fixe = NoMotFixe{287}}, true, "«ainsi»"},
      {EstMotAujourdHui, {.categorie = 35, .fixe = NoMotFixe{294}}, true, "«aujourd'hui»"},
      {EstMotAutreN, {.categorie = 45, .fixe = NoMotFixe{769}}, true, "«autre»"},
      {EstMotCommentPourquoiQuand, {.categorie = 18, .fixe = NoMotFixe{316}}, true, "«comment»"},
      {EstMotCommentPourquoiQuand, {.categorie = 18, .fixe = NoMotFixe{413}}, true, "«quand»"},
      {EstMotCommentPourquoiQuand, {.categorie = 18}, false, "autre adverbe interrogatif"},
      {EstMotEspace, {.categorie = 45, .fixe = NoMotFixe{920}}, true, "«espace»"},
      {EstMotExcepte, {.categorie = 4, .fixe = NoMotFixe{1451}}, true, "«excepté»"},
      {EstMotJusque, {.categorie = 4, .fixe = NoMotFixe{1454}}, true, "«jusque»"},
      {EstMotPetit, {.categorie = 51, .fixe = NoMotFixe{180}}, true, "«petit»"},
      {EstMotPourquoi, {.categorie = 18, .fixe = NoMotFixe{268}}, true, "«pourquoi»"},
      {EstMotSimple, {.categorie = 51, .fixe = NoMotFixe{225}}, true, "«simple»"},
      {EstMotVers, {.categorie = 4, .fixe = NoMotFixe{1474}}, true, "«vers»"},
      {EstMotVille, {.categorie = 45, .fixe = NoMotFixe{1348}}, true, "«ville»"},
      {EstMotVille, {.categorie = 45}, false, "autre nom"},
      {EstMieuxMoinsPire, {.categorie = 36, .fixe = NoMotFixe{382}}, true, "«moins»"},
      {EstMieuxMoinsPire, {.categorie = 51, .fixe = NoMotFixe{181}}, true, "«pire»"},
      {EstMieuxMoinsPire, {.categorie = 36}, false, "autre comparatif"},
      {EstNomPropreInfo1524, {.categorie = 68, .infos = {1524}}, true, "ville"},
      {EstNomPropreInfo1524, {.categorie = 45, .infos = {1524}}, false, "nom commun 1524"},
      {EstNomTrait3715, {.categorie = 45, .traits = {3715}}, true, "nom 3715"},
      {EstNomTrait372, {.categorie = 45, .traits = {372}}, true, "nom 372"},
      {EstNomTrait372, {.categorie = 51, .traits = {372}}, false, "adjectif 372"},
      {EstNomTrait2128Ou1123Ou1122, {.categorie = 45, .traits = {1123}}, true, "nom 1123"},
      {EstNomTrait2128Ou1123Ou1122, {.categorie = 51, .traits = {1123}}, false, "adjectif 1123"},
      {EstNombreOuDeterminant1066, {.categorie = 69}, true, "nombre"},
      {EstNombreOuDeterminant1066, {.categorie = 53, .traits = {1066}}, true, "«le»"},
      {EstNombreOuDeterminant1066, {.categorie = 53}, false, "déterminant sans trait"},
      {EstNombreOuUnOuQuelque, {.categorie = 71}, true, "cardinal"},
      {EstNombreOuUnOuQuelque, {.categorie = 53, .fixe = NoMotFixe{511}}, true, "fixe 511"},
      {EstNombreOuUnOuQuelque, {.categorie = 53}, false, "autre déterminant"},
      {EstParticipe205SansDrapeau25, {.categorie = 205}, true, "participe 205"},
      {EstParticipe205SansDrapeau25, {.categorie = 208}, false, "participe 208"},
      {EstPrefixeFiable, {.categorie = 2}, true, "préfixe"},
      {EstPrefixeFiable, {.categorie = 2, .pourcentage = 60}, false, "préfixe improbable"},
      {EstTrait1263, {.categorie = 45, .traits = {1263}}, true, "trait 1263"},
      {EstTrait345, {.categorie = 45, .traits = {345}}, true, "trait 345"},
      {EstTrait998OuInfo1547, {.categorie = 51, .traits = {998}}, true, "trait 998"},
      {EstTrait998OuInfo1547, {.categorie = 51, .infos = {1547}}, true, "information 1547"},
      {EstTrait998OuInfo1547, {.categorie = 51}, false, "ni l'un ni l'autre"},
      {EstTrait1064PlurielOuDe, {.categorie = 53, .traits = {1064}, .nombre = 2}, true, "«des»"},
      {EstTrait1064PlurielOuDe, {.categorie = 53, .traits = {1064}, .nombre = 1}, false, "«un»"},
      {EstTrait1064PlurielOuDe, {.categorie = 6}, true, "«de»"},
      {EstPasNomProbable, {.categorie = 51}, true, "adjectif"},
      {EstPasNomProbable, {.categorie = 45}, false, "nom probable"},
      {EstAvoirOuFaire, {.categorie = 151, .fixe = NoMotFixe{1569}}, true, "«avoir»"},
      {EstAvoirOuFaire, {.categorie = 151}, false, "autre verbe"},
      {EstEnOuVerbe, {.categorie = 151}, true, "verbe"},
      {EstEnOuVerbe, {.categorie = 45}, false, "nom"},
      {EstInfo1641Fiable, {.categorie = 45, .infos = {1641}}, true, "information 1641"},
      {EstInfo1641Fiable, {.categorie = 45}, false, "sans information"},
  });
}

// «serrer» in the present singular: second and third person, not first.
TEST(PredicatsMotsControles, SerrerPresentSingulier) {
  // Persons are bits, so 2 is the second, 4 the third and 1 the first. Only the first element
  // names std::pair: the type of the list is deduced from it, and the braced elements after it are
  // converted to that type.
  for (const auto& [personnes, attendu] : {std::pair{2, true}, {4, true}, {1, false}}) {
    Lectures l({"serre"});
    // Mode, tense, number and fixed word stay the same in the three cases, so the person alone
    // decides. The cast is needed because the pair holds an int, and a braced initializer does not
    // accept a narrowing conversion from a variable.
    Mot* m = l.Ajoute({.categorie = 151, .fixe = 1817, .nombre = 1, .modes = 1, .temps = 8,
                       .personnes = static_cast<std::uint8_t>(personnes)});
    // The person is printed from the int of the pair; streamed as an 8-bit value it would come out
    // as a character instead of a number.
    EXPECT_EQ(EstSerrerPresentSingulier(m), attendu) << personnes;
  }
}

// Trait 1204 counts on the first two tokens only, trait 1367 on the first five.
TEST(PredicatsMotsControles, DebutSelonLaPosition) {
  // Positions count from zero. Each trait is tried on both sides of its limit: 1204 at 1 and 2,
  // 1367 at 4 and 5. Moving either limit by one token makes a row fail.
  const struct {
    std::uint16_t trait;
    int position;
    // Depends on trait and position together: position 2 is refused for 1204, though it lies
    // within the range that 1367 allows.
    bool attendu;
  } cas[] = {{1204, 0, true}, {1204, 1, true}, {1204, 2, false}, {1367, 4, true}, {1367, 5, false}};
  for (const auto& c : cas) {
    // Six tokens are needed because the furthest case sits at position 5. The length stays the
    // same for all the cases, so only the position and the trait vary.
    Lectures l({"a", "b", "c", "d", "e", "f"});
    // The category is 35 throughout, which leaves the trait and the position as the only possible
    // causes of a different answer.
    EXPECT_EQ(EstDebutTrait1204Ou1367(l.Ajoute({.categorie = 35, .position = c.position, .traits = {c.trait}})),
              c.attendu)
        << c.trait << " à " << c.position;
  }
}

// The question is put to the comma, but the answer lies in the words after it: a cardinal, then a
// noun, with an adjective allowed between them. The two blocks differ only by the final noun.
TEST(PredicatsMotsControles, VirguleAvantCardinalEtNom) {
  {
    Lectures l({",", "trois", "grands", "chats"});
    // No position is given, so the comma is the first token and the readings added next follow it
    // at 1, 2 and 3.
    Mot* virgule = l.Ajoute({.categorie = 184});
    l.Ajoute({.categorie = 71, .position = 1});
    // The adjective keeps the noun from standing right after the number. The predicate has to read
    // past it to find the noun, so a check of the next two tokens alone would fail here.
    l.Ajoute({.categorie = 51, .position = 2});
    l.Ajoute({.categorie = 45, .position = 3});
    // Asked only once the whole sentence has its readings. The predicate reads the tokens to the
    // right, and a call made before the noun was added would find none.
    EXPECT_TRUE(EstVirguleAvantCardinalNom(virgule));
  }
  {
    // The same start with the sentence cut after the adjective. The search reaches the end without
    // meeting a noun and has to answer no there, neither accepting the adjective in its place nor
    // running past the last token.
    Lectures l({",", "trois", "grands"});
    Mot* virgule = l.Ajoute({.categorie = 184});
    l.Ajoute({.categorie = 71, .position = 1});
    l.Ajoute({.categorie = 51, .position = 2});
    EXPECT_FALSE(EstVirguleAvantCardinalNom(virgule));
  }
}

// A comma introduces a relative through «avec lequel», not through «avec» and a noun.
TEST(PredicatsMotsControles, RelatifApresVirgule) {
  {
    // The relative is not next to the comma: the preposition at 1 stands between them, so the
    // predicate must look two tokens ahead.
    Lectures l({",", "avec", "lequel"});
    Mot* virgule = l.Ajoute({.categorie = 184});
    l.Ajoute({.categorie = 4, .position = 1});
    // The reading carries both the category 128 and the fixed word 1510. The sentence below
    // replaces it with a plain noun and keeps the two tokens before it unchanged.
    l.Ajoute({.categorie = 128, .position = 2, .fixe = 1510});
    EXPECT_TRUE(EstRelatifIntroducteur(virgule));
  }
  {
    // The comma and the preposition are the same as above, which shows that a comma followed by a
    // preposition is not enough: the third word decides.
    Lectures l({",", "avec", "Paul"});
    Mot* virgule = l.Ajoute({.categorie = 184});
    l.Ajoute({.categorie = 4, .position = 1});
    l.Ajoute({.categorie = 45, .position = 2});
    EXPECT_FALSE(EstRelatifIntroducteur(virgule));
  }
  // No comma this time. The predicate also accepts the relative itself, here category 126 with the
  // fixed word 1488, when it is the only word of the sentence.
  Lectures l({"qui"});
  EXPECT_TRUE(EstRelatifIntroducteur(l.Ajoute({.categorie = 126, .fixe = 1488})));
}

// A clitic chain before a participle in mode 16: «en le» + verb.
TEST(PredicatsMotsControles, CliticsAvantParticipe) {
  // The predicate is put to the clitic, not to the verb. The first list of this suite already
  // checks that a verb in mode 16 answers yes for itself; here the yes must come from the token
  // after it.
  Lectures l({"le", "voyant"});
  Mot* le = l.Ajoute({.categorie = 148});
  // Mode 16 is the condition under test. One clitic directly before the verb is enough for the
  // answer to be yes.
  l.Ajoute({.categorie = 151, .position = 1, .modes = 16});
  EXPECT_TRUE(EstVerbeMode16ApresClitique(le));
  // A second sentence under another name, as the first one is still in scope. Its readings have
  // the same categories and positions, and only the mode of the verb changes, from 16 to 1.
  Lectures m({"le", "voit"});
  Mot* le2 = m.Ajoute({.categorie = 148});
  m.Ajoute({.categorie = 151, .position = 1, .modes = 1});
  // A clitic before a verb in mode 1 is refused, so the clitic category by itself, or the mere
  // presence of a verb after it, does not satisfy the predicate.
  EXPECT_FALSE(EstVerbeMode16ApresClitique(le2));
}

// A verb with no competing verbal reading of its token passes; a firm
// competing verb reading refuses, a doubtful one does not count.
TEST(PredicatsMotsControles, VerbeSansComplementDevant) {
  // Each row gives a second reading for the token that already has the verb under test. The rows
  // cover another category, a firm verb, the same verb at 60 percent, and an auxiliary.
  const struct {
    Lu autre;
    // The answer expected from EstVerbeSansComplementDevant only. What is expected from
    // EstLectureVerbaleConcurrente is worked out from this value and the category in the last
    // check of the loop.
    bool attendu;
    const char* nom;
  } cas[] = {
      {{.categorie = 45}, true, "un nom à côté"},
      {{.categorie = 151, .modes = 2}, false, "un autre verbe"},
      {{.categorie = 151, .modes = 2, .pourcentage = 60}, true, "un verbe improbable"},
      {{.categorie = 206, .modes = 1}, true, "un auxiliaire"},
  };
  for (const auto& c : cas) {
    // A single token, so that both readings fall on position 0 and compete for the same word; on
    // two different tokens they would not be rival readings.
    Lectures l({"porte"});
    Mot* verbe = l.Ajoute({.categorie = 151, .modes = 1, .temps = 1});
    // Added before any check, because EstVerbeSansComplementDevant receives only the verb and has
    // to find the rival among the readings of its token.
    Mot* autre = l.Ajoute(c.autre);
    EXPECT_EQ(EstVerbeSansComplementDevant(verbe), c.attendu) << c.nom;
    // A reading is never its own rival. Without this rule a verb alone on its token would meet
    // itself in the search and be refused.
    EXPECT_FALSE(EstLectureVerbaleConcurrente(verbe, verbe)) << c.nom;
    // The two predicates disagree on the auxiliary, hence the second half of the condition. For
    // the noun, !true is false and 45 is not 206, so no rival is expected; for the firm verb,
    // !false gives true; for the verb at 60 percent the result is false again; for the auxiliary,
    // !true is false but 206 matches, so it is a rival although the verb still passes. The
    // candidate goes first and the verb it competes with second.
    EXPECT_EQ(EstLectureVerbaleConcurrente(autre, verbe), !c.attendu || c.autre.categorie == 206) << c.nom;
  }
}

// The members that hand a reading to a shared test: the form comparison,
// the locution test and the number's own flag.
TEST(PredicatsMotsControles, FormesLocutionsEtNombres) {
  {
    // The same form stands at 0 and 2 and another one at 3, so the comparison can be tried with
    // equal and with different words while the category stays 51. The word at 1 gets no reading.
    Lectures l({"grand", "et", "grand", "petit"});
    Mot* premier = l.Ajoute({.categorie = 51});
    // A second reading of the first token, with the same form and category, which differs from the
    // first only by trait 1003.
    Mot* douteux = l.Ajoute({.categorie = 51, .traits = {1003}});
    EXPECT_TRUE(EstAdjectifQualificatifMemeForme(premier, l.Ajoute({.categorie = 51, .position = 2})));
    // Both are adjectives of category 51, so the refusal can come only from the words, which are
    // not the same.
    EXPECT_FALSE(EstAdjectifQualificatifMemeForme(premier, l.Ajoute({.categorie = 51, .position = 3})));
    // The forms are equal again, as in the accepted pair above, and still the answer is no: trait
    // 1003 on the first reading is enough to refuse it.
    EXPECT_FALSE(EstAdjectifQualificatifMemeForme(douteux, l.Ajoute({.categorie = 51, .position = 2})));
  }
  {
    // Each string is one token, whatever it contains: the first has spaces inside it and the
    // second a hyphen. That makes two positions, 0 and 1, not four or more.
    Lectures l({"pomme de terre", "porte-monnaie"});
    EXPECT_TRUE(EstTitreOuLocution(l.Ajoute({.categorie = 45})));
    // The same token as the line above, with the attribute set to 1. The text alone therefore does
    // not settle the answer; the reading has a say in it.
    EXPECT_FALSE(EstTitreOuLocution(l.Ajoute({.categorie = 45, .attribut = 1})));
    // A compound joined by a hyphen is not accepted, although it has the same category and no
    // attribute, like the accepted reading at position 0.
    EXPECT_FALSE(EstTitreOuLocution(l.Ajoute({.categorie = 45, .position = 1})));
  }
  {
    Lectures l({"12"});
    Mot* seul = l.Ajoute({.categorie = 69});
    // A twin of the first reading, with the same token and category, so that nothing but the flag
    // set next can tell them apart.
    Mot* marque = l.Ajoute({.categorie = 69});
    marque->MetsDrapeau9(true);
    // Asked after the flag has been set on the twin. The answer is still no, which shows that the
    // flag belongs to one reading and does not spread to the others of its token.
    EXPECT_FALSE(EstNombreMarque(seul));
    EXPECT_TRUE(EstNombreMarque(marque));
  }
}

// The list's one-reading members, each at the edge that tells it apart:
// a whole gender or number value against one bit, a category against a
// code, one trait of a pair, a mode mask exactly.
TEST(PredicatsMotsControles, TableDesLecturesSeules) {
  // The value 3 tells a whole comparison from a bit test, since it contains bits 1 and 2.
  // EstUnMasculinSingulier accepts gender 1 with number 3 but refuses gender 3 with number 1: its
  // gender is compared whole, its number by bit. EstDeterminantSingulier1064Ou1066 refuses gender
  // 2 under trait 1064, yet under 1066 it passes with no gender given. Fixed word 489 separates
  // EstDeterminantPlein, which accepts it, from EstDeterminantPleinSansChaque, which does not.
  // Where two traits are required, as with 1434 and 1436, the refused row has only one of them.
  essai::VerifieSeul({
      {P(EstTrait993Ou1056Ou1033), {.categorie = 45, .traits = {1056}}, true},
      {P(EstTrait993Ou1056Ou1033), {.categorie = 45, .traits = {994}}, false},
      {P(EstPreposition4), {.categorie = 4}, true},
      {P(EstPreposition4), {.categorie = 5}, false},
      {P(EstDeterminantTrait1064), {.categorie = 53, .traits = {1064}}, true},
      {P(EstDeterminantTrait1064), {.categorie = 53, .traits = {1066}}, false},
      {P(EstDeterminantPlein), {.categorie = 62}, true},
      {P(EstDeterminantPlein), {.categorie = 53, .traits = {1073}}, true},
      {P(EstDeterminantPlein), {.categorie = 53, .fixe = 489}, true},
      {P(EstDeterminantPlein), {.categorie = 53, .traits = {1064}}, false},
      {P(EstDeterminantPleinSansChaque), {.categorie = 53, .traits = {1073}}, true},
      {P(EstDeterminantPleinSansChaque), {.categorie = 53, .fixe = 489}, false},
      {P(EstTraitDeterminant), {.categorie = 45, .traits = {1072}}, true},
      {P(EstTraitDeterminant), {.categorie = 53, .traits = {1073}}, false},
      {P(EstDeterminantSingulier1064Ou1066), {.categorie = 53, .traits = {1066}, .nombre = 1}, true},
      {P(EstDeterminantSingulier1064Ou1066), {.categorie = 53, .traits = {1066}, .nombre = 2}, false},
      {P(EstDeterminantSingulier1064Ou1066), {.categorie = 53, .traits = {1064}, .genre = 1, .nombre = 1}, true},
      {P(EstDeterminantSingulier1064Ou1066), {.categorie = 53, .traits = {1064}, .genre = 2, .nombre = 1}, false},
      {P(EstUnMasculinSingulier), {.categorie = 53, .traits = {1064}, .genre = 1, .nombre = 3}, true},
      {P(EstUnMasculinSingulier), {.categorie = 53, .traits = {1064}, .genre = 3, .nombre = 1}, false},
      {P(EstDeterminantOuVirgule), {.categorie = 184}, true},
      {P(EstDeterminantOuVirgule), {.categorie = 45}, false},
      {P(EstMotDurant), {.categorie = 4, .fixe = 1444}, true},
      {P(EstCode163), {.categorie = 163}, true},
      {P(EstCode163), {.categorie = 157}, false},
      {P(EstInterjection2539), {.categorie = 1, .traits = {2539}}, true},
      {P(EstInterjection2539), {.categorie = 1, .traits = {2532}}, false},
      {P(EstPreposition14Ou15OuDeterminant55Ou57), {.categorie = 57}, true},
      {P(EstPreposition14Ou15OuDeterminant55Ou57), {.categorie = 56}, false},
      {P(EstConjonction17Trait2339), {.categorie = 17, .traits = {2339}}, true},
      {P(EstConjonction17Trait2339), {.categorie = 16, .traits = {2339}}, false},
      {P(EstPrepositionSimpleOuLocution), {.categorie = 14}, true},
      {P(EstPrepositionSimpleOuLocution), {.categorie = 4}, false},
      {P(EstNomTrait1343), {.categorie = 45, .traits = {1343}}, true},
      {P(EstNomTrait1343), {.categorie = 51, .traits = {1343}}, false},
      {P(EstNomTrait1168Ou1169), {.categorie = 45, .traits = {1169}}, true},
      {P(EstParticipe208Trait2683), {.categorie = 208, .traits = {2683}}, true},
      {P(EstParticipe208Trait2683), {.categorie = 205, .traits = {2683}}, false},
      {P(EstParticipe205Trait3736), {.categorie = 205, .traits = {3736}}, true},
      {P(EstNomPropreTrait1210), {.categorie = 68, .traits = {1210}}, true},
      {P(EstNomPropreTrait1210), {.categorie = 45, .traits = {1210}}, false},
      {P(EstPointTrait1231), {.categorie = 180, .traits = {1231}}, true},
      {P(EstPointTrait1231), {.categorie = 180}, false},
      {P(EstFinDePhraseOuEgal), {.categorie = 187}, true},
      {P(EstFinDePhraseOuEgal), {.categorie = 185}, true},
      {P(EstFinDePhraseOuEgal), {.categorie = 196, .fixe = 1535}, true},
      {P(EstFinDePhraseOuEgal), {.categorie = 184}, false},
      {P(EstPreposition43OuSauf), {.categorie = 43}, true},
      {P(EstPreposition43OuSauf), {.categorie = 4, .fixe = 1469}, true},
      {P(EstPrepositionOuRelatif), {.categorie = 145}, true},
      {P(EstPrepositionOuRelatif), {.categorie = 127}, false},
      {P(EstCaOuCela), {.categorie = 119}, true},
      {P(EstCaOuCela), {.categorie = 121, .fixe = 1497}, true},
      {P(EstCaOuCela), {.categorie = 120}, false},
      {P(EstIndefiniTrait1434Et1436), {.categorie = 129, .traits = {1434, 1436}}, true},
      {P(EstIndefiniTrait1434Et1436), {.categorie = 129, .traits = {1434}}, false},
      {P(EstIndefini131OuQuoi), {.categorie = 144}, true},
      {P(EstSymboleTypographique), {.categorie = 196}, true},
      {P(EstSymboleTypographique), {.categorie = 180}, false},
      {P(EstSignePoint), {.categorie = 180}, true},
      {P(EstVerbeTrait2154Present),
       {.categorie = 151, .traits = {2154}, .nombre = 1, .modes = 1, .temps = 1, .personnes = 2}, true},
      {P(EstVerbeTrait2154Present),
       {.categorie = 151, .traits = {2154}, .nombre = 1, .modes = 1, .temps = 1, .personnes = 1}, false},
      {P(EstVerbeTrait2153), {.categorie = 151, .traits = {2153}}, true},
      {P(EstVerbeTrait2153), {.categorie = 45, .traits = {2153}}, false},
      {P(EstDonnerPresentSingulier), {.categorie = 151, .fixe = 1646, .nombre = 1, .modes = 1, .temps = 1}, true},
      {P(EstDonnerPresentSingulier), {.categorie = 151, .fixe = 1646, .nombre = 2, .modes = 1, .temps = 1}, false},
      {P(EstParlerInfinitif), {.categorie = 151, .fixe = 1749, .modes = 32}, true},
      {P(EstParlerInfinitif), {.categorie = 151, .fixe = 1749, .modes = 33}, false},
      {P(EstVirguleOuEt157), {.categorie = 157}, true},
      {P(EstVirguleOuEt157), {.categorie = 155}, false},
      {P(EstVirguleOuConjonction157Ou167), {.categorie = 167}, true},
      {P(EstVivrePresentSingulier),
       {.categorie = 151, .fixe = 1863, .nombre = 1, .modes = 2, .temps = 1, .personnes = 1}, true},
      {P(EstVivrePresentSingulier),
       {.categorie = 151, .fixe = 1863, .nombre = 1, .modes = 2, .temps = 1, .personnes = 4}, false},
      {P(EstMotPendantMasculinSingulier), {.categorie = 4, .fixe = 177, .genre = 1, .nombre = 1}, true},
      {P(EstMotPendantMasculinSingulier), {.categorie = 4, .fixe = 177, .genre = 3, .nombre = 1}, false},
      {P(EstAdverbeTrait1015), {.categorie = 35, .traits = {1015}}, true},
      {P(EstAdverbeTrait1015), {.categorie = 36, .traits = {1015}}, false},
      {P(EstPasNom), {.categorie = 51}, true},
      {P(EstPasNom), {.categorie = 45}, false},
      {P(EstNomOuAdjectifFeminin), {.categorie = 51, .traits = {1003}, .genre = 2}, true},
      {P(EstNomOuAdjectifFeminin), {.categorie = 51, .genre = 2}, false},
      {P(EstNomOuAdjectifFeminin), {.categorie = 45, .genre = 1}, false},
  });
}

// A comma defers to the word on its left, and a comma before it to its own.
TEST(PredicatsMotsControles, DebutDePropositionAGauche) {
  // Two commas in a row after a verb, so that the second has no word directly on its left, only
  // another comma.
  Lectures l({"vient", ",", ","});
  l.Ajoute({.categorie = 151});
  // This reading is used twice: it is questioned itself, and it is the link through which the
  // second comma reaches the verb.
  Mot* premiere = l.Ajoute({.categorie = 184, .position = 1});
  Mot* seconde = l.Ajoute({.categorie = 184, .position = 2});
  EXPECT_TRUE(EstDebutDePropositionAGauche(premiere));
  // The answer is carried along the chain: the comma at 2 turns to the one at 1, which turns to
  // the verb at 0, and the yes of the verb comes back. Looking one token to the left only would
  // stop at a comma.
  EXPECT_TRUE(EstDebutDePropositionAGauche(seconde));
  // The opposite case, with a noun in place of the verb. It shows that the yes above comes from
  // the word reached and not from the comma.
  Lectures m({"chat", ","});
  m.Ajoute({.categorie = 45});
  // The noun on the left gives no, and the comma passes that answer on unchanged. The noun has to
  // be added first, since it is the word the comma consults.
  EXPECT_FALSE(EstDebutDePropositionAGauche(m.Ajoute({.categorie = 184, .position = 1})));
}

}  // namespace
