// Least bodies of the word predicates written later: each answers the least
// (false, none) so that callers link.
#include "kdt/a_ecrire.h"
#include "mots/mot.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_coordinations_liens.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_determinants_quantifieurs.h"
#include "mots/predicats_determinants_quantites.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_lectures_passes_impositions.h"
#include "mots/predicats_mots_fixes.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_noms_determinants_temps.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_petites_classes.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_positions_navigation.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_regionalismes_divers.h"
#include "mots/predicats_reglages_espaces.h"
#include "mots/predicats_traits_flexions.h"
#include "mots/predicats_traits_regions_origines.h"
#include "mots/predicats_verbes_particuliers.h"
#include "mots/predicats_verbes_pronoms_relations.h"

// ---- Trait, inflection and category predicates ----

// ---- Determiner, number and quantity predicates ----

bool EstDeterminantQuantitatif(Mot*, std::uint16_t) {
  VERBULE_A_ECRIRE(EstDeterminantQuantitatif);
  return false;
}

// ---- Fixed-word, category-code and word-form predicates ----

bool SontFormesCompatibles(Mot*, Mot*) {
  VERBULE_A_ECRIRE(SontFormesCompatibles);
  return false;
}

bool EstCodeCategConjonction(std::uint16_t) {
  VERBULE_A_ECRIRE(EstCodeCategConjonction);
  return false;
}

bool EstCodeCategSigneOuInterjection(std::uint16_t) {
  VERBULE_A_ECRIRE(EstCodeCategSigneOuInterjection);
  return false;
}

bool EstCodeCategPreposition4a43(std::uint16_t) {
  VERBULE_A_ECRIRE(EstCodeCategPreposition4a43);
  return false;
}

bool EstArg0Egal436OuArg0Egal327(std::uint16_t) {
  VERBULE_A_ECRIRE(EstArg0Egal436OuArg0Egal327);
  return false;
}

bool SontCodesCompatibles(std::uint16_t) {
  VERBULE_A_ECRIRE(SontCodesCompatibles);
  return false;
}

bool EvalueAvecTampon(Mot*) {
  VERBULE_A_ECRIRE(EvalueAvecTampon);
  return false;
}

bool Mot::EstDescriptifSansTexte() {
  VERBULE_A_ECRIRE(Mot::EstDescriptifSansTexte);
  return false;
}

int Mot::DonneTraitDeFormeParmi81(std::uint16_t*) {
  VERBULE_A_ECRIRE(Mot::DonneTraitDeFormeParmi81);
  return 0;
}

bool Mot::ATraitDeFormeParmi94() {
  VERBULE_A_ECRIRE(Mot::ATraitDeFormeParmi94);
  return false;
}

bool Mot::AFormeDicoTraitRegional() {
  VERBULE_A_ECRIRE(Mot::AFormeDicoTraitRegional);
  return false;
}

// ---- Node positions, clause limits and tree navigation ----

int DonneRangRelation(std::uint16_t) {
  VERBULE_A_ECRIRE(DonneRangRelation);
  return 0;
}

// ---- Determiner, quantifier and number predicates ----

bool EstNombreEntre1Et31(Mot*) {
  VERBULE_A_ECRIRE(EstNombreEntre1Et31);
  return false;
}

// ---- Gender and number of nodes ----

// ---- Verb, subject and clause-start checks ----

bool Mot::EstApresVirguleParentheseOuTiret() {
  VERBULE_A_ECRIRE(Mot::EstApresVirguleParentheseOuTiret);
  return false;
}

bool Mot::EstInfinitifApresPonctuationOuPireMieux() {
  VERBULE_A_ECRIRE(Mot::EstInfinitifApresPonctuationOuPireMieux);
  return false;
}

// ---- Pronoun predicates ----

// ---- Coordination, conjunction, punctuation, preposition and link predicates ----

// ---- Other lexical and structural predicates ----

bool Mot::ATrait1180EtMajuscule() {
  VERBULE_A_ECRIRE(Mot::ATrait1180EtMajuscule);
  return false;
}

// ---- User-setting predicates and space kinds ----

bool EstAlerteFamilierActive(const ContextePerso*) {
  VERBULE_A_ECRIRE(EstAlerteFamilierActive);
  return false;
}

// ---- Noun, determiner, number and time predicates ----

// ---- Reading tests of the lexical passes and agreement-imposition tests ----

// ---- Verb, pronoun, punctuation and relation-code predicates ----

// ---- Adjective and past-participle word predicates ----

bool EstLectureVerbaleFiltree(Mot*) {
  VERBULE_A_ECRIRE(EstLectureVerbaleFiltree);
  return false;
}

