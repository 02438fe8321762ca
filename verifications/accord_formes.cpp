// The determiner forms by gender and number.
#include "verifications/accord_formes.h"

#include <string_view>

namespace {

// Masculine singular, its form before a vowel, feminine singular, its form
// before a vowel, masculine plural, feminine plural.
struct FormesDeterminant {
  std::u16string_view ms, msVoyelle, fs, fsVoyelle, mp, fp;
};

constexpr FormesDeterminant kFormes[] = {
    {u"le", u"l’", u"la", u"l’", u"les", u"les"},
    {u"un", u"un", u"une", u"une", u"des", u"des"},
    {u"ce", u"cet", u"cette", u"cette", u"ces", u"ces"},
    {u"mon", u"mon", u"ma", u"mon", u"mes", u"mes"},
    {u"ton", u"ton", u"ta", u"ton", u"tes", u"tes"},
    {u"son", u"son", u"sa", u"son", u"ses", u"ses"},
    {u"notre", u"notre", u"notre", u"notre", u"nos", u"nos"},
    {u"votre", u"votre", u"votre", u"votre", u"vos", u"vos"},
    {u"leur", u"leur", u"leur", u"leur", u"leurs", u"leurs"},
    {u"quel", u"quel", u"quelle", u"quelle", u"quels", u"quelles"},
    {u"certain", u"certain", u"certaine", u"certaine", u"certains", u"certaines"},
    {u"tout", u"tout", u"toute", u"toute", u"tous", u"toutes"},
};

// The row of the form and its own gender and number (0 when the form is
// shared: «les», «l’», «notre»…).
const FormesDeterminant* Ligne(const kdt::ChaineN& forme, std::uint8_t* genre, std::uint8_t* nombre) {
  kdt::ChaineN f = forme;
  f.Minusculise().NormaliseApostrophe();
  const std::u16string_view v = f.Vue();
  for (const FormesDeterminant& l : kFormes) {
    const bool ms = v == l.ms || v == l.msVoyelle, fs = v == l.fs || v == l.fsVoyelle;
    const bool mp = v == l.mp, fp = v == l.fp;
    if (!ms && !fs && !mp && !fp) continue;
    *genre = (ms || mp) && !(fs || fp) ? 1 : (fs || fp) && !(ms || mp) ? 2 : 0;
    *nombre = (ms || fs) && !(mp || fp) ? 1 : (mp || fp) && !(ms || fs) ? 2 : 0;
    return &l;
  }
  return nullptr;
}

}  // namespace

bool EstDeterminantAFormes(const kdt::ChaineN& forme) {
  std::uint8_t g = 0, n = 0;
  return Ligne(forme, &g, &n) != nullptr;
}

std::uint8_t GenreDeLaForme(const kdt::ChaineN& forme, bool devantVoyelle) {
  std::uint8_t g = 0, n = 0;
  const FormesDeterminant* l = Ligne(forme, &g, &n);
  if (!l || g != 0 || devantVoyelle) return g;
  kdt::ChaineN f = forme;
  f.Minusculise().NormaliseApostrophe();
  // Before a consonant a form shared with the feminine before a vowel is masculine.
  const std::u16string_view v = f.Vue();
  if (v == l->ms && v == l->fsVoyelle && l->ms != l->fs) return 1;
  return 0;
}

kdt::ChaineN FormeDeterminantAccordee(const kdt::ChaineN& forme, std::uint8_t g, std::uint8_t n, bool devantVoyelle) {
  std::uint8_t g0 = 0, n0 = 0;
  const FormesDeterminant* l = Ligne(forme, &g0, &n0);
  if (!l) return kdt::ChaineN();
  if (g != 1 && g != 2) g = g0 ? g0 : 1;
  if (n != 1 && n != 2) n = n0 ? n0 : 1;
  std::u16string_view r;
  if (n == 2)
    r = g == 2 ? l->fp : l->mp;
  else if (g == 2)
    r = devantVoyelle ? l->fsVoyelle : l->fs;
  else
    r = devantVoyelle ? l->msVoyelle : l->ms;
  kdt::ChaineN resultat{std::u16string(r)};
  if (!forme.EstVide() && kdt::UniCaractere::EstMajuscule(forme[0])) resultat.MajusculisePremiereLettre();
  return resultat;
}
