// Runs `verbule analyse --json` on sentences written to a file, one a line,
// for the command-line tests that look at the chosen trees.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "lance_hote.h"

struct AnalysesHote {
  SortieHote hote;                       // the host's exit code and output
  std::vector<nlohmann::json> segments;  // one parsed object per output line
};

inline AnalysesHote AnalysePhrasesEnJson(const std::vector<std::string>& phrases, const std::string& nom) {
  const auto fichier = std::filesystem::temp_directory_path() / (nom + "_" + std::to_string(getpid()) + ".txt");
  {
    std::ofstream f(fichier);
    for (const std::string& p : phrases) f << p << "\n";
  }
  AnalysesHote r{LanceHote("analyse --json --fichier " + fichier.string(), false), {}};
  std::filesystem::remove(fichier);
  if (r.hote.code != 0) return r;
  std::istringstream lignes(r.hote.sortie);
  for (std::string ligne; std::getline(lignes, ligne) && r.segments.size() < phrases.size();)
    r.segments.push_back(nlohmann::json::parse(ligne));
  return r;
}

// Some node headed by `tete` has a link of the relation to a node headed by
// `dependant` (forms as typed).
inline bool ALien(const nlohmann::json& n, const std::string& tete, int relation, const std::string& dependant) {
  for (const auto& l : n["liens"]) {
    if (!l.contains("noeud")) continue;
    const auto& d = l["noeud"];
    if (!n["mot"].is_null() && n["mot"]["forme"] == tete && l["relation"] == relation && !d["mot"].is_null() &&
        d["mot"]["forme"] == dependant)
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
    if (l["relation"] == relation && !d["mot"].is_null() && d["mot"]["forme"] == dependant) return true;
    if (ALienVers(d, relation, dependant)) return true;
  }
  return false;
}
