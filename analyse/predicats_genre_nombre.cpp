// Gender and number predicates of a node: «l'on» read as «le» before a
// verb read as a noun, a proper noun of the other gender than its
// determiner. Read-only node predicates; any parser's thread.
#include "analyse/coordination_outils.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_pronoms_que.h"

namespace {
bool EstMotOnOuLOnAutre(Mot* m, void*) { return EstMotOnOuLOn(m); }
}  // namespace

bool SArbre::EstAutreLectureMotOnOuLOnEtAutreLectureVerbeFiltreEtAutresEtDependantGauche122EtAutres(SArbre* autre) {
  if (!autre || !autre->mot || !mot || coord::DebutMot(autre) < coord::FinMot(this)) return false;
  if (!AAutreLectureMemeEtendue(EstMotOnOuLOnAutre, nullptr)) return false;
  if (!autre->mot->TrouveMotSelon(EstVerbeFiltreEtAutres, false, false)) return false;
  SArbre* determinant = autre->DonneDependantGauche(122);
  if (!determinant || !determinant->mot || !determinant->mot->AAutreLectureDeCategorie(148)) return false;
  if (!(autre->mot->DonneGenreAccord() & determinant->DonneGenreLex())) return true;
  return !(autre->mot->DonneNombreAccord() & determinant->DonneNombreLex());
}

bool SArbre::EstCategNomPropre68EtConditionEtCategNoeud254EtAutres(SArbre* autre) {
  if (!ACategorieDeMot(this, 68) || (DonneCategorie() != 378 && type != 378) || !autre) return false;
  return (autre->DonneCategorie() == 254 || autre->ATrait(1081)) && autre->DonneGenreLex() == 1 && DonneGenreLex() == 2;
}