// ---- Pronoun word predicates ----

// ---- Adverb and negation word predicates ----

// ---- Conjunction word predicates ----

// ---- Auxiliary, verb-form, number and grammatical-word predicates ----

// ---- Comparison of two readings: compatible alternatives and homographs ----

bool SontFormesCompatiblesSaufRegionalOuNomPropre(Mot*, Mot*) {
  VERBULE_A_ECRIRE(SontFormesCompatiblesSaufRegionalOuNomPropre);
  return false;
}

// ---- Dictionary-trait, regional-usage, origin and paired-sign word predicates ----

bool EstTrait1050(Mot*) {
  VERBULE_A_ECRIRE(EstTrait1050);
  return false;
}

bool EstTrait1106(Mot*) {
  VERBULE_A_ECRIRE(EstTrait1106);
  return false;
}

bool EstTrait1114(Mot*) {
  VERBULE_A_ECRIRE(EstTrait1114);
  return false;
}

bool EstTrait2059(Mot*) {
  VERBULE_A_ECRIRE(EstTrait2059);
  return false;
}

bool EstTrait4235(Mot*) {
  VERBULE_A_ECRIRE(EstTrait4235);
  return false;
}

bool EstTrait4363(Mot*) {
  VERBULE_A_ECRIRE(EstTrait4363);
  return false;
}

bool EstTrait1053Ou1010(Mot*) {
  VERBULE_A_ECRIRE(EstTrait1053Ou1010);
  return false;
}

bool EstTrait3595Ou3831(Mot*) {
  VERBULE_A_ECRIRE(EstTrait3595Ou3831);
  return false;
}

bool EstTrait4094Ou1120(Mot*) {
  VERBULE_A_ECRIRE(EstTrait4094Ou1120);
  return false;
}

bool EstTraitParmi1135(Mot*) {
  VERBULE_A_ECRIRE(EstTraitParmi1135);
  return false;
}

bool EstTrait1417OuTrait1019ApresConjonction(Mot*) {
  VERBULE_A_ECRIRE(EstTrait1417OuTrait1019ApresConjonction);
  return false;
}

bool EstAbreviationInfo1703OuSymboleInfo1717(Mot*) {
  VERBULE_A_ECRIRE(EstAbreviationInfo1703OuSymboleInfo1717);
  return false;
}

bool EstCategAutonymeOuTrait1069(Mot*) {
  VERBULE_A_ECRIRE(EstCategAutonymeOuTrait1069);
  return false;
}

bool EstInfoFlexion1460(Mot*) {
  VERBULE_A_ECRIRE(EstInfoFlexion1460);
  return false;
}

bool EstInfoFlexion1547(Mot*) {
  VERBULE_A_ECRIRE(EstInfoFlexion1547);
  return false;
}

bool EstTrait114Ou120SansValeur(Mot*) {
  VERBULE_A_ECRIRE(EstTrait114Ou120SansValeur);
  return false;
}

bool EstTrait115SansValeur(Mot*) {
  VERBULE_A_ECRIRE(EstTrait115SansValeur);
  return false;
}

bool EstTrait116Ou140Ou3695SansValeur(Mot*) {
  VERBULE_A_ECRIRE(EstTrait116Ou140Ou3695SansValeur);
  return false;
}

bool EstTraitParmi1108AvecSuite(Mot*) {
  VERBULE_A_ECRIRE(EstTraitParmi1108AvecSuite);
  return false;
}

bool EstSansAttributNiOrigine(Mot*) {
  VERBULE_A_ECRIRE(EstSansAttributNiOrigine);
  return false;
}

bool EstLectureDeBaseSansRegionalisme(Mot*) {
  VERBULE_A_ECRIRE(EstLectureDeBaseSansRegionalisme);
  return false;
}

bool EstOrigineEgal4(Mot*) {
  VERBULE_A_ECRIRE(EstOrigineEgal4);
  return false;
}

bool EstOrigineEgal12(Mot*) {
  VERBULE_A_ECRIRE(EstOrigineEgal12);
  return false;
}

bool EstOrigine10Ou11(Mot*) {
  VERBULE_A_ECRIRE(EstOrigine10Ou11);
  return false;
}

bool EstAutonymeEntreGuillemets(Mot*) {
  VERBULE_A_ECRIRE(EstAutonymeEntreGuillemets);
  return false;
}

bool Mot::EstRegionalismeHorsRegion() {
  VERBULE_A_ECRIRE(Mot::EstRegionalismeHorsRegion);
  return false;
}

// ---- Context word tests for the lexical passes and word-sequence rules: verbs, clitics and boundaries ----

