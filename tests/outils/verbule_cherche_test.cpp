// `verbule cherche` on the dictionary built from the lexicon: each search,
// its JSON output and the refusals of malformed requests.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

// Arguments are pasted in unquoted, so each case must quote its own patterns, as in '*tion'. Tests
// that parse JSON pass false for avecErreurs; the refusal tests keep the default and look for the
// message in sortie.
SortieHote Hote(const std::string& arguments, bool avecErreurs = true) {
  return LanceHote(std::string("--donnees '") + kDonneesConstruites + "' cherche " + arguments, avecErreurs);
}

TEST(VerbuleCherche, ChaqueRecherche) {
  struct Cas {
    const char* arguments;
    // A fragment searched for in the output. The leading spaces and closing tab pin the whole
    // form, so "  chat\t" is not satisfied by a line for «chaton».
    const char* attendu;
  } cas[] = {
      {"--joker 'ch?t'", "  chat\t"},
      {"--prefixe chatou", "  chatouiller\t"},
      {"--anagramme chien", "  niche\t"},
      {"--phonetique vin", "  vingt\t"},
      {"--rimes chanson", "    échanson\t"},
      {"--rimes chanson --limite", "-Sâsô (richesse 4)"},
      {"--max 0 --rimes chanson --quasi", "quasi-rime"},
      {"--max 0 --avancee 'categorie=nom genre=f mot$=ette'", "  fourchette\t"},
  };
  for (const auto& c : cas) {
    const SortieHote r = Hote(c.arguments);
    EXPECT_EQ(r.code, 0) << c.arguments << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find(c.attendu), std::string::npos) << c.arguments << "\n" << r.sortie;
  }
  // These two requests are well formed yet end with 1, which keeps them apart from the 2 expected
  // for malformed ones.
  EXPECT_EQ(Hote("--joker 'zq?x*'").code, 1);
  EXPECT_EQ(Hote("--avancee 'domaine=marine'").code, 1);
}

TEST(VerbuleCherche, Json) {
  const SortieHote r = Hote("--json --max 5 --joker '*tion'", false);
  ASSERT_EQ(r.code, 0) << r.sortie;
  const auto j = nlohmann::json::parse(r.sortie);
  EXPECT_EQ(j["recherche"], "joker");
  ASSERT_EQ(j["formes"].size(), 5u);
  for (const auto& f : j["formes"]) {
    const std::string forme = f["forme"];
    // Counts bytes, which works because "tion" is ASCII. A form shorter than four bytes would wrap
    // the subtraction and make substr throw.
    EXPECT_EQ(forme.substr(forme.size() - 4), "tion");
    EXPECT_TRUE(f.contains("mot") && f.contains("lemme") && f.contains("description"));
  }
  // The same command run again must give identical text, so the order of the forms has to be
  // stable.
  EXPECT_EQ(Hote("--json --max 5 --joker '*tion'", false).sortie, r.sortie);
  const SortieHote rimes = Hote("--json --rimes chanson", false);
  ASSERT_EQ(rimes.code, 0);
  const auto g = nlohmann::json::parse(rimes.sortie)["groupes"];
  // Must stop the test here, since front() on an empty array is undefined.
  ASSERT_FALSE(g.empty());
  EXPECT_EQ(g.front()["fin"], "Sâsô");
  // --max bounds the forms shown of every search; the rest is counted or flagged.
  const auto bornees = nlohmann::json::parse(Hote("--json --max 10 --rimes chanson", false).sortie);
  std::size_t montrees = 0;
  // The limit holds for the sum over the groups, not for each one: groups of 6 and 4 forms would
  // use up the 10.
  for (const auto& groupe : bornees["groupes"]) montrees += groupe["formes"].size();
  EXPECT_EQ(montrees, 10u);
  EXPECT_TRUE(bornees["plus"].get<bool>());
  EXPECT_EQ(bornees["groupes"].front()["fin"], "Sâsô");
  const auto phonetique = nlohmann::json::parse(Hote("--json --max 3 --phonetique vin", false).sortie);
  EXPECT_EQ(phonetique["formes"].size(), 3u);
  // The total goes on counting past the three forms listed.
  EXPECT_GT(phonetique["total"].get<std::size_t>(), 3u);
}

TEST(VerbuleCherche, RequetesMalFormees) {
  struct Cas {
    const char* arguments;
    const char* message;
  } cas[] = {
      {"", "une recherche, une seule"},
      {"--joker a --prefixe b", "une recherche, une seule"},
      {"--joker '***'", "motif « *** »"},
      {"--joker 'ch at'", "blanc dans le motif"},
      {"--phonetique '!!'", "aucune lettre"},
      {"--limite --joker a", "--limite et --quasi vont avec --rimes"},
      {"--avancee 'genre=neutre'", "requête avancée : « genre=neutre » : valeur inconnue"},
      {"--avancee 'mot=a ou'", "« ou » sans terme"},
      {"--max -1 --joker a", "--max"},
  };
  for (const auto& c : cas) {
    const SortieHote r = Hote(c.arguments);
    EXPECT_EQ(r.code, 2) << c.arguments << "\n" << r.sortie;
    EXPECT_NE(r.sortie.find(c.message), std::string::npos) << c.arguments << "\n" << r.sortie;
  }
  // The request itself is well formed, so the missing folder gives 3 rather than 2.
  EXPECT_EQ(Hote("--dossier /nonexistent --joker a").code, 3);
}

}  // namespace
