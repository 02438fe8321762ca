// The ligatures that ChaineN::Deligature writes out (œ, æ, ﬁ, ﬂ, ﬀ, ﬃ, ﬄ, ﬅ, ﬆ
// and the capitals Œ, Æ). A pure function: any thread may call it.
#pragma once

namespace kdt {

inline bool EstLigature(char16_t c) {
  return c == u'œ' || c == u'Œ' || c == u'æ' || c == u'Æ' || (c >= u'\uFB00' && c <= u'\uFB06');
}

}  // namespace kdt
