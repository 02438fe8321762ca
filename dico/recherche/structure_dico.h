// The private part of the main-dictionary search and its structure: the
// seven mapped files and one reader per section, built once at construction
// (every section header is read and checked then), read-only afterwards.
//
// Any number of threads may call the look-ups at once: each reads through a
// private view of the mapping. Form records handed out are new objects owned
// by the caller's list, but for the sentence walk's (DonneFormesPourNo): the
// thread's kept records, shared with its cache. A truncated, damaged or
// foreign file raises kdt::exceptions::Exception naming the file, at
// construction or at the look-up that meets the damage; nothing is read out
// of bounds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "dico/formes/format_dico.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "kdt/automate.h"
#include "kdt/chemin.h"
#include "kdt/donnees_indexees.h"
#include "kdt/fichiers.h"
#include "verbule/infos_encyclopediques.h"
#include "verbule/recherche_dico.h"

class ContextePerso;

namespace indexdefloc {
class IndexDefinitionsLocutions;
}

namespace rdico {

class RechercheDicoGrimoireFrancais;
class StructureRimesImplFR;
class CritereSimpleRechercheAvancee;
struct ConteneurPaireNoFormeNoMot;

// Header of the word-token file, handed to the lexical analysis.
struct EnteteJetons {
  std::uint32_t Valeur1 = 0;
  std::uint8_t Parametre1 = 0;
  std::uint8_t Parametre2 = 0;
  std::uint64_t Debut = 0;
  std::uint64_t Fin = 0;
};

// Entry of the reversed phonetic-key index.
struct EntreePhonetiqueInverse {
  std::uint32_t NoMot = 0;
  std::uint32_t NoForme = 0;
  std::uint8_t Regions = 0;
};

class RechercheDicoGrimoireFrancaisPrive {
 public:
  class Structure;

  // `fichiers` in file order: typed-prefix automaton, anagrams, word tokens,
  // form-by-number index, advanced-search index, phonetic, definitions and
  // locutions.
  RechercheDicoGrimoireFrancaisPrive(const ContextePerso* contexte, RechercheDicoGrimoireFrancais* recherche,
                                     const std::array<kdt::UniChemin, 7>& fichiers);
  ~RechercheDicoGrimoireFrancaisPrive();

  const Structure& DonneStructure() const { return *structure_; }
  RechercheDicoGrimoireFrancais* Recherche() const { return recherche_; }

 private:
  RechercheDicoGrimoireFrancais* recherche_;
  std::unique_ptr<Structure> structure_;
};

class RechercheDicoGrimoireFrancaisPrive::Structure : public InterfaceRechercheDicoStructure {
 public:
  Structure(const ContextePerso* contexte, RechercheDicoGrimoireFrancaisPrive* prive,
            std::array<std::shared_ptr<const kdt::FichierMMap>, 7> fichiers);
  ~Structure() override;

  const ContextePerso* DonneContextePerso() const { return contexte_; }

