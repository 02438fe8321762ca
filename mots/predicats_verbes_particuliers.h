// Predicates on particular verbs: word predicates of the shared predicate library (plain functions
// of a reading, handed to the word searches or called directly). None has an effect; any thread
// that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// 1551 «aimer»
bool EstMotAimer(Mot* m);
// 1553 «aller»
bool EstMotAller(Mot* m);
// 1569 «avoir»
bool EstMotAvoir(Mot* m);
// 1619 «couper»
bool EstMotCouper(Mot* m);
// 1641 «devoir»
bool EstMotDevoir(Mot* m);
// 1643 «dire»
bool EstMotDire(Mot* m);
// 1671 «être»
bool EstMotEtreV(Mot* m);
// 1679 «faire»
bool EstMotFaireV(Mot* m);
// 1679 «faire», else 1790 «refaire»
bool EstMotFaireVOuRefaire(Mot* m);
// 1725 «mettre»
bool EstMotMettre(Mot* m);
// 1814 «seiner»
bool EstMotSeiner(Mot* m);
// 1826 «soussigner»
bool EstMotSoussigner(Mot* m);
// 1865 «voilà»
bool EstMotVoilaV(Mot* m);
// A copula: 1671 «être», 1640 «devenir», 1806 «rester», 1815 «sembler» or 1748 «paraître», in any form
bool EstCopule(Mot* m);
// 1671 «être», else 1771 «pouvoir»
bool EstMotEtreVOuPouvoir(Mot* m);
// 477 «puis», else 403 «peu»
bool EstMotPuisOuPeu(Mot* m);
// 1553, 1560, 1641, 1677, 1679 or 1718; else 1771 «pouvoir» provided no other active reading at the same start …
bool EstMotAllerArreterDevoirFaillirFaireManquerPouvoir(Mot* m);
// «avoir» and not origin 1-5
bool EstMotAvoirSaufOrigine1A5(Mot* m);
// «avoir», number mask 1, person mask 4
bool EstMotAvoirEtNombreEgal1EtPersonnesEgal4(Mot* m);
// «avoir», mode mask 2, tense mask 1
bool EstMotAvoirEtModesEgal2EtTempsEgal1(Mot* m);
// «être», person mask 1, number mask 1, mode mask 1, tense mask 1
bool EstMotEtreVEtPersonnesEgal1EtNombreEgal1EtModesEgal1EtTempsEgal1(Mot* m);
// «être», person mask 4
bool EstMotEtreVEtPersonnesEgal4(Mot* m);
// «être», person mask 4, number mask 1, mode mask 1, tense mask 1
bool EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1(Mot* m);
// «être», person bit 4, number bit 1, mode bit 2, tense bit 1
bool EstMotEtreVEtPersonnesBit4EtNombreBit1EtModesBit2EtTempsBit1(Mot* m);
// «être» and mode mask 16
bool EstMotEtreVEtModesEgal16(Mot* m);
// «être» and not origin 1-6
bool EstMotEtreVSaufOrigine1A6(Mot* m);
// «être», «pouvoir», «aller» or «avoir», with person bit 4 and mode mask not 2
bool EstEtrePouvoirAllerAvoirTroisiemePersonneSaufModesEgal2(Mot* m);
// 1682 «ferrer» and not origin 1-6
bool EstMotFerrerSaufOrigine1A6(Mot* m);
// filtered verb, 1832 «suivre», mode bit 1, tense bit 1, person bit 1, number mask 1
bool EstVerbeFiltreEtMotSuivreEtModesBit1EtAutres(Mot* m);
// «pouvoir» whose form (Mot::DonneChaine) equals «puisse», else «puissent» …
bool EstMotPouvoirPuisseOuPuissent(Mot* m);
// decided step by step in the body
bool EstPouvoirConjugue(Mot* m);
// «devoir» and another active reading at the same start position is 1647 «durer»
bool EstMotDevoirAvecAutreLectureDurer(Mot* m);
// category 146 (CategPronomPersonnelEn) and a reading to the right passes EstMotAvoirSaufOrigine1A5
bool EstCategPronomEnSuiviAvoir(Mot* m);
// «faire», and either (category 205, and Mot::TrouveMotAGaucheProche(EstCategAuxiliaire206EtMotEtreV, false …
bool EstMotFaireApresPronomComplement(Mot* m);
