// The French side of the glossary search: French form records for the
// glossary entries, French canonical forms and the French spelling-recovery
// callback. Made by VerbuleFR::CreeRechercheDicoGlossaire, owned by the
// caller; stateless, any thread.
#pragma once

#include "verbule/recherche_glossaire.h"

namespace rdico {

class RechercheDicoGlossairePourLangueFR : public RechercheDicoGlossairePourLangue {
 public:
  // The module's personal-dictionary form of the canonical form for the
  // item's spelling, with the item's error count and end.
  std::shared_ptr<InfoFormeDico> CreeInfoFormePourEntree(const InfoFormeCanoniqueDicoPerso*& canonique,
                                                         const kdt::AutomateAcycliqueMin::_Forme& trouve) override;
  std::shared_ptr<InfoFormeDico> CreeInfoFormePourChaine(const kdt::ChaineN& forme) override;
  std::shared_ptr<InfoFormeCanoniqueDicoPerso> CreeInfoFormeCanonique() override;
  kdt::RecuperationForme DonneRecuperationForme() override;
};

}  // namespace rdico