  // ---- look-ups that are not searches
  // Spelling of a form number; null string when unknown.
  kdt::ChaineN DonneFormePourNo(std::uint32_t noForme) const;
  // Form number of a spelling, or -1.
  std::int64_t NoFormePourForme(const kdt::ChaineN& forme) const;
  kdt::ChaineN FormeCanoniquePourNoMot(std::uint32_t noMot) const;
  bool NoFormeAvecIndicePourNoMot(std::uint32_t noMot, bool brut, std::uint32_t& valeur) const;
  std::uint32_t NoFormeSansIndice(std::uint32_t v) const { return v & masqueForme_; }
  std::uint32_t IndicePourNoFormeAvecIndice(std::uint32_t v) const { return (v >> nbBitsForme_) & masqueIndice_; }
  std::uint32_t ComposeNoFormeAvecIndice(std::uint32_t f, std::uint32_t h) const { return f | (h << nbBitsForme_); }
  kdt::ChaineN ChainePourNoInfoEncyclopedique(std::uint32_t no) const;
  kdt::ChaineN FormePhonetiquePourNoForme(std::uint32_t no) const;
  void NoMotsLocutionPourNoMot(std::uint32_t noMot, std::vector<std::uint32_t>& liste) const;
  void DonneNosMotsPourNoForme(std::uint32_t noForme, std::vector<std::uint32_t>& liste) const;
  bool AMotsComposes(std::uint32_t noMot) const;
  // Category text (full label) of a word number: the category of its form
  // record found by a search of its canonical spelling; null when unknown.
  kdt::ChaineN CategoriePourNoMot(std::uint32_t noMot) const;
  // The encyclopedic filters of a word number; false (list untouched) when it
  // has none.
  bool InfosFiltresEncylopediques(std::uint32_t noMot, ListeInfoFiltreEncyclopedique& liste) const;
  // Phonetic transcriptions (internal code) of word `noMot` spelled `forme`:
  // the generator's keys of the spelling that the phonetic-key index holds
  // for that word, each with the first inflection of `flexions` and its
  // regions; false (`infos` empty) for an unknown word or spelling.
  bool InfosPhonetisationPourNoMotFlexions(std::uint32_t noMot, std::uint16_t categorie, const ListeFlexions& flexions,
                                           const kdt::ChaineN& forme, std::vector<InfoPhonetisation>& infos,
                                           bool drapeauA, bool drapeauB) const;
  // The same for a word's reading (InterfaceRechercheDicoStructure): the
  // first ten inflection numbers, appended to `infos`.
  bool InfosPhonetisationPourNoMot(std::uint32_t noMot, std::uint16_t categorie,
                                   const std::vector<std::uint8_t>& flexions, const kdt::ChaineN& forme,
                                   std::vector<InfoPhonetisation>& infos) const override;
  // InfosFormePourPhonetique with the search options of a word's homophones.
  void FormesPourPhonetique(const kdt::ChaineN& cle, ListeFormesDico& formes) const override;
  // Appends to `sortie` the senses of the listed words that `donnees` (sorted
  // by word number, then sense number) does not hold, each as a pair with no
  // particular form: the complement of a set of word senses.
  void ComplementeSensParMot(std::vector<PaireNoFormeNoMot>& sortie,
                             const std::vector<PaireNoFormeNoMot>& donnees) const;

  // ---- entries by number
  // The records of every homograph entry of a form number, spelled `forme`.
  void DonneInfosFormePourNoForme(std::uint32_t noForme, const kdt::ChaineN& forme,
                                  std::vector<InfoFormeFR>& liste) const;
  // The same, with each record's lemma and its word's canonical spelling.
  // The records read are kept per thread (by structure, number and
  // spelling): a form met again gets copies of them, read once, with no
  // occurrence. The caller owns the copies and may change them.
  void DonneInfosFormeCompletes(std::uint32_t noForme, std::vector<InfoFormeFR>& liste,
                                const kdt::ChaineN& forme) const;
  bool DonneInfoFormePourNoMot(std::uint32_t noMot, InfoFormeFR& sortie) const;
  void LisEntreesPhonetiquesInverses(std::uint32_t no, std::vector<EntreePhonetiqueInverse>& liste) const;
  void LisEntreesAnagrammes(std::uint32_t no, std::vector<std::uint32_t>& liste) const;
  void AjoutePairesPourNoForme(std::uint32_t noForme, std::vector<PaireNoFormeNoMot>& paires) const;

