// verbule corrige on the built dictionary: «combien de» determines its noun as
// an interrogative determiner, so the group can be the object before an
// inverted subject, and the participle after it agrees with it; a word joined
// by a hyphen to the verb is its pronoun, not a participle («as-tu»). The
// group is interrogative like «quels livres»: with «avoir» alone, the inverted
// pronoun is the subject, not a reprise of the group.
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeInterrogatives, CombienDeObjetAvantSujetInverse) {
  VerifieTrouvees({
      {"Combien de livres as-tu lus cette année ?", {}},
      {"Combien de pommes as-tu mangées ?", {}},
      {"Combien de personnes sont venues ?", {}},
      {"Depuis combien de temps attends-tu ?", {}},
      {"Qu’as-tu fait ?", {}},
      {"Pourquoi s’est-il tu ?", {}},
      {"Combien de livres as-tu ?", {}},
      {"Combien d’amis as-tu ?", {}},
      {"Combien de frères a-t-il ?", {}},
      {"Combien de livres a-t-il lus ?", {}},
      {"Combien d’enfants avez-vous ?", {}},
      {"Combien de livres as-tu lu ?", {"24-26 lu AccordPartPasseAvecAvoirEtCODAGauche_MascPlur → lus"}},
      {"Combien de livres a-t-il lu ?", {"25-27 lu AccordPartPasseAvecAvoirEtCODAGauche_MascPlur → lus"}},
  });
}

}  // namespace
