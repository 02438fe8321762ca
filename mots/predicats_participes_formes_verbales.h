// Participle, auxiliary and verb-form predicates: word predicates of the shared predicate library
// (plain functions of a reading, handed to the word searches or called directly). None has an
// effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 208
bool EstCategParticipePasse208(Mot* m);
// category 208, probable
bool EstCategParticipePasse208EtPourcentageSup77SaufLectureDouteuse(Mot* m);
// category 208, not origin 1–5 (strict)
bool EstCategParticipePasse208SaufOrigine1A5(Mot* m);
// category 208, not origin 1–5 (strict), probable
bool EstParticipe208ProbableSaufOrigine1A5(Mot* m);
// category 208, not origin 1–5 (strict), probable, and EstFormeCasseEgaleOuPrefixe for (other word, word)
bool EstParticipe208ProbableCasseProche(Mot* m, Mot* m2);
// category code exactly 205
bool EstCategorieExacte205(Mot* m);
// category 205, or else 207
bool EstCategParticipePasse205OuAuxiliaire207(Mot* m);
// category 205 or 207, not origin 1–6 (strict)
bool EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6(Mot* m);
// category 205 or 207, probable
bool EstParticipe205OuAuxiliaire207Probable(Mot* m);
// category 205 or 207, probable, not origin 1–5 (strict)
bool EstParticipe205OuAuxiliaire207ProbableSaufOrigine1A5(Mot* m);
// category 205 or 207, not origin 1–6 (lenient), verb class code exactly 1
bool EstParticipe205OuAuxiliaire207Classe1SaufOrigine1A6(Mot* m);
// category 205 or 207, not origin 1–6 (strict), not fixed word 1671, not fixed word 1771
bool EstParticipe205OuAuxiliaire207SaufOrigine1A6NiEtreNiPouvoir(Mot* m);
// category 205 or 207, and no other reading at the same place (Mot::TrouveMotSelon …
bool EstParticipe205OuAuxiliaire207SansFormeVerbaleConcurrente(Mot* m);
// EstParticipe205OuAuxiliaire207SansFormeVerbaleConcurrente; or else category 35, probable …
bool EstParticipeSansFormeVerbaleOuAdverbeAvant(Mot* m);
// decided step by step in the body
bool EstParticipe205OuAuxiliaire207SansLectureConcurrente(Mot* m);
// category 205, and fixed word 1569 or else 1671
bool EstParticipe205DAvoirOuEtre(Mot* m);
// fixed word 1671 or 1679, category 205, gender exactly 1
bool EstParticipe205DEtreOuFaireMasculin(Mot* m);
// category code exactly 205, and fixed word 1671 or else 1771
bool EstCategorieExacte205DEtreOuPouvoir(Mot* m);
// fixed word 1624 and category 205
bool EstMotCroireEtCategParticipePasse205(Mot* m);
// category 205 with trait 2671, 4402, 2026 or 2025 (in that order)
bool EstParticipe205EtTrait2671Ou4402Ou2026Ou2025(Mot* m);
// category 205, and trait 2670, or else trait 2656 without trait 2681
bool EstParticipe205EtTrait2670OuTrait2656Sans2681(Mot* m);
// category code exactly 205 and trait 2681
bool EstCategorieExacte205EtTrait2681(Mot* m);
// (category 151, or else 206) and mode mask exactly 32
bool EstVerbeOuAuxiliaire206EtModesEgal32(Mot* m);
// the same, and not origin 1–5 (strict)
bool EstVerbeOuAuxiliaire206EtModesEgal32SaufOrigine1A5(Mot* m);
// (category 151 or 206) with mode bit 16; or else category code exactly 205
bool EstVerbeModesBit16OuCategorieExacte205(Mot* m);
// category 151, mode mask exactly 16, a first-group verb (Mot::EstVerbePremierGroupe), origin 1–5 (strict) holds …
bool EstVerbeModesEgal16SousParticipe208(Mot* m);
// neither category 151 nor 206
bool EstNiVerbeNiAuxiliaire206(Mot* m);
// none of the categories 151, 206, 150, 146
bool EstNiVerbeNiAuxiliaire206NiPronomYNiEn(Mot* m);
// not category 151, probable
bool EstNonVerbeProbable(Mot* m);
// number 1, person mask exactly 4, tense mask 1, mode mask 1
bool EstNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(Mot* m);
// number 1, tense mask 1, mode mask 1, person mask exactly 2 or exactly 4
bool EstNombreEgal1EtTempsEgal1EtModesEgal1EtPersonnesEgal2Ou4(Mot* m);
// number 1, person bit 2, tense bit 1, mode bit 1
bool EstNombreEgal1EtPersonnesBit2EtTempsBit1EtModesBit1(Mot* m);
// fixed word 1743, mode bit 8, tense mask 1, person mask 2, number 2
bool EstMotOuirEtModesBit8EtTempsEgal1EtPersonnesEgal2EtNombreEgal2(Mot* m);
// decided step by step in the body
bool EstCategorieExacte157OuMotAisOuFormeAvoirEtreAller(Mot* m);
