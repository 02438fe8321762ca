// Extracted once from the tables of error types by a script kept out of the tree; the rows may be edited by hand; the
// counts are checked by TableTypesErreur.Recomptes (tests/detections/types_erreur_test.cpp).
// clang-format off
#include "detections/types_erreur.h"

namespace {
// Names of the error types, in value order.
const char* const kNomsTypesErreur[658] = {
    "EB_InvalideBref",
    "EB_DebutModuleLinguistique",
    "EB_Rupture",
    "EB_Masculin",
    "EB_Feminin",
    "EB_Singulier",
    "EB_Pluriel",
    "EB_MascSing",
    "EB_FemSing",
    "EB_MascPlur",
    "EB_FemPlur",
    "EB_Infin",
    "EB_PP",
    "EB_3ePers",
    "EB_2ePers",
    "EB_1rePers",
    "EB_AccEnGenreFautif",
    "EB_AccEnGenreFeminisation",
    "EB_GenreIncompatible",
    "EB_GenreAVerifierSurPron",
    "EB_MascRequis",
    "EB_AnimalMalePlusFrequent",
    "EB_GenreFautifSelonSens",
    "EB_GenreToutCourt",
    "EB_GenreAnaphores",
    "EB_HabituellementMasc",
    "EB_HabituellementFem",
    "EB_HiatusDeGenreSurCoord",
    "EB_AccEnNbreFautif",
    "EB_NombreToutCourt",
    "EB_NombreAnaphores",
    "EB_NombreIncompatible",
    "EB_PlurRequis",
    "EB_ANPlurRequis",
    "EB_PlurInterdit",
    "EB_SingRequis",
    "EB_HabituellementPlur",
    "EB_HabituellementSing",
    "EB_MotHabituellementPlur",
    "EB_MotHabituellementSing",
    "EB_FormePlurIncorrecte",
    "EB_FormePlurInexistante",
    "EB_FormePlurRare",
    "EB_DateMoisSing",
    "EB_AccPersFautifSujetVerbe",
    "EB_AccPersFautifPronRefl",
    "EB_ModeFautif",
    "EB_FuturCond",
    "EB_ImparfaitCond",
    "EB_TempsFautif",
    "EB_ConcordanceTemps",
    "EB_ConjugFautive",
    "EB_IndPresPartPres",
    "EB_MettreMettent",
    "EB_MettentMettre",
    "EB_AuxFautif",
    "EB_AccPPFautif",
    "EB_AccPPFautifAnaphores",
    "EB_PPInv",
    "EB_PPInvAvoirCODApres",
    "EB_PPInvAvoirImpers",
    "EB_PPInvAvoirSansCOD",
    "EB_PPInvAvoirCOIA",
    "EB_PPInvPronCODApres",
    "EB_PPInvPronCOIA",
    "EB_PPInvPronSansCOD",
    "EB_PPInvFaireSuiviDUnInf",
    "EB_PPInvCODEn",
    "EB_AccSujetVerbeFautif",
    "EB_AccSujetAttrFautif",
    "EB_AccCODAttrFautif",
    "EB_ConjugIncompatible",
    "EB_ApposInv",
    "EB_AccFautif",
    "EB_Inv",
    "EB_InvAdvTout",
    "EB_ImposerReforme",
    "EB_ImposerTrad",
    "EB_Redondant",
    "EB_SexeIncompatible",
    "EB_SensBoiteux",
    "EB_ExprFautive",
    "EB_AccInterdit",
    "EB_Haplologie",
    "EB_OrdreDesClitiques",
    "EB_OrdreDesMots",
    "EB_InversionAVerifier",
    "EB_InversionFautive",
    "EB_InversionRequise",
    "EB_EstCeQueInterdit",
    "EB_EquivalenceNombres",
    "EB_Repetition",
    "EB_DoubletDouble",
    "EB_NeRequis",
    "EB_NegIncomplete",
    "EB_NegSuperflue",
    "EB_NegManquante",
    "EB_Negation",
    "EB_FauxAmi",
    "EB_FauxAmiMax",
    "EB_FauxAmiQc",
    "EB_FauxAmiQcMax",
    "EB_FauxAmiAnglo",
    "EB_Anglic",
    "EB_AnglicSugg",
    "EB_Calque",
    "EB_ImpropreSynt",
    "EB_ImpropreLex",
    "EB_ImpropreSem",
    "EB_HomoFautif",
    "EB_HomoPossible",
    "EB_ParoFautif",
    "EB_ParoPossible",
    "EB_ConfusionFautive",
    "EB_ConfusionPossible",
    "EB_CorrSemHomo",
    "EB_CorrSemParo",
    "EB_CorrSemConf",
    "EB_ConfusionGraphique",
    "EB_ConfusionLex",
    "EB_ConfusionAEtA",
    "EB_ConfusionAntEtEnt",
    "EB_ConfusionCaEtCa",
    "EB_ConfusionCeEtSe",
    "EB_ConfusionCEtQu",
    "EB_ConfusionCEtS",
    "EB_ConfusionCroixEtCrois",
    "EB_ConfusionDeuxEtDEux",
    "EB_ConfusionDifferendEtDifferent",
    "EB_ConfusionDuEtDuAccentCirc",
    "EB_ConfusionEantEtEnt",
    "EB_ConfusionEzEtEr",
    "EB_ConfusionEzEtPP",
    "EB_ConfusionGEtGu",
    "EB_ConfusionLaAdvEtLaDet",
    "EB_ConfusionLeursEtLeur",
    "EB_ConfusionNiEtNY",
    "EB_ConfusionNotreAvecOuSansAccent",
    "EB_ConfusionOnEtLOn",
    "EB_ConfusionOnEtOnt",
    "EB_ConfusionOuConj_OuAdvPron",
    "EB_ConfusionOuAdvPron_OuConj",
    "EB_ConfusionParEtPart",
    "EB_ConfusionParParsEtPart",
    "EB_ConfusionParceQueEtParCeQue",
    "EB_ConfusionPeutEtreAvecOuSansTDU",
    "EB_ConfusionPhonetique",
    "EB_ConfusionPPEtInf",
    "EB_ConfusionInfEtPP",
    "EB_ConfusionPPEtVConjuguay",
    "EB_ConfusionQuandEtQuant",
    "EB_ConfusionQuandEtQuEn",
    "EB_ConfusionQuEtQui",
    "EB_ConfusionQuoiqueEtQuoiQue",
    "EB_ConfusionSaEtCa",
    "EB_ConfusionSansEtSEn",
    "EB_ConfusionSiEtSY",
    "EB_ConfusionSontEtSon",
    "EB_ConfusionAdjSurAvecOuSansAccent",
    "EB_ConfusionTot",
    "EB_ConfusionVainEtVingt",
    "EB_ConfusionVotreAvecOuSansAccent",
    "EB_MauvaisEmploiDeCe",
    "EB_SEcritEnDeuxMots",
    "EB_SEcritEnUnSeulMot",
    "EB_ConfusionDoncEtDont",
    "EB_QueDont",
    "EB_QueAQuoi",
    "EB_EuphonieRequise",
    "EB_EuphonisationInterdite",
    "EB_EuphonieFautive",
    "EB_ElisionRequise",
    "EB_ElisionLorsque",
    "EB_ElisionFautiveToujours",
    "EB_ElisionFautiveSaufDial",
    "EB_ElisionInterdite",
    "EB_ContractionFautive",
    "EB_MotManquantNeuronal",
    "EB_PonctManquante",
    "EB_MotManquantContraction",
    "EB_MotManquantSymbolique",
    "EB_CedilleFautive",
    "EB_CedilleRequise",
    "EB_TDURequis",
    "EB_TDURequisReforme",
    "EB_TDUDeTrop",
    "EB_TDUDeTropReforme",
    "EB_TDUDeTropTrad",
    "EB_TDUPatchAuDico",
    "EB_TDUAutreCar",
    "EB_SoudureObl",
    "EB_SoudureOblReforme",
    "EB_EtRequisDansNbre",
    "EB_NbreEnChiffres",
    "EB_NbreEnToutesLettres",
    "EB_AbrevEnToutesLettres",
    "EB_IncoherenceNombres",
    "EB_EspaceSuperflueNombresEtc",
    "EB_AdjPresumay",
    "EB_AdvPresumay",
    "EB_NomPresumay",
    "EB_NPPresumay",
    "EB_VerbePresumay",
    "EB_IdentificateurPresumay",
    "EB_SymbolePresumay",
    "EB_MotInconnu",
    "EB_MotMalEcrit",
    "EB_AjoutDico",
    "EB_MajNonAccentuay",
    "EB_Accent",
    "EB_AccentAjoutDico",
    "EB_Apostrophe",
    "EB_Trema",
    "EB_Tilde",
    "EB_LigatureOEObl",
    "EB_LigatureAEObl",
    "EB_LigatureOEInterdite",
    "EB_LigatureAEInterdite",
    "EB_ErreurDePonctuation",
    "EB_PlusieursDeuxPoints",
    "EB_PointDExclamRequis",
    "EB_PointDInterroRequis",
    "EB_PointDInterroFautif",
    "EB_PointFinalRequis",
    "EB_PointInterroRequis",
    "EB_PointExclamRequis",
    "EB_PointFinalFautif",
    "EB_PointFinalFautifDate",
    "EB_PointFinalRepetay",
    "EB_PointFinalParentheses",
    "EB_PositionPointFinal",
    "EB_InterroDecla",
    "EB_EspaceRequise",
    "EB_EspaceRequiseDivLangue",
    "EB_EspaceRequiseTDUSupprimay",
    "EB_PonctEspaceRequiseADroiteLangue",
    "EB_PonctEspaceRequiseADroiteDuPVLangue",
    "EB_PonctEspaceSuperflueLangue",
    "EB_VirgDeTrop",
    "EB_VirgDeTropNi",
    "EB_VirgDeTropAvantCodePostal",
    "EB_VirgRequise",
    "EB_VirgRequiseNi",
    "EB_VirgRequiseEtc",
    "EB_VirgRequiseCar",
    "EB_VirgRequiseMais",
    "EB_VirgRequiseEtNonSlash",
    "EB_VirgRequiseLieuDate",
    "EB_VirgRequiseSalutation",
    "EB_MajusNonPertinente",
    "EB_MajusRequise",
    "EB_MinusRequise",
    "EB_MajusRequiseNP",
    "EB_CasseInterneNonRespectee",
    "EB_MajusSelonSensSaint",
    "EB_MajusRequiseAdresse",
    "EB_AjoutDicoMajus",
    "EB_MajusRequiseSalutation",
    "EB_MajusSelonSens",
    "EB_MinusSelonSens",
    "EB_MajusGentileSelonSens",
    "EB_MinusGentileSelonSens",
    "EB_CasseApresExclam",
    "EB_AdjDeterminay",
    "EB_AVerifier",
    "EB_DeterFautif",
    "EB_PrepFautive",
    "EB_AccAVerifier",
    "EB_AccAVerifierAnaphores",
    "EB_Critiquay",
    "EB_CritiquayMemeSiFige",
    "EB_Neologisme",
    "EB_NoteAppos",
    "EB_NoteCarOuSymbole",
    "EB_NoteCasse",
    "EB_NoteErreurSynt",
    "EB_NoteFemInusiteZoneDiff",
    "EB_NoteFemInusiteZoneFlex",
    "EB_NoteFemZoneDiff",
    "EB_NoteFemZoneFlex",
    "EB_NoteFlexionZoneDiff",
    "EB_NoteFlexionZoneFlex",
    "EB_NoteFlexionROZoneDiff",
    "EB_NoteGenreZoneDiff",
    "EB_NoteGenreZoneFlex",
    "EB_NoteGraphie",
    "EB_NoteHomoDe",
    "EB_NoteImpropre",
    "EB_NoteInvZoneDiff",
    "EB_NoteInvZoneFlex",
    "EB_NoteLigature",
    "EB_NoteLittZoneFlex",
    "EB_NoteMode",
    "EB_NoteMotCitation",
    "EB_NoteNiveau",
    "EB_NoteNiveauDiff",
    "EB_NoteNombreZoneDiff",
    "EB_NoteNombreZoneFlex",
    "EB_NoteOrigine",
    "EB_NotePersonne",
    "EB_NotePhon",
    "EB_NotePlurAVerifierZoneDiff",
    "EB_NotePlurROZoneDiff",
    "EB_NotePlurZoneDiff",
    "EB_NotePlurZoneFlex",
    "EB_NoteRO",
    "EB_NoteSingZoneFlex",
    "EB_NoteTDU",
    "EB_NoteUsage",
    "EB_NoteVariante",
    "EB_NoteVxZoneFlex",
    "EB_NoteCritiquayZoneDiff",
    "EB_Recommandation",
    "EB_Designation",
    "EB_DesignationPeuple",
    "EB_DesignationPeupleSaufSiFige",
    "EB_DesignationHumain",
    "EB_MarqueDeCommerce",
    "EB_ComplRequis",
    "EB_AOuDeRequis",
    "EB_ARequis",
    "EB_DeRequis",
    "EB_EnRequis",
    "EB_Inusite",
    "EB_InusiteAlerte",
    "EB_PhraseTropLongue",
    "EB_PositionClit",
    "EB_XeEdition",
    "EB_VerbeAbsent",
    "EB_Doublon",
    "EB_Bourdon",
    "EB_VarianteIncoherente",
    "EB_ClitYRedondant",
    "EB_RI",
    "EB_ClitFautif",
    "EB_MotSuperflu",
    "EB_PronRelatifFautif",
    "EB_GuillemetOuvrantManquant",
    "EB_GuillemetFermantManquant",
    "EB_AccoladeOuvranteManquante",
    "EB_AccoladeFermanteManquante",
    "EB_BaliseOuvranteManquante",
    "EB_BaliseFermanteManquante",
    "EB_CrochetOuvrantManquant",
    "EB_CrochetFermantManquant",
    "EB_ParentheseOuvranteManquante",
    "EB_ParentheseFermanteManquante",
    "EB_CrochetRequis",
    "EB_ParenthesesVides",
    "EB_AbreviationMesure",
    "EB_Abreviation",
    "EB_OrdMalAbregay",
    "EB_OrdMalAbregayTolerable",
    "EB_OrdPremierMalAbregayTolerable",
    "EB_DoubletAbreg",
    "EB_MajusApresPresentateur",
    "EB_ObjetDeLaLettre",
    "EB_DeuxPointsFautifPresentateur",
    "EB_DateJourSuperfluEnteteDeLettre",
    "EB_DateDetSuperfluEnteteDeLettre",
    "EB_AnneeDansEnteteDeLettre",
    "EB_DeuxPointsFautifAppelDeLettre",
    "EB_AppelDeLettreMentionNP",
    "EB_AppelDeLettreCher",
    "EB_VirgDeTropApresAppelDeLettre",
    "EB_PointFautifSalutation",
    "EB_FormeLongueAdresse",
    "EB_FormeLongueRequise",
    "EB_AbrevAEviter",
    "EB_AnneeBissextile",
    "EB_MauvaisJour",
    "EB_Chiffre1DansDate",
    "EB_VirgDeTropEntreJourEtDate",
    "EB_HeureAbrevOuFormeLongue",
    "EB_DateDetMalPlacay",
    "EB_DateDetMalPlacayAlerte",
    "EB_LieuDansDateMalPlacayAlerte",
    "EB_MontantAlerte",
    "EB_ValeurAngulaire",
    "EB_DebutPerso",
    "EB_AlertePerso",
    "EB_ErreurPerso",
    "EB_FinPerso",
    "EB_PieceAJoindre",
    "EB_FinModuleLinguistique",
    "EB_DebutModuleStyle",
    "EB_DebutModuleStyleLexique",
    "EB_DebutModuleLangueEtStyle",
    "EB_DebutStylePleonasmes",
    "EB_PleonasmeSynt",
    "EB_Pleonasme",
    "EB_FinStylePleonasmes",
    "EB_DebutStyleRegionalismes",
    "EB_Acadie",
    "EB_Afrique",
    "EB_Belgique",
    "EB_BelgiqueSuisse",
    "EB_Quebec",
    "EB_ImpropreQuebec",
    "EB_CritiquayQuebec",
    "EB_QuebecAcadie",
    "EB_Antilles",
    "EB_Bretagne",
    "EB_Nord",
    "EB_Louisiane",
    "EB_Lyon",
    "EB_Midi",
    "EB_Suisse",
    "EB_Region",
    "EB_FemAuQuebecSlmt",
    "EB_MascAuQuebecSlmt",
    "EB_DebutStyleNiveauDeLangue",
    "EB_AcadieFam",
    "EB_QuebecFam",
    "EB_QuebecAcadieFam",
    "EB_QuebecVulg",
    "EB_QuebecLitt",
    "EB_BelgiqueFam",
    "EB_FinStyleRegionalismes",
    "EB_FamErreur",
    "EB_Fam",
    "EB_FamSynt",
    "EB_FamEtVx",
    "EB_Litt",
    "EB_LittSynt",
    "EB_LittSyntNeInfPas",
    "EB_LittEtVx",
    "EB_Vulg",
    "EB_Argot",
    "EB_Vx",
    "EB_FinStyleNiveauDeLangue",
    "EB_DebutStyleInconvenants",
    "EB_Juron",
    "EB_JuronPej",
    "EB_Scato",
    "EB_ScatoPej",
    "EB_Sexe",
    "EB_SexePej",
    "EB_Violence",
    "EB_ViolencePej",
    "EB_FinStyleInconvenants",
    "EB_DebutStyleOffensants",
    "EB_ClasseSocPej",
    "EB_Defaut",
    "EB_DefautPej",
    "EB_DefautCorps",
    "EB_DefautCorpsPej",
    "EB_GrpDAgePej",
    "EB_HandicPej",
    "EB_Injure",
    "EB_MetierPej",
    "EB_OrientSexePej",
    "EB_Pej",
    "EB_PejChose",
    "EB_PejHumain",
    "EB_PeuplePej",
    "EB_PolitPej",
    "EB_ReligPej",
    "EB_Sexiste",
    "EB_FinStyleOffensants",
    "EB_FinModuleLangueEtStyle",
    "EB_ClasseSoc",
    "EB_Metier",
    "EB_GrpDAge",
    "EB_Handic",
    "EB_OrientSexe",
    "EB_Peuple",
    "EB_Polit",
    "EB_Relig",
    "EB_DebutStyleVerbesTernes",
    "EB_VerbeTerne",
    "EB_FinStyleVerbesTernes",
    "EB_FinModuleStyleLexique",
    "EB_DebutModuleStyleTournures",
    "EB_TripleNegOuPlus",
    "EB_AttrNegSousVerbeNeg",
    "EB_Lourdeur",
    "EB_FuturProche",
    "EB_FinModuleStyleTournures",
    "EB_DebutModuleStyleRI",
    "EB_Inclusivite",
    "EB_RIDoublet",
    "EB_RIDoubletAbreg",
    "EB_FinModuleStyleRI",
    "EB_FinModuleStyle",
    "EB_DebutModuleHomonymie",
    "EB_Homographe",
    "EB_FinModuleHomonymie",
    "EB_DebutModuleConventions",
    "EB_AdressePays",
    "EB_AdresseProvince",
    "EB_AdresseCP",
    "EB_GeneriqueAdresse",
    "EB_ParenthesesAdresse",
    "EB_AdresseOdonyme",
    "EB_PointCardMalPlacay",
    "EB_VirgDeTropNoDePorte",
    "EB_VirgRequiseNoDePorte",
    "EB_VirgRequiseOdoSec",
    "EB_EspaceNoBatiment",
    "EB_EspaceAdresseCP",
    "EB_AppelDeLettre2Lignes",
    "EB_ChiffreSepDeTriades",
    "EB_ChiffreSepDecimal",
    "EB_ChiffreEspaceSecRequise",
    "EB_ChiffreEspaceInsecRequise",
    "EB_ChiffreEspaceFineRequise",
    "EB_HeureTypo",
    "EB_HeureEspaceRequise",
    "EB_HeureEspaceSuperflue",
    "EB_HeureEspaceSecRequise",
    "EB_HeureEspaceInsecRequise",
    "EB_HeureEspaceFineRequise",
    "EB_CodeInternational",
    "EB_PositionMonnaie",
    "EB_Montant",
    "EB_NoDeTelEspInsecRequise",
    "EB_NoDeTelTDURequis",
    "EB_FinModuleConventions",
    "EB_DebutModuleTypographie",
    "EB_AbreviationDeNumero",
    "EB_Parentheses2eNiv",
    "EB_TiretRequisListe",
    "EB_TiretRequisDialogue",
    "EB_TiretRequisElementIncident",
    "EB_TiretRequisSeparateur",
    "EB_TiretRequisNPSurcompo",
    "EB_GuillemetsFautifs",
    "EB_ApostropheCourbe",
    "EB_PointsDeSusp",
    "EB_Prime",
    "EB_FinModuleTypographie",
    "EB_DebutModuleEspaces",
    "EB_EspaceSuperflue",
    "EB_EspaceSuperflueInterne",
    "EB_PonctEspaceRequise",
    "EB_PonctEspaceSuperflueTypo",
    "EB_PonctEspaceSecInsec",
    "EB_PonctEspaceSecRequise",
    "EB_PonctEspaceInsecRequise",
    "EB_PonctEspaceFineRequise",
    "EB_PonctMixteEspaceRequise",
    "EB_PonctMixteEspaceSuperflue",
    "EB_PonctMixteEspaceSecInsec",
    "EB_PonctMixteEspaceSecRequise",
    "EB_PonctMixteEspaceInsecRequise",
    "EB_PonctMixteEspaceFineRequise",
    "EB_PonctEspaceRequiseADroiteTypo",
    "EB_PonctEspaceSuperflueADroite",
    "EB_PonctEspaceSecInsecADroite",
    "EB_PonctEspaceSecRequiseADroite",
    "EB_PonctEspaceInsecRequiseADroite",
    "EB_PonctEspaceFineRequiseADroite",
    "EB_PonctEspaceRequiseADroiteDuPVTypo",
    "EB_PaireEspaceRequise",
    "EB_PaireEspaceSuperflue",
    "EB_PaireEspaceSecInsec",
    "EB_PaireEspaceSecRequise",
    "EB_PaireEspaceInsecRequise",
    "EB_PaireEspaceFineRequise",
    "EB_SymboleDegreEspSuperflue",
    "EB_SymboleTradeMarkEspSuperflue",
    "EB_SlashEspSuperflueAutour",
    "EB_SymbolePourcentEspRequise",
    "EB_SymbolePourcentEspSuperflue",
    "EB_SymbolePourcentEspaceSecInsec",
    "EB_SymbolePourcentEspaceSecRequise",
    "EB_SymbolePourcentEspaceInsecRequise",
    "EB_SymbolePourcentEspaceFineRequise",
    "EB_SymboleMonnaieEspRequise",
    "EB_SymboleMonnaieEspSuperflue",
    "EB_SymboleMonnaieEspaceSecInsec",
    "EB_SymboleMonnaieEspaceSecRequise",
    "EB_SymboleMonnaieEspaceInsecRequise",
    "EB_SymboleMonnaieEspaceFineRequise",
    "EB_SymboleMesureEspRequise",
    "EB_SymboleMesureEspSuperflue",
    "EB_SymboleMesureEspaceSecInsec",
    "EB_SymboleMesureEspaceSecRequise",
    "EB_SymboleMesureEspaceInsecRequise",
    "EB_SymboleMesureEspaceFineRequise",
    "EB_DateJourEspRequise",
    "EB_DateJourEspSuperflue",
    "EB_DateJourEspaceSecInsec",
    "EB_DateJourEspaceSecRequise",
    "EB_DateJourEspaceInsecRequise",
    "EB_DateJourEspaceFineRequise",
    "EB_ChiffreDeterEspRequise",
    "EB_ChiffreDeterEspSuperflue",
    "EB_ChiffreDeterSecInsec",
    "EB_ChiffreDeterEspaceSecRequise",
    "EB_ChiffreDeterEspaceInsecRequise",
    "EB_ChiffreDeterEspaceFineRequise",
    "EB_ChiffreFractionEspRequise",
    "EB_ChiffreFractionEspSuperflue",
    "EB_ChiffreFractionEspaceSecInsec",
    "EB_ChiffreFractionEspaceSecRequise",
    "EB_ChiffreFractionEspaceInsecRequise",
    "EB_ChiffreFractionEspaceFineRequise",
    "EB_DateAnneeEspRequise",
    "EB_DateAnneeEspSuperflue",
    "EB_DateAnneeEspaceSecInsec",
    "EB_DateAnneeEspaceSecRequise",
    "EB_DateAnneeEspaceInsecRequise",
    "EB_DateAnneeEspaceFineRequise",
    "EB_JourDateApposEspRequise",
    "EB_JourDateApposEspSuperflue",
    "EB_JourDateApposEspaceSecInsec",
    "EB_JourDateApposEspaceSecRequise",
    "EB_JourDateApposEspaceInsecRequise",
    "EB_JourDateApposEspaceFineRequise",
    "EB_ApposNumEspRequise",
    "EB_ApposNumEspSuperflue",
    "EB_ApposNumEspaceSecInsec",
    "EB_ApposNumEspaceSecRequise",
    "EB_ApposNumEspaceInsecRequise",
    "EB_ApposNumEspaceFineRequise",
    "EB_ApposIdentEspRequise",
    "EB_ApposIdentEspSuperflue",
    "EB_ApposIdentEspaceSecInsec",
    "EB_ApposIdentEspaceSecRequise",
    "EB_ApposIdentEspaceInsecRequise",
    "EB_ApposIdentEspaceFineRequise",
    "EB_NPMmeRoyEspRequise",
    "EB_NPMmeRoyEspSuperflue",
    "EB_NPMmeRoyEspaceSecInsec",
    "EB_NPMmeRoyEspaceSecRequise",
    "EB_NPMmeRoyEspaceInsecRequise",
    "EB_NPMmeRoyEspaceFineRequise",
    "EB_NPLucRoyEspRequise",
    "EB_NPLucRoyEspSuperflue",
    "EB_NPLucRoyEspaceSecInsec",
    "EB_NPLucRoyEspaceSecRequise",
    "EB_NPLucRoyEspaceInsecRequise",
    "EB_NPLucRoyEspaceFineRequise",
    "EB_NPLRoyEspRequise",
    "EB_NPLRoyEspSuperflue",
    "EB_NPLRoyEspaceSecInsec",
    "EB_NPLRoyEspaceSecRequise",
    "EB_NPLRoyEspaceInsecRequise",
    "EB_NPLRoyEspaceFineRequise",
    "EB_ParticuleNPEspRequise",
    "EB_ParticuleNPEspSuperflue",
    "EB_ParticuleNPEspaceSecInsec",
    "EB_ParticuleNPEspaceSecRequise",
    "EB_ParticuleNPEspaceInsecRequise",
    "EB_ParticuleNPEspaceFineRequise",
    "EB_TiretListeEspRequise",
    "EB_TiretListeEspSuperflue",
    "EB_TiretListeEspaceSecInsec",
    "EB_TiretListeEspaceSecRequise",
    "EB_TiretListeEspaceInsecRequise",
    "EB_TiretListeEspaceFineRequise",
    "EB_EspaceRequiseDivTypo",
    "EB_EspaceSuperflueDiv",
    "EB_EspaceInterneSuperflueADroite",
    "EB_ElisionEspaceSuperflue",
    "EB_FinModuleEspaces",
};

// Display texts of the titles, in value order.
const char16_t* const kTextesTitresErreur[288] = {
    u"•SBref Invalide•",  // SB_Invalide
    u"Rupture",  // SB_Rupture
    u"Masculin",  // SB_Masculin
    u"Féminin",  // SB_Feminin
    u"Singulier",  // SB_Singulier
    u"Pluriel",  // SB_Pluriel
    u"Masc. sing.",  // SB_MascSing
    u"Fém. sing.",  // SB_FemSing
    u"Masc. plur.",  // SB_MascPlur
    u"Fém. plur.",  // SB_FemPlur
    u"Infinitif",  // SB_Infin
    u"Part. passé",  // SB_PP
    u"3e pers.",  // SB_3ePers
    u"2e pers.",  // SB_2ePers
    u"1re pers.",  // SB_1rePers
    u"Abréviation",  // SB_Abrev
    u"Acadianisme",  // SB_Acadie
    u"Acadianisme familier",  // SB_AcadieFam
    u"Accord à vérifier",  // SB_AccAVerifier
    u"Accent",  // SB_Accent
    u"du/dû",  // SB_AccentDu
    u"notre/nôtre",  // SB_AccentNotre
    u"sur/sûr",  // SB_AccentSur
    u"Accent sur majuscule",  // SB_AccentSurMaj
    u"votre/vôtre",  // SB_AccentVotre
    u"Accolade ouvrante",  // SB_AccoladeOuvrante
    u"Accolade fermante",  // SB_AccoladeFermante
    u"Accord",  // SB_Accord
    u"Accord fautif",  // SB_AccordFautif
    u"Approprié ?",  // SB_Adequat
    u"Adresse",  // SB_Adresse
    u"a/à",  // SB_AEtA
    u"À éviter",  // SB_AEviter
    u"Africanisme",  // SB_Afrique
    u"Anglicisme",  // SB_Anglic
    u"Suggestion",  // SB_AnglicSugg
    u"Année",  // SB_Annee
    u"Antécédent",  // SB_Antecedent
    u"…ant/…ent",  // SB_AntEtEnt
    u"Antillanisme",  // SB_Antilles
    u"« À » ou « de » requis",  // SB_AOuDeRequis
    u"Apostrophe",  // SB_Apostrophe
    u"Apostrophe courbe",  // SB_ApostropheCourbe
    u"Appel de lettre",  // SB_AppelDeLettre
    u"Apposition",  // SB_Appos
    u"« À » requis",  // SB_ARequis
    u"Argot",  // SB_Argot
    u"Sens",  // SB_Asemantique
    u"Auxiliaire",  // SB_Auxiliaire
    u"Auxiliaire à vérifier",  // SB_AuxiliaireAVerifier
    u"À évaluer",  // SB_AEvaluer
    u"Alléger",  // SB_Alleger
    u"À vérifier",  // SB_AVerifier
    u"Balise ouvrante",  // SB_BaliseOuvrante
    u"Balise fermante",  // SB_BaliseFermante
    u"Belgicisme",  // SB_Belgique
    u"Belgicisme familier",  // SB_BelgiqueFam
    u"Belgicisme et helvétisme",  // SB_BelgiqueSuisse
    u"Bien doser",  // SB_BienDoser
    u"Mot omis",  // SB_Bourdon
    u"çà/ça",  // SB_CaEtCa
    u"Calque",  // SB_Calque
    u"Caractère ou symbole",  // SB_CarOuSymbole
    u"Minuscule/majuscule",  // SB_Casse
    u"Cédille",  // SB_Cedille
    u"ce/se",  // SB_CeEtSe
    u"« Ce » fautif",  // SB_CeFautif
    u"c/qu",  // SB_CEtQu
    u"c’/s’",  // SB_CEtS
    u"Classe sociale",  // SB_ClasseSoc
    u"Pronom",  // SB_Clitique
    u"Code international",  // SB_CodeInternational
    u"Complément",  // SB_Complement
    u"Complément requis",  // SB_ComplRequis
    u"Complément et virgule",  // SB_ComplementEtVirgule
    u"Concordance des temps",  // SB_ConcordanceTemps
    u"Confusion",  // SB_Confusion
    u"Contraction",  // SB_Contraction
    u"Conjugaison",  // SB_Conjug
    u"croix/crois/croit",  // SB_CroixEtCrois
    u"Critiqué",  // SB_Critiquay
    u"Québécisme critiqué",  // SB_CritiquayQC
    u"Critiqué",  // SB_CritiquayTjrs
    u"Crochet ouvrant",  // SB_CrochetOuvrant
    u"Crochet fermant",  // SB_CrochetFermant
    u"Crochets",  // SB_Crochets
    u"Date",  // SB_Date
    u"demie/demi",  // SB_DemieEtDemiAdj
    u"demis/demi",  // SB_DemisEtDemiAdj
    u"« De » requis",  // SB_DeRequis
    u"Désignation",  // SB_Designation
    u"Déterminant",  // SB_Determinant
    u"Deux mots",  // SB_DeuxMots
    u"différent/différend",  // SB_Differend
    u"donc/dont",  // SB_DoncEtDont
    u"Double négation",  // SB_DoubleNeg
    u"Doublet",  // SB_Doublet
    u"Doublet abrégé",  // SB_DoubletAbreg
    u"Doublet superflu",  // SB_DoubletDouble
    u"Doublon",  // SB_Doublon
    u"…eant/…ent",  // SB_EantEtEnt
    u"À éliminer",  // SB_Eliminer
    u"Élision",  // SB_Elision
    u"En chiffres",  // SB_EnChiffres
    u"En lettres",  // SB_EnLettres
    u"« En » requis",  // SB_EnRequis
    u"…ent/…ant",  // SB_EntAnt
    u"Équivalence",  // SB_Equivalence
    u"Erreur",  // SB_Erreur
    u"Espace",  // SB_Espace
    u"Espace requise",  // SB_EspaceRequise
    u"Sécable/insécable/fine",  // SB_EspaceSecInsec
    u"Espace en trop",  // SB_EspaceSuperflue
    u"Espacement",  // SB_Espacement
    u"« Et » requis",  // SB_EtRequis
    u"Euphonie",  // SB_Euphonie
    u"Europe",  // SB_Europe
    u"Exclamation",  // SB_Exclam
    u"…ez/…er",  // SB_EzEtEr
    u"…ez/…é",  // SB_EzEtPP
    u"Familier",  // SB_Fam
    u"Familier/vieilli",  // SB_FamEtVx
    u"Faux ami",  // SB_FauxAmi
    u"Féminin inusité",  // SB_FemInusite
    u"Espace fine",  // SB_Fine
    u"Genre et nombre",  // SB_Flexion
    u"Flexion rectifiée",  // SB_FlexionRO
    u"Forme fautive",  // SB_FormeFautive
    u"Forme longue",  // SB_FormeLongue
    u"Futur/conditionnel",  // SB_FuturCond
    u"Futur proche",  // SB_FuturProche
    u"Genre",  // SB_Genre
    u"Genre à vérifier",  // SB_GenreAVerifier
    u"Genre québécois",  // SB_GenreQuebec
    u"…g…/…gu…",  // SB_GEtGu
    u"Graphie",  // SB_Graphie
    u"Graphie traditionnelle",  // SB_GraphieTrad
    u"Groupe d’âge",  // SB_GroupeDAge
    u"Guillemets",  // SB_Guillemets
    u"Guillemet ouvrant",  // SB_GuillemetOuvrant
    u"Guillemet fermant",  // SB_GuillemetFermant
    u"Handicap",  // SB_Handic
    u"Heure",  // SB_Heure
    u"Hiatus",  // SB_HiatusDeGenre
    u"Homophone",  // SB_Homo
    u"Homophone de",  // SB_HomoDe
    u"Homographe",  // SB_Homographe
    u"Imparfait/conditionnel",  // SB_ImparfaitCond
    u"Impropriété",  // SB_Impropre
    u"Impropriété",  // SB_ImpropreQC
    u"Incohérence",  // SB_Incoherence
    u"Incompatible",  // SB_Incompatible
    u"Inconnu",  // SB_Inconnu
    u"Inconvenant",  // SB_Inconvenant
    u"Injurieux",  // SB_Injurieux
    u"Espace insécable",  // SB_Insec
    u"Interrogative",  // SB_Interrogative
    u"Inusité",  // SB_Inusite
    u"Invariable",  // SB_Invariable
    u"Inversion",  // SB_Inversion
    u"Inversion fautive",  // SB_InversionFautive
    u"Inversion requise",  // SB_InversionRequise
    u"Juron",  // SB_Juron
    u"là/la",  // SB_LaAdvEtLaDet
    u"leurs/leur",  // SB_LeursEtLeur
    u"Ligature",  // SB_Ligature
    u"Soutenu",  // SB_Litt
    u"Soutenu/vieilli",  // SB_LittEtVx
    u"Soutenu",  // SB_LittFlexion
    u"Lourdeur",  // SB_Lourdeur
    u"Majuscule",  // SB_Majus
    u"Remarque",  // SB_MarqueDeCommerce
    u"Masculin générique",  // SB_MascGen
    u"Groupe professionnel",  // SB_Metier
    u"Minuscule",  // SB_Minus
    u"Mode",  // SB_Mode
    u"Mode à vérifier",  // SB_ModeAVerifier
    u"Valeur de citation",  // SB_MotCitation
    u"Mot manquant",  // SB_MotManquant
    u"Écriture de la somme",  // SB_Montant
    u"Mot inconnu",  // SB_MotInconnu
    u"Mot en trop",  // SB_MotSuperflu
    u"Négation",  // SB_Negation
    u"Négation incomplète",  // SB_NegIncomplete
    u"Néologisme",  // SB_Neologisme
    u"« Ne » requis",  // SB_NeRequis
    u"ni/n’y",  // SB_NiEtNY
    u"Niveau de langue",  // SB_Niveau
    u"Non inclusif",  // SB_NonInclusif
    u"Nombre",  // SB_Nombre
    u"Triades",  // SB_SepTriades
    u"Décimales",  // SB_SepDecimal
    u"Générique absent",  // SB_NomDeRueManquant
    u"Nom propre inconnu",  // SB_NPInconnu
    u"Objet de la lettre",  // SB_ObjetDeLaLettre
    u"Offensant",  // SB_Offensant
    u"on/l’on",  // SB_OnEtLOn
    u"on/ont",  // SB_OnEtOnt
    u"Oral",  // SB_Oral
    u"Ordre des pronoms",  // SB_OrdreDesClit
    u"Ordre des mots",  // SB_OrdreDesMots
    u"Orientation sexuelle",  // SB_OrientSexe
    u"Origine",  // SB_Origine
    u"Orthographe",  // SB_Orthographe
    u"ou/où",  // SB_OuEtOu
    u"parce que/par ce que",  // SB_ParCeQue
    u"par/part",  // SB_ParEtPart
    u"par/pars/part",  // SB_ParParsEtPart
    u"Parenthèse ouvrante",  // SB_ParentheseOuvrante
    u"Parenthèse fermante",  // SB_ParentheseFermante
    u"Parenthèses",  // SB_Parentheses
    u"Vide",  // SB_ParenthVides
    u"Paronyme",  // SB_Paro
    u"Verbe absent",  // SB_PasDeVerbe
    u"Péjoratif",  // SB_Pej
    u"Personne",  // SB_Personne
    u"Prononciation",  // SB_Phon
    u"Phrase longue",  // SB_PhraseTropLongue
    u"Pièce à joindre",  // SB_PieceAJoindre
    u"Pléonasme",  // SB_Pleonasme
    u"Pluriel à vérifier",  // SB_PlurAVerifier
    u"Pluriel rectifié",  // SB_PlurRO
    u"Point requis",  // SB_PointRequis
    u"Point final",  // SB_PointFinalRequis
    u"Trois points",  // SB_PointsDeSusp
    u"Ponctuation manquante",  // SB_PonctManquante
    u"Interrogation",  // SB_PtFautifInterro
    u"Point d’interrogation",  // SB_PtRequisInterro
    u"Point d’exclamation",  // SB_PtRequisExclam
    u"Groupe politique",  // SB_Politique
    u"Ponctuation",  // SB_Ponctuation
    u"Population",  // SB_Population
    u"Position",  // SB_Position
    u"Préposition",  // SB_Preposition
    u"Prime",  // SB_Prime
    u"…é/…er",  // SB_PPEtInf
    u"Pronom relatif",  // SB_PronRelatif
    u"quand/quant",  // SB_QuandEtQuant
    u"quand/qu’en",  // SB_QuandEtQuEn
    u"que/à quoi",  // SB_QueAQuoi
    u"Québécisme",  // SB_Quebec
    u"Québécisme/Acadianisme",  // SB_QuebecAcadie
    u"Québécisme/Acadianisme/Familier",  // SB_QuebecAcadieFam
    u"Québécisme/Familier",  // SB_QuebecFam
    u"Québécisme/Style soutenu",  // SB_QuebecLitt
    u"Québécisme/Très familier",  // SB_QuebecVulg
    u"que/dont",  // SB_QueDont
    u"qu’/qui",  // SB_QuEtQui
    u"quoique/quoi que",  // SB_QuoiqueEtQuoiQue
    u"Recommandation",  // SB_Recommandation
    u"Redondant",  // SB_Redondance
    u"Régionalisme",  // SB_Region
    u"Groupe religieux",  // SB_Religion
    u"Remarque",  // SB_Remarque
    u"Répétition",  // SB_Repetition
    u"Rédaction inclusive",  // SB_RI
    u"Graphie rectifiée",  // SB_RO
    u"sa/ça",  // SB_SaEtCa
    u"sans/s’en",  // SB_SansEtSEn
    u"Mot scatologique",  // SB_Scato
    u"Espace sécable",  // SB_Secable
    u"Mot sexuel",  // SB_Sexualitay
    u"si/s’y",  // SB_SiEtSY
    u"Signes jumelés",  // SB_SignesJumeles
    u"sont/son",  // SB_SontEtSon
    u"Helvétisme",  // SB_Suisse
    u"Supprimer",  // SB_Supprimer
    u"Symbole monétaire",  // SB_SymboleMonetaire
    u"Temps",  // SB_Temps
    u"Temps à vérifier",  // SB_TempsAVerifier
    u"Trait d’union",  // SB_TDU
    u"Trait d’union rectifié",  // SB_TDUReforme
    u"peut être/peut-être",  // SB_TDUPeutEtre
    u"Tilde",  // SB_Tilde
    u"Tiret",  // SB_Tiret
    u"Tréma",  // SB_Trema
    u"Négations multiples",  // SB_TripleNeg
    u"Typographie",  // SB_Typographie
    u"Un seul mot",  // SB_UnSeulMot
    u"Usage",  // SB_Usage
    u"Valeur angulaire",  // SB_ValeurAngulaire
    u"Graphie",  // SB_Variante
    u"Verbe terne",  // SB_VerbeTerne
    u"Mot violent",  // SB_Violence
    u"Virgule",  // SB_Virgule
    u"Très familier",  // SB_Vulg
    u"Vieilli",  // SB_Vx
    u"Vieilli",  // SB_VxFlexion
};
}  // namespace

