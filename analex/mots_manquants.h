// The pieces of the missing-word pass (Analex::AjouteMotsManquants): the
// context codes of a gap, the candidates of a predicted class, the two words
// of a contracted article, and the mark of a proposed word.
//
// Called on the analysing thread of the Analex; the readings returned belong
// to the caller until filed.
#pragma once

#include <cstdint>
#include <vector>

#include "analex/analex.h"

namespace mots_manquants {

using Codes = std::vector<std::uint32_t>;

// At most one code for the retained words ending at the position (from
// driver state 5, inside the segment).
void CodeContexteGauche(const Analex& a, int position, Codes& codes);
// The codes of one reading that starts at the gap (may set its lexical trait 72).
void CodeContexteDroit(const Analex& a, Mot* r, Codes& codes);
// The candidate readings of a class name that the codes admit, appended to
// `sortie` (the caller owns them); `nbJetons` becomes 2 for a contracted
// article (trait 1440). A refusal may append codes 13 or 20.
void CreeMotsManquants(Analex& a, int position, const kdt::ChaineN& classe, ListeMots& sortie, int& nbJetons,
                       Codes& codes);
bool EstMotManquantCompatible(Mot* m, Codes& codes);
// «à»/«de» then «le»/«ledit» over a slot of `nbJetons` tokens after
// `position` (null when the slot is not empty or too short).
void DecontracteArticle(Analex& a, const kdt::ChaineN& texte, const kdt::ChaineN& suite, int position,
                        std::uint8_t genre, std::uint8_t nombre, int nbJetons, Mot*& premier, Mot*& second);
// A proposed word: flag 25, «avoir» scaled to 60 %, a participle of «être»
// to 75 %, and the missing-word detection after or before its neighbour.
void MarqueMotManquant(Mot& m, bool apres, std::uint32_t drapeaux);

}  // namespace mots_manquants
