// The spelling-distance gate itself: the capital tolerance, the case rules,
// the differences the dictionary singles out, and the filing into a list.
#include "analex_test_commun.h"

#include "analex/detections_lexicales.h"
#include "mots/fabrique_mots_test.h"

namespace {

const std::vector<FormeTest> kFormes = AvecFormesDeBase({
    {"est", 400, "", 151},
    {"ici", 401, "", 35},
    {"le", 402, "", 53},
    {"vient", 403, "", 151},
    {"près", 404, "", 14},
    {"chat", 405, "", 45},
});

// A reading made by hand over [debut, fin) with its typed text and usage value.
Mot* Lecture(Analex& a, const char* forme, std::uint16_t categorie, int debut, int fin, const std::string& tape,
             int ecart, int frequence, std::initializer_list<std::uint16_t> traits = {}) {
  static std::int32_t noMot = 9000;
  Mot* m = essai::Lecture(&a, forme, categorie, traits, debut, fin, static_cast<std::uint8_t>(ecart), ++noMot);
  m->MetsTexte(kdt::ChaineN(tape));
  m->DonneInfoForme()->InfoMot->OctetSigne = static_cast<std::int8_t>(frequence);
  return m;
}

// Whether the gate keeps the reading (a refused one is deleted here).
bool Garde(Analex& a, Mot* m) {
  if (a.EvalueEcartOrthographique(m, nullptr)) return true;
  delete m;
  return false;
}

}  // namespace

TEST(EcartOrthographique, ToleranceDesMajuscules) {
  const struct {
    const char* phrase;
    const char* forme;
    std::uint16_t categorie;
    int debut;
    int ecart;
    int frequence;
    bool garde;
  } cas[] = {
      {"Paris est ici", "Paris", 68, 0, 0, 0, true},    // a name as typed
      {"Tapla est ici", "table", 45, 0, 2, 30, false},  // 5 × 0.363 = 1 < 2 corrections
      {"Tablr est ici", "table", 45, 0, 2, 30, true},   // one edit that spares the first letter
      {"Sable est ici", "table", 45, 0, 2, 30, false},  // one edit on the first letter
      {"Tablr est ici", "table", 45, 0, 2, 5, false},   // a rare word has no tolerance
      {"Tablr est ici", "table", 45, 0, 2, 0, true},    // no usage recorded: tolerated as a common word
      {"Tbale est ici", "table", 45, 0, 2, 0, true},    // swapped letters stay close
      {"Ecrit ici", "écrit", 151, 0, 1, 0, true},       // a capital may drop its accent
      {"Ecrit ici", "ecrit", 151, 0, 1, 5, false},
      {"le Parys vient", "Paris", 68, 1, 1, 0, false},  // a name with a letter replaced
      {"le Parris vient", "Paris", 68, 1, 1, 0, true},  // a name with a doubled letter
  };
  DicoAnalexTest dico(kFormes);
  for (const auto& c : cas) {
    AnalyseTest a(dico.contexte, c.phrase);
    ASSERT_EQ(a.Analyse(), 0);
    const std::string tape = a.analex.DonneTexteSegmentEntre(c.debut, c.debut + 1).PreteUTF8();
    Mot* m = Lecture(a.analex, c.forme, c.categorie, c.debut, c.debut + 1, tape, c.ecart, c.frequence);
    EXPECT_EQ(Garde(a.analex, m), c.garde) << c.phrase << " → " << c.forme;
  }
}

TEST(EcartOrthographique, ReglesDeCasse) {
  const struct {
    const char* tape;
    const char* forme;
    std::uint16_t categorie;
    std::initializer_list<std::uint16_t> traits;
    bool garde;
    int ecart;
    const char* detection;
  } cas[] = {
      {"paris", "Paris", 68, {}, true, 1, kCasseMajusSurNP},  // a proper noun typed in lower case
      {"cHat", "chat", 45, {}, true, 1, kCasseCasse},
      {"chat", "chat", 45, {}, true, 0, nullptr},
      {"CHAT", "chat", 45, {}, true, 0, nullptr},        // all capitals cost nothing
      {"PlIal", "PLIAL", 45, {}, true, 3, kCasseCasse},  // three case errors, «l» taken for «I»
      {"Plial", "PLIAL", 45, {}, false, 0, nullptr},     // four case errors
      {"Onu", "ONU", 45, {1420}, false, 0, nullptr},     // a case that matters
  };
  for (const auto& c : cas) {
    essai::Phrase p({"le", c.tape, "vient"});
    Mot* m = essai::Lecture(&p.analex, c.forme, c.categorie, c.traits, 1, 2, 0, 9500);
    m->MetsTexte(kdt::ChaineN(c.tape));
    const bool garde = Garde(p.analex, m);
    EXPECT_EQ(garde, c.garde) << c.tape;
    if (!garde || !c.garde) continue;
    EXPECT_EQ(m->DonneAttributOctet(), c.ecart) << c.tape;
    EXPECT_EQ(m->DonnePourcentage(), 128 - 4 * c.ecart) << c.tape;  // each correction costs 4
    EXPECT_EQ(m->ATraitLexical20(), c.ecart != 0) << c.tape;
    if (c.detection) {
      EXPECT_TRUE(ADetectionLexicale(*m, c.detection)) << c.tape;
    }
    EXPECT_FALSE(ADetectionLexicale(*m, c.detection == kCasseCasse ? kCasseMajusSurNP : kCasseCasse)) << c.tape;
    // The tokens keep their case only without a case error.
    EXPECT_EQ((p.analex.DonneDrapeauxJeton(1) >> 9) & 1, c.ecart == 0 ? 1u : 0u) << c.tape;
  }
}

