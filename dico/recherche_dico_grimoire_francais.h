// The search engine of the main French dictionary, over seven
// memory-mapped files.
//
// Owned by its creator; read-only after construction, so its queries may run
// on several threads at once. The form records it hands out are new objects
// owned by the caller's list.
//
// The constructor never throws: when the files are missing or damaged the
// object answers every search with nothing, EstOuvert() is false and
// Erreur() gives the reason (also written to the module's journal). Ouvre()
// raises kdt::exceptions::Exception instead, for callers that must know.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dico/formes/source_formes_dico.h"
#include "dico/recherche/structure_dico.h"
#include "kdt/chemin.h"
#include "verbule/recherche_dico.h"
#include "verbule/resumes_dicos.h"

class ContextePerso;
class InterfaceAnalex;

namespace rdico {

class GenerateurFormes;
class CritereRechercheAvancee;
struct ResultatAyantCommeTraduction;

class RechercheDicoGrimoireFrancais : public InterfaceRechercheDico, public SourceFormesDico {
 public:
  // The seven files, in this order: typed-prefix automaton, anagram
  // automaton, advanced-search index, phonetic index, definitions and
  // locutions index, word-token automaton, form-by-number index.
  RechercheDicoGrimoireFrancais(const ContextePerso& contexte, std::array<kdt::UniChemin, 7> fichiers);
  ~RechercheDicoGrimoireFrancais() override;
  // The dictionary of a folder holding the seven files under their names;
  // raises the core library's exception when it cannot be opened.
  static std::unique_ptr<RechercheDicoGrimoireFrancais> Ouvre(const ContextePerso& contexte,
                                                              const kdt::UniChemin& dossier);
  // The seven paths of a folder, in the constructor's order.
  static std::array<kdt::UniChemin, 7> CheminsPourDossier(const kdt::UniChemin& dossier);

  const std::array<kdt::UniChemin, 7>& Fichiers() const { return fichiers_; }
  bool EstOuvert() const { return prive_ != nullptr; }
  const std::string& Erreur() const { return erreur_; }

  const kdt::ChaineN& Ident() const { return kIdentDicoPlumeralFR; }
  int Langues() const { return 2; }
  bool EstDicoGrimoire() const { return true; }
  kdt::ChaineN NomComplet() const;
  bool AMotsComposes(std::uint32_t noMot) const;
  // Spelling of a form number; null string when unknown.
  kdt::ChaineN DonneFormePourNo(std::uint32_t noForme) const override;
  // The structure, or null when the dictionary could not be opened.
  const InterfaceRechercheDicoStructure* DonneInterfaceStructure() const;
  const RechercheDicoGrimoireFrancaisPrive* Prive() const { return prive_.get(); }
  // The form record of a word number.
  bool DonneInfoFormePourNoMot(std::uint32_t noMot, std::shared_ptr<InfoFormeDicoFrancais>& sortie) const override;
  // Every record of a form number (nothing when the dictionary could not be
  // opened).
  void DonneInfosFormeCompletes(std::uint32_t noForme, std::vector<InfoFormeFR>& liste,
                                const kdt::ChaineN& graphie) const override;
  // The main dictionary offers no form generator: always null.
  GenerateurFormes* DonneGenerateur() const { return nullptr; }
  // Lends the structure, which is the advanced-search index (null when the
  // dictionary could not be opened); giving it back does nothing, the
  // structure lives as long as the search.
  const RechercheDicoGrimoireFrancaisPrive::Structure* PrendsIndexRechercheAvancee() const override;
  void LibereIndexRechercheAvancee(const InterfaceRechercheDicoStructure*) const override {}
  kdt::ChaineN DonneTexteNoMot(std::uint32_t noMot) const override;

