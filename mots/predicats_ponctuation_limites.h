// Punctuation, paired-sign, separator and clause-boundary predicates: word predicates of the
// shared predicate library (plain functions of a reading, handed to the word searches or called
// directly). None has an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 185, or else fixed word 1535
bool EstCategDeuxPointsOuMotEgal(Mot* m);
// category 176
bool EstCategGuillemet(Mot* m);
// category 176 and trait 1332
bool EstCategGuillemetEtTrait1332(Mot* m);
// category 176 and opening (Mot::EstSigneOuvrant)
bool EstGuillemetOuvrant(Mot* m);
// category 176 and closing
bool EstGuillemetFermant(Mot* m);
// category 176, opening, and a left neighbour passing EstCategDeuxPointsOuMotEgal
bool EstGuillemetOuvrantApresDeuxPoints(Mot* m);
// category 176 and a left neighbour passing EstNomProbableSansInfoFlexion1641
bool EstGuillemetApresNomProbable(Mot* m);
// category 179, 177 or 178 (in that order)
bool EstCategAccoladeOuCrochetOuParenthese(Mot* m);
// category 179 and opening
bool EstParentheseOuvrante(Mot* m);
// category 179 and closing
bool EstParentheseFermante(Mot* m);
// decided step by step in the body
bool EstEntreSignesDoubles(Mot* m);
// category 180 and trait 1232
bool EstCategSigneDePonctuation180EtTrait1232(Mot* m);
// category 180 and trait 1233
bool EstCategSigneDePonctuation180EtTrait1233(Mot* m);
// category 180 and trait 1234
bool EstCategSigneDePonctuation180EtTrait1234(Mot* m);
// category 180 with trait 1232; or 180 with trait 1234; or 184; or 180 with trait 1233 (in that order)
bool EstCategVirguleOuCategSigneDePonctuation180EtTrait1232EtAutres2(Mot* m);
// category 180 with trait 1232; or 180 with trait 1234; or 184
bool EstVirguleOuPonctuation180Trait1232Ou1234(Mot* m);
// EstCategVirguleOuCategSigneDePonctuation180EtTrait1232EtAutres2 …
bool EstPonctuationOuTrait3843AvantPonctuation(Mot* m);
// category 180 and no reading at all to the right (the right-hand search with a predicate that accepts any …
bool EstSigneDePonctuation180EnFin(Mot* m);
// EstCategorieSigne of the category code
bool EstCategDansListeB(Mot* m);
// EstCategorieSigne, or else trait 346
bool EstCategorieSigneOuTrait346(Mot* m);
// EstCategorieSigne and category code other than 196
bool EstCategorieSigneSauf196(Mot* m);
// EstCategorieSigne, or else trait 4094, or else trait 1120
bool EstCategorieSigneOuTrait4094Ou1120(Mot* m);
// category 184; otherwise, for category 157 or fixed word 378, whether a left neighbour passes this same test …
bool EstVirguleOuConjonctionApresVirgule(Mot* m);
// decided step by step in the body (indicator bit 2)
bool DonneEstLimiteDePhraseMemorise(Mot* m);
// decided step by step in the body (indicator bit 32)
bool DonneEstNombreOuMotDeMesureMemorise(Mot* m);
// EstMotFrontiereSelon with the option on
bool EstMotFrontiereEtendue(Mot* m);
