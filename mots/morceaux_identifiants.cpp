#include "mots/morceaux_identifiants.h"

#include "mots/mot.h"
#include "verbule/phrase.h"

namespace {

bool EstLettreOuChiffre(char16_t c) { return c != 0 && (kdt::UniCaractere::EstLettre(c) || (c >= u'0' && c <= u'9')); }

}  // namespace

bool EstMorceauDIdentifiant(const kdt::ChaineN& texte, int o, int e) {
  const int n = static_cast<int>(texte.Longueur());
  if (o < 0 || e > n || o >= e) return false;
  for (int i = o; i < e; ++i)
    if (kdt::UniCaractere::EstMajuscule(texte[static_cast<std::size_t>(i)])) return false;
  auto car = [&texte, n](int i) { return i >= 0 && i < n ? texte[static_cast<std::size_t>(i)] : char16_t{0}; };
  auto colle = [](char16_t c) { return c == u'/' || c == u'_' || c == u'@' || c == u'=' || c == u'\\'; };
  auto joint = [](char16_t c) { return c == u'.' || c == u'-'; };
  const char16_t avant = car(o - 1), apres = car(e);
  if (colle(avant) || colle(apres)) return true;
  if (joint(avant) && EstLettreOuChiffre(car(o - 2))) return true;
  // A file extension or a hidden file's name: a point glued before the span,
  // at the text's start or after anything but a letter, digit or point
  // («le fichier .te», «*.alert»).
  if (avant == u'.' && !EstLettreOuChiffre(car(o - 2)) && car(o - 2) != u'.') return true;
  if (joint(apres) && EstLettreOuChiffre(car(e + 1)) && !kdt::UniCaractere::EstMajuscule(car(e + 1))) return true;
  return car(o) == u'-' && EstLettreOuChiffre(avant);
}

bool EstMorceauDIdentifiant(const Mot* m) {
  const PhraseImpl* p = m ? m->DonnePhrase() : nullptr;
  if (!p || m->DonneDebut() < 0 || m->DonneFin() <= m->DonneDebut() || m->DonneFin() > p->NbJetons()) return false;
  return EstMorceauDIdentifiant(p->DonneTexteOrig(), p->DebutJetonDansTexteOrigAnalyse(m->DonneDebut()),
                                p->FinJetonDansTexteOrigAnalyse(m->DonneFin() - 1));
}
