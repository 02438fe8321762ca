// verbule analyse --json on the built dictionary: verbs take their subject,
// object and attribute by co-occurrence, and show their co-occurrence state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "lance_hote.h"

namespace {

const nlohmann::json* Lien(const nlohmann::json& n, int relation) {
  for (const auto& l : n["liens"])
    if (l["relation"] == relation && l.contains("noeud")) return &l["noeud"];
  return nullptr;
}

nlohmann::json Arbre(const std::string& phrase) {
  const auto r = LanceHote("analyse --json \"" + phrase + "\"", false);
  EXPECT_EQ(r.code, 0) << r.sortie;
  return nlohmann::json::parse(r.sortie)["arbre"];
}

std::string Forme(const nlohmann::json* n) { return n && !(*n)["mot"].is_null() ? (*n)["mot"]["forme"] : ""; }

TEST(AnalyseCoocs, LeVerbePrendSujetObjetEtAttribut) {
  const nlohmann::json mange = Arbre("le chat mange la souris");
  ASSERT_EQ(mange["mot"]["forme"], "mange") << mange.dump();
  EXPECT_EQ(Forme(Lien(mange, 295)), "chat");
  EXPECT_EQ(Forme(Lien(mange, 81)), "souris");
  // The state of the root: subject (kind 0) and object (kind 1) found.
  ASSERT_FALSE(mange["coocs"].is_null());
  EXPECT_EQ(mange["coocs"]["trouves"].get<int>() & 3, 3);
  EXPECT_NE(mange["coocs"]["satisfaites"].get<std::uint64_t>(), 0u);

  const nlohmann::json dort = Arbre("il dort");
  ASSERT_EQ(dort["mot"]["forme"], "dort") << dort.dump();
  EXPECT_EQ(Forme(Lien(dort, 295)), "il");
  EXPECT_EQ(Lien(dort, 81), nullptr);
  EXPECT_EQ(dort["coocs"]["trouves"], 1);

  const nlohmann::json est = Arbre("elle est contente");
  ASSERT_EQ(est["mot"]["forme"], "est") << est.dump();
  EXPECT_EQ(Forme(Lien(est, 295)), "elle");
  EXPECT_EQ(Forme(Lien(est, 50)), "contente");
}

// Some node headed by `tete` has a link of the relation.
bool ALien(const nlohmann::json& n, const std::string& tete, int relation) {
  for (const auto& l : n["liens"]) {
    if (!l.contains("noeud")) continue;
    if (!n["mot"].is_null() && n["mot"]["forme"] == tete && l["relation"] == relation) return true;
    if (ALien(l["noeud"], tete, relation)) return true;
  }
  return false;
}

TEST(AnalyseCoocs, UnIntransitifNePrendPasDObjet) {
  // «dormir» has no direct-object construction: «dort» takes no object
  // (the parser may read a transitive verb there instead).
  const nlohmann::json n = Arbre("il dort le lit");
  EXPECT_FALSE(ALien(n, "dort", 81)) << n.dump();
}

// The node headed by the word form `tete` somewhere in the tree, or null.
const nlohmann::json* NoeudDe(const nlohmann::json& n, const std::string& tete) {
  if (!n["mot"].is_null() && n["mot"]["forme"] == tete) return &n;
  for (const auto& l : n["liens"])
    if (l.contains("noeud"))
      if (const nlohmann::json* t = NoeudDe(l["noeud"], tete)) return t;
  return nullptr;
}

struct Rattachement {
  const char* phrase;
  const char* tete;
  int relation;
  const char* dependant;
};

// Subjects before the verb, clitic objects and pronouns, direct objects after it.
TEST(AnalyseCoocs, PhrasesCourantes) {
  const Rattachement cas[] = {
      {"le chat mange la souris", "mange", 295, "chat"},
      {"le chat mange la souris", "mange", 81, "souris"},
      {"il dort", "dort", 295, "il"},
      {"elle est contente", "est", 50, "contente"},
      {"Pierre le voit", "voit", 295, "Pierre"},
      {"Pierre le voit", "voit", 81, "le"},
      {"il le voit", "voit", 295, "il"},
      {"il le voit", "voit", 81, "le"},
      {"il me voit", "voit", 81, "me"},
      {"Pierre dort", "dort", 295, "Pierre"},
      {"je lui parle", "parle", 295, "je"},
  };
  for (const Rattachement& r : cas) {
    const nlohmann::json arbre = Arbre(r.phrase);
    const nlohmann::json* tete = NoeudDe(arbre, r.tete);
    ASSERT_NE(tete, nullptr) << r.phrase << "\n" << arbre.dump();
    EXPECT_EQ(Forme(Lien(*tete, r.relation)), r.dependant) << r.phrase << " relation " << r.relation << "\n"
                                                            << arbre.dump();
  }
}

}  // namespace
