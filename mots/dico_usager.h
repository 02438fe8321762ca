// A French personal dictionary held in memory: the user's words with their
// spellings, answered to the lexical analysis inside a searched text.
//
// Built on one thread (Ajoute), then shared read-only: its searches may run
// on several threads at once.
#pragma once

#include <cstdint>
#include <vector>

#include "kdt/chaine.h"
#include "verbule/dico_perso.h"

class DicoUsagerFR : public rdico::RechercheDicoPerso {
 public:
  // A word: canonical text, its other spellings (inflected forms), its
  // personal category (1 and 7 read as nouns, 2 as an adjective, 3 as an
  // adverb, 4 as a verb, 5 as a proper noun) and its word number (not 0).
  struct Entree {
    kdt::ChaineN canonique;
    std::vector<kdt::ChaineN> formes;
    std::uint8_t categoriePerso = 1;
    std::int32_t noMot = 0;
  };

  void Ajoute(Entree entree) { entrees_.push_back(std::move(entree)); }
  // The dictionary category a personal category reads as (0 when unknown).
  static std::uint16_t CategoriePourCategoriePerso(std::uint8_t categoriePerso);

  // Every spelling found at a word start of the text and ending at a word
  // end, ignoring case, longest first at each start.
  void DonneMots(const kdt::ChaineN& texte, const rdico::OptionsRechercheDico& options,
                 std::vector<rdico::ResultatDicoPerso>& resultats) const override;
  bool DonneFormeCanonique(std::int32_t noMot, rdico::FormeCanoniqueDicoPerso& sortie) const override;

 private:
  std::vector<Entree> entrees_;
};
