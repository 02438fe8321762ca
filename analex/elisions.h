// The elidable words: the letters typed for a word that drops its vowel
// before a vowel («l», «qu», «lorsqu»), and the elided spelling of one.
// Pure functions; any thread.
#pragma once

#include <string_view>

#include "kdt/chaine.h"

// The text (letter case ignored) is one of the elidable words.
bool EstChaineFormantMotEliday(std::u16string_view texte);

// The elided spelling of a full form: «moi» and «toi» lose «oi», any other
// form its last letter; the apostrophe given ends it («se» → «s’»).
kdt::ChaineN FormeElidee(const kdt::ChaineN& forme, char16_t apostrophe);
