// The attachment rules: the constant table TableRegles of 3,054 rules, each
// saying that a tree of one category may take an adjacent tree of another
// category as its dependent, under a relation code, and with which test.
//
// The table is filled when the library is loaded (its masks are built then)
// and is read-only afterwards: any thread may read it without a lock. A rule's
// number is its position; the record after the last rule is the terminator
// (relation code 0).
#pragma once

#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/traits_lexicaux.h"

// A rule test: called with the parser's context, the head and the dependent,
// whichever side the head stands on; true accepts the attachment. Before
// accepting it may lower the context's weight, replace its result category
// and change its trait sets; a refusal discards what it wrote.
using FonctionRegle = bool (*)(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);

inline constexpr int kNbRegles = 3063;
// 10-bit category meaning any category (head and dependent fields).
inline constexpr std::uint16_t kCategorieQuelconque = 1023;
// Values of the result field besides categories.
inline constexpr std::uint16_t kResultatCategorieTete = 0;
inline constexpr std::uint16_t kResultatCategorieTeteSaufTest = 34;  // the head's, unless the test sets one
inline constexpr std::uint16_t kResultatCategoriePrecedenteDependant = 1020;
inline constexpr std::uint16_t kResultatCategorieDependant = 1021;
inline constexpr std::uint16_t kResultatCategoriePrecedenteTete = 1022;

// The code word of a rule: head category in bits 0-9, dependent category in
// bits 10-19, result in bits 20-29, the inside flag in bit 30.
consteval std::uint32_t CodeRegle(unsigned tete, unsigned dependant, unsigned resultat, unsigned dedans) {
  if (tete > 1023 || dependant > 1023 || resultat > 1023 || dedans > 1) throw "champ de règle hors limites";
  return tete | dependant << 10 | resultat << 20 | dedans << 30;
}

struct Regle {
  std::uint32_t code;         // see CodeRegle; bit 31 is 0
  std::uint16_t relation;     // relation code of the link made; 0 only in the terminator
  std::uint8_t teteAGauche;   // 1: the head is the left tree; 0: the right tree
  std::uint8_t facteurPoids;  // k: the new node's weight becomes weight × k >> 7; 0: none
  TraitsLexicaux masque;      // traits the head must not contradict and the new node receives
  FonctionRegle test;         // null: accepts
  const char* nomTest;        // the test's name, null without a test (diagnostics)

  std::uint16_t CategorieTete() const { return code & 0x3FF; }
  std::uint16_t CategorieDependant() const { return (code >> 10) & 0x3FF; }
  std::uint16_t CategorieResultat() const { return (code >> 20) & 0x3FF; }
  // Bits 30 and 31 together: not 0 asks for the dependent inside the head tree first.
  unsigned ValeurDedans() const { return code >> 30; }
  // The categories of the tree on the left and of the tree on the right.
  std::uint16_t CategorieGauche() const { return teteAGauche ? CategorieTete() : CategorieDependant(); }
  std::uint16_t CategorieDroite() const { return teteAGauche ? CategorieDependant() : CategorieTete(); }
};

// Rules 0 to kNbRegles - 1, then the terminator (every field 0).
extern const Regle TableRegles[kNbRegles + 1];

// The test of the rules that accept every pair.
bool TesteToujoursVrai(ContexteAnalyse* contexte, SArbre* tete, SArbre* dependant);
