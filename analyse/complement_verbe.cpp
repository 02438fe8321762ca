/*
 * Refuses a missing reading, then leaves the answer to the co-occurrence test.
 */
#include "analyse/complement_verbe.h"

#include "mots/complement_cooccurrent.h"

bool VerifieComplementVerbe(ContexteAnalyse* contexte, Mot* verbe, Mot* autre, bool) {
  return verbe && autre && AdmetComplementCooccurrent(contexte, verbe, autre);
}
