// Matching a tree against a structure pattern (ModeleStructure): the plain
// node's head word and counted dependants, and a coordination's members.
#include <cstddef>

#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "cooc/cooc_dico.h"
#include "mots/mot.h"

namespace {

// The dependant's word counts in patterns (the categories that take an article).
bool CompteDansModele(SArbre* n) { return n->mot && n->mot->EstCategoriePourArticle(false); }

// A pattern's relation class is a co-occurrence kind: the relation that kind attaches with.
bool RelationDuGenre(std::uint16_t genre, const LienArbre& l) {
  if (genre == kModeleMembre) return l.relation == 2;
  return genre < 16 && l.relation == DonneTypeRelationCooc(genre, l.dependant->DonneCategorie());
}

bool CorrespondAElement(SArbre* n, const ModeleStructure::Element& e) {
  return !e.sousModele || n->CorrespondAuModele(*e.sousModele);
}

}  // namespace

// An adjective is matched by its own word number only (no look-up of another reading).
bool SArbre::CorrespondTeteEtDependants(const ModeleStructure& modele, std::size_t* p) {
  Mot* w = mot && mot->DonneMotLie() ? mot->DonneMotLie() : mot;
  if (modele.noMot && (!w || w->DonneNoMot() != modele.noMot)) return false;
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    if ((l.indicateurs & (kLienInterne | kLienIncident)) || !CompteDansModele(l.dependant)) continue;
    if (*p >= modele.elements.size()) return false;
    const ModeleStructure::Element& e = modele.elements[(*p)++];
    if (!RelationDuGenre(e.genre, l) || !CorrespondAElement(l.dependant, e)) return false;
  }
  return true;
}

bool SArbre::CorrespondAuModele(const ModeleStructure& modele) {
  std::size_t p = 0;
  return CorrespondTeteEtDependants(modele, &p) && p == modele.elements.size();
}

bool Coordonnant::CorrespondAuModele(const ModeleStructure& modele) {
  if (IndiceMembreCourant != -1) return SArbre::CorrespondAuModele(modele);
  int membres = 0;
  int tete = 0;
  for (const ModeleStructure::Element& e : modele.elements) {
    if (e.genre != kModeleMembre) continue;
    ++membres;
    if (e.valeur < 0) ++tete;
  }
  if (!membres) return false;
  const std::size_t n = modele.elements.size();
  std::size_t p = 0;
  EtatMembreSauve etat(this);
  int rang = -1;
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    if (l.indicateurs & kLienInterne) continue;
    if (l.relation != 2) {
      if (!CompteDansModele(l.dependant)) continue;
      if (p >= n || !CorrespondAElement(l.dependant, modele.elements[p++])) return false;
      continue;
    }
    IndiceMembreCourant = static_cast<std::int16_t>(++rang);
    EntreDansMembre(i);
    bool passe;
    if (rang == tete) {
      passe = CorrespondTeteEtDependants(modele, &p);
    } else if (p >= n || modele.elements[p].genre != kModeleMembre) {
      passe = false;
    } else {
      const ModeleStructure::Element& e = modele.elements[p++];
      // A nested coordination answers for its own members.
      passe = !e.sousModele || (l.dependant->EstCoordination() ? l.dependant->CorrespondAuModele(*e.sousModele)
                                                                : SArbre::CorrespondAuModele(*e.sousModele));
    }
    RangeMembreCourant();
    if (!passe) return false;
  }
  return p == n;
}
