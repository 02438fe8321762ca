// Extracted once from the table of detection types by a script kept out of the tree; the rows may be edited by hand;
// the counts are checked by TableTypesDeDetection.RecomptesDeLaTable (tests/detections/registre_types_test.cpp).
// clang-format off
#include "detections/types_detection_table.h"

#include "detections/actions.h"
#include "detections/messages.h"
#include "detections/registre_types.h"

#define VERBULE_TYPE(nom, drapeaux, action, message) \
  TypeDeDetectionFR* nom(TypeDeDetectionFR* place) { return ConstruitTypeDeDetection(place, drapeaux, action, message); }

VERBULE_TYPE(AccordALImparfaitAvecSi, 0, &actions::AccordeALImparfait, &messages::MessageAccordALImparfaitAvecSi)
VERBULE_TYPE(AccordALImparfaitDeLIndicAvecSi, 0, &actions::AccordeALImparfaitDeLIndic, &messages::MessageAccordALImparfaitDeLIndicAvecSi)
VERBULE_TYPE(AccordALIndicatifAvecSi, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordALIndicatifAvecSi)
VERBULE_TYPE(AccordALInternational_MascSing, 0, &actions::AccordeAuMascSing, &messages::MessageAccordALInternational_MascSing)
VERBULE_TYPE(AccordALaTouteFin_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordALaTouteFin_Singulier)
VERBULE_TYPE(AccordANPlurRequis_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordANPlurRequis_Pluriel)
VERBULE_TYPE(AccordANulAutrePareil_Genre, 0, &actions::AccordeANulAutrePareilAuGenre, &messages::MessageAccordANulAutrePareil_Genre)
VERBULE_TYPE(AccordANulAutrePareil_PlurielSiNomPasSing, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordANulAutrePareil_PlurielSiNomPasSing)
VERBULE_TYPE(AccordANulAutrePareil_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordANulAutrePareil_Singulier)
VERBULE_TYPE(AccordATTRAgentInfinNeutre_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordATTRAgentInfinNeutre_Invariable)
VERBULE_TYPE(AccordATTRAgentQui_GenreDuReferent, 0, &actions::AccordeAuNombreDuReferent, &messages::MessageAccordATTRAgentQui_GenreDuReferent)
VERBULE_TYPE(AccordATTRAvecQuiconqueRelatif_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordATTRAvecQuiconqueRelatif_Singulier)
VERBULE_TYPE(AccordATTRAvecRepriseSujTousEtToutes_MascPlur, 0, &actions::AccordeAuMascPlur, &messages::MessageAccordATTRAvecRepriseSujTousEtToutes_MascPlur)
VERBULE_TYPE(AccordATTRAvecSujetCeOuCa_GenreEtNombreDuReferent, 0, &actions::AccordeAuGenreEtNombreDuReferent, &messages::MessageAccordATTRAvecSujetCeOuCa_GenreEtNombreDuReferent)
VERBULE_TYPE(AccordATTRCODCODNeutre_MascSing, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordATTRCODCODNeutre_MascSing)
VERBULE_TYPE(AccordATTRClitLa_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordATTRClitLa_Masculin)
VERBULE_TYPE(AccordATTRDansCEstATTR_MascSing, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordATTRDansCEstATTR_MascSing)
VERBULE_TYPE(AccordATTRInterj_MascSing, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordATTRInterj_MascSing)
VERBULE_TYPE(AccordATTRLaPlusAdj_GenreDuReferent, 0, &actions::AccordeAuGenreDuReferent, &messages::MessageAccordATTRLaPlusAdj_GenreDuReferent)
VERBULE_TYPE(AccordAdjAvecNomsCoordEtDetSing_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordAdjAvecNomsCoordEtDetSing_Singulier)
VERBULE_TYPE(AccordAdjDeCouleurAvecApposOuDeNFige_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordAdjDeCouleurAvecApposOuDeNFige_Invariable)
VERBULE_TYPE(AccordAdjDeCouleurCoord_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordAdjDeCouleurCoord_Invariable)
VERBULE_TYPE(AccordAdjDommageQueOuDeInf_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordAdjDommageQueOuDeInf_Invariable)
VERBULE_TYPE(AccordAdjEtNom_FemPlur, 0, &actions::AccordeAuFemPlur, &messages::MessageAccordAdjEtNom_FemPlur)
VERBULE_TYPE(AccordAdjEtNom_FemSing, 0, &actions::AccordeAuFemSing, &messages::MessageAccordAdjEtNom_FemPlur)
VERBULE_TYPE(AccordAdjEtNom_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordAdjEtNom_Feminin)
VERBULE_TYPE(AccordAdjEtNom_MascPlur, 0, &actions::AccordeAuMascPlur, &messages::MessageAccordAdjEtNom_FemPlur)
VERBULE_TYPE(AccordAdjEtNom_MascSing, 0, &actions::AccordeAuMascSing, &messages::MessageAccordAdjEtNom_FemPlur)
VERBULE_TYPE(AccordAdjEtNom_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordAdjEtNom_Feminin)
VERBULE_TYPE(AccordAdjEtNom_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordAdjEtNom_Pluriel)
VERBULE_TYPE(AccordAdjEtNom_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordAdjEtNom_Pluriel)
VERBULE_TYPE(AccordAdjEtPronom_FemPlur, 0, &actions::AccordeAuFemPlur, &messages::MessageAccordAdjEtPronom_FemPlur)
VERBULE_TYPE(AccordAdjEtPronom_FemSing, 0, &actions::AccordeAuFemSing, &messages::MessageAccordAdjEtPronom_FemPlur)
VERBULE_TYPE(AccordAdjEtPronom_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordAdjEtPronom_Feminin)
VERBULE_TYPE(AccordAdjEtPronom_MascPlur, 0, &actions::AccordeAuMascPlur, &messages::MessageAccordAdjEtPronom_FemPlur)
VERBULE_TYPE(AccordAdjEtPronom_MascSing, 0, &actions::AccordeAuMascSing, &messages::MessageAccordAdjEtPronom_FemPlur)
VERBULE_TYPE(AccordAdjEtPronom_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordAdjEtPronom_Feminin)
VERBULE_TYPE(AccordAdjEtPronom_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordAdjEtPronom_Pluriel)
VERBULE_TYPE(AccordAdjEtPronom_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordAdjEtPronom_Pluriel)
VERBULE_TYPE(AccordAdjPreFeu_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordAdjPreFeu_Invariable)
VERBULE_TYPE(AccordAdvQueX_Indicatif, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordAdvQueX_Indicatif)
VERBULE_TYPE(AccordAdvQueX_Subjonctif, 0, &actions::AccordeAuSubj, &messages::MessageAccordAdvQueX_Subjonctif)
VERBULE_TYPE(AccordAdvTout_MasculinSingulier, 0, &actions::AccordeAuMascSing, &messages::MessageAccordAdvTout_MasculinSingulier)
VERBULE_TYPE(AccordAmicalementVotre_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordAmicalementVotre_Singulier)
VERBULE_TYPE(AccordAnaphore_Feminin, 0, &actions::AccordeAuFemEtPropage, &messages::MessageAccordAnaphore_Feminin)
VERBULE_TYPE(AccordAnaphore_Masculin, 0, &actions::AccordeAuMascEtPropage, &messages::MessageAccordAnaphore_Masculin)
VERBULE_TYPE(AccordAnaphore_Pluriel, 0, &actions::AccordeAuPlurEtPropage, &messages::MessageAccordAnaphore_Pluriel)
VERBULE_TYPE(AccordAnaphore_Singulier, 0, &actions::AccordeAuSingEtPropage, &messages::MessageAccordAnaphore_Singulier)
VERBULE_TYPE(AccordApostrophe_GenreSemDuReferent, 0, &actions::AccordeAuGenreSemDuReferentEtPropage, &messages::MessageAccordApostrophe_GenreSemDuReferent)
VERBULE_TYPE(AccordApposAttacheeAvecNomSing_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordApposAttacheeAvecNomSing_Singulier)
VERBULE_TYPE(AccordApposAttacheeAvecNom_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordApposAttacheeAvecNom_Masculin)
VERBULE_TYPE(AccordApposAttacheeAvecNom_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordApposAttacheeAvecNom_Pluriel)
VERBULE_TYPE(AccordApposAttacheeAvecNom_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordApposAttacheeAvecNom_Pluriel)
VERBULE_TYPE(AccordApposAttacheeBebeAnimal_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordApposAttacheeBebeAnimal_Masculin)
VERBULE_TYPE(AccordApposAttacheeFinMai_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordApposAttacheeFinMai_Singulier)
VERBULE_TYPE(AccordApposAttacheeLangueSeconde_Singulier1, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordApposAttacheeLangueSeconde_Singulier1)
VERBULE_TYPE(AccordApposAttacheeLangueSeconde_Singulier2, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordApposAttacheeLangueSeconde_Singulier2)
VERBULE_TYPE(AccordApposAttacheePiece_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordApposAttacheePiece_Singulier)
VERBULE_TYPE(AccordApposAttacheePurX_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordApposAttacheePurX_Singulier)
VERBULE_TYPE(AccordApposAttachee_FemPlur, 0, &actions::AccordeAuFemPlur, &messages::MessageAccordApposAttachee_FemPlur)
VERBULE_TYPE(AccordApposAttachee_FemSing, 0, &actions::AccordeAuFemSing, &messages::MessageAccordApposAttachee_FemPlur)
VERBULE_TYPE(AccordApposAttachee_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordApposAttachee_Feminin)
VERBULE_TYPE(AccordApposAttachee_Invariable, 0, &actions::AccordeApposEnInvariable, &messages::MessageAccordApposAttachee_Invariable)
VERBULE_TYPE(AccordApposAttachee_MascPlur, 0, &actions::AccordeAuMascPlur, &messages::MessageAccordApposAttachee_FemPlur)
VERBULE_TYPE(AccordApposAttachee_MascSing, 0, &actions::AccordeAuMascSing, &messages::MessageAccordApposAttachee_FemPlur)
VERBULE_TYPE(AccordApposAttachee_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordApposAttachee_Feminin)
VERBULE_TYPE(AccordApposAttachee_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordApposAttachee_Pluriel)
VERBULE_TYPE(AccordApposAttachee_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordApposAttachee_Pluriel)
VERBULE_TYPE(AccordApposAttachee_TjrsPluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordApposAttachee_TjrsPluriel)
VERBULE_TYPE(AccordApposDetacheeMQEstUnVerbe_GenreDuRef, 0, &actions::AccordeAuGenreSemDuReferent, &messages::MessageAccordApposDetacheeMQEstUnVerbe_GenreDuRef)
VERBULE_TYPE(AccordApposDetacheeMQEstUnVerbe_NombreDuRef, 0, &actions::AccordeAuNombreSemDuReferent, &messages::MessageAccordApposDetacheeMQEstUnVerbe_NombreDuRef)
VERBULE_TYPE(AccordApposDetachee_FemPlur, 0, &actions::AccordeAuFemPlur, &messages::MessageAccordApposDetachee_FemPlur)
VERBULE_TYPE(AccordApposDetachee_FemSing, 0, &actions::AccordeAuFemSing, &messages::MessageAccordApposDetachee_FemPlur)
VERBULE_TYPE(AccordApposDetachee_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordApposDetachee_Feminin)
VERBULE_TYPE(AccordApposDetachee_MascPlur, 0, &actions::AccordeAuMascPlur, &messages::MessageAccordApposDetachee_FemPlur)
VERBULE_TYPE(AccordApposDetachee_MascSing, 0, &actions::AccordeAuMascSing, &messages::MessageAccordApposDetachee_FemPlur)
VERBULE_TYPE(AccordApposDetachee_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordApposDetachee_Feminin)
VERBULE_TYPE(AccordApposDetachee_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordApposDetachee_Pluriel)
VERBULE_TYPE(AccordApposDetachee_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordApposDetachee_Pluriel)
VERBULE_TYPE(AccordApposNumMinuitEtUne_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordApposNumMinuitEtUne_Feminin)
VERBULE_TYPE(AccordApposNum_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordApposNum_Masculin)
VERBULE_TYPE(AccordApposReference_Pluriel, 0, &actions::AccordeAuPlurSiChange, &messages::MessageAccordApposReference_Pluriel)
VERBULE_TYPE(AccordApposReference_Singulier, 0, &actions::AccordeAuSingSiChange, &messages::MessageAccordApposReference_Pluriel)
VERBULE_TYPE(AccordApposSurTemporelLeLundiSoir_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordApposSurTemporelLeLundiSoir_Singulier)
VERBULE_TYPE(AccordArticles10EtSuivants_GenreDuReferent, 0, &actions::AccordeAuGenreDuReferent, &messages::MessageAccordArticles10EtSuivants_GenreDuReferent)
VERBULE_TYPE(AccordAtteintDeSemMaladie_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordAtteintDeSemMaladie_Singulier)
VERBULE_TYPE(AccordAttributAvecAgent_FemPlur, kDrapeauChercheAntecedent, &actions::AccordeAuFemPlur, &messages::MessageAccordAttributAvecAgent_FemPlur)
VERBULE_TYPE(AccordAttributAvecAgent_FemSing, kDrapeauChercheAntecedent, &actions::AccordeAuFemSing, &messages::MessageAccordAttributAvecAgent_FemPlur)
VERBULE_TYPE(AccordAttributAvecAgent_Feminin, kDrapeauChercheAntecedent, &actions::AccordeAuFem, &messages::MessageAccordAttributAvecAgent_Feminin)
VERBULE_TYPE(AccordAttributAvecAgent_MascPlur, kDrapeauChercheAntecedent, &actions::AccordeAuMascPlur, &messages::MessageAccordAttributAvecAgent_FemPlur)
VERBULE_TYPE(AccordAttributAvecAgent_MascSing, kDrapeauChercheAntecedent, &actions::AccordeAuMascSing, &messages::MessageAccordAttributAvecAgent_FemPlur)
VERBULE_TYPE(AccordAttributAvecAgent_Masculin, kDrapeauChercheAntecedent, &actions::AccordeAuMasc, &messages::MessageAccordAttributAvecAgent_Feminin)
VERBULE_TYPE(AccordAttributAvecAgent_Pluriel, kDrapeauChercheAntecedent, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordAttributAvecAgent_Pluriel)
VERBULE_TYPE(AccordAttributAvecAgent_Prop, 0, &actions::AccordeAuMascSing, &messages::MessageAccordAttributAvecAgent_Prop)
VERBULE_TYPE(AccordAttributAvecAgent_Singulier, kDrapeauChercheAntecedent, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordAttributAvecAgent_Pluriel)
VERBULE_TYPE(AccordAuCasParCas_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordAuCasParCas_Singulier)
VERBULE_TYPE(AccordAuCondEtNonAuFutur, 0, &actions::AccordeAuCond, &messages::MessageAccordAuCondEtNonAuFutur)
VERBULE_TYPE(AccordAuFutur_PersDuRef, 0, &actions::AccordeAuFuturPersDuReferent, &messages::MessageAccordAuFutur_PersDuRef)
VERBULE_TYPE(AccordAuPasseSimpleEtNonAuSubjonctif, 0, &actions::AccordeAuPasseSimple, &messages::MessageAccordAuPasseSimpleEtNonAuSubjonctif)
VERBULE_TYPE(AccordAuPresentAvecSi, 0, &actions::AccordeAuPresent, &messages::MessageAccordALImparfaitAvecSi)
VERBULE_TYPE(AccordAuxGoutsDuJour_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordAuxGoutsDuJour_Singulier)
VERBULE_TYPE(AccordAuxPP_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordAuxPP_Invariable)
VERBULE_TYPE(AccordAvantMidiSansDetComplAdvDeTemps_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordAvantMidiSansDetComplAdvDeTemps_Singulier)
VERBULE_TYPE(AccordAvecDonneurDAccordFemCoordInclutGenreAmbi, 0, &actions::AccordeAuFem, &messages::MessageAccordAvecDonneurDAccordFemCoordInclutGenreAmbi)
VERBULE_TYPE(AccordAvecDonneurInfinASujetSousEntCasPPAux_GenreEtNombreDuRef, 0, &actions::AccordeLexAuGenreEtNombreSemDuReferent, &messages::MessageAccordAvecDonneurInfinASujetSousEntCasPPAux_GenreEtNombreDuRef)
VERBULE_TYPE(AccordAvecDonneurInfinASujetSousEnt_GenreEtNombreDuRef, 0, &actions::AccordeAuGenreEtNombreSemDuReferent, &messages::MessageAccordAvecDonneurInfinASujetSousEntCasPPAux_GenreEtNombreDuRef)
VERBULE_TYPE(AccordAvoirLAirEpit_MascSing, 0, &actions::AccordeAuMascSing, &messages::MessageAccordAvoirLAirEpit_MascSing)
VERBULE_TYPE(AccordBienvenu_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordBienvenu_Feminin)
VERBULE_TYPE(AccordBonLuiSemble_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordBonLuiSemble_Invariable)
VERBULE_TYPE(AccordBonLuiSemble_P3, 0, &actions::AccordeALaP3, &messages::MessageAccordBonLuiSemble_P3)
VERBULE_TYPE(AccordBonLuiSemble_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordBonLuiSemble_Singulier)
VERBULE_TYPE(AccordCCircDeFatalitay_Subj, 0, &actions::AccordeAuSubj, &messages::MessageAccordCCircDeFatalitay_Subj)
VERBULE_TYPE(AccordCCircDesQuePossible_Singulier, 0, &actions::AccordeAuSingSiChange, &messages::MessageAccordCCircDesQuePossible_Singulier)
VERBULE_TYPE(AccordCODLangue_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordCODLangue_Singulier)
VERBULE_TYPE(AccordCeSontMoi_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordCeSontMoi_Singulier)
VERBULE_TYPE(AccordCesTempsCi_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordCesTempsCi_Pluriel)
VERBULE_TYPE(AccordCetArchitecteEstUneBelleFemme, 0, &actions::AccordeAuGenreDuReferent, &messages::MessageAccordCetArchitecteEstUneBelleFemme)
VERBULE_TYPE(AccordChacunAdj_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordChacunAdj_Singulier)
VERBULE_TYPE(AccordChacunPronIndef_Fem, 0, &actions::AccordeAuFem, &messages::MessageAccordChacunPronIndef_Fem)
VERBULE_TYPE(AccordChacunPronIndef_Masc, 0, &actions::AccordeAuMasc, &messages::MessageAccordChacunPronIndef_Fem)
VERBULE_TYPE(AccordChersJean_Singulier, 0, &actions::AccordeAuSingEtPropage, &messages::MessageAccordChersJean_Singulier)
VERBULE_TYPE(AccordCiJointAverbal_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordCiJointAverbal_Invariable)
VERBULE_TYPE(AccordCiJointNomSansDet_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordCiJointNomSansDet_Invariable)
VERBULE_TYPE(AccordCiJoint_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordCiJoint_Invariable)
VERBULE_TYPE(AccordConcessive_Indic, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordConcessive_Indic)
VERBULE_TYPE(AccordConcessive_Subj, 0, &actions::AccordeAuSubj, &messages::MessageAccordConcessive_Subj)
VERBULE_TYPE(AccordCondFautifAvecQuandOuLorsque_Futur, 0, &actions::AccordeAuFuturDeLIndic, &messages::MessageAccordCondFautifAvecQuandOuLorsque_Futur)
VERBULE_TYPE(AccordConjSi_ElisionInterdite, 0, &actions::NElidePas, &messages::MessageAccordConjSi_ElisionInterdite)
VERBULE_TYPE(AccordConjSi_ElisionRequiseDevantIl, 0, &actions::Elide, &messages::MessageAccordConjSi_ElisionRequiseDevantIl)
VERBULE_TYPE(AccordContractionMotManquant, 0, &actions::Contracte, &messages::MessageAccordContractionMotManquant)
VERBULE_TYPE(AccordContractionRequise, 0, &actions::Contracte, &messages::MessageAccordContractionRequise)
VERBULE_TYPE(AccordCouleurAvecAppos_AdjInvariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordCouleurAvecAppos_AdjInvariable)
VERBULE_TYPE(AccordCouleurAvecAppos_NomApposInvariable, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordCouleurAvecAppos_NomApposInvariable)
VERBULE_TYPE(AccordCouleurAvecAppos_NomInvariable, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordCouleurAvecAppos_AdjInvariable)
VERBULE_TYPE(AccordCouleurNOuDeN_Singulier, 0, &actions::AccordeAuSingSiChange, &messages::MessageAccordCouleurNOuDeN_Singulier)
VERBULE_TYPE(AccordCreeManierePrepN_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordCreeManierePrepN_Singulier)
VERBULE_TYPE(AccordCrochet_DetPluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordCrochet_DetPluriel)
VERBULE_TYPE(AccordCrochet_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordCrochet_Pluriel)
VERBULE_TYPE(AccordDAffaire_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDAffaire_Pluriel)
VERBULE_TYPE(AccordDansQuelleCadreAuMasc, 0, &actions::AccordeAuMascAvecReferent, &messages::MessageAccordDansQuelleCadreAuMasc)
VERBULE_TYPE(AccordDates_MoisAuSingulier1, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDates_MoisAuSingulier1)
VERBULE_TYPE(AccordDates_MoisAuSingulier2, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDates_MoisAuSingulier2)
VERBULE_TYPE(AccordDeChosesEtDAutres_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDeChosesEtDAutres_Pluriel)
VERBULE_TYPE(AccordDeDrolesDeN_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDeDrolesDeN_Pluriel)
VERBULE_TYPE(AccordDeLeurMieux_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDeLeurMieux_Singulier)
VERBULE_TYPE(AccordDeNAvecPrep_Pluriel, 0, &actions::AccordeAuPlurLex, &messages::MessageAccordDeNAvecPrep_Pluriel)
VERBULE_TYPE(AccordDeNFoisonGDeNPluriel_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDeNFoisonGDeNPluriel_Pluriel)
VERBULE_TYPE(AccordDeNFoisonGDetDeAccord_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDeNFoisonGDetDeAccord_Pluriel)
VERBULE_TYPE(AccordDeNPartitif_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDeNPartitif_Singulier)
VERBULE_TYPE(AccordDeNSurNum_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDeNSurNum_Singulier)
VERBULE_TYPE(AccordDeNTjrsPlurSaufSiPartitif_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDeNTjrsPlurSaufSiPartitif_Pluriel)
VERBULE_TYPE(AccordDeN_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDeN_Pluriel)
VERBULE_TYPE(AccordDeXAineAvecCompl_PlurRequis, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDeXAineAvecCompl_PlurRequis)
VERBULE_TYPE(AccordDernierProchainOuPassayAvecDeXAY, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDernierProchainOuPassayAvecDeXAY)
VERBULE_TYPE(AccordDesolayRoleExclam_Feminin, 0, &actions::AccordeAuFemEtPropage, &messages::MessageAccordDesolayRoleExclam_Feminin)
VERBULE_TYPE(AccordDesolayRoleExclam_Masculin, 0, &actions::AccordeAuMascEtPropage, &messages::MessageAccordDesolayRoleExclam_Masculin)
VERBULE_TYPE(AccordDesordreObjetDuLitige, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDesordreObjetDuLitige)
VERBULE_TYPE(AccordDetAucun_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetAucun_Pluriel)
VERBULE_TYPE(AccordDetAucun_Singulier1, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetAucun_Singulier1)
VERBULE_TYPE(AccordDetAucun_Singulier2, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetAucun_Singulier2)
VERBULE_TYPE(AccordDetAvecNomsCoord_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetAvecNomsCoord_Pluriel)
VERBULE_TYPE(AccordDetAvecNomsCoord_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetAvecNomsCoord_Pluriel)
VERBULE_TYPE(AccordDetDeAdjPreNom_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetDeAdjPreNom_Pluriel)
VERBULE_TYPE(AccordDetDe_PlurRequis, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetDe_PlurRequis)
VERBULE_TYPE(AccordDetGrand_Invariable, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetGrand_Invariable)
VERBULE_TYPE(AccordDetNomFraction_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetNomFraction_Pluriel)
VERBULE_TYPE(AccordDetNomFraction_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetNomFraction_Pluriel)
VERBULE_TYPE(AccordDetNomPourCollectif_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetNomPourCollectif_Pluriel)
VERBULE_TYPE(AccordDetNomToutNom_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetNomToutNom_Singulier)
VERBULE_TYPE(AccordDetNom_AuPlurAvecNumeral, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetNom_AuPlurAvecNumeral)
VERBULE_TYPE(AccordDetNom_AuSingAvecNumeral, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetNom_AuSingAvecNumeral)
VERBULE_TYPE(AccordDetNom_BeaucoupDAnimal_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetNom_BeaucoupDAnimal_Pluriel)
VERBULE_TYPE(AccordDetNom_DetAuFem, 0, &actions::AccordeLeDetAuFem, &messages::MessageAccordDetNom_DetAuFem)
VERBULE_TYPE(AccordDetNom_DetAuFemPlur, 0, &actions::AccordeLeDetAuFemPlur, &messages::MessageAccordDetNom_DetAuFemPlur)
VERBULE_TYPE(AccordDetNom_DetAuFemPlurCasAuFille, 0, &actions::AccordeLeDetAuFemPlur, &messages::MessageAccordDetNom_DetAuFemPlurCasAuFille)
VERBULE_TYPE(AccordDetNom_DetAuFemSing, 0, &actions::AccordeLeDetAuFemSing, &messages::MessageAccordDetNom_DetAuFemPlur)
VERBULE_TYPE(AccordDetNom_DetAuMasc, 0, &actions::AccordeLeDetAuMasc, &messages::MessageAccordDetNom_DetAuFem)
VERBULE_TYPE(AccordDetNom_DetAuMascPlur, 0, &actions::AccordeLeDetAuMascPlur, &messages::MessageAccordDetNom_DetAuFemPlur)
VERBULE_TYPE(AccordDetNom_DetAuMascSing, 0, &actions::AccordeLeDetAuMascSing, &messages::MessageAccordDetNom_DetAuFemPlur)
VERBULE_TYPE(AccordDetNom_DetAuPlur, 0, &actions::AccordeLeDetAuPlur, &messages::MessageAccordDetNom_DetAuPlur)
VERBULE_TYPE(AccordDetNom_DetAuPlurCasAuFille, 0, &actions::AccordeLeDetAuPlur, &messages::MessageAccordDetNom_DetAuPlurCasAuFille)
VERBULE_TYPE(AccordDetNom_DetAuSing, 0, &actions::AccordeLeDetAuSing, &messages::MessageAccordDetNom_DetAuPlur)
VERBULE_TYPE(AccordDetNom_MereAGenreSelonFige, kDrapeauErreurDrapeau200, &actions::AccordeLeDetAuGenreSelonFige, &messages::MessageAccordDetNom_MereAGenreSelonFige)
VERBULE_TYPE(AccordDetNom_MonTourDeInf_DetSingulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetNom_MonTourDeInf_DetSingulier)
VERBULE_TYPE(AccordDetNom_MonTourDeInf_NomSingulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetNom_MonTourDeInf_NomSingulier)
VERBULE_TYPE(AccordDetNom_NomAuFem, 0, &actions::AccordeAuFem, &messages::MessageAccordDetNom_NomAuFem)
VERBULE_TYPE(AccordDetNom_NomAuFemPlur, 0, &actions::AccordeAuFemPlur, &messages::MessageAccordDetNom_NomAuFemPlur)
VERBULE_TYPE(AccordDetNom_NomAuFemSing, 0, &actions::AccordeAuFemSing, &messages::MessageAccordDetNom_NomAuFemPlur)
VERBULE_TYPE(AccordDetNom_NomAuMasc, 0, &actions::AccordeAuMasc, &messages::MessageAccordDetNom_NomAuFem)
VERBULE_TYPE(AccordDetNom_NomAuMascPlur, 0, &actions::AccordeAuMascPlur, &messages::MessageAccordDetNom_NomAuFemPlur)
VERBULE_TYPE(AccordDetNom_NomAuMascSing, 0, &actions::AccordeAuMascSing, &messages::MessageAccordDetNom_NomAuFemPlur)
VERBULE_TYPE(AccordDetNom_NomAuPlur, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetNom_NomAuPlur)
VERBULE_TYPE(AccordDetNom_NomAuSing, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetNom_NomAuPlur)
VERBULE_TYPE(AccordDetNom_NomAuSing_Aucun, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetNom_NomAuSing_Aucun)
VERBULE_TYPE(AccordDetNom_PleinDeBeaux20$_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetNom_PleinDeBeaux20$_Pluriel)
VERBULE_TYPE(AccordDetPremier_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordDetPremier_Invariable)
VERBULE_TYPE(AccordDetSpecialSurNPVille_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetSpecialSurNPVille_Pluriel)
VERBULE_TYPE(AccordDetSpecialSurNPVille_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordDetSpecialSurNPVille_Pluriel)
VERBULE_TYPE(AccordDetSurPronDem_PronDemPluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordDetSurPronDem_PronDemPluriel)
VERBULE_TYPE(AccordDisloquee_Subj, 0, &actions::AccordeAuSubj, &messages::MessageAccordDisloquee_Subj)
VERBULE_TYPE(AccordDoubletEpicene_NombreDuReferent, 0, &actions::AccordeAuNombreDuReferent, &messages::MessageAccordDoubletEpicene_NombreDuReferent)
VERBULE_TYPE(AccordElisionInterdite, 0, &actions::NElidePas, &messages::MessageAccordElisionInterdite)
VERBULE_TYPE(AccordElisionInterditeCa, 0, &actions::NElidePas, &messages::MessageAccordElisionInterditeCa)
VERBULE_TYPE(AccordElisionInterditeCe, 0, &actions::NElidePas, &messages::MessageAccordElisionInterditeCe)
VERBULE_TYPE(AccordElisionRequise, 0, &actions::ElideLeDernierMot, &messages::MessageAccordElisionRequise)
VERBULE_TYPE(AccordElisionRequiseCa, 0, &actions::Elide, &messages::MessageAccordElisionRequiseCa)
VERBULE_TYPE(AccordElisionRequiseCeAvecCedille, 0, &actions::Elide, &messages::MessageAccordElisionRequiseCeAvecCedille)
VERBULE_TYPE(AccordElisionRequiseCeCedilleFautive, 0, &actions::Elide, &messages::MessageAccordElisionRequiseCeCedilleFautive)
VERBULE_TYPE(AccordElisionRequiseCeCedilleRequise, 0, &actions::Elide, &messages::MessageAccordElisionRequiseCeCedilleRequise)
VERBULE_TYPE(AccordElisionRequiseCeSansCedille, 0, &actions::Elide, &messages::MessageAccordElisionRequiseCeSansCedille)
VERBULE_TYPE(AccordEpitDansSalutation_PlurRequis, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordEpitDansSalutation_PlurRequis)
VERBULE_TYPE(AccordEspeceGenreSorte_Invariable, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordEspeceGenreSorte_Invariable)
VERBULE_TYPE(AccordEtQuelques_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordEtQuelques_Pluriel)
VERBULE_TYPE(AccordFaireUnFouDeSoi_GenreEtNombreDuReferent, 0, &actions::AccordeAuGenreEtNombreDuReferent, &messages::MessageAccordFaireUnFouDeSoi_GenreEtNombreDuReferent)
VERBULE_TYPE(AccordFaireUnFouDeSoi_NombreDuReferent, 0, &actions::AccordeAuNombreDuReferent, &messages::MessageAccordFaireUnFouDeSoi_GenreEtNombreDuReferent)
VERBULE_TYPE(AccordFalloir_P3Sing, 0, &actions::AccordeALaP3Sing, &messages::MessageAccordFalloir_P3Sing)
VERBULE_TYPE(AccordFamTPourTu_Euphonie, 0, &actions::NElidePasSelonNiveauFamilier, &messages::MessageAccordFamTPourTu_Euphonie)
VERBULE_TYPE(AccordFigee_Feminin, kDrapeauErreurDrapeau200, &actions::AccordeAuFem, &messages::MessageAccordFigee_Feminin)
VERBULE_TYPE(AccordFigee_Masculin, kDrapeauErreurDrapeau200, &actions::AccordeAuMasc, &messages::MessageAccordFigee_Feminin)
VERBULE_TYPE(AccordFigee_MerePlurSiAN, kDrapeauErreurDrapeau200, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordFigee_MerePlurSiAN)
VERBULE_TYPE(AccordFigee_MerePlurSiPasDeDet, kDrapeauErreurDrapeau200, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordFigee_MerePlurSiPasDeDet)
VERBULE_TYPE(AccordFigee_MereSingSiAN, kDrapeauErreurDrapeau200, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordFigee_MereSingSiAN)
VERBULE_TYPE(AccordFigee_MereSingSiDeN, kDrapeauErreurDrapeau200, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordFigee_MereSingSiDeN)
VERBULE_TYPE(AccordFigee_MereSingSiEnN, kDrapeauErreurDrapeau200, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordFigee_MereSingSiEnN)
VERBULE_TYPE(AccordFigee_Pluriel, kDrapeauErreurDrapeau200, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordFigee_Pluriel)
VERBULE_TYPE(AccordFigee_Singulier, kDrapeauErreurDrapeau200, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordFigee_Pluriel)
VERBULE_TYPE(AccordFillePlur_SingRequisDet, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordFillePlur_SingRequisDet)
VERBULE_TYPE(AccordFillePlur_SingRequisNom, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordFillePlur_SingRequisNom)
VERBULE_TYPE(AccordFilleSing_PlurRequis, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordFilleSing_PlurRequis)
VERBULE_TYPE(AccordFilleSing_PlurRequisDet, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordFilleSing_PlurRequisDet)
VERBULE_TYPE(AccordFiniLesX_GenreEtNombreDuReferent, 0, &actions::AccordeAuGenreEtNombreDuReferent, &messages::MessageAccordFiniLesX_GenreEtNombreDuReferent)
VERBULE_TYPE(AccordFondsAdj_Pluriel, 0, &actions::AccordeAuPlurEtPropage, &messages::MessageAccordFondsAdj_Pluriel)
VERBULE_TYPE(AccordGens_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordGens_Feminin)
VERBULE_TYPE(AccordGens_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordGens_Masculin)
VERBULE_TYPE(AccordIncidente_Indicatif, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordIncidente_Indicatif)
VERBULE_TYPE(AccordIncidente_Subjonctif, 0, &actions::AccordeAuSubj, &messages::MessageAccordIncidente_Subjonctif)
VERBULE_TYPE(AccordIncise_Indicatif, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordIncise_Indicatif)
VERBULE_TYPE(AccordInterj_HabituellementPlur, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordInterj_HabituellementPlur)
VERBULE_TYPE(AccordInterroOuExclamIndirecte_Indicatif, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordInterroOuExclamIndirecte_Indicatif)
VERBULE_TYPE(AccordJourEtNuit_Singulier, 0, &actions::AccordeAuSingLex, &messages::MessageAccordJourEtNuit_Singulier)
VERBULE_TYPE(AccordLUnOuLAutreN_GenreDuReferent, 0, &actions::AccordeAuGenreDuDependant122DuReferent, &messages::MessageAccordLUnOuLAutreN_GenreDuReferent)
VERBULE_TYPE(AccordLaPlupartDuTemps_DetNomSingulier, 0, &actions::AccordeAuSingAvecReferent, &messages::MessageAccordLaPlupartDuTemps_DetNomSingulier)
VERBULE_TYPE(AccordLangueDansEnN_MascSing, 0, &actions::AccordeAuMascSing, &messages::MessageAccordLangueDansEnN_MascSing)
VERBULE_TYPE(AccordLeMemeTemps_AdjSingulier, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordLeMemeTemps_AdjSingulier)
VERBULE_TYPE(AccordLeMemeTemps_DetNomSingulier, 0, &actions::AccordeAuSingAvecReferent, &messages::MessageAccordLeMemeTemps_DetNomSingulier)
VERBULE_TYPE(AccordLeOuLesFilles_GenreDuReferent, 0, &actions::AccordeAuGenreDuReferentEtPropage, &messages::MessageAccordLeOuLesFilles_GenreDuReferent)
VERBULE_TYPE(AccordLePlusAdjDeTous_PronToutPluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordLePlusAdjDeTous_PronToutPluriel)
VERBULE_TYPE(AccordLePlusAdv, 0, &actions::AccordeAuGenreEtNombreDuReferent, &messages::MessageAccordLePlusAdv)
VERBULE_TYPE(AccordLePlusAdv_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordLePlusAdv_Invariable)
VERBULE_TYPE(AccordLePlusPossible_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordLePlusPossible_Invariable)
VERBULE_TYPE(AccordLeXAuSoir_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordLeXAuSoir_Singulier)
VERBULE_TYPE(AccordLeurPleinPotentiel_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordLeurPleinPotentiel_Singulier)
VERBULE_TYPE(AccordLocAvecAdj_CADVAvecAdj, 0, &actions::AccordeAuMascSing, &messages::MessageAccordLocAvecAdj_CADVAvecAdj)
VERBULE_TYPE(AccordLorsqueEtCieDevantPetitMot_Euphonie, 0, &actions::Elide, &messages::MessageAccordLorsqueEtCieDevantPetitMot_Euphonie)
VERBULE_TYPE(AccordLorsqueEtCieReglage_Euphonie, 0, &actions::Elide, &messages::MessageAccordLorsqueEtCieReglage_Euphonie)
VERBULE_TYPE(AccordLorsqueEtCieReglage_PasEuphonie, 0, &actions::NElidePas, &messages::MessageAccordLorsqueEtCieReglage_PasEuphonie)
VERBULE_TYPE(AccordMaitreDeConference_Pluriel, 0, &actions::AccordeAuPlurLex, &messages::MessageAccordMaitreDeConference_Pluriel)
VERBULE_TYPE(AccordMiseEnReliefAvecQue_Indicatif, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordMiseEnReliefAvecQue_Indicatif)
VERBULE_TYPE(AccordMiseEnReliefAvecQue_Subjonctif, 0, &actions::AccordeAuSubj, &messages::MessageAccordMiseEnReliefAvecQue_Subjonctif)
VERBULE_TYPE(AccordMotDeGauche_GenreDuReferent, 0, &actions::AccordeLeMotAuGenreDuReferent, &messages::MessageAccordMotDeGauche_GenreDuReferent)
VERBULE_TYPE(AccordMotEuphonisayDevantEmpecheElision_PasEuphonie, 0, &actions::NElidePas, &messages::MessageAccordMotEuphonisayDevantEmpecheElision_PasEuphonie)
VERBULE_TYPE(AccordMotNeg_Invariable, 0, &actions::AccordeAuSingEtPropage, &messages::MessageAccordMotNeg_Invariable)
VERBULE_TYPE(AccordMotSuivantModifiay_Euphonie, 0, &actions::ElideLeDernierMotFixe, &messages::MessageAccordMotSuivantModifiay_Euphonie)
VERBULE_TYPE(AccordMotSuivantModifiay_PasEuphonie, 0, &actions::NElidePasFixe, &messages::MessageAccordMotSuivantModifiay_PasEuphonie)
VERBULE_TYPE(AccordMotSupportAvecApposNum_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordMotSupportAvecApposNum_Pluriel)
VERBULE_TYPE(AccordNEutEteX_SubjImparf, 0, &actions::AccordeALImparfaitDuSubj, &messages::MessageAccordNEutEteX_SubjImparf)
VERBULE_TYPE(AccordNP_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordNP_Singulier)
VERBULE_TYPE(AccordNetEtBrutAvecMonnaieOuMesure_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordNetEtBrutAvecMonnaieOuMesure_Invariable)
VERBULE_TYPE(AccordNomApposaySurAdv_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordNomApposaySurAdv_Singulier)
VERBULE_TYPE(AccordNomApresNom_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordNomApresNom_Singulier)
VERBULE_TYPE(AccordNomAvecApposNum_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordNomAvecApposNum_Pluriel)
VERBULE_TYPE(AccordNomAvecApposNum_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordNomAvecApposNum_Pluriel)
VERBULE_TYPE(AccordNomAvecPrepEntre_Pluriel, 0, &actions::AccordeAuPlurEtPropage, &messages::MessageAccordNomAvecPrepEntre_Pluriel)
VERBULE_TYPE(AccordNomAvecPrepPar_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordNomAvecPrepPar_Singulier)
VERBULE_TYPE(AccordNomPartitifPoidsDetPlurFoison_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordNomPartitifPoidsDetPlurFoison_Pluriel)
VERBULE_TYPE(AccordNomTrPrepEnNomSing_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordNomTrPrepEnNomSing_Singulier)
VERBULE_TYPE(AccordNomTrSingSiMesureDeN_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordNomTrSingSiMesureDeN_Singulier)
VERBULE_TYPE(AccordNombreApresSans_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordNombreApresSans_Pluriel)
VERBULE_TYPE(AccordNombreApresSans_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordNombreApresSans_Singulier)
VERBULE_TYPE(AccordNousDeModestie_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordNousDeModestie_Singulier)
VERBULE_TYPE(AccordNous_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordNous_Pluriel)
VERBULE_TYPE(AccordNumUn_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordNumUn_Masculin)
VERBULE_TYPE(AccordOuvrirGrand_GenreEtNombreDuReferent, 0, &actions::AccordeAuGenreEtNombreDuReferent, &messages::MessageAccordOuvrirGrand_GenreEtNombreDuReferent)
VERBULE_TYPE(AccordPPSApostrophe_NombreIncompatible, 0, &actions::AccordeAuNombreSemDuReferentEtPropage, &messages::MessageAccordPPSApostrophe_NombreIncompatible)
VERBULE_TYPE(AccordParAnnee_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordParAnnee_Singulier)
VERBULE_TYPE(AccordParMoment_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordParMoment_Pluriel)
VERBULE_TYPE(AccordPartPasseAvecAvoirEtCODADroite_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordPartPasseAvecAvoirEtCODADroite_Invariable)
VERBULE_TYPE(AccordPartPasseAvecAvoirEtCODAGauche_FemPlur, kDrapeauChercheAntecedent, &actions::AccordeAuFemPlur, &messages::MessageAccordPartPasseAvecAvoirEtCODAGauche_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecAvoirEtCODAGauche_FemSing, kDrapeauChercheAntecedent, &actions::AccordeAuFemSing, &messages::MessageAccordPartPasseAvecAvoirEtCODAGauche_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecAvoirEtCODAGauche_MascPlur, kDrapeauChercheAntecedent, &actions::AccordeAuMascPlur, &messages::MessageAccordPartPasseAvecAvoirEtCODAGauche_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecAvoirEtCODAGauche_MascSing, kDrapeauChercheAntecedent, &actions::AccordeAuMascSing, &messages::MessageAccordPartPasseAvecAvoirEtCODAGauche_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecAvoirEtCOIA_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordPartPasseAvecAvoirEtCOIA_Invariable)
VERBULE_TYPE(AccordPartPasseAvecAvoirImpers_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordPartPasseAvecAvoirImpers_Invariable)
VERBULE_TYPE(AccordPartPasseAvecAvoirSansCOD_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordPartPasseAvecAvoirSansCOD_Invariable)
VERBULE_TYPE(AccordPartPasseAvecEtreAvecSujet_FemPlur, kDrapeauChercheAntecedent, &actions::AccordeAuFemPlur, &messages::MessageAccordPartPasseAvecEtreAvecSujet_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecEtreAvecSujet_FemSing, kDrapeauChercheAntecedent, &actions::AccordeAuFemSing, &messages::MessageAccordPartPasseAvecEtreAvecSujet_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecEtreAvecSujet_MascPlur, kDrapeauChercheAntecedent, &actions::AccordeAuMascPlur, &messages::MessageAccordPartPasseAvecEtreAvecSujet_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecEtreAvecSujet_MascSing, kDrapeauChercheAntecedent, &actions::AccordeAuMascSing, &messages::MessageAccordPartPasseAvecEtreAvecSujet_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur, kDrapeauChercheAntecedent, &actions::AccordeAuFemPlur, &messages::MessageAccordPartPasseAvecEtrePronEtCODAGauche_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecEtrePronEtCODAGauche_FemSing, kDrapeauChercheAntecedent, &actions::AccordeAuFemSing, &messages::MessageAccordPartPasseAvecEtrePronEtCODAGauche_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur, kDrapeauChercheAntecedent, &actions::AccordeAuMascPlur, &messages::MessageAccordPartPasseAvecEtrePronEtCODAGauche_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecEtrePronEtCODAGauche_MascSing, kDrapeauChercheAntecedent, &actions::AccordeAuMascSing, &messages::MessageAccordPartPasseAvecEtrePronEtCODAGauche_FemPlur)
VERBULE_TYPE(AccordPartPasseAvecEtre_Pluriel, 0, &actions::AccordeAuPlurLex, &messages::MessageAccordPartPasseAvecEtre_Pluriel)
VERBULE_TYPE(AccordPartPasseAvecEtre_Singulier, 0, &actions::AccordeAuSingLex, &messages::MessageAccordPartPasseAvecEtre_Pluriel)
VERBULE_TYPE(AccordPartPasseDansLEchapperBelle_Invariable, 0, &actions::AccordeEnInvariable, &messages::MessageAccordPartPasseDansLEchapperBelle_Invariable)
VERBULE_TYPE(AccordPartPasseFaireOuLaisserROAvecCODInf_Invariable, 0, &actions::AccordeEnInvariable, &messages::MessageAccordPartPasseFaireOuLaisserROAvecCODInf_Invariable)
VERBULE_TYPE(AccordPartPasseLeNQuIlYAEu_Invariable, 0, &actions::AccordeEnInvariable, &messages::MessageAccordPartPasseLeNQuIlYAEu_Invariable)
VERBULE_TYPE(AccordPartPasseNourrice_FemPlur, kDrapeauChercheAntecedent, &actions::AccordeAuFemPlur, &messages::MessageAccordPartPasseNourrice_FemPlur)
VERBULE_TYPE(AccordPartPasseNourrice_FemSing, kDrapeauChercheAntecedent, &actions::AccordeAuFemSing, &messages::MessageAccordPartPasseNourrice_FemPlur)
VERBULE_TYPE(AccordPartPasseNourrice_MascPlur, kDrapeauChercheAntecedent, &actions::AccordeAuMascPlur, &messages::MessageAccordPartPasseNourrice_FemPlur)
VERBULE_TYPE(AccordPartPasseNourrice_MascSing, kDrapeauChercheAntecedent, &actions::AccordeAuMascSing, &messages::MessageAccordPartPasseNourrice_FemPlur)
VERBULE_TYPE(AccordPartPassePronominalAvecCOD_Invariable, 0, &actions::AccordeEnInvariable, &messages::MessageAccordPartPassePronominalAvecCOD_Invariable)
VERBULE_TYPE(AccordPartPassePronominalSansCOD_Invariable1, 0, &actions::AccordeEnInvariable, &messages::MessageAccordPartPassePronominalSansCOD_Invariable1)
VERBULE_TYPE(AccordPartPassePronominalSansCOD_Invariable2, 0, &actions::AccordeEnInvariable, &messages::MessageAccordPartPassePronominalSansCOD_Invariable2)
VERBULE_TYPE(AccordPartPassePu_Invariable, 0, &actions::AccordeEnInvariable, &messages::MessageAccordPartPassePu_Invariable)
VERBULE_TYPE(AccordPartPasseSansCOD_Invariable, 0, &actions::AccordeEnInvariable, &messages::MessageAccordPartPasseSansCOD_Invariable)
VERBULE_TYPE(AccordPartPasse_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordPartPasse_Invariable)
VERBULE_TYPE(AccordPartPasse_Invariable_AvecEn, 0, &actions::AccordeAuMascSing, &messages::MessageAccordPartPasse_Invariable_AvecEn)
VERBULE_TYPE(AccordPartieDansToutOuPartie_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordPartieDansToutOuPartie_Singulier)
VERBULE_TYPE(AccordPasBesoinDeX_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordPasBesoinDeX_Singulier)
VERBULE_TYPE(AccordPasBesoinQueX_Subjonctif, 0, &actions::AccordeAuSubj, &messages::MessageAccordPasBesoinQueX_Subjonctif)
VERBULE_TYPE(AccordPassayAnte_SubjImparf, 0, &actions::AccordeALImparfaitDuSubj, &messages::MessageAccordPassayAnte_SubjImparf)
VERBULE_TYPE(AccordPeuImporte_P3, 0, &actions::AccordeALaP3, &messages::MessageAccordPeuImporte_P3)
VERBULE_TYPE(AccordPeuImporte_Singulier, 0, &actions::AccordeAuSingEtPropage, &messages::MessageAccordPeuImporte_Singulier)
VERBULE_TYPE(AccordPeuxJe_Euphonie, 0, &actions::Elide, &messages::MessageAccordPeuxJe_Euphonie)
VERBULE_TYPE(AccordPrefixeVerbal_P3, 0, &actions::AccordeALaP3, &messages::MessageAccordPrefixeVerbal_P3)
VERBULE_TYPE(AccordPrepMorpho_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordPrepMorpho_Invariable)
VERBULE_TYPE(AccordPrepPP_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordPrepPP_Invariable)
VERBULE_TYPE(AccordPrepPassayAvecHeure_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordPrepPassayAvecHeure_Invariable)
VERBULE_TYPE(AccordPresentateurSoitOuVive_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordPresentateurSoitOuVive_Singulier)
VERBULE_TYPE(AccordPronAvecCompl_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordPronAvecCompl_Feminin)
VERBULE_TYPE(AccordPronAvecCompl_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordPronAvecCompl_Feminin)
VERBULE_TYPE(AccordPronDemCa_ElisionInterdite, 0, &actions::NElidePas, &messages::MessageAccordPronDemCa_ElisionInterdite)
VERBULE_TYPE(AccordPronDemSujetCe_ElisionInterdite, 0, &actions::NElidePas, &messages::MessageAccordPronDemSujetCe_ElisionInterdite)
VERBULE_TYPE(AccordPronDisjAvecTous_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordPronDisjAvecTous_Pluriel)
VERBULE_TYPE(AccordPronDisjRepriseSujet2_GenreEtNombreDuReferent, 0, &actions::AccordeAuGenreEtNombreDuReferent, &messages::MessageAccordPronDisjRepriseSujet2_GenreEtNombreDuReferent)
VERBULE_TYPE(AccordPronDisj_FemPlur, kDrapeauChercheAntecedent, &actions::AccordeAuFemPlur, &messages::MessageAccordPronDisj_FemPlur)
VERBULE_TYPE(AccordPronDisj_FemSing, kDrapeauChercheAntecedent, &actions::AccordeAuFemSing, &messages::MessageAccordPronDisj_FemPlur)
VERBULE_TYPE(AccordPronDisj_Feminin, kDrapeauChercheAntecedent, &actions::AccordeAuFem, &messages::MessageAccordPronDisj_Feminin)
VERBULE_TYPE(AccordPronDisj_MascPlur, kDrapeauChercheAntecedent, &actions::AccordeAuMascPlur, &messages::MessageAccordPronDisj_FemPlur)
VERBULE_TYPE(AccordPronDisj_MascSing, kDrapeauChercheAntecedent, &actions::AccordeAuMascSing, &messages::MessageAccordPronDisj_FemPlur)
VERBULE_TYPE(AccordPronDisj_Masculin, kDrapeauChercheAntecedent, &actions::AccordeAuMasc, &messages::MessageAccordPronDisj_Feminin)
VERBULE_TYPE(AccordPronDisj_Pluriel, kDrapeauChercheAntecedent, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordPronDisj_Pluriel)
VERBULE_TYPE(AccordPronDisj_Singulier, kDrapeauChercheAntecedent, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordPronDisj_Pluriel)
VERBULE_TYPE(AccordPronRelatAntecedent_FemPlur, 0, &actions::AccordeAuFemPlur, &messages::MessageAccordPronRelatAntecedent_FemPlur)
VERBULE_TYPE(AccordPronRelatAntecedent_FemSing, 0, &actions::AccordeAuFemSing, &messages::MessageAccordPronRelatAntecedent_FemPlur)
VERBULE_TYPE(AccordPronRelatAntecedent_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordPronRelatAntecedent_Feminin)
VERBULE_TYPE(AccordPronRelatAntecedent_MascPlur, 0, &actions::AccordeAuMascPlur, &messages::MessageAccordPronRelatAntecedent_FemPlur)
VERBULE_TYPE(AccordPronRelatAntecedent_MascSing, 0, &actions::AccordeAuMascSing, &messages::MessageAccordPronRelatAntecedent_FemPlur)
VERBULE_TYPE(AccordPronRelatAntecedent_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordPronRelatAntecedent_Feminin)
VERBULE_TYPE(AccordPronRelatAntecedent_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordPronRelatAntecedent_Pluriel)
VERBULE_TYPE(AccordPronRelatAntecedent_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordPronRelatAntecedent_Pluriel)
VERBULE_TYPE(AccordPronToutAutreRel_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordPronToutAutreRel_Invariable)
VERBULE_TYPE(AccordPronToutDansTousAVosPlaces_Pluriel, 0, &actions::AccordeAuPlurSiChange, &messages::MessageAccordPronToutDansTousAVosPlaces_Pluriel)
VERBULE_TYPE(AccordPronToutDansTousEtToutes_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordPronToutDansTousEtToutes_Feminin)
VERBULE_TYPE(AccordPronToutDansTousEtToutes_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordPronToutDansTousEtToutes_Feminin)
VERBULE_TYPE(AccordPronToutDansToutOuPartie_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordPronToutDansToutOuPartie_Invariable)
VERBULE_TYPE(AccordPronToutFem_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordPronToutFem_Pluriel)
VERBULE_TYPE(AccordPronToutRRepriseCOD_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordPronToutRRepriseCOD_Invariable)
VERBULE_TYPE(AccordQuelqueNumNom_NombreDuReferent, 0, &actions::AccordeAuNombreDuReferent, &messages::MessageAccordQuelqueNumNom_NombreDuReferent)
VERBULE_TYPE(AccordQuelquesAdjDet_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordQuelquesAdjDet_Pluriel)
VERBULE_TYPE(AccordQuelquesAdj_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordQuelquesAdj_Pluriel)
VERBULE_TYPE(AccordQuelquesTemps_Singulier, 0, &actions::AccordeAuSingAvecReferent, &messages::MessageAccordQuelquesTemps_Singulier)
VERBULE_TYPE(AccordQuiBonTeSemble_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordQuiBonTeSemble_Singulier)
VERBULE_TYPE(AccordQuiEutPP_SubjonctifImparfait, 0, &actions::AccordeALImparfaitDuSubj, &messages::MessageAccordQuiEutPP_SubjonctifImparfait)
VERBULE_TYPE(AccordRelatChaqueFoisQue_Indicatif, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordRelatChaqueFoisQue_Indicatif)
VERBULE_TYPE(AccordRelatEloigneeSurSujetAntePotentiel_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordRelatEloigneeSurSujetAntePotentiel_Pluriel)
VERBULE_TYPE(AccordRelat_Indicatif, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordRelat_Indicatif)
VERBULE_TYPE(AccordResteQue_P3Sing, 0, &actions::AccordeALaP3Sing, &messages::MessageAccordResteQue_P3Sing)
VERBULE_TYPE(AccordSalutation_PlurRequis, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordSalutation_PlurRequis)
VERBULE_TYPE(AccordSiNecessaire_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordSiNecessaire_Invariable)
VERBULE_TYPE(AccordSujetAvecReprisePlur_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordSujetAvecReprisePlur_Pluriel)
VERBULE_TYPE(AccordSujetAvecVerbe_Pluriel, 0, &actions::AccordeAuPlurielPronomIlOuNoeud, &messages::MessageAccordSujetAvecVerbe_Pluriel)
VERBULE_TYPE(AccordSujetAvecVerbe_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordSujetAvecVerbe_Pluriel)
// Departure: «ils» has no singular form of its own word, so the number step
// proposed nothing («Ils faut»): the pronoun is replaced by «il».
VERBULE_TYPE(AccordSujetImpers_Singulier, 0, &actions::RemplaceParIl, &messages::MessageAccordSujetImpers_Singulier)
VERBULE_TYPE(AccordSujetLeurNNonAudibleVerbePlurAudible_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordSujetLeurNNonAudibleVerbePlurAudible_Pluriel)
VERBULE_TYPE(AccordSujetVerbe_ImpersP3Sing, 0, &actions::AccordeALaP3SingEtPropage, &messages::MessageAccordSujetVerbe_ImpersP3Sing)
VERBULE_TYPE(AccordTelOuTelle_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordTelOuTelle_Singulier)
VERBULE_TYPE(AccordTelQuePPAdjCCirc_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordTelQuePPAdjCCirc_Invariable)
VERBULE_TYPE(AccordTelQuePPAdj_FemPlur, 0, &actions::AccordeAuFemPlur, &messages::MessageAccordTelQuePPAdj_FemPlur)
VERBULE_TYPE(AccordTelQuePPAdj_FemSing, 0, &actions::AccordeAuFemSing, &messages::MessageAccordTelQuePPAdj_FemPlur)
VERBULE_TYPE(AccordTelQuePPAdj_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordTelQuePPAdj_Feminin)
VERBULE_TYPE(AccordTelQuePPAdj_MascPlur, 0, &actions::AccordeAuMascPlur, &messages::MessageAccordTelQuePPAdj_FemPlur)
VERBULE_TYPE(AccordTelQuePPAdj_MascSing, 0, &actions::AccordeAuMascSing, &messages::MessageAccordTelQuePPAdj_FemPlur)
VERBULE_TYPE(AccordTelQuePPAdj_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordTelQuePPAdj_Feminin)
VERBULE_TYPE(AccordTelQuePPAdj_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordTelQuePPAdj_Pluriel)
VERBULE_TYPE(AccordTelQuePPAdj_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordTelQuePPAdj_Pluriel)
VERBULE_TYPE(AccordTelQuePP_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordTelQuePP_Invariable)
VERBULE_TYPE(AccordTelQue_Invariable, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordTelQue_Invariable)
VERBULE_TYPE(AccordTitreDeCivilitayApposLettreCoord_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordTitreDeCivilitayApposLettreCoord_Pluriel)
VERBULE_TYPE(AccordTitreDeCivilitayNPApposay_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordTitreDeCivilitayNPApposay_Pluriel)
VERBULE_TYPE(AccordToujoursSingDansCetEmploi, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordToujoursSingDansCetEmploi)
VERBULE_TYPE(AccordTousEtToutes_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordTousEtToutes_Pluriel)
VERBULE_TYPE(AccordTousLesDeux_FemPlur, 0, &actions::AccordeAuFemPlur, &messages::MessageAccordTousLesDeux_FemPlur)
VERBULE_TYPE(AccordTousLesDeux_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordTousLesDeux_Feminin)
VERBULE_TYPE(AccordTousLesDeux_MascPlur, 0, &actions::AccordeAuMascPlur, &messages::MessageAccordTousLesDeux_FemPlur)
VERBULE_TYPE(AccordTousLesDeux_Masculin, 0, &actions::AccordeAuMasc, &messages::MessageAccordTousLesDeux_Feminin)
VERBULE_TYPE(AccordTousLesDeux_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordTousLesDeux_Pluriel)
VERBULE_TYPE(AccordToutDansNousTous_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordToutDansNousTous_Pluriel)
VERBULE_TYPE(AccordToutDansToutAdjForceElision_MasculinSingulier, 0, &actions::AccordeAuMascSing, &messages::MessageAccordToutDansToutAdjForceElision_MasculinSingulier)
VERBULE_TYPE(AccordToutDansToutAdj_Feminin, 0, &actions::AccordeAuFem, &messages::MessageAccordToutDansToutAdj_Feminin)
VERBULE_TYPE(AccordToutDansToutAdj_GenreEtNombreDeLaMere, 0, &actions::AccordeAuGenreEtNombreDeLaMere, &messages::MessageAccordToutDansToutAdj_Feminin)
VERBULE_TYPE(AccordToutDansToutAdj_MasculinSingulier, 0, &actions::AccordeAuMascSing, &messages::MessageAccordToutDansToutAdj_MasculinSingulier)
VERBULE_TYPE(AccordToutDansToutAdj_NombreDeLaMere, 0, &actions::AccordeAuNombreDeLaMere, &messages::MessageAccordToutDansToutAdj_Feminin)
VERBULE_TYPE(AccordToutDansToutAdj_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordToutDansToutAdj_MasculinSingulier)
VERBULE_TYPE(AccordToutDansToutLes2Mai, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordToutDansToutLes2Mai)
VERBULE_TYPE(AccordToutNom_GenreDuReferent, 0, &actions::AccordeAuGenreDuReferent, &messages::MessageAccordToutNom_GenreDuReferent)
VERBULE_TYPE(AccordToutNom_GenreEtNombreDuReferent, 0, &actions::AccordeAuGenreEtNombreDuReferent, &messages::MessageAccordToutNom_GenreDuReferent)
VERBULE_TYPE(AccordToutNom_NombreDuReferent, 0, &actions::AccordeAuNombreDuReferent, &messages::MessageAccordToutNom_GenreDuReferent)
VERBULE_TYPE(AccordToutParis_MascSing, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordToutParis_MascSing)
VERBULE_TYPE(AccordToutRepriseAvecLaPlusAdj_GenreDuReferent, 0, &actions::AccordeAuGenreDuReferent, &messages::MessageAccordToutRepriseAvecLaPlusAdj_GenreDuReferent)
VERBULE_TYPE(AccordToutRepriseSujetImperatif_NombreSemDuRef, 0, &actions::AccordeAuNombreSemDuReferent, &messages::MessageAccordToutRepriseSujetImperatif_NombreSemDuRef)
VERBULE_TYPE(AccordToutRepriseSujet_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordToutRepriseSujet_Invariable)
VERBULE_TYPE(AccordToutReprise_FemPlur, kDrapeauChercheAntecedent, &actions::AccordeAuFemPlur, &messages::MessageAccordToutReprise_FemPlur)
VERBULE_TYPE(AccordToutReprise_FemSing, kDrapeauChercheAntecedent, &actions::AccordeAuFemSing, &messages::MessageAccordToutReprise_FemPlur)
VERBULE_TYPE(AccordToutReprise_Feminin, kDrapeauChercheAntecedent, &actions::AccordeAuFem, &messages::MessageAccordToutReprise_Feminin)
VERBULE_TYPE(AccordToutReprise_MascPlur, kDrapeauChercheAntecedent, &actions::AccordeAuMascPlur, &messages::MessageAccordToutReprise_FemPlur)
VERBULE_TYPE(AccordToutReprise_MascSing, kDrapeauChercheAntecedent, &actions::AccordeAuMascSing, &messages::MessageAccordToutReprise_FemPlur)
VERBULE_TYPE(AccordToutReprise_Masculin, kDrapeauChercheAntecedent, &actions::AccordeAuMasc, &messages::MessageAccordToutReprise_Feminin)
VERBULE_TYPE(AccordToutReprise_Pluriel, kDrapeauChercheAntecedent, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordToutReprise_Pluriel)
VERBULE_TYPE(AccordToutReprise_Singulier, kDrapeauChercheAntecedent, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordToutReprise_Pluriel)
VERBULE_TYPE(AccordToutSaufAdj_MascSing, 0, &actions::AccordeAuMascSingSiChange, &messages::MessageAccordToutSaufAdj_MascSing)
VERBULE_TYPE(AccordToutSurAdjOuSN_GenreDuReferent, 0, &actions::AccordeAuGenreDuReferent, &messages::MessageAccordToutSurAdjOuSN_GenreDuReferent)
VERBULE_TYPE(AccordToutSurEnN_Invariable, 0, &actions::AccordeAuMascSing, &messages::MessageAccordToutSurEnN_Invariable)
VERBULE_TYPE(AccordToutSurEnN_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordToutSurEnN_Singulier)
VERBULE_TYPE(AccordTouteCategorieConfondue_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordTouteCategorieConfondue_Pluriel)
VERBULE_TYPE(AccordTranquilleApresNombre_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordTranquilleApresNombre_Singulier)
VERBULE_TYPE(AccordUnParUn_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordUnParUn_Singulier)
VERBULE_TYPE(AccordUnUn_GenreDuReferent, 0, &actions::AccordeAuGenreDuReferent, &messages::MessageAccordUnUn_GenreDuReferent)
VERBULE_TYPE(AccordUn_GenreSemDuReferent, 0, &actions::AccordeAuGenreSemDuReferent, &messages::MessageAccordUn_GenreSemDuReferent)
VERBULE_TYPE(AccordUneDeCellesCi_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordUneDeCellesCi_Pluriel)
VERBULE_TYPE(AccordVautMieux_P3, 0, &actions::AccordeALaP3, &messages::MessageAccordVautMieux_P3)
VERBULE_TYPE(AccordVerbeAvecApostrophe_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordVerbeAvecApostrophe_Pluriel)
VERBULE_TYPE(AccordVerbeAvecCollectifPlurDeNSing_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordVerbeAvecCollectifPlurDeNSing_Pluriel)
VERBULE_TYPE(AccordVerbeAvecDeclencheurTrCondOuFutur_Conditionnel, 0, &actions::AccordeAuCondPres, &messages::MessageAccordVerbeAvecDeclencheurTrCondOuFutur_Conditionnel)
VERBULE_TYPE(AccordVerbeAvecDeclencheurTrCondOuSubj_Conditionnel, 0, &actions::AccordeAuCond, &messages::MessageAccordVerbeAvecDeclencheurTrCondOuSubj_Conditionnel)
VERBULE_TYPE(AccordVerbeAvecDeclencheurTrCondOuSubj_Subjonctif, 0, &actions::AccordeAuSubj, &messages::MessageAccordVerbeAvecDeclencheurTrCondOuSubj_Conditionnel)
VERBULE_TYPE(AccordVerbeAvecDeclencheurTrConditionnel_Conditionnel, 0, &actions::AccordeAuCondPres, &messages::MessageAccordVerbeAvecDeclencheurTrConditionnel_Conditionnel)
VERBULE_TYPE(AccordVerbeAvecDeclencheurTrIndicFutur_Futur, 0, &actions::AccordeAuFuturDeLIndic, &messages::MessageAccordVerbeAvecDeclencheurTrIndicFutur_Futur)
VERBULE_TYPE(AccordVerbeAvecDeclencheurTrIndic_FuturIndic, 0, &actions::AccordeAuFuturDeLIndic, &messages::MessageAccordVerbeAvecDeclencheurTrIndic_FuturIndic)
VERBULE_TYPE(AccordVerbeAvecDeclencheurTrIndic_ImparfIndic, 0, &actions::AccordeALImparfaitDeLIndic, &messages::MessageAccordVerbeAvecDeclencheurTrIndic_ImparfIndic)
VERBULE_TYPE(AccordVerbeAvecDeclencheurTrIndic_Indicatif, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordVerbeAvecDeclencheurTrIndic_Indicatif)
VERBULE_TYPE(AccordVerbeAvecMontantDArgent_P3, 0, &actions::AccordeALaP3, &messages::MessageAccordVerbeAvecMontantDArgent_P3)
VERBULE_TYPE(AccordVerbeAvecMontantDArgent_P3EtNonP1, 0, &actions::AccordeALaP3, &messages::MessageAccordVerbeAvecMontantDArgent_P3EtNonP1)
VERBULE_TYPE(AccordVerbeAvecMontantDArgent_P3PlurLex, kDrapeauChercheAntecedent, &actions::AccordeALaP3Plur, &messages::MessageAccordVerbeAvecMontantDArgent_P3)
VERBULE_TYPE(AccordVerbeAvecMontantDArgent_P3SingLex, kDrapeauChercheAntecedent, &actions::AccordeALaP3Sing, &messages::MessageAccordVerbeAvecMontantDArgent_P3)
VERBULE_TYPE(AccordVerbeAvecSujetAutonyme_P3SingLex, 0, &actions::AccordeALaP3Sing, &messages::MessageAccordVerbeAvecSujetAutonyme_P3SingLex)
VERBULE_TYPE(AccordVerbeAvecSujetImpersonnel_P3SingLex, 0, &actions::AccordeALaP3Sing, &messages::MessageAccordVerbeAvecSujetImpersonnel_P3SingLex)
VERBULE_TYPE(AccordVerbeAvecSujetImpersonnel_P3SingLexCondPres, 0, &actions::AccordeALaP3SingAuCondPres, &messages::MessageAccordVerbeAvecSujetImpersonnel_P3SingLex)
VERBULE_TYPE(AccordVerbeAvecSujetPourcentEtDetPlur_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordVerbeAvecSujetPourcentEtDetPlur_Pluriel)
VERBULE_TYPE(AccordVerbeAvecSujetPourcent_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordVerbeAvecSujetPourcent_Pluriel)
VERBULE_TYPE(AccordVerbeAvecSujetPourcent_Singulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordVerbeAvecSujetPourcent_Pluriel)
VERBULE_TYPE(AccordVerbeAvecSujetXDEntreNous_PersEtNombreDuRef, 0, &actions::AccordeALaPersEtAuNombreDuReferent, &messages::MessageAccordVerbeAvecSujetXDEntreNous_PersEtNombreDuRef)
VERBULE_TYPE(AccordVerbeAvecSujet_P1Plur, kDrapeauChercheAntecedent, &actions::AccordeALaP1Plur, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P1Sing, kDrapeauChercheAntecedent, &actions::AccordeALaP1Sing, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P1Sing_Conditionnel, kDrapeauChercheAntecedent, &actions::AccordeALaP1SingAuCondPres, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P1Sing_Imparfait, kDrapeauChercheAntecedent, &actions::AccordeALaP1SingALImparfait, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P2Plur, kDrapeauChercheAntecedent, &actions::AccordeALaP2Plur, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P2Plur_Futur, kDrapeauChercheAntecedent, &actions::AccordeALaP2PlurAuFutur, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P2Sing, kDrapeauChercheAntecedent, &actions::AccordeALaP2Sing, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Plur, kDrapeauChercheAntecedent, &actions::AccordeALaP3Plur, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Plur_LUnDesXQui, 0, &actions::AccordeALaP3Plur, &messages::MessageAccordVerbeAvecSujet_P3Plur_LUnDesXQui)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Plur_LaPlupart, 0, &actions::AccordeALaP3Plur, &messages::MessageAccordVerbeAvecSujet_P3Plur_LaPlupart)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Plur_MoinsDeDeux, 0, &actions::AccordeALaP3Plur, &messages::MessageAccordVerbeAvecSujet_P3Plur_MoinsDeDeux)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Plur_PropCoord, 0, &actions::AccordeALaP3Plur, &messages::MessageAccordVerbeAvecSujet_P3Plur_PropCoord)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Sing, kDrapeauChercheAntecedent, &actions::AccordeALaP3Sing, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Sing_Autonyme, 0, &actions::AccordeALaP3Sing, &messages::MessageAccordVerbeAvecSujet_P3Sing_Autonyme)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Sing_Conditionnel, kDrapeauChercheAntecedent, &actions::AccordeALaP3SingAuCondPres, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Sing_Imparfait, kDrapeauChercheAntecedent, &actions::AccordeALaP3SingALImparfait, &messages::MessageAccordVerbeAvecSujet_P1Plur)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Sing_PlusDUn, kDrapeauChercheAntecedent, &actions::AccordeALaP3Sing, &messages::MessageAccordVerbeAvecSujet_P3Sing_PlusDUn)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Sing_Prop, 0, &actions::AccordeALaP3Sing, &messages::MessageAccordVerbeAvecSujet_P3Sing_Prop)
VERBULE_TYPE(AccordVerbeAvecSujet_P3Sing_QuImporte, 0, &actions::AccordeALaP3Sing, &messages::MessageAccordVerbeAvecSujet_P3Sing_QuImporte)
VERBULE_TYPE(AccordVerbeDansBidon_NombreDuRef, 0, &actions::AccordeAuNombreDuMotReferent, &messages::MessageAccordVerbeDansBidon_NombreDuRef)
VERBULE_TYPE(AccordVerbeDansBidon_PersDuRef, 0, &actions::AccordeALaPersDuMotReferent, &messages::MessageAccordVerbeDansBidon_NombreDuRef)
VERBULE_TYPE(AccordVerbeDansBidon_PersEtNbreDuRef, 0, &actions::AccordeALaPersEtAuNombreDuMotReferent, &messages::MessageAccordVerbeDansBidon_NombreDuRef)
VERBULE_TYPE(AccordVerbePrincipal_Indicatif, 0, &actions::AccordeALIndicSelonMode, &messages::MessageAccordVerbePrincipal_Indicatif)
VERBULE_TYPE(AccordVerbe_CondPresPersDuRef, 0, &actions::AccordeAuCondPresPersDuReferent, &messages::MessageAccordVerbe_CondPresPersDuRef)
VERBULE_TYPE(AccordVerbe_FuturIndic, 0, &actions::AccordeAuFuturDeLIndic, &messages::MessageAccordVerbe_FuturIndic)
VERBULE_TYPE(AccordVingtEtCentIndiquantUnRang_Singulier, 0, &actions::AccordeAuSingLex, &messages::MessageAccordVingtEtCentIndiquantUnRang_Singulier)
VERBULE_TYPE(AccordVingtEtCentPasEnFinDeNombreRectif_Singulier, 0, &actions::AccordeAuSingLex, &messages::MessageAccordVingtEtCentPasEnFinDeNombreRectif_Singulier)
VERBULE_TYPE(AccordVingtEtCentPasEnFinDeNombreTrad_Pluriel, 0, &actions::AccordeAuPlurLex, &messages::MessageAccordVingtEtCentPasEnFinDeNombreTrad_Pluriel)
VERBULE_TYPE(AccordVingtEtCentPasEnFinDeNombre_Singulier, 0, &actions::AccordeAuSingLex, &messages::MessageAccordVingtEtCentPasEnFinDeNombre_Singulier)
VERBULE_TYPE(AccordVingtEtCentSuiviDUnNbreOuDeTranquille_Singulier, 0, &actions::AccordeAuSingLex, &messages::MessageAccordVingtEtCentSuiviDUnNbreOuDeTranquille_Singulier)
VERBULE_TYPE(AccordVingtEtCent_Pluriel, 0, &actions::AccordeAuPlurLex, &messages::MessageAccordVingtEtCent_Pluriel)
VERBULE_TYPE(AccordVingtEtCent_Singulier, 0, &actions::AccordeAuSingLex, &messages::MessageAccordVingtEtCent_Singulier)
VERBULE_TYPE(AccordVousMemesViendrezTousGAccordTousEtMotReprisRGrammTout_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordVousMemesViendrezTousGAccordTousEtMotReprisRGrammTout_Pluriel)
VERBULE_TYPE(AccordVousMemesViendrezTousGApposNumeraleRGrammNum_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordVousMemesViendrezTousGApposNumeraleRGrammNum_Pluriel)
VERBULE_TYPE(AccordVousMemesViendrezTousGComplDuPronRGrammPron_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordVousMemesViendrezTousGComplDuPronRGrammPron_Pluriel)
VERBULE_TYPE(AccordVousMemesViendrezTousGInvalideRGrammPron_Pluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordVousMemesViendrezTousGInvalideRGrammPron_Pluriel)
VERBULE_TYPE(AccordVousMemes_ReglagePluriel, 0, &actions::AccordeAuPlurAccordeEnNombre, &messages::MessageAccordVousMemes_ReglagePluriel)
VERBULE_TYPE(AccordVousMemes_ReglageSingulier, 0, &actions::AccordeAuSingAccordeEnNombre, &messages::MessageAccordVousMemes_ReglageSingulier)
VERBULE_TYPE(AccordXieme_NombreSemDuReferent, 0, &actions::AccordeAuNombreSemDuReferentEtPropage, &messages::MessageAccordXieme_NombreSemDuReferent)
VERBULE_TYPE(AlerteANPlurRequis_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteANPlurRequis_HabituellementPlur)
VERBULE_TYPE(AlerteARequisDansSNEstADjDeInf, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteARequisDansSNEstADjDeInf)
VERBULE_TYPE(AlerteATTRAgent_GenreAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteATTRAgent_GenreAVerifier)
VERBULE_TYPE(AlerteAbrevDansAdresse, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAbrevDansAdresse)
VERBULE_TYPE(AlerteAccordSujetVerbeAVerifier, kDrapeauSansCorrection | kDrapeauChercheAntecedent, nullptr, &messages::MessageAlerteAccordSujetVerbeAVerifier)
VERBULE_TYPE(AlerteAdjCoord_NombreAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAdjCoord_NombreAVerifier)
VERBULE_TYPE(AlerteAdjDeCouleurCoord_Invariable, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAdjDeCouleurCoord_Invariable)
VERBULE_TYPE(AlerteAdjDeterminay, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAdjDeterminay)
VERBULE_TYPE(AlerteAdvNegPlusSuperfluAvecAdvComparPlus, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAdvNegPlusSuperfluAvecAdvComparPlus)
VERBULE_TYPE(AlerteAnglicDiese, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAnglicDiese)
VERBULE_TYPE(AlerteAnglicQcEnFaveurDe, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAnglicQcEnFaveurDe)
VERBULE_TYPE(AlerteAnglicSelf, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAnglicSelf)
VERBULE_TYPE(AlerteAnneeFormeLongue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAnneeFormeLongue)
VERBULE_TYPE(AlerteAnneeRequiseDansEnteteDeLettre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAnneeRequiseDansEnteteDeLettre)
VERBULE_TYPE(AlerteApostropheFormeLongue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteApostropheFormeLongue)
VERBULE_TYPE(AlerteApostropheGenreAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteApostropheGenreAVerifier)
VERBULE_TYPE(AlerteAppelDeLettreCher, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAppelDeLettreCher)
VERBULE_TYPE(AlerteApposAttacheeBebeFemelle, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteApposAttacheeBebeFemelle)
VERBULE_TYPE(AlerteApposAttacheeImitationX_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteApposAttacheeImitationX_HabituellementSing)
VERBULE_TYPE(AlerteApposSurTemporelLesLundisSoirs_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteApposSurTemporelLesLundisSoirs_HabituellementSing)
VERBULE_TYPE(AlerteApresDePourraitEtreAupresDe, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteApresDePourraitEtreAupresDe)
VERBULE_TYPE(AlerteAtteintDeSemMaladie_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAtteintDeSemMaladie_HabituellementSing)
VERBULE_TYPE(AlerteAuSienDe, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAuSienDe)
VERBULE_TYPE(AlerteAutantPourMoi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAutantPourMoi)
VERBULE_TYPE(AlerteAuxServicesDe_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAuxServicesDe_HabituellementSing)
VERBULE_TYPE(AlerteAuxiliaireAvoirPlusFrequent, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAuxiliaireAvoirPlusFrequent)
VERBULE_TYPE(AlerteAuxiliaireEtrePlusFrequent, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAuxiliaireEtrePlusFrequent)
VERBULE_TYPE(AlerteAvoirActionEtreEtat, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAvoirActionEtreEtat)
VERBULE_TYPE(AlerteAvoirLAirEpitAccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteAvoirLAirEpitAccAVerifier)
VERBULE_TYPE(AlerteBarreObliqueEntreMesuresNonAbregees, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteBarreObliqueEntreMesuresNonAbregees)
VERBULE_TYPE(AlerteBienvenu_GenreFautifSelonSens, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteBienvenu_GenreFautifSelonSens)
VERBULE_TYPE(AlerteBienvenu_HabituellementFem, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteBienvenu_HabituellementFem)
VERBULE_TYPE(AlerteCODGenreAVerifierSurPron, kDrapeauSansCorrection | kDrapeauChercheAntecedent, nullptr, &messages::MessageAlerteCODGenreAVerifierSurPron)
VERBULE_TYPE(AlerteCODParfoisPropSousEntendue_Invariable, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCODParfoisPropSousEntendue_Invariable)
VERBULE_TYPE(AlerteCalqueEstCeQueJePeuxVousAider, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCalqueEstCeQueJePeuxVousAider)
VERBULE_TYPE(AlerteCalqueEtreLaPourRester, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCalqueEtreLaPourRester)
VERBULE_TYPE(AlerteCalqueEtreXAns, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCalqueEtreXAns)
VERBULE_TYPE(AlerteCalqueFaireMaJournee, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCalqueFaireMaJournee)
VERBULE_TYPE(AlerteCalqueFaireSortirLeVote, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCalqueFaireSortirLeVote)
VERBULE_TYPE(AlerteCalqueHonorable, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCalqueHonorable)
VERBULE_TYPE(AlerteCalqueLesDerniersCinqJours, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCalqueLesDerniersCinqJours)
VERBULE_TYPE(AlerteCalquePourAussiPeuQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCalquePourAussiPeuQue)
VERBULE_TYPE(AlerteCalquePourUn, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCalquePourUn)
VERBULE_TYPE(AlerteCeSontElles_Pluriel, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCeSontElles_Pluriel)
VERBULE_TYPE(AlerteCeSontMonAmi_Singulier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCeSontMonAmi_Singulier)
VERBULE_TYPE(AlerteCeluiSuiviDUnAdj, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCeluiSuiviDUnAdj)
VERBULE_TYPE(AlerteCeluiSuiviDUnPPAdj, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCeluiSuiviDUnPPAdj)
VERBULE_TYPE(AlerteCeluiSuiviDUneParticipiale, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCeluiSuiviDUneParticipiale)
VERBULE_TYPE(AlerteChacunDeSNSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteChacunDeSNSing)
VERBULE_TYPE(AlerteClitRepris_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteClitRepris_HabituellementPlur)
VERBULE_TYPE(AlerteComplRequisCOD, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteComplRequisCOD)
VERBULE_TYPE(AlerteComplRequisCODManquantSiAuxAvoirOK, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteComplRequisCODManquantSiAuxAvoirOK)
VERBULE_TYPE(AlerteComplRequisLaPlusAdj, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteComplRequisLaPlusAdj)
VERBULE_TYPE(AlerteComplRequisLeDevantCOIA, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteComplRequisLeDevantCOIA)
VERBULE_TYPE(AlerteComplRequisRegime, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteComplRequisRegime)
VERBULE_TYPE(AlerteCompletiveSurAdjIndicatif, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCompletiveSurAdjIndicatif)
VERBULE_TYPE(AlerteConcordance, kDrapeauSansCorrection, nullptr, &messages::MessageAccordPassayAnte_SubjImparf)
VERBULE_TYPE(AlerteConditionnelPeutEtreFutur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConditionnelPeutEtreFutur)
VERBULE_TYPE(AlerteConfAntEnt, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfAntEnt)
VERBULE_TYPE(AlerteConfBelEtBienAlerteSure, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfBelEtBienAlerteSure)
VERBULE_TYPE(AlerteConfBelEtBienExclameToi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfBelEtBienExclameToi)
VERBULE_TYPE(AlerteConfBenitBeni, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfBenitBeni)
VERBULE_TYPE(AlerteConfCeSe, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfCeSe)
VERBULE_TYPE(AlerteConfCesSesNeuronal, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfCesSesNeuronal)
VERBULE_TYPE(AlerteConfChacunChaque, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfChacunChaque)
VERBULE_TYPE(AlerteConfDontDonc, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfDontDonc)
VERBULE_TYPE(AlerteConfErEz, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfErEz)
VERBULE_TYPE(AlerteConfImparfaitCond, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfImparfaitCond)
VERBULE_TYPE(AlerteConfNousVous, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfNousVous)
VERBULE_TYPE(AlerteConfOnLOn, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfOnLOn)
VERBULE_TYPE(AlerteConfPrendrePrierExclameToi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfPrendrePrierExclameToi)
VERBULE_TYPE(AlerteConfPrendrePrierInterroge1, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfPrendrePrierInterroge1)
VERBULE_TYPE(AlerteConfPrendrePrierInterroge2, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfPrendrePrierInterroge2)
VERBULE_TYPE(AlerteConfPrepAAuxA, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfPrepAAuxA)
VERBULE_TYPE(AlerteConfPrepAAuxAAvecReferent, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfPrepAAuxAAvecReferent)
VERBULE_TYPE(AlerteConfQuoiqueQuoiQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConfQuoiqueQuoiQue)
VERBULE_TYPE(AlerteConjugFautive_CommeEtaitSN, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConjugFautive_CommeEtaitSN)
VERBULE_TYPE(AlerteConjugFautive_PartPresAvecS, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConjugFautive_PartPresAvecS)
VERBULE_TYPE(AlerteConjugFautive_RavoirPasInf, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConjugFautive_RavoirPasInf)
VERBULE_TYPE(AlerteConjugFautive_VenirDeInfExclameToi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConjugFautive_VenirDeInfExclameToi)
VERBULE_TYPE(AlerteConjugFautive_VenirDeInfInterroge, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConjugFautive_VenirDeInfInterroge)
VERBULE_TYPE(AlerteConjugIncompatible_FormeVInexistante, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteConjugIncompatible_FormeVInexistante)
VERBULE_TYPE(AlerteContractionFautiveDebutNP, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteContractionFautiveDebutNP)
VERBULE_TYPE(AlerteCouleurAdjDeCouleurDeN, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCouleurAdjDeCouleurDeN)
VERBULE_TYPE(AlerteCritiquayAChaqueFois, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCritiquayAChaqueFois)
VERBULE_TYPE(AlerteCritiquayAmicalementVotre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCritiquayAmicalementVotre)
VERBULE_TYPE(AlerteCritiquayBonMatin, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCritiquayBonMatin)
VERBULE_TYPE(AlerteCritiquayCeciEtant, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCritiquayCeciEtant)
VERBULE_TYPE(AlerteCritiquayDavantageAdj, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCritiquayDavantageAdj)
VERBULE_TYPE(AlerteCritiquayInterferenceDansQqCh, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCritiquayInterferenceDansQqCh)
VERBULE_TYPE(AlerteCritiquayQCSecondaire2, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCritiquayQCSecondaire2)
VERBULE_TYPE(AlerteCritiquaySimilaireA, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCritiquaySimilaireA)
VERBULE_TYPE(AlerteCritiquayStupefaire, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCritiquayStupefaire)
VERBULE_TYPE(AlerteCritiquayStupefaitPar, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCritiquayStupefaitPar)
VERBULE_TYPE(AlerteCrochetsRequisAutourDePointsDeSusp, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteCrochetsRequisAutourDePointsDeSusp)
VERBULE_TYPE(AlerteDance, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDance)
VERBULE_TYPE(AlerteDateDetMalPlacay, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDateDetMalPlacay)
VERBULE_TYPE(AlerteDateEpitPostAvecDateCoordAutreMois, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDateEpitPostAvecDateCoordAutreMois)
VERBULE_TYPE(AlerteDateEpitPostAvecDateCoordMoisCourant, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDateEpitPostAvecDateCoordMoisCourant)
VERBULE_TYPE(AlerteDateInexistante, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDateInexistante)
VERBULE_TYPE(AlerteDateJourSuperfluEnteteDeLettre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDateJourSuperfluEnteteDeLettre)
VERBULE_TYPE(AlerteDateLieuMalPlacay, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDateLieuMalPlacay)
VERBULE_TYPE(AlerteDateMois_Singulier1, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDateMois_Singulier1)
VERBULE_TYPE(AlerteDateMois_Singulier2, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDateMois_Singulier2)
VERBULE_TYPE(AlerteDateQuantiemeFautifDebuteParZero, kDrapeauSansCorrection, &actions::CorrigeQuantieme, &messages::MessageAlerteDateQuantiemeFautifDebuteParZero)
VERBULE_TYPE(AlerteDateQuantiemeFautifNeDebutePasParZero, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDateQuantiemeFautifNeDebutePasParZero)
VERBULE_TYPE(AlerteDateQuantiemeImpossible, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDateQuantiemeImpossible)
VERBULE_TYPE(AlerteDeNAvecSortePlur_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeNAvecSortePlur_HabituellementPlur)
VERBULE_TYPE(AlerteDeNAvecSortePlur_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeNAvecSortePlur_HabituellementSing)
VERBULE_TYPE(AlerteDeNAvecSorteSing_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeNAvecSorteSing_HabituellementSing)
VERBULE_TYPE(AlerteDeNFoisonAvecPartitifInusiteTrCollectifSorteEtCie, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeNFoisonAvecPartitifInusiteTrCollectifSorteEtCie)
VERBULE_TYPE(AlerteDeNFoisonAvecPartitifInusite_HabituellementPlur1, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeNFoisonAvecPartitifInusite_HabituellementPlur1)
VERBULE_TYPE(AlerteDeNFoisonAvecPartitifInusite_HabituellementPlur2, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeNFoisonAvecPartitifInusite_HabituellementPlur2)
VERBULE_TYPE(AlerteDeNMereTrPlurOuFoisonSelonSens_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeNMereTrPlurOuFoisonSelonSens_HabituellementPlur)
VERBULE_TYPE(AlerteDeNSaison_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeNSaison_HabituellementSing)
VERBULE_TYPE(AlerteDeNSurNum_Singulier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeNSurNum_Singulier)
VERBULE_TYPE(AlerteDePlusAmplesN_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDePlusAmplesN_HabituellementPlur)
VERBULE_TYPE(AlerteDeRequisCEstCaDont, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeRequisCEstCaDont)
VERBULE_TYPE(AlerteDeRequisDeAdjSurPron, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDeRequisDeAdjSurPron)
VERBULE_TYPE(AlerteDetAdjNomMesure_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetAdjNomMesure_HabituellementPlur)
VERBULE_TYPE(AlerteDetAvecNomsCoord_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetAvecNomsCoord_HabituellementPlur)
VERBULE_TYPE(AlerteDetDeAdjPreNom_Pluriel, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetDeAdjPreNom_Pluriel)
VERBULE_TYPE(AlerteDetDe_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetDe_HabituellementPlur)
VERBULE_TYPE(AlerteDetDe_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetDe_HabituellementSing)
VERBULE_TYPE(AlerteDetInappropriay, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetInappropriay)
VERBULE_TYPE(AlerteDetNomDetPlurFoison_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetNomDetPlurFoison_HabituellementPlur)
VERBULE_TYPE(AlerteDetNomGenreAmbigu, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetNomGenreAmbigu)
VERBULE_TYPE(AlerteDetNom_ServirPlusDeNSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetNom_ServirPlusDeNSing)
VERBULE_TYPE(AlerteDetNumEtNomMesure_AccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetNumEtNomMesure_AccAVerifier)
VERBULE_TYPE(AlerteDetQuelque_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetQuelque_HabituellementPlur)
VERBULE_TYPE(AlerteDetSuperfluDateEnteteDeLettre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDetSuperfluDateEnteteDeLettre)
VERBULE_TYPE(AlerteDieseDoitEtreAppartementDansAdresse, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDieseDoitEtreAppartementDansAdresse)
VERBULE_TYPE(AlerteDisloqueeSubjonctif, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDisloqueeSubjonctif)
VERBULE_TYPE(AlerteDoubletAbreg, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDoubletAbreg)
VERBULE_TYPE(AlerteDoubletDouble, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteDoubletDouble)
VERBULE_TYPE(AlerteElisionRequiseCaEut, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteElisionRequiseCaEut)
VERBULE_TYPE(AlerteElisionRequiseSaufSiAutonyme, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteElisionRequiseSaufSiAutonyme)
VERBULE_TYPE(AlerteElleEstPersMorale, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteElleEstPersMorale)
VERBULE_TYPE(AlerteEnRequisSiCODQuelquesUns, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteEnRequisSiCODQuelquesUns)
VERBULE_TYPE(AlerteEnSimultanee_HabituellementMasc, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteEnSimultanee_HabituellementMasc)
VERBULE_TYPE(AlerteEpitDeLApposGenreOuStyle_AccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteEpitDeLApposGenreOuStyle_AccAVerifier)
VERBULE_TYPE(AlerteEspaceAuFemNonFigeOuCombi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteEspaceAuFemNonFigeOuCombi)
VERBULE_TYPE(AlerteEsperluetteFormeLongue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteEsperluetteFormeLongue)
VERBULE_TYPE(AlerteEstCeQueInterdit, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteEstCeQueInterdit)
VERBULE_TYPE(AlerteEtRequisDansNbre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteEtRequisDansNbre)
VERBULE_TYPE(AlerteExisteNomFemEtNomMasc1, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteExisteNomFemEtNomMasc1)
VERBULE_TYPE(AlerteExisteNomFemEtNomMasc2, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteExisteNomFemEtNomMasc2)
VERBULE_TYPE(AlerteFairePlusDUnInstrumentDeMusiqueAccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFairePlusDUnInstrumentDeMusiqueAccAVerifier)
VERBULE_TYPE(AlerteFamAPasGrandChose, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamAPasGrandChose)
VERBULE_TYPE(AlerteFamApposStyle, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamApposStyle)
VERBULE_TYPE(AlerteFamBelgiqueCaEst, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamBelgiqueCaEst)
VERBULE_TYPE(AlerteFamCEstDeSaFaute, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamCEstDeSaFaute)
VERBULE_TYPE(AlerteFamCEstDuAdj, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamCEstDuAdj)
VERBULE_TYPE(AlerteFamCODQuoiInterro, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamCODQuoiInterro)
VERBULE_TYPE(AlerteFamCaFaitCombienDeTemps, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamCaFaitCombienDeTemps)
VERBULE_TYPE(AlerteFamChacunSonTour, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamChacunSonTour)
VERBULE_TYPE(AlerteFamDesFois, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamDesFois)
VERBULE_TYPE(AlerteFamDixHuitCent, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamDixHuitCent)
VERBULE_TYPE(AlerteFamEnRideau, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamEnRideau)
VERBULE_TYPE(AlerteFamFalloirComplManquant, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamFalloirComplManquant)
VERBULE_TYPE(AlerteFamFautPas, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamFautPas)
VERBULE_TYPE(AlerteFamInterroOuRelatAvecQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamInterroOuRelatAvecQue)
VERBULE_TYPE(AlerteFamInversionRequise, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamInversionRequise)
VERBULE_TYPE(AlerteFamInversionRequiseAvecComme, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamInversionRequiseAvecComme)
VERBULE_TYPE(AlerteFamInversionRequiseMotInterro, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamInversionRequiseMotInterro)
VERBULE_TYPE(AlerteFamInversionRequiseMotInterroEtSaPrep, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamInversionRequiseMotInterroEtSaPrep)
VERBULE_TYPE(AlerteFamLaFauteA, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamLaFauteA)
VERBULE_TYPE(AlerteFamLesUnAn, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamLesUnAn)
VERBULE_TYPE(AlerteFamLundiEnHuit, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamLundiEnHuit)
VERBULE_TYPE(AlerteFamMaisPasQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamMaisPasQue)
VERBULE_TYPE(AlerteFamMilieuDeSemaineProchaine, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamMilieuDeSemaineProchaine)
VERBULE_TYPE(AlerteFamNeRequisSiYDevientIl, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamNeRequisSiYDevientIl)
VERBULE_TYPE(AlerteFamOnPourNous, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamOnPourNous)
VERBULE_TYPE(AlerteFamPareilQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamPareilQue)
VERBULE_TYPE(AlerteFamPasSurAvecComplInterroIndir, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamPasSurAvecComplInterroIndir)
VERBULE_TYPE(AlerteFamPasSurDeAvec2ePrep, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamPasSurDeAvec2ePrep)
VERBULE_TYPE(AlerteFamPrepVia, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamPrepVia)
VERBULE_TYPE(AlerteFamPronDemCaSiAnglo, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamPronDemCaSiAnglo)
VERBULE_TYPE(AlerteFamSiAvoirEteSignifieAller, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamSiAvoirEteSignifieAller)
VERBULE_TYPE(AlerteFamToutDevantPP, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamToutDevantPP)
VERBULE_TYPE(AlerteFamTranquilleApresNombre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamTranquilleApresNombre)
VERBULE_TYPE(AlerteFamTropDeBonneHeure, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamTropDeBonneHeure)
VERBULE_TYPE(AlerteFamUniteFormantRarementUnNbre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamUniteFormantRarementUnNbre)
VERBULE_TYPE(AlerteFamVivementX, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFamVivementX)
VERBULE_TYPE(AlerteFam_R_Apostr_Pour_Re, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFam_R_Apostr_Pour_Re)
VERBULE_TYPE(AlerteFigee_HabituellementPlurExclameToi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFigee_HabituellementPlurExclameToi)
VERBULE_TYPE(AlerteFigee_HabituellementPlurInterroge, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFigee_HabituellementPlurInterroge)
VERBULE_TYPE(AlerteFigee_HabituellementSingExclameToi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFigee_HabituellementSingExclameToi)
VERBULE_TYPE(AlerteFigee_HabituellementSingInterroge, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFigee_HabituellementSingInterroge)
VERBULE_TYPE(AlerteFigee_MereHabituellementFem, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFigee_MereHabituellementFem)
VERBULE_TYPE(AlerteFigee_MereHabituellementMasc, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFigee_MereHabituellementMasc)
VERBULE_TYPE(AlerteFillePlur_SingRequis, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFillePlur_SingRequis)
VERBULE_TYPE(AlerteFilleSing_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFilleSing_HabituellementPlur)
VERBULE_TYPE(AlerteFilleSing_PlurOuEnsemble, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFilleSing_PlurOuEnsemble)
VERBULE_TYPE(AlerteFilleSing_PlurRequis, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFilleSing_PlurRequis)
VERBULE_TYPE(AlerteFilleSing_SurtoutPluriel, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFilleSing_SurtoutPluriel)
VERBULE_TYPE(AlerteFlexionAuQuebecSlmt, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFlexionAuQuebecSlmt)
VERBULE_TYPE(AlerteFuturCondQuandOuLorsque, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFuturCondQuandOuLorsque)
VERBULE_TYPE(AlerteFuturPeutEtreConditionnel, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFuturPeutEtreConditionnel)
VERBULE_TYPE(AlerteFuturPeutEtreConditionnel_CODAvecTrait, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteFuturPeutEtreConditionnel_CODAvecTrait)
VERBULE_TYPE(AlerteGenreFautifSelonSens, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreFautifSelonSens)
VERBULE_TYPE(AlerteGenreIncompatible_AdjTjrsFemPropMasc, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreIncompatible_AdjTjrsFemPropMasc)
VERBULE_TYPE(AlerteGenreIncompatible_DeAdjSurPron, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreIncompatible_DeAdjSurPron)
VERBULE_TYPE(AlerteGenreIncompatible_DetFemNomMasc, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreIncompatible_DetFemNomMasc)
VERBULE_TYPE(AlerteGenreIncompatible_DetMascMereGenreMixte, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreIncompatible_DetMascMereGenreMixte)
VERBULE_TYPE(AlerteGenreIncompatible_DetNom, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreIncompatible_DetNom)
VERBULE_TYPE(AlerteGenreIncompatible_Gens, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreIncompatible_Gens)
VERBULE_TYPE(AlerteGenreIncompatible_MonOuMaMaison, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreIncompatible_MonOuMaMaison)
VERBULE_TYPE(AlerteGenreIncompatible_MorphoLex, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreIncompatible_MorphoLex)
VERBULE_TYPE(AlerteGenreIncompatible_PasMorphoLex, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreIncompatible_PasMorphoLex)
VERBULE_TYPE(AlerteGenreIncompatible_TitreDeCivilitayEtPrenom, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreIncompatible_TitreDeCivilitayEtPrenom)
VERBULE_TYPE(AlerteGenreInusite, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreInusite)
VERBULE_TYPE(AlerteGenreInusiteAlveoleFem, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteGenreInusiteAlveoleFem)
VERBULE_TYPE(AlerteHeureAbrevOuFormeLongue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteHeureAbrevOuFormeLongue)
VERBULE_TYPE(AlerteHeureAbrevSiNombresEnChiffres, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteHeureAbrevSiNombresEnChiffres)
VERBULE_TYPE(AlerteHeureAuLongSiNombresEnToutesLettres, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteHeureAuLongSiNombresEnToutesLettres)
VERBULE_TYPE(AlerteHiatusDeGenreSurCoordEt, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteHiatusDeGenreSurCoordEt)
VERBULE_TYPE(AlerteHiatusDeGenreSurCoordOu, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteHiatusDeGenreSurCoordOu)
VERBULE_TYPE(AlerteHomoAuFinaleAuFinal, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteHomoAuFinaleAuFinal)
VERBULE_TYPE(AlerteHomoAussiTotAussitot, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteHomoAussiTotAussitot)
VERBULE_TYPE(AlerteHomoAussitotAussiTot, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteHomoAussitotAussiTot)
VERBULE_TYPE(AlerteHomoDifferentDifferend, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteHomoDifferentDifferend)
VERBULE_TYPE(AlerteHomoMoiMois, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteHomoMoiMois)
VERBULE_TYPE(AlerteIlsYAvaient_SujetSingulier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteIlsYAvaient_SujetSingulier)
VERBULE_TYPE(AlerteIlsYAvaient_VerbeSingulier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteIlsYAvaient_VerbeSingulier)
VERBULE_TYPE(AlerteImpropreAgeDansLaXAine, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreAgeDansLaXAine)
VERBULE_TYPE(AlerteImpropreAgeEntre2Et6Ans, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreAgeEntre2Et6Ans)
VERBULE_TYPE(AlerteImpropreAllerAuDocteur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreAllerAuDocteur)
VERBULE_TYPE(AlerteImpropreAuNiveau, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreAuNiveau)
VERBULE_TYPE(AlerteImpropreAussiPire, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreAussiPire)
VERBULE_TYPE(AlerteImpropreAuxDeuxJours, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreAuxDeuxJours)
VERBULE_TYPE(AlerteImpropreCatastropheHumanitaire, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreCatastropheHumanitaire)
VERBULE_TYPE(AlerteImpropreChacunQui, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreChacunQui)
VERBULE_TYPE(AlerteImpropreChaqueDeuxJours, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreChaqueDeuxJours)
VERBULE_TYPE(AlerteImpropreDavantageSurAdv, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreDavantageSurAdv)
VERBULE_TYPE(AlerteImpropreDeAQuoiDeCeAQuoi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreDeAQuoiDeCeAQuoi)
VERBULE_TYPE(AlerteImpropreDeQuoiDeCeDont, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreDeQuoiDeCeDont)
VERBULE_TYPE(AlerteImpropreDeQuoiQuelqueChose, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreDeQuoiQuelqueChose)
VERBULE_TYPE(AlerteImpropreDetOblAvecNP, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreDetOblAvecNP)
VERBULE_TYPE(AlerteImpropreEnLe, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreEnLe)
VERBULE_TYPE(AlerteImpropreEntre2Et6Ans, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreEntre2Et6Ans)
VERBULE_TYPE(AlerteImpropreEnvironVers, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreEnvironVers)
VERBULE_TYPE(AlerteImpropreExactementVers, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreExactementVers)
VERBULE_TYPE(AlerteImpropreExpressionDeMesSalutations, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreExpressionDeMesSalutations)
VERBULE_TYPE(AlerteImpropreIlMeFaitUnGrandPlaisirDeInf, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreIlMeFaitUnGrandPlaisirDeInf)
VERBULE_TYPE(AlerteImpropreLaPlupartDeMereSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreLaPlupartDeMereSing)
VERBULE_TYPE(AlerteImpropreMEtreClair, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreMEtreClair)
VERBULE_TYPE(AlerteImpropreMetropolitainSurNPDeVille, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreMetropolitainSurNPDeVille)
VERBULE_TYPE(AlerteImpropreParDeuxJours, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreParDeuxJours)
VERBULE_TYPE(AlerteImproprePlusBien, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImproprePlusBien)
VERBULE_TYPE(AlerteImproprePlusBon, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImproprePlusBon)
VERBULE_TYPE(AlerteImproprePlusMeilleur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImproprePlusMeilleur)
VERBULE_TYPE(AlerteImproprePlusPire, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImproprePlusPire)
VERBULE_TYPE(AlerteImproprePointDeVue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImproprePointDeVue)
VERBULE_TYPE(AlerteImproprePointDeVueAvecEpitPost, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImproprePointDeVueAvecEpitPost)
VERBULE_TYPE(AlerteImproprePrefererAimerMieux, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImproprePrefererAimerMieux)
VERBULE_TYPE(AlerteImproprePrefererQuePrefererPlutotQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImproprePrefererQuePrefererPlutotQue)
VERBULE_TYPE(AlerteImproprePrepRequiseDansApposAttachee, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImproprePrepRequiseDansApposAttachee)
VERBULE_TYPE(AlerteImpropreQueAQuoi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreQueAQuoi)
VERBULE_TYPE(AlerteImpropreQueDeQuoi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreQueDeQuoi)
VERBULE_TYPE(AlerteImpropreQueDont, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreQueDont)
VERBULE_TYPE(AlerteImpropreQueJeSorsAvec, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreQueJeSorsAvec)
VERBULE_TYPE(AlerteImpropreRelatDeQuoi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreRelatDeQuoi)
VERBULE_TYPE(AlerteImpropreTrCaLeVQueSubjOuDeInf, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreTrCaLeVQueSubjOuDeInf)
VERBULE_TYPE(AlerteImpropreUnLAutre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreUnLAutre)
VERBULE_TYPE(AlerteImpropreVousDonnerSuite, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreVousDonnerSuite)
VERBULE_TYPE(AlerteImpropreXWeek, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteImpropreXWeek)
VERBULE_TYPE(AlerteIncoherenceNombreExprChiffreeApprox, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteIncoherenceNombreExprChiffreeApprox)
VERBULE_TYPE(AlerteInterj_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteInterj_HabituellementSing)
VERBULE_TYPE(AlerteInusiteAdvAutantSurAdj, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteInusiteAdvAutantSurAdj)
VERBULE_TYPE(AlerteInusiteAdvBeaucoupSurAdj, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteInusiteAdvBeaucoupSurAdj)
VERBULE_TYPE(AlerteInusiteBeaucoupDavantage, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteInusiteBeaucoupDavantage)
VERBULE_TYPE(AlerteInversionAvecJeAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteInversionAvecJeAVerifier)
VERBULE_TYPE(AlerteInversionFautive, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteInversionFautive)
VERBULE_TYPE(AlerteInversionRequise, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteInversionRequise)
VERBULE_TYPE(AlerteInversionRequiseCoord, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteInversionRequiseCoord)
VERBULE_TYPE(AlerteInversionRequisePronPers, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteInversionRequisePronPers)
VERBULE_TYPE(AlerteLaPlusAdjAvecDeSN, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLaPlusAdjAvecDeSN)
VERBULE_TYPE(AlerteLangue_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLangue_HabituellementSing)
VERBULE_TYPE(AlerteLePlusAdjNonMascOuSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLePlusAdjNonMascOuSing)
VERBULE_TYPE(AlerteLesOuLaFilleOrdre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLesOuLaFilleOrdre)
VERBULE_TYPE(AlerteLesUnsQueLesAutres, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLesUnsQueLesAutres)
VERBULE_TYPE(AlerteLittAdvSi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittAdvSi)
VERBULE_TYPE(AlerteLittAuMomentQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittAuMomentQue)
VERBULE_TYPE(AlerteLittClitAdvNegInf, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittClitAdvNegInf)
VERBULE_TYPE(AlerteLittComplConcessifAdvQuelque, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittComplConcessifAdvQuelque)
VERBULE_TYPE(AlerteLittComplConcessifDetQuelque, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittComplConcessifDetQuelque)
VERBULE_TYPE(AlerteLittEnLe, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittEnLe)
VERBULE_TYPE(AlerteLittEtVxUniteFormantRarementUnNbre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittEtVxUniteFormantRarementUnNbre)
VERBULE_TYPE(AlerteLittInciseDeInf, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittInciseDeInf)
VERBULE_TYPE(AlerteLittNEutEteX, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittNEutEteX)
VERBULE_TYPE(AlerteLittNeInfPas, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittNeInfPas)
VERBULE_TYPE(AlerteLittPremierEpitPost, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittPremierEpitPost)
VERBULE_TYPE(AlerteLittRelatPrepQuoi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittRelatPrepQuoi)
VERBULE_TYPE(AlerteLittTousDeux, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteLittTousDeux)
VERBULE_TYPE(AlerteMaitreDeConference, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMaitreDeConference)
VERBULE_TYPE(AlerteMajusApresPresentateur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusApresPresentateur)
VERBULE_TYPE(AlerteMajusCompagnieDansRaisonSociale, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusCompagnieDansRaisonSociale)
VERBULE_TYPE(AlerteMajusDansLesFetes, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusDansLesFetes)
VERBULE_TYPE(AlerteMajusGentileSelonSensALaChinoise, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusGentileSelonSensALaChinoise)
VERBULE_TYPE(AlerteMajusGentileSelonSensAuxBasques, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusGentileSelonSensAuxBasques)
VERBULE_TYPE(AlerteMajusNPAvecParticule, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusNPAvecParticule)
VERBULE_TYPE(AlerteMajusNonPertinente, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusNonPertinente)
VERBULE_TYPE(AlerteMajusOKSiInstitutionCommerciale, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusOKSiInstitutionCommerciale)
VERBULE_TYPE(AlerteMajusRequiseFeteAvecMoisArbreAGauche, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusRequiseFeteAvecMoisArbreAGauche)
VERBULE_TYPE(AlerteMajusSelonSensCode, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensCode)
VERBULE_TYPE(AlerteMajusSelonSensCodeMorse, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensCodeMorse)
VERBULE_TYPE(AlerteMajusSelonSensCour, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensCour)
VERBULE_TYPE(AlerteMajusSelonSensEvenementAvecApposNP, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensEvenementAvecApposNP)
VERBULE_TYPE(AlerteMajusSelonSensEvenementSembleDenomEven, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensEvenementSembleDenomEven)
VERBULE_TYPE(AlerteMajusSelonSensEvenementSembleDenomRecomp, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensEvenementSembleDenomRecomp)
VERBULE_TYPE(AlerteMajusSelonSensFeteAvecMois, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensFeteAvecMois)
VERBULE_TYPE(AlerteMajusSelonSensGentileNominal, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensGentileNominal)
VERBULE_TYPE(AlerteMajusSelonSensPointCardinal, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensPointCardinal)
VERBULE_TYPE(AlerteMajusSelonSensPointCardinalNom, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensPointCardinalNom)
VERBULE_TYPE(AlerteMajusSelonSensSaint, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensSaint)
VERBULE_TYPE(AlerteMajusSelonSensVille, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSelonSensVille)
VERBULE_TYPE(AlerteMajusSem, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSem)
VERBULE_TYPE(AlerteMajusSiCooteFaitPartieDeVoie, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSiCooteFaitPartieDeVoie)
VERBULE_TYPE(AlerteMajusSiDansTitreOfficielDeJournal, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSiDansTitreOfficielDeJournal)
VERBULE_TYPE(AlerteMajusSiDomaineDUnMinistere, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSiDomaineDUnMinistere)
VERBULE_TYPE(AlerteMajusSurNomAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusSurNomAVerifier)
VERBULE_TYPE(AlerteMajusTexteJuridiqueAvecAdjPost, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusTexteJuridiqueAvecAdjPost)
VERBULE_TYPE(AlerteMajusTexteJuridiqueAvecAppos, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusTexteJuridiqueAvecAppos)
VERBULE_TYPE(AlerteMajusTexteJuridiqueAvecCompl, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMajusTexteJuridiqueAvecCompl)
VERBULE_TYPE(AlerteMascOuFemAuQuebecSlmt, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMascOuFemAuQuebecSlmt)
VERBULE_TYPE(AlerteMauvaisePrepDeInfComplDeLAdjPropExclameToi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMauvaisePrepDeInfComplDeLAdjPropExclameToi)
VERBULE_TYPE(AlerteMauvaisePrepDeInfComplDeLAdjPropInterroge, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMauvaisePrepDeInfComplDeLAdjPropInterroge)
VERBULE_TYPE(AlerteMinusMadame, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMinusMadame)
VERBULE_TYPE(AlerteMinusSelonSensCour, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMinusSelonSensCour)
VERBULE_TYPE(AlerteMinusSelonSensFeteAvecMois, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMinusSelonSensFeteAvecMois)
VERBULE_TYPE(AlerteMinusSelonSensGentileNominal, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMinusSelonSensGentileNominal)
VERBULE_TYPE(AlerteMinusSelonSensPointCardinalNom, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMinusSelonSensPointCardinalNom)
VERBULE_TYPE(AlerteMinusSiPasDansTitreOfficielDeJournal, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMinusSiPasDansTitreOfficielDeJournal)
VERBULE_TYPE(AlerteMinusTexteJuridiqueAvecCompl, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMinusTexteJuridiqueAvecCompl)
VERBULE_TYPE(AlerteMinusTexteJuridiqueAvecDate, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMinusTexteJuridiqueAvecDate)
VERBULE_TYPE(AlerteMinusTitresFonct, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMinusTitresFonct)
VERBULE_TYPE(AlerteModeFautifAvecAuCasOu, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteModeFautifAvecAuCasOu)
VERBULE_TYPE(AlerteModeFautifAvecCetteConj, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteModeFautifAvecCetteConj)
VERBULE_TYPE(AlerteModeFautifCondPasse2eFormeCond, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteModeFautifCondPasse2eFormeCond)
VERBULE_TYPE(AlerteModeFautifCondPasse2eFormePasCond, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteModeFautifCondPasse2eFormePasCond)
VERBULE_TYPE(AlerteModeFautifPasseAnterieurCondExclameToi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteModeFautifPasseAnterieurCondExclameToi)
VERBULE_TYPE(AlerteModeFautifPasseAnterieurCondInterroge, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteModeFautifPasseAnterieurCondInterroge)
VERBULE_TYPE(AlerteModeFautifPasseAnterieurPasCondExclameToi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteModeFautifPasseAnterieurPasCondExclameToi)
VERBULE_TYPE(AlerteModeFautifPasseAnterieurPasCondInterroge, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteModeFautifPasseAnterieurPasCondInterroge)
VERBULE_TYPE(AlerteModeFautifTrAlerteModeSubjAuCorr, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteModeFautifTrAlerteModeSubjAuCorr)
VERBULE_TYPE(AlerteMotRare, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteMotRare)
VERBULE_TYPE(AlerteNPDeLieu_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDeLieu_HabituellementSing)
VERBULE_TYPE(AlerteNPDetEtPrepDansLes, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDetEtPrepDansLes)
VERBULE_TYPE(AlerteNPDetEtPrepPrepA, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDetEtPrepPrepA)
VERBULE_TYPE(AlerteNPDetEtPrepPrepADetSuperflu, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDetEtPrepPrepADetSuperflu)
VERBULE_TYPE(AlerteNPDetEtPrepPrepAManqueDet, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDetEtPrepPrepAManqueDet)
VERBULE_TYPE(AlerteNPDetEtPrepPrepAQuebec, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDetEtPrepPrepAQuebec)
VERBULE_TYPE(AlerteNPDetEtPrepPrepASansDet, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDetEtPrepPrepASansDet)
VERBULE_TYPE(AlerteNPDetEtPrepPrepAux, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDetEtPrepPrepAux)
VERBULE_TYPE(AlerteNPDetEtPrepPrepAuxManqueDet, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDetEtPrepPrepAuxManqueDet)
VERBULE_TYPE(AlerteNPDetEtPrepPrepEnSansDet, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDetEtPrepPrepEnSansDet)
VERBULE_TYPE(AlerteNPDetEtPrepPrepSurSansDet, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNPDetEtPrepPrepSurSansDet)
VERBULE_TYPE(AlerteNeExpletifSurpefluAvecAdvCompar, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNeExpletifSurpefluAvecAdvCompar)
VERBULE_TYPE(AlerteNeExpletifSurpefluAvecSansQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNeExpletifSurpefluAvecSansQue)
VERBULE_TYPE(AlerteNegImperMalFaite, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNegImperMalFaite)
VERBULE_TYPE(AlerteNegIncomplete, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNegIncomplete)
VERBULE_TYPE(AlerteNegIncompleteAvecAdvNegInsistance, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNegIncompleteAvecAdvNegInsistance)
VERBULE_TYPE(AlerteNetEtBrutAvecMonnaieOuMesure_Invariable, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNetEtBrutAvecMonnaieOuMesure_Invariable)
VERBULE_TYPE(AlerteNomAvecPrepEntre_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNomAvecPrepEntre_HabituellementPlur)
VERBULE_TYPE(AlerteNomAvecPrepSans_NombreAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNomAvecPrepSans_NombreAVerifier)
VERBULE_TYPE(AlerteNomDeMesureAAbregerAvecNombreDecimal, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNomDeMesureAAbregerAvecNombreDecimal)
VERBULE_TYPE(AlerteNomDeMesureAuLongSiPasDeNombre, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNomDeMesureAuLongSiPasDeNombre)
VERBULE_TYPE(AlerteNomDeposayAbusif, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNomDeposayAbusif)
VERBULE_TYPE(AlerteNomFrais_DetHabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNomFrais_DetHabituellementPlur)
VERBULE_TYPE(AlerteNomPartitifAvecDeterForce, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNomPartitifAvecDeterForce)
VERBULE_TYPE(AlerteNomTrPrepEnNomSingFac_Singulier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNomTrPrepEnNomSingFac_Singulier)
VERBULE_TYPE(AlerteNombreApresSans_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreApresSans_HabituellementPlur)
VERBULE_TYPE(AlerteNombreApresSans_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreApresSans_HabituellementSing)
VERBULE_TYPE(AlerteNombreEnToutesLettres, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreEnToutesLettres)
VERBULE_TYPE(AlerteNombreEnToutesLettresAvecMesureNonAbreg, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreEnToutesLettresAvecMesureNonAbreg)
VERBULE_TYPE(AlerteNombreEnToutesLettresDansLundiEn8, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreEnToutesLettresDansLundiEn8)
VERBULE_TYPE(AlerteNombreFautifArbreEtMotRef, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreFautifArbreEtMotRef)
VERBULE_TYPE(AlerteNombreFautifDetSingAvecFraction, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreFautifDetSingAvecFraction)
VERBULE_TYPE(AlerteNombreIncompatible_ATTRTjrsPlurAgentTjrsSing, kDrapeauSansCorrection, nullptr, &messages::MessageAccordATTRAvecQuiconqueRelatif_Singulier)
VERBULE_TYPE(AlerteNombreIncompatible_AdjTjrsPlurPropSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_AdjTjrsPlurPropSing)
VERBULE_TYPE(AlerteNombreIncompatible_AgentSingReprisePlurGAccordTousEtMotsRepris, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_AgentSingReprisePlurGAccordTousEtMotsRepris)
VERBULE_TYPE(AlerteNombreIncompatible_AgentSingReprisePlurGInvalide, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_AgentSingReprisePlurGInvalide)
VERBULE_TYPE(AlerteNombreIncompatible_AgentTjrsSingReprisePlurGAccordTousEtMotsRepris, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_AgentTjrsSingReprisePlurGAccordTousEtMotsRepris)
VERBULE_TYPE(AlerteNombreIncompatible_AgentTjrsSingReprisePlurGInvalide, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_AgentTjrsSingReprisePlurGInvalide)
VERBULE_TYPE(AlerteNombreIncompatible_DeNTjrsSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_DeNTjrsSing)
VERBULE_TYPE(AlerteNombreIncompatible_DeNTjrsSingDansConstrPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_DeNTjrsSingDansConstrPlur)
VERBULE_TYPE(AlerteNombreIncompatible_DetPlurNomToujoursSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_DetPlurNomToujoursSing)
VERBULE_TYPE(AlerteNombreIncompatible_DetSingNomToujoursPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_DetSingNomToujoursPlur)
VERBULE_TYPE(AlerteNombreIncompatible_DetTjrsPlurNomTjrsSing1, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_DetTjrsPlurNomTjrsSing1)
VERBULE_TYPE(AlerteNombreIncompatible_DetTjrsPlurNomTjrsSing2, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_DetTjrsPlurNomTjrsSing2)
VERBULE_TYPE(AlerteNombreIncompatible_DetTjrsSingNomTjrsPlur1, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_DetTjrsSingNomTjrsPlur1)
VERBULE_TYPE(AlerteNombreIncompatible_DetTjrsSingNomTjrsPlur2, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_DetTjrsSingNomTjrsPlur2)
VERBULE_TYPE(AlerteNombreIncompatible_MorphoLex, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_MorphoLex)
VERBULE_TYPE(AlerteNombreIncompatible_PPSApostrophe, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_PPSApostrophe)
VERBULE_TYPE(AlerteNombreIncompatible_PasMorphoLex, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_PasMorphoLex)
VERBULE_TYPE(AlerteNombreIncompatible_PrepEntreAvecMereTjrsSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_PrepEntreAvecMereTjrsSing)
VERBULE_TYPE(AlerteNombreIncompatible_PronCoordDoublet, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_PronCoordDoublet)
VERBULE_TYPE(AlerteNombreIncompatible_QuelquesTjrsPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_QuelquesTjrsPlur)
VERBULE_TYPE(AlerteNombreIncompatible_SujetAvecRepriseTousEtToutes, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreIncompatible_SujetAvecRepriseTousEtToutes)
VERBULE_TYPE(AlerteNombreInusite_DetPlurNomsCoordSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteNombreInusite_DetPlurNomsCoordSing)
VERBULE_TYPE(AlerteOeilDeBoeuf, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteOeilDeBoeuf)
VERBULE_TYPE(AlertePPConvenu_AuxAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPConvenu_AuxAVerifier)
VERBULE_TYPE(AlertePPConvenu_AuxFautif, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPConvenu_AuxFautif)
VERBULE_TYPE(AlertePPDemeuray_AuxAvoirAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPDemeuray_AuxAvoirAVerifier)
VERBULE_TYPE(AlertePPDemeuray_AuxEtreAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPDemeuray_AuxEtreAVerifier)
VERBULE_TYPE(AlertePPDisconvenu_AuxFautif, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPDisconvenu_AuxFautif)
VERBULE_TYPE(AlertePPInvOKAvecATTRCOD, kDrapeauSansCorrection | kDrapeauChercheAntecedent, nullptr, &messages::MessageAlertePPInvOKAvecATTRCOD)
VERBULE_TYPE(AlertePPMontay_AuxAvoirAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPMontay_AuxAvoirAVerifier)
VERBULE_TYPE(AlertePPMontay_AuxEtreAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPMontay_AuxEtreAVerifier)
VERBULE_TYPE(AlertePPParu_AuxEtreAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPParu_AuxEtreAVerifier)
VERBULE_TYPE(AlertePPSeulDuAPourGraceA1, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPSeulDuAPourGraceA1)
VERBULE_TYPE(AlertePPSeulDuAPourGraceA2, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPSeulDuAPourGraceA2)
VERBULE_TYPE(AlertePPSeulDu_AccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePPSeulDu_AccAVerifier)
VERBULE_TYPE(AlertePPSuiviDUnInfin_AccAVerifier, kDrapeauSansCorrection | kDrapeauChercheAntecedent, nullptr, &messages::MessageAlertePPSuiviDUnInfin_AccAVerifier)
VERBULE_TYPE(AlertePapas_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePapas_HabituellementSing)
VERBULE_TYPE(AlerteParenthesesVides, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteParenthesesVides)
VERBULE_TYPE(AlertePartPasseAvecAvecAuxSousEntendu_AccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePartPasseAvecAvecAuxSousEntendu_AccAVerifier)
VERBULE_TYPE(AlertePartPasseAvecComplDeMesure_AccAVerifier, kDrapeauSansCorrection | kDrapeauChercheAntecedent, nullptr, &messages::MessageAlertePartPasseAvecComplDeMesure_AccAVerifier)
VERBULE_TYPE(AlertePejEtreCoutumierDeInf, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePejEtreCoutumierDeInf)
VERBULE_TYPE(AlertePejFemmeGalante, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePejFemmeGalante)
VERBULE_TYPE(AlertePhraseTropLongue, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePhraseTropLongue)
VERBULE_TYPE(AlertePieceJointeManquante, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePieceJointeManquante)
VERBULE_TYPE(AlertePleonasmeAUnCertainMomentDonnay, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeAUnCertainMomentDonnay)
VERBULE_TYPE(AlertePleonasmeActuellementEnCours, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeActuellementEnCours)
VERBULE_TYPE(AlertePleonasmePlumeralContreX, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmePlumeralContreX)
VERBULE_TYPE(AlertePleonasmeApresXPrealable, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeApresXPrealable)
VERBULE_TYPE(AlertePleonasmeCommeParExemple, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeCommeParExemple)
VERBULE_TYPE(AlertePleonasmeContraintePasToutLeCCirc, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeContraintePasToutLeCCirc)
VERBULE_TYPE(AlertePleonasmeContrainteToutLeCCirc, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeContrainteToutLeCCirc)
VERBULE_TYPE(AlertePleonasmeDeCouleurAvecAdjDeCouleur, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeDeCouleurAvecAdjDeCouleur)
VERBULE_TYPE(AlertePleonasmeDeuxAlernatives, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeDeuxAlernatives)
VERBULE_TYPE(AlertePleonasmeIteratifMax, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeIteratifMax)
VERBULE_TYPE(AlertePleonasmeIteratifMoyen, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeIteratifMoyen)
VERBULE_TYPE(AlertePleonasmeLaMajoriteDeTousLesX, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeLaMajoriteDeTousLesX)
VERBULE_TYPE(AlertePleonasmeLePremierEnTete, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeLePremierEnTete)
VERBULE_TYPE(AlertePleonasmeNeSuffireQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeNeSuffireQue)
VERBULE_TYPE(AlertePleonasmePossibilitay, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmePossibilitay)
VERBULE_TYPE(AlertePleonasmePossibilitayPlusNuancay, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmePossibilitayPlusNuancay)
VERBULE_TYPE(AlertePleonasmePresque, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmePresque)
VERBULE_TYPE(AlertePleonasmeQueJuste, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeQueJuste)
VERBULE_TYPE(AlertePleonasmeRelatDontEn, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeRelatDontEn)
VERBULE_TYPE(AlertePleonasmeSemblerEtreATTR, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeSemblerEtreATTR)
VERBULE_TYPE(AlertePleonasmeSemblerEtrePP, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeSemblerEtrePP)
VERBULE_TYPE(AlertePleonasmeSolidairesLesUnsDesAutres, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeSolidairesLesUnsDesAutres)
VERBULE_TYPE(AlertePleonasmeSuffire, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeSuffire)
VERBULE_TYPE(AlertePleonasmeTousLesNSontUnanimes, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeTousLesNSontUnanimes)
VERBULE_TYPE(AlertePleonasmeTrUnNDeTemps, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeTrUnNDeTemps)
VERBULE_TYPE(AlertePleonasmeTroisTriplays, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeTroisTriplays)
VERBULE_TYPE(AlertePleonasmeUneDureeDeXTemps, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeUneDureeDeXTemps)
VERBULE_TYPE(AlertePleonasmeVerbePronPrefAuto, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePleonasmeVerbePronPrefAuto)
VERBULE_TYPE(AlertePlurIncorrectNPDeLieuxOuDePersonnes, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePlurIncorrectNPDeLieuxOuDePersonnes)
VERBULE_TYPE(AlertePlurRare, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePlurRare)
VERBULE_TYPE(AlertePlurRareChatainMascPlurInv, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePlurRareChatainMascPlurInv)
VERBULE_TYPE(AlertePointCardFormeLongue2, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePointCardFormeLongue2)
VERBULE_TYPE(AlertePositionClitSiImperatif, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePositionClitSiImperatif)
VERBULE_TYPE(AlertePrefixeGentileAvecMereGentile, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePrefixeGentileAvecMereGentile)
VERBULE_TYPE(AlertePrepEntreDevantUnSeulElementAuSingulier, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePrepEntreDevantUnSeulElementAuSingulier)
VERBULE_TYPE(AlertePrepRequiseDevantComplInf, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePrepRequiseDevantComplInf)
VERBULE_TYPE(AlertePronRelatAntecedent_AccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePronRelatAntecedent_AccAVerifier)
VERBULE_TYPE(AlertePropConjQueOrdreSubjonctif, kDrapeauSansCorrection, nullptr, &messages::MessageAlertePropConjQueOrdreSubjonctif)
VERBULE_TYPE(AlerteProvinceFormeLongue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteProvinceFormeLongue)
VERBULE_TYPE(AlerteQueCeQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQueCeQue)
VERBULE_TYPE(AlerteQueDelicatPourAccord_AccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQueDelicatPourAccord_AccAVerifier)
VERBULE_TYPE(AlerteQuebecALEmploiDeAutreRel, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQuebecALEmploiDeAutreRel)
VERBULE_TYPE(AlerteQuebecALEmploiDeRelCCirc, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQuebecALEmploiDeRelCCirc)
VERBULE_TYPE(AlerteQuebecFamJePeuxTu, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQuebecFamJePeuxTu)
VERBULE_TYPE(AlerteQuebecFinDeSemaine, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQuebecFinDeSemaine)
VERBULE_TYPE(AlerteQuebecJeMAssis, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQuebecJeMAssis)
VERBULE_TYPE(AlerteQuebecLeurPleinPotentiel, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQuebecLeurPleinPotentiel)
VERBULE_TYPE(AlerteQuebecPecheBlanche, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQuebecPecheBlanche)
VERBULE_TYPE(AlerteQuebecVerbeDeParoleALaBlague, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQuebecVerbeDeParoleALaBlague)
VERBULE_TYPE(AlerteQuelquesChoses_Singulier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteQuelquesChoses_Singulier)
VERBULE_TYPE(AlerteRedondanceDollarCAD, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteRedondanceDollarCAD)
VERBULE_TYPE(AlerteRelatIndicatif, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteRelatIndicatif)
VERBULE_TYPE(AlerteRelatPrepQui, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteRelatPrepQui)
VERBULE_TYPE(AlerteRendreFou_AccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteRendreFou_AccAVerifier)
VERBULE_TYPE(AlerteRepetPresque, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteRepetPresque)
VERBULE_TYPE(AlerteRienMoinsQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteRienMoinsQue)
VERBULE_TYPE(AlerteSEcritEnDeuxMotsAvenir, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSEcritEnDeuxMotsAvenir)
VERBULE_TYPE(AlerteSEcritEnDeuxMotsPourquoiFaire, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSEcritEnDeuxMotsPourquoiFaire)
VERBULE_TYPE(AlerteSEcritEnUnSeulMotEnFin, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSEcritEnUnSeulMotEnFin)
VERBULE_TYPE(AlerteSEcritEnUnSeulMotEnSuite, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSEcritEnUnSeulMotEnSuite)
VERBULE_TYPE(AlerteSEcritEnUnSeulMotPourQuoi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSEcritEnUnSeulMotPourQuoi)
VERBULE_TYPE(AlerteSPPrepMorphoSNTempo, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSPPrepMorphoSNTempo)
VERBULE_TYPE(AlerteSexeIncompatible_NomRoleOuPeuple, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSexeIncompatible_NomRoleOuPeuple)
VERBULE_TYPE(AlerteSiNecessaire_Pluriel, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSiNecessaire_Pluriel)
VERBULE_TYPE(AlerteSimpleHommesFemmesOuDamesSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSimpleHommesFemmesOuDamesSing)
VERBULE_TYPE(AlerteSingOuPlurInusite, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSingOuPlurInusite)
VERBULE_TYPE(AlerteSorteDeNEpitPost_AccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSorteDeNEpitPost_AccAVerifier)
VERBULE_TYPE(AlerteSujetAdvDeQuantitayCtPassif_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSujetAdvDeQuantitayCtPassif_HabituellementPlur)
VERBULE_TYPE(AlerteSujetAdvDeQuantitay_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSujetAdvDeQuantitay_HabituellementPlur)
VERBULE_TYPE(AlerteSujetCardinalStandard_AccAVerifier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSujetCardinalStandard_AccAVerifier)
VERBULE_TYPE(AlerteSujetCoord_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSujetCoord_HabituellementPlur)
VERBULE_TYPE(AlerteSujetMoinsDeDeux_Pluriel, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSujetMoinsDeDeux_Pluriel)
VERBULE_TYPE(AlerteSujetMoinsDeDeux_Singulier, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSujetMoinsDeDeux_Singulier)
VERBULE_TYPE(AlerteSujetPlusDUnX_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSujetPlusDUnX_HabituellementSing)
VERBULE_TYPE(AlerteSujetQuiInterro_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSujetQuiInterro_HabituellementSing)
VERBULE_TYPE(AlerteSymboleProvinceFormeLongue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteSymboleProvinceFormeLongue)
VERBULE_TYPE(AlerteTDURequisAdjSurAdjDeCouleur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTDURequisAdjSurAdjDeCouleur)
VERBULE_TYPE(AlerteTDURequisAppos, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTDURequisAppos)
VERBULE_TYPE(AlerteTDURequisConfSesCesAvecParticuleAdv, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTDURequisConfSesCesAvecParticuleAdv)
VERBULE_TYPE(AlerteTDURequisRoleApposay, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTDURequisRoleApposay)
VERBULE_TYPE(AlerteTelOuTelle_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTelOuTelle_HabituellementSing)
VERBULE_TYPE(AlerteTempsFautifCondAvecMemeSi, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTempsFautifCondAvecMemeSi)
VERBULE_TYPE(AlerteTempsFautifHair, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTempsFautifHair)
VERBULE_TYPE(AlerteTempsFautifHairDialogue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTempsFautifHairDialogue)
VERBULE_TYPE(AlerteTempsFautifYionsYons, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTempsFautifYionsYons)
VERBULE_TYPE(AlerteTousPlusDe5, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTousPlusDe5)
VERBULE_TYPE(AlerteToutReprendVous_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteToutReprendVous_HabituellementPlur)
VERBULE_TYPE(AlerteToutesEspeces_HabituellementSing, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteToutesEspeces_HabituellementSing)
VERBULE_TYPE(AlerteTrAccordImpertinent, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTrAccordImpertinent)
VERBULE_TYPE(AlerteTrMauvaisUsagePlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTrMauvaisUsagePlur)
VERBULE_TYPE(AlerteTrPlurOuFoisonSelonSens, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTrPlurOuFoisonSelonSens)
VERBULE_TYPE(AlerteTripleNegation, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteTripleNegation)
VERBULE_TYPE(AlerteUnDesPlusAdjSing_HabituellementPlur, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteUnDesPlusAdjSing_HabituellementPlur)
VERBULE_TYPE(AlerteVerbeAvecMontantDArgentOuNomDeMesure, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVerbeAvecMontantDArgentOuNomDeMesure)
VERBULE_TYPE(AlerteVerbeIndicSaufSiHypothetique, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVerbeIndicSaufSiHypothetique)
VERBULE_TYPE(AlerteVerbeIndicSaufSiSensSouhaiter, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVerbeIndicSaufSiSensSouhaiter)
VERBULE_TYPE(AlerteVerbePrincipalManquant, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVerbePrincipalManquant)
VERBULE_TYPE(AlerteVerbeSubjEnComplDUnVEnCtxtInter, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVerbeSubjEnComplDUnVEnCtxtInter)
VERBULE_TYPE(AlerteVerbeSubjEnComplDUnVEnCtxtNeg, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVerbeSubjEnComplDUnVEnCtxtNeg)
VERBULE_TYPE(AlerteVerbeSubjEnComplDUnVImper, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVerbeSubjEnComplDUnVImper)
VERBULE_TYPE(AlerteVerbeSubjEnCtxtTenirACeQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVerbeSubjEnCtxtTenirACeQue)
VERBULE_TYPE(AlerteVoixVoie_HomoFautif, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVoixVoie_HomoFautif)
VERBULE_TYPE(AlerteVxCODLequelRelatif, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVxCODLequelRelatif)
VERBULE_TYPE(AlerteVxDateAvecDeterCe, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVxDateAvecDeterCe)
VERBULE_TYPE(AlerteVxQuiQue, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVxQuiQue)
VERBULE_TYPE(AlerteVxQuiQueSoitSN, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteVxQuiQueSoitSN)
VERBULE_TYPE(AlerteXeEditionDeLEvenement, kDrapeauSansCorrection, nullptr, &messages::MessageAlerteXeEditionDeLEvenement)
VERBULE_TYPE(Casse_AlerteMajDeDeferenceMadame, kDrapeauSansCorrection, nullptr, &messages::MessageCasse_AlerteMajDeDeferenceMadame)
VERBULE_TYPE(Casse_AlertePremierMotApresPointDExclam, kDrapeauSansCorrection, nullptr, &messages::MessageCasse_AlertePremierMotApresPointDExclam)
VERBULE_TYPE(Casse_Casse, 0, nullptr, &messages::MessageCasse_Casse)
VERBULE_TYPE(Casse_CorrigeAdjCherSiApostrophe_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeAdjCherSiApostrophe_Minus)
VERBULE_TYPE(Casse_CorrigeAdjMajusBase_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeAdjMajusBase_Minus)
VERBULE_TYPE(Casse_CorrigeAdjPostEvenement_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeAdjPostEvenement_Minus)
VERBULE_TYPE(Casse_CorrigeAdjPostJournal_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeAdjPostJournal_Minus)
VERBULE_TYPE(Casse_CorrigeAdjPostMinistere_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeAdjPostMinistere_Minus)
VERBULE_TYPE(Casse_CorrigeAdjSaint_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeAdjSaint_Minus)
VERBULE_TYPE(Casse_CorrigeAdjTitresEtRaisonsSoc_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeAdjTitresEtRaisonsSoc_Minus)
VERBULE_TYPE(Casse_CorrigeAppelDansCourDAppel_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeAppelDansCourDAppel_Minus)
VERBULE_TYPE(Casse_CorrigeApresPointVirgule_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeApresPointVirgule_Minus)
VERBULE_TYPE(Casse_CorrigeArcDeTriomphe_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeArcDeTriomphe_Majus)
VERBULE_TYPE(Casse_CorrigeArcDeTriomphe_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeArcDeTriomphe_Minus)
VERBULE_TYPE(Casse_CorrigeAuxBasques_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeAuxBasques_Minus)
VERBULE_TYPE(Casse_CorrigeAuxSoinsDeMonsieurX_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeAuxSoinsDeMonsieurX_Majus)
VERBULE_TYPE(Casse_CorrigeCoinGauchePresentateur_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeCoinGauchePresentateur_Majus)
VERBULE_TYPE(Casse_CorrigeComplDeDeclaration_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeComplDeDeclaration_Minus)
VERBULE_TYPE(Casse_CorrigeComplDeLEvenement_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeComplDeLEvenement_Minus)
VERBULE_TYPE(Casse_CorrigeCondCooc_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeCondCooc_Majus)
VERBULE_TYPE(Casse_CorrigeCourDAppel_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeCourDAppel_Majus)
VERBULE_TYPE(Casse_CorrigeCourDAppel_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeCourDAppel_Minus)
VERBULE_TYPE(Casse_CorrigeDateEnEntete_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeDateEnEntete_Majus)
VERBULE_TYPE(Casse_CorrigeDebutDeElementPresentay_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageAlerteMajusApresPresentateur)
VERBULE_TYPE(Casse_CorrigeDeclarationDesDroitsDeLHomme_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeDeclarationDesDroitsDeLHomme_Majus)
VERBULE_TYPE(Casse_CorrigeDetContractayDevantNomDeJournal_Majus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeDetContractayDevantNomDeJournal_Majus)
VERBULE_TYPE(Casse_CorrigeDetDevantNomDeJournalSansDetMaj_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeDetDevantNomDeJournalSansDetMaj_Minus)
VERBULE_TYPE(Casse_CorrigeDetDevantNomDeJournal_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeDetDevantNomDeJournal_Majus)
VERBULE_TYPE(Casse_CorrigeDeterSpecialSurNPVille_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeDeterSpecialSurNPVille_Majus)
VERBULE_TYPE(Casse_CorrigeDeterSpecialSurNP_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeDeterSpecialSurNP_Majus)
VERBULE_TYPE(Casse_CorrigeEvenementAvecMois_ComplMajus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeEvenementAvecMois_ComplMajus)
VERBULE_TYPE(Casse_CorrigeEvenementAvecMois_SNMinus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeEvenementAvecMois_SNMinus)
VERBULE_TYPE(Casse_CorrigeEvenementMotAGauche_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeEvenementMotAGauche_Majus)
VERBULE_TYPE(Casse_CorrigeEvenementMotGMajGouvernement_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeEvenementMotGMajGouvernement_Minus)
VERBULE_TYPE(Casse_CorrigeEvenementMotGMajusJournal_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeEvenementMotGMajusJournal_Minus)
VERBULE_TYPE(Casse_CorrigeEvenementMotGMinistere_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeEvenementMotGMinistere_Minus)
VERBULE_TYPE(Casse_CorrigeEvenementMotGNomsDEvenement_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeEvenementMotGNomsDEvenement_Minus)
VERBULE_TYPE(Casse_CorrigeEvenementMotGNomsDeRecompenses_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeEvenementMotGNomsDeRecompenses_Minus)
VERBULE_TYPE(Casse_CorrigeEvenementMotGNomsHistoriques_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeEvenementMotGNomsHistoriques_Minus)
VERBULE_TYPE(Casse_CorrigeEvenementMotGTexteJuridique_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeEvenementMotGTexteJuridique_Minus)
VERBULE_TYPE(Casse_CorrigeEvenementNonDenom_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeEvenementNonDenom_Minus)
VERBULE_TYPE(Casse_CorrigeEvenementSansCompl_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeEvenementSansCompl_Minus)
VERBULE_TYPE(Casse_CorrigeFigee_Majus, kDrapeauErreurDrapeau200, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeFigee_Majus)
VERBULE_TYPE(Casse_CorrigeFigee_MereMajSiDetDefPlur, kDrapeauErreurDrapeau200, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeFigee_MereMajSiDetDefPlur)
VERBULE_TYPE(Casse_CorrigeFigee_Minus, kDrapeauErreurDrapeau200, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeFigee_Minus)
VERBULE_TYPE(Casse_MinusDansCeContexte, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_MinusDansCeContexte)
VERBULE_TYPE(Casse_CorrigeGentile_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeGentile_Majus)
VERBULE_TYPE(Casse_CorrigeGentilesAdjectivaux_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeGentilesAdjectivaux_Minus)
VERBULE_TYPE(Casse_CorrigeGentilesAdjectivaux_PrefixeMinus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeGentilesAdjectivaux_PrefixeMinus)
VERBULE_TYPE(Casse_CorrigeGentilesNominaux_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeGentilesNominaux_Minus)
VERBULE_TYPE(Casse_CorrigeGentilesNominaux_PrefixeLangueMinus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeGentilesNominaux_PrefixeLangueMinus)
VERBULE_TYPE(Casse_CorrigeGentilesNominaux_PrefixeMinus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeGentilesNominaux_PrefixeMinus)
VERBULE_TYPE(Casse_CorrigeGouvernement_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeGouvernement_Minus)
VERBULE_TYPE(Casse_CorrigeIncise_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeIncise_Minus)
VERBULE_TYPE(Casse_CorrigeIncoherenceEntreMadameEtAppos_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeIncoherenceEntreMadameEtAppos_Majus)
VERBULE_TYPE(Casse_CorrigeIncoherenceEntreMadameEtAppos_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeIncoherenceEntreMadameEtAppos_Majus)
VERBULE_TYPE(Casse_CorrigeJournalNomSpecifique_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeJournalNomSpecifique_Majus)
VERBULE_TYPE(Casse_CorrigeJournalSansDetMaj_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeJournalSansDetMaj_Majus)
VERBULE_TYPE(Casse_CorrigeLesJeuxAdj_FigeeMinus, kDrapeauErreurDrapeau200, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeLesJeuxAdj_FigeeMinus)
VERBULE_TYPE(Casse_CorrigeLesJeuxAdj_MereMajus, kDrapeauErreurDrapeau200, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeLesJeuxAdj_MereMajus)
VERBULE_TYPE(Casse_CorrigeLesTroisGraces_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeLesTroisGraces_Majus)
VERBULE_TYPE(Casse_CorrigeLesTroisGraces_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeLesTroisGraces_Minus)
VERBULE_TYPE(Casse_CorrigeMai68_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeMai68_Majus)
VERBULE_TYPE(Casse_CorrigeMatinApposay_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeMatinApposay_Minus)
VERBULE_TYPE(Casse_CorrigeMinistereDEtat_EtatMajus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeMinistereDEtat_EtatMajus)
VERBULE_TYPE(Casse_CorrigeMinistere_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeMinistere_Minus)
VERBULE_TYPE(Casse_CorrigeMonnaie_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeMonnaie_Minus)
VERBULE_TYPE(Casse_CorrigeMotDuTitreOfficielDUnJournal_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeMotDuTitreOfficielDUnJournal_Majus)
VERBULE_TYPE(Casse_CorrigeNPAvecParticule_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeNPAvecParticule_Minus)
VERBULE_TYPE(Casse_CorrigeNomHistorique_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeNomHistorique_Minus)
VERBULE_TYPE(Casse_CorrigeNomOrdreReligieux_FilleMajus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeNomOrdreReligieux_FilleMajus)
VERBULE_TYPE(Casse_CorrigeNomOrdreReligieux_FilleMinus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeNomOrdreReligieux_FilleMinus)
VERBULE_TYPE(Casse_CorrigeNomOrdreReligieux_MereMinus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeNomOrdreReligieux_MereMinus)
VERBULE_TYPE(Casse_CorrigeNomPlurEvenement_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeNomPlurEvenement_Minus)
VERBULE_TYPE(Casse_CorrigeNomPlurJournal_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeNomPlurJournal_Minus)
VERBULE_TYPE(Casse_CorrigeNomSansDetDefEvenement_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeNomSansDetDefEvenement_Minus)
VERBULE_TYPE(Casse_CorrigeNomSansDetDefJournal_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeNomSansDetDefJournal_Minus)
VERBULE_TYPE(Casse_CorrigeNouvelObservateur_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeNouvelObservateur_Majus)
VERBULE_TYPE(Casse_CorrigeOdonymeFaitPartieDeVoie_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeOdonymeFaitPartieDeVoie_Majus)
VERBULE_TYPE(Casse_CorrigeOdonymeSecondaire_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeOdonymeSecondaire_Minus)
VERBULE_TYPE(Casse_CorrigeOdonyme_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeOdonyme_Minus)
VERBULE_TYPE(Casse_CorrigePereNoel_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePereNoel_Minus)
VERBULE_TYPE(Casse_CorrigePointCardinalAdjDirection_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePointCardinalAdjDirection_Minus)
VERBULE_TYPE(Casse_CorrigePointCardinalAdj_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePointCardinalAdj_Minus)
VERBULE_TYPE(Casse_CorrigePointCardinalApposay_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigePointCardinalApposay_Majus)
VERBULE_TYPE(Casse_CorrigePointCardinalNomAvecCompl_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePointCardinalNomAvecCompl_Minus)
VERBULE_TYPE(Casse_CorrigePointCardinalNomDirection_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePointCardinalNomDirection_Minus)
VERBULE_TYPE(Casse_CorrigePointCardinalNomGeo_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigePointCardinalNomGeo_Majus)
VERBULE_TYPE(Casse_CorrigePointCardinalNomTerritoire_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigePointCardinalNomTerritoire_Majus)
VERBULE_TYPE(Casse_CorrigePointCardinalNom_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePointCardinalNom_Minus)
VERBULE_TYPE(Casse_CorrigePointCardinal_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigePointCardinal_Majus)
VERBULE_TYPE(Casse_CorrigePoleNord_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePoleNord_Minus)
VERBULE_TYPE(Casse_CorrigePremierDeLAn_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigePremierDeLAn_Majus)
VERBULE_TYPE(Casse_CorrigePremierDeLAn_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePremierDeLAn_Minus)
VERBULE_TYPE(Casse_CorrigePremierMinistre_MinistreMinus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePremierMinistre_MinistreMinus)
VERBULE_TYPE(Casse_CorrigePremierMinistre_PremierMajus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigePremierMinistre_PremierMajus)
VERBULE_TYPE(Casse_CorrigePremierMinistre_PremierMinus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePremierMinistre_PremierMinus)
VERBULE_TYPE(Casse_CorrigePremierMot_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigePremierMot_Majus)
VERBULE_TYPE(Casse_CorrigePrixAvecNPApposay_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePrixAvecNPApposay_Minus)
VERBULE_TYPE(Casse_CorrigePrixNonOfficiel_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigePrixNonOfficiel_Minus)
VERBULE_TYPE(Casse_CorrigeRaisonSociale_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeRaisonSociale_Majus)
VERBULE_TYPE(Casse_CorrigeSaSaintetayLePapeDet1_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeSaSaintetayLePapeDet1_Majus)
VERBULE_TYPE(Casse_CorrigeSaSaintetayLePapeDet2_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeSaSaintetayLePapeDet2_Minus)
VERBULE_TYPE(Casse_CorrigeSaSaintetayLePapeTitre_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeSaSaintetayLePapeTitre_Majus)
VERBULE_TYPE(Casse_CorrigeSaSaintetayLePapeTitre_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeSaSaintetayLePapeTitre_Minus)
VERBULE_TYPE(Casse_CorrigeSaintAvecTraitSpecial, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeSaintAvecTraitSpecial)
VERBULE_TYPE(Casse_CorrigeSaint_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeSaint_Majus)
VERBULE_TYPE(Casse_CorrigeSaint_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeSaint_Minus)
VERBULE_TYPE(Casse_CorrigeSalutation_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeSalutation_Majus)
VERBULE_TYPE(Casse_CorrigeSemAdepte_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeSemAdepte_Minus)
VERBULE_TYPE(Casse_CorrigeSemJourModerne_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeSemJourModerne_Minus)
VERBULE_TYPE(Casse_CorrigeSemMembreOrdreRel_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeSemMembreOrdreRel_Minus)
VERBULE_TYPE(Casse_CorrigeSemMoisNumSurNom_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeSemMoisNumSurNom_Minus)
VERBULE_TYPE(Casse_CorrigeSiecleDesLumieres_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeSiecleDesLumieres_Majus)
VERBULE_TYPE(Casse_CorrigeSiecleDesLumieres_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeSiecleDesLumieres_Minus)
VERBULE_TYPE(Casse_CorrigeTourDeLIle_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeTourDeLIle_Majus)
VERBULE_TYPE(Casse_CorrigeTourDeLIle_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTourDeLIle_Minus)
VERBULE_TYPE(Casse_CorrigeToutParis_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeToutParis_Majus)
VERBULE_TYPE(Casse_CorrigeTouteCategDeuxPoints_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTouteCategDeuxPoints_Minus)
VERBULE_TYPE(Casse_CorrigeTouteCateg_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTouteCateg_Minus)
VERBULE_TYPE(Casse_CorrigeTrAbrevDeTypeInc_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTrAbrevDeTypeInc_Minus)
VERBULE_TYPE(Casse_CorrigeTrApposSurJour_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTrApposSurJour_Minus)
VERBULE_TYPE(Casse_CorrigeTrDomaineMinistere_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeTrDomaineMinistere_Majus)
VERBULE_TYPE(Casse_CorrigeTrFeteMinusSing_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTrFeteMinusSing_Minus)
VERBULE_TYPE(Casse_CorrigeTrFrequentApresOrdinal_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTrFrequentApresOrdinal_Minus)
VERBULE_TYPE(Casse_CorrigeTrLocuteur_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTrLocuteur_Minus)
VERBULE_TYPE(Casse_CorrigeTrNomDeposay_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTrNomDeposay_Minus)
VERBULE_TYPE(Casse_CorrigeTrOdonyme_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTrOdonyme_Minus)
VERBULE_TYPE(Casse_CorrigeTrTopoGenerique_Minus, 0, &actions::CorrigeEnMinuscule, &messages::MessageCasse_CorrigeTrTopoGenerique_Minus)
VERBULE_TYPE(Casse_CorrigeVedetteDeLaLettre_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeVedetteDeLaLettre_Majus)
VERBULE_TYPE(Casse_CorrigeVingtQuatreHeures_Majus, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_CorrigeVingtQuatreHeures_Majus)
VERBULE_TYPE(Casse_MajusDansCeContexte, 0, &actions::CorrigeEnMajuscule, &messages::MessageCasse_MajusDansCeContexte)
VERBULE_TYPE(Casse_MajusSurNP, 0, nullptr, &messages::MessageCasse_MajusSurNP)
VERBULE_TYPE(Conf_Abrev_Pa_AdvNeg_Pas, 0, nullptr, &messages::MessageConf_Abrev_Pa_AdvNeg_Pas)
VERBULE_TYPE(Conf_Abrev_Stere_V_Etre, 0, nullptr, &messages::MessageConf_Abrev_Stere_V_Etre)
VERBULE_TYPE(Conf_AdjInter_Quel_Conj_Que_PronRel_Que, 0, nullptr, &messages::MessageConf_AdjInter_Quel_Conj_Que_PronRel_Que)
VERBULE_TYPE(Conf_Adj_Certain_Det_Certains_Pron_Certains, 0, nullptr, &messages::MessageConf_Adj_Certain_Det_Certains_Pron_Certains)
VERBULE_TYPE(Conf_Adj_Complet_V_Complaire, 0, nullptr, &messages::MessageConf_Adj_Complet_V_Complaire)
VERBULE_TYPE(Conf_Adj_Content_Adv_Comptant_N_Comptant, 0, nullptr, &messages::MessageConf_Adj_Content_Adv_Comptant_N_Comptant)
VERBULE_TYPE(Conf_Adj_Different_D_Differents, 0, nullptr, &messages::MessageConf_Adj_Different_D_Differents)
VERBULE_TYPE(Conf_Adj_Different_N_Differend, 0, nullptr, &messages::MessageConf_Adj_Different_N_Differend)
VERBULE_TYPE(Conf_Adj_Different_V_Differer, 0, nullptr, &messages::MessageConf_Adj_Different_V_Differer)
VERBULE_TYPE(Conf_Adj_Dru_Adv_Dru, 0, nullptr, &messages::MessageConf_Adj_Dru_Adv_Dru)
VERBULE_TYPE(Conf_Adj_Fou_V_Foutre, 0, nullptr, &messages::MessageConf_Adj_Fou_V_Foutre)
VERBULE_TYPE(Conf_Adj_Grasse_LP_Grace, 0, nullptr, &messages::MessageConf_Adj_Grasse_LP_Grace)
VERBULE_TYPE(Conf_Adj_Laide_N_Aide, 0, nullptr, &messages::MessageConf_Adj_Laide_N_Aide)
VERBULE_TYPE(Conf_Adj_Laide_V_Aider, 0, nullptr, &messages::MessageConf_Adj_Laide_V_Aider)
VERBULE_TYPE(Conf_Adj_Leur_Clit_Lui, 0, nullptr, &messages::MessageConf_Adj_Leur_Clit_Lui)
VERBULE_TYPE(Conf_Adj_Long_Adv_Longtemps, 0, nullptr, &messages::MessageConf_Adj_Long_Adv_Longtemps)
VERBULE_TYPE(Conf_Adj_Mollet_N_Molette, 0, nullptr, &messages::MessageConf_Adj_Mollet_N_Molette)
VERBULE_TYPE(Conf_Adj_Pareil_Adv_Pareil, 0, nullptr, &messages::MessageConf_Adj_Pareil_Adv_Pareil)
VERBULE_TYPE(Conf_Adj_Pat_Prep_Par, 0, nullptr, &messages::MessageConf_Adj_Pat_Prep_Par)
VERBULE_TYPE(Conf_Adj_Pret_Adv_Pres, 0, nullptr, &messages::MessageConf_Adj_Pret_Adv_Pres)
VERBULE_TYPE(Conf_Adj_Reverent_N_Reverend, 0, nullptr, &messages::MessageConf_Adj_Reverent_N_Reverend)
VERBULE_TYPE(Conf_Adj_SurAvecACCENT_Prep_Sur, 0, nullptr, &messages::MessageConf_Adj_SurAvecACCENT_Prep_Sur)
VERBULE_TYPE(Conf_Adj_SurSansACCENT_Adj_SurAvecACCENT, 0, nullptr, &messages::MessageConf_Adj_SurSansACCENT_Adj_SurAvecACCENT)
VERBULE_TYPE(Conf_Adj_TelQuel_Adj_Tel, 0, nullptr, &messages::MessageConf_Adj_TelQuel_Adj_Tel)
VERBULE_TYPE(Conf_Adj_Vain_Num_Vingt, 0, nullptr, &messages::MessageConf_Adj_Vain_Num_Vingt)
VERBULE_TYPE(Conf_AdvInter_Pourquoi_Prep_Pour, 0, nullptr, &messages::MessageConf_AdvInter_Pourquoi_Prep_Pour)
VERBULE_TYPE(Conf_Adv_Aussi_Adv_Aussitot, 0, nullptr, &messages::MessageConf_Adv_Aussi_Adv_Aussitot)
VERBULE_TYPE(Conf_Adv_Bien_Adv_BienSur, 0, nullptr, &messages::MessageConf_Adv_Bien_Adv_BienSur)
VERBULE_TYPE(Conf_Adv_Ca_Pron_Ca, 0, nullptr, &messages::MessageConf_Adv_Ca_Pron_Ca)
VERBULE_TYPE(Conf_Adv_DeBesoin_N_Besoin, 0, nullptr, &messages::MessageConf_Adv_DeBesoin_N_Besoin)
VERBULE_TYPE(Conf_Adv_Donc_Pron_Dont, 0, nullptr, &messages::MessageConf_Adv_Donc_Pron_Dont)
VERBULE_TYPE(Conf_Adv_Guere_N_Guerre, 0, nullptr, &messages::MessageConf_Adv_Guere_N_Guerre)
VERBULE_TYPE(Conf_Adv_Hors_Conj_Or, 0, nullptr, &messages::MessageConf_Adv_Hors_Conj_Or)
VERBULE_TYPE(Conf_Adv_La_La, 0, nullptr, &messages::MessageConf_Adv_La_La)
VERBULE_TYPE(Conf_Adv_Lors_LPD_Lors, 0, nullptr, &messages::MessageConf_Adv_Lors_LPD_Lors)
VERBULE_TYPE(Conf_Adv_Ne_Conj_Ni, 0, nullptr, &messages::MessageConf_Adv_Ne_Conj_Ni)
VERBULE_TYPE(Conf_Adv_Non_Adv_Ne, 0, nullptr, &messages::MessageConf_Adv_Non_Adv_Ne)
VERBULE_TYPE(Conf_Adv_Non_Nom_Nom, 0, nullptr, &messages::MessageConf_Adv_Non_Nom_Nom)
VERBULE_TYPE(Conf_Adv_Ou_Conj_Ou, 0, nullptr, &messages::MessageConf_Adv_Ou_Conj_Ou)
VERBULE_TYPE(Conf_Adv_Peu_Adv_PeutEtre, 0, nullptr, &messages::MessageConf_Adv_Peu_Adv_PeutEtre)
VERBULE_TYPE(Conf_Adv_Peu_V_Pouvoir, 0, nullptr, &messages::MessageConf_Adv_Peu_V_Pouvoir)
VERBULE_TYPE(Conf_Adv_Plutot_AdvCompar_Plus, 0, nullptr, &messages::MessageConf_Adv_Plutot_AdvCompar_Plus)
VERBULE_TYPE(Conf_Adv_Pres_Adj_Pret, 0, nullptr, &messages::MessageConf_Adv_Pres_Adj_Pret)
VERBULE_TYPE(Conf_Adv_Quand_PronInter_Que, 0, nullptr, &messages::MessageConf_Adv_Quand_PronInter_Que)
VERBULE_TYPE(Conf_Adv_Quelque_Que_Adj_Quel, 0, nullptr, &messages::MessageConf_Adv_Quelque_Que_Adj_Quel)
VERBULE_TYPE(Conf_Adv_Si_Clit_Se, 0, nullptr, &messages::MessageConf_Adv_Si_Clit_Se)
VERBULE_TYPE(Conf_Adv_Sitot_Adv_Si, 0, nullptr, &messages::MessageConf_Adv_Sitot_Adv_Si)
VERBULE_TYPE(Conf_Adv_Soit_PD_Soi, 0, nullptr, &messages::MessageConf_Adv_Soit_PD_Soi)
VERBULE_TYPE(Conf_Adv_Soit_V_Etre, 0, nullptr, &messages::MessageConf_Adv_Soit_V_Etre)
VERBULE_TYPE(Conf_Adv_Tant_Clit_Te, 0, nullptr, &messages::MessageConf_Adv_Tant_Clit_Te)
VERBULE_TYPE(Conf_Adv_Tant_N_Temps, 0, nullptr, &messages::MessageConf_Adv_Tant_N_Temps)
VERBULE_TYPE(Conf_Ai_Est, 0, nullptr, &messages::MessageConf_Ai_Est)
VERBULE_TYPE(Conf_AuMois_AuMoins, 0, nullptr, &messages::MessageConf_AuMois_AuMoins)
VERBULE_TYPE(Conf_Au_Ai, 0, nullptr, &messages::MessageConf_Au_Ai)
VERBULE_TYPE(Conf_Bine_V_Bien_Adv, 0, nullptr, &messages::MessageConf_Bine_V_Bien_Adv)
VERBULE_TYPE(Conf_C_Est_Cet, 0, nullptr, &messages::MessageConf_C_Est_Cet)
VERBULE_TYPE(Conf_C_S, 0, nullptr, &messages::MessageConf_C_S)
VERBULE_TYPE(Conf_Ces_S_Est, 0, nullptr, &messages::MessageConf_Ces_S_Est)
VERBULE_TYPE(Conf_Cet_C_Est, 0, nullptr, &messages::MessageConf_Cet_C_Est)
VERBULE_TYPE(Conf_Clit_En_Adv_EnSoi, 0, nullptr, &messages::MessageConf_Clit_En_Adv_EnSoi)
VERBULE_TYPE(Conf_Clit_En_V_Enfuir, 0, nullptr, &messages::MessageConf_Clit_En_V_Enfuir)
VERBULE_TYPE(Conf_Clit_Le_PPS_IL, 0, nullptr, &messages::MessageConf_Clit_Le_PPS_IL)
VERBULE_TYPE(Conf_Clit_Le_PPS_LOn, 0, nullptr, &messages::MessageConf_Clit_Le_PPS_LOn)
VERBULE_TYPE(Conf_Clit_Lui_Clit_Le, 0, nullptr, &messages::MessageConf_Clit_Lui_Clit_Le)
VERBULE_TYPE(Conf_Clit_Se_Conj_Si, 0, nullptr, &messages::MessageConf_Clit_Se_Conj_Si)
VERBULE_TYPE(Conf_Clit_Se_D_Ce, 0, nullptr, &messages::MessageConf_Clit_Se_D_Ce)
VERBULE_TYPE(Conf_Clit_Se_PDSimple_Ce_PDSuj_Ce, 0, nullptr, &messages::MessageConf_Clit_Se_PDSimple_Ce_PDSuj_Ce)
VERBULE_TYPE(Conf_Clit_Se_Prep_Sans, 0, nullptr, &messages::MessageConf_Clit_Se_Prep_Sans)
VERBULE_TYPE(Conf_Clit_Se_V_Sentir, 0, nullptr, &messages::MessageConf_Clit_Se_V_Sentir)
VERBULE_TYPE(Conf_Clit_Te_Conj_Et, 0, nullptr, &messages::MessageConf_Clit_Te_Conj_Et)
VERBULE_TYPE(Conf_Clit_Vous_Nous, 0, nullptr, &messages::MessageConf_Clit_Vous_Nous)
VERBULE_TYPE(Conf_Clit_Y_PPS_IL, 0, nullptr, &messages::MessageConf_Clit_Y_PPS_IL)
VERBULE_TYPE(Conf_Conj_Et_Interj_EhNon, 0, nullptr, &messages::MessageConf_Conj_Et_Interj_EhNon)
VERBULE_TYPE(Conf_Conj_Et_V_Etre, 0, nullptr, &messages::MessageConf_Conj_Et_V_Etre)
VERBULE_TYPE(Conf_Conj_Mais_D_Mon, 0, nullptr, &messages::MessageConf_Conj_Mais_D_Mon)
VERBULE_TYPE(Conf_Conj_Mais_N_Mais, 0, nullptr, &messages::MessageConf_Conj_Mais_N_Mais)
VERBULE_TYPE(Conf_Conj_Ni_Adv_Ne, 0, nullptr, &messages::MessageConf_Conj_Ni_Adv_Ne)
VERBULE_TYPE(Conf_Conj_Ou_Adv_Ou_Pron_Ou, 0, nullptr, &messages::MessageConf_Conj_Ou_Adv_Ou_Pron_Ou)
VERBULE_TYPE(Conf_Conj_Ou_Pron_Ou, 0, nullptr, &messages::MessageConf_Conj_Ou_Pron_Ou)
VERBULE_TYPE(Conf_Conj_Quand_LP_Quant, 0, nullptr, &messages::MessageConf_Conj_Quand_LP_Quant)
VERBULE_TYPE(Conf_Conj_Que_AdjExclam_Quel, 0, nullptr, &messages::MessageConf_Conj_Que_AdjExclam_Quel)
VERBULE_TYPE(Conf_Conj_Que_PronRel_Qui, 0, nullptr, &messages::MessageConf_Conj_Que_PronRel_Qui)
VERBULE_TYPE(Conf_Conj_Que_PronRel_Qui_CasClitY, 0, nullptr, &messages::MessageConf_Conj_Que_PronRel_Qui_CasClitY)
VERBULE_TYPE(Conf_Conj_Quoique_LocAdv_QuoiQuIlEnSoit, 0, nullptr, &messages::MessageConf_Conj_Quoique_LocAdv_QuoiQuIlEnSoit)
VERBULE_TYPE(Conf_Conj_Quoique_PronIndef_QuoiQueCeSoit, 0, nullptr, &messages::MessageConf_Conj_Quoique_PronIndef_QuoiQueCeSoit)
VERBULE_TYPE(Conf_Conj_Quoique_PronInter_Quoi, 0, nullptr, &messages::MessageConf_Conj_Quoique_PronInter_Quoi)
VERBULE_TYPE(Conf_Conj_Voire_V_Voir, 0, nullptr, &messages::MessageConf_Conj_Voire_V_Voir)
VERBULE_TYPE(Conf_CorrNeuronaleCes, 0, nullptr, &messages::MessageConf_CorrNeuronaleCes)
VERBULE_TYPE(Conf_CorrNeuronaleEst, 0, nullptr, &messages::MessageConf_CorrNeuronaleEst)
VERBULE_TYPE(Conf_CorrNeuronaleEstMemeEntree, 0, nullptr, &messages::MessageConf_CorrNeuronaleEstMemeEntree)
VERBULE_TYPE(Conf_D_Ce_Pron_Cela, 0, nullptr, &messages::MessageConf_D_Ce_Pron_Cela)
VERBULE_TYPE(Conf_D_Mon_Conj_Mais, 0, nullptr, &messages::MessageConf_D_Mon_Conj_Mais)
VERBULE_TYPE(Conf_D_NImporteQuel_Pron_NImporteLequel, 0, nullptr, &messages::MessageConf_D_NImporteQuel_Pron_NImporteLequel)
VERBULE_TYPE(Conf_PronPoss_Notre_D_Notre, 0, nullptr, &messages::MessageConf_PronPoss_Notre_D_Notre)
VERBULE_TYPE(Conf_D_Son_Pron_Ca, 0, nullptr, &messages::MessageConf_D_Son_Pron_Ca)
VERBULE_TYPE(Conf_D_Ton_PPS_On, 0, nullptr, &messages::MessageConf_D_Ton_PPS_On)
VERBULE_TYPE(Conf_D_Votre_PronPoss_Votre, 0, nullptr, &messages::MessageConf_D_Votre_PronPoss_Votre)
VERBULE_TYPE(Conf_DesQue_DesQue, 0, nullptr, &messages::MessageConf_DesQue_DesQue)
VERBULE_TYPE(Conf_Det_Le_Prep_Au, 0, &actions::ContracteSiNecessaire, &messages::MessageConf_Det_Le_Prep_Au)
VERBULE_TYPE(Conf_Det_Un_Adv_UnPeu, 0, nullptr, &messages::MessageConf_Det_Un_Adv_UnPeu)
VERBULE_TYPE(Conf_Det_Un_MotPrepDe, 0, nullptr, &messages::MessageConf_Det_Un_MotPrepDe)
VERBULE_TYPE(Conf_Du_N_Du, 0, nullptr, &messages::MessageConf_Du_N_Du)
VERBULE_TYPE(Conf_Du_PP_Du, 0, nullptr, &messages::MessageConf_Du_PP_Du)
VERBULE_TYPE(Conf_Es_Aies, 0, nullptr, &messages::MessageConf_Es_Aies)
VERBULE_TYPE(Conf_Ete_Etait, 0, nullptr, &messages::MessageConf_Ete_Etait)
VERBULE_TYPE(Conf_Fasse_Face, 0, nullptr, &messages::MessageConf_Fasse_Face)
VERBULE_TYPE(Conf_Fiat_Fait, 0, nullptr, &messages::MessageConf_Fiat_Fait)
VERBULE_TYPE(Conf_Fut_N_Fut, 0, nullptr, &messages::MessageConf_Fut_N_Fut)
VERBULE_TYPE(Conf_General, 0, nullptr, &messages::MessageConf_General)
VERBULE_TYPE(Conf_HomoGeneral, 0, nullptr, &messages::MessageConf_HomoGeneral)
VERBULE_TYPE(Conf_IL_Y_En_Sans_A, 0, nullptr, &messages::MessageConf_IL_Y_En_Sans_A)
VERBULE_TYPE(Conf_Interj_Na_Adv_Ne, 0, nullptr, &messages::MessageConf_Interj_Na_Adv_Ne)
VERBULE_TYPE(Conf_Interj_Na_V_Avoir, 0, nullptr, &messages::MessageConf_Interj_Na_V_Avoir)
VERBULE_TYPE(Conf_LC_Lors_Conj_Lorsque, 0, nullptr, &messages::MessageConf_LC_Lors_Conj_Lorsque)
VERBULE_TYPE(Conf_LConj_Parce_Prep_Par, 0, nullptr, &messages::MessageConf_LConj_Parce_Prep_Par)
VERBULE_TYPE(Conf_LP_Quant_Conj_Quand, 0, nullptr, &messages::MessageConf_LP_Quant_Conj_Quand)
VERBULE_TYPE(Conf_L_AOuAs_La, 0, nullptr, &messages::MessageConf_L_AOuAs_La)
VERBULE_TYPE(Conf_Lettre_ATrema_MotPrepA, 0, nullptr, &messages::MessageConf_Lettre_ATrema_MotPrepA)
VERBULE_TYPE(Conf_Lettre_A_MotPrepA, 0, nullptr, &messages::MessageConf_Lettre_A_MotPrepA)
VERBULE_TYPE(Conf_Lettre_O_Interj_O, 0, nullptr, &messages::MessageConf_Lettre_O_Interj_O)
VERBULE_TYPE(Conf_M_AOuAs_Ma, 0, nullptr, &messages::MessageConf_M_AOuAs_Ma)
VERBULE_TYPE(Conf_M_Est_Mes, 0, nullptr, &messages::MessageConf_M_Est_Mes)
VERBULE_TYPE(Conf_Ma_M_A, 0, nullptr, &messages::MessageConf_Ma_M_A)
VERBULE_TYPE(Conf_Mes_M_Est, 0, nullptr, &messages::MessageConf_Mes_M_Est)
VERBULE_TYPE(Conf_Mon_M_Ont, 0, nullptr, &messages::MessageConf_Mon_M_Ont)
VERBULE_TYPE(Conf_MotDetLe_Pron_LeMeme, 0, nullptr, &messages::MessageConf_MotDetLe_Pron_LeMeme)
VERBULE_TYPE(Conf_MotPrepA_N_Affaire, 0, nullptr, &messages::MessageConf_MotPrepA_N_Affaire)
VERBULE_TYPE(Conf_MotPrepA_V_Avoir, 0, nullptr, &messages::MessageConf_MotPrepA_V_Avoir)
VERBULE_TYPE(Conf_MotPrepDe_AdvNeg_Ne, 0, nullptr, &messages::MessageConf_MotPrepDe_AdvNeg_Ne)
VERBULE_TYPE(Conf_MotPrepDe_Adv_DeBonneHeure, 0, nullptr, &messages::MessageConf_MotPrepDe_Adv_DeBonneHeure)
VERBULE_TYPE(Conf_MotPrepDe_Clit_Se, 0, nullptr, &messages::MessageConf_MotPrepDe_Clit_Se)
VERBULE_TYPE(Conf_MotPrepDe_MotPrepDe, 0, nullptr, &messages::MessageConf_MotPrepDe_MotPrepDe)
VERBULE_TYPE(Conf_MotPrepDe_D_Du, 0, nullptr, &messages::MessageConf_MotPrepDe_D_Du)
VERBULE_TYPE(Conf_MotPrepDe_Num_Deux, 0, nullptr, &messages::MessageConf_MotPrepDe_Num_Deux)
VERBULE_TYPE(Conf_MotPrepDe_V_Devoir_PasseSimple, 0, nullptr, &messages::MessageConf_MotPrepDe_V_Devoir_PasseSimple)
VERBULE_TYPE(Conf_NP_Carrie_N_Carie, 0, nullptr, &messages::MessageConf_NP_Carrie_N_Carie)
VERBULE_TYPE(Conf_NP_Da_Deter_La, 0, nullptr, &messages::MessageConf_NP_Da_Deter_La)
VERBULE_TYPE(Conf_NP_Da_Prep_De, 0, nullptr, &messages::MessageConf_NP_Da_Prep_De)
VERBULE_TYPE(Conf_NP_Di_V_Dire, 0, nullptr, &messages::MessageConf_NP_Di_V_Dire)
VERBULE_TYPE(Conf_NP_Jasmine_N_Jasmin, 0, nullptr, &messages::MessageConf_NP_Jasmine_N_Jasmin)
VERBULE_TYPE(Conf_NP_Noelle_N_NoelMasc, 0, nullptr, &messages::MessageConf_NP_Noelle_N_NoelMasc)
VERBULE_TYPE(Conf_N_Alentours_Adv_Alentour, 0, nullptr, &messages::MessageConf_N_Alentours_Adv_Alentour)
VERBULE_TYPE(Conf_N_An_Clit_En, 0, nullptr, &messages::MessageConf_N_An_Clit_En)
VERBULE_TYPE(Conf_N_An_Prep_En, 0, nullptr, &messages::MessageConf_N_An_Prep_En)
VERBULE_TYPE(Conf_N_Attrait_V_Avoir, 0, nullptr, &messages::MessageConf_N_Attrait_V_Avoir)
VERBULE_TYPE(Conf_N_Attribut_V_Attribuer, 0, nullptr, &messages::MessageConf_N_Attribut_V_Attribuer)
VERBULE_TYPE(Conf_N_Ave_V_Avoir, 0, nullptr, &messages::MessageConf_N_Ave_V_Avoir)
VERBULE_TYPE(Conf_N_Avenir_MotPrepA, 0, nullptr, &messages::MessageConf_N_Avenir_MotPrepA)
VERBULE_TYPE(Conf_N_Bat_Adj_Bas, 0, nullptr, &messages::MessageConf_N_Bat_Adj_Bas)
VERBULE_TYPE(Conf_N_Bus_N_But, 0, nullptr, &messages::MessageConf_N_Bus_N_But)
VERBULE_TYPE(Conf_N_Conte_N_Compte, 0, nullptr, &messages::MessageConf_N_Conte_N_Compte)
VERBULE_TYPE(Conf_N_Contenu_LC_CompteTenu, 0, nullptr, &messages::MessageConf_N_Contenu_LC_CompteTenu)
VERBULE_TYPE(Conf_N_Contenu_LP_CompteTenu, 0, nullptr, &messages::MessageConf_N_Contenu_LP_CompteTenu)
VERBULE_TYPE(Conf_N_Cotay, 0, nullptr, &messages::MessageConf_N_Cotay)
VERBULE_TYPE(Conf_N_Cour_Adj_Court, 0, nullptr, &messages::MessageConf_N_Cour_Adj_Court)
VERBULE_TYPE(Conf_N_Cour_V_Courir, 0, nullptr, &messages::MessageConf_N_Cour_V_Courir)
VERBULE_TYPE(Conf_N_Croix_V_Croire, 0, nullptr, &messages::MessageConf_N_Croix_V_Croire)
VERBULE_TYPE(Conf_N_Dan_Prep_Dans, 0, nullptr, &messages::MessageConf_N_Dan_Prep_Dans)
VERBULE_TYPE(Conf_N_De_Prep_Des, 0, nullptr, &messages::MessageConf_N_De_Prep_Des)
VERBULE_TYPE(Conf_N_Denier_Adj_Dernier, 0, nullptr, &messages::MessageConf_N_Denier_Adj_Dernier)
VERBULE_TYPE(Conf_N_Derriere_Adj_Dernier, 0, nullptr, &messages::MessageConf_N_Derriere_Adj_Dernier)
VERBULE_TYPE(Conf_N_Diagnostic_Adj_Diagnostique, 0, nullptr, &messages::MessageConf_N_Diagnostic_Adj_Diagnostique)
VERBULE_TYPE(Conf_N_Dieu_NP_Dieu, 0, nullptr, &messages::MessageConf_N_Dieu_NP_Dieu)
VERBULE_TYPE(Conf_N_Differend_Adj_Different, 0, nullptr, &messages::MessageConf_N_Differend_Adj_Different)
VERBULE_TYPE(Conf_N_Eclaire_N_Eclair, 0, nullptr, &messages::MessageConf_N_Eclaire_N_Eclair)
VERBULE_TYPE(Conf_N_Emprunt_V_Empreindre, 0, nullptr, &messages::MessageConf_N_Emprunt_V_Empreindre)
VERBULE_TYPE(Conf_N_Ensemble_Adv_Ensemble, 0, nullptr, &messages::MessageConf_N_Ensemble_Adv_Ensemble)
VERBULE_TYPE(Conf_N_Entretien_V_Entretenir, 0, nullptr, &messages::MessageConf_N_Entretien_V_Entretenir)
VERBULE_TYPE(Conf_N_Etre_V_Etre, 0, nullptr, &messages::MessageConf_N_Etre_V_Etre)
VERBULE_TYPE(Conf_N_Evidement_Adv_Evidemment, 0, nullptr, &messages::MessageConf_N_Evidement_Adv_Evidemment)
VERBULE_TYPE(Conf_N_Ex_Abrev_Exemple, 0, nullptr, &messages::MessageConf_N_Ex_Abrev_Exemple)
VERBULE_TYPE(Conf_N_Face_V_Faire, 0, nullptr, &messages::MessageConf_N_Face_V_Faire)
VERBULE_TYPE(Conf_N_Faire_V_Faire, 0, nullptr, &messages::MessageConf_N_Faire_V_Faire)
VERBULE_TYPE(Conf_N_Flamand_N_Flamant, 0, nullptr, &messages::MessageConf_N_Flamand_N_Flamant)
VERBULE_TYPE(Conf_N_Heur_N_Heure, 0, nullptr, &messages::MessageConf_N_Heur_N_Heure)
VERBULE_TYPE(Conf_N_Ile_PPS_IL, 0, nullptr, &messages::MessageConf_N_Ile_PPS_IL)
VERBULE_TYPE(Conf_N_La_Adv_La_PA_La, 0, nullptr, &messages::MessageConf_N_La_Adv_La_PA_La)
VERBULE_TYPE(Conf_N_Longe_Adj_Longue, 0, nullptr, &messages::MessageConf_N_Longe_Adj_Longue)
VERBULE_TYPE(Conf_N_Lord_Adv_Lors, 0, nullptr, &messages::MessageConf_N_Lord_Adv_Lors)
VERBULE_TYPE(Conf_N_Lord_NombreSing, 0, nullptr, &messages::MessageConf_N_Lord_NombreSing)
VERBULE_TYPE(Conf_N_Mai_Conj_Mais, 0, nullptr, &messages::MessageConf_N_Mai_Conj_Mais)
VERBULE_TYPE(Conf_N_Maintien_V_Maintenir, 0, nullptr, &messages::MessageConf_N_Maintien_V_Maintenir)
VERBULE_TYPE(Conf_N_Marchand_V_Marcher, 0, nullptr, &messages::MessageConf_N_Marchand_V_Marcher)
VERBULE_TYPE(Conf_N_Mer_N_Mere, 0, nullptr, &messages::MessageConf_N_Mer_N_Mere)
VERBULE_TYPE(Conf_N_Metre_V_Mettre, 0, nullptr, &messages::MessageConf_N_Metre_V_Mettre)
VERBULE_TYPE(Conf_N_Moi_N_Mois, 0, nullptr, &messages::MessageConf_N_Moi_N_Mois)
VERBULE_TYPE(Conf_N_Mois_Adv_Moins, 0, nullptr, &messages::MessageConf_N_Mois_Adv_Moins)
VERBULE_TYPE(Conf_N_Mois_Clit_Moi, 0, nullptr, &messages::MessageConf_N_Mois_Clit_Moi)
VERBULE_TYPE(Conf_N_Molette_Adj_Mollet, 0, nullptr, &messages::MessageConf_N_Molette_Adj_Mollet)
VERBULE_TYPE(Conf_N_Mont_Clit_Me, 0, nullptr, &messages::MessageConf_N_Mont_Clit_Me)
VERBULE_TYPE(Conf_N_Mur_Adj_Mur, 0, nullptr, &messages::MessageConf_N_Mur_Adj_Mur)
VERBULE_TYPE(Conf_N_Pale_Adj_Pale, 0, nullptr, &messages::MessageConf_N_Pale_Adj_Pale)
VERBULE_TYPE(Conf_N_Palier_V_Pallier, 0, nullptr, &messages::MessageConf_N_Palier_V_Pallier)
VERBULE_TYPE(Conf_N_Part_Prep_Par, 0, nullptr, &messages::MessageConf_N_Part_Prep_Par)
VERBULE_TYPE(Conf_N_Penitencier_Adj_Penitentiaire, 0, nullptr, &messages::MessageConf_N_Penitencier_Adj_Penitentiaire)
VERBULE_TYPE(Conf_N_Plain_V_Plaindre, 0, nullptr, &messages::MessageConf_N_Plain_V_Plaindre)
VERBULE_TYPE(Conf_N_Prix_V_Prendre, 0, nullptr, &messages::MessageConf_N_Prix_V_Prendre)
VERBULE_TYPE(Conf_N_Prote_V_Porter, 0, nullptr, &messages::MessageConf_N_Prote_V_Porter)
VERBULE_TYPE(Conf_N_Sachet_V_Savoir, 0, nullptr, &messages::MessageConf_N_Sachet_V_Savoir)
VERBULE_TYPE(Conf_N_Salut_V_Saluer, 0, nullptr, &messages::MessageConf_N_Salut_V_Saluer)
VERBULE_TYPE(Conf_N_Sen_Clit_Se, 0, nullptr, &messages::MessageConf_N_Sen_Clit_Se)
VERBULE_TYPE(Conf_N_Son_D_Son, 0, nullptr, &messages::MessageConf_N_Son_D_Son)
VERBULE_TYPE(Conf_N_Son_V_Etre, 0, nullptr, &messages::MessageConf_N_Son_V_Etre)
VERBULE_TYPE(Conf_N_Soutien_V_Soutenir, 0, nullptr, &messages::MessageConf_N_Soutien_V_Soutenir)
VERBULE_TYPE(Conf_N_Soyer_V_Etre, 0, nullptr, &messages::MessageConf_N_Soyer_V_Etre)
VERBULE_TYPE(Conf_N_Tan_AdvCompar_Tant, 0, nullptr, &messages::MessageConf_N_Tan_AdvCompar_Tant)
VERBULE_TYPE(Conf_N_Transfert_V_Transferer, 0, nullptr, &messages::MessageConf_N_Transfert_V_Transferer)
VERBULE_TYPE(Conf_N_Veille_Adj_Vieux, 0, nullptr, &messages::MessageConf_N_Veille_Adj_Vieux)
VERBULE_TYPE(Conf_N_Vie_V_Vivre, 0, nullptr, &messages::MessageConf_N_Vie_V_Vivre)
VERBULE_TYPE(Conf_N_Vielle_Adj_Vieux, 0, nullptr, &messages::MessageConf_N_Vielle_Adj_Vieux)
VERBULE_TYPE(Conf_N_Vivres_V_Vivre, 0, nullptr, &messages::MessageConf_N_Vivres_V_Vivre)
VERBULE_TYPE(Conf_N_Voix_N_Voie, 0, nullptr, &messages::MessageConf_N_Voix_N_Voie)
VERBULE_TYPE(Conf_N_malentendu_Adv_mal_V_entendu, 0, nullptr, &messages::MessageConf_N_malentendu_Adv_mal_V_entendu)
VERBULE_TYPE(Conf_Nom_Lisse_Nom_Lice, 0, nullptr, &messages::MessageConf_Nom_Lisse_Nom_Lice)
VERBULE_TYPE(Conf_Nom_Par_N_Part, 0, nullptr, &messages::MessageConf_Nom_Par_N_Part)
VERBULE_TYPE(Conf_Num_Deux_MotPrepDe, 0, nullptr, &messages::MessageConf_Num_Deux_MotPrepDe)
VERBULE_TYPE(Conf_PDSimple_Ce_Pron_Ca, 0, nullptr, &messages::MessageConf_PDSimple_Ce_Pron_Ca)
VERBULE_TYPE(Conf_PDSuj_Ce_Clit_Se, 0, nullptr, &messages::MessageConf_PDSuj_Ce_Clit_Se)
VERBULE_TYPE(Conf_PDSuj_Ce_D_Son, 0, nullptr, &messages::MessageConf_PDSuj_Ce_D_Son)
VERBULE_TYPE(Conf_PD_Soi_Adv_Soit_Conj_Soit, 0, nullptr, &messages::MessageConf_PD_Soi_Adv_Soit_Conj_Soit)
VERBULE_TYPE(Conf_PPS_Nous_Vous, 0, nullptr, &messages::MessageConf_PPS_Nous_Vous)
VERBULE_TYPE(Conf_PPS_On_V_Avoir, 0, nullptr, &messages::MessageConf_PPS_On_V_Avoir)
VERBULE_TYPE(Conf_PPS_Tu_V_Etre, 0, nullptr, &messages::MessageConf_PPS_Tu_V_Etre)
VERBULE_TYPE(Conf_ParoGeneral, 0, nullptr, &messages::MessageConf_ParoGeneral)
VERBULE_TYPE(Conf_Plu_Plus, 0, nullptr, &messages::MessageConf_Plu_Plus)
VERBULE_TYPE(Conf_Prep_Apres_LP_Aupres, 0, nullptr, &messages::MessageConf_Prep_Apres_LP_Aupres)
VERBULE_TYPE(Conf_Prep_En_Adv_Ensuite, 0, nullptr, &messages::MessageConf_Prep_En_Adv_Ensuite)
VERBULE_TYPE(Conf_Prep_En_Prep_Envers, 0, nullptr, &messages::MessageConf_Prep_En_Prep_Envers)
VERBULE_TYPE(Conf_Prep_Par_LConj_Parce, 0, nullptr, &messages::MessageConf_Prep_Par_LConj_Parce)
VERBULE_TYPE(Conf_Prep_Sans_Clit_Se, 0, nullptr, &messages::MessageConf_Prep_Sans_Clit_Se)
VERBULE_TYPE(Conf_Prie_Pris, 0, nullptr, &messages::MessageConf_Prie_Pris)
VERBULE_TYPE(Conf_PronCa_Eliday_PronCe_Eliday, 0, nullptr, &messages::MessageConf_PronCa_Eliday_PronCe_Eliday)
VERBULE_TYPE(Conf_PronRel_Que_PronRel_Qui, 0, nullptr, &messages::MessageConf_PronRel_Que_PronRel_Qui)
VERBULE_TYPE(Conf_PronRel_Qui_Clit_LeEliday_QueEliday_PPS_Il, 0, nullptr, &messages::MessageConf_PronRel_Qui_Clit_LeEliday_QueEliday_PPS_Il)
VERBULE_TYPE(Conf_PronRel_Qui_Clit_LeNonEliday_QueEliday_PPS_Il, 0, nullptr, &messages::MessageConf_PronRel_Qui_Clit_LeNonEliday_QueEliday_PPS_Il)
VERBULE_TYPE(Conf_PronRel_Qui_PronRel_Que, 0, nullptr, &messages::MessageConf_PronRel_Qui_PronRel_Que)
VERBULE_TYPE(Conf_PronRel_Quoi_Conj_Quoique, 0, nullptr, &messages::MessageConf_PronRel_Quoi_Conj_Quoique)
VERBULE_TYPE(Conf_Pron_Ca_D_Son, 0, nullptr, &messages::MessageConf_Pron_Ca_D_Son)
VERBULE_TYPE(Conf_Pron_Ca_Pron_Ca, 0, nullptr, &messages::MessageConf_Pron_Ca_Pron_Ca)
VERBULE_TYPE(Conf_Pron_Celui_Deter_Ce, 0, nullptr, &messages::MessageConf_Pron_Celui_Deter_Ce)
VERBULE_TYPE(Conf_Pron_Celui_PDSuj_Ce, 0, nullptr, &messages::MessageConf_Pron_Celui_PDSuj_Ce)
VERBULE_TYPE(Conf_Pron_Chacun_Det_Chaque, 0, nullptr, &messages::MessageConf_Pron_Chacun_Det_Chaque)
VERBULE_TYPE(Conf_Pron_Ci_Adv_Si, 0, nullptr, &messages::MessageConf_Pron_Ci_Adv_Si)
VERBULE_TYPE(Conf_Pron_Ci_Conj_Si, 0, nullptr, &messages::MessageConf_Pron_Ci_Conj_Si)
VERBULE_TYPE(Conf_Pron_Dont_Adv_Donc, 0, nullptr, &messages::MessageConf_Pron_Dont_Adv_Donc)
VERBULE_TYPE(Conf_Pron_Dont_N_DonSensChose, 0, nullptr, &messages::MessageConf_Pron_Dont_N_DonSensChose)
VERBULE_TYPE(Conf_Pron_Dont_Pron_Que, 0, nullptr, &messages::MessageConf_Pron_Dont_Pron_Que)
VERBULE_TYPE(Conf_Pron_Tien_V_Tenir, 0, nullptr, &messages::MessageConf_Pron_Tien_V_Tenir)
VERBULE_TYPE(Conf_ProtoER_EE, 0, nullptr, &messages::MessageConf_ProtoER_EE)
VERBULE_TYPE(Conf_ProtoInfYER_V_VE, 0, nullptr, &messages::MessageConf_ProtoInfYER_V_VE)
VERBULE_TYPE(Conf_ProtoPartPres_Ent_Ant, 0, nullptr, &messages::MessageConf_ProtoPartPres_Ent_Ant)
VERBULE_TYPE(Conf_ProtoPartPres_C_Qu, 0, nullptr, &messages::MessageConf_ProtoPartPres_C_Qu)
VERBULE_TYPE(Conf_ProtoPartPres_Eant_Ent, 0, nullptr, &messages::MessageConf_ProtoPartPres_Eant_Ent)
VERBULE_TYPE(Conf_ProtoPartPres_G_Gu, 0, nullptr, &messages::MessageConf_ProtoPartPres_G_Gu)
VERBULE_TYPE(Conf_QuEn_Quand, 0, nullptr, &messages::MessageConf_QuEn_Quand)
VERBULE_TYPE(Conf_QuelQue_Quelque, 0, nullptr, &messages::MessageConf_QuelQue_Quelque)
VERBULE_TYPE(Conf_Quelque_QuelQue, 0, nullptr, &messages::MessageConf_Quelque_QuelQue)
VERBULE_TYPE(Conf_S_Il_On_Si_L_On, 0, nullptr, &messages::MessageConf_S_Il_On_Si_L_On)
VERBULE_TYPE(Conf_S_Il_Ont_Si_L_On, 0, nullptr, &messages::MessageConf_S_Il_Ont_Si_L_On)
VERBULE_TYPE(Conf_Ses_S_Est, 0, nullptr, &messages::MessageConf_Ses_S_Est)
VERBULE_TYPE(Conf_Si_Joint_Si, 0, nullptr, &messages::MessageConf_Si_Joint_Si)
VERBULE_TYPE(Conf_Si_Tenter_LocConjQue_SiTantEst, 0, nullptr, &messages::MessageConf_Si_Tenter_LocConjQue_SiTantEst)
VERBULE_TYPE(Conf_T_AOuAs_Ta, 0, nullptr, &messages::MessageConf_T_AOuAs_Ta)
VERBULE_TYPE(Conf_Ta_T_A, 0, nullptr, &messages::MessageConf_Ta_T_A)
VERBULE_TYPE(Conf_Tes_T_Est, 0, nullptr, &messages::MessageConf_Tes_T_Est)
VERBULE_TYPE(Conf_Ton_T_Ont, 0, nullptr, &messages::MessageConf_Ton_T_Ont)
VERBULE_TYPE(Conf_Touts_Tous, 0, nullptr, &messages::MessageConf_Touts_Tous)
VERBULE_TYPE(Conf_V_Abouter_V_Aboutir, 0, nullptr, &messages::MessageConf_V_Abouter_V_Aboutir)
VERBULE_TYPE(Conf_V_Affairer_V_Faire, 0, nullptr, &messages::MessageConf_V_Affairer_V_Faire)
VERBULE_TYPE(Conf_V_Afferer_V_Affairer, 0, nullptr, &messages::MessageConf_V_Afferer_V_Affairer)
VERBULE_TYPE(Conf_V_Affricher_V_Afficher, 0, nullptr, &messages::MessageConf_V_Affricher_V_Afficher)
VERBULE_TYPE(Conf_V_Aider_V_Avoir, 0, nullptr, &messages::MessageConf_V_Aider_V_Avoir)
VERBULE_TYPE(Conf_V_Ailler_V_Avoir, 0, nullptr, &messages::MessageConf_V_Ailler_V_Avoir)
VERBULE_TYPE(Conf_V_Ailler_V_Avoir_SubjPres, 0, nullptr, &messages::MessageConf_V_Ailler_V_Avoir_SubjPres)
VERBULE_TYPE(Conf_V_Aller_V_Avoir, 0, nullptr, &messages::MessageConf_V_Aller_V_Avoir)
VERBULE_TYPE(Conf_V_Arrete_N_Arete, 0, nullptr, &messages::MessageConf_V_Arrete_N_Arete)
VERBULE_TYPE(Conf_V_Attenter_V_Attendre, 0, nullptr, &messages::MessageConf_V_Attenter_V_Attendre)
VERBULE_TYPE(Conf_V_Attribuer_N_Attribut, 0, nullptr, &messages::MessageConf_V_Attribuer_N_Attribut)
VERBULE_TYPE(Conf_V_Avoir_Interj_Aie, 0, nullptr, &messages::MessageConf_V_Avoir_Interj_Aie)
VERBULE_TYPE(Conf_V_Avoir_MotPrepA, 0, nullptr, &messages::MessageConf_V_Avoir_MotPrepA)
VERBULE_TYPE(Conf_V_Avoir_PPS_On, 0, nullptr, &messages::MessageConf_V_Avoir_PPS_On)
VERBULE_TYPE(Conf_V_Avoir_V_Avoir, 0, nullptr, &messages::MessageConf_V_Avoir_V_Avoir)
VERBULE_TYPE(Conf_V_Avoir_V_Voir, 0, nullptr, &messages::MessageConf_V_Avoir_V_Voir)
VERBULE_TYPE(Conf_V_Butter_V_Buter, 0, nullptr, &messages::MessageConf_V_Butter_V_Buter)
VERBULE_TYPE(Conf_V_Choir_N_Choix, 0, nullptr, &messages::MessageConf_V_Choir_N_Choix)
VERBULE_TYPE(Conf_V_Competer_V_Competer, 0, nullptr, &messages::MessageConf_V_Competer_V_Competer)
VERBULE_TYPE(Conf_V_Confire_V_Confier, 0, nullptr, &messages::MessageConf_V_Confire_V_Confier)
VERBULE_TYPE(Conf_V_Conseiller_N_Conseiller, 0, nullptr, &messages::MessageConf_V_Conseiller_N_Conseiller)
VERBULE_TYPE(Conf_V_Conter_Adj_Content, 0, nullptr, &messages::MessageConf_V_Conter_Adj_Content)
VERBULE_TYPE(Conf_V_Conter_V_Compter, 0, nullptr, &messages::MessageConf_V_Conter_V_Compter)
VERBULE_TYPE(Conf_V_Convenir_V_Convaincre, 0, nullptr, &messages::MessageConf_V_Convenir_V_Convaincre)
VERBULE_TYPE(Conf_V_Croitre_N_Cru, 0, nullptr, &messages::MessageConf_V_Croitre_N_Cru)
VERBULE_TYPE(Conf_V_Croitre_V_Croire, 0, nullptr, &messages::MessageConf_V_Croitre_V_Croire)
VERBULE_TYPE(Conf_V_Defaire_N_Defi, 0, nullptr, &messages::MessageConf_V_Defaire_N_Defi)
VERBULE_TYPE(Conf_V_Dependre_N_Depens, 0, nullptr, &messages::MessageConf_V_Dependre_N_Depens)
VERBULE_TYPE(Conf_V_Ecrier_V_Ecrire, 0, nullptr, &messages::MessageConf_V_Ecrier_V_Ecrire)
VERBULE_TYPE(Conf_V_Emprunter_N_Empreinte, 0, nullptr, &messages::MessageConf_V_Emprunter_N_Empreinte)
VERBULE_TYPE(Conf_V_Emprunter_V_Empreindre, 0, nullptr, &messages::MessageConf_V_Emprunter_V_Empreindre)
VERBULE_TYPE(Conf_V_Enter_V_Entendre, 0, nullptr, &messages::MessageConf_V_Enter_V_Entendre)
VERBULE_TYPE(Conf_V_Enter_V_Entrer, 0, nullptr, &messages::MessageConf_V_Enter_V_Entrer)
VERBULE_TYPE(Conf_V_Entretenir_N_Entretien, 0, nullptr, &messages::MessageConf_V_Entretenir_N_Entretien)
VERBULE_TYPE(Conf_V_Envier_Clit_En, 0, nullptr, &messages::MessageConf_V_Envier_Clit_En)
VERBULE_TYPE(Conf_V_Etait_PP_Ete, 0, nullptr, &messages::MessageConf_V_Etait_PP_Ete)
VERBULE_TYPE(Conf_V_Etre_Adv_EstCeQue, 0, nullptr, &messages::MessageConf_V_Etre_Adv_EstCeQue)
VERBULE_TYPE(Conf_V_Etre_Adv_EstCeQue_Pron_IL, 0, nullptr, &messages::MessageConf_V_Etre_Adv_EstCeQue_Pron_IL)
VERBULE_TYPE(Conf_V_Etre_D_Son, 0, nullptr, &messages::MessageConf_V_Etre_D_Son)
VERBULE_TYPE(Conf_V_Etre_V_Etendre, 0, nullptr, &messages::MessageConf_V_Etre_V_Etendre)
VERBULE_TYPE(Conf_V_Etre_V_Savoir, 0, nullptr, &messages::MessageConf_V_Etre_V_Savoir)
VERBULE_TYPE(Conf_V_Failler_V_Falloir, 0, nullptr, &messages::MessageConf_V_Failler_V_Falloir)
VERBULE_TYPE(Conf_V_Faire_N_Fait, 0, nullptr, &messages::MessageConf_V_Faire_N_Fait)
VERBULE_TYPE(Conf_V_Faire_V_Fier, 0, nullptr, &messages::MessageConf_V_Faire_V_Fier)
VERBULE_TYPE(Conf_V_Falloir_Adj_Faux, 0, nullptr, &messages::MessageConf_V_Falloir_Adj_Faux)
VERBULE_TYPE(Conf_V_Falloir_V_Valoir, 0, nullptr, &messages::MessageConf_V_Falloir_V_Valoir)
VERBULE_TYPE(Conf_V_Fonder_V_Fondre, 0, nullptr, &messages::MessageConf_V_Fonder_V_Fondre)
VERBULE_TYPE(Conf_V_Fusse_V_FutCe, 0, nullptr, &messages::MessageConf_V_Fusse_V_FutCe)
VERBULE_TYPE(Conf_V_Garantir_N_Garantie, 0, nullptr, &messages::MessageConf_V_Garantir_N_Garantie)
VERBULE_TYPE(Conf_V_Luire_Clit_Lui, 0, nullptr, &messages::MessageConf_V_Luire_Clit_Lui)
VERBULE_TYPE(Conf_V_Magner_V_Manger, 0, nullptr, &messages::MessageConf_V_Magner_V_Manger)
VERBULE_TYPE(Conf_V_Maintenir_N_Maintien, 0, nullptr, &messages::MessageConf_V_Maintenir_N_Maintien)
VERBULE_TYPE(Conf_V_Marcher_N_Marchand, 0, nullptr, &messages::MessageConf_V_Marcher_N_Marchand)
VERBULE_TYPE(Conf_V_Marcher_N_Marchay, 0, nullptr, &messages::MessageConf_V_Marcher_N_Marchay)
VERBULE_TYPE(Conf_V_Marier_N_Mari1, 0, nullptr, &messages::MessageConf_V_Marier_N_Mari1)
VERBULE_TYPE(Conf_V_Mettre_Conj_Mais, 0, nullptr, &messages::MessageConf_V_Mettre_Conj_Mais)
VERBULE_TYPE(Conf_V_Mettre_Nom_Mets, 0, nullptr, &messages::MessageConf_V_Mettre_Nom_Mets)
VERBULE_TYPE(Conf_V_Montrer_N_Montant, 0, nullptr, &messages::MessageConf_V_Montrer_N_Montant)
VERBULE_TYPE(Conf_V_Mouvoir_Clit_Me, 0, nullptr, &messages::MessageConf_V_Mouvoir_Clit_Me)
VERBULE_TYPE(Conf_V_Pallier_N_Palier, 0, nullptr, &messages::MessageConf_V_Pallier_N_Palier)
VERBULE_TYPE(Conf_V_Pauser_V_Poser, 0, nullptr, &messages::MessageConf_V_Pauser_V_Poser)
VERBULE_TYPE(Conf_V_Pecher_N_Peche_SensVice, 0, nullptr, &messages::MessageConf_V_Pecher_N_Peche_SensVice)
VERBULE_TYPE(Conf_V_Penser_N_Pensee, 0, nullptr, &messages::MessageConf_V_Penser_N_Pensee)
VERBULE_TYPE(Conf_V_Plaire_AdvCompar_Plus_AdvNeg_Plus_LD_Plus, 0, nullptr, &messages::MessageConf_V_Plaire_AdvCompar_Plus_AdvNeg_Plus_LD_Plus)
VERBULE_TYPE(Conf_V_Pondre_N_Pont, 0, nullptr, &messages::MessageConf_V_Pondre_N_Pont)
VERBULE_TYPE(Conf_V_Pourvoir_V_Pouvoir, 0, nullptr, &messages::MessageConf_V_Pourvoir_V_Pouvoir)
VERBULE_TYPE(Conf_V_Pouvoir_Adv_PeutEtre, 0, nullptr, &messages::MessageConf_V_Pouvoir_Adv_PeutEtre)
VERBULE_TYPE(Conf_V_Pouvoir_Conj_Puisque, 0, nullptr, &messages::MessageConf_V_Pouvoir_Conj_Puisque)
VERBULE_TYPE(Conf_V_Pouvoir_LD_Peu, 0, nullptr, &messages::MessageConf_V_Pouvoir_LD_Peu)
VERBULE_TYPE(Conf_V_Precedere_Adj_Precedent, 0, nullptr, &messages::MessageConf_V_Precedere_Adj_Precedent)
VERBULE_TYPE(Conf_V_Prendre_N_Prix, 0, nullptr, &messages::MessageConf_V_Prendre_N_Prix)
VERBULE_TYPE(Conf_V_Prendre_V_Prier, 0, nullptr, &messages::MessageConf_V_Prendre_V_Prier)
VERBULE_TYPE(Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc, 0, nullptr, &messages::MessageConf_V_RaperSansAccCirc_V_RaperAvecAccCirc)
VERBULE_TYPE(Conf_V_Reboire_N_Rebut, 0, nullptr, &messages::MessageConf_V_Reboire_N_Rebut)
VERBULE_TYPE(Conf_V_Remordre_N_Remords, 0, nullptr, &messages::MessageConf_V_Remordre_N_Remords)
VERBULE_TYPE(Conf_V_Renter_V_Rentrer, 0, nullptr, &messages::MessageConf_V_Renter_V_Rentrer)
VERBULE_TYPE(Conf_V_Soutenir_N_Soutien, 0, nullptr, &messages::MessageConf_V_Soutenir_N_Soutien)
VERBULE_TYPE(Conf_V_Suspendre_N_Suspens, 0, nullptr, &messages::MessageConf_V_Suspendre_N_Suspens)
VERBULE_TYPE(Conf_V_Valoir_V_Falloir, 0, nullptr, &messages::MessageConf_V_Valoir_V_Falloir)
VERBULE_TYPE(Conf_V_Vanter_V_Venter, 0, nullptr, &messages::MessageConf_V_Vanter_V_Venter)
VERBULE_TYPE(Conf_V_Venter_V_Vanter, 0, nullptr, &messages::MessageConf_V_Venter_V_Vanter)
VERBULE_TYPE(Conf_V_Voiler_V_Voila_Prep_Voila, 0, nullptr, &messages::MessageConf_V_Voiler_V_Voila_Prep_Voila)
VERBULE_TYPE(Conf_V_Voir_Conj_Voire, 0, nullptr, &messages::MessageConf_V_Voir_Conj_Voire)
VERBULE_TYPE(Conf_V_Voir_N_Fois, 0, nullptr, &messages::MessageConf_V_Voir_N_Fois)
VERBULE_TYPE(Conf_V_Vouloir_V_Veiller, 0, nullptr, &messages::MessageConf_V_Vouloir_V_Veiller)
VERBULE_TYPE(Conf_Vise_Versa_Vice_Versa, 0, nullptr, &messages::MessageConf_Vise_Versa_Vice_Versa)
VERBULE_TYPE(Conjug_1rePP_Ons, 0, nullptr, &messages::MessageConjug_1rePP_Ons)
VERBULE_TYPE(Conjug_2ePP_Ez, 0, nullptr, &messages::MessageConjug_2ePP_Ez)
VERBULE_TYPE(Conjug_2ePP_Ez_PasEr, 0, nullptr, &messages::MessageConjug_2ePP_Ez_PasEr)
VERBULE_TYPE(Conjug_2ePP_Ez_PasPP_1erGroupe, 0, nullptr, &messages::MessageConjug_2ePP_Ez_PasPP_1erGroupe)
VERBULE_TYPE(Conjug_3ePP_PasInfEnMettre, 0, nullptr, &messages::MessageConjug_3ePP_PasInfEnMettre)
VERBULE_TYPE(Conjug_Avoir_Ai_Ait, 0, nullptr, &messages::MessageConjug_Avoir_Ai_Ait)
VERBULE_TYPE(Conjug_Benir_PP, 0, nullptr, &messages::MessageConjug_Benir_PP)
VERBULE_TYPE(Conjug_Conditionnel_AvecAttr, 0, &actions::AccordeAuCond, &messages::MessageConjug_Conditionnel_AvecAttr)
VERBULE_TYPE(Conjug_Conditionnel_CtxNeg, 0, &actions::AccordeAuCond, &messages::MessageConjug_Conditionnel_CtxNeg)
VERBULE_TYPE(Conjug_Conditionnel_Regime, 0, &actions::AccordeAuCond, &messages::MessageConjug_Conditionnel_Regime)
VERBULE_TYPE(Conjug_ConfGeneral, 0, nullptr, &messages::MessageConjug_ConfGeneral)
VERBULE_TYPE(Conjug_Futur1rePS, 0, nullptr, &messages::MessageConjug_Futur1rePS)
VERBULE_TYPE(Conjug_IS_IT_PasIE, 0, nullptr, &messages::MessageConjug_IS_IT_PasIE)
VERBULE_TYPE(Conjug_Imparfait, 0, nullptr, &messages::MessageConjug_Imparfait)
VERBULE_TYPE(Conjug_Imperatif2ePS, 0, nullptr, &messages::MessageConjug_Imperatif2ePS)
VERBULE_TYPE(Conjug_Imperatif_PasPP_2eGroupe, 0, nullptr, &messages::MessageConjug_Imperatif_PasPP_2eGroupe)
VERBULE_TYPE(Conjug_Imperatif_YonsPasYions, 0, nullptr, &messages::MessageConjug_Imperatif_YonsPasYions)
VERBULE_TYPE(Conjug_Indicatif_AvecAttr, 0, &actions::AccordeALIndicSelonMode, &messages::MessageConjug_Indicatif_AvecAttr)
VERBULE_TYPE(Conjug_Indicatif_CtxConvenir, 0, &actions::AccordeALIndicSelonMode, &messages::MessageConjug_Indicatif_CtxConvenir)
VERBULE_TYPE(Conjug_Indicatif_Regime, 0, &actions::AccordeALIndicSelonMode, &messages::MessageConjug_Indicatif_Regime)
VERBULE_TYPE(Conjug_Infinitif, 0, nullptr, &messages::MessageConjug_Infinitif)
VERBULE_TYPE(Conjug_Infinitif_PasEz, 0, nullptr, &messages::MessageConjug_Infinitif_PasEz)
VERBULE_TYPE(Conjug_Infinitif_PasPP_1erGroupe, 0, nullptr, &messages::MessageConjug_Infinitif_PasPP_1erGroupe)
VERBULE_TYPE(Conjug_Infinitif_PasPasseSimpleIrent, 0, nullptr, &messages::MessageConjug_Infinitif_PasPasseSimpleIrent)
VERBULE_TYPE(Conjug_Infinitif_PasSubjEnMette, 0, nullptr, &messages::MessageConjug_Infinitif_PasSubjEnMette)
VERBULE_TYPE(Conjug_OYE_OIE, 0, nullptr, &messages::MessageConjug_OYE_OIE)
VERBULE_TYPE(Conjug_Ouvrir_ConfOuvrer, 0, &actions::RemplaceParOuvrir, &messages::MessageConjug_Ouvrir_ConfOuvrer)
VERBULE_TYPE(Conjug_PP, 0, nullptr, &messages::MessageConjug_PP)
VERBULE_TYPE(Conjug_PPPlur_PasEnt, 0, nullptr, &messages::MessageConjug_PPPlur_PasEnt)
VERBULE_TYPE(Conjug_PP_Cree, 0, nullptr, &messages::MessageConjug_PP_Cree)
VERBULE_TYPE(Conjug_PP_EE_Accent, 0, nullptr, &messages::MessageConjug_PP_EE_Accent)
VERBULE_TYPE(Conjug_PP_EnT_PasEnS, 0, nullptr, &messages::MessageConjug_PP_EnT_PasEnS)
VERBULE_TYPE(Conjug_PP_PasEz, 0, nullptr, &messages::MessageConjug_PP_PasEz)
VERBULE_TYPE(Conjug_PP_PasInfEr, 0, nullptr, &messages::MessageConjug_PP_PasInfEr)
VERBULE_TYPE(Conjug_PP_PasVConjug_2eOu3eGroupe, 0, nullptr, &messages::MessageConjug_PP_PasVConjug_2eOu3eGroupe)
VERBULE_TYPE(Conjug_PartPresTerminaisonAdjectivale, 0, nullptr, &messages::MessageConjug_PartPresTerminaisonAdjectivale)
VERBULE_TYPE(Conjug_PartPres_Pas3ePP, 0, nullptr, &messages::MessageConjug_PartPres_Pas3ePP)
VERBULE_TYPE(Conjug_PartPres_PasEnt, 0, nullptr, &messages::MessageConjug_PartPres_PasEnt)
VERBULE_TYPE(Conjug_PartPres_PasYent, 0, nullptr, &messages::MessageConjug_PartPres_PasYent)
VERBULE_TYPE(Conjug_PasseSimple_3ePP, 0, nullptr, &messages::MessageConjug_PasseSimple_3ePP)
VERBULE_TYPE(Conjug_PelteEtc, 0, nullptr, &messages::MessageConjug_PelteEtc)
VERBULE_TYPE(Conjug_Present2ePS_PasPPEnTS, 0, nullptr, &messages::MessageConjug_Present2ePS_PasPPEnTS)
VERBULE_TYPE(Conjug_Subjonctif, 0, &actions::AccordeAuSubj, &messages::MessageConjug_Subjonctif)
VERBULE_TYPE(Conjug_SubjonctifOuConditionnel_AvecAttr, 0, &actions::AccordeAuSubj, &messages::MessageConjug_SubjonctifOuConditionnel_AvecAttr)
VERBULE_TYPE(Conjug_SubjonctifOuConditionnel_CtxNeg, 0, &actions::AccordeAuSubj, &messages::MessageConjug_SubjonctifOuConditionnel_CtxNeg)
VERBULE_TYPE(Conjug_SubjonctifOuConditionnel_Regime, 0, &actions::AccordeAuSubj, &messages::MessageConjug_SubjonctifOuConditionnel_Regime)
VERBULE_TYPE(Conjug_SubjonctifPresent_PasImparfait, 0, &actions::AccordeAuSubjPresent, &messages::MessageConjug_SubjonctifPresent_PasImparfait)
VERBULE_TYPE(Conjug_Subjonctif_AvecAttr, 0, &actions::AccordeAuSubj, &messages::MessageConjug_Subjonctif_AvecAttr)
VERBULE_TYPE(Conjug_Subjonctif_CtxConvenir, 0, &actions::AccordeAuSubj, &messages::MessageConjug_Subjonctif_CtxConvenir)
VERBULE_TYPE(Conjug_Subjonctif_CtxImper, 0, &actions::AccordeAuSubj, &messages::MessageConjug_Subjonctif_CtxImper)
VERBULE_TYPE(Conjug_Subjonctif_CtxInterro, 0, &actions::AccordeAuSubj, &messages::MessageConjug_Subjonctif_CtxInterro)
VERBULE_TYPE(Conjug_Subjonctif_CtxNeg, 0, &actions::AccordeAuSubj, &messages::MessageConjug_Subjonctif_CtxNeg)
VERBULE_TYPE(Conjug_Subjonctif_CtxNeg_Savoir, 0, &actions::AccordeAuSubj, &messages::MessageConjug_Subjonctif_CtxNeg_Savoir)
VERBULE_TYPE(Conjug_Subjonctif_PasImperatif_Savoir, 0, nullptr, &messages::MessageConjug_Subjonctif_PasImperatif_Savoir)
VERBULE_TYPE(Conjug_Subjonctif_Regime, 0, &actions::AccordeAuSubj, &messages::MessageConjug_Subjonctif_Regime)
VERBULE_TYPE(Conjug_Subjonctif_TenirACeQue, 0, &actions::AccordeAuSubj, &messages::MessageConjug_Subjonctif_TenirACeQue)
VERBULE_TYPE(Erreur_Abrev, 0, nullptr, &messages::MessageErreur_Abrev)
VERBULE_TYPE(Erreur_Accent, 0, nullptr, &messages::MessageErreur_Accent)
VERBULE_TYPE(Erreur_AccordImpertinent, 0, nullptr, &messages::MessageErreur_AccordImpertinent)
VERBULE_TYPE(Erreur_Anglicisme, 0, nullptr, &messages::MessageErreur_Anglicisme)
VERBULE_TYPE(Erreur_ApostropheVx, 0, nullptr, &messages::MessageErreur_ApostropheVx)
VERBULE_TYPE(Erreur_Casse, 0, nullptr, &messages::MessageErreur_Casse)
VERBULE_TYPE(Erreur_Espace, 0, nullptr, &messages::MessageErreur_Espace)
VERBULE_TYPE(Erreur_General, 0, nullptr, &messages::MessageErreur_General)
VERBULE_TYPE(Erreur_Graphie, 0, nullptr, &messages::MessageErreur_Graphie)
VERBULE_TYPE(Erreur_Lex, 0, nullptr, &messages::MessageErreur_Lex)
VERBULE_TYPE(Erreur_MauvaisUsagePlur, 0, nullptr, &messages::MessageErreur_MauvaisUsagePlur)
VERBULE_TYPE(Erreur_Morpho, 0, nullptr, &messages::MessageErreur_Morpho)
VERBULE_TYPE(Erreur_Oral, 0, nullptr, &messages::MessageErreur_Oral)
VERBULE_TYPE(Erreur_PonctErronee, 0, nullptr, &messages::MessageErreur_PonctErronee)
VERBULE_TYPE(Erreur_PrepVoiciOral, 0, nullptr, &messages::MessageErreur_PrepVoiciOral)
VERBULE_TYPE(Erreur_QuelquesMorpho, 0, nullptr, &messages::MessageErreur_QuelquesMorpho)
VERBULE_TYPE(Erreur_QuelquesOral, 0, nullptr, &messages::MessageErreur_QuelquesOral)
VERBULE_TYPE(Erreur_TDU, 0, nullptr, &messages::MessageErreur_TDU)
VERBULE_TYPE(Erreur_TDUEnTrop, 0, nullptr, &messages::MessageErreur_TDUEnTrop)
VERBULE_TYPE(Erreur_TDUManquant, 0, nullptr, &messages::MessageErreur_TDUManquant)
VERBULE_TYPE(Euphonie_Adj_Fautive, 0, &actions::NElidePas, &messages::MessageEuphonie_Adj_Fautive)
VERBULE_TYPE(Euphonie_ElisionJeFam, 0, &actions::NElidePas, &messages::MessageEuphonie_ElisionJeFam)
VERBULE_TYPE(Euphonie_EnT_Fautive, 0, &actions::NElidePas, &messages::MessageEuphonie_EnT_Fautive)
VERBULE_TYPE(Euphonie_EnT_Fautive_SansTDU, 0, &actions::NElidePas, &messages::MessageEuphonie_EnT_Fautive_SansTDU)
VERBULE_TYPE(Euphonie_EnT_Fautive_VerbeFinitParTouD, 0, &actions::NElidePas, &messages::MessageEuphonie_EnT_Fautive_VerbeFinitParTouD)
VERBULE_TYPE(Euphonie_EnT_Requise, 0, &actions::Elide, &messages::MessageEuphonie_EnT_Requise)
VERBULE_TYPE(Euphonie_Fautive, 0, &actions::NElidePas, &messages::MessageEuphonie_Fautive)
VERBULE_TYPE(Euphonie_Fem_Fautive, 0, &actions::NElidePas, &messages::MessageEuphonie_Fem_Fautive)
VERBULE_TYPE(Euphonie_Fem_Requise, 0, &actions::Elide, &messages::MessageEuphonie_Fem_Requise)
VERBULE_TYPE(Euphonie_Imperatif_S_Fautif, 0, &actions::NElidePas, &messages::MessageEuphonie_Imperatif_S_Fautif)
VERBULE_TYPE(Euphonie_Imperatif_S_Fautif_DevantEN, 0, &actions::NElidePas, &messages::MessageEuphonie_Imperatif_S_Fautif_DevantEN)
VERBULE_TYPE(Euphonie_Imperatif_S_Fautif_NonLiay, 0, &actions::NElidePas, &messages::MessageEuphonie_Imperatif_S_Fautif_NonLiay)
VERBULE_TYPE(Euphonie_Imperatif_S_Requise, 0, &actions::Elide, &messages::MessageEuphonie_Imperatif_S_Requise)
VERBULE_TYPE(Euphonie_Imperatif_S_SansTDU, 0, nullptr, &messages::MessageEuphonie_Imperatif_S_SansTDU)
VERBULE_TYPE(Euphonie_Masc_Fautive, 0, &actions::NElidePas, &messages::MessageEuphonie_Masc_Fautive)
VERBULE_TYPE(Euphonie_Masc_Requise, 0, &actions::Elide, &messages::MessageEuphonie_Masc_Requise)
VERBULE_TYPE(Euphonie_VerbeEnE_AccentSelonRectif, 0, &actions::AppliqueGraphieSelonRectification, &messages::MessageEuphonie_VerbeEnE_AccentSelonRectif)
VERBULE_TYPE(Euphonie_VerbeEnE_Euphonise, 0, &actions::AppliqueGraphieSelonRectification, &messages::MessageEuphonie_VerbeEnE_Euphonise)
VERBULE_TYPE(Euphonie_VerbeEnE_Fautive, 0, &actions::NElidePas, &messages::MessageEuphonie_VerbeEnE_Fautive)
VERBULE_TYPE(Euphonie_VerbeEnE_Fautive_Mode, 0, &actions::NElidePas, &messages::MessageEuphonie_VerbeEnE_Fautive_Mode)
VERBULE_TYPE(Flexion_FormeFautive, 0, nullptr, &messages::MessageFlexion_FormeFautive)
VERBULE_TYPE(MotsManquants_General_Apres, 0, &actions::MetsEtatJointAGaucheFixe, &messages::MessageMotsManquants_General_Apres)
VERBULE_TYPE(MotsManquants_General_Devant, 0, &actions::MetsEtatJointADroiteFixe, &messages::MessageMotsManquants_General_Apres)
VERBULE_TYPE(MotsManquants_La_ALaSuite, kDrapeauSansCorrection, nullptr, &messages::MessageMotsManquants_La_ALaSuite)
VERBULE_TYPE(MotsManquants_Ne, 0, &actions::AjouteNe, &messages::MessageMotsManquants_Ne)
VERBULE_TYPE(MotsManquants_Ne_AvantFalloirSansSujet, 0, &actions::AjouteNe, &messages::MessageMotsManquants_Ne_AvantFalloirSansSujet)
VERBULE_TYPE(MotsManquants_Ne_Fam, 0, &actions::AjouteNe, &messages::MessageMotsManquants_Ne_Fam)
VERBULE_TYPE(MotsManquants_Ne_Fam_MalgreReglageTolerance, kDrapeauSansCorrection, nullptr, &messages::MessageMotsManquants_Ne_Fam_MalgreReglageTolerance)
VERBULE_TYPE(MotsManquants_Ne_MalgreReglageTolerance, kDrapeauSansCorrection, nullptr, &messages::MessageMotsManquants_Ne_MalgreReglageTolerance)
VERBULE_TYPE(MotsManquants_Ne_PourquoiPas, kDrapeauSansCorrection, nullptr, &messages::MessageMotsManquants_Ne_PourquoiPas)
VERBULE_TYPE(MotsManquants_Negation, kDrapeauSansCorrection, nullptr, &messages::MessageMotsManquants_Negation)
VERBULE_TYPE(MotsManquants_PronomSiPasImperatif, kDrapeauSansCorrection, nullptr, &messages::MessageMotsManquants_PronomSiPasImperatif)
VERBULE_TYPE(MotsSuperflus_CeVendrediProchain, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_CeVendrediProchain)
VERBULE_TYPE(MotsSuperflus_ClitYRedondant, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_ClitYRedondant)
VERBULE_TYPE(MotsSuperflus_De_DeSNSurPron, 0, &actions::MarqueJointAGauche, &messages::MessageMotsSuperflus_De_DeSNSurPron)
VERBULE_TYPE(MotsSuperflus_De_DeSNSurPronEn, 0, &actions::MarqueJointAGauche, &messages::MessageMotsSuperflus_De_DeSNSurPronEn)
VERBULE_TYPE(MotsSuperflus_De_NEutEteDeQqch, 0, &actions::MarqueJointAGauche, &messages::MessageMotsSuperflus_De_NEutEteDeQqch)
VERBULE_TYPE(MotsSuperflus_Det_ApresLocPrepDet, 0, &actions::SupprimeDetApresLocution, &messages::MessageMotsSuperflus_Det_ApresLocPrepDet)
VERBULE_TYPE(MotsSuperflus_Det_DateEnteteDeLettre, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_Det_DateEnteteDeLettre)
VERBULE_TYPE(MotsSuperflus_Det_MalPlacayDansDate1, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_Det_MalPlacayDansDate1)
VERBULE_TYPE(MotsSuperflus_Det_MalPlacayDansDate2, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_Det_MalPlacayDansDate2)
VERBULE_TYPE(MotsSuperflus_Doublon, 0, &actions::MarqueJointAGauche, &messages::MessageMotsSuperflus_Doublon)
VERBULE_TYPE(MotsSuperflus_Doublon_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessageMotsSuperflus_Doublon_Alerte)
VERBULE_TYPE(MotsSuperflus_Doublon_DansListe, kDrapeauSansCorrection, nullptr, &messages::MessageMotsSuperflus_Doublon_DansListe)
VERBULE_TYPE(MotsSuperflus_Doublon_Que, 0, &actions::MarqueJointAGauche, &messages::MessageMotsSuperflus_Doublon_Que)
VERBULE_TYPE(MotsSuperflus_Doublon_Que_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessageMotsSuperflus_Doublon_Que_Alerte)
VERBULE_TYPE(MotsSuperflus_EstCeQue_InterroIndir, 0, &actions::MarqueJointAGauche, &messages::MessageMotsSuperflus_EstCeQue_InterroIndir)
VERBULE_TYPE(MotsSuperflus_Et_DansNombre, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_Et_DansNombre)
VERBULE_TYPE(MotsSuperflus_Haplologie, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_Haplologie)
VERBULE_TYPE(MotsSuperflus_Il, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_Il)
VERBULE_TYPE(MotsSuperflus_NP_AppelDeLettre, 0, &actions::SupprimeNomPropreAppelDeLettre, &messages::MessageMotsSuperflus_NP_AppelDeLettre)
VERBULE_TYPE(MotsSuperflus_Ne, 0, &actions::MarqueJointAGauche, &messages::MessageMotsSuperflus_Ne)
VERBULE_TYPE(MotsSuperflus_Ne_SansNe, kDrapeauSansCorrection, nullptr, &messages::MessageMotsSuperflus_Ne_SansNe)
VERBULE_TYPE(MotsSuperflus_PPSRepriseSuj, 0, &actions::MarqueJointAGauche, &messages::MessageMotsSuperflus_PPSRepriseSuj)
VERBULE_TYPE(MotsSuperflus_Pas_RedondantAvecNi, 0, &actions::MarqueJointAGauche, &messages::MessageMotsSuperflus_Pas_RedondantAvecNi)
VERBULE_TYPE(MotsSuperflus_PendantDurant, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_PendantDurant)
VERBULE_TYPE(MotsSuperflus_PrepA, 0, &actions::MarqueJointAGauche, &messages::MessageMotsSuperflus_PrepA)
VERBULE_TYPE(MotsSuperflus_PrepA_SNTemporel, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_PrepA_SNTemporel)
VERBULE_TYPE(MotsSuperflus_SymboleDollar_CAD, 0, &actions::SupprimeSymboleDollar, &messages::MessageMotsSuperflus_SymboleDollar_CAD)
VERBULE_TYPE(MotsSuperflus_Tout_TousLesQuatreN, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_Tout_TousLesQuatreN)
VERBULE_TYPE(MotsSuperflus_Tu_TuViensTu, 0, &actions::MarqueJointADroite, &messages::MessageAlerteQuebecFamJePeuxTu)
VERBULE_TYPE(MotsSuperflus_VilleX, 0, &actions::MarqueJointADroite, &messages::MessageMotsSuperflus_VilleX)
VERBULE_TYPE(OrdreDesMots_ClitEn, 0, &actions::DeplaceClitique, &messages::MessageOrdreDesMots_ClitEn)
VERBULE_TYPE(OrdreDesMots_DetDeLaDate, 0, &actions::DeplaceDetDeLaDate, &messages::MessageOrdreDesMots_DetDeLaDate)
VERBULE_TYPE(OrdreDesMots_LucSEstEnAllay, 0, &actions::DeplaceClitique, &messages::MessageOrdreDesMots_LucSEstEnAllay)
VERBULE_TYPE(Ortho_ASSIONS_ATIONS, 0, nullptr, &messages::MessageOrtho_ASSIONS_ATIONS)
VERBULE_TYPE(Ortho_AbrevAEviter, 0, nullptr, &messages::MessageOrtho_AbrevAEviter)
VERBULE_TYPE(Ortho_AbrevHeure, 0, nullptr, &messages::MessageOrtho_AbrevHeure)
VERBULE_TYPE(Ortho_Abrev_PointDeTrop, 0, nullptr, &messages::MessageOrtho_Abrev_PointDeTrop)
VERBULE_TYPE(Ortho_Abrev_PointRequis, 0, nullptr, &messages::MessageOrtho_Abrev_PointRequis)
VERBULE_TYPE(Ortho_Abrev_PointsRequis, 0, nullptr, &messages::MessageOrtho_Abrev_PointsRequis)
VERBULE_TYPE(Ortho_Abrev_UnSeulPoint, 0, nullptr, &messages::MessageOrtho_Abrev_UnSeulPoint)
VERBULE_TYPE(Ortho_Accent, 0, nullptr, &messages::MessageOrtho_Accent)
VERBULE_TYPE(Ortho_AccentSurA, 0, nullptr, &messages::MessageOrtho_AccentSurA)
VERBULE_TYPE(Ortho_AccentSurMajus, 0, nullptr, &messages::MessageOrtho_AccentSurMajus)
VERBULE_TYPE(Ortho_CedilleDeTrop, 0, nullptr, &messages::MessageOrtho_CedilleDeTrop)
VERBULE_TYPE(Ortho_CedilleIncorrecte, 0, nullptr, &messages::MessageOrtho_CedilleIncorrecte)
VERBULE_TYPE(Ortho_CedilleRequise, 0, nullptr, &messages::MessageOrtho_CedilleRequise)
VERBULE_TYPE(Ortho_CedilleRequise_Ca, 0, nullptr, &messages::MessageOrtho_CedilleRequise_Ca)
VERBULE_TYPE(Ortho_E_Final_Nom, 0, nullptr, &messages::MessageOrtho_E_Final_Nom)
VERBULE_TYPE(Ortho_ElisionRequiseDansCtx, 0, nullptr, &messages::MessageOrtho_ElisionRequiseDansCtx)
VERBULE_TYPE(Ortho_Elision_Chaque, 0, nullptr, &messages::MessageOrtho_Elision_Chaque)
VERBULE_TYPE(Ortho_Elision_Presque, 0, nullptr, &messages::MessageOrtho_Elision_Presque)
VERBULE_TYPE(Ortho_Elision_Quelque, 0, nullptr, &messages::MessageOrtho_Elision_Quelque)
VERBULE_TYPE(Ortho_General_Expression, 0, nullptr, &messages::MessageOrtho_General_Expression)
VERBULE_TYPE(Ortho_Himalaya, 0, nullptr, &messages::MessageOrtho_Himalaya)
VERBULE_TYPE(Ortho_II_Il, 0, nullptr, &messages::MessageOrtho_II_Il)
VERBULE_TYPE(Ortho_LigatureIncorrecte, 0, nullptr, &messages::MessageOrtho_LigatureIncorrecte)
VERBULE_TYPE(Ortho_LigatureRequise, 0, nullptr, &messages::MessageOrtho_LigatureRequise)
VERBULE_TYPE(Ortho_MotInconnu, kDrapeauSansCorrection, nullptr, &messages::MessageOrtho_MotInconnu)
VERBULE_TYPE(Ortho_MotInconnuIdentificateur, kDrapeauSansCorrection, nullptr, &messages::MessageOrtho_MotInconnuIdentificateur)
VERBULE_TYPE(Ortho_MotInconnuPrefixe, kDrapeauSansCorrection, nullptr, &messages::MessageOrtho_MotInconnuPrefixe)
VERBULE_TYPE(Ortho_NomOuPrenom, 0, nullptr, &messages::MessageOrtho_NomOuPrenom)
VERBULE_TYPE(Ortho_NumeralMalAbrege, 0, nullptr, &messages::MessageOrtho_NumeralMalAbrege)
VERBULE_TYPE(Ortho_NumeralMalAbregeTolerable, 0, nullptr, &messages::MessageOrtho_NumeralMalAbregeTolerable)
VERBULE_TYPE(Ortho_Rectif, 0, &actions::AppliqueChoixRectification, &messages::MessageOrtho_Rectif)
VERBULE_TYPE(Ortho_TDUDeTrop, 0, nullptr, &messages::MessageOrtho_TDUDeTrop)
VERBULE_TYPE(Ortho_TDUIncorrects, 0, nullptr, &messages::MessageOrtho_TDUIncorrects)
VERBULE_TYPE(Ortho_TDURequis, 0, nullptr, &messages::MessageOrtho_TDURequis)
VERBULE_TYPE(Ortho_TIONS_SSION, 0, nullptr, &messages::MessageOrtho_TIONS_SSION)
VERBULE_TYPE(Ortho_TildeDeTrop, 0, nullptr, &messages::MessageOrtho_TildeDeTrop)
VERBULE_TYPE(Ortho_TildeIncorrect, 0, nullptr, &messages::MessageOrtho_TildeIncorrect)
VERBULE_TYPE(Ortho_TildeRequis, 0, nullptr, &messages::MessageOrtho_TildeRequis)
VERBULE_TYPE(Ortho_TremaDeTrop, 0, nullptr, &messages::MessageOrtho_TremaDeTrop)
VERBULE_TYPE(Ortho_TremaIncorrect, 0, nullptr, &messages::MessageOrtho_TremaIncorrect)
VERBULE_TYPE(Ortho_TremaRequis, 0, nullptr, &messages::MessageOrtho_TremaRequis)
VERBULE_TYPE(Pleonasme_General, kDrapeauSansCorrection, nullptr, &messages::MessagePleonasme_General)
VERBULE_TYPE(Pleonasme_General_Mineur, kDrapeauSansCorrection, nullptr, &messages::MessagePleonasme_General_Mineur)
VERBULE_TYPE(Pleonasme_SensFilleInclutSensMere, kDrapeauSansCorrection, nullptr, &messages::MessagePleonasme_SensFilleInclutSensMere)
VERBULE_TYPE(Pleonasme_SensFilleInclutSensMere_Mineur, kDrapeauSansCorrection, nullptr, &messages::MessagePleonasme_SensFilleInclutSensMere_Mineur)
VERBULE_TYPE(Pleonasme_SensMereInclutSensFille, kDrapeauSansCorrection, nullptr, &messages::MessagePleonasme_SensMereInclutSensFille)
VERBULE_TYPE(Pleonasme_SensMereInclutSensFille_Mineur, kDrapeauSansCorrection, nullptr, &messages::MessagePleonasme_SensMereInclutSensFille_Mineur)
VERBULE_TYPE(Pluriel_ChevalsJournals, 0, nullptr, &messages::MessagePluriel_ChevalsJournals)
VERBULE_TYPE(Pluriel_MotCompose_DernierMotAvecS, 0, nullptr, &messages::MessagePluriel_MotCompose_DernierMotAvecS)
VERBULE_TYPE(Pluriel_MotCompose_PremierMotAvecS, 0, nullptr, &messages::MessagePluriel_MotCompose_PremierMotAvecS)
VERBULE_TYPE(Pluriel_MotCompose_PremierMotSansS, 0, nullptr, &messages::MessagePluriel_MotCompose_PremierMotSansS)
VERBULE_TYPE(Pluriel_MotInvariable_AdjCouleur, 0, nullptr, &messages::MessagePluriel_MotInvariable_AdjCouleur)
VERBULE_TYPE(Pluriel_MotInvariable_Adv, 0, nullptr, &messages::MessagePluriel_MotInvariable_Adv)
VERBULE_TYPE(Pluriel_MotInvariable_AdvQuelque, 0, nullptr, &messages::MessagePluriel_MotInvariable_AdvQuelque)
VERBULE_TYPE(Pluriel_MotInvariable_CategInvariable, 0, nullptr, &messages::MessagePluriel_MotInvariable_CategInvariable)
VERBULE_TYPE(Pluriel_MotInvariable_EtDemi, 0, nullptr, &messages::MessagePluriel_MotInvariable_EtDemi)
VERBULE_TYPE(Pluriel_MotInvariable_LocAdv, 0, nullptr, &messages::MessagePluriel_MotInvariable_LocAdv)
VERBULE_TYPE(Pluriel_MotInvariable_NP_Lieu, 0, nullptr, &messages::MessagePluriel_MotInvariable_NP_Lieu)
VERBULE_TYPE(Pluriel_MotInvariable_NP_NomOuPrenom, 0, nullptr, &messages::MessagePluriel_MotInvariable_NP_NomOuPrenom)
VERBULE_TYPE(Pluriel_MotInvariable_NP_SaufFamilleIllustre, 0, nullptr, &messages::MessagePluriel_MotInvariable_NP_SaufFamilleIllustre)
VERBULE_TYPE(Pluriel_MotInvariable_NombreCard, 0, nullptr, &messages::MessagePluriel_MotInvariable_NombreCard)
VERBULE_TYPE(Pluriel_PlurInexistant, 0, nullptr, &messages::MessagePluriel_PlurInexistant)
VERBULE_TYPE(Pluriel_PlurInvariable, 0, nullptr, &messages::MessagePluriel_PlurInvariable)
VERBULE_TYPE(Pluriel_QuelquesAdj, 0, nullptr, &messages::MessagePluriel_QuelquesAdj)
VERBULE_TYPE(Ponct_AccoladeFermanteManquante, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_AccoladeFermanteManquante)
VERBULE_TYPE(Ponct_AccoladeOuvranteManquante, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_AccoladeOuvranteManquante)
VERBULE_TYPE(Ponct_Apostrophe_PasAutrePonct, 0, nullptr, &messages::MessagePonct_Apostrophe_PasAutrePonct)
VERBULE_TYPE(Ponct_BaliseFermanteManquante, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_BaliseFermanteManquante)
VERBULE_TYPE(Ponct_BaliseOuvranteManquante, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_BaliseOuvranteManquante)
VERBULE_TYPE(Ponct_CrochetFermantManquant, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_CrochetFermantManquant)
VERBULE_TYPE(Ponct_CrochetOuvrantManquant, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_CrochetOuvrantManquant)
VERBULE_TYPE(Ponct_DeuxPointsDeTrop_ApresPresentateur, 0, &actions::MarqueJointAGauche, &messages::MessagePonct_DeuxPointsDeTrop_ApresPresentateur)
VERBULE_TYPE(Ponct_DeuxPointsDeTrop_Multiple, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_DeuxPointsDeTrop_Multiple)
VERBULE_TYPE(Ponct_DeuxPointsManquant_Presentateur, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_DeuxPointsManquant_Presentateur)
VERBULE_TYPE(Ponct_Exclam_Interjection, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_Exclam_Interjection)
VERBULE_TYPE(Ponct_GuillemetFermantManquant, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_GuillemetFermantManquant)
VERBULE_TYPE(Ponct_GuillemetOuvrantManquant, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_GuillemetOuvrantManquant)
VERBULE_TYPE(Ponct_Interro_IncorrectPourDeclarative, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_Interro_IncorrectPourDeclarative)
VERBULE_TYPE(Ponct_Interro_ParticuleTu, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_Interro_ParticuleTu)
VERBULE_TYPE(Ponct_ParentheseFermanteManquante, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_ParentheseFermanteManquante)
VERBULE_TYPE(Ponct_ParentheseOuvranteManquante, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_ParentheseOuvranteManquante)
VERBULE_TYPE(Ponct_PointFinalDeTrop_ApresAbrev, 0, &actions::MarqueJointAGauche, &messages::MessagePonct_PointFinalDeTrop_ApresAbrev)
VERBULE_TYPE(Ponct_PointFinalDeTrop_ApresDate, 0, &actions::MarqueJointAGauche, &messages::MessagePonct_PointFinalDeTrop_ApresDate)
VERBULE_TYPE(Ponct_PointFinalDeTrop_ApresDate_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_PointFinalDeTrop_ApresDate_Alerte)
VERBULE_TYPE(Ponct_PointFinalDeTrop_ApresPresentateur, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_PointFinalDeTrop_ApresPresentateur)
VERBULE_TYPE(Ponct_PointFinalDeTrop_DansAdresse, 0, &actions::MarqueJointAGauche, &messages::MessagePonct_PointFinalDeTrop_DansAdresse)
VERBULE_TYPE(Ponct_PointFinalDeTrop_Multiple, 0, &actions::MarqueJointAGauche, &messages::MessagePonct_PointFinalDeTrop_Multiple)
VERBULE_TYPE(Ponct_PointFinalDeTrop_Multiple_Parenthese, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_PointFinalDeTrop_Multiple_Parenthese)
VERBULE_TYPE(Ponct_PointFinalMalPlace_Parenthese, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_PointFinalMalPlace_Parenthese)
VERBULE_TYPE(Ponct_PointManquant_ConjOr, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_PointManquant_ConjOr)
VERBULE_TYPE(Ponct_PointManquant_PointDeclar, 0, &actions::AjoutePointFinal, &messages::MessagePonct_PointManquant_PointDeclar)
VERBULE_TYPE(Ponct_PointManquant_PointExclam, 0, &actions::AjoutePointDExclamation, &messages::MessagePonct_PointManquant_PointExclam)
VERBULE_TYPE(Ponct_PointManquant_PointExclamOuDeclar, 0, &actions::AjoutePointDExclamation, &messages::MessagePonct_PointManquant_PointExclamOuDeclar)
VERBULE_TYPE(Ponct_PointManquant_PointExclamOuInterro, 0, &actions::AjoutePointDExclamation, &messages::MessagePonct_PointManquant_PointExclamOuInterro)
VERBULE_TYPE(Ponct_PointManquant_PointInterro, 0, &actions::AjoutePointDInterrogation, &messages::MessagePonct_PointManquant_PointInterro)
VERBULE_TYPE(Ponct_PointVirgDeTrop_ApresPresentateur, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_PointVirgDeTrop_ApresPresentateur)
VERBULE_TYPE(Ponct_PonctMultiple, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_PonctMultiple)
VERBULE_TYPE(Ponct_RemplaceParExclam, 0, &actions::RemplaceParPointDExclamation, &messages::MessagePonct_RemplaceParExclam)
VERBULE_TYPE(Ponct_RemplaceParExclam_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_RemplaceParExclam_Alerte)
VERBULE_TYPE(Ponct_RemplaceParExclam_Expression, 0, &actions::RemplaceParPointDExclamation, &messages::MessagePonct_RemplaceParExclam_Expression)
VERBULE_TYPE(Ponct_RemplaceParInterro, 0, &actions::RemplaceParPointDInterrogation, &messages::MessagePonct_RemplaceParInterro)
VERBULE_TYPE(Ponct_RemplaceParInterro_AdvOu, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_RemplaceParInterro_AdvOu)
VERBULE_TYPE(Ponct_RemplaceParInterro_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_RemplaceParInterro_Alerte)
VERBULE_TYPE(Ponct_RemplaceParInterro_DiscoursRapporte, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_RemplaceParInterro_DiscoursRapporte)
VERBULE_TYPE(Ponct_RemplaceParPoint_Indirecte, 0, &actions::RemplaceParPoint, &messages::MessagePonct_RemplaceParPoint_Indirecte)
VERBULE_TYPE(Ponct_RemplaceParVirgule_AppelDeLettre, 0, &actions::RemplaceParVirgule, &messages::MessagePonct_RemplaceParVirgule_AppelDeLettre)
VERBULE_TYPE(Ponct_RemplaceParVirgule_Salutation, 0, &actions::RemplaceParVirgule, &messages::MessagePonct_RemplaceParVirgule_Salutation)
VERBULE_TYPE(Ponct_RemplaceSlashParVirgule_AppelDeLettre, 0, &actions::RemplaceParVirgule, &messages::MessagePonct_RemplaceSlashParVirgule_AppelDeLettre)
VERBULE_TYPE(Ponct_RemplaceVirguleParInterro, 0, &actions::RemplaceParPointDInterrogation, &messages::MessagePonct_RemplaceVirguleParInterro)
VERBULE_TYPE(Ponct_RemplaceVirguleParInterro_DansGuillemets, kDrapeauSansCorrection, nullptr, &messages::MessagePonct_RemplaceVirguleParInterro_DansGuillemets)
VERBULE_TYPE(Rupture_Rupture, kDrapeauSansCorrection, nullptr, nullptr)
VERBULE_TYPE(Soudure_ApostropheDeTrop, 0, nullptr, &messages::MessageSoudure_ApostropheDeTrop)
VERBULE_TYPE(Soudure_ApostropheRequise, 0, nullptr, &messages::MessageSoudure_ApostropheRequise)
VERBULE_TYPE(Soudure_Disjoindre, 0, nullptr, &messages::MessageSoudure_Disjoindre)
VERBULE_TYPE(Soudure_Joindre, 0, nullptr, &messages::MessageSoudure_Joindre)
VERBULE_TYPE(Soudure_SupprimerEspace_Prefixe_TDUFac, 0, &actions::SupprimeEspace, &messages::MessageSoudure_SupprimerEspace_Prefixe_TDUFac)
VERBULE_TYPE(Soudure_SupprimerEspace_Prefixe_VerifRO, 0, &actions::SupprimeEspace, &messages::MessageSoudure_SupprimerEspace_Prefixe_VerifRO)
VERBULE_TYPE(Soudure_SupprimerTDU_Prefixe_RO, 0, &actions::SoudeSansTraitDUnion, &messages::MessageSoudure_SupprimerTDU_Prefixe_RO)
VERBULE_TYPE(Soudure_SupprimerTDU_Prefixe_VerifRO, 0, &actions::SoudeSansTraitDUnion, &messages::MessageSoudure_SupprimerTDU_Prefixe_VerifRO)
VERBULE_TYPE(Substitue_AQuiDeDroitMadameMonsieur, 0, &actions::RemplaceParMadameMonsieur, &messages::MessageSubstitue_AQuiDeDroitMadameMonsieur)
VERBULE_TYPE(Substitue_ARabaisAuRabais, 0, &actions::RemplaceParAu, &messages::MessageSubstitue_ARabaisAuRabais)
VERBULE_TYPE(Substitue_AbhorrerArborer, 0, &actions::RemplaceParArborer, &messages::MessageSubstitue_AbhorrerArborer)
VERBULE_TYPE(Substitue_AbrevDansAppelDeLettreFormeLongue, 0, &actions::RemplaceParFormeLongue, &messages::MessageSubstitue_AbrevDansAppelDeLettreFormeLongue)
VERBULE_TYPE(Substitue_AbrevDeTypeOrdEtSiecleFormeLongue, 0, &actions::RemplaceParFormeLongue, &messages::MessageSubstitue_AbrevDeTypeOrdEtSiecleFormeLongue)
VERBULE_TYPE(Substitue_AbrevMesureFormeLongue, 0, &actions::RemplaceParFormeLongueEnMinuscule, &messages::MessageSubstitue_AbrevMesureFormeLongue)
VERBULE_TYPE(Substitue_AbrevMonsieurFormeLongue, 0, &actions::RemplaceParFormeLongue, &messages::MessageSubstitue_AbrevMonsieurFormeLongue)
VERBULE_TYPE(Substitue_Assistant_Aide, 0, &actions::RemplaceParAide, &messages::MessageSubstitue_Assistant_Aide)
VERBULE_TYPE(Substitue_AuBanDeAuBancDe, 0, &actions::RemplaceParAuBanc, &messages::MessageSubstitue_AuBanDeAuBancDe)
VERBULE_TYPE(Substitue_AuBancDeAuBanDe, 0, &actions::RemplaceParAuBan, &messages::MessageSubstitue_AuBancDeAuBanDe)
VERBULE_TYPE(Substitue_AuxAvoirEtreSansCOD, 0, &actions::RemplaceParEtre, &messages::MessageSubstitue_AuxAvoirEtreSansCOD)
VERBULE_TYPE(Substitue_AvoirDemeurayATTREtreDemeurayATTR, 0, &actions::RemplaceParEtre, &messages::MessageSubstitue_AvoirDemeurayATTREtreDemeurayATTR)
VERBULE_TYPE(Substitue_AvoirEtre1erAuxCtPron, 0, &actions::RemplaceParEtre, &messages::MessageSubstitue_AvoirEtre1erAuxCtPron)
VERBULE_TYPE(Substitue_BeaucoupTres, 0, &actions::RemplaceParTres, &messages::MessageSubstitue_BeaucoupTres)
VERBULE_TYPE(Substitue_BonBond, 0, &actions::RemplaceParBond, &messages::MessageSubstitue_BonBond)
VERBULE_TYPE(Substitue_CesSes1, 0, &actions::RemplaceParSon, &messages::MessageSubstitue_CesSes1)
VERBULE_TYPE(Substitue_CesSes2, 0, &actions::RemplaceParSon, &messages::MessageSubstitue_CesSes2)
VERBULE_TYPE(Substitue_CetteSemaineProchaineLaSemaineProchaine, 0, &actions::RemplaceParLe, &messages::MessageSubstitue_CetteSemaineProchaineLaSemaineProchaine)
VERBULE_TYPE(Substitue_Chiffre1Abrev1er, 0, &actions::RemplacePar1er, &messages::MessageSubstitue_Chiffre1Abrev1er)
VERBULE_TYPE(Substitue_CompoterComporter, 0, &actions::RemplaceParComporter, &messages::MessageSubstitue_CompoterComporter)
VERBULE_TYPE(Substitue_ComprehensifComprehensible, 0, &actions::RemplaceParComprehensible, &messages::MessageSubstitue_ComprehensifComprehensible)
VERBULE_TYPE(Substitue_ConterCompter, 0, &actions::RemplaceParCompter, &messages::MessageSubstitue_ConterCompter)
VERBULE_TYPE(Substitue_DansLAvenirALAvenir, 0, &actions::RemplaceParA, &messages::MessageSubstitue_DansLAvenirALAvenir)
VERBULE_TYPE(Substitue_DesAdjNDAdjN, 0, &actions::RemplaceParDe, &messages::MessageSubstitue_DesAdjNDAdjN)
VERBULE_TYPE(Substitue_DesAutresDAutres, 0, &actions::RemplaceParDe, &messages::MessageSubstitue_DesAutresDAutres)
VERBULE_TYPE(Substitue_DesAutresPersonnesDAutresPersonnes, 0, &actions::RemplaceParDe, &messages::MessageSubstitue_DesAutresPersonnesDAutresPersonnes)
VERBULE_TYPE(Substitue_DesDe, 0, &actions::RemplaceParDe, &messages::MessageSubstitue_DesDe)
VERBULE_TYPE(Substitue_DontLOnDontOn, 0, &actions::RemplaceParOn, &messages::MessageSubstitue_DontLOnDontOn)
VERBULE_TYPE(Substitue_DontQue, 0, &actions::RemplaceParQue, &messages::MessageSubstitue_DontQue)
VERBULE_TYPE(Substitue_EgalementDePlus, 0, &actions::RemplaceParDePlus, &messages::MessageSubstitue_EgalementDePlus)
VERBULE_TYPE(Substitue_EnDevoirDeGarde, 0, &actions::RemplaceParDeGarde, &messages::MessageSubstitue_EnDevoirDeGarde)
VERBULE_TYPE(Substitue_EnPartiEnPartie, 0, &actions::RemplaceParPartie, &messages::MessageSubstitue_EnPartiEnPartie)
VERBULE_TYPE(Substitue_EstCeQueSi, 0, &actions::RemplaceParSi, &messages::MessageMotsSuperflus_EstCeQue_InterroIndir)
VERBULE_TYPE(Substitue_EtreAvoir2eAuxCtPron, 0, &actions::RemplaceParAvoir, &messages::MessageSubstitue_EtreAvoir2eAuxCtPron)
VERBULE_TYPE(Substitue_EtreConvenuAAvoirConvenuA, 0, &actions::RemplaceParAvoir, &messages::MessageSubstitue_EtreConvenuAAvoirConvenuA)
VERBULE_TYPE(Substitue_EtreEteAvoirEte, 0, &actions::RemplaceParAvoir, &messages::MessageSubstitue_EtreEteAvoirEte)
VERBULE_TYPE(Substitue_EtrePPCODAvoirPPCOD, 0, &actions::RemplaceParAvoir, &messages::MessageSubstitue_EtrePPCODAvoirPPCOD)
VERBULE_TYPE(Substitue_EtreParuAvoirParu, 0, &actions::RemplaceParAvoir, &messages::MessageSubstitue_EtreParuAvoirParu)
VERBULE_TYPE(Substitue_GensPersonnesAvecQuelques, 0, &actions::RemplaceParPersonnesPluriel, &messages::MessageSubstitue_GensPersonnesAvecQuelques)
VERBULE_TYPE(Substitue_GensPersonnesSansQuelques, 0, &actions::RemplaceParPersonnesPluriel, &messages::MessageSubstitue_GensPersonnesSansQuelques)
VERBULE_TYPE(Substitue_GrammeGamme, 0, &actions::RemplaceParGamme, &messages::MessageSubstitue_GrammeGamme)
VERBULE_TYPE(Substitue_IgnorerSavoir, 0, &actions::RemplaceParSavoir, &messages::MessageSubstitue_IgnorerSavoir)
VERBULE_TYPE(Substitue_IlAConvenuQueIlEstConvenuQue, 0, &actions::RemplaceParEtre, &messages::MessageSubstitue_IlAConvenuQueIlEstConvenuQue)
VERBULE_TYPE(Substitue_JusquAChezJusqueChez, 0, &actions::RemplaceParJusqueEtMarque, &messages::MessageSubstitue_JusquAChezJusqueChez)
VERBULE_TYPE(Substitue_JusquesJusque, 0, &actions::RemplaceParJusque, &messages::MessageSubstitue_JusquesJusque)
VERBULE_TYPE(Substitue_LOnOn, 0, &actions::RemplaceParOn, &messages::MessageSubstitue_LOnOn)
VERBULE_TYPE(Substitue_LaisserSavoirFaireSavoir, 0, &actions::RemplaceParFaire, &messages::MessageSubstitue_LaisserSavoirFaireSavoir)
VERBULE_TYPE(Substitue_LeurSon, 0, &actions::RemplaceParSon, &messages::MessageSubstitue_LeurSon)
VERBULE_TYPE(Substitue_LuiDonnerSuiteYDonnerSuite, 0, &actions::RemplaceParY, &messages::MessageSubstitue_LuiDonnerSuiteYDonnerSuite)
VERBULE_TYPE(Substitue_MerciPourMerciDe, 0, &actions::RemplaceParDe, &messages::MessageSubstitue_MerciPourMerciDe)
VERBULE_TYPE(Substitue_MonMienLeMien, 0, &actions::RemplaceParLe, &messages::MessageSubstitue_MonMienLeMien)
VERBULE_TYPE(Substitue_NombreEnLettresParNombreEnChiffres, 0, &actions::RemplaceNombreEnLettresParChiffres, &messages::MessageSubstitue_NombreEnLettresParNombreEnChiffres)
VERBULE_TYPE(Substitue_NombreIncoherent, 0, &actions::RemplaceNombreIncoherent, &messages::MessageSubstitue_NombreIncoherent)
VERBULE_TYPE(Substitue_NombreIncoherent_AvecMultiplicateur, kDrapeauNoeudReferentTel, nullptr, &messages::MessageSubstitue_NombreIncoherent_AvecMultiplicateur)
VERBULE_TYPE(Substitue_NombreIncoherent_AvecQuantite, kDrapeauNoeudReferentTel, nullptr, &messages::MessageSubstitue_NombreIncoherent_AvecQuantite)
VERBULE_TYPE(Substitue_ParPas, 0, &actions::RemplaceParPas, &messages::MessageSubstitue_ParPas)
VERBULE_TYPE(Substitue_ParSurDansDimension, 0, &actions::RemplaceParSur, &messages::MessageSubstitue_ParSurDansDimension)
VERBULE_TYPE(Substitue_PlusieursMultiples, 0, &actions::RemplaceParMultiplePluriel, &messages::MessageSubstitue_PlusieursMultiples)
VERBULE_TYPE(Substitue_PoleSansAccentPoleAvecAccent, 0, &actions::RemplaceParPole, &messages::MessageSubstitue_PoleSansAccentPoleAvecAccent)
VERBULE_TYPE(Substitue_PrisLeCielPrieLeCiel, 0, &actions::RemplaceParPrierAuPresent, &messages::MessageSubstitue_PrisLeCielPrieLeCiel)
VERBULE_TYPE(Substitue_QuOnQueLOn, 0, &actions::RemplaceParLOnApresQue, &messages::MessageSubstitue_QuOnQueLOn)
VERBULE_TYPE(Substitue_QueDont, 0, &actions::RemplaceParDont, &messages::MessageSubstitue_QueDont)
VERBULE_TYPE(Substitue_QuiEstCeQueQui, 0, &actions::RemplaceParQui, &messages::MessageMotsSuperflus_EstCeQue_InterroIndir)
VERBULE_TYPE(Substitue_QuiQueCeSoitQuel, 0, &actions::RemplaceParQuel, &messages::MessageSubstitue_QuiQueCeSoitQuel)
VERBULE_TYPE(Substitue_QuiQueCeSoitQui, 0, &actions::RemplaceParQui, &messages::MessageSubstitue_QuiQueCeSoitQui)
VERBULE_TYPE(Substitue_QuoiLequelRel, 0, &actions::RemplaceQuoiParLequel, &messages::MessageSubstitue_QuoiLequelRel)
VERBULE_TYPE(Substitue_QuoiQueCeSoitQuoi, 0, &actions::RemplaceParQuoi, &messages::MessageSubstitue_QuoiQueCeSoitQuoi)
VERBULE_TYPE(Substitue_SAvoirSEtre, 0, &actions::RemplaceParEtre, &messages::MessageSubstitue_SAvoirSEtre)
VERBULE_TYPE(Substitue_SaCa, 0, &actions::RemplaceParCa, &messages::MessageConf_D_Son_Pron_Ca)
VERBULE_TYPE(Substitue_SeMe, 0, &actions::RemplaceSeParMe, &messages::MessageSubstitue_SeMe)
VERBULE_TYPE(Substitue_SeNous, 0, &actions::RemplaceSeParNous, &messages::MessageSubstitue_SeMe)
VERBULE_TYPE(Substitue_SeTe, 0, &actions::RemplaceSeParTe, &messages::MessageSubstitue_SeMe)
VERBULE_TYPE(Substitue_SeVous, 0, &actions::RemplaceSeParVous, &messages::MessageSubstitue_SeMe)
VERBULE_TYPE(Substitue_SeptiqueSceptique, 0, &actions::RemplaceParSceptique, &messages::MessageSubstitue_SeptiqueSceptique)
VERBULE_TYPE(Substitue_SesCes, 0, &actions::RemplaceParCe, &messages::MessageSubstitue_CesSes1)
VERBULE_TYPE(Substitue_StatueStatut, 0, &actions::RemplaceParStatut, &messages::MessageSubstitue_StatueStatut)
VERBULE_TYPE(Substitue_StatutStatue, 0, &actions::RemplaceParStatue, &messages::MessageSubstitue_StatutStatue)
VERBULE_TYPE(Substitue_SuivantMoiSelonMoi, 0, &actions::RemplaceParSelon, &messages::MessageSubstitue_SuivantMoiSelonMoi)
VERBULE_TYPE(Substitue_SujetObjet, 0, &actions::RemplaceParObjet, &messages::MessageSubstitue_SujetObjet)
VERBULE_TYPE(Substitue_TantQuAQuantA, 0, &actions::RemplaceParQuant, &messages::MessageSubstitue_TantQuAQuantA)
VERBULE_TYPE(Substitue_TelQueComme, 0, &actions::RemplaceParCommeConj, &messages::MessageSubstitue_TelQueComme)
VERBULE_TYPE(Substitue_TresBeaucoup, 0, &actions::RemplaceParBeaucoup, &messages::MessageSubstitue_TresBeaucoup)
VERBULE_TYPE(Substitue_TuIlAvecFalloir, 0, &actions::RemplaceParIl, &messages::MessageSubstitue_TuIlAvecFalloir)
VERBULE_TYPE(Substitue_UnDeSesJoursUnDeCesJours, 0, &actions::RemplaceParCe, &messages::MessageSubstitue_UnDeSesJoursUnDeCesJours)
VERBULE_TYPE(Substitue_VoixVoie, 0, &actions::RemplaceParVoie, &messages::MessageAlerteVoixVoie_HomoFautif)
VERBULE_TYPE(TDUDeTrop_AdvNonOuQuasi, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_AdvNonOuQuasi)
VERBULE_TYPE(TDUDeTrop_AdvOrdinaire, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_AdvOrdinaire)
VERBULE_TYPE(TDUDeTrop_Apposition_Figee, kDrapeauErreurDrapeau200, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_Apposition_Figee)
VERBULE_TYPE(TDUDeTrop_Apposition_NomDeRole, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_Apposition_NomDeRole)
VERBULE_TYPE(TDUDeTrop_AutreRel, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_AutreRel)
VERBULE_TYPE(TDUDeTrop_AvantMidi_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessageTDUDeTrop_AvantMidi_Alerte)
VERBULE_TYPE(TDUDeTrop_AvecAdjPreFaux, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_AvecAdjPreFaux)
VERBULE_TYPE(TDUDeTrop_AvecAdjPreSaint, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_AvecAdjPreSaint)
VERBULE_TYPE(TDUDeTrop_DansAppos, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_DansAppos)
VERBULE_TYPE(TDUDeTrop_DansApposDouble, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_DansApposDouble)
VERBULE_TYPE(TDUDeTrop_DansNombreTrad, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_DansNombreTrad)
VERBULE_TYPE(TDUDeTrop_DansNombreUniParEt, 0, &actions::RemplaceTraitDUnionParEspaceTraditionnel, &messages::MessageTDUDeTrop_DansNombreUniParEt)
VERBULE_TYPE(TDUDeTrop_DansToutParis, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_DansToutParis)
VERBULE_TYPE(TDUDeTrop_NomSurAdjDeCouleur, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_NomSurAdjDeCouleur)
VERBULE_TYPE(TDUDeTrop_NombresPasInferieursA100, 0, &actions::RemplaceTraitDUnionParEspaceTraditionnel, &messages::MessageTDUDeTrop_NombresPasInferieursA100)
VERBULE_TYPE(TDUDeTrop_REpitPost, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_REpitPost)
VERBULE_TYPE(TDUDeTrop_SurClitEnOuYPrecedayDUnClitEliday, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_SurClitEnOuYPrecedayDUnClitEliday)
VERBULE_TYPE(TDUDeTrop_SurClitique, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_SurClitique)
VERBULE_TYPE(TDUDeTrop_SurClitiqueSiInf, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_SurClitiqueSiInf)
VERBULE_TYPE(TDUDeTrop_SurNumeralSeul, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_SurNumeralSeul)
VERBULE_TYPE(TDUDeTrop_SurParticuleAdv, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_SurParticuleAdv)
VERBULE_TYPE(TDUDeTrop_SurParticuleAdvApresLoc, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_SurParticuleAdvApresLoc)
VERBULE_TYPE(TDUDeTrop_SurPrepEn, 0, &actions::RemplaceTraitDUnionParEspace, &messages::MessageTDUDeTrop_SurPrepEn)
VERBULE_TYPE(TDURequis_AdjPreDuTypeDemi, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_AdjPreDuTypeDemi)
VERBULE_TYPE(TDURequis_AdjPreSaint, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_AdjPreSaint)
VERBULE_TYPE(TDURequis_AdjPreSaint_DansAdresse, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_AdjPreSaint_DansAdresse)
VERBULE_TYPE(TDURequis_AdvDuTypeDemi, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_AdvDuTypeDemi)
VERBULE_TYPE(TDURequis_AdvNonOuQuasi_AGaucheDUnNom, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_AdvNonOuQuasi_AGaucheDUnNom)
VERBULE_TYPE(TDURequis_Apposition_Figee, kDrapeauErreurDrapeau200, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_Apposition_Figee)
VERBULE_TYPE(TDURequis_Apposition_ImposayPar1erMot, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_Apposition_ImposayPar1erMot)
VERBULE_TYPE(TDURequis_Apposition_ImposayPar2eMot, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_Apposition_ImposayPar2eMot)
VERBULE_TYPE(TDURequis_Apposition_NomDeRole, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_Apposition_NomDeRole)
VERBULE_TYPE(TDURequis_AuLieuDeEt_DansNombre, 0, &actions::RemplaceEtParTraitDUnion, &messages::MessageTDURequis_AuLieuDeEt_DansNombre)
VERBULE_TYPE(TDURequis_AuLieuDeEt_QuatreVingt, 0, &actions::RemplaceEtParTraitDUnion, &messages::MessageTDURequis_AuLieuDeEt_QuatreVingt)
VERBULE_TYPE(TDURequis_AvantMidi_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessageTDURequis_AvantMidi_Alerte)
VERBULE_TYPE(TDURequis_Clit_ADroiteDUnImperatif, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_Clit_ADroiteDUnImperatif)
VERBULE_TYPE(TDURequis_DansNombre_InfA100, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_DansNombre_InfA100)
VERBULE_TYPE(TDURequis_DansNombre_Reforme, 0, &actions::AjouteTraitDUnionRectifie, &messages::MessageTDURequis_DansNombre_Reforme)
VERBULE_TYPE(TDURequis_Gentile_SurPtCard, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_Gentile_SurPtCard)
VERBULE_TYPE(TDURequis_MotCompose, 0, nullptr, &messages::MessageTDURequis_MotCompose)
VERBULE_TYPE(TDURequis_ParticuleAdv, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_ParticuleAdv)
VERBULE_TYPE(TDURequis_PlutotQuApostrophe_Euphonie, 0, &actions::MetsEtatJointAGauche, &messages::MessageTDURequis_PlutotQuApostrophe_Euphonie)
VERBULE_TYPE(TDURequis_PlutotQueTiret, 0, &actions::MetsEtatJointAGauche, &messages::MessageTDURequis_PlutotQueTiret)
VERBULE_TYPE(TDURequis_PlutotQueTiret_Euphonie, 0, &actions::MetsEtatJointAGauche, &messages::MessageTDURequis_PlutotQueTiret_Euphonie)
VERBULE_TYPE(TDURequis_Prefixe, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_Prefixe)
VERBULE_TYPE(TDURequis_Prefixe_Exceptions, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_Prefixe_Exceptions)
VERBULE_TYPE(TDURequis_Prefixe_VerifRO, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_Prefixe_VerifRO)
VERBULE_TYPE(TDURequis_PronSujetInversay, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_PronSujetInversay)
VERBULE_TYPE(TDURequis_ToutParis, 0, &actions::AjouteTraitDUnion, &messages::MessageTDURequis_ToutParis)
VERBULE_TYPE(TDURequis_Verbe_Euphonie, 0, nullptr, &messages::MessageTDURequis_Verbe_Euphonie)
VERBULE_TYPE(Typo_AbrevDeNumero_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_AbrevDeNumero_Alerte)
VERBULE_TYPE(Typo_Adresse_CodePostalApresProv, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_CodePostalApresProv)
VERBULE_TYPE(Typo_Adresse_CodePostalAvantPays, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_CodePostalAvantPays)
VERBULE_TYPE(Typo_Adresse_CodePostalManquant, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_CodePostalManquant)
VERBULE_TYPE(Typo_Adresse_EspaceSuperflue_NoBatiment, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_EspaceSuperflue_NoBatiment)
VERBULE_TYPE(Typo_Adresse_Odonyme_GeneriqueRequis, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_Odonyme_GeneriqueRequis)
VERBULE_TYPE(Typo_Adresse_Odonyme_MalPlacay, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_Odonyme_MalPlacay)
VERBULE_TYPE(Typo_Adresse_PaysSurSaLigne, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_PaysSurSaLigne)
VERBULE_TYPE(Typo_Adresse_PointCardMalPlacay, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_PointCardMalPlacay)
VERBULE_TYPE(Typo_Adresse_ProvinceEntreParentheses, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_ProvinceEntreParentheses)
VERBULE_TYPE(Typo_Adresse_ProvinceEntreParenthesesAbrev, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_ProvinceEntreParenthesesAbrev)
VERBULE_TYPE(Typo_Adresse_ProvinceManquante, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Adresse_ProvinceManquante)
VERBULE_TYPE(Typo_Adresse_VirguleDeTrop_NoDePorte, 0, &actions::EnleveVirgule, &messages::MessageTypo_Adresse_VirguleDeTrop_NoDePorte)
VERBULE_TYPE(Typo_Adresse_VirguleRequise_NoDePorte, 0, &actions::AjouteVirgule, &messages::MessageTypo_Adresse_VirguleRequise_NoDePorte)
VERBULE_TYPE(Typo_Adresse_VirguleRequise_OdonymeSecondaire, kDrapeauNoeudReferentTel, &actions::AjouteVirgule, &messages::MessageTypo_Adresse_VirguleRequise_OdonymeSecondaire)
VERBULE_TYPE(Typo_ApostropheCourbe, 0, nullptr, &messages::MessageTypo_ApostropheCourbe)
VERBULE_TYPE(Typo_CoordGeoEtDimImperiales_EspacesDevantSymboles, 0, nullptr, &messages::MessageTypo_CoordGeoEtDimImperiales_EspacesDevantSymboles)
VERBULE_TYPE(Typo_CoordGeoEtDimImperiales_EspacesEntreParties, 0, nullptr, &messages::MessageTypo_CoordGeoEtDimImperiales_EspacesEntreParties)
VERBULE_TYPE(Typo_CoordGeoEtDimImperiales_SymbolePrime, 0, nullptr, &messages::MessageTypo_CoordGeoEtDimImperiales_SymbolePrime)
VERBULE_TYPE(Typo_EspaceRequise_ApresPV, 0, &actions::AjouteEspace, &messages::MessageTypo_EspaceRequise_ApresPV)
VERBULE_TYPE(Typo_EspaceRequise_ApresPonct1, 0, &actions::AjusteEspaceApresPonctuation, &messages::MessageTypo_EspaceRequise_ApresPonct1)
VERBULE_TYPE(Typo_EspaceRequise_ApresPonct2, 0, &actions::AjouteDeuxEspaces, &messages::MessageTypo_EspaceRequise_ApresPonct2)
VERBULE_TYPE(Typo_EspaceRequise_Div, 0, &actions::AjouteEspace, &messages::MessageTypo_EspaceRequise_Div)
VERBULE_TYPE(Typo_EspaceRequise_TDUSupprimay, 0, &actions::AjouteEspace, &messages::MessageTypo_EspaceRequise_TDUSupprimay)
VERBULE_TYPE(Typo_EspaceRequise_kChiffreDeter, 0, &actions::AjusteEspaceNumSuiviDUnNom, &messages::MessageTypo_EspaceRequise_kChiffreDeter)
VERBULE_TYPE(Typo_EspaceRequise_kChiffreFraction, 0, &actions::AjusteEspaceFraction, &messages::MessageTypo_EspaceRequise_kChiffreFraction)
VERBULE_TYPE(Typo_EspaceRequise_kChiffreSymboleMonnaie, 0, &actions::AjusteEspaceAvantNumeraires, &messages::MessageTypo_EspaceRequise_kChiffreSymboleMonnaie)
VERBULE_TYPE(Typo_EspaceRequise_kDateAnnee, 0, &actions::AjusteEspaceMoisAnnee, &messages::MessageTypo_EspaceRequise_kDateAnnee)
VERBULE_TYPE(Typo_EspaceRequise_kDateJour, 0, &actions::AjusteEspaceEntreJourEtMois, &messages::MessageTypo_EspaceRequise_kDateJour)
VERBULE_TYPE(Typo_EspaceRequise_kJourDateAppos, 0, &actions::AjusteEspaceJourDateAppos, &messages::MessageTypo_EspaceRequise_kJourDateAppos)
VERBULE_TYPE(Typo_EspaceRequise_kNPLRoy, 0, &actions::AjusteEspaceInitialeNP, &messages::MessageTypo_EspaceRequise_kNPLRoy)
VERBULE_TYPE(Typo_EspaceRequise_kNPLucRoy, 0, &actions::AjusteEspacePrenomNom, &messages::MessageTypo_EspaceRequise_kNPLucRoy)
VERBULE_TYPE(Typo_EspaceRequise_kNPMmeRoy, 0, &actions::AjusteEspaceMmeNP, &messages::MessageTypo_EspaceRequise_kNPMmeRoy)
VERBULE_TYPE(Typo_EspaceRequise_kParticuleNP, 0, &actions::AjusteEspaceParticuleNP, &messages::MessageTypo_EspaceRequise_kParticuleNP)
VERBULE_TYPE(Typo_EspaceRequise_kTiretListe, 0, &actions::AjusteEspaceTiretListe, &messages::MessageTypo_EspaceRequise_kTiretListe)
VERBULE_TYPE(Typo_EspaceSuperflue, 0, &actions::EnleveEspace, &messages::MessageTypo_EspaceSuperflue)
VERBULE_TYPE(Typo_EspaceSuperflue_ApresTDU, 0, nullptr, &messages::MessageTypo_EspaceSuperflue_ApresTDU)
VERBULE_TYPE(Typo_EspaceSuperflue_Interne, 0, nullptr, &messages::MessageTypo_EspaceSuperflue_Interne)
VERBULE_TYPE(Typo_Guillemet_Fautif, 0, nullptr, &messages::MessageTypo_Guillemet_Fautif)
VERBULE_TYPE(Typo_Heures_Format, 0, nullptr, &messages::MessageTypo_Heures_Format)
VERBULE_TYPE(Typo_Heures_NbDEspaces, 0, nullptr, &messages::MessageTypo_Heures_NbDEspaces)
VERBULE_TYPE(Typo_Heures_TypeDEspaces, 0, nullptr, &messages::MessageTypo_Heures_TypeDEspaces)
VERBULE_TYPE(Typo_Heures_ZeroEnTrop, 0, nullptr, &messages::MessageTypo_Heures_ZeroEnTrop)
VERBULE_TYPE(Typo_Lettre_AppelDeLettre2Lignes, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Lettre_AppelDeLettre2Lignes)
VERBULE_TYPE(Typo_Monnaie_RepeterSymbole, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Monnaie_RepeterSymbole)
VERBULE_TYPE(Typo_Monnaie_SymboleApresMontant, 0, &actions::DeplaceSymboleMonetaire, &messages::MessageTypo_Monnaie_SymboleApresMontant)
VERBULE_TYPE(Typo_Monnaie_SymboleApresMontant_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Monnaie_SymboleApresMontant)
VERBULE_TYPE(Typo_Monnaie_TiretIncorrectPourCents, kDrapeauSansCorrection, nullptr, &messages::MessageTypo_Monnaie_TiretIncorrectPourCents)
VERBULE_TYPE(Typo_Nombres_EspaceSuperflueDevantDecimale, 0, nullptr, &messages::MessageTypo_Nombres_EspaceSuperflueDevantDecimale)
VERBULE_TYPE(Typo_Nombres_ReglagesIncompatibles, 0, nullptr, &messages::MessageTypo_Nombres_ReglagesIncompatibles)
VERBULE_TYPE(Typo_Nombres_SepDecimales, 0, nullptr, &messages::MessageTypo_Nombres_SepDecimales)
VERBULE_TYPE(Typo_Nombres_Triades, 0, nullptr, &messages::MessageTypo_Nombres_Triades)
VERBULE_TYPE(Typo_Nombres_Triades_TypeEspace, 0, nullptr, &messages::MessageTypo_Nombres_Triades_TypeEspace)
VERBULE_TYPE(Typo_ParentheseImbriquee, 0, nullptr, &messages::MessageTypo_ParentheseImbriquee)
VERBULE_TYPE(Typo_ParentheseImbriquee_SupprimeTiretDevantPonc, 0, &actions::MarqueJointADroite, &messages::MessageTypo_ParentheseImbriquee_SupprimeTiretDevantPonc)
VERBULE_TYPE(Typo_PointsDeSusp_1Car, 0, &actions::RemplaceParPointsDeSuspension, &messages::MessageTypo_PointsDeSusp_1Car)
VERBULE_TYPE(Typo_Telephone_TypeDEspaces, 0, nullptr, &messages::MessageTypo_Telephone_TypeDEspaces)
VERBULE_TYPE(Typo_Tiret_Dialogue, 0, &actions::CorrigeTiretDialogue, &messages::MessageTypo_Tiret_Dialogue)
VERBULE_TYPE(Typo_Tiret_ElementIncident, 0, &actions::CorrigeTiretIncident, &messages::MessageTypo_Tiret_ElementIncident)
VERBULE_TYPE(Typo_Tiret_Liste, 0, &actions::CorrigeTiretListe, &messages::MessageTypo_Tiret_Liste)
VERBULE_TYPE(Typo_Tiret_NPSurcompose, 0, nullptr, &messages::MessageTypo_Tiret_NPSurcompose)
VERBULE_TYPE(Typo_Tiret_Separateur, 0, &actions::CorrigeTiretSeparateur, &messages::MessageTypo_Tiret_Separateur)
VERBULE_TYPE(Typo_URL_EspaceSuperflue, 0, nullptr, &messages::MessageTypo_URL_EspaceSuperflue)
VERBULE_TYPE(VirguleDeTrop_ApresConjCoord, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_ApresConjCoord)
VERBULE_TYPE(VirguleDeTrop_ApresPoint, kDrapeauSansCorrection, nullptr, &messages::MessageVirguleDeTrop_ApresPoint)
VERBULE_TYPE(VirguleDeTrop_ApresPronRel, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_ApresPronRel)
VERBULE_TYPE(VirguleDeTrop_ApresPropConjQue, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_ApresPropConjQue)
VERBULE_TYPE(VirguleDeTrop_ApresSigne, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_ApresSigne)
VERBULE_TYPE(VirguleDeTrop_Attribut, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_Attribut)
VERBULE_TYPE(VirguleDeTrop_AvantConjNi, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_AvantConjNi)
VERBULE_TYPE(VirguleDeTrop_AvantPropConjQue, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_AvantPropConjQue)
VERBULE_TYPE(VirguleDeTrop_AvantSigne, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_AvantSigne)
VERBULE_TYPE(VirguleDeTrop_AvantTiret, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_AvantTiret)
VERBULE_TYPE(VirguleDeTrop_CCircEtSujetInverses, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_CCircEtSujetInverses)
VERBULE_TYPE(VirguleDeTrop_COD, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_COD)
VERBULE_TYPE(VirguleDeTrop_COI, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_COI)
VERBULE_TYPE(VirguleDeTrop_CiJointAverbal, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_CiJointAverbal)
VERBULE_TYPE(VirguleDeTrop_CodePostal, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_CodePostal)
VERBULE_TYPE(VirguleDeTrop_ConjCEstPourquoi, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_ConjCEstPourquoi)
VERBULE_TYPE(VirguleDeTrop_DebutDePhrase, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_DebutDePhrase)
VERBULE_TYPE(VirguleDeTrop_DoubleVirgule, 0, &actions::MarqueJointAGauche, &messages::MessageVirguleDeTrop_DoubleVirgule)
VERBULE_TYPE(VirguleDeTrop_FinDePhrase, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_FinDePhrase)
VERBULE_TYPE(VirguleDeTrop_General, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_General)
VERBULE_TYPE(VirguleDeTrop_HeureMinutes, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_HeureMinutes)
VERBULE_TYPE(VirguleDeTrop_Inc, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_Inc)
VERBULE_TYPE(VirguleDeTrop_InfEnRelDietetique, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_InfEnRelDietetique)
VERBULE_TYPE(VirguleDeTrop_JeSoussignay, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_JeSoussignay)
VERBULE_TYPE(VirguleDeTrop_JourDate, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_JourDate)
VERBULE_TYPE(VirguleDeTrop_LigneAdresse, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_LigneAdresse)
VERBULE_TYPE(VirguleDeTrop_MiseEnReliefFautive, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_MiseEnReliefFautive)
VERBULE_TYPE(VirguleDeTrop_MiseEnRelief_Apres, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_MiseEnRelief_Apres)
VERBULE_TYPE(VirguleDeTrop_MiseEnRelief_AvantQui, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_MiseEnRelief_AvantQui)
VERBULE_TYPE(VirguleDeTrop_MoisAnnee, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_MoisAnnee)
VERBULE_TYPE(VirguleDeTrop_Sujet, 0, &actions::EnleveVirgule, &messages::MessageVirguleDeTrop_Sujet)
VERBULE_TYPE(VirguleDeTrop_Vedette, kDrapeauSansCorrection, nullptr, &messages::MessageVirguleDeTrop_Vedette)
VERBULE_TYPE(VirguleRequise_AdjEmphat, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_AdjEmphat)
VERBULE_TYPE(VirguleRequise_AppelDeLettre, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_AppelDeLettre)
VERBULE_TYPE(VirguleRequise_ApresEtc, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_ApresEtc)
VERBULE_TYPE(VirguleRequise_AvantEtc, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_AvantEtc)
VERBULE_TYPE(VirguleRequise_AvantMais, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_AvantMais)
VERBULE_TYPE(VirguleRequise_CCircCourtDebutDePhrase, kDrapeauSansCorrection, nullptr, &messages::MessageVirguleRequise_CCircCourtDebutDePhrase)
VERBULE_TYPE(VirguleRequise_CCircDeFatalitayAGauche, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_CCircDeFatalitayAGauche)
VERBULE_TYPE(VirguleRequise_CCircDeTypeChacunLeVoulant, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_CCircDeTypeChacunLeVoulant)
VERBULE_TYPE(VirguleRequise_CCircDebutDePhrase, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_CCircDebutDePhrase)
VERBULE_TYPE(VirguleRequise_CCircEmphatiqueDroiteDuV, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_CCircEmphatiqueDroiteDuV)
VERBULE_TYPE(VirguleRequise_Citation, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_Citation)
VERBULE_TYPE(VirguleRequise_ConcessiveADroiteDuV, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_ConcessiveADroiteDuV)
VERBULE_TYPE(VirguleRequise_ElementIncident, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_ElementIncident)
VERBULE_TYPE(VirguleRequise_EpitDetachee, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_EpitDetachee)
VERBULE_TYPE(VirguleRequise_EtCeciIncident, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_EtCeciIncident)
VERBULE_TYPE(VirguleRequise_EtCeciIncident_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessageVirguleRequise_EtCeciIncident_Alerte)
VERBULE_TYPE(VirguleRequise_GaucheDuEt, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_GaucheDuEt)
VERBULE_TYPE(VirguleRequise_General, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_General)
VERBULE_TYPE(VirguleRequise_InterjIncidente, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_InterjIncidente)
VERBULE_TYPE(VirguleRequise_LieuDansLaDate, kDrapeauNoeudReferentTel, &actions::AjouteVirgule, &messages::MessageVirguleRequise_LieuDansLaDate)
VERBULE_TYPE(VirguleRequise_MiseEnApostrophe, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_MiseEnApostrophe)
VERBULE_TYPE(VirguleRequise_MiseEnApostrophe_Alerte, kDrapeauSansCorrection, nullptr, &messages::MessageVirguleRequise_MiseEnApostrophe_Alerte)
VERBULE_TYPE(VirguleRequise_MiseEnApostrophe_BonjourPaul, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_MiseEnApostrophe_BonjourPaul)
VERBULE_TYPE(VirguleRequise_MiseEnEvidence, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_MiseEnEvidence)
VERBULE_TYPE(VirguleRequise_OyezOyez, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_OyezOyez)
VERBULE_TYPE(VirguleRequise_ParticipialeCCirc, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_ParticipialeCCirc)
VERBULE_TYPE(VirguleRequise_PointExpressifChercheVirgG, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_PointExpressifChercheVirgG)
VERBULE_TYPE(VirguleRequise_PronDisjRepriseSujet, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_PronDisjRepriseSujet)
VERBULE_TYPE(VirguleRequise_PronDisjThematique, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_PronDisjThematique)
VERBULE_TYPE(VirguleRequise_RelatExplicative, kDrapeauSansCorrection, nullptr, &messages::MessageVirguleRequise_RelatExplicative)
VERBULE_TYPE(VirguleRequise_RelatLequel, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_RelatLequel)
VERBULE_TYPE(VirguleRequise_RelatSurNPOuPD, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_RelatSurNPOuPD)
VERBULE_TYPE(VirguleRequise_Salutation, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_Salutation)
VERBULE_TYPE(VirguleRequise_VirgComplAdv, kDrapeauSansCorrection, nullptr, &messages::MessageVirguleRequise_VirgComplAdv)
VERBULE_TYPE(VirguleRequise_VirgDChercheVirgG, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_VirgDChercheVirgG)
VERBULE_TYPE(VirguleRequise_VirgEtAppos, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_VirgEtAppos)
VERBULE_TYPE(VirguleRequise_VirgEtApposReference, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_VirgEtApposReference)
VERBULE_TYPE(VirguleRequise_VirgGChercheVirgD, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_VirgGChercheVirgD)
VERBULE_TYPE(VirguleRequise_VirgGDeInterj, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_VirgGDeInterj)
VERBULE_TYPE(VirguleRequise_VirgGOuDDefaut, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_VirgGOuDDefaut)
VERBULE_TYPE(VirguleRequise_VirgMiXRequise, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_VirgMiXRequise)
VERBULE_TYPE(VirguleRequise_VirgNiRequise, 0, &actions::AjouteVirgule, &messages::MessageVirguleRequise_VirgNiRequise)

#undef VERBULE_TYPE

const LigneTypeDeDetection TableTypesDeDetection[kNbNomsDetection] = {
    {AccordALImparfaitAvecSi, "AccordALImparfaitAvecSi"},
    {AccordALImparfaitDeLIndicAvecSi, "AccordALImparfaitDeLIndicAvecSi"},
    {AccordALIndicatifAvecSi, "AccordALIndicatifAvecSi"},
    {AccordALInternational_MascSing, "AccordALInternational_MascSing"},
    {AccordALaTouteFin_Singulier, "AccordALaTouteFin_Singulier"},
    {AccordANPlurRequis_Pluriel, "AccordANPlurRequis_Pluriel"},
    {AccordANulAutrePareil_Genre, "AccordANulAutrePareil_Genre"},
    {AccordANulAutrePareil_PlurielSiNomPasSing, "AccordANulAutrePareil_PlurielSiNomPasSing"},
    {AccordANulAutrePareil_Singulier, "AccordANulAutrePareil_Singulier"},
    {AccordATTRAgentInfinNeutre_Invariable, "AccordATTRAgentInfinNeutre_Invariable"},
    {AccordATTRAgentQui_GenreDuReferent, "AccordATTRAgentQui_GenreDuReferent"},
    {AccordATTRAvecQuiconqueRelatif_Singulier, "AccordATTRAvecQuiconqueRelatif_Singulier"},
    {AccordATTRAvecRepriseSujTousEtToutes_MascPlur, "AccordATTRAvecRepriseSujTousEtToutes_MascPlur"},
    {AccordATTRAvecSujetCeOuCa_GenreEtNombreDuReferent, "AccordATTRAvecSujetCeOuCa_GenreEtNombreDuReferent"},
    {AccordATTRCODCODNeutre_MascSing, "AccordATTRCODCODNeutre_MascSing"},
    {AccordATTRClitLa_Masculin, "AccordATTRClitLa_Masculin"},
    {AccordATTRDansCEstATTR_MascSing, "AccordATTRDansCEstATTR_MascSing"},
    {AccordATTRInterj_MascSing, "AccordATTRInterj_MascSing"},
    {AccordATTRLaPlusAdj_GenreDuReferent, "AccordATTRLaPlusAdj_GenreDuReferent"},
    {AccordAdjAvecNomsCoordEtDetSing_Singulier, "AccordAdjAvecNomsCoordEtDetSing_Singulier"},
    {AccordAdjDeCouleurAvecApposOuDeNFige_Invariable, "AccordAdjDeCouleurAvecApposOuDeNFige_Invariable"},
    {AccordAdjDeCouleurCoord_Invariable, "AccordAdjDeCouleurCoord_Invariable"},
    {AccordAdjDommageQueOuDeInf_Invariable, "AccordAdjDommageQueOuDeInf_Invariable"},
    {AccordAdjEtNom_FemPlur, "AccordAdjEtNom_FemPlur"},
    {AccordAdjEtNom_FemSing, "AccordAdjEtNom_FemSing"},
    {AccordAdjEtNom_Feminin, "AccordAdjEtNom_Feminin"},
    {AccordAdjEtNom_MascPlur, "AccordAdjEtNom_MascPlur"},
    {AccordAdjEtNom_MascSing, "AccordAdjEtNom_MascSing"},
    {AccordAdjEtNom_Masculin, "AccordAdjEtNom_Masculin"},
    {AccordAdjEtNom_Pluriel, "AccordAdjEtNom_Pluriel"},
    {AccordAdjEtNom_Singulier, "AccordAdjEtNom_Singulier"},
    {AccordAdjEtPronom_FemPlur, "AccordAdjEtPronom_FemPlur"},
    {AccordAdjEtPronom_FemSing, "AccordAdjEtPronom_FemSing"},
    {AccordAdjEtPronom_Feminin, "AccordAdjEtPronom_Feminin"},
    {AccordAdjEtPronom_MascPlur, "AccordAdjEtPronom_MascPlur"},
    {AccordAdjEtPronom_MascSing, "AccordAdjEtPronom_MascSing"},
    {AccordAdjEtPronom_Masculin, "AccordAdjEtPronom_Masculin"},
    {AccordAdjEtPronom_Pluriel, "AccordAdjEtPronom_Pluriel"},
    {AccordAdjEtPronom_Singulier, "AccordAdjEtPronom_Singulier"},
    {AccordAdjPreFeu_Invariable, "AccordAdjPreFeu_Invariable"},
    {AccordAdvQueX_Indicatif, "AccordAdvQueX_Indicatif"},
    {AccordAdvQueX_Subjonctif, "AccordAdvQueX_Subjonctif"},
    {AccordAdvTout_MasculinSingulier, "AccordAdvTout_MasculinSingulier"},
    {AccordAmicalementVotre_Singulier, "AccordAmicalementVotre_Singulier"},
    {AccordAnaphore_Feminin, "AccordAnaphore_Feminin"},
    {AccordAnaphore_Masculin, "AccordAnaphore_Masculin"},
    {AccordAnaphore_Pluriel, "AccordAnaphore_Pluriel"},
    {AccordAnaphore_Singulier, "AccordAnaphore_Singulier"},
    {AccordApostrophe_GenreSemDuReferent, "AccordApostrophe_GenreSemDuReferent"},
    {AccordApposAttacheeAvecNomSing_Singulier, "AccordApposAttacheeAvecNomSing_Singulier"},
    {AccordApposAttacheeAvecNom_Masculin, "AccordApposAttacheeAvecNom_Masculin"},
    {AccordApposAttacheeAvecNom_Pluriel, "AccordApposAttacheeAvecNom_Pluriel"},
    {AccordApposAttacheeAvecNom_Singulier, "AccordApposAttacheeAvecNom_Singulier"},
    {AccordApposAttacheeBebeAnimal_Masculin, "AccordApposAttacheeBebeAnimal_Masculin"},
    {AccordApposAttacheeFinMai_Singulier, "AccordApposAttacheeFinMai_Singulier"},
    {AccordApposAttacheeLangueSeconde_Singulier1, "AccordApposAttacheeLangueSeconde_Singulier1"},
    {AccordApposAttacheeLangueSeconde_Singulier2, "AccordApposAttacheeLangueSeconde_Singulier2"},
    {AccordApposAttacheePiece_Singulier, "AccordApposAttacheePiece_Singulier"},
    {AccordApposAttacheePurX_Singulier, "AccordApposAttacheePurX_Singulier"},
    {AccordApposAttachee_FemPlur, "AccordApposAttachee_FemPlur"},
    {AccordApposAttachee_FemSing, "AccordApposAttachee_FemSing"},
    {AccordApposAttachee_Feminin, "AccordApposAttachee_Feminin"},
    {AccordApposAttachee_Invariable, "AccordApposAttachee_Invariable"},
    {AccordApposAttachee_MascPlur, "AccordApposAttachee_MascPlur"},
    {AccordApposAttachee_MascSing, "AccordApposAttachee_MascSing"},
    {AccordApposAttachee_Masculin, "AccordApposAttachee_Masculin"},
    {AccordApposAttachee_Pluriel, "AccordApposAttachee_Pluriel"},
    {AccordApposAttachee_Singulier, "AccordApposAttachee_Singulier"},
    {AccordApposAttachee_TjrsPluriel, "AccordApposAttachee_TjrsPluriel"},
    {AccordApposDetacheeMQEstUnVerbe_GenreDuRef, "AccordApposDetacheeMQEstUnVerbe_GenreDuRef"},
    {AccordApposDetacheeMQEstUnVerbe_NombreDuRef, "AccordApposDetacheeMQEstUnVerbe_NombreDuRef"},
    {AccordApposDetachee_FemPlur, "AccordApposDetachee_FemPlur"},
    {AccordApposDetachee_FemSing, "AccordApposDetachee_FemSing"},
    {AccordApposDetachee_Feminin, "AccordApposDetachee_Feminin"},
    {AccordApposDetachee_MascPlur, "AccordApposDetachee_MascPlur"},
    {AccordApposDetachee_MascSing, "AccordApposDetachee_MascSing"},
    {AccordApposDetachee_Masculin, "AccordApposDetachee_Masculin"},
    {AccordApposDetachee_Pluriel, "AccordApposDetachee_Pluriel"},
    {AccordApposDetachee_Singulier, "AccordApposDetachee_Singulier"},
    {AccordApposNumMinuitEtUne_Feminin, "AccordApposNumMinuitEtUne_Feminin"},
    {AccordApposNum_Masculin, "AccordApposNum_Masculin"},
    {AccordApposReference_Pluriel, "AccordApposReference_Pluriel"},
    {AccordApposReference_Singulier, "AccordApposReference_Singulier"},
    {AccordApposSurTemporelLeLundiSoir_Singulier, "AccordApposSurTemporelLeLundiSoir_Singulier"},
    {AccordArticles10EtSuivants_GenreDuReferent, "AccordArticles10EtSuivants_GenreDuReferent"},
    {AccordAtteintDeSemMaladie_Singulier, "AccordAtteintDeSemMaladie_Singulier"},
    {AccordAttributAvecAgent_FemPlur, "AccordAttributAvecAgent_FemPlur"},
    {AccordAttributAvecAgent_FemSing, "AccordAttributAvecAgent_FemSing"},
    {AccordAttributAvecAgent_Feminin, "AccordAttributAvecAgent_Feminin"},
    {AccordAttributAvecAgent_MascPlur, "AccordAttributAvecAgent_MascPlur"},
    {AccordAttributAvecAgent_MascSing, "AccordAttributAvecAgent_MascSing"},
    {AccordAttributAvecAgent_Masculin, "AccordAttributAvecAgent_Masculin"},
    {AccordAttributAvecAgent_Pluriel, "AccordAttributAvecAgent_Pluriel"},
    {AccordAttributAvecAgent_Prop, "AccordAttributAvecAgent_Prop"},
    {AccordAttributAvecAgent_Singulier, "AccordAttributAvecAgent_Singulier"},
    {AccordAuCasParCas_Singulier, "AccordAuCasParCas_Singulier"},
    {AccordAuCondEtNonAuFutur, "AccordAuCondEtNonAuFutur"},
    {AccordAuFutur_PersDuRef, "AccordAuFutur_PersDuRef"},
    {AccordAuPasseSimpleEtNonAuSubjonctif, "AccordAuPasseSimpleEtNonAuSubjonctif"},
    {AccordAuPresentAvecSi, "AccordAuPresentAvecSi"},
    {AccordAuxGoutsDuJour_Singulier, "AccordAuxGoutsDuJour_Singulier"},
    {AccordAuxPP_Invariable, "AccordAuxPP_Invariable"},
    {AccordAvantMidiSansDetComplAdvDeTemps_Singulier, "AccordAvantMidiSansDetComplAdvDeTemps_Singulier"},
    {AccordAvecDonneurDAccordFemCoordInclutGenreAmbi, "AccordAvecDonneurDAccordFemCoordInclutGenreAmbi"},
    {AccordAvecDonneurInfinASujetSousEntCasPPAux_GenreEtNombreDuRef, "AccordAvecDonneurInfinASujetSousEntCasPPAux_GenreEtNombreDuRef"},
    {AccordAvecDonneurInfinASujetSousEnt_GenreEtNombreDuRef, "AccordAvecDonneurInfinASujetSousEnt_GenreEtNombreDuRef"},
    {AccordAvoirLAirEpit_MascSing, "AccordAvoirLAirEpit_MascSing"},
    {AccordBienvenu_Feminin, "AccordBienvenu_Feminin"},
    {AccordBonLuiSemble_Invariable, "AccordBonLuiSemble_Invariable"},
    {AccordBonLuiSemble_P3, "AccordBonLuiSemble_P3"},
    {AccordBonLuiSemble_Singulier, "AccordBonLuiSemble_Singulier"},
    {AccordCCircDeFatalitay_Subj, "AccordCCircDeFatalitay_Subj"},
    {AccordCCircDesQuePossible_Singulier, "AccordCCircDesQuePossible_Singulier"},
    {AccordCODLangue_Singulier, "AccordCODLangue_Singulier"},
    {AccordCeSontMoi_Singulier, "AccordCeSontMoi_Singulier"},
    {AccordCesTempsCi_Pluriel, "AccordCesTempsCi_Pluriel"},
    {AccordCetArchitecteEstUneBelleFemme, "AccordCetArchitecteEstUneBelleFemme"},
    {AccordChacunAdj_Singulier, "AccordChacunAdj_Singulier"},
    {AccordChacunPronIndef_Fem, "AccordChacunPronIndef_Fem"},
    {AccordChacunPronIndef_Masc, "AccordChacunPronIndef_Masc"},
    {AccordChersJean_Singulier, "AccordChersJean_Singulier"},
    {AccordCiJointAverbal_Invariable, "AccordCiJointAverbal_Invariable"},
    {AccordCiJointNomSansDet_Invariable, "AccordCiJointNomSansDet_Invariable"},
    {AccordCiJoint_Invariable, "AccordCiJoint_Invariable"},
    {AccordConcessive_Indic, "AccordConcessive_Indic"},
    {AccordConcessive_Subj, "AccordConcessive_Subj"},
    {AccordCondFautifAvecQuandOuLorsque_Futur, "AccordCondFautifAvecQuandOuLorsque_Futur"},
    {AccordConjSi_ElisionInterdite, "AccordConjSi_ElisionInterdite"},
    {AccordConjSi_ElisionRequiseDevantIl, "AccordConjSi_ElisionRequiseDevantIl"},
    {AccordContractionMotManquant, "AccordContractionMotManquant"},
    {AccordContractionRequise, "AccordContractionRequise"},
    {AccordCouleurAvecAppos_AdjInvariable, "AccordCouleurAvecAppos_AdjInvariable"},
    {AccordCouleurAvecAppos_NomApposInvariable, "AccordCouleurAvecAppos_NomApposInvariable"},
    {AccordCouleurAvecAppos_NomInvariable, "AccordCouleurAvecAppos_NomInvariable"},
    {AccordCouleurNOuDeN_Singulier, "AccordCouleurNOuDeN_Singulier"},
    {AccordCreeManierePrepN_Singulier, "AccordCreeManierePrepN_Singulier"},
    {AccordCrochet_DetPluriel, "AccordCrochet_DetPluriel"},
    {AccordCrochet_Pluriel, "AccordCrochet_Pluriel"},
    {AccordDAffaire_Pluriel, "AccordDAffaire_Pluriel"},
    {AccordDansQuelleCadreAuMasc, "AccordDansQuelleCadreAuMasc"},
    {AccordDates_MoisAuSingulier1, "AccordDates_MoisAuSingulier1"},
    {AccordDates_MoisAuSingulier2, "AccordDates_MoisAuSingulier2"},
    {AccordDeChosesEtDAutres_Pluriel, "AccordDeChosesEtDAutres_Pluriel"},
    {AccordDeDrolesDeN_Pluriel, "AccordDeDrolesDeN_Pluriel"},
    {AccordDeLeurMieux_Singulier, "AccordDeLeurMieux_Singulier"},
    {AccordDeNAvecPrep_Pluriel, "AccordDeNAvecPrep_Pluriel"},
    {AccordDeNFoisonGDeNPluriel_Pluriel, "AccordDeNFoisonGDeNPluriel_Pluriel"},
    {AccordDeNFoisonGDetDeAccord_Pluriel, "AccordDeNFoisonGDetDeAccord_Pluriel"},
    {AccordDeNPartitif_Singulier, "AccordDeNPartitif_Singulier"},
    {AccordDeNSurNum_Singulier, "AccordDeNSurNum_Singulier"},
    {AccordDeNTjrsPlurSaufSiPartitif_Pluriel, "AccordDeNTjrsPlurSaufSiPartitif_Pluriel"},
    {AccordDeN_Pluriel, "AccordDeN_Pluriel"},
    {AccordDeXAineAvecCompl_PlurRequis, "AccordDeXAineAvecCompl_PlurRequis"},
    {AccordDernierProchainOuPassayAvecDeXAY, "AccordDernierProchainOuPassayAvecDeXAY"},
    {AccordDesolayRoleExclam_Feminin, "AccordDesolayRoleExclam_Feminin"},
    {AccordDesolayRoleExclam_Masculin, "AccordDesolayRoleExclam_Masculin"},
    {AccordDesordreObjetDuLitige, "AccordDesordreObjetDuLitige"},
    {AccordDetAucun_Pluriel, "AccordDetAucun_Pluriel"},
    {AccordDetAucun_Singulier1, "AccordDetAucun_Singulier1"},
    {AccordDetAucun_Singulier2, "AccordDetAucun_Singulier2"},
    {AccordDetAvecNomsCoord_Pluriel, "AccordDetAvecNomsCoord_Pluriel"},
    {AccordDetAvecNomsCoord_Singulier, "AccordDetAvecNomsCoord_Singulier"},
    {AccordDetDeAdjPreNom_Pluriel, "AccordDetDeAdjPreNom_Pluriel"},
    {AccordDetDe_PlurRequis, "AccordDetDe_PlurRequis"},
    {AccordDetGrand_Invariable, "AccordDetGrand_Invariable"},
    {AccordDetNomFraction_Pluriel, "AccordDetNomFraction_Pluriel"},
    {AccordDetNomFraction_Singulier, "AccordDetNomFraction_Singulier"},
    {AccordDetNomPourCollectif_Pluriel, "AccordDetNomPourCollectif_Pluriel"},
    {AccordDetNomToutNom_Singulier, "AccordDetNomToutNom_Singulier"},
    {AccordDetNom_AuPlurAvecNumeral, "AccordDetNom_AuPlurAvecNumeral"},
    {AccordDetNom_AuSingAvecNumeral, "AccordDetNom_AuSingAvecNumeral"},
    {AccordDetNom_BeaucoupDAnimal_Pluriel, "AccordDetNom_BeaucoupDAnimal_Pluriel"},
    {AccordDetNom_DetAuFem, "AccordDetNom_DetAuFem"},
    {AccordDetNom_DetAuFemPlur, "AccordDetNom_DetAuFemPlur"},
    {AccordDetNom_DetAuFemPlurCasAuFille, "AccordDetNom_DetAuFemPlurCasAuFille"},
    {AccordDetNom_DetAuFemSing, "AccordDetNom_DetAuFemSing"},
    {AccordDetNom_DetAuMasc, "AccordDetNom_DetAuMasc"},
    {AccordDetNom_DetAuMascPlur, "AccordDetNom_DetAuMascPlur"},
    {AccordDetNom_DetAuMascSing, "AccordDetNom_DetAuMascSing"},
    {AccordDetNom_DetAuPlur, "AccordDetNom_DetAuPlur"},
    {AccordDetNom_DetAuPlurCasAuFille, "AccordDetNom_DetAuPlurCasAuFille"},
    {AccordDetNom_DetAuSing, "AccordDetNom_DetAuSing"},
    {AccordDetNom_MereAGenreSelonFige, "AccordDetNom_MereAGenreSelonFige"},
    {AccordDetNom_MonTourDeInf_DetSingulier, "AccordDetNom_MonTourDeInf_DetSingulier"},
    {AccordDetNom_MonTourDeInf_NomSingulier, "AccordDetNom_MonTourDeInf_NomSingulier"},
    {AccordDetNom_NomAuFem, "AccordDetNom_NomAuFem"},
    {AccordDetNom_NomAuFemPlur, "AccordDetNom_NomAuFemPlur"},
    {AccordDetNom_NomAuFemSing, "AccordDetNom_NomAuFemSing"},
    {AccordDetNom_NomAuMasc, "AccordDetNom_NomAuMasc"},
    {AccordDetNom_NomAuMascPlur, "AccordDetNom_NomAuMascPlur"},
    {AccordDetNom_NomAuMascSing, "AccordDetNom_NomAuMascSing"},
    {AccordDetNom_NomAuPlur, "AccordDetNom_NomAuPlur"},
    {AccordDetNom_NomAuSing, "AccordDetNom_NomAuSing"},
    {AccordDetNom_NomAuSing_Aucun, "AccordDetNom_NomAuSing_Aucun"},
    {AccordDetNom_PleinDeBeaux20$_Pluriel, "AccordDetNom_PleinDeBeaux20$_Pluriel"},
    {AccordDetPremier_Invariable, "AccordDetPremier_Invariable"},
    {AccordDetSpecialSurNPVille_Pluriel, "AccordDetSpecialSurNPVille_Pluriel"},
    {AccordDetSpecialSurNPVille_Singulier, "AccordDetSpecialSurNPVille_Singulier"},
    {AccordDetSurPronDem_PronDemPluriel, "AccordDetSurPronDem_PronDemPluriel"},
    {AccordDisloquee_Subj, "AccordDisloquee_Subj"},
    {AccordDoubletEpicene_NombreDuReferent, "AccordDoubletEpicene_NombreDuReferent"},
    {AccordElisionInterdite, "AccordElisionInterdite"},
    {AccordElisionInterditeCa, "AccordElisionInterditeCa"},
    {AccordElisionInterditeCe, "AccordElisionInterditeCe"},
    {AccordElisionRequise, "AccordElisionRequise"},
    {AccordElisionRequiseCa, "AccordElisionRequiseCa"},
    {AccordElisionRequiseCeAvecCedille, "AccordElisionRequiseCeAvecCedille"},
    {AccordElisionRequiseCeCedilleFautive, "AccordElisionRequiseCeCedilleFautive"},
    {AccordElisionRequiseCeCedilleRequise, "AccordElisionRequiseCeCedilleRequise"},
    {AccordElisionRequiseCeSansCedille, "AccordElisionRequiseCeSansCedille"},
    {AccordEpitDansSalutation_PlurRequis, "AccordEpitDansSalutation_PlurRequis"},
    {AccordEspeceGenreSorte_Invariable, "AccordEspeceGenreSorte_Invariable"},
    {AccordEtQuelques_Pluriel, "AccordEtQuelques_Pluriel"},
    {AccordFaireUnFouDeSoi_GenreEtNombreDuReferent, "AccordFaireUnFouDeSoi_GenreEtNombreDuReferent"},
    {AccordFaireUnFouDeSoi_NombreDuReferent, "AccordFaireUnFouDeSoi_NombreDuReferent"},
    {AccordFalloir_P3Sing, "AccordFalloir_P3Sing"},
    {AccordFamTPourTu_Euphonie, "AccordFamTPourTu_Euphonie"},
    {AccordFigee_Feminin, "AccordFigee_Feminin"},
    {AccordFigee_Masculin, "AccordFigee_Masculin"},
    {AccordFigee_MerePlurSiAN, "AccordFigee_MerePlurSiAN"},
    {AccordFigee_MerePlurSiAN, "AccordFigee_MerePlurSiASN"},
    {AccordFigee_MerePlurSiPasDeDet, "AccordFigee_MerePlurSiPasDeDet"},
    {AccordFigee_MereSingSiAN, "AccordFigee_MereSingSiAN"},
    {AccordFigee_MereSingSiDeN, "AccordFigee_MereSingSiDeN"},
    {AccordFigee_MereSingSiEnN, "AccordFigee_MereSingSiEnN"},
    {AccordFigee_Pluriel, "AccordFigee_Pluriel"},
    {AccordFigee_Singulier, "AccordFigee_Singulier"},
    {AccordFillePlur_SingRequisDet, "AccordFillePlur_SingRequisDet"},
    {AccordFillePlur_SingRequisNom, "AccordFillePlur_SingRequisNom"},
    {AccordFilleSing_PlurRequis, "AccordFilleSing_PlurRequis"},
    {AccordFilleSing_PlurRequisDet, "AccordFilleSing_PlurRequisDet"},
    {AccordFiniLesX_GenreEtNombreDuReferent, "AccordFiniLesX_GenreEtNombreDuReferent"},
    {AccordFondsAdj_Pluriel, "AccordFondsAdj_Pluriel"},
    {AccordGens_Feminin, "AccordGens_Feminin"},
    {AccordGens_Masculin, "AccordGens_Masculin"},
    {AccordIncidente_Indicatif, "AccordIncidente_Indicatif"},
    {AccordIncidente_Subjonctif, "AccordIncidente_Subjonctif"},
    {AccordIncise_Indicatif, "AccordIncise_Indicatif"},
    {AccordInterj_HabituellementPlur, "AccordInterj_HabituellementPlur"},
    {AccordInterroOuExclamIndirecte_Indicatif, "AccordInterroOuExclamIndirecte_Indicatif"},
    {AccordJourEtNuit_Singulier, "AccordJourEtNuit_Singulier"},
    {AccordLUnOuLAutreN_GenreDuReferent, "AccordLUnOuLAutreN_GenreDuReferent"},
    {AccordLaPlupartDuTemps_DetNomSingulier, "AccordLaPlupartDuTemps_DetNomSingulier"},
    {AccordLangueDansEnN_MascSing, "AccordLangueDansEnN_MascSing"},
    {AccordLeMemeTemps_AdjSingulier, "AccordLeMemeTemps_AdjSingulier"},
    {AccordLeMemeTemps_DetNomSingulier, "AccordLeMemeTemps_DetNomSingulier"},
    {AccordLeOuLesFilles_GenreDuReferent, "AccordLeOuLesFilles_GenreDuReferent"},
    {AccordLePlusAdjDeTous_PronToutPluriel, "AccordLePlusAdjDeTous_PronToutPluriel"},
    {AccordLePlusAdv, "AccordLePlusAdv"},
    {AccordLePlusAdv_Invariable, "AccordLePlusAdv_Invariable"},
    {AccordLePlusPossible_Invariable, "AccordLePlusPossible_Invariable"},
    {AccordLeXAuSoir_Singulier, "AccordLeXAuSoir_Singulier"},
    {AccordLeurPleinPotentiel_Singulier, "AccordLeurPleinPotentiel_Singulier"},
    {AccordLocAvecAdj_CADVAvecAdj, "AccordLocAvecAdj_CADVAvecAdj"},
    {AccordLorsqueEtCieDevantPetitMot_Euphonie, "AccordLorsqueEtCieDevantPetitMot_Euphonie"},
    {AccordLorsqueEtCieReglage_Euphonie, "AccordLorsqueEtCieReglage_Euphonie"},
    {AccordLorsqueEtCieReglage_PasEuphonie, "AccordLorsqueEtCieReglage_PasEuphonie"},
    {AccordMaitreDeConference_Pluriel, "AccordMaitreDeConference_Pluriel"},
    {AccordMiseEnReliefAvecQue_Indicatif, "AccordMiseEnReliefAvecQue_Indicatif"},
    {AccordMiseEnReliefAvecQue_Subjonctif, "AccordMiseEnReliefAvecQue_Subjonctif"},
    {AccordMotDeGauche_GenreDuReferent, "AccordMotDeGauche_GenreDuReferent"},
    {AccordMotEuphonisayDevantEmpecheElision_PasEuphonie, "AccordMotEuphonisayDevantEmpecheElision_PasEuphonie"},
    {AccordMotNeg_Invariable, "AccordMotNeg_Invariable"},
    {AccordMotSuivantModifiay_Euphonie, "AccordMotSuivantModifiay_Euphonie"},
    {AccordMotSuivantModifiay_PasEuphonie, "AccordMotSuivantModifiay_PasEuphonie"},
    {AccordMotSupportAvecApposNum_Pluriel, "AccordMotSupportAvecApposNum_Pluriel"},
    {AccordNEutEteX_SubjImparf, "AccordNEutEteX_SubjImparf"},
    {AccordNP_Singulier, "AccordNP_Singulier"},
    {AccordNetEtBrutAvecMonnaieOuMesure_Invariable, "AccordNetEtBrutAvecMonnaieOuMesure_Invariable"},
    {AccordNomApposaySurAdv_Singulier, "AccordNomApposaySurAdv_Singulier"},
    {AccordNomApresNom_Singulier, "AccordNomApresNom_Singulier"},
    {AccordNomAvecApposNum_Pluriel, "AccordNomAvecApposNum_Pluriel"},
    {AccordNomAvecApposNum_Singulier, "AccordNomAvecApposNum_Singulier"},
    {AccordNomAvecPrepEntre_Pluriel, "AccordNomAvecPrepEntre_Pluriel"},
    {AccordNomAvecPrepPar_Singulier, "AccordNomAvecPrepPar_Singulier"},
    {AccordNomPartitifPoidsDetPlurFoison_Pluriel, "AccordNomPartitifPoidsDetPlurFoison_Pluriel"},
    {AccordNomTrPrepEnNomSing_Singulier, "AccordNomTrPrepEnNomSing_Singulier"},
    {AccordNomTrSingSiMesureDeN_Singulier, "AccordNomTrSingSiMesureDeN_Singulier"},
    {AccordNombreApresSans_Pluriel, "AccordNombreApresSans_Pluriel"},
    {AccordNombreApresSans_Singulier, "AccordNombreApresSans_Singulier"},
    {AccordNousDeModestie_Singulier, "AccordNousDeModestie_Singulier"},
    {AccordNous_Pluriel, "AccordNous_Pluriel"},
    {AccordNumUn_Masculin, "AccordNumUn_Masculin"},
    {AccordOuvrirGrand_GenreEtNombreDuReferent, "AccordOuvrirGrand_GenreEtNombreDuReferent"},
    {AccordPPSApostrophe_NombreIncompatible, "AccordPPSApostrophe_NombreIncompatible"},
    {AccordParAnnee_Singulier, "AccordParAnnee_Singulier"},
    {AccordParMoment_Pluriel, "AccordParMoment_Pluriel"},
    {AccordPartPasseAvecAvoirEtCODADroite_Invariable, "AccordPartPasseAvecAvoirEtCODADroite_Invariable"},
    {AccordPartPasseAvecAvoirEtCODAGauche_FemPlur, "AccordPartPasseAvecAvoirEtCODAGauche_FemPlur"},
    {AccordPartPasseAvecAvoirEtCODAGauche_FemSing, "AccordPartPasseAvecAvoirEtCODAGauche_FemSing"},
    {AccordPartPasseAvecAvoirEtCODAGauche_MascPlur, "AccordPartPasseAvecAvoirEtCODAGauche_MascPlur"},
    {AccordPartPasseAvecAvoirEtCODAGauche_MascSing, "AccordPartPasseAvecAvoirEtCODAGauche_MascSing"},
    {AccordPartPasseAvecAvoirEtCOIA_Invariable, "AccordPartPasseAvecAvoirEtCOIA_Invariable"},
    {AccordPartPasseAvecAvoirImpers_Invariable, "AccordPartPasseAvecAvoirImpers_Invariable"},
    {AccordPartPasseAvecAvoirSansCOD_Invariable, "AccordPartPasseAvecAvoirSansCOD_Invariable"},
    {AccordPartPasseAvecEtreAvecSujet_FemPlur, "AccordPartPasseAvecEtreAvecSujet_FemPlur"},
    {AccordPartPasseAvecEtreAvecSujet_FemSing, "AccordPartPasseAvecEtreAvecSujet_FemSing"},
    {AccordPartPasseAvecEtreAvecSujet_MascPlur, "AccordPartPasseAvecEtreAvecSujet_MascPlur"},
    {AccordPartPasseAvecEtreAvecSujet_MascSing, "AccordPartPasseAvecEtreAvecSujet_MascSing"},
    {AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur, "AccordPartPasseAvecEtrePronEtCODAGauche_FemPlur"},
    {AccordPartPasseAvecEtrePronEtCODAGauche_FemSing, "AccordPartPasseAvecEtrePronEtCODAGauche_FemSing"},
    {AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur, "AccordPartPasseAvecEtrePronEtCODAGauche_MascPlur"},
    {AccordPartPasseAvecEtrePronEtCODAGauche_MascSing, "AccordPartPasseAvecEtrePronEtCODAGauche_MascSing"},
    {AccordPartPasseAvecEtre_Pluriel, "AccordPartPasseAvecEtre_Pluriel"},
    {AccordPartPasseAvecEtre_Singulier, "AccordPartPasseAvecEtre_Singulier"},
    {AccordPartPasseDansLEchapperBelle_Invariable, "AccordPartPasseDansLEchapperBelle_Invariable"},
    {AccordPartPasseFaireOuLaisserROAvecCODInf_Invariable, "AccordPartPasseFaireOuLaisserROAvecCODInf_Invariable"},
    {AccordPartPasseLeNQuIlYAEu_Invariable, "AccordPartPasseLeNQuIlYAEu_Invariable"},
    {AccordPartPasseNourrice_FemPlur, "AccordPartPasseNourrice_FemPlur"},
    {AccordPartPasseNourrice_FemSing, "AccordPartPasseNourrice_FemSing"},
    {AccordPartPasseNourrice_MascPlur, "AccordPartPasseNourrice_MascPlur"},
    {AccordPartPasseNourrice_MascSing, "AccordPartPasseNourrice_MascSing"},
    {AccordPartPassePronominalAvecCOD_Invariable, "AccordPartPassePronominalAvecCOD_Invariable"},
    {AccordPartPassePronominalSansCOD_Invariable1, "AccordPartPassePronominalSansCOD_Invariable1"},
    {AccordPartPassePronominalSansCOD_Invariable2, "AccordPartPassePronominalSansCOD_Invariable2"},
    {AccordPartPassePu_Invariable, "AccordPartPassePu_Invariable"},
    {AccordPartPasseSansCOD_Invariable, "AccordPartPasseSansCOD_Invariable"},
    {AccordPartPasse_Invariable, "AccordPartPasse_Invariable"},
    {AccordPartPasse_Invariable_AvecEn, "AccordPartPasse_Invariable_AvecEn"},
    {AccordPartieDansToutOuPartie_Singulier, "AccordPartieDansToutOuPartie_Singulier"},
    {AccordPasBesoinDeX_Singulier, "AccordPasBesoinDeX_Singulier"},
    {AccordPasBesoinQueX_Subjonctif, "AccordPasBesoinQueX_Subjonctif"},
    {AccordPassayAnte_SubjImparf, "AccordPassayAnte_SubjImparf"},
    {AccordPeuImporte_P3, "AccordPeuImporte_P3"},
    {AccordPeuImporte_Singulier, "AccordPeuImporte_Singulier"},
    {AccordPeuxJe_Euphonie, "AccordPeuxJe_Euphonie"},
    {AccordPrefixeVerbal_P3, "AccordPrefixeVerbal_P3"},
    {AccordPrepMorpho_Invariable, "AccordPrepMorpho_Invariable"},
    {AccordPrepPP_Invariable, "AccordPrepPP_Invariable"},
    {AccordPrepPassayAvecHeure_Invariable, "AccordPrepPassayAvecHeure_Invariable"},
    {AccordPresentateurSoitOuVive_Singulier, "AccordPresentateurSoitOuVive_Singulier"},
    {AccordPronAvecCompl_Feminin, "AccordPronAvecCompl_Feminin"},
    {AccordPronAvecCompl_Masculin, "AccordPronAvecCompl_Masculin"},
    {AccordPronDemCa_ElisionInterdite, "AccordPronDemCa_ElisionInterdite"},
    {AccordPronDemSujetCe_ElisionInterdite, "AccordPronDemSujetCe_ElisionInterdite"},
    {AccordPronDisjAvecTous_Pluriel, "AccordPronDisjAvecTous_Pluriel"},
    {AccordPronDisjRepriseSujet2_GenreEtNombreDuReferent, "AccordPronDisjRepriseSujet2_GenreEtNombreDuReferent"},
    {AccordPronDisj_FemPlur, "AccordPronDisj_FemPlur"},
    {AccordPronDisj_FemSing, "AccordPronDisj_FemSing"},
    {AccordPronDisj_Feminin, "AccordPronDisj_Feminin"},
    {AccordPronDisj_MascPlur, "AccordPronDisj_MascPlur"},
    {AccordPronDisj_MascSing, "AccordPronDisj_MascSing"},
    {AccordPronDisj_Masculin, "AccordPronDisj_Masculin"},
    {AccordPronDisj_Pluriel, "AccordPronDisj_Pluriel"},
    {AccordPronDisj_Singulier, "AccordPronDisj_Singulier"},
    {AccordPronRelatAntecedent_FemPlur, "AccordPronRelatAntecedent_FemPlur"},
    {AccordPronRelatAntecedent_FemSing, "AccordPronRelatAntecedent_FemSing"},
    {AccordPronRelatAntecedent_Feminin, "AccordPronRelatAntecedent_Feminin"},
    {AccordPronRelatAntecedent_MascPlur, "AccordPronRelatAntecedent_MascPlur"},
    {AccordPronRelatAntecedent_MascSing, "AccordPronRelatAntecedent_MascSing"},
    {AccordPronRelatAntecedent_Masculin, "AccordPronRelatAntecedent_Masculin"},
    {AccordPronRelatAntecedent_Pluriel, "AccordPronRelatAntecedent_Pluriel"},
    {AccordPronRelatAntecedent_Singulier, "AccordPronRelatAntecedent_Singulier"},
    {AccordPronToutAutreRel_Invariable, "AccordPronToutAutreRel_Invariable"},
    {AccordPronToutDansTousAVosPlaces_Pluriel, "AccordPronToutDansTousAVosPlaces_Pluriel"},
    {AccordPronToutDansTousEtToutes_Feminin, "AccordPronToutDansTousEtToutes_Feminin"},
    {AccordPronToutDansTousEtToutes_Masculin, "AccordPronToutDansTousEtToutes_Masculin"},
    {AccordPronToutDansToutOuPartie_Invariable, "AccordPronToutDansToutOuPartie_Invariable"},
    {AccordPronToutFem_Pluriel, "AccordPronToutFem_Pluriel"},
    {AccordPronToutRRepriseCOD_Invariable, "AccordPronToutRRepriseCOD_Invariable"},
    {AccordQuelqueNumNom_NombreDuReferent, "AccordQuelqueNumNom_NombreDuReferent"},
    {AccordQuelquesAdjDet_Pluriel, "AccordQuelquesAdjDet_Pluriel"},
    {AccordQuelquesAdj_Pluriel, "AccordQuelquesAdj_Pluriel"},
    {AccordQuelquesTemps_Singulier, "AccordQuelquesTemps_Singulier"},
    {AccordQuiBonTeSemble_Singulier, "AccordQuiBonTeSemble_Singulier"},
    {AccordQuiEutPP_SubjonctifImparfait, "AccordQuiEutPP_SubjonctifImparfait"},
    {AccordRelatChaqueFoisQue_Indicatif, "AccordRelatChaqueFoisQue_Indicatif"},
    {AccordRelatEloigneeSurSujetAntePotentiel_Pluriel, "AccordRelatEloigneeSurSujetAntePotentiel_Pluriel"},
    {AccordRelat_Indicatif, "AccordRelat_Indicatif"},
    {AccordResteQue_P3Sing, "AccordResteQue_P3Sing"},
    {AccordSalutation_PlurRequis, "AccordSalutation_PlurRequis"},
    {AccordSiNecessaire_Invariable, "AccordSiNecessaire_Invariable"},
    {AccordSujetAvecReprisePlur_Pluriel, "AccordSujetAvecReprisePlur_Pluriel"},
    {AccordSujetAvecVerbe_Pluriel, "AccordSujetAvecVerbe_Pluriel"},
    {AccordSujetAvecVerbe_Singulier, "AccordSujetAvecVerbe_Singulier"},
    {AccordSujetImpers_Singulier, "AccordSujetImpers_Singulier"},
    {AccordSujetLeurNNonAudibleVerbePlurAudible_Pluriel, "AccordSujetLeurNNonAudibleVerbePlurAudible_Pluriel"},
    {AccordSujetVerbe_ImpersP3Sing, "AccordSujetVerbe_ImpersP3Sing"},
    {AccordTelOuTelle_Singulier, "AccordTelOuTelle_Singulier"},
    {AccordTelQuePPAdjCCirc_Invariable, "AccordTelQuePPAdjCCirc_Invariable"},
    {AccordTelQuePPAdj_FemPlur, "AccordTelQuePPAdj_FemPlur"},
    {AccordTelQuePPAdj_FemSing, "AccordTelQuePPAdj_FemSing"},
    {AccordTelQuePPAdj_Feminin, "AccordTelQuePPAdj_Feminin"},
    {AccordTelQuePPAdj_MascPlur, "AccordTelQuePPAdj_MascPlur"},
    {AccordTelQuePPAdj_MascSing, "AccordTelQuePPAdj_MascSing"},
    {AccordTelQuePPAdj_Masculin, "AccordTelQuePPAdj_Masculin"},
    {AccordTelQuePPAdj_Pluriel, "AccordTelQuePPAdj_Pluriel"},
    {AccordTelQuePPAdj_Singulier, "AccordTelQuePPAdj_Singulier"},
    {AccordTelQuePP_Invariable, "AccordTelQuePP_Invariable"},
    {AccordTelQue_Invariable, "AccordTelQue_Invariable"},
    {AccordTitreDeCivilitayApposLettreCoord_Pluriel, "AccordTitreDeCivilitayApposLettreCoord_Pluriel"},
    {AccordTitreDeCivilitayNPApposay_Pluriel, "AccordTitreDeCivilitayNPApposay_Pluriel"},
    {AccordToujoursSingDansCetEmploi, "AccordToujoursSingDansCetEmploi"},
    {AccordTousEtToutes_Pluriel, "AccordTousEtToutes_Pluriel"},
    {AccordTousLesDeux_FemPlur, "AccordTousLesDeux_FemPlur"},
    {AccordTousLesDeux_Feminin, "AccordTousLesDeux_Feminin"},
    {AccordTousLesDeux_MascPlur, "AccordTousLesDeux_MascPlur"},
    {AccordTousLesDeux_Masculin, "AccordTousLesDeux_Masculin"},
    {AccordTousLesDeux_Pluriel, "AccordTousLesDeux_Pluriel"},
    {AccordToutDansNousTous_Pluriel, "AccordToutDansNousTous_Pluriel"},
    {AccordToutDansToutAdjForceElision_MasculinSingulier, "AccordToutDansToutAdjForceElision_MasculinSingulier"},
    {AccordToutDansToutAdj_Feminin, "AccordToutDansToutAdj_Feminin"},
    {AccordToutDansToutAdj_GenreEtNombreDeLaMere, "AccordToutDansToutAdj_GenreEtNombreDeLaMere"},
    {AccordToutDansToutAdj_MasculinSingulier, "AccordToutDansToutAdj_MasculinSingulier"},
    {AccordToutDansToutAdj_NombreDeLaMere, "AccordToutDansToutAdj_NombreDeLaMere"},
    {AccordToutDansToutAdj_Singulier, "AccordToutDansToutAdj_Singulier"},
    {AccordToutDansToutLes2Mai, "AccordToutDansToutLes2Mai"},
    {AccordToutNom_GenreDuReferent, "AccordToutNom_GenreDuReferent"},
    {AccordToutNom_GenreEtNombreDuReferent, "AccordToutNom_GenreEtNombreDuReferent"},
    {AccordToutNom_NombreDuReferent, "AccordToutNom_NombreDuReferent"},
    {AccordToutParis_MascSing, "AccordToutParis_MascSing"},
    {AccordToutRepriseAvecLaPlusAdj_GenreDuReferent, "AccordToutRepriseAvecLaPlusAdj_GenreDuReferent"},
    {AccordToutRepriseSujetImperatif_NombreSemDuRef, "AccordToutRepriseSujetImperatif_NombreSemDuRef"},
    {AccordToutRepriseSujet_Invariable, "AccordToutRepriseSujet_Invariable"},
    {AccordToutReprise_FemPlur, "AccordToutReprise_FemPlur"},
    {AccordToutReprise_FemSing, "AccordToutReprise_FemSing"},
    {AccordToutReprise_Feminin, "AccordToutReprise_Feminin"},
    {AccordToutReprise_MascPlur, "AccordToutReprise_MascPlur"},
    {AccordToutReprise_MascSing, "AccordToutReprise_MascSing"},
    {AccordToutReprise_Masculin, "AccordToutReprise_Masculin"},
    {AccordToutReprise_Pluriel, "AccordToutReprise_Pluriel"},
    {AccordToutReprise_Singulier, "AccordToutReprise_Singulier"},
    {AccordToutSaufAdj_MascSing, "AccordToutSaufAdj_MascSing"},
    {AccordToutSurAdjOuSN_GenreDuReferent, "AccordToutSurAdjOuSN_GenreDuReferent"},
    {AccordToutSurEnN_Invariable, "AccordToutSurEnN_Invariable"},
    {AccordToutSurEnN_Singulier, "AccordToutSurEnN_Singulier"},
    {AccordTouteCategorieConfondue_Pluriel, "AccordTouteCategorieConfondue_Pluriel"},
    {AccordTranquilleApresNombre_Singulier, "AccordTranquilleApresNombre_Singulier"},
    {AccordUnParUn_Singulier, "AccordUnParUn_Singulier"},
    {AccordUnUn_GenreDuReferent, "AccordUnUn_GenreDuReferent"},
    {AccordUn_GenreSemDuReferent, "AccordUn_GenreSemDuReferent"},
    {AccordUneDeCellesCi_Pluriel, "AccordUneDeCellesCi_Pluriel"},
    {AccordVautMieux_P3, "AccordVautMieux_P3"},
    {AccordVerbeAvecApostrophe_Pluriel, "AccordVerbeAvecApostrophe_Pluriel"},
    {AccordVerbeAvecCollectifPlurDeNSing_Pluriel, "AccordVerbeAvecCollectifPlurDeNSing_Pluriel"},
    {AccordVerbeAvecDeclencheurTrCondOuFutur_Conditionnel, "AccordVerbeAvecDeclencheurTrCondOuFutur_Conditionnel"},
    {AccordVerbeAvecDeclencheurTrCondOuSubj_Conditionnel, "AccordVerbeAvecDeclencheurTrCondOuSubj_Conditionnel"},
    {AccordVerbeAvecDeclencheurTrCondOuSubj_Subjonctif, "AccordVerbeAvecDeclencheurTrCondOuSubj_Subjonctif"},
    {AccordVerbeAvecDeclencheurTrConditionnel_Conditionnel, "AccordVerbeAvecDeclencheurTrConditionnel_Conditionnel"},
    {AccordVerbeAvecDeclencheurTrIndicFutur_Futur, "AccordVerbeAvecDeclencheurTrIndicFutur_Futur"},
    {AccordVerbeAvecDeclencheurTrIndic_FuturIndic, "AccordVerbeAvecDeclencheurTrIndic_FuturIndic"},
    {AccordVerbeAvecDeclencheurTrIndic_ImparfIndic, "AccordVerbeAvecDeclencheurTrIndic_ImparfIndic"},
    {AccordVerbeAvecDeclencheurTrIndic_Indicatif, "AccordVerbeAvecDeclencheurTrIndic_Indicatif"},
    {AccordVerbeAvecMontantDArgent_P3, "AccordVerbeAvecMontantDArgent_P3"},
    {AccordVerbeAvecMontantDArgent_P3EtNonP1, "AccordVerbeAvecMontantDArgent_P3EtNonP1"},
    {AccordVerbeAvecMontantDArgent_P3PlurLex, "AccordVerbeAvecMontantDArgent_P3PlurLex"},
    {AccordVerbeAvecMontantDArgent_P3SingLex, "AccordVerbeAvecMontantDArgent_P3SingLex"},
    {AccordVerbeAvecSujetAutonyme_P3SingLex, "AccordVerbeAvecSujetAutonyme_P3SingLex"},
    {AccordVerbeAvecSujetImpersonnel_P3SingLex, "AccordVerbeAvecSujetImpersonnel_P3SingLex"},
    {AccordVerbeAvecSujetImpersonnel_P3SingLexCondPres, "AccordVerbeAvecSujetImpersonnel_P3SingLexCondPres"},
    {AccordVerbeAvecSujetPourcentEtDetPlur_Pluriel, "AccordVerbeAvecSujetPourcentEtDetPlur_Pluriel"},
    {AccordVerbeAvecSujetPourcent_Pluriel, "AccordVerbeAvecSujetPourcent_Pluriel"},
    {AccordVerbeAvecSujetPourcent_Singulier, "AccordVerbeAvecSujetPourcent_Singulier"},
    {AccordVerbeAvecSujetXDEntreNous_PersEtNombreDuRef, "AccordVerbeAvecSujetXDEntreNous_PersEtNombreDuRef"},
    {AccordVerbeAvecSujet_P1Plur, "AccordVerbeAvecSujet_P1Plur"},
    {AccordVerbeAvecSujet_P1Sing, "AccordVerbeAvecSujet_P1Sing"},
    {AccordVerbeAvecSujet_P1Sing_Conditionnel, "AccordVerbeAvecSujet_P1Sing_Conditionnel"},
    {AccordVerbeAvecSujet_P1Sing_Imparfait, "AccordVerbeAvecSujet_P1Sing_Imparfait"},
    {AccordVerbeAvecSujet_P2Plur, "AccordVerbeAvecSujet_P2Plur"},
    {AccordVerbeAvecSujet_P2Plur_Futur, "AccordVerbeAvecSujet_P2Plur_Futur"},
    {AccordVerbeAvecSujet_P2Sing, "AccordVerbeAvecSujet_P2Sing"},
    {AccordVerbeAvecSujet_P3Plur, "AccordVerbeAvecSujet_P3Plur"},
    {AccordVerbeAvecSujet_P3Plur_LUnDesXQui, "AccordVerbeAvecSujet_P3Plur_LUnDesXQui"},
    {AccordVerbeAvecSujet_P3Plur_LaPlupart, "AccordVerbeAvecSujet_P3Plur_LaPlupart"},
    {AccordVerbeAvecSujet_P3Plur_MoinsDeDeux, "AccordVerbeAvecSujet_P3Plur_MoinsDeDeux"},
    {AccordVerbeAvecSujet_P3Plur_PropCoord, "AccordVerbeAvecSujet_P3Plur_PropCoord"},
    {AccordVerbeAvecSujet_P3Sing, "AccordVerbeAvecSujet_P3Sing"},
    {AccordVerbeAvecSujet_P3Sing_Autonyme, "AccordVerbeAvecSujet_P3Sing_Autonyme"},
    {AccordVerbeAvecSujet_P3Sing_Conditionnel, "AccordVerbeAvecSujet_P3Sing_Conditionnel"},
    {AccordVerbeAvecSujet_P3Sing_Imparfait, "AccordVerbeAvecSujet_P3Sing_Imparfait"},
    {AccordVerbeAvecSujet_P3Sing_PlusDUn, "AccordVerbeAvecSujet_P3Sing_PlusDUn"},
    {AccordVerbeAvecSujet_P3Sing_Prop, "AccordVerbeAvecSujet_P3Sing_Prop"},
    {AccordVerbeAvecSujet_P3Sing_QuImporte, "AccordVerbeAvecSujet_P3Sing_QuImporte"},
    {AccordVerbeDansBidon_NombreDuRef, "AccordVerbeDansBidon_NombreDuRef"},
    {AccordVerbeDansBidon_PersDuRef, "AccordVerbeDansBidon_PersDuRef"},
    {AccordVerbeDansBidon_PersEtNbreDuRef, "AccordVerbeDansBidon_PersEtNbreDuRef"},
    {AccordVerbePrincipal_Indicatif, "AccordVerbePrincipal_Indicatif"},
    {AccordVerbe_CondPresPersDuRef, "AccordVerbe_CondPresPersDuRef"},
    {AccordVerbe_FuturIndic, "AccordVerbe_FuturIndic"},
    {AccordVingtEtCentIndiquantUnRang_Singulier, "AccordVingtEtCentIndiquantUnRang_Singulier"},
    {AccordVingtEtCentPasEnFinDeNombreRectif_Singulier, "AccordVingtEtCentPasEnFinDeNombreRectif_Singulier"},
    {AccordVingtEtCentPasEnFinDeNombreTrad_Pluriel, "AccordVingtEtCentPasEnFinDeNombreTrad_Pluriel"},
    {AccordVingtEtCentPasEnFinDeNombre_Singulier, "AccordVingtEtCentPasEnFinDeNombre_Singulier"},
    {AccordVingtEtCentSuiviDUnNbreOuDeTranquille_Singulier, "AccordVingtEtCentSuiviDUnNbreOuDeTranquille_Singulier"},
    {AccordVingtEtCent_Pluriel, "AccordVingtEtCent_Pluriel"},
    {AccordVingtEtCent_Singulier, "AccordVingtEtCent_Singulier"},
    {AccordVousMemesViendrezTousGAccordTousEtMotReprisRGrammTout_Pluriel, "AccordVousMemesViendrezTousGAccordTousEtMotReprisRGrammTout_Pluriel"},
    {AccordVousMemesViendrezTousGApposNumeraleRGrammNum_Pluriel, "AccordVousMemesViendrezTousGApposNumeraleRGrammNum_Pluriel"},
    {AccordVousMemesViendrezTousGComplDuPronRGrammPron_Pluriel, "AccordVousMemesViendrezTousGComplDuPronRGrammPron_Pluriel"},
    {AccordVousMemesViendrezTousGInvalideRGrammPron_Pluriel, "AccordVousMemesViendrezTousGInvalideRGrammPron_Pluriel"},
    {AccordVousMemes_ReglagePluriel, "AccordVousMemes_ReglagePluriel"},
    {AccordVousMemes_ReglageSingulier, "AccordVousMemes_ReglageSingulier"},
    {AccordXieme_NombreSemDuReferent, "AccordXieme_NombreSemDuReferent"},
    {AlerteANPlurRequis_HabituellementPlur, "AlerteANPlurRequis_HabituellementPlur"},
    {AlerteARequisDansSNEstADjDeInf, "AlerteARequisDansSNEstADjDeInf"},
    {AlerteATTRAgent_GenreAVerifier, "AlerteATTRAgent_GenreAVerifier"},
    {AlerteAbrevDansAdresse, "AlerteAbrevDansAdresse"},
    {AlerteAccordSujetVerbeAVerifier, "AlerteAccordSujetVerbeAVerifier"},
    {AlerteAdjCoord_NombreAVerifier, "AlerteAdjCoord_NombreAVerifier"},
    {AlerteAdjDeCouleurCoord_Invariable, "AlerteAdjDeCouleurCoord_Invariable"},
    {AlerteAdjDeterminay, "AlerteAdjDeterminay"},
    {AlerteAdvNegPlusSuperfluAvecAdvComparPlus, "AlerteAdvNegPlusSuperfluAvecAdvComparPlus"},
    {AlerteAnglicDiese, "AlerteAnglicDiese"},
    {AlerteAnglicQcEnFaveurDe, "AlerteAnglicQcEnFaveurDe"},
    {AlerteAnglicSelf, "AlerteAnglicSelf"},
    {AlerteAnneeFormeLongue, "AlerteAnneeFormeLongue"},
    {AlerteAnneeRequiseDansEnteteDeLettre, "AlerteAnneeRequiseDansEnteteDeLettre"},
    {AlerteApostropheFormeLongue, "AlerteApostropheFormeLongue"},
    {AlerteApostropheFormeLongue, "AlerteMadameFormeLongue"},
    {AlerteApostropheGenreAVerifier, "AlerteApostropheGenreAVerifier"},
    {AlerteAppelDeLettreCher, "AlerteAppelDeLettreCher"},
    {AlerteApposAttacheeBebeFemelle, "AlerteApposAttacheeBebeFemelle"},
    {AlerteApposAttacheeImitationX_HabituellementSing, "AlerteApposAttacheeImitationX_HabituellementSing"},
    {AlerteApposSurTemporelLesLundisSoirs_HabituellementSing, "AlerteApposSurTemporelLesLundisSoirs_HabituellementSing"},
    {AlerteApresDePourraitEtreAupresDe, "AlerteApresDePourraitEtreAupresDe"},
    {AlerteAtteintDeSemMaladie_HabituellementSing, "AlerteAtteintDeSemMaladie_HabituellementSing"},
    {AlerteAuSienDe, "AlerteAuSienDe"},
    {AlerteAutantPourMoi, "AlerteAutantPourMoi"},
    {AlerteAuxServicesDe_HabituellementSing, "AlerteAuxServicesDe_HabituellementSing"},
    {AlerteAuxiliaireAvoirPlusFrequent, "AlerteAuxiliaireAvoirPlusFrequent"},
    {AlerteAuxiliaireEtrePlusFrequent, "AlerteAuxiliaireEtrePlusFrequent"},
    {AlerteAvoirActionEtreEtat, "AlerteAvoirActionEtreEtat"},
    {AlerteAvoirLAirEpitAccAVerifier, "AlerteAvoirLAirEpitAccAVerifier"},
    {AlerteBarreObliqueEntreMesuresNonAbregees, "AlerteBarreObliqueEntreMesuresNonAbregees"},
    {AlerteBienvenu_GenreFautifSelonSens, "AlerteBienvenu_GenreFautifSelonSens"},
    {AlerteBienvenu_HabituellementFem, "AlerteBienvenu_HabituellementFem"},
    {AlerteCODGenreAVerifierSurPron, "AlerteCODGenreAVerifierSurPron"},
    {AlerteCODParfoisPropSousEntendue_Invariable, "AlerteCODParfoisPropSousEntendue_Invariable"},
    {AlerteCalqueEstCeQueJePeuxVousAider, "AlerteCalqueEstCeQueJePeuxVousAider"},
    {AlerteCalqueEtreLaPourRester, "AlerteCalqueEtreLaPourRester"},
    {AlerteCalqueEtreXAns, "AlerteCalqueEtreXAns"},
    {AlerteCalqueFaireMaJournee, "AlerteCalqueFaireMaJournee"},
    {AlerteCalqueFaireSortirLeVote, "AlerteCalqueFaireSortirLeVote"},
    {AlerteCalqueHonorable, "AlerteCalqueHonorable"},
    {AlerteCalqueLesDerniersCinqJours, "AlerteCalqueLesDerniersCinqJours"},
    {AlerteCalquePourAussiPeuQue, "AlerteCalquePourAussiPeuQue"},
    {AlerteCalquePourUn, "AlerteCalquePourUn"},
    {AlerteCeSontElles_Pluriel, "AlerteCeSontElles_Pluriel"},
    {AlerteCeSontMonAmi_Singulier, "AlerteCeSontMonAmi_Singulier"},
    {AlerteCeluiSuiviDUnAdj, "AlerteCeluiSuiviDUnAdj"},
    {AlerteCeluiSuiviDUnPPAdj, "AlerteCeluiSuiviDUnPPAdj"},
    {AlerteCeluiSuiviDUneParticipiale, "AlerteCeluiSuiviDUneParticipiale"},
    {AlerteChacunDeSNSing, "AlerteChacunDeSNSing"},
    {AlerteClitRepris_HabituellementPlur, "AlerteClitRepris_HabituellementPlur"},
    {AlerteComplRequisCOD, "AlerteComplRequisCOD"},
    {AlerteComplRequisCODManquantSiAuxAvoirOK, "AlerteComplRequisCODManquantSiAuxAvoirOK"},
    {AlerteComplRequisLaPlusAdj, "AlerteComplRequisLaPlusAdj"},
    {AlerteComplRequisLeDevantCOIA, "AlerteComplRequisLeDevantCOIA"},
    {AlerteComplRequisRegime, "AlerteComplRequisRegime"},
    {AlerteCompletiveSurAdjIndicatif, "AlerteCompletiveSurAdjIndicatif"},
    {AlerteConcordance, "AlerteConcordance"},
    {AlerteConditionnelPeutEtreFutur, "AlerteConditionnelPeutEtreFutur"},
    {AlerteConfAntEnt, "AlerteConfAntEnt"},
    {AlerteConfBelEtBienAlerteSure, "AlerteConfBelEtBienAlerteSure"},
    {AlerteConfBelEtBienExclameToi, "AlerteConfBelEtBienExclameToi"},
    {AlerteConfBenitBeni, "AlerteConfBenitBeni"},
    {AlerteConfCeSe, "AlerteConfCeSe"},
    {AlerteConfCesSesNeuronal, "AlerteConfCesSesNeuronal"},
    {AlerteConfChacunChaque, "AlerteConfChacunChaque"},
    {AlerteConfDontDonc, "AlerteConfDontDonc"},
    {AlerteConfErEz, "AlerteConfErEz"},
    {AlerteConfImparfaitCond, "AlerteConfImparfaitCond"},
    {AlerteConfNousVous, "AlerteConfNousVous"},
    {AlerteConfOnLOn, "AlerteConfOnLOn"},
    {AlerteConfPrendrePrierExclameToi, "AlerteConfPrendrePrierExclameToi"},
    {AlerteConfPrendrePrierInterroge1, "AlerteConfPrendrePrierInterroge1"},
    {AlerteConfPrendrePrierInterroge2, "AlerteConfPrendrePrierInterroge2"},
    {AlerteConfPrepAAuxA, "AlerteConfPrepAAuxA"},
    {AlerteConfPrepAAuxAAvecReferent, "AlerteConfPrepAAuxAAvecReferent"},
    {AlerteConfQuoiqueQuoiQue, "AlerteConfQuoiqueQuoiQue"},
    {AlerteConjugFautive_CommeEtaitSN, "AlerteConjugFautive_CommeEtaitSN"},
    {AlerteConjugFautive_PartPresAvecS, "AlerteConjugFautive_PartPresAvecS"},
    {AlerteConjugFautive_RavoirPasInf, "AlerteConjugFautive_RavoirPasInf"},
    {AlerteConjugFautive_VenirDeInfExclameToi, "AlerteConjugFautive_VenirDeInfExclameToi"},
    {AlerteConjugFautive_VenirDeInfInterroge, "AlerteConjugFautive_VenirDeInfInterroge"},
    {AlerteConjugIncompatible_FormeVInexistante, "AlerteConjugIncompatible_FormeVInexistante"},
    {AlerteContractionFautiveDebutNP, "AlerteContractionFautiveDebutNP"},
    {AlerteCouleurAdjDeCouleurDeN, "AlerteCouleurAdjDeCouleurDeN"},
    {AlerteCritiquayAChaqueFois, "AlerteCritiquayAChaqueFois"},
    {AlerteCritiquayAmicalementVotre, "AlerteCritiquayAmicalementVotre"},
    {AlerteCritiquayBonMatin, "AlerteCritiquayBonMatin"},
    {AlerteCritiquayCeciEtant, "AlerteCritiquayCeciEtant"},
    {AlerteCritiquayDavantageAdj, "AlerteCritiquayDavantageAdj"},
    {AlerteCritiquayInterferenceDansQqCh, "AlerteCritiquayInterferenceDansQqCh"},
    {AlerteCritiquayQCSecondaire2, "AlerteCritiquayQCSecondaire2"},
    {AlerteCritiquaySimilaireA, "AlerteCritiquaySimilaireA"},
    {AlerteCritiquayStupefaire, "AlerteCritiquayStupefaire"},
    {AlerteCritiquayStupefaitPar, "AlerteCritiquayStupefaitPar"},
    {AlerteCrochetsRequisAutourDePointsDeSusp, "AlerteCrochetsRequisAutourDePointsDeSusp"},
    {AlerteDance, "AlerteDance"},
    {AlerteDateDetMalPlacay, "AlerteDateDetMalPlacay"},
    {AlerteDateEpitPostAvecDateCoordAutreMois, "AlerteDateEpitPostAvecDateCoordAutreMois"},
    {AlerteDateEpitPostAvecDateCoordMoisCourant, "AlerteDateEpitPostAvecDateCoordMoisCourant"},
    {AlerteDateInexistante, "AlerteDateInexistante"},
    {AlerteDateJourSuperfluEnteteDeLettre, "AlerteDateJourSuperfluEnteteDeLettre"},
    {AlerteDateLieuMalPlacay, "AlerteDateLieuMalPlacay"},
    {AlerteDateMois_Singulier1, "AlerteDateMois_Singulier1"},
    {AlerteDateMois_Singulier2, "AlerteDateMois_Singulier2"},
    {AlerteDateQuantiemeFautifDebuteParZero, "AlerteDateQuantiemeFautifDebuteParZero"},
    {AlerteDateQuantiemeFautifNeDebutePasParZero, "AlerteDateQuantiemeFautifNeDebutePasParZero"},
    {AlerteDateQuantiemeImpossible, "AlerteDateQuantiemeImpossible"},
    {AlerteDeNAvecSortePlur_HabituellementPlur, "AlerteDeNAvecSortePlur_HabituellementPlur"},
    {AlerteDeNAvecSortePlur_HabituellementSing, "AlerteDeNAvecSortePlur_HabituellementSing"},
    {AlerteDeNAvecSorteSing_HabituellementSing, "AlerteDeNAvecSorteSing_HabituellementSing"},
    {AlerteDeNFoisonAvecPartitifInusiteTrCollectifSorteEtCie, "AlerteDeNFoisonAvecPartitifInusiteTrCollectifSorteEtCie"},
    {AlerteDeNFoisonAvecPartitifInusite_HabituellementPlur1, "AlerteDeNFoisonAvecPartitifInusite_HabituellementPlur1"},
    {AlerteDeNFoisonAvecPartitifInusite_HabituellementPlur2, "AlerteDeNFoisonAvecPartitifInusite_HabituellementPlur2"},
    {AlerteDeNMereTrPlurOuFoisonSelonSens_HabituellementPlur, "AlerteDeNMereTrPlurOuFoisonSelonSens_HabituellementPlur"},
    {AlerteDeNSaison_HabituellementSing, "AlerteDeNSaison_HabituellementSing"},
    {AlerteDeNSurNum_Singulier, "AlerteDeNSurNum_Singulier"},
    {AlerteDePlusAmplesN_HabituellementPlur, "AlerteDePlusAmplesN_HabituellementPlur"},
    {AlerteDeRequisCEstCaDont, "AlerteDeRequisCEstCaDont"},
    {AlerteDeRequisDeAdjSurPron, "AlerteDeRequisDeAdjSurPron"},
    {AlerteDetAdjNomMesure_HabituellementPlur, "AlerteDetAdjNomMesure_HabituellementPlur"},
    {AlerteDetAvecNomsCoord_HabituellementPlur, "AlerteDetAvecNomsCoord_HabituellementPlur"},
    {AlerteDetDeAdjPreNom_Pluriel, "AlerteDetDeAdjPreNom_Pluriel"},
    {AlerteDetDe_HabituellementPlur, "AlerteDetDe_HabituellementPlur"},
    {AlerteDetDe_HabituellementSing, "AlerteDetDe_HabituellementSing"},
    {AlerteDetInappropriay, "AlerteDetInappropriay"},
    {AlerteDetNomDetPlurFoison_HabituellementPlur, "AlerteDetNomDetPlurFoison_HabituellementPlur"},
    {AlerteDetNomGenreAmbigu, "AlerteDetNomGenreAmbigu"},
    {AlerteDetNom_ServirPlusDeNSing, "AlerteDetNom_ServirPlusDeNSing"},
    {AlerteDetNumEtNomMesure_AccAVerifier, "AlerteDetNumEtNomMesure_AccAVerifier"},
    {AlerteDetQuelque_HabituellementPlur, "AlerteDetQuelque_HabituellementPlur"},
    {AlerteDetSuperfluDateEnteteDeLettre, "AlerteDetSuperfluDateEnteteDeLettre"},
    {AlerteDieseDoitEtreAppartementDansAdresse, "AlerteDieseDoitEtreAppartementDansAdresse"},
    {AlerteDisloqueeSubjonctif, "AlerteDisloqueeSubjonctif"},
    {AlerteDoubletAbreg, "AlerteDoubletAbreg"},
    {AlerteDoubletDouble, "AlerteDoubletDouble"},
    {AlerteElisionRequiseCaEut, "AlerteElisionRequiseCaEut"},
    {AlerteElisionRequiseSaufSiAutonyme, "AlerteElisionRequiseSaufSiAutonyme"},
    {AlerteElleEstPersMorale, "AlerteElleEstPersMorale"},
    {AlerteEnRequisSiCODQuelquesUns, "AlerteEnRequisSiCODQuelquesUns"},
    {AlerteEnSimultanee_HabituellementMasc, "AlerteEnSimultanee_HabituellementMasc"},
    {AlerteEpitDeLApposGenreOuStyle_AccAVerifier, "AlerteEpitDeLApposGenreOuStyle_AccAVerifier"},
    {AlerteEspaceAuFemNonFigeOuCombi, "AlerteEspaceAuFemNonFigeOuCombi"},
    {AlerteEsperluetteFormeLongue, "AlerteEsperluetteFormeLongue"},
    {AlerteEstCeQueInterdit, "AlerteEstCeQueInterdit"},
    {AlerteEtRequisDansNbre, "AlerteEtRequisDansNbre"},
    {AlerteExisteNomFemEtNomMasc1, "AlerteExisteNomFemEtNomMasc1"},
    {AlerteExisteNomFemEtNomMasc2, "AlerteExisteNomFemEtNomMasc2"},
    {AlerteFairePlusDUnInstrumentDeMusiqueAccAVerifier, "AlerteFairePlusDUnInstrumentDeMusiqueAccAVerifier"},
    {AlerteFamAPasGrandChose, "AlerteFamAPasGrandChose"},
    {AlerteFamApposStyle, "AlerteFamApposStyle"},
    {AlerteFamBelgiqueCaEst, "AlerteFamBelgiqueCaEst"},
    {AlerteFamCEstDeSaFaute, "AlerteFamCEstDeSaFaute"},
    {AlerteFamCEstDuAdj, "AlerteFamCEstDuAdj"},
    {AlerteFamCODQuoiInterro, "AlerteFamCODQuoiInterro"},
    {AlerteFamCaFaitCombienDeTemps, "AlerteFamCaFaitCombienDeTemps"},
    {AlerteFamChacunSonTour, "AlerteFamChacunSonTour"},
    {AlerteFamDesFois, "AlerteFamDesFois"},
    {AlerteFamDixHuitCent, "AlerteFamDixHuitCent"},
    {AlerteFamEnRideau, "AlerteFamEnRideau"},
    {AlerteFamFalloirComplManquant, "AlerteFamFalloirComplManquant"},
    {AlerteFamFautPas, "AlerteFamFautPas"},
    {AlerteFamInterroOuRelatAvecQue, "AlerteFamInterroOuRelatAvecQue"},
    {AlerteFamInversionRequise, "AlerteFamInversionRequise"},
    {AlerteFamInversionRequiseAvecComme, "AlerteFamInversionRequiseAvecComme"},
    {AlerteFamInversionRequiseMotInterro, "AlerteFamInversionRequiseMotInterro"},
    {AlerteFamInversionRequiseMotInterroEtSaPrep, "AlerteFamInversionRequiseMotInterroEtSaPrep"},
    {AlerteFamLaFauteA, "AlerteFamLaFauteA"},
    {AlerteFamLesUnAn, "AlerteFamLesUnAn"},
    {AlerteFamLundiEnHuit, "AlerteFamLundiEnHuit"},
    {AlerteFamMaisPasQue, "AlerteFamMaisPasQue"},
    {AlerteFamMilieuDeSemaineProchaine, "AlerteFamMilieuDeSemaineProchaine"},
    {AlerteFamNeRequisSiYDevientIl, "AlerteFamNeRequisSiYDevientIl"},
    {AlerteFamOnPourNous, "AlerteFamOnPourNous"},
    {AlerteFamPareilQue, "AlerteFamPareilQue"},
    {AlerteFamPasSurAvecComplInterroIndir, "AlerteFamPasSurAvecComplInterroIndir"},
    {AlerteFamPasSurDeAvec2ePrep, "AlerteFamPasSurDeAvec2ePrep"},
    {AlerteFamPrepVia, "AlerteFamPrepVia"},
    {AlerteFamPronDemCaSiAnglo, "AlerteFamPronDemCaSiAnglo"},
    {AlerteFamSiAvoirEteSignifieAller, "AlerteFamSiAvoirEteSignifieAller"},
    {AlerteFamToutDevantPP, "AlerteFamToutDevantPP"},
    {AlerteFamTranquilleApresNombre, "AlerteFamTranquilleApresNombre"},
    {AlerteFamTropDeBonneHeure, "AlerteFamTropDeBonneHeure"},
    {AlerteFamUniteFormantRarementUnNbre, "AlerteFamUniteFormantRarementUnNbre"},
    {AlerteFamVivementX, "AlerteFamVivementX"},
    {AlerteFam_R_Apostr_Pour_Re, "AlerteFam_R_Apostr_Pour_Re"},
    {AlerteFigee_HabituellementPlurExclameToi, "AlerteFigee_HabituellementPlurExclameToi"},
    {AlerteFigee_HabituellementPlurInterroge, "AlerteFigee_HabituellementPlurInterroge"},
    {AlerteFigee_HabituellementSingExclameToi, "AlerteFigee_HabituellementSingExclameToi"},
    {AlerteFigee_HabituellementSingInterroge, "AlerteFigee_HabituellementSingInterroge"},
    {AlerteFigee_MereHabituellementFem, "AlerteFigee_MereHabituellementFem"},
    {AlerteFigee_MereHabituellementMasc, "AlerteFigee_MereHabituellementMasc"},
    {AlerteFillePlur_SingRequis, "AlerteFillePlur_SingRequis"},
    {AlerteFilleSing_HabituellementPlur, "AlerteFilleSing_HabituellementPlur"},
    {AlerteFilleSing_PlurOuEnsemble, "AlerteFilleSing_PlurOuEnsemble"},
    {AlerteFilleSing_PlurRequis, "AlerteFilleSing_PlurRequis"},
    {AlerteFilleSing_SurtoutPluriel, "AlerteFilleSing_SurtoutPluriel"},
    {AlerteFlexionAuQuebecSlmt, "AlerteFlexionAuQuebecSlmt"},
    {AlerteFuturCondQuandOuLorsque, "AlerteFuturCondQuandOuLorsque"},
    {AlerteFuturPeutEtreConditionnel, "AlerteFuturPeutEtreConditionnel"},
    {AlerteFuturPeutEtreConditionnel_CODAvecTrait, "AlerteFuturPeutEtreConditionnel_CODAvecTrait"},
    {AlerteGenreFautifSelonSens, "AlerteGenreFautifSelonSens"},
    {AlerteGenreIncompatible_AdjTjrsFemPropMasc, "AlerteGenreIncompatible_AdjTjrsFemPropMasc"},
    {AlerteGenreIncompatible_DeAdjSurPron, "AlerteGenreIncompatible_DeAdjSurPron"},
    {AlerteGenreIncompatible_DetFemNomMasc, "AlerteGenreIncompatible_DetFemNomMasc"},
    {AlerteGenreIncompatible_DetMascMereGenreMixte, "AlerteGenreIncompatible_DetMascMereGenreMixte"},
    {AlerteGenreIncompatible_DetNom, "AlerteGenreIncompatible_DetNom"},
    {AlerteGenreIncompatible_Gens, "AlerteGenreIncompatible_Gens"},
    {AlerteGenreIncompatible_MonOuMaMaison, "AlerteGenreIncompatible_MonOuMaMaison"},
    {AlerteGenreIncompatible_MorphoLex, "AlerteGenreIncompatible_MorphoLex"},
    {AlerteGenreIncompatible_PasMorphoLex, "AlerteGenreIncompatible_PasMorphoLex"},
    {AlerteGenreIncompatible_TitreDeCivilitayEtPrenom, "AlerteGenreIncompatible_TitreDeCivilitayEtPrenom"},
    {AlerteGenreInusite, "AlerteGenreInusite"},
    {AlerteGenreInusiteAlveoleFem, "AlerteGenreInusiteAlveoleFem"},
    {AlerteHeureAbrevOuFormeLongue, "AlerteHeureAbrevOuFormeLongue"},
    {AlerteHeureAbrevSiNombresEnChiffres, "AlerteHeureAbrevSiNombresEnChiffres"},
    {AlerteHeureAuLongSiNombresEnToutesLettres, "AlerteHeureAuLongSiNombresEnToutesLettres"},
    {AlerteHiatusDeGenreSurCoordEt, "AlerteHiatusDeGenreSurCoordEt"},
    {AlerteHiatusDeGenreSurCoordOu, "AlerteHiatusDeGenreSurCoordOu"},
    {AlerteHomoAuFinaleAuFinal, "AlerteHomoAuFinaleAuFinal"},
    {AlerteHomoAussiTotAussitot, "AlerteHomoAussiTotAussitot"},
    {AlerteHomoAussitotAussiTot, "AlerteHomoAussitotAussiTot"},
    {AlerteHomoDifferentDifferend, "AlerteHomoDifferentDifferend"},
    {AlerteHomoMoiMois, "AlerteHomoMoiMois"},
    {AlerteIlsYAvaient_SujetSingulier, "AlerteIlsYAvaient_SujetSingulier"},
    {AlerteIlsYAvaient_VerbeSingulier, "AlerteIlsYAvaient_VerbeSingulier"},
    {AlerteImpropreAgeDansLaXAine, "AlerteImpropreAgeDansLaXAine"},
    {AlerteImpropreAgeEntre2Et6Ans, "AlerteImpropreAgeEntre2Et6Ans"},
    {AlerteImpropreAllerAuDocteur, "AlerteImpropreAllerAuDocteur"},
    {AlerteImpropreAuNiveau, "AlerteImpropreAuNiveau"},
    {AlerteImpropreAussiPire, "AlerteImpropreAussiPire"},
    {AlerteImpropreAuxDeuxJours, "AlerteImpropreAuxDeuxJours"},
    {AlerteImpropreCatastropheHumanitaire, "AlerteImpropreCatastropheHumanitaire"},
    {AlerteImpropreChacunQui, "AlerteImpropreChacunQui"},
    {AlerteImpropreChaqueDeuxJours, "AlerteImpropreChaqueDeuxJours"},
    {AlerteImpropreDavantageSurAdv, "AlerteImpropreDavantageSurAdv"},
    {AlerteImpropreDeAQuoiDeCeAQuoi, "AlerteImpropreDeAQuoiDeCeAQuoi"},
    {AlerteImpropreDeQuoiDeCeDont, "AlerteImpropreDeQuoiDeCeDont"},
    {AlerteImpropreDeQuoiQuelqueChose, "AlerteImpropreDeQuoiQuelqueChose"},
    {AlerteImpropreDetOblAvecNP, "AlerteImpropreDetOblAvecNP"},
    {AlerteImpropreEnLe, "AlerteImpropreEnLe"},
    {AlerteImpropreEntre2Et6Ans, "AlerteImpropreEntre2Et6Ans"},
    {AlerteImpropreEnvironVers, "AlerteImpropreEnvironVers"},
    {AlerteImpropreExactementVers, "AlerteImpropreExactementVers"},
    {AlerteImpropreExpressionDeMesSalutations, "AlerteImpropreExpressionDeMesSalutations"},
    {AlerteImpropreIlMeFaitUnGrandPlaisirDeInf, "AlerteImpropreIlMeFaitUnGrandPlaisirDeInf"},
    {AlerteImpropreLaPlupartDeMereSing, "AlerteImpropreLaPlupartDeMereSing"},
    {AlerteImpropreMEtreClair, "AlerteImpropreMEtreClair"},
    {AlerteImpropreMetropolitainSurNPDeVille, "AlerteImpropreMetropolitainSurNPDeVille"},
    {AlerteImpropreParDeuxJours, "AlerteImpropreParDeuxJours"},
    {AlerteImproprePlusBien, "AlerteImproprePlusBien"},
    {AlerteImproprePlusBon, "AlerteImproprePlusBon"},
    {AlerteImproprePlusMeilleur, "AlerteImproprePlusMeilleur"},
    {AlerteImproprePlusPire, "AlerteImproprePlusPire"},
    {AlerteImproprePointDeVue, "AlerteImproprePointDeVue"},
    {AlerteImproprePointDeVueAvecEpitPost, "AlerteImproprePointDeVueAvecEpitPost"},
    {AlerteImproprePrefererAimerMieux, "AlerteImproprePrefererAimerMieux"},
    {AlerteImproprePrefererQuePrefererPlutotQue, "AlerteImproprePrefererQuePrefererPlutotQue"},
    {AlerteImproprePrepRequiseDansApposAttachee, "AlerteImproprePrepRequiseDansApposAttachee"},
    {AlerteImpropreQueAQuoi, "AlerteImpropreQueAQuoi"},
    {AlerteImpropreQueDeQuoi, "AlerteImpropreQueDeQuoi"},
    {AlerteImpropreQueDont, "AlerteImpropreQueDont"},
    {AlerteImpropreQueJeSorsAvec, "AlerteImpropreQueJeSorsAvec"},
    {AlerteImpropreRelatDeQuoi, "AlerteImpropreRelatDeQuoi"},
    {AlerteImpropreTrCaLeVQueSubjOuDeInf, "AlerteImpropreTrCaLeVQueSubjOuDeInf"},
    {AlerteImpropreUnLAutre, "AlerteImpropreUnLAutre"},
    {AlerteImpropreVousDonnerSuite, "AlerteImpropreVousDonnerSuite"},
    {AlerteImpropreXWeek, "AlerteImpropreXWeek"},
    {AlerteIncoherenceNombreExprChiffreeApprox, "AlerteIncoherenceNombreExprChiffreeApprox"},
    {AlerteInterj_HabituellementSing, "AlerteInterj_HabituellementSing"},
    {AlerteInusiteAdvAutantSurAdj, "AlerteInusiteAdvAutantSurAdj"},
    {AlerteInusiteAdvBeaucoupSurAdj, "AlerteInusiteAdvBeaucoupSurAdj"},
    {AlerteInusiteBeaucoupDavantage, "AlerteInusiteBeaucoupDavantage"},
    {AlerteInversionAvecJeAVerifier, "AlerteInversionAvecJeAVerifier"},
    {AlerteInversionFautive, "AlerteInversionFautive"},
    {AlerteInversionRequise, "AlerteInversionRequise"},
    {AlerteInversionRequiseCoord, "AlerteInversionRequiseCoord"},
    {AlerteInversionRequisePronPers, "AlerteInversionRequisePronPers"},
    {AlerteLaPlusAdjAvecDeSN, "AlerteLaPlusAdjAvecDeSN"},
    {AlerteLangue_HabituellementSing, "AlerteLangue_HabituellementSing"},
    {AlerteLePlusAdjNonMascOuSing, "AlerteLePlusAdjNonMascOuSing"},
    {AlerteLesOuLaFilleOrdre, "AlerteLesOuLaFilleOrdre"},
    {AlerteLesUnsQueLesAutres, "AlerteLesUnsQueLesAutres"},
    {AlerteLittAdvSi, "AlerteLittAdvSi"},
    {AlerteLittAuMomentQue, "AlerteLittAuMomentQue"},
    {AlerteLittClitAdvNegInf, "AlerteLittClitAdvNegInf"},
    {AlerteLittComplConcessifAdvQuelque, "AlerteLittComplConcessifAdvQuelque"},
    {AlerteLittComplConcessifDetQuelque, "AlerteLittComplConcessifDetQuelque"},
    {AlerteLittEnLe, "AlerteLittEnLe"},
    {AlerteLittEtVxUniteFormantRarementUnNbre, "AlerteLittEtVxUniteFormantRarementUnNbre"},
    {AlerteLittInciseDeInf, "AlerteLittInciseDeInf"},
    {AlerteLittNEutEteX, "AlerteLittNEutEteX"},
    {AlerteLittNeInfPas, "AlerteLittNeInfPas"},
    {AlerteLittPremierEpitPost, "AlerteLittPremierEpitPost"},
    {AlerteLittRelatPrepQuoi, "AlerteLittRelatPrepQuoi"},
    {AlerteLittTousDeux, "AlerteLittTousDeux"},
    {AlerteMaitreDeConference, "AlerteMaitreDeConference"},
    {AlerteMajusApresPresentateur, "AlerteMajusApresPresentateur"},
    {AlerteMajusCompagnieDansRaisonSociale, "AlerteMajusCompagnieDansRaisonSociale"},
    {AlerteMajusDansLesFetes, "AlerteMajusDansLesFetes"},
    {AlerteMajusGentileSelonSensALaChinoise, "AlerteMajusGentileSelonSensALaChinoise"},
    {AlerteMajusGentileSelonSensAuxBasques, "AlerteMajusGentileSelonSensAuxBasques"},
    {AlerteMajusNPAvecParticule, "AlerteMajusNPAvecParticule"},
    {AlerteMajusNonPertinente, "AlerteMajusNonPertinente"},
    {AlerteMajusOKSiInstitutionCommerciale, "AlerteMajusOKSiInstitutionCommerciale"},
    {AlerteMajusRequiseFeteAvecMoisArbreAGauche, "AlerteMajusRequiseFeteAvecMoisArbreAGauche"},
    {AlerteMajusSelonSensCode, "AlerteMajusSelonSensCode"},
    {AlerteMajusSelonSensCodeMorse, "AlerteMajusSelonSensCodeMorse"},
    {AlerteMajusSelonSensCour, "AlerteMajusSelonSensCour"},
    {AlerteMajusSelonSensEvenementAvecApposNP, "AlerteMajusSelonSensEvenementAvecApposNP"},
    {AlerteMajusSelonSensEvenementSembleDenomEven, "AlerteMajusSelonSensEvenementSembleDenomEven"},
    {AlerteMajusSelonSensEvenementSembleDenomRecomp, "AlerteMajusSelonSensEvenementSembleDenomRecomp"},
    {AlerteMajusSelonSensFeteAvecMois, "AlerteMajusSelonSensFeteAvecMois"},
    {AlerteMajusSelonSensGentileNominal, "AlerteMajusSelonSensGentileNominal"},
    {AlerteMajusSelonSensPointCardinal, "AlerteMajusSelonSensPointCardinal"},
    {AlerteMajusSelonSensPointCardinalNom, "AlerteMajusSelonSensPointCardinalNom"},
    {AlerteMajusSelonSensSaint, "AlerteMajusSelonSensSaint"},
    {AlerteMajusSelonSensVille, "AlerteMajusSelonSensVille"},
    {AlerteMajusSem, "AlerteMajusSem"},
    {AlerteMajusSiCooteFaitPartieDeVoie, "AlerteMajusSiCooteFaitPartieDeVoie"},
    {AlerteMajusSiDansTitreOfficielDeJournal, "AlerteMajusSiDansTitreOfficielDeJournal"},
    {AlerteMajusSiDomaineDUnMinistere, "AlerteMajusSiDomaineDUnMinistere"},
    {AlerteMajusSurNomAVerifier, "AlerteMajusSurNomAVerifier"},
    {AlerteMajusTexteJuridiqueAvecAdjPost, "AlerteMajusTexteJuridiqueAvecAdjPost"},
    {AlerteMajusTexteJuridiqueAvecAppos, "AlerteMajusTexteJuridiqueAvecAppos"},
    {AlerteMajusTexteJuridiqueAvecCompl, "AlerteMajusTexteJuridiqueAvecCompl"},
    {AlerteMascOuFemAuQuebecSlmt, "AlerteMascOuFemAuQuebecSlmt"},
    {AlerteMauvaisePrepDeInfComplDeLAdjPropExclameToi, "AlerteMauvaisePrepDeInfComplDeLAdjPropExclameToi"},
    {AlerteMauvaisePrepDeInfComplDeLAdjPropInterroge, "AlerteMauvaisePrepDeInfComplDeLAdjPropInterroge"},
    {AlerteMinusMadame, "AlerteMinusMadame"},
    {AlerteMinusSelonSensCour, "AlerteMinusSelonSensCour"},
    {AlerteMinusSelonSensFeteAvecMois, "AlerteMinusSelonSensFeteAvecMois"},
    {AlerteMinusSelonSensGentileNominal, "AlerteMinusSelonSensGentileNominal"},
    {AlerteMinusSelonSensPointCardinalNom, "AlerteMinusSelonSensPointCardinalNom"},
    {AlerteMinusSiPasDansTitreOfficielDeJournal, "AlerteMinusSiPasDansTitreOfficielDeJournal"},
    {AlerteMinusTexteJuridiqueAvecCompl, "AlerteMinusTexteJuridiqueAvecCompl"},
    {AlerteMinusTexteJuridiqueAvecDate, "AlerteMinusTexteJuridiqueAvecDate"},
    {AlerteMinusTitresFonct, "AlerteMinusTitresFonct"},
    {AlerteModeFautifAvecAuCasOu, "AlerteModeFautifAvecAuCasOu"},
    {AlerteModeFautifAvecCetteConj, "AlerteModeFautifAvecCetteConj"},
    {AlerteModeFautifCondPasse2eFormeCond, "AlerteModeFautifCondPasse2eFormeCond"},
    {AlerteModeFautifCondPasse2eFormePasCond, "AlerteModeFautifCondPasse2eFormePasCond"},
    {AlerteModeFautifPasseAnterieurCondExclameToi, "AlerteModeFautifPasseAnterieurCondExclameToi"},
    {AlerteModeFautifPasseAnterieurCondInterroge, "AlerteModeFautifPasseAnterieurCondInterroge"},
    {AlerteModeFautifPasseAnterieurPasCondExclameToi, "AlerteModeFautifPasseAnterieurPasCondExclameToi"},
    {AlerteModeFautifPasseAnterieurPasCondInterroge, "AlerteModeFautifPasseAnterieurPasCondInterroge"},
    {AlerteModeFautifTrAlerteModeSubjAuCorr, "AlerteModeFautifTrAlerteModeSubjAuCorr"},
    {AlerteMotRare, "AlerteMotRare"},
    {AlerteNPDeLieu_HabituellementSing, "AlerteNPDeLieu_HabituellementSing"},
    {AlerteNPDetEtPrepDansLes, "AlerteNPDetEtPrepDansLes"},
    {AlerteNPDetEtPrepPrepA, "AlerteNPDetEtPrepPrepA"},
    {AlerteNPDetEtPrepPrepADetSuperflu, "AlerteNPDetEtPrepPrepADetSuperflu"},
    {AlerteNPDetEtPrepPrepAManqueDet, "AlerteNPDetEtPrepPrepAManqueDet"},
    {AlerteNPDetEtPrepPrepAQuebec, "AlerteNPDetEtPrepPrepAQuebec"},
    {AlerteNPDetEtPrepPrepASansDet, "AlerteNPDetEtPrepPrepASansDet"},
    {AlerteNPDetEtPrepPrepAux, "AlerteNPDetEtPrepPrepAux"},
    {AlerteNPDetEtPrepPrepAuxManqueDet, "AlerteNPDetEtPrepPrepAuxManqueDet"},
    {AlerteNPDetEtPrepPrepEnSansDet, "AlerteNPDetEtPrepPrepEnSansDet"},
    {AlerteNPDetEtPrepPrepSurSansDet, "AlerteNPDetEtPrepPrepSurSansDet"},
    {AlerteNeExpletifSurpefluAvecAdvCompar, "AlerteNeExpletifSurpefluAvecAdvCompar"},
    {AlerteNeExpletifSurpefluAvecSansQue, "AlerteNeExpletifSurpefluAvecSansQue"},
    {AlerteNegImperMalFaite, "AlerteNegImperMalFaite"},
    {AlerteNegIncomplete, "AlerteNegIncomplete"},
    {AlerteNegIncompleteAvecAdvNegInsistance, "AlerteNegIncompleteAvecAdvNegInsistance"},
    {AlerteNetEtBrutAvecMonnaieOuMesure_Invariable, "AlerteNetEtBrutAvecMonnaieOuMesure_Invariable"},
    {AlerteNomAvecPrepEntre_HabituellementPlur, "AlerteNomAvecPrepEntre_HabituellementPlur"},
    {AlerteNomAvecPrepSans_NombreAVerifier, "AlerteNomAvecPrepSans_NombreAVerifier"},
    {AlerteNomDeMesureAAbregerAvecNombreDecimal, "AlerteNomDeMesureAAbregerAvecNombreDecimal"},
    {AlerteNomDeMesureAuLongSiPasDeNombre, "AlerteNomDeMesureAuLongSiPasDeNombre"},
    {AlerteNomDeposayAbusif, "AlerteNomDeposayAbusif"},
    {AlerteNomFrais_DetHabituellementPlur, "AlerteNomFrais_DetHabituellementPlur"},
    {AlerteNomPartitifAvecDeterForce, "AlerteNomPartitifAvecDeterForce"},
    {AlerteNomTrPrepEnNomSingFac_Singulier, "AlerteNomTrPrepEnNomSingFac_Singulier"},
    {AlerteNombreApresSans_HabituellementPlur, "AlerteNombreApresSans_HabituellementPlur"},
    {AlerteNombreApresSans_HabituellementSing, "AlerteNombreApresSans_HabituellementSing"},
    {AlerteNombreEnToutesLettres, "AlerteNombreEnToutesLettres"},
    {AlerteNombreEnToutesLettresAvecMesureNonAbreg, "AlerteNombreEnToutesLettresAvecMesureNonAbreg"},
    {AlerteNombreEnToutesLettresDansLundiEn8, "AlerteNombreEnToutesLettresDansLundiEn8"},
    {AlerteNombreFautifArbreEtMotRef, "AlerteNombreFautifArbreEtMotRef"},
    {AlerteNombreFautifDetSingAvecFraction, "AlerteNombreFautifDetSingAvecFraction"},
    {AlerteNombreIncompatible_ATTRTjrsPlurAgentTjrsSing, "AlerteNombreIncompatible_ATTRTjrsPlurAgentTjrsSing"},
    {AlerteNombreIncompatible_AdjTjrsPlurPropSing, "AlerteNombreIncompatible_AdjTjrsPlurPropSing"},
    {AlerteNombreIncompatible_AgentSingReprisePlurGAccordTousEtMotsRepris, "AlerteNombreIncompatible_AgentSingReprisePlurGAccordTousEtMotsRepris"},
    {AlerteNombreIncompatible_AgentSingReprisePlurGInvalide, "AlerteNombreIncompatible_AgentSingReprisePlurGInvalide"},
    {AlerteNombreIncompatible_AgentTjrsSingReprisePlurGAccordTousEtMotsRepris, "AlerteNombreIncompatible_AgentTjrsSingReprisePlurGAccordTousEtMotsRepris"},
    {AlerteNombreIncompatible_AgentTjrsSingReprisePlurGInvalide, "AlerteNombreIncompatible_AgentTjrsSingReprisePlurGInvalide"},
    {AlerteNombreIncompatible_DeNTjrsSing, "AlerteNombreIncompatible_DeNTjrsSing"},
    {AlerteNombreIncompatible_DeNTjrsSingDansConstrPlur, "AlerteNombreIncompatible_DeNTjrsSingDansConstrPlur"},
    {AlerteNombreIncompatible_DetPlurNomToujoursSing, "AlerteNombreIncompatible_DetPlurNomToujoursSing"},
    {AlerteNombreIncompatible_DetSingNomToujoursPlur, "AlerteNombreIncompatible_DetSingNomToujoursPlur"},
    {AlerteNombreIncompatible_DetTjrsPlurNomTjrsSing1, "AlerteNombreIncompatible_DetTjrsPlurNomTjrsSing1"},
    {AlerteNombreIncompatible_DetTjrsPlurNomTjrsSing2, "AlerteNombreIncompatible_DetTjrsPlurNomTjrsSing2"},
    {AlerteNombreIncompatible_DetTjrsSingNomTjrsPlur1, "AlerteNombreIncompatible_DetTjrsSingNomTjrsPlur1"},
    {AlerteNombreIncompatible_DetTjrsSingNomTjrsPlur2, "AlerteNombreIncompatible_DetTjrsSingNomTjrsPlur2"},
    {AlerteNombreIncompatible_MorphoLex, "AlerteNombreIncompatible_MorphoLex"},
    {AlerteNombreIncompatible_PPSApostrophe, "AlerteNombreIncompatible_PPSApostrophe"},
    {AlerteNombreIncompatible_PasMorphoLex, "AlerteNombreIncompatible_PasMorphoLex"},
    {AlerteNombreIncompatible_PrepEntreAvecMereTjrsSing, "AlerteNombreIncompatible_PrepEntreAvecMereTjrsSing"},
    {AlerteNombreIncompatible_PronCoordDoublet, "AlerteNombreIncompatible_PronCoordDoublet"},
    {AlerteNombreIncompatible_QuelquesTjrsPlur, "AlerteNombreIncompatible_QuelquesTjrsPlur"},
    {AlerteNombreIncompatible_SujetAvecRepriseTousEtToutes, "AlerteNombreIncompatible_SujetAvecRepriseTousEtToutes"},
    {AlerteNombreInusite_DetPlurNomsCoordSing, "AlerteNombreInusite_DetPlurNomsCoordSing"},
    {AlerteOeilDeBoeuf, "AlerteOeilDeBoeuf"},
    {AlertePPConvenu_AuxAVerifier, "AlertePPConvenu_AuxAVerifier"},
    {AlertePPConvenu_AuxFautif, "AlertePPConvenu_AuxFautif"},
    {AlertePPDemeuray_AuxAvoirAVerifier, "AlertePPDemeuray_AuxAvoirAVerifier"},
    {AlertePPDemeuray_AuxEtreAVerifier, "AlertePPDemeuray_AuxEtreAVerifier"},
    {AlertePPDisconvenu_AuxFautif, "AlertePPDisconvenu_AuxFautif"},
    {AlertePPInvOKAvecATTRCOD, "AlertePPInvOKAvecATTRCOD"},
    {AlertePPMontay_AuxAvoirAVerifier, "AlertePPMontay_AuxAvoirAVerifier"},
    {AlertePPMontay_AuxEtreAVerifier, "AlertePPMontay_AuxEtreAVerifier"},
    {AlertePPParu_AuxEtreAVerifier, "AlertePPParu_AuxEtreAVerifier"},
    {AlertePPSeulDuAPourGraceA1, "AlertePPSeulDuAPourGraceA1"},
    {AlertePPSeulDuAPourGraceA2, "AlertePPSeulDuAPourGraceA2"},
    {AlertePPSeulDu_AccAVerifier, "AlertePPSeulDu_AccAVerifier"},
    {AlertePPSuiviDUnInfin_AccAVerifier, "AlertePPSuiviDUnInfin_AccAVerifier"},
    {AlertePapas_HabituellementSing, "AlertePapas_HabituellementSing"},
    {AlerteParenthesesVides, "AlerteParenthesesVides"},
    {AlertePartPasseAvecAvecAuxSousEntendu_AccAVerifier, "AlertePartPasseAvecAvecAuxSousEntendu_AccAVerifier"},
    {AlertePartPasseAvecComplDeMesure_AccAVerifier, "AlertePartPasseAvecComplDeMesure_AccAVerifier"},
    {AlertePejEtreCoutumierDeInf, "AlertePejEtreCoutumierDeInf"},
    {AlertePejFemmeGalante, "AlertePejFemmeGalante"},
    {AlertePhraseTropLongue, "AlertePhraseTropLongue"},
    {AlertePieceJointeManquante, "AlertePieceJointeManquante"},
    {AlertePleonasmeAUnCertainMomentDonnay, "AlertePleonasmeAUnCertainMomentDonnay"},
    {AlertePleonasmeActuellementEnCours, "AlertePleonasmeActuellementEnCours"},
    {AlertePleonasmePlumeralContreX, "AlertePleonasmePlumeralContreX"},
    {AlertePleonasmeApresXPrealable, "AlertePleonasmeApresXPrealable"},
    {AlertePleonasmeCommeParExemple, "AlertePleonasmeCommeParExemple"},
    {AlertePleonasmeContraintePasToutLeCCirc, "AlertePleonasmeContraintePasToutLeCCirc"},
    {AlertePleonasmeContrainteToutLeCCirc, "AlertePleonasmeContrainteToutLeCCirc"},
    {AlertePleonasmeDeCouleurAvecAdjDeCouleur, "AlertePleonasmeDeCouleurAvecAdjDeCouleur"},
    {AlertePleonasmeDeuxAlernatives, "AlertePleonasmeDeuxAlernatives"},
    {AlertePleonasmeIteratifMax, "AlertePleonasmeIteratifMax"},
    {AlertePleonasmeIteratifMoyen, "AlertePleonasmeIteratifMoyen"},
    {AlertePleonasmeLaMajoriteDeTousLesX, "AlertePleonasmeLaMajoriteDeTousLesX"},
    {AlertePleonasmeLePremierEnTete, "AlertePleonasmeLePremierEnTete"},
    {AlertePleonasmeNeSuffireQue, "AlertePleonasmeNeSuffireQue"},
    {AlertePleonasmePossibilitay, "AlertePleonasmePossibilitay"},
    {AlertePleonasmePossibilitayPlusNuancay, "AlertePleonasmePossibilitayPlusNuancay"},
    {AlertePleonasmePresque, "AlertePleonasmePresque"},
    {AlertePleonasmeQueJuste, "AlertePleonasmeQueJuste"},
    {AlertePleonasmeRelatDontEn, "AlertePleonasmeRelatDontEn"},
    {AlertePleonasmeSemblerEtreATTR, "AlertePleonasmeSemblerEtreATTR"},
    {AlertePleonasmeSemblerEtrePP, "AlertePleonasmeSemblerEtrePP"},
    {AlertePleonasmeSolidairesLesUnsDesAutres, "AlertePleonasmeSolidairesLesUnsDesAutres"},
    {AlertePleonasmeSuffire, "AlertePleonasmeSuffire"},
    {AlertePleonasmeTousLesNSontUnanimes, "AlertePleonasmeTousLesNSontUnanimes"},
    {AlertePleonasmeTrUnNDeTemps, "AlertePleonasmeTrUnNDeTemps"},
    {AlertePleonasmeTroisTriplays, "AlertePleonasmeTroisTriplays"},
    {AlertePleonasmeUneDureeDeXTemps, "AlertePleonasmeUneDureeDeXTemps"},
    {AlertePleonasmeVerbePronPrefAuto, "AlertePleonasmeVerbePronPrefAuto"},
    {AlertePlurIncorrectNPDeLieuxOuDePersonnes, "AlertePlurIncorrectNPDeLieuxOuDePersonnes"},
    {AlertePlurRare, "AlertePlurRare"},
    {AlertePlurRareChatainMascPlurInv, "AlertePlurRareChatainMascPlurInv"},
    {AlertePointCardFormeLongue2, "AlertePointCardFormeLongue2"},
    {AlertePositionClitSiImperatif, "AlertePositionClitSiImperatif"},
    {AlertePrefixeGentileAvecMereGentile, "AlertePrefixeGentileAvecMereGentile"},
    {AlertePrepEntreDevantUnSeulElementAuSingulier, "AlertePrepEntreDevantUnSeulElementAuSingulier"},
    {AlertePrepRequiseDevantComplInf, "AlertePrepRequiseDevantComplInf"},
    {AlertePronRelatAntecedent_AccAVerifier, "AlertePronRelatAntecedent_AccAVerifier"},
    {AlertePropConjQueOrdreSubjonctif, "AlertePropConjQueOrdreSubjonctif"},
    {AlerteProvinceFormeLongue, "AlerteProvinceFormeLongue"},
    {AlerteQueCeQue, "AlerteQueCeQue"},
    {AlerteQueDelicatPourAccord_AccAVerifier, "AlerteQueDelicatPourAccord_AccAVerifier"},
    {AlerteQuebecALEmploiDeAutreRel, "AlerteQuebecALEmploiDeAutreRel"},
    {AlerteQuebecALEmploiDeRelCCirc, "AlerteQuebecALEmploiDeRelCCirc"},
    {AlerteQuebecFamJePeuxTu, "AlerteQuebecFamJePeuxTu"},
    {AlerteQuebecFinDeSemaine, "AlerteQuebecFinDeSemaine"},
    {AlerteQuebecJeMAssis, "AlerteQuebecJeMAssis"},
    {AlerteQuebecLeurPleinPotentiel, "AlerteQuebecLeurPleinPotentiel"},
    {AlerteQuebecPecheBlanche, "AlerteQuebecPecheBlanche"},
    {AlerteQuebecVerbeDeParoleALaBlague, "AlerteQuebecVerbeDeParoleALaBlague"},
    {AlerteQuelquesChoses_Singulier, "AlerteQuelquesChoses_Singulier"},
    {AlerteRedondanceDollarCAD, "AlerteRedondanceDollarCAD"},
    {AlerteRelatIndicatif, "AlerteRelatIndicatif"},
    {AlerteRelatPrepQui, "AlerteRelatPrepQui"},
    {AlerteRendreFou_AccAVerifier, "AlerteRendreFou_AccAVerifier"},
    {AlerteRepetPresque, "AlerteRepetPresque"},
    {AlerteRienMoinsQue, "AlerteRienMoinsQue"},
    {AlerteSEcritEnDeuxMotsAvenir, "AlerteSEcritEnDeuxMotsAvenir"},
    {AlerteSEcritEnDeuxMotsPourquoiFaire, "AlerteSEcritEnDeuxMotsPourquoiFaire"},
    {AlerteSEcritEnUnSeulMotEnFin, "AlerteSEcritEnUnSeulMotEnFin"},
    {AlerteSEcritEnUnSeulMotEnSuite, "AlerteSEcritEnUnSeulMotEnSuite"},
    {AlerteSEcritEnUnSeulMotPourQuoi, "AlerteSEcritEnUnSeulMotPourQuoi"},
    {AlerteSPPrepMorphoSNTempo, "AlerteSPPrepMorphoSNTempo"},
    {AlerteSexeIncompatible_NomRoleOuPeuple, "AlerteSexeIncompatible_NomRoleOuPeuple"},
    {AlerteSiNecessaire_Pluriel, "AlerteSiNecessaire_Pluriel"},
    {AlerteSimpleHommesFemmesOuDamesSing, "AlerteSimpleHommesFemmesOuDamesSing"},
    {AlerteSingOuPlurInusite, "AlerteSingOuPlurInusite"},
    {AlerteSorteDeNEpitPost_AccAVerifier, "AlerteSorteDeNEpitPost_AccAVerifier"},
    {AlerteSujetAdvDeQuantitayCtPassif_HabituellementPlur, "AlerteSujetAdvDeQuantitayCtPassif_HabituellementPlur"},
    {AlerteSujetAdvDeQuantitay_HabituellementPlur, "AlerteSujetAdvDeQuantitay_HabituellementPlur"},
    {AlerteSujetCardinalStandard_AccAVerifier, "AlerteSujetCardinalStandard_AccAVerifier"},
    {AlerteSujetCoord_HabituellementPlur, "AlerteSujetCoord_HabituellementPlur"},
    {AlerteSujetMoinsDeDeux_Pluriel, "AlerteSujetMoinsDeDeux_Pluriel"},
    {AlerteSujetMoinsDeDeux_Singulier, "AlerteSujetMoinsDeDeux_Singulier"},
    {AlerteSujetPlusDUnX_HabituellementSing, "AlerteSujetPlusDUnX_HabituellementSing"},
    {AlerteSujetQuiInterro_HabituellementSing, "AlerteSujetQuiInterro_HabituellementSing"},
    {AlerteSymboleProvinceFormeLongue, "AlerteSymboleProvinceFormeLongue"},
    {AlerteTDURequisAdjSurAdjDeCouleur, "AlerteTDURequisAdjSurAdjDeCouleur"},
    {AlerteTDURequisAppos, "AlerteTDURequisAppos"},
    {AlerteTDURequisConfSesCesAvecParticuleAdv, "AlerteTDURequisConfSesCesAvecParticuleAdv"},
    {AlerteTDURequisRoleApposay, "AlerteTDURequisRoleApposay"},
    {AlerteTelOuTelle_HabituellementSing, "AlerteTelOuTelle_HabituellementSing"},
    {AlerteTempsFautifCondAvecMemeSi, "AlerteTempsFautifCondAvecMemeSi"},
    {AlerteTempsFautifHair, "AlerteTempsFautifHair"},
    {AlerteTempsFautifHairDialogue, "AlerteTempsFautifHairDialogue"},
    {AlerteTempsFautifYionsYons, "AlerteTempsFautifYionsYons"},
    {AlerteTousPlusDe5, "AlerteTousPlusDe5"},
    {AlerteToutReprendVous_HabituellementPlur, "AlerteToutReprendVous_HabituellementPlur"},
    {AlerteToutesEspeces_HabituellementSing, "AlerteToutesEspeces_HabituellementSing"},
    {AlerteTrAccordImpertinent, "AlerteTrAccordImpertinent"},
    {AlerteTrMauvaisUsagePlur, "AlerteTrMauvaisUsagePlur"},
    {AlerteTrPlurOuFoisonSelonSens, "AlerteTrPlurOuFoisonSelonSens"},
    {AlerteTripleNegation, "AlerteTripleNegation"},
    {AlerteUnDesPlusAdjSing_HabituellementPlur, "AlerteUnDesPlusAdjSing_HabituellementPlur"},
    {AlerteVerbeAvecMontantDArgentOuNomDeMesure, "AlerteVerbeAvecMontantDArgentOuNomDeMesure"},
    {AlerteVerbeIndicSaufSiHypothetique, "AlerteVerbeIndicSaufSiHypothetique"},
    {AlerteVerbeIndicSaufSiSensSouhaiter, "AlerteVerbeIndicSaufSiSensSouhaiter"},
    {AlerteVerbePrincipalManquant, "AlerteVerbePrincipalManquant"},
    {AlerteVerbeSubjEnComplDUnVEnCtxtInter, "AlerteVerbeSubjEnComplDUnVEnCtxtInter"},
    {AlerteVerbeSubjEnComplDUnVEnCtxtNeg, "AlerteVerbeSubjEnComplDUnVEnCtxtNeg"},
    {AlerteVerbeSubjEnComplDUnVImper, "AlerteVerbeSubjEnComplDUnVImper"},
    {AlerteVerbeSubjEnCtxtTenirACeQue, "AlerteVerbeSubjEnCtxtTenirACeQue"},
    {AlerteVoixVoie_HomoFautif, "AlerteVoixVoie_HomoFautif"},
    {AlerteVxCODLequelRelatif, "AlerteVxCODLequelRelatif"},
    {AlerteVxDateAvecDeterCe, "AlerteVxDateAvecDeterCe"},
    {AlerteVxQuiQue, "AlerteVxQuiQue"},
    {AlerteVxQuiQueSoitSN, "AlerteVxQuiQueSoitSN"},
    {AlerteXeEditionDeLEvenement, "AlerteXeEditionDeLEvenement"},
    {Casse_AlerteMajDeDeferenceMadame, "Casse_AlerteMajDeDeferenceMadame"},
    {Casse_AlertePremierMotApresPointDExclam, "Casse_AlertePremierMotApresPointDExclam"},
    {Casse_Casse, "Casse_Casse"},
    {Casse_CorrigeAdjCherSiApostrophe_Minus, "Casse_CorrigeAdjCherSiApostrophe_Minus"},
    {Casse_CorrigeAdjMajusBase_Minus, "Casse_CorrigeAdjMajusBase_Minus"},
    {Casse_CorrigeAdjPostEvenement_Minus, "Casse_CorrigeAdjPostEvenement_Minus"},
    {Casse_CorrigeAdjPostJournal_Minus, "Casse_CorrigeAdjPostJournal_Minus"},
    {Casse_CorrigeAdjPostMinistere_Minus, "Casse_CorrigeAdjPostMinistere_Minus"},
    {Casse_CorrigeAdjSaint_Minus, "Casse_CorrigeAdjSaint_Minus"},
    {Casse_CorrigeAdjTitresEtRaisonsSoc_Minus, "Casse_CorrigeAdjTitresEtRaisonsSoc_Minus"},
    {Casse_CorrigeAppelDansCourDAppel_Minus, "Casse_CorrigeAppelDansCourDAppel_Minus"},
    {Casse_CorrigeApresPointVirgule_Minus, "Casse_CorrigeApresPointVirgule_Minus"},
    {Casse_CorrigeArcDeTriomphe_Majus, "Casse_CorrigeArcDeTriomphe_Majus"},
    {Casse_CorrigeArcDeTriomphe_Minus, "Casse_CorrigeArcDeTriomphe_Minus"},
    {Casse_CorrigeAuxBasques_Minus, "Casse_CorrigeAuxBasques_Minus"},
    {Casse_CorrigeAuxSoinsDeMonsieurX_Majus, "Casse_CorrigeAuxSoinsDeMonsieurX_Majus"},
    {Casse_CorrigeCoinGauchePresentateur_Majus, "Casse_CorrigeCoinGauchePresentateur_Majus"},
    {Casse_CorrigeComplDeDeclaration_Minus, "Casse_CorrigeComplDeDeclaration_Minus"},
    {Casse_CorrigeComplDeLEvenement_Minus, "Casse_CorrigeComplDeLEvenement_Minus"},
    {Casse_CorrigeCondCooc_Majus, "Casse_CorrigeCondCooc_Majus"},
    {Casse_CorrigeCourDAppel_Majus, "Casse_CorrigeCourDAppel_Majus"},
    {Casse_CorrigeCourDAppel_Minus, "Casse_CorrigeCourDAppel_Minus"},
    {Casse_CorrigeDateEnEntete_Majus, "Casse_CorrigeDateEnEntete_Majus"},
    {Casse_CorrigeDebutDeElementPresentay_Majus, "Casse_CorrigeDebutDeElementPresentay_Majus"},
    {Casse_CorrigeDeclarationDesDroitsDeLHomme_Majus, "Casse_CorrigeDeclarationDesDroitsDeLHomme_Majus"},
    {Casse_CorrigeDetContractayDevantNomDeJournal_Majus, "Casse_CorrigeDetContractayDevantNomDeJournal_Majus"},
    {Casse_CorrigeDetDevantNomDeJournalSansDetMaj_Minus, "Casse_CorrigeDetDevantNomDeJournalSansDetMaj_Minus"},
    {Casse_CorrigeDetDevantNomDeJournal_Majus, "Casse_CorrigeDetDevantNomDeJournal_Majus"},
    {Casse_CorrigeDeterSpecialSurNPVille_Majus, "Casse_CorrigeDeterSpecialSurNPVille_Majus"},
    {Casse_CorrigeDeterSpecialSurNP_Majus, "Casse_CorrigeDeterSpecialSurNP_Majus"},
    {Casse_CorrigeEvenementAvecMois_ComplMajus, "Casse_CorrigeEvenementAvecMois_ComplMajus"},
    {Casse_CorrigeEvenementAvecMois_SNMinus, "Casse_CorrigeEvenementAvecMois_SNMinus"},
    {Casse_CorrigeEvenementMotAGauche_Majus, "Casse_CorrigeEvenementMotAGauche_Majus"},
    {Casse_CorrigeEvenementMotGMajGouvernement_Minus, "Casse_CorrigeEvenementMotGMajGouvernement_Minus"},
    {Casse_CorrigeEvenementMotGMajusJournal_Minus, "Casse_CorrigeEvenementMotGMajusJournal_Minus"},
    {Casse_CorrigeEvenementMotGMinistere_Minus, "Casse_CorrigeEvenementMotGMinistere_Minus"},
    {Casse_CorrigeEvenementMotGNomsDEvenement_Minus, "Casse_CorrigeEvenementMotGNomsDEvenement_Minus"},
    {Casse_CorrigeEvenementMotGNomsDeRecompenses_Minus, "Casse_CorrigeEvenementMotGNomsDeRecompenses_Minus"},
    {Casse_CorrigeEvenementMotGNomsHistoriques_Minus, "Casse_CorrigeEvenementMotGNomsHistoriques_Minus"},
    {Casse_CorrigeEvenementMotGTexteJuridique_Minus, "Casse_CorrigeEvenementMotGTexteJuridique_Minus"},
    {Casse_CorrigeEvenementNonDenom_Minus, "Casse_CorrigeEvenementNonDenom_Minus"},
    {Casse_CorrigeEvenementSansCompl_Minus, "Casse_CorrigeEvenementSansCompl_Minus"},
    {Casse_CorrigeFigee_Majus, "Casse_CorrigeFigee_Majus"},
    {Casse_CorrigeFigee_MereMajSiDetDefPlur, "Casse_CorrigeFigee_MereMajSiDetDefPlur"},
    {Casse_CorrigeFigee_Minus, "Casse_CorrigeFigee_Minus"},
    {Casse_MinusDansCeContexte, "Casse_MinusDansCeContexte"},
    {Casse_MinusDansCeContexte, "Casse_CorrigeFilsApposaySurNP_Minus"},
    {Casse_CorrigeGentile_Majus, "Casse_CorrigeGentile_Majus"},
    {Casse_CorrigeGentilesAdjectivaux_Minus, "Casse_CorrigeGentilesAdjectivaux_Minus"},
    {Casse_CorrigeGentilesAdjectivaux_Minus, "Casse_CorrigePointCardinalAdj_GentileMinus"},
    {Casse_CorrigeGentilesAdjectivaux_PrefixeMinus, "Casse_CorrigeGentilesAdjectivaux_PrefixeMinus"},
    {Casse_CorrigeGentilesNominaux_Minus, "Casse_CorrigeGentilesNominaux_Minus"},
    {Casse_CorrigeGentilesNominaux_PrefixeLangueMinus, "Casse_CorrigeGentilesNominaux_PrefixeLangueMinus"},
    {Casse_CorrigeGentilesNominaux_PrefixeMinus, "Casse_CorrigeGentilesNominaux_PrefixeMinus"},
    {Casse_CorrigeGouvernement_Minus, "Casse_CorrigeGouvernement_Minus"},
    {Casse_CorrigeIncise_Minus, "Casse_CorrigeIncise_Minus"},
    {Casse_CorrigeIncoherenceEntreMadameEtAppos_Majus, "Casse_CorrigeIncoherenceEntreMadameEtAppos_Majus"},
    {Casse_CorrigeIncoherenceEntreMadameEtAppos_Minus, "Casse_CorrigeIncoherenceEntreMadameEtAppos_Minus"},
    {Casse_CorrigeJournalNomSpecifique_Majus, "Casse_CorrigeJournalNomSpecifique_Majus"},
    {Casse_CorrigeJournalSansDetMaj_Majus, "Casse_CorrigeJournalSansDetMaj_Majus"},
    {Casse_CorrigeLesJeuxAdj_FigeeMinus, "Casse_CorrigeLesJeuxAdj_FigeeMinus"},
    {Casse_CorrigeLesJeuxAdj_MereMajus, "Casse_CorrigeLesJeuxAdj_MereMajus"},
    {Casse_CorrigeLesTroisGraces_Majus, "Casse_CorrigeLesTroisGraces_Majus"},
    {Casse_CorrigeLesTroisGraces_Minus, "Casse_CorrigeLesTroisGraces_Minus"},
    {Casse_CorrigeMai68_Majus, "Casse_CorrigeMai68_Majus"},
    {Casse_CorrigeMatinApposay_Minus, "Casse_CorrigeMatinApposay_Minus"},
    {Casse_CorrigeMinistereDEtat_EtatMajus, "Casse_CorrigeMinistereDEtat_EtatMajus"},
    {Casse_CorrigeMinistere_Minus, "Casse_CorrigeMinistere_Minus"},
    {Casse_CorrigeMonnaie_Minus, "Casse_CorrigeMonnaie_Minus"},
    {Casse_CorrigeMotDuTitreOfficielDUnJournal_Majus, "Casse_CorrigeMotDuTitreOfficielDUnJournal_Majus"},
    {Casse_CorrigeNPAvecParticule_Minus, "Casse_CorrigeNPAvecParticule_Minus"},
    {Casse_CorrigeNomHistorique_Minus, "Casse_CorrigeNomHistorique_Minus"},
    {Casse_CorrigeNomOrdreReligieux_FilleMajus, "Casse_CorrigeNomOrdreReligieux_FilleMajus"},
    {Casse_CorrigeNomOrdreReligieux_FilleMinus, "Casse_CorrigeNomOrdreReligieux_FilleMinus"},
    {Casse_CorrigeNomOrdreReligieux_MereMinus, "Casse_CorrigeNomOrdreReligieux_MereMinus"},
    {Casse_CorrigeNomPlurEvenement_Minus, "Casse_CorrigeNomPlurEvenement_Minus"},
    {Casse_CorrigeNomPlurJournal_Minus, "Casse_CorrigeNomPlurJournal_Minus"},
    {Casse_CorrigeNomSansDetDefEvenement_Minus, "Casse_CorrigeNomSansDetDefEvenement_Minus"},
    {Casse_CorrigeNomSansDetDefJournal_Minus, "Casse_CorrigeNomSansDetDefJournal_Minus"},
    {Casse_CorrigeNouvelObservateur_Majus, "Casse_CorrigeNouvelObservateur_Majus"},
    {Casse_CorrigeOdonymeFaitPartieDeVoie_Majus, "Casse_CorrigeOdonymeFaitPartieDeVoie_Majus"},
    {Casse_CorrigeOdonymeSecondaire_Minus, "Casse_CorrigeOdonymeSecondaire_Minus"},
    {Casse_CorrigeOdonyme_Minus, "Casse_CorrigeOdonyme_Minus"},
    {Casse_CorrigePereNoel_Minus, "Casse_CorrigePereNoel_Minus"},
    {Casse_CorrigePointCardinalAdjDirection_Minus, "Casse_CorrigePointCardinalAdjDirection_Minus"},
    {Casse_CorrigePointCardinalAdj_Minus, "Casse_CorrigePointCardinalAdj_Minus"},
    {Casse_CorrigePointCardinalApposay_Majus, "Casse_CorrigePointCardinalApposay_Majus"},
    {Casse_CorrigePointCardinalNomAvecCompl_Minus, "Casse_CorrigePointCardinalNomAvecCompl_Minus"},
    {Casse_CorrigePointCardinalNomDirection_Minus, "Casse_CorrigePointCardinalNomDirection_Minus"},
    {Casse_CorrigePointCardinalNomGeo_Majus, "Casse_CorrigePointCardinalNomGeo_Majus"},
    {Casse_CorrigePointCardinalNomTerritoire_Majus, "Casse_CorrigePointCardinalNomTerritoire_Majus"},
    {Casse_CorrigePointCardinalNom_Minus, "Casse_CorrigePointCardinalNom_Minus"},
    {Casse_CorrigePointCardinal_Majus, "Casse_CorrigePointCardinal_Majus"},
    {Casse_CorrigePoleNord_Minus, "Casse_CorrigePoleNord_Minus"},
    {Casse_CorrigePremierDeLAn_Majus, "Casse_CorrigePremierDeLAn_Majus"},
    {Casse_CorrigePremierDeLAn_Minus, "Casse_CorrigePremierDeLAn_Minus"},
    {Casse_CorrigePremierMinistre_MinistreMinus, "Casse_CorrigePremierMinistre_MinistreMinus"},
    {Casse_CorrigePremierMinistre_PremierMajus, "Casse_CorrigePremierMinistre_PremierMajus"},
    {Casse_CorrigePremierMinistre_PremierMinus, "Casse_CorrigePremierMinistre_PremierMinus"},
    {Casse_CorrigePremierMot_Majus, "Casse_CorrigePremierMot_Majus"},
    {Casse_CorrigePrixAvecNPApposay_Minus, "Casse_CorrigePrixAvecNPApposay_Minus"},
    {Casse_CorrigePrixNonOfficiel_Minus, "Casse_CorrigePrixNonOfficiel_Minus"},
    {Casse_CorrigeRaisonSociale_Majus, "Casse_CorrigeRaisonSociale_Majus"},
    {Casse_CorrigeSaSaintetayLePapeDet1_Majus, "Casse_CorrigeSaSaintetayLePapeDet1_Majus"},
    {Casse_CorrigeSaSaintetayLePapeDet2_Minus, "Casse_CorrigeSaSaintetayLePapeDet2_Minus"},
    {Casse_CorrigeSaSaintetayLePapeTitre_Majus, "Casse_CorrigeSaSaintetayLePapeTitre_Majus"},
    {Casse_CorrigeSaSaintetayLePapeTitre_Minus, "Casse_CorrigeSaSaintetayLePapeTitre_Minus"},
    {Casse_CorrigeSaintAvecTraitSpecial, "Casse_CorrigeSaintAvecTraitSpecial"},
    {Casse_CorrigeSaint_Majus, "Casse_CorrigeSaint_Majus"},
    {Casse_CorrigeSaint_Minus, "Casse_CorrigeSaint_Minus"},
    {Casse_CorrigeSalutation_Majus, "Casse_CorrigeSalutation_Majus"},
    {Casse_CorrigeSemAdepte_Minus, "Casse_CorrigeSemAdepte_Minus"},
    {Casse_CorrigeSemJourModerne_Minus, "Casse_CorrigeSemJourModerne_Minus"},
    {Casse_CorrigeSemMembreOrdreRel_Minus, "Casse_CorrigeSemMembreOrdreRel_Minus"},
    {Casse_CorrigeSemMoisNumSurNom_Minus, "Casse_CorrigeSemMoisNumSurNom_Minus"},
    {Casse_CorrigeSiecleDesLumieres_Majus, "Casse_CorrigeSiecleDesLumieres_Majus"},
    {Casse_CorrigeSiecleDesLumieres_Minus, "Casse_CorrigeSiecleDesLumieres_Minus"},
    {Casse_CorrigeTourDeLIle_Majus, "Casse_CorrigeTourDeLIle_Majus"},
    {Casse_CorrigeTourDeLIle_Minus, "Casse_CorrigeTourDeLIle_Minus"},
    {Casse_CorrigeToutParis_Majus, "Casse_CorrigeToutParis_Majus"},
    {Casse_CorrigeTouteCategDeuxPoints_Minus, "Casse_CorrigeTouteCategDeuxPoints_Minus"},
    {Casse_CorrigeTouteCateg_Minus, "Casse_CorrigeTouteCateg_Minus"},
    {Casse_CorrigeTrAbrevDeTypeInc_Minus, "Casse_CorrigeTrAbrevDeTypeInc_Minus"},
    {Casse_CorrigeTrApposSurJour_Minus, "Casse_CorrigeTrApposSurJour_Minus"},
    {Casse_CorrigeTrDomaineMinistere_Majus, "Casse_CorrigeTrDomaineMinistere_Majus"},
    {Casse_CorrigeTrFeteMinusSing_Minus, "Casse_CorrigeTrFeteMinusSing_Minus"},
    {Casse_CorrigeTrFrequentApresOrdinal_Minus, "Casse_CorrigeTrFrequentApresOrdinal_Minus"},
    {Casse_CorrigeTrLocuteur_Minus, "Casse_CorrigeTrLocuteur_Minus"},
    {Casse_CorrigeTrNomDeposay_Minus, "Casse_CorrigeTrNomDeposay_Minus"},
    {Casse_CorrigeTrOdonyme_Minus, "Casse_CorrigeTrOdonyme_Minus"},
    {Casse_CorrigeTrTopoGenerique_Minus, "Casse_CorrigeTrTopoGenerique_Minus"},
    {Casse_CorrigeVedetteDeLaLettre_Majus, "Casse_CorrigeVedetteDeLaLettre_Majus"},
    {Casse_CorrigeVingtQuatreHeures_Majus, "Casse_CorrigeVingtQuatreHeures_Majus"},
    {Casse_MajusDansCeContexte, "Casse_MajusDansCeContexte"},
    {Casse_MajusSurNP, "Casse_MajusSurNP"},
    {Conf_Abrev_Pa_AdvNeg_Pas, "Conf_Abrev_Pa_AdvNeg_Pas"},
    {Conf_Abrev_Stere_V_Etre, "Conf_Abrev_Stere_V_Etre"},
    {Conf_Abrev_Stere_V_Etre, "Conf_Pres_PS_AdvNeg_Pas"},
    {Conf_AdjInter_Quel_Conj_Que_PronRel_Que, "Conf_AdjInter_Quel_Conj_Que_PronRel_Que"},
    {Conf_Adj_Certain_Det_Certains_Pron_Certains, "Conf_Adj_Certain_Det_Certains_Pron_Certains"},
    {Conf_Adj_Complet_V_Complaire, "Conf_Adj_Complet_V_Complaire"},
    {Conf_Adj_Content_Adv_Comptant_N_Comptant, "Conf_Adj_Content_Adv_Comptant_N_Comptant"},
    {Conf_Adj_Different_D_Differents, "Conf_Adj_Different_D_Differents"},
    {Conf_Adj_Different_N_Differend, "Conf_Adj_Different_N_Differend"},
    {Conf_Adj_Different_V_Differer, "Conf_Adj_Different_V_Differer"},
    {Conf_Adj_Dru_Adv_Dru, "Conf_Adj_Dru_Adv_Dru"},
    {Conf_Adj_Fou_V_Foutre, "Conf_Adj_Fou_V_Foutre"},
    {Conf_Adj_Grasse_LP_Grace, "Conf_Adj_Grasse_LP_Grace"},
    {Conf_Adj_Laide_N_Aide, "Conf_Adj_Laide_N_Aide"},
    {Conf_Adj_Laide_V_Aider, "Conf_Adj_Laide_V_Aider"},
    {Conf_Adj_Leur_Clit_Lui, "Conf_Adj_Leur_Clit_Lui"},
    {Conf_Adj_Long_Adv_Longtemps, "Conf_Adj_Long_Adv_Longtemps"},
    {Conf_Adj_Mollet_N_Molette, "Conf_Adj_Mollet_N_Molette"},
    {Conf_Adj_Pareil_Adv_Pareil, "Conf_Adj_Pareil_Adv_Pareil"},
    {Conf_Adj_Pat_Prep_Par, "Conf_Adj_Pat_Prep_Par"},
    {Conf_Adj_Pret_Adv_Pres, "Conf_Adj_Pret_Adv_Pres"},
    {Conf_Adj_Pret_Adv_Pres, "Conf_Adj_Pret_LP_Pres"},
    {Conf_Adj_Reverent_N_Reverend, "Conf_Adj_Reverent_N_Reverend"},
    {Conf_Adj_SurAvecACCENT_Prep_Sur, "Conf_Adj_SurAvecACCENT_Prep_Sur"},
    {Conf_Adj_SurSansACCENT_Adj_SurAvecACCENT, "Conf_Adj_SurSansACCENT_Adj_SurAvecACCENT"},
    {Conf_Adj_TelQuel_Adj_Tel, "Conf_Adj_TelQuel_Adj_Tel"},
    {Conf_Adj_Vain_Num_Vingt, "Conf_Adj_Vain_Num_Vingt"},
    {Conf_AdvInter_Pourquoi_Prep_Pour, "Conf_AdvInter_Pourquoi_Prep_Pour"},
    {Conf_Adv_Aussi_Adv_Aussitot, "Conf_Adv_Aussi_Adv_Aussitot"},
    {Conf_Adv_Aussi_Adv_Aussitot, "Conf_Adv_Aussitot_Adv_Aussi"},
    {Conf_Adv_Bien_Adv_BienSur, "Conf_Adv_Bien_Adv_BienSur"},
    {Conf_Adv_Ca_Pron_Ca, "Conf_Adv_Ca_Pron_Ca"},
    {Conf_Adv_DeBesoin_N_Besoin, "Conf_Adv_DeBesoin_N_Besoin"},
    {Conf_Adv_Donc_Pron_Dont, "Conf_Adv_Donc_Pron_Dont"},
    {Conf_Adv_Guere_N_Guerre, "Conf_Adv_Guere_N_Guerre"},
    {Conf_Adv_Hors_Conj_Or, "Conf_Adv_Hors_Conj_Or"},
    {Conf_Adv_La_La, "Conf_Adv_La_La"},
    {Conf_Adv_Lors_LPD_Lors, "Conf_Adv_Lors_LPD_Lors"},
    {Conf_Adv_Ne_Conj_Ni, "Conf_Adv_Ne_Conj_Ni"},
    {Conf_Adv_Non_Adv_Ne, "Conf_Adv_Non_Adv_Ne"},
    {Conf_Adv_Non_Nom_Nom, "Conf_Adv_Non_Nom_Nom"},
    {Conf_Adv_Ou_Conj_Ou, "Conf_Adv_Ou_Conj_Ou"},
    {Conf_Adv_Peu_Adv_PeutEtre, "Conf_Adv_Peu_Adv_PeutEtre"},
    {Conf_Adv_Peu_V_Pouvoir, "Conf_Adv_Peu_V_Pouvoir"},
    {Conf_Adv_Peu_V_Pouvoir, "Conf_V_Pouvoir_Adv_Peu_Pron_Peu_N_Peu"},
    {Conf_Adv_Plutot_AdvCompar_Plus, "Conf_Adv_Plutot_AdvCompar_Plus"},
    {Conf_Adv_Pres_Adj_Pret, "Conf_Adv_Pres_Adj_Pret"},
    {Conf_Adv_Quand_PronInter_Que, "Conf_Adv_Quand_PronInter_Que"},
    {Conf_Adv_Quelque_Que_Adj_Quel, "Conf_Adv_Quelque_Que_Adj_Quel"},
    {Conf_Adv_Si_Clit_Se, "Conf_Adv_Si_Clit_Se"},
    {Conf_Adv_Sitot_Adv_Si, "Conf_Adv_Sitot_Adv_Si"},
    {Conf_Adv_Soit_PD_Soi, "Conf_Adv_Soit_PD_Soi"},
    {Conf_Adv_Soit_V_Etre, "Conf_Adv_Soit_V_Etre"},
    {Conf_Adv_Tant_Clit_Te, "Conf_Adv_Tant_Clit_Te"},
    {Conf_Adv_Tant_N_Temps, "Conf_Adv_Tant_N_Temps"},
    {Conf_Ai_Est, "Conf_Ai_Est"},
    {Conf_AuMois_AuMoins, "Conf_AuMois_AuMoins"},
    {Conf_Au_Ai, "Conf_Au_Ai"},
    {Conf_Bine_V_Bien_Adv, "Conf_Bine_V_Bien_Adv"},
    {Conf_Bine_V_Bien_Adv, "Conf_V_Bouillir_PPS_Vous"},
    {Conf_Bine_V_Bien_Adv, "Conf_V_Bouillir_PPS_Nous"},
    {Conf_Bine_V_Bien_Adv, "Conf_V_Bouillir_Clit_Nous"},
    {Conf_Bine_V_Bien_Adv, "Conf_V_Bouillir_Clit_Vous"},
    {Conf_C_Est_Cet, "Conf_C_Est_Cet"},
    {Conf_C_S, "Conf_C_S"},
    {Conf_Ces_S_Est, "Conf_Ces_S_Est"},
    {Conf_Cet_C_Est, "Conf_Cet_C_Est"},
    {Conf_Clit_En_Adv_EnSoi, "Conf_Clit_En_Adv_EnSoi"},
    {Conf_Clit_En_V_Enfuir, "Conf_Clit_En_V_Enfuir"},
    {Conf_Clit_Le_PPS_IL, "Conf_Clit_Le_PPS_IL"},
    {Conf_Clit_Le_PPS_LOn, "Conf_Clit_Le_PPS_LOn"},
    {Conf_Clit_Lui_Clit_Le, "Conf_Clit_Lui_Clit_Le"},
    {Conf_Clit_Se_Conj_Si, "Conf_Clit_Se_Conj_Si"},
    {Conf_Clit_Se_D_Ce, "Conf_Clit_Se_D_Ce"},
    {Conf_Clit_Se_PDSimple_Ce_PDSuj_Ce, "Conf_Clit_Se_PDSimple_Ce_PDSuj_Ce"},
    {Conf_Clit_Se_Prep_Sans, "Conf_Clit_Se_Prep_Sans"},
    {Conf_Clit_Se_V_Sentir, "Conf_Clit_Se_V_Sentir"},
    {Conf_Clit_Te_Conj_Et, "Conf_Clit_Te_Conj_Et"},
    {Conf_Clit_Vous_Nous, "Conf_Clit_Vous_Nous"},
    {Conf_Clit_Vous_Nous, "Conf_PPS_Vous_Nous"},
    {Conf_Clit_Y_PPS_IL, "Conf_Clit_Y_PPS_IL"},
    {Conf_Conj_Et_Interj_EhNon, "Conf_Conj_Et_Interj_EhNon"},
    {Conf_Conj_Et_V_Etre, "Conf_Conj_Et_V_Etre"},
    {Conf_Conj_Mais_D_Mon, "Conf_Conj_Mais_D_Mon"},
    {Conf_Conj_Mais_N_Mais, "Conf_Conj_Mais_N_Mais"},
    {Conf_Conj_Ni_Adv_Ne, "Conf_Conj_Ni_Adv_Ne"},
    {Conf_Conj_Ou_Adv_Ou_Pron_Ou, "Conf_Conj_Ou_Adv_Ou_Pron_Ou"},
    {Conf_Conj_Ou_Pron_Ou, "Conf_Conj_Ou_Pron_Ou"},
    {Conf_Conj_Quand_LP_Quant, "Conf_Conj_Quand_LP_Quant"},
    {Conf_Conj_Quand_LP_Quant, "Conf_LP_Quant_Conj_Quand_Adv_Quand"},
    {Conf_Conj_Que_AdjExclam_Quel, "Conf_Conj_Que_AdjExclam_Quel"},
    {Conf_Conj_Que_AdjExclam_Quel, "Conf_QuElle_Quelle"},
    {Conf_Conj_Que_PronRel_Qui, "Conf_Conj_Que_PronRel_Qui"},
    {Conf_Conj_Que_PronRel_Qui_CasClitY, "Conf_Conj_Que_PronRel_Qui_CasClitY"},
    {Conf_Conj_Quoique_LocAdv_QuoiQuIlEnSoit, "Conf_Conj_Quoique_LocAdv_QuoiQuIlEnSoit"},
    {Conf_Conj_Quoique_PronIndef_QuoiQueCeSoit, "Conf_Conj_Quoique_PronIndef_QuoiQueCeSoit"},
    {Conf_Conj_Quoique_PronInter_Quoi, "Conf_Conj_Quoique_PronInter_Quoi"},
    {Conf_Conj_Voire_V_Voir, "Conf_Conj_Voire_V_Voir"},
    {Conf_CorrNeuronaleCes, "Conf_CorrNeuronaleCes"},
    {Conf_CorrNeuronaleEst, "Conf_CorrNeuronaleEst"},
    {Conf_CorrNeuronaleEstMemeEntree, "Conf_CorrNeuronaleEstMemeEntree"},
    {Conf_D_Ce_Pron_Cela, "Conf_D_Ce_Pron_Cela"},
    {Conf_D_Mon_Conj_Mais, "Conf_D_Mon_Conj_Mais"},
    {Conf_D_NImporteQuel_Pron_NImporteLequel, "Conf_D_NImporteQuel_Pron_NImporteLequel"},
    {Conf_PronPoss_Notre_D_Notre, "Conf_PronPoss_Notre_D_Notre"},
    {Conf_PronPoss_Notre_D_Notre, "Conf_D_Notre_PronPoss_Notre"},
    {Conf_D_Son_Pron_Ca, "Conf_D_Son_Pron_Ca"},
    {Conf_D_Ton_PPS_On, "Conf_D_Ton_PPS_On"},
    {Conf_D_Votre_PronPoss_Votre, "Conf_D_Votre_PronPoss_Votre"},
    {Conf_D_Votre_PronPoss_Votre, "Conf_PronPoss_Votre_D_Votre"},
    {Conf_DesQue_DesQue, "Conf_DesQue_DesQue"},
    {Conf_Det_Le_Prep_Au, "Conf_Det_Le_Prep_Au"},
    {Conf_Det_Un_Adv_UnPeu, "Conf_Det_Un_Adv_UnPeu"},
    {Conf_Det_Un_MotPrepDe, "Conf_Det_Un_MotPrepDe"},
    {Conf_Du_N_Du, "Conf_Du_N_Du"},
    {Conf_Du_PP_Du, "Conf_Du_PP_Du"},
    {Conf_Es_Aies, "Conf_Es_Aies"},
    {Conf_Es_Aies, "Conf_V_Etre_V_Avoir"},
    {Conf_Ete_Etait, "Conf_Ete_Etait"},
    {Conf_Fasse_Face, "Conf_Fasse_Face"},
    {Conf_Fiat_Fait, "Conf_Fiat_Fait"},
    {Conf_Fut_N_Fut, "Conf_Fut_N_Fut"},
    {Conf_General, "Conf_General"},
    {Conf_HomoGeneral, "Conf_HomoGeneral"},
    {Conf_IL_Y_En_Sans_A, "Conf_IL_Y_En_Sans_A"},
    {Conf_IL_Y_En_Sans_A, "Conf_IL_Y_Sans_A"},
    {Conf_Interj_Na_Adv_Ne, "Conf_Interj_Na_Adv_Ne"},
    {Conf_Interj_Na_V_Avoir, "Conf_Interj_Na_V_Avoir"},
    {Conf_Interj_Na_V_Avoir, "Ortho_General"},
    {Conf_Interj_Na_V_Avoir, "Conf_N_EnTeur_V_EnTuer"},
    {Conf_LC_Lors_Conj_Lorsque, "Conf_LC_Lors_Conj_Lorsque"},
    {Conf_LConj_Parce_Prep_Par, "Conf_LConj_Parce_Prep_Par"},
    {Conf_LP_Quant_Conj_Quand, "Conf_LP_Quant_Conj_Quand"},
    {Conf_L_AOuAs_La, "Conf_L_AOuAs_La"},
    {Conf_Lettre_ATrema_MotPrepA, "Conf_Lettre_ATrema_MotPrepA"},
    {Conf_Lettre_A_MotPrepA, "Conf_Lettre_A_MotPrepA"},
    {Conf_Lettre_O_Interj_O, "Conf_Lettre_O_Interj_O"},
    {Conf_M_AOuAs_Ma, "Conf_M_AOuAs_Ma"},
    {Conf_M_Est_Mes, "Conf_M_Est_Mes"},
    {Conf_Ma_M_A, "Conf_Ma_M_A"},
    {Conf_Mes_M_Est, "Conf_Mes_M_Est"},
    {Conf_Mon_M_Ont, "Conf_Mon_M_Ont"},
    {Conf_MotDetLe_Pron_LeMeme, "Conf_MotDetLe_Pron_LeMeme"},
    {Conf_MotPrepA_N_Affaire, "Conf_MotPrepA_N_Affaire"},
    {Conf_MotPrepA_V_Avoir, "Conf_MotPrepA_V_Avoir"},
    {Conf_MotPrepDe_AdvNeg_Ne, "Conf_MotPrepDe_AdvNeg_Ne"},
    {Conf_MotPrepDe_Adv_DeBonneHeure, "Conf_MotPrepDe_Adv_DeBonneHeure"},
    {Conf_MotPrepDe_Clit_Se, "Conf_MotPrepDe_Clit_Se"},
    {Conf_MotPrepDe_MotPrepDe, "Conf_MotPrepDe_MotPrepDe"},
    {Conf_MotPrepDe_Num_Deux, "Conf_MotPrepDe_Num_Deux"},
    {Conf_MotPrepDe_V_Devoir_PasseSimple, "Conf_MotPrepDe_V_Devoir_PasseSimple"},
    {Conf_NP_Carrie_N_Carie, "Conf_NP_Carrie_N_Carie"},
    {Conf_NP_Da_Deter_La, "Conf_NP_Da_Deter_La"},
    {Conf_NP_Da_Prep_De, "Conf_NP_Da_Prep_De"},
    {Conf_NP_Di_V_Dire, "Conf_NP_Di_V_Dire"},
    {Conf_NP_Di_V_Dire, "Conf_NP_Di_PP_Dire"},
    {Conf_NP_Jasmine_N_Jasmin, "Conf_NP_Jasmine_N_Jasmin"},
    {Conf_NP_Noelle_N_NoelMasc, "Conf_NP_Noelle_N_NoelMasc"},
    {Conf_N_Alentours_Adv_Alentour, "Conf_N_Alentours_Adv_Alentour"},
    {Conf_N_An_Clit_En, "Conf_N_An_Clit_En"},
    {Conf_N_An_Prep_En, "Conf_N_An_Prep_En"},
    {Conf_N_Attrait_V_Avoir, "Conf_N_Attrait_V_Avoir"},
    {Conf_N_Attribut_V_Attribuer, "Conf_N_Attribut_V_Attribuer"},
    {Conf_N_Ave_V_Avoir, "Conf_N_Ave_V_Avoir"},
    {Conf_N_Avenir_MotPrepA, "Conf_N_Avenir_MotPrepA"},
    {Conf_N_Bat_Adj_Bas, "Conf_N_Bat_Adj_Bas"},
    {Conf_N_Bus_N_But, "Conf_N_Bus_N_But"},
    {Conf_N_Conte_N_Compte, "Conf_N_Conte_N_Compte"},
    {Conf_N_Contenu_LC_CompteTenu, "Conf_N_Contenu_LC_CompteTenu"},
    {Conf_N_Contenu_LP_CompteTenu, "Conf_N_Contenu_LP_CompteTenu"},
    {Conf_N_Cotay, "Conf_N_Cotay"},
    {Conf_N_Cour_Adj_Court, "Conf_N_Cour_Adj_Court"},
    {Conf_N_Cour_V_Courir, "Conf_N_Cour_V_Courir"},
    {Conf_N_Croix_V_Croire, "Conf_N_Croix_V_Croire"},
    {Conf_N_Dan_Prep_Dans, "Conf_N_Dan_Prep_Dans"},
    {Conf_N_De_Prep_Des, "Conf_N_De_Prep_Des"},
    {Conf_N_Denier_Adj_Dernier, "Conf_N_Denier_Adj_Dernier"},
    {Conf_N_Derriere_Adj_Dernier, "Conf_N_Derriere_Adj_Dernier"},
    {Conf_N_Diagnostic_Adj_Diagnostique, "Conf_N_Diagnostic_Adj_Diagnostique"},
    {Conf_N_Dieu_NP_Dieu, "Conf_N_Dieu_NP_Dieu"},
    {Conf_N_Differend_Adj_Different, "Conf_N_Differend_Adj_Different"},
    {Conf_N_Eclaire_N_Eclair, "Conf_N_Eclaire_N_Eclair"},
    {Conf_N_Emprunt_V_Empreindre, "Conf_N_Emprunt_V_Empreindre"},
    {Conf_N_Ensemble_Adv_Ensemble, "Conf_N_Ensemble_Adv_Ensemble"},
    {Conf_N_Entretien_V_Entretenir, "Conf_N_Entretien_V_Entretenir"},
    {Conf_N_Etre_V_Etre, "Conf_N_Etre_V_Etre"},
    {Conf_N_Evidement_Adv_Evidemment, "Conf_N_Evidement_Adv_Evidemment"},
    {Conf_N_Ex_Abrev_Exemple, "Conf_N_Ex_Abrev_Exemple"},
    {Conf_N_Face_V_Faire, "Conf_N_Face_V_Faire"},
    {Conf_N_Faire_V_Faire, "Conf_N_Faire_V_Faire"},
    {Conf_N_Flamand_N_Flamant, "Conf_N_Flamand_N_Flamant"},
    {Conf_N_Heur_N_Heure, "Conf_N_Heur_N_Heure"},
    {Conf_N_Ile_PPS_IL, "Conf_N_Ile_PPS_IL"},
    {Conf_N_La_Adv_La_PA_La, "Conf_N_La_Adv_La_PA_La"},
    {Conf_N_Longe_Adj_Longue, "Conf_N_Longe_Adj_Longue"},
    {Conf_N_Lord_Adv_Lors, "Conf_N_Lord_Adv_Lors"},
    {Conf_N_Lord_NombreSing, "Conf_N_Lord_NombreSing"},
    {Conf_N_Mai_Conj_Mais, "Conf_N_Mai_Conj_Mais"},
    {Conf_N_Maintien_V_Maintenir, "Conf_N_Maintien_V_Maintenir"},
    {Conf_N_Marchand_V_Marcher, "Conf_N_Marchand_V_Marcher"},
    {Conf_N_Mer_N_Mere, "Conf_N_Mer_N_Mere"},
    {Conf_N_Metre_V_Mettre, "Conf_N_Metre_V_Mettre"},
    {Conf_N_Moi_N_Mois, "Conf_N_Moi_N_Mois"},
    {Conf_N_Mois_Adv_Moins, "Conf_N_Mois_Adv_Moins"},
    {Conf_N_Mois_Clit_Moi, "Conf_N_Mois_Clit_Moi"},
    {Conf_N_Molette_Adj_Mollet, "Conf_N_Molette_Adj_Mollet"},
    {Conf_N_Mont_Clit_Me, "Conf_N_Mont_Clit_Me"},
    {Conf_N_Mur_Adj_Mur, "Conf_N_Mur_Adj_Mur"},
    {Conf_N_Pale_Adj_Pale, "Conf_N_Pale_Adj_Pale"},
    {Conf_N_Palier_V_Pallier, "Conf_N_Palier_V_Pallier"},
    {Conf_N_Part_Prep_Par, "Conf_N_Part_Prep_Par"},
    {Conf_N_Penitencier_Adj_Penitentiaire, "Conf_N_Penitencier_Adj_Penitentiaire"},
    {Conf_N_Plain_V_Plaindre, "Conf_N_Plain_V_Plaindre"},
    {Conf_N_Prix_V_Prendre, "Conf_N_Prix_V_Prendre"},
    {Conf_N_Prote_V_Porter, "Conf_N_Prote_V_Porter"},
    {Conf_N_Sachet_V_Savoir, "Conf_N_Sachet_V_Savoir"},
    {Conf_N_Salut_V_Saluer, "Conf_N_Salut_V_Saluer"},
    {Conf_N_Sen_Clit_Se, "Conf_N_Sen_Clit_Se"},
    {Conf_N_Son_D_Son, "Conf_N_Son_D_Son"},
    {Conf_N_Son_V_Etre, "Conf_N_Son_V_Etre"},
    {Conf_N_Soutien_V_Soutenir, "Conf_N_Soutien_V_Soutenir"},
    {Conf_N_Soyer_V_Etre, "Conf_N_Soyer_V_Etre"},
    {Conf_N_Tan_AdvCompar_Tant, "Conf_N_Tan_AdvCompar_Tant"},
    {Conf_N_Transfert_V_Transferer, "Conf_N_Transfert_V_Transferer"},
    {Conf_N_Veille_Adj_Vieux, "Conf_N_Veille_Adj_Vieux"},
    {Conf_N_Vie_V_Vivre, "Conf_N_Vie_V_Vivre"},
    {Conf_N_Vielle_Adj_Vieux, "Conf_N_Vielle_Adj_Vieux"},
    {Conf_N_Vivres_V_Vivre, "Conf_N_Vivres_V_Vivre"},
    {Conf_N_Voix_N_Voie, "Conf_N_Voix_N_Voie"},
    {Conf_N_Voix_N_Voie, "Conf_Prep_En_LP_EnVoie"},
    {Conf_N_malentendu_Adv_mal_V_entendu, "Conf_N_malentendu_Adv_mal_V_entendu"},
    {Conf_Nom_Lisse_Nom_Lice, "Conf_Nom_Lisse_Nom_Lice"},
    {Conf_Nom_Par_N_Part, "Conf_Nom_Par_N_Part"},
    {Conf_Num_Deux_MotPrepDe, "Conf_Num_Deux_MotPrepDe"},
    {Conf_PDSimple_Ce_Pron_Ca, "Conf_PDSimple_Ce_Pron_Ca"},
    {Conf_PDSuj_Ce_Clit_Se, "Conf_PDSuj_Ce_Clit_Se"},
    {Conf_PDSuj_Ce_D_Son, "Conf_PDSuj_Ce_D_Son"},
    {Conf_PD_Soi_Adv_Soit_Conj_Soit, "Conf_PD_Soi_Adv_Soit_Conj_Soit"},
    {Conf_PPS_Nous_Vous, "Conf_PPS_Nous_Vous"},
    {Conf_PPS_On_V_Avoir, "Conf_PPS_On_V_Avoir"},
    {Conf_PPS_Tu_V_Etre, "Conf_PPS_Tu_V_Etre"},
    {Conf_ParoGeneral, "Conf_ParoGeneral"},
    {Conf_Plu_Plus, "Conf_Plu_Plus"},
    {Conf_Prep_Apres_LP_Aupres, "Conf_Prep_Apres_LP_Aupres"},
    {Conf_Prep_En_Adv_Ensuite, "Conf_Prep_En_Adv_Ensuite"},
    {Conf_Prep_En_Prep_Envers, "Conf_Prep_En_Prep_Envers"},
    {Conf_Prep_Par_LConj_Parce, "Conf_Prep_Par_LConj_Parce"},
    {Conf_Prep_Sans_Clit_Se, "Conf_Prep_Sans_Clit_Se"},
    {Conf_Prie_Pris, "Conf_Prie_Pris"},
    {Conf_PronCa_Eliday_PronCe_Eliday, "Conf_PronCa_Eliday_PronCe_Eliday"},
    {Conf_PronRel_Que_PronRel_Qui, "Conf_PronRel_Que_PronRel_Qui"},
    {Conf_PronRel_Qui_Clit_LeEliday_QueEliday_PPS_Il, "Conf_PronRel_Qui_Clit_LeEliday_QueEliday_PPS_Il"},
    {Conf_PronRel_Qui_Clit_LeNonEliday_QueEliday_PPS_Il, "Conf_PronRel_Qui_Clit_LeNonEliday_QueEliday_PPS_Il"},
    {Conf_PronRel_Qui_PronRel_Que, "Conf_PronRel_Qui_PronRel_Que"},
    {Conf_PronRel_Quoi_Conj_Quoique, "Conf_PronRel_Quoi_Conj_Quoique"},
    {Conf_Pron_Ca_D_Son, "Conf_Pron_Ca_D_Son"},
    {Conf_Pron_Ca_Pron_Ca, "Conf_Pron_Ca_Pron_Ca"},
    {Conf_Pron_Celui_Deter_Ce, "Conf_Pron_Celui_Deter_Ce"},
    {Conf_Pron_Celui_PDSuj_Ce, "Conf_Pron_Celui_PDSuj_Ce"},
    {Conf_Pron_Chacun_Det_Chaque, "Conf_Pron_Chacun_Det_Chaque"},
    {Conf_Pron_Ci_Adv_Si, "Conf_Pron_Ci_Adv_Si"},
    {Conf_Pron_Ci_Conj_Si, "Conf_Pron_Ci_Conj_Si"},
    {Conf_Pron_Dont_Adv_Donc, "Conf_Pron_Dont_Adv_Donc"},
    {Conf_Pron_Dont_N_DonSensChose, "Conf_Pron_Dont_N_DonSensChose"},
    {Conf_Pron_Dont_Pron_Que, "Conf_Pron_Dont_Pron_Que"},
    {Conf_Pron_Tien_V_Tenir, "Conf_Pron_Tien_V_Tenir"},
    {Conf_ProtoER_EE, "Conf_ProtoER_EE"},
    {Conf_ProtoER_EE, "Conf_ProtoInfYER_VE_V"},
    {Conf_ProtoER_EE, "Conf_ProtoE_EE"},
    {Conf_ProtoER_EE, "Conf_ProtoER_E"},
    {Conf_ProtoER_EE, "Conf_ProtoKE_K"},
    {Conf_ProtoER_EE, "Conf_ProtoKKE_K"},
    {Conf_ProtoER_EE, "Conf_ProtoVC_VQUE"},
    {Conf_ProtoER_EE, "Conf_ProtoVQUE_VC"},
    {Conf_ProtoER_EE, "Conf_ProtoPPV_VE"},
    {Conf_ProtoER_EE, "Conf_ProtoEE_ER"},
    {Conf_ProtoInfYER_V_VE, "Conf_ProtoInfYER_V_VE"},
    {Conf_ProtoInfYER_V_VE, "Conf_ProtoK_KKE"},
    {Conf_ProtoInfYER_V_VE, "Conf_ProtoK_KE"},
    {Conf_ProtoPartPres_Ent_Ant, "Conf_ProtoPartPres_Ent_Ant"},
    {Conf_ProtoPartPres_Ent_Ant, "Conf_ProtoPartPres_Ant_Ent"},
    {Conf_ProtoPartPres_C_Qu, "Conf_ProtoPartPres_C_Qu"},
    {Conf_ProtoPartPres_C_Qu, "Conf_ProtoPartPres_Qu_C"},
    {Conf_ProtoPartPres_Eant_Ent, "Conf_ProtoPartPres_Eant_Ent"},
    {Conf_ProtoPartPres_G_Gu, "Conf_ProtoPartPres_G_Gu"},
    {Conf_ProtoPartPres_G_Gu, "Conf_ProtoPartPres_Gu_G"},
    {Conf_QuEn_Quand, "Conf_QuEn_Quand"},
    {Conf_QuelQue_Quelque, "Conf_QuelQue_Quelque"},
    {Conf_Quelque_QuelQue, "Conf_Quelque_QuelQue"},
    {Conf_S_Il_On_Si_L_On, "Conf_S_Il_On_Si_L_On"},
    {Conf_S_Il_Ont_Si_L_On, "Conf_S_Il_Ont_Si_L_On"},
    {Conf_Ses_S_Est, "Conf_Ses_S_Est"},
    {Conf_Si_Joint_Si, "Conf_Si_Joint_Si"},
    {Conf_Si_Tenter_LocConjQue_SiTantEst, "Conf_Si_Tenter_LocConjQue_SiTantEst"},
    {Conf_T_AOuAs_Ta, "Conf_T_AOuAs_Ta"},
    {Conf_Ta_T_A, "Conf_Ta_T_A"},
    {Conf_Tes_T_Est, "Conf_Tes_T_Est"},
    {Conf_Ton_T_Ont, "Conf_Ton_T_Ont"},
    {Conf_Touts_Tous, "Conf_Touts_Tous"},
    {Conf_V_Abouter_V_Aboutir, "Conf_V_Abouter_V_Aboutir"},
    {Conf_V_Affairer_V_Faire, "Conf_V_Affairer_V_Faire"},
    {Conf_V_Afferer_V_Affairer, "Conf_V_Afferer_V_Affairer"},
    {Conf_V_Affricher_V_Afficher, "Conf_V_Affricher_V_Afficher"},
    {Conf_V_Aider_V_Avoir, "Conf_V_Aider_V_Avoir"},
    {Conf_V_Ailler_V_Avoir, "Conf_V_Ailler_V_Avoir"},
    {Conf_V_Ailler_V_Avoir_SubjPres, "Conf_V_Ailler_V_Avoir_SubjPres"},
    {Conf_V_Aller_V_Avoir, "Conf_V_Aller_V_Avoir"},
    {Conf_V_Arrete_N_Arete, "Conf_V_Arrete_N_Arete"},
    {Conf_V_Attenter_V_Attendre, "Conf_V_Attenter_V_Attendre"},
    {Conf_V_Attribuer_N_Attribut, "Conf_V_Attribuer_N_Attribut"},
    {Conf_V_Avoir_Interj_Aie, "Conf_V_Avoir_Interj_Aie"},
    {Conf_V_Avoir_MotPrepA, "Conf_V_Avoir_MotPrepA"},
    {Conf_V_Avoir_PPS_On, "Conf_V_Avoir_PPS_On"},
    {Conf_V_Avoir_V_Avoir, "Conf_V_Avoir_V_Avoir"},
    {Conf_V_Avoir_V_Voir, "Conf_V_Avoir_V_Voir"},
    {Conf_V_Butter_V_Buter, "Conf_V_Butter_V_Buter"},
    {Conf_V_Choir_N_Choix, "Conf_V_Choir_N_Choix"},
    {Conf_V_Competer_V_Competer, "Conf_V_Competer_V_Competer"},
    {Conf_V_Confire_V_Confier, "Conf_V_Confire_V_Confier"},
    {Conf_V_Conseiller_N_Conseiller, "Conf_V_Conseiller_N_Conseiller"},
    {Conf_V_Conter_V_Compter, "Conf_V_Conter_V_Compter"},
    {Conf_V_Convenir_V_Convaincre, "Conf_V_Convenir_V_Convaincre"},
    {Conf_V_Croitre_N_Cru, "Conf_V_Croitre_N_Cru"},
    {Conf_V_Croitre_N_Cru, "Conf_V_Croitre_PP_Cru"},
    {Conf_V_Croitre_V_Croire, "Conf_V_Croitre_V_Croire"},
    {Conf_V_Defaire_N_Defi, "Conf_V_Defaire_N_Defi"},
    {Conf_V_Dependre_N_Depens, "Conf_V_Dependre_N_Depens"},
    {Conf_V_Ecrier_V_Ecrire, "Conf_V_Ecrier_V_Ecrire"},
    {Conf_V_Ecrier_V_Ecrire, "Conf_V_Ecrier_V_Ecrire2"},
    {Conf_V_Emprunter_N_Empreinte, "Conf_V_Emprunter_N_Empreinte"},
    {Conf_V_Emprunter_V_Empreindre, "Conf_V_Emprunter_V_Empreindre"},
    {Conf_V_Enter_V_Entendre, "Conf_V_Enter_V_Entendre"},
    {Conf_V_Enter_V_Entrer, "Conf_V_Enter_V_Entrer"},
    {Conf_V_Entretenir_N_Entretien, "Conf_V_Entretenir_N_Entretien"},
    {Conf_V_Envier_Clit_En, "Conf_V_Envier_Clit_En"},
    {Conf_V_Etait_PP_Ete, "Conf_V_Etait_PP_Ete"},
    {Conf_V_Etre_Adv_EstCeQue, "Conf_V_Etre_Adv_EstCeQue"},
    {Conf_V_Etre_Adv_EstCeQue_Pron_IL, "Conf_V_Etre_Adv_EstCeQue_Pron_IL"},
    {Conf_V_Etre_D_Son, "Conf_V_Etre_D_Son"},
    {Conf_V_Etre_V_Etendre, "Conf_V_Etre_V_Etendre"},
    {Conf_V_Etre_V_Savoir, "Conf_V_Etre_V_Savoir"},
    {Conf_V_Failler_V_Falloir, "Conf_V_Failler_V_Falloir"},
    {Conf_V_Faire_N_Fait, "Conf_V_Faire_N_Fait"},
    {Conf_V_Faire_V_Fier, "Conf_V_Faire_V_Fier"},
    {Conf_V_Falloir_Adj_Faux, "Conf_V_Falloir_Adj_Faux"},
    {Conf_V_Falloir_V_Valoir, "Conf_V_Falloir_V_Valoir"},
    {Conf_V_Fonder_V_Fondre, "Conf_V_Fonder_V_Fondre"},
    {Conf_V_Fusse_V_FutCe, "Conf_V_Fusse_V_FutCe"},
    {Conf_V_Garantir_N_Garantie, "Conf_V_Garantir_N_Garantie"},
    {Conf_V_Luire_Clit_Lui, "Conf_V_Luire_Clit_Lui"},
    {Conf_V_Magner_V_Manger, "Conf_V_Magner_V_Manger"},
    {Conf_V_Maintenir_N_Maintien, "Conf_V_Maintenir_N_Maintien"},
    {Conf_V_Marcher_N_Marchand, "Conf_V_Marcher_N_Marchand"},
    {Conf_V_Marcher_N_Marchay, "Conf_V_Marcher_N_Marchay"},
    {Conf_V_Marier_N_Mari1, "Conf_V_Marier_N_Mari1"},
    {Conf_V_Mettre_Conj_Mais, "Conf_V_Mettre_Conj_Mais"},
    {Conf_V_Mettre_Nom_Mets, "Conf_V_Mettre_Nom_Mets"},
    {Conf_V_Montrer_N_Montant, "Conf_V_Montrer_N_Montant"},
    {Conf_V_Mouvoir_Clit_Me, "Conf_V_Mouvoir_Clit_Me"},
    {Conf_V_Pallier_N_Palier, "Conf_V_Pallier_N_Palier"},
    {Conf_V_Pauser_V_Poser, "Conf_V_Pauser_V_Poser"},
    {Conf_V_Pecher_N_Peche_SensVice, "Conf_V_Pecher_N_Peche_SensVice"},
    {Conf_V_Penser_N_Pensee, "Conf_V_Penser_N_Pensee"},
    {Conf_V_Plaire_AdvCompar_Plus_AdvNeg_Plus_LD_Plus, "Conf_V_Plaire_AdvCompar_Plus_AdvNeg_Plus_LD_Plus"},
    {Conf_V_Pondre_N_Pont, "Conf_V_Pondre_N_Pont"},
    {Conf_V_Pourvoir_V_Pouvoir, "Conf_V_Pourvoir_V_Pouvoir"},
    {Conf_V_Pouvoir_Adv_PeutEtre, "Conf_V_Pouvoir_Adv_PeutEtre"},
    {Conf_V_Pouvoir_Conj_Puisque, "Conf_V_Pouvoir_Conj_Puisque"},
    {Conf_V_Pouvoir_LD_Peu, "Conf_V_Pouvoir_LD_Peu"},
    {Conf_V_Precedere_Adj_Precedent, "Conf_V_Precedere_Adj_Precedent"},
    {Conf_V_Prendre_N_Prix, "Conf_V_Prendre_N_Prix"},
    {Conf_V_Prendre_V_Prier, "Conf_V_Prendre_V_Prier"},
    {Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc, "Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc"},
    {Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc, "Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc2"},
    {Conf_V_Reboire_N_Rebut, "Conf_V_Reboire_N_Rebut"},
    {Conf_V_Remordre_N_Remords, "Conf_V_Remordre_N_Remords"},
    {Conf_V_Renter_V_Rentrer, "Conf_V_Renter_V_Rentrer"},
    {Conf_V_Soutenir_N_Soutien, "Conf_V_Soutenir_N_Soutien"},
    {Conf_V_Suspendre_N_Suspens, "Conf_V_Suspendre_N_Suspens"},
    {Conf_V_Valoir_V_Falloir, "Conf_V_Valoir_V_Falloir"},
    {Conf_V_Vanter_V_Venter, "Conf_V_Vanter_V_Venter"},
    {Conf_V_Venter_V_Vanter, "Conf_V_Venter_V_Vanter"},
    {Conf_V_Venter_V_Vanter, "Conf_V_Venter_V_Vanter2"},
    {Conf_V_Voiler_V_Voila_Prep_Voila, "Conf_V_Voiler_V_Voila_Prep_Voila"},
    {Conf_V_Voir_Conj_Voire, "Conf_V_Voir_Conj_Voire"},
    {Conf_V_Voir_N_Fois, "Conf_V_Voir_N_Fois"},
    {Conf_V_Vouloir_V_Veiller, "Conf_V_Vouloir_V_Veiller"},
    {Conf_Vise_Versa_Vice_Versa, "Conf_Vise_Versa_Vice_Versa"},
    {Conjug_1rePP_Ons, "Conjug_1rePP_Ons"},
    {Conjug_2ePP_Ez, "Conjug_2ePP_Ez"},
    {Conjug_2ePP_Ez_PasEr, "Conjug_2ePP_Ez_PasEr"},
    {Conjug_2ePP_Ez_PasPP_1erGroupe, "Conjug_2ePP_Ez_PasPP_1erGroupe"},
    {Conjug_3ePP_PasInfEnMettre, "Conjug_3ePP_PasInfEnMettre"},
    {Conjug_Avoir_Ai_Ait, "Conjug_Avoir_Ai_Ait"},
    {Conjug_Benir_PP, "Conjug_Benir_PP"},
    {Conjug_Conditionnel_AvecAttr, "Conjug_Conditionnel_AvecAttr"},
    {Conjug_Conditionnel_CtxNeg, "Conjug_Conditionnel_CtxNeg"},
    {Conjug_Conditionnel_Regime, "Conjug_Conditionnel_Regime"},
    {Conjug_ConfGeneral, "Conjug_ConfGeneral"},
    {Conjug_Futur1rePS, "Conjug_Futur1rePS"},
    {Conjug_IS_IT_PasIE, "Conjug_IS_IT_PasIE"},
    {Conjug_Imparfait, "Conjug_Imparfait"},
    {Conjug_Imperatif2ePS, "Conjug_Imperatif2ePS"},
    {Conjug_Imperatif_PasPP_2eGroupe, "Conjug_Imperatif_PasPP_2eGroupe"},
    {Conjug_Imperatif_PasPP_2eGroupe, "Conjug_PresentOuPasseSimple_PasPPEnIOuU"},
    {Conjug_Imperatif_YonsPasYions, "Conjug_Imperatif_YonsPasYions"},
    {Conjug_Indicatif_AvecAttr, "Conjug_Indicatif_AvecAttr"},
    {Conjug_Indicatif_CtxConvenir, "Conjug_Indicatif_CtxConvenir"},
    {Conjug_Indicatif_Regime, "Conjug_Indicatif_Regime"},
    {Conjug_Infinitif, "Conjug_Infinitif"},
    {Conjug_Infinitif_PasEz, "Conjug_Infinitif_PasEz"},
    {Conjug_Infinitif_PasPP_1erGroupe, "Conjug_Infinitif_PasPP_1erGroupe"},
    {Conjug_Infinitif_PasPasseSimpleIrent, "Conjug_Infinitif_PasPasseSimpleIrent"},
    {Conjug_Infinitif_PasSubjEnMette, "Conjug_Infinitif_PasSubjEnMette"},
    {Conjug_OYE_OIE, "Conjug_OYE_OIE"},
    {Conjug_OYE_OIE, "Conjug_PasInfinitif"},
    {Conjug_Ouvrir_ConfOuvrer, "Conjug_Ouvrir_ConfOuvrer"},
    {Conjug_PP, "Conjug_PP"},
    {Conjug_PPPlur_PasEnt, "Conjug_PPPlur_PasEnt"},
    {Conjug_PP_Cree, "Conjug_PP_Cree"},
    {Conjug_PP_EE_Accent, "Conjug_PP_EE_Accent"},
    {Conjug_PP_EnT_PasEnS, "Conjug_PP_EnT_PasEnS"},
    {Conjug_PP_PasEz, "Conjug_PP_PasEz"},
    {Conjug_PP_PasInfEr, "Conjug_PP_PasInfEr"},
    {Conjug_PP_PasVConjug_2eOu3eGroupe, "Conjug_PP_PasVConjug_2eOu3eGroupe"},
    {Conjug_PartPresTerminaisonAdjectivale, "Conjug_PartPresTerminaisonAdjectivale"},
    {Conjug_PartPres_Pas3ePP, "Conjug_PartPres_Pas3ePP"},
    {Conjug_PartPres_PasEnt, "Conjug_PartPres_PasEnt"},
    {Conjug_PartPres_PasYent, "Conjug_PartPres_PasYent"},
    {Conjug_PasseSimple_3ePP, "Conjug_PasseSimple_3ePP"},
    {Conjug_PelteEtc, "Conjug_PelteEtc"},
    {Conjug_Present2ePS_PasPPEnTS, "Conjug_Present2ePS_PasPPEnTS"},
    {Conjug_Subjonctif, "Conjug_Subjonctif"},
    {Conjug_SubjonctifOuConditionnel_AvecAttr, "Conjug_SubjonctifOuConditionnel_AvecAttr"},
    {Conjug_SubjonctifOuConditionnel_CtxNeg, "Conjug_SubjonctifOuConditionnel_CtxNeg"},
    {Conjug_SubjonctifOuConditionnel_Regime, "Conjug_SubjonctifOuConditionnel_Regime"},
    {Conjug_SubjonctifPresent_PasImparfait, "Conjug_SubjonctifPresent_PasImparfait"},
    {Conjug_Subjonctif_AvecAttr, "Conjug_Subjonctif_AvecAttr"},
    {Conjug_Subjonctif_CtxConvenir, "Conjug_Subjonctif_CtxConvenir"},
    {Conjug_Subjonctif_CtxImper, "Conjug_Subjonctif_CtxImper"},
    {Conjug_Subjonctif_CtxInterro, "Conjug_Subjonctif_CtxInterro"},
    {Conjug_Subjonctif_CtxNeg, "Conjug_Subjonctif_CtxNeg"},
    {Conjug_Subjonctif_CtxNeg_Savoir, "Conjug_Subjonctif_CtxNeg_Savoir"},
    {Conjug_Subjonctif_PasImperatif_Savoir, "Conjug_Subjonctif_PasImperatif_Savoir"},
    {Conjug_Subjonctif_Regime, "Conjug_Subjonctif_Regime"},
    {Conjug_Subjonctif_TenirACeQue, "Conjug_Subjonctif_TenirACeQue"},
    {Erreur_Abrev, "Erreur_Abrev"},
    {Erreur_Accent, "Erreur_Accent"},
    {Erreur_AccordImpertinent, "Erreur_AccordImpertinent"},
    {Erreur_Anglicisme, "Erreur_Anglicisme"},
    {Erreur_ApostropheVx, "Erreur_ApostropheVx"},
    {Erreur_Casse, "Erreur_Casse"},
    {Erreur_Espace, "Erreur_Espace"},
    {Erreur_General, "Erreur_General"},
    {Erreur_Graphie, "Erreur_Graphie"},
    {Erreur_Lex, "Erreur_Lex"},
    {Erreur_MauvaisUsagePlur, "Erreur_MauvaisUsagePlur"},
    {Erreur_Morpho, "Erreur_Morpho"},
    {Erreur_Oral, "Erreur_Oral"},
    {Erreur_PonctErronee, "Erreur_PonctErronee"},
    {Erreur_PrepVoiciOral, "Erreur_PrepVoiciOral"},
    {Erreur_QuelquesMorpho, "Erreur_QuelquesMorpho"},
    {Erreur_QuelquesOral, "Erreur_QuelquesOral"},
    {Erreur_TDU, "Erreur_TDU"},
    {Erreur_TDUEnTrop, "Erreur_TDUEnTrop"},
    {Erreur_TDUManquant, "Erreur_TDUManquant"},
    {Euphonie_Adj_Fautive, "Euphonie_Adj_Fautive"},
    {Euphonie_ElisionJeFam, "Euphonie_ElisionJeFam"},
    {Euphonie_EnT_Fautive, "Euphonie_EnT_Fautive"},
    {Euphonie_EnT_Fautive_SansTDU, "Euphonie_EnT_Fautive_SansTDU"},
    {Euphonie_EnT_Fautive_VerbeFinitParTouD, "Euphonie_EnT_Fautive_VerbeFinitParTouD"},
    {Euphonie_EnT_Requise, "Euphonie_EnT_Requise"},
    {Euphonie_Fautive, "Euphonie_Fautive"},
    {Euphonie_Fem_Fautive, "Euphonie_Fem_Fautive"},
    {Euphonie_Fem_Requise, "Euphonie_Fem_Requise"},
    {Euphonie_Imperatif_S_Fautif, "Euphonie_Imperatif_S_Fautif"},
    {Euphonie_Imperatif_S_Fautif_DevantEN, "Euphonie_Imperatif_S_Fautif_DevantEN"},
    {Euphonie_Imperatif_S_Fautif_NonLiay, "Euphonie_Imperatif_S_Fautif_NonLiay"},
    {Euphonie_Imperatif_S_Requise, "Euphonie_Imperatif_S_Requise"},
    {Euphonie_Imperatif_S_SansTDU, "Euphonie_Imperatif_S_SansTDU"},
    {Euphonie_Masc_Fautive, "Euphonie_Masc_Fautive"},
    {Euphonie_Masc_Requise, "Euphonie_Masc_Requise"},
    {Euphonie_VerbeEnE_AccentSelonRectif, "Euphonie_VerbeEnE_AccentSelonRectif"},
    {Euphonie_VerbeEnE_Euphonise, "Euphonie_VerbeEnE_Euphonise"},
    {Euphonie_VerbeEnE_Fautive, "Euphonie_VerbeEnE_Fautive"},
    {Euphonie_VerbeEnE_Fautive_Mode, "Euphonie_VerbeEnE_Fautive_Mode"},
    {Flexion_FormeFautive, "Flexion_FormeFautive"},
    {MotsManquants_General_Apres, "MotsManquants_General_Apres"},
    {MotsManquants_General_Devant, "MotsManquants_General_Devant"},
    {MotsManquants_La_ALaSuite, "MotsManquants_La_ALaSuite"},
    {MotsManquants_Ne, "MotsManquants_Ne"},
    {MotsManquants_Ne_AvantFalloirSansSujet, "MotsManquants_Ne_AvantFalloirSansSujet"},
    {MotsManquants_Ne_Fam, "MotsManquants_Ne_Fam"},
    {MotsManquants_Ne_Fam_MalgreReglageTolerance, "MotsManquants_Ne_Fam_MalgreReglageTolerance"},
    {MotsManquants_Ne_MalgreReglageTolerance, "MotsManquants_Ne_MalgreReglageTolerance"},
    {MotsManquants_Ne_PourquoiPas, "MotsManquants_Ne_PourquoiPas"},
    {MotsManquants_Negation, "MotsManquants_Negation"},
    {MotsManquants_PronomSiPasImperatif, "MotsManquants_PronomSiPasImperatif"},
    {MotsSuperflus_CeVendrediProchain, "MotsSuperflus_CeVendrediProchain"},
    {MotsSuperflus_ClitYRedondant, "MotsSuperflus_ClitYRedondant"},
    {MotsSuperflus_De_DeSNSurPron, "MotsSuperflus_De_DeSNSurPron"},
    {MotsSuperflus_De_DeSNSurPronEn, "MotsSuperflus_De_DeSNSurPronEn"},
    {MotsSuperflus_De_NEutEteDeQqch, "MotsSuperflus_De_NEutEteDeQqch"},
    {MotsSuperflus_Det_ApresLocPrepDet, "MotsSuperflus_Det_ApresLocPrepDet"},
    {MotsSuperflus_Det_DateEnteteDeLettre, "MotsSuperflus_Det_DateEnteteDeLettre"},
    {MotsSuperflus_Det_MalPlacayDansDate1, "MotsSuperflus_Det_MalPlacayDansDate1"},
    {MotsSuperflus_Det_MalPlacayDansDate2, "MotsSuperflus_Det_MalPlacayDansDate2"},
    {MotsSuperflus_Doublon, "MotsSuperflus_Doublon"},
    {MotsSuperflus_Doublon_Alerte, "MotsSuperflus_Doublon_Alerte"},
    {MotsSuperflus_Doublon_DansListe, "MotsSuperflus_Doublon_DansListe"},
    {MotsSuperflus_Doublon_Que, "MotsSuperflus_Doublon_Que"},
    {MotsSuperflus_Doublon_Que_Alerte, "MotsSuperflus_Doublon_Que_Alerte"},
    {MotsSuperflus_EstCeQue_InterroIndir, "MotsSuperflus_EstCeQue_InterroIndir"},
    {MotsSuperflus_Et_DansNombre, "MotsSuperflus_Et_DansNombre"},
    {MotsSuperflus_Haplologie, "MotsSuperflus_Haplologie"},
    {MotsSuperflus_Il, "MotsSuperflus_Il"},
    {MotsSuperflus_NP_AppelDeLettre, "MotsSuperflus_NP_AppelDeLettre"},
    {MotsSuperflus_Ne, "MotsSuperflus_Ne"},
    {MotsSuperflus_Ne_SansNe, "MotsSuperflus_Ne_SansNe"},
    {MotsSuperflus_PPSRepriseSuj, "MotsSuperflus_PPSRepriseSuj"},
    {MotsSuperflus_Pas_RedondantAvecNi, "MotsSuperflus_Pas_RedondantAvecNi"},
    {MotsSuperflus_PendantDurant, "MotsSuperflus_PendantDurant"},
    {MotsSuperflus_PrepA, "MotsSuperflus_PrepA"},
    {MotsSuperflus_PrepA_SNTemporel, "MotsSuperflus_PrepA_SNTemporel"},
    {MotsSuperflus_SymboleDollar_CAD, "MotsSuperflus_SymboleDollar_CAD"},
    {MotsSuperflus_Tout_TousLesQuatreN, "MotsSuperflus_Tout_TousLesQuatreN"},
    {MotsSuperflus_Tu_TuViensTu, "MotsSuperflus_Tu_TuViensTu"},
    {MotsSuperflus_VilleX, "MotsSuperflus_VilleX"},
    {OrdreDesMots_ClitEn, "OrdreDesMots_ClitEn"},
    {OrdreDesMots_DetDeLaDate, "OrdreDesMots_DetDeLaDate"},
    {OrdreDesMots_LucSEstEnAllay, "OrdreDesMots_LucSEstEnAllay"},
    {Ortho_ASSIONS_ATIONS, "Ortho_ASSIONS_ATIONS"},
    {Ortho_AbrevAEviter, "Ortho_AbrevAEviter"},
    {Ortho_AbrevHeure, "Ortho_AbrevHeure"},
    {Ortho_Abrev_PointDeTrop, "Ortho_Abrev_PointDeTrop"},
    {Ortho_Abrev_PointRequis, "Ortho_Abrev_PointRequis"},
    {Ortho_Abrev_PointsRequis, "Ortho_Abrev_PointsRequis"},
    {Ortho_Abrev_UnSeulPoint, "Ortho_Abrev_UnSeulPoint"},
    {Ortho_Accent, "Ortho_Accent"},
    {Ortho_AccentSurA, "Ortho_AccentSurA"},
    {Ortho_AccentSurMajus, "Ortho_AccentSurMajus"},
    {Ortho_CedilleDeTrop, "Ortho_CedilleDeTrop"},
    {Ortho_CedilleIncorrecte, "Ortho_CedilleIncorrecte"},
    {Ortho_CedilleRequise, "Ortho_CedilleRequise"},
    {Ortho_CedilleRequise_Ca, "Ortho_CedilleRequise_Ca"},
    {Ortho_E_Final_Nom, "Ortho_E_Final_Nom"},
    {Ortho_ElisionRequiseDansCtx, "Ortho_ElisionRequiseDansCtx"},
    {Ortho_Elision_Chaque, "Ortho_Elision_Chaque"},
    {Ortho_Elision_Presque, "Ortho_Elision_Presque"},
    {Ortho_Elision_Quelque, "Ortho_Elision_Quelque"},
    {Ortho_General_Expression, "Ortho_General_Expression"},
    {Ortho_Himalaya, "Ortho_Himalaya"},
    {Ortho_II_Il, "Ortho_II_Il"},
    {Ortho_LigatureIncorrecte, "Ortho_LigatureIncorrecte"},
    {Ortho_LigatureRequise, "Ortho_LigatureRequise"},
    {Ortho_MotInconnu, "Ortho_MotInconnu"},
    {Ortho_MotInconnuIdentificateur, "Ortho_MotInconnuIdentificateur"},
    {Ortho_MotInconnuPrefixe, "Ortho_MotInconnuPrefixe"},
    {Ortho_NomOuPrenom, "Ortho_NomOuPrenom"},
    {Ortho_NumeralMalAbrege, "Ortho_NumeralMalAbrege"},
    {Ortho_NumeralMalAbregeTolerable, "Ortho_NumeralMalAbregeTolerable"},
    {Ortho_Rectif, "Ortho_Rectif"},
    {Ortho_TDUDeTrop, "Ortho_TDUDeTrop"},
    {Ortho_TDUIncorrects, "Ortho_TDUIncorrects"},
    {Ortho_TDURequis, "Ortho_TDURequis"},
    {Ortho_TIONS_SSION, "Ortho_TIONS_SSION"},
    {Ortho_TildeDeTrop, "Ortho_TildeDeTrop"},
    {Ortho_TildeIncorrect, "Ortho_TildeIncorrect"},
    {Ortho_TildeRequis, "Ortho_TildeRequis"},
    {Ortho_TremaDeTrop, "Ortho_TremaDeTrop"},
    {Ortho_TremaIncorrect, "Ortho_TremaIncorrect"},
    {Ortho_TremaRequis, "Ortho_TremaRequis"},
    {Pleonasme_General, "Pleonasme_General"},
    {Pleonasme_General_Mineur, "Pleonasme_General_Mineur"},
    {Pleonasme_SensFilleInclutSensMere, "Pleonasme_SensFilleInclutSensMere"},
    {Pleonasme_SensFilleInclutSensMere_Mineur, "Pleonasme_SensFilleInclutSensMere_Mineur"},
    {Pleonasme_SensMereInclutSensFille, "Pleonasme_SensMereInclutSensFille"},
    {Pleonasme_SensMereInclutSensFille_Mineur, "Pleonasme_SensMereInclutSensFille_Mineur"},
    {Pluriel_ChevalsJournals, "Pluriel_ChevalsJournals"},
    {Pluriel_MotCompose_DernierMotAvecS, "Pluriel_MotCompose_DernierMotAvecS"},
    {Pluriel_MotCompose_PremierMotAvecS, "Pluriel_MotCompose_PremierMotAvecS"},
    {Pluriel_MotCompose_PremierMotSansS, "Pluriel_MotCompose_PremierMotSansS"},
    {Pluriel_MotInvariable_AdjCouleur, "Pluriel_MotInvariable_AdjCouleur"},
    {Pluriel_MotInvariable_Adv, "Pluriel_MotInvariable_Adv"},
    {Pluriel_MotInvariable_AdvQuelque, "Pluriel_MotInvariable_AdvQuelque"},
    {Pluriel_MotInvariable_CategInvariable, "Pluriel_MotInvariable_CategInvariable"},
    {Pluriel_MotInvariable_EtDemi, "Pluriel_MotInvariable_EtDemi"},
    {Pluriel_MotInvariable_LocAdv, "Pluriel_MotInvariable_LocAdv"},
    {Pluriel_MotInvariable_NP_Lieu, "Pluriel_MotInvariable_NP_Lieu"},
    {Pluriel_MotInvariable_NP_NomOuPrenom, "Pluriel_MotInvariable_NP_NomOuPrenom"},
    {Pluriel_MotInvariable_NP_SaufFamilleIllustre, "Pluriel_MotInvariable_NP_SaufFamilleIllustre"},
    {Pluriel_MotInvariable_NombreCard, "Pluriel_MotInvariable_NombreCard"},
    {Pluriel_PlurInexistant, "Pluriel_PlurInexistant"},
    {Pluriel_PlurInvariable, "Pluriel_PlurInvariable"},
    {Pluriel_QuelquesAdj, "Pluriel_QuelquesAdj"},
    {Ponct_AccoladeFermanteManquante, "Ponct_AccoladeFermanteManquante"},
    {Ponct_AccoladeOuvranteManquante, "Ponct_AccoladeOuvranteManquante"},
    {Ponct_Apostrophe_PasAutrePonct, "Ponct_Apostrophe_PasAutrePonct"},
    {Ponct_BaliseFermanteManquante, "Ponct_BaliseFermanteManquante"},
    {Ponct_BaliseOuvranteManquante, "Ponct_BaliseOuvranteManquante"},
    {Ponct_CrochetFermantManquant, "Ponct_CrochetFermantManquant"},
    {Ponct_CrochetOuvrantManquant, "Ponct_CrochetOuvrantManquant"},
    {Ponct_DeuxPointsDeTrop_ApresPresentateur, "Ponct_DeuxPointsDeTrop_ApresPresentateur"},
    {Ponct_DeuxPointsDeTrop_Multiple, "Ponct_DeuxPointsDeTrop_Multiple"},
    {Ponct_DeuxPointsManquant_Presentateur, "Ponct_DeuxPointsManquant_Presentateur"},
    {Ponct_Exclam_Interjection, "Ponct_Exclam_Interjection"},
    {Ponct_GuillemetFermantManquant, "Ponct_GuillemetFermantManquant"},
    {Ponct_GuillemetOuvrantManquant, "Ponct_GuillemetOuvrantManquant"},
    {Ponct_Interro_IncorrectPourDeclarative, "Ponct_Interro_IncorrectPourDeclarative"},
    {Ponct_Interro_ParticuleTu, "Ponct_Interro_ParticuleTu"},
    {Ponct_ParentheseFermanteManquante, "Ponct_ParentheseFermanteManquante"},
    {Ponct_ParentheseOuvranteManquante, "Ponct_ParentheseOuvranteManquante"},
    {Ponct_PointFinalDeTrop_ApresAbrev, "Ponct_PointFinalDeTrop_ApresAbrev"},
    {Ponct_PointFinalDeTrop_ApresDate, "Ponct_PointFinalDeTrop_ApresDate"},
    {Ponct_PointFinalDeTrop_ApresDate_Alerte, "Ponct_PointFinalDeTrop_ApresDate_Alerte"},
    {Ponct_PointFinalDeTrop_ApresPresentateur, "Ponct_PointFinalDeTrop_ApresPresentateur"},
    {Ponct_PointFinalDeTrop_DansAdresse, "Ponct_PointFinalDeTrop_DansAdresse"},
    {Ponct_PointFinalDeTrop_Multiple, "Ponct_PointFinalDeTrop_Multiple"},
    {Ponct_PointFinalDeTrop_Multiple_Parenthese, "Ponct_PointFinalDeTrop_Multiple_Parenthese"},
    {Ponct_PointFinalMalPlace_Parenthese, "Ponct_PointFinalMalPlace_Parenthese"},
    {Ponct_PointManquant_ConjOr, "Ponct_PointManquant_ConjOr"},
    {Ponct_PointManquant_PointDeclar, "Ponct_PointManquant_PointDeclar"},
    {Ponct_PointManquant_PointExclam, "Ponct_PointManquant_PointExclam"},
    {Ponct_PointManquant_PointExclamOuDeclar, "Ponct_PointManquant_PointExclamOuDeclar"},
    {Ponct_PointManquant_PointExclamOuInterro, "Ponct_PointManquant_PointExclamOuInterro"},
    {Ponct_PointManquant_PointInterro, "Ponct_PointManquant_PointInterro"},
    {Ponct_PointVirgDeTrop_ApresPresentateur, "Ponct_PointVirgDeTrop_ApresPresentateur"},
    {Ponct_PonctMultiple, "Ponct_PonctMultiple"},
    {Ponct_RemplaceParExclam, "Ponct_RemplaceParExclam"},
    {Ponct_RemplaceParExclam_Alerte, "Ponct_RemplaceParExclam_Alerte"},
    {Ponct_RemplaceParExclam_Expression, "Ponct_RemplaceParExclam_Expression"},
    {Ponct_RemplaceParInterro, "Ponct_RemplaceParInterro"},
    {Ponct_RemplaceParInterro_AdvOu, "Ponct_RemplaceParInterro_AdvOu"},
    {Ponct_RemplaceParInterro_Alerte, "Ponct_RemplaceParInterro_Alerte"},
    {Ponct_RemplaceParInterro_DiscoursRapporte, "Ponct_RemplaceParInterro_DiscoursRapporte"},
    {Ponct_RemplaceParPoint_Indirecte, "Ponct_RemplaceParPoint_Indirecte"},
    {Ponct_RemplaceParVirgule_AppelDeLettre, "Ponct_RemplaceParVirgule_AppelDeLettre"},
    {Ponct_RemplaceParVirgule_Salutation, "Ponct_RemplaceParVirgule_Salutation"},
    {Ponct_RemplaceSlashParVirgule_AppelDeLettre, "Ponct_RemplaceSlashParVirgule_AppelDeLettre"},
    {Ponct_RemplaceVirguleParInterro, "Ponct_RemplaceVirguleParInterro"},
    {Ponct_RemplaceVirguleParInterro_DansGuillemets, "Ponct_RemplaceVirguleParInterro_DansGuillemets"},
    {Rupture_Rupture, "Rupture_Rupture"},
    {Soudure_ApostropheDeTrop, "Soudure_ApostropheDeTrop"},
    {Soudure_ApostropheRequise, "Soudure_ApostropheRequise"},
    {Soudure_Disjoindre, "Soudure_Disjoindre"},
    {Soudure_Joindre, "Soudure_Joindre"},
    {Soudure_SupprimerEspace_Prefixe_TDUFac, "Soudure_SupprimerEspace_Prefixe_TDUFac"},
    {Soudure_SupprimerEspace_Prefixe_VerifRO, "Soudure_SupprimerEspace_Prefixe_VerifRO"},
    {Soudure_SupprimerTDU_Prefixe_RO, "Soudure_SupprimerTDU_Prefixe_RO"},
    {Soudure_SupprimerTDU_Prefixe_VerifRO, "Soudure_SupprimerTDU_Prefixe_VerifRO"},
    {Substitue_AQuiDeDroitMadameMonsieur, "Substitue_AQuiDeDroitMadameMonsieur"},
    {Substitue_ARabaisAuRabais, "Substitue_ARabaisAuRabais"},
    {Substitue_AbhorrerArborer, "Substitue_AbhorrerArborer"},
    {Substitue_AbrevDansAppelDeLettreFormeLongue, "Substitue_AbrevDansAppelDeLettreFormeLongue"},
    {Substitue_AbrevDeTypeOrdEtSiecleFormeLongue, "Substitue_AbrevDeTypeOrdEtSiecleFormeLongue"},
    {Substitue_AbrevMesureFormeLongue, "Substitue_AbrevMesureFormeLongue"},
    {Substitue_AbrevMonsieurFormeLongue, "Substitue_AbrevMonsieurFormeLongue"},
    {Substitue_Assistant_Aide, "Substitue_Assistant_Aide"},
    {Substitue_AuBanDeAuBancDe, "Substitue_AuBanDeAuBancDe"},
    {Substitue_AuBancDeAuBanDe, "Substitue_AuBancDeAuBanDe"},
    {Substitue_AuxAvoirEtreSansCOD, "Substitue_AuxAvoirEtreSansCOD"},
    {Substitue_AvoirDemeurayATTREtreDemeurayATTR, "Substitue_AvoirDemeurayATTREtreDemeurayATTR"},
    {Substitue_AvoirEtre1erAuxCtPron, "Substitue_AvoirEtre1erAuxCtPron"},
    {Substitue_BeaucoupTres, "Substitue_BeaucoupTres"},
    {Substitue_BonBond, "Substitue_BonBond"},
    {Substitue_CesSes1, "Substitue_CesSes1"},
    {Substitue_CesSes2, "Substitue_CesSes2"},
    {Substitue_CetteSemaineProchaineLaSemaineProchaine, "Substitue_CetteSemaineProchaineLaSemaineProchaine"},
    {Substitue_Chiffre1Abrev1er, "Substitue_Chiffre1Abrev1er"},
    {Substitue_CompoterComporter, "Substitue_CompoterComporter"},
    {Substitue_ComprehensifComprehensible, "Substitue_ComprehensifComprehensible"},
    {Substitue_ConterCompter, "Substitue_ConterCompter"},
    {Substitue_DansLAvenirALAvenir, "Substitue_DansLAvenirALAvenir"},
    {Substitue_DesAdjNDAdjN, "Substitue_DesAdjNDAdjN"},
    {Substitue_DesAutresDAutres, "Substitue_DesAutresDAutres"},
    {Substitue_DesAutresPersonnesDAutresPersonnes, "Substitue_DesAutresPersonnesDAutresPersonnes"},
    {Substitue_DesDe, "Substitue_DesDe"},
    {Substitue_DontLOnDontOn, "Substitue_DontLOnDontOn"},
    {Substitue_DontQue, "Substitue_DontQue"},
    {Substitue_EgalementDePlus, "Substitue_EgalementDePlus"},
    {Substitue_EnDevoirDeGarde, "Substitue_EnDevoirDeGarde"},
    {Substitue_EnPartiEnPartie, "Substitue_EnPartiEnPartie"},
    {Substitue_EstCeQueSi, "Substitue_EstCeQueSi"},
    {Substitue_EtreAvoir2eAuxCtPron, "Substitue_EtreAvoir2eAuxCtPron"},
    {Substitue_EtreConvenuAAvoirConvenuA, "Substitue_EtreConvenuAAvoirConvenuA"},
    {Substitue_EtreEteAvoirEte, "Substitue_EtreEteAvoirEte"},
    {Substitue_EtrePPCODAvoirPPCOD, "Substitue_EtrePPCODAvoirPPCOD"},
    {Substitue_EtreParuAvoirParu, "Substitue_EtreParuAvoirParu"},
    {Substitue_GensPersonnesAvecQuelques, "Substitue_GensPersonnesAvecQuelques"},
    {Substitue_GensPersonnesSansQuelques, "Substitue_GensPersonnesSansQuelques"},
    {Substitue_GrammeGamme, "Substitue_GrammeGamme"},
    {Substitue_IgnorerSavoir, "Substitue_IgnorerSavoir"},
    {Substitue_IlAConvenuQueIlEstConvenuQue, "Substitue_IlAConvenuQueIlEstConvenuQue"},
    {Substitue_JusquAChezJusqueChez, "Substitue_JusquAChezJusqueChez"},
    {Substitue_JusquesJusque, "Substitue_JusquesJusque"},
    {Substitue_LOnOn, "Substitue_LOnOn"},
    {Substitue_LaisserSavoirFaireSavoir, "Substitue_LaisserSavoirFaireSavoir"},
    {Substitue_LeurSon, "Substitue_LeurSon"},
    {Substitue_LuiDonnerSuiteYDonnerSuite, "Substitue_LuiDonnerSuiteYDonnerSuite"},
    {Substitue_MerciPourMerciDe, "Substitue_MerciPourMerciDe"},
    {Substitue_MonMienLeMien, "Substitue_MonMienLeMien"},
    {Substitue_NombreEnLettresParNombreEnChiffres, "Substitue_NombreEnLettresParNombreEnChiffres"},
    {Substitue_NombreIncoherent, "Substitue_NombreIncoherent"},
    {Substitue_NombreIncoherent_AvecMultiplicateur, "Substitue_NombreIncoherent_AvecMultiplicateur"},
    {Substitue_NombreIncoherent_AvecQuantite, "Substitue_NombreIncoherent_AvecQuantite"},
    {Substitue_ParPas, "Substitue_ParPas"},
    {Substitue_ParSurDansDimension, "Substitue_ParSurDansDimension"},
    {Substitue_PlusieursMultiples, "Substitue_PlusieursMultiples"},
    {Substitue_PoleSansAccentPoleAvecAccent, "Substitue_PoleSansAccentPoleAvecAccent"},
    {Substitue_PrisLeCielPrieLeCiel, "Substitue_PrisLeCielPrieLeCiel"},
    {Substitue_QuOnQueLOn, "Substitue_QuOnQueLOn"},
    {Substitue_QueDont, "Substitue_QueDont"},
    {Substitue_QuiEstCeQueQui, "Substitue_QuiEstCeQueQui"},
    {Substitue_QuiQueCeSoitQuel, "Substitue_QuiQueCeSoitQuel"},
    {Substitue_QuiQueCeSoitQui, "Substitue_QuiQueCeSoitQui"},
    {Substitue_QuoiLequelRel, "Substitue_QuoiLequelRel"},
    {Substitue_QuoiQueCeSoitQuoi, "Substitue_QuoiQueCeSoitQuoi"},
    {Substitue_SAvoirSEtre, "Substitue_SAvoirSEtre"},
    {Substitue_SaCa, "Substitue_SaCa"},
    {Substitue_SeMe, "Substitue_SeMe"},
    {Substitue_SeNous, "Substitue_SeNous"},
    {Substitue_SeTe, "Substitue_SeTe"},
    {Substitue_SeVous, "Substitue_SeVous"},
    {Substitue_SeptiqueSceptique, "Substitue_SeptiqueSceptique"},
    {Substitue_SesCes, "Substitue_SesCes"},
    {Substitue_StatueStatut, "Substitue_StatueStatut"},
    {Substitue_StatutStatue, "Substitue_StatutStatue"},
    {Substitue_SuivantMoiSelonMoi, "Substitue_SuivantMoiSelonMoi"},
    {Substitue_SujetObjet, "Substitue_SujetObjet"},
    {Substitue_TantQuAQuantA, "Substitue_TantQuAQuantA"},
    {Substitue_TelQueComme, "Substitue_TelQueComme"},
    {Substitue_TresBeaucoup, "Substitue_TresBeaucoup"},
    {Substitue_TuIlAvecFalloir, "Substitue_TuIlAvecFalloir"},
    {Substitue_UnDeSesJoursUnDeCesJours, "Substitue_UnDeSesJoursUnDeCesJours"},
    {Substitue_VoixVoie, "Substitue_VoixVoie"},
    {TDUDeTrop_AdvNonOuQuasi, "TDUDeTrop_AdvNonOuQuasi"},
    {TDUDeTrop_AdvOrdinaire, "TDUDeTrop_AdvOrdinaire"},
    {TDUDeTrop_Apposition_Figee, "TDUDeTrop_Apposition_Figee"},
    {TDUDeTrop_Apposition_NomDeRole, "TDUDeTrop_Apposition_NomDeRole"},
    {TDUDeTrop_AutreRel, "TDUDeTrop_AutreRel"},
    {TDUDeTrop_AvantMidi_Alerte, "TDUDeTrop_AvantMidi_Alerte"},
    {TDUDeTrop_AvecAdjPreFaux, "TDUDeTrop_AvecAdjPreFaux"},
    {TDUDeTrop_AvecAdjPreSaint, "TDUDeTrop_AvecAdjPreSaint"},
    {TDUDeTrop_DansAppos, "TDUDeTrop_DansAppos"},
    {TDUDeTrop_DansApposDouble, "TDUDeTrop_DansApposDouble"},
    {TDUDeTrop_DansNombreTrad, "TDUDeTrop_DansNombreTrad"},
    {TDUDeTrop_DansNombreUniParEt, "TDUDeTrop_DansNombreUniParEt"},
    {TDUDeTrop_DansToutParis, "TDUDeTrop_DansToutParis"},
    {TDUDeTrop_NomSurAdjDeCouleur, "TDUDeTrop_NomSurAdjDeCouleur"},
    {TDUDeTrop_NombresPasInferieursA100, "TDUDeTrop_NombresPasInferieursA100"},
    {TDUDeTrop_REpitPost, "TDUDeTrop_REpitPost"},
    {TDUDeTrop_SurClitEnOuYPrecedayDUnClitEliday, "TDUDeTrop_SurClitEnOuYPrecedayDUnClitEliday"},
    {TDUDeTrop_SurClitique, "TDUDeTrop_SurClitique"},
    {TDUDeTrop_SurClitiqueSiInf, "TDUDeTrop_SurClitiqueSiInf"},
    {TDUDeTrop_SurNumeralSeul, "TDUDeTrop_SurNumeralSeul"},
    {TDUDeTrop_SurParticuleAdv, "TDUDeTrop_SurParticuleAdv"},
    {TDUDeTrop_SurParticuleAdvApresLoc, "TDUDeTrop_SurParticuleAdvApresLoc"},
    {TDUDeTrop_SurPrepEn, "TDUDeTrop_SurPrepEn"},
    {TDURequis_AdjPreDuTypeDemi, "TDURequis_AdjPreDuTypeDemi"},
    {TDURequis_AdjPreSaint, "TDURequis_AdjPreSaint"},
    {TDURequis_AdjPreSaint_DansAdresse, "TDURequis_AdjPreSaint_DansAdresse"},
    {TDURequis_AdvDuTypeDemi, "TDURequis_AdvDuTypeDemi"},
    {TDURequis_AdvNonOuQuasi_AGaucheDUnNom, "TDURequis_AdvNonOuQuasi_AGaucheDUnNom"},
    {TDURequis_Apposition_Figee, "TDURequis_Apposition_Figee"},
    {TDURequis_Apposition_ImposayPar1erMot, "TDURequis_Apposition_ImposayPar1erMot"},
    {TDURequis_Apposition_ImposayPar2eMot, "TDURequis_Apposition_ImposayPar2eMot"},
    {TDURequis_Apposition_NomDeRole, "TDURequis_Apposition_NomDeRole"},
    {TDURequis_AuLieuDeEt_DansNombre, "TDURequis_AuLieuDeEt_DansNombre"},
    {TDURequis_AuLieuDeEt_QuatreVingt, "TDURequis_AuLieuDeEt_QuatreVingt"},
    {TDURequis_AvantMidi_Alerte, "TDURequis_AvantMidi_Alerte"},
    {TDURequis_Clit_ADroiteDUnImperatif, "TDURequis_Clit_ADroiteDUnImperatif"},
    {TDURequis_DansNombre_InfA100, "TDURequis_DansNombre_InfA100"},
    {TDURequis_DansNombre_Reforme, "TDURequis_DansNombre_Reforme"},
    {TDURequis_Gentile_SurPtCard, "TDURequis_Gentile_SurPtCard"},
    {TDURequis_MotCompose, "TDURequis_MotCompose"},
    {TDURequis_ParticuleAdv, "TDURequis_ParticuleAdv"},
    {TDURequis_PlutotQuApostrophe_Euphonie, "TDURequis_PlutotQuApostrophe_Euphonie"},
    {TDURequis_PlutotQueTiret, "TDURequis_PlutotQueTiret"},
    {TDURequis_PlutotQueTiret_Euphonie, "TDURequis_PlutotQueTiret_Euphonie"},
    {TDURequis_Prefixe, "TDURequis_Prefixe"},
    {TDURequis_Prefixe_Exceptions, "TDURequis_Prefixe_Exceptions"},
    {TDURequis_Prefixe_VerifRO, "TDURequis_Prefixe_VerifRO"},
    {TDURequis_PronSujetInversay, "TDURequis_PronSujetInversay"},
    {TDURequis_ToutParis, "TDURequis_ToutParis"},
    {TDURequis_Verbe_Euphonie, "TDURequis_Verbe_Euphonie"},
    {Typo_AbrevDeNumero_Alerte, "Typo_AbrevDeNumero_Alerte"},
    {Typo_Adresse_CodePostalApresProv, "Typo_Adresse_CodePostalApresProv"},
    {Typo_Adresse_CodePostalAvantPays, "Typo_Adresse_CodePostalAvantPays"},
    {Typo_Adresse_CodePostalManquant, "Typo_Adresse_CodePostalManquant"},
    {Typo_Adresse_EspaceSuperflue_NoBatiment, "Typo_Adresse_EspaceSuperflue_NoBatiment"},
    {Typo_Adresse_Odonyme_GeneriqueRequis, "Typo_Adresse_Odonyme_GeneriqueRequis"},
    {Typo_Adresse_Odonyme_MalPlacay, "Typo_Adresse_Odonyme_MalPlacay"},
    {Typo_Adresse_PaysSurSaLigne, "Typo_Adresse_PaysSurSaLigne"},
    {Typo_Adresse_PointCardMalPlacay, "Typo_Adresse_PointCardMalPlacay"},
    {Typo_Adresse_ProvinceEntreParentheses, "Typo_Adresse_ProvinceEntreParentheses"},
    {Typo_Adresse_ProvinceEntreParenthesesAbrev, "Typo_Adresse_ProvinceEntreParenthesesAbrev"},
    {Typo_Adresse_ProvinceManquante, "Typo_Adresse_ProvinceManquante"},
    {Typo_Adresse_VirguleDeTrop_NoDePorte, "Typo_Adresse_VirguleDeTrop_NoDePorte"},
    {Typo_Adresse_VirguleRequise_NoDePorte, "Typo_Adresse_VirguleRequise_NoDePorte"},
    {Typo_Adresse_VirguleRequise_OdonymeSecondaire, "Typo_Adresse_VirguleRequise_OdonymeSecondaire"},
    {Typo_ApostropheCourbe, "Typo_ApostropheCourbe"},
    {Typo_CoordGeoEtDimImperiales_EspacesDevantSymboles, "Typo_CoordGeoEtDimImperiales_EspacesDevantSymboles"},
    {Typo_CoordGeoEtDimImperiales_EspacesEntreParties, "Typo_CoordGeoEtDimImperiales_EspacesEntreParties"},
    {Typo_CoordGeoEtDimImperiales_SymbolePrime, "Typo_CoordGeoEtDimImperiales_SymbolePrime"},
    {Typo_EspaceRequise_ApresPV, "Typo_EspaceRequise_ApresPV"},
    {Typo_EspaceRequise_ApresPonct1, "Typo_EspaceRequise_ApresPonct1"},
    {Typo_EspaceRequise_ApresPonct2, "Typo_EspaceRequise_ApresPonct2"},
    {Typo_EspaceRequise_Div, "Typo_EspaceRequise_Div"},
    {Typo_EspaceRequise_TDUSupprimay, "Typo_EspaceRequise_TDUSupprimay"},
    {Typo_EspaceRequise_kChiffreDeter, "Typo_EspaceRequise_kChiffreDeter"},
    {Typo_EspaceRequise_kChiffreFraction, "Typo_EspaceRequise_kChiffreFraction"},
    {Typo_EspaceRequise_kChiffreSymboleMonnaie, "Typo_EspaceRequise_kChiffreSymboleMonnaie"},
    {Typo_EspaceRequise_kDateAnnee, "Typo_EspaceRequise_kDateAnnee"},
    {Typo_EspaceRequise_kDateJour, "Typo_EspaceRequise_kDateJour"},
    {Typo_EspaceRequise_kJourDateAppos, "Typo_EspaceRequise_kJourDateAppos"},
    {Typo_EspaceRequise_kNPLRoy, "Typo_EspaceRequise_kNPLRoy"},
    {Typo_EspaceRequise_kNPLucRoy, "Typo_EspaceRequise_kNPLucRoy"},
    {Typo_EspaceRequise_kNPMmeRoy, "Typo_EspaceRequise_kNPMmeRoy"},
    {Typo_EspaceRequise_kParticuleNP, "Typo_EspaceRequise_kParticuleNP"},
    {Typo_EspaceRequise_kTiretListe, "Typo_EspaceRequise_kTiretListe"},
    {Typo_EspaceSuperflue, "Typo_EspaceSuperflue"},
    {Typo_EspaceSuperflue_ApresTDU, "Typo_EspaceSuperflue_ApresTDU"},
    {Typo_EspaceSuperflue_Interne, "Typo_EspaceSuperflue_Interne"},
    {Typo_Guillemet_Fautif, "Typo_Guillemet_Fautif"},
    {Typo_Heures_Format, "Typo_Heures_Format"},
    {Typo_Heures_NbDEspaces, "Typo_Heures_NbDEspaces"},
    {Typo_Heures_TypeDEspaces, "Typo_Heures_TypeDEspaces"},
    {Typo_Heures_ZeroEnTrop, "Typo_Heures_ZeroEnTrop"},
    {Typo_Lettre_AppelDeLettre2Lignes, "Typo_Lettre_AppelDeLettre2Lignes"},
    {Typo_Monnaie_RepeterSymbole, "Typo_Monnaie_RepeterSymbole"},
    {Typo_Monnaie_SymboleApresMontant, "Typo_Monnaie_SymboleApresMontant"},
    {Typo_Monnaie_SymboleApresMontant_Alerte, "Typo_Monnaie_SymboleApresMontant_Alerte"},
    {Typo_Monnaie_TiretIncorrectPourCents, "Typo_Monnaie_TiretIncorrectPourCents"},
    {Typo_Nombres_EspaceSuperflueDevantDecimale, "Typo_Nombres_EspaceSuperflueDevantDecimale"},
    {Typo_Nombres_ReglagesIncompatibles, "Typo_Nombres_ReglagesIncompatibles"},
    {Typo_Nombres_SepDecimales, "Typo_Nombres_SepDecimales"},
    {Typo_Nombres_Triades, "Typo_Nombres_Triades"},
    {Typo_Nombres_Triades_TypeEspace, "Typo_Nombres_Triades_TypeEspace"},
    {Typo_ParentheseImbriquee, "Typo_ParentheseImbriquee"},
    {Typo_ParentheseImbriquee_SupprimeTiretDevantPonc, "Typo_ParentheseImbriquee_SupprimeTiretDevantPonc"},
    {Typo_PointsDeSusp_1Car, "Typo_PointsDeSusp_1Car"},
    {Typo_Telephone_TypeDEspaces, "Typo_Telephone_TypeDEspaces"},
    {Typo_Tiret_Dialogue, "Typo_Tiret_Dialogue"},
    {Typo_Tiret_ElementIncident, "Typo_Tiret_ElementIncident"},
    {Typo_Tiret_Liste, "Typo_Tiret_Liste"},
    {Typo_Tiret_NPSurcompose, "Typo_Tiret_NPSurcompose"},
    {Typo_Tiret_Separateur, "Typo_Tiret_Separateur"},
    {Typo_URL_EspaceSuperflue, "Typo_URL_EspaceSuperflue"},
    {VirguleDeTrop_ApresConjCoord, "VirguleDeTrop_ApresConjCoord"},
    {VirguleDeTrop_ApresPoint, "VirguleDeTrop_ApresPoint"},
    {VirguleDeTrop_ApresPronRel, "VirguleDeTrop_ApresPronRel"},
    {VirguleDeTrop_ApresPropConjQue, "VirguleDeTrop_ApresPropConjQue"},
    {VirguleDeTrop_ApresSigne, "VirguleDeTrop_ApresSigne"},
    {VirguleDeTrop_Attribut, "VirguleDeTrop_Attribut"},
    {VirguleDeTrop_AvantConjNi, "VirguleDeTrop_AvantConjNi"},
    {VirguleDeTrop_AvantPropConjQue, "VirguleDeTrop_AvantPropConjQue"},
    {VirguleDeTrop_AvantSigne, "VirguleDeTrop_AvantSigne"},
    {VirguleDeTrop_AvantTiret, "VirguleDeTrop_AvantTiret"},
    {VirguleDeTrop_CCircEtSujetInverses, "VirguleDeTrop_CCircEtSujetInverses"},
    {VirguleDeTrop_COD, "VirguleDeTrop_COD"},
    {VirguleDeTrop_COI, "VirguleDeTrop_COI"},
    {VirguleDeTrop_CiJointAverbal, "VirguleDeTrop_CiJointAverbal"},
    {VirguleDeTrop_CodePostal, "VirguleDeTrop_CodePostal"},
    {VirguleDeTrop_ConjCEstPourquoi, "VirguleDeTrop_ConjCEstPourquoi"},
    {VirguleDeTrop_DebutDePhrase, "VirguleDeTrop_DebutDePhrase"},
    {VirguleDeTrop_DoubleVirgule, "VirguleDeTrop_DoubleVirgule"},
    {VirguleDeTrop_FinDePhrase, "VirguleDeTrop_FinDePhrase"},
    {VirguleDeTrop_General, "VirguleDeTrop_General"},
    {VirguleDeTrop_HeureMinutes, "VirguleDeTrop_HeureMinutes"},
    {VirguleDeTrop_Inc, "VirguleDeTrop_Inc"},
    {VirguleDeTrop_InfEnRelDietetique, "VirguleDeTrop_InfEnRelDietetique"},
    {VirguleDeTrop_JeSoussignay, "VirguleDeTrop_JeSoussignay"},
    {VirguleDeTrop_JourDate, "VirguleDeTrop_JourDate"},
    {VirguleDeTrop_LigneAdresse, "VirguleDeTrop_LigneAdresse"},
    {VirguleDeTrop_MiseEnReliefFautive, "VirguleDeTrop_MiseEnReliefFautive"},
    {VirguleDeTrop_MiseEnRelief_Apres, "VirguleDeTrop_MiseEnRelief_Apres"},
    {VirguleDeTrop_MiseEnRelief_AvantQui, "VirguleDeTrop_MiseEnRelief_AvantQui"},
    {VirguleDeTrop_MoisAnnee, "VirguleDeTrop_MoisAnnee"},
    {VirguleDeTrop_Sujet, "VirguleDeTrop_Sujet"},
    {VirguleDeTrop_Vedette, "VirguleDeTrop_Vedette"},
    {VirguleRequise_AdjEmphat, "VirguleRequise_AdjEmphat"},
    {VirguleRequise_AdjEmphat, "VirguleRequise_StructEmphatique"},
    {VirguleRequise_AppelDeLettre, "VirguleRequise_AppelDeLettre"},
    {VirguleRequise_ApresEtc, "VirguleRequise_ApresEtc"},
    {VirguleRequise_AvantEtc, "VirguleRequise_AvantEtc"},
    {VirguleRequise_AvantMais, "VirguleRequise_AvantMais"},
    {VirguleRequise_CCircCourtDebutDePhrase, "VirguleRequise_CCircCourtDebutDePhrase"},
    {VirguleRequise_CCircDeFatalitayAGauche, "VirguleRequise_CCircDeFatalitayAGauche"},
    {VirguleRequise_CCircDeTypeChacunLeVoulant, "VirguleRequise_CCircDeTypeChacunLeVoulant"},
    {VirguleRequise_CCircDebutDePhrase, "VirguleRequise_CCircDebutDePhrase"},
    {VirguleRequise_CCircEmphatiqueDroiteDuV, "VirguleRequise_CCircEmphatiqueDroiteDuV"},
    {VirguleRequise_Citation, "VirguleRequise_Citation"},
    {VirguleRequise_ConcessiveADroiteDuV, "VirguleRequise_ConcessiveADroiteDuV"},
    {VirguleRequise_ElementIncident, "VirguleRequise_ElementIncident"},
    {VirguleRequise_EpitDetachee, "VirguleRequise_EpitDetachee"},
    {VirguleRequise_EtCeciIncident, "VirguleRequise_EtCeciIncident"},
    {VirguleRequise_EtCeciIncident_Alerte, "VirguleRequise_EtCeciIncident_Alerte"},
    {VirguleRequise_GaucheDuEt, "VirguleRequise_GaucheDuEt"},
    {VirguleRequise_General, "VirguleRequise_General"},
    {VirguleRequise_InterjIncidente, "VirguleRequise_InterjIncidente"},
    {VirguleRequise_LieuDansLaDate, "VirguleRequise_LieuDansLaDate"},
    {VirguleRequise_MiseEnApostrophe, "VirguleRequise_MiseEnApostrophe"},
    {VirguleRequise_MiseEnApostrophe_Alerte, "VirguleRequise_MiseEnApostrophe_Alerte"},
    {VirguleRequise_MiseEnApostrophe_BonjourPaul, "VirguleRequise_MiseEnApostrophe_BonjourPaul"},
    {VirguleRequise_MiseEnEvidence, "VirguleRequise_MiseEnEvidence"},
    {VirguleRequise_OyezOyez, "VirguleRequise_OyezOyez"},
    {VirguleRequise_ParticipialeCCirc, "VirguleRequise_ParticipialeCCirc"},
    {VirguleRequise_PointExpressifChercheVirgG, "VirguleRequise_PointExpressifChercheVirgG"},
    {VirguleRequise_PronDisjRepriseSujet, "VirguleRequise_PronDisjRepriseSujet"},
    {VirguleRequise_PronDisjThematique, "VirguleRequise_PronDisjThematique"},
    {VirguleRequise_RelatExplicative, "VirguleRequise_RelatExplicative"},
    {VirguleRequise_RelatLequel, "VirguleRequise_RelatLequel"},
    {VirguleRequise_RelatSurNPOuPD, "VirguleRequise_RelatSurNPOuPD"},
    {VirguleRequise_Salutation, "VirguleRequise_Salutation"},
    {VirguleRequise_VirgComplAdv, "VirguleRequise_VirgComplAdv"},
    {VirguleRequise_VirgDChercheVirgG, "VirguleRequise_VirgDChercheVirgG"},
    {VirguleRequise_VirgEtAppos, "VirguleRequise_VirgEtAppos"},
    {VirguleRequise_VirgEtApposReference, "VirguleRequise_VirgEtApposReference"},
    {VirguleRequise_VirgGChercheVirgD, "VirguleRequise_VirgGChercheVirgD"},
    {VirguleRequise_VirgGDeInterj, "VirguleRequise_VirgGDeInterj"},
    {VirguleRequise_VirgGOuDDefaut, "VirguleRequise_VirgGOuDDefaut"},
    {VirguleRequise_VirgMiXRequise, "VirguleRequise_VirgMiXRequise"},
    {VirguleRequise_VirgNiRequise, "VirguleRequise_VirgNiRequise"},
    // Types of ours, after the extracted ones so that their numbers hold.
    {Conf_MotPrepDe_D_Du, "Conf_MotPrepDe_D_Du"},
    {Conf_V_Conter_Adj_Content, "Conf_V_Conter_Adj_Content"},
};
