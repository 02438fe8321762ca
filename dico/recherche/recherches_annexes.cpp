// Searches of the main dictionary by word number: reverse translations and
// variant spellings.
#include "dico/formes/graphies_flexion.h"
#include "dico/recherche/traductions.h"
#include "dico/recherche_dico_grimoire_francais.h"

namespace rdico {

void RechercheDicoGrimoireFrancais::DonneMotsAyantCommeTraduction(const std::pair<kdt::ChaineN, std::uint32_t>&,
                                                                  std::vector<ResultatAyantCommeTraduction>&,
                                                                  DelegueInterruptionRecherche*) const {
  // The free lexicon has no translations and the module no other-language
  // dictionary: a source word of another dictionary has no French words.
}

kdt::ChaineN RechercheDicoGrimoireFrancais::DonneVariante(std::uint32_t noMot, std::uint8_t variante) const {
  const SourceGraphiesFlexion* source = DonneSourceGraphiesFlexion();
  if (!prive_ || !source) return kdt::ChaineN();
  ListePairesGraphies paires;
  if (!source->DonneFlexionsPourNoMotNoVar(noMot, variante, 0, paires) || paires.empty()) return kdt::ChaineN();
  return prive_->DonneStructure().DonneFormePourNo(paires.front().NoForme);
}

}  // namespace rdico
