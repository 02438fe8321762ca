// Questions a rule or check asks of a tree node about its head word.
//
// A plain node, and a coordination during a member visit, answer with the
// head word (false or 0 without one). A coordination outside a visit has no
// word of its own (its head word is only that of the member it stands for),
// so it answers for the group: false or 0, and for gender and number its
// DonneGenreLex and DonneNombreLex. The functions only read the node and
// its word; they are safe wherever reading the tree is.
#pragma once

#include <cstdint>

class SArbre;

// The node is a coordination answering for its group (not in a member visit).
bool EstGroupeHorsVisite(const SArbre* n);

bool MotCommenceParMajuscule(const SArbre* n);
bool MotDrapeauMorpho0(const SArbre* n);
bool MotDrapeauMorpho2(const SArbre* n);
bool MotDrapeauMorpho4(const SArbre* n);
bool MotDrapeauAccord4(const SArbre* n);
bool MotDrapeau25(const SArbre* n);
std::uint8_t DonneGenreAccordMot(const SArbre* n);
std::uint8_t DonneNombreAccordMot(const SArbre* n);
std::uint8_t DonneModesMot(const SArbre* n);
std::uint8_t DonneTempsMot(const SArbre* n);
std::int32_t DonneNoMotTete(const SArbre* n);
// The word's gender and number; the group's lexical ones outside a visit.
std::uint8_t DonneGenreMot(SArbre* n);
std::uint8_t DonneNombreMot(SArbre* n);
