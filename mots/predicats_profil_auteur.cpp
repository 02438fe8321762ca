// The writer-profile and setting predicates: the skill, the region and the
// standard context read through the installed settings reader.

#include "mots/predicats_profil_auteur.h"

#include "mots/mot.h"

#include "mots/predicats_reglages_espaces.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"

namespace {
// Skill is compared with 0 (lowest) and 2 (highest) below. A value of 1 is neither:
// EstHabiletePasMax is true and EstHabileteMin false.
int Habilete(const ContextePerso* c) { return DonneReglageHabilete(c); }
bool Standard(const ContextePerso* c) { return EstReglagesContexteStandard(c); }
int Region(const ContextePerso* c) { return DonneReglageRegion(c); }
}  // namespace

// Region 0 also answers true here, whereas EstRegionAutreEtHabiletePasMax refuses both 0 and 3.
bool EstRegionAutreQueQuebecCanada(const ContextePerso* contexte) { return Region(contexte) != 3; }
bool EstHabileteMax(const ContextePerso* contexte) { return Habilete(contexte) == 2; }
bool EstHabileteMin(const ContextePerso* contexte) { return Habilete(contexte) == 0; }
bool EstHabileteMaxHorsContexteStandard(const ContextePerso* contexte) {
  return !Standard(contexte) && Habilete(contexte) == 2;
}
bool EstHabileteMinHorsContexteStandard(const ContextePerso* contexte) {
  return Habilete(contexte) == 0 && !Standard(contexte);
}
// Holds only outside the standard context. There, region 1 with skill 1 gives true; region 0 or 3
// gives false at any skill.
bool EstRegionAutreEtHabiletePasMax(const ContextePerso* contexte) {
  const int r = Region(contexte);
  return !Standard(contexte) && r != 0 && r != 3 && EstHabiletePasMax(contexte);
}

bool EstHabiletePasMax(const ContextePerso* contexte) { return Habilete(contexte) != 2; }
bool EstHabiletePasMaxEtOptionSansBit2(const ContextePerso* contexte) {
  return Standard(contexte) && Habilete(contexte) != 2;
}
// The context sets the threshold: in the standard context any skill but 2 passes, outside it only
// 0 does. Skill 1 is therefore true in the first case and false in the second.
bool EstHabiletePasMaxOuMinSelonOption(const ContextePerso* contexte) {
  return EstHabiletePasMaxEtOptionSansBit2(contexte) || EstHabileteMinHorsContexteStandard(contexte);
}
bool EstHabileteMinEnContexteStandard(const ContextePerso* contexte) {
  return Standard(contexte) && Habilete(contexte) == 0;
}
bool EstHabiletePasMaxSaufQuebecHorsStandard(const ContextePerso* contexte) {
  // Outside the standard context, region 3 answers false even for skill 0; in the standard context
  // the region has no effect.
  if (!Standard(contexte) && Region(contexte) == 3) return false;
  return Habilete(contexte) != 2;
}
bool EstRegionQuebecCanadaEtHabiletePasMax(const ContextePerso* contexte) {
  return Region(contexte) == 3 && Habilete(contexte) != 2;
}
bool EstHabileteMinHorsStandardAuQuebec(const ContextePerso* contexte) {
  return EstHabileteMinHorsContexteStandard(contexte) && Region(contexte) == 3;
}
// A true option decides alone, without reading the settings.
bool EstOptionOuHabileteMinHorsStandard(const ContextePerso* contexte, bool option) {
  return option || EstHabileteMinHorsContexteStandard(contexte);
}
bool EstRectificationFrancaisAvecChoixAmbiguite(const ContextePerso* contexte) {
  return EstReglageRectificationAvecChoixAmbiguite(contexte);
}

// Trait 2029 holds for writers of Québec/Canada, else as the skill setting
// allows; a reading with neither trait answers false whatever the settings.
bool Mot::ATrait2028Ou2029Actif() {
  // Trait 2028 is unconditional, so it is tested before the context is fetched. With trait 2029
  // alone, outside Québec/Canada, skill 1 passes in the standard context and fails elsewhere.
  if (ATrait(2028)) return true;
  if (!ATrait(2029)) return false;
  const ContextePerso* c = DonneContextePerso();
  return EstRegionQuebecCanada(c) || EstHabiletePasMaxEtOptionSansBit2(c);
}

bool EstAlerteFamilierActive(const ContextePerso* contexte) {
  const ReglagesFR* r = ReglagesFRDe(contexte);
  // Without a settings reader the alert is off. The familiar-language level counts only when the
  // general language-level alert is on, and it must be at least 1.
  return r && r->Booleen(reglages_fr::pos::kNiveauxAlerterNiveauxDeLangue) &&
         r->Entier(reglages_fr::pos::kNiveauxAlerterFamiliers) >= 1;
}
