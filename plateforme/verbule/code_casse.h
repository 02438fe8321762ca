// The case code of a text without changing it (MinusculiseChaine, in
// recherche_dico.h, gives the same code and lower-cases the text).
#pragma once

#include <cstdint>
#include <string_view>

#include "kdt/chaine.h"

namespace rdico {

// Case code of a text (first 90 characters): 0 no letter, 1 all lower case,
// 2 all capitals, 6 initial capital only, 3 mixed.
std::uint8_t CodeCasseChaine(const kdt::ChaineN& texte);
std::uint8_t CodeCasseChaine(std::u16string_view texte);
// CodeCasseChaine(texte), with texte lower-cased into `sortie` (texte.size()
// characters, which may be texte's own) in the same pass.
std::uint8_t MinusculiseVers(std::u16string_view texte, char16_t* sortie);

}  // namespace rdico
