// The elidable words: the letters typed for a word that drops its vowel
// before a vowel («l», «qu», «lorsqu»). Pure function; any thread.
#pragma once

#include <string_view>

// The text (letter case ignored) is one of the elidable words.
bool EstChaineFormantMotEliday(std::u16string_view texte);
