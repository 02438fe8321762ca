// Stored values: reading and writing by key, refused values, legacy keys.
#include <gtest/gtest.h>

#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

using namespace reglages_fr;

namespace {

// Checks the path from settings to stored text and back. Serialise writes values into a
// ConteneurPrefs under path-like keys; Deserialise reads them, refuses what a setting cannot take,
// and converts keys of older formats. A refused value leaves the settings as they were and adds an
// entry to a journal shared by all settings objects, which is why it is emptied before each
// counted read. Stocke accepts dotted keys and converts them to the container's separator.
class ValeursStockees : public ::testing::Test {
 protected:
  ContextePerso contexte;
  ReglagesFR reglages{contexte};
  ConteneurPrefs conteneur{'/'};
  void Stocke(const char* cle, const char* valeur) { conteneur.EcrisTexte(conteneur.ConvertisCle(cle, '.'), valeur); }
};

TEST_F(ValeursStockees, AllerRetour) {
  reglages.Mets(pos::kAuteurRegion, std::int32_t{4});
  reglages.Mets(pos::kGeneralNeManquant, false);
  ConteneurPrefs sortie;
  reglages.Serialise(sortie);
  EXPECT_EQ(sortie.Valeurs().size(), 157u);  // the empty key is never stored
  EXPECT_EQ(sortie.Valeurs().at("reglages/auteur/region"), "4");
  EXPECT_EQ(sortie.Valeurs().at("reglages/general/neManquant"), "false");
  ContextePerso autreContexte;
  ReglagesFR autre(autreContexte);
  // The difference is checked first, so that the equality after reading proves the values were
  // really carried over.
  EXPECT_FALSE(autre.Egal(reglages));
  autre.Deserialise(sortie);
  EXPECT_TRUE(autre.Egal(reglages));
  EXPECT_EQ(autre.Entier(pos::kAuteurRegion), 4);
}

TEST_F(ValeursStockees, ValeursRefusees) {
  // By default each case expects one refusal. In a legacy gender and number pair each half is
  // judged separately: "abc" with "1" logs one entry, "7" with "9" logs two. A single bad half is
  // enough to leave the pronoun setting untouched.
  struct Cas {
    const char* cle;
    const char* valeur;
    const char* cle2 = nullptr;  // a second value stored with the first
    const char* valeur2 = nullptr;
    std::size_t refus = 1;
  } cas[] = {
      {"reglages.auteur.region", "9"},
      {"reglages.auteur.region", "trois"},
      {"reglages.auteur.habilete", "-1"},
      {"reglages.espacements.espaceApresPointFinal", "2"},
      {"reglages.general.neManquant", "oui"},
      {"reglages.phonetique.prononciation", "3"},
      {"reglages.typographie.nombres.espace", "99999999999"},
      {"reglages.auteur.region", ""},
      // Legacy keys, read by the conversions.
      {"reglages.majuscules.tolererMajusculesInhabituelles", "zz"},
      {"reglages.pronoms.genreNous", "abc"},
      {"reglages.pronoms.genreNous", "abc", "reglages.pronoms.nombreNous", "1"},
      {"reglages.pronoms.genreNous", "7", "reglages.pronoms.nombreNous", "9", 2},
      {"reglages.pronoms.genreVous", "2", "reglages.pronoms.nombreVous", "0"},
  };
  for (const Cas& c : cas) {
    ContextePerso contexte2;
    ReglagesFR r(contexte2);
    ConteneurPrefs prefs;
    prefs.EcrisTexte(prefs.ConvertisCle(c.cle, '.'), c.valeur);
    if (c.cle2) prefs.EcrisTexte(prefs.ConvertisCle(c.cle2, '.'), c.valeur2);
    ConteneurPrefs avant;
    r.Serialise(avant);
    // Emptying the journal right before the read limits the count to this case.
    kdt::JournalReglages().OublieEntrees();
    r.Deserialise(prefs);
    ConteneurPrefs apres;
    r.Serialise(apres);
    // Comparing all stored values, not just the key under test, also catches a refusal that
    // disturbs another setting.
    EXPECT_EQ(avant.Valeurs(), apres.Valeurs()) << c.cle << "=" << c.valeur;
    auto entrees = kdt::JournalReglages().DonneDernieresEntrees();
    ASSERT_EQ(entrees.size(), c.refus) << c.cle << "=" << c.valeur;
    for (const std::string& e : entrees) EXPECT_NE(e.find("refusée"), std::string::npos) << e;
  }
  // A long value is quoted by its first hundred characters only.
  {
    ContextePerso contexte2;
    ReglagesFR r(contexte2);
    ConteneurPrefs prefs;
    std::string longue;
    // The letter takes two bytes in UTF-8, so the cut must count characters: one hundred of them
    // are the 200 bytes expected below, and 202 bytes would be a 101st.
    for (int i = 0; i < 300; ++i) longue += "é";
    prefs.EcrisTexte("reglages/auteur/region", longue);
    kdt::JournalReglages().OublieEntrees();
    r.Deserialise(prefs);
    auto entrees = kdt::JournalReglages().DonneDernieresEntrees();
    ASSERT_EQ(entrees.size(), 1u);
    EXPECT_NE(entrees[0].find("« " + longue.substr(0, 200) + "… »"), std::string::npos) << entrees[0];
    EXPECT_EQ(entrees[0].find(longue.substr(0, 202)), std::string::npos);
  }
  // In range: the declaration value 0 of the region list, an item value, a slider stop.
  Stocke("reglages.auteur.region", "0");
  Stocke("reglages.pronoms.genreJe", "3");
  // An explicit plus sign is accepted and reads as 1.
  Stocke("reglages.confusions.alerterHomonymes", "+1");
  Stocke("reglages.phonetique.prononciation", "2");
  reglages.Deserialise(conteneur);
  EXPECT_EQ(reglages.Entier(pos::kAuteurRegion), 0);
  EXPECT_EQ(reglages.Entier(pos::kPronomsGenreJe), 3);
  EXPECT_EQ(reglages.Entier(pos::kConfusionsAlerterHomonymes), 1);
  EXPECT_EQ(reglages.DonnePrononciation(), 2);
}

// The old tolerance keys have the opposite sense of the current ones: tolerating "true" turns the
// detection off, and "false" turns it on. For abrevAEviter the old key alone would give false, so
// the expected true comes from the current key.
TEST_F(ValeursStockees, ClesDeTolerance) {
  Stocke("reglages.tolerances.tolereNeManquant", "true");
  Stocke("reglages.tolerances.tolere2emePour2e", "false");
  Stocke("reglages.tolerances.tolereAbrevAEviter", "true");
  Stocke("reglages.general.abrevAEviter", "true");  // the current key wins
  reglages.Deserialise(conteneur);
  EXPECT_FALSE(reglages.Booleen(pos::kGeneralNeManquant));
  EXPECT_TRUE(reglages.Booleen(pos::kGeneral2emePour2e));
  EXPECT_TRUE(reglages.Booleen(pos::kGeneralAbrevAEviter));
}

TEST_F(ValeursStockees, PronomsAnciens) {
  // The pair is folded into one code, the reverse of what DonneGenreVous and DonneNombreVous read:
  // gender 3 with number 1 gives 4, gender 2 with number 1 gives 5. Gender 1 or number 3 falls
  // back to 1. Both halves must be present and readable, otherwise nothing is written.
  struct Cas {
    const char* genre;
    const char* nombre;
    std::int32_t attendu;
  } cas[] = {{"3", "2", 2}, {"3", "1", 4},     {"2", "2", 3},     {"2", "1", 5}, {"1", "2", 1},
             {"3", "3", 1}, {"2", nullptr, 9}, {nullptr, "1", 9}, {"x", "1", 9}};
  for (const Cas& c : cas) {
    ContextePerso contexte2;
    ReglagesFR r(contexte2);
    // Mets stores 9 without a range check, and no conversion yields it, so reading it back proves
    // that nothing was written.
    r.Mets(pos::kPronomsVous, std::int32_t{9});  // marks "unchanged"
    // A separator other than the default shows that reading builds its keys with the container's
    // own separator.
    ConteneurPrefs prefs(':');
    if (c.genre) prefs.EcrisTexte("reglages:pronoms:genreVous", c.genre);
    if (c.nombre) prefs.EcrisTexte("reglages:pronoms:nombreVous", c.nombre);
    r.Deserialise(prefs);
    EXPECT_EQ(r.Entier(pos::kPronomsVous), c.attendu) << (c.genre ? c.genre : "-") << (c.nombre ? c.nombre : "-");
  }
  // A value under the current key takes precedence over the legacy pair.
  Stocke("reglages.pronoms.nous", "3");
  Stocke("reglages.pronoms.genreNous", "3");
  Stocke("reglages.pronoms.nombreNous", "1");
  reglages.Deserialise(conteneur);
  EXPECT_EQ(reglages.Entier(pos::kPronomsNous), 3);
}

TEST_F(ValeursStockees, MajusculesInhabituelles) {
  // The old boolean becomes a list value: true gives 1, false gives 2. A missing or unreadable
  // text leaves the marker 7, and a current key wins even when its value is 0.
  struct Cas {
    const char* ancienne;
    const char* actuelle;
    std::int32_t attendu;
  } cas[] = {
      {"true", nullptr, 1}, {"false", nullptr, 2}, {nullptr, nullptr, 7}, {"true", "0", 0}, {"peut-être", nullptr, 7}};
  for (const Cas& c : cas) {
    ContextePerso contexte2;
    ReglagesFR r(contexte2);
    r.Mets(pos::kMajusculesMajusculesInhabituelles, std::int32_t{7});
    ConteneurPrefs prefs;
    if (c.ancienne) prefs.EcrisTexte("reglages/majuscules/tolererMajusculesInhabituelles", c.ancienne);
    if (c.actuelle) prefs.EcrisTexte("reglages/majuscules/majusculesInhabituelles", c.actuelle);
    r.Deserialise(prefs);
    EXPECT_EQ(r.Entier(pos::kMajusculesMajusculesInhabituelles), c.attendu);
  }
}

TEST(ConteneurPrefs, LecturesTypees) {
  ConteneurPrefs c;
  c.EcrisTexte("a", "12");
  c.EcrisTexte("b", "12x");
  c.EcrisTexte("c", "1");
  std::int32_t v = 5;
  bool b = false;
  EXPECT_TRUE(c.LisEntier("a", v));
  EXPECT_EQ(v, 12);
  // The whole text must be a number; "12x" is not read as 12. A failed read returns false and
  // leaves the output variable alone, as v still being 12 shows.
  EXPECT_FALSE(c.LisEntier("b", v));
  EXPECT_FALSE(c.LisEntier("absente", v));
  EXPECT_EQ(v, 12);
  EXPECT_TRUE(c.LisBooleen("c", b));
  EXPECT_TRUE(b);
  // "1" counts as a boolean but "12" does not, so nonzero numbers are not simply taken as true.
  EXPECT_FALSE(c.LisBooleen("a", b));
  EXPECT_EQ(c.ConvertisCle("x.y.z", '.'), "x/y/z");
}

}  // namespace
