// Rule tests (FonctionRegle, analyse/table_regles.h) of adverbial complements
// of the verb; exclamative, interrogative, participial and juxtaposed
// complements. Each comment lists the rules that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 222, 223 (relation 63)
bool RegleAdverbialNominalAntepose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 224-227 (relation 63)
bool RegleAdverbialNominalPostpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 237 (relation 63)
bool RegleAdverbialNominal389Antepose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 238 (relation 63)
bool RegleAdverbialNominal389Postpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 348-350 (relation 64)
bool RegleAdverbePostpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 351 (relation 64)
bool RegleToutApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 640, 641 (relation 64)
bool RegleAdverbeAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 710 (relation 64)
bool RegleNonPlusApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 357, 358, 362 (relation 65)
bool RegleAdverbeDeDegreAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 363, 364 (relation 65)
bool RegleAdverbeDeDegreApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 644, 645 (relation 65)
bool RegleAdverbeDeDegreAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 269, 270, 272 (relation 66)
bool ReglePrepositionSansRegime(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 384 (relation 67)
bool RegleAdjectifAdverbialApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1223 (relation 68)
bool RegleConcessiveAnteposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1224 (relation 68)
bool RegleConcessivePostposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 245, 246 (relation 69)
bool RegleAdverbialNominalAnteposeBis(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 247 (relation 69)
bool RegleAdverbialNominal404Antepose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 248-251 (relation 69)
bool RegleAdverbialNominalPostposeBis(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 257 (relation 69)
bool RegleAdverbialNominal404Postpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 583-585 (relation 69)
bool RegleRelatifAdverbial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 517 (relation 70)
bool RegleExclamatifAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 500, 502, 504, 506, 508, 514, 515 (relation 71)
bool RegleInterrogatifAvantTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 501, 503, 505, 507, 509, 516 (relation 71)
bool RegleInterrogatifApresTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 232-234, 662 (relation 72)
bool RegleLieuNominal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 235, 236 (relation 72)
bool RegleALaRonde(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 607, 608 (relation 72)
bool RegleYAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 708 (relation 72)
bool RegleYApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 285, 286 (relation 73)
bool RegleParticipialeAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 287, 288 (relation 73)
bool RegleParticipialeApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 657 (relation 73)
bool RegleParticipialeAvantParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 292 (relation 74)
bool RegleComplement498Postpose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 293 (relation 74)
bool RegleComplement498Antepose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2741 (relation 76)
bool RegleModeDeDistribution(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 195, 196, 198-202 (relation 78)
bool RegleChacunDistributif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 197 (relation 78)
bool RegleChaqueDistributif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 3028-3030 (relation 78): «9,99 € le kilo», «600 € le mois»: the unit an amount pays for
bool RegleMontantDistributif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 3037, 3038 (relation 62), ours: the price after the object of the verb that pays or gets it
// («il l'a payé dix euros», «elle a vendu son vélo 100 €»)
bool RegleMontantApresObjet(ContexteAnalyse* contexte, SArbre* verbe, SArbre* montant);
// rule 3039 (relation 62), ours: the score after the object of the verb («Lyon a battu Marseille deux
// buts à un»)
bool RegleScoreApresObjet(ContexteAnalyse* contexte, SArbre* verbe, SArbre* score);
// rule 3040 (relation 62), ours: «l'un contre l'autre» after the object of the verb or its reflexive
// («Vissez les deux planches l'une contre l'autre»)
bool RegleReciproqueApresObjet(ContexteAnalyse* contexte, SArbre* verbe, SArbre* un);
// rules 1107, 1108 (relation 79)
bool ReglePresentatifEnTete(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 599 (relation 80)
bool RegleEnApresIlEst(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2711, 2712 (relation 82)
bool RegleCodePostalApresVille(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 2718, 2724, 2725 (relation 82)
bool RegleCodePostal(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 2740 (relation 82)
bool RegleNumeroAvantNomPropre(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 42-48, 53-60 (relations 75, 104, 261)
bool RegleElementJuxtapose(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
