// verbule analyse on real sentences and the built dictionary, run as a user
// runs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "commun/chemins_test.h"
#include "lance_hote.h"

namespace {

std::string Lance(const std::string& arguments, int& code) {
  SortieHote r = LanceHote(std::string("--donnees ") + kDonneesConstruites + " analyse " + arguments);
  code = r.code;
  return std::move(r.sortie);
}

TEST(CommandeAnalyse, PhrasesReellesToujoursUnArbre) {
  const char* phrases[] = {
      "Le chat dort.",
      "Les enfants mangent des pommes rouges dans le jardin de leur grand-mère.",
      "Qu'est-ce que tu veux dire par là ?",
      "Il faut qu'il vienne demain, sinon nous partirons sans lui.",
      "« Bonjour », dit-elle en souriant ; puis elle s'en alla (sans un mot).",
      "Ce sont 12,5 % des 3 000 habitants qui ont voté le 14 juillet 2023.",
  };
  const std::string fichier = testing::TempDir() + "/phrases-analyse.txt";
  {
    std::ofstream f(fichier);
    for (const char* p : phrases) f << p << "\n";
  }
  int code = -1;
  const std::string premiere = Lance("--json --temps-illimite --fichier " + fichier, code);
  ASSERT_EQ(code, 0) << premiere;
  std::istringstream lignes(premiere);
  int segments = 0;
  for (std::string ligne; std::getline(lignes, ligne);) {
    const auto j = nlohmann::json::parse(ligne);
    ++segments;
    ASSERT_TRUE(j["arbre"].is_object()) << ligne;
    EXPECT_EQ(j["arbre"]["debut"], j["debut"]) << ligne;
    EXPECT_EQ(j["arbre"]["fin"], j["fin"]) << ligne;
    for (const auto& l : j["arbre"]["liens"]) EXPECT_TRUE(l.contains("relation")) << ligne;
  }
  // The semicolon ends a segment: the fifth sentence is two.
  EXPECT_EQ(segments, 7);
  // The same input gives the same trees.
  EXPECT_EQ(Lance("--json --temps-illimite --fichier " + fichier, code), premiere);
  // The text form, on one sentence.
  const std::string texte = Lance("\"Le chat dort.\"", code);
  EXPECT_EQ(code, 0) << texte;
  EXPECT_NE(texte.find("étape de relance"), std::string::npos) << texte;
  EXPECT_NE(texte.find("relation "), std::string::npos) << texte;
}

// The features the evaluation settles show on the nodes: «souris» (either
// gender and number in the dictionary) takes them from its determiner.
TEST(CommandeAnalyse, TraitsFixesSurLesNoeuds) {
  struct Cas {
    const char* phrase;
    const char* forme;
    int genre, nombre;
  };
  const Cas cas[] = {{"La souris dort.", "souris", 2, 1}, {"Les souris dorment.", "souris", 3, 2}};
  for (const Cas& k : cas) {
    int code = -1;
    const std::string sortie = Lance(std::string("--json --temps-illimite \"") + k.phrase + "\"", code);
    ASSERT_EQ(code, 0) << sortie;
    const auto j = nlohmann::json::parse(sortie.substr(0, sortie.find('\n')));
    // The node of the word, searched through the links.
    std::function<const nlohmann::json*(const nlohmann::json&)> cherche = [&](const nlohmann::json& n) {
      if (!n["mot"].is_null() && n["mot"]["forme"] == k.forme) return &n;
      for (const auto& l : n["liens"])
        if (l.contains("noeud"))
          if (const nlohmann::json* t = cherche(l["noeud"])) return t;
      return static_cast<const nlohmann::json*>(nullptr);
    };
    const nlohmann::json* n = cherche(j["arbre"]);
    ASSERT_NE(n, nullptr) << sortie;
    EXPECT_EQ((*n)["traits"]["genre"], k.genre) << k.phrase;
    EXPECT_EQ((*n)["traits"]["nombre"], k.nombre) << k.phrase;
  }
}

TEST(CommandeAnalyse, ErreursClaires) {
  int code = -1;
  std::string s = Lance("", code);
  EXPECT_EQ(code, 2);
  EXPECT_NE(s.find("usage"), std::string::npos);
  s = Lance("--fichier /chemin/absent", code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(s.find("fichier illisible"), std::string::npos) << s;
}

}  // namespace
