// Node predicates of the clause-joining family: a verb form that may also be
// read as a noun, and the traits that a non-standard context weighs.
// Read-only; any parser's thread.
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "reglages/services_reglages.h"

bool SArbre::EstVerbeTrait287AmbiguNom() {
  return ATrait(287) && (DonneTraitsVerbaux() & (8 | 1 | 2)) && DonneTempsCompose() == 1 && mot &&
         mot->AAutreLectureDeCategorie(45);
}

bool SArbre::ATrait2681Ou2671Ou4402OuCode2454() {
  const ContextePerso* perso = mot ? mot->DonneContextePerso() : nullptr;
  if (EstReglagesContexteStandard(perso) || DonneReglageHabilete(perso) == 0) return false;
  bool trait = ATrait(2681) || ATrait(2671) || ATrait(4402);
  if (!trait) {
    for (std::int32_t code : {2683, 2682, 2684}) {
      if (!ATrait(code)) continue;
      trait = (DonneValeurTraitEntier(code) & 0xF) == 4;
      break;
    }
  }
  if (!trait) return false;
  for (std::int32_t code : {164, 135, 166, 140, 2056})
    if (ATrait(code)) return false;
  return true;
}
