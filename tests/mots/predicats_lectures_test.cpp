// The word predicates of the shared library: doubtful and probable readings,
// commas, prepositions, fixed words, text forms, verb forms, determiners and
// nouns, on readings placed in a sentence.
#include <gtest/gtest.h>

#include "constantes/groupes_categories.h"
#include "lectures_essai.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_locutions_attendues.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"
#include "reglages/services_reglages.h"

namespace {

using essai::Lectures;
using essai::Lu;

// The rows cross a trait with the region setting and the gender. Traits 1224, 1223 and 1227 make a
// reading doubtful with region 0; 3578 does so with region 3 but not with 0 or 2; 3613 needs
// gender exactly 1, so gender 3, which holds both gender bits, is refused. A bare trait 287 is not
// enough, because it needs a value that lists the reading's inflection.
TEST(PredicatsLectures, LectureDouteuse) {
  // A lambda without captures can still read a static local, so the loop can change the region
  // after the reader is installed.
  static int region = 0;
  InstalleLecteurReglagesMots({[](const ContextePerso&) { return region; }, nullptr});
  ContextePerso contexte;
  const struct {
    std::uint16_t trait;
    int region;
    std::uint8_t genre;
    bool douteuse;
  } cas[] = {{1224, 0, 0, true},  {1223, 0, 0, true},  {1227, 0, 0, true}, {3578, 3, 0, true},
             {3578, 0, 0, false}, {3578, 2, 0, false}, {3613, 0, 1, true}, {3613, 0, 2, false},
             {3613, 0, 3, false}, {3613, 0, 0, false}, {287, 0, 1, false}, {999, 3, 1, false}};
  for (const auto& c : cas) {
    // The region has to be set before the predicate runs, since the installed reader returns
    // whatever this variable holds at the moment of the call.
    region = c.region;
    Lectures l({"mot"}, &contexte);
    Mot* m = l.Ajoute({.categorie = 45, .traits = {c.trait}, .genre = c.genre, .nombre = 1});
    EXPECT_EQ(EstLectureDouteuse(m), c.douteuse) << c.trait << " région " << c.region;
  }
  // The reader is global state. Putting an empty one back keeps later tests in the same process
  // from seeing this lambda, whose region would still be 3 from the last row. The checks above are
  // EXPECT and not ASSERT, so a failing row does not skip this line.
  InstalleLecteurReglagesMots({});
}

TEST(PredicatsLectures, Trait287SelonLaFlexionDeLaLecture) {
  // The value of 287 lists inflections 17 (masculine singular) and 20.
  ValeurTrait::Entree ms, fp;
  // Both entries declare that their key is an integer, which matches the entier field filled in
  // below.
  ms.typeCle = fp.typeCle = ValeurTrait::Entree::kEntier;
  ms.entier = 17;
  fp.entier = 20;
  const ValeurTrait liste = ValeurTrait::Liste({ms, fp});
  Lectures l({"mot"});
  // The two readings carry the same list and differ in gender alone. Gender 1 with number 1 gives
  // inflection 17, which is in the list, so the reading is doubtful; gender 2 with number 1 gives
  // an inflection that is neither 17 nor 20, so it is not.
  Mot* masculinSingulier = l.Ajoute({.categorie = 45, .valeurs = {{287, liste}}, .genre = 1, .nombre = 1});
  Mot* femininSingulier = l.Ajoute({.categorie = 45, .valeurs = {{287, liste}}, .genre = 2, .nombre = 1});
  EXPECT_TRUE(EstLectureDouteuse(masculinSingulier));
  EXPECT_FALSE(EstLectureDouteuse(femininSingulier));
}

// Two cut-offs are fixed here, both on the score alone: 77 is still improbable and 78 is not, and
// for the second predicate 109 passes and 110 does not. A score of 0 counts as low, not as
// unknown.
TEST(PredicatsLectures, SeuilDeLaLectureProbable) {
  Lectures l({"mot"});
  // The first element has to name std::pair, because it fixes the element type of the list; the
  // bare braces after it are then converted to that type.
  for (const auto& [pourcentage, improbable] : {std::pair{77, true}, {78, false}, {128, false}, {0, true}}) {
    // The pair holds an int, and brace initialisation refuses to narrow an int that is not a
    // constant, hence the cast.
    Mot* m = l.Ajoute({.categorie = 45, .pourcentage = static_cast<std::uint8_t>(pourcentage)});
    EXPECT_EQ(EstLectureDouteuseOuPasPourcentageSup77(m), improbable) << pourcentage;
  }
  // No percentage is given, so trait 1224 is what makes this reading pass, not a low score.
  Mot* douteuse = l.Ajoute({.categorie = 45, .traits = {1224}});
  EXPECT_TRUE(EstLectureDouteuseOuPasPourcentageSup77(douteuse));
  for (const auto& [pourcentage, vrai] : {std::pair{109, true}, {110, false}}) {
    Mot* m = l.Ajoute({.categorie = 45, .pourcentage = static_cast<std::uint8_t>(pourcentage)});
    EXPECT_EQ(EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(m), vrai) << pourcentage;
  }
}

// A probable adjective of trait 1003, 1000 or 1005, firm and typed, or an ordinal.
TEST(PredicatsLectures, AdjectifProbableAvantLeNom) {
  // The refused rows change one property of an accepted one: no trait, percentage 77, origin 3, or
  // category 45. The ordinal, category 75, needs no trait and passes the wider predicate but not
  // the narrow one.
  Lectures l({"mot"});
  const struct {
    Lu lu;
    bool adjectif, ouOrdinal;
  } cas[] = {
      {{.categorie = 51, .traits = {1003}}, true, true},
      {{.categorie = 51, .traits = {1000}}, true, true},
      {{.categorie = 51, .traits = {1005}}, true, true},
      {{.categorie = 51}, false, false},
      {{.categorie = 51, .traits = {1003}, .pourcentage = 77}, false, false},
      {{.categorie = 51, .traits = {1003}, .origine = 3}, false, false},
      {{.categorie = 45, .traits = {1003}}, false, false},
      {{.categorie = 75}, false, true},
  };
  for (const auto& c : cas) {
    Mot* m = l.Ajoute(c.lu);
    // Without int() the 8-bit percentage would be printed as a character instead of a number.
    EXPECT_EQ(EstAdjectifProbableTrait1003(m), c.adjectif) << c.lu.categorie << " " << int(c.lu.pourcentage);
    EXPECT_EQ(EstAdjectifProbableTrait1003OuOrdinal(m), c.ouOrdinal) << c.lu.categorie;
  }
}

TEST(PredicatsLectures, Virgules) {
  // The comma stands at the last position, so a search to its right finds nothing and the
  // predicate answers true.
  Lectures fin({"mot", ","});
  EXPECT_TRUE(EstCategVirguleSansMotADroite(fin.Ajoute({.categorie = 184, .position = 1})));

  // A comma followed by a quotation mark and a word: the search steps over the quotation mark.
  Lectures suite({",", "«", "mot"});
  Mot* virgule = suite.Ajoute({.categorie = 184});
  suite.Ajoute({.categorie = 176, .position = 1});
  // This reading has to be in place before the checks, since it is the word the search must reach
  // from position 0.
  suite.Ajoute({.categorie = 45, .position = 2});
  EXPECT_FALSE(EstCategVirguleSansMotADroite(virgule));
  EXPECT_TRUE(EstCategVirgule(virgule));

  Lectures guillemets({"«", "»"});
  // Both quotation marks have category 176, so the category cannot tell them apart. The sign in
  // the sentence does: position 0 holds the opening mark and is refused, position 1 holds the
  // closing one and passes.
  EXPECT_FALSE(EstCategVirguleOuGuillemetFermant(guillemets.Ajoute({.categorie = 176})));
  EXPECT_TRUE(EstCategVirguleOuGuillemetFermant(guillemets.Ajoute({.categorie = 176, .position = 1})));
}

// The origin matters differently for each predicate. Category 6 with origin 3 fails all three, yet
// with origin 6 it passes as «de», whose excluded range ends at 5. Category 5 with origin 6 is
// still a simple preposition but no longer passes as «à», whose range ends at 6.
TEST(PredicatsLectures, Prepositions) {
  Lectures l({"de"});
  const struct {
    std::uint16_t categorie;
    int origine;
    bool simple, deSaufOrigine, aSaufOrigine6;
  } cas[] = {{6, 3, false, false, false}, {6, 6, true, true, false},   {6, 0, true, true, false},
             {5, 6, true, false, false},  {5, 0, true, false, true},   {4, 2, true, false, false},
             {8, 0, true, false, false},  {45, 0, false, false, false}};
  for (const auto& c : cas) {
    Mot* m = l.Ajoute({.categorie = c.categorie, .origine = c.origine});
    EXPECT_EQ(EstPrepositionSimple(m), c.simple) << c.categorie << "/" << c.origine;
    EXPECT_EQ(EstCategPrepositionDeSaufOrigine1A5(m), c.deSaufOrigine) << c.categorie << "/" << c.origine;
    EXPECT_EQ(EstCategPrepositionASaufOrigine1A6(m), c.aSaufOrigine6) << c.categorie << "/" << c.origine;
  }
  // The bound is strict: 77 is refused and 78 accepted.
  EXPECT_FALSE(
      EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(l.Ajoute({.categorie = 4, .pourcentage = 77})));
  EXPECT_TRUE(EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(l.Ajoute({.categorie = 4, .pourcentage = 78})));
  // The category here is 4, not 8, so the fixed word «depuis» alone lets the reading through;
  // «dans» in the same category does not.
  EXPECT_TRUE(EstCategPreposition8OuMotDepuis(l.Ajoute({.categorie = 4, .fixe = MotFixeDepuis})));
  EXPECT_FALSE(EstCategPreposition8OuMotDepuis(l.Ajoute({.categorie = 4, .fixe = MotFixeDans})));
  // «chez» is refused with attribut 3 and accepted in the next check with that field left at its
  // default, so the word alone does not decide.
  EXPECT_FALSE(
      EstPrepositionDeAPourAvecSansChezSaufOrigine1A5(l.Ajoute({.categorie = 4, .fixe = MotFixeChez, .attribut = 3})));
  EXPECT_TRUE(EstPrepositionDeAPourAvecSansChezSaufOrigine1A5(l.Ajoute({.categorie = 4, .fixe = MotFixeChez})));
  // A null reading is legal input for this predicate and gives false.
  EXPECT_FALSE(EstPrepositionDeAOuAutre(nullptr));

  Lectures avecPour({"avec", "pour"});
  // «avec» must be added before «pour» is tested, because the predicate looks to the left and this
  // reading is what makes it refuse.
  avecPour.Ajoute({.categorie = 4, .fixe = MotFixeAvecPrep});
  EXPECT_FALSE(
      EstMotPourOuCommeSansAvecAGauche(avecPour.Ajoute({.categorie = 4, .position = 1, .fixe = MotFixePourPrep})));
  // A separate sentence is needed for the accepted case, as «pour» must have no «avec» to its
  // left.
  Lectures pourSeul({"pour"});
  EXPECT_TRUE(EstMotPourOuCommeSansAvecAGauche(pourSeul.Ajoute({.categorie = 4, .fixe = MotFixePourPrep})));
}

// Identity comes from the fixed word number, not from the spelling: a reading with the text «même»
// or «fort» but no number is refused. The category can matter as well: «avoir» passes in category
// 206 and fails in 151, and «passer» passes in 208 and fails in 151.
TEST(PredicatsLectures, MotsFixes) {
  // All the readings of the table go to position 0 of a one-word sentence, so nothing stands to
  // their left or right. A predicate that depends on neighbours needs a sentence of its own, like
  // «ils « ne» below.
  Lectures l({"x"});
  const struct {
    // The plain function pointer type lets one loop run many predicates; a new row has to name a
    // function with exactly this signature.
    bool (*predicat)(Mot*);
    // Gender and number are bit masks, and predicates differ in how they treat 3, both bits set.
    // The masculine possessive accepts gender 3, while the feminine «il» and the plural «noir»
    // want exactly 2 and refuse it. Morpho works the same way: 0x10 is bit 4 and passes, 0x14 adds
    // bit 2 and is refused.
    Lu lecture;
    // For «suivre» the accepted row has number, mode, tense and person all at 1. The refused rows
    // move away from it with number 3, with mode 16, or with tense 2 and person 3.
    bool attendu;
  } cas[] = {
      {EstMotOuOrigine2, {.categorie = 34, .fixe = MotFixeOuAdvInterr, .origine = 2}, true},
      {EstMotOuOrigine2, {.categorie = 34, .fixe = MotFixeOuPronRelAdv, .origine = 2}, true},
      {EstMotOuOrigine2, {.categorie = 34, .fixe = MotFixeOuAdvInterr, .origine = 0}, false},
      {EstMotOuOrigine2, {.categorie = 34, .fixe = MotFixeOuAdvInterr, .origine = 3}, false},
      {EstMotGEtCasse2, {.categorie = 45, .fixe = MotFixeG, .casse = 2}, true},
      {EstMotGEtCasse2, {.categorie = 45, .fixe = MotFixeG, .casse = 1}, false},
      {EstMotGEtCasse2, {.categorie = 45, .fixe = MotFixeG, .casse = 3}, false},
      {EstMotMeme, {.categorie = 35, .fixe = MotFixeMemeAdv}, true},
      {EstMotMeme, {.categorie = 51, .fixe = MotFixeMemeAdj}, true},
      {EstMotMeme, {.categorie = 170, .fixe = MotFixeMemeConj}, true},
      {EstMotMeme, {.categorie = 51, .texte = "même"}, false},
      {EstMotIlEtGenreEgal1EtNombreEgal1, {.categorie = 113, .fixe = MotFixeIl, .genre = 1, .nombre = 1}, true},
      {EstMotIlEtGenreEgal1EtNombreEgal1, {.categorie = 113, .fixe = MotFixeIl, .genre = 1, .nombre = 2}, false},
      {EstPronomIlFeminin, {.categorie = 113, .fixe = MotFixeIl, .genre = 2}, true},
      {EstPronomIlFeminin, {.categorie = 113, .fixe = MotFixeIl, .genre = 3}, false},
      {EstPronomIlFeminin, {.categorie = 113, .genre = 2}, true},
      {EstPronomIlMasculin, {.categorie = 113, .fixe = MotFixeIl, .genre = 1}, true},
      {EstPronomIlMasculin, {.categorie = 113, .fixe = MotFixeIl, .genre = 2}, false},
      {EstMotJamais, {.categorie = 21, .fixe = MotFixeJamais}, true},
      {EstMotJamais, {.categorie = 21, .fixe = MotFixeNe}, false},
      {EstMotFortAdv, {.categorie = 35, .fixe = MotFixeFortAdv}, true},
      {EstMotFortAdv, {.categorie = 51, .texte = "fort"}, false},
      {EstMotVite, {.categorie = 35, .fixe = MotFixeVite}, true},
      {EstMotVite, {.categorie = 35, .fixe = MotFixeTot}, false},
      {EstCategParmiMotsOutils, {.categorie = 35, .fixe = 393}, false},  // «oui»
      {EstCategParmiMotsOutils, {.categorie = 35, .fixe = MotFixeNonAdv}, false},
      {EstCategParmiMotsOutils, {.categorie = 35, .fixe = MotFixeTres}, true},
      {EstCategParmiMotsOutils, {.categorie = 71, .fixe = 1385}, false},  // «un»
      {EstCategParmiMotsOutils, {.categorie = 71, .texte = "deux"}, true},
      {EstCategParmiMotsOutils, {.categorie = 717}, true},
      {EstCategParmiMotsOutils, {.categorie = 45}, false},
      {EstCategParmiMotsOutils, {.categorie = 68}, false},
      {EstCategParmiMotsOutils, {.categorie = 206}, false},
      {EstMotAvoirEtCategAuxiliaire206, {.categorie = 206, .fixe = MotFixeAvoir}, true},
      {EstMotAvoirEtCategAuxiliaire206, {.categorie = 151, .fixe = MotFixeAvoir}, false},
      {EstMotDernierAdjOuMotProchainEtAutres2, {.categorie = 208, .fixe = MotFixePasser}, true},
      {EstMotDernierAdjOuMotProchainEtAutres2, {.categorie = 151, .fixe = MotFixePasser}, false},
      {EstAdjectifTrait2509Ou2510, {.categorie = 51, .traits = {2510}}, true},
      {EstAdjectifTrait2509Ou2510, {.categorie = 45, .traits = {2510}}, false},
      {EstCategPronomPossessifMasculin, {.categorie = 123, .genre = 3}, true},
      {EstCategPronomPossessifMasculin, {.categorie = 123, .genre = 2}, false},
      {EstConjonction, {.categorie = 157}, true},
      {EstConjonction, {.categorie = 45}, false},
      {EstMotNoirPluriel, {.categorie = 51, .fixe = 161, .nombre = 2}, true},
      {EstMotNoirPluriel, {.categorie = 51, .fixe = 161, .nombre = 3}, false},
      {EstMotOuConjOrigine0, {.categorie = 164, .fixe = 474}, true},
      {EstMotOuConjOrigine0, {.categorie = 164, .fixe = 474, .origine = 2}, false},
      {EstMotCeSeOuDeterminantPluriel, {.categorie = 53, .fixe = 487, .nombre = 2}, true},
      {EstMotCeSeOuDeterminantPluriel, {.categorie = 53, .fixe = 487, .nombre = 3}, false},
      {EstPronomLeDrapeauMorpho4SansDrapeau2, {.categorie = 148, .morpho = 0x10}, true},
      {EstPronomLeDrapeauMorpho4SansDrapeau2, {.categorie = 148, .morpho = 0x14}, false},
      {EstAdverbeOuComparatifProbable, {.categorie = 36, .pourcentage = 78}, true},
      {EstAdverbeOuComparatifProbable, {.categorie = 36, .pourcentage = 77}, false},
      {EstAdverbeOuComparatifProbable, {.categorie = 35, .traits = {1224}}, false},
      {EstCategAdjectif51EtPourcentageSup77EtGenreEgal2SaufLectureDouteuse, {.categorie = 51, .genre = 3}, false},
      {EstPronomSujetPersonnel, {.categorie = 113, .fixe = MotFixeJe, .morpho = 0x10}, true},
      {EstPronomSujetPersonnel, {.categorie = 113, .fixe = MotFixeJe}, false},
      {EstPronomSujetPersonnel, {.categorie = 113, .fixe = MotFixeIl, .genre = 3, .morpho = 0x10}, false},
      {EstPronomSujetPersonnel, {.categorie = 108, .fixe = MotFixeVousPronPers1404, .morpho = 0x10}, true},
      {EstMotSoussigner, {.categorie = 151, .fixe = MotFixeSoussigner}, true},
      {EstMotSoussigner, {.categorie = 151, .fixe = MotFixeSuivre}, false},
      {EstVerbeFiltreEtMotSuivreEtModesBit1EtAutres,
       {.categorie = 151, .fixe = MotFixeSuivre, .nombre = 1, .modes = 1, .temps = 1, .personnes = 1},
       true},
      {EstVerbeFiltreEtMotSuivreEtModesBit1EtAutres,
       {.categorie = 151, .fixe = MotFixeSuivre, .nombre = 3, .modes = 1, .temps = 1, .personnes = 1},
       false},
      {EstVerbeFiltreEtMotSuivreEtModesBit1EtAutres,
       {.categorie = 151, .fixe = MotFixeSuivre, .nombre = 1, .modes = 1, .temps = 2, .personnes = 3},
       false},
      {EstVerbeFiltreEtMotSuivreEtModesBit1EtAutres,
       {.categorie = 151, .fixe = MotFixeSuivre, .nombre = 1, .modes = 16, .temps = 1, .personnes = 1},
       false},
      {EstTrait1177EtAbreviation, {.categorie = 83, .traits = {1177, 337}}, true},
      {EstTrait1177EtAbreviation, {.categorie = 83, .traits = {1177}}, false},
      {EstTrait1177EtAbreviation, {.categorie = 83, .traits = {338}}, false},
  };
  for (const auto& c : cas) EXPECT_EQ(c.predicat(l.Ajoute(c.lecture)), c.attendu) << c.lecture.fixe;
  // A null reading must give false in these two predicates, not a crash.
  EXPECT_FALSE(EstMotIlMasculinSingulierSiPresent(nullptr));
  EXPECT_FALSE(EstIlMasculinSingulierOuNeApresIl(nullptr));

  Lectures ils({"ils", "«", "ne"});
  ils.Ajoute({.categorie = 113, .fixe = MotFixeIl, .genre = 1, .nombre = 2});
  // The quotation mark fills the position between «ils» and «ne», so the check passes only if the
  // search to the left steps over it.
  ils.Ajoute({.categorie = 176, .position = 1});
  EXPECT_TRUE(EstMotNeApresIlsMasculin(ils.Ajoute({.categorie = 20, .position = 2, .fixe = MotFixeNe})));
}

// Both predicates want category 69. The value 1 in category 71 and the value 2 in category 45 fail
// them both. Zero is non-unitary but not a day, and 31 and 32 fix the upper bound of the day
// range.
TEST(PredicatsLectures, NombresSelonLeurValeur) {
  Lectures l({"x"});
  // 1 is the unit, 1 to 31 a day of the month.
  const struct {
    std::uint16_t categorie;
    std::int64_t valeur;
    bool nonUnitaire, jour;
  } nombres[] = {{69, 1, false, true}, {69, 0, true, false}, {69, 31, true, true},
                 {69, 32, true, false}, {71, 1, false, false}, {45, 2, false, false}};
  for (const auto& n : nombres) {
    Mot* m = l.Ajoute({.categorie = n.categorie});
    // The value is not part of the description passed to Ajoute, so it is set on the reading
    // afterwards, before either predicate reads it.
    m->MetsValeurNumerique(n.valeur);
    EXPECT_EQ(EstNombreNonUnitaire(m), n.nonUnitaire) << n.categorie << " " << n.valeur;
    EXPECT_EQ(EstNombre69Entre1Et31(m), n.jour) << n.categorie << " " << n.valeur;
  }
}

// «que», «même que», «aussi que», «pas que», «que ce soit»: the readings to the right decide.
TEST(PredicatsLectures, QueEtSesVoisins) {
  {
    Lectures l({"même", "que"});
    Mot* meme = l.Ajoute({.categorie = 35, .fixe = MotFixeMemeAdv});
    Mot* que = l.Ajoute({.categorie = 170, .position = 1});
    EXPECT_TRUE(EstCategQueOuMemeAussiQue(meme));
    EXPECT_TRUE(EstCategQueOuMemeAussiQue(que));
    // This adverb shares position 1 with «que». Another reading at the same position is not a
    // right-hand neighbour, so it does not help «très» pass.
    EXPECT_FALSE(EstCategQueOuMemeAussiQueOuPasQue(l.Ajoute({.categorie = 35, .position = 1, .fixe = MotFixeTres})));
  }
  {
    Lectures l({"pas", "que"});
    Mot* pas = l.Ajoute({.categorie = 21, .fixe = MotFixePasAdvNeg});
    l.Ajoute({.categorie = 170, .position = 1});
    // «pas» followed by «que» separates the two predicates: the narrow one refuses it and the one
    // with OuPasQue in its name accepts it.
    EXPECT_FALSE(EstCategQueOuMemeAussiQue(pas));
    EXPECT_TRUE(EstCategQueOuMemeAussiQueOuPasQue(pas));
  }
  {
    Lectures l({"que", "ce", "soit"});
    Mot* que = l.Ajoute({.categorie = 170});
    l.Ajoute({.categorie = 122, .position = 1, .fixe = MotFixeCePronDem1393});
    // «que ce» without a verb is not enough. The same call gives true once «soit» is added, so the
    // answer follows the current readings and must not be kept from one call to the next.
    EXPECT_FALSE(EstQueDeQueCeSoit(que));
    // Mode 2 with person 4 and number 1 describes the subjunctive third person singular, the form
    // «soit» has in this phrase.
    l.Ajoute({.categorie = 151, .position = 2, .fixe = MotFixeEtreV, .nombre = 1, .modes = 2, .temps = 1,
              .personnes = 4});
    EXPECT_TRUE(EstQueDeQueCeSoit(que));
  }
}

// A locution ending in «à», «de», «que», «où» or «si» asks for that word after it.
TEST(PredicatsLectures, ElementAttenduApresLaLocution) {
  // The texts are the same in all rows, so the category of the locution decides what is expected:
  // 12 wants category 5, 14 wants 6, 17 wants 170, and 10 wants 171 but not 170. The right
  // category is not always enough: after 57, category 6 is refused when its origin is 3.
  const struct {
    std::uint16_t locution;
    Lu suivant;
    bool attendu;
  } cas[] = {
      {12, {.categorie = 5, .position = 1}, true},
      {14, {.categorie = 6, .position = 1}, true},
      {57, {.categorie = 6, .position = 1, .origine = 3}, false},
      {17, {.categorie = 170, .position = 1}, true},
      {16, {.categorie = 34, .position = 1, .fixe = MotFixeOuPronRelAdv}, true},
      {10, {.categorie = 171, .position = 1}, true},
      {10, {.categorie = 170, .position = 1}, false},
      {11, {.categorie = 6, .position = 1}, false},
  };
  for (const auto& c : cas) {
    // A new sentence per row keeps position 1 down to one candidate. In a shared sentence, a word
    // left by an earlier row could satisfy the one-argument form below.
    Lectures l({"grâce", "x"});
    Mot* locution = l.Ajoute({.categorie = c.locution});
    Mot* suivant = l.Ajoute(c.suivant);
    EXPECT_EQ(EstSuiviDeMotAttenduApres(suivant, locution), c.attendu) << c.locution;
    // This form is given no candidate and looks to the right of the locution itself; it must agree
    // with the two-argument form.
    EXPECT_EQ(EstSuiviDeMotAttenduApres(locution), c.attendu) << c.locution;
  }
}

// An intensifying adverb takes the quantity word of its own trait before «de».
TEST(PredicatsLectures, AdverbeIntensifSuiviDeQuantifieur) {
  Lectures l({"trop", "peu", "de"});
  Mot* trop = l.Ajoute({.categorie = 35, .traits = {1039}, .fixe = MotFixeTrop});
  Mot* bien = l.Ajoute({.categorie = 35, .traits = {1039}, .fixe = MotFixeBienAdv});
  // This reading has the fixed word «trop» but not trait 1039, which shows that the word without
  // the trait is refused. The three adverbs share position 0 and so see the same words to their
  // right.
  Mot* sans = l.Ajoute({.categorie = 35, .fixe = MotFixeTrop});
  l.Ajoute({.categorie = 55, .position = 1, .traits = {1084}});
  EXPECT_FALSE(EstAdverbeIntensifSuiviDeQuantifieur(trop));  // no «de» yet
  l.Ajoute({.categorie = 6, .position = 2, .fixe = MotFixeDePrep});
  EXPECT_TRUE(EstAdverbeIntensifSuiviDeQuantifieur(trop));
  EXPECT_FALSE(EstAdverbeIntensifSuiviDeQuantifieur(bien));  // «bien» asks for trait 1086
  EXPECT_FALSE(EstAdverbeIntensifSuiviDeQuantifieur(sans));
}

TEST(PredicatsLectures, GenreLibreSelonLaRegion) {
  static int region = 0;
  InstalleLecteurReglagesMots({[](const ContextePerso&) { return region; }, nullptr});
  ContextePerso contexte;
  Lectures l({"mot"}, &contexte);
  EXPECT_TRUE(l.Ajoute({.categorie = 45, .traits = {2028}})->ATrait2028Ou2029Actif());
  EXPECT_FALSE(l.Ajoute({.categorie = 45})->ATrait2028Ou2029Actif());
  // The context and the sentence stay the same and only the setting changes: trait 2028 is active
  // with region 0, and 2029 with region 3.
  region = 3;
  EXPECT_TRUE(l.Ajoute({.categorie = 45, .traits = {2029}})->ATrait2028Ou2029Actif());
  EXPECT_FALSE(l.Ajoute({.categorie = 45})->ATrait2028Ou2029Actif());
  InstalleLecteurReglagesMots({});
}

TEST(PredicatsLectures, GroupeDeCategories730) {
  // The group masks are shared by the whole process and must exist before the group predicate is
  // called. The guard lets this test run alone or after another one that has already built them.
  if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  Lectures l({"x"});
  EXPECT_TRUE(EstGroupeCateg730(l.Ajoute({.categorie = 90})));
  EXPECT_TRUE(EstGroupeCateg730(l.Ajoute({.categorie = 71})));  // through the numbers' group
  EXPECT_FALSE(EstGroupeCateg730(l.Ajoute({.categorie = 45})));
}

// Category 151 is common to all rows, so the masks alone decide. Mode 16 fails the verb filter,
// but 48, which is 32 + 16, passes it, so the extra bit is enough. The plural subjunctive wants
// mode 2 exactly and refuses 3, which is 2 + 1.
TEST(PredicatsLectures, MasquesDesFormesVerbales) {
  Lectures l({"x"});
  const struct {
    bool (*predicat)(Mot*);
    // Persons are bits too: 1, 2 and 4 stand for first, second and third.
    std::uint8_t modes, temps, personnes, nombre;
    bool attendu;
  } cas[] = {
      {EstVerbeFiltre, 16, 0, 0, 0, false},
      {EstVerbeOuAuxiliaireModeTempsBit16, 16, 0, 0, 0, true},
      {EstVerbeFiltre, 48, 0, 0, 0, true},
      {EstVerbeOuAuxiliaireModeTempsBit16, 48, 0, 0, 0, true},
      {EstVerbeFiltreEtAutres, 1, 1, 4, 1, true},   // singular
      {EstVerbeFiltreEtAutres, 1, 1, 4, 0, true},   // unmarked number
      {EstVerbeFiltreEtAutres, 1, 1, 4, 2, true},   // third plural, present
      {EstVerbeFiltreEtAutres, 1, 4, 4, 2, false},  // third plural, future
      {EstVerbeFiltreEtAutres, 1, 1, 1, 2, false},  // first plural
      {EstVerbeEtNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1, 1, 1, 4, 1, true},
      {EstVerbeEtNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1, 1, 2, 4, 1, false},
      {EstSubjonctifTroisiemePluriel, 2, 1, 4, 2, true},
      {EstSubjonctifTroisiemePluriel, 3, 1, 4, 2, false},
      {EstPresentSingulier2Ou3, 1, 1, 2, 1, true},
      {EstPresentSingulier2Ou3, 1, 1, 1, 1, false},
      {EstVerbeOuAuxiliaire206EtModesBit8, 8, 0, 2, 2, true},
      {EstVerbeOuAuxiliaire206EtModesBit32, 16, 0, 0, 0, false},
  };
  for (const auto& c : cas) {
    Mot* m =
        l.Ajoute({.categorie = 151, .nombre = c.nombre, .modes = c.modes, .temps = c.temps, .personnes = c.personnes});
    EXPECT_EQ(c.predicat(m), c.attendu) << int(c.modes) << " " << int(c.temps) << " " << int(c.personnes) << " "
                                        << int(c.nombre);
  }
}

// Several rows come in pairs that differ in one field. Category 6 passes as «de» with origin 7 but
// not 3; trait 1066 needs number 1 and refuses 3; morpho bit 2 turns an accepted masculine
// singular into a refusal. The feminine test accepts gender 3, so it looks for the bit and not for
// equality, but origin 2 rules the reading out.
TEST(PredicatsLectures, SortesDeDeterminants) {
  Lectures l({"x"});
  const struct {
    bool (*predicat)(Mot*);
    Lu lecture;
    bool attendu;
  } cas[] = {
      {EstCategDeterminant53, {.categorie = 53}, true},
      {EstCategDeterminant53, {.categorie = 55}, false},
      {EstCategDeterminantRelatif, {.categorie = 81}, true},
      {EstDeterminantOuCardinalOuDe, {.categorie = 6}, true},
      {EstDeterminantOuCardinalOuDe, {.categorie = 5}, false},
      {EstCategDeterminant53OuDe, {.categorie = 6, .origine = 3}, false},
      {EstCategDeterminant53OuDe, {.categorie = 6, .origine = 7}, true},
      {EstCardinalOuNombreOuTrait1074, {.categorie = 53, .traits = {1080}, .nombre = 1}, true},
      {EstCardinalOuNombreOuTrait1074, {.categorie = 53, .traits = {1080}, .nombre = 2}, false},
      {EstCategDeterminant53EtTrait1066EtNombreEgal1, {.categorie = 53, .traits = {1066}, .nombre = 1}, true},
      {EstCategDeterminant53EtTrait1066EtNombreEgal1, {.categorie = 53, .traits = {1066}, .nombre = 3}, false},
      {EstDeterminantTrait1066MasculinSingulier, {.categorie = 53, .traits = {1066}, .genre = 1, .nombre = 1}, true},
      {EstDeterminantTrait1066MasculinSingulier,
       {.categorie = 53, .traits = {1066}, .genre = 1, .nombre = 1, .morpho = 1u << 2},
       false},
      {EstTrait1064EtNombreEgal1EtGenreEgal2, {.categorie = 45, .traits = {1064}, .genre = 2, .nombre = 1}, true},
      {EstMotQuelDetOrigine2PourcentageMax, {.categorie = 61, .fixe = MotFixeQuelDetExclam, .origine = 2}, true},
      {EstMotQuelDetOrigine2PourcentageMax,
       {.categorie = 61, .fixe = MotFixeQuelDetExclam, .pourcentage = 127, .origine = 2},
       false},
      {EstQuantifiant, {.categorie = 53, .fixe = MotFixeChaque}, true},
      {EstQuantifiant, {.categorie = 129, .traits = {1090}}, true},
      {EstQuantifiant, {.categorie = 129}, false},
      {EstAdjectifOuDeterminantPrenominal, {.categorie = 51, .traits = {997}}, true},
      {EstAdjectifOuDeterminantPrenominal, {.categorie = 51}, false},
      {EstAdjectifOuDeterminantFeminin, {.categorie = 208, .genre = 3}, true},
      {EstAdjectifOuDeterminantFeminin, {.categorie = 208, .genre = 3, .origine = 2}, false},
  };
  for (const auto& c : cas) EXPECT_EQ(c.predicat(l.Ajoute(c.lecture)), c.attendu) << c.lecture.categorie;

  // The determiner «de» whatever its case or elision, read on its dictionary form.
  Lectures de({"De", "d’", "de", "des"});
  EXPECT_TRUE(EstDeterminantDe(de.Ajoute({.categorie = 53, .forme = "de"})));
  EXPECT_TRUE(EstDeterminantDe(de.Ajoute({.categorie = 53, .position = 1, .forme = "de"})));
  // The spelling is «de» here, but category 6 is the preposition, so the determiner test refuses
  // it.
  EXPECT_FALSE(EstDeterminantDe(de.Ajoute({.categorie = 6, .position = 2})));
  EXPECT_FALSE(EstDeterminantDe(de.Ajoute({.categorie = 53, .position = 3})));
  EXPECT_FALSE(EstDeterminantDe(nullptr));

  Lectures a({"à", "le"});
  a.Ajoute({.categorie = 5});
  // «à» is at position 0 for both checks, so the difference comes from morpho: bit 0 set passes,
  // and the same determiner without it is refused.
  EXPECT_TRUE(EstDeterminantSingulierApresA(
      a.Ajoute({.categorie = 53, .position = 1, .traits = {1066}, .nombre = 1, .morpho = 1})));
  EXPECT_FALSE(
      EstDeterminantSingulierApresA(a.Ajoute({.categorie = 53, .position = 1, .traits = {1066}, .nombre = 1})));
  // The capital «À» given as the text makes the reading fail, while the same category with the
  // sentence's own «à» passes next.
  EXPECT_FALSE(EstDeterminantOuPrepositionSaufMajuscules(a.Ajoute({.categorie = 5, .texte = "À"})));
  EXPECT_TRUE(EstDeterminantOuPrepositionSaufMajuscules(a.Ajoute({.categorie = 5})));
}

TEST(PredicatsLectures, NomProbable) {
  Lectures l({"x"});
  // These fixed words are refused as probable nouns even in category 45.
  for (NoMotFixe fixe : {MotFixePasN, MotFixeNonN, MotFixeToutN, MotFixeEstN})
    EXPECT_FALSE(EstNomProbable(l.Ajoute({.categorie = 45, .fixe = fixe}))) << fixe;
  EXPECT_FALSE(EstNomProbable(l.Ajoute({.categorie = 45, .pourcentage = 77})));
  EXPECT_TRUE(EstNomProbable(l.Ajoute({.categorie = 45, .pourcentage = 78})));
  EXPECT_FALSE(EstNomProbable(l.Ajoute({.categorie = 45, .traits = {1128}})));  // nothing to the left

  // With trait 1128 a determiner must stand within three occupied positions to the left.
  Lectures proche({"le", "grand", "mot"});
  proche.Ajoute({.categorie = 53});
  proche.Ajoute({.categorie = 51, .position = 1});
  EXPECT_TRUE(EstNomProbable(proche.Ajoute({.categorie = 45, .position = 2, .traits = {1128}})));
  Lectures loin({"le", "a", "b", "c", "mot"});
  loin.Ajoute({.categorie = 53});
  // Three occupied positions separate «le» at 0 from the noun at 4, which puts the determiner one
  // step too far. In the sentence before, it stood two steps away and was found.
  for (int p = 1; p <= 3; ++p) loin.Ajoute({.categorie = 51, .position = p});
  EXPECT_FALSE(EstNomProbable(loin.Ajoute({.categorie = 45, .position = 4, .traits = {1128}})));

  // The gender is passed by pointer as a mask. The feminine reading, 2, shares a bit with 3 and
  // passes, and shares none with 0 and fails.
  const std::uint8_t deux = 3, aucun = 0;
  Mot* feminin = l.Ajoute({.categorie = 45, .genre = 2});
  EXPECT_TRUE(EstNomProbableSaufMotEstNEtGenre(feminin, &deux));
  EXPECT_FALSE(EstNomProbableSaufMotEstNEtGenre(feminin, &aucun));
}

// A predicate handed to a word search is called once per candidate reading, never without one.
TEST(PredicatsLectures, UnAppelParLectureCandidate) {
  Lectures l({"de", "la", "maison"});
  Mot* de = l.Ajoute({.categorie = 6});
  l.Ajoute({.categorie = 53, .position = 1});
  l.Ajoute({.categorie = 148, .position = 1});
  l.Ajoute({.categorie = 45, .position = 2});
  // The counters are static so that the lambda can use them without a capture, which it needs to
  // be passed as a plain function.
  static int appels = 0, absents = 0;
  // Static locals are initialised once per process, so this reset is what keeps the counts right
  // when the test is repeated in one run.
  appels = absents = 0;
  auto compte = [](Mot* m) {
    ++appels;
    absents += m == nullptr;
    // Refusing every reading keeps the search from stopping at the first candidate, so it ends
    // with null and the count covers all the readings it offers.
    return false;
  };
  EXPECT_EQ(de->TrouveMotADroite(compte, false, true), nullptr);
  // Three readings stand to the right, but the expected count is 2, which matches the two readings
  // of «la» at position 1; the noun at position 2 is not offered.
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(absents, 0);
}

// The possessor person of attribute 442 («mon» 1 … «leur» 6) is one bit per
// value: the third person singular is 4, the third person plural 32.
TEST(PredicatsLectures, PersonneDuPossesseur) {
  // The expected bit is 1 shifted left by the key minus one: key 3 gives 1 << 2 = 4 and key 6
  // gives 1 << 5 = 32.
  const std::pair<std::int64_t, std::uint8_t> cas[] = {{1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 16}, {6, 32}};
  for (const auto& [cle, bit] : cas) {
    Lectures l({"leur"});
    // The dictionary's list form of the value: one key.
    const ValeurTrait valeur = ValeurTrait::Liste({{ValeurTrait::Entree::kEntier, cle, {}, 0, 0, {}}});
    // The list holds a single entry, so the result comes from that entry's key, not from the
    // number of entries.
    Mot* m = l.Ajoute({.categorie = 53, .traits = {1072}, .valeurs = {{442, valeur}}});
    EXPECT_EQ(m->DonneValeurAttribut442(), bit) << cle;
  }
}

}  // namespace
