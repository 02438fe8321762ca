// The table of the text builders of syntactic functions, one per relation
// code. The explanations themselves are made by SArbre::CollecteTextesFonction
// (analyse/sarbre.h) on the result's arena and kept on the words.
//
// The table is built once, on first use, and only read afterwards: any
// thread may read it.
#pragma once

#include <array>
#include <cstdint>

class Anaphore;
class ContexteAnalyse;
class SArbre;
class typContexteFonction;
struct Maman;

// Appends to the builder the text of the function of the record's node.
using ConstruitTexteFonction = void (*)(ContexteAnalyse* contexte, Maman* maman, typContexteFonction& f);

// The relation codes 0 to 328.
inline constexpr std::uint16_t kNbRelationsFonction = 329;

// Every entry is set.
const std::array<ConstruitTexteFonction, kNbRelationsFonction>& TexteFonctionSyntaxique();

// The node category is one of the relative-clause categories (394, 395, 409,
// 410, 437, 438, 452 to 455, 480, 481, 483, 485 to 493).
bool ArbreEstDansCategoriesListees(SArbre* n);

// Appends the note on the antecedent of a word's anaphora («; apparemment
// mis pour …»); nothing without one.
void AjouteNoteAntecedent(Anaphore* anaphore, typContexteFonction& f);
