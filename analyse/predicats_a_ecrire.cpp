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

bool ArbreEstVerbeTraitSyntaxique2(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstVerbeTraitSyntaxique2);
  return false;
}

bool EstProprieteEtDependantGauche203SaufProprieteNiDependant26(SArbre*) {
  VERBULE_A_ECRIRE(EstProprieteEtDependantGauche203SaufProprieteNiDependant26);
  return false;
}

bool ArbreEstVerbeParRelationDeComplement(SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ArbreEstVerbeParRelationDeComplement);
  return false;
}

bool ArbreCommenceParVoyelle(SArbre*) {
  VERBULE_A_ECRIRE(ArbreCommenceParVoyelle);
  return false;
}

bool ArbreAMemeSens(SArbre*) {
  VERBULE_A_ECRIRE(ArbreAMemeSens);
  return false;
}

bool ArbreAAutreLectureCateg172(SArbre*) {
  VERBULE_A_ECRIRE(ArbreAAutreLectureCateg172);
  return false;
}

bool ArbreEstNomOuPronomNominal(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNomOuPronomNominal);
  return false;
}

bool ArbreADependant14OuTraitBit54(SArbre*) {
  VERBULE_A_ECRIRE(ArbreADependant14OuTraitBit54);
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

bool EstMotAvecAdvOuItouOuAussi(ContexteAnalyse*, SArbre*) {
  VERBULE_A_ECRIRE(EstMotAvecAdvOuItouOuAussi);
  return false;
}

bool SArbre::EstMotDernierProchainOuPremier() {
  VERBULE_A_ECRIRE(SArbre::EstMotDernierProchainOuPremier);
  return false;
}

bool SArbre::EstMotSuivantOuDernierAdjEtAutres3() {
  VERBULE_A_ECRIRE(SArbre::EstMotSuivantOuDernierAdjEtAutres3);
  return false;
}

bool SArbre::EstMotCertainOuSeulEtAutres9() {
  VERBULE_A_ECRIRE(SArbre::EstMotCertainOuSeulEtAutres9);
  return false;
}

bool SArbre::EstMotDernierOuProchainEtAutres4() {
  VERBULE_A_ECRIRE(SArbre::EstMotDernierOuProchainEtAutres4);
  return false;
}

bool SArbre::EstMotAussiNonOuOui() {
  VERBULE_A_ECRIRE(SArbre::EstMotAussiNonOuOui);
  return false;
}

bool SArbre::EstMotPendantAdjEtGenreEgal1EtNombreEgal1() {
  VERBULE_A_ECRIRE(SArbre::EstMotPendantAdjEtGenreEgal1EtNombreEgal1);
  return false;
}

bool SArbre::EstAvecAussiOuSi() {
  VERBULE_A_ECRIRE(SArbre::EstAvecAussiOuSi);
  return false;
}

bool SArbre::EstMotPasAdvNegEtDependantGauche25EtMotMemeAdv() {
  VERBULE_A_ECRIRE(SArbre::EstMotPasAdvNegEtDependantGauche25EtMotMemeAdv);
  return false;
}

bool SArbre::AEpitheteHorsCher() {
  VERBULE_A_ECRIRE(SArbre::AEpitheteHorsCher);
  return false;
}

bool SArbre::EstTrait1007EtAutres(bool) {
  VERBULE_A_ECRIRE(SArbre::EstTrait1007EtAutres);
  return false;
}

bool SArbre::ATraitSyntaxique8Ou7() {
  VERBULE_A_ECRIRE(SArbre::ATraitSyntaxique8Ou7);
  return false;
}

bool SArbre::ATraitSyntaxique45(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::ATraitSyntaxique45);
  return false;
}

bool SArbre::ADependantsGaucheAdverbiauxSeulement() {
  VERBULE_A_ECRIRE(SArbre::ADependantsGaucheAdverbiauxSeulement);
  return false;
}

bool SArbre::EstEtatFlexion3Ou27() {
  VERBULE_A_ECRIRE(SArbre::EstEtatFlexion3Ou27);
  return false;
}

bool SArbre::EstApresVirguleOuConjonction() {
  VERBULE_A_ECRIRE(SArbre::EstApresVirguleOuConjonction);
  return false;
}

bool SArbre::EstApresDeuxPoints() {
  VERBULE_A_ECRIRE(SArbre::EstApresDeuxPoints);
  return false;
}

bool SArbre::EstEntreVirgules() {
  VERBULE_A_ECRIRE(SArbre::EstEntreVirgules);
  return false;
}

bool SArbre::EstEntreVerbeEtComplement() {
  VERBULE_A_ECRIRE(SArbre::EstEntreVerbeEtComplement);
  return false;
}

bool SArbre::EstSuiviDeDeterminantComplementDe() {
  VERBULE_A_ECRIRE(SArbre::EstSuiviDeDeterminantComplementDe);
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

bool ArbreASujetApresPosition(SArbre*, int) {
  VERBULE_A_ECRIRE(ArbreASujetApresPosition);
  return false;
}

bool ArbreEstPronom2PAdjacentOuEloigne(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstPronom2PAdjacentOuEloigne);
  return false;
}

bool SArbre::ASujetGaucheLien100() {
  VERBULE_A_ECRIRE(SArbre::ASujetGaucheLien100);
  return false;
}

bool SArbre::EstIntroduitParComme() {
  VERBULE_A_ECRIRE(SArbre::EstIntroduitParComme);
  return false;
}

bool SArbre::EstAvoirSuiviDeParticipe() {
  VERBULE_A_ECRIRE(SArbre::EstAvoirSuiviDeParticipe);
  return false;
}

bool SArbre::EstObjetLesDevantAvons(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstObjetLesDevantAvons);
  return false;
}

bool SArbre::EstInfinitifAttributAdjectival() {
  VERBULE_A_ECRIRE(SArbre::EstInfinitifAttributAdjectival);
  return false;
}

bool SArbre::EstVerbeEnAppositionVirgule() {
  VERBULE_A_ECRIRE(SArbre::EstVerbeEnAppositionVirgule);
  return false;
}

void SArbre::SignaleModeVerbal(bool) { VERBULE_A_ECRIRE(SArbre::SignaleModeVerbal); }

void SArbre::SignaleAccordCollectifPluriel() { VERBULE_A_ECRIRE(SArbre::SignaleAccordCollectifPluriel); }

void SArbre::ImposeAccordDeterminant(bool, bool) { VERBULE_A_ECRIRE(SArbre::ImposeAccordDeterminant); }

bool ContexteAnalyse::EvalueVerbeComposeEtPluriel(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueVerbeComposeEtPluriel);
  return false;
}

bool ContexteAnalyse::EvalueVerbeAvecEnsemble(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueVerbeAvecEnsemble);
  return false;
}

bool ContexteAnalyse::EvaluePronomObjetEtNombre(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvaluePronomObjetEtNombre);
  return false;
}

bool ContexteAnalyse::EvalueNombreSujetEtVerbe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueNombreSujetEtVerbe);
  return false;
}

bool ContexteAnalyse::EvalueNombreVerbeSingulier(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueNombreVerbeSingulier);
  return false;
}

bool ContexteAnalyse::EvalueVerbePersonnel(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueVerbePersonnel);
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

bool ContexteAnalyse::EvalueVerbeOuParticipePasse(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueVerbeOuParticipePasse);
  return false;
}

// ---- Adjective and noun-group checks ----

bool ArbreEvalueNomEnApposition(ContexteAnalyse*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEvalueNomEnApposition);
  return false;
}

bool ArbreDonneComplementDroit(SArbre*, SArbre**) {
  VERBULE_A_ECRIRE(ArbreDonneComplementDroit);
  return false;
}

bool ArbreEstDeNombreuxSuiviDe(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstDeNombreuxSuiviDe);
  return false;
}

bool SArbre::EstEpitheteMajusculeDeNomPropre(SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstEpitheteMajusculeDeNomPropre);
  return false;
}

bool SArbre::EstTrait1201SaufConditionOuIntroducteurEtConditionSaufCondition() {
  VERBULE_A_ECRIRE(SArbre::EstTrait1201SaufConditionOuIntroducteurEtConditionSaufCondition);
  return false;
}

bool SArbre::EstLieAvecAutreLecture(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstLieAvecAutreLecture);
  return false;
}

