// Node positions and distances (the inserted groups of category group 630
// left out), the walk record's root, and coordination positions.
// Read-only; any parser's thread.
#include "analyse/predicats_positions_navigation.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

bool ArbreEstGroupeCateg630(SArbre* n) { return n && EstCategorieDansGroupe(n->DonneCategorie(), 630); }

Maman* DonneRacineMaman(Maman* m) {
  while (m && m->mere) m = m->mere;
  return m;
}

int SArbre::DonneLongueurGroupe630(bool gauche) {
  if (!ATraitSyntaxique(60)) return 0;
  SArbre* groupe = gauche ? ChercheDependantGaucheSelon(ArbreEstGroupeCateg630, false)
                          : ChercheDependantDroiteSelon(ArbreEstGroupeCateg630, false);
  return groupe ? groupe->DonneFin() - groupe->DonneDebut() : 0;
}

namespace {
int LongueursInserees(SArbre* n, SArbre* autre) {
  return n->DonneLongueurGroupe630(false) + autre->DonneLongueurGroupe630(true);
}
}  // namespace

int SArbre::DonneEcartPositions(SArbre* autre) {
  return coord::DebutMot(autre) - LongueursInserees(this, autre) - coord::FinMot(this);
}
int SArbre::DonneEcartMotANoeud(SArbre* autre) {
  return autre->DonneDebut() - LongueursInserees(this, autre) - coord::FinMot(this);
}
int SArbre::DonneEcartNoeuds(SArbre* autre) {
  return autre->DonneDebut() - DonneFin() - LongueursInserees(this, autre);
}
int SArbre::DonneEcartNoeudAMot(SArbre* autre) {
  return coord::DebutMot(autre) - DonneFin() - LongueursInserees(this, autre);
}
bool SArbre::EstProcheDe(SArbre* autre) { return DonneEcartMotANoeud(autre) <= 10; }

bool SArbre::AEpitheteDetacheeApres(SArbre* autre) {
  SArbre* e = DonneDependantGauche(152);
  return autre && e && e->DonneDebut() == autre->DonneFin() &&
         (autre->DonneCategorie() == 68 || autre->DonneCategorie() == 510);
}

bool SArbre::EstDernierMembreCourant() {
  if (!EstCoordination()) return false;
  auto* c = static_cast<Coordonnant*>(this);
  return c->IndiceMembreCourant + 1 == c->NbMembres;
}

bool SArbre::EstCoordinationDeuxMembresDernierIndefini() {
  if (!EstCoordination() || static_cast<Coordonnant*>(this)->NbMembres != 2) return false;
  SArbre* dernier = static_cast<Coordonnant*>(this)->DonneDernierMembreSimple();
  return EstMotDuNoeud(dernier, MotFixeNImporteQuoi) || EstMotDuNoeud(dernier, MotFixeContraire) ||
         ACategorieDeMot(dernier, 131);
}
