// Punctuation, paired-sign, separator and clause-boundary predicates: word predicates of the
// shared predicate library (plain functions of a reading, handed to the word searches or called
// directly). None has an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// category 180, 181, 183 or 187: a sign that ends a sentence
bool EstSeparateurDePhrase(Mot* m);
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
// Whether the reading stands between two signs of one pair: parentheses, brackets, braces, or
// typographic symbols (the first opening sign found on the left decides the kind).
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
// The word ends the sentence, or only an adverb or a time complement stands
// after it: «bleu aujourd'hui.», «fermé le dimanche (matin).»
bool FinitLaPhraseSaufCirconstanciel(const Mot* m);
// EstCategorieSigne, or else trait 346
bool EstCategorieSigneOuTrait346(Mot* m);
// EstCategorieSigne and category code other than 196
bool EstCategorieSigneSauf196(Mot* m);
// EstCategorieSigne, or else trait 4094, or else trait 1120
bool EstCategorieSigneOuTrait4094Ou1120(Mot* m);
// category 184; otherwise, for category 157 or fixed word 378, whether a left neighbour passes this same test …
bool EstVirguleOuConjonctionApresVirgule(Mot* m);
// Whether the reading marks a sentence limit (colon, «=», a full stop not followed by «)», a dash or
// hyphen heading its segment, an enumerator, an opening bracket); computed once per reading and kept
// in its memo (bit 2), even if the readings around it change later.
bool DonneEstLimiteDePhraseMemorise(Mot* m);
// Whether the reading is a number or a word of measure («la plupart», «bout», «minimum»…); kept in
// the memo (bit 32), which a change of category clears.
bool DonneEstNombreOuMotDeMesureMemorise(Mot* m);
// Whether the reading can stand at the boundary of a clause: its category (a table of 66 codes:
// conjunctions, relative and interrogative words, signs…), a sentence-initial enumerator, and with
// `etendue` also the linking adverbs after their comma or conjunction and the positions after a
// relative determiner. A coordinating conjunction inside the sentence needs a comma before it.
bool EstMotFrontiereSelon(Mot* m, bool etendue);
// EstMotFrontiereSelon with the option off
bool EstMotFrontiere(Mot* m);
// EstMotFrontiereSelon with the option on
bool EstMotFrontiereEtendue(Mot* m);
// The boundary-category table: true for the 66 category codes of a clause boundary.
bool EstCategorieFrontiere(std::uint16_t categorie);

// A typographic symbol reading.
bool EstSymboleTypographique(Mot* m);

// A sentence-final sign: category 180 with trait 1231, 1232, 1233 («?») or 1234 (the category also
// holds other signs).
bool EstPointFinal(const Mot* m);
