// Least bodies of the node predicates and context checks written later:
// each answers the least (false, none, no change) so that callers link.
#include "analyse/predicats_partages.h"
#include "kdt/a_ecrire.h"

// ---- Trait, inflection and category predicates ----

// ---- Determiner, number and quantity predicates ----

bool ArbreEstExpressionNumerique(SArbre*, bool) {
  VERBULE_A_ECRIRE(ArbreEstExpressionNumerique);
  return false;
}

// ---- Fixed-word, category-code and word-form predicates ----

bool ArbreAMemeSens(SArbre*) {
  VERBULE_A_ECRIRE(ArbreAMemeSens);
  return false;
}

bool ArbreEstSuiviDeFormeOrigine12(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstSuiviDeFormeOrigine12);
  return false;
}

bool EstNomPropreProbableDeForme(ContexteAnalyse*, Mot*) {
  VERBULE_A_ECRIRE(EstNomPropreProbableDeForme);
  return false;
}

bool SArbre::ATraitSyntaxique45(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::ATraitSyntaxique45);
  return false;
}

bool SArbre::EstEntreVerbeEtComplement() {
  VERBULE_A_ECRIRE(SArbre::EstEntreVerbeEtComplement);
  return false;
}

bool SArbre::EstCombinaisonFigeeAdmise(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCombinaisonFigeeAdmise);
  return false;
}

bool SArbre::EstDescriptifAvecOuSansTexte() {
  VERBULE_A_ECRIRE(SArbre::EstDescriptifAvecOuSansTexte);
  return false;
}

bool SArbre::EstDescriptifSansTexte() {
  VERBULE_A_ECRIRE(SArbre::EstDescriptifSansTexte);
  return false;
}

bool SArbre::EstDescriptifSansTexteEtendu() {
  VERBULE_A_ECRIRE(SArbre::EstDescriptifSansTexteEtendu);
  return false;
}

// ---- Subject, verb and agreement checks ----

bool ContexteAnalyse::EvalueNombreSujetEtVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueNombreSujetEtVerbe);
  return false;
}

bool ContexteAnalyse::EvalueVerbeDeProposition(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueVerbeDeProposition);
  return false;
}

bool ContexteAnalyse::EvalueVerbeEtProposition(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueVerbeEtProposition);
  return false;
}

// ---- Adjective and noun-group checks ----

bool ContexteAnalyse::EvalueComplement91(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplement91);
  return false;
}

// ---- Complement and modifier checks ----

bool ContexteAnalyse::EvalueComplementTrait996(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementTrait996);
  return false;
}

bool ContexteAnalyse::EvalueRattachementApresNoyau(SArbre*, SArbre*, bool, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueRattachementApresNoyau);
  return false;
}

bool ContexteAnalyse::EvalueVilleSansDeterminantRegional(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueVilleSansDeterminantRegional);
  return false;
}

// ---- Determination, suspicious combinations and time complements ----

// ---- Link-record, coordination and position predicates ----

bool SArbre::ATraitSyntaxique45Ou117OuModifieur(SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::ATraitSyntaxique45Ou117OuModifieur);
  return false;
}

bool SArbre::EstPasTraitSyntaxique33EtAutres() {
  VERBULE_A_ECRIRE(SArbre::EstPasTraitSyntaxique33EtAutres);
  return false;
}

bool SArbre::MotTesteLexie2OuDependant290() {
  VERBULE_A_ECRIRE(SArbre::MotTesteLexie2OuDependant290);
  return false;
}

bool SArbre::AdmetRegimeEn2612() {
  VERBULE_A_ECRIRE(SArbre::AdmetRegimeEn2612);
  return false;
}

bool SArbre::AdmetRegimeEn2616() {
  VERBULE_A_ECRIRE(SArbre::AdmetRegimeEn2616);
  return false;
}

bool SArbre::EstConditionEtConditionEtAutres() {
  VERBULE_A_ECRIRE(SArbre::EstConditionEtConditionEtAutres);
  return false;
}

// ---- Node positions, clause limits and tree navigation ----

bool ArbreEstCategNoeudSegmentDePhrase727OuProprieteSaufOption1EtAutres2(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstCategNoeudSegmentDePhrase727OuProprieteSaufOption1EtAutres2);
  return false;
}

// ---- Determiner, quantifier and number predicates ----

bool SArbre::EstDeterminant1066Ou1072Ou1068DeNombre(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstDeterminant1066Ou1072Ou1068DeNombre);
  return false;
}

