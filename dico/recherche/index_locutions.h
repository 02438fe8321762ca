// The definition and locution index of the main dictionary (file 7): the
// analogies of a word number or of a text, and the locutions, numbered from
// kPremierNoLocution (locution n is entry n - kPremierNoLocution of its
// automaton) with their analogy information.
//
// Layout after the file's signature: byte Parametre; Elias A, X and one
// reserved value (P: the position after them); the word records (Elias
// count, key and value widths, the records by ascending key, each value an
// offset past the records to: Elias V1, Elias V2, Elias count and the
// analogies); the text table at P + A (texts to the offset of their analogy
// list in the record data); the locution automaton at P + A + X, its by-number
// index (one InfoLocutionAnalogie a locution) right after it.
//
// Built once with the dictionary structure over its mapping (kept alive by
// the index); read-only, any thread may query it. The free lexicon gives no
// analogy: the word records and the text table are empty, the locutions are
// its multi-word spellings.
#pragma once

#include <cstdint>
#include <memory>

#include "kdt/automate.h"
#include "kdt/donnees_indexees.h"
#include "kdt/fichiers.h"
#include "kdt/table_chaines.h"
#include "verbule/index_def_loc.h"

class ContextePerso;
class InterfaceAnalex;
class MotResultatImpl;

namespace indexdefloc {

inline constexpr std::uint32_t kPremierNoLocution = 197920;

// What DonneMotResultatPourNo needs of the lexical-query interface (the
// module's, a later layer): its result word of a word number and a new
// result word of its own class. Owned by the caller; the words made belong
// to the caller.
class FabriqueMotsResultats {
 public:
  virtual ~FabriqueMotsResultats() = default;
  // The interface's result word of the main dictionary's word `no`; null
  // when none (or not a result word of the interface's class).
  virtual std::unique_ptr<MotResultatImpl> MotResultatPourNo(std::uint32_t no) = 0;
  // A new result word: number, representative (first analogy value),
  // spelling, category, its value and its dictionary; no form.
  virtual std::unique_ptr<MotResultatImpl> NouveauMotResultat(std::uint32_t no, std::uint32_t representant,
                                                              const kdt::ChaineN& forme, std::uint16_t categorie,
                                                              int valeur, const kdt::ChaineN& identDico) = 0;
};

class IndexDefinitionsLocutions : public IIndexDefinitionsLocutions {
 public:
  // The index at `debut` of the mapping; a damaged index raises the
  // core library's exception naming the file.
  IndexDefinitionsLocutions(std::shared_ptr<const kdt::FichierMMap> fichier, std::uint64_t debut);

  // False for a result word of another dictionary than the main French one.
  bool AnalogiesPourMotResultat(const InterfaceAnalex_MotResultat& mot, int valeur, ListeAnalogies* liste,
                                std::uint32_t* v1, std::uint32_t* v2) const override;
  bool AnalogiesPourNoMot(std::uint32_t noMot, int valeur, ListeAnalogies* liste, std::uint32_t* v1,
                          std::uint32_t* v2) const override;
  bool AnalogiesPourTexte(const kdt::ChaineN& texte, ListeAnalogies* liste) const;
  // The analogy information of a locution number; false below
  // kPremierNoLocution or past the locutions.
  bool InfoLocutionPourNo(std::uint32_t no, InfoLocutionAnalogie* sortie) const;
  // The spelling of a locution number; the null string when it is none.
  kdt::ChaineN FormeLocutionPourNo(std::uint32_t no) const;
  // The locution number of a spelling, or 0.
  std::uint32_t NoLocutionPourForme(const kdt::ChaineN& forme) const;
  std::uint32_t NbLocutions() const { return automate_.NbFormes(); }
  // The result word of a number: below kPremierNoLocution the interface's
  // word, none for a word with trait 58, or with trait 3167 outside the
  // Québec/Canada region, a demonym labelled as category 67; from
  // kPremierNoLocution a new word of category 677 for the locution, whose
  // analogy information goes into `sortie` (cleared first, when given).
  // Null when there is none.
  std::unique_ptr<MotResultatImpl> DonneMotResultatPourNo(FabriqueMotsResultats& interface,
                                                          const ContextePerso* contexte, std::uint32_t no,
                                                          InfoLocutionAnalogie* sortie) const;
  std::uint8_t Parametre() const { return parametre_; }

 private:
  void LisListe(kdt::TamponMemoire& vue, ListeAnalogies* liste) const;
  std::shared_ptr<const kdt::FichierMMap> fichier_;
  std::uint8_t parametre_ = 0;
  std::uint64_t positionRecords_ = 0;
  std::uint32_t nbRecords_ = 0;
  std::uint8_t largeurClef_ = 0, largeurValeur_ = 0;
  std::uint64_t positionTextes_ = 0;
  kdt::TableChaineSurDisqueNoyau tableTextes_;
  kdt::AutomateAcycliqueMin automate_;
  kdt::DonneesIndexeesParNo index_;
};

// Whether a locution suits the user's context: kind 1 refuses a locution
// flagged excluded (bit 0); one flagged for Québec/Canada (bit 1) only
// suits that region (reglages.auteur.region 3).
bool InfoLocutionEstOKPourContexte(const ContextePerso* contexte, const InfoLocutionAnalogie& info, int genre);

// The writer of the index, for the dictionary's writer and tests: the
// locution spellings in ascending UTF-16 order with their information.
class EcrivainIndexLocutions {
 public:
  void AjouteLocution(const std::u16string& forme, const InfoLocutionAnalogie& info);
  void Termine(kdt::TamponEcriture& sortie);

 private:
  kdt::ConstructeurAutomate automate_;
  std::vector<InfoLocutionAnalogie> infos_;
};

}  // namespace indexdefloc
