// Word predicates of the adjective, pronoun, adverb, conjunction, auxiliary,
// number, verb-form, «que» and text-form families, on readings placed in a
// sentence: the tables of each family, then the neighbour searches.
#include <gtest/gtest.h>

#include "lectures_essai.h"
#include "table_predicats_essai.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "reglages/services_reglages.h"

namespace {

using essai::Lectures;
using essai::Lu;

using essai::VerifieSeul;

// Gender is a bit mask: 1 for masculine, 2 for feminine, 3 for both. The predicates do not treat
// mask 3 alike, so its rows must not be merged: EstAdjectifTrait1000Ou1005ProbableFeminin accepts
// it because the feminine bit is set, while EstAdjectifOuParticipeProbableFeminin refuses it.
TEST(PredicatsFamillesLectures, AdjectifsSelonTraitsGenreEtOrigine) {
  // Neighbouring rows mostly differ by one field, so that a failure points to one condition.
  // Origin is not read the same way everywhere: with trait 1000, origin 3 fails and origin 6
  // passes, yet origin 6 makes EstAdjectifSansTrait1004Ni1226Feminin fail.
  VerifieSeul({
      {P(EstAdjectifProbableMasculinSansLecturePreposition), {.categorie = 51, .genre = 1}, true},
      // Both genders: the gender mask must be exactly 1.
      {P(EstAdjectifProbableMasculinSansLecturePreposition), {.categorie = 51, .genre = 3}, false},
      {P(EstAdjectifProbableMasculinSansLecturePreposition), {.categorie = 51, .genre = 1, .pourcentage = 77}, false},
      {P(EstAdjectifTrait1000Ou1005ProbableFeminin), {.categorie = 51, .traits = {1000}, .genre = 2}, true},
      {P(EstAdjectifTrait1000Ou1005ProbableFeminin), {.categorie = 51, .traits = {1005}, .genre = 3}, true},
      {P(EstAdjectifTrait1000Ou1005ProbableFeminin), {.categorie = 51, .traits = {1000}, .genre = 1}, false},
      {P(EstAdjectifTrait1000Ou1005ProbableMasculin), {.categorie = 51, .traits = {1005}, .genre = 1}, true},
      {P(EstAdjectifTrait1000Ou1005ProbableMasculin), {.categorie = 51, .genre = 1}, false},
      {P(EstAdjectifTrait1000Ou1005Probable), {.categorie = 51, .traits = {1000}, .origine = 3}, false},
      {P(EstAdjectifTrait1000Ou1005Probable), {.categorie = 51, .traits = {1000}, .origine = 6}, true},
      {P(EstAdjectifTrait1000Ou1005Probable), {.categorie = 51, .traits = {1000, 1224}}, false},
      // No percentage test, but doubtful readings and traits 1004, 1226 fail.
      {P(EstAdjectifSansTrait1004Ni1226), {.categorie = 51, .pourcentage = 10}, true},
      {P(EstAdjectifSansTrait1004Ni1226), {.categorie = 51, .traits = {1004}}, false},
      {P(EstAdjectifSansTrait1004Ni1226), {.categorie = 51, .traits = {1226}}, false},
      {P(EstAdjectifSansTrait1004Ni1226), {.categorie = 51, .traits = {1227}}, false},
      {P(EstAdjectifSansTrait1004Ni1226Feminin), {.categorie = 51, .genre = 2}, true},
      {P(EstAdjectifSansTrait1004Ni1226Feminin), {.categorie = 51, .genre = 2, .origine = 6}, false},
      {P(EstAdjectifSansTrait1004Ni1226Masculin), {.categorie = 51, .genre = 2}, false},
      {P(EstAdjectifTrait997SansInfoFlexion1547), {.categorie = 51, .traits = {997}}, true},
      {P(EstAdjectifTrait997SansInfoFlexion1547), {.categorie = 51, .traits = {997}, .infos = {1547}}, false},
      {P(EstAdjectifTrait997SansInfoFlexion1547), {.categorie = 51, .traits = {997}, .origine = 2}, false},
      {P(EstNomOuAdjectifProbableSansLexieDrapeau3), {.categorie = 45}, true},
      {P(EstNomOuAdjectifProbableSansLexieDrapeau3), {.categorie = 208}, false},
      {P(EstNomOuAdjectifProbableSansLexieDrapeau3), {.categorie = 51, .pourcentage = 77}, false},
      {P(EstAdjectifOuParticipeProbableFeminin), {.categorie = 208, .genre = 2}, true},
      {P(EstAdjectifOuParticipeProbableFeminin), {.categorie = 51, .genre = 3}, false},
      // «1» as a feminine determiner is non-unit through its gender only.
      {P(EstNombreNonUnitaireOuFeminin), {.categorie = 53, .genre = 2}, true},
      {P(EstNombreNonUnitaireOuFeminin), {.categorie = 53, .genre = 3}, false},
      {P(EstNombreNonUnitaireOuFeminin), {.categorie = 51, .traits = {1005}, .genre = 2}, true},
      {P(EstNombreNonUnitaireOuFeminin), {.categorie = 51, .genre = 2}, false},
  });
}

// For category 69 the numeric value decides, not the gender: 3 and 0 are non-unit, and 1 is
// refused with gender 2 as well as with gender 1. This differs from category 53, where gender 2
// alone is enough.
TEST(PredicatsFamillesLectures, NombreNonUnitaireSelonSaValeur) {
  // All four readings are added to this one sentence without a position, so they share a span.
  // Each answer must therefore come from the reading passed to the predicate, not from the others
  // beside it.
  Lectures l({"1"});
  // Only the first row names std::tuple. It fixes the element type deduced for the whole list, and
  // the later braces convert to it, so whichever row comes first has to keep the explicit type.
  for (const auto& [valeur, genre, attendu] : {std::tuple{3, 1, true}, {0, 2, true}, {1, 2, false}, {1, 1, false}}) {
    // The tuple holds the gender as an int. The cast is needed because narrowing an int variable
    // to std::uint8_t inside braces does not compile.
    Mot* m = l.Ajoute({.categorie = 69, .genre = static_cast<std::uint8_t>(genre)});
    // The value is set on the stored reading after it has been added, and must be there before the
    // predicate is called on the next line.
    m->MetsValeurNumerique(valeur);
    EXPECT_EQ(EstNombreNonUnitaireOuFeminin(m), attendu) << valeur << "/" << genre;
  }
}

// The same adjective reading is tested twice and is not modified in between. The answer changes
// because the predicate looks at the other readings of the span at the time of the call.
TEST(PredicatsFamillesLectures, AdjectifProbableMasculinAvecLecturePrepositionDeMemeEtendue) {
  Lectures l({"sauf"});
  Mot* adjectif = l.Ajoute({.categorie = 51, .genre = 1});
  EXPECT_TRUE(EstAdjectifProbableMasculinSansLecturePreposition(adjectif));
  // Category 4 is the preposition. Added without a position, it lands on the same span as the
  // adjective, which is enough to make the masculine test fail.
  l.Ajoute({.categorie = 4});
  EXPECT_FALSE(EstAdjectifProbableMasculinSansLecturePreposition(adjectif));
}

// The capital of «Pire» is explained at the start of the sentence only.
TEST(PredicatsFamillesLectures, PireAvecMajuscule) {
  // The reading's text keeps the capital while its form is lower case. At position 0 this
  // difference is accepted.
  Lectures debut({"Pire", "encore"});
  EXPECT_TRUE(EstMotPireOuMieuxSansMajusculeSignificative(
      debut.Ajoute({.categorie = 51, .fixe = 181, .texte = "Pire", .forme = "pire"})));
  Lectures milieu({"encore", "Pire"});
  // A reading is placed at position 0 so that «Pire» really has a word before it and cannot pass
  // for the start of the sentence.
  milieu.Ajoute({.categorie = 35});
  EXPECT_FALSE(EstMotPireOuMieuxSansMajusculeSignificative(
      milieu.Ajoute({.categorie = 51, .position = 1, .fixe = 181, .texte = "Pire", .forme = "pire"})));
  // This reading carries its own text, «mieux», which has no capital. It therefore passes at
  // position 1, the very place where «Pire» has just failed.
  EXPECT_TRUE(EstMotPireOuMieuxSansMajusculeSignificative(
      milieu.Ajoute({.categorie = 51, .position = 1, .fixe = MotFixeMieuxAdvCompar, .texte = "mieux"})));
}

// The two arguments do not play the same role: the first must carry trait 1000, the second is only
// compared by its form. Swapping them in a caller changes the answer.
TEST(PredicatsFamillesLectures, AdjectifDeFormeApparentee) {
  Lectures l({"grand"});
  // The helper adds each adjective to the same sentence and returns the stored reading, so that
  // one reference can be compared with several candidates.
  auto adjectif = [&](const char* casse, const char* forme, std::vector<std::uint16_t> traits) {
    Mot* m = l.Ajoute({.categorie = 51, .traits = traits, .texte = casse, .forme = forme});
    // The saved form is set apart from the text and the form because Ajoute is not given it here.
    // Each call below passes equal strings for all three, so a row means the same whichever of
    // them is compared.
    m->MetsFormeSauvee(kdt::ChaineN(casse));
    return m;
  };
  Mot* grand = adjectif("grand", "grand", {1000});
  EXPECT_TRUE(EstAdjectifDeFormeApparentee(grand, adjectif("grand", "grand", {})));
  // «grande» is «grand» plus one letter, and such an extension counts as related.
  EXPECT_TRUE(EstAdjectifDeFormeApparentee(grand, adjectif("grande", "grande", {})));
  // The longer form is a hyphenated compound: no.
  EXPECT_FALSE(EstAdjectifDeFormeApparentee(grand, adjectif("grand-mère", "grand-mère", {})));
  // «gros» shares only its first two letters with «grand»; a common beginning is not enough when
  // neither form extends the other.
  EXPECT_FALSE(EstAdjectifDeFormeApparentee(grand, adjectif("gros", "gros", {})));
  // Both forms are equal here and the second reading has trait 1000, yet the answer is false: the
  // trait is required on the first argument.
  Mot* sansTrait = adjectif("grand", "grand", {});
  EXPECT_FALSE(EstAdjectifDeFormeApparentee(sansTrait, grand));
}

// A noun whose same-position alternative is a probable third-person verb.
TEST(PredicatsFamillesLectures, NomOuAdjectifFaceAUnVerbeDeMemePosition) {
  // One noun reading is questioned three times while the sentence grows around it, so the order of
  // the additions is part of the test.
  Lectures seul({"porte", "bien"});
  Mot* nom = seul.Ajoute({.categorie = 45});
  EXPECT_TRUE(EstNomOuAdjectifProbableHorsSeulMeme(nom));
  // Persons are a mask too: 1, 2 and 4 stand for the first, second and third. This singular
  // third-person verb shares the noun's position and makes the noun reading fail.
  seul.Ajoute({.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4});
  EXPECT_FALSE(EstNomOuAdjectifProbableHorsSeulMeme(nom));
  // A verb reading at position 1 makes the noun acceptable again, although the verb at position 0
  // is still there. The predicate thus looks at the word on the right before it lets the verb of
  // the same position win.
  seul.Ajoute({.categorie = 151, .position = 1, .modes = 1, .temps = 1, .personnes = 4});
  EXPECT_TRUE(EstNomOuAdjectifProbableHorsSeulMeme(nom));

  // No verb is involved here. The adjective «même» at the same position is enough to refuse the
  // noun reading.
  Lectures meme({"même"});
  Mot* nomMeme = meme.Ajoute({.categorie = 45});
  meme.Ajoute({.categorie = 51, .fixe = MotFixeMemeAdj});
  EXPECT_FALSE(EstNomOuAdjectifProbableHorsSeulMeme(nomMeme));
}

// The word «en» has opposite effects. After «il» it is required: «il en soit» passes and «il soit»
// fails. After «ce» it is refused: «ce soit» passes and «ce en soit» fails.
TEST(PredicatsFamillesLectures, CeOuIlEnSuiviDeEtre) {
  const Lu soit{.categorie = 151, .fixe = 1671, .nombre = 1, .modes = 2, .temps = 1, .personnes = 4};
  Lectures ilEn({"il", "en", "soit"});
  Mot* il = ilEn.Ajoute({.categorie = 113, .fixe = 1408});
  ilEn.Ajoute({.categorie = 146, .position = 1});
  // The template is constant and has no position, so a copy is moved from sentence to sentence.
  // Its position must be set before each Ajoute and must match the word «soit» in that sentence.
  Lu etre = soit;
  etre.position = 2;
  ilEn.Ajoute(etre);
  EXPECT_TRUE(EstCeOuIlEnSuiviDeEtre(il));

  Lectures ilSeul({"il", "soit"});
  Mot* il2 = ilSeul.Ajoute({.categorie = 113, .fixe = 1408});
  // This position also serves the «ce soit» sentence below, which adds the same copy without
  // setting it again. Reordering the blocks would put the verb on the wrong word.
  etre.position = 1;
  ilSeul.Ajoute(etre);
  EXPECT_FALSE(EstCeOuIlEnSuiviDeEtre(il2));

  Lectures ce({"ce", "soit"});
  Mot* c = ce.Ajoute({.categorie = 122, .fixe = 1393});
  ce.Ajoute(etre);
  EXPECT_TRUE(EstCeOuIlEnSuiviDeEtre(c));

  Lectures ceEn({"ce", "en", "soit"});
  Mot* c2 = ceEn.Ajoute({.categorie = 122, .fixe = 1393});
  ceEn.Ajoute({.categorie = 146, .position = 1});
  // «en» takes position 1 again, so the verb goes back to position 2.
  etre.position = 2;
  ceEn.Ajoute(etre);
  EXPECT_FALSE(EstCeOuIlEnSuiviDeEtre(c2));
}

// The skill level changes the result for trait 1037: a reading that has it passes at level 1 and
// fails at level 2. Trait 1036 blocks it even at level 1. Trait 1451 on a single-word adverb
// passes at level 2 without any help from 1037.
TEST(PredicatsFamillesLectures, AdverbesEtHabilete) {
  // The variable is static so that a lambda without captures can read it. The lambda returns its
  // current value, which lets the loop change the level without installing the reader again.
  static int habilete = 1;
  InstalleLecteurReglagesMots({nullptr, nullptr, [](const ContextePerso&) { return habilete; }});
  // The context is declared outside the loop because the sentences receive its address; it has to
  // outlive each of them.
  ContextePerso contexte;
  const struct {
    Lu lu;
    int habilete;
    bool attendu;
  } cas[] = {
      {{.categorie = 35, .traits = {1451}}, 2, true},
      // A locution with trait 1451 falls through to the test of 1037.
      {{.categorie = 35, .traits = {1451}, .forme = "tout à fait"}, 2, false},
      {{.categorie = 35, .traits = {1451, 1037}, .forme = "tout à fait"}, 1, true},
      {{.categorie = 35, .traits = {1037}}, 2, false},
      {{.categorie = 35, .traits = {1037, 1036}}, 1, false},
      {{.categorie = 51, .traits = {1451}}, 1, false},
  };
  for (const auto& c : cas) {
    // The level is read when the predicate asks for it, so it must be set before the call below.
    // Otherwise a case would run with the level of the previous one.
    habilete = c.habilete;
    Lectures l({"mot"}, &contexte);
    EXPECT_EQ(EstAdverbeTrait1451OuTrait1037(l.Ajoute(c.lu)), c.attendu) << c.habilete;
  }
  // The reader is installed for the whole program. It is replaced by an empty one so that later
  // tests do not depend on this variable. The checks above are EXPECT and do not leave the
  // function, so this line is reached even when a case fails.
  InstalleLecteurReglagesMots({});
}

// Each predicate is asked about the left word, but its answer depends on the reading at the next
// position. The sentence is therefore filled step by step, with a check before and after the
// neighbour arrives.
TEST(PredicatsFamillesLectures, AdverbesSelonLeurVoisinDeDroite) {
  Lectures fin({"pas"});
  // Nothing follows «pas» here: the search meets the end of the sentence and answers false.
  EXPECT_FALSE(EstAdverbeNegatifProbableDevantParticipe(fin.Ajoute({.categorie = 21})));
  Lectures participe({"pas", "mangé"});
  Mot* pas = participe.Ajoute({.categorie = 21});
  participe.Ajoute({.categorie = 205, .position = 1});
  EXPECT_TRUE(EstAdverbeNegatifProbableDevantParticipe(pas));

  Lectures rienQue({"rien", "que"});
  Mot* rien = rienQue.Ajoute({.categorie = 131});
  EXPECT_TRUE(EstAdverbeOuNegatifOuIndefiniSansQue(rien));
  // The arrival of «que» (category 170) reverses the answer for «rien», which had passed just
  // before.
  rienQue.Ajoute({.categorie = 170, .position = 1});
  EXPECT_FALSE(EstAdverbeOuNegatifOuIndefiniSansQue(rien));
  // The same «que» still follows, but this reading has category 21 instead of 131 and passes. The
  // refusal concerns the indefinite reading only.
  EXPECT_TRUE(EstAdverbeOuNegatifOuIndefiniSansQue(rienQue.Ajoute({.categorie = 21})));

  // This is the reverse of «rien que»: here «que» is required, and without it «même» fails.
  Lectures memeQue({"même", "que"});
  Mot* meme = memeQue.Ajoute({.categorie = 35, .fixe = 378});
  EXPECT_FALSE(EstMotMemeOuAussiSuiviDeQue(meme));
  memeQue.Ajoute({.categorie = 170, .position = 1});
  EXPECT_TRUE(EstMotMemeOuAussiSuiviDeQue(meme));
}

TEST(PredicatsFamillesLectures, ConjonctionsCoordonnantes) {
  // Categories 164 to 167 are accepted, and 163 and 168 are tested because they lie just outside
  // that range. Categories 157 and 172 are accepted apart from it.
  for (const auto& [categorie, coordonnante] : {std::pair{157, true},
                                                {164, true},
                                                {165, true},
                                                {166, true},
                                                {167, true},
                                                {172, true},
                                                {163, false},
                                                {168, false},
                                                {155, false}}) {
    Lectures l({"et", "x"});
    EXPECT_EQ(EstCategConjonctionCoordonnante(l.Ajoute({.categorie = static_cast<std::uint16_t>(categorie)})),
              coordonnante)
        << categorie;
  }
  // The category is the same in both rows; only the slash in the form «et/ou» makes the second
  // fail.
  VerifieSeul({
      {P(EstConjonction157SansBarreOblique), {.categorie = 157}, true},
      {P(EstConjonction157SansBarreOblique), {.categorie = 157, .forme = "et/ou"}, false},
  });
  Lectures debut({"mais", "x"});
  EXPECT_TRUE(EstConjonctionCoordonnanteEnDebutDePhrase(debut.Ajoute({.categorie = 157})));
  Lectures apresVirgule({"x", ",", "mais"});
  apresVirgule.Ajoute({.categorie = 45});
  apresVirgule.Ajoute({.categorie = 184, .position = 1});
  Mot* mais = apresVirgule.Ajoute({.categorie = 157, .position = 2});
  // The category test passes first, which shows that the next refusal comes from the place of
  // «mais» after the comma and not from its category.
  EXPECT_TRUE(EstCategConjonctionCoordonnante(mais));
  EXPECT_FALSE(EstConjonctionCoordonnanteEnDebutDePhrase(mais));
}

TEST(PredicatsFamillesLectures, FormesEtMasquesDesAuxiliaires) {
  // Upper case is accepted, as «AIE» shows, but the whole text must match: «aies-tu» fails. The
  // first pair deduces const char* for the text, so literals of different lengths fit in one list.
  for (const auto& [texte, attendu] :
       {std::pair{"ai", true}, {"AIE", true}, {"aille", true}, {"aient", true}, {"ait", false}, {"aies-tu", false}}) {
    // The reading is given no text of its own, so the word of the sentence is what varies from one
    // case to the next.
    Lectures l({texte});
    EXPECT_EQ(EstFormeAiAieAientAiesAille(l.Ajoute({.categorie = 206})), attendu) << texte;
  }
  // Flag 4 is the bit 0x10, that is 1 << 4, and it counts only together with category 206 and
  // fixed word 1671. Number is compared exactly in the singular test: mask 3, singular and plural
  // at once, fails. In the last rows tense 2 alone is refused, but 3, which holds bits 1 and 2,
  // passes.
  VerifieSeul({
      {P(EstAuxiliaireEtreDrapeau4), {.categorie = 206, .fixe = 1671, .morpho = 0x10}, true},
      {P(EstAuxiliaireEtreDrapeau4), {.categorie = 206, .fixe = 1671}, false},
      {P(EstAuxiliaireEtreDrapeau4), {.categorie = 151, .fixe = 1671, .morpho = 0x10}, false},
      {P(EstTemps8Mode1Personne4Singulier),
       {.categorie = 151, .nombre = 1, .modes = 1, .temps = 8, .personnes = 4},
       true},
      {P(EstTemps8Mode1Personne4Singulier),
       {.categorie = 151, .nombre = 3, .modes = 1, .temps = 8, .personnes = 4},
       false},
      {P(EstMode1HorsTemps2NiTemps1Pluriel), {.categorie = 151, .nombre = 1, .modes = 1, .temps = 1}, true},
      {P(EstMode1HorsTemps2NiTemps1Pluriel), {.categorie = 151, .nombre = 2, .modes = 1, .temps = 1}, false},
      {P(EstMode1HorsTemps2NiTemps1Pluriel), {.categorie = 151, .nombre = 1, .modes = 1, .temps = 2}, false},
      {P(EstMode1HorsTemps2NiTemps1Pluriel), {.categorie = 151, .nombre = 1, .modes = 1, .temps = 3}, true},
  });
}

// Both predicates accept a noun with inflection info 1717 or a separator on the right, and both
// refuse other nouns. They part on a neighbour such as category 35, where only the second can rely
// on trait 3737 of the number.
TEST(PredicatsFamillesLectures, NombreEtSonVoisinDeDroite) {
  const struct {
    Lu suivant;
    bool nomOuSeparateur, ouTrait3737;
  } cas[] = {
      {{.categorie = 45, .position = 1, .infos = {1717}}, true, true},
      {{.categorie = 45, .position = 1, .infos = {1717}, .pourcentage = 70}, false, false},
      {{.categorie = 45, .position = 1}, false, false},
      {{.categorie = 184, .position = 1}, true, true},
      {{.categorie = 157, .position = 1}, true, true},
      {{.categorie = 35, .position = 1}, false, true},
  };
  for (const auto& c : cas) {
    Lectures l({"3", "x"});
    // The number has trait 3737 in each case. The false answers of the second predicate therefore
    // come from the noun that follows: trait 3737 does not make up for an unsuitable noun.
    Mot* nombre = l.Ajoute({.categorie = 69, .traits = {3737}});
    l.Ajoute(c.suivant);
    EXPECT_EQ(EstNombreSuiviDeNom1717OuSeparateur(nombre), c.nomOuSeparateur) << c.suivant.categorie;
    EXPECT_EQ(EstNombreSuiviDeSeparateurOuTrait3737SansNom(nombre), c.ouTrait3737) << c.suivant.categorie;
  }
}

// «ne vous en allez pas»: the search moves right over «ne» and the clitics.
TEST(PredicatsFamillesLectures, DeuxiemePersonnePlurielApresLesClitiques) {
  Lectures l({"ne", "vous", "en", "allez"});
  Mot* ne = l.Ajoute({.categorie = 20});
  l.Ajoute({.categorie = 147, .position = 1});
  l.Ajoute({.categorie = 146, .position = 2});
  // The search has crossed positions 0 to 2 and finds no reading at position 3 yet, so it must
  // answer false.
  EXPECT_FALSE(EstVerbeDeuxiemePersonnePlurielApresClitiques(ne));
  // Number 2 is the plural and person 2 the second. Once this verb is at position 3, the same call
  // from «ne» succeeds.
  l.Ajoute({.categorie = 151, .position = 3, .nombre = 2, .modes = 1, .temps = 1, .personnes = 2});
  EXPECT_TRUE(EstVerbeDeuxiemePersonnePlurielApresClitiques(ne));

  // A noun is not crossed like a clitic: the search stops on it and fails.
  Lectures nom({"ne", "allez"});
  Mot* ne2 = nom.Ajoute({.categorie = 20});
  nom.Ajoute({.categorie = 45, .position = 1});
  EXPECT_FALSE(EstVerbeDeuxiemePersonnePlurielApresClitiques(ne2));
}

TEST(PredicatsFamillesLectures, FormesVerbales) {
  // Mode 16 is the infinitive. The first group is recognised by the form, «aimer» against «finir»,
  // and this form stays the infinitive even on a present-tense reading. That is why the present
  // singular rows also carry «aimer».
  VerifieSeul({
      {P(EstInfinitifPremierGroupe), {.categorie = 151, .modes = 16, .forme = "aimer"}, true},
      {P(EstInfinitifPremierGroupe), {.categorie = 151, .modes = 16, .forme = "finir"}, false},
      {P(EstInfinitifPremierGroupe), {.categorie = 151, .modes = 1, .forme = "aimer"}, false},
      {P(EstInfinitifPremierGroupeSaufOrigine1A5),
       {.categorie = 151, .modes = 16, .origine = 2, .forme = "aimer"},
       false},
      {P(EstVerbePremierGroupePresentSingulier2Ou3),
       {.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 2, .forme = "aimer"},
       true},
      {P(EstVerbePremierGroupePresentSingulier2Ou3),
       {.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 1, .forme = "aimer"},
       false},
      {P(EstVerbeFiltreFormeDeuxiemePersonnePluriel),
       {.categorie = 151, .nombre = 2, .modes = 1, .temps = 1, .personnes = 2},
       true},
      {P(EstVerbeFiltreFormePremierePersonnePluriel),
       {.categorie = 151, .nombre = 2, .modes = 1, .temps = 1, .personnes = 1},
       true},
      // An infinitive is no filtered verb.
      {P(EstVerbeFiltreFormePremierePersonnePluriel),
       {.categorie = 151, .nombre = 2, .modes = 16, .personnes = 1},
       false},
      {P(EstVerbeTroisiemePersonneProbable), {.categorie = 151, .modes = 1, .temps = 1, .personnes = 4}, true},
      {P(EstVerbePersonne4OuPronomPersonnel), {.categorie = 151, .modes = 1, .personnes = 4}, true},
      {P(EstVerbePersonne4OuPronomPersonnel), {.categorie = 151, .modes = 16, .personnes = 4}, false},
      {P(EstVerbePersonne4OuPronomPersonnel), {.categorie = 148}, true},
  });
  // A reading that is not a verb reading has every inflection.
  Lectures l({"mange"});
  // A caller that needs a real verb must test the category itself, since this noun reading gets a
  // true answer.
  EXPECT_TRUE(AFormePour(l.Ajoute({.categorie = 45}), 1, 1, 4, 1));
}

TEST(PredicatsFamillesLectures, QueEtIntroducteurs) {
  // Categories 170 and 128 pass by themselves, whereas 157 needs a trait such as 2343 to count as
  // an introducing word.
  VerifieSeul({
      {P(EstCategQueQuiOuIntroducteurAvecTrait), {.categorie = 170}, true},
      {P(EstCategQueQuiOuIntroducteurAvecTrait), {.categorie = 128}, true},
      {P(EstCategQueQuiOuIntroducteurAvecTrait), {.categorie = 157, .traits = {2343}}, true},
      {P(EstCategQueQuiOuIntroducteurAvecTrait), {.categorie = 157}, false},
      // A preposition is neither a conjunction nor an introducing word.
      {P(EstCategQueQuiOuIntroducteurAvecTrait), {.categorie = 4, .traits = {2339}}, false},
  });

  // The verb is fixed at position 2, so both sentences below must keep «c'» at 1 and «que» at 3.
  const Lu est{.categorie = 151, .position = 2, .fixe = 1671, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4};
  Lectures question({"qu'est-ce que", "c'", "est", "que"});
  question.Ajoute({.categorie = 128, .fixe = 1479});
  question.Ajoute({.categorie = 122, .position = 1});
  question.Ajoute(est);
  EXPECT_TRUE(EstQueDeQuEstCeQueCEstQue(question.Ajoute({.categorie = 170, .position = 3})));
  // Only the first word differs from the previous sentence. The same «c'est que» is refused
  // because position 0 does not hold «qu'est-ce que».
  Lectures cEstQue({"alors", "c'", "est", "que"});
  cEstQue.Ajoute({.categorie = 35});
  cEstQue.Ajoute({.categorie = 122, .position = 1});
  cEstQue.Ajoute(est);
  EXPECT_FALSE(EstQueDeQuEstCeQueCEstQue(cEstQue.Ajoute({.categorie = 170, .position = 3})));

  Lectures leMeme({"le", "même"});
  leMeme.Ajoute({.categorie = 53, .traits = {1066}});
  Mot* nom = leMeme.Ajoute({.categorie = 45, .position = 1});
  EXPECT_FALSE(EstAutreLectureMemeApresDeterminant1066(nom));
  // The determiner alone was not enough. The noun reading passes once an adjective reading of
  // «même» exists at its own position, so the predicate searches both the word before and the
  // alternatives.
  leMeme.Ajoute({.categorie = 51, .position = 1, .fixe = MotFixeMemeAdj});
  EXPECT_TRUE(EstAutreLectureMemeApresDeterminant1066(nom));
}

TEST(PredicatsFamillesLectures, FormesEtValeursDeTraits) {
  const Lu vide118{.categorie = 45, .valeurs = {{118, ValeurTrait::Texte(kdt::ChaineN(""))}}};
  const Lu plein118{.categorie = 45, .valeurs = {{118, ValeurTrait::Texte(kdt::ChaineN("Belgique"))}}};
  const Lu vide3695{.categorie = 45, .valeurs = {{3695, ValeurTrait::Texte(kdt::ChaineN(""))}}};
  // A hyphen alone, category 180, is not a compound. Straight and typographic apostrophes must
  // both be recognised. Fixed word 593 is refused by the detailed 1674 test unless its case
  // pattern is 2. Origin 6 needs the attribute and the attribute needs the origin: each one alone
  // fails.
  VerifieSeul({
      {P(EstTrait118SansValeur), vide118, true},
      {P(EstTrait118SansValeur), plein118, false},
      {P(EstTrait118SansValeur), {.categorie = 45}, false},
      {P(EstTrait139Ou3695SansValeur), vide3695, true},
      {P(EstMotCompose), {.categorie = 45, .forme = "porte-clé"}, true},
      {P(EstMotCompose), {.categorie = 180, .forme = "-"}, false},
      {P(EstMotCompose), {.categorie = 45, .forme = "porte"}, false},
      {P(EstTrait4015EtCompose), {.categorie = 45, .traits = {4015}, .forme = "porte-clé"}, true},
      {P(EstTrait4015EtCompose), {.categorie = 45, .traits = {4015}}, false},
      {P(EstLocutionOuAvecApostrophe), {.categorie = 35, .forme = "tout à fait"}, true},
      {P(EstLocutionOuAvecApostrophe), {.categorie = 45, .forme = "aujourd’hui"}, true},
      {P(EstLocutionOuAvecApostrophe), {.categorie = 45, .forme = "aujourd'hui"}, true},
      {P(EstLocutionOuAvecApostrophe), {.categorie = 45}, false},
      {P(EstInfoFlexion1674), {.categorie = 45, .infos = {1674}}, true},
      {P(EstInfoFlexion1674DetailleeSaufMotA), {.categorie = 45, .infos = {1674}}, true},
      {P(EstInfoFlexion1674DetailleeSaufMotA), {.categorie = 45, .infos = {1674}, .fixe = 593}, false},
      {P(EstInfoFlexion1674DetailleeSaufMotA), {.categorie = 45, .infos = {1674}, .fixe = 593, .casse = 2}, true},
      {P(EstOrigine6OuDrapeauLexieAvecAttribut), {.categorie = 45, .origine = 6, .attribut = 2}, true},
      {P(EstOrigine6OuDrapeauLexieAvecAttribut), {.categorie = 45, .origine = 6}, false},
      {P(EstOrigine6OuDrapeauLexieAvecAttribut), {.categorie = 45, .attribut = 2}, false},
  });
}

}  // namespace
