// Walks of a tree that list its nodes, look for the first word the context
// admits.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

// A link the node list follows: a 0x100 link only when its word meets the mask.
bool EstLienListe(const LienArbre& l, const TraitsLexicaux& masque) {
  if (!l.dependant) return false;
  return !(l.indicateurs & kLienInterne) ||
         (l.dependant->mot && l.dependant->mot->DonneTraitsLexicaux().Intersecte(masque));
}

}  // namespace

void SArbre::ListeNoeuds(std::vector<NoeudListe>& liste, const void* donnee, SArbre* tete, std::uint16_t relation,
                         std::uint16_t relationTete, const TraitsLexicaux& masque) {
  liste.push_back(NoeudListe{donnee, this, tete, relation, relationTete});
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    if (EstLienListe(l, masque)) l.dependant->ListeNoeuds(liste, donnee, this, l.relation, relation, masque);
  }
}

void Coordonnant::ListeNoeuds(std::vector<NoeudListe>& liste, const void* donnee, SArbre* tete,
                              std::uint16_t relation, std::uint16_t relationTete, const TraitsLexicaux& masque) {
  liste.push_back(NoeudListe{donnee, this, tete, relation, relationTete});
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    if (!EstLienListe(l, masque)) continue;
    // A member stands in the group's place; the other links hang under the group.
    if (l.relation == 2)
      l.dependant->ListeNoeuds(liste, donnee, tete, l.relation, relationTete, masque);
    else
      l.dependant->ListeNoeuds(liste, donnee, this, l.relation, relation, masque);
  }
}

bool SArbre::ChercheMotSelonContexte(ContexteAnalyse* c, SArbre* dependant, std::uint16_t relation,
                                     const TraitsLexicaux& masque) {
  SArbre* porteur = DonneNoeudPorteur();
  auto cote = [&](std::uint32_t drapeau) {
    for (int i = 0; i < porteur->nbLiens; ++i) {
      const LienArbre& l = porteur->liens[i];
      if ((l.indicateurs & drapeau) && !(l.indicateurs & kLienInterne) && l.dependant &&
          l.dependant->ChercheMotSelonContexte(c, dependant, l.relation, masque))
        return true;
    }
    return false;
  };
  if (cote(kLienAGauche)) return true;
  if (mot && (!mot->EstDrapeauMorpho1() || mot->DonneTraitsLexicaux().Intersecte(masque)) && c &&
      c->EstMotAdmisPour(dependant, this, mot, relation))
    return true;
  return cote(kLienADroite);
}