TEST(EcartOrthographique, DifferencesCouvertes) {
  essai::Phrase p({"l", "a", "vient"});
  Mot* r = p.Ajoute("porte-clé", 45, 0, 1, {1380});
  EXPECT_TRUE(p.analex.EstDifferenceCouverte(r, 0x01, kdt::ChaineN("porte clé")));  // hyphen needed
  Mot* s = p.Ajoute("porte-clé", 45, 0, 1);
  EXPECT_FALSE(p.analex.EstDifferenceCouverte(s, 0x01, kdt::ChaineN("porte clé")));
  Mot* la = p.Ajoute("la", 53, 0, 2);
  EXPECT_TRUE(p.analex.EstDifferenceCouverte(la, 0x08, kdt::ChaineN("l a")));  // «l a» is not «la»
  Mot* anti = p.Ajoute("anti -", 2, 0, 1);
  EXPECT_TRUE(p.analex.EstDifferenceCouverte(anti, 0x10, kdt::ChaineN("anti")));

  // The gate refuses the reading whose difference is covered.
  DicoAnalexTest dico(kFormes);
  AnalyseTest a(dico.contexte, "le porte clé vient");
  ASSERT_EQ(a.Analyse(), 0);
  EXPECT_FALSE(Garde(a.analex, Lecture(a.analex, "porte-clé", 45, 1, 3, "porte clé", 1, 0, {1380})));
  EXPECT_TRUE(Garde(a.analex, Lecture(a.analex, "porte-clé", 45, 1, 3, "porte clé", 1, 0)));
}

TEST(EcartOrthographique, DepotDansUneListe) {
  DicoAnalexTest dico(kFormes);
  Analex a(&dico.contexte);
  const struct {
    const char* texte;
    const char* forme;
    const char* attache;
    const char* suivant;
    int ecartMinimal;
  } cas[] = {
      {"près de", "près", "", "de", 0},       // a preposition takes its «de»
      {"enfants de", "enfants", "", "", 2},   // a noun does not: two corrections more
      {"l’enfants", "enfants", "l’", "", 0},  // the article split off is attached
  };
  for (const auto& c : cas) {
    ListeMots liste;
    a.CreeMotsPourChaine(liste, kdt::ChaineN(c.texte), true, false, false, false, 9, false, 6);
    // The whole text is searched too, with nothing attached: the reading
    // of the shortened text is the one that carries the split words.
    int trouves = 0;
    for (Mot* m : liste) {
      if (m->DonneChaine().PreteUTF8() == c.forme && m->DonneTexteAttache().PreteUTF8() == c.attache &&
          m->DonneTexteSuivant().PreteUTF8() == c.suivant) {
        ++trouves;
        EXPECT_GE(m->DonneAttributOctet(), c.ecartMinimal) << c.texte;
      }
      delete m;
    }
    EXPECT_GT(trouves, 0) << c.texte;
  }
}

TEST(EcartOrthographique, LectureUsuelleDeLaPosition) {
  const struct {
    int frequence;
    std::uint16_t categorie;
    std::initializer_list<std::uint16_t> traits;
    bool usuelle;
  } cas[] = {
      {50, 45, {}, true},      {15, 45, {}, false},    {0, 45, {}, true},   // 0: no usage value recorded
      {50, 45, {1223}, false}, {15, 45, {3781}, true}, {15, 68, {}, true},  // a name
  };
  for (const auto& c : cas) {
    essai::Phrase p({"le", "mot", "x"});
    Mot* m = Lecture(p.analex, "mot", c.categorie, 1, 2, "mot", 0, c.frequence, c.traits);
    ASSERT_TRUE(Garde(p.analex, m));
    const Analex::_typInfoPos* info = p.analex.DonneInfoPos(1);
    EXPECT_EQ(info->drapeaux[0], 1);
    EXPECT_EQ(info->drapeaux[1] != 0, c.usuelle) << c.frequence << " " << c.categorie;
    EXPECT_EQ(info->lectures.front(), m);
  }
}