bool ContexteAnalyse::EvalueQualificatifDuNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueQualificatifDuNom);
  return false;
}

bool ContexteAnalyse::EvalueComplement91(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplement91);
  return false;
}

bool ContexteAnalyse::EvalueComplementsEnChaine(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementsEnChaine);
  return false;
}

bool ContexteAnalyse::EvalueEpitheteEntreDeuxNoms(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueEpitheteEntreDeuxNoms);
  return false;
}

bool ContexteAnalyse::EvalueMembresCoordonnesAdjectifs(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueMembresCoordonnesAdjectifs);
  return false;
}

// ---- Complement and modifier checks ----

bool ArbreEstSuiviDirectementOuApresEpithete(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstSuiviDirectementOuApresEpithete);
  return false;
}

bool SArbre::EstParticipeRelatifAvecComplement(SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstParticipeRelatifAvecComplement);
  return false;
}

bool SArbre::EstSuiviDePropositionCe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstSuiviDePropositionCe);
  return false;
}

bool SArbre::EstAPartirDe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstAPartirDe);
  return false;
}

bool SArbre::EstEntreDependants173Et174() {
  VERBULE_A_ECRIRE(SArbre::EstEntreDependants173Et174);
  return false;
}

bool ContexteAnalyse::EvalueVerbeAvecPronomsComplements(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueVerbeAvecPronomsComplements);
  return false;
}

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

bool ContexteAnalyse::EvalueAussiItouAvec(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueAussiItouAvec);
  return false;
}

bool ContexteAnalyse::EvalueComplementSansMarques(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementSansMarques);
  return false;
}

bool ContexteAnalyse::EvalueQueAvecSubjonctif(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueQueAvecSubjonctif);
  return false;
}

bool ContexteAnalyse::EvalueSegmentEntreGuillemets(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueSegmentEntreGuillemets);
  return false;
}

bool ContexteAnalyse::EvaluePrendreAvecComplement(SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvaluePrendreAvecComplement);
  return false;
}

bool ContexteAnalyse::EvalueComplementCirconstanciel(SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementCirconstanciel);
  return false;
}

bool ContexteAnalyse::EvalueNomApresComplement64(SArbre*, SArbre*, Maman*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueNomApresComplement64);
  return false;
}

// ---- Determination, suspicious combinations and time complements ----

bool EvalueComplementDAccord(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EvalueComplementDAccord);
  return false;
}

bool SArbre::RejetteCombinaisonDetNomSuspecte(SArbre*, SArbre*, Maman*) {
  VERBULE_A_ECRIRE(SArbre::RejetteCombinaisonDetNomSuspecte);
  return false;
}

bool SArbre::EstAntecedentSuperlatifOuRestrictif(SArbre*, SArbre*, Maman*) {
  VERBULE_A_ECRIRE(SArbre::EstAntecedentSuperlatifOuRestrictif);
  return false;
}

bool ContexteAnalyse::EvalueDeterminationAlternative(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueDeterminationAlternative);
  return false;
}

bool ContexteAnalyse::EvalueDeterminantPossessifOuArticle(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueDeterminantPossessifOuArticle);
  return false;
}

bool ContexteAnalyse::EvalueNomPropreSansDeterminant(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueNomPropreSansDeterminant);
  return false;
}

bool ContexteAnalyse::EstDeterminationAdmise(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstDeterminationAdmise);
  return false;
}

bool ContexteAnalyse::EvalueComplementDeTemps(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementDeTemps);
  return false;
}

// ---- Link-record, coordination and position predicates ----

bool EstConditionEgal40EtConditionEgal41EtAutres(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstConditionEgal40EtConditionEgal41EtAutres);
  return false;
}

bool ArbreEstComplementDroitOuRelation(SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ArbreEstComplementDroitOuRelation);
  return false;
}

bool ArbreADependantGauche3Categ168(SArbre*) {
  VERBULE_A_ECRIRE(ArbreADependantGauche3Categ168);
  return false;
}

bool ArbreATraitSyntaxique17Ou18(SArbre*) {
  VERBULE_A_ECRIRE(ArbreATraitSyntaxique17Ou18);
  return false;
}

bool ArbreEstSansDependantPropre(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstSansDependantPropre);
  return false;
}

bool ArbreEstDebutDeDeterminationQuantifiee(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstDebutDeDeterminationQuantifiee);
  return false;
}

bool ArbreAModifieurTrait3845(SArbre*) {
  VERBULE_A_ECRIRE(ArbreAModifieurTrait3845);
  return false;
}

bool ArbreEstNomInfoFlexion1703Ou1717(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNomInfoFlexion1703Ou1717);
  return false;
}

bool ArbreEstAdjectifTrait2529Plein(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstAdjectifTrait2529Plein);
  return false;
}

bool SArbre::ATraitSyntaxique45Ou117OuModifieur(std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::ATraitSyntaxique45Ou117OuModifieur);
  return false;
}

bool SArbre::EstPasTraitSyntaxique33EtAutres() {
  VERBULE_A_ECRIRE(SArbre::EstPasTraitSyntaxique33EtAutres);
  return false;
}

bool SArbre::EstDependant81EtAutres(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstDependant81EtAutres);
  return false;
}

bool SArbre::ModifieursTrait3845Correspondants() {
  VERBULE_A_ECRIRE(SArbre::ModifieursTrait3845Correspondants);
  return false;
}

bool SArbre::EstPlurielPossibleInfo1677() {
  VERBULE_A_ECRIRE(SArbre::EstPlurielPossibleInfo1677);
  return false;
}

bool SArbre::EstAdjectifProbableOrigine1A5() {
  VERBULE_A_ECRIRE(SArbre::EstAdjectifProbableOrigine1A5);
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

bool ContexteAnalyse::EvalueVivementExclamatif(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueVivementExclamatif);
  return false;
}

bool ContexteAnalyse::EvalueNegationPasPlus(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueNegationPasPlus);
  return false;
}

bool Maman::AAscendantTraitSyntaxique8Ou7() {
  VERBULE_A_ECRIRE(Maman::AAscendantTraitSyntaxique8Ou7);
  return false;
}

bool Maman::AAscendantTraitSyntaxique(std::uint16_t) {
  VERBULE_A_ECRIRE(Maman::AAscendantTraitSyntaxique);
  return false;
}

bool Maman::EstLienAdverbialAdmis() {
  VERBULE_A_ECRIRE(Maman::EstLienAdverbialAdmis);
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

int SArbre::DonneGenreSelonPortee(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::DonneGenreSelonPortee);
  return 0;
}

int SArbre::DonneNombreSelonPortee(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::DonneNombreSelonPortee);
  return 0;
}

int SArbre::DonneGenreEtNombreSelonPortee(std::uint8_t*, std::uint8_t*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::DonneGenreEtNombreSelonPortee);
  return 0;
}

int SArbre::DonneGenreDuSujet() {
  VERBULE_A_ECRIRE(SArbre::DonneGenreDuSujet);
  return 0;
}

int SArbre::DonneGenreParDeterminant() {
  VERBULE_A_ECRIRE(SArbre::DonneGenreParDeterminant);
  return 0;
}

int SArbre::DonneNombreParDeterminant(bool) {
  VERBULE_A_ECRIRE(SArbre::DonneNombreParDeterminant);
  return 0;
}

bool SArbre::EstEnDesaccordAvec(std::uint8_t, std::uint8_t) {
  VERBULE_A_ECRIRE(SArbre::EstEnDesaccordAvec);
  return false;
}

bool SArbre::EstMasculinSingulierSansDeterminantVoisin(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstMasculinSingulierSansDeterminantVoisin);
  return false;
}

bool SArbre::AAdjectifAccordableApres(SArbre*, Mot**) {
  VERBULE_A_ECRIRE(SArbre::AAdjectifAccordableApres);
  return false;
}

bool SArbre::EstMemeAccordEtOrigine(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstMemeAccordEtOrigine);
  return false;
}

bool SArbre::EstLienFigeOuDeterminantNonMasculin(Maman*) {
  VERBULE_A_ECRIRE(SArbre::EstLienFigeOuDeterminantNonMasculin);
  return false;
}

bool SArbre::ADeterminantMarqueChezLAutre(SArbre*, SArbre**) {
  VERBULE_A_ECRIRE(SArbre::ADeterminantMarqueChezLAutre);
  return false;
}

