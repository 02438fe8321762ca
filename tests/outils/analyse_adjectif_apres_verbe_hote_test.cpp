// verbule analyse --json on the built dictionary: an adjective after its verb
// is its attribute, the object's attribute or a member of a coordination;
// «plus» after «ne … » is the verb's negation, not the adjective's degree.
#include <gtest/gtest.h>

#include "analyse_phrases_hote.h"

namespace {

TEST(AnalyseAdjectifApresVerbe, AttributsGardesEtDegreRefuse) {
  VerifieLiens({{"Il est plus grand que moi.", "est", 50, "grand"},
                {"Il est plus grand que moi.", "grand", 20, "plus"},
                {"Il le trouve beau.", "trouve", 51, "beau"},
                {"Elle semble heureuse et fière.", "semble", 50, "fière"},
                {"Ils ne sont plus disponibles.", "sont", 26, "plus"},
                {"Ils ne sont plus disponibles.", "sont", 50, "disponibles"}},
               "analyse_adjectif_apres_verbe", true);
  VerifieLiens(
      {{"Ceux qui ne sont plus disponibles sur les miroirs ni référencés par aucune distribution sont épurés.",
        nullptr, 20, "plus"}},
      "analyse_adjectif_apres_verbe_degre");
}

}  // namespace