// The position of a row is its message code, the value held in the codeMessage field of
// TableTypesErreur. Type 244 has code 2, which leads to "Virgule devant « car »". Inserting or
// moving a row shifts the codes after it, so the enumeration and the codeMessage column must
// follow. Each length counts UTF-16 units without the final null, and an escaped quote counts as
// one. Changing a text means recounting it by hand, since the compiler doesn't compare the two. A
// row with an empty title still has a name. Rows left out at the end would hold null pointers and
// zero lengths.
const LigneTitreCodeMessage TitresCodesMessage[kNbCodesMessage] = {
    {u"", 0, u"CM_Invalide", 11},
    {u"Virgule devant « etc. »", 23, u"CM_VirgRequiseEtc", 17},
    {u"Virgule devant « car »", 22, u"CM_VirgRequiseCar", 17},
    {u"Virgule devant « mais »", 23, u"CM_VirgRequiseMais", 18},
    {u"Virgule dans la date", 20, u"CM_VirgDeTropEntreJourEtDate", 28},
    {u"Abréviation « 1ère »", 20, u"CM_OrdPremierMalAbregay", 23},
    {u"Abréviation en « ème(s) »", 25, u"CM_OrdMalAbregayTolerable", 25},
    {u"Abréviation ordinale", 20, u"CM_OrdMalAbregay", 16},
    {u"Pièce à joindre ?", 17, u"CM_PieceAJoindre", 16},
    {u"Apostrophe courbe", 17, u"CM_Apostrophe", 13},
    {u"Points de suspension", 20, u"CM_PointsDeSusp", 15},
    {u"Type de guillemet", 17, u"CM_GuillemetsFautifs", 20},
    {u"Contexte pour tiret", 19, u"CM_TiretRequisDefaut", 20},
    {u"Tiret dans une liste", 20, u"CM_TiretRequisListe", 19},
    {u"Tiret dans un dialogue", 22, u"CM_TiretRequisDialogue", 22},
    {u"Tiret autour d’un élément incident", 34, u"CM_TiretRequisElementIncident", 29},
    {u"Tiret dans un nom propre surcomposé", 35, u"CM_TiretRequisNPSurcompo", 24},
    {u"Tiret séparateur", 16, u"CM_TiretRequisSeparateur", 24},
    {u"Parenthèses de deuxième rang", 28, u"CM_Parentheses2eNiv", 19},
    {u"Forme abrégée de « numéro »", 27, u"CM_AbreviationDeNumero", 22},
    {u"Prime", 5, u"CM_Prime", 8},
    {u"Deux espaces ou plus", 20, u"CM_EspaceSuperflue", 18},
    {u"", 0, u"CM_PonctEspaceRequise", 21},
    {u"", 0, u"CM_PonctEspaceRequiseADroite", 28},
    {u"Espace devant « , »", 19, u"CM_EspaceDevantVirgule", 22},
    {u"Espace après « , »", 18, u"CM_EspaceApresVirgule", 21},
    {u"Espace devant « . »", 19, u"CM_EspaceDevantPoint", 20},
    {u"Espace après « . »", 18, u"CM_EspaceApresPoint", 19},
    {u"Espace devant « … »", 19, u"CM_EspaceDevantPointsDeSuspension", 33},
    {u"Espace après « … »", 18, u"CM_EspaceApresPointsDeSuspension", 32},
    {u"Espace devant « ! »", 19, u"CM_EspaceDevantPointDExclamation", 32},
    {u"Espace après « ! »", 18, u"CM_EspaceApresPointDExclamation", 31},
    {u"Espace devant « ? »", 19, u"CM_EspaceDevantPointDInterrogation", 34},
    {u"Espace après « ? »", 18, u"CM_EspaceApresPointDInterrogation", 33},
    {u"Espace devant « : »", 19, u"CM_EspaceDevantDeuxPoints", 25},
    {u"Espace après « : »", 18, u"CM_EspaceApresDeuxPoints", 24},
    {u"Espace devant « ; »", 19, u"CM_EspaceDevantPointVirgule", 27},
    {u"Espace après « ; »", 18, u"CM_EspaceApresPointVirgule", 26},
    {u"Espace après apostrophe", 23, u"CM_ElisionEspaceSuperflue", 25},
    {u"Espace et trait d’union", 23, u"CM_EspaceRequiseTDUSupprimay", 28},
    {u"Espace devant plusieurs points", 30, u"CM_PonctMixteEspaceRequise", 26},
    {u"", 0, u"CM_PaireEspaceRequise", 21},
    {u"Espace après ‘(’ et devant ‘)’", 30, u"CM_EspaceParentheses", 20},
    {u"Espace après ‘[’ et devant ‘]’", 30, u"CM_EspaceCrochets", 17},
    {u"Espace après ‘{’ et devant ‘}’", 30, u"CM_EspaceAccolades", 18},
    {u"Espace après ‘<’ et devant ‘>’", 30, u"CM_EspaceBalises", 16},
    {u"Espace après ‘«’ et devant ‘»’", 30, u"CM_EspaceGuillemetsFrancais", 27},
    {u"Espace après ‘‹’ et devant ‘›’", 30, u"CM_EspaceGuillemetsFrancaiSimples", 33},
    {u"Espace après « “ » et devant « ” »", 34, u"CM_EspaceGuillemetsAnglaisDoubles", 33},
    {u"Espace après « ‘ » et devant « ’ »", 34, u"CM_EspaceGuillemetsAnglaisSimples", 33},
    {u"Espace après « \" » et devant « \" »", 34, u"CM_EspaceGuillemetsDroitsDoubles", 32},
    {u"Espace après « ' » et devant « ' »", 34, u"CM_EspaceGuillemetsDroitsSimples", 32},
    {u"Espace après ‘—’ et devant ‘—’", 30, u"CM_EspaceTirets", 15},
    {u"Espace devant « ° »", 19, u"CM_EspaceDevantSymboleDegre", 27},
    {u"Espace devant ®, ™, etc.", 24, u"CM_EspaceDevantSymboleTM", 24},
    {u"Espace entourant « / »", 22, u"CM_EspaceAutourSlash", 20},
    {u"Espace devant « % »", 19, u"CM_SymbolePourcentEspRequise", 28},
    {u"Espace devant $, €, F, etc.", 27, u"CM_SymboleMonnaieEspRequise", 27},
    {u"Espace devant m, cm, etc.", 25, u"CM_SymboleMesureEspRequise", 26},
    {u"Espace dans les nombres", 23, u"CM_ChiffreEspRequise", 20},
    {u"Espace entre nombre et fraction", 31, u"CM_ChiffreFractionEspRequise", 28},
    {u"Espace entre jour et chiffre", 28, u"CM_JourDateApposEspRequise", 26},
    {u"Espace entre chiffre et mois", 28, u"CM_DateJourEspRequise", 21},
    {u"Espace entre mois et année", 26, u"CM_DateAnneeEspRequise", 22},
    {u"Espace entre chiffre et nom", 27, u"CM_ChiffreDeterEspRequise", 25},
    {u"Espace entre nom et chiffre", 27, u"CM_ApposNumEspRequise", 21},
    {u"Espace entre nom et identificateur", 34, u"CM_ApposIdentEspRequise", 23},
    {u"Espace après titre de civilité", 30, u"CM_NPMmeRoyEspRequise", 21},
    {u"Espace entre prénom et nom", 26, u"CM_NPLucRoyEspRequise", 21},
    {u"Espace entre initiale et nom", 28, u"CM_NPLRoyEspRequise", 19},
    {u"Espace entre particule et nom", 29, u"CM_ParticuleNPEspRequise", 24},
    {u"Espace après ‘—’", 16, u"CM_TiretListeEspRequise", 23},
    {u"Format des heures", 17, u"CM_FormatDesHeures", 18},
    {u"Format des nombres", 18, u"CM_FormatDesNb", 14},
    {u"Valeur angulaire", 16, u"CM_ValeurAngulaire", 18},
    {u"Position de $, €, F, etc.", 25, u"CM_PositionMonnaie", 18},
    {u"Écriture de la somme", 20, u"CM_Montant", 10},
    {u"Espace dans no de téléphone", 27, u"CM_NoDeTelEspace", 16},
    {u"Trait d’union dans no de téléphone", 34, u"CM_NoDeTelTDU", 13},
    {u"Format symbole monétaire", 24, u"CM_CodeInternational", 20},
    {u"Écriture de l’adresse", 21, u"CM_EcritureAdresse", 18},
    {u"Virgule après no d’immeuble", 27, u"CM_VirgNoDePorte", 16},
    {u"Espaces devant code postal", 26, u"CM_EspaceAdresseCP", 18},
    {u"Espace dans no d’immeuble", 25, u"CM_EspaceNoBatiment", 19},
    {u"Appel de lettre", 15, u"CM_AppelDeLettre", 16},
    {u"Espace requise", 14, u"CM_EspaceRequise", 16},
    {u"Espace requise à droite", 23, u"CM_EspaceRequiseDiv", 19},
    {u"Espace superflue à droite", 25, u"CM_EspaceSuperflueDiv", 21},
    {u"Format des initiales", 20, u"CM_FormatDesInitiales", 21},
};

