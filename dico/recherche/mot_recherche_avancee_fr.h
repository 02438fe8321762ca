// The French result word of the advanced search: the answers that the
// framework's result word asks of the language while it fills itself from a
// French form record (category shown, gender and number, domains, language
// levels, rectification, category class).
//
// Made by InfoFormeDicoFrancais::CreeMotRechercheAvancee (a shared pointer)
// or Clone (owned by the caller); filled by one thread, then read by any.
#pragma once

#include <cstdint>

#include "dico/formes/info_forme_dico_francais.h"
#include "verbule/mot_recherche_avancee.h"

class MotRechercheAvanceeImplFR : public virtual MotRechercheAvanceeImpl {
 public:
  MotRechercheAvanceeImpl* Clone() const override;
  kdt::ChaineN DonneCategorieAffichee() const override;
  void RemplisDomaines(const ContextePerso& contexte, rdico::InfoFormeDico& forme,
                       ResultatsRechercheAvanceePriveeCommun& resultats) override;
  void RemplisNiveauxDeLangue(const ContextePerso& contexte, rdico::InfoFormeDico& forme,
                              ResultatsRechercheAvanceePriveeCommun& resultats) override;
  // «peso» written «péso» under the rectified spelling.
  bool AppliqueGraphieRectifiee(const ContextePerso& contexte, const kdt::ChaineN& texte,
                                kdt::ChaineN& sortie) const override;
  std::uint8_t ResumeFlexionsVerbe(const rdico::ListeFlexions& flexions) const override;
  bool EstPluriel(const rdico::InfoFormeDico& forme) const override { return Resume(forme) & 8; }
  bool EstSingulier(const rdico::InfoFormeDico& forme) const override { return Resume(forme) & 4; }
  bool EstInvariable(const rdico::InfoFormeDico& forme) const override { return (Resume(forme) & 12) == 12; }
  bool EstMasculin(const rdico::InfoFormeDico& forme) const override { return Resume(forme) & 1; }
  bool EstFeminin(const rdico::InfoFormeDico& forme) const override { return Resume(forme) & 2; }
  bool EstEpicene(const rdico::InfoFormeDico& forme) const override { return (Resume(forme) & 3) == 3; }
  void RemplisRectifications(const ContextePerso& contexte, rdico::InfoFormeDico& forme,
                             ResultatsRechercheAvanceePriveeCommun& resultats) override;
  void CompleteDepuisForme(rdico::InfoFormeDico& forme) override;
  std::uint32_t DonneClasseCategorie(const rdico::InfoFormeDico& forme) const override;
  // The lexicon has no etymologies: 0.
  std::uint32_t DonneNbEtymologies(const rdico::InfoFormeDico& forme) const override;
  // The values the advanced search attached to the form.
  rdico::ValeursRechercheForme& DonneValeursRecherche(rdico::InfoFormeDico& forme) const;

 private:
  // Gender (1 masculine, 2 feminine) and number (4 singular, 8 plural) of
  // the form's inflections, as a verb's when the word is summarised so.
  std::uint8_t Resume(const rdico::InfoFormeDico& forme) const;
};

// The domain class of a usage mark (0 for a mark of no class; 43 for the
// mark with every bit set).
std::uint32_t ClasseDomainePourMarque(std::uint32_t marque);
