/*
 * Walks raw code units by hand, keeping no state between calls: UTF-8 bytes up to the first bad
 * sequence, or UTF-16 units numbered by code point.
 */
#include "texte_hote.h"

long OctetUtf8Invalide(const std::string& s) {
  const auto* o = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned c = o[i];
    std::size_t lg;
    unsigned min, cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      lg = 2, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      lg = 3, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      lg = 4, min = 0x10000, cp = c & 0x07;
    } else {
      return static_cast<long>(i);
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end is reported
    // at its lead byte.
    if (i + lg > n) return static_cast<long>(i);
    for (std::size_t k = 1; k < lg; ++k) {
      if ((o[i + k] & 0xC0) != 0x80) return static_cast<long>(i);
      cp = (cp << 6) | (o[i + k] & 0x3F);
    }
    // C0 80 decodes to 0, below its minimum 0x80, hence overlong.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return static_cast<long>(i);
    i += lg;
  }
  return -1;
}

std::vector<int> PointsDeCode(const std::u16string& t) {
  std::vector<int> cp(t.size() + 1, 0);
  int k = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    cp[i] = k;
    // "a", U+1F600, "b" gives 0, 1, 1, 2, then 3 for the end.
    const bool suiteDePaire = i > 0 && t[i] >= 0xDC00 && t[i] <= 0xDFFF && t[i - 1] >= 0xD800 && t[i - 1] <= 0xDBFF;
    if (!suiteDePaire)
      ++k;
    else
      cp[i] = k - 1;
  }
  cp[t.size()] = k;
  return cp;
}