// noDico, titre, sousTitre, sorteCorrection, typeFormel, okPourReformulation,
// drapeauxCadre, codeMessage, titreMisEnForme.
const LigneTypeErreur TableTypesErreur[kNbTypesErreur + 1] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 1
    {0, 1, 52, 0, 0, 0, 0, 0, 0},  // 2
    {5, 2, 2, 1, 0, 0, 0, 0, 1},  // 3
    {0, 3, 3, 1, 0, 0, 0, 0, 1},  // 4
    {0, 4, 4, 1, 0, 0, 0, 0, 1},  // 5
    {0, 5, 5, 1, 0, 0, 0, 0, 1},  // 6
    {0, 6, 6, 1, 0, 0, 0, 0, 1},  // 7
    {0, 7, 7, 1, 0, 0, 0, 0, 1},  // 8
    {0, 8, 8, 1, 0, 0, 0, 0, 1},  // 9
    {0, 9, 9, 1, 0, 0, 0, 0, 1},  // 10
    {0, 10, 10, 1, 0, 0, 0, 0, 1},  // 11
    {0, 11, 11, 1, 0, 0, 0, 0, 1},  // 12
    {0, 12, 12, 1, 0, 0, 0, 0, 1},  // 13
    {0, 13, 13, 1, 0, 0, 0, 0, 1},  // 14
    {0, 14, 14, 1, 0, 0, 0, 0, 1},  // 15
    {0, 131, 131, 1, 0, 0, 0, 0, 1},  // 16
    {0, 131, 131, 1, 0, 0, 0, 0, 1},  // 17
    {0, 131, 132, 1, 0, 0, 0, 0, 1},  // 18
    {0, 37, 18, 0, 0, 0, 1, 0, 1},  // 19
    {0, 2, 2, 1, 0, 0, 0, 0, 1},  // 20
    {0, 2, 2, 0, 0, 0, 3, 0, 1},  // 21
    {0, 131, 132, 0, 0, 0, 0, 0, 1},  // 22
    {0, 131, 132, 0, 0, 0, 3, 0, 1},  // 23
    {0, 131, 132, 1, 0, 0, 0, 0, 1},  // 24
    {0, 131, 2, 0, 0, 0, 3, 0, 1},  // 25
    {0, 131, 3, 0, 0, 0, 3, 0, 1},  // 26
    {0, 143, 50, 0, 0, 0, 0, 0, 1},  // 27
    {0, 189, 52, 1, 0, 0, 0, 0, 1},  // 28
    {0, 189, 52, 1, 0, 0, 0, 0, 1},  // 29
    {0, 189, 52, 1, 0, 0, 0, 0, 1},  // 30
    {0, 151, 151, 1, 0, 0, 0, 0, 1},  // 31
    {0, 5, 5, 1, 0, 0, 0, 0, 1},  // 32
    {0, 5, 5, 1, 0, 0, 13, 0, 1},  // 33
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 34
    {0, 4, 4, 1, 0, 0, 0, 0, 1},  // 35
    {0, 189, 52, 1, 0, 0, 0, 0, 1},  // 36
    {0, 189, 52, 1, 0, 0, 0, 0, 1},  // 37
    {0, 189, 52, 1, 0, 0, 3, 0, 1},  // 38
    {0, 189, 52, 1, 0, 0, 3, 0, 1},  // 39
    {0, 5, 52, 1, 1, 1, 13, 0, 1},  // 40
    {0, 158, 158, 1, 0, 1, 13, 0, 1},  // 41
    {0, 189, 52, 0, 0, 0, 3, 0, 1},  // 42
    {0, 86, 86, 0, 1, 0, 0, 0, 1},  // 43
    {0, 215, 52, 1, 0, 0, 0, 0, 1},  // 44
    {0, 215, 52, 1, 0, 0, 0, 0, 1},  // 45
    {0, 175, 176, 1, 0, 0, 0, 0, 1},  // 46
    {0, 129, 129, 1, 0, 0, 0, 0, 1},  // 47
    {0, 147, 147, 1, 0, 0, 0, 0, 1},  // 48
    {0, 268, 269, 1, 0, 0, 0, 0, 1},  // 49
    {0, 75, 268, 0, 0, 0, 0, 0, 1},  // 50
    {3, 78, 78, 1, 1, 0, 0, 0, 1},  // 51
    {0, 106, 106, 1, 1, 0, 0, 0, 1},  // 52
    {0, 78, 78, 1, 1, 0, 0, 0, 1},  // 53
    {0, 78, 78, 1, 1, 0, 0, 0, 1},  // 54
    {0, 48, 49, 1, 0, 1, 0, 0, 1},  // 55
    {0, 27, 28, 1, 0, 0, 0, 0, 1},  // 56
    {0, 27, 28, 1, 0, 0, 0, 0, 1},  // 57
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 58
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 59
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 60
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 61
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 62
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 63
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 64
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 65
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 66
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 67
    {0, 27, 28, 1, 0, 0, 0, 0, 1},  // 68
    {0, 27, 28, 1, 0, 0, 0, 0, 1},  // 69
    {0, 27, 28, 1, 0, 0, 0, 0, 1},  // 70
    {0, 27, 28, 0, 0, 0, 0, 0, 1},  // 71
    {0, 158, 158, 1, 0, 1, 0, 0, 1},  // 72
    {0, 27, 28, 1, 0, 0, 0, 0, 1},  // 73
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 74
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 75
    {4, 256, 50, 1, 1, 1, 13, 0, 1},  // 76
    {0, 136, 50, 1, 1, 1, 13, 0, 1},  // 77
    {0, 250, 250, 0, 0, 0, 0, 0, 1},  // 78
    {0, 151, 151, 0, 0, 0, 0, 0, 1},  // 79
    {0, 47, 52, 0, 0, 0, 0, 0, 1},  // 80
    {0, 108, 108, 1, 1, 0, 0, 0, 1},  // 81
    {0, 158, 158, 1, 0, 0, 0, 0, 1},  // 82
    {0, 99, 99, 1, 0, 0, 0, 0, 1},  // 83
    {0, 199, 199, 1, 0, 0, 0, 0, 1},  // 84
    {0, 200, 52, 1, 0, 0, 0, 0, 1},  // 85
    {0, 156, 159, 0, 0, 0, 0, 0, 1},  // 86
    {0, 156, 160, 0, 0, 0, 0, 0, 1},  // 87
    {0, 156, 159, 0, 0, 0, 0, 0, 1},  // 88
    {0, 148, 52, 0, 1, 0, 0, 0, 1},  // 89
    {0, 107, 107, 1, 1, 0, 0, 0, 1},  // 90
    {0, 254, 254, 0, 1, 0, 2, 0, 0},  // 91
    {791, 98, 250, 0, 1, 0, 0, 0, 0},  // 92
    {0, 185, 185, 1, 0, 1, 0, 0, 1},  // 93
    {0, 182, 183, 0, 0, 0, 0, 0, 1},  // 94
    {0, 182, 101, 1, 0, 0, 0, 0, 1},  // 95
    {0, 182, 52, 1, 0, 1, 0, 0, 1},  // 96
    {0, 182, 52, 0, 0, 0, 0, 0, 1},  // 97
    {1, 122, 34, 0, 0, 0, 3, 0, 1},  // 98
    {0, 122, 34, 0, 0, 0, 3, 0, 1},  // 99
    {0, 122, 34, 0, 0, 0, 3, 0, 1},  // 100
    {0, 122, 34, 0, 0, 0, 3, 0, 1},  // 101
    {0, 122, 34, 0, 0, 0, 3, 0, 1},  // 102
    {0, 34, 34, 1, 0, 1, 3, 0, 1},  // 103
    {0, 35, 35, 0, 0, 0, 3, 0, 1},  // 104
    {0, 61, 34, 1, 0, 1, 3, 0, 1},  // 105
    {0, 148, 52, 1, 1, 1, 0, 0, 1},  // 106
    {0, 148, 52, 1, 1, 1, 13, 0, 1},  // 107
    {0, 148, 52, 0, 0, 0, 3, 0, 1},  // 108
    {0, 144, 144, 1, 0, 0, 0, 0, 1},  // 109
    {0, 144, 52, 0, 0, 0, 3, 0, 1},  // 110
    {0, 212, 212, 1, 0, 0, 0, 0, 1},  // 111
    {0, 212, 52, 0, 0, 0, 3, 0, 1},  // 112
    {0, 76, 76, 1, 0, 0, 0, 0, 1},  // 113
    {0, 76, 52, 0, 0, 0, 3, 0, 1},  // 114
    {0, 144, 144, 1, 0, 0, 0, 0, 1},  // 115
    {0, 212, 212, 1, 0, 0, 0, 0, 1},  // 116
    {0, 76, 76, 1, 0, 0, 0, 0, 1},  // 117
    {0, 76, 76, 1, 0, 0, 0, 0, 1},  // 118
    {0, 76, 76, 1, 0, 0, 0, 0, 1},  // 119
    {0, 31, 31, 1, 0, 0, 0, 0, 1},  // 120
    {0, 38, 38, 1, 0, 0, 0, 0, 1},  // 121
    {0, 60, 60, 1, 0, 0, 0, 0, 1},  // 122
    {0, 65, 65, 1, 0, 0, 0, 0, 1},  // 123
    {0, 67, 67, 1, 0, 0, 0, 0, 1},  // 124
    {0, 68, 68, 1, 0, 0, 0, 0, 1},  // 125
    {0, 79, 79, 1, 0, 0, 0, 0, 1},  // 126
    {0, 76, 76, 1, 0, 0, 0, 0, 1},  // 127
    {0, 93, 93, 1, 0, 0, 0, 0, 1},  // 128
    {0, 20, 20, 1, 0, 0, 0, 0, 1},  // 129
    {0, 100, 100, 1, 0, 0, 0, 0, 1},  // 130
    {0, 118, 118, 1, 0, 0, 0, 0, 1},  // 131
    {0, 119, 119, 1, 0, 0, 0, 0, 1},  // 132
    {0, 134, 134, 1, 0, 0, 0, 0, 1},  // 133
    {0, 163, 163, 1, 0, 0, 0, 0, 1},  // 134
    {0, 164, 164, 1, 0, 0, 0, 0, 1},  // 135
    {0, 186, 186, 1, 0, 0, 0, 0, 1},  // 136
    {0, 21, 21, 1, 0, 0, 0, 0, 1},  // 137
    {0, 115, 196, 1, 0, 0, 0, 0, 1},  // 138
    {0, 197, 197, 1, 0, 0, 0, 0, 1},  // 139
    {0, 204, 204, 1, 0, 0, 0, 0, 1},  // 140
    {0, 204, 204, 1, 0, 0, 0, 0, 1},  // 141
    {0, 206, 206, 1, 0, 0, 0, 0, 1},  // 142
    {0, 207, 207, 1, 0, 0, 0, 0, 1},  // 143
    {0, 205, 205, 1, 0, 0, 0, 0, 1},  // 144
    {0, 272, 272, 1, 0, 0, 0, 0, 1},  // 145
    {0, 127, 127, 1, 0, 0, 0, 0, 1},  // 146
    {0, 235, 235, 1, 0, 0, 0, 0, 1},  // 147
    {0, 235, 235, 1, 0, 0, 0, 0, 1},  // 148
    {0, 127, 127, 1, 0, 0, 0, 0, 1},  // 149
    {0, 237, 237, 1, 0, 0, 0, 0, 1},  // 150
    {0, 238, 238, 1, 0, 0, 0, 0, 1},  // 151
    {0, 247, 247, 1, 0, 0, 0, 0, 1},  // 152
    {0, 248, 248, 1, 0, 0, 0, 0, 1},  // 153
    {0, 257, 257, 1, 0, 0, 0, 0, 1},  // 154
    {0, 258, 258, 1, 0, 0, 0, 0, 1},  // 155
    {0, 262, 262, 1, 0, 0, 0, 0, 1},  // 156
    {0, 264, 264, 1, 0, 0, 0, 0, 1},  // 157
    {0, 22, 22, 1, 0, 0, 0, 0, 1},  // 158
    {0, 76, 76, 1, 0, 0, 0, 0, 1},  // 159
    {0, 76, 76, 1, 0, 0, 0, 0, 1},  // 160
    {0, 24, 24, 1, 0, 0, 0, 0, 1},  // 161
    {0, 66, 66, 1, 0, 0, 0, 0, 1},  // 162
    {0, 92, 92, 1, 0, 0, 0, 0, 1},  // 163
    {0, 278, 278, 1, 0, 0, 0, 0, 1},  // 164
    {0, 94, 94, 1, 0, 0, 0, 0, 1},  // 165
    {0, 246, 246, 1, 0, 0, 0, 0, 1},  // 166
    {0, 239, 239, 0, 0, 0, 0, 0, 1},  // 167
    {0, 115, 115, 1, 0, 1, 0, 0, 1},  // 168
    {0, 115, 115, 1, 0, 1, 0, 0, 1},  // 169
    {0, 115, 115, 1, 0, 1, 0, 0, 1},  // 170
    {0, 102, 102, 1, 0, 1, 0, 0, 1},  // 171
    {0, 102, 102, 1, 0, 1, 0, 0, 1},  // 172
    {0, 102, 102, 1, 0, 1, 0, 0, 1},  // 173
    {0, 102, 102, 1, 0, 1, 0, 0, 1},  // 174
    {0, 102, 102, 1, 0, 1, 0, 0, 1},  // 175
    {0, 77, 77, 1, 0, 1, 0, 0, 1},  // 176
    {0, 178, 178, 1, 0, 0, 0, 0, 1},  // 177
    {0, 225, 225, 1, 0, 0, 0, 0, 1},  // 178
    {0, 91, 91, 1, 0, 0, 0, 0, 1},  // 179
    {0, 178, 178, 1, 0, 0, 0, 0, 1},  // 180
    {0, 64, 64, 1, 1, 0, 13, 0, 1},  // 181
    {0, 64, 64, 1, 1, 0, 13, 0, 1},  // 182
    {0, 270, 270, 1, 0, 0, 13, 0, 1},  // 183
    {0, 271, 271, 1, 1, 1, 13, 0, 1},  // 184
    {0, 270, 270, 1, 0, 0, 13, 0, 1},  // 185
    {0, 271, 271, 1, 1, 1, 13, 0, 1},  // 186
    {0, 270, 270, 1, 1, 1, 13, 0, 1},  // 187
    {0, 270, 270, 1, 0, 0, 13, 0, 1},  // 188
    {0, 270, 270, 1, 0, 0, 13, 0, 1},  // 189
    {0, 113, 112, 1, 0, 0, 0, 0, 1},  // 190
    {0, 113, 112, 1, 0, 1, 0, 0, 1},  // 191
    {0, 114, 114, 0, 0, 0, 3, 0, 1},  // 192
    {0, 103, 103, 1, 0, 1, 0, 0, 1},  // 193
    {0, 104, 104, 0, 0, 0, 0, 0, 1},  // 194
    {0, 104, 104, 1, 0, 1, 0, 0, 1},  // 195
    {0, 150, 150, 0, 0, 0, 0, 0, 1},  // 196
    {0, 113, 112, 1, 0, 0, 0, 0, 1},  // 197
    {0, 180, 152, 0, 0, 0, 36, 0, 0},  // 198
    {0, 180, 152, 0, 0, 0, 36, 0, 0},  // 199
    {0, 180, 152, 0, 0, 0, 36, 0, 0},  // 200
    {0, 193, 152, 0, 0, 0, 36, 0, 0},  // 201
    {0, 180, 152, 0, 0, 0, 36, 0, 0},  // 202
    {0, 180, 152, 0, 0, 0, 36, 0, 0},  // 203
    {0, 180, 152, 0, 0, 0, 36, 0, 0},  // 204
    {0, 180, 152, 0, 0, 0, 36, 0, 0},  // 205
    {0, 203, 203, 1, 1, 0, 13, 0, 1},  // 206
    {0, 203, 203, 1, 0, 0, 13, 0, 0},  // 207
    {0, 23, 23, 1, 1, 1, 13, 0, 1},  // 208
    {0, 19, 19, 1, 1, 0, 13, 0, 1},  // 209
    {0, 19, 19, 0, 1, 0, 3, 0, 1},  // 210
    {0, 41, 41, 1, 0, 0, 13, 0, 1},  // 211
    {0, 275, 275, 1, 1, 0, 13, 0, 1},  // 212
    {0, 273, 273, 1, 1, 0, 13, 0, 0},  // 213
    {0, 165, 165, 1, 1, 1, 3, 0, 1},  // 214
    {0, 165, 165, 1, 1, 1, 3, 0, 1},  // 215
    {0, 165, 165, 1, 1, 1, 3, 0, 1},  // 216
    {0, 165, 165, 1, 1, 1, 3, 0, 1},  // 217
    {0, 230, 52, 0, 0, 0, 3, 0, 1},  // 218
    {0, 230, 52, 0, 0, 0, 1, 0, 1},  // 219
    {0, 230, 52, 1, 0, 0, 0, 0, 1},  // 220
    {0, 230, 227, 1, 0, 0, 0, 0, 1},  // 221
    {0, 230, 226, 1, 0, 0, 0, 0, 1},  // 222
    {0, 223, 223, 1, 0, 0, 0, 0, 1},  // 223
    {0, 227, 227, 1, 0, 0, 0, 0, 1},  // 224
    {0, 228, 228, 1, 0, 1, 0, 0, 1},  // 225
    {0, 230, 52, 1, 0, 0, 0, 0, 1},  // 226
    {0, 230, 52, 1, 0, 1, 13, 0, 1},  // 227
    {0, 230, 52, 1, 0, 1, 13, 0, 1},  // 228
    {0, 230, 232, 1, 0, 1, 13, 0, 1},  // 229
    {0, 230, 232, 0, 0, 0, 3, 0, 1},  // 230
    {0, 156, 230, 0, 0, 0, 1, 0, 1},  // 231
    {0, 113, 110, 2, 1, 0, 1, 85, 1},  // 232
    {0, 113, 110, 2, 1, 0, 0, 0, 1},  // 233
    {0, 113, 110, 2, 1, 0, 1, 39, 1},  // 234
    {0, 113, 110, 2, 1, 0, 64, 23, 1},  // 235
    {0, 113, 110, 2, 1, 0, 64, 23, 1},  // 236
    {0, 113, 112, 2, 1, 0, 64, 22, 1},  // 237
    {0, 284, 284, 1, 0, 0, 0, 0, 1},  // 238
    {0, 284, 284, 1, 0, 0, 0, 0, 1},  // 239
    {0, 284, 284, 1, 0, 1, 13, 0, 1},  // 240
    {0, 284, 284, 1, 0, 0, 0, 0, 1},  // 241
    {0, 284, 284, 1, 0, 1, 0, 0, 1},  // 242
    {0, 284, 284, 1, 0, 1, 1, 0, 1},  // 243
    {0, 284, 284, 1, 0, 0, 1, 2, 1},  // 244
    {0, 284, 284, 1, 0, 0, 1, 3, 1},  // 245
    {0, 284, 284, 1, 0, 0, 13, 0, 1},  // 246
    {0, 284, 284, 1, 0, 1, 1, 0, 1},  // 247
    {0, 284, 284, 1, 0, 1, 0, 0, 1},  // 248
    {0, 174, 174, 1, 0, 0, 13, 0, 1},  // 249
    {0, 170, 170, 1, 0, 0, 0, 0, 1},  // 250
    {0, 174, 174, 1, 0, 0, 0, 0, 1},  // 251
    {0, 170, 170, 1, 0, 0, 13, 0, 1},  // 252
    {0, 170, 170, 1, 0, 1, 13, 0, 1},  // 253
    {0, 170, 170, 0, 0, 0, 3, 0, 1},  // 254
    {0, 170, 170, 1, 0, 1, 13, 0, 1},  // 255
    {0, 174, 174, 1, 0, 0, 0, 0, 0},  // 256
    {0, 170, 170, 1, 0, 0, 13, 0, 1},  // 257
    {0, 170, 170, 0, 0, 0, 3, 0, 1},  // 258
    {0, 174, 174, 0, 0, 0, 3, 0, 1},  // 259
    {0, 170, 170, 0, 0, 0, 0, 0, 1},  // 260
    {0, 174, 174, 0, 0, 0, 0, 0, 1},  // 261
    {0, 117, 170, 0, 0, 0, 3, 0, 1},  // 262
    {0, 253, 52, 0, 1, 0, 3, 0, 1},  // 263
    {0, 52, 52, 0, 0, 0, 3, 0, 1},  // 264
    {0, 91, 91, 1, 0, 0, 0, 0, 1},  // 265
    {0, 233, 233, 0, 0, 0, 3, 0, 1},  // 266
    {0, 27, 18, 0, 0, 0, 0, 0, 1},  // 267
    {0, 27, 18, 0, 0, 0, 0, 0, 1},  // 268
    {0, 80, 50, 0, 0, 0, 3, 0, 1},  // 269
    {0, 80, 50, 0, 0, 0, 3, 0, 1},  // 270
    {0, 184, 50, 0, 0, 0, 3, 0, 1},  // 271
    {0, 44, 44, 0, 0, 0, 3, 0, 1},  // 272
    {0, 62, 52, 0, 0, 0, 3, 0, 1},  // 273
    {0, 63, 52, 0, 0, 0, 3, 0, 1},  // 274
    {0, 108, 52, 0, 0, 0, 3, 0, 1},  // 275
    {0, 123, 50, 0, 0, 0, 3, 0, 1},  // 276
    {0, 123, 123, 0, 0, 0, 3, 0, 0},  // 277
    {0, 3, 3, 0, 0, 0, 3, 0, 1},  // 278
    {0, 3, 3, 0, 0, 0, 3, 0, 0},  // 279
    {0, 125, 52, 0, 0, 0, 3, 0, 1},  // 280
    {0, 125, 52, 0, 0, 0, 3, 0, 0},  // 281
    {0, 126, 52, 0, 0, 0, 3, 0, 1},  // 282
    {0, 131, 132, 0, 0, 0, 3, 0, 1},  // 283
    {0, 131, 132, 0, 0, 0, 3, 0, 0},  // 284
    {0, 135, 50, 0, 0, 0, 3, 0, 1},  // 285
    {0, 145, 145, 0, 0, 0, 3, 0, 1},  // 286
    {0, 148, 52, 0, 0, 0, 3, 0, 1},  // 287
    {0, 158, 52, 0, 0, 0, 3, 0, 1},  // 288
    {0, 158, 52, 0, 0, 0, 3, 0, 0},  // 289
    {0, 165, 165, 0, 0, 0, 3, 0, 1},  // 290
    {0, 166, 166, 0, 0, 0, 3, 0, 0},  // 291
    {0, 175, 176, 0, 0, 0, 3, 0, 1},  // 292
    {0, 177, 52, 0, 0, 0, 3, 0, 1},  // 293
    {0, 187, 50, 0, 0, 0, 3, 0, 0},  // 294
    {0, 187, 50, 0, 0, 0, 3, 0, 1},  // 295
    {0, 189, 52, 0, 0, 0, 3, 0, 1},  // 296
    {0, 189, 52, 0, 0, 0, 3, 0, 0},  // 297
    {0, 202, 202, 0, 0, 0, 3, 0, 0},  // 298
    {0, 215, 215, 0, 0, 0, 3, 0, 1},  // 299
    {0, 216, 216, 0, 0, 0, 3, 0, 0},  // 300
    {0, 220, 52, 0, 0, 0, 3, 0, 1},  // 301
    {0, 221, 52, 0, 0, 0, 3, 0, 1},  // 302
    {0, 5, 52, 0, 0, 0, 3, 0, 1},  // 303
    {0, 5, 52, 0, 0, 0, 3, 0, 0},  // 304
    {0, 256, 52, 0, 0, 0, 3, 0, 1},  // 305
    {0, 4, 52, 0, 0, 0, 3, 0, 0},  // 306
    {0, 270, 52, 0, 0, 0, 3, 0, 1},  // 307
    {0, 279, 52, 0, 0, 0, 3, 0, 1},  // 308
    {0, 281, 50, 0, 0, 0, 3, 0, 1},  // 309
    {0, 286, 50, 0, 0, 0, 3, 0, 0},  // 310
    {0, 80, 50, 0, 0, 0, 3, 0, 1},  // 311
    {0, 249, 52, 0, 0, 0, 3, 0, 1},  // 312
    {0, 90, 52, 0, 0, 0, 3, 0, 0},  // 313
    {0, 90, 29, 0, 0, 0, 3, 0, 0},  // 314
    {0, 90, 29, 0, 0, 0, 3, 0, 0},  // 315
    {0, 90, 29, 0, 0, 0, 3, 0, 0},  // 316
    {0, 171, 171, 0, 0, 0, 3, 0, 0},  // 317
    {0, 73, 72, 0, 0, 0, 0, 0, 1},  // 318
    {0, 40, 52, 0, 0, 0, 0, 0, 1},  // 319
    {0, 45, 52, 1, 0, 0, 0, 0, 1},  // 320
    {0, 89, 52, 1, 0, 0, 0, 0, 1},  // 321
    {0, 105, 52, 0, 0, 0, 0, 0, 1},  // 322
    {0, 157, 52, 1, 0, 0, 0, 0, 1},  // 323
    {0, 157, 52, 0, 0, 0, 3, 0, 1},  // 324
    {0, 217, 217, 0, 0, 0, 0, 0, 1},  // 325
    {0, 199, 232, 1, 0, 0, 0, 0, 1},  // 326
    {0, 266, 266, 0, 0, 0, 3, 0, 1},  // 327
    {0, 213, 213, 0, 0, 0, 0, 0, 1},  // 328
    {0, 99, 99, 1, 0, 0, 0, 0, 1},  // 329
    {0, 59, 59, 1, 0, 0, 0, 0, 1},  // 330
    {0, 150, 150, 0, 1, 0, 0, 0, 1},  // 331
    {0, 181, 101, 1, 0, 0, 0, 0, 1},  // 332
    {0, 255, 255, 0, 0, 0, 0, 0, 0},  // 333
    {0, 70, 70, 0, 0, 0, 0, 0, 0},  // 334
    {0, 181, 181, 0, 0, 0, 0, 0, 0},  // 335
    {0, 236, 236, 0, 0, 0, 0, 0, 0},  // 336
    {0, 263, 139, 0, 1, 0, 1, 0, 1},  // 337
    {0, 263, 140, 0, 1, 0, 1, 0, 1},  // 338
    {0, 263, 25, 0, 1, 0, 1, 0, 1},  // 339
    {0, 263, 26, 0, 1, 0, 1, 0, 1},  // 340
    {0, 263, 53, 0, 1, 0, 1, 0, 1},  // 341
    {0, 263, 54, 0, 1, 0, 1, 0, 1},  // 342
    {0, 263, 83, 0, 1, 0, 1, 0, 1},  // 343
    {0, 263, 84, 0, 1, 0, 1, 0, 1},  // 344
    {0, 263, 208, 0, 1, 0, 1, 0, 1},  // 345
    {0, 263, 209, 0, 1, 0, 1, 0, 1},  // 346
    {0, 85, 85, 0, 1, 0, 1, 0, 1},  // 347
    {0, 211, 211, 0, 1, 0, 1, 0, 1},  // 348
    {0, 15, 52, 0, 0, 0, 3, 0, 0},  // 349
    {0, 15, 52, 1, 1, 1, 13, 0, 0},  // 350
    {0, 15, 15, 1, 1, 1, 1, 7, 1},  // 351
    {0, 15, 15, 1, 1, 1, 1, 6, 1},  // 352
    {0, 15, 15, 1, 1, 1, 1, 5, 1},  // 353
    {0, 97, 32, 0, 1, 0, 1, 0, 0},  // 354
    {0, 170, 170, 1, 1, 1, 13, 0, 1},  // 355
    {0, 194, 194, 1, 1, 1, 13, 0, 1},  // 356
    {0, 230, 230, 1, 1, 1, 13, 0, 1},  // 357
    {0, 86, 101, 0, 1, 1, 1, 0, 1},  // 358
    {0, 86, 101, 1, 1, 1, 1, 0, 1},  // 359
    {0, 36, 36, 0, 1, 0, 1, 0, 1},  // 360
    {0, 230, 230, 1, 1, 1, 1, 0, 1},  // 361
    {0, 43, 43, 1, 1, 1, 0, 0, 1},  // 362
    {0, 43, 43, 0, 1, 0, 1, 0, 1},  // 363
    {0, 284, 284, 0, 1, 0, 1, 0, 1},  // 364
    {0, 230, 52, 1, 1, 1, 1, 0, 1},  // 365
    {0, 128, 128, 0, 1, 0, 3, 0, 1},  // 366
    {0, 128, 128, 0, 1, 0, 3, 0, 1},  // 367
    {0, 128, 128, 1, 1, 1, 3, 0, 1},  // 368
    {0, 86, 86, 0, 0, 0, 0, 0, 0},  // 369
    {0, 86, 86, 1, 0, 1, 13, 0, 0},  // 370
    {0, 86, 86, 1, 0, 1, 13, 0, 1},  // 371
    {0, 284, 284, 1, 0, 1, 1, 4, 1},  // 372
    {0, 142, 142, 0, 0, 0, 0, 0, 1},  // 373
    {0, 86, 86, 1, 1, 1, 1, 0, 1},  // 374
    {0, 86, 86, 0, 1, 0, 1, 0, 1},  // 375
    {0, 86, 86, 0, 1, 0, 1, 0, 1},  // 376
    {0, 179, 179, 0, 1, 0, 1, 76, 1},  // 377
    {0, 280, 280, 0, 0, 0, 0, 0, 1},  // 378
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 379
    {0, 0, 0, 0, 0, 1, 3, 0, 0},  // 380
    {758, 0, 0, 1, 0, 1, 13, 0, 0},  // 381
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 382
    {771, 218, 218, 0, 0, 0, 1, 8, 0},  // 383
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 384
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 385
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 386
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 387
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 388
    {0, 219, 219, 0, 0, 0, 0, 0, 1},  // 389
    {0, 219, 219, 0, 0, 0, 0, 0, 1},  // 390
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 391
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 392
    {0, 16, 50, 0, 0, 0, 3, 0, 0},  // 393
    {0, 33, 50, 0, 0, 0, 3, 0, 0},  // 394
    {0, 55, 50, 0, 0, 0, 3, 0, 0},  // 395
    {0, 57, 50, 0, 0, 0, 3, 0, 0},  // 396
    {7, 240, 50, 0, 0, 0, 3, 0, 0},  // 397
    {0, 149, 52, 0, 0, 0, 3, 0, 0},  // 398
    {0, 81, 50, 0, 0, 0, 3, 0, 0},  // 399
    {0, 241, 50, 0, 0, 0, 3, 0, 0},  // 400
    {0, 251, 50, 0, 0, 0, 3, 0, 0},  // 401
    {0, 251, 50, 0, 0, 0, 3, 0, 0},  // 402
    {0, 251, 50, 0, 0, 0, 3, 0, 0},  // 403
    {0, 251, 50, 0, 0, 0, 3, 0, 0},  // 404
    {0, 251, 50, 0, 0, 0, 3, 0, 0},  // 405
    {0, 251, 50, 0, 0, 0, 3, 0, 0},  // 406
    {0, 265, 50, 0, 0, 0, 3, 0, 0},  // 407
    {0, 251, 50, 0, 0, 0, 3, 0, 0},  // 408
    {0, 131, 133, 0, 0, 0, 3, 0, 1},  // 409
    {0, 131, 133, 0, 0, 0, 3, 0, 1},  // 410
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 411
    {0, 17, 50, 0, 0, 0, 3, 0, 0},  // 412
    {0, 243, 50, 0, 0, 0, 3, 0, 0},  // 413
    {0, 242, 50, 0, 0, 0, 3, 0, 0},  // 414
    {0, 245, 50, 0, 0, 0, 3, 0, 0},  // 415
    {0, 244, 50, 0, 0, 0, 3, 0, 0},  // 416
    {0, 56, 50, 0, 0, 0, 3, 0, 0},  // 417
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 418
    {2, 120, 29, 1, 0, 0, 0, 0, 0},  // 419
    {0, 120, 29, 0, 0, 0, 3, 0, 0},  // 420
    {0, 120, 29, 1, 0, 0, 0, 0, 0},  // 421
    {0, 121, 29, 0, 0, 0, 3, 0, 0},  // 422
    {0, 166, 29, 0, 0, 0, 3, 0, 0},  // 423
    {0, 166, 29, 0, 0, 0, 3, 0, 0},  // 424
    {0, 166, 29, 0, 0, 0, 3, 0, 0},  // 425
    {0, 167, 29, 0, 0, 0, 3, 0, 0},  // 426
    {0, 285, 29, 0, 0, 0, 3, 0, 0},  // 427
    {0, 46, 29, 0, 0, 0, 3, 0, 0},  // 428
    {0, 286, 29, 0, 0, 0, 3, 0, 0},  // 429
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 430
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 431
    {0, 153, 29, 0, 0, 0, 3, 0, 0},  // 432
    {0, 153, 29, 0, 0, 0, 3, 0, 0},  // 433
    {0, 153, 29, 0, 0, 0, 3, 0, 0},  // 434
    {0, 153, 29, 0, 0, 0, 3, 0, 0},  // 435
    {0, 153, 29, 0, 0, 0, 3, 0, 0},  // 436
    {0, 153, 29, 0, 0, 0, 3, 0, 0},  // 437
    {0, 153, 29, 0, 0, 0, 3, 0, 0},  // 438
    {0, 153, 29, 0, 0, 0, 3, 0, 0},  // 439
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 440
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 441
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 442
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 443
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 444
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 445
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 446
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 447
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 448
    {0, 154, 29, 0, 0, 0, 3, 0, 0},  // 449
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 450
    {0, 195, 29, 0, 0, 0, 3, 0, 0},  // 451
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 452
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 453
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 454
    {0, 195, 29, 0, 0, 0, 3, 0, 0},  // 455
    {0, 214, 29, 0, 0, 0, 3, 0, 0},  // 456
    {0, 195, 29, 0, 0, 0, 3, 0, 0},  // 457
    {0, 195, 29, 0, 0, 0, 3, 0, 0},  // 458
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 459
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 460
    {0, 69, 29, 0, 0, 0, 3, 0, 0},  // 461
    {0, 173, 29, 0, 0, 0, 3, 0, 0},  // 462
    {0, 137, 29, 0, 0, 0, 3, 0, 0},  // 463
    {0, 141, 29, 0, 0, 0, 3, 0, 0},  // 464
    {0, 201, 29, 0, 0, 0, 3, 0, 0},  // 465
    {0, 231, 29, 0, 0, 0, 3, 0, 0},  // 466
    {0, 229, 29, 0, 0, 0, 3, 0, 0},  // 467
    {0, 252, 29, 0, 0, 0, 3, 0, 0},  // 468
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 469
    {0, 282, 282, 0, 0, 0, 0, 0, 0},  // 470
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 471
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 472
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 473
    {0, 276, 52, 0, 0, 0, 0, 0, 0},  // 474
    {0, 95, 52, 0, 0, 0, 0, 0, 0},  // 475
    {0, 169, 51, 0, 0, 0, 0, 0, 0},  // 476
    {0, 130, 52, 0, 0, 0, 0, 0, 0},  // 477
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 478
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 479
    {0, 188, 52, 0, 0, 0, 0, 0, 0},  // 480
    {0, 96, 58, 0, 0, 0, 0, 0, 0},  // 481
    {0, 97, 32, 0, 0, 0, 0, 0, 0},  // 482
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 483
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 484
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 485
    {0, 146, 52, 0, 0, 0, 0, 0, 0},  // 486
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 487
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 488
    {0, 30, 30, 0, 1, 0, 64, 80, 1},  // 489
    {0, 30, 30, 0, 1, 0, 64, 80, 1},  // 490
    {0, 30, 30, 0, 1, 0, 64, 80, 1},  // 491
    {0, 192, 30, 0, 1, 0, 64, 80, 1},  // 492
    {0, 210, 30, 0, 1, 0, 64, 80, 1},  // 493
    {0, 232, 30, 0, 1, 0, 64, 80, 1},  // 494
    {0, 232, 30, 0, 1, 0, 64, 80, 1},  // 495
    {0, 284, 284, 1, 1, 1, 64, 81, 1},  // 496
    {0, 284, 284, 1, 1, 1, 64, 81, 1},  // 497
    {0, 284, 284, 1, 1, 1, 64, 81, 1},  // 498
    {0, 113, 113, 2, 1, 1, 1, 83, 1},  // 499
    {0, 113, 113, 2, 1, 1, 1, 82, 1},  // 500
    {0, 43, 43, 0, 1, 0, 64, 84, 1},  // 501
    {0, 190, 190, 1, 1, 1, 64, 73, 1},  // 502
    {0, 191, 191, 1, 1, 1, 64, 73, 1},  // 503
    {0, 113, 260, 4, 1, 1, 64, 73, 1},  // 504
    {0, 113, 155, 4, 1, 1, 64, 73, 1},  // 505
    {0, 113, 124, 4, 1, 1, 64, 73, 1},  // 506
    {0, 142, 142, 1, 1, 1, 64, 72, 1},  // 507
    {0, 113, 110, 4, 1, 1, 64, 72, 1},  // 508
    {0, 113, 112, 4, 1, 1, 64, 72, 1},  // 509
    {0, 113, 260, 4, 1, 1, 64, 72, 1},  // 510
    {0, 113, 155, 4, 1, 1, 64, 72, 1},  // 511
    {0, 113, 124, 4, 1, 1, 64, 72, 1},  // 512
    {0, 71, 52, 1, 1, 1, 64, 79, 1},  // 513
    {0, 232, 232, 1, 1, 1, 1, 75, 1},  // 514
    {0, 179, 179, 0, 1, 0, 1, 76, 1},  // 515
    {0, 113, 155, 4, 1, 1, 1, 77, 1},  // 516
    {0, 270, 270, 1, 1, 0, 1, 78, 1},  // 517
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 518
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 519
    {0, 15, 15, 1, 1, 1, 1, 19, 1},  // 520
    {0, 210, 210, 1, 1, 1, 1, 18, 1},  // 521
    {0, 274, 274, 1, 1, 1, 1, 13, 1},  // 522
    {0, 274, 274, 1, 1, 1, 1, 14, 1},  // 523
    {0, 274, 274, 1, 1, 1, 1, 15, 1},  // 524
    {0, 274, 274, 1, 1, 1, 1, 17, 1},  // 525
    {0, 274, 274, 1, 1, 1, 1, 16, 1},  // 526
    {0, 138, 138, 1, 1, 1, 1, 11, 1},  // 527
    {0, 42, 42, 1, 1, 1, 1, 9, 1},  // 528
    {0, 224, 224, 1, 1, 1, 1, 10, 1},  // 529
    {0, 234, 234, 1, 1, 1, 1, 20, 1},  // 530
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 531
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 532
    {0, 113, 112, 2, 1, 1, 64, 21, 1},  // 533
    {0, 113, 112, 4, 1, 1, 64, 21, 1},  // 534
    {0, 113, 110, 2, 1, 1, 64, 22, 1},  // 535
    {0, 113, 112, 2, 1, 1, 64, 22, 1},  // 536
    {0, 113, 111, 3, 1, 1, 64, 22, 1},  // 537
    {0, 113, 260, 3, 1, 1, 64, 22, 1},  // 538
    {0, 113, 155, 3, 1, 1, 64, 22, 1},  // 539
    {0, 113, 124, 3, 1, 1, 64, 22, 1},  // 540
    {0, 113, 110, 2, 1, 1, 64, 40, 1},  // 541
    {0, 113, 112, 2, 1, 1, 64, 40, 1},  // 542
    {0, 113, 111, 3, 1, 1, 64, 40, 1},  // 543
    {0, 113, 260, 3, 1, 1, 64, 40, 1},  // 544
    {0, 113, 155, 3, 1, 1, 64, 40, 1},  // 545
    {0, 113, 124, 3, 1, 1, 64, 40, 1},  // 546
    {0, 113, 110, 2, 1, 1, 64, 23, 1},  // 547
    {0, 113, 112, 2, 1, 1, 64, 23, 1},  // 548
    {0, 113, 111, 3, 1, 1, 64, 23, 1},  // 549
    {0, 113, 260, 3, 1, 1, 64, 23, 1},  // 550
    {0, 113, 155, 3, 1, 1, 64, 23, 1},  // 551
    {0, 113, 124, 3, 1, 1, 64, 23, 1},  // 552
    {0, 113, 110, 2, 1, 1, 64, 23, 1},  // 553
    {0, 113, 110, 2, 1, 1, 80, 41, 1},  // 554
    {0, 113, 112, 2, 1, 1, 80, 41, 1},  // 555
    {0, 113, 111, 3, 1, 1, 80, 41, 1},  // 556
    {0, 113, 260, 3, 1, 1, 80, 41, 1},  // 557
    {0, 113, 155, 3, 1, 1, 80, 41, 1},  // 558
    {0, 113, 124, 3, 1, 1, 80, 41, 1},  // 559
    {0, 113, 112, 2, 1, 1, 64, 53, 1},  // 560
    {0, 113, 112, 2, 1, 1, 64, 54, 1},  // 561
    {0, 113, 112, 2, 1, 1, 64, 55, 1},  // 562
    {0, 113, 110, 2, 1, 1, 64, 56, 1},  // 563
    {0, 113, 112, 2, 1, 1, 64, 56, 1},  // 564
    {0, 113, 111, 3, 1, 1, 64, 56, 1},  // 565
    {0, 113, 260, 3, 1, 1, 64, 56, 1},  // 566
    {0, 113, 155, 3, 1, 1, 64, 56, 1},  // 567
    {0, 113, 124, 3, 1, 1, 64, 56, 1},  // 568
    {0, 113, 110, 2, 1, 1, 64, 57, 1},  // 569
    {0, 113, 112, 2, 1, 1, 64, 57, 1},  // 570
    {0, 113, 111, 3, 1, 1, 64, 57, 1},  // 571
    {0, 113, 260, 3, 1, 1, 64, 57, 1},  // 572
    {0, 113, 155, 3, 1, 1, 64, 57, 1},  // 573
    {0, 113, 124, 3, 1, 1, 64, 57, 1},  // 574
    {0, 113, 110, 2, 1, 1, 64, 58, 1},  // 575
    {0, 113, 112, 2, 1, 1, 64, 58, 1},  // 576
    {0, 113, 111, 3, 1, 1, 64, 58, 1},  // 577
    {0, 113, 260, 3, 1, 1, 64, 58, 1},  // 578
    {0, 113, 155, 3, 1, 1, 64, 58, 1},  // 579
    {0, 113, 124, 3, 1, 1, 64, 58, 1},  // 580
    {0, 113, 110, 2, 1, 1, 64, 62, 1},  // 581
    {0, 113, 112, 2, 1, 1, 64, 62, 1},  // 582
    {0, 113, 111, 3, 1, 1, 64, 62, 1},  // 583
    {0, 113, 260, 3, 1, 1, 64, 62, 1},  // 584
    {0, 113, 155, 3, 1, 1, 64, 62, 1},  // 585
    {0, 113, 124, 3, 1, 1, 64, 62, 1},  // 586
    {0, 113, 110, 2, 1, 1, 64, 64, 1},  // 587
    {0, 113, 112, 2, 1, 1, 64, 64, 1},  // 588
    {0, 113, 111, 3, 1, 1, 64, 64, 1},  // 589
    {0, 113, 260, 3, 1, 1, 64, 64, 1},  // 590
    {0, 113, 155, 3, 1, 1, 64, 64, 1},  // 591
    {0, 113, 124, 3, 1, 1, 64, 64, 1},  // 592
    {0, 113, 110, 2, 1, 1, 64, 60, 1},  // 593
    {0, 113, 112, 2, 1, 1, 64, 60, 1},  // 594
    {0, 113, 111, 3, 1, 1, 64, 60, 1},  // 595
    {0, 113, 260, 3, 1, 1, 64, 60, 1},  // 596
    {0, 113, 155, 3, 1, 1, 64, 60, 1},  // 597
    {0, 113, 124, 3, 1, 1, 64, 60, 1},  // 598
    {0, 113, 110, 2, 1, 1, 64, 63, 1},  // 599
    {0, 113, 112, 2, 1, 1, 64, 63, 1},  // 600
    {0, 113, 111, 3, 1, 1, 64, 63, 1},  // 601
    {0, 113, 260, 3, 1, 1, 64, 63, 1},  // 602
    {0, 113, 155, 3, 1, 1, 64, 63, 1},  // 603
    {0, 113, 124, 3, 1, 1, 64, 63, 1},  // 604
    {0, 113, 110, 2, 1, 1, 64, 61, 1},  // 605
    {0, 113, 112, 2, 1, 1, 64, 61, 1},  // 606
    {0, 113, 111, 3, 1, 1, 64, 61, 1},  // 607
    {0, 113, 260, 3, 1, 1, 64, 61, 1},  // 608
    {0, 113, 155, 3, 1, 1, 64, 61, 1},  // 609
    {0, 113, 124, 3, 1, 1, 64, 61, 1},  // 610
    {0, 113, 110, 2, 1, 1, 64, 65, 1},  // 611
    {0, 113, 112, 2, 1, 1, 64, 65, 1},  // 612
    {0, 113, 111, 3, 1, 1, 64, 65, 1},  // 613
    {0, 113, 260, 3, 1, 1, 64, 65, 1},  // 614
    {0, 113, 155, 3, 1, 1, 64, 65, 1},  // 615
    {0, 113, 124, 3, 1, 1, 64, 65, 1},  // 616
    {0, 113, 110, 2, 1, 1, 64, 66, 1},  // 617
    {0, 113, 112, 2, 1, 1, 64, 66, 1},  // 618
    {0, 113, 111, 3, 1, 1, 64, 66, 1},  // 619
    {0, 113, 260, 3, 1, 1, 64, 66, 1},  // 620
    {0, 113, 155, 3, 1, 1, 64, 66, 1},  // 621
    {0, 113, 124, 3, 1, 1, 64, 66, 1},  // 622
    {0, 113, 110, 2, 1, 1, 64, 67, 1},  // 623
    {0, 113, 112, 2, 1, 1, 64, 67, 1},  // 624
    {0, 113, 111, 3, 1, 1, 64, 67, 1},  // 625
    {0, 113, 260, 3, 1, 1, 64, 67, 1},  // 626
    {0, 113, 155, 3, 1, 1, 64, 67, 1},  // 627
    {0, 113, 124, 3, 1, 1, 64, 67, 1},  // 628
    {0, 113, 110, 2, 1, 1, 64, 68, 1},  // 629
    {0, 113, 112, 2, 1, 1, 64, 68, 1},  // 630
    {0, 113, 111, 3, 1, 1, 64, 68, 1},  // 631
    {0, 113, 260, 3, 1, 1, 64, 68, 1},  // 632
    {0, 113, 155, 3, 1, 1, 64, 68, 1},  // 633
    {0, 113, 124, 3, 1, 1, 64, 68, 1},  // 634
    {0, 113, 110, 2, 1, 1, 64, 69, 1},  // 635
    {0, 113, 112, 2, 1, 1, 64, 69, 1},  // 636
    {0, 113, 111, 3, 1, 1, 64, 69, 1},  // 637
    {0, 113, 260, 3, 1, 1, 64, 69, 1},  // 638
    {0, 113, 155, 3, 1, 1, 64, 69, 1},  // 639
    {0, 113, 124, 3, 1, 1, 64, 69, 1},  // 640
    {0, 113, 110, 2, 1, 1, 64, 70, 1},  // 641
    {0, 113, 112, 2, 1, 1, 64, 70, 1},  // 642
    {0, 113, 111, 3, 1, 1, 64, 70, 1},  // 643
    {0, 113, 260, 3, 1, 1, 64, 70, 1},  // 644
    {0, 113, 155, 3, 1, 1, 64, 70, 1},  // 645
    {0, 113, 124, 3, 1, 1, 64, 70, 1},  // 646
    {0, 113, 110, 2, 1, 1, 64, 71, 1},  // 647
    {0, 113, 112, 2, 1, 1, 64, 71, 1},  // 648
    {0, 113, 111, 3, 1, 1, 64, 71, 1},  // 649
    {0, 113, 260, 3, 1, 1, 64, 71, 1},  // 650
    {0, 113, 155, 3, 1, 1, 64, 71, 1},  // 651
    {0, 113, 124, 3, 1, 1, 64, 71, 1},  // 652
    {0, 113, 110, 2, 1, 0, 1, 86, 1},  // 653
    {0, 113, 112, 2, 1, 0, 1, 87, 1},  // 654
    {0, 113, 112, 4, 1, 1, 1, 87, 1},  // 655
    {0, 113, 112, 2, 1, 1, 1, 38, 1},  // 656
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 657
    {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 658
};

