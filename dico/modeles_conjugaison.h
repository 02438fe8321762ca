// The choice of a conjugation model for a personal-dictionary verb form
// (the models' constant data: constantes/modeles_conjugaison_constantes.h).
// Any thread.
#pragma once

#include "constantes/modeles_conjugaison_constantes.h"
#include "kdt/chaine.h"

// The model of verb form `forme` and its infinitive, from the first reading
// of the ending guesser (`restreint`: full-weight endings only). Without a
// reading: 3 (aimer) and forme + "er" when `repli` is set, else 50 and an
// empty infinitive. -1 when the reading's code is no model's (the infinitive
// is built all the same).
int TrouveInfinitifEtModele(const kdt::ChaineN& forme, kdt::ChaineN& infinitif, bool repli, bool restreint);
