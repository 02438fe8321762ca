// The tests of a reading against the head word of a tree node.
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool Mot::MemePremiereLettreQueNoeud(const SArbre* noeud) const {
  const Mot* tete = noeud ? noeud->DonneMot() : nullptr;
  return tete && !forme_.EstVide() && tete->CommencePar(static_cast<char16_t>(forme_[0] & 0xFF));
}

bool Mot::AMemeSensQueNoeud(const SArbre* noeud) const {
  const Mot* tete = noeud ? noeud->DonneMot() : nullptr;
  return tete && tete->DonneNoMot() == DonneNoMot() && !tete->ADrapeauLexie3();
}
