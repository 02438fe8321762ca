// A small main dictionary written by a test: a table of forms becomes the
// seven files in a temporary folder, removed with the object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dico/ecriture/ecrivain_dico_grimoire.h"
#include "dico/recherche/structure_dico.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "verbule/contexte_perso.h"

// One form of one word. The entry is flagged canonical (0x4) when the form is
// its lemma; the word part gets the category of its first row.
struct LigneDico {
  std::string forme;
  std::uint32_t noMot = 0;
  std::string lemme;
  std::uint16_t categ = 45;
  std::vector<std::uint8_t> flexions = {};
};

class DicoTest {
 public:
  struct Reglages {
    // Called for each entry (spelling, homograph index) and each word part.
    std::function<void(const std::string&, std::size_t, rdico::EntreeFormeEcrite&)> entree;
    std::function<void(std::uint32_t, rdico::MotEcrit&)> mot;
    // Called before the files are written.
    std::function<void(rdico::EcrivainDicoGrimoire&)> avant;
    bool sansIndexFormes = false;
    // Word numbers given no word part.
    std::vector<std::uint32_t> motsSansPartie;
  };

  explicit DicoTest(const std::vector<LigneDico>& lignes) : DicoTest(lignes, Reglages{}) {}
  DicoTest(const std::vector<LigneDico>& lignes, const Reglages& reglages);
  ~DicoTest();
  DicoTest(const DicoTest&) = delete;
  DicoTest& operator=(const DicoTest&) = delete;

  const std::filesystem::path& Dossier() const { return dossier_; }
  std::filesystem::path Fichier(const char* nom) const { return dossier_ / nom; }
  // Opens the dictionary (raises when it cannot).
  std::unique_ptr<rdico::RechercheDicoGrimoireFrancais> Ouvre() const;
  ContextePerso& Contexte() { return contexte_; }

 private:
  std::filesystem::path dossier_;
  ContextePerso contexte_;
};

// The structure of an opened dictionary.
const rdico::RechercheDicoGrimoireFrancaisPrive::Structure& StructureDe(const rdico::RechercheDicoGrimoireFrancais& r);
