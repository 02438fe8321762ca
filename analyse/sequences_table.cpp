// Extracted once from the word-sequence rule rows by a script kept out of the tree; the rows may be edited by hand; the
// counts are checked by TableSequences.FormeDeLaTable (tests/analyse/sequences_table_test.cpp).
//
// The 357 extracted rows of ReglesSequencesMots and the rows of ours (marked), in
// application order (the rows of one trigger word are consecutive). Every
// field a row does not name is zero or null.
// clang-format off

#include <array>

#include "analex/regles_sequences.h"
#include "analyse/sequences_actions.h"
#include "analyse/sequences_table.h"
#include "analyse/sequences_tests.h"
#include "constantes/categories_etiquetees.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_reglages_espaces.h"
#include "reglages/services_reglages.h"

namespace {

const std::array<RegleSequenceMots, 396> kRegles = {{
    // 0: à (642) [TesteAPourAvoir] → avoir (1569) {MetsIndPres3Sg} · uncertain 0 % · Conf_MotPrepA_V_Avoir
    {.noMotDeclencheur = 642, .testMot = &TesteAPourAvoir, .propositions = {{1569}}, .actions = {&MetsIndPres3Sg}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_MotPrepA_V_Avoir"},
    // 388: à (642) [TesteAPourOnt] → avoir (1569) {MetsIndPres3Pl} · uncertain 0 % · Conf_MotPrepA_V_Avoir (a row of ours)
    {.noMotDeclencheur = 642, .testMot = &TesteAPourOnt, .propositions = {{1569}}, .actions = {&MetsIndPres3Pl}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_MotPrepA_V_Avoir"},
    // 389: à (642) [TesteAPourAvonsOuAvez] → avoir (1569) {MetsIndPres12Pl} · uncertain 0 % · Conf_MotPrepA_V_Avoir (a row of ours)
    {.noMotDeclencheur = 642, .testMot = &TesteAPourAvonsOuAvez, .propositions = {{1569}}, .actions = {&MetsIndPres12Pl}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_MotPrepA_V_Avoir"},
    // 1: à (642) [EstDrapeau0ApresJe] + CategDeterminant53 [EstMotLeSingulier] → avoir (1569) {MetsIndPres1Sg} · certain 85 % · Conf_Au_Ai
    {.noMotDeclencheur = 642, .categoriesMotsSuivants = {CategDeterminant53}, .testMot = &EstDrapeau0ApresJe, .testsMotsSuivants = {{&EstMotLeSingulier, nullptr}}, .propositions = {{1569}}, .actions = {&MetsIndPres1Sg}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_Au_Ai", .contraction = true},
    // 2: à (642) [EstDrapeauMorpho0] + CategDeterminant53 [EstMotLeSingulier] + CategNom45 [EstMoisSuiviDeNombre] → au moins (292) · certain 100 % · Conf_AuMois_AuMoins
    {.noMotDeclencheur = 642, .categoriesMotsSuivants = {CategDeterminant53, CategNom45}, .testMot = &EstDrapeauMorpho0, .testsMotsSuivants = {{&EstMotLeSingulier, nullptr}, {&EstMoisSuiviDeNombre, nullptr}}, .propositions = {{292}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_AuMois_AuMoins", .contraction = true},
    // 3: à (642) + CategVerbe [EstFaireInfinitifSuiviDeA] → affaire (731) · certain 100 % · Conf_MotPrepA_N_Affaire
    {.noMotDeclencheur = 642, .categoriesMotsSuivants = {CategVerbe}, .testsMotsSuivants = {{&EstFaireInfinitifSuiviDeA, nullptr}}, .propositions = {{731}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_MotPrepA_N_Affaire"},
    // 4: a (593) [TesteAPourAPreposition] → à (642) · certain 100 % · Conf_Lettre_A_MotPrepA
    {.noMotDeclencheur = 593, .testMot = &TesteAPourAPreposition, .propositions = {{642}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Lettre_A_MotPrepA"},
    // 5: abouter (1537) [TesteAbouterPourAboutir] → aboutir (1538) · certain 100 %, options 2 · Conf_V_Abouter_V_Aboutir
    {.noMotDeclencheur = 1537, .testMot = &TesteAbouterPourAboutir, .propositions = {{1538}}, .certitude = 1, .options = 2, .confiance = 100, .typeDetection = "Conf_V_Abouter_V_Aboutir"},
    // 6: ä (594) [TesteATremaPourA] → à (642) · uncertain 0 % · Conf_Lettre_ATrema_MotPrepA
    {.noMotDeclencheur = 594, .testMot = &TesteATremaPourA, .propositions = {{642}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Lettre_ATrema_MotPrepA"},
    // 7: affaire (731) [TesteAffairePourAFaire] → à (642) | faire (1679) {MetsInfinitifDrapeau81} · certain 0 % · Conf_V_Affairer_V_Faire
    {.noMotDeclencheur = 731, .testMot = &TesteAffairePourAFaire, .propositions = {{642}, {1679}}, .actions = {nullptr, &MetsInfinitifDrapeau81}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Affairer_V_Faire"},
    // 8: afférer (1544) [TesteAffererPourAffairer] → affairer (1543) · certain 85 %, options 2 · Conf_V_Afferer_V_Affairer
    {.noMotDeclencheur = 1544, .testMot = &TesteAffererPourAffairer, .propositions = {{1543}}, .certitude = 1, .options = 2, .confiance = 85, .typeDetection = "Conf_V_Afferer_V_Affairer"},
    // 9: affricher (1546) [TesteAffricherPourAfficher] → afficher (1545) · certain 100 %, options 2 · Conf_V_Affricher_V_Afficher
    {.noMotDeclencheur = 1546, .testMot = &TesteAffricherPourAfficher, .propositions = {{1545}}, .certitude = 1, .options = 2, .confiance = 100, .typeDetection = "Conf_V_Affricher_V_Afficher"},
    // 10: aider (1549) [TesteAiderPourAvoirDe] → avoir (1569) {MetsIndPres1Sg} | de (645) · certain 0 % · Conf_V_Aider_V_Avoir
    {.noMotDeclencheur = 1549, .testMot = &TesteAiderPourAvoirDe, .propositions = {{1569}, {645}}, .actions = {&MetsIndPres1Sg}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Aider_V_Avoir"},
    // 11: ailler (1550) [TesteAillerPourAie] → avoir (1569) {MetsParticipePresent} · certain 0 % · Conf_V_Ailler_V_Avoir
    {.noMotDeclencheur = 1550, .testMot = &TesteAillerPourAie, .propositions = {{1569}}, .actions = {&MetsParticipePresent}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Ailler_V_Avoir"},
    // 12: ailler (1550) [TesteAillerPourAyons] → avoir (1569) {MetsSubjImperPres12Pl} · certain 0 % · Conf_V_Ailler_V_Avoir_SubjPres
    {.noMotDeclencheur = 1550, .testMot = &TesteAillerPourAyons, .propositions = {{1569}}, .actions = {&MetsSubjImperPres12Pl}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Ailler_V_Avoir_SubjPres"},
    // 13: aller (1553) [TesteAllerPourAvoir] → avoir (1569) {MetsSubjPres13Sg} · certain 0 % · Conf_V_Aller_V_Avoir
    {.noMotDeclencheur = 1553, .testMot = &TesteAllerPourAvoir, .propositions = {{1569}}, .actions = {&MetsSubjPres13Sg}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Aller_V_Avoir"},
    // 14: ais (736) [TesteAisPourAi] → avoir (1569) {MetsSubjPres2Sg} · certain 100 % · Conf_CorrNeuronaleEst
    {.noMotDeclencheur = 736, .testMot = &TesteAisPourAi, .propositions = {{1569}}, .actions = {&MetsSubjPres2Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_CorrNeuronaleEst"},
    // 15: alentours (737) [TesteAlentoursPourAlentour] → alentour (288) · certain 100 % · Conf_N_Alentours_Adv_Alentour
    {.noMotDeclencheur = 737, .testMot = &TesteAlentoursPourAlentour, .propositions = {{288}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Alentours_Adv_Alentour"},
    // 16: an (744) [TesteAnPourEnPreposition] → en (1445) · gate EstHabiletePasMax, uncertain 0 % · Conf_N_An_Prep_En
    {.noMotDeclencheur = 744, .testMot = &TesteAnPourEnPreposition, .testReglages = &EstHabiletePasMax, .propositions = {{1445}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_An_Prep_En"},
    // 17: an (744) [TesteAnPourEnPronom] → en (447) · certain 100 % · Conf_N_An_Clit_En
    {.noMotDeclencheur = 744, .testMot = &TesteAnPourEnPronom, .propositions = {{447}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_An_Clit_En"},
    // 18: après (1430) [TesteApresPourAupres] → auprès (574) · certain 0 % · Conf_Prep_Apres_LP_Aupres
    {.noMotDeclencheur = 1430, .testMot = &TesteApresPourAupres, .propositions = {{574}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Prep_Apres_LP_Aupres"},
    // 19: attenter (1565) [TesteAttenterPourAttendre] → attendre (1564) · uncertain 0 %, options 2 · Conf_V_Attenter_V_Attendre
    {.noMotDeclencheur = 1565, .testMot = &TesteAttenterPourAttendre, .propositions = {{1564}}, .certitude = 0, .options = 2, .confiance = 0, .typeDetection = "Conf_V_Attenter_V_Attendre"},
    // 20: attrait (765) [EstSuiviDeA] → avoir (1569) {MetsIndPres3Sg} | trait (1323) · certain 75 % · Conf_N_Attrait_V_Avoir
    {.noMotDeclencheur = 765, .testMot = &EstSuiviDeA, .propositions = {{1569}, {1323}}, .actions = {&MetsIndPres3Sg}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_N_Attrait_V_Avoir"},
    // 21: aussi (296) [TesteAussiPourAussitot] + CategAdverbe35 [EstMotTot] → aussitôt (297) · certain 100 % · Conf_Adv_Aussi_Adv_Aussitot
    {.noMotDeclencheur = 296, .categoriesMotsSuivants = {CategAdverbe35}, .testMot = &TesteAussiPourAussitot, .testsMotsSuivants = {{&EstMotTot, nullptr}}, .propositions = {{297}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Adv_Aussi_Adv_Aussitot"},
    // 22: aussitôt (297) → aussi (296) | tôt (432) · gate EstHabiletePasMaxOuMinSelonOption, uncertain 30 % · Conf_Adv_Aussitot_Adv_Aussi
    {.noMotDeclencheur = 297, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{296}, {432}}, .certitude = 0, .confiance = 30, .typeDetection = "Conf_Adv_Aussitot_Adv_Aussi"},
    // 23: Ave (772) [TesteAvePourAvoir] → avoir (1569) {MetsIndPres2Pl} · gate EstHabiletePasMax, uncertain 0 % · Conf_N_Ave_V_Avoir
    {.noMotDeclencheur = 772, .testMot = &TesteAvePourAvoir, .testReglages = &EstHabiletePasMax, .propositions = {{1569}}, .actions = {&MetsIndPres2Pl}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_Ave_V_Avoir"},
    // 24: avenir (773) [TesteAvenirPourAVenir] → à (642) | venir (1858) {MetsInfinitif} · uncertain 85 % · Conf_N_Avenir_MotPrepA
    {.noMotDeclencheur = 773, .testMot = &TesteAvenirPourAVenir, .propositions = {{642}, {1858}}, .actions = {nullptr, &MetsInfinitif}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_N_Avenir_MotPrepA"},
    // 25: avoir (1569) [TesteAvoirPourA] → à (642) · uncertain 0 % · Conf_V_Avoir_MotPrepA
    {.noMotDeclencheur = 1569, .testMot = &TesteAvoirPourA, .propositions = {{642}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_V_Avoir_MotPrepA"},
    // 26: avoir (1569) [TesteAvoirPourAie] → aïe (522) · certain 100 % · Conf_V_Avoir_Interj_Aie
    {.noMotDeclencheur = 1569, .testMotContexte = &TesteAvoirPourAie, .propositions = {{522}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Avoir_Interj_Aie"},
    // 27: avoir (1569) [TesteAiPourEst] → être (1671) {MetsIndPres3SgPrecision25} · gate EstHabiletePasMaxOuMinSelonOption, uncertain 0 % · Conf_Ai_Est
    {.noMotDeclencheur = 1569, .testMot = &TesteAiPourEst, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{1671}}, .actions = {&MetsIndPres3SgPrecision25}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Ai_Est"},
    // 28: avoir (1569) [EstSubjPres3Sg] → avoir (1569) {MetsImperPres2Sg} · uncertain 50 % · Conf_V_Avoir_V_Avoir
    {.noMotDeclencheur = 1569, .testMot = &EstSubjPres3Sg, .propositions = {{1569}}, .actions = {&MetsImperPres2Sg}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_V_Avoir_V_Avoir"},
    // 29: avoir (1569) [TesteAvoirPourAVoir] → à (642) | voir (1867) {MetsInfinitif} · certain 0 % · Conf_V_Avoir_V_Voir
    {.noMotDeclencheur = 1569, .testMot = &TesteAvoirPourAVoir, .propositions = {{642}, {1867}}, .actions = {nullptr, &MetsInfinitif}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Avoir_V_Voir"},
    // 30: avoir (1569) [EstInd3Pl] → on (1413) · gate EstHabiletePasMax, uncertain 50 % · Conf_V_Avoir_PPS_On
    {.noMotDeclencheur = 1569, .testMot = &EstInd3Pl, .testReglages = &EstHabiletePasMax, .propositions = {{1413}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_V_Avoir_PPS_On"},
    // 31: bat (780) [TesteBatPourBas] → bas (35) · certain 100 % · Conf_N_Bat_Adj_Bas
    {.noMotDeclencheur = 780, .testMot = &TesteBatPourBas, .propositions = {{35}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Bat_Adj_Bas"},
    // 32: bien (305) + CategAdjectif51 [EstMotSurOuSurMasculinSingulier] → bien sûr (306) · certain 100 % · Conf_Adv_Bien_Adv_BienSur
    {.noMotDeclencheur = 305, .categoriesMotsSuivants = {CategAdjectif51}, .testsMotsSuivants = {{&EstMotSurOuSurMasculinSingulier, nullptr}}, .propositions = {{306}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Adv_Bien_Adv_BienSur"},
    // 33: biner (1575) [TesteBinerPourBien] → bien (305) · uncertain 0 % · Conf_Bine_V_Bien_Adv
    {.noMotDeclencheur = 1575, .testMot = &TesteBinerPourBien, .propositions = {{305}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Bine_V_Bien_Adv"},
    // 34: bouillir (1577) [TesteBouillirPourBienNous] → nous (1411) · certain 100 % · Conf_V_Bouillir_PPS_Nous
    {.noMotDeclencheur = 1577, .testMot = &TesteBouillirPourBienNous, .propositions = {{1411}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Bouillir_PPS_Nous"},
    // 35: bouillir (1577) [TesteBouillirPourBien] → nous (452) · certain 100 % · Conf_V_Bouillir_Clit_Nous
    {.noMotDeclencheur = 1577, .testMot = &TesteBouillirPourBien, .propositions = {{452}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Bouillir_Clit_Nous"},
    // 36: bouillir (1577) [TesteBouillirPourBienVous] → vous (1415) · certain 100 % · Conf_V_Bouillir_PPS_Vous
    {.noMotDeclencheur = 1577, .testMot = &TesteBouillirPourBienVous, .propositions = {{1415}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Bouillir_PPS_Vous"},
    // 37: bouillir (1577) [TesteBouillirPourBien] → vous (457) · certain 100 % · Conf_V_Bouillir_Clit_Vous
    {.noMotDeclencheur = 1577, .testMot = &TesteBouillirPourBien, .propositions = {{457}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Bouillir_Clit_Vous"},
    // 38: bus (796) [TesteBusPourBut] → but (797) · certain 100 % · Conf_N_Bus_N_But
    {.noMotDeclencheur = 796, .testMot = &TesteBusPourBut, .propositions = {{797}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Bus_N_But"},
    // 39: butter (1579) [TesteButterPourButer] → buter (1578) · certain 100 %, options 2 · Conf_V_Butter_V_Buter
    {.noMotDeclencheur = 1579, .testMot = &TesteButterPourButer, .propositions = {{1578}}, .certitude = 1, .options = 2, .confiance = 100, .typeDetection = "Conf_V_Butter_V_Buter"},
    // 40: butter (1579) [TesteButterPourButerParticipe] → buter (1578) {MetsParticipePasse205MascSg} · certain 100 %, options 32 · Conf_V_Butter_V_Buter
    {.noMotDeclencheur = 1579, .testMot = &TesteButterPourButerParticipe, .propositions = {{1578}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 1, .options = 32, .confiance = 100, .typeDetection = "Conf_V_Butter_V_Buter"},
    // 41: çà (308) → ça (1495) · uncertain 40 % · Conf_Adv_Ca_Pron_Ca
    {.noMotDeclencheur = 308, .propositions = {{1495}}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_Adv_Ca_Pron_Ca"},
    // 42: ça (1495) [TesteCaPourCaA] → ça (1495) {MetsDrapeauMorpho2SansDrapeaux30} | avoir (1569) {MetsIndPres3SgAuxiliaire} · uncertain 40 %, options 4 · Conf_Pron_Ca_Pron_Ca
    {.noMotDeclencheur = 1495, .testMot = &TesteCaPourCaA, .propositions = {{1495}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3SgAuxiliaire}, .certitude = 0, .options = 4, .confiance = 40, .typeDetection = "Conf_Pron_Ca_Pron_Ca"},
    // 43: ça (1495) [TesteCaPourSon] → son (501) {MetsFemSgSansDrapeauMorpho2} · uncertain 60 % · Conf_Pron_Ca_D_Son
    {.noMotDeclencheur = 1495, .testMot = &TesteCaPourSon, .propositions = {{501}}, .actions = {&MetsFemSgSansDrapeauMorpho2}, .certitude = 0, .confiance = 60, .typeDetection = "Conf_Pron_Ca_D_Son"},
    // 44: ça (1495) [TesteCaPourCe] → ce (1393) {MetsDrapeauMorpho2SansDrapeaux30} · certain 100 % · Conf_PronCa_Eliday_PronCe_Eliday
    {.noMotDeclencheur = 1495, .testMot = &TesteCaPourCe, .propositions = {{1393}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_PronCa_Eliday_PronCe_Eliday"},
    // 45: Carrie (704) [TesteCarriePourCarie] → carie (806) · certain 100 % · Conf_NP_Carrie_N_Carie
    {.noMotDeclencheur = 704, .testMot = &TesteCarriePourCarie, .propositions = {{806}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_NP_Carrie_N_Carie"},
    // 46: ce (1393) [EstFormeElidee] + CategVerbe [EstEst3SgSuiviDeNomMarque] → ce (487) {MetsMascDrapeauxMorpho2EtAccord2} · gate EstHabiletePasMax, uncertain 50 %, options 16 · Conf_C_Est_Cet
    {.noMotDeclencheur = 1393, .categoriesMotsSuivants = {CategVerbe}, .testMot = &EstFormeElidee, .testsMotsSuivants = {{&EstEst3SgSuiviDeNomMarque, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{487}}, .actions = {&MetsMascDrapeauxMorpho2EtAccord2}, .certitude = 0, .options = 16, .confiance = 50, .typeDetection = "Conf_C_Est_Cet"},
    // 363: ce (1393) [TesteCEstPourSais] + CategVerbe [EstEst3SgPresent] → savoir (1812) {MetsIndPres12Sg} · certain 100 % · Conf_V_Etre_V_Savoir (a row of ours)
    {.noMotDeclencheur = 1393, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TesteCEstPourSais, .testsMotsSuivants = {{&EstEst3SgPresent, nullptr}}, .propositions = {{1812}}, .actions = {&MetsIndPres12Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Etre_V_Savoir"},
    // 381: ce (1393) [TesteCEstPourSait] + CategVerbe [EstEst3SgPresent] → savoir (1812) {MetsIndPres3Sg} · certain 100 % · Conf_V_Etre_V_Savoir (a row of ours)
    {.noMotDeclencheur = 1393, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TesteCEstPourSait, .testsMotsSuivants = {{&EstEst3SgPresent, nullptr}}, .propositions = {{1812}}, .actions = {&MetsIndPres3Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Etre_V_Savoir"},
    // 47: ce (1393) [TesteCePourSe] → se (454) · uncertain 0 % · Conf_PDSuj_Ce_Clit_Se
    {.noMotDeclencheur = 1393, .testMot = &TesteCePourSe, .propositions = {{454}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_PDSuj_Ce_Clit_Se"},
    // 48: ce (1392) [TesteCePourCa] → ça (1495) · uncertain 40 % · Conf_PDSimple_Ce_Pron_Ca
    {.noMotDeclencheur = 1392, .testMot = &TesteCePourCa, .propositions = {{1495}}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_PDSimple_Ce_Pron_Ca"},
    // 49: ce (487) [TesteCePourCeEtre] → ce (1393) {MetsDrapeauMorpho2SansDrapeaux30} | être (1671) {MetsIndPres3Sg} · gate EstHabiletePasMaxOuMinSelonOption, uncertain 50 %, options 16 · Conf_Cet_C_Est
    {.noMotDeclencheur = 487, .testMot = &TesteCePourCeEtre, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{1393}, {1671}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3Sg}, .certitude = 0, .options = 16, .confiance = 50, .typeDetection = "Conf_Cet_C_Est"},
    // 50: ce (487) [TesteCePourSeEtre] → se (454) {MetsDrapeauMorpho2SansDrapeaux30} | être (1671) {MetsIndPres3Sg} · uncertain 75 % · Conf_Ces_S_Est
    {.noMotDeclencheur = 487, .testMot = &TesteCePourSeEtre, .propositions = {{454}, {1671}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3Sg}, .certitude = 0, .confiance = 75, .typeDetection = "Conf_Ces_S_Est"},
    // 390: ce (487) [TesteCesPourCeSont] → ce (1393) | être (1671) {MetsIndPres3Pl} · uncertain 100 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 487, .testMot = &TesteCesPourCeSont, .propositions = {{1393}, {1671}}, .actions = {nullptr, &MetsIndPres3Pl}, .certitude = 0, .confiance = 100, .typeDetection = "Conf_HomoGeneral"},
    // 383: ce (487) [TesteCesPourSait] → savoir (1812) {MetsIndPres3Sg} · certain 100 % · Conf_V_Etre_V_Savoir (a row of ours)
    {.noMotDeclencheur = 487, .testMot = &TesteCesPourSait, .propositions = {{1812}}, .actions = {&MetsIndPres3Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Etre_V_Savoir"},
    // 51: ce (487) [EstSansDrapeau4] + CategDeterminant53 [EstMotLaFeminin] → cela (1497) · uncertain 50 % · Conf_D_Ce_Pron_Cela
    {.noMotDeclencheur = 487, .categoriesMotsSuivants = {CategDeterminant53}, .testMot = &EstSansDrapeau4, .testsMotsSuivants = {{&EstMotLaFeminin, nullptr}}, .propositions = {{1497}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_D_Ce_Pron_Cela"},
    // 52: celui (1498) [TesteCeluiPourCeSujet] → ce (1393) · gate EstRegionNonQuebecEtHabiletePasMax, uncertain 50 % · Conf_Pron_Celui_PDSuj_Ce
    {.noMotDeclencheur = 1498, .testMot = &TesteCeluiPourCeSujet, .testReglages = &EstRegionAutreEtHabiletePasMax, .propositions = {{1393}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_Pron_Celui_PDSuj_Ce"},
    // 53: celui (1498) [TesteCeluiPourCeDeterminant] → ce (487) {MetsFemSg} · uncertain 0 % · Conf_Pron_Celui_Deter_Ce
    {.noMotDeclencheur = 1498, .testMot = &TesteCeluiPourCeDeterminant, .propositions = {{487}}, .actions = {&MetsFemSg}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Pron_Celui_Deter_Ce"},
    // 54: certain (46) [TesteCertainPourCertains] → certains (509) / certains (1501) · uncertain 0 %, options 1 · Conf_Adj_Certain_Det_Certains_Pron_Certains
    {.noMotDeclencheur = 46, .testMot = &TesteCertainPourCertains, .propositions = {{509, 1501}}, .certitude = 0, .options = 1, .confiance = 0, .typeDetection = "Conf_Adj_Certain_Det_Certains_Pron_Certains"},
    // 55: chacun (1502) [TesteChacunPourChaque] → chaque (489) · gate EstHabiletePasMax, uncertain 60 % · Conf_Pron_Chacun_Det_Chaque
    {.noMotDeclencheur = 1502, .testMot = &TesteChacunPourChaque, .testReglages = &EstHabiletePasMax, .propositions = {{489}}, .certitude = 0, .confiance = 60, .typeDetection = "Conf_Pron_Chacun_Det_Chaque"},
    // 56: ci (1503) [TesteCiPourSiAdverbe] → si (420) · certain 0 % · Conf_Pron_Ci_Adv_Si
    {.noMotDeclencheur = 1503, .testMot = &TesteCiPourSiAdverbe, .propositions = {{420}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Pron_Ci_Adv_Si"},
    // 57: ci (1503) [TesteCiPourSiConjonction] → si (482) · certain 0 % · Conf_Pron_Ci_Conj_Si
    {.noMotDeclencheur = 1503, .testMot = &TesteCiPourSiConjonction, .propositions = {{482}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Pron_Ci_Conj_Si"},
    // 58: compéter (1593) [TesteCompeterPourCompleter] → compléter (1595) · uncertain 0 %, options 2 · Conf_V_Competer_V_Competer
    {.noMotDeclencheur = 1593, .testMot = &TesteCompeterPourCompleter, .propositions = {{1595}}, .certitude = 0, .options = 2, .confiance = 0, .typeDetection = "Conf_V_Competer_V_Competer"},
    // 59: compéter (1593) [TesteCompeterPourCompleterParticipe] → compléter (1595) {MetsParticipePasse205MascSg} · uncertain 0 %, options 32 · Conf_V_Competer_V_Competer
    {.noMotDeclencheur = 1593, .testMot = &TesteCompeterPourCompleterParticipe, .propositions = {{1595}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 0, .options = 32, .confiance = 0, .typeDetection = "Conf_V_Competer_V_Competer"},
    // 60: conte (847) [TesteContePourCompte] → compte (839) · certain 100 % · Conf_N_Conte_N_Compte
    {.noMotDeclencheur = 847, .testMot = &TesteContePourCompte, .propositions = {{839}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Conte_N_Compte"},
    // 61: conter (1613) [TesteConterPourCompter] → compter (1600) · uncertain 85 %, options 2 · Conf_V_Conter_V_Compter
    {.noMotDeclencheur = 1613, .testMot = &TesteConterPourCompter, .propositions = {{1600}}, .certitude = 0, .options = 2, .confiance = 85, .typeDetection = "Conf_V_Conter_V_Compter"},
    // 362: conter (1613) [TesteContantPourContent] → content (58) {MetsMascSg} · certain 100 % · Conf_V_Conter_Adj_Content (a row of ours)
    {.noMotDeclencheur = 1613, .testMot = &TesteContantPourContent, .propositions = {{58}}, .actions = {&MetsMascSg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Conter_Adj_Content"},
    // 62: contenu (849) [TesteContenuPourCompteTenuDe] → compte tenu (577) · gate EstHabiletePasMaxOuMinSelonOption, certain 80 % · Conf_N_Contenu_LP_CompteTenu
    {.noMotDeclencheur = 849, .testMot = &TesteContenuPourCompteTenuDe, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{577}}, .certitude = 1, .confiance = 80, .typeDetection = "Conf_N_Contenu_LP_CompteTenu"},
    // 63: contenu (849) [TesteContenuPourCompteTenuQue] → compte tenu (547) · gate EstHabiletePasMaxOuMinSelonOption, certain 80 % · Conf_N_Contenu_LC_CompteTenu
    {.noMotDeclencheur = 849, .testMot = &TesteContenuPourCompteTenuQue, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{547}}, .certitude = 1, .confiance = 80, .typeDetection = "Conf_N_Contenu_LC_CompteTenu"},
    // 64: côte (852) [TesteCotePourCoteApresFrontiere] → côté (1436) · certain 75 % · Conf_N_Cotay
    {.noMotDeclencheur = 852, .testMot = &TesteCotePourCoteApresFrontiere, .propositions = {{1436}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_N_Cotay"},
    // 65: cote (858) [TesteCotePourCoteApresFrontiere] → côté (1436) · certain 80 % · Conf_N_Cotay
    {.noMotDeclencheur = 858, .testMot = &TesteCotePourCoteApresFrontiere, .propositions = {{1436}}, .certitude = 1, .confiance = 80, .typeDetection = "Conf_N_Cotay"},
    // 66: cote (858) [TesteCotePourCote] → côté (857) · certain 100 % · Conf_N_Cotay
    {.noMotDeclencheur = 858, .testMot = &TesteCotePourCote, .propositions = {{857}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Cotay"},
    // 67: cour (862) [TesteCourPourCourir] → courir (1620) {MetsIndPres12Sg} · certain 70 % · Conf_N_Cour_V_Courir
    {.noMotDeclencheur = 862, .testMot = &TesteCourPourCourir, .propositions = {{1620}}, .actions = {&MetsIndPres12Sg}, .certitude = 1, .confiance = 70, .typeDetection = "Conf_N_Cour_V_Courir"},
    // 68: cour (862) [TesteCourPourCourt] → court (60) {MetsMascSg} · certain 0 % · Conf_N_Cour_Adj_Court
    {.noMotDeclencheur = 862, .testMot = &TesteCourPourCourt, .propositions = {{60}}, .actions = {&MetsMascSg}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_N_Cour_Adj_Court"},
    // 387: cour (862) [TesteCourPourCours] → cours (865) · certain 100 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 862, .testMot = &TesteCourPourCours, .propositions = {{865}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_HomoGeneral"},
    // 69: da (709) [TesteDaPourDe] → de (645) · certain 100 % · Conf_NP_Da_Prep_De
    {.noMotDeclencheur = 709, .testMot = &TesteDaPourDe, .propositions = {{645}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_NP_Da_Prep_De"},
    // 70: da (709) [TesteDaPourLa] → le (626) {MetsFemSgSansDrapeauMorpho2} · uncertain 100 % · Conf_NP_Da_Deter_La
    {.noMotDeclencheur = 709, .testMot = &TesteDaPourLa, .propositions = {{626}}, .actions = {&MetsFemSgSansDrapeauMorpho2}, .certitude = 0, .confiance = 100, .typeDetection = "Conf_NP_Da_Deter_La"},
    // 71: dan (873) [TesteDanPourDans] → dans (1439) · certain 85 % · Conf_N_Dan_Prep_Dans
    {.noMotDeclencheur = 873, .testMotContexte = &TesteDanPourDans, .propositions = {{1439}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_N_Dan_Prep_Dans"},
    // 387: dans (1439) [TesteDansPourDEn] → de (645) {MetsDrapeauMorpho2SansDrapeaux30} | en (447) · certain 85 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 1439, .testMot = &TesteDansPourDEn, .propositions = {{645}, {447}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_HomoGeneral"},
    // 72: de besoin (325) [TesteDeBesoinPourBesoin] → besoin (783) · certain 85 % · Conf_Adv_DeBesoin_N_Besoin
    {.noMotDeclencheur = 325, .testMot = &TesteDeBesoinPourBesoin, .propositions = {{783}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_Adv_DeBesoin_N_Besoin"},
    // 73: de (645) [EstPrecedeDeDe] + CategNom45 [EstMotBonheur] → de bonne heure (326) · gate EstHabiletePasMax, certain 50 % · Conf_MotPrepDe_Adv_DeBonneHeure
    {.noMotDeclencheur = 645, .categoriesMotsSuivants = {CategNom45}, .testMot = &EstPrecedeDeDe, .testsMotsSuivants = {{&EstMotBonheur, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{326}}, .certitude = 1, .confiance = 50, .typeDetection = "Conf_MotPrepDe_Adv_DeBonneHeure"},
    // 74: de (645) [EstFormeElidee] + CategPronomPersonnel109 [EstMotLuiMasculinPluriel] → deux (1369) · gate EstHabiletePasMaxOuMinSelonOption, uncertain 35 % · Conf_MotPrepDe_Num_Deux
    {.noMotDeclencheur = 645, .categoriesMotsSuivants = {CategPronomPersonnel109}, .testMot = &EstFormeElidee, .testsMotsSuivants = {{&EstMotLuiMasculinPluriel, nullptr}}, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{1369}}, .certitude = 0, .confiance = 35, .typeDetection = "Conf_MotPrepDe_Num_Deux"},
    // 75: de (645) [TesteDPourDAccord] + CategNom45 [EstAccordsEnFinDeProposition] → d’accord (320) | d’accord (599) · certain 100 % · Pluriel_MotInvariable_LocAdv (a row of ours)
    {.noMotDeclencheur = 645, .categoriesMotsSuivants = {CategNom45}, .testMot = &TesteDPourDAccord, .testsMotsSuivants = {{&EstAccordsEnFinDeProposition, nullptr}}, .propositions = {{320, 599}}, .certitude = 1, .confiance = 100, .typeDetection = "Pluriel_MotInvariable_LocAdv"},
    // 76: de (645) [TesteDePourDevoirDuSur] + CategDeterminant53 [EstLeSingulierApresDuIncertain] → devoir (1641) {MetsParticipePasse205SelonNomAvant} · uncertain 0 % · Conf_Du_PP_Du
    {.noMotDeclencheur = 645, .categoriesMotsSuivants = {CategDeterminant53}, .testMotContexte = &TesteDePourDevoirDuSur, .testsMotsSuivants = {{nullptr, &EstLeSingulierApresDuIncertain}}, .propositions = {{1641}}, .actions = {&MetsParticipePasse205SelonNomAvant}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Du_PP_Du", .contraction = true},
    // 77: de (645) [TesteDePourDevoirDu] + CategDeterminant53 [EstLeSingulierApresDu] → devoir (1641) {MetsParticipePasse208SelonNomAvant} · uncertain 50 % · Conf_Du_PP_Du
    {.noMotDeclencheur = 645, .categoriesMotsSuivants = {CategDeterminant53}, .testMotContexte = &TesteDePourDevoirDu, .testsMotsSuivants = {{nullptr, &EstLeSingulierApresDu}}, .propositions = {{1641}}, .actions = {&MetsParticipePasse208SelonNomAvant}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_Du_PP_Du", .contraction = true},
    // 78: de (645) [TesteDePourDevoirDuSur] + CategDeterminant53 [EstLeSingulierApresDuSur] → devoir (1641) {MetsParticipePasse205SelonNomAvant} · certain 100 %, options 32 · Conf_Du_PP_Du
    {.noMotDeclencheur = 645, .categoriesMotsSuivants = {CategDeterminant53}, .testMotContexte = &TesteDePourDevoirDuSur, .testsMotsSuivants = {{nullptr, &EstLeSingulierApresDuSur}}, .propositions = {{1641}}, .actions = {&MetsParticipePasse205SelonNomAvant}, .certitude = 1, .options = 32, .confiance = 100, .typeDetection = "Conf_Du_PP_Du", .contraction = true},
    // 79: de (645) [TesteDePourDutPasseSimple] + CategDeterminant53 → devoir (1641) {MetsIndPasseSimple1Sg} · uncertain 0 % · Conf_MotPrepDe_V_Devoir_PasseSimple
    {.noMotDeclencheur = 645, .categoriesMotsSuivants = {CategDeterminant53}, .testMot = &TesteDePourDutPasseSimple, .propositions = {{1641}}, .actions = {&MetsIndPasseSimple1Sg}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_MotPrepDe_V_Devoir_PasseSimple", .contraction = true},
    // 80: de (645) [EstDrapeau0ApresDeterminant] + CategDeterminant53 [EstMotLeSingulier] → dû (899) · uncertain 60 % · Conf_Du_N_Du
    {.noMotDeclencheur = 645, .categoriesMotsSuivants = {CategDeterminant53}, .testMot = &EstDrapeau0ApresDeterminant, .testsMotsSuivants = {{&EstMotLeSingulier, nullptr}}, .propositions = {{899}}, .certitude = 0, .confiance = 60, .typeDetection = "Conf_Du_N_Du", .contraction = true},
    // 81: de (645) [EstDrapeauMorpho0De] + CategDeterminant53 [EstMotLeSingulierSuiviDeDeterminant] → de (645) · certain 80 % · Conf_MotPrepDe_MotPrepDe
    {.noMotDeclencheur = 645, .categoriesMotsSuivants = {CategDeterminant53}, .testMot = &EstDrapeauMorpho0De, .testsMotsSuivants = {{&EstMotLeSingulierSuiviDeDeterminant, nullptr}}, .propositions = {{645}}, .certitude = 1, .confiance = 80, .typeDetection = "Conf_MotPrepDe_MotPrepDe", .contraction = true},
    // 82: de (645) [TesteDePourNe] → ne (385) · uncertain 0 % · Conf_MotPrepDe_AdvNeg_Ne
    {.noMotDeclencheur = 645, .testMot = &TesteDePourNe, .propositions = {{385}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_MotPrepDe_AdvNeg_Ne"},
    // 83: de (645) [TesteDePourSe] → se (454) · uncertain 0 % · Conf_MotPrepDe_Clit_Se
    {.noMotDeclencheur = 645, .testMot = &TesteDePourSe, .propositions = {{454}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_MotPrepDe_Clit_Se"},
    // 361: de (645) [TesteDePourDuPartitif] → du (646) · uncertain 50 % · Conf_MotPrepDe_D_Du (a row of ours)
    {.noMotDeclencheur = 645, .testMot = &TesteDePourDuPartitif, .propositions = {{646}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_MotPrepDe_D_Du"},
    // 379: de (645) [TesteDEnPourDans] + CategPronomPersonnelEn → dans (1439) · certain 85 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 645, .categoriesMotsSuivants = {CategPronomPersonnelEn}, .testMot = &TesteDEnPourDans, .propositions = {{1439}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_HomoGeneral"},
    // 84: dé (876) [EstPlurielSuiviDeQue] → dès (549) · uncertain 75 % · Conf_DesQue_DesQue
    {.noMotDeclencheur = 876, .testMot = &EstPlurielSuiviDeQue, .propositions = {{549}}, .certitude = 0, .confiance = 75, .typeDetection = "Conf_DesQue_DesQue"},
    // 85: dé (876) [TesteDePourDes] → dès (1442) · uncertain 0 % · Conf_N_De_Prep_Des
    {.noMotDeclencheur = 876, .testMot = &TesteDePourDes, .propositions = {{1442}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_De_Prep_Des"},
    // 86: denier (884) [TesteDenierPourDernier] → dernier (66) · certain 100 %, options 1 · Conf_N_Denier_Adj_Dernier
    {.noMotDeclencheur = 884, .testMot = &TesteDenierPourDernier, .propositions = {{66}}, .certitude = 1, .options = 1, .confiance = 100, .typeDetection = "Conf_N_Denier_Adj_Dernier"},
    // 87: dépendre (1632) [TesteDependrePourDepens] → dépens (885) · uncertain 29 % · Conf_V_Dependre_N_Depens
    {.noMotDeclencheur = 1632, .testMot = &TesteDependrePourDepens, .propositions = {{885}}, .certitude = 0, .confiance = 29, .typeDetection = "Conf_V_Dependre_N_Depens"},
    // 88: derrière (889) → dernier (66) {MetsFemSg} · uncertain 85 % · Conf_N_Derriere_Adj_Dernier
    {.noMotDeclencheur = 889, .propositions = {{66}}, .actions = {&MetsFemSg}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_N_Derriere_Adj_Dernier"},
    // 89: deux (1369) [TesteDeuxPourDeLui] → de (645) {MetsDrapeauMorpho2SansDrapeaux30} | lui (1394) {MetsMascPl} · gate EstHabiletePasMax, uncertain 35 % · Conf_Num_Deux_MotPrepDe
    {.noMotDeclencheur = 1369, .testMot = &TesteDeuxPourDeLui, .testReglages = &EstHabiletePasMax, .propositions = {{645}, {1394}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsMascPl}, .certitude = 0, .confiance = 35, .typeDetection = "Conf_Num_Deux_MotPrepDe"},
    // 90: di (710) [TesteDiPourDit] → dire (1643) {MetsIndPres123Sg} · gate EstHabiletePasMax, uncertain 100 % · Conf_NP_Di_V_Dire
    {.noMotDeclencheur = 710, .testMot = &TesteDiPourDit, .testReglages = &EstHabiletePasMax, .propositions = {{1643}}, .actions = {&MetsIndPres123Sg}, .certitude = 0, .confiance = 100, .typeDetection = "Conf_NP_Di_V_Dire"},
    // 91: di (710) [EstPrecedeDEtreOuAvoir] → dire (1643) {MetsParticipePasse205MascSg} · gate EstHabiletePasMax, uncertain 100 % · Conf_NP_Di_PP_Dire
    {.noMotDeclencheur = 710, .testMot = &EstPrecedeDEtreOuAvoir, .testReglages = &EstHabiletePasMax, .propositions = {{1643}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 0, .confiance = 100, .typeDetection = "Conf_NP_Di_PP_Dire"},
    // 92: diagnostic (892) [TesteDiagnosticPourDiagnostique] → diagnostique (67) · uncertain 85 % · Conf_N_Diagnostic_Adj_Diagnostique
    {.noMotDeclencheur = 892, .testMot = &TesteDiagnosticPourDiagnostique, .propositions = {{67}}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_N_Diagnostic_Adj_Diagnostique"},
    // 93: dieu (893) [TesteDieuPourDieuNomPropre] → Dieu (711) · certain 85 % · Conf_N_Dieu_NP_Dieu
    {.noMotDeclencheur = 893, .testMot = &TesteDieuPourDieuNomPropre, .propositions = {{711}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_N_Dieu_NP_Dieu"},
    // 94: différend (894) → différent (68) · uncertain 65 % · Conf_N_Differend_Adj_Different
    {.noMotDeclencheur = 894, .propositions = {{68}}, .certitude = 0, .confiance = 65, .typeDetection = "Conf_N_Differend_Adj_Different"},
    // 95: différent (68) [TesteDifferentPourDifferer] → différer (1642) {MetsIndSubjPres3Pl} · uncertain 0 % · Conf_Adj_Different_V_Differer
    {.noMotDeclencheur = 68, .testMot = &TesteDifferentPourDifferer, .propositions = {{1642}}, .actions = {&MetsIndSubjPres3Pl}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Adj_Different_V_Differer"},
    // 96: différent (68) [TesteDifferentPourDifferend] → différend (894) · uncertain 0 %, options 1 · Conf_Adj_Different_N_Differend
    {.noMotDeclencheur = 68, .testMot = &TesteDifferentPourDifferend, .propositions = {{894}}, .certitude = 0, .options = 1, .confiance = 0, .typeDetection = "Conf_Adj_Different_N_Differend"},
    // 97: donc (336) [TesteDoncPourDont] → dont (1506) · gate EstHabiletePasMaxOuMinSelonOption, uncertain 50 % · Conf_Adv_Donc_Pron_Dont
    {.noMotDeclencheur = 336, .testMot = &TesteDoncPourDont, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{1506}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_Adv_Donc_Pron_Dont"},
    // 98: dont (1506) [TesteDontPourDon] → don (897) · gate EstHabiletePasMax, uncertain 0 % · Conf_Pron_Dont_N_DonSensChose
    {.noMotDeclencheur = 1506, .testMot = &TesteDontPourDon, .testReglages = &EstHabiletePasMax, .propositions = {{897}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Pron_Dont_N_DonSensChose"},
    // 99: dont (1506) [TesteDontPourDonc] → donc (336) · gate EstHabiletePasMax, uncertain 50 % · Conf_Pron_Dont_Adv_Donc
    {.noMotDeclencheur = 1506, .testMot = &TesteDontPourDonc, .testReglages = &EstHabiletePasMax, .propositions = {{336}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_Pron_Dont_Adv_Donc"},
    // 100: dont (1506) [TesteDontPourQue] → que (1487) {MetsDrapeauEtendu57} · gate EstHabileteMin, uncertain 50 % · Conf_Pron_Dont_Pron_Que
    {.noMotDeclencheur = 1506, .testMot = &TesteDontPourQue, .testReglages = &EstHabileteMin, .propositions = {{1487}}, .actions = {&MetsDrapeauEtendu57}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_Pron_Dont_Pron_Que"},
    // 101: dru (76) [TesteDruPourDruAdverbe] → dru (338) · certain 75 % · Conf_Adj_Dru_Adv_Dru
    {.noMotDeclencheur = 76, .testMot = &TesteDruPourDruAdverbe, .propositions = {{338}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_Adj_Dru_Adv_Dru"},
    // 102: effecteur (909) [EstSingulier] → effectuer (1653) {MetsInfinitif} · certain 90 % · Conf_N_EnTeur_V_EnTuer
    {.noMotDeclencheur = 909, .testMot = &EstSingulier, .propositions = {{1653}}, .actions = {&MetsInfinitif}, .certitude = 1, .confiance = 90, .typeDetection = "Conf_N_EnTeur_V_EnTuer"},
    // 103: emprunt (913) [TesteEmpruntPourEmpreint] → empreindre (1655) {MetsParticipePasse205MascSg} · certain 75 %, options 32 · Conf_N_Emprunt_V_Empreindre
    {.noMotDeclencheur = 913, .testMot = &TesteEmpruntPourEmpreint, .propositions = {{1655}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 1, .options = 32, .confiance = 75, .typeDetection = "Conf_N_Emprunt_V_Empreindre"},
    // 104: emprunter (1656) [TesteEmprunterPourEmpreindre] → empreindre (1655) {MetsParticipePasse205FemSg} · certain 60 %, options 32 · Conf_V_Emprunter_V_Empreindre
    {.noMotDeclencheur = 1656, .testMot = &TesteEmprunterPourEmpreindre, .propositions = {{1655}}, .actions = {&MetsParticipePasse205FemSg}, .certitude = 1, .options = 32, .confiance = 60, .typeDetection = "Conf_V_Emprunter_V_Empreindre"},
    // 105: emprunter (1656) [TesteEmprunterPourEmpreinte] → empreinte (912) · uncertain 50 % · Conf_V_Emprunter_N_Empreinte
    {.noMotDeclencheur = 1656, .testMot = &TesteEmprunterPourEmpreinte, .propositions = {{912}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_V_Emprunter_N_Empreinte"},
    // 106: en (447) [TesteEnPourEnfuir] + CategVerbe [EstFuirHorsContexte] → enfuir (1657) · certain 100 %, options 2 · Conf_Clit_En_V_Enfuir
    {.noMotDeclencheur = 447, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TesteEnPourEnfuir, .testsMotsSuivants = {{&EstFuirHorsContexte, nullptr}}, .propositions = {{1657}}, .certitude = 1, .options = 2, .confiance = 100, .typeDetection = "Conf_Clit_En_V_Enfuir"},
    // 107: en (447) [TesteEnPourEnA] → en (447) | avoir (1569) {MetsIndPres3Sg} · certain 100 % · Conf_IL_Y_En_Sans_A
    {.noMotDeclencheur = 447, .testMot = &TesteEnPourEnA, .propositions = {{447}, {1569}}, .actions = {nullptr, &MetsIndPres3Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_IL_Y_En_Sans_A"},
    // 108: en (447) [TesteEnPourEnSoi] + CategVerbe [EstEtreSubjPresSingulier] → en soi (344) · uncertain 85 % · Conf_Clit_En_Adv_EnSoi
    {.noMotDeclencheur = 447, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TesteEnPourEnSoi, .testsMotsSuivants = {{&EstEtreSubjPresSingulier, nullptr}}, .propositions = {{344}}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_Clit_En_Adv_EnSoi"},
    // 109: en (1445) + CategNom45 [EstMotSuiteSingulier] → ensuite (348) · gate EstHabiletePasMaxOuMinSelonOption, uncertain 90 % · Conf_Prep_En_Adv_Ensuite
    {.noMotDeclencheur = 1445, .categoriesMotsSuivants = {CategNom45}, .testsMotsSuivants = {{&EstMotSuiteSingulier, nullptr}}, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{348}}, .certitude = 0, .confiance = 90, .typeDetection = "Conf_Prep_En_Adv_Ensuite"},
    // 110: en (1445) [TesteEnPourEnvers] + CategNom45 [EstMotVersSuiviDePronomOuDeterminant] → envers (1448) · certain 0 % · Conf_Prep_En_Prep_Envers
    {.noMotDeclencheur = 1445, .categoriesMotsSuivants = {CategNom45}, .testMot = &TesteEnPourEnvers, .testsMotsSuivants = {{&EstMotVersSuiviDePronomOuDeterminant, nullptr}}, .propositions = {{1448}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Prep_En_Prep_Envers"},
    // 111: en (1445) + CategNom45 [EstVoixSuiviDeDeInfinitif] → en voie (584) · certain 100 % · Conf_Prep_En_LP_EnVoie
    {.noMotDeclencheur = 1445, .categoriesMotsSuivants = {CategNom45}, .testsMotsSuivants = {{&EstVoixSuiviDeDeInfinitif, nullptr}}, .propositions = {{584}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Prep_En_LP_EnVoie"},
    // 112: voix (1352) [TesteVoixPourVoie] → voie (1351) · certain 0 % · Conf_N_Voix_N_Voie
    {.noMotDeclencheur = 1352, .testMot = &TesteVoixPourVoie, .propositions = {{1351}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_N_Voix_N_Voie"},
    // 113: ensemble (915) [EstPluriel] → ensemble (347) · certain 100 % · Conf_N_Ensemble_Adv_Ensemble
    {.noMotDeclencheur = 915, .testMot = &EstPluriel, .propositions = {{347}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Ensemble_Adv_Ensemble"},
    // 114: enter (1661) [TesteEnterPourEntendre] → entendre (1660) {MetsIndPres3Sg} · certain 100 % · Conf_V_Enter_V_Entendre
    {.noMotDeclencheur = 1661, .testMot = &TesteEnterPourEntendre, .propositions = {{1660}}, .actions = {&MetsIndPres3Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Enter_V_Entendre"},
    // 115: enter (1661) [EstHorsParticipePasse205] → entrer (1664) · certain 100 %, options 2 · Conf_V_Enter_V_Entrer
    {.noMotDeclencheur = 1661, .testMot = &EstHorsParticipePasse205, .propositions = {{1664}}, .certitude = 1, .options = 2, .confiance = 100, .typeDetection = "Conf_V_Enter_V_Entrer"},
    // 116: enter (1661) [EstParticipePasse205] → entrer (1664) {MetsParticipePasse205MascSg} · certain 100 %, options 32 · Conf_V_Enter_V_Entrer
    {.noMotDeclencheur = 1661, .testMot = &EstParticipePasse205, .propositions = {{1664}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 1, .options = 32, .confiance = 100, .typeDetection = "Conf_V_Enter_V_Entrer"},
    // 117: envier (1666) [TesteEnvierPourEnVenir] → en (447) | venir (1858) {MetsIndPres3Sg} · gate EstHabiletePasMax, uncertain 85 % · Conf_V_Envier_Clit_En
    {.noMotDeclencheur = 1666, .testMot = &TesteEnvierPourEnVenir, .testReglages = &EstHabiletePasMax, .propositions = {{447}, {1858}}, .actions = {nullptr, &MetsIndPres3Sg}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_V_Envier_Clit_En"},
    // 118: et (466) [TesteEtPourEtre] → être (1671) {MetsIndPres3Sg} · gate EstHabiletePasMax, uncertain 0 % · Conf_Conj_Et_V_Etre
    {.noMotDeclencheur = 466, .testMot = &TesteEtPourEtre, .testReglages = &EstHabiletePasMax, .propositions = {{1671}}, .actions = {&MetsIndPres3Sg}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Conj_Et_V_Etre"},
    // 382: et (466) [TesteEtPourSont] → être (1671) {MetsIndPres3Pl} · gate EstHabiletePasMax, uncertain 0 % · Conf_Conj_Et_V_Etre (a row of ours)
    {.noMotDeclencheur = 466, .testMot = &TesteEtPourSont, .testReglages = &EstHabiletePasMax, .propositions = {{1671}}, .actions = {&MetsIndPres3Pl}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Conj_Et_V_Etre"},
    // 394: et (466) [TesteEtPourAi] → avoir (1569) {MetsIndPres1SgAuxiliaire} · certain 100 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 466, .testMot = &TesteEtPourAi, .propositions = {{1569}}, .actions = {&MetsIndPres1SgAuxiliaire}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_HomoGeneral"},
    // 119: et (466) [TesteEtPourEhNon] + CategAdverbeNegatif21 [EstNonSuiviDePonctuation] → eh non (526) · certain 85 % · Conf_Conj_Et_Interj_EhNon
    {.noMotDeclencheur = 466, .categoriesMotsSuivants = {CategAdverbeNegatif21}, .testMot = &TesteEtPourEhNon, .testsMotsSuivants = {{&EstNonSuiviDePonctuation, nullptr}}, .propositions = {{526}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_Conj_Et_Interj_EhNon"},
    // 120: être (1671) [TesteEsPourAie] → avoir (1569) {MetsIndPres1Sg} · gate EstHabiletePasMax, certain 0 % · Conf_V_Etre_V_Avoir
    {.noMotDeclencheur = 1671, .testMot = &TesteEsPourAie, .testReglages = &EstHabiletePasMax, .propositions = {{1569}}, .actions = {&MetsIndPres1Sg}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Etre_V_Avoir"},
    // 121: être (1671) [TesteEsPourAies2Sg] → avoir (1569) {MetsSubjImperPres2Sg} · gate EstHabiletePasMax, uncertain 0 % · Conf_Es_Aies
    {.noMotDeclencheur = 1671, .testMot = &TesteEsPourAies2Sg, .testReglages = &EstHabiletePasMax, .propositions = {{1569}}, .actions = {&MetsSubjImperPres2Sg}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Es_Aies"},
    // 122: être (1671) [TesteEsPourAiesSur] → avoir (1569) {MetsSubjPres2SgDrapeau64} · gate EstHabiletePasMax, certain 0 % · Conf_Es_Aies
    {.noMotDeclencheur = 1671, .testMot = &TesteEsPourAiesSur, .testReglages = &EstHabiletePasMax, .propositions = {{1569}}, .actions = {&MetsSubjPres2SgDrapeau64}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Es_Aies"},
    // 123: être (1671) [TesteEsPourAies] → avoir (1569) {MetsSubjPres3SgDrapeaux64Et39} · gate EstHabiletePasMax, uncertain 0 % · Conf_V_Etre_V_Avoir
    {.noMotDeclencheur = 1671, .testMot = &TesteEsPourAies, .testReglages = &EstHabiletePasMax, .propositions = {{1569}}, .actions = {&MetsSubjPres3SgDrapeaux64Et39}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_V_Etre_V_Avoir"},
    // 124: être (1671) [TesteEstPourEstCe] + CategPronomDemonstratifCe + CategDeterminantInterrogatifQuel [EstQuelMarqueApresEtre] → est-ce que (353) {MetsDrapeauMorpho2SansDrapeaux30} | il (1408) {MetsFemSaufNom} · certain 100 %, options 1 · Conf_V_Etre_Adv_EstCeQue_Pron_IL
    {.noMotDeclencheur = 1671, .categoriesMotsSuivants = {CategPronomDemonstratifCe, CategDeterminantInterrogatifQuel}, .testMot = &TesteEstPourEstCe, .testsMotsSuivants = {{nullptr, nullptr}, {&EstQuelMarqueApresEtre, nullptr}}, .propositions = {{353}, {1408}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsFemSaufNom}, .certitude = 1, .options = 1, .confiance = 100, .typeDetection = "Conf_V_Etre_Adv_EstCeQue_Pron_IL"},
    // 125: être (1671) [TesteEstPourEstCe] + CategPronomDemonstratifCe + CategDeterminantInterrogatifQuel [EstQuelMarqueApresEtreSuivi] → est-ce que (353) {MetsDrapeauMorpho2SansDrapeaux30} | il (1408) {MetsMascSg} · certain 100 %, options 1 · Conf_V_Etre_Adv_EstCeQue_Pron_IL
    {.noMotDeclencheur = 1671, .categoriesMotsSuivants = {CategPronomDemonstratifCe, CategDeterminantInterrogatifQuel}, .testMot = &TesteEstPourEstCe, .testsMotsSuivants = {{nullptr, nullptr}, {&EstQuelMarqueApresEtreSuivi, nullptr}}, .propositions = {{353}, {1408}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsMascSg}, .certitude = 1, .options = 1, .confiance = 100, .typeDetection = "Conf_V_Etre_Adv_EstCeQue_Pron_IL"},
    // 126: être (1671) [EstInd3Sg] + CategPronomDemonstratifCe [EstCeSuiviDeQuelquUn] → est-ce que (353) · uncertain 50 % · Conf_V_Etre_Adv_EstCeQue
    {.noMotDeclencheur = 1671, .categoriesMotsSuivants = {CategPronomDemonstratifCe}, .testMot = &EstInd3Sg, .testsMotsSuivants = {{&EstCeSuiviDeQuelquUn, nullptr}}, .propositions = {{353}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_V_Etre_Adv_EstCeQue"},
    // 127: être (1671) [TesteEtrePourEtendre] → étendre (1670) {MetsIndPres3Sg} · uncertain 85 % · Conf_V_Etre_V_Etendre
    {.noMotDeclencheur = 1671, .testMot = &TesteEtrePourEtendre, .propositions = {{1670}}, .actions = {&MetsIndPres3Sg}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_V_Etre_V_Etendre"},
    // 128: être (1671) [TesteEtrePourSavoir] → savoir (1812) · gate EstHabiletePasMaxOuMinSelonOption, uncertain 0 %, options 2 · Conf_V_Etre_V_Savoir
    {.noMotDeclencheur = 1671, .testMot = &TesteEtrePourSavoir, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{1812}}, .certitude = 0, .options = 2, .confiance = 0, .typeDetection = "Conf_V_Etre_V_Savoir"},
    // 129: être (1671) [TesteEtrePourFut] → fût (973) · uncertain 21 % · Conf_Fut_N_Fut
    {.noMotDeclencheur = 1671, .testMot = &TesteEtrePourFut, .propositions = {{973}}, .certitude = 0, .confiance = 21, .typeDetection = "Conf_Fut_N_Fut"},
    // 130: être (1671) [TesteEtrePourEtait] → être (1671) {MetsIndImparf3Sg} · gate EstHabiletePasMaxSaufRegionQuebec, uncertain 50 %, options 4 · Conf_Ete_Etait
    {.noMotDeclencheur = 1671, .testMot = &TesteEtrePourEtait, .testReglages = &EstHabiletePasMaxSaufQuebecHorsStandard, .propositions = {{1671}}, .actions = {&MetsIndImparf3Sg}, .certitude = 0, .options = 4, .confiance = 50, .typeDetection = "Conf_Ete_Etait"},
    // 131: être (1671) [TesteEtaitPourEte] → être (1671) {MetsParticipePasse205MascSg} · uncertain 50 %, options 8 · Conf_V_Etait_PP_Ete
    {.noMotDeclencheur = 1671, .testMot = &TesteEtaitPourEte, .propositions = {{1671}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 0, .options = 8, .confiance = 50, .typeDetection = "Conf_V_Etait_PP_Ete"},
    // 132: être (1671) [TesteFussePourFutCe] → être (1671) {MetsSubjImparf3Sg} | ce (1393) {ActiveDrapeauMorpho4} · uncertain 0 % · Conf_V_Fusse_V_FutCe
    {.noMotDeclencheur = 1671, .testMot = &TesteFussePourFutCe, .propositions = {{1671}, {1393}}, .actions = {&MetsSubjImparf3Sg, &ActiveDrapeauMorpho4}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_V_Fusse_V_FutCe"},
    // 133: être (1671) [TesteSontPourSon] → son (501) · uncertain 50 % · Conf_V_Etre_D_Son (a row of ours)
    {.noMotDeclencheur = 1671, .testMot = &TesteSontPourSon, .propositions = {{501}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_V_Etre_D_Son"},
    // 134: être (1671) [TesteEstPourEt] → et (466) · uncertain 50 % · Conf_Conj_Et_V_Etre (a row of ours)
    {.noMotDeclencheur = 1671, .testMot = &TesteEstPourEt, .propositions = {{466}}, .certitude = 0, .confiance = 75, .typeDetection = "Conf_Conj_Et_V_Etre"},
    // 135: être (930) [TesteEtrePourEtreVerbe] → être (1671) {MetsInfinitif} · uncertain 40 % · Conf_N_Etre_V_Etre
    {.noMotDeclencheur = 930, .testMot = &TesteEtrePourEtreVerbe, .propositions = {{1671}}, .actions = {&MetsInfinitif}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_N_Etre_V_Etre"},
    // 136: évidement (931) [EstSingulier] → évidemment (354) · certain 85 % · Conf_N_Evidement_Adv_Evidemment
    {.noMotDeclencheur = 931, .testMot = &EstSingulier, .propositions = {{354}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_N_Evidement_Adv_Evidemment"},
    // 137: ex (933) [TesteExPourExemple] → ex. (11) · certain 85 % · Conf_N_Ex_Abrev_Exemple
    {.noMotDeclencheur = 933, .testMot = &TesteExPourExemple, .propositions = {{11}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_N_Ex_Abrev_Exemple"},
    // 138: face (939) → faire (1679) {MetsSubjPres13Sg} · uncertain 60 % · Conf_N_Face_V_Faire
    {.noMotDeclencheur = 939, .propositions = {{1679}}, .actions = {&MetsSubjPres13Sg}, .certitude = 0, .confiance = 60, .typeDetection = "Conf_N_Face_V_Faire"},
    // 139: failler (1676) [TesteFaillerPourFalloir] → falloir (1680) · uncertain 0 %, options 2 · Conf_V_Failler_V_Falloir
    {.noMotDeclencheur = 1676, .testMot = &TesteFaillerPourFalloir, .propositions = {{1680}}, .certitude = 0, .options = 2, .confiance = 0, .typeDetection = "Conf_V_Failler_V_Falloir"},
    // 140: faire (1679) [TesteFassePourFace] → face (939) · certain 60 % · Conf_Fasse_Face
    {.noMotDeclencheur = 1679, .testMot = &TesteFassePourFace, .propositions = {{939}}, .certitude = 1, .confiance = 60, .typeDetection = "Conf_Fasse_Face"},
    // 141: faire (1679) [TesteFairePourFait] → fait (942) · certain 75 % · Conf_V_Faire_N_Fait
    {.noMotDeclencheur = 1679, .testMot = &TesteFairePourFait, .propositions = {{942}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_V_Faire_N_Fait"},
    // 142: faire (1679) [TesteFairePourFier] → fier (1684) {MetsIndPresSelonPronomReflechi} · certain 0 % · Conf_V_Faire_V_Fier
    {.noMotDeclencheur = 1679, .testMot = &TesteFairePourFier, .propositions = {{1684}}, .actions = {&MetsIndPresSelonPronomReflechi}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Faire_V_Fier"},
    // 143: faire (941) [EstPluriel] → faire (1679) {MetsInfinitif} · certain 100 % · Conf_N_Faire_V_Faire
    {.noMotDeclencheur = 941, .testMot = &EstPluriel, .propositions = {{1679}}, .actions = {&MetsInfinitif}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Faire_V_Faire"},
    // 144: falloir (1680) [TesteFalloirPourValoir] → valoir (1854) · gate EstHabiletePasMax, certain 95 %, options 2 · Conf_V_Falloir_V_Valoir
    {.noMotDeclencheur = 1680, .testMot = &TesteFalloirPourValoir, .testReglages = &EstHabiletePasMax, .propositions = {{1854}}, .certitude = 1, .options = 2, .confiance = 95, .typeDetection = "Conf_V_Falloir_V_Valoir"},
    // 145: falloir (1680) [TesteFalloirPourFaux] → faux (89) · gate EstHabiletePasMax, certain 85 % · Conf_V_Falloir_Adj_Faux
    {.noMotDeclencheur = 1680, .testMot = &TesteFalloirPourFaux, .testReglages = &EstHabiletePasMax, .propositions = {{89}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_V_Falloir_Adj_Faux"},
    // 146: fiat (952) [EstPrecedeDEtreOuAvoir] → faire (1679) {MetsParticipePasse205MascSg} · certain 85 % · Conf_Fiat_Fait
    {.noMotDeclencheur = 952, .testMot = &EstPrecedeDEtreOuAvoir, .propositions = {{1679}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_Fiat_Fait"},
    // 147: flamand (959) [TesteFlamandPourFlamant] → flamant (960) · certain 100 % · Conf_N_Flamand_N_Flamant
    {.noMotDeclencheur = 959, .testMot = &TesteFlamandPourFlamant, .propositions = {{960}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Flamand_N_Flamant"},
    // 148: fonder (1688) [TesteFonderPourFondre] → fondre (1689) · certain 95 %, options 2 · Conf_V_Fonder_V_Fondre
    {.noMotDeclencheur = 1688, .testMot = &TesteFonderPourFondre, .propositions = {{1689}}, .certitude = 1, .options = 2, .confiance = 95, .typeDetection = "Conf_V_Fonder_V_Fondre"},
    // 149: fou (98) [TesteFouPourFoutre] → foutre (1692) {MetsIndPres3Sg} · certain 85 % · Conf_Adj_Fou_V_Foutre
    {.noMotDeclencheur = 98, .testMot = &TesteFouPourFoutre, .propositions = {{1692}}, .actions = {&MetsIndPres3Sg}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_Adj_Fou_V_Foutre"},
    // 150: garantir (1694) [TesteGarantirPourGarantie] → garantie (977) · uncertain 75 % · Conf_V_Garantir_N_Garantie
    {.noMotDeclencheur = 1694, .testMot = &TesteGarantirPourGarantie, .propositions = {{977}}, .certitude = 0, .confiance = 75, .typeDetection = "Conf_V_Garantir_N_Garantie"},
    // 151: le (626) [TesteLePourAuLe] → à (642) | le (626) · uncertain 90 %, options 1 · Conf_Det_Le_Prep_Au
    {.noMotDeclencheur = 626, .testMot = &TesteLePourAuLe, .propositions = {{642}, {626}}, .certitude = 0, .options = 1, .confiance = 90, .typeDetection = "Conf_Det_Le_Prep_Au"},
    // 152: gras (109) [TesteGrassePourGrace] → grâce (586) · gate EstHabiletePasMax, certain 0 % · Conf_Adj_Grasse_LP_Grace
    {.noMotDeclencheur = 109, .testMot = &TesteGrassePourGrace, .testReglages = &EstHabiletePasMax, .propositions = {{586}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Adj_Grasse_LP_Grace"},
    // 153: heur (994) [TesteHeurPourHeure] → heure (995) · certain 100 % · Conf_N_Heur_N_Heure
    {.noMotDeclencheur = 994, .testMot = &TesteHeurPourHeure, .propositions = {{995}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Heur_N_Heure"},
    // 154: hors (363) [TesteHorsPourOr] → or (473) · certain 0 % · Conf_Adv_Hors_Conj_Or
    {.noMotDeclencheur = 363, .testMot = &TesteHorsPourOr, .propositions = {{473}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Adv_Hors_Conj_Or"},
    // 155: île (1001) [TesteIlePourIl] → il (1408) {MetsMascSg} · gate EstHabiletePasMax, uncertain 0 % · Conf_N_Ile_PPS_IL
    {.noMotDeclencheur = 1001, .testMot = &TesteIlePourIl, .testReglages = &EstHabiletePasMax, .propositions = {{1408}}, .actions = {&MetsMascSg}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_Ile_PPS_IL"},
    // 156: il (1408) [TesteIlPourLOn] + CategPronomPersonnel113 [EstPronomOn] → l’on (1410) · certain 85 % · Conf_S_Il_On_Si_L_On
    {.noMotDeclencheur = 1408, .categoriesMotsSuivants = {CategPronomPersonnel113}, .testMot = &TesteIlPourLOn, .testsMotsSuivants = {{&EstPronomOn, nullptr}}, .propositions = {{1410}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_S_Il_On_Si_L_On"},
    // 157: il (1408) [TesteIlPourLOn] + CategVerbe [EstAvoirIndPres3PlT2] → l’on (1410) · gate EstHabiletePasMax, certain 75 % · Conf_S_Il_Ont_Si_L_On
    {.noMotDeclencheur = 1408, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TesteIlPourLOn, .testsMotsSuivants = {{&EstAvoirIndPres3PlT2, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{1410}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_S_Il_Ont_Si_L_On"},
    // 158: Jasmine (716) [TesteJasminePourJasmin] → jasmin (1012) · certain 100 % · Conf_NP_Jasmine_N_Jasmin
    {.noMotDeclencheur = 716, .testMot = &TesteJasminePourJasmin, .propositions = {{1012}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_NP_Jasmine_N_Jasmin"},
    // 159: le (448) [TesteLePourIl] → il (1408) {MetsMascSgSansDrapeauMorpho2} · certain 100 % · Conf_Clit_Le_PPS_IL
    {.noMotDeclencheur = 448, .testMot = &TesteLePourIl, .propositions = {{1408}}, .actions = {&MetsMascSgSansDrapeauMorpho2}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Clit_Le_PPS_IL"},
    // 160: le (448) [TesteLePourLOn] + CategVerbe [EstAvoirIndPres3PlT2] → l’on (1410) · gate EstHabiletePasMax, certain 75 % · Conf_Clit_Le_PPS_LOn
    {.noMotDeclencheur = 448, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TesteLePourLOn, .testsMotsSuivants = {{&EstAvoirIndPres3PlT2, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{1410}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_Clit_Le_PPS_LOn"},
    // 161: le (448) [TesteLePourLa] + CategVerbe [EstAvoirPresentSuiviDeVerbe] → le (448) {MetsFemSg} · gate EstHabiletePasMax, certain 100 % · Conf_L_AOuAs_La
    {.noMotDeclencheur = 448, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TesteLePourLa, .testsMotsSuivants = {{&EstAvoirPresentSuiviDeVerbe, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{448}}, .actions = {&MetsFemSg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_L_AOuAs_La"},
    // 162: la (1023) [TesteLaPourLa] → là (370) / là (1391) · uncertain 0 % · Conf_N_La_Adv_La_PA_La
    {.noMotDeclencheur = 1023, .testMot = &TesteLaPourLa, .propositions = {{370, 1391}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_La_Adv_La_PA_La"},
    // 369: la (1023) [TesteLaPourLAvoir] → le (448) {MetsFemSgDrapeauMorpho2} | avoir (1569) {MetsIndPres3SgAuxiliaire} · gate EstHabiletePasMax, certain 100 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 1023, .testMot = &TesteLaPourLAvoir, .testReglages = &EstHabiletePasMax, .propositions = {{448}, {1569}}, .actions = {&MetsFemSgDrapeauMorpho2, &MetsIndPres3SgAuxiliaire}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_HomoGeneral"},
    // 372: la (1023) [TesteLaPourLAs] → le (448) {MetsFemSgDrapeauMorpho2} | avoir (1569) {MetsIndPres2SgAuxiliaire} · gate EstHabiletePasMax, certain 100 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 1023, .testMot = &TesteLaPourLAs, .testReglages = &EstHabiletePasMax, .propositions = {{448}, {1569}}, .actions = {&MetsFemSgDrapeauMorpho2, &MetsIndPres2SgAuxiliaire}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_HomoGeneral"},
    // 373: la (1023) [TesteLaPourLAi] → le (448) {MetsFemSgDrapeauMorpho2} | avoir (1569) {MetsIndPres1SgAuxiliaire} · gate EstHabiletePasMax, certain 100 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 1023, .testMot = &TesteLaPourLAi, .testReglages = &EstHabiletePasMax, .propositions = {{448}, {1569}}, .actions = {&MetsFemSgDrapeauMorpho2, &MetsIndPres1SgAuxiliaire}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_HomoGeneral"},
    // 163: là (370) → la (1023) / le (626) / le (448) {MetsFemSaufNom} · gate EstHabiletePasMaxOuMinSelonOption, certain 60 % · Conf_Adv_La_La
    {.noMotDeclencheur = 370, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{1023, 626, 448}}, .actions = {&MetsFemSaufNom}, .certitude = 1, .confiance = 60, .typeDetection = "Conf_Adv_La_La"},
    // 164: laid (135) [TesteLaidePourLaide] → le (626) {MetsFemSgDrapeauMorpho2} | aide (734) {MetsDrapeauEtendu48} · uncertain 0 % · Conf_Adj_Laide_N_Aide
    {.noMotDeclencheur = 135, .testMotContexte = &TesteLaidePourLaide, .propositions = {{626}, {734}}, .actions = {&MetsFemSgDrapeauMorpho2, &MetsDrapeauEtendu48}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Adj_Laide_N_Aide"},
    // 165: laid (135) [TesteLaidePourAider] → le (448) {MetsDrapeauMorpho2SansDrapeaux30} | aider (1549) {MetsIndPres3Sg} · certain 0 % · Conf_Adj_Laide_V_Aider
    {.noMotDeclencheur = 135, .testMot = &TesteLaidePourAider, .propositions = {{448}, {1549}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3Sg}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Adj_Laide_V_Aider"},
    // 166: leur (136) [TesteLeurPourLui] → lui (449) {MetsPluriel} · certain 0 % · Conf_Adj_Leur_Clit_Lui
    {.noMotDeclencheur = 136, .testMot = &TesteLeurPourLui, .propositions = {{449}}, .actions = {&MetsPluriel}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Adj_Leur_Clit_Lui"},
    // 167: lice (1034) [EstPrecedeDeEn] → lice (1030) · uncertain 100 % · Conf_Nom_Lisse_Nom_Lice
    {.noMotDeclencheur = 1034, .testMot = &EstPrecedeDeEn, .propositions = {{1030}}, .certitude = 0, .confiance = 100, .typeDetection = "Conf_Nom_Lisse_Nom_Lice"},
    // 168: long (137) [TesteLongPourLongtemps] + CategNom45 [EstMotTemps] → longtemps (372) · certain 50 % · Conf_Adj_Long_Adv_Longtemps
    {.noMotDeclencheur = 137, .categoriesMotsSuivants = {CategNom45}, .testMot = &TesteLongPourLongtemps, .testsMotsSuivants = {{&EstMotTemps, nullptr}}, .propositions = {{372}}, .certitude = 1, .confiance = 50, .typeDetection = "Conf_Adj_Long_Adv_Longtemps"},
    // 169: longe (1041) [TesteLongePourLongue] → long (137) · certain 100 %, options 1 · Conf_N_Longe_Adj_Longue
    {.noMotDeclencheur = 1041, .testMot = &TesteLongePourLongue, .propositions = {{137}}, .certitude = 1, .options = 1, .confiance = 100, .typeDetection = "Conf_N_Longe_Adj_Longue"},
    // 170: lord (1043) [EstFormeLord] + CategPrepositionDe [EstSuiviDeDeterminantOuNomHorsNomPropre] → lors (564) | de (645) · certain 100 % · Conf_N_Lord_NombreSing
    {.noMotDeclencheur = 1043, .categoriesMotsSuivants = {CategPrepositionDe}, .testMot = &EstFormeLord, .testsMotsSuivants = {{&EstSuiviDeDeterminantOuNomHorsNomPropre, nullptr}}, .propositions = {{564}, {645}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Lord_NombreSing"},
    // 171: lord (1043) [TesteLordPourLors] → lors (373) · uncertain 75 % · Conf_N_Lord_Adv_Lors
    {.noMotDeclencheur = 1043, .testMot = &TesteLordPourLors, .propositions = {{373}}, .certitude = 0, .confiance = 75, .typeDetection = "Conf_N_Lord_Adv_Lors"},
    // 172: lors (373) [TesteLorsPourLorsDe] + CategPrepositionDe → lors (564) | de (645) · uncertain 75 % · Conf_Adv_Lors_LPD_Lors
    {.noMotDeclencheur = 373, .categoriesMotsSuivants = {CategPrepositionDe}, .testMot = &TesteLorsPourLorsDe, .propositions = {{564}, {645}}, .certitude = 0, .confiance = 75, .typeDetection = "Conf_Adv_Lors_LPD_Lors"},
    // 173: lors (373) [TesteLorsPourLorsque] + CategConjonctionDeSubordinationQue → lorsque (469) · uncertain 75 % · Conf_LC_Lors_Conj_Lorsque
    {.noMotDeclencheur = 373, .categoriesMotsSuivants = {CategConjonctionDeSubordinationQue}, .testMot = &TesteLorsPourLorsque, .propositions = {{469}}, .certitude = 0, .confiance = 75, .typeDetection = "Conf_LC_Lors_Conj_Lorsque"},
    // 174: lui (449) [EstSingulier] + CategPronomPersonnelLe [EstFemininSingulier] → le (448) {MetsFemSg} | lui (449) · gate EstHabiletePasMax, certain 60 % · Conf_Clit_Lui_Clit_Le
    {.noMotDeclencheur = 449, .categoriesMotsSuivants = {CategPronomPersonnelLe}, .testMot = &EstSingulier, .testsMotsSuivants = {{&EstFemininSingulier, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{448}, {449}}, .actions = {&MetsFemSg}, .certitude = 1, .confiance = 60, .typeDetection = "Conf_Clit_Lui_Clit_Le"},
    // 175: lui (449) [EstSingulier] + CategPronomPersonnelLe [EstSingulierMasculinOuDrapeau2] → le (448) {MetsMascSgSansDrapeauMorpho2} | lui (449) · gate EstHabiletePasMax, uncertain 30 % · Conf_Clit_Lui_Clit_Le
    {.noMotDeclencheur = 449, .categoriesMotsSuivants = {CategPronomPersonnelLe}, .testMot = &EstSingulier, .testsMotsSuivants = {{&EstSingulierMasculinOuDrapeau2, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{448}, {449}}, .actions = {&MetsMascSgSansDrapeauMorpho2}, .certitude = 0, .confiance = 30, .typeDetection = "Conf_Clit_Lui_Clit_Le"},
    // 176: lui (449) [EstSingulier] + CategPronomPersonnelLe [EstPluriel] → le (448) {MetsPlurielMascFem} | lui (449) · gate EstHabiletePasMax, uncertain 30 % · Conf_Clit_Lui_Clit_Le
    {.noMotDeclencheur = 449, .categoriesMotsSuivants = {CategPronomPersonnelLe}, .testMot = &EstSingulier, .testsMotsSuivants = {{&EstPluriel, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{448}, {449}}, .actions = {&MetsPlurielMascFem}, .certitude = 0, .confiance = 30, .typeDetection = "Conf_Clit_Lui_Clit_Le"},
    // 177: lui (449) [EstPluriel] + CategPronomPersonnelLe [EstFemininSingulier] → le (448) {MetsFemSg} | lui (449) {MetsPluriel} · gate EstHabiletePasMax, certain 60 % · Conf_Clit_Lui_Clit_Le
    {.noMotDeclencheur = 449, .categoriesMotsSuivants = {CategPronomPersonnelLe}, .testMot = &EstPluriel, .testsMotsSuivants = {{&EstFemininSingulier, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{448}, {449}}, .actions = {&MetsFemSg, &MetsPluriel}, .certitude = 1, .confiance = 60, .typeDetection = "Conf_Clit_Lui_Clit_Le"},
    // 178: lui (449) [EstPluriel] + CategPronomPersonnelLe [EstSingulierMasculinOuDrapeau2] → le (448) {MetsMascSgSansDrapeauMorpho2} | lui (449) {MetsPluriel} · gate EstHabiletePasMax, uncertain 30 % · Conf_Clit_Lui_Clit_Le
    {.noMotDeclencheur = 449, .categoriesMotsSuivants = {CategPronomPersonnelLe}, .testMot = &EstPluriel, .testsMotsSuivants = {{&EstSingulierMasculinOuDrapeau2, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{448}, {449}}, .actions = {&MetsMascSgSansDrapeauMorpho2, &MetsPluriel}, .certitude = 0, .confiance = 30, .typeDetection = "Conf_Clit_Lui_Clit_Le"},
    // 179: lui (449) [EstPluriel] + CategPronomPersonnelLe [EstPluriel] → le (448) {MetsPlurielMascFem} | lui (449) {MetsPluriel} · gate EstHabiletePasMax, uncertain 30 % · Conf_Clit_Lui_Clit_Le
    {.noMotDeclencheur = 449, .categoriesMotsSuivants = {CategPronomPersonnelLe}, .testMot = &EstPluriel, .testsMotsSuivants = {{&EstPluriel, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{448}, {449}}, .actions = {&MetsPlurielMascFem, &MetsPluriel}, .certitude = 0, .confiance = 30, .typeDetection = "Conf_Clit_Lui_Clit_Le"},
    // 180: luire (1713) [TesteLuirePourLui] → lui (449) · certain 0 % · Conf_V_Luire_Clit_Lui
    {.noMotDeclencheur = 1713, .testMot = &TesteLuirePourLui, .propositions = {{449}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Luire_Clit_Lui"},
    // 181: magner (1715) [TesteMagnerPourManger] → manger (1717) · uncertain 85 %, options 2 · Conf_V_Magner_V_Manger
    {.noMotDeclencheur = 1715, .testMot = &TesteMagnerPourManger, .propositions = {{1717}}, .certitude = 0, .options = 2, .confiance = 85, .typeDetection = "Conf_V_Magner_V_Manger"},
    // 182: mai (1048) [TesteMaiPourMais] → mais (470) · gate EstHabiletePasMax, uncertain 70 % · Conf_N_Mai_Conj_Mais
    {.noMotDeclencheur = 1048, .testMotContexte = &TesteMaiPourMais, .testReglages = &EstHabiletePasMax, .propositions = {{470}}, .certitude = 0, .confiance = 70, .typeDetection = "Conf_N_Mai_Conj_Mais"},
    // 183: mais (470) [TesteMaisPourMon] → mon (493) {MetsPlurielMascFem} · gate EstHabiletePasMax, uncertain 50 % · Conf_Conj_Mais_D_Mon
    {.noMotDeclencheur = 470, .testMot = &TesteMaisPourMon, .testReglages = &EstHabiletePasMax, .propositions = {{493}}, .actions = {&MetsPlurielMascFem}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_Conj_Mais_D_Mon"},
    // 184: mais (470) [TesteMaisPourMais] → maïs (1052) · uncertain 70 % · Conf_Conj_Mais_N_Mais
    {.noMotDeclencheur = 470, .testMot = &TesteMaisPourMais, .propositions = {{1052}}, .certitude = 0, .confiance = 70, .typeDetection = "Conf_Conj_Mais_N_Mais"},
    // 392: mais (470) [TesteMaisPourMet] → mettre (1725) {MetsIndPres3Sg} · uncertain 85 % · Conf_V_Mettre_Conj_Mais (a row of ours)
    {.noMotDeclencheur = 470, .testMot = &TesteMaisPourMet, .propositions = {{1725}}, .actions = {&MetsIndPres3Sg}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_V_Mettre_Conj_Mais"},
    // 185: mal (375) [TesteMalPourMalentendu] + CategParticipePasse208 [EstEntenduMasculin] → malentendu (1059) · certain 100 % · Conf_N_malentendu_Adv_mal_V_entendu
    {.noMotDeclencheur = 375, .categoriesMotsSuivants = {CategParticipePasse208}, .testMot = &TesteMalPourMalentendu, .testsMotsSuivants = {{&EstEntenduMasculin, nullptr}}, .propositions = {{1059}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_malentendu_Adv_mal_V_entendu"},
    // 186: marchand (1066) [TesteMarchandPourMarcher] → marcher (1719) {MetsParticipePresent} · gate EstHabiletePasMax, uncertain 0 % · Conf_N_Marchand_V_Marcher
    {.noMotDeclencheur = 1066, .testMot = &TesteMarchandPourMarcher, .testReglages = &EstHabiletePasMax, .propositions = {{1719}}, .actions = {&MetsParticipePresent}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_Marchand_V_Marcher"},
    // 187: marcher (1719) [TesteMarcherPourMarche] → marché (1067) · certain 50 % · Conf_V_Marcher_N_Marchay
    {.noMotDeclencheur = 1719, .testMot = &TesteMarcherPourMarche, .propositions = {{1067}}, .certitude = 1, .confiance = 50, .typeDetection = "Conf_V_Marcher_N_Marchay"},
    // 188: marier (1720) [TesteMarierPourMari] → mari (1070) · uncertain 0 % · Conf_V_Marier_N_Mari1
    {.noMotDeclencheur = 1720, .testMot = &TesteMarierPourMari, .propositions = {{1070}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_V_Marier_N_Mari1"},
    // 189: me (450) [EstDrapeau2SansPronomSujetAGauche] + CategVerbe [EstEstSuiviDeNomAccorde] → mon (493) {MetsPlurielMascFem} · gate EstHabiletePasMax, uncertain 50 % · Conf_M_Est_Mes
    {.noMotDeclencheur = 450, .categoriesMotsSuivants = {CategVerbe}, .testMot = &EstDrapeau2SansPronomSujetAGauche, .testsMotsSuivants = {{&EstEstSuiviDeNomAccorde, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{493}}, .actions = {&MetsPlurielMascFem}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_M_Est_Mes"},
    // 190: me (450) [EstDrapeau2SansPronomSujetAGauche] + CategVerbe [EstAvoirIndPres2Ou3SgSuiviDeNom] → mon (493) {MetsFemSg} · gate EstHabiletePasMax, uncertain 50 % · Conf_M_AOuAs_Ma
    {.noMotDeclencheur = 450, .categoriesMotsSuivants = {CategVerbe}, .testMot = &EstDrapeau2SansPronomSujetAGauche, .testsMotsSuivants = {{&EstAvoirIndPres2Ou3SgSuiviDeNom, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{493}}, .actions = {&MetsFemSg}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_M_AOuAs_Ma"},
    // 191: mer (1077) [TesteMerPourMere] → mère (1081) · gate EstHabiletePasMax, certain 100 % · Conf_N_Mer_N_Mere
    {.noMotDeclencheur = 1077, .testMot = &TesteMerPourMere, .testReglages = &EstHabiletePasMax, .propositions = {{1081}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Mer_N_Mere"},
    // 192: mètre (1082) [TesteMetrePourMettre] → mettre (1725) {MetsInfinitif} · certain 100 % · Conf_N_Metre_V_Mettre
    {.noMotDeclencheur = 1082, .testMot = &TesteMetrePourMettre, .propositions = {{1725}}, .actions = {&MetsInfinitif}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Metre_V_Mettre"},
    // 193: mettre (1725) [TesteMettrePourMais] → mais (470) · gate EstHabiletePasMax, uncertain 50 % · Conf_V_Mettre_Conj_Mais
    {.noMotDeclencheur = 1725, .testMot = &TesteMettrePourMais, .testReglages = &EstHabiletePasMax, .propositions = {{470}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_V_Mettre_Conj_Mais"},
    // 194: mettre (1725) [TesteMettrePourMets] → mets (1083) · uncertain 0 % · Conf_V_Mettre_Nom_Mets
    {.noMotDeclencheur = 1725, .testMot = &TesteMettrePourMets, .propositions = {{1083}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_V_Mettre_Nom_Mets"},
    // 195: moi (1101) [TesteMoiPourMois] → mois (1102) · certain 90 % · Conf_N_Moi_N_Mois
    {.noMotDeclencheur = 1101, .testMot = &TesteMoiPourMois, .propositions = {{1102}}, .certitude = 1, .confiance = 90, .typeDetection = "Conf_N_Moi_N_Mois"},
    // 196: mois (1102) [TesteMoisPourMoins] → moins (382) · uncertain 0 % · Conf_N_Mois_Adv_Moins
    {.noMotDeclencheur = 1102, .testMot = &TesteMoisPourMoins, .propositions = {{382}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_Mois_Adv_Moins"},
    // 197: mois (1102) [TesteMoisPourMoi] → moi (451) · certain 100 % · Conf_N_Mois_Clit_Moi
    {.noMotDeclencheur = 1102, .testMot = &TesteMoisPourMoi, .propositions = {{451}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Mois_Clit_Moi"},
    // 198: mollet (151) [EstFeminin] → molette (1105) · certain 70 % · Conf_Adj_Mollet_N_Molette
    {.noMotDeclencheur = 151, .testMot = &EstFeminin, .propositions = {{1105}}, .certitude = 1, .confiance = 70, .typeDetection = "Conf_Adj_Mollet_N_Molette"},
    // 199: molette (1105) → mollet (151) · certain 70 %, options 1 · Conf_N_Molette_Adj_Mollet
    {.noMotDeclencheur = 1105, .propositions = {{151}}, .certitude = 1, .options = 1, .confiance = 70, .typeDetection = "Conf_N_Molette_Adj_Mollet"},
    // 200: mon (493) [TesteMonPourMeAvoir] → me (450) {MetsDrapeauMorpho2SansDrapeaux30} | avoir (1569) {MetsIndPres3SgAuxiliaire} · gate EstHabiletePasMax, uncertain 0 %, options 4 · Conf_Ma_M_A
    {.noMotDeclencheur = 493, .testMot = &TesteMonPourMeAvoir, .testReglages = &EstHabiletePasMax, .propositions = {{450}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3SgAuxiliaire}, .certitude = 0, .options = 4, .confiance = 0, .typeDetection = "Conf_Ma_M_A"},
    // 201: mon (493) [TesteMonPourMeAvoirOnt] → me (450) {MetsDrapeauMorpho2SansDrapeaux30} | avoir (1569) {MetsIndPres3PlAuxiliaire} · gate EstHabiletePasMax, uncertain 0 %, options 20 · Conf_Mon_M_Ont
    {.noMotDeclencheur = 493, .testMot = &TesteMonPourMeAvoirOnt, .testReglages = &EstHabiletePasMax, .propositions = {{450}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3PlAuxiliaire}, .certitude = 0, .options = 20, .confiance = 0, .typeDetection = "Conf_Mon_M_Ont"},
    // 202: mon (493) [TesteMonPourMeEtre] → me (450) {MetsDrapeauMorpho2SansDrapeaux30} | être (1671) {MetsIndPres3Sg} · gate EstHabiletePasMax, uncertain 0 % · Conf_Mes_M_Est
    {.noMotDeclencheur = 493, .testMot = &TesteMonPourMeEtre, .testReglages = &EstHabiletePasMax, .propositions = {{450}, {1671}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3Sg}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Mes_M_Est"},
    // 203: mon (493) [TesteMonPourMais] → mais (470) · gate EstHabiletePasMax, uncertain 50 % · Conf_D_Mon_Conj_Mais
    {.noMotDeclencheur = 493, .testMot = &TesteMonPourMais, .testReglages = &EstHabiletePasMax, .propositions = {{470}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_D_Mon_Conj_Mais"},
    // 393: mon (493) [TesteMesPourMet] → mettre (1725) {MetsIndPres3Sg} · uncertain 85 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 493, .testMot = &TesteMesPourMet, .propositions = {{1725}}, .actions = {&MetsIndPres3Sg}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_HomoGeneral"},
    // 204: montrer (1729) [TesteMontrerPourMontant] → montant (1111) · uncertain 100 % · Conf_V_Montrer_N_Montant
    {.noMotDeclencheur = 1729, .testMot = &TesteMontrerPourMontant, .propositions = {{1111}}, .certitude = 0, .confiance = 100, .typeDetection = "Conf_V_Montrer_N_Montant"},
    // 205: mont (1110) [TesteMontPourMeAvoir] → me (450) {MetsDrapeauMorpho2SansDrapeaux30} | avoir (1569) {MetsIndPres3PlAuxiliaire} · gate EstHabiletePasMax, uncertain 0 %, options 4 · Conf_N_Mont_Clit_Me
    {.noMotDeclencheur = 1110, .testMot = &TesteMontPourMeAvoir, .testReglages = &EstHabiletePasMax, .propositions = {{450}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3PlAuxiliaire}, .certitude = 0, .options = 4, .confiance = 0, .typeDetection = "Conf_N_Mont_Clit_Me"},
    // 206: mouvoir (1731) [TesteMouvoirPourMOuvr] → me (450) {MetsDrapeauMorpho2SansDrapeaux30} | ouvrir (1746) {MetsIndPres2Pl} · certain 100 % · Conf_V_Mouvoir_Clit_Me
    {.noMotDeclencheur = 1731, .testMot = &TesteMouvoirPourMOuvr, .propositions = {{450}, {1746}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres2Pl}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Mouvoir_Clit_Me"},
    // 207: mur (1118) [TesteMurPourMurAdjectif] → mûr (155) · certain 75 %, options 1 · Conf_N_Mur_Adj_Mur
    {.noMotDeclencheur = 1118, .testMot = &TesteMurPourMurAdjectif, .propositions = {{155}}, .certitude = 1, .options = 1, .confiance = 75, .typeDetection = "Conf_N_Mur_Adj_Mur"},
    // 208: na (530) [TesteNaPourNeA] → ne (385) {MetsDrapeauMorpho2SansDrapeaux30} | avoir (1569) {MetsIndPres3Sg} · certain 0 % · Conf_Interj_Na_Adv_Ne
    {.noMotDeclencheur = 530, .testMot = &TesteNaPourNeA, .propositions = {{385}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3Sg}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Interj_Na_Adv_Ne"},
    // 209: na (530) [TesteNaPourA] → avoir (1569) {MetsIndPres3Sg} · certain 100 % · Conf_Interj_Na_V_Avoir
    {.noMotDeclencheur = 530, .testMot = &TesteNaPourA, .propositions = {{1569}}, .actions = {&MetsIndPres3Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Interj_Na_V_Avoir"},
    // 210: ne (385) [EstFormeElidee] + CategPronomPersonnelY → ni (472) · gate EstHabiletePasMax, uncertain 40 % · Conf_Adv_Ne_Conj_Ni
    {.noMotDeclencheur = 385, .categoriesMotsSuivants = {CategPronomPersonnelY}, .testMot = &EstFormeElidee, .testReglages = &EstHabiletePasMax, .propositions = {{472}}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_Adv_Ne_Conj_Ni"},
    // 371: ni (472) [TesteNiPourNe] + CategPronomPersonnelY → ne (385) {MetsDrapeauMorpho2SansDrapeaux30} | y (459) · gate EstHabiletePasMax, certain 60 % · Conf_Conj_Ni_Adv_Ne (a row of ours)
    {.noMotDeclencheur = 472, .categoriesMotsSuivants = {CategPronomPersonnelY}, .testMot = &TesteNiPourNe, .testReglages = &EstHabiletePasMax, .propositions = {{385}, {459}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30}, .certitude = 1, .confiance = 60, .typeDetection = "Conf_Conj_Ni_Adv_Ne"},
    // 211: ni (472) → ne (385) {MetsDrapeauMorpho2SansDrapeaux30} | y (459) · gate EstHabiletePasMax, certain 60 % · Conf_Conj_Ni_Adv_Ne
    {.noMotDeclencheur = 472, .testReglages = &EstHabiletePasMax, .propositions = {{385}, {459}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30}, .certitude = 1, .confiance = 60, .typeDetection = "Conf_Conj_Ni_Adv_Ne"},
    // 212: n’importe quel (494) [TesteNImporteQuelPourLequel] → n’importe lequel (1511) · gate EstHabiletePasMax, uncertain 85 %, options 1 · Conf_D_NImporteQuel_Pron_NImporteLequel
    {.noMotDeclencheur = 494, .testMot = &TesteNImporteQuelPourLequel, .testReglages = &EstHabiletePasMax, .propositions = {{1511}}, .certitude = 0, .options = 1, .confiance = 85, .typeDetection = "Conf_D_NImporteQuel_Pron_NImporteLequel"},
    // 213: Noëlle (721) [TesteNoellePourNoel] → Noël (1124) · certain 100 % · Conf_NP_Noelle_N_NoelMasc
    {.noMotDeclencheur = 721, .testMot = &TesteNoellePourNoel, .propositions = {{1124}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_NP_Noelle_N_NoelMasc"},
    // 214: non (387) [TesteNonPourNeAvoir] → ne (385) {MetsDrapeauMorpho2SansDrapeaux30} | avoir (1569) {MetsIndPres3Pl} · uncertain 0 % · Conf_Adv_Non_Adv_Ne
    {.noMotDeclencheur = 387, .testMot = &TesteNonPourNeAvoir, .propositions = {{385}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3Pl}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Adv_Non_Adv_Ne"},
    // 215: non (387) [TesteNonPourNom] → nom (1125) · certain 100 % · Conf_Adv_Non_Nom_Nom
    {.noMotDeclencheur = 387, .testMot = &TesteNonPourNom, .propositions = {{1125}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Adv_Non_Nom_Nom"},
    // 216: notre (495) [TesteNotrePourNotrePronom] → nôtre (1485) · certain 75 % · Conf_D_Notre_PronPoss_Notre
    {.noMotDeclencheur = 495, .testMot = &TesteNotrePourNotrePronom, .propositions = {{1485}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_D_Notre_PronPoss_Notre"},
    // 217: nôtre (1485) [TesteNotrePourNotreDeterminant] → notre (495) · certain 50 % · Conf_PronPoss_Notre_D_Notre
    {.noMotDeclencheur = 1485, .testMot = &TesteNotrePourNotreDeterminant, .propositions = {{495}}, .certitude = 1, .confiance = 50, .typeDetection = "Conf_PronPoss_Notre_D_Notre"},
    // 218: nous (1411) [TesteNousPourVous] → vous (1415) · certain 100 % · Conf_PPS_Nous_Vous
    {.noMotDeclencheur = 1411, .testMot = &TesteNousPourVous, .propositions = {{1415}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_PPS_Nous_Vous"},
    // 219: ns (1412) [TesteNousPourVous] → vs (1416) · certain 100 % · Conf_PPS_Nous_Vous
    {.noMotDeclencheur = 1412, .testMot = &TesteNousPourVous, .propositions = {{1416}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_PPS_Nous_Vous"},
    // 220: o (597) [TesteOPourOInterjection] → ô (531) · certain 100 % · Conf_Lettre_O_Interj_O
    {.noMotDeclencheur = 597, .testMot = &TesteOPourOInterjection, .propositions = {{531}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Lettre_O_Interj_O"},
    // 221: on (1413) [TesteOnPourOntSelonContexte] → avoir (1569) {MetsIndPres3Pl} · uncertain 60 % · Conf_PPS_On_V_Avoir
    {.noMotDeclencheur = 1413, .testMot = &TesteOnPourOntSelonContexte, .propositions = {{1569}}, .actions = {&MetsIndPres3Pl}, .certitude = 0, .confiance = 60, .typeDetection = "Conf_PPS_On_V_Avoir"},
    // 222: on (1413) [TesteOnPourOnt] → avoir (1569) {MetsIndPres3Pl} · uncertain 60 %, options 4 · Conf_PPS_On_V_Avoir
    {.noMotDeclencheur = 1413, .testMot = &TesteOnPourOnt, .propositions = {{1569}}, .actions = {&MetsIndPres3Pl}, .certitude = 0, .options = 4, .confiance = 60, .typeDetection = "Conf_PPS_On_V_Avoir"},
    // 223: ou (474) [TesteOuPourOuOu] → où (391) / où (1515) · certain 0 % · Conf_Conj_Ou_Adv_Ou_Pron_Ou
    {.noMotDeclencheur = 474, .testMotContexte = &TesteOuPourOuOu, .propositions = {{391, 1515}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Conj_Ou_Adv_Ou_Pron_Ou"},
    // 224: ou (474) [TesteOuPourOuPronom] → où (1515) · certain 100 % · Conf_Conj_Ou_Pron_Ou
    {.noMotDeclencheur = 474, .testMotContexte = &TesteOuPourOuPronom, .propositions = {{1515}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Conj_Ou_Pron_Ou"},
    // 225: où (391) [TesteOuPourOuConjonction] → ou (474) · uncertain 0 % · Conf_Adv_Ou_Conj_Ou
    {.noMotDeclencheur = 391, .testMotContexte = &TesteOuPourOuConjonction, .propositions = {{474}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Adv_Ou_Conj_Ou"},
    // 226: Pa (15) [TestePaPourPas] → pas (271) · uncertain 50 % · Conf_Abrev_Pa_AdvNeg_Pas
    {.noMotDeclencheur = 15, .testMot = &TestePaPourPas, .propositions = {{271}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_Abrev_Pa_AdvNeg_Pas"},
    // 227: pale (1154) → pâle (170) · certain 100 % · Conf_N_Pale_Adj_Pale
    {.noMotDeclencheur = 1154, .propositions = {{170}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Pale_Adj_Pale"},
    // 228: palier (1155) [TestePalierPourPallier] → pallier (1747) {MetsInfinitif} · certain 100 % · Conf_N_Palier_V_Pallier
    {.noMotDeclencheur = 1155, .testMot = &TestePalierPourPallier, .propositions = {{1747}}, .actions = {&MetsInfinitif}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Palier_V_Pallier"},
    // 229: pallier (1747) [EstInfinitif] → palier (1155) · certain 100 % · Conf_V_Pallier_N_Palier
    {.noMotDeclencheur = 1747, .testMot = &EstInfinitif, .propositions = {{1155}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Pallier_N_Palier"},
    // 230: par (1161) [TesteParPourPart] → part (1166) · uncertain 0 % · Conf_Nom_Par_N_Part
    {.noMotDeclencheur = 1161, .testMot = &TesteParPourPart, .propositions = {{1166}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Nom_Par_N_Part"},
    // 231: par (1461) + CategPronomDemonstratifCe [EstSuiviDeQue] → parce (555) · gate EstHabiletePasMax, uncertain 20 % · Conf_Prep_Par_LConj_Parce
    {.noMotDeclencheur = 1461, .categoriesMotsSuivants = {CategPronomDemonstratifCe}, .testsMotsSuivants = {{&EstSuiviDeQue, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{555}}, .certitude = 0, .confiance = 20, .typeDetection = "Conf_Prep_Par_LConj_Parce"},
    // 375: par (1461) [TesteParPourParceCausal] + CategPronomDemonstratifCe [EstQueCausalApresCe] → parce (555) · certain 100 % · Conf_Prep_Par_LConj_Parce (a row of ours)
    {.noMotDeclencheur = 1461, .categoriesMotsSuivants = {CategPronomDemonstratifCe}, .testMot = &TesteParPourParceCausal, .testsMotsSuivants = {{&EstQueCausalApresCe, nullptr}}, .propositions = {{555}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Prep_Par_LConj_Parce"},
    // 385: par (1461) [TesteParPourPars] → partir (1750) {MetsIndPres1Sg} · certain 100 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 1461, .testMot = &TesteParPourPars, .propositions = {{1750}}, .actions = {&MetsIndPres1Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_HomoGeneral"},
    // 232: parce (555) [TesteParcePourParCe] → par (1461) | ce (1392) · gate EstHabiletePasMaxOuMinSelonOption, uncertain 50 % · Conf_LConj_Parce_Prep_Par
    {.noMotDeclencheur = 555, .testMot = &TesteParcePourParCe, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{1461}, {1392}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_LConj_Parce_Prep_Par"},
    // 233: pat (174) [EstSansMajusculeHorsDebutDePhrase] → par (1461) · certain 85 % · Conf_Adj_Pat_Prep_Par
    {.noMotDeclencheur = 174, .testMot = &EstSansMajusculeHorsDebutDePhrase, .propositions = {{1461}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_Adj_Pat_Prep_Par"},
    // 234: pêcher (1753) [TestePecherPourPeche] → péché (1174) · certain 0 % · Conf_V_Pecher_N_Peche_SensVice
    {.noMotDeclencheur = 1753, .testMot = &TestePecherPourPeche, .propositions = {{1174}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Pecher_N_Peche_SensVice"},
    // 235: pénitencier (1177) → pénitentiaire (178) · uncertain 100 % · Conf_N_Penitencier_Adj_Penitentiaire
    {.noMotDeclencheur = 1177, .propositions = {{178}}, .certitude = 0, .confiance = 100, .typeDetection = "Conf_N_Penitencier_Adj_Penitentiaire"},
    // 236: peu (403) [TestePeuPourPeutEtre] + CategVerbe [EstEtreInfinitifHorsAuxiliaire] → peut-être (404) · certain 75 % · Conf_Adv_Peu_Adv_PeutEtre
    {.noMotDeclencheur = 403, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TestePeuPourPeutEtre, .testsMotsSuivants = {{&EstEtreInfinitifHorsAuxiliaire, nullptr}}, .propositions = {{404}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_Adv_Peu_Adv_PeutEtre"},
    // 237: peu (403) [TestePeuPourPouvoir] → pouvoir (1771) {MetsIndPres3SgPrecision11} · gate EstHabiletePasMax, uncertain 40 % · Conf_Adv_Peu_V_Pouvoir
    {.noMotDeclencheur = 403, .testMot = &TestePeuPourPouvoir, .testReglages = &EstHabiletePasMax, .propositions = {{1771}}, .actions = {&MetsIndPres3SgPrecision11}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_Adv_Peu_V_Pouvoir"},
    // 238: peu (403) [TestePeuPourPouvoirSur] → pouvoir (1771) {MetsIndPres3SgPrecision11Drapeau48} · certain 100 % · Conf_Adv_Peu_V_Pouvoir
    {.noMotDeclencheur = 403, .testMot = &TestePeuPourPouvoirSur, .propositions = {{1771}}, .actions = {&MetsIndPres3SgPrecision11Drapeau48}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Adv_Peu_V_Pouvoir"},
    // 239: plain (1194) [TestePlainPourPlaindre] → plaindre (1760) {MetsParticipePasse205MascSg} · certain 100 %, options 32 · Conf_N_Plain_V_Plaindre
    {.noMotDeclencheur = 1194, .testMot = &TestePlainPourPlaindre, .propositions = {{1760}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 1, .options = 32, .confiance = 100, .typeDetection = "Conf_N_Plain_V_Plaindre"},
    // 240: plaire (1761) [TestePlairePourPlus] → plus (262) · certain 100 % · Conf_Plu_Plus
    {.noMotDeclencheur = 1761, .testMot = &TestePlairePourPlus, .propositions = {{262}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Plu_Plus"},
    // 241: plaire (1761) [TestePlairePourPlusSelonAccord] → plus (262) / plus (272) / plus (559) · gate EstHabiletePasMax, certain 0 % · Conf_Plu_Plus
    {.noMotDeclencheur = 1761, .testMot = &TestePlairePourPlusSelonAccord, .testReglages = &EstHabiletePasMax, .propositions = {{262, 272, 559}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Plu_Plus"},
    // 370: plus (262) [TestePlusPourPlutot] + CategAdverbe35 [EstMotTotAvantParticipe] → plutôt (405) · certain 100 % · Conf_Adv_Plutot_AdvCompar_Plus (a row of ours)
    {.noMotDeclencheur = 262, .categoriesMotsSuivants = {CategAdverbe35}, .testMot = &TestePlusPourPlutot, .testsMotsSuivants = {{&EstMotTotAvantParticipe, nullptr}}, .propositions = {{405}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Adv_Plutot_AdvCompar_Plus"},
    // 242: plutôt (405) [TestePlutotPourPlusTot] → plus (262) | tôt (432) · gate EstHabiletePasMax, uncertain 40 % (certain 100 % before a «que» of time, ours) · Conf_Adv_Plutot_AdvCompar_Plus
    {.noMotDeclencheur = 405, .testMot = &TestePlutotPourPlusTot, .testReglages = &EstHabiletePasMax, .propositions = {{262}, {432}}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_Adv_Plutot_AdvCompar_Plus"},
    // 243: pondre (1767) [TestePondrePourPont] → pont (1206) · certain 85 % · Conf_V_Pondre_N_Pont
    {.noMotDeclencheur = 1767, .testMot = &TestePondrePourPont, .propositions = {{1206}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_V_Pondre_N_Pont"},
    // 244: pourquoi (268) [TestePourquoiPourPourQuoi] → pour (1466) | quoi (1483) / quoi (1489) · uncertain 0 % · Conf_AdvInter_Pourquoi_Prep_Pour
    {.noMotDeclencheur = 268, .testMot = &TestePourquoiPourPourQuoi, .propositions = {{1466}, {1483, 1489}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_AdvInter_Pourquoi_Prep_Pour"},
    // 245: pourvoir (1770) [TestePourvoirPourPouvoir] → pouvoir (1771) {MetsInfinitif} · certain 75 % · Conf_V_Pourvoir_V_Pouvoir
    {.noMotDeclencheur = 1770, .testMot = &TestePourvoirPourPouvoir, .propositions = {{1771}}, .actions = {&MetsInfinitif}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_V_Pourvoir_V_Pouvoir"},
    // 246: pouvoir (1771) [TestePouvoirPourPeutEtre] + CategVerbe [EstEtreInfinitifHorsAuxiliaire] → peut-être (404) · certain 50 % · Conf_V_Pouvoir_Adv_PeutEtre
    {.noMotDeclencheur = 1771, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TestePouvoirPourPeutEtre, .testsMotsSuivants = {{&EstEtreInfinitifHorsAuxiliaire, nullptr}}, .propositions = {{404}}, .certitude = 1, .confiance = 50, .typeDetection = "Conf_V_Pouvoir_Adv_PeutEtre"},
    // 247: pouvoir (1771) [TestePouvoirPourPuisque] + CategConjonctionDeSubordinationQue → puisque (478) · gate EstHabiletePasMax, uncertain 75 % · Conf_V_Pouvoir_Conj_Puisque
    {.noMotDeclencheur = 1771, .categoriesMotsSuivants = {CategConjonctionDeSubordinationQue}, .testMot = &TestePouvoirPourPuisque, .testReglages = &EstHabiletePasMax, .propositions = {{478}}, .certitude = 0, .confiance = 75, .typeDetection = "Conf_V_Pouvoir_Conj_Puisque"},
    // 248: pouvoir (1771) [TestePouvoirPourPeu] → peu (403) / peu (1517) / peu (1185) · uncertain 40 % · Conf_V_Pouvoir_Adv_Peu_Pron_Peu_N_Peu
    {.noMotDeclencheur = 1771, .testMot = &TestePouvoirPourPeu, .propositions = {{403, 1517, 1185}}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_V_Pouvoir_Adv_Peu_Pron_Peu_N_Peu"},
    // 249: pouvoir (1771) [TestePouvoirPourPeuDe] → peu (558) · certain 50 % · Conf_V_Pouvoir_LD_Peu
    {.noMotDeclencheur = 1771, .testMot = &TestePouvoirPourPeuDe, .propositions = {{558}}, .certitude = 1, .confiance = 50, .typeDetection = "Conf_V_Pouvoir_LD_Peu"},
    // 250: précéder (1772) [always false] → précédent (189) · certain 50 % · Conf_V_Precedere_Adj_Precedent
    {.noMotDeclencheur = 1772, .testMot = &TesteMotToujoursFaux, .propositions = {{189}}, .certitude = 1, .confiance = 50, .typeDetection = "Conf_V_Precedere_Adj_Precedent"},
    // 251: prendre (1774) [TestePrendrePourPrier] → prier (1776) {MetsIndPres12Sg} · certain 0 % · Conf_V_Prendre_V_Prier
    {.noMotDeclencheur = 1774, .testMot = &TestePrendrePourPrier, .propositions = {{1776}}, .actions = {&MetsIndPres12Sg}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_V_Prendre_V_Prier"},
    // 252: prendre (1774) [TestePrendrePourPrix] → prix (1224) · certain 85 % · Conf_V_Prendre_N_Prix
    {.noMotDeclencheur = 1774, .testMotContexte = &TestePrendrePourPrix, .propositions = {{1224}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_V_Prendre_N_Prix"},
    // 253: près (407) [TestePresPourPret] → prêt (191) · uncertain 0 % · Conf_Adv_Pres_Adj_Pret
    {.noMotDeclencheur = 407, .testMot = &TestePresPourPret, .propositions = {{191}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Adv_Pres_Adj_Pret"},
    // 254: prêt (191) [EstSuiviDeDe] → près (589) · gate EstHabiletePasMax, certain 75 % · Conf_Adj_Pret_LP_Pres
    {.noMotDeclencheur = 191, .testMot = &EstSuiviDeDe, .testReglages = &EstHabiletePasMax, .propositions = {{589}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_Adj_Pret_LP_Pres"},
    // 255: prêt (191) [TestePretPourPres] → près (407) · uncertain 0 % · Conf_Adj_Pret_Adv_Pres
    {.noMotDeclencheur = 191, .testMot = &TestePretPourPres, .propositions = {{407}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Adj_Pret_Adv_Pres"},
    // 256: prier (1776) [TestePrierPourPris] → prendre (1774) {MetsParticipePasse205MascSg} · certain 60 % · Conf_Prie_Pris
    {.noMotDeclencheur = 1776, .testMot = &TestePrierPourPris, .propositions = {{1774}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 1, .confiance = 60, .typeDetection = "Conf_Prie_Pris"},
    // 257: prote (1228) [TesteProtePourPorter] → porter (1768) {MetsIndPres3Sg} · uncertain 100 % · Conf_N_Prote_V_Porter
    {.noMotDeclencheur = 1228, .testMot = &TesteProtePourPorter, .propositions = {{1768}}, .actions = {&MetsIndPres3Sg}, .certitude = 0, .confiance = 100, .typeDetection = "Conf_N_Prote_V_Porter"},
    // 258: P.-S. (1478) [TestePSPourPas] → pas (271) · certain 100 % · Conf_Pres_PS_AdvNeg_Pas
    {.noMotDeclencheur = 1478, .testMot = &TestePSPourPas, .propositions = {{271}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Pres_PS_AdvNeg_Pas"},
    // 259: quand (413) [TesteQuandPourQueEn] → que (1481) | en (447) · gate EstHabiletePasMax, uncertain 65 % · Conf_Adv_Quand_PronInter_Que
    {.noMotDeclencheur = 413, .testMotContexte = &TesteQuandPourQueEn, .testReglages = &EstHabiletePasMax, .propositions = {{1481}, {447}}, .certitude = 0, .confiance = 65, .typeDetection = "Conf_Adv_Quand_PronInter_Que"},
    // 260: quant (590) + CategConjonctionDeSubordinationQue → quand (479) · gate EstRegionQuebecEtHabiletePasMax, uncertain 65 % · Conf_LP_Quant_Conj_Quand
    {.noMotDeclencheur = 590, .categoriesMotsSuivants = {CategConjonctionDeSubordinationQue}, .testReglages = &EstRegionQuebecCanadaEtHabiletePasMax, .propositions = {{479}}, .certitude = 0, .confiance = 65, .typeDetection = "Conf_LP_Quant_Conj_Quand"},
    // 261: quant (590) [TesteQuantPourQuand] → quand (479) / quand (413) · uncertain 65 % · Conf_LP_Quant_Conj_Quand_Adv_Quand
    {.noMotDeclencheur = 590, .testMot = &TesteQuantPourQuand, .propositions = {{479, 413}}, .certitude = 0, .confiance = 65, .typeDetection = "Conf_LP_Quant_Conj_Quand_Adv_Quand"},
    // 262: que (1487) [TesteQuePourQuiRelatif] → qui (1488) · gate EstRegionNonQuebecEtHabiletePasMax, uncertain 0 % · Conf_PronRel_Que_PronRel_Qui
    {.noMotDeclencheur = 1487, .testMot = &TesteQuePourQuiRelatif, .testReglages = &EstRegionAutreEtHabiletePasMax, .propositions = {{1488}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_PronRel_Que_PronRel_Qui"},
    // 263: que (480) [EstFormeElidee] + CategPronomPersonnelEn → quand (479) / quand (413) / quand (540) · uncertain 35 % · Conf_QuEn_Quand
    {.noMotDeclencheur = 480, .categoriesMotsSuivants = {CategPronomPersonnelEn}, .testMot = &EstFormeElidee, .propositions = {{479, 413, 540}}, .certitude = 0, .confiance = 35, .typeDetection = "Conf_QuEn_Quand"},
    // 264: que (480) [EstElideSansConjonctionTelAGauche] + CategPronomPersonnel113 [EstIlFemininApresQueExclamatif2] → quel (507) / quel (508) · certain 0 %, options 1 · Conf_QuElle_Quelle
    {.noMotDeclencheur = 480, .categoriesMotsSuivants = {CategPronomPersonnel113}, .testMot = &EstElideSansConjonctionTelAGauche, .testsMotsSuivants = {{&EstIlFemininApresQueExclamatif2, nullptr}}, .propositions = {{507, 508}}, .certitude = 1, .options = 1, .confiance = 0, .typeDetection = "Conf_QuElle_Quelle"},
    // 265: que (480) [EstElideSansConjonctionTelAGauche] + CategPronomPersonnel113 [EstIlFemininApresQueExclamatif] → quel (22) · certain 0 %, options 1 · Conf_QuElle_Quelle
    {.noMotDeclencheur = 480, .categoriesMotsSuivants = {CategPronomPersonnel113}, .testMot = &EstElideSansConjonctionTelAGauche, .testsMotsSuivants = {{&EstIlFemininApresQueExclamatif, nullptr}}, .propositions = {{22}}, .certitude = 1, .options = 1, .confiance = 0, .typeDetection = "Conf_QuElle_Quelle"},
    // 266: que (480) [TesteQuePourQuel] + CategPronomPersonnel113 [EstPronomIlFeminin] → quel (21) · certain 75 % · Conf_Conj_Que_AdjExclam_Quel
    {.noMotDeclencheur = 480, .categoriesMotsSuivants = {CategPronomPersonnel113}, .testMot = &TesteQuePourQuel, .testsMotsSuivants = {{&EstPronomIlFeminin, nullptr}}, .propositions = {{21}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_Conj_Que_AdjExclam_Quel"},
    // 267: que (480) + CategVerbe [EstInd3Sg] + CategPronomDemonstratifCe + CategDeterminantInterrogatifQuel [EstQuelMarqueApresEtreSuivi] → qu’est-ce que (1479) / qu’est-ce que (265) {MetsDrapeauMorpho2SansDrapeaux30} | il (1408) {MetsFemSaufNom} · certain 100 %, options 1 · Conf_V_Etre_Adv_EstCeQue_Pron_IL
    {.noMotDeclencheur = 480, .categoriesMotsSuivants = {CategVerbe, CategPronomDemonstratifCe, CategDeterminantInterrogatifQuel}, .testsMotsSuivants = {{&EstInd3Sg, nullptr}, {nullptr, nullptr}, {&EstQuelMarqueApresEtreSuivi, nullptr}}, .propositions = {{1479, 265}, {1408}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsFemSaufNom}, .certitude = 1, .options = 1, .confiance = 100, .typeDetection = "Conf_V_Etre_Adv_EstCeQue_Pron_IL"},
    // 268: que (480) [TesteQuePourQui] + CategPronomPersonnel113 [EstPronomIlMasculin] → qui (1488) · certain 85 % · Conf_Conj_Que_PronRel_Qui
    {.noMotDeclencheur = 480, .categoriesMotsSuivants = {CategPronomPersonnel113}, .testMot = &TesteQuePourQui, .testsMotsSuivants = {{&EstPronomIlMasculin, nullptr}}, .propositions = {{1488}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_Conj_Que_PronRel_Qui"},
    // 269: que (480) [TesteQuePourQuiY] → qui (1488) · gate EstHabiletePasMax, uncertain 85 % · Conf_Conj_Que_PronRel_Qui_CasClitY
    {.noMotDeclencheur = 480, .testMot = &TesteQuePourQuiY, .testReglages = &EstHabiletePasMax, .propositions = {{1488}}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_Conj_Que_PronRel_Qui_CasClitY"},
    // 270: quel (22) [TesteQuelPourQueQue] → que (480) / que (1487) {MetsDrapeauMorpho2SansDrapeaux30} | il (1408) {MetsFemSaufNom} · certain 0 %, options 1 · Conf_AdjInter_Quel_Conj_Que_PronRel_Que
    {.noMotDeclencheur = 22, .testMotContexte = &TesteQuelPourQueQue, .propositions = {{480, 1487}, {1408}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsFemSaufNom}, .certitude = 1, .options = 1, .confiance = 0, .typeDetection = "Conf_AdjInter_Quel_Conj_Que_PronRel_Que"},
    // 271: quel (22) + CategPronomRelatifQue → quelque (500) / quelque (416) · certain 60 % · Conf_QuelQue_Quelque
    {.noMotDeclencheur = 22, .categoriesMotsSuivants = {CategPronomRelatifQue}, .propositions = {{500, 416}}, .certitude = 1, .confiance = 60, .typeDetection = "Conf_QuelQue_Quelque"},
    // 272: quelqu’ (415) → quel (22) | que (1487) {MetsDrapeauMorpho2SansDrapeaux30} · certain 60 % · Conf_Quelque_QuelQue
    {.noMotDeclencheur = 415, .propositions = {{22}, {1487}}, .actions = {nullptr, &MetsDrapeauMorpho2SansDrapeaux30}, .certitude = 1, .confiance = 60, .typeDetection = "Conf_Quelque_QuelQue"},
    // 273: quelque (416) [TesteQuelquePourQuelQue] → quel (22) {AccordeAvecSujetApresVerbe} | que (1487) · certain 0 % · Conf_Quelque_QuelQue
    {.noMotDeclencheur = 416, .testMot = &TesteQuelquePourQuelQue, .propositions = {{22}, {1487}}, .actions = {&AccordeAvecSujetApresVerbe, nullptr}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Quelque_QuelQue"},
    // 274: quelque (416) [TesteQuelquePourQuel] → quel (22) · certain 75 % · Conf_Adv_Quelque_Que_Adj_Quel
    {.noMotDeclencheur = 416, .testMot = &TesteQuelquePourQuel, .propositions = {{22}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_Adv_Quelque_Que_Adj_Quel"},
    // 275: quelque (500) [TesteQuelquePourQuelQue] → quel (22) {AccordeAvecSujetApresVerbe} | que (1487) · certain 0 % · Conf_Quelque_QuelQue
    {.noMotDeclencheur = 500, .testMot = &TesteQuelquePourQuelQue, .propositions = {{22}, {1487}}, .actions = {&AccordeAvecSujetApresVerbe, nullptr}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Quelque_QuelQue"},
    // 364: quelque (500) [TesteQuelquePourQuelquefois] + CategNom45 [EstMotFois] → quelquefois (417) · certain 90 % · Conf_Conj_Que_AdjExclam_Quel (a row of ours)
    {.noMotDeclencheur = 500, .categoriesMotsSuivants = {CategNom45}, .testMot = &TesteQuelquePourQuelquefois, .testsMotsSuivants = {{&EstMotFois, nullptr}}, .propositions = {{417}}, .certitude = 1, .confiance = 90, .typeDetection = "Conf_Conj_Que_AdjExclam_Quel"},
    // 391: quelque (500) [TesteQuelquesPourQuelqueDevantNombre] → quelque (416) · certain 100 % · Pluriel_MotInvariable_AdvQuelque (a row of ours)
    {.noMotDeclencheur = 500, .testMot = &TesteQuelquesPourQuelqueDevantNombre, .propositions = {{416}}, .certitude = 1, .confiance = 100, .typeDetection = "Pluriel_MotInvariable_AdvQuelque"},
    // 276: qui (1488) [TesteQuiPourQue] → que (1487) {MetsDrapeauMorpho2SansDrapeaux30} | il (1408) · gate EstRegionNonQuebecEtHabiletePasMax, uncertain 35 % · Conf_PronRel_Qui_PronRel_Que
    {.noMotDeclencheur = 1488, .testMot = &TesteQuiPourQue, .testReglages = &EstRegionAutreEtHabiletePasMax, .propositions = {{1487}, {1408}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30}, .certitude = 0, .confiance = 35, .typeDetection = "Conf_PronRel_Qui_PronRel_Que"},
    // 277: qui (1488) [TesteQuiPourQueApresCe] → que (1487) {MetsDrapeauMorpho2SansDrapeaux30} | il (1408) {MetsDrapeauEtendu4} · certain 85 % · Conf_PronRel_Qui_PronRel_Que
    {.noMotDeclencheur = 1488, .testMot = &TesteQuiPourQueApresCe, .propositions = {{1487}, {1408}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsDrapeauEtendu4}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_PronRel_Qui_PronRel_Que"},
    // 278: qui (1488) + CategPronomPersonnelLe [EstLeElideAvantVerbeQueIl] → que (1487) / que (480) {MetsDrapeauMorpho2SansDrapeaux30} | il (1408) {MetsDrapeauEtendu4} · certain 100 % · Conf_PronRel_Qui_Clit_LeEliday_QueEliday_PPS_Il
    {.noMotDeclencheur = 1488, .categoriesMotsSuivants = {CategPronomPersonnelLe}, .testsMotsSuivants = {{&EstLeElideAvantVerbeQueIl, nullptr}}, .propositions = {{1487, 480}, {1408}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsDrapeauEtendu4}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_PronRel_Qui_Clit_LeEliday_QueEliday_PPS_Il"},
    // 279: qui (1488) + CategPronomPersonnelLe [EstLaNonElideAvantParticipeQueIl] → que (1487) / que (480) {MetsDrapeauMorpho2SansDrapeaux30} | il (1408) {MetsDrapeauEtendu4} | avoir (1569) {MetsIndPres3SgAuxiliaire} · certain 100 % · Conf_PronRel_Qui_Clit_LeNonEliday_QueEliday_PPS_Il
    {.noMotDeclencheur = 1488, .categoriesMotsSuivants = {CategPronomPersonnelLe}, .testsMotsSuivants = {{&EstLaNonElideAvantParticipeQueIl, nullptr}}, .propositions = {{1487, 480}, {1408}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsDrapeauEtendu4, &MetsIndPres3SgAuxiliaire}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_PronRel_Qui_Clit_LeNonEliday_QueEliday_PPS_Il"},
    // 280: quoi (1489) + CategPronomRelatifQue → quoique (481) · certain 70 % · Conf_PronRel_Quoi_Conj_Quoique
    {.noMotDeclencheur = 1489, .categoriesMotsSuivants = {CategPronomRelatifQue}, .propositions = {{481}}, .certitude = 1, .confiance = 70, .typeDetection = "Conf_PronRel_Quoi_Conj_Quoique"},
    // 281: quoique (481) [TesteQuoiquePourQuoiQue] → quoi (1483) | que (1487) · certain 75 % · Conf_Conj_Quoique_PronInter_Quoi
    {.noMotDeclencheur = 481, .testMot = &TesteQuoiquePourQuoiQue, .propositions = {{1483}, {1487}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_Conj_Quoique_PronInter_Quoi"},
    // 282: quoique (481) [EstMotQuoique] + CategPronomDemonstratifCe + CategVerbe [EstSoitMarqueApresQuoique] → quoi que ce soit (1480) · certain 100 % · Conf_Conj_Quoique_PronIndef_QuoiQueCeSoit
    {.noMotDeclencheur = 481, .categoriesMotsSuivants = {CategPronomDemonstratifCe, CategVerbe}, .testMot = &EstMotQuoique, .testsMotsSuivants = {{nullptr, nullptr}, {nullptr, &EstSoitMarqueApresQuoique}}, .propositions = {{1480}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Conj_Quoique_PronIndef_QuoiQueCeSoit"},
    // 283: quoique (481) [EstMotQuoique] + CategPronomPersonnel113 [EstPronomIl] + CategPronomPersonnelEn [EstMotEn] + CategVerbe [EstSoitMarqueApresQuoique] → quoi qu’il en soit (609) · certain 100 % · Conf_Conj_Quoique_LocAdv_QuoiQuIlEnSoit
    {.noMotDeclencheur = 481, .categoriesMotsSuivants = {CategPronomPersonnel113, CategPronomPersonnelEn, CategVerbe}, .testMot = &EstMotQuoique, .testsMotsSuivants = {{&EstPronomIl, nullptr}, {&EstMotEn, nullptr}, {nullptr, &EstSoitMarqueApresQuoique}}, .propositions = {{609}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Conj_Quoique_LocAdv_QuoiQuIlEnSoit"},
    // 365: quoique (481) [EstMotQuoique] + CategPronomPersonnel113 [EstPronomIl] + CategVerbe [EstArriveApresQuoiqueIl] → quoi qu’il arrive (1871) · certain 100 % · Conf_Conj_Quoique_PronInter_Quoi (a row of ours)
    {.noMotDeclencheur = 481, .categoriesMotsSuivants = {CategPronomPersonnel113, CategVerbe}, .testMot = &EstMotQuoique, .testsMotsSuivants = {{&EstPronomIl, nullptr}, {nullptr, &EstArriveApresQuoiqueIl}}, .propositions = {{1871}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Conj_Quoique_PronInter_Quoi"},
    // 366: quoique (481) [EstMotQuoique] + CategPronomPersonnel113 [EstPronomIl] + CategVerbe [EstAdvienneApresQuoiqueIl] → quoi qu’il advienne (1872) · certain 100 % · Conf_Conj_Quoique_PronInter_Quoi (a row of ours)
    {.noMotDeclencheur = 481, .categoriesMotsSuivants = {CategPronomPersonnel113, CategVerbe}, .testMot = &EstMotQuoique, .testsMotsSuivants = {{&EstPronomIl, nullptr}, {nullptr, &EstAdvienneApresQuoiqueIl}}, .propositions = {{1872}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Conj_Quoique_PronInter_Quoi"},
    // 284: raper (1782) [TesteRaperPourRaper] → râper (1781) · certain 100 %, options 2 · Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc
    {.noMotDeclencheur = 1782, .testMot = &TesteRaperPourRaper, .propositions = {{1781}}, .certitude = 1, .options = 2, .confiance = 100, .typeDetection = "Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc"},
    // 285: raper (1782) [TesteRaperPourRaperParticipe] → râper (1781) {MetsParticipePasse205MascSg} · certain 100 %, options 32 · Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc2
    {.noMotDeclencheur = 1782, .testMot = &TesteRaperPourRaperParticipe, .propositions = {{1781}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 1, .options = 32, .confiance = 100, .typeDetection = "Conf_V_RaperSansAccCirc_V_RaperAvecAccCirc2"},
    // 286: reboire (1786) [EstParticipePasse205] → rebut (1240) · certain 100 % · Conf_V_Reboire_N_Rebut
    {.noMotDeclencheur = 1786, .testMot = &EstParticipePasse205, .propositions = {{1240}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Reboire_N_Rebut"},
    // 287: remordre (1795) [TesteRemordrePourRemords] → remords (1246) · certain 100 % · Conf_V_Remordre_N_Remords
    {.noMotDeclencheur = 1795, .testMot = &TesteRemordrePourRemords, .propositions = {{1246}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Remordre_N_Remords"},
    // 288: renter (1799) [EstHorsParticipePasse205] → rentrer (1800) · certain 100 %, options 2 · Conf_V_Renter_V_Rentrer
    {.noMotDeclencheur = 1799, .testMot = &EstHorsParticipePasse205, .propositions = {{1800}}, .certitude = 1, .options = 2, .confiance = 100, .typeDetection = "Conf_V_Renter_V_Rentrer"},
    // 289: renter (1799) [EstParticipePasse205] → rentrer (1800) {MetsParticipePasse205MascSg} · certain 100 %, options 32 · Conf_V_Renter_V_Rentrer
    {.noMotDeclencheur = 1799, .testMot = &EstParticipePasse205, .propositions = {{1800}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 1, .options = 32, .confiance = 100, .typeDetection = "Conf_V_Renter_V_Rentrer"},
    // 290: révérent (214) [TesteReverentPourReverend] → révérend (1252) · certain 100 %, options 1 · Conf_Adj_Reverent_N_Reverend
    {.noMotDeclencheur = 214, .testMot = &TesteReverentPourReverend, .propositions = {{1252}}, .certitude = 1, .options = 1, .confiance = 100, .typeDetection = "Conf_Adj_Reverent_N_Reverend"},
    // 291: sachet (1259) [TesteSachetPourSachez] → savoir (1812) {MetsImperPres2Pl} · gate EstHabiletePasMax, certain 100 % · Conf_N_Sachet_V_Savoir
    {.noMotDeclencheur = 1259, .testMot = &TesteSachetPourSachez, .testReglages = &EstHabiletePasMax, .propositions = {{1812}}, .actions = {&MetsImperPres2Pl}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Sachet_V_Savoir"},
    // 377: savoir (1812) [TesteSaitPourSEst] → se (454) {MetsDrapeauMorpho2SansDrapeaux30} | être (1671) {MetsIndPres3Sg} · certain 90 % · Conf_V_Etre_V_Savoir (a row of ours)
    {.noMotDeclencheur = 1812, .testMot = &TesteSaitPourSEst, .propositions = {{454}, {1671}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3Sg}, .certitude = 1, .confiance = 90, .typeDetection = "Conf_V_Etre_V_Savoir"},
    // 292: sans (1468) [TesteSansPourSEn] → se (454) {MetsDrapeauMorpho2SansDrapeaux30} | en (447) · gate EstHabiletePasMax, uncertain 0 % · Conf_Prep_Sans_Clit_Se
    {.noMotDeclencheur = 1468, .testMot = &TesteSansPourSEn, .testReglages = &EstHabiletePasMax, .propositions = {{454}, {447}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Prep_Sans_Clit_Se"},
    // 293: se (454) [TesteSePourCe] → ce (487) · gate EstHabiletePasMax, certain 0 % · Conf_Clit_Se_D_Ce
    {.noMotDeclencheur = 454, .testMot = &TesteSePourCe, .testReglages = &EstHabiletePasMax, .propositions = {{487}}, .certitude = 1, .confiance = 0, .typeDetection = "Conf_Clit_Se_D_Ce"},
    // 294: se (454) [TesteSePourCeCe] → ce (1392) / ce (1393) · certain 50 % · Conf_Clit_Se_PDSimple_Ce_PDSuj_Ce
    {.noMotDeclencheur = 454, .testMot = &TesteSePourCeCe, .propositions = {{1392, 1393}}, .certitude = 1, .confiance = 50, .typeDetection = "Conf_Clit_Se_PDSimple_Ce_PDSuj_Ce"},
    // 295: se (454) [TesteSePourSansSur] + CategPronomPersonnelEn [EstSuiviDeDireQueOuSans] → sans (1468) · gate EstHabiletePasMax, certain 100 % · Conf_Clit_Se_Prep_Sans
    {.noMotDeclencheur = 454, .categoriesMotsSuivants = {CategPronomPersonnelEn}, .testMot = &TesteSePourSansSur, .testsMotsSuivants = {{&EstSuiviDeDireQueOuSans, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{1468}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Clit_Se_Prep_Sans"},
    // 296: se (454) [TesteSePourSans] + CategPronomPersonnelEn → sans (1468) · gate EstHabiletePasMax, uncertain 30 % · Conf_Clit_Se_Prep_Sans
    // 380: se (454) [TesteSePourSansDire] + CategPronomPersonnelEn → sans (1468) · gate EstHabiletePasMax, certain 100 % · Conf_Clit_Se_Prep_Sans (a row of ours)
    {.noMotDeclencheur = 454, .categoriesMotsSuivants = {CategPronomPersonnelEn}, .testMot = &TesteSePourSansDire, .testReglages = &EstHabiletePasMax, .propositions = {{1468}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Clit_Se_Prep_Sans"},
    {.noMotDeclencheur = 454, .categoriesMotsSuivants = {CategPronomPersonnelEn}, .testMot = &TesteSePourSans, .testReglages = &EstHabiletePasMax, .propositions = {{1468}}, .certitude = 0, .confiance = 30, .typeDetection = "Conf_Clit_Se_Prep_Sans"},
    // 297: se (454) [EstFormeElidee] + CategVerbe [EstEnterIndOuParticipe] → sentir (1816) · gate EstHabiletePasMaxOuMinSelonOption, certain 80 %, options 2 · Conf_Clit_Se_V_Sentir
    {.noMotDeclencheur = 454, .categoriesMotsSuivants = {CategVerbe}, .testMot = &EstFormeElidee, .testsMotsSuivants = {{&EstEnterIndOuParticipe, nullptr}}, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{1816}}, .certitude = 1, .options = 2, .confiance = 80, .typeDetection = "Conf_Clit_Se_V_Sentir"},
    // 298: se (454) [TesteSePourSi] + CategPronomPersonnelY → si (482) · gate EstHabiletePasMax, uncertain 40 % · Conf_Clit_Se_Conj_Si
    {.noMotDeclencheur = 454, .categoriesMotsSuivants = {CategPronomPersonnelY}, .testMot = &TesteSePourSi, .testReglages = &EstHabiletePasMax, .propositions = {{482}}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_Clit_Se_Conj_Si"},
    // 376: se (454) [EstFormeElidee] + CategVerbe [EstEst3SgSuiviDePlurielNominal] → ce (487) {MetsMascDrapeauxMorpho2EtAccord2} · gate EstHabiletePasMax, certain 90 %, options 16 · Conf_Ces_S_Est (a row of ours)
    {.noMotDeclencheur = 454, .categoriesMotsSuivants = {CategVerbe}, .testMot = &EstFormeElidee, .testsMotsSuivants = {{&EstEst3SgSuiviDePlurielNominal, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{487}}, .actions = {&MetsMascDrapeauxMorpho2EtAccord2}, .certitude = 1, .options = 16, .confiance = 90, .typeDetection = "Conf_Ces_S_Est"},
    // 378: se (454) [TesteSEstPourSais] + CategVerbe [EstEst3SgPresent] → savoir (1812) {MetsIndPres12Sg} · certain 100 % · Conf_V_Etre_V_Savoir (a row of ours)
    {.noMotDeclencheur = 454, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TesteSEstPourSais, .testsMotsSuivants = {{&EstEst3SgPresent, nullptr}}, .propositions = {{1812}}, .actions = {&MetsIndPres12Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Etre_V_Savoir"},
    // 299: sen (1271) [TesteSenPourSEn] → se (454) {MetsDrapeauMorpho2SansDrapeaux30} | en (447) · certain 75 % · Conf_N_Sen_Clit_Se
    {.noMotDeclencheur = 1271, .testMot = &TesteSenPourSEn, .propositions = {{454}, {447}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_N_Sen_Clit_Se"},
    // 374: sen (1271) [TesteSenPourSens] → sens (1272) · certain 100 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 1271, .testMot = &TesteSenPourSens, .propositions = {{1272}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_HomoGeneral"},
    // 300: si (420) [TesteSiPourSeY] → se (454) {MetsDrapeauMorpho2SansDrapeaux30} | y (459) · gate EstHabiletePasMax, certain 60 % · Conf_Adv_Si_Clit_Se
    {.noMotDeclencheur = 420, .testMot = &TesteSiPourSeY, .testReglages = &EstHabiletePasMax, .propositions = {{454}, {459}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30}, .certitude = 1, .confiance = 60, .typeDetection = "Conf_Adv_Si_Clit_Se"},
    // 301: si (482) + CategParticipePasse208 [EstTrait3923] → ci-joint (446) · certain 100 % · Conf_Si_Joint_Si
    {.noMotDeclencheur = 482, .categoriesMotsSuivants = {CategParticipePasse208}, .testMot = &TesteMotToujoursVrai, .testsMotsSuivants = {{&EstTrait3923, nullptr}}, .propositions = {{446}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Si_Joint_Si"},
    // 302: si (482) + CategParticipePasse208 [EstTenterSuiviDeQue] → si tant est (611) · certain 100 % · Conf_Si_Tenter_LocConjQue_SiTantEst
    {.noMotDeclencheur = 482, .categoriesMotsSuivants = {CategParticipePasse208}, .testMot = &TesteMotToujoursVrai, .testsMotsSuivants = {{&EstTenterSuiviDeQue, nullptr}}, .propositions = {{611}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Si_Tenter_LocConjQue_SiTantEst"},
    // 303: sitôt (422) → si (420) | tôt (432) · gate EstHabiletePasMax, uncertain 40 % · Conf_Adv_Sitot_Adv_Si
    {.noMotDeclencheur = 422, .testReglages = &EstHabiletePasMax, .propositions = {{420}, {432}}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_Adv_Sitot_Adv_Si"},
    // 304: soi (1401) [TesteSoiPourSoit] → soit (423) / soit (483) · gate EstHabiletePasMax, uncertain 0 % · Conf_PD_Soi_Adv_Soit_Conj_Soit
    {.noMotDeclencheur = 1401, .testMot = &TesteSoiPourSoit, .testReglages = &EstHabiletePasMax, .propositions = {{423, 483}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_PD_Soi_Adv_Soit_Conj_Soit"},
    // 305: soit (423) [TesteSoitPourEtre] → être (1671) {MetsImperPres2Sg} · uncertain 60 % · Conf_Adv_Soit_V_Etre
    {.noMotDeclencheur = 423, .testMot = &TesteSoitPourEtre, .propositions = {{1671}}, .actions = {&MetsImperPres2Sg}, .certitude = 0, .confiance = 60, .typeDetection = "Conf_Adv_Soit_V_Etre"},
    // 306: soit (423) [TesteSoitPourSoi] → soi (1401) · uncertain 0 % · Conf_Adv_Soit_PD_Soi
    {.noMotDeclencheur = 423, .testMot = &TesteSoitPourSoi, .propositions = {{1401}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Adv_Soit_PD_Soi"},
    // 307: son (501) [TesteSonPourCa] → ça (1495) · gate EstHabiletePasMax, uncertain 40 % · Conf_D_Son_Pron_Ca
    {.noMotDeclencheur = 501, .testMot = &TesteSonPourCa, .testReglages = &EstHabiletePasMax, .propositions = {{1495}}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_D_Son_Pron_Ca"},
    // 308: son (501) [TesteSonPourCaSur] → ça (1495) {MetsDrapeauEtendu93} · gate EstHabiletePasMax, certain 100 % · Conf_D_Son_Pron_Ca
    {.noMotDeclencheur = 501, .testMot = &TesteSonPourCaSur, .testReglages = &EstHabiletePasMax, .propositions = {{1495}}, .actions = {&MetsDrapeauEtendu93}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_D_Son_Pron_Ca"},
    // 309: son (501) [TesteSonPourSeEtre] → se (454) {MetsDrapeauMorpho2SansDrapeaux30} | être (1671) {MetsIndPres3Sg} · uncertain 75 % · Conf_Ses_S_Est
    {.noMotDeclencheur = 501, .testMot = &TesteSonPourSeEtre, .propositions = {{454}, {1671}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3Sg}, .certitude = 0, .confiance = 75, .typeDetection = "Conf_Ses_S_Est"},
    // 360: son (501) [TesteSesPourCeEtre] → ce (1393) {MetsDrapeauMorpho2SansDrapeaux30} | être (1671) {MetsIndPres3Sg} · gate EstHabiletePasMaxOuMinSelonOption, uncertain 50 %, options 16 · Conf_Cet_C_Est (a row of ours)
    {.noMotDeclencheur = 501, .testMot = &TesteSesPourCeEtre, .testReglages = &EstHabiletePasMaxOuMinSelonOption, .propositions = {{1393}, {1671}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3Sg}, .certitude = 0, .options = 16, .confiance = 50, .typeDetection = "Conf_Cet_C_Est"},
    // 310: son (1287) [TesteSonPourSont] → être (1671) {MetsIndPres3Pl} · uncertain 0 % · Conf_N_Son_V_Etre
    {.noMotDeclencheur = 1287, .testMot = &TesteSonPourSont, .propositions = {{1671}}, .actions = {&MetsIndPres3Pl}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_Son_V_Etre"},
    // 311: son (1287) [TesteSonPourSonDeterminant] → son (501) · uncertain 0 % · Conf_N_Son_D_Son
    {.noMotDeclencheur = 1287, .testMot = &TesteSonPourSonDeterminant, .propositions = {{501}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_Son_D_Son"},
    // 312: soutien (1292) [TesteSoutienPourSoutient] → soutenir (1828) {MetsIndPres3Sg} · uncertain 85 % · Conf_N_Soutien_V_Soutenir
    {.noMotDeclencheur = 1292, .testMot = &TesteSoutienPourSoutient, .propositions = {{1828}}, .actions = {&MetsIndPres3Sg}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_N_Soutien_V_Soutenir"},
    // 313: soutenir (1828) [TesteSoutenirPourSoutien] → soutien (1292) · uncertain 85 % · Conf_V_Soutenir_N_Soutien
    {.noMotDeclencheur = 1828, .testMot = &TesteSoutenirPourSoutien, .propositions = {{1292}}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_V_Soutenir_N_Soutien"},
    // 314: soyer (1293) [TesteSoyerPourSoyez] → être (1671) {MetsSubjImperPres2Pl} · certain 100 % · Conf_N_Soyer_V_Etre
    {.noMotDeclencheur = 1293, .testMot = &TesteSoyerPourSoyez, .propositions = {{1671}}, .actions = {&MetsSubjImperPres2Pl}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Soyer_V_Etre"},
    // 315: st (18) [TesteStPourEtre] → être (1671) {MetsIndPres3Sg} · certain 100 % · Conf_Abrev_Stere_V_Etre
    {.noMotDeclencheur = 18, .testMot = &TesteStPourEtre, .propositions = {{1671}}, .actions = {&MetsIndPres3Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Abrev_Stere_V_Etre"},
    // 316: sur (237) [TesteSurSansAccentPourSur] → sûr (236) · certain 75 %, options 1 · Conf_Adj_SurSansACCENT_Adj_SurAvecACCENT
    {.noMotDeclencheur = 237, .testMot = &TesteSurSansAccentPourSur, .propositions = {{236}}, .certitude = 1, .options = 1, .confiance = 75, .typeDetection = "Conf_Adj_SurSansACCENT_Adj_SurAvecACCENT"},
    // 317: sûr (236) [TesteSurPourSurAdjectif] → sur (1472) · gate EstHabiletePasMaxEtOptionSansBit2, certain 75 %, options 1 · Conf_Adj_SurAvecACCENT_Prep_Sur
    {.noMotDeclencheur = 236, .testMot = &TesteSurPourSurAdjectif, .testReglages = &EstHabiletePasMaxEtOptionSansBit2, .propositions = {{1472}}, .certitude = 1, .options = 1, .confiance = 75, .typeDetection = "Conf_Adj_SurAvecACCENT_Prep_Sur"},
    // 318: suspendre (1835) [TesteSuspendrePourSuspens] → suspens (1307) · certain 100 % · Conf_V_Suspendre_N_Suspens
    {.noMotDeclencheur = 1835, .testMot = &TesteSuspendrePourSuspens, .propositions = {{1307}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Suspendre_N_Suspens"},
    // 319: tan (1311) + CategAdjectif51 [EstMotPis] → tant pis (535) / tant pis (239) · certain 100 % · Conf_N_Tan_AdvCompar_Tant
    {.noMotDeclencheur = 1311, .categoriesMotsSuivants = {CategAdjectif51}, .testMot = &TesteMotToujoursVrai, .testsMotsSuivants = {{&EstMotPis, nullptr}}, .propositions = {{535, 239}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Tan_AdvCompar_Tant"},
    // 320: tan (1311) + CategAdverbeComparatif36 [EstMotMieux] → tant mieux (534) / tant mieux (238) · certain 100 % · Conf_N_Tan_AdvCompar_Tant
    {.noMotDeclencheur = 1311, .categoriesMotsSuivants = {CategAdverbeComparatif36}, .testMot = &TesteMotToujoursVrai, .testsMotsSuivants = {{&EstMotMieux, nullptr}}, .propositions = {{534, 238}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_N_Tan_AdvCompar_Tant"},
    // 321: tant (429) [TesteTantPourTempsSur] → temps (1313) · gate EstHabiletePasMax, certain 100 % · Conf_Adv_Tant_N_Temps
    {.noMotDeclencheur = 429, .testMot = &TesteTantPourTempsSur, .testReglages = &EstHabiletePasMax, .propositions = {{1313}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Adv_Tant_N_Temps"},
    // 322: tant (429) [TesteTantPourTemps] → temps (1313) · gate EstHabiletePasMax, uncertain 50 % · Conf_Adv_Tant_N_Temps
    {.noMotDeclencheur = 429, .testMot = &TesteTantPourTemps, .testReglages = &EstHabiletePasMax, .propositions = {{1313}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_Adv_Tant_N_Temps"},
    // 323: tant (429) [TesteTantPourTeEn] → te (455) | en (447) · gate EstHabiletePasMax, certain 100 % · Conf_Adv_Tant_Clit_Te
    {.noMotDeclencheur = 429, .testMot = &TesteTantPourTeEn, .testReglages = &EstHabiletePasMax, .propositions = {{455}, {447}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Adv_Tant_Clit_Te"},
    // 324: te (455) [TesteTePourEt] → et (466) · certain 75 % · Conf_Clit_Te_Conj_Et
    {.noMotDeclencheur = 455, .testMot = &TesteTePourEt, .propositions = {{466}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_Clit_Te_Conj_Et"},
    // 325: te (455) [EstDrapeau2SansPronomSujetAGauche] + CategVerbe [EstAvoirIndPres2Ou3SgSuiviDeNom] → ton (503) {MetsFemSg} · gate EstHabiletePasMax, uncertain 50 % · Conf_T_AOuAs_Ta
    {.noMotDeclencheur = 455, .categoriesMotsSuivants = {CategVerbe}, .testMot = &EstDrapeau2SansPronomSujetAGauche, .testsMotsSuivants = {{&EstAvoirIndPres2Ou3SgSuiviDeNom, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{503}}, .actions = {&MetsFemSg}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_T_AOuAs_Ta"},
    // 326: tel quel (242) [TesteTelQuelPourTelQue] → tel (241) | que (480) / que (1487) {MetsDrapeauMorpho2SansDrapeaux30} | il (1408) {MetsFemSaufNom} · certain 100 %, options 64 · Conf_Adj_TelQuel_Adj_Tel
    {.noMotDeclencheur = 242, .testMotContexte = &TesteTelQuelPourTelQue, .propositions = {{241}, {480, 1487}, {1408}}, .actions = {nullptr, &MetsDrapeauMorpho2SansDrapeaux30, &MetsFemSaufNom}, .certitude = 1, .options = 64, .confiance = 100, .typeDetection = "Conf_Adj_TelQuel_Adj_Tel"},
    // 327: tien (1522) [TesteTienPourTient] → tenir (1839) {MetsIndPres3Sg} · uncertain 70 % · Conf_Pron_Tien_V_Tenir
    {.noMotDeclencheur = 1522, .testMot = &TesteTienPourTient, .propositions = {{1839}}, .actions = {&MetsIndPres3Sg}, .certitude = 0, .confiance = 70, .typeDetection = "Conf_Pron_Tien_V_Tenir"},
    // 328: ton (503) [TesteTonPourOn] → on (1413) · certain 100 % · Conf_D_Ton_PPS_On
    {.noMotDeclencheur = 503, .testMot = &TesteTonPourOn, .propositions = {{1413}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_D_Ton_PPS_On"},
    // 329: ton (503) [TesteTonPourTeAvoirASur] → te (455) {MetsDrapeauMorpho2SansDrapeaux30} | avoir (1569) {MetsIndPres3SgAuxiliaire} · gate EstHabiletePasMax, uncertain 75 %, options 4 · Conf_Ta_T_A
    {.noMotDeclencheur = 503, .testMot = &TesteTonPourTeAvoirASur, .testReglages = &EstHabiletePasMax, .propositions = {{455}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3SgAuxiliaire}, .certitude = 0, .options = 4, .confiance = 75, .typeDetection = "Conf_Ta_T_A"},
    // 330: ton (503) [TesteTonPourTeAvoirA] → te (455) {MetsDrapeauMorpho2SansDrapeaux30} | avoir (1569) {MetsIndPres3SgAuxiliaire} · gate EstHabiletePasMax, uncertain 50 %, options 4 · Conf_Ta_T_A
    {.noMotDeclencheur = 503, .testMot = &TesteTonPourTeAvoirA, .testReglages = &EstHabiletePasMax, .propositions = {{455}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3SgAuxiliaire}, .certitude = 0, .options = 4, .confiance = 50, .typeDetection = "Conf_Ta_T_A"},
    // 331: ton (503) [TesteTonPourTeAvoirOntSur] → te (455) {MetsDrapeauMorpho2SansDrapeaux30} | avoir (1569) {MetsIndPres3PlAuxiliaire} · gate EstHabiletePasMax, uncertain 75 %, options 20 · Conf_Ton_T_Ont
    {.noMotDeclencheur = 503, .testMot = &TesteTonPourTeAvoirOntSur, .testReglages = &EstHabiletePasMax, .propositions = {{455}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3PlAuxiliaire}, .certitude = 0, .options = 20, .confiance = 75, .typeDetection = "Conf_Ton_T_Ont"},
    // 332: ton (503) [TesteTonPourTeAvoirOnt] → te (455) {MetsDrapeauMorpho2SansDrapeaux30} | avoir (1569) {MetsIndPres3PlAuxiliaire} · gate EstHabiletePasMax, uncertain 50 %, options 20 · Conf_Ton_T_Ont
    {.noMotDeclencheur = 503, .testMot = &TesteTonPourTeAvoirOnt, .testReglages = &EstHabiletePasMax, .propositions = {{455}, {1569}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3PlAuxiliaire}, .certitude = 0, .options = 20, .confiance = 50, .typeDetection = "Conf_Ton_T_Ont"},
    // 333: ton (503) [TesteTonPourTeEtre] → te (455) {MetsDrapeauMorpho2SansDrapeaux30} | être (1671) {MetsIndPres3Sg} · gate EstHabiletePasMax, uncertain 50 % · Conf_Tes_T_Est
    {.noMotDeclencheur = 503, .testMot = &TesteTonPourTeEtre, .testReglages = &EstHabiletePasMax, .propositions = {{455}, {1671}}, .actions = {&MetsDrapeauMorpho2SansDrapeaux30, &MetsIndPres3Sg}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_Tes_T_Est"},
    // 334: tout (1321) [EstPluriel] → tout (504) {MetsMascPl} · uncertain 95 % · Conf_Touts_Tous
    {.noMotDeclencheur = 1321, .testMot = &EstPluriel, .propositions = {{504}}, .actions = {&MetsMascPl}, .certitude = 0, .confiance = 95, .typeDetection = "Conf_Touts_Tous"},
    // 335: tu (1414) [TesteTuPourEsTu] → être (1671) {MetsIndPres3Sg} | tu (1414) {ActiveDrapeauMorpho4} · gate EstRegionQuebecCanada, certain 99 % · Conf_PPS_Tu_V_Etre
    {.noMotDeclencheur = 1414, .testMot = &TesteTuPourEsTu, .testReglages = &EstRegionQuebecCanada, .propositions = {{1671}, {1414}}, .actions = {&MetsIndPres3Sg, &ActiveDrapeauMorpho4}, .certitude = 1, .confiance = 99, .typeDetection = "Conf_PPS_Tu_V_Etre"},
    // 336: un (511) [EstPlurielSuiviDeQue] → dès (549) · certain 75 % · Conf_DesQue_DesQue
    {.noMotDeclencheur = 511, .testMot = &EstPlurielSuiviDeQue, .propositions = {{549}}, .certitude = 1, .confiance = 75, .typeDetection = "Conf_DesQue_DesQue"},
    // 337: un (511) [TesteDePourDes] → dès (1442) · uncertain 0 % · Conf_N_De_Prep_Des
    {.noMotDeclencheur = 511, .testMot = &TesteDePourDes, .propositions = {{1442}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_De_Prep_Des"},
    // 338: un (511) [EstPlurielSuiviDeDeterminant] → de (645) · uncertain 40 % · Conf_Det_Un_MotPrepDe
    {.noMotDeclencheur = 511, .testMot = &EstPlurielSuiviDeDeterminant, .propositions = {{645}}, .certitude = 0, .confiance = 40, .typeDetection = "Conf_Det_Un_MotPrepDe"},
    // 339: un (511) [EstMasculinSingulier] + CategVerbe [EstPouvoirIndPres3Sg] → un peu (440) · gate EstHabiletePasMax, uncertain 60 % · Conf_Det_Un_Adv_UnPeu
    {.noMotDeclencheur = 511, .categoriesMotsSuivants = {CategVerbe}, .testMot = &EstMasculinSingulier, .testsMotsSuivants = {{&EstPouvoirIndPres3Sg, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{440}}, .certitude = 0, .confiance = 60, .typeDetection = "Conf_Det_Un_Adv_UnPeu"},
    // 340: un (511) [EstMasculinSingulier] + CategVerbe [EstPouvoirIndPres3Sg] → un peu (560) · gate EstHabiletePasMax, uncertain 60 % · Conf_Det_Un_Adv_UnPeu
    {.noMotDeclencheur = 511, .categoriesMotsSuivants = {CategVerbe}, .testMot = &EstMasculinSingulier, .testsMotsSuivants = {{&EstPouvoirIndPres3Sg, nullptr}}, .testReglages = &EstHabiletePasMax, .propositions = {{560}}, .certitude = 0, .confiance = 60, .typeDetection = "Conf_Det_Un_Adv_UnPeu"},
    // 341: valoir (1854) [TesteValoirPourFalloir] → falloir (1680) · uncertain 0 %, options 2 · Conf_V_Valoir_V_Falloir
    {.noMotDeclencheur = 1854, .testMot = &TesteValoirPourFalloir, .propositions = {{1680}}, .certitude = 0, .options = 2, .confiance = 0, .typeDetection = "Conf_V_Valoir_V_Falloir"},
    // 342: veille (1339) → vieux (258) · certain 85 %, options 1 · Conf_N_Veille_Adj_Vieux
    {.noMotDeclencheur = 1339, .propositions = {{258}}, .certitude = 1, .options = 1, .confiance = 85, .typeDetection = "Conf_N_Veille_Adj_Vieux"},
    // 343: vie (1345) [TesteViePourVit] → vivre (1863) {MetsIndPres3Sg} · uncertain 0 % · Conf_N_Vie_V_Vivre
    {.noMotDeclencheur = 1345, .testMot = &TesteViePourVit, .propositions = {{1863}}, .actions = {&MetsIndPres3Sg}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_N_Vie_V_Vivre"},
    // 344: vielle (1346) → vieux (258) · certain 85 %, options 1 · Conf_N_Vielle_Adj_Vieux
    {.noMotDeclencheur = 1346, .propositions = {{258}}, .certitude = 1, .options = 1, .confiance = 85, .typeDetection = "Conf_N_Vielle_Adj_Vieux"},
    // 345: viser (1862) [TesteViserPourViceVersa] + CategVerbe [EstVerserParticipe3Sg] → vice versa (610) · certain 100 % · Conf_Vise_Versa_Vice_Versa
    {.noMotDeclencheur = 1862, .categoriesMotsSuivants = {CategVerbe}, .testMot = &TesteViserPourViceVersa, .testsMotsSuivants = {{&EstVerserParticipe3Sg, nullptr}}, .propositions = {{610}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Vise_Versa_Vice_Versa"},
    // 346: voiler (1866) [TesteVoilerPourVoilaApresPronom] → voilà (1865) / voilà (1477) · certain 100 % · Conf_V_Voiler_V_Voila_Prep_Voila
    {.noMotDeclencheur = 1866, .testMot = &TesteVoilerPourVoilaApresPronom, .propositions = {{1865, 1477}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Voiler_V_Voila_Prep_Voila"},
    // 347: voiler (1866) [TesteVoilerPourVoila] → voilà (1865) / voilà (1477) · certain 85 % · Conf_V_Voiler_V_Voila_Prep_Voila
    {.noMotDeclencheur = 1866, .testMot = &TesteVoilerPourVoila, .propositions = {{1865, 1477}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_V_Voiler_V_Voila_Prep_Voila"},
    // 348: voir (1867) [TesteVoirPourFois] → fois (962) · certain 85 % · Conf_V_Voir_N_Fois
    {.noMotDeclencheur = 1867, .testMot = &TesteVoirPourFois, .propositions = {{962}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_V_Voir_N_Fois"},
    // 349: voir (1867) [TesteVoirPourVoire] → voire (484) · uncertain 65 % · Conf_V_Voir_Conj_Voire
    {.noMotDeclencheur = 1867, .testMot = &TesteVoirPourVoire, .propositions = {{484}}, .certitude = 0, .confiance = 65, .typeDetection = "Conf_V_Voir_Conj_Voire"},
    // 350: voire (484) [TesteVoirePourVoir] → voir (1867) · uncertain 0 % · Conf_Conj_Voire_V_Voir
    {.noMotDeclencheur = 484, .testMot = &TesteVoirePourVoir, .propositions = {{1867}}, .certitude = 0, .confiance = 0, .typeDetection = "Conf_Conj_Voire_V_Voir"},
    // 351: votre (505) [TesteVotrePourVotrePronom] → vôtre (1486) · certain 85 % · Conf_D_Votre_PronPoss_Votre
    {.noMotDeclencheur = 505, .testMot = &TesteVotrePourVotrePronom, .propositions = {{1486}}, .certitude = 1, .confiance = 85, .typeDetection = "Conf_D_Votre_PronPoss_Votre"},
    // 352: vôtre (1486) [TesteVotrePourVotreDeterminant] → votre (505) · uncertain 50 % · Conf_PronPoss_Votre_D_Votre
    {.noMotDeclencheur = 1486, .testMot = &TesteVotrePourVotreDeterminant, .propositions = {{505}}, .certitude = 0, .confiance = 50, .typeDetection = "Conf_PronPoss_Votre_D_Votre"},
    // 353: vouloir (1870) [TesteVouloirPourVeiller] → veiller (1857) · uncertain 70 %, options 2 · Conf_V_Vouloir_V_Veiller
    {.noMotDeclencheur = 1870, .testMot = &TesteVouloirPourVeiller, .propositions = {{1857}}, .certitude = 0, .options = 2, .confiance = 70, .typeDetection = "Conf_V_Vouloir_V_Veiller"},
    // 354: vous (1415) [TesteVousPourNous] → nous (1411) · certain 100 % · Conf_PPS_Vous_Nous
    {.noMotDeclencheur = 1415, .testMot = &TesteVousPourNous, .propositions = {{1411}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_PPS_Vous_Nous"},
    // 355: vous (1415) [EstPrecedeDeTu] → nous (452) · certain 100 % · Conf_Clit_Vous_Nous
    {.noMotDeclencheur = 1415, .testMot = &EstPrecedeDeTu, .propositions = {{452}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Clit_Vous_Nous"},
    // 356: vs (1416) [TesteVousPourNous] → ns (1412) · certain 100 % · Conf_PPS_Vous_Nous
    {.noMotDeclencheur = 1416, .testMot = &TesteVousPourNous, .propositions = {{1412}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_PPS_Vous_Nous"},
    // 357: vs (1416) [EstPrecedeDeTu] → ns (453) · certain 100 % · Conf_Clit_Vous_Nous
    {.noMotDeclencheur = 1416, .testMot = &EstPrecedeDeTu, .propositions = {{453}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_Clit_Vous_Nous"},
    // 358: y (459) [TesteYPourYA] → y (459) | avoir (1569) {MetsIndPres3Sg} · certain 100 % · Conf_IL_Y_Sans_A
    {.noMotDeclencheur = 459, .testMot = &TesteYPourYA, .propositions = {{459}, {1569}}, .actions = {nullptr, &MetsIndPres3Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_IL_Y_Sans_A"},
    // 359: y (459) [TesteYPourIlY] → il (1408) {MetsDrapeauEtendu4} | y (459) {EffaceDrapeauMorpho2} · gate EstRectificationFrancaisAvecChoixAmbiguite, uncertain 70 % · Conf_Clit_Y_PPS_IL
    {.noMotDeclencheur = 459, .testMot = &TesteYPourIlY, .testReglages = &EstRectificationFrancaisAvecChoixAmbiguite, .propositions = {{1408}, {459}}, .actions = {&MetsDrapeauEtendu4, &EffaceDrapeauMorpho2}, .certitude = 0, .confiance = 70, .typeDetection = "Conf_Clit_Y_PPS_IL"},
    // 367: entretenir (1665) [TesteEntretenirPourEntretien] → entretien (916) · uncertain 85 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 1665, .testMot = &TesteEntretenirPourEntretien, .propositions = {{916}}, .certitude = 0, .confiance = 85, .typeDetection = "Conf_HomoGeneral"},
    // 368: croître (1625) [TesteCroitrePourCroire] → croire (1624) {MetsParticipePasse205MascSg} · certain 100 % · Conf_V_Croitre_PP_Cru (a row of ours)
    {.noMotDeclencheur = 1625, .testMot = &TesteCroitrePourCroire, .propositions = {{1624}}, .actions = {&MetsParticipePasse205MascSg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_V_Croitre_PP_Cru"},
    // 384: aire (1878) [TesteAirePourAir] → air (735) · certain 100 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 1878, .testMot = &TesteAirePourAir, .propositions = {{735}}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_HomoGeneral"},
    // 386: continu (1879) [TesteContinuPourContinue] → continuer (1880) {MetsImperPres2Sg} · certain 100 % · Conf_HomoGeneral (a row of ours)
    {.noMotDeclencheur = 1879, .testMot = &TesteContinuPourContinue, .propositions = {{1880}}, .actions = {&MetsImperPres2Sg}, .certitude = 1, .confiance = 100, .typeDetection = "Conf_HomoGeneral"},
}};

}  // namespace

void ConstruitReglesSequencesMots() { MetsReglesSequencesMots(kRegles.data(), kRegles.size()); }
