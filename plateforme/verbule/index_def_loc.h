// The framework's records of the definition and locution index (stand-in):
// a word's analogy (a word or locution number it is tied to, with a sense
// and flags), a locution's analogy information, the normalisation of a text
// looked up there, and the interface the language's index implements.
//
// Plain values; the index built on them is read-only and any thread may
// query it.
#pragma once

#include <cstdint>
#include <vector>

#include "kdt/chaine.h"
#include "kdt/serialiseurs.h"

class InterfaceAnalex_MotResultat;

namespace indexdefloc {

struct AnalogieMot {
  std::uint32_t Premier = 0;  // set to 1 once read
  std::uint32_t No = 0;       // word or locution number
  std::uint8_t NoSens = 0;
  std::uint8_t Drapeaux = 0;
  // Elias number, then sense and flag bytes.
  void Lis(kdt::TamponMemoire& flux);
  void Ecris(kdt::TamponEcriture& sortie) const;
};
using ListeAnalogies = std::vector<AnalogieMot>;

struct InfoLocutionAnalogie {
  std::uint32_t Numero = 0;
  std::uint16_t Valeur = 0;
  // Bit 0: excluded in the first kind of use; bit 1: only for the
  // Québec/Canada region.
  std::uint8_t Drapeaux = 0;
  // Elias number and value, then the flag byte.
  void Lis(kdt::TamponMemoire& flux);
  void Ecris(kdt::TamponEcriture& sortie) const;
};

// A text as the index stores it: lower case, blanks consolidated.
kdt::ChaineN NormaliseChainePourRechercheMotInconnu(const kdt::ChaineN& texte);

class IIndexDefinitionsLocutions {
 public:
  virtual ~IIndexDefinitionsLocutions() = default;
  virtual bool AnalogiesPourMotResultat(const InterfaceAnalex_MotResultat& mot, int valeur, ListeAnalogies* liste,
                                        std::uint32_t* v1, std::uint32_t* v2) const = 0;
  virtual bool AnalogiesPourNoMot(std::uint32_t noMot, int valeur, ListeAnalogies* liste, std::uint32_t* v1,
                                  std::uint32_t* v2) const = 0;
};

}  // namespace indexdefloc
