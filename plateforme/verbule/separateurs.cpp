/*
 * Builds displayed lists either from a text holding placeholders or from separate items; both
 * routes take their separators from PourSorte, so a sort reads the same in each.
 */
#include "verbule/separateurs.h"

namespace {
struct Separateurs {
  const char16_t* entre;
  const char16_t* avantDernier;
};

Separateurs PourSorte(int sorte) {
  switch (sorte) {
    case 0:
      return {u", ", u" et "};
    case 1:
      return {u", ", u" ou "};
    case 2:
    case 5:
      return {u" ; ", u" ; "};
    case 4:
      return {u" / ", u" / "};
    default:
      return {u", ", u", "};
  }
}
}  // namespace

kdt::ChaineN RemplaceCarsDeControleDansChaine(int sorte, const kdt::ChaineN& texte) {
  const Separateurs s = PourSorte(sorte);
  std::u16string r;
  r.reserve(texte.Longueur());
  // One pass over the input: separators already written to the result are not scanned again for
  // placeholders.
  for (char16_t c : texte.U16()) {
    if (c == kSeparateurEntreItems)
      r += s.entre;
    else if (c == kSeparateurAvantDernier)
      r += s.avantDernier;
    else
      r += c;
  }
  return kdt::ChaineN(std::move(r));
}

std::u16string_view SeparateurAvantItem(int sorte, std::size_t i, std::size_t n) {
  const Separateurs s = PourSorte(sorte);
  // With sort 0 and three items, i = 1 gives ", " and i = 2 gives " et ", hence "a, b et c".
  return i + 1 == n ? s.avantDernier : s.entre;
}

kdt::ChaineN RemplaceCarsDeControleDansChaine(int sorte, const std::vector<kdt::ChaineN>& items) {
  if (items.empty()) return kdt::ChaineN();
  std::u16string r;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) r += SeparateurAvantItem(sorte, i, items.size());
    r += items[i].U16();
  }
  return kdt::ChaineN(std::move(r));
}
