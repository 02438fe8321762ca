// Runs `verbule analyse --json` on sentences written to a file, one a line,
// for the command-line tests that look at the chosen trees.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commun/apostrophes_essai.h"
#include "lance_hote.h"

struct AnalysesHote {
  SortieHote hote;                       // the host's exit code and output
  std::vector<nlohmann::json> segments;  // one object per text written: its segments in "membres" when several
};

// `options`: further options of the command (such as "--vetos").
inline AnalysesHote AnalysePhrasesEnJson(const std::vector<std::string>& phrases, const std::string& nom,
                                         const std::string& options = "") {
  const auto fichier = std::filesystem::temp_directory_path() / (nom + "_" + std::to_string(getpid()) + ".txt");
  {
    std::ofstream f(fichier);
    for (const std::string& p : phrases) f << p << "\n";
  }
  AnalysesHote r{LanceHote("analyse --json " + options + (options.empty() ? "" : " ") + "--fichier " + fichier.string(), false), {}};
  std::filesystem::remove(fichier);
  if (r.hote.code != 0) return r;
  // The command writes one object per segment, a text's sentences one after
  // the other (positions rising): the segments of one text are gathered
  // under a root without word whose links hold their trees, fallback when
  // one of them is.
  std::istringstream lignes(r.hote.sortie);
  int debutPrecedent = -1;
  for (std::string ligne; std::getline(lignes, ligne);) {
    nlohmann::json s = nlohmann::json::parse(ligne);
    const int debut = s["debut"].get<int>();
    if (r.segments.empty() || debut <= debutPrecedent) {
      if (r.segments.size() == phrases.size()) break;
      r.segments.push_back(std::move(s));
    } else {
      nlohmann::json& g = r.segments.back();
      if (!g.contains("membres")) {
        nlohmann::json premier = g;
        g["membres"] = nlohmann::json::array({premier});
        g["arbre"] = {{"mot", nullptr}, {"liens", nlohmann::json::array({{{"relation", -1}, {"noeud", premier["arbre"]}}})}};
      }
      g["membres"].push_back(s);
      g["arbre"]["liens"].push_back({{"relation", -1}, {"noeud", s["arbre"]}});
      g["secours"] = g["secours"].get<bool>() || s["secours"].get<bool>();
      g["fin"] = s["fin"];
    }
    debutPrecedent = debut;
  }
  return r;
}

// Some node headed by `tete` has a link of the relation to a node headed by
// `dependant` (forms as typed).
inline bool ALien(const nlohmann::json& n, const std::string& tete, int relation, const std::string& dependant) {
  for (const auto& l : n["liens"]) {
    if (!l.contains("noeud")) continue;
    const auto& d = l["noeud"];
    if (!n["mot"].is_null() && essai::MemeTexte(n["mot"]["forme"], tete) && l["relation"] == relation &&
        !d["mot"].is_null() && essai::MemeTexte(d["mot"]["forme"], dependant))
      return true;
    if (ALien(d, tete, relation, dependant)) return true;
  }
  return false;
}

// Some link of the relation reaches a node headed by `dependant`.
inline bool ALienVers(const nlohmann::json& n, int relation, const std::string& dependant) {
  for (const auto& l : n["liens"]) {
    if (!l.contains("noeud")) continue;
    const auto& d = l["noeud"];
    if (l["relation"] == relation && !d["mot"].is_null() && essai::MemeTexte(d["mot"]["forme"], dependant)) return true;
    if (ALienVers(d, relation, dependant)) return true;
  }
  return false;
}

// One expected link: in the tree of `phrase`, a node headed by `tete` links a
// node headed by `dependant` under the relation; with a null `tete`, no link
// of the relation reaches such a node.
struct CasLien {
  const char* phrase;
  const char* tete;
  int relation;
  const char* dependant;
};

// Checks one case on the segment `j` of its phrase; with `complet`, also that
// the phrase does not end in the fallback tree.
inline void VerifieLien(const nlohmann::json& j, const CasLien& c, bool complet) {
  ASSERT_FALSE(j["arbre"].is_null()) << c.phrase;
  if (complet) {
    EXPECT_FALSE(j["secours"].get<bool>()) << c.phrase;
  }
  if (c.tete)
    EXPECT_TRUE(ALien(j["arbre"], c.tete, c.relation, c.dependant)) << c.phrase << "\n" << j["arbre"].dump();
  else
    EXPECT_FALSE(ALienVers(j["arbre"], c.relation, c.dependant)) << c.phrase << "\n" << j["arbre"].dump();
}

// Parses every phrase in one host run and checks each case; with `complets`,
// also that no phrase ends in the fallback tree.
inline void VerifieLiens(const std::vector<CasLien>& cas, const std::string& nom, bool complets = false) {
  std::vector<std::string> phrases;
  for (const CasLien& c : cas) phrases.push_back(c.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, nom);
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) VerifieLien(r.segments[i], cas[i], complets);
}

// One sentence: a link of its chosen tree (see VerifieLien), the tree's
// weight and the parse stage it was found at.
struct CasArbre {
  CasLien lien;
  int poids, etape;
};

// Parses every phrase in one host run; each must end in a complete tree of
// the link, weight and stage given.
inline void VerifieArbres(const std::vector<CasArbre>& cas, const std::string& nom) {
  std::vector<std::string> phrases;
  for (const CasArbre& c : cas) phrases.push_back(c.lien.phrase);
  const auto r = AnalysePhrasesEnJson(phrases, nom);
  ASSERT_EQ(r.hote.code, 0) << r.hote.sortie;
  ASSERT_EQ(r.segments.size(), cas.size());
  for (std::size_t i = 0; i < cas.size(); ++i) {
    VerifieLien(r.segments[i], cas[i].lien, true);
    EXPECT_EQ(r.segments[i]["arbre"]["poids"], cas[i].poids) << cas[i].lien.phrase;
    EXPECT_EQ(r.segments[i]["etape"], cas[i].etape) << cas[i].lien.phrase;
  }
}
