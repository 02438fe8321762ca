// Word texts compared whatever the style of their apostrophes: without the
// user's settings a parsed word keeps the apostrophes typed, where the
// expected texts of the tests may give the typographic one.
#pragma once

#include <string>

namespace essai {

// The text with each U+2019 written as a straight apostrophe.
inline std::string ApostrophesDroites(std::string t) {
  static const std::string courbe = "\u2019";
  for (std::size_t i = t.find(courbe); i != std::string::npos; i = t.find(courbe, i + 1)) t.replace(i, courbe.size(), "'");
  return t;
}

inline bool MemeTexte(const std::string& a, const std::string& b) { return ApostrophesDroites(a) == ApostrophesDroites(b); }

}  // namespace essai
