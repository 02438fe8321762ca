// The readings right after and right before a node, asked of the lexical
// analyser that built its head word.
#include "analex/analex.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

Mot* SArbre::TrouveMotSuivant(bool (*predicat)(Mot*)) {
  if (!mot || !mot->DonneAnalex()) return nullptr;
  if (ATraitSyntaxique(53) && DonneCategorie() != 520) return nullptr;
  return mot->DonneAnalex()->TrouveMotAPosition(DonneFin(), predicat, false, false);
}

Mot* SArbre::TrouveMotPrecedent(bool (*predicat)(Mot*)) {
  if (!mot || !mot->DonneAnalex()) return nullptr;
  return mot->DonneAnalex()->TrouveMotFinissantAPosition(DonneDebut(), predicat, false, false);
}
