// The framework's proverb-theme data (stand-in reader): themes, each with a
// number and the words that call it, read from a text file of one theme a
// line, «NUMBER<TAB>NAME<TAB>WORD WORD…». A missing file gives no theme;
// a malformed line raises kdt::exceptions::Exception naming the file.
//
// Immutable once read: any thread may query it.
#pragma once

#include <cstdint>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/chemin.h"

// The proverb data file of a language (1 French).
const char* NomDicoProverbe(int langue);

class DonneesThemesProverbes {
 public:
  struct Theme {
    std::uint16_t ID = 0;
    kdt::ChaineN Nom;
    std::vector<kdt::ChaineN> Mots;
  };

  explicit DonneesThemesProverbes(const kdt::UniChemin& chemin);
  virtual ~DonneesThemesProverbes() = default;

  // The themes whose name or one of whose words is `texte` (case and
  // accents aside), in file order.
  std::vector<Theme> DonneThemes(const kdt::ChaineN& texte) const;
  // The theme names beginning with `debut` (case and accents aside), sorted.
  std::vector<kdt::ChaineN> DonnePropositionsThemes(const kdt::ChaineN& debut) const;
  std::size_t NbThemes() const { return themes_.size(); }

 private:
  std::vector<Theme> themes_;
};
