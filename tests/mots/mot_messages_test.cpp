// What the messages ask of a reading: whether a prefix takes the rectified
// spelling under the user's choice.
#include <gtest/gtest.h>

#include <memory>

#include "lectures_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

using essai::Lectures;
using essai::Lu;

namespace {

// With a category 2 reading, 3460 or 1376 gives true only under choice 1, and 991 beside 3460 or
// 972 beside 1376 turns the answer off again. The third row shows that 1376 cannot bring it back
// once 3460 and 991 are both there.
TEST(MotMessages, PrefixeEnGraphieRectifieeSelonLeChoixEtLesTraits) {
  ContextePerso perso;
  auto r = std::make_shared<ReglagesFR>(perso);
  // One installation serves every case: the test shares ownership of the settings, so a change
  // made through r in the loop is what perso reads next.
  perso.InstalleReglages(1, r, true);
  struct Cas {
    std::uint16_t categorie;
    std::vector<std::uint16_t> traits;
    int choix;  // reglages.rectification.choixRectificationOrthographe
    bool attendu;
  } cas[] = {
      {2, {3460}, 1, true},  {2, {3460, 991}, 1, false}, {2, {3460, 991, 1376}, 1, false},  // trait 3460 alone decides
      {2, {1376}, 1, true},  {2, {1376, 972}, 1, false}, {2, {}, 1, false},
      {2, {3460}, 0, false}, {2, {3460}, 2, false},      {45, {3460}, 1, false},
  };
  for (const Cas& c : cas) {
    r->Mets(reglages_fr::pos::kRectificationChoixRectificationOrthographe, c.choix);
    Lectures l{{"contre"}, &perso};
    EXPECT_EQ(l.Ajoute(Lu{.categorie = c.categorie, .traits = c.traits})->EstPrefixeEnGraphieRectifiee(), c.attendu)
        << c.categorie << " " << c.traits.size() << " " << c.choix;
  }
}

}  // namespace
