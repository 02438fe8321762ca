// verbule corrige on the built dictionary: «combien de» determines its noun as
// an interrogative determiner, so the group can be the object before an
// inverted subject, and the participle after it agrees with it; a word joined
// by a hyphen to the verb is its pronoun, not a participle («as-tu»).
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
      {"Combien de livres as-tu lu ?", {"24-26 lu AccordPartPasseAvecAvoirEtCODAGauche_MascPlur → lus"}},
  });
}

}  // namespace
