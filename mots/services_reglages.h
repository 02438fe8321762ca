// The French settings that readings and lexemes read, answered by the
// installed settings reader; without one, the defaults (region 1, «nous» 0).
//
// The reader is installed once before analyses start and read by any thread.
#pragma once

class ContextePerso;

struct LecteurReglagesMots {
  int (*region)(const ContextePerso& contexte) = nullptr;       // reglages.auteur.region
  int (*pronomsNous)(const ContextePerso& contexte) = nullptr;  // reglages.pronoms.nous
};

void InstalleLecteurReglagesMots(const LecteurReglagesMots& lecteur);
// reglages.auteur.region is 3 (Québec/Canada); false without a context.
bool EstRegionQuebecCanada(const ContextePerso* contexte);
int DonneReglagePronomsNous(const ContextePerso* contexte);
// reglages.auteur.region (0 every region, its declared default, also
// without a context or reader).
int DonneReglageRegion(const ContextePerso* contexte);

// The user preference that hides coarse words (key kPrefMotsGrossiers of the
// context's preference source) has the value 1; false without a context.
inline constexpr const char* kPrefMotsGrossiers = "linguistique/masqueMotsGrossiers";
bool EstCensureDemandee(const ContextePerso* contexte);
