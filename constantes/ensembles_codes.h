// Shared constant code sets: sorted sets of dictionary trait codes with their
// membership tests and index lookups, the trait-position sets built from the
// per-position flags, and two small shared helpers.
//
// All are pure functions of constant data: no allocation, no lock, any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "constantes/traits_lexicaux.h"

class ContextePerso;

bool EstTraitRegional(std::uint16_t code);            // 46 codes
int DonneIndexTraitRegional(std::uint16_t code);      // 46 codes
bool EstTraitUsageCooc(std::uint16_t code);           // 63 codes
bool EstTraitValeurClasse(std::uint16_t code);        // 335 codes
int DonneIndexTraitValeurClasse(std::uint16_t code);  // 335 codes
bool EstTraitArgument(std::uint16_t code);            // 123 codes
bool EstTraitValeurNumerotee(std::uint16_t code);     // 107 codes
bool EstTraitAvecDescripteur(std::uint16_t code);     // 561 codes
int DonneIndexTraitVariante(std::uint16_t code);      // 65 codes
int DonneIndexTraitOffensant(std::uint16_t code);     // 21 codes
int DonneIndexTraitCompose(std::uint16_t code);       // 3 codes
int DonneIndexTraitAbreviation(std::uint16_t code);   // 11 codes
int DonneIndexTraitDicoCooc(std::uint16_t code);      // 3 codes
int DonneIndexTraitAlerte(std::uint16_t code);        // 12 codes
int DonneIndexTraitRegime(std::uint16_t code);        // 13 codes
int DonneIndexTraitRegionalisme(std::uint16_t code);  // 28 codes
int DonneIndexTraitArticle(std::uint16_t code);       // 4 codes

// Zero-based position of `code` in a strictly increasing array, or -1.
int CherchePosition(const std::uint16_t* codes, std::size_t taille, std::uint16_t code);

// Per-position flags of the lexical traits 0-126.
extern const std::uint8_t DrapeauxPositionsTraits[127];
extern const TraitsLexicaux TraitsComparesCoordination;  // flag 0x04 clear
extern const TraitsLexicaux TraitsConservesCategorie;    // flag 0x08 set
extern const TraitsLexicaux TraitsTransmisNoeud;         // flag 0x01 set
extern const TraitsLexicaux TraitsFiltresLien;           // flag 0x02 set
extern const TraitsLexicaux TraitsCommunsCoordination;   // flag 0x20 set
extern const TraitsLexicaux TraitsTestesRegles;          // flag 0x10 set

// One-based position of the record whose leading 64-bit address equals
// `fonction` in `registre` (sorted by that address), 0 when absent or null.
struct EnregistrementFonction {
  std::uint64_t adresse;
};
int DonneNoFonctionDetection(const void* fonction, const std::vector<const EnregistrementFonction*>& registre);

// A byte block allocated once, used by the personal-dictionary trie.
// Owns its block; not thread-safe.
class GestBloc {
 public:
  GestBloc(const ContextePerso* contexte, std::int32_t valeurA, std::int32_t valeurB, std::int32_t tailleElement,
           std::int32_t valeurC, std::int32_t valeurD);
  virtual ~GestBloc();
  GestBloc(const GestBloc&) = delete;
  GestBloc& operator=(const GestBloc&) = delete;

  // Allocates n + x zeroed bytes on the first call (later calls reuse and
  // zero the block); throws the integer 0 when the allocation fails.
  void Alloue(std::uint32_t n, std::int32_t v, std::uint32_t x);

  std::uint8_t* bloc = nullptr;
  std::int32_t valeurB;
  std::int32_t valeurA;
  std::int32_t valeurAlloue = 0;
  std::int32_t octetsEnPlus = 0;
  std::int32_t nbElements = 0;
  std::int32_t tailleElement;
  std::int32_t valeurC;
  std::int32_t valeurD;
  const ContextePerso* contexte;
  std::size_t tailleAllouee = 0;
};
