// Questions a rule or check asks of a tree node about its head word.
//
// First group: a plain node, and a coordination during a member visit,
// answer with the head word (false or 0 without one). A coordination outside
// a visit has no word of its own (its head word is only that of the member
// it stands for), so it answers for the group: false or 0, and for gender
// and number its DonneGenreLex and DonneNombreLex. Second group: questions
// that a coordination leaves to its current head word. The questions only
// read the node and its word (the setters at the end write the word); they
// are safe wherever reading the tree is.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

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
// More flags of the word: bits 1, 3, 28 and 29 of the first flag word
// (morphology), bits 26 and 29 of the flag word of Mot::EstDrapeau, and the
// person bits.
bool MotDrapeauPremier1(const SArbre* n);
bool MotDrapeauPremier3(const SArbre* n);
bool MotDrapeauPremier28(const SArbre* n);
bool MotDrapeauPremier29(const SArbre* n);
bool MotDrapeauSecond26(const SArbre* n);
bool MotDrapeauSecond29(const SArbre* n);
std::uint8_t DonnePersonnesMot(const SArbre* n);
// The node's syntactic trait (SArbre::ATraitSyntaxique), and whether its
// word must take a capital (SArbre::DoitPrendreMajuscule with option 1).
bool ATraitSyntaxiqueBis(const SArbre* n, unsigned trait);
bool DoitPrendreMajusculeTete(SArbre* n);

// Questions that every node, a coordination in either view included, asks
// its current head word (a coordination's is its visited member's, else
// the word of the member it stands for): the word's own answer; false,
// nothing or the null string without a word.
bool MotATrait34(const SArbre* n);
bool MotATrait35(const SArbre* n);
bool MotATrait36(const SArbre* n);
bool MotATrait63(const SArbre* n);
bool MotATrait69(const SArbre* n);
bool MotATrait85(const SArbre* n);
bool EstDrapeau8(const SArbre* n);
// The word's own tokens lie in a formatted run of its sentence: of kind 2;
// of kind 1 with the option; of the given kind and option.
bool MotDansSegmentFormateGenre2(const SArbre* n);
bool MotDansSegmentFormateGenre1(const SArbre* n, bool option);
bool MotDansSegmentFormate(const SArbre* n, unsigned genre, bool option);
// The word has a linked reading or a source reading.
bool AMotAssocie(const SArbre* n);
// The word starts its segment (Mot::EstEnDebutDeSegment).
bool MotDebuteLeSegment(const SArbre* n);
// The lexeme's canonical text for the word's user context, written into
// `sortie` (answered; left as it is without a word).
kdt::ChaineN& TexteCanoniqueLexie(const SArbre* n, kdt::ChaineN& sortie);
// Lexical traits 63, 65 and 75 of the word set (true) or cleared.
void MetsTraitMot63(SArbre* n, bool oui);
void MetsTraitMot65(SArbre* n, bool oui);
void MetsTraitMot75(SArbre* n, bool oui);
// A verb (word of category 151) takes the value as its morphology flag 2:
// answers whether it did (false for any other word).
bool MetsDrapeauMorpho2SiVerbe(SArbre* n, bool oui);
