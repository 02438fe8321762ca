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
#include <vector>

#include "dico/recherche/structure_dico.h"
#include "kdt/chemin.h"
#include "verbule/recherche_dico.h"

class ContextePerso;

namespace rdico {

class GenerateurFormes;

class RechercheDicoGrimoireFrancais : public InterfaceRechercheDico {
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
  kdt::ChaineN DonneFormePourNo(std::uint32_t noForme) const;
  // The structure, or null when the dictionary could not be opened.
  const InterfaceRechercheDicoStructure* DonneInterfaceStructure() const;
  const RechercheDicoGrimoireFrancaisPrive* Prive() const { return prive_.get(); }
  // The form record of a word number.
  bool DonneInfoFormePourNoMot(std::uint32_t noMot, std::shared_ptr<InfoFormeDicoFrancais>& sortie) const;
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

 private:
  explicit RechercheDicoGrimoireFrancais(std::array<kdt::UniChemin, 7> fichiers);
  void Construis(const ContextePerso& contexte);
  std::array<kdt::UniChemin, 7> fichiers_;
  std::unique_ptr<RechercheDicoGrimoireFrancaisPrive> prive_;
  std::string erreur_;
};

}  // namespace rdico