bool SArbre::EstNomDePersonneGenre(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNomDePersonneGenre);
  return false;
}

// ---- Prepositional complements of place and time ----

bool ArbreEstGroupe635OuCateg404(SArbre*, bool) {
  VERBULE_A_ECRIRE(ArbreEstGroupe635OuCateg404);
  return false;
}

bool SArbre::AdmetComplementPrepositionnel(int, bool, bool) {
  VERBULE_A_ECRIRE(SArbre::AdmetComplementPrepositionnel);
  return false;
}

bool SArbre::EstComplementNominal(bool) {
  VERBULE_A_ECRIRE(SArbre::EstComplementNominal);
  return false;
}

bool SArbre::EstGroupeNominalComplet(std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstGroupeNominalComplet);
  return false;
}

bool ContexteAnalyse::EvalueComplementPrepositionnel(SArbre*, bool, bool, std::uint8_t*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementPrepositionnel);
  return false;
}

bool ContexteAnalyse::EvalueComplementPrepositionnelMot(SArbre*, int, bool, bool, std::uint8_t*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementPrepositionnelMot);
  return false;
}

bool ContexteAnalyse::EstDesignationPropre(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstDesignationPropre);
  return false;
}

bool ContexteAnalyse::EstDesignationPropreOuLieu(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstDesignationPropreOuLieu);
  return false;
}

bool ContexteAnalyse::EvalueAdresse(SArbre*, bool, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueAdresse);
  return false;
}

bool ContexteAnalyse::EvalueComplementEnDeNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementEnDeNom);
  return false;
}

// ---- Time, date, measure and quantity expressions ----

bool EstCoursComplementDePrendre(Maman*) {
  VERBULE_A_ECRIRE(EstCoursComplementDePrendre);
  return false;
}

bool SArbre::EstInfoFlexion1711EtDependantGauche128EtAutres() {
  VERBULE_A_ECRIRE(SArbre::EstInfoFlexion1711EtDependantGauche128EtAutres);
  return false;
}

bool SArbre::EstDateRelativeApres(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstDateRelativeApres);
  return false;
}

bool SArbre::EstDependantDroite295EtMotSaisonEtDependantGauche215(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstDependantDroite295EtMotSaisonEtDependantGauche215);
  return false;
}

bool SArbre::EstCoordinationDeMomentsDuJour(SArbre**) {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationDeMomentsDuJour);
  return false;
}

bool SArbre::EstAnneeApresSymboleDeDroits() {
  VERBULE_A_ECRIRE(SArbre::EstAnneeApresSymboleDeDroits);
  return false;
}

bool SArbre::EstInfoFlexion1664OuInfoFlexion1711OuInfoFlexion1828EtComparaison(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstInfoFlexion1664OuInfoFlexion1711OuInfoFlexion1828EtComparaison);
  return false;
}

bool SArbre::EstMotAnOuAnnee() {
  VERBULE_A_ECRIRE(SArbre::EstMotAnOuAnnee);
  return false;
}

bool SArbre::EstTrenteCinqHeures() {
  VERBULE_A_ECRIRE(SArbre::EstTrenteCinqHeures);
  return false;
}

bool SArbre::EstCategNom45EtTrait1421EtExpressionDeQuantite() {
  VERBULE_A_ECRIRE(SArbre::EstCategNom45EtTrait1421EtExpressionDeQuantite);
  return false;
}

bool SArbre::EstComplementDeQuantiteAdmis(std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstComplementDeQuantiteAdmis);
  return false;
}

bool SArbre::EstComplementIntroduitParEn() {
  VERBULE_A_ECRIRE(SArbre::EstComplementIntroduitParEn);
  return false;
}

// ---- Verb, subject and clause-start checks ----

SArbre* DonneAvoirGrandParent(Maman*) {
  VERBULE_A_ECRIRE(DonneAvoirGrandParent);
  return nullptr;
}

bool EstPronomConjointProbable(ContexteAnalyse*, Mot*) {
  VERBULE_A_ECRIRE(EstPronomConjointProbable);
  return false;
}

bool EstCategNom76EtSansDependantPropreEtFinDePhraseEtAutres(ContexteAnalyse*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstCategNom76EtSansDependantPropreEtFinDePhraseEtAutres);
  return false;
}

bool EstDependantGauche291OuDependantDroite225EtAutres3(Maman*, SArbre*, std::uint8_t*) {
  VERBULE_A_ECRIRE(EstDependantGauche291OuDependantDroite225EtAutres3);
  return false;
}

bool SArbre::EstAvoirLAir(SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstAvoirLAir);
  return false;
}

bool SArbre::EstAvoirAnsOuMois(SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstAvoirAnsOuMois);
  return false;
}

bool SArbre::EstYASansIl() {
  VERBULE_A_ECRIRE(SArbre::EstYASansIl);
  return false;
}

bool SArbre::EstConditionEtOption1EtAutres(bool) {
  VERBULE_A_ECRIRE(SArbre::EstConditionEtOption1EtAutres);
  return false;
}

bool SArbre::EstParticipeAvecAvoirEtSujet(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstParticipeAvecAvoirEtSujet);
  return false;
}

bool SArbre::EstFormeVerbaleAmbigue() {
  VERBULE_A_ECRIRE(SArbre::EstFormeVerbaleAmbigue);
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

bool ContexteAnalyse::EvalueSansIlAvant(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueSansIlAvant);
  return false;
}

bool ContexteAnalyse::EvalueFinirTerminerEnTete(SArbre*, SArbre*, bool, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueFinirTerminerEnTete);
  return false;
}

// ---- Attachment vetoes and weighted pair checks ----

bool SArbre::EstCategNoeud404EtAutreLecturePredicatEtConditionSaufCondition(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCategNoeud404EtAutreLecturePredicatEtConditionSaufCondition);
  return false;
}

bool SArbre::EstQuantiteAvecDeterminantAccorde(SArbre*, SArbre**, bool, bool) {
  VERBULE_A_ECRIRE(SArbre::EstQuantiteAvecDeterminantAccorde);
  return false;
}

bool ContexteAnalyse::EvalueAdjectifApresNom(SArbre*, SArbre*, bool, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueAdjectifApresNom);
  return false;
}

bool ContexteAnalyse::PondereCeRelatif(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PondereCeRelatif);
  return false;
}

bool ContexteAnalyse::EvalueDislocationHorsQue(Maman*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueDislocationHorsQue);
  return false;
}

bool ContexteAnalyse::EvalueDeterminantComplexe(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueDeterminantComplexe);
  return false;
}

// ---- Gender doublets: when to propose them and their texts ----

void DonneTexteDeterminantNeutre(kdt::ChaineN*, SArbre*, std::uint8_t, std::uint8_t, bool) {
  VERBULE_A_ECRIRE(DonneTexteDeterminantNeutre);
}

void DonneTexteDoubletDeterminant(kdt::ChaineN*, SArbre*, SArbre*, std::uint8_t, std::uint8_t, bool, std::uint32_t*) {
  VERBULE_A_ECRIRE(DonneTexteDoubletDeterminant);
}

void DonneTexteDoubletGroupeNominal(kdt::ChaineN*, SArbre*, std::uint32_t*) {
  VERBULE_A_ECRIRE(DonneTexteDoubletGroupeNominal);
}

void DonneTexteDoubletPronom(kdt::ChaineN*, SArbre*, std::uint32_t*) { VERBULE_A_ECRIRE(DonneTexteDoubletPronom); }

void DonneTexteDoubletMot(kdt::ChaineN*, SArbre*) { VERBULE_A_ECRIRE(DonneTexteDoubletMot); }

bool SArbre::DeterminantAdmetDoublet(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::DeterminantAdmetDoublet);
  return false;
}

bool ContexteAnalyse::EstNomADoubler(Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstNomADoubler);
  return false;
}

bool ContexteAnalyse::EstNomADoublerVariable(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstNomADoublerVariable);
  return false;
}

bool ContexteAnalyse::EstLienADoubler(Maman*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstLienADoubler);
  return false;
}

bool ContexteAnalyse::EstDoubletCoordonne(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstDoubletCoordonne);
  return false;
}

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

bool SArbre::EstCoordinationSaufCoordinationGenre8OuCoordinationSaufCondition() {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationSaufCoordinationGenre8OuCoordinationSaufCondition);
  return false;
}

