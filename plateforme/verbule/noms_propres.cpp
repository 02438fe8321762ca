#include "verbule/noms_propres.h"

#include <algorithm>

#include "kdt/chaine.h"

namespace {

namespace uc = kdt::UniCaractere;

constexpr std::size_t kAucun = static_cast<std::size_t>(-1);

bool EstMarqueCombinante(char16_t c) { return c >= 0x0300 && c <= 0x036F; }
bool EstDeMot(char16_t c) { return uc::EstLettre(c) || uc::EstChiffre(c) || EstMarqueCombinante(c); }
bool EstTraitDUnion(char16_t c) { return c == u'-' || c == 0x2011; }
bool EstBlancDeNom(char16_t c) { return c == u' ' || c == 0x00A0; }

// Lower-case particles of place names, written between two hyphens.
constexpr std::u16string_view kParticules[] = {u"de",   u"du",  u"des", u"la",  u"le", u"les", u"en", u"sur",
                                               u"sous", u"lès", u"lez", u"aux", u"au", u"à",   u"et"};

// Reads names in `t`: strict words (a capital, then letters) or loose ones
// (letters and digits holding a capital).
class LecteurNom {
 public:
  LecteurNom(std::u16string_view t, bool strict) : t_(t), strict_(strict) {}

  // End of the name word starting at i, kAucun when none starts there.
  std::size_t LitMot(std::size_t i) const {
    const std::size_t n = t_.size();
    for (;;) {
      if (i >= n || !EstDeMot(t_[i])) return kAucun;
      if (strict_ && !uc::EstMajuscule(t_[i])) return kAucun;
      const std::size_t debut = i;
      bool capitale = false;
      while (i < n && (strict_ ? uc::EstLettre(t_[i]) || EstMarqueCombinante(t_[i]) : EstDeMot(t_[i]))) {
        capitale |= uc::EstMajuscule(t_[i]);
        ++i;
      }
      if (!capitale) return kAucun;
      if (i == n) return i;
      if (uc::EstApostrophe(t_[i]) && i + 1 < n && uc::EstLettre(t_[i + 1])) {
        // «O’Neill»: one capital joined to a capitalised word; «Lorsqu’il» is no name.
        if (i - debut == 1 && uc::EstMajuscule(t_[i + 1])) {
          ++i;
          continue;
        }
        return kAucun;
      }
      return EstDeMot(t_[i]) ? kAucun : i;
    }
  }

  // The words of the name starting at i, empty when none does.
  NPPotentiel LitNom(std::size_t i) const {
    NPPotentiel mots;
    ParcoursNom(i, [&](std::size_t debut, std::size_t fin) { mots.emplace_back(debut, fin); });
    return mots;
  }

  // The end of the name starting at i (its last word's), 0 when none does;
  // nothing is stored.
  std::size_t FinNom(std::size_t i) const {
    std::size_t fin = 0;
    ParcoursNom(i, [&](std::size_t, std::size_t f) { fin = f; });
    return fin;
  }

 private:
  // Calls surMot(start, end) on each word of the name starting at i.
  template <class SurMot>
  void ParcoursNom(std::size_t i, SurMot&& surMot) const {
    const std::size_t n = t_.size();
    for (;;) {
      const std::size_t j = LitMot(i);
      if (j == kAucun) break;
      surMot(i, j);
      if (j + 1 >= n) break;
      if (EstTraitDUnion(t_[j]))
        i = ApresParticule(j + 1);
      else if (EstBlancDeNom(t_[j]) && !EstBlancDeNom(t_[j + 1]))
        i = j + 1;
      else
        break;
    }
  }

  // Where the next word of a name starts after a hyphen at k - 1: past a
  // particle and its hyphen («-de-»), or an elided «d’» or «l’», when a
  // name word follows them.
  std::size_t ApresParticule(std::size_t k) const {
    const std::size_t n = t_.size();
    for (std::u16string_view p : kParticules) {
      const std::size_t s = k + p.size();
      if (s + 1 < n && t_.substr(k, p.size()) == p && EstTraitDUnion(t_[s]) && LitMot(s + 1) != kAucun) return s + 1;
    }
    if (k + 2 < n && (t_[k] == u'd' || t_[k] == u'l') && uc::EstApostrophe(t_[k + 1]) && LitMot(k + 2) != kAucun)
      return k + 2;
    return k;
  }

  std::u16string_view t_;
  bool strict_;
};

}  // namespace

int BouffeNPPresumay(std::u16string_view texte, std::size_t limite) {
  return static_cast<int>(LecteurNom(texte.substr(0, std::min(limite, texte.size())), true).FinNom(0));
}

bool ChainePeutEtreUnNP(std::u16string_view texte, std::size_t limite) {
  const std::u16string_view t = texte.substr(0, std::min(limite, texte.size()));
  return BouffeNPPresumay(t, t.size()) > 0 || LecteurNom(t, false).LitMot(0) != kAucun;
}

std::vector<NPPotentiel> ListeNPsPotentiels(std::u16string_view texte) {
  std::vector<NPPotentiel> noms;
  const LecteurNom lecteur(texte, false);
  std::size_t i = 0;
  while (i < texte.size()) {
    if (!EstDeMot(texte[i]) || (i > 0 && EstDeMot(texte[i - 1]))) {
      ++i;
      continue;
    }
    NPPotentiel nom = lecteur.LitNom(i);
    if (nom.empty()) {
      while (i < texte.size() && EstDeMot(texte[i])) ++i;
      continue;
    }
    i = nom.back().second;
    noms.push_back(std::move(nom));
  }
  return noms;
}
