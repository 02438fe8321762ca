// Look-ups of the structure by word number that go through the search or
// the encyclopedic and phonetic data.
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"

namespace rdico {

kdt::ChaineN RechercheDicoGrimoireFrancaisPrive::Structure::CategoriePourNoMot(std::uint32_t noMot) const {
  const kdt::ChaineN canonique = FormeCanoniquePourNoMot(noMot);
  if (canonique.EstNulle() || !prive_ || !prive_->Recherche()) return kdt::ChaineN();
  ListeFormesDico formes;
  prive_->Recherche()->DonneMots(canonique, OptionsRechercheDico(), formes);
  for (const auto& f : formes) {
    auto forme = std::dynamic_pointer_cast<InfoFormeDicoFrancais>(f);
    if (!forme || forme->NoMot != noMot) continue;
    kdt::ChaineN texte;
    return forme->DonneChaineDescription(texte, contexte_, forme->InfoMot->NoCateg, false, false, 2, true, false);
  }
  return kdt::ChaineN();
}

bool RechercheDicoGrimoireFrancaisPrive::Structure::InfosFiltresEncylopediques(
    std::uint32_t noMot, ListeInfoFiltreEncyclopedique& liste) const {
  kdt::TamponMemoire vue = blocFiltres_.Vue();
  if (!blocFiltres_.Cherche(vue, noMot, true)) return false;
  SerialiseListeInfoFiltreEncyclopedique::Lis(vue, liste);
  return true;
}

bool RechercheDicoGrimoireFrancaisPrive::Structure::InfosPhonetisationPourNoMotFlexions(
    std::uint32_t, std::uint16_t, const ListeFlexions&, const kdt::ChaineN&, std::vector<InfoPhonetisation>& infos,
    bool, bool) const {
  infos.clear();
  return false;
}

}  // namespace rdico