  // Spelling list search: exact, tolerant (AvecRecuperation) or whole-word
  // (MotEntier) look-up of each spelling; one form per word unless
  // InclurePlusieursFormesParMot; at most MaxMotsATrouver (20 when 0) words.
  void DonneMotsAvecListe(const std::vector<kdt::ChaineN>& formes, const OptionsRechercheDico& options,
                          ListeFormesDico& resultats, DelegueInterruptionRecherche* delegue) const override;
  // Tells only of the exact look-up of each spelling alone (no sentence
  // walk, recovery, whole words, prefixes nor special forms), by its
  // automaton walk building no record; true otherwise.
  bool PeutTrouverFormes(const kdt::ChaineN& forme, const OptionsRechercheDico& options) const override;
  // The same of the spellings beginning with `debut`.
  bool PeutTrouverFormesCommencant(const kdt::ChaineN& debut, const OptionsRechercheDico& options) const override;

  // ---- Searches of many words (dico/recherche/recherches_mots.cpp); each
  // empties `resultats` first. Joker patterns: «?» one letter, «*» any run of
  // letters (none included); MaxMotsATrouver bounds the answers (0: none);
  // with RegrouperMotsParRepresentant one form per word, ordered by the
  // French form comparator, else every form in spelling order. Prefixes: one
  // form per word, ordered the same way, bounded by MaxMotsATrouver.
  void DonneMotsAvecJokerAvecListe(const std::vector<kdt::ChaineN>& motifs, const OptionsRechercheDico& options,
                                   ListeFormesDico& resultats, DelegueInterruptionRecherche* delegue) const;
  void DonneMotsCommencantAvecListe(const std::vector<kdt::ChaineN>& debuts, const OptionsRechercheDico& options,
                                    ListeFormesDico& resultats, DelegueInterruptionRecherche* delegue) const;
  // The forms spelled with the letters of each spelling (accents and case
  // aside), by decreasing form number; no bound.
  void DonneMotsAnagrammesAvecListe(const std::vector<kdt::ChaineN>& formes, const OptionsRechercheDico& options,
                                    ListeFormesDico& resultats, DelegueInterruptionRecherche* delegue) const;
  // Appends one list per form number: the records of its homographs (an
  // empty list for an unknown number). Stops before a number when the
  // delegate says so. `structure` must be this search's structure.
  void DonneMotPourNos(const std::vector<std::uint32_t>& nos, std::vector<ListeFormesDico>& resultats,
                       const InterfaceRechercheDicoStructure* structure, DelegueInterruptionRecherche* delegue) const;
  // Advanced search (dico/recherche/recherche_avancee.cpp): the forms that
  // satisfy a criterion tree, in form-number order; `resultats` replaced.
  void DonneMotsAvecRechercheAvancee(const std::shared_ptr<CritereRechercheAvancee>& critere,
                                     const OptionsRechercheDico& options, ListeFormesDico& resultats,
                                     DelegueInterruptionRecherche* delegue) const;
  // The French words translating a word of another dictionary: the free
  // lexicon holds no translation, so nothing is appended.
  void DonneMotsAyantCommeTraduction(const std::pair<kdt::ChaineN, std::uint32_t>& source,
                                     std::vector<ResultatAyantCommeTraduction>& resultats,
                                     DelegueInterruptionRecherche* delegue) const;
  // The summary of a word of kind `type` (the flag and value passed to the
  // summaries manager), and all its summaries, through the French summaries
  // manager, created on first use. The language is not read.
  kdt::ChaineN DonneResume(int langue, const InterfaceAnalex& analex, std::uint32_t noMot,
                           ResumesDicos::eTypeDictionnaire type, bool drapeau, std::uint16_t valeur) const;
  bool DonneResumes(int langue, const InterfaceAnalex& analex, std::uint32_t noMot,
                    std::vector<ResumesDicos::Resume>* resumes, bool drapeau) const;
  // The spelling of variant `variante` of a word; the null string when it
  // has none.
  kdt::ChaineN DonneVariante(std::uint32_t noMot, std::uint8_t variante) const;

 private:
  explicit RechercheDicoGrimoireFrancais(std::array<kdt::UniChemin, 7> fichiers);
  void Construis(const ContextePerso& contexte);
  std::array<kdt::UniChemin, 7> fichiers_;
  std::unique_ptr<RechercheDicoGrimoireFrancaisPrive> prive_;
  std::string erreur_;
};

}  // namespace rdico
