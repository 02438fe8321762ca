#include "kdt/tri_chaine.h"

#include <algorithm>
#include <string>

namespace kdt {

namespace {

// Primary key: lower-case letters without accents, ligatures written out.
std::u16string Base(const ChaineN& t) {
  std::u16string r;
  r.reserve(t.Longueur());
  for (char16_t c : t.U16()) {
    c = UniCaractere::Minuscule(c);
    if (c == u'œ') {
      r += u"oe";
    } else if (c == u'æ') {
      r += u"ae";
    } else {
      r.push_back(UniCaractere::SansAccent(c));
    }
  }
  return r;
}

// Secondary key: the accented letters in place, 0 for the others.
std::u16string Accents(const ChaineN& t, bool depuisLaFin) {
  std::u16string r;
  for (char16_t c : t.U16()) {
    const char16_t m = UniCaractere::Minuscule(c);
    r.push_back(UniCaractere::SansAccent(m) != m ? m : u'\0');
  }
  if (depuisLaFin) std::reverse(r.begin(), r.end());
  return r;
}

// Tertiary key: lower case before capitals.
std::u16string Casse(const ChaineN& t) {
  std::u16string r;
  for (char16_t c : t.U16()) r.push_back(UniCaractere::EstMajuscule(c) ? u'\1' : u'\0');
  return r;
}

template <class T>
int Signe(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int TriChaineNLocale::Compare(const ChaineN& a, const ChaineN& b) const {
  if (int c = Signe(Base(a), Base(b))) return c;
  const bool fin = locale_ == kfr_CA;
  if (int c = Signe(Accents(a, fin), Accents(b, fin))) return c;
  if (int c = Signe(Casse(a), Casse(b))) return c;
  return Signe(a.U16(), b.U16());
}

}  // namespace kdt
