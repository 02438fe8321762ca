// The word predicates of the attachment checks that read a neighbour, another
// reading of the token or the place in the sentence, and the rest of the
// one-reading members.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "../mots/table_predicats_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/controles_clitiques_heures.h"
#include "analyse/controles_complements_pronoms.h"
#include "analyse/controles_groupes_autonomes.h"
#include "analyse/controles_reprises.h"
#include "analyse/controles_symboles_intervalles.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_predicats.h"
#include "analyse/regles_tests_adresses_membres.h"
#include "constantes/traits_lexicaux.h"
#include "mots/predicats_adjectifs_participes.h"

namespace {

using essai::Lectures;
using essai::VerifieEnPhrase;
using essai::VerifieSeul;

// A comma stands for the word on its side; the word alone answers too.
TEST(PredicatsMotsVoisins, LaVirguleTientLieuDeSonVoisin) {
  // The first reading of a row is the one the member is asked about; the rest only furnish the
  // sentence. The postal-code rows show it: a lone 93 answers true, yet the same 93 placed after
  // the comma's reading in the row gives false, because the comma at 1 looks ahead to 2 and finds
  // nothing. A reading with no .position stands on the first word. Fields are designated
  // initialisers, which C++ accepts only in declaration order, so a new field cannot be slipped in
  // just anywhere in the braces.
  VerifieEnPhrase({"a", "b", "c", "d"}, {
      {P(EstEtcOuVirguleApresEtc), {{.categorie = 184, .position = 1}, {.categorie = 35, .fixe = 468}}, true},
      {P(EstEtcOuVirguleApresEtc), {{.categorie = 184, .position = 1}, {.categorie = 45}}, false},
      {P(EstEtcOuVirguleAvantEtc), {{.categorie = 184, .position = 1}, {.categorie = 35, .position = 2, .fixe = 468}},
       true},
      {P(EstEtcOuVirguleAvantEtc), {{.categorie = 184, .position = 1}, {.categorie = 35, .fixe = 468}}, false},
      {P(EstConjonction167OuVirgule), {{.categorie = 184, .position = 1}, {.categorie = 167}}, true},
      {P(EstConjonction167OuVirgule), {{.categorie = 184, .position = 1}, {.categorie = 157}}, false},
      {P(EstCategorie166OuVirgule), {{.categorie = 166}}, true},
      {P(EstCategorie166OuVirgule), {{.categorie = 184, .position = 1}, {.categorie = 166}}, true},
      {P(EstCategorie166OuVirgule), {{.categorie = 184, .position = 1}, {.categorie = 167}}, false},
      {P(EstNombreOuVirguleApresNombre), {{.categorie = 184, .position = 1}, {.categorie = 69}}, true},
      {P(EstNombreOuVirguleApresNombre), {{.categorie = 184, .position = 1}, {.categorie = 71}}, false},
      {P(EstQuiOuVirguleApresQui), {{.categorie = 184, .position = 1}, {.categorie = 128}}, true},
      {P(EstQuiOuVirguleApresQui), {{.categorie = 184, .position = 1}, {.categorie = 126}}, false},
      {P(EstIndefini133OuVirgule), {{.categorie = 184, .position = 1}, {.categorie = 133}}, true},
      {P(EstIndefini133OuVirgule), {{.categorie = 184, .position = 1}, {.categorie = 131}}, false},
      {P(EstCodePostalOuVirguleCodePostal), {{.categorie = 93}}, true},
      {P(EstCodePostalOuVirguleCodePostal), {{.categorie = 184, .position = 1}, {.categorie = 93, .position = 2}},
       true},
      {P(EstCodePostalOuVirguleCodePostal), {{.categorie = 184, .position = 1}, {.categorie = 93}}, false},
      {P(EstConjonctionOuVirguleConjonction), {{.categorie = 184, .position = 1}, {.categorie = 157, .position = 2}},
       true},
      {P(EstConjonctionOuVirguleConjonction), {{.categorie = 184, .position = 1}, {.categorie = 45, .position = 2}},
       false},
      {P(EstNomPropreOuCommeTelAvecVirgule),
       {{.categorie = 184, .position = 1}, {.categorie = 184, .position = 2}, {.categorie = 68, .position = 3}}, true},
      {P(EstNomPropreOuCommeTelAvecVirgule), {{.categorie = 45, .traits = {1183}}}, true},
      {P(EstNomPropreOuCommeTelAvecVirgule), {{.categorie = 184, .position = 1}, {.categorie = 45, .position = 2}},
       false},
      {P(EstParentheseDevantLieu), {{.categorie = 179}, {.categorie = 68, .position = 1, .traits = {1415}}}, true},
      {P(EstParentheseDevantLieu),
       {{.categorie = 184}, {.categorie = 179, .position = 1}, {.categorie = 68, .position = 2, .traits = {1415}}}, true},
      {P(EstParentheseDevantLieu), {{.categorie = 179}, {.categorie = 68, .position = 1}}, false},
      {P(EstCodePostalOuLieu), {{.categorie = 184}, {.categorie = 68, .position = 1, .traits = {1415}}}, true},
      {P(EstPointOuVirguleAvantCode163), {{.categorie = 184, .position = 1}, {.categorie = 163, .position = 2}}, true},
      {P(EstPointOuVirguleAvantCode163), {{.categorie = 184, .position = 1}, {.categorie = 157, .position = 2}},
       false},
      {P(EstPointOuVirguleAvantCode163), {{.categorie = 180, .traits = {1234}}}, true},
      {P(EstConjonctionApresVirgule), {{.categorie = 157, .position = 1}, {.categorie = 184}}, true},
      {P(EstConjonctionApresVirgule), {{.categorie = 157, .position = 1}, {.categorie = 45}}, false},
      {P(EstDeApresVirgule), {{.categorie = 6, .position = 1}, {.categorie = 184}}, true},
      {P(EstDeApresVirgule), {{.categorie = 6, .position = 1}, {.categorie = 45}}, false},
      {P(EstTraitApresVirgule), {{.categorie = 35, .position = 1, .traits = {1026}}, {.categorie = 184}}, true},
      {P(EstTraitApresVirgule),
       {{.categorie = 35, .position = 2, .traits = {3495}}, {.categorie = 157, .position = 1}, {.categorie = 184}},
       true},
      {P(EstTraitApresVirgule), {{.categorie = 35, .position = 1, .traits = {1026}}, {.categorie = 45}}, false},
      {P(EstTraitApresVirgule), {{.categorie = 35, .position = 1}, {.categorie = 184}}, false},
      {P(EstVirguleApresUnSingulier), {{.categorie = 184, .position = 1}, {.categorie = 53, .fixe = 511, .nombre = 1}},
       true},
      {P(EstVirguleApresUnSingulier), {{.categorie = 184, .position = 1}, {.categorie = 53, .fixe = 511, .nombre = 2}},
       false},
      {P(EstVirguleApresDebutTrait), {{.categorie = 184, .position = 1}, {.categorie = 35, .traits = {1204}}}, true},
      {P(EstVirguleApresDebutTrait),
       {{.categorie = 184, .position = 3}, {.categorie = 35, .position = 2, .traits = {1204}}}, false},
      {P(EstGuillemetAvantVirgule), {{.categorie = 176}, {.categorie = 184, .position = 1}}, true},
      {P(EstGuillemetAvantVirgule), {{.categorie = 176}, {.categorie = 45, .position = 1}}, false},
  });
}

// Numbers, hours and the words that announce or follow them.
TEST(PredicatsMotsVoisins, AutourDesNombres) {
  // Trait 447 carries the value of the number, kept apart from the category, so one value can be
  // tried on several categories. Fifteen is accepted on a 69, or on a 71 after the 4 with sense
  // 1445, and refused on a 45: the value does not make a number by itself.
  const std::vector<std::pair<std::uint16_t, ValeurTrait>> quinze = {{447, ValeurTrait::Entier(15)}};
  // Sixteen is the near miss for fifteen. The two rows that use these values for the reading 1445
  // differ in nothing else, so a member that accepted any number after it would fail on this one.
  const std::vector<std::pair<std::uint16_t, ValeurTrait>> seize = {{447, ValeurTrait::Entier(16)}};
  // Three stands for a plural quantity. It is not enough alone: the quantity member takes it on a
  // 71 when a 62 comes just before, and refuses the same 71 with nothing in front.
  const std::vector<std::pair<std::uint16_t, ValeurTrait>> trois = {{447, ValeurTrait::Entier(3)}};
  // One is the value that both the quantity member and the "different from one" member must
  // refuse, even where the category and the neighbour would fit. It shows that they read the value
  // and do not stop at the category.
  const std::vector<std::pair<std::uint16_t, ValeurTrait>> un = {{447, ValeurTrait::Entier(1)}};
  // Categories 69 and 71 are not interchangeable here: 157 wants a 71 after it and refuses a 69.
  // The quantity member has three ways to say yes: a 71 worth more than one after a 62, a word
  // with trait 1072, or a 53 with trait 1068 and number 2. For the last numeral member the sense
  // can outweigh the value: a 71 worth 3 passes, but the same 71 with sense 1385 is refused.
  VerifieEnPhrase({"a", "b", "c", "d"}, {
      {P(EstDeuxPointsAvantNombre), {{.categorie = 185}, {.categorie = 69, .position = 1}}, true},
      {P(EstDeuxPointsAvantNombre), {{.categorie = 185}, {.categorie = 45, .position = 1}}, false},
      {P(EstXAvantNombre), {{.categorie = 45, .fixe = 598}, {.categorie = 69, .position = 1}}, true},
      {P(EstXAvantNombre), {{.categorie = 45, .fixe = 598}, {.categorie = 45, .position = 1}}, false},
      {P(EstHeureApresNombre), {{.categorie = 45, .position = 1, .fixe = 995}, {.categorie = 71}}, true},
      {P(EstHeureApresNombre), {{.categorie = 45, .position = 1, .fixe = 995}, {.categorie = 45}}, false},
      {P(EstEnAvantHuitOuQuinze), {{.categorie = 4, .fixe = 1445}, {.categorie = 71, .position = 1, .valeurs = quinze}},
       true},
      {P(EstEnAvantHuitOuQuinze), {{.categorie = 4, .fixe = 1445}, {.categorie = 71, .position = 1, .valeurs = seize}},
       false},
      {P(EstNombreHuitOuQuinze), {{.categorie = 69, .valeurs = quinze}}, true},
      {P(EstNombreHuitOuQuinze), {{.categorie = 45, .valeurs = quinze}}, false},
      {P(EstConjonction157AvantCardinal), {{.categorie = 157}, {.categorie = 71, .position = 1}}, true},
      {P(EstConjonction157AvantCardinal), {{.categorie = 157}, {.categorie = 69, .position = 1}}, false},
      {P(EstConjonction157ApresNom1717), {{.categorie = 157, .position = 1}, {.categorie = 45, .infos = {1717}}}, true},
      {P(EstConjonction157ApresNom1717), {{.categorie = 157, .position = 1}, {.categorie = 45}}, false},
      {P(EstQuantiteOuDeterminantPluriel), {{.categorie = 71, .position = 1, .valeurs = trois}, {.categorie = 62}},
       true},
      {P(EstQuantiteOuDeterminantPluriel), {{.categorie = 71, .position = 1, .valeurs = un}, {.categorie = 62}}, false},
      {P(EstQuantiteOuDeterminantPluriel), {{.categorie = 71, .position = 1, .valeurs = trois}}, false},
      {P(EstQuantiteOuDeterminantPluriel), {{.categorie = 45, .traits = {1072}}}, true},
      {P(EstQuantiteOuDeterminantPluriel), {{.categorie = 53, .traits = {1068}, .nombre = 2}}, true},
      {P(EstQuantiteOuDeterminantPluriel), {{.categorie = 53, .traits = {1068}, .nombre = 1}}, false},
      {P(EstNumeralDifferentDeUn), {{.categorie = 71, .valeurs = trois}}, true},
      {P(EstNumeralDifferentDeUn), {{.categorie = 71, .valeurs = un}}, false},
      {P(EstNumeralDifferentDeUn), {{.categorie = 71, .valeurs = trois, .fixe = 1385}}, false},
      {P(EstNumeralDifferentDeUn), {{.categorie = 45, .valeurs = trois}}, false},
  });
}

// Negation, prepositions and what stands next to them.
TEST(PredicatsMotsVoisins, NegationsEtPrepositions) {
  // Two members here answer in opposite ways about the same 6. With nothing before it, it counts
  // as a preposition; after a 55 it counts as a determiner, so a change to how either one looks
  // back must keep both pairs of rows true. The 150 looks back past a negation: at position 2 it
  // steps over the 20 at 1 and finds the 113 at 0, which must be singular, since number 2 gives
  // false. An .origine of 2 on the 6 before sense 1076 is enough to refuse it.
  VerifieEnPhrase({"a", "b", "c", "d"}, {
      {P(EstNegationOuParticipeNie), {{.categorie = 21}}, true},
      {P(EstNegationOuParticipeNie), {{.categorie = 205, .position = 1}, {.categorie = 21}}, true},
      {P(EstNegationOuParticipeNie), {{.categorie = 205, .position = 1}, {.categorie = 35}}, false},
      {P(EstDeNie), {{.categorie = 6, .position = 1}, {.categorie = 21}}, true},
      {P(EstDeNie), {{.categorie = 6, .position = 1}, {.categorie = 35}}, false},
      {P(EstDeAvantMemoire), {{.categorie = 6}, {.categorie = 45, .position = 1, .fixe = 1076}}, true},
      {P(EstDeAvantMemoire), {{.categorie = 6}, {.categorie = 45, .position = 1}}, false},
      {P(EstDeAvantMemoire), {{.categorie = 6, .origine = 2}, {.categorie = 45, .position = 1, .fixe = 1076}}, false},
      {P(EstPrepositionOuAdjectifApresPreposition), {{.categorie = 4}}, true},
      {P(EstPrepositionOuAdjectifApresPreposition), {{.categorie = 51, .position = 1}, {.categorie = 4}}, true},
      {P(EstPrepositionOuAdjectifApresPreposition), {{.categorie = 51, .position = 1}, {.categorie = 53}}, false},
      {P(EstPourAvantIndefini131), {{.categorie = 4, .fixe = 1466}, {.categorie = 131, .position = 1}}, true},
      {P(EstPourAvantIndefini131), {{.categorie = 4, .fixe = 1466}, {.categorie = 133, .position = 1}}, false},
      {P(EstPrepositionSaufDeApresDeterminant), {{.categorie = 6, .position = 1}}, true},
      {P(EstPrepositionSaufDeApresDeterminant), {{.categorie = 6, .position = 1}, {.categorie = 55}}, false},
      {P(EstPrepositionSaufDeApresDeterminant), {{.categorie = 45}}, false},
      {P(EstDeterminantOuAdjectifDeterminatif), {{.categorie = 6, .position = 1}, {.categorie = 55}}, true},
      {P(EstDeterminantOuAdjectifDeterminatif), {{.categorie = 6, .position = 1}}, false},
      {P(EstDeterminantOuAdjectifDeterminatif), {{.categorie = 52}}, true},
      {P(EstDeterminantOuAdjectifDeterminatif), {{.categorie = 51, .traits = {1003}}}, true},
      {P(EstDeterminantOuAdjectifDeterminatif), {{.categorie = 45}}, false},
      {P(EstPasDeterminantOuAdjectifDeterminatif), {{.categorie = 53}}, false},
      {P(EstPasDeterminantOuAdjectifDeterminatif), {{.categorie = 45}}, true},
      {P(EstDeOuDeterminantApresDe), {{.categorie = 6}}, true},
      {P(EstDeOuDeterminantApresDe),
       {{.categorie = 53, .position = 1, .traits = {1066}, .nombre = 1, .morpho = 0x1}, {.categorie = 6}}, true},
      {P(EstDeOuDeterminantApresDe),
       {{.categorie = 53, .position = 1, .traits = {1066}, .nombre = 1, .morpho = 0x1}, {.categorie = 4}}, false},
      {P(EstYApresIlOuNegation), {{.categorie = 150, .position = 1}, {.categorie = 113, .fixe = 1408, .genre = 1,
                                                                      .nombre = 1}},
       true},
      {P(EstYApresIlOuNegation),
       {{.categorie = 150, .position = 2},
        {.categorie = 20, .position = 1},
        {.categorie = 113, .fixe = 1408, .genre = 1, .nombre = 1}},
       true},
      {P(EstYApresIlOuNegation), {{.categorie = 150, .position = 1}, {.categorie = 113, .fixe = 1408, .genre = 1,
                                                                      .nombre = 2}},
       false},
  });
}

// Determiners by their gender, number and neighbours.
TEST(PredicatsMotsVoisins, DeterminantsEtLeursVoisins) {
  // Rows come in pairs that differ by one field, so a failure points at the condition that moved.
  // Some members look back over a word in between: a 51 at 2 passes over the 35 at 1 to reach the
  // singular determiner at 0, and sense 1106 does the same over a 51 with sense 46. Morphology bit
  // 0x4 turns a feminine singular determiner after a 5 from true to false. For the adjective after
  // a determiner, either sense 146 on the adjective or trait 1064 on the determiner is enough;
  // sense 42 with trait 1073 has neither and fails.
  VerifieEnPhrase({"a", "b", "c", "d"}, {
      {P(EstDeterminantFemininApresA), {{.categorie = 53, .position = 1, .traits = {1066}, .genre = 2}, {.categorie = 5}},
       true},
      {P(EstDeterminantFemininApresA), {{.categorie = 53, .position = 1, .traits = {1066}, .genre = 2}, {.categorie = 4}},
       false},
      {P(EstDeterminantFemininSingulierApresA),
       {{.categorie = 53, .position = 1, .traits = {1066}, .genre = 2, .nombre = 1}, {.categorie = 5}}, true},
      {P(EstDeterminantFemininSingulierApresA),
       {{.categorie = 53, .position = 1, .traits = {1066}, .genre = 2, .nombre = 1, .morpho = 0x4}, {.categorie = 5}},
       false},
      {P(EstDeterminantSingulierOuAdjectifApres), {{.categorie = 53, .traits = {1066}, .nombre = 1}}, true},
      {P(EstDeterminantSingulierOuAdjectifApres),
       {{.categorie = 51, .position = 1}, {.categorie = 53, .traits = {1066}, .nombre = 1}}, true},
      {P(EstDeterminantSingulierOuAdjectifApres),
       {{.categorie = 51, .position = 2},
        {.categorie = 35, .position = 1},
        {.categorie = 53, .traits = {1066}, .nombre = 1}},
       true},
      {P(EstDeterminantSingulierOuAdjectifApres),
       {{.categorie = 51, .position = 1}, {.categorie = 53, .traits = {1066}, .nombre = 2}}, false},
      {P(EstDeterminantOuApresDeterminant), {{.categorie = 45, .position = 1}, {.categorie = 53}}, true},
      {P(EstDeterminantOuApresDeterminant), {{.categorie = 45, .position = 1}, {.categorie = 4}}, false},
      {P(EstDeterminantPlurielAvantAutre),
       {{.categorie = 53, .traits = {1066}, .nombre = 2}, {.categorie = 45, .position = 1, .fixe = 769}}, true},
      {P(EstDeterminantPlurielAvantAutre),
       {{.categorie = 53, .traits = {1066}, .nombre = 1}, {.categorie = 45, .position = 1, .fixe = 769}}, false},
      {P(EstDeterminant1066EnDebut), {{.categorie = 53, .traits = {1066}}}, true},
      {P(EstDeterminant1066EnDebut), {{.categorie = 53, .position = 1, .traits = {1066}}}, false},
      {P(EstDeterminantMasculinSingulierEnDebut), {{.categorie = 53, .traits = {1066}, .genre = 1, .nombre = 1}},
       true},
      {P(EstDeterminantMasculinSingulierEnDebut), {{.categorie = 53, .traits = {1066}, .genre = 2, .nombre = 1}},
       false},
      {P(EstDeterminantMasculinSingulierEnDebut),
       {{.categorie = 53, .position = 1, .traits = {1066}, .genre = 1, .nombre = 1}}, false},
      {P(EstMomentApresDeterminant),
       {{.categorie = 45, .position = 1, .fixe = 1106}, {.categorie = 53, .traits = {1064}, .genre = 1, .nombre = 1}},
       true},
      {P(EstMomentApresDeterminant),
       {{.categorie = 45, .position = 2, .fixe = 1106},
        {.categorie = 51, .position = 1, .fixe = 46, .genre = 1},
        {.categorie = 53, .traits = {1064}, .genre = 1, .nombre = 1}},
       true},
      {P(EstMomentApresDeterminant),
       {{.categorie = 45, .position = 1, .fixe = 1106}, {.categorie = 53, .traits = {1064}, .genre = 2, .nombre = 1}},
       false},
      {P(EstSuffirePresentAvantDeterminant1072),
       {{.categorie = 151, .fixe = 1831, .modes = 1, .temps = 1}, {.categorie = 53, .position = 1, .traits = {1072}}},
       true},
      {P(EstSuffirePresentAvantDeterminant1072),
       {{.categorie = 151, .fixe = 1831, .modes = 1, .temps = 1}, {.categorie = 53, .position = 1, .traits = {1066}}},
       false},
      {P(EstDeterminantDevantAdjectifOuTrait1064),
       {{.categorie = 51, .position = 1, .fixe = 146}, {.categorie = 53, .traits = {1073}}}, true},
      {P(EstDeterminantDevantAdjectifOuTrait1064),
       {{.categorie = 51, .position = 1, .fixe = 42}, {.categorie = 53, .traits = {1064}, .genre = 1, .nombre = 1}},
       true},
      {P(EstDeterminantDevantAdjectifOuTrait1064),
       {{.categorie = 51, .position = 1, .fixe = 42}, {.categorie = 53, .traits = {1073}}}, false},
      {P(EstPasDeterminantAvantAdjectif), {{.categorie = 62}}, false},
      {P(EstPasDeterminantAvantAdjectif), {{.categorie = 45}}, true},
  });
}

// The start of the sentence, and the conjunctions that stand for it.
TEST(PredicatsMotsVoisins, DebutDePhrase) {
  // Place alone can decide: an ordinary 45 answers true on the first word and false on the second,
  // while a conjunction off the start answers true by its sense. The two last members part on
  // sense 474, which the first takes and the second refuses; 470 is there to show that the second
  // still accepts another conjunction away from the start.
  VerifieEnPhrase({"a", "b", "c", "d"}, {
      {P(EstConjonctionHorsDebut), {{.categorie = 157, .position = 1}}, true},
      {P(EstConjonctionHorsDebut), {{.categorie = 157}}, false},
      {P(EstMaisEtOuCarOuDebut), {{.categorie = 157, .position = 1, .fixe = 474}}, true},
      {P(EstMaisEtOuCarOuDebut), {{.categorie = 45}}, true},
      {P(EstMaisEtOuCarOuDebut), {{.categorie = 45, .position = 1}}, false},
      {P(EstMaisEtCarOuDebutSaufOu), {{.categorie = 157, .position = 1, .fixe = 470}}, true},
      {P(EstMaisEtCarOuDebutSaufOu), {{.categorie = 157, .position = 1, .fixe = 474}}, false},
  });
}

// Members that look at the other readings of the same token, or at the word
// their reading leads to.
TEST(PredicatsMotsVoisins, AutresLecturesDuJeton) {
  // Two readings at the same position are rivals for one token, not neighbours, and that is what
  // most of these rows vary. A 51 is accepted alone and refused once its own token can also be
  // read as a 4. The check also reaches the next word: a 35 before a 51 passes, but not if that
  // next word has a 4 as well. A rival may also be required, as for the 45 that passes beside a 51
  // and fails beside a 35. The prefix passes through bit 0x10 on the next word or its own trait
  // 2087, and a percentage of 60 cancels the latter.
  VerifieEnPhrase({"a", "b", "c", "d"}, {
      {P(EstAdjectifSansLecturePreposition4), {{.categorie = 51}}, true},
      {P(EstAdjectifSansLecturePreposition4), {{.categorie = 51}, {.categorie = 4}}, false},
      {P(EstAdjectifPlaceOuAdverbeAvant), {{.categorie = 35}, {.categorie = 51, .position = 1}}, true},
      {P(EstAdjectifPlaceOuAdverbeAvant),
       {{.categorie = 35}, {.categorie = 51, .position = 1}, {.categorie = 4, .position = 1}}, false},
      {P(EstAdjectifPlaceOuAdverbeAvant), {{.categorie = 35}, {.categorie = 45, .position = 1}}, false},
      {P(EstAdverbeProbableSansPreposition), {{.categorie = 35}}, true},
      {P(EstAdverbeProbableSansPreposition), {{.categorie = 35}, {.categorie = 14}}, false},
      {P(EstAdverbeProbableSansPreposition), {{.categorie = 35, .traits = {1025}}}, false},
      {P(EstNomSansNomOuAdjectifIci), {{.categorie = 45}, {.categorie = 51}}, true},
      {P(EstNomSansNomOuAdjectifIci), {{.categorie = 45}, {.categorie = 35}}, false},
      {P(EstAdjectifProbableSansPour), {{.categorie = 51}}, true},
      {P(EstAdjectifProbableSansPour), {{.categorie = 51}, {.categorie = 4, .fixe = 1466}}, false},
      {P(EstAdjectifProbableSansPour), {{.categorie = 51, .traits = {1004}}}, false},
      {P(EstPrefixeAvantSuite), {{.categorie = 2}, {.categorie = 45, .position = 1, .morpho = 0x10}}, true},
      {P(EstPrefixeAvantSuite), {{.categorie = 2}, {.categorie = 45, .position = 1}}, false},
      {P(EstPrefixeAvantSuite), {{.categorie = 2, .traits = {2087}}}, true},
      {P(EstPrefixeAvantSuite), {{.categorie = 2, .traits = {2087}, .pourcentage = 60}}, false},
  });
}

// One reading alone, each member at the edge that tells it apart.
TEST(PredicatsMotsVoisins, LecturesSeules) {
  // Trait 2509 holds a number, so having the trait is not the test; its value is. This one, 128,
  // is accepted.
  const std::vector<std::pair<std::uint16_t, ValeurTrait>> plein = {{2509, ValeurTrait::Entier(128)}};
  // Half the accepted value, 64, is refused on an adjective that is otherwise the same. The pair
  // fixes these two points and says nothing of where between them the answer changes.
  const std::vector<std::pair<std::uint16_t, ValeurTrait>> partiel = {{2509, ValeurTrait::Entier(64)}};
  // Rows hold one reading without a list, so the members must answer with no neighbour and no
  // rival on the token. Every row that gives a .pourcentage expects false, at 60 and at 100 alike;
  // the accepted twins leave the field out. Gender 3 passes for 1 or for 2 with several members,
  // but not with all: the plain masculine singular determiner refuses it while the 1066 one takes
  // it. Modes are compared whole for sense 1646: 16 passes and 17, which is 16 plus 1, does not,
  // although that member puts up with an .origine of 2 that others refuse.
  VerifieSeul({
      {P(EstParticipe208OuAdjectifProbableSans1003), {.categorie = 51}, true},
      {P(EstParticipe208OuAdjectifProbableSans1003), {.categorie = 51, .traits = {1003}}, false},
      {P(EstParticipe208OuAdjectifProbableSans1003), {.categorie = 208, .traits = {1003}}, true},
      {P(EstAdjectifProbableTrait2509Plein), {.categorie = 51, .valeurs = plein}, true},
      {P(EstAdjectifProbableTrait2509Plein), {.categorie = 51, .valeurs = partiel}, false},
      {P(EstAdjectif1641Probable), {.categorie = 51, .infos = {1641}}, true},
      {P(EstAdjectif1641Probable), {.categorie = 51, .infos = {1641}, .pourcentage = 60}, false},
      {P(EstAdjectifQualificatifSur), {.categorie = 51}, true},
      {P(EstAdjectifQualificatifSur), {.categorie = 51, .pourcentage = 100}, false},
      {P(EstAdjectifQualificatifSur), {.categorie = 51, .traits = {985}}, false},
      {P(EstAdjectifQualificatifSur), {.categorie = 51, .traits = {3836}}, false},
      {P(EstAdjectifQualificatifSur), {.categorie = 51, .traits = {2155}}, false},
      {P(EstAdjectifSansFormeAutreGenre), {.categorie = 51, .genre = 3}, true},
      {P(EstAdjectifSansFormeAutreGenre), {.categorie = 45, .genre = 3}, false},
      {P(EstParticipe208Marque), {.categorie = 208}, true},
      {P(EstParticipe208Marque), {.categorie = 205}, false},
      {P(EstAdjectifOuParticipe208Compatible), {.categorie = 208}, true},
      {P(EstAdjectifOuParticipe208Compatible), {.categorie = 45}, false},
      {P(EstAdjectifTrait998), {.categorie = 51, .traits = {998}}, true},
      {P(EstAdjectifTrait998), {.categorie = 45, .traits = {998}}, false},
      {P(EstAdverbeTrait375Fiable), {.categorie = 35, .traits = {375}}, true},
      {P(EstAdverbeTrait375Fiable), {.categorie = 35, .traits = {375}, .pourcentage = 60}, false},
      {P(EstExpressionAdverbialeCompatible), {.categorie = 38}, true},
      {P(EstExpressionAdverbialeCompatible), {.categorie = 35}, false},
      {P(EstCardinalSansVoisinOuMorpho4), {.categorie = 71}, true},
      {P(EstCardinalSansVoisinOuMorpho4), {.categorie = 69}, false},
      {P(EstCodePostalOuLieu1811), {.categorie = 68, .infos = {1811}}, true},
      {P(EstCodePostalOuLieu1811), {.categorie = 68}, false},
      {P(EstCodePostalOuLieu), {.categorie = 68, .infos = {1524}}, true},
      {P(EstCodePostalOuLieu), {.categorie = 68, .infos = {1811}}, false},
      {P(EstQueRelatifFiable), {.categorie = 126}, true},
      {P(EstQueRelatifFiable), {.categorie = 170, .origine = 3}, false},
      {P(EstDeterminantProbableFeminin), {.categorie = 53, .genre = 3}, true},
      {P(EstDeterminantProbableFeminin), {.categorie = 53, .genre = 1}, false},
      {P(EstDeterminantProbableFeminin), {.categorie = 53, .genre = 2, .pourcentage = 60}, false},
      {P(EstDeterminantMasculinSingulier), {.categorie = 53, .traits = {1064}, .genre = 1, .nombre = 3}, true},
      {P(EstDeterminantMasculinSingulier), {.categorie = 53, .traits = {1064}, .genre = 3, .nombre = 1}, false},
      {P(EstDeterminantMasculinSingulier1066), {.categorie = 53, .traits = {1066}, .genre = 1, .nombre = 1}, true},
      {P(EstDeterminantMasculinSingulier1066), {.categorie = 53, .traits = {1066}, .genre = 3, .nombre = 1}, true},
      {P(EstDeterminantMasculinSingulier1066), {.categorie = 53, .traits = {1066}, .genre = 2, .nombre = 1}, false},
      {P(EstDeterminantMasculinSingulier1066), {.categorie = 53, .traits = {1066}, .genre = 1, .nombre = 2}, false},
      {P(EstDeterminantMasculinSingulier1066), {.categorie = 53, .traits = {1064}, .genre = 1, .nombre = 1}, false},
      {P(EstLeLaOuDeterminant1066), {.categorie = 148}, true},
      {P(EstLeLaOuDeterminant1066), {.categorie = 53, .traits = {1066}}, true},
      {P(EstLeLaOuDeterminant1066), {.categorie = 53, .traits = {1064}}, false},
      {P(EstTonMasculinSingulier), {.categorie = 53, .fixe = 503, .genre = 1, .nombre = 1}, true},
      {P(EstTonMasculinSingulier), {.categorie = 53, .fixe = 503, .genre = 2, .nombre = 1, .morpho = 0x4}, true},
      {P(EstTonMasculinSingulier), {.categorie = 53, .fixe = 503, .genre = 2, .nombre = 1}, false},
      {P(EstIndefiniSingulierOuFeminin), {.categorie = 133, .nombre = 1}, true},
      {P(EstIndefiniSingulierOuFeminin), {.categorie = 63, .genre = 2, .nombre = 2}, true},
      {P(EstIndefiniSingulierOuFeminin), {.categorie = 133, .genre = 1, .nombre = 2}, false},
      {P(EstFrontiereMarquee), {.categorie = 180, .morpho = 0x4}, true},
      {P(EstFrontiereMarquee), {.categorie = 180}, false},
      {P(EstFrontiereSaufVirgule), {.categorie = 180}, true},
      {P(EstFrontiereSaufVirgule), {.categorie = 45}, false},
      {P(EstInitialeOuNomCapitalise), {.categorie = 83}, true},
      {P(EstInitialeOuNomCapitalise), {.categorie = 45, .texte = "Paris"}, true},
      {P(EstInitialeOuNomCapitalise), {.categorie = 45, .texte = "paris"}, false},
      {P(EstInitialeOuNomCapitalise), {.categorie = 51, .texte = "Grand"}, false},
      {P(EstConjonction17Fiable), {.categorie = 17}, true},
      {P(EstConjonction17Fiable), {.categorie = 17, .pourcentage = 60}, false},
      {P(EstTraitDeMesure), {.categorie = 45, .traits = {2038}}, true},
      {P(EstTraitDeMesure), {.categorie = 151, .modes = 1}, true},
      {P(EstTraitDeMesure), {.categorie = 45}, false},
      {P(EstNomCompose), {.categorie = 45, .forme = "porte-monnaie"}, true},
      {P(EstNomCompose), {.categorie = 45, .forme = "porte"}, false},
      {P(EstNomCompose), {.categorie = 45, .pourcentage = 60, .forme = "porte-monnaie"}, false},
      {P(EstNomFemininFiable), {.categorie = 45, .genre = 2}, true},
      {P(EstNomFemininFiable), {.categorie = 45, .genre = 2, .pourcentage = 100}, false},
      {P(EstNomFemininFiable), {.categorie = 68, .infos = {1811}, .genre = 2}, true},
      {P(EstNomFemininFiable), {.categorie = 45, .genre = 1}, false},
      {P(EstNomProbableMasculinOuSuiviAccorde), {.categorie = 45, .genre = 3}, true},
      {P(EstNomProbableMasculinOuSuiviAccorde), {.categorie = 45, .genre = 2}, false},
      {P(EstNomCommunFiable), {.categorie = 45}, true},
      {P(EstNomCommunFiable), {.categorie = 45, .traits = {426}}, false},
      {P(EstNomCommunFiable), {.categorie = 45, .origine = 2}, false},
      {P(EstNomCommunFiable), {.categorie = 45, .attribut = 1}, false},
      {P(EstNomCommunFiable), {.categorie = 68}, false},
      {P(EstNomMasculinFiable), {.categorie = 45, .genre = 1}, true},
      {P(EstNomMasculinFiable), {.categorie = 45, .genre = 2}, false},
      {P(EstNomMasculinFiable), {.categorie = 45, .traits = {1226}, .genre = 1}, false},
      {P(EstNomTraitNomPropre), {.categorie = 45, .traits = {1185}}, true},
      {P(EstNomTraitNomPropre), {.categorie = 45, .traits = {1184}}, true},
      {P(EstNomTraitNomPropre), {.categorie = 68, .traits = {1185}}, false},
      {P(EstNomCommunDate), {.categorie = 45}, true},
      {P(EstNomCommunDate), {.categorie = 45, .infos = {1664}}, false},
      {P(EstNomCommunDate), {.categorie = 45, .traits = {1247}}, false},
      {P(EstNomDeDuree), {.categorie = 45, .traits = {1336}}, true},
      {P(EstNomDeDuree), {.categorie = 45, .infos = {1703}}, true},
      {P(EstNomDeDuree), {.categorie = 45, .infos = {1717}, .pourcentage = 60}, false},
      {P(EstNomDeDuree), {.categorie = 45}, false},
      {P(EstNomDeDureeCompatible), {.categorie = 45, .traits = {1336}}, true},
      {P(EstNomDeDureeCompatible), {.categorie = 51, .traits = {1336}}, false},
      {P(EstNominalOuNomSansVoisinCompatible), {.categorie = 63}, true},
      {P(EstNominalOuNomSansVoisinCompatible), {.categorie = 45}, true},
      {P(EstNominalOuNomSansVoisinCompatible), {.categorie = 51}, false},
      {P(EstInfinitifTrait2682), {.categorie = 151, .traits = {2682}, .modes = 32}, true},
      {P(EstInfinitifTrait2682), {.categorie = 151, .traits = {2682}, .modes = 32, .origine = 2}, false},
      {P(EstInfinitifTrait2682), {.categorie = 151, .traits = {2682}, .modes = 1}, false},
      {P(EstInfinitifFiableTrait2658), {.categorie = 206, .traits = {2658}, .modes = 32}, true},
      {P(EstInfinitifFiableTrait2658), {.categorie = 151, .traits = {2658}, .modes = 32, .pourcentage = 60}, false},
      {P(EstPasserInfinitif), {.categorie = 151, .fixe = 1751, .modes = 32}, true},
      {P(EstPasserInfinitif), {.categorie = 151, .fixe = 1751, .modes = 1}, false},
      {P(EstTrait1127), {.categorie = 45, .traits = {1127}}, true},
      {P(EstTrait1127), {.categorie = 45, .traits = {1128}}, false},
      {P(EstPrepositionOuQue), {.categorie = 5}, true},
      {P(EstPrepositionOuQue), {.categorie = 170}, true},
      {P(EstPrepositionOuQue), {.categorie = 4, .pourcentage = 60}, false},
      {P(EstPrepositionOuDeterminant), {.categorie = 53}, true},
      {P(EstPrepositionOuDeterminant), {.categorie = 6}, true},
      {P(EstPrepositionOuDeterminant), {.categorie = 45}, false},
      {P(EstPronomSujetCe), {.categorie = 122, .morpho = 0x10}, true},
      {P(EstPronomSujetCe), {.categorie = 113, .fixe = 1410, .morpho = 0x10}, false},
      {P(EstPronomSujetCe), {.categorie = 122}, false},
      {P(EstVerbeSingulierFiable), {.categorie = 151, .nombre = 1, .modes = 1}, true},
      {P(EstVerbeSingulierFiable), {.categorie = 151, .nombre = 2, .modes = 1}, false},
      {P(EstVerbeSingulierFiable), {.categorie = 151, .nombre = 1, .modes = 1, .origine = 2}, false},
      {P(EstVerbeDeMouvementFiable), {.categorie = 151, .traits = {2658}, .modes = 1}, true},
      {P(EstVerbeDeMouvementFiable), {.categorie = 151, .traits = {2658}, .modes = 1, .origine = 2}, false},
      {P(EstVerbeDeMouvementFiable), {.categorie = 151, .modes = 1}, false},
      {P(EstVerbeSupport), {.categorie = 151, .fixe = 1646, .modes = 1}, true},
      {P(EstVerbeSupport), {.categorie = 151, .traits = {2658}, .modes = 1}, true},
      {P(EstVerbeSupport), {.categorie = 151, .modes = 1}, false},
      {P(EstVerbeMode16Fiable), {.categorie = 151, .modes = 16}, true},
      {P(EstVerbeMode16Fiable), {.categorie = 151, .modes = 16, .pourcentage = 100}, false},
      {P(EstVerbeMode16Fiable), {.categorie = 205, .modes = 16}, false},
      {P(EstDonnerMode16Fiable), {.categorie = 151, .fixe = 1646, .modes = 16, .origine = 2}, true},
      {P(EstDonnerMode16Fiable), {.categorie = 151, .fixe = 1646, .modes = 17, .origine = 2}, false},
      {P(EstVerbeMode16SansDoute), {.categorie = 151, .modes = 16}, true},
      {P(EstVerbeMode16SansDoute), {.categorie = 151, .modes = 16, .origine = 3}, false},
      {P(EstVerbeMode16SansDoute), {.categorie = 151, .modes = 1}, false},
      {P(EstVerbeFiltreTraitDeMesure), {.categorie = 151, .traits = {2057}, .nombre = 1, .modes = 1, .personnes = 4},
       true},
      {P(EstVerbeFiltreTraitDeMesure), {.categorie = 151, .nombre = 1, .modes = 1, .personnes = 4}, false},
      {P(EstResterVerbe), {.categorie = 151, .fixe = 1806, .nombre = 1, .modes = 1, .personnes = 4}, true},
      {P(EstResterVerbe), {.categorie = 151, .fixe = 1806, .modes = 32}, false},
  });
}

// Members that compare a candidate with a reference reading or node.
TEST(PredicatsMotsVoisins, CandidatEtReference) {
  // Three words are enough for a reference on the first and candidates that end on it or beyond
  // it. The readings pile up on these words through the whole test, so each expectation is met
  // with the earlier ones still in place.
  Lectures l({"a", "b", "c"});
  // The reference fixes the values that all the comparisons below depend on: sense 1106 for the
  // meaning, gender 1 and number 1 for the agreement table. Changing one of them means working out
  // the expected answers again.
  Mot* reference = l.Ajoute({.categorie = 45, .fixe = 1106, .genre = 1, .nombre = 1});
  // Starting at 1 with a length of 2, this candidate runs to the end of the three-word sentence,
  // well past the reference on word 0.
  Mot* apres = l.Ajoute({.categorie = 51, .position = 1, .longueur = 2});
  // Same place and same length as the accepted candidate; trait 1223 is the one difference, so the
  // refusal can come only from reliability and not from where it ends.
  Mot* douteux = l.Ajoute({.categorie = 51, .position = 1, .longueur = 2, .traits = {1223}});
  // This adjective is as reliable as the first one but sits on the reference's own word, so it
  // does not end after it. Together with the previous candidate it breaks each half of the
  // condition in turn.
  Mot* dessous = l.Ajoute({.categorie = 51});
  EXPECT_TRUE(EstFiableEtFinitApres(apres, reference));
  EXPECT_FALSE(EstFiableEtFinitApres(douteux, reference));
  EXPECT_FALSE(EstFiableEtFinitApres(dessous, reference));

  // The members below take a tree node, not a reading, as their second argument. The node is built
  // on the reference, so what they compare with is still its sense, gender and number.
  SArbre* noeud = l.Noeud(reference);
  // The candidate is two words away and has no gender or number given, yet it matches: the sense
  // 1106 it shares with the node's reading is what counts.
  EXPECT_TRUE(AMemeSensQueLeNoeud(l.Ajoute({.categorie = 45, .position = 2, .fixe = 1106}), noeud));
  // Same category and same place with sense 769, so a comparison that stopped at the category
  // would wrongly answer true here.
  EXPECT_FALSE(AMemeSensQueLeNoeud(l.Ajoute({.categorie = 45, .position = 2, .fixe = 769}), noeud));

  // One table serves two members because they part on the same inputs: agreement looks at gender
  // and number and lets gender 3 go with 1, while the "same gender" member ignores number and
  // wants the gender itself to match.
  const struct {
    // Bytes rather than int for a reason of language: these values are later put between braces
    // from a variable, and a wider type going into a narrower field there would be a narrowing
    // conversion, which does not compile.
    std::uint8_t genre, nombre;
    // Read against a node of gender 1 and number 1. {3, 1} agrees, since 3 covers 1, but is not
    // the same gender; {2, 1} fails both; {1, 2} keeps the gender and fails only on number. The
    // first row is the plain match, and the two mixed rows are the ones that would catch one
    // member being written in terms of the other.
    bool accorde, memeGenre;
  } cas[] = {{1, 1, true, true}, {3, 1, true, false}, {2, 1, false, false}, {1, 2, false, true}};
  for (const auto& c : cas) {
    // A new reading is added on the third word at each turn and the former ones stay, so the
    // answer has to come from the reading passed in and not from whatever else that word can be.
    Mot* nom = l.Ajoute({.categorie = 45, .position = 2, .genre = c.genre, .nombre = c.nombre});
    // The casts matter for the failure message: a std::uint8_t is streamed as a character, so
    // without int() the genre and number would print as control characters. The two digits are
    // written side by side, "31" meaning gender 3 and number 1.
    EXPECT_EQ(EstNomAccordeAvecNoeud(nom, noeud), c.accorde) << int(c.genre) << int(c.nombre);
    EXPECT_EQ(EstNomProbableMemeGenre(nom, noeud), c.memeGenre) << int(c.genre) << int(c.nombre);
  }
}

// A lexical-trait bit of the reading, and a number of five signs.
TEST(PredicatsMotsVoisins, TraitsLexicauxEtDrapeaux) {
  // Both words are digits because the second half of the test counts their signs, five against
  // four. The first half uses the first word merely as a place to hang readings, and its text
  // plays no part in the trait checks.
  Lectures l({"12345", "1234"});
  Mot* nom = l.Ajoute({.categorie = 45});
  Mot* adjectif = l.Ajoute({.categorie = 51});
  // Asked before any bit is set, to show that a fresh reading starts without these traits.
  // Otherwise the true answers further down could come from the category alone.
  EXPECT_FALSE(EstNomTraitLexical47(nom));
  EXPECT_FALSE(EstTraitLexical6(nom));
  nom->MetsTraitsLexicaux(MasqueTrait(47), true);
  // A second call with another mask must add to the first and not replace it: trait 47 is checked
  // only after trait 6 has been set, and it has to be there still.
  nom->MetsTraitsLexicaux(MasqueTrait(6), true);
  // The adjective gets the same trait 47 as the noun, so that the refusal below is due to its
  // category and not to a missing bit.
  adjectif->MetsTraitsLexicaux(MasqueTrait(47), true);
  EXPECT_TRUE(EstNomTraitLexical47(nom));
  EXPECT_TRUE(EstTraitLexical6(nom));
  // Trait 47 counts on a noun only. The member for trait 6 has no such row here, so this test does
  // not settle how it treats other categories.
  EXPECT_FALSE(EstNomTraitLexical47(adjectif));

  Mot* cinq = l.Ajoute({.categorie = 69});
  Mot* quatre = l.Ajoute({.categorie = 69, .position = 1});
  // Flag 28 goes on both numbers, which leaves the length of the text as the one thing that
  // differs: "12345" is accepted and "1234" is refused.
  cinq->MetsDrapeau28(true);
  quatre->MetsDrapeau28(true);
  EXPECT_TRUE(EstNombreCinqSignes(cinq));
  EXPECT_FALSE(EstNombreCinqSignes(quatre));
  // A new 69 on the same five-sign word, without flag 28, is refused although another reading of
  // that word has the flag. The flag therefore belongs to the reading, not to the token, and five
  // signs are not enough without it.
  EXPECT_FALSE(EstNombreCinqSignes(l.Ajoute({.categorie = 69})));
}

// The context members: where a phrase or a clause ends, and a coordination
// with no separator after it.
TEST(PredicatsMotsVoisins, FinsDeSyntagmeEtSeparateurs) {
  // One context serves all four blocks, built with null for both arguments, so the members asked
  // here have to find their answers in the readings. Each block makes its own Lectures, whose
  // scope ends with it, and so the next sentence starts without the words of the last one.
  ContexteAnalyse c(nullptr, nullptr);
  {
    Lectures l({"a", "b", "c"});
    // A 4 ends the phrase by its category, before any other reading has been added to the
    // sentence. The order of the calls in this block counts, because each Ajoute leaves its
    // reading there for the questions that follow.
    EXPECT_TRUE(EstFinDeSyntagme(&c, l.Ajoute({.categorie = 4})));
    // Mode 32 alone is the infinitive, and it closes the phrase as the 4 does. The last
    // expectation of the block comes back to it with a second mode mixed in.
    EXPECT_TRUE(EstFinDeSyntagme(&c, l.Ajoute({.categorie = 151, .modes = 32})));
    // An adverb is judged by what comes after it. On the last of the three words nothing follows,
    // so the phrase ends there.
    EXPECT_TRUE(EstFinDeSyntagme(&c, l.Ajoute({.categorie = 35, .position = 2})));
    Mot* adverbe = l.Ajoute({.categorie = 35});
    // This noun must be in place before the adverb on the first word is asked about: it is what
    // follows that adverb and keeps the phrase open. Its pointer is not needed, only its presence
    // in the sentence.
    l.Ajoute({.categorie = 45, .position = 1});
    EXPECT_FALSE(EstFinDeSyntagme(&c, adverbe));
    // 33 is 32 plus 1, a verb that may be an infinitive or something else. The member wants the
    // infinitive with no other mode beside it, so a simple test of bit 32 would give the wrong
    // answer here.
    EXPECT_FALSE(EstFinDeSyntagme(&c, l.Ajoute({.categorie = 151, .modes = 33})));
  }
  {
    Lectures l({"a", ",", "."});
    // The comma and the stop are both added before the first question, so the comma already has a
    // word after it when its turn comes.
    Mot* virgule = l.Ajoute({.categorie = 184, .position = 1});
    Mot* point = l.Ajoute({.categorie = 180, .position = 2});
    EXPECT_TRUE(EstSeparateurMemoriseSaufDeuxPoints(&c, point));
    // The colon is added on the same word as the stop, so place and neighbours are unchanged and
    // the category 185 is the one reason for the different answer.
    EXPECT_FALSE(EstSeparateurMemoriseSaufDeuxPoints(&c, l.Ajoute({.categorie = 185, .position = 2})));
    EXPECT_TRUE(EstVirguleFinDeProposition(&c, virgule));
    // An ordinary word at the start is refused: the member first needs the reading it is given to
    // be the comma, whatever follows in the sentence.
    EXPECT_FALSE(EstVirguleFinDeProposition(&c, l.Ajoute({.categorie = 45})));
  }
  {
    // The smallest coordination, one word on each side of the conjunction. The last block uses the
    // same shape with a stop in the third place, so the two true and false answers are to be read
    // together.
    Lectures l({"a", "et", "b"});
    Mot* avant = l.Ajoute({.categorie = 45});
    // The conjunction and the noun after it are added for their effect on the sentence and not
    // kept in variables. Both must be there before the question, since the member looks forward
    // from the word it is given.
    l.Ajoute({.categorie = 157, .position = 1});
    l.Ajoute({.categorie = 45, .position = 2});
    EXPECT_TRUE(EstCoordinationSansSeparateur(&c, avant));
    // This 176 shares the first word with the noun just accepted and has the same conjunction and
    // noun after it. What changes is the category of the reading asked about, so the member checks
    // its starting point too.
    EXPECT_FALSE(EstCoordinationSansSeparateur(&c, l.Ajoute({.categorie = 176})));
    // From the last word there is no conjunction ahead, and the answer is false. The coordination
    // is looked for after the word, not before it: here the 157 stands just behind.
    EXPECT_FALSE(EstCoordinationSansSeparateur(&c, l.Ajoute({.categorie = 45, .position = 2})));
  }
  {
    Lectures l({"a", "et", "."});
    Mot* avant = l.Ajoute({.categorie = 45});
    l.Ajoute({.categorie = 157, .position = 1});
    // The stop takes the place of the second noun, all else being as in the block before. It is
    // the separator that spoils the coordination, even though the conjunction directly after the
    // first word is still there.
    l.Ajoute({.categorie = 180, .position = 2});
    EXPECT_FALSE(EstCoordinationSansSeparateur(&c, avant));
  }
}

}  // namespace
