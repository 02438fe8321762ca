// verbule anonymise and verbule guide as a user runs them (built host and data).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <vector>

#include "lance_hote.h"

namespace {

// Runs the built host on French text and checks what it replaces: the category of each found
// string, the shape of its substitute and its span in the line. The anonymise tests scan the
// "remplacements" array for an expected text and set a flag when they find it, so a missing entry
// fails instead of passing unseen. The parse throws nothing on bad output but gives a discarded
// value, after the exit code has been reported as a non-fatal failure. The last test covers the
// guide command, with its JSON, its tree and its error codes.
nlohmann::json Json(const std::string& arguments) {
  const SortieHote s = LanceHote(arguments, false);
  EXPECT_EQ(s.code, 0) << arguments << "\n" << s.sortie;
  return nlohmann::json::parse(s.sortie, nullptr, false);
}

TEST(AnonymiseHote, AdressesEtNombres) {
  const nlohmann::json r =
      Json("--donnees " + std::string(kDonneesConstruites) +
           " anonymise --json --temps-illimite 'Écrivez à jean.dupont@exemple.fr ou voyez https://exemple.org/page "
           "avant le 3 mars.'");
  // Output that failed to parse is no object, so the test stops here before it indexes into the
  // result.
  ASSERT_TRUE(r.is_object());
  bool courriel = false, url = false;
  for (const auto& z : r["remplacements"]) {
    if (z["texte"] == "jean.dupont@exemple.fr") {
      courriel = true;
      EXPECT_EQ(z["categorie"], 0);
      EXPECT_NE(z["substitut"], z["texte"]);
    } else if (z["texte"] == "https://exemple.org/page") {
      url = true;
      EXPECT_EQ(z["categorie"], 1);
      // Searching backwards from position 0 can match only at the start, so this asks that the
      // substitute still begin with the scheme.
      EXPECT_EQ(z["substitut"].get<std::string>().rfind("https://", 0), 0u);
    }
  }
  EXPECT_TRUE(courriel && url) << r.dump();
  const std::string anonyme = r["anonymise"];
  EXPECT_EQ(anonyme.find("jean.dupont"), std::string::npos) << anonyme;
  EXPECT_EQ(anonyme.find("exemple.org"), std::string::npos) << anonyme;
  EXPECT_EQ(anonyme.rfind("Écrivez à ", 0), 0u) << anonyme;
}

// Each zone's span in the line, in code points and UTF-16 units (an emoji
// before it counts one and two); a line that is not valid UTF-8 is reported
// and left, the others are anonymised.
TEST(AnonymiseHote, EtenduesEtLignesInvalides) {
  // In the second line, C3 opens a two-byte sequence but 28 does not continue it. The four bytes
  // of «abc » come first, hence the reported offset 4.
  const SortieHote s = LanceHoteAvecEntree("--donnees " + std::string(kDonneesConstruites) +
                                               " anonymise --json --temps-illimite -f /dev/stdin",
                                           "\xF0\x9F\x98\x80 Paul est venu.\nabc \xC3\x28 Paul\n  Marie dort.\n");
  EXPECT_EQ(s.code, 1);
  EXPECT_NE(s.erreurs.find("ligne 2 : UTF-8 invalide à l’octet 4"), std::string::npos) << s.erreurs;
  std::vector<nlohmann::json> lignes;
  std::istringstream sortie(s.sortie);
  for (std::string l; std::getline(sortie, l);) lignes.push_back(nlohmann::json::parse(l, nullptr, false));
  // The refused line still yields its own JSON object, which keeps the output index equal to the
  // input line index.
  ASSERT_EQ(lignes.size(), 3u) << s.sortie;
  const struct {
    std::size_t ligne;
    const char* texte;
    // Ends are exclusive. For «Paul», the emoji and the blank give 2 to 6 in code points, and 3 to
    // 7 in UTF-16 units, where the emoji takes two. The two blanks that open the third line are
    // kept and counted, so «Marie» starts at 2 in both.
    int debut, fin, debut16, fin16;
  } cas[] = {{0, "Paul", 2, 6, 3, 7}, {2, "Marie", 2, 7, 2, 7}};
  for (const auto& c : cas) {
    bool vu = false;
    for (const auto& z : lignes[c.ligne]["remplacements"])
      if (z["texte"] == c.texte) {
        vu = true;
        EXPECT_EQ(z["debut_texte"], c.debut);
        EXPECT_EQ(z["fin_texte"], c.fin);
        EXPECT_EQ(z["debut_utf16"], c.debut16);
        EXPECT_EQ(z["fin_utf16"], c.fin16);
      }
    EXPECT_TRUE(vu) << lignes[c.ligne].dump();
  }
  // Messages number lines from 1, this array from 0: entry 1 is the «ligne 2» of the error output.
  EXPECT_EQ(lignes[1]["octet"], 4);
  EXPECT_TRUE(lignes[1]["remplacements"].empty());
}

TEST(AnonymiseHote, SortesDesMots) {
  struct Cas {
    const char* phrase;
    const char* texte;
    int categorie;
    const char* substitut;  // a pattern of the substitute, or null
  };
  const Cas cas[] = {
      {"Le 3e jour, Paul est parti.", "3e", 2, "^[0-9]+e$"},
      {"Le 3e jour, Paul est parti.", "Paul", 6, "^[A-Z][a-z]+$"},
      // «1er» before the month it dates is not an ordinal of its own: the month is replaced.
      {"Nous sommes le 1er janvier.", "janvier", 9,
       "^(janvier|février|mars|avril|mai|juin|juillet|aout|septembre|octobre|novembre|décembre)$"},
      {"Le XXe siècle commence en 1901.", "1901", 3, "^[1-9][0-9]{3}$"},
  };
  for (const Cas& c : cas) {
    // The phrase goes between single quotes, so a new row holding a straight apostrophe would end
    // the argument early.
    const nlohmann::json r =
        Json("--donnees " + std::string(kDonneesConstruites) + " anonymise --json --temps-illimite '" + c.phrase + "'");
    bool vu = false;
    for (const auto& z : r["remplacements"])
      if (z["texte"] == c.texte) {
        vu = true;
        EXPECT_EQ(z["categorie"], c.categorie) << c.phrase;
        // The substitute is drawn by the host, so only its form is checked: «3e» must become
        // digits followed by «e», and «1901» another four-digit number without a leading zero.
        EXPECT_TRUE(std::regex_match(z["substitut"].get<std::string>(), std::regex(c.substitut))) << z.dump();
      }
    EXPECT_TRUE(vu) << c.phrase << " " << r.dump();
  }
}

TEST(GuideHote, ArticleEtErreurs) {
  const nlohmann::json a = Json("guide --json g_pdl01icone");
  EXPECT_EQ(a["numero"], 691);
  EXPECT_EQ(a["guide"], 1014);
  EXPECT_EQ(a["point_de_langue"], true);
  const nlohmann::json g = Json("guide --json");
  ASSERT_EQ(g.size(), 12u);
  EXPECT_EQ(g[0]["titre"], "Orthographe");
  // The two refusals differ in exit code: 1 for this argument, 2 for a number given after --arbre.
  EXPECT_EQ(LanceHote("guide 5", false).code, 1);
  EXPECT_EQ(LanceHote("guide --arbre 928", false).code, 2);
  const SortieHote arbre = LanceHote("guide --arbre", false);
  EXPECT_EQ(arbre.code, 0);
  // The leading line break pins the entry to the start of a line, with exactly four blanks of
  // indentation.
  EXPECT_NE(arbre.sortie.find("\n    1609 G_PDL84zPeriodInusitee"), std::string::npos);
}

}  // namespace
