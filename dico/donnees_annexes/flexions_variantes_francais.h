// The French inflections-and-variants data: the French pair coder, records
// and data object over the framework's DonneesFlexionsVariantesML.
//
// A French pair is three bytes holding NoForme × 8 + Regions (form number on
// 20 bits, regions on 3; regions bit 0 traditional, bit 1 rectified). A
// French word record holds its inflections, then its variants; a variant
// holds its own inflections. A word with variants keeps its inflections in
// them, variant 0 being its own spelling.
//
// DonneesFlexionsVariantesFrancais::Partagee() is the one process-wide
// object, created on first call over the dictionaries folder's file and
// deleted when the module is unloaded (or by LiberePartagee); it takes no
// lock (each look-up reads through its own view), so any thread may use it. Records are new objects owned by the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include "dico/formes/graphies_flexion.h"

#include "kdt/chaine.h"
#include "verbule/flexions_variantes.h"

class ContextePerso;

class SerialiseurPaireNoFormeRegionsFR : public SerialiseurPaireNoFormeRegions {
 public:
  static constexpr std::uint32_t kMaxNoForme = 1048575;
  static constexpr std::uint8_t kMaxRegions = 7;
  static constexpr std::uint32_t kMaxValeur = 8388607;

  // Raises kdt::exceptions::IndexHorsBorne for a form number, regions value
  // or packed value above its bound.
  std::uint64_t Ecris(kdt::TamponEcriture& flux, const PaireNoFormeRegions& paire) const override;
  void Lis(kdt::TamponMemoire& flux, PaireNoFormeRegions& paire) const override;
  unsigned DonneTaille() const override { return 3; }
  std::uint64_t DonneNbValeurs() const override { return 8388608; }
};

class StructureFlexionFrancais : public StructureFlexionML {
 public:
  StructureFlexionFrancais();
  // 0 for records read from the file; the inflection code of a user's word.
  std::uint16_t CodeFlexion = 0;
};

class StructureVarianteFrancais : public StructureVarianteML {
 public:
  StructureVarianteFrancais();
  std::uint16_t Code = 0;
  std::vector<std::shared_ptr<StructureFlexionFrancais>> Flexions;

  void EcrisSousStructures(kdt::TamponEcriture& flux) const override;
  void LisSousStructures(kdt::TamponMemoire& flux) override;
  std::vector<std::shared_ptr<StructureFlexionML>> DonneFlexions() const override;
  std::size_t NbFlexions() const override { return Flexions.size(); }
  const StructureFlexionML& Flexion(std::size_t k) const override { return *Flexions[k]; }
};

class StructureFlexionsVariantesFrancais : public StructureFlexionsVariantesML {
 public:
  StructureFlexionsVariantesFrancais();
  std::vector<std::shared_ptr<StructureFlexionFrancais>> Flexions;
  std::vector<std::shared_ptr<StructureVarianteFrancais>> Variantes;

  void EcrisSousStructures(kdt::TamponEcriture& flux) const override;
  void LisSousStructures(kdt::TamponMemoire& flux) override;
  std::vector<std::shared_ptr<StructureFlexionML>> DonneFlexions() const override;
  std::vector<std::shared_ptr<StructureVarianteML>> DonneVariantes() const override;
  std::size_t NbFlexions() const override { return Flexions.size(); }
  const StructureFlexionML& Flexion(std::size_t k) const override { return *Flexions[k]; }
  std::size_t NbVariantes() const override { return Variantes.size(); }
  const StructureVarianteML& Variante(std::size_t k) const override { return *Variantes[k]; }
};

class DonneesFlexionsVariantesFrancais : public DonneesFlexionsVariantesML {
 public:
  explicit DonneesFlexionsVariantesFrancais(const kdt::UniChemin& chemin);
  // The shared object over the dictionaries folder's file (never null).
  static DonneesFlexionsVariantesFrancais* Partagee();
  // Drops the shared object: the next Partagee reads the file again, from the
  // dictionaries folder of then. No thread may be using it.
  static void LiberePartagee();

  std::shared_ptr<StructureFlexionsVariantesML> LisStructure(const ContextePerso* contexte, std::uint32_t noMot,
                                                             bool avecChaines) const override;
  std::shared_ptr<StructureFlexionsVariantesFrancais> DonneStructure(const ContextePerso* contexte, std::uint32_t noMot,
                                                                     bool avecChaines) const;
  kdt::ChaineN DonneChainePourNoForme(const ContextePerso& contexte, std::uint32_t noForme) const override;

  bool DonneFlexionPourNoMotNoVar(std::uint32_t noMot, std::uint8_t noVar, std::uint16_t flexion,
                                  std::uint32_t& noForme) const;
  bool DonneFlexionsPourNoMot(std::uint32_t noMot, std::uint16_t flexion,
                              std::vector<PaireNoFormeRegions>& liste) const;
  bool DonneFlexionsPourNoMotNoVar(std::uint32_t noMot, std::uint8_t noVar, std::uint16_t flexion,
                                   std::vector<PaireNoFormeRegions>& liste) const;
  bool MotFlexionAPlusDUneFormePourRegion(std::uint32_t noMot, std::uint16_t flexion, std::uint8_t regions,
                                          std::uint8_t toutesRegions, bool& resultat) const;
  bool MotVarianteFlexionAPlusDUneFormePourRegion(std::uint32_t noMot, std::uint8_t noVar, std::uint16_t flexion,
                                                  std::uint8_t regions, std::uint8_t toutesRegions,
                                                  bool& resultat) const;
  // The variant number of word `noMot` that corresponds to variant
  // `noVarRacine` of its root word; false when none does (the data records
  // no root words, so always false today).
  bool DonneNoVarCorrespondantANoVarRacine(std::uint32_t noMot, std::uint8_t noVarRacine, std::uint8_t& noVar) const;
  // The spelling of inflection `flexion` of variant `noVar` of word `noMot`:
  // of the forms of that inflection, the first whose region set meets
  // `regions` (every form when `regions` is 0), else the `groupe`-th
  // (counted from 1), else the first; the null text when the word has none.
  kdt::ChaineN DonneChainePourMotVarianteFlexionGroupeEtRegion(const ContextePerso& contexte, std::uint32_t noMot,
                                                              std::uint8_t noVar, std::uint16_t flexion,
                                                              std::uint8_t groupe, std::uint8_t regions) const;
};

// The spellings of a word's inflections read from the shared inflections data
// (DonneesFlexionsVariantesFrancais::Partagee), for the spelling listing of
// dico/formes/graphies_flexion.h. One process-wide object, never destroyed;
// any thread.
const rdico::SourceGraphiesFlexion& SourceGraphiesFlexionFR();
