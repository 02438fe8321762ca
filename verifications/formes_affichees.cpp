// The display form of a word on the right-to-left word pass: a word whose
// features a correction changed takes the form of its new features (the
// suggestion shown for it), with its elision and euphony before `suivant`.
#include "analyse/evaluation.h"
#include "mots/mot.h"

void MotPrepareFormeAffichee(Mot* mot, ContexteAnalyse* contexte, Mot* suivant, Maman*, bool complet) {
  if (mot) mot->RegenereForme(contexte, suivant, complet);
}
