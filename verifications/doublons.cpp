// A word or a passage typed twice by mistake, joined to its first
// occurrence by relation 143: the second occurrence is reported.
#include "analyse/evaluation.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verifications/accord.h"

void VerifieDoublon(ContexteAnalyse*, Maman* m, SArbre* tete, SArbre* dependant, bool complet, std::int32_t) {
  if (!complet || !tete || !dependant || !tete->mot || !dependant->mot) return;
  // Inside a repeated passage the words hang under one another by 143:
  // only the link to the first occurrence reports.
  if (m && m->mere && m->mere->relation == 143) return;
  // A passage of several words (the second occurrence's first word carries
  // the rest by 143): the host check reports the passage, on its last word.
  if (dependant->DonneDependantDroite(143)) return;
  // «lorsque que»: the «que» repeats the end of the conjunction.
  const char* nom = dependant->mot->EstCategorie(170) && !tete->mot->EstCategorie(170) ? "MotsSuperflus_Doublon_Que"
                                                                                       : "MotsSuperflus_Doublon";
  dependant->SignaleDetection(TypeDetectionArbre(nom), tete, 0, nullptr, nullptr);
}