bool EstTrait374OuNegatifAdjectifParticipe(Mot*) {
  VERBULE_A_ECRIRE(EstTrait374OuNegatifAdjectifParticipe);
  return false;
}

bool EstAdjectifCeOuNegatif(Mot*) {
  VERBULE_A_ECRIRE(EstAdjectifCeOuNegatif);
  return false;
}

bool EstVirguleOuPonctuation1234(Mot*) {
  VERBULE_A_ECRIRE(EstVirguleOuPonctuation1234);
  return false;
}

bool EstConjonction17Trait2339OuQueApres(Mot*) {
  VERBULE_A_ECRIRE(EstConjonction17Trait2339OuQueApres);
  return false;
}

bool EstTrait578AdverbeDeterminantDeOuPar(Mot*) {
  VERBULE_A_ECRIRE(EstTrait578AdverbeDeterminantDeOuPar);
  return false;
}

bool EstPrepositionOuEtMaisEnTete(Mot*) {
  VERBULE_A_ECRIRE(EstPrepositionOuEtMaisEnTete);
  return false;
}

bool EstPronomClitiqueOuNe(Mot*) {
  VERBULE_A_ECRIRE(EstPronomClitiqueOuNe);
  return false;
}

bool EstPronomClitiqueNeOuQui(Mot*) {
  VERBULE_A_ECRIRE(EstPronomClitiqueNeOuQui);
  return false;
}

bool EstPronomOuLimiteSaufInfinitif(Mot*) {
  VERBULE_A_ECRIRE(EstPronomOuLimiteSaufInfinitif);
  return false;
}

bool EstVirguleVerbePrepositionOuConjonction(Mot*) {
  VERBULE_A_ECRIRE(EstVirguleVerbePrepositionOuConjonction);
  return false;
}

bool EstNom1645OuNonApresNom1645(Mot*) {
  VERBULE_A_ECRIRE(EstNom1645OuNonApresNom1645);
  return false;
}

bool EstNomSuiviDeParticuleAdverbiale(Mot*) {
  VERBULE_A_ECRIRE(EstNomSuiviDeParticuleAdverbiale);
  return false;
}

bool EstNomOuLectureConstruite(Mot*) {
  VERBULE_A_ECRIRE(EstNomOuLectureConstruite);
  return false;
}

bool EstMotDernierNSansNomApres(Mot*) {
  VERBULE_A_ECRIRE(EstMotDernierNSansNomApres);
  return false;
}

bool EstAuxiliaireFiltreOuNeOuClitique(Mot*) {
  VERBULE_A_ECRIRE(EstAuxiliaireFiltreOuNeOuClitique);
  return false;
}

bool EstParticipeAvantAdverbeOuNomAdjectifProbable(Mot*) {
  VERBULE_A_ECRIRE(EstParticipeAvantAdverbeOuNomAdjectifProbable);
  return false;
}

bool EstEtreCeSuiviDeParticipeOuNom(Mot*) {
  VERBULE_A_ECRIRE(EstEtreCeSuiviDeParticipeOuNom);
  return false;
}

bool EstAuxiliaireOuAdverbeApresAuxiliaire(Mot*) {
  VERBULE_A_ECRIRE(EstAuxiliaireOuAdverbeApresAuxiliaire);
  return false;
}

bool EstNomProbableSansAuxiliaireAvant(Mot*) {
  VERBULE_A_ECRIRE(EstNomProbableSansAuxiliaireAvant);
  return false;
}

bool EstDeterminantPrepositionOuVerbeSansNom(Mot*) {
  VERBULE_A_ECRIRE(EstDeterminantPrepositionOuVerbeSansNom);
  return false;
}

// ---- Context word tests for the lexical passes and word-sequence rules: determiners, nouns and proper nouns ----

bool EstCategLocutionPrepositiveOuConjonctive(Mot*) {
  VERBULE_A_ECRIRE(EstCategLocutionPrepositiveOuConjonctive);
  return false;
}

bool EstDeterminantOuAdjectifAvantDeterminant(Mot*) {
  VERBULE_A_ECRIRE(EstDeterminantOuAdjectifAvantDeterminant);
  return false;
}

bool EstApresDeterminantMasculin(Mot*) {
  VERBULE_A_ECRIRE(EstApresDeterminantMasculin);
  return false;
}

bool EstNiDeterminantNiConjonctionNiPlus(Mot*) {
  VERBULE_A_ECRIRE(EstNiDeterminantNiConjonctionNiPlus);
  return false;
}

