// Searches of the main dictionary by word number: reverse translations,
// summaries and variant spellings.
#include "dico/formes/graphies_flexion.h"
#include "dico/recherche/index_locutions.h"
#include "dico/recherche/resumes_dicos_fr.h"
#include "dico/recherche/traductions.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "verbule/interface_analex.h"

namespace rdico {

void RechercheDicoGrimoireFrancais::DonneMotsAyantCommeTraduction(const std::pair<kdt::ChaineN, std::uint32_t>&,
                                                                  std::vector<ResultatAyantCommeTraduction>&,
                                                                  DelegueInterruptionRecherche*) const {
  // The free lexicon has no translations and the module no other-language
  // dictionary: a source word of another dictionary has no French words.
}

kdt::ChaineN RechercheDicoGrimoireFrancais::DonneResume(int, const InterfaceAnalex& analex, std::uint32_t noMot,
                                                        ResumesDicos::eTypeDictionnaire type, bool drapeau,
                                                        std::uint16_t valeur) const {
  // A locution's summary is its definition's text: the lexicon has no
  // definitions.
  if (prive_ && prive_->DonneStructure().DonneIndexLocutions().InfoLocutionPourNo(noMot, nullptr))
    return kdt::ChaineN("");
  return DonneGestionnaireResumesFR()->DonneResumePourNoMot(&analex.DonneContextePerso(), noMot, type, drapeau, valeur);
}

bool RechercheDicoGrimoireFrancais::DonneResumes(int, const InterfaceAnalex& analex, std::uint32_t noMot,
                                                 std::vector<ResumesDicos::Resume>* resumes, bool drapeau) const {
  return DonneGestionnaireResumesFR()->DonneResumesPourNoMot(&analex.DonneContextePerso(), noMot, resumes, drapeau);
}

kdt::ChaineN RechercheDicoGrimoireFrancais::DonneVariante(std::uint32_t noMot, std::uint8_t variante) const {
  const SourceGraphiesFlexion* source = DonneSourceGraphiesFlexion();
  if (!prive_ || !source) return kdt::ChaineN();
  ListePairesGraphies paires;
  if (!source->DonneFlexionsPourNoMotNoVar(noMot, variante, 0, paires) || paires.empty()) return kdt::ChaineN();
  return prive_->DonneStructure().DonneFormePourNo(paires.front().NoForme);
}

}  // namespace rdico
