#include "mots/morceaux_identifiants.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "mots/mot.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/phrase.h"

namespace {

bool EstLettreOuChiffre(char16_t c) { return c != 0 && (kdt::UniCaractere::EstLettre(c) || (c >= u'0' && c <= u'9')); }

// The dash at `i` joins a verb to the pronouns put after it («as-tu»,
// «a-t-il», «dis-le-moi»): each piece after a dash is a clitic or the «t» of
// euphony, and the last one ends the run of letters and dashes.
bool EstTraitDUnionDeClitique(const kdt::ChaineN& texte, int i) {
  static constexpr std::u16string_view kClitiques[] = {u"je",  u"tu",   u"il",   u"elle", u"on",   u"nous", u"vous",
                                                       u"ils", u"elles", u"ce",  u"moi",  u"toi",  u"lui",  u"leur",
                                                       u"le",  u"la",   u"les",  u"y",    u"en",   u"t"};
  const int n = static_cast<int>(texte.Longueur());
  while (i < n && texte[static_cast<std::size_t>(i)] == u'-') {
    int j = i + 1;
    // Six letters at most are kept: no clitic is longer than five, and the
    // text stays in the string's own storage.
    std::u16string mot;
    for (; j < n && kdt::UniCaractere::EstLettre(texte[static_cast<std::size_t>(j)]); ++j)
      if (mot.size() < 6) mot += kdt::UniCaractere::Minuscule(texte[static_cast<std::size_t>(j)]);
    if (mot.empty() || std::find(std::begin(kClitiques), std::end(kClitiques), mot) == std::end(kClitiques))
      return false;
    const char16_t c = j < n ? texte[static_cast<std::size_t>(j)] : char16_t{0};
    const char16_t d = j + 1 < n ? texte[static_cast<std::size_t>(j + 1)] : char16_t{0};
    if (EstLettreOuChiffre(c) || c == u'/' || c == u'_' || c == u'@' || c == u'=' || c == u'\\' ||
        (c == u'.' && EstLettreOuChiffre(d)))
      return false;
    // «t» only before another pronoun.
    if (mot == u"t" && (j >= n || texte[static_cast<std::size_t>(j)] != u'-')) return false;
    i = j;
  }
  return true;
}

}  // namespace

bool EstSigneColleDIdentifiant(char16_t c) { return c == u'/' || c == u'_' || c == u'@' || c == u'=' || c == u'\\'; }

bool EstSectionDeManuel(const kdt::ChaineN& texte, int i) {
  const int n = static_cast<int>(texte.Longueur());
  return ClassesCar::LongueurSectionDeManuel([&texte, n, i](int p) {
           const int k = i + p;
           return k >= 0 && k < n ? texte[static_cast<std::size_t>(k)] : char16_t{0};
         }) != 0;
}

bool EstMorceauDIdentifiant(const kdt::ChaineN& texte, int o, int e) {
  const int n = static_cast<int>(texte.Longueur());
  if (o < 0 || e > n || o >= e) return false;
  // Ours: a shell variable's name glued after «$» («echo $HOME»), in any case.
  if (o > 0 && texte[static_cast<std::size_t>(o - 1)] == u'$' && kdt::UniCaractere::EstLettre(texte[static_cast<std::size_t>(o)]))
    return true;
  auto car = [&texte, n](int i) { return i >= 0 && i < n ? texte[static_cast<std::size_t>(i)] : char16_t{0}; };
  auto colle = EstSigneColleDIdentifiant;
  auto joint = [](char16_t c) { return c == u'.' || c == u'-'; };
  const char16_t avant = car(o - 1), apres = car(e);
  // Most spans have none of the signs below around them, nor a dash at
  // their start: they are no piece whatever their letters.
  if (!colle(avant) && !joint(avant) && !colle(apres) && !joint(apres) && apres != u'(' && car(o) != u'-')
    return false;
  for (int i = o; i < e; ++i)
    if (kdt::UniCaractere::EstMajuscule(texte[static_cast<std::size_t>(i)])) return false;
  if (colle(avant) || colle(apres) || EstSectionDeManuel(texte, e)) return true;
  if (joint(avant) && EstLettreOuChiffre(car(o - 2)) && !(avant == u'-' && EstTraitDUnionDeClitique(texte, o - 1)))
    return true;
  // A file extension or a hidden file's name: a point glued before the span,
  // at the text's start or after anything but a letter, digit or point
  // («le fichier .te», «*.alert»).
  if (avant == u'.' && !EstLettreOuChiffre(car(o - 2)) && car(o - 2) != u'.') return true;
  if (joint(apres) && EstLettreOuChiffre(car(e + 1)) && !kdt::UniCaractere::EstMajuscule(car(e + 1)) &&
      !(apres == u'-' && EstTraitDUnionDeClitique(texte, e)))
    return true;
  return car(o) == u'-' && EstLettreOuChiffre(avant) && !EstTraitDUnionDeClitique(texte, o);
}

bool EstNomAMajusculeInterne(const kdt::ChaineN& texte, int o, int e) {
  const int n = static_cast<int>(texte.Longueur());
  if (o < 0 || e > n || e - o < 3 || !kdt::UniCaractere::EstMinuscule(texte[static_cast<std::size_t>(o)])) return false;
  int i = o + 1;
  while (i < e && !kdt::UniCaractere::EstMajuscule(texte[static_cast<std::size_t>(i)])) ++i;
  if (i == e) return false;
  const std::u16string_view avant = texte.Vue().substr(static_cast<std::size_t>(o), static_cast<std::size_t>(i - o));
  static constexpr std::u16string_view kElisions[] = {u"l", u"d", u"j", u"m", u"n", u"s", u"t", u"c", u"qu"};
  return std::find(std::begin(kElisions), std::end(kElisions), avant) == std::end(kElisions);
}

bool EstMorceauDIdentifiant(const Mot* m) {
  const PhraseImpl* p = m ? m->DonnePhrase() : nullptr;
  if (!p || m->DonneDebut() < 0 || m->DonneFin() <= m->DonneDebut() || m->DonneFin() > p->NbJetons()) return false;
  return EstMorceauDIdentifiant(p->DonneTexteOrig(), p->DebutJetonDansTexteOrigAnalyse(m->DonneDebut()),
                                p->FinJetonDansTexteOrigAnalyse(m->DonneFin() - 1));
}