// Gives the names as kdt::ChaineN objects, converted once from the narrow literals and then shared
// by all callers. The index is the error type, as in TableTypesErreur, and both have an extra last
// entry, so one index in the range 0 to 658 suits either. The array does no range check of its
// own: a larger index is undefined behaviour with the [] operator. Code that needs just the plain
// text can call NomTypeErreurTexte, which checks the range and doesn't cause this array to be
// built.
const std::array<kdt::ChaineN, kNbTypesErreur + 1>& NomsTypesErreur() {
  // A local static is initialised the first time control reaches it, and the language makes other
  // threads wait until that is finished, so no reader sees a half-filled array. The lambda is
  // called on the spot, which allows a loop to fill an array that is const from then on. If it
  // were to throw, the static would remain uninitialised and the next call would try again. The
  // lambda must not call NomsTypesErreur itself, since re-entering an initialisation in progress
  // is undefined behaviour.
  static const std::array<kdt::ChaineN, kNbTypesErreur + 1> noms = [] {
    // The elements are default-constructed here and assigned one by one below, so kdt::ChaineN has
    // to stay default-constructible and assignable. The size is 659 for 658 names.
    std::array<kdt::ChaineN, kNbTypesErreur + 1> t;
    // The index is copied over unchanged, which keeps the order of kNomsTypesErreur: entry 3 is
    // "EB_Masculin", the name of type 3. That list has a fixed size, so a name removed without
    // lowering the count would leave a null pointer at its end, and this loop would hand it to the
    // kdt::ChaineN constructor. A name too many is refused by the compiler.
    for (int i = 0; i < kNbTypesErreur; ++i) t[i] = kdt::ChaineN(kNomsTypesErreur[i]);
    // The loop stops at 657, and this fills the one remaining entry, at index 658. It lets a
    // caller use kNbTypesErreur itself as an index and get an empty name, in step with the row of
    // zeros that TableTypesErreur has there.
    t[kNbTypesErreur] = kdt::ChaineN("");
    return t;
  }();
  // What goes out is a reference to the single static array, so a call after the first costs only
  // the check that it is initialised. A caller that stores the result in a plain `auto` variable
  // copies all 659 strings; `const auto&` avoids that.
  return noms;
}