bool EstCooccurrentDAvoirFiable(Mot*) {
  VERBULE_A_ECRIRE(EstCooccurrentDAvoirFiable);
  return false;
}

bool EstLieAPartOuDeterminant(Mot*) {
  VERBULE_A_ECRIRE(EstLieAPartOuDeterminant);
  return false;
}

bool EstMotInfoFlexion1783OuTraits1183(Mot*) {
  VERBULE_A_ECRIRE(EstMotInfoFlexion1783OuTraits1183);
  return false;
}

bool EstMotInfoFlexion1783OuNomPropreSansMasqueA(Mot*) {
  VERBULE_A_ECRIRE(EstMotInfoFlexion1783OuNomPropreSansMasqueA);
  return false;
}

bool EstVoisinDeNomPropre(Mot*) {
  VERBULE_A_ECRIRE(EstVoisinDeNomPropre);
  return false;
}

bool EstContexteAttributOuTelQuel(Mot*) {
  VERBULE_A_ECRIRE(EstContexteAttributOuTelQuel);
  return false;
}

bool EstEntreSousDeterminantEtDe(Mot*) {
  VERBULE_A_ECRIRE(EstEntreSousDeterminantEtDe);
  return false;
}

bool Mot::EstApresMajusculeDeterminee() {
  VERBULE_A_ECRIRE(Mot::EstApresMajusculeDeterminee);
  return false;
}

// ---- Determiner predicates ----

// ---- Noun predicates and the probable-noun test ----

// ---- Proper-noun, initial and case-pattern predicates ----

bool EstInfoFlexion1783Probable(Mot*) {
  VERBULE_A_ECRIRE(EstInfoFlexion1783Probable);
  return false;
}

bool EstDrapeauLexieEtOrigine0OuInfoFlexion1641(Mot*) {
  VERBULE_A_ECRIRE(EstDrapeauLexieEtOrigine0OuInfoFlexion1641);
  return false;
}

bool EstDrapeauLexieSeulSurSonEtendue(Mot*) {
  VERBULE_A_ECRIRE(EstDrapeauLexieSeulSurSonEtendue);
  return false;
}

bool EstCategNomPropre68EtDrapeauLexie(Mot*) {
  VERBULE_A_ECRIRE(EstCategNomPropre68EtDrapeauLexie);
  return false;
}

bool EstNomPropreInfoFlexion1560(Mot*) {
  VERBULE_A_ECRIRE(EstNomPropreInfoFlexion1560);
  return false;
}

bool EstNomPropreInfoFlexion1524Ou1647Singulier(Mot*) {
  VERBULE_A_ECRIRE(EstNomPropreInfoFlexion1524Ou1647Singulier);
  return false;
}

bool EstNomPropreInfoFlexion1811MasculinSingulierConsonne(Mot*) {
  VERBULE_A_ECRIRE(EstNomPropreInfoFlexion1811MasculinSingulierConsonne);
  return false;
}

bool EstNomPropreInfoFlexion1647Ou1811Pluriel(Mot*) {
  VERBULE_A_ECRIRE(EstNomPropreInfoFlexion1647Ou1811Pluriel);
  return false;
}

bool EstDrapeauMorpho4EtCommenceParMajuscule(Mot*) {
  VERBULE_A_ECRIRE(EstDrapeauMorpho4EtCommenceParMajuscule);
  return false;
}

bool EstFormeCasseEgaleOuPrefixe(Mot*, Mot*) {
  VERBULE_A_ECRIRE(EstFormeCasseEgaleOuPrefixe);
  return false;
}

bool EstNomListeParTrait4099(Mot*) {
  VERBULE_A_ECRIRE(EstNomListeParTrait4099);
  return false;
}

// ---- Participle, auxiliary and verb-form predicates ----

bool EstCategParticipePasse208SaufOrigine1A5(Mot*) {
  VERBULE_A_ECRIRE(EstCategParticipePasse208SaufOrigine1A5);
  return false;
}

bool EstParticipe208ProbableSaufOrigine1A5(Mot*) {
  VERBULE_A_ECRIRE(EstParticipe208ProbableSaufOrigine1A5);
  return false;
}

bool EstParticipe208ProbableCasseProche(Mot*, Mot*) {
  VERBULE_A_ECRIRE(EstParticipe208ProbableCasseProche);
  return false;
}

bool EstParticipe205OuAuxiliaire207Probable(Mot*) {
  VERBULE_A_ECRIRE(EstParticipe205OuAuxiliaire207Probable);
  return false;
}

bool EstParticipe205OuAuxiliaire207ProbableSaufOrigine1A5(Mot*) {
  VERBULE_A_ECRIRE(EstParticipe205OuAuxiliaire207ProbableSaufOrigine1A5);
  return false;
}

