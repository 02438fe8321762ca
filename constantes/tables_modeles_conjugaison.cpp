// Generated from the morphology data; do not edit by hand.
// clang-format off
#include "constantes/modeles_conjugaison_constantes.h"

const std::array<ModeleConjugaisonConstantes, kNbModelesConjugaison> TableModelesConjugaison = {{
    // name, code, base model, infinitive class, stem cut
    {u"courir", 660, 0, 2, 2},  // 0
    {u"finir", 668, 1, 3, 1},  // 1
    {u"rendre", 688, 2, 4, 2},  // 2
    {u"aimer", 652, 3, 1, 2},  // 3
    {u"modeler", 677, 3, 1, 4},  // 4
    {u"chanceler", 659, 3, 1, 4},  // 5
    {u"acheter", 649, 3, 1, 4},  // 6
    {u"étiqueter", 667, 3, 1, 4},  // 7
    {u"-cer (glacer)", 671, 3, 1, 3},  // 8
    {u"-ecer (dépecer)", 661, 3, 1, 4},  // 9
    {u"-écher (lécher)", 674, 3, 1, 5},  // 10
    {u"-ger (manger)", 676, 3, 1, 2},  // 11
    {u"-équer (disséquer)", 664, 3, 1, 5},  // 12
    {u"-éguer (léguer)", 675, 3, 1, 5},  // 13
    {u"-oyer (déployer)", 683, 3, 1, 3},  // 14
    {u"-uyer (appuyer)", 658, 3, 1, 3},  // 15
    {u"-evrer (sevrer)", 690, 3, 1, 5},  // 16
    {u"-éber", 691, 3, 1, 4},  // 17
    {u"-écer (rapiécer)", 684, 3, 1, 4},  // 18
    {u"-éder (obséder)", 678, 3, 1, 4},  // 19
    {u"-éfer", 693, 3, 1, 4},  // 20
    {u"-éger (piéger)", 682, 3, 1, 4},  // 21
    {u"-éjer (galéjer)", 669, 3, 1, 4},  // 22
    {u"-éker", 694, 3, 1, 4},  // 23
    {u"-éler (révéler)", 689, 3, 1, 4},  // 24
    {u"-émer (écrémer)", 665, 3, 1, 4},  // 25
    {u"-éner (oxygéner)", 680, 3, 1, 4},  // 26
    {u"-éper (récéper)", 685, 3, 1, 4},  // 27
    {u"-éqer", 696, 3, 1, 4},  // 28
    {u"-érer (aérer)", 650, 3, 1, 4},  // 29
    {u"-éser (angléser)", 655, 3, 1, 4},  // 30
    {u"-éter (refléter)", 687, 3, 1, 4},  // 31
    {u"-éver (desséver)", 662, 3, 1, 4},  // 32
    {u"-éxer", 698, 3, 1, 4},  // 33
    {u"-ézer (alézer)", 653, 3, 1, 4},  // 34
    {u"appeler", 657, 3, 1, 2},  // 35
    {u"jeter", 673, 3, 1, 2},  // 36
    {u"-eber", 692, 3, 1, 4},  // 37
    {u"-eder", 679, 3, 1, 4},  // 38
    {u"-ejer", 670, 3, 1, 4},  // 39
    {u"-eker", 695, 3, 1, 4},  // 40
    {u"-emer", 666, 3, 1, 4},  // 41
    {u"-ener", 681, 3, 1, 4},  // 42
    {u"-eper", 686, 3, 1, 4},  // 43
    {u"-eqer", 697, 3, 1, 4},  // 44
    {u"-erer", 651, 3, 1, 4},  // 45
    {u"-eser", 656, 3, 1, 4},  // 46
    {u"-ever", 663, 3, 1, 4},  // 47
    {u"-ezer", 654, 3, 1, 4},  // 48
}};
