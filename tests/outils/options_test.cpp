// The commands' option parser.
#include "options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the option parser by binding its options to the fields of a plain struct, parsing a list
// of words and reading the fields back. An empty result from Analyse means that parsing succeeded
// and the command may go on, while a value is the exit code to end with: 0 after help, 2 after a
// refusal. The parser writes through the addresses it was given, so the struct must outlive each
// call to Analyse.
struct Cible {
  bool json = false;
  std::string dossier, langue;
  std::vector<std::string> valeurs, positionnels;
  // Starts outside the 1 to 47 that the option accepts, so a 47 read back can only come from
  // parsing.
  long passe = 0;
  std::vector<long> passes;
};

OptionsCommande Parseur(Cible& c) {
  OptionsCommande o("verbule essai", "verbule essai [--json] [--dossier D] MOT");
  o.Drapeau("--json", &c.json)
      .Valeur("--dossier", &c.dossier)
      .Alias("-d", "--dossier")
      .Valeur("--langue", &c.langue, {"fr", "en"})
      .Valeurs("--mets", &c.valeurs)
      .Entier("--passe", 1, 47, &c.passe)
      .Entiers("--numero", 0, 9, &c.passes)
      .Positionnels(1, 2, &c.positionnels);
  return o;
}

TEST(OptionsCommande, AccepteLesFormesDOptions) {
  Cible c;
  auto o = Parseur(c);
  // Only the first "=" separates name from value, so "--mets=b=2" yields "b=2". The values 47 and
  // 0 sit on the bounds of their ranges. "--" is dropped and ends the options, which makes
  // "--texte" a positional instead of an unknown option.
  EXPECT_FALSE(o.Analyse({"--json", "--dossier=/d", "--mets", "a=1", "--mets=b=2", "--passe", "47", "--numero", "3",
                          "--numero=0", "--langue", "en", "mot", "--", "--texte"}));
  EXPECT_TRUE(c.json);
  EXPECT_EQ(c.dossier, "/d");
  EXPECT_EQ(c.langue, "en");
  EXPECT_EQ(c.valeurs, (std::vector<std::string>{"a=1", "b=2"}));
  EXPECT_EQ(c.passe, 47);
  EXPECT_EQ(c.passes, (std::vector<long>{3, 0}));
  EXPECT_EQ(c.positionnels, (std::vector<std::string>{"mot", "--texte"}));
  // A lone "-" and a text that starts with one "-" are positional.
  Cible d;
  auto p = Parseur(d);
  EXPECT_FALSE(p.Analyse({"-", "-3"}));
  EXPECT_EQ(d.positionnels, (std::vector<std::string>{"-", "-3"}));
  // An alias spells the same option.
  Cible e;
  auto q = Parseur(e);
  EXPECT_FALSE(q.Analyse({"-d", "/e", "mot"}));
  EXPECT_EQ(e.dossier, "/e");
}

TEST(OptionsCommande, RefuseAvecLeCode2) {
  const std::vector<std::vector<std::string>> refus = {
      {},                                         // too few positional arguments
      {"a", "b", "c"},                            // too many
      {"--inconnue", "a"},                        // unknown option
      {"a", "--dossier"},                         // missing value
      {"--dossier", "x", "--dossier", "y", "a"},  // one value, given twice
      {"-d", "x", "--dossier", "y", "a"},         // twice under its two names
      {"--langue", "de", "a"},                    // value not among the accepted ones
      {"--passe", "48", "a"},                     // out of range
      {"--passe", "4x", "a"},                     // not a number
      {"--passe", "", "a"},
      {"--numero", "99999999999999999999", "a"},
      {"--json=oui", "a"},  // a flag takes no value
  };
  for (const auto& arguments : refus) {
    Cible c;
    auto o = Parseur(c);
    testing::internal::CaptureStderr();
    const auto code = o.Analyse(arguments);
    // Ends the capture before any assertion, as a fatal one would leave the test with stderr still
    // captured.
    const std::string erreur = testing::internal::GetCapturedStderr();
    std::string ligne;
    for (const auto& a : arguments) ligne += a + " ";
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(code.has_value()) << ligne;
    EXPECT_EQ(*code, 2) << ligne;
    EXPECT_NE(erreur.find("verbule essai : "), std::string::npos) << erreur;
    EXPECT_NE(erreur.find("usage : verbule essai [--json]"), std::string::npos) << erreur;
  }
}

TEST(OptionsCommande, AideSurLaSortieStandard) {
  for (const char* aide : {"--help", "-h"}) {
    Cible c;
    OptionsCommande o("verbule essai", "verbule essai MOT", "  détails\n");
    o.Positionnels(1, 1, &c.positionnels);
    testing::internal::CaptureStdout();
    // Help wins over the count of positionals: one is required here and none is given, yet the
    // code is 0.
    const auto code = o.Analyse({aide});
    const std::string sortie = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(sortie, "usage : verbule essai MOT\n  détails\n");
  }
}

TEST(OptionsCommande, ArretAuPremierPositionnel) {
  std::string module;
  std::vector<std::string> reste;
  OptionsCommande o("verbule", "verbule [--module M] COMMANDE");
  o.Valeur("--module", &module).ArretAuPremierPositionnel(&reste);
  EXPECT_FALSE(o.Analyse({"--module", "m.so", "dico", "--tolerant", "mot"}));
  EXPECT_EQ(module, "m.so");
  EXPECT_EQ(reste, (std::vector<std::string>{"dico", "--tolerant", "mot"}));
  // A second parse replaces the list instead of adding to it, and no command at all is accepted.
  EXPECT_FALSE(o.Analyse({}));
  EXPECT_TRUE(reste.empty());
}

}  // namespace
