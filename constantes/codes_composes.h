// Composite attribute codes: a semantic-descriptor pair (relation 581, 582 or
// 583 and a semantic class) packed into one 16-bit code from 12000 to 13682,
// above every attribute code; and the lists of associated categories.
//
// Free functions without state over constant tables: any thread may call them.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t kPremierCodeCompose = 12000;
inline constexpr std::uint16_t kDernierCodeCompose = 13682;
inline constexpr int kNbClassesSemantiques = 561;

// 12000 + 561 × row of the relation + row of the class. A relation other than
// the three gives row 65535 (a code below 12000 that nothing carries); a code
// that is no semantic class gives row 0.
std::uint16_t CalculeCodeCompose(std::uint16_t relation, std::uint16_t classe);
// The relation and the class of a composite code; (0, 0) for a code outside
// the composite range.
void DecomposeCodeCompose(std::uint16_t code, std::uint16_t& relation, std::uint16_t& classe);
// Whether code is one of the words of a zero-terminated list, the final 0
// included; false for a null list.
bool EstDansListeCodes(std::uint16_t code, const std::uint16_t* liste);
// The constant zero-terminated list of categories associated with a category
// (noun, adjective, verb, adverb, conjunction or preposition group), or null.
const std::uint16_t* DonneListeCategoriesAssociees(std::uint16_t categorie);
// The semantic class of a row (0 to 560), 0 outside.
std::uint16_t DonneClasseSemantique(int rang);
