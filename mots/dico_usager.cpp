#include "mots/dico_usager.h"

#include <algorithm>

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

std::uint16_t DicoUsagerFR::CategoriePourCategoriePerso(std::uint8_t c) {
  switch (c) {
    case 1: case 7: return 45;
    case 2: return 51;
    case 3: return 35;
    case 4: return 151;
    case 5: return 68;
    default: return 0;
  }
}

void DicoUsagerFR::DonneMots(const kdt::ChaineN& texte, const rdico::OptionsRechercheDico&,
                             std::vector<rdico::ResultatDicoPerso>& resultats) const {
  resultats.clear();
  for (std::size_t i = 0; i < texte.Longueur() && i < 0xFFFF; ++i) {
    if (!EstDebutDeMot(texte, i)) continue;
    std::vector<rdico::ResultatDicoPerso> ici;
    for (const Entree& e : entrees_) {
      std::vector<kdt::ChaineN> graphies = {e.canonique};
      graphies.insert(graphies.end(), e.formes.begin(), e.formes.end());
      for (const kdt::ChaineN& g : graphies)
        if (CorrespondA(texte, i, g) && EstFinDeMot(texte, i + g.Longueur()))
          ici.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + g.Longueur()), g, e.noMot});
    }
    std::stable_sort(ici.begin(), ici.end(), [](const auto& a, const auto& b) { return a.fin > b.fin; });
    resultats.insert(resultats.end(), ici.begin(), ici.end());
  }
}

bool DicoUsagerFR::DonneFormeCanonique(std::int32_t noMot, rdico::FormeCanoniqueDicoPerso& sortie) const {
  for (const Entree& e : entrees_)
    if (e.noMot == noMot && noMot != 0) {
      sortie = {e.canonique, e.categoriePerso, CategoriePourCategoriePerso(e.categoriePerso), false};
      return true;
    }
  return false;
}