bool SArbre::EstCoordinationGenre16AvecCoordonnant168() {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationGenre16AvecCoordonnant168);
  return false;
}

bool SArbre::EstCoordinationDAdjectifsAvecPas() {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationDAdjectifsAvecPas);
  return false;
}

bool SArbre::EstCoordinationPlusMoins() {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationPlusMoins);
  return false;
}

bool SArbre::EstFederalEtProvinciaux(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstFederalEtProvinciaux);
  return false;
}

bool SArbre::EstInfoFlexion1783EtProprieteEgal1EtAutres() {
  VERBULE_A_ECRIRE(SArbre::EstInfoFlexion1783EtProprieteEgal1EtAutres);
  return false;
}

bool SArbre::EstCoordinationDeDeuxAvecDeterminantSingulier(SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationDeDeuxAvecDeterminantSingulier);
  return false;
}

bool SArbre::EstVoixAvecPar(SArbre**) {
  VERBULE_A_ECRIRE(SArbre::EstVoixAvecPar);
  return false;
}

// ---- Other lexical and structural predicates ----

bool ArbreEstMotPlusAdvCompar(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstMotPlusAdvCompar);
  return false;
}

bool ArbreEstMotComparatif(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstMotComparatif);
  return false;
}

bool ArbreEstPlusIntroducteur(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstPlusIntroducteur);
  return false;
}

bool ArbreEstMotCouleur(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstMotCouleur);
  return false;
}

bool ArbreEstMotMinistreOuMinistere(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstMotMinistreOuMinistere);
  return false;
}

bool ArbreEstLeMoindre(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstLeMoindre);
  return false;
}

bool ArbreEstLequelOuDeterminantRelatif(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstLequelOuDeterminantRelatif);
  return false;
}

bool ArbreEstBoireRelation94(SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ArbreEstBoireRelation94);
  return false;
}

bool ArbreEstCourirOuMarcherAvecDeterminantSingulier(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstCourirOuMarcherAvecDeterminantSingulier);
  return false;
}

bool ArbrePrendreCoursPluriel(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbrePrendreCoursPluriel);
  return false;
}

bool ArbreEstAvoirNoeud488A491(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstAvoirNoeud488A491);
  return false;
}

bool ArbreEstNomEnErApresDeterminantPluriel(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNomEnErApresDeterminantPluriel);
  return false;
}

bool ArbreEstGenreEgal1(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstGenreEgal1);
  return false;
}

bool ArbreEstNombreBit2(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNombreBit2);
  return false;
}

bool ArbreEstPropriete406Ou435(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstPropriete406Ou435);
  return false;
}

bool ArbreEstNoeud285MemeGenre(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNoeud285MemeGenre);
  return false;
}

bool ArbreEstNoeud263Type35AvecDependant191(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNoeud263Type35AvecDependant191);
  return false;
}

bool ArbreEstNoeud468Ou463Relation142OuTrait23(SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ArbreEstNoeud468Ou463Relation142OuTrait23);
  return false;
}

bool ArbreEstNoeud510Ou406AvecNomDeTemps(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstNoeud510Ou406AvecNomDeTemps);
  return false;
}

bool EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres);
  return false;
}

bool SArbre::EstPlusOuMoinsNoeud330() {
  VERBULE_A_ECRIRE(SArbre::EstPlusOuMoinsNoeud330);
  return false;
}

bool SArbre::EstMotPasOuPlusNeg() {
  VERBULE_A_ECRIRE(SArbre::EstMotPasOuPlusNeg);
  return false;
}

bool SArbre::EstMotCommeTelOuEnTantQueTel() {
  VERBULE_A_ECRIRE(SArbre::EstMotCommeTelOuEnTantQueTel);
  return false;
}

bool SArbre::EstTrait3506OuMotEnTantQueTelOuMotCommeTel() {
  VERBULE_A_ECRIRE(SArbre::EstTrait3506OuMotEnTantQueTelOuMotCommeTel);
  return false;
}

bool SArbre::EstCommeAvecModifieur25() {
  VERBULE_A_ECRIRE(SArbre::EstCommeAvecModifieur25);
  return false;
}

bool SArbre::EstCommeAvecSemblerBon(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCommeAvecSemblerBon);
  return false;
}

bool SArbre::EstLectureDouteuseOuTrait1226() {
  VERBULE_A_ECRIRE(SArbre::EstLectureDouteuseOuTrait1226);
  return false;
}

bool SArbre::EstTrait1225OuTrait3690Quebec() {
  VERBULE_A_ECRIRE(SArbre::EstTrait1225OuTrait3690Quebec);
  return false;
}

bool SArbre::EstEtreNomSingulier() {
  VERBULE_A_ECRIRE(SArbre::EstEtreNomSingulier);
  return false;
}

bool SArbre::EstGrandeAllee() {
  VERBULE_A_ECRIRE(SArbre::EstGrandeAllee);
  return false;
}

bool SArbre::EstMonsieurAvecAppositionFigee() {
  VERBULE_A_ECRIRE(SArbre::EstMonsieurAvecAppositionFigee);
  return false;
}

bool SArbre::EstAlorsIncise() {
  VERBULE_A_ECRIRE(SArbre::EstAlorsIncise);
  return false;
}

bool SArbre::EstIciNoeud403() {
  VERBULE_A_ECRIRE(SArbre::EstIciNoeud403);
  return false;
}

bool SArbre::EstCherEnTete(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCherEnTete);
  return false;
}

bool SArbre::EstBienEnTete() {
  VERBULE_A_ECRIRE(SArbre::EstBienEnTete);
  return false;
}

bool SArbre::EstEntrerLuEntre() {
  VERBULE_A_ECRIRE(SArbre::EstEntrerLuEntre);
  return false;
}

bool SArbre::EstEntrerLuEntreAvecTrait2553(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstEntrerLuEntreAvecTrait2553);
  return false;
}

bool SArbre::EstRessortirAvecObjet468() {
  VERBULE_A_ECRIRE(SArbre::EstRessortirAvecObjet468);
  return false;
}

bool SArbre::EstUneSuivieDeANombre(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstUneSuivieDeANombre);
  return false;
}

bool SArbre::EstParticipePasse205Marque() {
  VERBULE_A_ECRIRE(SArbre::EstParticipePasse205Marque);
  return false;
}

bool SArbre::EstApresPronomCe() {
  VERBULE_A_ECRIRE(SArbre::EstApresPronomCe);
  return false;
}

bool SArbre::EstApresNomOuMotNominal() {
  VERBULE_A_ECRIRE(SArbre::EstApresNomOuMotNominal);
  return false;
}

bool SArbre::EstApresPrepositionDe() {
  VERBULE_A_ECRIRE(SArbre::EstApresPrepositionDe);
  return false;
}

bool SArbre::EstCasse2ApresDeterminant() {
  VERBULE_A_ECRIRE(SArbre::EstCasse2ApresDeterminant);
  return false;
}

bool SArbre::EstTrait4024EtDeterminant1066Pluriel() {
  VERBULE_A_ECRIRE(SArbre::EstTrait4024EtDeterminant1066Pluriel);
  return false;
}

bool SArbre::EstTrait3569AvecComplementDe() {
  VERBULE_A_ECRIRE(SArbre::EstTrait3569AvecComplementDe);
  return false;
}

bool SArbre::AInfo581_1662EtAutreInfo1847(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::AInfo581_1662EtAutreInfo1847);
  return false;
}

bool SArbre::EstComplementDeMesureSelonLien(SArbre*, Maman*) {
  VERBULE_A_ECRIRE(SArbre::EstComplementDeMesureSelonLien);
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

bool SArbre::EstDependantGauche242EtCategVerbeEtCategNom45() {
  VERBULE_A_ECRIRE(SArbre::EstDependantGauche242EtCategVerbeEtCategNom45);
  return false;
}

// ---- Context checks of noun phrases ----

bool SArbre::VerifieMonTourDe(SArbre**, bool) {
  VERBULE_A_ECRIRE(SArbre::VerifieMonTourDe);
  return false;
}

bool SArbre::EstDesignationNommee(SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstDesignationNommee);
  return false;
}

bool ContexteAnalyse::EvalueDeLAutreCote(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueDeLAutreCote);
  return false;
}

