// Records made from several attribute values of a word at once: government
// frames, the digests of attributes 4208 and 381, and the structured entries
// that tie a word to error types and usage texts. Filled by the collection
// operations of InfoMotDicoFrancais and InfoFormeDicoFrancais
// (collections_attributs.cpp); plain values owned by the caller, used by one
// thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dico/formes/info_forme_dico_francais.h"

namespace rdico {

// One government frame: which complement a verb or noun takes.
struct ArgumentDico {
  std::uint8_t Poids = 128;
  std::uint16_t CodeA = 0;
  std::uint16_t CodeB = 0;
  std::uint16_t CodeC = 0;
  std::uint16_t ClasseSemantique = 0;  // 2277 when the value names none
  std::uint16_t CodeD = 0;
  std::uint16_t CodeE = 0;
  std::uint32_t Genre = 0;
};

struct InfosAttribut4208 {
  std::uint16_t ClasseSemantique = 0;
  std::uint16_t CodeB = 0;
  std::uint16_t CodeF = 0;
  std::uint16_t CodeG = 0;
  bool A1645 = false, A1466 = false, A1511 = false, A1677 = false;
  std::shared_ptr<InfoFormeDicoFrancais> FormeVerbe;
};

struct InfosAttribut381 {
  std::uint8_t Poids = 128;
  std::unique_ptr<std::uint16_t> Code2313;
};

struct SousEntree {
  std::uint16_t Code = 0;
  std::uint16_t Valeur4234 = 0;
  std::uint16_t Valeur4298 = 0;
  std::uint16_t Valeur3239 = 0;
};

struct EntreeStructuree {
  std::uint16_t TypeErreur = 0;  // row of the error-type table
  kdt::ChaineN Texte;
  std::vector<SousEntree> SousEntrees;
  std::uint32_t Nombre = 0;
  std::uint16_t Valeur1811 = 0, Valeur2311 = 0, Valeur2313 = 0, Valeur4232 = 0;
  std::uint8_t A4233 = 0;
};

// The frame codes (167-182, 191-234, 242-254, 3178, 3869, 3976-4001, 4035,
// 4080, 4116, 4128, 4129, 4138-4154).
bool EstCodeArgument(std::uint16_t code);
// The frame described by the code items of `valeur`.
ArgumentDico ArgumentDepuisValeur(const ValeurTrait& valeur);
// The code item that gives a frame its kind (ArgumentDico::Genre, 1 to 8);
// 0 for a kind no code gives.
std::uint16_t CodeGenreArgument(std::uint32_t genre);

// The error-type rows the structured entries name: installed by the layer
// that owns the error-type table (a row index for a type number, or -1).
using TrouveTypeErreur = int (*)(std::int64_t numero);
void InstalleTrouveTypeErreur(TrouveTypeErreur f);

}  // namespace rdico
