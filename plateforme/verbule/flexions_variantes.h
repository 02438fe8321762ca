// The framework's side of the inflections-and-variants data: for each
// dictionary word, its canonical form, its inflected forms and its spelling
// variants (each with inflected forms of its own), every form given as a form
// number with a regions value.
//
// File: a sorted record index (kdt::DonneesClefsEntierTriesSurDisque) at
// byte 0, keyed by word number, whose data are StructureFlexionsVariantesML
// records. Record layouts (pairs coded by the language's
// SerialiseurPaireNoFormeRegions, counts Elias-coded):
//   word:       pair of the canonical form, then the sub-lists the language's
//               class reads (the French ones: inflections, then variants; a
//               word with variants keeps its inflections in them);
//   variant:    pair of the variant's form, then its sub-lists;
//   inflection: one byte inflection number, then the pair of the form.
// Spellings are not stored: they come from the dictionary by form number.
//
// DonneesFlexionsVariantesML maps its file once and never changes it; its
// look-ups use private views, so any thread may call them. A missing file or
// a damaged index leaves the object closed (EstOuvert false, Erreur says why)
// and every look-up finds nothing; a damaged record raises
// kdt::exceptions::Exception naming the file when it is read. Records are
// created per call and belong to the caller; the answers about one word
// (DonneFlexionPourNoMotNoVar_ML and the like) read its record once: each
// thread keeps the last records it read (4,096 slots by word number), so the
// threads share no lock and no reference count.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chemin.h"
#include "kdt/donnees_indexees.h"
#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"

class ContextePerso;

// A form number with the spelling systems it is valid in.
struct PaireNoFormeRegions {
  std::uint32_t NoForme = 0;
  std::uint8_t Regions = 0;
  bool operator==(const PaireNoFormeRegions&) const = default;
};

// Language-specific coding of one pair.
class SerialiseurPaireNoFormeRegions {
 public:
  virtual ~SerialiseurPaireNoFormeRegions() = default;
  virtual std::uint64_t Ecris(kdt::TamponEcriture& flux, const PaireNoFormeRegions& paire) const = 0;
  virtual void Lis(kdt::TamponMemoire& flux, PaireNoFormeRegions& paire) const = 0;
  // Bytes of one coded pair.
  virtual unsigned DonneTaille() const = 0;
  // Number of distinct codes.
  virtual std::uint64_t DonneNbValeurs() const = 0;
};

// Base of the three records: one form (number, regions, spelling). The
// coder is the language's, given by the derived class; it must outlive the
// record.
class StructureFormeML {
 public:
  explicit StructureFormeML(const SerialiseurPaireNoFormeRegions& serialiseur) : serialiseur_(&serialiseur) {}
  virtual ~StructureFormeML() = default;

  std::uint32_t NoForme = 0;
  std::uint8_t Regions = 0;
  kdt::ChaineN Chaine;  // null unless filled from the dictionary

  PaireNoFormeRegions Paire() const { return {NoForme, Regions}; }
  void MetsPaire(const PaireNoFormeRegions& p) {
    NoForme = p.NoForme;
    Regions = p.Regions;
  }

 protected:
  void EcrisPaire(kdt::TamponEcriture& flux) const { serialiseur_->Ecris(flux, Paire()); }
  void LisPaire(kdt::TamponMemoire& flux);
  const SerialiseurPaireNoFormeRegions* serialiseur_;
};

class StructureFlexionML : public StructureFormeML {
 public:
  using StructureFormeML::StructureFormeML;
  std::uint8_t NoFlexion = 0;
  virtual void Ecris(kdt::TamponEcriture& flux) const;
  virtual void Lis(kdt::TamponMemoire& flux);
};

// A form followed by sub-lists that the derived class reads and writes.
class StructureAvecSousStructuresML : public StructureFormeML {
 public:
  using StructureFormeML::StructureFormeML;
  virtual void Ecris(kdt::TamponEcriture& flux) const;
  virtual void EcrisSousStructures(kdt::TamponEcriture& flux) const = 0;
  virtual void Lis(kdt::TamponMemoire& flux);
  virtual void LisSousStructures(kdt::TamponMemoire& flux) = 0;
  // The inflections of the form (the word's own, or a variant's).
  virtual std::vector<std::shared_ptr<StructureFlexionML>> DonneFlexions() const = 0;
  // The same list read in place: its length and its element k (owned by
  // the record). The defaults copy the list; records override them.
  virtual std::size_t NbFlexions() const { return DonneFlexions().size(); }
  virtual const StructureFlexionML& Flexion(std::size_t k) const { return *DonneFlexions()[k]; }
};

class StructureVarianteML : public StructureAvecSousStructuresML {
 public:
  using StructureAvecSousStructuresML::StructureAvecSousStructuresML;
};

