// The framework's reading of typed text as a presumed proper noun: a name
// that the dictionaries may not know but that its capitals announce.
//
// A name word is a run of letters (combining marks included) that starts
// with a capital letter: «Jean», «NASA», «Élodie». One capital letter and an
// apostrophe before a capital make one word with it: «O’Neill», «L’Oréal».
// A presumed name is a name word, or several joined each by one hyphen (- or
// U+2011) or one blank (space or no-break space): «Jean Dupont», «Bois-Joli
// Carrefour». Between two hyphens a lower-case particle of place names may
// stand: «Saint-Jean-de-Luz», «Aix-en-Provence». A name never ends on a
// joiner or a particle, and its last word must end the word of the text:
// no letter or digit may follow it («A380» is no name, «Jean-» is «Jean»).
//
// A looser class of words may still stand for a name (ChainePeutEtreUnNP):
// a run of letters and digits that holds a capital letter anywhere: «iPhone»,
// «eBay», «A380». The potential proper nouns of a text are its runs of such
// words joined as in a name (ListeNPsPotentiels).
//
// Where the capital comes from (a sentence start, a title) is the caller's
// concern: these functions see the text only. Pure functions: any thread.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

// Length of the presumed proper noun at the start of `texte`, reading at
// most `limite` characters; 0 when the text does not start with one.
int BouffeNPPresumay(std::u16string_view texte, std::size_t limite);

// Whether the first word of `texte` (within `limite` characters) may begin a
// presumed proper noun: a presumed name starts there, or the word holds a
// capital letter.
bool ChainePeutEtreUnNP(std::u16string_view texte, std::size_t limite);

// One potential proper noun of a text: the offsets of its words (start,
// end), in order; particles between hyphens are not among them.
using NPPotentiel = std::vector<std::pair<std::size_t, std::size_t>>;

// The potential proper nouns of a text, left to right (none overlaps).
std::vector<NPPotentiel> ListeNPsPotentiels(std::u16string_view texte);
