/*
 * Searches a text for a list of spellings by trying them at word starts, comparing lower-cased
 * characters and requiring a word end after the last one. TrieGraphiesDicoPerso orders the list by
 * lower-cased first character. A caller that passes `triees` must have sorted the list that way,
 * because the search then narrows it by binary search on the same key. Nothing is kept between
 * calls: the answers go to the caller's vector.
 */
#include "verbule/dico_perso.h"

#include <algorithm>

namespace rdico {

namespace {

bool EstDebutDeMot(const kdt::ChaineN& t, std::size_t i) {
  return i == 0 || kdt::UniCaractere::EstSeparateurDeMots(t[i - 1]) || kdt::UniCaractere::EstApostrophe(t[i - 1]);
}

bool EstFinDeMot(const kdt::ChaineN& t, std::size_t i) {
  return i >= t.Longueur() || kdt::UniCaractere::EstSeparateurDeMots(t[i]) || kdt::UniCaractere::EstApostrophe(t[i]);
}

bool CorrespondA(const kdt::ChaineN& t, std::size_t debut, const kdt::ChaineN& forme) {
  if (forme.EstVide() || debut + forme.Longueur() > t.Longueur()) return false;
  for (std::size_t k = 0; k < forme.Longueur(); ++k)
    if (kdt::UniCaractere::Minuscule(t[debut + k]) != kdt::UniCaractere::Minuscule(forme[k])) return false;
  return true;
}

char16_t Initiale(const kdt::ChaineN& t) { return kdt::UniCaractere::Minuscule(t[0]); }

}  // namespace

void TrieGraphiesDicoPerso(std::vector<GraphieDicoPerso>& graphies) {
  // Stability keeps spellings of one initial in their original order, so a sorted search tries
  // them in the same order as a full one.
  std::stable_sort(graphies.begin(), graphies.end(),
                   [](const auto& a, const auto& b) { return Initiale(a.graphie) < Initiale(b.graphie); });
}

void ChercheGraphiesDansTexte(const kdt::ChaineN& texte, const std::vector<GraphieDicoPerso>& graphies,
                              std::vector<ResultatDicoPerso>& resultats, bool triees) {
  resultats.clear();
  // The start offset is stored on 16 bits, so the scan stops before 0xFFFF.
  for (std::size_t i = 0; i < texte.Longueur() && i < 0xFFFF; ++i) {
    if (!EstDebutDeMot(texte, i)) continue;
    const std::size_t premier = resultats.size();
    auto debut = graphies.begin(), fin = graphies.end();
    if (triees) {
      const char16_t c = kdt::UniCaractere::Minuscule(texte[i]);
      debut = std::lower_bound(graphies.begin(), graphies.end(), c,
                               [](const GraphieDicoPerso& g, char16_t x) { return Initiale(g.graphie) < x; });
      fin = std::upper_bound(debut, graphies.end(), c,
                             [](char16_t x, const GraphieDicoPerso& g) { return x < Initiale(g.graphie); });
    }
    for (auto it = debut; it != fin; ++it)
      if (const GraphieDicoPerso& g = *it;
          CorrespondA(texte, i, g.graphie) && EstFinDeMot(texte, i + g.graphie.Longueur()))
        resultats.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + g.graphie.Longueur()),
                             g.graphie, g.noMot, g.types});
    // Sorting from `premier` leaves the answers of earlier starts in place. With «pomme» and
    // «pomme de terre», position 0 gives ends 5 and 14, reordered as 14 then 5; equal ends keep
    // the list's order.
    std::stable_sort(resultats.begin() + static_cast<std::ptrdiff_t>(premier), resultats.end(),
                     [](const auto& a, const auto& b) { return a.fin > b.fin; });
  }
}

}  // namespace rdico
