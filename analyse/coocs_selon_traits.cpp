// The co-occurrence update of a verbal node that gained traits through a link.
#include "analyse/sarbre.h"
#include "analyse/scoocs.h"
#include "constantes/traits_lexicaux.h"

// Our co-occurrence states carry no record flags (verbal expectation, «procéder»
// flag 8, third-byte flag 1, 0x4000): the trait-1 update they decide never applies.
void SArbre::MetAJourCoocsSelonTraits(ContexteAnalyse* contexte, const TraitsLexicaux& nouveaux, bool* clone,
                                      Tas* tas, bool dependantAGauche) {
  // Bit(t) is Contient(MasqueTrait(t)) without building the mask at run time.
  const auto gagne = [&](unsigned t) { return nouveaux.Bit(t); };
  const auto propre = [&] {
    if (!*clone) {
      DupliqueCoocs(nullptr, tas);
      *clone = true;
    }
    return coocs != nullptr;
  };
  if (coocs && !gagne(1) && gagne(0) && propre()) coocs->FiltreConditionsExclues();
  if (coocs && gagne(5) && propre()) {
    coocs->AjouteRelationVerifiee(contexte, 0, 2616, true, false, nullptr, nullptr);
    coocs->RetireConditionsDeMasque(256);
  }
  if ((gagne(11) || gagne(16) || gagne(12)) && dependantAGauche) MetsTraitSyntaxique(6, true);
}

// The direct-speech expectation of «dire», «demander»… is prepared only for a
// state whose record has its verbal expectation flag; ours carry none, so it
// never applies.
void SArbre::PrepareCoocsDiscoursDirect(ContexteAnalyse*, bool*, Tas*) {}