bool EstParticipe205OuAuxiliaire207Classe1SaufOrigine1A6(Mot*) {
  VERBULE_A_ECRIRE(EstParticipe205OuAuxiliaire207Classe1SaufOrigine1A6);
  return false;
}

bool EstParticipe205OuAuxiliaire207SaufOrigine1A6NiEtreNiPouvoir(Mot*) {
  VERBULE_A_ECRIRE(EstParticipe205OuAuxiliaire207SaufOrigine1A6NiEtreNiPouvoir);
  return false;
}

bool EstParticipe205OuAuxiliaire207SansFormeVerbaleConcurrente(Mot*) {
  VERBULE_A_ECRIRE(EstParticipe205OuAuxiliaire207SansFormeVerbaleConcurrente);
  return false;
}

bool EstParticipeSansFormeVerbaleOuAdverbeAvant(Mot*) {
  VERBULE_A_ECRIRE(EstParticipeSansFormeVerbaleOuAdverbeAvant);
  return false;
}

bool EstParticipe205DAvoirOuEtre(Mot*) {
  VERBULE_A_ECRIRE(EstParticipe205DAvoirOuEtre);
  return false;
}

bool EstParticipe205DEtreOuFaireMasculin(Mot*) {
  VERBULE_A_ECRIRE(EstParticipe205DEtreOuFaireMasculin);
  return false;
}

bool EstCategorieExacte205DEtreOuPouvoir(Mot*) {
  VERBULE_A_ECRIRE(EstCategorieExacte205DEtreOuPouvoir);
  return false;
}

bool EstMotCroireEtCategParticipePasse205(Mot*) {
  VERBULE_A_ECRIRE(EstMotCroireEtCategParticipePasse205);
  return false;
}

bool EstParticipe205EtTrait2671Ou4402Ou2026Ou2025(Mot*) {
  VERBULE_A_ECRIRE(EstParticipe205EtTrait2671Ou4402Ou2026Ou2025);
  return false;
}

bool EstParticipe205EtTrait2670OuTrait2656Sans2681(Mot*) {
  VERBULE_A_ECRIRE(EstParticipe205EtTrait2670OuTrait2656Sans2681);
  return false;
}

bool EstCategorieExacte205EtTrait2681(Mot*) {
  VERBULE_A_ECRIRE(EstCategorieExacte205EtTrait2681);
  return false;
}


bool EstVerbeModesBit16OuCategorieExacte205(Mot*) {
  VERBULE_A_ECRIRE(EstVerbeModesBit16OuCategorieExacte205);
  return false;
}

bool EstVerbeModesEgal16SousParticipe208(Mot*) {
  VERBULE_A_ECRIRE(EstVerbeModesEgal16SousParticipe208);
  return false;
}

bool EstNiVerbeNiAuxiliaire206(Mot*) {
  VERBULE_A_ECRIRE(EstNiVerbeNiAuxiliaire206);
  return false;
}

bool EstNiVerbeNiAuxiliaire206NiPronomYNiEn(Mot*) {
  VERBULE_A_ECRIRE(EstNiVerbeNiAuxiliaire206NiPronomYNiEn);
  return false;
}

bool EstNombreEgal1EtTempsEgal1EtModesEgal1EtPersonnesEgal2Ou4(Mot*) {
  VERBULE_A_ECRIRE(EstNombreEgal1EtTempsEgal1EtModesEgal1EtPersonnesEgal2Ou4);
  return false;
}

bool EstNombreEgal1EtPersonnesBit2EtTempsBit1EtModesBit1(Mot*) {
  VERBULE_A_ECRIRE(EstNombreEgal1EtPersonnesBit2EtTempsBit1EtModesBit1);
  return false;
}

bool EstMotOuirEtModesBit8EtTempsEgal1EtPersonnesEgal2EtNombreEgal2(Mot*) {
  VERBULE_A_ECRIRE(EstMotOuirEtModesBit8EtTempsEgal1EtPersonnesEgal2EtNombreEgal2);
  return false;
}

bool EstCategorieExacte157OuMotAisOuFormeAvoirEtreAller(Mot*) {
  VERBULE_A_ECRIRE(EstCategorieExacte157OuMotAisOuFormeAvoirEtreAller);
  return false;
}

// ---- Punctuation, paired-sign, separator and clause-boundary predicates ----

// ---- Emoji, text-form, trait-value and forwarding predicates ----

bool EstTraitEtenduSelonRecord(Mot*) {
  VERBULE_A_ECRIRE(EstTraitEtenduSelonRecord);
  return false;
}

