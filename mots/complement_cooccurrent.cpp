/*
 * Asks ACoocAvecMot for each kind in turn and stops at the first match.
 */
#include "mots/complement_cooccurrent.h"

#include <cstdint>

#include "mots/mot.h"

bool AdmetComplementCooccurrent(ContexteAnalyse* contexte, Mot* verbe, Mot* autre) {
  for (std::int16_t sorte : {1, 2, 8})
    if (verbe->ACoocAvecMot(contexte, autre, sorte)) return true;
  return false;
}