  // ---- phonetic searches (dico/recherche/recherche_phonetique.cpp, rimes.cpp)
  // Appends the forms pronounced `cle` (internal phonetic code) in the
  // user's pronunciation region, in form-number order; options
  // RechercheApproximative, PhonetiqueProvientDeGenerateur.
  void InfosFormePourPhonetique(const kdt::ChaineN& cle, ListeFormesDico& resultats,
                                const OptionsRechercheDico& options) const;
  // The rhymes of `mot` (may be null) pronounced `cle`, from the richest
  // rhyme down; a new structure owned by the caller.
  std::unique_ptr<StructureRimesImplFR> StructureRimesPourMot(const InfoFormeDicoFrancais* mot, kdt::ChaineN cle,
                                                              bool limite, bool quasi, bool tout) const;
  const kdt::AutomateAcycliqueMin& AutomatePhonetiquesInverses() const { return automatePhonetiquesInverses_; }
  const kdt::AutomateAcycliqueMin& AutomateRimesJeInverse() const { return automateRimesJeInverse_; }
  const kdt::DonneesIndexeesParNo& IndexPhonetiquesInverses() const { return indexPhonetiquesInverses_; }
  const kdt::DonneesIndexeesParNo& IndexRimesJeInverse() const { return indexRimesJeInverse_; }
  const kdt::DonneesClefsEntierTriesSurDisque& Bloc14() const { return bloc14_; }
  // ---- advanced search (dico/recherche/recherche_avancee.cpp)
  // Adds to `conteneur` the pairs that a simple criterion other than the
  // spelling selects.
  void EvalueCritereSimple(const CritereSimpleRechercheAvancee& critere, ConteneurPaireNoFormeNoMot& conteneur,
                           DelegueInterruptionRecherche* delegue) const;
  // Spelling and category of a word number from the advanced-search file;
  // the null string when it has none.
  kdt::ChaineN& DonneFormeEtCategoriePourNoMot(kdt::ChaineN& sortie, std::uint32_t noMot,
                                               std::uint16_t* categorie) const;
  // Appends a word's values of a per-word criterion (domain, language
  // level: of sense `sens`; origin language: all).
  void EnumCriterePourNoMot(const kdt::ChaineN& critere, std::uint32_t noMot, std::uint8_t sens,
                            std::vector<std::uint32_t>& sortie) const;

  // ---- readers
  // The definition and locution index (file 7).
  const indexdefloc::IndexDefinitionsLocutions& DonneIndexLocutions() const { return *indexLocutions_; }
  const kdt::AutomateAcycliqueMin& AutomateFormes() const { return automateFormes_; }
  const kdt::AutomateAcycliqueMin& AutomateMotsEntiers() const { return automateMotsEntiers_; }
  const kdt::AutomateAcycliqueMin& AutomateAnagrammes() const { return automateAnagrammes_; }
  const std::vector<kdt::ChaineN>& PetitsMots() const { return petitsMots_; }
  bool AIndexFormes() const { return indexFormes_.has_value(); }
  // The form-by-number index, null when file 4 holds none.
  const kdt::DonneesSimpleIndexeesParNo* DonneIndexFormes() const { return indexFormes_ ? &*indexFormes_ : nullptr; }
  const EnteteJetons& DonneEnteteJetons() const { return enteteJetons_; }
  std::uint64_t DebutDonneesFormes() const { return debutDonneesFormes_; }
  const kdt::DonneesClefsEntierTriesSurDisque& Bloc(int i) const { return blocs_.at(static_cast<std::size_t>(i)); }
  unsigned NbBitsForme() const { return nbBitsForme_; }
  unsigned NbBitsIndice() const { return nbBitsIndice_; }

  // ---- InterfaceRechercheDicoStructure
  kdt::RecuperationForme DonneRecuperationForme() const override;
  const kdt::AutomateAcycliqueMin* DonneAutomatePourAnalyseA() const override { return &automatePourAnalyseA_; }
  const kdt::AutomateAcycliqueMin* DonneAutomatePourAnalyseB() const override { return &automatePourAnalyseB_; }
  const kdt::AutomateAcycliqueMin& DonneAutomateFormes() const override { return automateFormes_; }
  // The thread's kept records of DonneInfosFormeCompletes themselves, each
  // one no other holder has; a record still held elsewhere is copied. The
  // caller sets each record's occurrence and may change nothing else: a
  // record to change is copied first (Clone). A holder that keeps one beyond
  // the walk (a reading's lexeme) copies it before a change; the walk hands
  // a record still held as a copy.
  void DonneFormesPourNo(std::uint32_t noForme, const kdt::ChaineN& forme, ListeFormesDico& liste) const override;
  // Special forms (analex/formes_speciales_dico.cpp): the record of an occurrence,
  // copied from its placeholder fixed word, and the French detector.
  std::shared_ptr<InfoFormeDico> CreeInfoFormeSpeciale(const kdt::ChaineN& texte,
                                                       const DetecteurFormesSpeciales::_typForme& forme) const override;
  DetecteurFormesSpeciales* CreeDetecteurFormesSpeciales(
      const kdt::ChaineN& texte, const DetecteurFormesSpeciales::ListeFrontieres& frontieres) const override;

