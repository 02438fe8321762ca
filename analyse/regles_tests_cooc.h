// Rule tests (FonctionRegle, analyse/table_regles.h) of the co-occurrence rules
// (relation 9) and the duplicate-subject rule. Each comment lists the rules
// that name the test.
#pragma once

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"

// rules 71, 90 (relation 9)
bool RegleCoocAvantCategorie632(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 72 (relation 9)
bool RegleCoocAvantPronomDemonstratif121(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 75-77, 79-81 (relation 9)
bool RegleCoocAvantCategorie355(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 78, 711, 714, 743 (relation 9)
bool RegleCoocApresCategorie632(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 82, 795, 798 (relation 9)
bool RegleCoocApresCategorie633(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 91, 619 (relation 9)
bool RegleCoocAvantPronom113(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 92, 620 (relation 9)
bool RegleCoocAvantPronomCe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 93, 94 (relation 9)
bool RegleCoocAvantVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 95 (relation 9)
bool RegleCoocAvantCategorie468(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 96, 97, 639 (relation 9)
bool RegleCoocAvantNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 98 (relation 9)
bool RegleCoocAvantPronom112(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 99 (relation 9)
bool RegleCoocAvantCategorie641(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 100 (relation 9)
bool RegleCoocAvantPronomInterrogatif114(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 101 (relation 9)
bool RegleCoocAvantPronomExclamatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 102 (relation 9)
bool RegleCoocAvantPronomInterrogatif117(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 103 (relation 9)
bool RegleCoocAvantPronomQuEstCeQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 105, 106, 622, 625 (relation 9)
bool RegleCoocAvantPronomIndefini131(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 107, 621 (relation 9)
bool RegleCoocAvantPronomIndefini133(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 108, 635 (relation 9)
bool RegleCoocAvantCategorie633(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 112, 630, 631 (relation 9)
bool RegleCoocAvantCategorie635(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 116, 633, 634 (relation 9)
bool RegleCoocAvantCategorie403(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 117, 628, 629 (relation 9)
bool RegleCoocAvantAdverbeComparatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 118 (relation 9)
bool RegleCoocApresPronom113(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 119 (relation 9)
bool RegleCoocApresPronomCe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 400 (relation 9)
bool RegleCoocAvantCategorie631(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 401 (relation 9)
bool RegleCoocAvantCategorie637(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 402 (relation 9)
bool RegleCoocAvantPronomPossessif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 403 (relation 9)
bool RegleCoocAvantAdjectifInterrogatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 405 (relation 9)
bool RegleCoocAvantAdjectifExclamatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 440, 441 (relation 9)
bool RegleCoocAvantPronomInterrogatifQue(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 443-445, 453, 456, 459, 461, 464, 467, 470, 473, 476, 479, 482, 485, 510, 511 (relation 9)
bool RegleCoocAvantPronomInterrogatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 446-448, 455, 458, 463, 466, 469, 472, 475, 478, 481, 484, 487 (relation 9)
bool RegleCoocApresPronomInterrogatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 522, 523 (relation 9)
bool RegleCoocAvantPronomRelatifLequel(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 596, 597 (relation 9)
bool RegleCoocAvantPronomLe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 598, 600 (relation 9)
bool RegleCoocAvantPronomEn(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 601, 602 (relation 9)
bool RegleCoocAvantPronomLui(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 603, 604 (relation 9)
bool RegleCoocAvantPronom108(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 605, 606 (relation 9)
bool RegleCoocAvantPronomY(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 626, 831, 832 (relation 9)
bool RegleCoocAvantAdverbe35(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 637, 638, 813-815, 824, 826 (relation 9)
bool RegleCoocAvantCategorie636(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 700 (relation 9)
bool RegleCoocApresPronomLe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 701 (relation 9)
bool RegleCoocApresPronomEn(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 702 (relation 9)
bool RegleCoocApresPronomLui(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 703 (relation 9)
bool RegleCoocApresPronom108(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 704 (relation 9)
bool RegleCoocApresPronomY(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 712, 713, 718, 720, 722, 726, 727, 735, 736, 744, 750, 754, 755, 757-759, 777, 781, 783, 784, 799-802, 809,
// 811, 812, 817, 820-823, 828 (relation 9)
bool RegleCoocSimple(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 719 (relation 9)
bool RegleCoocApresCategorie453(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 721 (relation 9)
bool RegleCoocApresLocution(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 723 (relation 9)
bool RegleCoocApresCategorie641(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 724 (relation 9)
bool RegleCoocApresPronom112(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 725 (relation 9)
bool RegleCoocApresPronomIndefini133(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 728-733 (relation 9)
bool RegleCoocApresCategorie386(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 734 (relation 9)
bool RegleCoocApresNom(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 737 (relation 9)
bool RegleCoocApresCategorie358(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 740-742 (relation 9)
bool RegleCoocApresCategorie631(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 745 (relation 9)
bool RegleCoocApresCategorie637(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 746 (relation 9)
bool RegleCoocApresPronomPossessif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 747 (relation 9)
bool RegleCoocApresCategorie366(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 748, 749 (relation 9)
bool RegleCoocApresAdjectifAdverbial(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 751 (relation 9)
bool RegleCoocApresCategorie293(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 760-762 (relation 9)
bool RegleCoocApresVerbe(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 763 (relation 9)
bool RegleCoocApresCategorie427(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 764-766, 772 (relation 9)
bool RegleCoocApresCategorie423(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 771 (relation 9)
bool RegleCoocAvantCategorie423(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 773, 774 (relation 9)
bool RegleCoocApresCategorie419(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 775, 776, 778 (relation 9)
bool RegleCoocApresCategorie435(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 779 (relation 9)
bool RegleCoocApresCategorie468(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 785, 786 (relation 9)
bool RegleCoocApresCategorie375(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 788 (relation 9)
bool RegleCoocApresAdverbeInterrogatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 789 (relation 9)
bool RegleCoocApresCategorie461(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 790 (relation 9)
bool RegleCoocApresCategorie362(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 803-805 (relation 9)
bool RegleCoocApresCategorie635(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 806, 807 (relation 9)
bool RegleCoocApresCategorie404(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 808 (relation 9)
bool RegleCoocAvantCategorie404(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 810 (relation 9)
bool RegleCoocApresCategorie249(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 816, 818, 819, 825, 827 (relation 9)
bool RegleCoocApresCategorie636(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 829, 830 (relation 9)
bool RegleCoocApresAdverbeComparatif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 833 (relation 9)
bool RegleCoocApresAdverbe35(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 1220 (relation 9)
bool RegleCoocAvantAdverbeConcessif(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rule 83 (relation 296)
bool RegleDoublonPronomIl(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
// rules 109, 110, 113, 114, 519-521, 524-526, 531, 532, 535, 537, 539, 548, 549, 552, 554, 556, 558, 560-563, 566, 568,
// 570 (relation 9)
bool VerifiePaireCooc(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