bool ContexteAnalyse::EvalueComplementDeMesure(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementDeMesure);
  return false;
}

bool ContexteAnalyse::PenaliseSelonCategorie(SArbre*, SArbre*, std::uint16_t, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PenaliseSelonCategorie);
  return false;
}

bool ContexteAnalyse::EvaluePronomEnOuQueRelatif(SArbre*, SArbre*, SArbre*, Maman*, SArbre**) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvaluePronomEnOuQueRelatif);
  return false;
}

bool ContexteAnalyse::EstPossessifPremierePersonneEnFin(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPossessifPremierePersonneEnFin);
  return false;
}

bool ContexteAnalyse::EstAntecedentNomPropre(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstAntecedentNomPropre);
  return false;
}

// ---- Context checks of clauses and verb constructions ----

bool ContexteAnalyse::EstPropositionAvecInfinitif(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPropositionAvecInfinitif);
  return false;
}

bool ContexteAnalyse::EstExpressionVerbaleAutonome(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstExpressionVerbaleAutonome);
  return false;
}

bool ContexteAnalyse::EstPronomLeAmbiguAvecNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPronomLeAmbiguAvecNom);
  return false;
}

bool ContexteAnalyse::EstParagrapheUniquePhrase(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstParagrapheUniquePhrase);
  return false;
}

bool ContexteAnalyse::EstEntreVirgulesOuEnTete(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstEntreVirgulesOuEnTete);
  return false;
}

// ---- Dependent-side attachment veto ----

// ---- Negation marks, dictionary conditions and the missing «ne» ----

bool ArbreSatisfaitCondition(SArbre*, Maman*, std::uint16_t, bool) {
  VERBULE_A_ECRIRE(ArbreSatisfaitCondition);
  return false;
}

bool MamanSatisfaitCondition(std::uint16_t, Maman*) {
  VERBULE_A_ECRIRE(MamanSatisfaitCondition);
  return false;
}

bool SArbre::EstTraitSyntaxique8EtTraitsVerbauxEgal8EtDependantDroiteSelonEtAutres() {
  VERBULE_A_ECRIRE(SArbre::EstTraitSyntaxique8EtTraitsVerbauxEgal8EtDependantDroiteSelonEtAutres);
  return false;
}

bool Maman::EstFalloirSansSujet() {
  VERBULE_A_ECRIRE(Maman::EstFalloirSansSujet);
  return false;
}

// ---- Verb-form and verb-construction predicates ----

bool ArbreEstMotAvoirEtProprieteEgal26EtAutres(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstMotAvoirEtProprieteEgal26EtAutres);
  return false;
}

bool ArbreEstCategorie41OuInfinitifAdmis(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstCategorie41OuInfinitifAdmis);
  return false;
}

bool ArbreEstVerbeAvecSujetApresPosition(SArbre*, int) {
  VERBULE_A_ECRIRE(ArbreEstVerbeAvecSujetApresPosition);
  return false;
}

bool SArbre::EstMotSemblerEtDependantGauche295EtIlMasculinSingulier() {
  VERBULE_A_ECRIRE(SArbre::EstMotSemblerEtDependantGauche295EtIlMasculinSingulier);
  return false;
}

bool SArbre::EstEtreAvecSujetCeEtTraits2637() {
  VERBULE_A_ECRIRE(SArbre::EstEtreAvecSujetCeEtTraits2637);
  return false;
}

bool SArbre::EstPouvoirSuiviDeEtre() {
  VERBULE_A_ECRIRE(SArbre::EstPouvoirSuiviDeEtre);
  return false;
}

bool SArbre::EstEtreOuVivrePassif(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstEtreOuVivrePassif);
  return false;
}

bool SArbre::EstInfinitifAvecVous() {
  VERBULE_A_ECRIRE(SArbre::EstInfinitifAvecVous);
  return false;
}

bool SArbre::EstInfinitifSuiviDeVous() {
  VERBULE_A_ECRIRE(SArbre::EstInfinitifSuiviDeVous);
  return false;
}

bool SArbre::EstInfinitifPremierGroupeAvecParticipe208() {
  VERBULE_A_ECRIRE(SArbre::EstInfinitifPremierGroupeAvecParticipe208);
  return false;
}

bool SArbre::AdmetTroisiemePersonneNombreInverse() {
  VERBULE_A_ECRIRE(SArbre::AdmetTroisiemePersonneNombreInverse);
  return false;
}

// ---- Context checks that refuse or weigh attachments ----

bool EstVerbeTrait2671SeulDansSegment(ContexteAnalyse*, Mot*) {
  VERBULE_A_ECRIRE(EstVerbeTrait2671SeulDansSegment);
  return false;
}

bool ContexteAnalyse::EstPronomRelatifIncompatible(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstPronomRelatifIncompatible);
  return false;
}

// ---- Noun, determiner, number and time predicates ----

// ---- Adverb, pronoun, clause and punctuation predicates ----

bool ArbreEstAdverbeComparatifTrait1014(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstAdverbeComparatifTrait1014);
  return false;
}

bool ArbreEstPronomIndefini133OuDeterminantIndefiniOuTout(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstPronomIndefini133OuDeterminantIndefiniOuTout);
  return false;
}

bool ArbreEstComplementAdverbialPlace(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstComplementAdverbialPlace);
  return false;
}

bool ArbreEstComparatifDependant(SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ArbreEstComparatifDependant);
  return false;
}

bool ArbreEstPronomSansAntecedent(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstPronomSansAntecedent);
  return false;
}

bool ArbreEstEntreGuillemetsAvecTrait1272(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstEntreGuillemetsAvecTrait1272);
  return false;
}

bool SArbre::EstSeulementInfoFlexion1677() {
  VERBULE_A_ECRIRE(SArbre::EstSeulementInfoFlexion1677);
  return false;
}

bool SArbre::EstAdverbeSeulementTrait1036() {
  VERBULE_A_ECRIRE(SArbre::EstAdverbeSeulementTrait1036);
  return false;
}

bool SArbre::EstSeulementTrait1037() {
  VERBULE_A_ECRIRE(SArbre::EstSeulementTrait1037);
  return false;
}

bool SArbre::EstSeulementInfoFlexion1862() {
  VERBULE_A_ECRIRE(SArbre::EstSeulementInfoFlexion1862);
  return false;
}

bool SArbre::AAutreLectureSuivant() {
  VERBULE_A_ECRIRE(SArbre::AAutreLectureSuivant);
  return false;
}

bool SArbre::EstAdverbeTrait1039Suivi() {
  VERBULE_A_ECRIRE(SArbre::EstAdverbeTrait1039Suivi);
  return false;
}

bool SArbre::EstAdverbeDeDegreSuivi() {
  VERBULE_A_ECRIRE(SArbre::EstAdverbeDeDegreSuivi);
  return false;
}

bool SArbre::EstSuiviDeIl(std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstSuiviDeIl);
  return false;
}

bool SArbre::EstPrecedeDeIl(std::uint16_t) {
  VERBULE_A_ECRIRE(SArbre::EstPrecedeDeIl);
  return false;
}

bool SArbre::EstLorsquePuisqueQuoiqueOuTrait1062() {
  VERBULE_A_ECRIRE(SArbre::EstLorsquePuisqueQuoiqueOuTrait1062);
  return false;
}

bool SArbre::EstInterjectionTrait2150Ou1346Ou3779() {
  VERBULE_A_ECRIRE(SArbre::EstInterjectionTrait2150Ou1346Ou3779);
  return false;
}

bool SArbre::EstIntroduitHorsEntre() {
  VERBULE_A_ECRIRE(SArbre::EstIntroduitHorsEntre);
  return false;
}

bool SArbre::EstCategGroupe585SaufDireSansIncise() {
  VERBULE_A_ECRIRE(SArbre::EstCategGroupe585SaufDireSansIncise);
  return false;
}

bool SArbre::ADependantsDroite209212Ou46Seuls() {
  VERBULE_A_ECRIRE(SArbre::ADependantsDroite209212Ou46Seuls);
  return false;
}

bool SArbre::EstFinOuDebutDeDate() {
  VERBULE_A_ECRIRE(SArbre::EstFinOuDebutDeDate);
  return false;
}

bool SArbre::EstVerbeSansComplementAdmis(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstVerbeSansComplementAdmis);
  return false;
}