class StructureFlexionsVariantesML : public StructureAvecSousStructuresML {
 public:
  using StructureAvecSousStructuresML::StructureAvecSousStructuresML;
  // The variants, in file order (variant number k is element k - 1).
  virtual std::vector<std::shared_ptr<StructureVarianteML>> DonneVariantes() const = 0;
  // The same list read in place (see NbFlexions).
  virtual std::size_t NbVariantes() const { return DonneVariantes().size(); }
  virtual const StructureVarianteML& Variante(std::size_t k) const { return *DonneVariantes()[k]; }
};

class DonneesFlexionsVariantesML {
 public:
  explicit DonneesFlexionsVariantesML(const kdt::UniChemin& chemin);
  virtual ~DonneesFlexionsVariantesML() = default;

  bool EstOuvert() const { return index_.EstOuvert(); }
  const std::string& Erreur() const { return erreur_; }
  const kdt::DonneesClefsEntierTriesSurDisque& Index() const { return index_; }

  // The record of a word, empty when it has none; with `avecChaines` the
  // spellings are filled from the dictionary search of `contexte` (which may
  // then not be null).
  virtual std::shared_ptr<StructureFlexionsVariantesML> LisStructure(const ContextePerso* contexte, std::uint32_t noMot,
                                                                     bool avecChaines) const = 0;
  // The spelling of a form number; null for 0.
  virtual kdt::ChaineN DonneChainePourNoForme(const ContextePerso& contexte, std::uint32_t noForme) const = 0;

  // Answers about one word. A word with variants has its forms in them, the
  // variant number being the index in its list (the variant of the word's
  // own spelling first); a word without has them in its record, variant 0.
  // Inflection 0 is the main form (of the record or of the variant). The
  // records decode their pairs with the coder their language class gives
  // them; the coder passed here is that same coder, taken for the
  // interface's sake.
  // - the form number of the first form of an inflection of a variant;
  //   false (output unchanged) when there is none;
  bool DonneFlexionPourNoMotNoVar_ML(std::uint32_t noMot, std::uint8_t noVar, std::uint16_t flexion,
                                     std::uint32_t& noForme, const SerialiseurPaireNoFormeRegions& s) const;
  // - every form of an inflection over all variants, appended; false when
  //   there is none;
  bool DonneFlexionsPourNoMot_ML(std::uint32_t noMot, std::uint16_t flexion, std::vector<PaireNoFormeRegions>& liste,
                                 const SerialiseurPaireNoFormeRegions& s) const;
  // - the same for one variant;
  bool DonneFlexionsPourNoMotNoVar_ML(std::uint32_t noMot, std::uint8_t noVar, std::uint16_t flexion,
                                      std::vector<PaireNoFormeRegions>& liste,
                                      const SerialiseurPaireNoFormeRegions& s) const;
  // - whether the inflection has more than one form valid in the spelling
  //   systems `regions` (a form of regions 0 is valid in all; when
  //   `toutesRegions` is not 0 every form counts), over all variants or in
  //   one; false (result unchanged) when the word or the variant is absent.
  bool MotFlexionAPlusDUneFormePourRegion(std::uint32_t noMot, std::uint16_t flexion, std::uint8_t regions,
                                          std::uint8_t toutesRegions, bool& resultat,
                                          const SerialiseurPaireNoFormeRegions& s) const;
  bool MotVarianteFlexionAPlusDUneFormePourRegion(std::uint32_t noMot, std::uint8_t noVar, std::uint16_t flexion,
                                                  std::uint8_t regions, std::uint8_t toutesRegions, bool& resultat,
                                                  const SerialiseurPaireNoFormeRegions& s) const;

 protected:
  // Looks `noMot` up and lets `structure` read itself; false when absent.
  bool LisEnregistrement(std::uint32_t noMot, StructureFlexionsVariantesML& structure) const;

 private:
  bool PlusDUneForme(std::uint32_t noMot, int noVar, std::uint16_t flexion, std::uint8_t regions,
                     std::uint8_t toutesRegions, bool& resultat) const;

  // Calls f on each form holding the inflections of variant `noVar` (every
  // variant for -1) and on the places of its inflections (EnregistrementLu);
  // false when the word or the variant is absent.
  template <class F>
  bool PourChaqueForme(std::uint32_t noMot, int noVar, F&& f) const;
  // Calls f on each pair of inflection `flexion` of variant `noVar` (-1:
  // all), in record order; false when the word or the variant is absent.
  template <class F>
  bool PourChaquePaire(std::uint32_t noMot, int noVar, std::uint16_t flexion, F&& f) const;

  // The record of `noMot` as LisStructure reads it without spellings (its
  // structure null when absent), read once: each thread keeps the records it
  // read by word number. Valid until the thread's next call.
  struct EnregistrementLu;
  const EnregistrementLu& Enregistrement(std::uint32_t noMot) const;

  kdt::FichierMMap fichier_;
  kdt::DonneesClefsEntierTriesSurDisque index_;
  std::string erreur_;
  // Tells this object's records from those of another in the threads' tables.
  const std::uint64_t serie_;
};