bool EstTraitsMasqueC(Mot*) {
  VERBULE_A_ECRIRE(EstTraitsMasqueC);
  return false;
}


// ---- Interjection, preposition, conjunction, adverb and numeral predicates ----

bool EstCategInterjection(Mot*) {
  VERBULE_A_ECRIRE(EstCategInterjection);
  return false;
}

bool EstCategInterjectionEtPourcentageSup77SaufLectureDouteuse(Mot*) {
  VERBULE_A_ECRIRE(EstCategInterjectionEtPourcentageSup77SaufLectureDouteuse);
  return false;
}

bool EstCategInterjectionEtTrait1346(Mot*) {
  VERBULE_A_ECRIRE(EstCategInterjectionEtTrait1346);
  return false;
}


bool EstCategNumeralOrdinal73Ou74(Mot*) {
  VERBULE_A_ECRIRE(EstCategNumeralOrdinal73Ou74);
  return false;
}

bool EstCategNumeralOrdinal75Ou73(Mot*) {
  VERBULE_A_ECRIRE(EstCategNumeralOrdinal75Ou73);
  return false;
}

bool EstCategNumero(Mot*) {
  VERBULE_A_ECRIRE(EstCategNumero);
  return false;
}

bool EstCategHeure(Mot*) {
  VERBULE_A_ECRIRE(EstCategHeure);
  return false;
}

bool EstGroupeCateg585(Mot*) {
  VERBULE_A_ECRIRE(EstGroupeCateg585);
  return false;
}

bool EstCategAdjectif51EtTrait1005Ou1000Ou997Ou1003(Mot*) {
  VERBULE_A_ECRIRE(EstCategAdjectif51EtTrait1005Ou1000Ou997Ou1003);
  return false;
}

bool EstTrait1189SingulierSaufOrigine1A5(Mot*) {
  VERBULE_A_ECRIRE(EstTrait1189SingulierSaufOrigine1A5);
  return false;
}

bool EstCategPreposition12(Mot*) {
  VERBULE_A_ECRIRE(EstCategPreposition12);
  return false;
}

bool EstCategPreposition13(Mot*) {
  VERBULE_A_ECRIRE(EstCategPreposition13);
  return false;
}

bool EstCategPreposition14EtPourcentageSup77SaufLectureDouteuse(Mot*) {
  VERBULE_A_ECRIRE(EstCategPreposition14EtPourcentageSup77SaufLectureDouteuse);
  return false;
}

bool EstCategPreposition15(Mot*) {
  VERBULE_A_ECRIRE(EstCategPreposition15);
  return false;
}

bool EstAOuGuillemetFermantAvantA(Mot*) {
  VERBULE_A_ECRIRE(EstAOuGuillemetFermantAvantA);
  return false;
}

bool EstDeOuGuillemetFermantAvantDe(Mot*) {
  VERBULE_A_ECRIRE(EstDeOuGuillemetFermantAvantDe);
  return false;
}

bool EstCategConjonction17(Mot*) {
  VERBULE_A_ECRIRE(EstCategConjonction17);
  return false;
}

bool EstCategConjonction17EtTrait4093(Mot*) {
  VERBULE_A_ECRIRE(EstCategConjonction17EtTrait4093);
  return false;
}

bool EstQueOuGuillemetFermantAvantQue(Mot*) {
  VERBULE_A_ECRIRE(EstQueOuGuillemetFermantAvantQue);
  return false;
}

bool EstSiOuGuillemetFermantAvantSi(Mot*) {
  VERBULE_A_ECRIRE(EstSiOuGuillemetFermantAvantSi);
  return false;
}

bool EstCategPronomRelatifAdverbial(Mot*) {
  VERBULE_A_ECRIRE(EstCategPronomRelatifAdverbial);
  return false;
}

bool EstPronomRelatifAdverbialOuGuillemetFermantAvant(Mot*) {
  VERBULE_A_ECRIRE(EstPronomRelatifAdverbialOuGuillemetFermantAvant);
  return false;
}

bool EstAttenduDevantMotSuivant(Mot*) {
  VERBULE_A_ECRIRE(EstAttenduDevantMotSuivant);
  return false;
}

bool EstLocutionAdverbialeEtTrait374(Mot*) {
  VERBULE_A_ECRIRE(EstLocutionAdverbialeEtTrait374);
  return false;
}

bool EstTrait992OuTrait993OuAdverbeComparatif36(Mot*) {
  VERBULE_A_ECRIRE(EstTrait992OuTrait993OuAdverbeComparatif36);
  return false;
}

