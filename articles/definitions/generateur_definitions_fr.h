// The French definitions generator: the framework's definitions article with
// French inflection lines and morphologies, filled by the definitions
// converter.
//
// The generator owns its morphologies; whoever receives it from the converter
// owns it. One thread at a time.
#pragma once

#include <cstdint>
#include <memory>

#include "kdt/chaine.h"
#include "verbule/xml_generateur_ouvrage.h"

class MotResultatFR;

class XMLGenerateurDefinitionsImplFR : public XMLGenerateurDefinitionsImpl {
 public:
  // The inflection line of a morphology, by column: 0 ms, 1 mp, 2 fs, 3 fp,
  // 4 canonical form, 5 conjugated verb form.
  class DefFlexionFR : public Flexion {
   public:
    DefFlexionFR(std::uint16_t colonne, MotResultatFR* mot);
    static bool ConvientAuMot(MotResultatFR* mot);
    std::uint16_t DonneType() const override { return Colonne; }
  };

  class MorphologieFR : public Morphologie {
   public:
    MorphologieFR(const kdt::UniChaine& affichage, const kdt::UniChaine& entete, const kdt::UniChaine& troisieme,
                  std::uint16_t colonne, const MorphologieGlobal* registre, bool formeVerbale, MotResultatFR* mot,
                  int pourcentage, bool cherche, std::uint8_t masque, std::uint8_t rang);
    bool OptionGenereXMLMorpho() const override { return true; }
    // Each non-null text replaces its own; the abbreviation stays.
    void MetsTextesFlexion(const kdt::UniChaine* code, const kdt::UniChaine* libelleCourt,
                           const kdt::UniChaine* libelleLong, const kdt::UniChaine* avantForme);
    void MetsTexteAvantForme(const kdt::UniChaine& texte) { LigneFlexion->TexteAvantForme = texte; }

    bool FormeVerbale = false;
    bool NomPropre = false;
    bool NormalementInvariable = false;
    bool ContientLettre = true;
    bool FormeLocution = false;
  };

  explicit XMLGenerateurDefinitionsImplFR(const ContextePerso& contexte) : XMLGenerateurDefinitionsImpl(contexte) {}

  std::shared_ptr<Morphologie> CreeMorphologie(const kdt::UniChaine& affichage, const kdt::UniChaine& entete,
                                               const kdt::UniChaine& troisieme, std::uint16_t colonne,
                                               MotResultatFR* mot, int, std::uint8_t masque, std::uint8_t rang);
  void GenereXMLMorphologie() override;
  bool ADesMorphos() const { return !Morphologies.empty(); }
  bool EstNomPropre() const { return NoCateg == 68; }
};
