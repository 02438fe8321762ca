// Suffix of the category of a locution (" adverbiale", " adv." ...): the long
// form or the short one; the null string for a category without one.
// Constant data; any thread.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

kdt::ChaineN DonneLibelleCategorieLocution(std::uint16_t categorie, bool formeLongue);