bool EstCategAdverbeCorrelatifOuTrait994(Mot*) {
  VERBULE_A_ECRIRE(EstCategAdverbeCorrelatifOuTrait994);
  return false;
}

bool EstApresAdverbeProbableOuAuxiliaire(Mot*) {
  VERBULE_A_ECRIRE(EstApresAdverbeProbableOuAuxiliaire);
  return false;
}

bool EstSansDeterminantNiGuillemetAvant(Mot*) {
  VERBULE_A_ECRIRE(EstSansDeterminantNiGuillemetAvant);
  return false;
}

bool EstApresTrait1280Et1289ApresPronomLe(Mot*) {
  VERBULE_A_ECRIRE(EstApresTrait1280Et1289ApresPronomLe);
  return false;
}

// ---- Doubtful and probable readings, comma predicates ----

// ---- Predicates on particular verbs ----

bool EstMotAimer(Mot*) {
  VERBULE_A_ECRIRE(EstMotAimer);
  return false;
}

bool EstMotAller(Mot*) {
  VERBULE_A_ECRIRE(EstMotAller);
  return false;
}

bool EstMotCouper(Mot*) {
  VERBULE_A_ECRIRE(EstMotCouper);
  return false;
}

bool EstMotDevoir(Mot*) {
  VERBULE_A_ECRIRE(EstMotDevoir);
  return false;
}

bool EstMotFaireVOuRefaire(Mot*) {
  VERBULE_A_ECRIRE(EstMotFaireVOuRefaire);
  return false;
}

bool EstMotSeiner(Mot*) {
  VERBULE_A_ECRIRE(EstMotSeiner);
  return false;
}

bool EstMotVoilaV(Mot*) {
  VERBULE_A_ECRIRE(EstMotVoilaV);
  return false;
}

bool EstMotEtreVOuPouvoir(Mot*) {
  VERBULE_A_ECRIRE(EstMotEtreVOuPouvoir);
  return false;
}

bool EstMotPuisOuPeu(Mot*) {
  VERBULE_A_ECRIRE(EstMotPuisOuPeu);
  return false;
}

bool EstMotAllerArreterDevoirFaillirFaireManquerPouvoir(Mot*) {
  VERBULE_A_ECRIRE(EstMotAllerArreterDevoirFaillirFaireManquerPouvoir);
  return false;
}

bool EstMotAvoirEtModesEgal2EtTempsEgal1(Mot*) {
  VERBULE_A_ECRIRE(EstMotAvoirEtModesEgal2EtTempsEgal1);
  return false;
}

bool EstMotEtreVEtPersonnesEgal1EtNombreEgal1EtModesEgal1EtTempsEgal1(Mot*) {
  VERBULE_A_ECRIRE(EstMotEtreVEtPersonnesEgal1EtNombreEgal1EtModesEgal1EtTempsEgal1);
  return false;
}

bool EstMotEtreVEtPersonnesEgal4(Mot*) {
  VERBULE_A_ECRIRE(EstMotEtreVEtPersonnesEgal4);
  return false;
}

bool EstMotEtreVSaufOrigine1A6(Mot*) {
  VERBULE_A_ECRIRE(EstMotEtreVSaufOrigine1A6);
  return false;
}

bool EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2(Mot*) {
  VERBULE_A_ECRIRE(EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2);
  return false;
}

bool EstMotFerrerSaufOrigine1A6(Mot*) {
  VERBULE_A_ECRIRE(EstMotFerrerSaufOrigine1A6);
  return false;
}

bool EstMotPouvoirPuisseOuPuissent(Mot*) {
  VERBULE_A_ECRIRE(EstMotPouvoirPuisseOuPuissent);
  return false;
}

bool EstPouvoirConjugue(Mot*) {
  VERBULE_A_ECRIRE(EstPouvoirConjugue);
  return false;
}

bool EstMotDevoirAvecAutreLectureDurer(Mot*) {
  VERBULE_A_ECRIRE(EstMotDevoirAvecAutreLectureDurer);
  return false;
}

bool EstCategPronomEnSuiviAvoir(Mot*) {
  VERBULE_A_ECRIRE(EstCategPronomEnSuiviAvoir);
  return false;
}

bool EstMotFaireApresPronomComplement(Mot*) {
  VERBULE_A_ECRIRE(EstMotFaireApresPronomComplement);
  return false;
}

bool EstVerbeDouteuxOuSansSuite(Mot*) {
  VERBULE_A_ECRIRE(EstVerbeDouteuxOuSansSuite);
  return false;
}