// Works like NomsTypesErreur, but the index is a title, such as the titre or sousTitre field of a
// row, and not an error type. Type 238 has title 284, and entry 284 is "Virgule". Using the type
// as the index here would stay in range for small values and give an unrelated text. Different
// titles can share a text, as SB_Critiquay and SB_CritiquayTjrs both read "Critiqué", so a text
// can't be mapped back to one title.
const std::array<kdt::ChaineN, kNbTitresErreur + 1>& TextesTitresErreur() {
  // This static is separate from the one that holds the names: each array is built on the first
  // call of its own function, in either order, and neither build depends on the other. The same
  // language guarantee covers threads that arrive together.
  static const std::array<kdt::ChaineN, kNbTitresErreur + 1> textes = [] {
    // One entry more than there are titles, 289 for 288, so that the title count is itself a valid
    // index.
    std::array<kdt::ChaineN, kNbTitresErreur + 1> t;
    // The source texts are UTF-16 literals, unlike the names of the types, so the char16_t form of
    // the constructor is used and accents, guillemets and the ellipsis arrive as UTF-16 units.
    // Entry 0 is not empty: SB_Invalide has a visible text of its own. The rows of zeros in
    // TableTypesErreur carry title 0, so code that looks up their title gets that text, and must
    // test for 0 first if it wants to show nothing.
    for (int i = 0; i < kNbTitresErreur; ++i) t[i] = kdt::ChaineN(kTextesTitresErreur[i]);
    // Index 288, the only one the loop leaves out, gives an empty text. The literal has the `u`
    // prefix like the texts above, so the same character type is used for the whole array.
    t[kNbTitresErreur] = kdt::ChaineN(u"");
    return t;
  }();
  // The reference stays valid until static objects are destroyed at program exit. Because the
  // array is const and no longer changes after the first call, readers need no lock and may keep
  // references to its elements.
  return textes;
}

// Reads the literal list directly, so it allocates nothing and builds no static, and the pointer
// it returns lives as long as the program. The comparison is strict because the list has exactly
// 658 entries: 657 gives "EB_FinModuleEspaces", while 658 would read past the end and gives ""
// instead. Since no name in the list is empty, "" tells a caller that the type was out of range.
// The result is not null for any value, which EstTypeErreurMarqueur and DonneTypeErreurPourNom
// rely on when they compare it without a test.
const char* NomTypeErreurTexte(std::uint16_t type) { return type < kNbTypesErreur ? kNomsTypesErreur[type] : ""; }
