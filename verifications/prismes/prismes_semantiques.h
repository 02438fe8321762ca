// The semantic-filter prisms: words of positive or negative value (a
// positive word under negation is shown as negated), strong and weak words,
// each in one of 25 framework prisms by word class (adjective-like,
// adverb, noun, verb, other) and intensity band of its weight. The values
// come from the weighted dictionary traits 2390 (positive), 2389 (negative),
// 2391 (strong) and 2392 (weak), gated by the shape of the tree. Pure
// functions of the tree; any thread that may read it.
#pragma once

#include <cstdint>

#include "verifications/prismes/bornes_prismes.h"

class ContexteAnalyse;
class SArbre;
struct Maman;

// What the semantic prisms find for a link.
struct IndicesSemantiques {
  bool positif = false, negatif = false, fort = false, faible = false;
};

// The prisms of the link when `sortie` is given; without it only the four
// flags, each for a weight above 95.
void AjoutePrismesSemantiques(ContexteAnalyse* contexte, Maman& lien, SortiePrismes* sortie,
                              IndicesSemantiques* indices);
// For anaphora: the flags alone.
void DonneIndicesSemantiques(ContexteAnalyse* contexte, Maman& lien, IndicesSemantiques& indices);

// Whether the link's node has the weighted trait and its conditions hold;
// `poids` receives its weight (128 without a percentage item), the flags the
// items 2636 and 4334.
bool LisValeurSemantique(ContexteAnalyse* contexte, Maman& lien, std::int32_t trait, bool* drapeau1,
                         std::uint8_t* poids, bool* drapeau2);
// The band (0 to 4) of a weight.
int BandeDePoids(int poids);
// The word class (0 to 4) of the semantic prisms.
int ClasseSemantique(SArbre* noeud);

bool EstNegatifParContexte(ContexteAnalyse* contexte, Maman& lien, bool* drapeau, std::uint8_t* poids);
bool EstPositifForce(Maman& lien);
// `genre` receives the placement kind on true.
bool EstFortMaximal(Maman& lien, int* genre);
bool EstNomNumeralPluriel(SArbre* noeud);
// A verbal node keeps the strong and weak prisms.
bool EstVerbeAPrismeSemantique(SArbre* verbe);