bool EstVerbeCompletApresNeOuClitiques(Mot*) {
  VERBULE_A_ECRIRE(EstVerbeCompletApresNeOuClitiques);
  return false;
}

bool Mot::EstMotAvoirEtModesEgal1EtTempsEgal1EtPersonnesEgal1EtNombreEgal1() {
  VERBULE_A_ECRIRE(Mot::EstMotAvoirEtModesEgal1EtTempsEgal1EtPersonnesEgal1EtNombreEgal1);
  return false;
}

// ---- Pronoun and «que» predicates ----


// ---- Regional and other word predicates ----

bool EstRegionalismeQuebec(Mot*) {
  VERBULE_A_ECRIRE(EstRegionalismeQuebec);
  return false;
}

bool EstRegionalismeDeSaRegion(Mot*) {
  VERBULE_A_ECRIRE(EstRegionalismeDeSaRegion);
  return false;
}

bool EstRegionalismeDAutreRegion(Mot*) {
  VERBULE_A_ECRIRE(EstRegionalismeDAutreRegion);
  return false;
}

bool EstRegionalismeDAutreRegionAlerteMin(Mot*) {
  VERBULE_A_ECRIRE(EstRegionalismeDAutreRegionAlerteMin);
  return false;
}

bool EstCategSymboleTypographique192(Mot*) {
  VERBULE_A_ECRIRE(EstCategSymboleTypographique192);
  return false;
}

bool EstFormeOuMotUnDetOuMotUnNumCardEtNombreBit1(Mot*) {
  VERBULE_A_ECRIRE(EstFormeOuMotUnDetOuMotUnNumCardEtNombreBit1);
  return false;
}

bool EstTrait1000Ou1005(Mot*) {
  VERBULE_A_ECRIRE(EstTrait1000Ou1005);
  return false;
}

bool EstTrait2671Ou4402Ou2026Ou2025(Mot*) {
  VERBULE_A_ECRIRE(EstTrait2671Ou4402Ou2026Ou2025);
  return false;
}

bool EstTrait1354EtTexteCommencantParCi(Mot*) {
  VERBULE_A_ECRIRE(EstTrait1354EtTexteCommencantParCi);
  return false;
}

bool EstTrait2481Valeur2339Poids100(Mot*) {
  VERBULE_A_ECRIRE(EstTrait2481Valeur2339Poids100);
  return false;
}

bool EstInfoFlexion1677(Mot*) {
  VERBULE_A_ECRIRE(EstInfoFlexion1677);
  return false;
}

bool EstInfoFlexion1744(Mot*) {
  VERBULE_A_ECRIRE(EstInfoFlexion1744);
  return false;
}

bool EstCategNom45EtInfoFlexion1664(Mot*) {
  VERBULE_A_ECRIRE(EstCategNom45EtInfoFlexion1664);
  return false;
}

bool EstCategNom45EtTrait372SansInfoFlexion1641Ni1460(Mot*) {
  VERBULE_A_ECRIRE(EstCategNom45EtTrait372SansInfoFlexion1641Ni1460);
  return false;
}

bool EstDeterminantIndefiniFemininApresDeterminant1066(Mot*) {
  VERBULE_A_ECRIRE(EstDeterminantIndefiniFemininApresDeterminant1066);
  return false;
}

bool EstSingulierOuAttribut442Valeur6(Mot*) {
  VERBULE_A_ECRIRE(EstSingulierOuAttribut442Valeur6);
  return false;
}

bool EstPrecedeDeterminant1066ApresMajuscules(Mot*) {
  VERBULE_A_ECRIRE(EstPrecedeDeterminant1066ApresMajuscules);
  return false;
}

bool EstDrapeauMorpho4OuNomSansFormeCompatible(Mot*) {
  VERBULE_A_ECRIRE(EstDrapeauMorpho4OuNomSansFormeCompatible);
  return false;
}

bool EstCodeLexieEgal0Ou6(Mot*) {
  VERBULE_A_ECRIRE(EstCodeLexieEgal0Ou6);
  return false;
}

bool EstPasCategInterjection(Mot*) {
  VERBULE_A_ECRIRE(EstPasCategInterjection);
  return false;
}

bool Mot::EstURL() {
  VERBULE_A_ECRIRE(Mot::EstURL);
  return false;
}

void Mot_Verbe::AjusteFlexionFaireDepuisFerrer() { VERBULE_A_ECRIRE(Mot_Verbe::AjusteFlexionFaireDepuisFerrer); }

bool AConstructionAvec(const Mot*, std::uint16_t, const Mot*, bool, int, std::uint16_t) {
  VERBULE_A_ECRIRE(Mot::AConstructionAvec);
  return false;
}
