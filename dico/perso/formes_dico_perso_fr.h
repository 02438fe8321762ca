// The objects a French personal word is seen through by the framework's
// searches and by the module's dictionary code: its search-result form,
// the morphology check of an editing change, the dictionary form of one of
// its texts, its inflection records for a text, its text for an inflection
// number, its inflections record.
//
// Each call builds new objects the caller owns (shared pointers); nothing
// is kept. The canonical form is only read.
#pragma once

#include <cstdint>
#include <memory>

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/perso/forme_canonique_perso_fr.h"
#include "verbule/formes_dico_perso.h"

class StructureFlexionsVariantesFrancais;

namespace rdico {

class InfoFormeDicoPersoFR : public InfoFormeDicoPerso {
 public:
  using InfoFormeDicoPerso::InfoFormeDicoPerso;
  std::shared_ptr<InfoFormeDicoPerso> ClonePerso() const override {
    return std::make_shared<InfoFormeDicoPersoFR>(*this);
  }
  int Langue() const override { return kLangueFrancais; }
  // The category label with gender and number (a Latin phrase as an
  // adjective or an adverb); null without declared categories.
  kdt::ChaineN DonneLibelleCategorieForme(const ContextePerso* contexte, std::uint32_t style) const;
};

// Regenerates the watched word's forms when it went from inflected in
// gender and number to not, or back.
class VerifieChangementMorphoFR : public VerifieChangementMorpho {
 public:
  explicit VerifieChangementMorphoFR(InfoFormeCanoniqueDicoPersoFR& forme)
      : FormeCanonique(&forme), EtaitFlechiEnGenreNombre(EstFlechiEnGenreNombre(forme)) {}
  ~VerifieChangementMorphoFR() override;

  InfoFormeCanoniqueDicoPersoFR* FormeCanonique;  // not owned; outlives the check
  bool EtaitFlechiEnGenreNombre;
};

}  // namespace rdico

// The inflection records {number, region 1 traditional / 2 rectified / 3
// both} of the word's forms spelled `texte`; the spellings they are valid
// in. With `minuscules` (inhabitant names) the case of a form's start and
// words is ignored.
void NosFlexionsPourChaine(const rdico::InfoFormeCanoniqueDicoPerso& forme, const kdt::ChaineN& texte,
                           rdico::ListeFlexions& liste, bool& rectifiee, bool& traditionnelle, bool minuscules);
void NosFlexionsGenreNombrePourChaine(const rdico::InfoFormeCanoniqueDicoPerso& forme, const kdt::ChaineN& texte,
                                      rdico::ListeFlexions& liste, bool& rectifiee, bool& traditionnelle,
                                      bool minuscules);
// The dictionary form of the word for a text, and for one inflected form
// (none: the word itself).
std::shared_ptr<rdico::InfoFormeDicoFrancais> CreeInfoFormeDicoPourChaine(
    const rdico::InfoFormeCanoniqueDicoPerso& forme, const kdt::ChaineN& texte);
std::shared_ptr<rdico::InfoFormeDicoFrancais> CreeInfoFormeDicoPourFlexion(
    const rdico::InfoFormeCanoniqueDicoPerso& forme, const kdt::ChaineN& texte,
    const rdico::InfoFormeFlechieDicoPerso* flechie);
void RemplisInfoFormeDicoPourFormePerso(rdico::InfoFormeDicoFrancais& d,
                                        const rdico::InfoFormeCanoniqueDicoPerso& forme, const kdt::ChaineN& texte);
void RemplisChampsInfoFormeDico(rdico::InfoFormeDicoFrancais& d, const rdico::InfoFormeCanoniqueDicoPerso& forme,
                                const kdt::ChaineN& texte, bool rectifiee, bool traditionnelle);
// The text of the word for a framework inflection number (0: the entered
// form); null when it has none.
kdt::ChaineN FormePourNoFlexion(const rdico::InfoFormeCanoniqueDicoPerso& forme, std::uint32_t noFlexion);
// The inflections record of the word (a verb: its entered form only).
std::shared_ptr<StructureFlexionsVariantesFrancais> CreeFlexionsVariantesPourFormePerso(
    const rdico::InfoFormeCanoniqueDicoPerso& forme);
