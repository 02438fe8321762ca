// Dictionary-trait, regional-usage, origin and paired-sign word predicates: word predicates of the
// shared predicate library (plain functions of a reading, handed to the word searches or called
// directly). None has an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// 1050 EstTrait3496 3496
bool EstTrait1050(Mot* m);
// 1106 EstTrait3593 3593
bool EstTrait1106(Mot* m);
// 1114 EstTrait3800 3800
bool EstTrait1114(Mot* m);
// 2059 EstTrait4099 4099
bool EstTrait2059(Mot* m);
// 2391 EstTrait4161 4161
bool EstTrait2391(Mot* m);
// 4235 EstTrait4327 4327
bool EstTrait4235(Mot* m);
// 4363 EstTrait4364 4364
bool EstTrait4363(Mot* m);
// trait 1053 or 1010
bool EstTrait1053Ou1010(Mot* m);
// trait 3595 or 3831
bool EstTrait3595Ou3831(Mot* m);
// trait 4094 or 1120
bool EstTrait4094Ou1120(Mot* m);
// trait 1150, 1135, 1152, 1151, 1136, 1139, 1140 or 1138
bool EstTraitParmi1135(Mot* m);
// trait 1177 and Mot::EstAbreviation(false)
bool EstTrait1177EtAbreviation(Mot* m);
// trait 1182; or (trait 4094 or 1120) unless the word is fixed word 744 (MotFixeAn …
bool EstTrait1182OuTrait1120SaufMotAnEtAutres3(Mot* m);
// trait 1417, or (trait 1019 and a reading to the left passes EstConjonction157SansBarreOblique)
bool EstTrait1417OuTrait1019ApresConjonction(Mot* m);
// (Mot::EstAbreviation(false) and inflection information 1703) or …
bool EstAbreviationInfo1703OuSymboleInfo1717(Mot* m);
// category 724 or trait 1069
bool EstCategAutonymeOuTrait1069(Mot* m);
// inflection information 1460
bool EstInfoFlexion1460(Mot* m);
// inflection information 1547
bool EstInfoFlexion1547(Mot* m);
// trait 114 with an empty value, or trait 120 with an empty value
bool EstTrait114Ou120SansValeur(Mot* m);
// trait 115 with an empty value
bool EstTrait115SansValeur(Mot* m);
// trait 116, 140 or 3695 with an empty value (tested in this order)
bool EstTrait116Ou140Ou3695SansValeur(Mot* m);
// word and a bool option; decided step by step in the body
bool EstTraitParmi1108AvecSuite(Mot* m, bool option);
// a reading to the right has information 1674 (Mot::AInfoFlexionSauf) and either has it through
// Mot::DonneInfoFlexion with bit 2 of its case state, or is not fixed word 593 («a»)
bool EstSuiviDeLettreOuSigle1674(Mot* m);
// a reading to the right is of category 71 or 69, with a reading of category 45 to its right
bool EstSuiviDeNombreEtNom(Mot* m);
// byte attribute 0 and origin code 0
bool EstSansAttributNiOrigine(Mot* m);
// ((byte attribute 0 and origin code 0) or (inflection information 1641 …
bool EstLectureDeBaseSansRegionalisme(Mot* m);
// origin code 4
bool EstOrigineEgal4(Mot* m);
// origin code 12
bool EstOrigineEgal12(Mot* m);
// Mot::EstOrigine10Ou11
bool EstOrigine10Ou11(Mot* m);
// Mot::EstEntreGuillemets(false)
bool EstAutonymeEntreGuillemets(Mot* m);
// category 178 (CategAccolade) and Mot::EstSigneOuvrant
bool EstAccoladeOuvrante(Mot* m);
// category 178 and not Mot::EstSigneOuvrant
bool EstAccoladeFermante(Mot* m);
// category 177 (CategCrochet) and Mot::EstSigneOuvrant
bool EstCrochetOuvrant(Mot* m);
// category 177 and not Mot::EstSigneOuvrant
bool EstCrochetFermant(Mot* m);
// category 189 (CategSymboleTypographique189) and Mot::EstSigneOuvrant
bool EstSymboleTypographiqueOuvrant(Mot* m);
// category 189 and not Mot::EstSigneOuvrant
bool EstSymboleTypographiqueFermant(Mot* m);
// Mot::EstCombinaisonConnueAvecMotFixe(297, 35, 64): the pair (word …
bool EstCombinaisonAvecAussitot(Mot* m);
// Mot::EstCombinaisonConnueDeMotFixe(797, 45, 150): the pair …
bool EstCombinaisonApresBut(Mot* m);
// Mot::EstCombinaisonConnueDeMotFixe(1127, 45, 150): the pair …
bool EstCombinaisonApresNon(Mot* m);
