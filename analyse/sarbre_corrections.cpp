// The node operations of the correction actions: a new reading for the head
// word (a fixed word, the long form of an abbreviation), and the contraction of an article with the preposition before it.
#include "analyse/coordonnant.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

Mot* SArbre::RemplaceMotParVariante(int n, std::uint16_t categorie) {
  if (!mot) return nullptr;
  Mot* nouveau = mot->RemplaceParMotFixe(static_cast<NoMotFixe>(n), categorie);
  if (nouveau) mot = nouveau;
  return nouveau;
}

Mot* SArbre::RemplaceParFormeLongue(ContexteAnalyse*) {
  if (!mot) return nullptr;
  Mot* longue = mot->RemplaceParFormePleine();
  if (longue) mot = longue;
  return mot;
}

Mot* Coordonnant::RemplaceMotParVariante(int n, std::uint16_t categorie) {
  if (!EstHorsVisiteMembres()) return SArbre::RemplaceMotParVariante(n, categorie);
  return MembreCourant ? MembreCourant->RemplaceMotParVariante(n, categorie) : nullptr;
}

void Coordonnant::RemplaceMotPar(Mot* nouveau) {
  if (!EstHorsVisiteMembres()) return SArbre::RemplaceMotPar(nouveau);
  if (MembreCourant) MembreCourant->RemplaceMotPar(nouveau);
}

namespace {

SArbre* PrepositionAvant(const SArbre* n) {
  SArbre* p = n->mot ? n->mot->DonneNoeudPrecedent() : nullptr;
  return p && (p->DonneCategorie() == 5 || p->DonneCategorie() == 6) ? p : nullptr;
}

}  // namespace

bool SArbre::PeutSeContracter() {
  if (!mot || !PrepositionAvant(this) || MotDrapeauMorpho2()) return false;
  if (DonneNombreLex() != 2 && DonneGenreLex() != 1) return false;
  return ATrait(1066) || ATrait(1067);
}

// The preposition is the node before the article in text order.
SArbre* SArbre::DonneArbreTete() {
  SArbre* p = PrepositionAvant(this);
  if (!p) return this;
  if (MotDrapeauMorpho0() || mot->EstDrapeauMorpho1()) return p;
  return PeutSeContracter() ? p : this;
}
