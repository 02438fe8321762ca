/*
 * Joins a tab-separated list of keys and spellings to the lexicon's words, giving one group of
 * (word, inflection) pairs per key. The groups are serialized in memory before the file is
 * written, so a list that cannot be opened throws before any output starts.
 */
#include <fstream>
#include <unordered_map>

#include "kdt/fichiers.h"
#include "outils/lexique/ecrits_articles.h"

namespace lexique {

std::vector<std::vector<Homophone>> GroupesHomophones(const Compilateur& c, const std::string& homophonesLexique) {
  // Every (word, inflection) of each spelling.
  std::unordered_map<std::string, std::vector<Homophone>> parGraphie;
  for (const auto& m : c.Mots())
    for (const auto& fo : m.formes) {
      auto& liste = parGraphie[fo.graphie];
      if (fo.flexions.empty()) liste.push_back({m.no, 0});
      for (const auto& x : fo.flexions) liste.push_back({m.no, x.no});
    }
  std::ifstream in(homophonesLexique, std::ios::binary);
  if (!in) throw ErreurLexique("fichier introuvable : " + homophonesLexique);
  std::vector<std::vector<Homophone>> groupes;
  std::unordered_map<std::string, std::size_t> indiceDe;
  std::string ligne;
  while (std::getline(in, ligne)) {
    auto tab = ligne.find('\t');
    if (tab == std::string::npos) continue;
    // A key's first line takes the next index, and its later lines, adjacent or not, find that
    // same one.
    auto [g, nouveau] = indiceDe.emplace(ligne.substr(0, tab), groupes.size());
    if (nouveau) groupes.emplace_back();
    auto it = parGraphie.find(ligne.substr(tab + 1));
    if (it != parGraphie.end())
      groupes[g->second].insert(groupes[g->second].end(), it->second.begin(), it->second.end());
  }
  // Keys with no known spelling leave empty groups. Removing them inside the loop would shift the
  // indices held in indiceDe.
  std::erase_if(groupes, [](const auto& g) { return g.empty(); });
  return groupes;
}

void EcritDonneesHomophones(const Compilateur& c, const std::string& homophonesLexique, const std::string& chemin) {
  kdt::TamponEcriture t;
  DonneesHomophones::Ecris(GroupesHomophones(c, homophonesLexique), t);
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin), t.Octets().data(), t.Taille());
}

}  // namespace lexique
