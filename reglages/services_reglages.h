// The French settings of a user context: the context's ReglagesFR, and the
// values that readings and lexemes read, answered by the installed settings
// reader; without one, the defaults (region 0, «nous» 0, skill 1, a standard
// context, no rectification preference).
//
// The reader is installed once before analyses start and read by any thread.
#pragma once

class ContextePerso;
class ReglagesFR;

// The context's French settings (language 1); null without a context or when
// its settings of language 1 are not French. Owned by the context.
const ReglagesFR* ReglagesFRDe(const ContextePerso* contexte);

struct LecteurReglagesMots {
  int (*region)(const ContextePerso& contexte) = nullptr;       // reglages.auteur.region
  int (*pronomsNous)(const ContextePerso& contexte) = nullptr;  // reglages.pronoms.nous
  int (*habilete)(const ContextePerso& contexte) = nullptr;     // reglages.auteur.habilete
  // The settings belong to a standard context.
  bool (*contexteStandard)(const ContextePerso& contexte) = nullptr;
  // reglages.rectification.francais is on and
  // reglages.rectification.choixAmbiguiteRectification is at least 1.
  bool (*rectificationAvecChoixAmbiguite)(const ContextePerso& contexte) = nullptr;
  // reglages.regionalismes.alerter… of a region (1 Belgique … 6 autres, the
  // values of reglages.auteur.region).
  int (*alerteRegion)(const ContextePerso& contexte, int region) = nullptr;
};

void InstalleLecteurReglagesMots(const LecteurReglagesMots& lecteur);
// reglages.auteur.region is 3 (Québec/Canada); false without a context.
bool EstRegionQuebecCanada(const ContextePerso* contexte);
int DonneReglagePronomsNous(const ContextePerso* contexte);
// reglages.auteur.habilete (1, its declared default, without a context or
// reader).
int DonneReglageHabilete(const ContextePerso* contexte);
// Whether the settings belong to a standard context (true without a context
// or reader).
bool EstReglagesContexteStandard(const ContextePerso* contexte);
// The rectification preference with a choice for ambiguous spellings (false
// without a context or reader).
bool EstReglageRectificationAvecChoixAmbiguite(const ContextePerso* contexte);
// reglages.auteur.region (0 every region, its declared default, also
// without a context or reader).
int DonneReglageRegion(const ContextePerso* contexte);
// The regional-vocabulary alert setting of a region (1 to 6); 1 without a
// context or reader, or for another region number.
int DonneReglageAlerteRegion(const ContextePerso* contexte, int region);
// Both spellings are accepted (ReglagesFR::AccepteDeuxGraphies), read from
// the context's French settings with no reader; false without them. The
// spelling choices themselves are read by dico/formes/graphies_flexion.h.
bool EstReglageDeuxGraphiesAcceptees(const ContextePerso* contexte);
// reglages.majuscules.tolererMajusculesNonAccentuees is on; false without the
// context's French settings.
bool EstReglageMajusculesNonAccentueesTolerees(const ContextePerso* contexte);

// The user preference that hides coarse words (key kPrefMotsGrossiers of the
// context's preference source) has the value 1; false without a context.
inline constexpr const char* kPrefMotsGrossiers = "linguistique/masqueMotsGrossiers";
bool EstCensureDemandee(const ContextePerso* contexte);
