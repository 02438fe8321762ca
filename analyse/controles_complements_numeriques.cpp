// The pair tests of a number after a noun (relation 45) that the apposition
// checks share.
#include "analyse/controles_numeraux_exclus.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"

namespace {

bool EstLectureInfo1674(Mot* m, void*) { return EstInfoFlexion1674(m); }

bool AInfo1674(SArbre* n) { return n->AInfoFlexion(1674) || n->AAutreLectureMemeEtendue(EstLectureInfo1674, nullptr); }

}  // namespace

bool EstPaireInfo1674Morpho4(SArbre* n, SArbre* d) {
  return AInfo1674(n) && AInfo1674(d) && d->mot && MotDrapeauMorpho4(d);
}
