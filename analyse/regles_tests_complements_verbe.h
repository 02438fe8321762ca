// Rule tests (FonctionRegle, analyse/table_regles.h) of verb complements, after
// the verb, before it and with other heads. Each comment lists the rules that
// name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 35, 36 (relation 62)
bool RegleComplementDeTemps296(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 204-206, 329, 332 (relation 62)
bool RegleComplementCirconstancielAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 207, 239, 241, 276, 312, 365, 383 (relations 62, 67, 168, 305)
bool RegleComplementAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 208 (relation 62)
bool RegleComplementFinal603(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 209, 211-215 (relation 62)
bool RegleComplementPropositionnel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 210 (relation 62)
bool RegleComplement317(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 218-221, 240, 277-279, 306, 307, 353, 1456 (relation 62)
bool RegleComplementApresVerbeGeneral(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 228, 229 (relation 62)
bool RegleComplementTemporelAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 230, 231 (relation 62)
bool RegleComplementTemporelApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 242, 244, 654, 3035 (relation 62); 3035 is ours: a bare detached noun and its participle
// after the clause («…, boissons comprises»), as 244 takes a determined one
bool RegleComplementAnterieur(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 243 (relation 62)
bool RegleComplementApresVerbe235(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 258, 259, 262, 263, 280, 282, 294, 1457 (relation 62)
bool RegleComplementDeLieuAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 260, 261, 264-268, 281, 283, 284, 295 (relation 62)
bool RegleComplementApresVerbe647(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 289, 290 (relation 62)
bool RegleComplementAttributifAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 291 (relation 62)
bool RegleComplementApresVerbe512(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 298-300 (relation 62)
bool RegleComplementNominalAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 301-304 (relation 62)
bool RegleComplementApresVerbe513(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 305 (relation 62)
bool RegleComplementNonConjonctifAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 308 (relation 62)
bool RegleComplementNominalApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 309 (relation 62)
bool RegleComplementMarqueAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 310 (relation 62)
bool RegleComplementAvantVerbe521(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 311 (relation 62)
bool RegleComplementApresVerbe521(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 318-326 (relation 62)
bool RegleComplementApresVerbeMarque(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 327, 328 (relation 62)
bool RegleComplementNegatifAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 330 (relation 62)
bool RegleComplementApresVerbe279(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 333 (relation 62)
bool RegleComplementApresVerbe435(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 334 (relation 62)
bool RegleComplementPour317(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 335, 336 (relation 62)
bool RegleClauseEncadree317(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 337, 338 (relation 62)
bool RegleComplementPrepositionnelAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 339, 340 (relation 62)
bool RegleComplementApresVerbe646(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 341, 342 (relation 62)
bool RegleComplementApresVerbe646Simple(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 354-356 (relation 62)
bool RegleComplementParticipial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 374, 375, 378 (relation 62)
bool RegleComplementDeClause225(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 376 (relation 62)
bool RegleClauseAvantVerbe225(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 377 (relation 62)
bool RegleClauseApresVerbe225(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 379, 380 (relation 62)
bool RegleInterjectionApresPresentatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 381 (relation 62)
bool RegleComplementAvantVerbe286(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 382 (relation 62)
bool RegleComplementApresVerbe286(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 385-388 (relation 62)
bool RegleComplementDeNom584(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 3054 (relation 62)
bool RegleLieuDAvisApresHeure(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 586-592 (relation 62)
bool RegleComplementCooc644(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 656 (relation 62)
bool RegleComplementAttributifDeParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 667, 668 (relation 62)
bool RegleComplementTemporelDeParticipe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1222 (relation 62)
bool RegleQueAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1380 (relation 62)
bool RegleComplement222(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 1672-1683 (relation 62)
bool RegleComplementDePronomInterrogatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 343, 352 (relations 62, 64)
bool RegleAdverbeNonDetacheAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 642, 646, 650-653, 655, 658-660, 664, 669-687, 689, 1225 (relations 62, 63, 67, 68, 69, 101, 305)
bool RegleRelativeApposee(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// The bare common noun right after a verb that opens a classified ad («Vends vélo», «Loue studio»).
bool EstObjetDAnnonce(SArbre* n);
// rule 3048 (relation 81), ours: the bare object of a classified ad («Vends vélo enfant»)
bool RegleObjetDAnnonce(ContexteAnalyse* contexte, SArbre* verbe, SArbre* objet);
// rule 3049 (relation 43), ours: the detached apposition of that object («Vends vélo enfant, bon état»)
bool RegleAppositionDObjetDAnnonce(ContexteAnalyse* contexte, SArbre* objet, SArbre* appose);
// rule 3056 (relation 295), ours: the bare subject opening a classified ad («Particulier vend vélo»)
bool RegleSujetDAnnonce(ContexteAnalyse* contexte, SArbre* verbe, SArbre* sujet);
// That bare subject: the common noun opening the sentence before the ad's verb, with no dependent of its own.
bool EstSujetDAnnonce(SArbre* verbe, SArbre* sujet);
// rule 3050 (relation 62), ours: «charges comprises» closing a clause («Le studio est loué charges comprises.»)
bool RegleMentionDInclusion(ContexteAnalyse* contexte, SArbre* verbe, SArbre* groupe);
// rule 3059 (relation 51), ours: the relative in «qui» attribute of a clitic object («Le voilà qui revient»)
bool RegleRelativeAttributDuClitique(ContexteAnalyse* contexte, SArbre* verbe, SArbre* relative);
// rule 3061 (relation 168), ours: a group in «un peu de» calling out before the clause («Un peu de courage, tout
// n'est pas perdu.»)
bool RegleAppelEnUnPeuDe(ContexteAnalyse* contexte, SArbre* verbe, SArbre* groupe);
