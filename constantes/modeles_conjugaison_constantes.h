// The 49 conjugation models of personal-dictionary verbs: their constant
// per-model data (name, code, base model, infinitive class, stem cut).
//
// The table is constant (built at load time); every function may run on any
// thread. Model numbers are 0-48; a model's code is the fixed-word number of
// its placeholder verb (649-698, 672 excepted).
#pragma once

#include <array>
#include <cstdint>

#include "kdt/chaine.h"

inline constexpr int kNbModelesConjugaison = 49;
// Number returned when no model answers (neither 49 nor -1).
inline constexpr int kAucunModeleConjugaison = 50;
// The model of a bare stem: aimer.
inline constexpr int kModeleConjugaisonAimer = 3;

struct ModeleConjugaisonConstantes {
  kdt::ChaineN nom;               // "aimer", "-cer (glacer)"…
  std::uint16_t code;             // fixed-word number of the model's verb
  std::uint16_t modeleDeBase;     // 0 courir, 1 finir, 2 rendre, 3 aimer
  std::uint16_t classeInfinitif;  // index into TerminaisonsInfinitif
  std::uint16_t coupe;            // final letters cut from the infinitive to get the stem
};

extern const std::array<ModeleConjugaisonConstantes, kNbModelesConjugaison> TableModelesConjugaison;

// The model's name; the null string for a number outside 0-48.
const kdt::ChaineN& DonneNomModele(int no);
// The number of the model with exactly this name; 50 when none.
int DonneNoModelePourNom(const kdt::ChaineN& nom);
// The number of the model with this code; -1 when none.
int DonneNoModelePourCode(std::uint16_t code);
// These read the table for a number 0-48; any other number gives 0.
std::uint16_t DonneCodeModeleConjugaison(int no);
std::uint16_t DonneModeleDeBase(int no);
std::uint16_t DonneClasseInfinitifModele(int no);
std::uint16_t DonneCoupeModele(int no);
