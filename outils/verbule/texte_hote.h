// What the commands that read lines of text share about their encoding:
// the check of UTF-8 and the code-point offsets of a UTF-16 text.
#pragma once

#include <string>
#include <vector>

// Offset of the first byte that does not start a valid UTF-8 sequence
// (overlong forms, surrogates and code points past U+10FFFF are invalid),
// or -1 when the text is valid.
long OctetUtf8Invalide(const std::string& s);

// Code-point offset of every UTF-16 offset of a text (size + 1 entries).
std::vector<int> PointsDeCode(const std::u16string& t);
