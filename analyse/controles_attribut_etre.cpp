// The attribute under «être»: the weight of a demonstrative with a
// complement whose own attribute is a participle or a noun group. The check
// writes only the parser's weight; the node tests only read.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

namespace {

bool EstMotDeCategorie(SArbre* n, typCateg c) { return n && n->mot && n->mot->DonneCategorie() == c; }

}  // namespace

bool SArbre::EstDemonstratifAvecComplement() {
  if (!EstMotDeCategorie(this, 121)) return true;
  if (mot->EstMotFixe(MotFixeCePronDem1392)) return false;
  return DonneDependantDroite(98) || DonneDependantDroite(225) || DonneDependantDroite(150) ||
         (type != 226 && DonneDependantDroite(119));
}

bool SArbre::AdmetAttributSans11(SArbre* autre, bool option) {
  return EstPresentatifCEst(autre, option) && !DonneDependantDroite(11) && autre->EstPronomOuGroupe632();
}

void ContexteAnalyse::VerifieAttributDeEtre(SArbre* tete, SArbre* dependant) {
  if (!EstMotDuNoeud(tete, MotFixeEtreV)) return;
  SArbre* attribut = dependant->DonneDependantDroite(271);
  if (!attribut || !attribut->EstSansMarquesAppariees() || !dependant->EstDemonstratifAvecComplement()) return;
  const std::uint16_t c = attribut->DonneCategorie();
  if ((c == 488 || c == 492) && !EstParticipeAvecComplement(attribut, dependant) &&
      VerifieAttributAccorde(tete, attribut, false) &&
      (c != 488 || !attribut->EstParticipeAvecAvoirEtSujet(dependant) ||
       !dependant->DependantsDroiteTousParmiCodes(false, {271}) ||
       (TesteMotHorsParticipeA(attribut) && !(attribut->DonneGenreLex() & dependant->DonneGenreLex()))))
    MultipliePoids(108);
  if (c != 454) return;
  const std::uint16_t cd = dependant->DonneCategorie();
  SArbre* determinant = dependant->DonneDependantGauche(122);
  const bool groupeNu = EstCategorieDansGroupe(cd, 632) && !(determinant && determinant->ATrait(1064));
  if (!groupeNu && !EstCategorieDansGroupe(cd, 641) && cd != 112 && cd != 45) return;
  if (tete->AdmetAttributSans11(dependant, true)) MultipliePoids(108);
}
