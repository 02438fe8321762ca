// verbule on the built dictionary: numbers written in words are built as one
// number tree (multiplier 202, added number 16, «et» 166) from the values of
// their numeral words; the hyphens of the rectified spelling are asked for
// under that setting only, those of the traditional spelling refused from
// one hundred on under that one; the first word of a number is never checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "analyse_phrases_hote.h"

namespace {

TEST(NombresEnLettres, ArbreDuNombre) {
  const std::vector<CasLien> cas = {
      {"Il a deux cents euros.", "cents", 202, "deux"},
      {"Il a deux cents euros.", "euros", 199, "cents"},
      {"Il a trois cent deux euros.", "cent", 202, "trois"},
      {"Il a trois cent deux euros.", "cent", 16, "deux"},
      {"Il a vingt et un ans.", "vingt", 16, "un"},
      {"Le film commence à vingt heures trente.", "heures", 175, "trente"},
  };
  VerifieLiens(cas, "nombres_en_lettres", true);
}

// The hyphen findings of each paragraph under a spelling setting: the typed
// text of each finding.
std::vector<std::vector<std::string>> TraitsDUnion(const std::vector<std::string>& paragraphes, int choix) {
  const auto fichier = std::filesystem::temp_directory_path() / ("nombres_" + std::to_string(getpid()) + ".txt");
  {
    std::ofstream f(fichier);
    for (const std::string& p : paragraphes) f << p << "\n";
  }
  const SortieHote s =
      LanceHote(std::string("--donnees ") + kDonneesConstruites +
                    " corrige --json --temps-illimite --mets reglages.rectification.choixRectificationOrthographe=" +
                    std::to_string(choix) + " -f " + fichier.string(),
                false);
  std::filesystem::remove(fichier);
  EXPECT_EQ(s.code, 0) << s.sortie;
  std::vector<std::vector<std::string>> r;
  std::istringstream lignes(s.sortie);
  for (std::string ligne; std::getline(lignes, ligne);) {
    if (ligne.empty()) continue;
    r.emplace_back();
    const nlohmann::json paragraphe = nlohmann::json::parse(ligne);
    for (const auto& d : paragraphe["detections"]) {
      const std::string nom = d["nom"];
      if (nom.starts_with("TDU")) r.back().push_back(nom + " " + d["texte"].get<std::string>());
    }
  }
  return r;
}

TEST(NombresEnLettres, TraitsDUnionSelonLaGraphie) {
  const std::vector<std::string> paragraphes = {
      "Il a vingt-et-un ans.", "Il a trente et un ans.", "Il a deux-cents euros.",
      "Il a deux cents euros.", "Il a trois cent deux euros.",
  };
  const std::vector<std::string> aucune;
  const std::string requis = "TDURequis_DansNombre_Reforme ";
  // 2: both spellings accepted (numbers without spelling marks pass).
  EXPECT_EQ(TraitsDUnion(paragraphes, 2), std::vector<std::vector<std::string>>(paragraphes.size(), aucune));
  // 0: traditional spelling imposed, no hyphen from one hundred on («vingt-et-un» is one word of the lexicon).
  const std::vector<std::vector<std::string>> traditionnelle = {
      {}, {}, {"TDUDeTrop_NombresPasInferieursA100 deux-cents"}, {}, {}};
  EXPECT_EQ(TraitsDUnion(paragraphes, 0), traditionnelle);
  // 1: rectified spelling imposed, every join hyphenated.
  const std::vector<std::vector<std::string>> attendu = {
      {},
      {requis + "trente et", requis + "et un"},
      {},
      {requis + "deux cents"},
      {requis + "trois cent", requis + "cent deux"},
  };
  EXPECT_EQ(TraitsDUnion(paragraphes, 1), attendu);
}

}  // namespace

// Correct sentences with numbers written in words: no finding, no fallback
// (without the numerals' values, «mil» among them, the last four fell back and «cent un
// invités» got a false «uns»).
TEST(NombresEnLettres, PhrasesCorrectes) {
  const std::vector<std::string> phrases = {
      "Il y a deux cents personnes dans la salle.",
      "Il y avait cent un invités.",
      "Il est né en mille neuf cent quatre-vingt-dix.",
      "Le billet coûte deux cent cinquante euros.",
      "Elle est née le quatorze juillet mil neuf cent quatre-vingt-dix.",
  };
  const std::vector<nlohmann::json> r = CorrigeParagraphesEnJSON(phrases);
  ASSERT_EQ(r.size(), phrases.size());
  for (std::size_t i = 0; i < r.size(); ++i) {
    EXPECT_TRUE(r[i]["detections"].empty()) << phrases[i] << "\n" << r[i].dump();
    EXPECT_TRUE(r[i]["intervalles_echec"].empty()) << phrases[i];
  }
}