bool SArbre::AccepteComplementPronominalSelonTraits(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::AccepteComplementPronominalSelonTraits);
  return false;
}

bool SArbre::EstMotSuivantPredicat() {
  VERBULE_A_ECRIRE(SArbre::EstMotSuivantPredicat);
  return false;
}

bool SArbre::EstSuiviDePonctuationFinale() {
  VERBULE_A_ECRIRE(SArbre::EstSuiviDePonctuationFinale);
  return false;
}

bool SArbre::AccepteLePointFinal() {
  VERBULE_A_ECRIRE(SArbre::AccepteLePointFinal);
  return false;
}

bool SArbre::EstCategNoeudPrepositionDeOuPasCondition() {
  VERBULE_A_ECRIRE(SArbre::EstCategNoeudPrepositionDeOuPasCondition);
  return false;
}

bool SArbre::AComplementPronominalLui() {
  VERBULE_A_ECRIRE(SArbre::AComplementPronominalLui);
  return false;
}

bool SArbre::AComplementPronominalLuiSaufTrait1446() {
  VERBULE_A_ECRIRE(SArbre::AComplementPronominalLuiSaufTrait1446);
  return false;
}

bool SArbre::AComplementPronominalY() {
  VERBULE_A_ECRIRE(SArbre::AComplementPronominalY);
  return false;
}

// ---- Reading tests of the lexical passes and agreement-imposition tests ----

bool SArbre::AccepteGenreOuNombreImpose(bool) {
  VERBULE_A_ECRIRE(SArbre::AccepteGenreOuNombreImpose);
  return false;
}

bool SArbre::EstGenreCompatibleAvecTraits(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstGenreCompatibleAvecTraits);
  return false;
}

// ---- Writer-profile predicates ----

bool SArbre::EstSingulierNonNousVousSaufFrance() {
  VERBULE_A_ECRIRE(SArbre::EstSingulierNonNousVousSaufFrance);
  return false;
}

// ---- Quantity expressions ----

bool EstExpressionDeQuantiteAvec2275(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(EstExpressionDeQuantiteAvec2275);
  return false;
}

bool SArbre::EstExpressionDeQuantite(int*, int*, SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstExpressionDeQuantite);
  return false;
}

bool SArbre::EstExpressionDeQuantiteStricte() {
  VERBULE_A_ECRIRE(SArbre::EstExpressionDeQuantiteStricte);
  return false;
}

bool SArbre::DonneDeterminantQuantite(SArbre*, SArbre*, int*) {
  VERBULE_A_ECRIRE(SArbre::DonneDeterminantQuantite);
  return false;
}

bool SArbre::EstExpressionDeQuantiteAvec2274(SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstExpressionDeQuantiteAvec2274);
  return false;
}

bool SArbre::EstExpressionDeQuantiteAvec2291(SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstExpressionDeQuantiteAvec2291);
  return false;
}

bool SArbre::EstExpressionDeQuantiteAvec3706(SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstExpressionDeQuantiteAvec3706);
  return false;
}

bool SArbre::EstQuantiteAvecComplementDeNombre() {
  VERBULE_A_ECRIRE(SArbre::EstQuantiteAvecComplementDeNombre);
  return false;
}

bool SArbre::EstNomInfoFlexion1645Determine(bool) {
  VERBULE_A_ECRIRE(SArbre::EstNomInfoFlexion1645Determine);
  return false;
}

bool SArbre::EstNomQuantifiePar1066() {
  VERBULE_A_ECRIRE(SArbre::EstNomQuantifiePar1066);
  return false;
}

bool SArbre::EstHuitOuQuinzeJoursEn() {
  VERBULE_A_ECRIRE(SArbre::EstHuitOuQuinzeJoursEn);
  return false;
}

bool SArbre::EstComplementDistributif() {
  VERBULE_A_ECRIRE(SArbre::EstComplementDistributif);
  return false;
}

bool SArbre::EstPartieDe() {
  VERBULE_A_ECRIRE(SArbre::EstPartieDe);
  return false;
}

bool SArbre::EstGroupeCateg582AuPlusUn() {
  VERBULE_A_ECRIRE(SArbre::EstGroupeCateg582AuPlusUn);
  return false;
}

bool ContexteAnalyse::EvalueComplementDeQuantite(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementDeQuantite);
  return false;
}

bool Maman::DonneTypeNombreAppose(std::uint8_t*, std::uint8_t*, bool*, int*) {
  VERBULE_A_ECRIRE(Maman::DonneTypeNombreAppose);
  return false;
}

// ---- Person and number between subjects and verbs ----

bool ArbreEstVerbeConjugableSansForme(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstVerbeConjugableSansForme);
  return false;
}

bool ArbreEstDependant295EtConditionSaufComparaison(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstDependant295EtConditionSaufComparaison);
  return false;
}

bool SArbre::EstEtreConjugableAutreNombre() {
  VERBULE_A_ECRIRE(SArbre::EstEtreConjugableAutreNombre);
  return false;
}

bool SArbre::EstSujetIlImpersonnel(bool, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstSujetIlImpersonnel);
  return false;
}

bool SArbre::EstTrait1277AvecObjetMasculinOuSansIl() {
  VERBULE_A_ECRIRE(SArbre::EstTrait1277AvecObjetMasculinOuSansIl);
  return false;
}

bool SArbre::EstSujetNonIlMasculinSingulier() {
  VERBULE_A_ECRIRE(SArbre::EstSujetNonIlMasculinSingulier);
  return false;
}

bool SArbre::EstMotIlEtGenreEgal1EtTraitSyntaxique4EtAutres(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstMotIlEtGenreEgal1EtTraitSyntaxique4EtAutres);
  return false;
}

bool SArbre::EstIlMasculinNonOrigine() {
  VERBULE_A_ECRIRE(SArbre::EstIlMasculinNonOrigine);
  return false;
}

bool SArbre::EstSujetAdmisPourVerbe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstSujetAdmisPourVerbe);
  return false;
}

bool SArbre::EstSujetIlOuAdmisPourVerbe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstSujetIlOuAdmisPourVerbe);
  return false;
}

bool SArbre::EstSujetNousVousAccordeAuVerbe(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstSujetNousVousAccordeAuVerbe);
  return false;
}

bool ContexteAnalyse::DonneAccordPersonne(SArbre*, SArbre*, bool, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::DonneAccordPersonne);
  return false;
}

bool ContexteAnalyse::SujetDiscordantAvecVerbe(SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::SujetDiscordantAvecVerbe);
  return false;
}

bool ContexteAnalyse::VerbesDiscordants(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerbesDiscordants);
  return false;
}

bool ContexteAnalyse::SujetDuVerbeDiscordant(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::SujetDuVerbeDiscordant);
  return false;
}

// ---- Clause and verb-group checks ----

bool EvalueSujetApresVerbe(ContexteAnalyse*, SArbre*, Maman*, SArbre*, SArbre**, bool) {
  VERBULE_A_ECRIRE(EvalueSujetApresVerbe);
  return false;
}

bool SArbre::EstParticipeExempteDAccord(SArbre*, SArbre*, SArbre*, Maman*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstParticipeExempteDAccord);
  return false;
}

bool SArbre::EstEtreNegatifApresQue(SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstEtreNegatifApresQue);
  return false;
}

void ContexteAnalyse::EvalueSegmentCite(SArbre*, SArbre*) { VERBULE_A_ECRIRE(ContexteAnalyse::EvalueSegmentCite); }

bool ContexteAnalyse::EvalueGroupeVerbal(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueGroupeVerbal);
  return false;
}

bool ContexteAnalyse::EvaluePropositionDependante(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvaluePropositionDependante);
  return false;
}

bool ContexteAnalyse::EvalueParticipeDebutant(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueParticipeDebutant);
  return false;
}

// ---- Verb, pronoun, punctuation and relation-code predicates ----

bool ArbreEstConditionOuAutreLectureDeCategorieEtVerbeEtTraitSyntaxique1(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstConditionOuAutreLectureDeCategorieEtVerbeEtTraitSyntaxique1);
  return false;
}

bool ArbreEstPropositionAvecMarquesAppariees(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstPropositionAvecMarquesAppariees);
  return false;
}

bool SArbre::EstParticipeAvecQueObjetFige() {
  VERBULE_A_ECRIRE(SArbre::EstParticipeAvecQueObjetFige);
  return false;
}

