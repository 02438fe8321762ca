// The word and node tests of the word prisms: rare and long words, acronyms
// and abbreviations, references to the writer or the reader, pronouns that
// stand for a noun. Pure functions of the tree and its readings; any thread
// that may read the tree.
#pragma once

#include <cstdint>

#include "verbule/identifiants.h"

class Mot;
class SArbre;
struct Maman;

// A rare word: framework prism 260 (rarest), 261 or 262 in `prisme`, by its
// frequency and the thresholds of its lexeme category; `prisme` is left as
// it was on false.
bool EstMotRare(SArbre* noeud, Mot* mot, IdPrisme& prisme);
// A word long for its frequency: framework prism 256 (strongest), 257 or 258.
bool EstMotLong(SArbre* noeud, Mot* mot, IdPrisme& prisme);
// The reading's frequency exceeds *seuil and its lexeme flag 3 is clear.
bool DepasseSeuilFrequence(Mot* lecture, int* seuil);

// The word is an abbreviation or acronym that gets the acronym prism.
bool EstAbreviationPourPrisme(SArbre* noeud);
// The word is the acronym of a person or a company.
bool EstSigleDePersonneOuEntreprise(SArbre* noeud);
// The link's word refers to the writer or the reader (first- or
// second-person pronoun, «on», such a possessive, an imperative); the flags
// say whether the whole node (kind 7) or group (kind 16) is meant.
bool EstReferencePersonne(Maman& lien, bool& surNoeud, bool& surGroupe);
// The dependent is a pronoun of the verb's own person (nous, vous, tu).
bool EstPronomDeLaPersonneDuVerbe(SArbre* dependant, SArbre* verbe);
// Postal-address relations: town, postal code, street number, detail,
// country, quarter, province.
bool EstRelationAdresse(std::uint16_t relation);
// Where a determiner's highlight starts: at the preposition of a contracted
// article («du», «aux»), else at the determiner's useful start.
int DonneDebutDeterminant(SArbre* determinant, SArbre* nom);
// A pronoun or determiner that stands for a noun.
bool EstPronomRepresentant(Mot* mot, const Maman& lien);
// The node is a human being, a container or contents.
bool EstHumainOuContenant(SArbre* noeud);
