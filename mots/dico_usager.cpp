#include "mots/dico_usager.h"

std::uint16_t DicoUsagerFR::CategoriePourCategoriePerso(std::uint8_t c) {
  switch (c) {
    case 1:
    case 7:
      return 45;
    case 2:
      return 51;
    case 3:
      return 35;
    case 4:
      return 151;
    case 5:
      return 68;
    default:
      return 0;
  }
}

void DicoUsagerFR::DonneMots(const kdt::ChaineN& texte, const rdico::OptionsRechercheDico&,
                             std::vector<rdico::ResultatDicoPerso>& resultats) const {
  std::vector<rdico::GraphieDicoPerso> graphies;
  for (const Entree& e : entrees_) {
    graphies.push_back({e.canonique, e.noMot, {}});
    for (const kdt::ChaineN& g : e.formes) graphies.push_back({g, e.noMot, {}});
  }
  rdico::ChercheGraphiesDansTexte(texte, graphies, resultats);
}

bool DicoUsagerFR::DonneFormeCanonique(std::int32_t noMot, rdico::FormeCanoniqueDicoPerso& sortie) const {
  for (const Entree& e : entrees_)
    if (e.noMot == noMot && noMot != 0) {
      sortie = rdico::FormeCanoniqueDicoPerso{};
      sortie.texte = e.canonique;
      sortie.categoriePerso = e.categoriePerso;
      sortie.categorie = CategoriePourCategoriePerso(e.categoriePerso);
      return true;
    }
  return false;
}
