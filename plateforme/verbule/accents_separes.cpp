/*
 * Finds a spacing accent inside the word run that starts a text and proposes the run's spellings
 * with that accent composed. One constant table drives it: Accent picks the row of a sign, and
 * Compose maps a neighbouring letter through that row. Both outputs are reset before anything
 * else, so a refusal leaves them empty.
 */
#include "verbule/accents_separes.h"

#include <string>
#include <string_view>

namespace chaineling {

namespace {

// The two strings run in parallel: the letter at index i composes into the character at index i,
// so their lengths must match.
struct Composition {
  char16_t accent;
  std::u16string_view lettres, composees;
};

// Each accent, the letters it sits on in French and the composed letters.
constexpr Composition kCompositions[] = {
    {u'\u00B4', u"eEaiouAIOU", u"éÉáíóúÁÍÓÚ"}, {u'`', u"aeuAEU", u"àèùÀÈÙ"}, {u'^', u"aeiouAEIOU", u"âêîôûÂÊÎÔÛ"},
    {u'\u00A8', u"eiuyEIUY", u"ëïüÿËÏÜŸ"},     {u'\u00B8', u"cC", u"çÇ"},
};

const Composition* Accent(char16_t c) {
  for (const Composition& k : kCompositions)
    if (k.accent == c) return &k;
  return nullptr;
}

char16_t Compose(const Composition& k, char16_t lettre) {
  const std::size_t i = k.lettres.find(lettre);
  return i == std::u16string_view::npos ? 0 : k.composees[i];
}

}  // namespace

bool TrouveAccentSansLettre(const char16_t* texte, std::size_t limite, int& longueur,
                            std::vector<kdt::ChaineN>& candidats) {
  candidats.clear();
  longueur = 0;
  if (!texte) return false;
  std::size_t n = 0, accent = std::u16string_view::npos;
  // No accent sign is a letter: a letter asks no table.
  for (; n < limite && texte[n]; ++n) {
    if (kdt::UniCaractere::EstLettre(texte[n])) continue;
    if (!Accent(texte[n])) break;
    if (accent == std::u16string_view::npos) accent = n;
  }
  if (accent == std::u16string_view::npos) return false;
  const Composition& k = *Accent(texte[accent]);
  const std::u16string_view run(texte, n);
  auto ajoute = [&](std::size_t debut, char16_t composee) {
    std::u16string t(run.substr(0, debut));
    t += composee;
    t += run.substr(debut + 2);
    // A spelling that still holds a sign is dropped, so a run with two accents yields no
    // candidate.
    if (t.find_first_of(u"\u00B4`^\u00A8\u00B8") == std::u16string::npos) candidats.emplace_back(t);
  };
  if (accent + 1 < n)
    if (const char16_t c = Compose(k, texte[accent + 1])) ajoute(accent, c);
  // In «e´cole» the sign at 1 does not compose with «c», so this side joins it to the «e» at 0 and
  // gives «école».
  if (accent > 0)
    if (const char16_t c = Compose(k, texte[accent - 1])) ajoute(accent - 1, c);
  if (candidats.empty()) return false;
  longueur = static_cast<int>(n);
  return true;
}

}  // namespace chaineling
