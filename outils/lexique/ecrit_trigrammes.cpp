/*
 * Slides a three-letter window over every lowercased spelling to collect the followers of each
 * letter pair, then serializes that map into a memory buffer and writes it out in one call.
 */
#include <algorithm>

#include "dico/donnees_annexes/donnees_trigrammes.h"
#include "dico/huffman/codes_huffman.h"
#include "kdt/fichiers.h"
#include "outils/lexique/ecrits_articles.h"

namespace lexique {

std::map<std::u16string, std::u16string> SuitesTrigrammes(const Compilateur& c) {
  const kdt::TableCodesCaracteres& alphabet = CodeHuffmanUniChaineTrigramme::Partagee()->TableCodes();
  auto connue = [&alphabet](char16_t x) { return alphabet.Trouve(static_cast<std::uint16_t>(x)) != nullptr; };
  std::map<std::u16string, std::u16string> suites;
  for (const auto& m : c.Mots())
    for (const auto& fo : m.formes) {
      std::u16string g = Minuscules(VersU16(fo.graphie));
      // p is the window's last letter, so spellings under three letters add nothing; «merci» gives
      // me→r, er→c, rc→i if the alphabet knows them all.
      for (std::size_t p = 2; p < g.size(); ++p) {
        // An unknown letter drops each window holding it, so letters on either side are never
        // joined into a pair.
        if (!connue(g[p - 2]) || !connue(g[p - 1]) || !connue(g[p])) continue;
        std::u16string& s = suites[g.substr(p - 2, 2)];
        if (s.find(g[p]) == std::u16string::npos) s += g[p];
      }
    }
  // Followers were appended in the order met; sorting makes them independent of word order.
  for (auto& [paire, lettres] : suites) std::sort(lettres.begin(), lettres.end());
  return suites;
}

void EcritTableTrigrammes(const Compilateur& c, const std::string& chemin) {
  kdt::TamponEcriture t;
  DonneesTrigrammeProximitayFR::Ecris(SuitesTrigrammes(c), t);
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin), t.Octets().data(), t.Taille());
}

}  // namespace lexique
