/*
 * Lower-cases the letter, finds it in the rows of one layout and steps one place left or right
 * within that row, never on to another row.
 */
#include "verbule/proximite_clavier.h"

#include <string_view>

#include "kdt/chaine.h"

namespace {

// The letter rows of each layout, left to right.
constexpr std::u16string_view kRangsQWERTY[] = {u"qwertyuiop", u"asdfghjkl", u"zxcvbnm"};
constexpr std::u16string_view kRangsAZERTY[] = {u"azertyuiop", u"qsdfghjklm", u"wxcvbn"};

template <std::size_t N>
char16_t Voisine(const std::u16string_view (&rangs)[N], char16_t c, int pas) {
  const char16_t m = kdt::UniCaractere::Minuscule(c);
  for (std::u16string_view rang : rangs) {
    const std::size_t i = rang.find(m);
    if (i == std::u16string_view::npos) continue;
    // Signed, so that stepping left from index 0 gives -1 and not a huge unsigned value. On
    // QWERTY, 'P' is at index 9 of 10: one step right gives 10, the row's size, hence 0.
    const std::ptrdiff_t j = static_cast<std::ptrdiff_t>(i) + pas;
    return j < 0 || j >= static_cast<std::ptrdiff_t>(rang.size()) ? 0 : rang[static_cast<std::size_t>(j)];
  }
  return 0;
}

}  // namespace

char16_t ProximiteToucheClavier::DonneCarGauche(char16_t c) const { return Voisine(kRangsQWERTY, c, -1); }
char16_t ProximiteToucheClavier::DonneCarDroite(char16_t c) const { return Voisine(kRangsQWERTY, c, 1); }
char16_t ProximiteToucheClavier::DonneCarGaucheAZERTY(char16_t c) const { return Voisine(kRangsAZERTY, c, -1); }
char16_t ProximiteToucheClavier::DonneCarDroiteAZERTY(char16_t c) const { return Voisine(kRangsAZERTY, c, 1); }

const ProximiteToucheClavierQWERTY& ProximiteToucheClavierQWERTY::Partagay() {
  static const ProximiteToucheClavierQWERTY clavier;
  return clavier;
}
