// Checks of the rule tests of apostrophes: the coordinated apostrophe.
#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

bool Est(const SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool Categ(const SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c); }
bool Info(SArbre* n, std::uint16_t code) { return n && n->mot && n->mot->DonneInfoFlexion(code); }

bool EstPronomPersonnelVariable(SArbre* n) {
  if (Categ(n, 109)) return !Est(n, 1401);
  return n->DonneCategorie() == 112 &&
         !(n->DonnePersonne() == 4 && n->DonneNombreLex() == 1 && n->mot && !n->mot->VarieEnNombre());
}
bool EstNonPronomAvecInfo1645(SArbre* n) { return n->mot && !n->mot->EstCategorie(109) && Info(n, 1645); }
bool EstPronom109AvecDependant271(SArbre* n) { return Categ(n, 109) && n->DonneDependant(271); }

}  // namespace

bool ContexteAnalyse::VerifieCoordinationDePronoms(SArbre* x, bool option) {
  if (!x || !x->EstCoordination()) return false;
  auto* c = static_cast<Coordonnant*>(x);
  // In the group view (outside a visit) or on the first member: the members as a whole.
  if (c->IndiceMembreCourant <= 0 &&
      (!(x->EstCoordinationGenre4() || x->EstCoordinationGenre8()) || !c->ChercheUnMembre(EstPronomPersonnelVariable) ||
       !c->ChercheUnMembre(EstNonPronomAvecInfo1645)))
    return false;
  if (x->DonneDependant(271) || c->TrouveRelDistribuaySurMembres(271)) return false;
  if (!c->ChercheUnMembre(EstPronom109AvecDependant271)) return true;
  if (option) return false;
  MultipliePoids(96);
  return true;
}