bool SArbre::EstCoordinationInfinitiveDeNMembres(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationInfinitiveDeNMembres);
  return false;
}

bool SArbre::EstSubordonneeQueTrait1363() {
  VERBULE_A_ECRIRE(SArbre::EstSubordonneeQueTrait1363);
  return false;
}

bool SArbre::EstIntroducteurQueTrait1363(bool*) {
  VERBULE_A_ECRIRE(SArbre::EstIntroducteurQueTrait1363);
  return false;
}

bool SArbre::EstProprieteEtConditionOuCoordinationEtConditionOuProprieteEtDebutDePhrase() {
  VERBULE_A_ECRIRE(SArbre::EstProprieteEtConditionOuCoordinationEtConditionOuProprieteEtDebutDePhrase);
  return false;
}

bool SArbre::EstCategPronomPersonnel113EtAutres() {
  VERBULE_A_ECRIRE(SArbre::EstCategPronomPersonnel113EtAutres);
  return false;
}

bool SArbre::EstPonctuationFinaleAdmise() {
  VERBULE_A_ECRIRE(SArbre::EstPonctuationFinaleAdmise);
  return false;
}

bool SArbre::EstMotPrecedentPredicat() {
  VERBULE_A_ECRIRE(SArbre::EstMotPrecedentPredicat);
  return false;
}

bool SArbre::EstApresLeEtTrait1280() {
  VERBULE_A_ECRIRE(SArbre::EstApresLeEtTrait1280);
  return false;
}

bool SArbre::EstDependant1418SelonRelation(std::uint16_t, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstDependant1418SelonRelation);
  return false;
}

bool SArbre::EstParticipeAvecDependantsAdmis(Maman*) {
  VERBULE_A_ECRIRE(SArbre::EstParticipeAvecDependantsAdmis);
  return false;
}

bool SArbre::AInfoFlexion1645OuLecture1645() {
  VERBULE_A_ECRIRE(SArbre::AInfoFlexion1645OuLecture1645);
  return false;
}

void ContexteAnalyse::PropageTrait97SaufIntroducteur8(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::PropageTrait97SaufIntroducteur8);
}

bool Maman::EstRelationDuGroupe25A276() {
  VERBULE_A_ECRIRE(Maman::EstRelationDuGroupe25A276);
  return false;
}

// ---- Prepositional, place and time complements ----

bool ArbreIntroducteurAdmisPourNom(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ArbreIntroducteurAdmisPourNom);
  return false;
}

bool SArbre::EstNomNuIntroduit(bool) {
  VERBULE_A_ECRIRE(SArbre::EstNomNuIntroduit);
  return false;
}

bool SArbre::EstConditionEtTrait1127(bool) {
  VERBULE_A_ECRIRE(SArbre::EstConditionEtTrait1127);
  return false;
}

bool SArbre::EstCategNominalePourPreposition(bool) {
  VERBULE_A_ECRIRE(SArbre::EstCategNominalePourPreposition);
  return false;
}

bool SArbre::EstComplementDeLieuPrepositionnel(bool, bool) {
  VERBULE_A_ECRIRE(SArbre::EstComplementDeLieuPrepositionnel);
  return false;
}

bool SArbre::EstComplementDeLieuIntroduit(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstComplementDeLieuIntroduit);
  return false;
}

bool SArbre::EstEnSansDeterminantInfo1695() {
  VERBULE_A_ECRIRE(SArbre::EstEnSansDeterminantInfo1695);
  return false;
}

bool SArbre::EstPrepositionParGroupeComplet() {
  VERBULE_A_ECRIRE(SArbre::EstPrepositionParGroupeComplet);
  return false;
}

bool SArbre::EstIntroduitParPrepositionDeLieu() {
  VERBULE_A_ECRIRE(SArbre::EstIntroduitParPrepositionDeLieu);
  return false;
}

bool SArbre::EstIntroducteurTrait420() {
  VERBULE_A_ECRIRE(SArbre::EstIntroducteurTrait420);
  return false;
}

bool SArbre::EstIntroduitParApresSurParDessusPar() {
  VERBULE_A_ECRIRE(SArbre::EstIntroduitParApresSurParDessusPar);
  return false;
}

bool SArbre::EstComplement419AvecCooc2617() {
  VERBULE_A_ECRIRE(SArbre::EstComplement419AvecCooc2617);
  return false;
}

bool SArbre::EstNomInfo1667Ou1695SansVerbe() {
  VERBULE_A_ECRIRE(SArbre::EstNomInfo1667Ou1695SansVerbe);
  return false;
}

bool ContexteAnalyse::EstComplementCirconstanciel(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementCirconstanciel);
  return false;
}

bool ContexteAnalyse::EvalueGroupePrepositionnel(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueGroupePrepositionnel);
  return false;
}

bool ContexteAnalyse::EstComplementDeLieu(SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EstComplementDeLieu);
  return false;
}

// ---- Nominal groups, apposition and resumption pronouns ----

bool ArbreEstAdjectifSuiviDeNomAccorde(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstAdjectifSuiviDeNomAccorde);
  return false;
}

bool SArbre::EstAdjectifAppreciatifDeNom(SArbre*, bool) {
  VERBULE_A_ECRIRE(SArbre::EstAdjectifAppreciatifDeNom);
  return false;
}

bool SArbre::EstPaireHorsSignes(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstPaireHorsSignes);
  return false;
}

bool SArbre::EstNomHorsSigneEtImperatif() {
  VERBULE_A_ECRIRE(SArbre::EstNomHorsSigneEtImperatif);
  return false;
}

bool SArbre::EstOrdinalAccoleAuNom() {
  VERBULE_A_ECRIRE(SArbre::EstOrdinalAccoleAuNom);
  return false;
}

bool SArbre::EstProprieteOuTrait1069SaufConditionEgal128() {
  VERBULE_A_ECRIRE(SArbre::EstProprieteOuTrait1069SaufConditionEgal128);
  return false;
}

bool SArbre::ATrait1069Valeur128OuAutonyme() {
  VERBULE_A_ECRIRE(SArbre::ATrait1069Valeur128OuAutonyme);
  return false;
}

bool SArbre::EstDeterminantOuIl() {
  VERBULE_A_ECRIRE(SArbre::EstDeterminantOuIl);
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

bool SArbre::EstInfo1511DevantAvoir(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstInfo1511DevantAvoir);
  return false;
}

bool SArbre::EstCoordinationDeuxNomsAccordee(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCoordinationDeuxNomsAccordee);
  return false;
}

bool SArbre::EstGroupeCateg631EtGenreBit2EtProprieteEtAutres(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstGroupeCateg631EtGenreBit2EtProprieteEtAutres);
  return false;
}

bool SArbre::EstNomAvecObjetLeAccorde() {
  VERBULE_A_ECRIRE(SArbre::EstNomAvecObjetLeAccorde);
  return false;
}

bool SArbre::EstNomAvecComplementDeNom(bool, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNomAvecComplementDeNom);
  return false;
}

bool SArbre::EstDependantGauche257EtDependantGauche122EtTrait1066EtAutres() {
  VERBULE_A_ECRIRE(SArbre::EstDependantGauche257EtDependantGauche122EtTrait1066EtAutres);
  return false;
}

bool SArbre::EstTrait1336EtDependantGauche122EtGroupeCateg582EtAutres() {
  VERBULE_A_ECRIRE(SArbre::EstTrait1336EtDependantGauche122EtGroupeCateg582EtAutres);
  return false;
}

bool SArbre::EstNomDouteuxAdjectifProbable() {
  VERBULE_A_ECRIRE(SArbre::EstNomDouteuxAdjectifProbable);
  return false;
}

bool SArbre::EstNomAccordeSansDeterminant(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstNomAccordeSansDeterminant);
  return false;
}

bool SArbre::EstInfo1862AvecParticipeOuAdjectif3606(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstInfo1862AvecParticipeOuAdjectif3606);
  return false;
}

bool SArbre::EstTrait1189AvecDeterminant55(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstTrait1189AvecDeterminant55);
  return false;
}

bool SArbre::EstCoocAttributPourTrait1189(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::EstCoocAttributPourTrait1189);
  return false;
}

bool ContexteAnalyse::EvalueNomEnApposition(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueNomEnApposition);
  return false;
}

