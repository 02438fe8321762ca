// The writer-profile checks of the analysis context: the user's skill and
// standard context, read through the context's settings at each call.
#include "mots/predicats_profil_auteur.h"
#include "analyse/contexte_analyse.h"
#include "mots/predicats_reglages_espaces.h"

bool ContexteAnalyse::EstHabiletePermissive(bool option) {
  return option || EstHabiletePasMaxEtOptionSansBit2(contextePerso) ||
         EstHabileteMinHorsContexteStandard(contextePerso);
}
