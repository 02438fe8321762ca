// Impersonal constructions: a verb whose subject «il» refers to nothing
// («il pleut», «il y a», «il faut partir»).
#include "analyse/predicats_noeuds_outils.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

using predicats::MotEstFixe;

bool SArbre::EstConstructionImpersonnelle(SArbre* sujet) {
  if (ATrait(2670)) return true;
  if (!sujet) return false;
  const bool ilMasculin = ArbreEstMotIlEtGenreEgal1(sujet);
  // «il y a»
  if (MotEstFixe(this, MotFixeAvoir) && ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelY, false) &&
      DonneTraitsVerbaux() != 16 && ilMasculin && DonneNombreLex() == 1 && sujet->DonneNombreLex() == 1)
    return true;
  // A verb or a subject marked impersonal.
  if (ilMasculin && !sujet->mot->EstOrigineEntre1Et5(true) && !sujet->EstCoordination() &&
      (ATraitSyntaxique(4) || sujet->ATraitSyntaxique(4)))
    return true;
  // An impersonal auxiliary or semi-auxiliary carried by its complement: «il semble être arrivé».
  if (!ATrait(2663) || ATrait(2496) || ATrait(2497) || ATrait(2498) || !ArbreEstIlMasculinSingulier(sujet))
    return false;
  if (SArbre* attribut = DonneDependant(50); attribut && (!attribut->ATrait(2512) || attribut->AInfoFlexionSauf(1862)))
    return false;
  SArbre* complement = DonneDependant(83);
  if (!complement) complement = DonneDependant(100);
  return complement && complement->EstConstructionImpersonnelle(sujet);
}

bool SArbre::EstConstructionImpersonnelleDuSujet() {
  SArbre* sujet = DonneDependant(295);
  return sujet && EstConstructionImpersonnelle(sujet);
}
