// The embedded catalogs hold every settings text, in French, English and
// Canadian English; a missing entry falls back to the French text.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/localisation.h"

// Qt's resource compiler generates this function. The declaration has to stay outside the unnamed
// namespace below, where it would name a different function with internal linkage and fail to
// link.
int qInitResources_verbulefr();

using namespace reglages_fr;

namespace {

class Catalogues : public ::testing::Test {
 protected:
  // Runs once, before the suite's first test. The ":/" path lies inside the Qt resources, so these
  // are initialised before the domain that points into them is registered.
  static void SetUpTestSuite() {
    qInitResources_verbulefr();
    Localisation::EnregistreDomaine("VerbFR", ":/fichiers/VerbuleFr");
  }
  // Gathers the titles and help texts of panels 0 to 13, leaving out the derived panel 14. The set
  // holds string copies, so it outlives the local settings, and a text used twice counts once.
  std::set<std::string> Textes() {
    ContextePerso c;
    ReglagesFR r(c);
    std::set<std::string> t;
    for (std::size_t p = 0; p < 14; ++p)
      for (const Reglage* x : r.DonnePanneau(p))
        for (const ChaineLocalisable* l : {&x->DonneTitreBrut(), &x->DonneExplicationBrute()})
          if (!l->EstVide()) t.insert(l->texte);
    return t;
  }
};

TEST_F(Catalogues, ChaqueTexteTraduit) {
  const std::set<std::string> textes = Textes();
  // The same 606 is asserted in declarations_test.cpp, so a new distinct text changes both
  // figures.
  ASSERT_EQ(textes.size(), 606u);
  for (const char* langue : {"fr", "en", "en_CA"}) EXPECT_GE(Localisation::NbMessages(langue, "VerbFR"), 608u);
  std::size_t canadiens = 0;
  for (const std::string& t : textes) {
    EXPECT_EQ(Localisation::Traduis("fr", "VerbFR", t).PreteUTF8(), t);
    const std::string en = Localisation::Traduis("en", "VerbFR", t).PreteUTF8();
    const std::string ca = Localisation::Traduis("en_CA", "VerbFR", t).PreteUTF8();
    EXPECT_FALSE(en.empty());
    EXPECT_EQ(en.find("Signale"), std::string::npos) << en;
    EXPECT_EQ(ca.find("favor "), std::string::npos) << ca;
    if (en != ca) ++canadiens;
    // Every text that is not a bare sample, symbol or name gets its own English text.
    if (t.size() > 40) {
      // The threshold counts UTF-8 bytes, so an accented letter weighs two. Shorter texts such as
      // "Min." may read the same in both languages.
      EXPECT_NE(en, t) << t;
    }
  }
  EXPECT_GT(canadiens, 0u);
  const std::pair<const char*, const char*> exemples[] = {
      {"Français", "French"},
      {"Signaler", "Flag"},
      {"les ruptures", "discontinuities"},
      {"Min.", "Min."},
      {"aucune", "none"},
      {"sécable", "breaking"},
      {"insécable", "non-breaking"},
      {"fine", "thin"},
      {"au choix", "any"},
      {"Protagonistes", "Protagonists"},
      {"Rectifications", "Spelling rectifications"},
  };
  for (const auto& [fr, en] : exemples) {
    EXPECT_EQ(Localisation::Traduis("en", "VerbFR", fr).PreteUTF8(), en);
    EXPECT_EQ(Localisation::Traduis("en_CA", "VerbFR", fr).PreteUTF8(), en);
  }
}

TEST_F(Catalogues, LibellesDuContexte) {
  ContextePerso en("en_CA");
  ReglagesFR r(en);
  EXPECT_EQ(en.Localiser(r.Donne(pos::kRectificationChoixAmbiguiteRectification)->DonneTitreBrut()).PreteUTF8(),
            "In case of ambiguity, favour the spelling:");
  EXPECT_EQ(en.Localiser(r.Donne(pos::kElisionChoixElisionLorsque)->DonneTitreBrut()).PreteUTF8(), "");
  // A text that lost a no-break space is no message identifier any more.
  EXPECT_EQ(en.Localiser("VerbFR", "Habileté en français écrit :").PreteUTF8(), "Habileté en français écrit :");
  EXPECT_EQ(en.Localiser("VerbFR", "Habileté en français écrit\u00A0:").PreteUTF8(), "Skill in written French:");
  // With an empty domain there is no catalog to search, and the text comes back as it is.
  EXPECT_EQ(en.Localiser(ChaineLocalisable{"Texte libre", "", ""}).PreteUTF8(), "Texte libre");
}

}  // namespace