 private:
  const kdt::FichierMMap& Fichier(int i) const { return *fichiers_[static_cast<std::size_t>(i)]; }
  // Reads the records of DonneInfosFormeCompletes (appended to `liste`).
  void LisInfosFormeCompletes(std::uint32_t noForme, std::vector<InfoFormeFR>& liste, const kdt::ChaineN& forme) const;

  const ContextePerso* contexte_;
  RechercheDicoGrimoireFrancaisPrive* prive_;
  std::array<std::shared_ptr<const kdt::FichierMMap>, 7> fichiers_;
  // file 1
  kdt::AutomateAcycliqueMin automateFormes_;
  kdt::AutomateAcycliqueMin automateFormesInverses_;  // the same written backwards, or empty
  kdt::DonneesIndexeesParNo indexEntrees_;
  kdt::DonneesClefsEntierTriesSurDisque blocMots_;
  std::uint64_t debutDonneesFormes_ = 0;
  std::uint64_t finDonneesFormes_ = 0;
  kdt::AutomateAcycliqueMin automatePourAnalyseA_;
  kdt::AutomateAcycliqueMin automateMotsEntiers_;
  std::vector<kdt::ChaineN> petitsMots_;
  kdt::AutomateAcycliqueMin automatePourAnalyseB_;
  std::shared_ptr<const LecteurValeursDifferees> lecteurValeurs_;
  // file 2
  kdt::AutomateAcycliqueMin automateAnagrammes_;
  kdt::DonneesIndexeesParNo indexAnagrammes_;
  // file 3
  EnteteJetons enteteJetons_;
  // file 4
  std::optional<kdt::DonneesSimpleIndexeesParNo> indexFormes_;
  // file 5
  unsigned nbBitsForme_ = 0;
  unsigned nbBitsIndice_ = 0;
  std::uint32_t masqueForme_ = 0;
  std::uint32_t masqueIndice_ = 0;
  std::array<kdt::DonneesClefsEntierTriesSurDisque, 14> blocs_;
  kdt::DonneesSimpleIndexeesParNo donneesNosFormes_;
  std::uint64_t positionFormesParMot_ = 0;
  std::uint64_t positionNombresParMot_ = 0;
  std::uint64_t positionListesOctets_ = 0;
  std::uint64_t positionAdresses_ = 0;
  std::uint64_t nbAdresses_ = 0;
  std::uint64_t finAdresses_ = 0;
  kdt::AutomateAcycliqueMin automateRimesJeInverse_;
  kdt::DonneesIndexeesParNo indexRimesJeInverse_;
  kdt::AutomateAcycliqueMin automatePhonetiquesInverses_;
  kdt::DonneesIndexeesParNo indexPhonetiquesInverses_;
  kdt::DonneesClefsEntierTriesSurDisque bloc14_;
  kdt::AutomateAcycliqueMin automateInfosEncyclopediques_;
  kdt::DonneesClefsEntierTriesSurDisque blocFiltres_;
  // file 7
  std::unique_ptr<indexdefloc::IndexDefinitionsLocutions> indexLocutions_;
  // Tells this structure's records apart in the per-thread record cache.
  const std::uint64_t noInstance_;
};

}  // namespace rdico
