// An accent typed apart from its letter («e´cole», «fore^t»): the spacing
// accents ´ ` ^ ¨ ¸ (and their ASCII stand-ins ` and ^) next to a letter they
// compose with. Pure functions: any thread may call them.
#pragma once

#include <cstddef>
#include <vector>

#include "kdt/chaine.h"

namespace chaineling {

// Whether the word run at the start of `texte` (letters and those accents,
// at most `limite` characters) holds such an accent: `longueur` is then the
// length of the run and `candidats` its spellings with the accent set on the
// letter after it, then on the letter before it.
bool TrouveAccentSansLettre(const char16_t* texte, std::size_t limite, int& longueur,
                            std::vector<kdt::ChaineN>& candidats);

}  // namespace chaineling
