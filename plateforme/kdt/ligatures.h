// The ligatures that ChaineN::Deligature writes out (œ, æ, ﬁ, ﬂ, ﬀ, ﬃ, ﬄ, ﬅ, ﬆ
// and the capitals Œ, Æ), and the pairs of letters written for œ and æ. Pure
// functions: any thread may call them.
#pragma once

#include "kdt/chaine.h"

namespace kdt {

// Æ is the first of them: most characters are told apart by one test.
inline bool EstLigature(char16_t c) {
  return c >= u'Æ' && (c == u'œ' || c == u'Œ' || c == u'æ' || c == u'Æ' || (c >= u'\uFB00' && c <= u'\uFB06'));
}

// Whether a then b is «oe» or «ae», whatever the case. Only «e», «E» or a
// character beyond ASCII may end one: most pairs are told apart without a
// lower case.
inline bool EstPaireLigature(char16_t a, char16_t b) {
  if (b < 0x80 && (b | 0x20) != u'e') return false;
  const char16_t m = UniCaractere::Minuscule(a);
  return (m == u'o' || m == u'a') && UniCaractere::Minuscule(b) == u'e';
}

}  // namespace kdt
