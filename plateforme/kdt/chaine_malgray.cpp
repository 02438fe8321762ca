#include "kdt/chaine_malgray.h"

#include <string>

namespace kdt {

namespace {
char16_t Relache(char16_t c, unsigned malgray) {
  if (malgray & kMalgrayCasse) c = UniCaractere::Minuscule(c);
  if (malgray & kMalgrayAccents) c = UniCaractere::SansAccent(c);
  if (malgray & kMalgraySeparateurs) {
    if (UniCaractere::EstApostrophe(c)) return u'\'';
    if (c == u'\u2010' || c == u'\u2011') return u'-';
  }
  return c;
}

bool EgalRelache(std::u16string_view a, std::u16string_view b, unsigned malgray) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && (malgray == 0 || Relache(a[i], malgray) != Relache(b[i], malgray))) return false;
  return true;
}
}  // namespace

bool Egal(const ChaineN& a, const ChaineN& b, unsigned malgray) { return EgalRelache(a.Vue(), b.Vue(), malgray); }

bool TerminePar(const ChaineN& texte, const ChaineN& fin, unsigned malgray) {
  const std::u16string_view t = texte.Vue(), f = fin.Vue();
  return t.size() >= f.size() && EgalRelache(t.substr(t.size() - f.size()), f, malgray);
}

bool CommenceParMajuscule(const ChaineN& texte) { return UniCaractere::EstMajuscule(PremierCar(texte)); }

ChaineN DepuisNombre(int n, int base, int chiffresMin, bool signe, bool majuscules) {
  if (base < 2 || base > 36) base = 10;
  const char* chiffres = majuscules ? "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" : "0123456789abcdefghijklmnopqrstuvwxyz";
  long long v = n;
  const bool negatif = v < 0;
  if (negatif) v = -v;
  std::u16string s;
  do {
    s.insert(s.begin(), static_cast<char16_t>(chiffres[v % base]));
    v /= base;
  } while (v > 0);
  while (static_cast<int>(s.size()) < chiffresMin) s.insert(s.begin(), u'0');
  if (negatif && signe) s.insert(s.begin(), u'-');
  return ChaineN(std::move(s));
}

}  // namespace kdt
