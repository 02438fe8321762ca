// The attribute of «être» and of the verbs that pass it on («sembler»,
// «pouvoir», «devoir»); the attribute under «être»: the weight of a demonstrative with a
// complement whose own attribute is a participle or a noun group. The check
// writes only the parser's weight; the node tests only read.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/regles_tests_noeuds.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_formes_verbales.h"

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

// ---- The attribute of a verb --------------------------------------------------------------------

namespace {
// Search forms of the attribute of a verb and of a modal verb: the
// attribute found goes to *d (an SArbre*).
bool EstAttributDeVerbe(SArbre* n, void* d) { return n->DonneAttributDeVerbe(static_cast<SArbre**>(d)); }
bool EstAttributDeVerbeModal(SArbre* n, void* d) {
  return n->TrouveAttributDeVerbeModal(static_cast<SArbre**>(d));
}
}  // namespace

bool SArbre::DonneAttributDEtre(bool adjectival, SArbre** attribut) {
  if (EstMotDuNoeud(this, MotFixeEtreV) && ACoocDrapeau(4) && !ACoocDrapeau(128) && !ACoocDrapeau(256)) {
    SArbre* d = DonneDependant(50);
    if (!d || (adjectival && !ACategorieDeMot(d, 51) && !ACategorieDeMot(d, 208))) return false;
    *attribut = d;
    return true;
  }
  if (!EstVerbe() && !(mot && EstFormeVerbale(mot))) return false;
  if (!ATraitSyntaxique(1) && !EstMotDuNoeud(DonneDependant(52), MotFixeEtreV) &&
      !EstMotDuNoeud(DonneDependant(53), MotFixeEtreV))
    return false;
  *attribut = this;
  return true;
}

bool SArbre::DonneAttributDeVerbe(SArbre** attribut) {
  if (DonneAttributDEtre(true, attribut)) return true;
  return EstMotSemblerOuPouvoirOuDevoirV() && TrouveDependantDroiteAvecDonnee(EstAttributDeVerbe, attribut, true);
}

bool SArbre::TrouveAttributDeVerbeModal(SArbre** attribut) {
  if (ACoocDrapeau(512)) {
    *attribut = DonneDependant(51);
    return *attribut != nullptr;
  }
  return EstMotSemblerOuPouvoirOuDevoirV() &&
         TrouveDependantDroiteAvecDonnee(EstAttributDeVerbeModal, attribut, true);
}

SArbre* SArbre::DonneAttributOuAgent(bool avecCooc) {
  SArbre* attribut = nullptr;
  if (DonneAttributDeVerbe(&attribut)) return attribut;
  if (!avecCooc) return nullptr;
  attribut = nullptr;
  return TrouveAttributDeVerbeModal(&attribut) ? attribut : nullptr;
}
