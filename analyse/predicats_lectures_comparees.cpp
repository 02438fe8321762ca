// Readings compared with a tree node: same dictionary word as the node's head,
// abbreviated left nuclei. Read-only; the parser's thread.
#include "analyse/predicats_lectures_comparees.h"
#include "analyse/predicats_noms_propres_casse.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool EstMemeMotQueNoyau(Mot* m, SArbre* n) { return m && n && n->mot && m->DonneNoMot() == n->DonneNoMotTete(); }

namespace {
// Trait 1212, inflection information 1674, or a canonical text with «.» and
// the given length test.
bool EstFormeAbregee(Mot* m, bool trait1212, bool longueurOk) {
  return trait1212 || m->DonneInfoFlexion(1674) || (m->FormeCanoniqueContientCar(u'.') && longueurOk);
}
}  // namespace

bool SArbre::EstNoyauGaucheAbrege(SArbre* m) {
  SArbre* g = m ? m->DonneNoyauGauche() : nullptr;
  if (!g || !g->mot) return false;
  Mot* w = g->TrouveMotPrecedentAvec(EstCategorieCompatibleAvecNoeud, g);
  if (!w) return false;
  if (w->DonneDrapeauxMorpho30() != 0 || (this->mot && this->mot->DonneDrapeauxMorpho30() != 0)) return false;
  if (EstFormeAbregee(g->mot, g->ATrait(1212), g->mot->DonneChaine().Longueur() == 2) &&
      EstFormeAbregee(w, w->ATrait(1212), w->DonneFin() - w->DonneDebut() == 2))
    return true;
  if (g->AInfoFlexion(1783) && w->DonneInfoFlexion(1783)) return (w->DonneGenre() & g->DonneGenreLex()) != 0;
  if (g->AInfoFlexion(1726)) return w->DonneInfoFlexion(1726);
  return false;
}
