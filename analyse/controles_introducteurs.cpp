// Attachment checks of introduced verbs.
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool ContexteAnalyse::VerifieComplementVerbalInfinitif(SArbre* verbe, SArbre*) {
  // An infinitive without a right dependant 11 or 275. (The two 108/128
  // weights of «à» before a verb with a participle reading and of «partir»
  // with a time complement are not applied yet.)
  if (!verbe->mot || verbe->mot->DonneModes() != 16) return false;
  return !verbe->DonneDependantDroite(11) && !verbe->DonneDependantDroite(275);
}
