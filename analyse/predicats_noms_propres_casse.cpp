// Proper-noun and case-pattern predicates that compare a word with a node.
// Read-only; any parser's thread.
#include "analyse/predicats_noms_propres_casse.h"

#include "analyse/sarbre.h"
#include "mots/mot.h"

bool EstCategorieCompatibleAvecNoeud(Mot* w, SArbre* n) {
  Mot* h = n ? n->mot : nullptr;
  if (!w || !h) return false;
  const auto cw = w->DonneCategorie(), ch = h->DonneCategorie();
  if (cw == ch) return true;
  if ((cw == 51 && ch == 208) || (cw == 208 && ch == 51)) return true;
  if (cw == 68 && ch == 45 && h->CommenceParMajuscule()) return true;
  if (cw == 45 && w->CommenceParMajuscule() && ch == 68) return true;
  // The node's case pattern is its head word's.
  if (w->DonneEtatCasse() == 2 && h->DonneEtatCasse() == 2) return true;
  return w->CommenceParMajuscule() && h->CommenceParMajuscule();
}