bool ContexteAnalyse::EvalueRepriseEnonceIndependant(SArbre*, SArbre*, std::uint16_t) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueRepriseEnonceIndependant);
  return false;
}

bool ContexteAnalyse::EvalueNomPredicatifExclamatif(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueNomPredicatifExclamatif);
  return false;
}

bool ContexteAnalyse::EvalueDesignationTrait1208(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueDesignationTrait1208);
  return false;
}

bool ContexteAnalyse::EvalueAutreSuiviDeVirgule(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueAutreSuiviDeVirgule);
  return false;
}

bool ContexteAnalyse::EvalueNomTrait1177(SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueNomTrait1177);
  return false;
}

bool ContexteAnalyse::EvalueNomPropreOuDetermine(SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueNomPropreOuDetermine);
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

SArbre* TrouveNoeudDansLignee(Maman*, PredicatArbre, bool, int) {
  VERBULE_A_ECRIRE(TrouveNoeudDansLignee);
  return nullptr;
}

bool LigneeContientNoeud(Maman*, PredicatArbre, int) {
  VERBULE_A_ECRIRE(LigneeContientNoeud);
  return false;
}

bool LigneeContientNoeudSansLimite(Maman*, PredicatArbre, bool) {
  VERBULE_A_ECRIRE(LigneeContientNoeudSansLimite);
  return false;
}

bool LigneeContientNoeudSelonContexte(ContexteAnalyse*, Maman*, PredicatCtxArbres, SArbre*, SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(LigneeContientNoeudSelonContexte);
  return false;
}

bool ContientLienSatisfaisant(SArbre*, PredicatArbre, void*, void*) {
  VERBULE_A_ECRIRE(ContientLienSatisfaisant);
  return false;
}

SArbre* SArbre::DonneDependant151Ou150() {
  VERBULE_A_ECRIRE(SArbre::DonneDependant151Ou150);
  return nullptr;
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

bool EstProprieteEtCondition(ContexteAnalyse*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(EstProprieteEtCondition);
  return false;
}

bool EvalueAllegement(ContexteAnalyse*, SArbre*) {
  VERBULE_A_ECRIRE(EvalueAllegement);
  return false;
}

bool EvalueAllegementSansOption(ContexteAnalyse*, SArbre*) {
  VERBULE_A_ECRIRE(EvalueAllegementSansOption);
  return false;
}

bool ArbreADependant203Libre(SArbre*) {
  VERBULE_A_ECRIRE(ArbreADependant203Libre);
  return false;
}

bool EstTrait2681EtConditionSaufProprieteNiPropriete(SArbre*) {
  VERBULE_A_ECRIRE(EstTrait2681EtConditionSaufProprieteNiPropriete);
  return false;
}

bool ArbreEstSansPonctuationInterne(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstSansPonctuationInterne);
  return false;
}

bool SontTypesCompatibles(SArbre*) {
  VERBULE_A_ECRIRE(SontTypesCompatibles);
  return false;
}

bool SArbre::VerifieCasseTitreEtDeterminant(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(SArbre::VerifieCasseTitreEtDeterminant);
  return false;
}

bool SArbre::EstTrait1335SansFeminisationDesTitres() {
  VERBULE_A_ECRIRE(SArbre::EstTrait1335SansFeminisationDesTitres);
  return false;
}

bool SArbre::PaireAvecNecessaireOuPossible() {
  VERBULE_A_ECRIRE(SArbre::PaireAvecNecessaireOuPossible);
  return false;
}

bool SArbre::EstVerbeTrait2027AvecObjetInfo1511() {
  VERBULE_A_ECRIRE(SArbre::EstVerbeTrait2027AvecObjetInfo1511);
  return false;
}

bool SArbre::AAttenteCooc2525Libre() {
  VERBULE_A_ECRIRE(SArbre::AAttenteCooc2525Libre);
  return false;
}

bool SArbre::EstFormePremierSingulierReinterpretable() {
  VERBULE_A_ECRIRE(SArbre::EstFormePremierSingulierReinterpretable);
  return false;
}

bool SArbre::ACooc2539EtTrait1281Ou2027() {
  VERBULE_A_ECRIRE(SArbre::ACooc2539EtTrait1281Ou2027);
  return false;
}

bool SArbre::EstPremierSingulierTemps4() {
  VERBULE_A_ECRIRE(SArbre::EstPremierSingulierTemps4);
  return false;
}

bool SArbre::EstDependantDroite50EtCategNoeudLieAdjectif51EtCondition() {
  VERBULE_A_ECRIRE(SArbre::EstDependantDroite50EtCategNoeudLieAdjectif51EtCondition);
  return false;
}

bool SArbre::EstContiguApresNeOuADependant203Libre() {
  VERBULE_A_ECRIRE(SArbre::EstContiguApresNeOuADependant203Libre);
  return false;
}

bool SArbre::ADependant70QueExclamatif() {
  VERBULE_A_ECRIRE(SArbre::ADependant70QueExclamatif);
  return false;
}

bool SArbre::ASujetPronomPremierSingulier() {
  VERBULE_A_ECRIRE(SArbre::ASujetPronomPremierSingulier);
  return false;
}

SArbre* SArbre::DonneSujetPronomPremierSingulier() {
  VERBULE_A_ECRIRE(SArbre::DonneSujetPronomPremierSingulier);
  return nullptr;
}

bool SArbre::EstTrait2498OuTrait2497OuTrait2496() {
  VERBULE_A_ECRIRE(SArbre::EstTrait2498OuTrait2497OuTrait2496);
  return false;
}

bool SArbre::EstModeEtTemps2AvecJeInverse() {
  VERBULE_A_ECRIRE(SArbre::EstModeEtTemps2AvecJeInverse);
  return false;
}

bool SArbre::EstVousSuiviDeFormeEnEzAmbigue() {
  VERBULE_A_ECRIRE(SArbre::EstVousSuiviDeFormeEnEzAmbigue);
  return false;
}

bool SArbre::EstEtreNomAvecQualificatifDiscordant() {
  VERBULE_A_ECRIRE(SArbre::EstEtreNomAvecQualificatifDiscordant);
  return false;
}

bool SArbre::EstGroupeVerbalParticulier() {
  VERBULE_A_ECRIRE(SArbre::EstGroupeVerbalParticulier);
  return false;
}

bool SArbre::AAttenteTrait2658Ou2509Libre() {
  VERBULE_A_ECRIRE(SArbre::AAttenteTrait2658Ou2509Libre);
  return false;
}

bool SArbre::EstComparatifOuDependant71Trait1048() {
  VERBULE_A_ECRIRE(SArbre::EstComparatifOuDependant71Trait1048);
  return false;
}

bool SArbre::SontTempsCompatibles() {
  VERBULE_A_ECRIRE(SArbre::SontTempsCompatibles);
  return false;
}

bool ContexteAnalyse::EvalueRattachementDePropositions(SArbre*, SArbre*, SArbre*, SArbre*, bool) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueRattachementDePropositions);
  return false;
}

bool ContexteAnalyse::AdmetSujetSingulier(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::AdmetSujetSingulier);
  return false;
}

bool ContexteAnalyse::EvalueComplementsGauches390Ou406(SArbre*, int) {
  VERBULE_A_ECRIRE(ContexteAnalyse::EvalueComplementsGauches390Ou406);
  return false;
}

bool Maman::EstComplementDeFairePouvoirLaisser() {
  VERBULE_A_ECRIRE(Maman::EstComplementDeFairePouvoirLaisser);
  return false;
}

bool Maman::EstCoordinationDeuxMembresTrait2681AvecSujetDistribue() {
  VERBULE_A_ECRIRE(Maman::EstCoordinationDeuxMembresTrait2681AvecSujetDistribue);
  return false;
}

bool SArbre::VarieEnGenreSelonReglages() {
  VERBULE_A_ECRIRE(SArbre::VarieEnGenreSelonReglages);
  return false;
}

bool SArbre::EstConditionSaufTrait1127() {
  VERBULE_A_ECRIRE(SArbre::EstConditionSaufTrait1127);
  return false;
}

bool ArbreEstGenreEgal2(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstGenreEgal2);
  return false;
}

bool ArbreEstVerbePersonneEtNombreSelonReglage(SArbre*) {
  VERBULE_A_ECRIRE(ArbreEstVerbePersonneEtNombreSelonReglage);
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
