// Small node tests of the rule searches: «ainsi» between commas at the end
// of a sentence, «là», «juste», and a head word that is no sign. Read-only.
#include "analyse/controles.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

bool EstMotFixeNo(const Mot* m, int numero) { return m && m->EstMotFixe(static_cast<NoMotFixe>(numero)); }

bool EstConjonction170(Mot* m) { return m->DonneCategorie() == 170; }

// «il», a determiner of trait 1064, 1066, 1067, 1068 or 1072, or trait 1080
// without a dependant 170.
bool EstIlOuDeterminant(SArbre* n) {
  if (EstMotFixeNo(n->mot, 1408)) return true;
  for (std::int32_t t : {1064, 1066, 1067, 1068, 1072})
    if (n->ATrait(t)) return true;
  return n->ATrait(1080) && !n->DonneDependant(170);
}

}  // namespace

bool EstAinsiIncise(ContexteAnalyse* c, SArbre* x, SArbre* y) {
  return EstMotFixeNo(y->mot, 287) && y->EstSansDependantPropre(true) && y->TrouveMotPrecedent(EstCategVirgule) &&
         !y->TrouveMotSuivant(EstConjonction170) && x->TermineLaPhrase(c);
}

bool EstLaSansMorpho4(SArbre* n) { return n && EstMotFixeNo(n->mot, 370) && !n->MotDrapeauMorpho4(); }

bool EstAdjectifSingulierJuste(SArbre* n) {
  return n && n->mot && n->mot->DonneCategorie() == 51 && n->DonneNombreLex() == 1 &&
         n->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotFixeNo(m, 369); }, nullptr);
}

bool SArbre::EstMotNonSigne() {
  if (EstIlOuDeterminant(this)) return false;
  const std::uint16_t c = mot ? mot->DonneCategorie() : 0;
  return !EstCategorieSigne(c) && !EstCategorieSigneDouble(c) && c != 188;
}