bool SArbre::EstArticleContractable() {
  VERBULE_A_ECRIRE(SArbre::EstArticleContractable);
  return false;
}

// ---- Gender and number of nodes ----

// ---- Prepositional complements of place and time ----

// ---- Time, date, measure and quantity expressions ----

bool SArbre::EstCategNom45EtTrait1421EtExpressionDeQuantite() {
  VERBULE_A_ECRIRE(SArbre::EstCategNom45EtTrait1421EtExpressionDeQuantite);
  return false;
}

// ---- Verb, subject and clause-start checks ----

bool EstPronomConjointProbable(ContexteAnalyse*, Mot*) {
  VERBULE_A_ECRIRE(EstPronomConjointProbable);
  return false;
}

bool EstDependantGauche291OuDependantDroite225EtAutres3(Maman*, SArbre*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstDependantGauche291OuDependantDroite225EtAutres3);
  return false;
}

bool SArbre::EstApostrophe(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstApostrophe);
  return false;
}

bool SArbre::EstComplementDroitSansMarques(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstComplementDroitSansMarques);
  return false;
}

// ---- Attachment vetoes and weighted pair checks ----

bool ContexteAnalyse::EvalueDeterminantComplexe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueDeterminantComplexe);
  return false;
}

// ---- Gender doublets: when to propose them and their texts ----

// ---- Predicates on particular words and constructions ----

bool SArbre::EstCitationAutonome(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCitationAutonome);
  return false;
}

// ---- Pronoun predicates ----

// ---- Determiner, noun and inflection-information predicates ----

bool ArbreEstNomDeLieuOuDePersonneNonAbrege(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNomDeLieuOuDePersonneNonAbrege);
  return false;
}

// ---- Time, date and number predicates ----

// ---- Verb predicates ----

bool ArbreEstEtreAuBoutDesModaux(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstEtreAuBoutDesModaux);
  return false;
}

bool SArbre::EstAvoirAvecComplementParticulier() {
  VERBULE_A_ECRIRE(SArbre::EstAvoirAvecComplementParticulier);
  return false;
}

// ---- Coordination, conjunction, punctuation, preposition and link predicates ----

bool ArbreEstMemeMotEtRelation(SArbre*, SArbre*, std::uint16_t, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstMemeMotEtRelation);
  return false;
}

// ---- Other lexical and structural predicates ----

bool ArbreEstNomEnErApresDeterminantPluriel(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNomEnErApresDeterminantPluriel);
  return false;
}

bool EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres);
  return false;
}

bool SArbre::EstTrait3506OuMotEnTantQueTelOuMotCommeTel() {
  VERBULE_A_ECRIRE(SArbre::EstTrait3506OuMotEnTantQueTelOuMotCommeTel);
  return false;
}

bool SArbre::EstUneSuivieDeANombre(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstUneSuivieDeANombre);
  return false;
}

bool SArbre::EstCoordinationMarqueeAvecCoordonnant1365() {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationMarqueeAvecCoordonnant1365);
  return false;
}

bool SArbre::EstSuiteDeComplement150(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstSuiteDeComplement150);
  return false;
}

bool SArbre::EstEnonceAComplementMarque(std::uint8_t*) {
  VERBULE_A_ECRIRE(SArbre::EstEnonceAComplementMarque);
  return false;
}

// ---- Context checks of noun phrases ----

bool SArbre::EstDesignationNommee(SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstDesignationNommee);
  return false;
}

bool ContexteAnalyse::EstAntecedentNomPropre(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstAntecedentNomPropre);
  return false;
}

// ---- Context checks of clauses and verb constructions ----

// ---- Dependent-side attachment veto ----

// ---- Negation marks, dictionary conditions and the missing «ne» ----

// ---- Verb-form and verb-construction predicates ----

bool SArbre::EstEtreAvecSujetCeEtTraits2637() {
  VERBULE_A_ECRIRE(SArbre::EstEtreAvecSujetCeEtTraits2637);
  return false;
}

bool SArbre::EstEtreOuVivrePassif(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstEtreOuVivrePassif);
  return false;
}

// ---- Context checks that refuse or weigh attachments ----

bool ContexteAnalyse::EvalueSujetEtComplement(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueSujetEtComplement);
  return true;
}

// ---- Noun, determiner, number and time predicates ----

// ---- Adverb, pronoun, clause and punctuation predicates ----

bool ArbreEstEntreGuillemetsAvecTrait1272(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstEntreGuillemetsAvecTrait1272);
  return false;
}

// ---- Reading tests of the lexical passes and agreement-imposition tests ----

