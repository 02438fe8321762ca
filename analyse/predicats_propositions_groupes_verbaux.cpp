// Fixed clause patterns of the clause checks: «c'est … que» and its kin
// with the subject «ce». Read-only node predicates; any parser's thread.
#include "analyse/predicats_propositions_groupes_verbaux.h"
#include "analyse/controles.h"
#include "analyse/predicats_verbes.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

bool SArbre::EstCEstAvecSujetCe(bool option) {
  if (!EstMotDuNoeud(this, MotFixeEtreV) || !(DonneTraitsVerbaux() & 2) ||
      !EstMotDuNoeud(DonneDependantGauche(295), MotFixeCePronDem1393))
    return false;
  switch (DonneCategorie()) {
    case 468:
      return DependantsTousParmiCodes(true, {103, 295});
    case 488:
      if (!ACategorieDeMot(DonneDependantGauche(50), 126)) return false;
      return !option || DependantsTousParmiCodes(false, {50, 295});
    default:
      return false;
  }
}

bool SArbre::EstVerbeIntroducteurDeDiscours(Maman* m) {
  if (EstMotDuNoeud(DonneDependantGauche(102), MotFixeQuoique)) return false;
  SArbre* h = EstCoordination() ? DonneNoeudPorteur() : this;
  const std::uint8_t modesH = h->DonneTraitsVerbaux();
  if (EstMotDuNoeud(h, MotFixeDire) && (modesH == 16 || modesH == 4)) {
    SArbre* d = h->DonneDependantDroite(85);
    if (d && d->DonneCategorie() == 468) return false;
  }
  if (EstMotDuNoeud(h, MotFixeDevoirV)) {
    SArbre* sujet = h->DonneDependantGauche(295);
    if (sujet && !EstMotDuNoeud(sujet, MotFixeCaPronDem) && !sujet->AInfoFlexion(1645)) return false;
  }
  if (h->poids < 87 && !(EstEnDebutDePhrase(h) && EstMotDuNoeud(h, MotFixeFaireV) && (modesH & 8))) return false;
  if (EstMotDuNoeud(this, MotFixeAvoir) || EstMotDuNoeud(this, MotFixeEtreV) ||
      (EstMotDuNoeud(this, MotFixeTaire) && ACategorieDeMot(this, 205)))
    return false;
  if (ACoocDrapeauPrincipal(1) || ACoocDrapeau(512) || DonneDependant(10) || DonneDependant(179) || DonneDependant(177))
    return false;
  if (DonneTraitsVerbaux() == 32 && mot && mot->AAutreLectureDeCategorie(35)) return false;
  if (m) {
    if (m->relation == 295 && DonneTraitsVerbaux() == 16) return false;
    SArbre* d = DonneDependantDroite(142);
    Maman* r = m->mere;
    for (int etage = 0; !d && r && etage < 2; ++etage, r = r->mere)
      if (r->noeud) d = r->noeud->DonneDependantDroite(142);
    if (d && EstCategorieDansGroupe(d->DonneCategorie(), 632)) return false;
  }
  SArbre* sujet = DonneDependantGauche(295);
  if (sujet && ArbreEstVerbeEtTraitsVerbauxEgal16(sujet)) return false;
  if (ACategorieDeMot(DonneDependant(84), 108)) return false;
  if (ACoocDrapeauPrincipal(2)) {
    const std::uint16_t k = DonneCategorie();
    return k != 395 && k != 410 && k != 430 && k != 454;
  }
  return ACoocDrapeauPrincipal(256) && EstMotDuNoeud(this, MotFixeFalloir);
}
