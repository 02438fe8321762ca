// The contents of the 49 conjugation models of personal-dictionary verbs:
// each model's endings with the inflections they spell, the models' stem
// rows, and the look-ups over them. Completes dico/modeles_conjugaison.h
// (names, codes, base models, stem cuts).
//
// Built once on first use from constants, read-only afterwards: any thread
// may call these functions. What they return by reference lives as long as
// the process.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "kdt/chaine.h"

// An inflection code of a model entry: bits 0-5 the inflection number 0-53
// (0-41 seven tenses by person, 42 infinitive, 43 present participle, 44-47
// past participles m.s., f.s., m.pl., f.pl., 48-50 imperative, 51 and 53 the
// first person before an inverted je), bit 6 valid in the traditional
// spelling, bit 7 in the rectified spelling.
inline constexpr std::uint8_t kMasqueNoFlexionCode = 0x3F;
inline constexpr std::uint8_t kCodeGraphieTraditionnelle = 0x40;
inline constexpr std::uint8_t kCodeGraphieRectifiee = 0x80;
inline constexpr int kNbFlexionsVerbe = 54;

// One ending of a model and the codes it carries, in stored order.
struct TerminaisonModele {
  kdt::ChaineN terminaison;
  std::vector<std::uint8_t> codes;
};

// A model: its entries in ascending order of their endings.
struct ModeleConjugaison {
  std::vector<TerminaisonModele> entrees;
};

// Model `no`; an empty model for a number outside 0-48.
const ModeleConjugaison& DonneModeleConjugaison(int no);
// An independent copy of model `no` (empty outside 0-48).
ModeleConjugaison CopieModeleConjugaison(int no);
// True when `nom` is exactly one of the 49 model names.
bool EstNomModeleConjugaison(const kdt::ChaineN& nom);

// A stem row: the infinitive less `coupe` final letters, followed by `ajout`.
struct RadicalModele {
  std::uint16_t modele;
  std::uint16_t classeGraphie;  // 1-6
  std::uint16_t coupe;
  const char16_t* ajout;
  std::uint16_t sorte;  // 1-9, 12, 13; 0 only on the end row
};
inline constexpr int kNbRadicauxModeles = 144;
// The rows of each model, consecutive, ended by a row of kind 0.
extern const std::array<RadicalModele, kNbRadicauxModeles> RadicauxModelesConjugaison;

// The row number of the first stem row of model `no`; -1 when `no` is
// negative or no row before the end row has it.
int DonneRangRadicauxModele(std::int16_t no);
// The infinitive ending of model `no`: the last letters of its name up to its
// first blank, as many as its first stem row cuts ("er", "ir" or "re"); empty
// for a number without stem rows.
kdt::ChaineN DonneTerminaisonInfinitifModele(int no);
