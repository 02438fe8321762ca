// Link, coordination and punctuation predicates of a node: fixed links,
// «tel et tel», «personne par personne», the hyphen read as a symbol.
// Read-only node predicates; any parser's thread.
#include "analyse/predicats_coordinations_liens.h"
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/chaine.h"
#include "mots/mot.h"

namespace {
bool ArbreEstMotTelDet(SArbre* n) { return EstMotDuNoeud(n, MotFixeTelDet); }
bool EstGuillemet(SArbre* n, bool ouvrant) { return ACategorieDeMot(n, 176) && n->mot->EstSigneOuvrant() == ouvrant; }
}  // namespace

bool SArbre::ALienFigeSelon(Maman* maman) { return (maman && (maman->indicateurs & kLienFige)) || AUnLienFige(); }

bool SArbre::EstDeterminantTelCoordonne() {
  if (DonneCategorie() != 53 || !EstCoordination()) return false;
  auto* c = static_cast<Coordonnant*>(this);
  return c->TesteMembres(ArbreEstMotTelDet) && c->NbMembres == 2 &&
         (c->GenreCoordination == 8 || c->GenreCoordination == 4);
}

bool ArbreEstMotPersonneNOuPersonnePronIndefEtConditionEtMotParPrep(SArbre* n) {
  if (!EstMotDuNoeud(n, MotFixePersonnePronIndef) && !EstMotDuNoeud(n, MotFixePersonneN)) return false;
  SArbre* par = nullptr;
  return n->DonneDependantExclusif(244, &par, false) && EstMotDuNoeud(par, MotFixeParPrep);
}

bool SArbre::EstSymboleTiret() {
  if (DonneCategorie() != 197 || !mot) return false;
  static const kdt::ChaineN kTiret("-");
  static const kdt::ChaineN kTiretInsecable(u"\u2011");
  return mot->EstChaine(kTiret) || mot->EstChaine(kTiretInsecable);
}

bool SArbre::EstCoordinationEtCoordinationGenre4() { return EstCoordination() && EstCoordinationGenre4(); }
bool SArbre::EstCoordinationDeDeterminantsIndefinis() {
  return ACategorieDeMot(this, 63) && DonneCategorie() == 133 && EstCoordinationEtCoordinationGenre4();
}

bool ArbreEstCategConjonctionDeCoordination157Ou164(SArbre* n) {
  return ACategorieDeMot(n, 157) || ACategorieDeMot(n, 164);
}
bool ArbreEstCategConjonctionDeCoordination167(SArbre* n) { return ACategorieDeMot(n, 167); }
bool ArbreEstCategConjonctionDeSubordinationQue(SArbre* n) { return ACategorieDeMot(n, 170); }
bool ArbreEstRelatifOuQue(SArbre* n) {
  for (typCateg c : {128, 170, 143, 136, 126})
    if (ACategorieDeMot(n, c)) return true;
  return false;
}
bool ArbreEstNiCoordonnant(SArbre* n, std::uint16_t relation) { return relation == 3 && EstMotDuNoeud(n, MotFixeNi); }
bool ArbreEstCategDeuxPoints(SArbre* n) { return ACategorieDeMot(n, 185); }
bool ArbreEstCategNoeudGuillemet(SArbre* n) { return n && n->DonneCategorie() == 176; }
bool ArbreEstGuillemetFermant(SArbre* n) { return EstGuillemet(n, false); }
bool ArbreEstGuillemetOuvrant(SArbre* n) { return EstGuillemet(n, true); }
bool SArbre::EstCategAccoladeOuCrochetOuParenthese() {
  return ACategorieDeMot(this, 179) || ACategorieDeMot(this, 177) || ACategorieDeMot(this, 178);
}
bool SArbre::EstEncadreParParentheses(bool crochets) {
  SArbre* ouvrant = DonneDependantGauche(222);
  if (!ouvrant || !DonneDependantDroite(221)) return false;
  return ACategorieDeMot(ouvrant, 179) || (crochets && ACategorieDeMot(ouvrant, 177));
}

bool ArbreEstCategPrepositionA(SArbre* n) { return ACategorieDeMot(n, 5); }
bool ArbreEstCategPrepositionDe(SArbre* n) { return ACategorieDeMot(n, 6); }
bool ArbreEstCategPreposition43(SArbre* n) { return ACategorieDeMot(n, 43); }
bool ArbreEstMotContreOuPourPrep(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeContre) || EstMotDuNoeud(n, MotFixePourPrep);
}
bool ArbreEstRelationIncidente(SArbre*, std::uint16_t relation) { return EstRelationIncidente(relation); }

bool Maman::ParentEstFeteAvecComplement() {
  return mere && EstMotDuNoeud(mere->noeud, MotFixeFete) && mere->noeud->DonneDependantDroite(92);
}

bool ContexteAnalyse::EstDansRelation56(Maman* maman) {
  for (Maman* m = maman; m; m = m->mere) {
    if (m->relation == 0) return EstSegmentGenre2HorsGuillemets();
    if (m->relation == 56) return true;
  }
  return false;
}
