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

}  // namespace

void ChercheGraphiesDansTexte(const kdt::ChaineN& texte, const std::vector<GraphieDicoPerso>& graphies,
                              std::vector<ResultatDicoPerso>& resultats) {
  resultats.clear();
  for (std::size_t i = 0; i < texte.Longueur() && i < 0xFFFF; ++i) {
    if (!EstDebutDeMot(texte, i)) continue;
    const std::size_t premier = resultats.size();
    for (const GraphieDicoPerso& g : graphies)
      if (CorrespondA(texte, i, g.graphie) && EstFinDeMot(texte, i + g.graphie.Longueur()))
        resultats.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + g.graphie.Longueur()),
                             g.graphie, g.noMot, g.types});
    std::stable_sort(resultats.begin() + static_cast<std::ptrdiff_t>(premier), resultats.end(),
                     [](const auto& a, const auto& b) { return a.fin > b.fin; });
  }
}

}  // namespace rdico