// ---- Writer-profile predicates ----

// ---- Quantity expressions ----

bool Maman::DonneTypeNombreAppose(std::uint8_t*, std::uint8_t*, bool*, int*) {
  VERBULE_A_ECRIRE(Maman::DonneTypeNombreAppose);
  return false;
}

// ---- Person and number between subjects and verbs ----

// ---- Clause and verb-group checks ----

// ---- Verb, pronoun, punctuation and relation-code predicates ----

bool ArbreEstConditionOuAutreLectureDeCategorieEtVerbeEtTraitSyntaxique1(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstConditionOuAutreLectureDeCategorieEtVerbeEtTraitSyntaxique1);
  return false;
}

bool SArbre::EstCoordinationInfinitiveDeNMembres(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationInfinitiveDeNMembres);
  return false;
}

bool SArbre::EstProprieteEtConditionOuCoordinationEtConditionOuProprieteEtDebutDePhrase() {
  VERBULE_A_ECRIRE(SArbre::EstProprieteEtConditionOuCoordinationEtConditionOuProprieteEtDebutDePhrase);
  return false;
}

// ---- Prepositional, place and time complements ----

// ---- Nominal groups, apposition and resumption pronouns ----

bool ArbreEstAdjectifSuiviDeNomAccorde(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstAdjectifSuiviDeNomAccorde);
  return false;
}

bool SArbre::EstAdjectifAppreciatifDeNom(SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstAdjectifAppreciatifDeNom);
  return false;
}

bool SArbre::EstNomHorsSigneEtImperatif() {
  VERBULE_A_ECRIRE(SArbre::EstNomHorsSigneEtImperatif);
  return false;
}

bool SArbre::EstNomPropreInfo1811() {
  VERBULE_A_ECRIRE(SArbre::EstNomPropreInfo1811);
  return false;
}

bool SArbre::EstDeterminationAdmise(std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstDeterminationAdmise);
  return false;
}

bool SArbre::EstCoordinationDeuxNomsAccordee(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationDeuxNomsAccordee);
  return false;
}

bool ContexteAnalyse::EvalueRepriseEnonceIndependant(SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueRepriseEnonceIndependant);
  return false;
}

bool Maman::EstAppositionAdmise(Mot*, bool) {
  VERBULE_A_ECRIRE(Maman::EstAppositionAdmise);
  return false;
}

// ---- Adjective and past-participle word predicates ----

// ---- Auxiliary, verb-form, number and grammatical-word predicates ----

// ---- Comparison of two readings: compatible alternatives and homographs ----

bool EstHomographeAutreAccord(Mot*, SArbre*) {
  VERBULE_A_ECRIRE(EstHomographeAutreAccord);
  return false;
}

bool EstMemeMotQueNoyau(Mot*, SArbre*) {
  VERBULE_A_ECRIRE(EstMemeMotQueNoyau);
  return false;
}

bool SArbre::EstNoyauGaucheAbrege(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNoyauGaucheAbrege);
  return false;
}

// ---- Determiner predicates ----

// ---- Noun predicates and the probable-noun test ----

// ---- Proper-noun, initial and case-pattern predicates ----

// ---- Punctuation, paired-sign, separator and clause-boundary predicates ----

// ---- Emoji, text-form, trait-value and forwarding predicates ----

// ---- Predicates on particular verbs ----

// ---- Antecedent, coreferent and missing «ne» ----

bool ContientLienSatisfaisant(SArbre*, PredicatArbre, void*, void*) {
  VERBULE_A_ECRIRE(ContientLienSatisfaisant);
  return false;
}

SArbre* ContexteAnalyse::DonneArbreAntecedent(Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::DonneArbreAntecedent);
  return nullptr;
}

SArbre* ContexteAnalyse::DonneArbreCoreferent(Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::DonneArbreCoreferent);
  return nullptr;
}

// ---- Clause-joining check and other node predicates ----

bool SArbre::VarieEnGenreSelonReglages() {
  VERBULE_A_ECRIRE(SArbre::VarieEnGenreSelonReglages);
  return false;
}

std::uint16_t SArbre::DonneCodeConstruction() {
  VERBULE_A_ECRIRE(SArbre::DonneCodeConstruction);
  return 0;
}

bool EstMotSuivantSigle(Mot*) {
  VERBULE_A_ECRIRE(EstMotSuivantSigle);
  return false;
}

bool SArbre::MotEstTraitsMasqueA() {
  VERBULE_A_ECRIRE(SArbre::MotEstTraitsMasqueA);
  return false;
}
