// The framework's separators of displayed lists. A separator sort gives the
// text put between two items and the one put before the last item:
//   0 ", " and " et "    1 ", " and " ou "    2 " ; " both
//   3 ", " both          4 " / " both         5 " ; " both (definition lists)
// any other sort reads as 3. In a text, the placeholder U+0040 stands for the
// separator between items and U+00F7 for the one before the last item.
//
// Pure functions; any thread.
#pragma once

#include <string_view>
#include <vector>

#include "kdt/chaine.h"

inline constexpr char16_t kSeparateurEntreItems = u'\u0040';
inline constexpr char16_t kSeparateurAvantDernier = u'\u00F7';

// The text with its placeholders turned into the separators of `sorte`.
kdt::ChaineN RemplaceCarsDeControleDansChaine(int sorte, const kdt::ChaineN& texte);
// The separator of `sorte` put before item `i` (from 1) of a list of `n`.
std::u16string_view SeparateurAvantItem(int sorte, std::size_t i, std::size_t n);
// The items joined by the separators of `sorte`; the null string when empty.
kdt::ChaineN RemplaceCarsDeControleDansChaine(int sorte, const std::vector<kdt::ChaineN>& items);
