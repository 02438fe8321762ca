// The co-occurrence veto of a bare «de» group (category 404: «de pain», «de
// préférence»): as a direct object or real subject it needs a negation
// («pas de pain») or a condition of the head that asks for it.
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc.h"

bool VetoCoocNoeud404(ContexteAnalyse* c, SArbre* h, SArbre* d, std::uint16_t k) {
  // 1.
  if (c->ExclutComplementCooc(h, d, k)) return false;
  // 2. Kinds 1, 8 (object, real subject) and 2 (attribute) without the head's condition 2536.
  if ((k == 1 || k == 2 || k == 8) && !h->DonneCoocsSelon(k, 2536, 1) && h->DonneCategorie() != 208) {
    if (k == 2) {
      if (!h->EstComparatifOuDependant71Trait1048() && !PropageTrait(c, 92, h)) return false;
    } else {
      std::uint8_t x = 0;
      if (!h->EstEnonceAComplementMarque(&x) && !PropageTrait(c, 90, h)) return false;
      if (x && !PropageTrait(c, 41, h)) return false;
    }
    c->indicateurs |= 0x2000;
  }
  // 3.
  if (k == 1) {
    return !(h->ACoocDrapeau(512) || EstMotDuNoeud(h, 1749) ||
             (EstMotDuNoeud(h, 1569) && EstMotDuNoeud(d, 783) && d->DependantsGaucheTousParmiCodes(false, {249}) &&
              d->AComplementNominalAdjacent()) ||
             (ArbreEstSuivreConjugueSingulier(h) && ArbreEstNomOuAdjectifSingulier(d)));
  }
  // 4.
  if (k == 2 || k == 4 || k == 6 || k == 8 || k == 9) {
    if (!c->VerifieComplementSelonTrait2658(h, d)) return false;
    if (k == 9 && d->EstCategNoeud404EtAutreLecturePredicatEtConditionSaufCondition(h) &&
        d->DependantsGaucheTousParmiCodes(true, {249})) {
      if (ArbreEstLectureDouteuse(d)) return false;
      c->MultipliePoids(108);
    }
    return true;
  }
  // 5.
  return false;
}
