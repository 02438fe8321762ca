// The prism bounds of nodes and words: the part-of-speech prism of each
// category and the syntactic-function prism of each relation (constant
// tables), and the operations that append a bound over a node or a word to
// the bounds of an analysis. Bounds are made on the result's store and live
// as long as the result; one thread builds a result.
#pragma once

#include <cstdint>
#include <vector>

#include "verbule/identifiants.h"

class BornePrismeMsg;
class ErrInfoImpl;
class Mot;
class ResAnalyseImpl;
class SArbre;

// The kind of a sentence extract that names a group's head word.
inline constexpr std::uint32_t kRoleMotDuGroupe = 51;

// Where a prism pass writes: the result's store and the analysis's bounds.
struct SortiePrismes {
  ResAnalyseImpl& resultat;
  std::vector<BornePrismeMsg*>& bornes;
};

// The prism of a category (0 to 762), of a relation (0 to 335); the empty
// prism for one without, and beyond the tables.
IdPrisme DonneIdPrismePourCategorie(std::uint16_t categorie);
IdPrisme DonneIdPrismePourRelation(std::uint16_t relation);

// A plain bound over tokens [debut, fin) (nothing for an empty prism or span).
void AjouteBornePrisme(SortiePrismes& sortie, int debut, int fin, IdPrisme prisme);
// A bound over the detection bounds of kind `genre` of the node's carrier:
// with error information, a message bound of options 17, else a plain one.
void AjouteBornePrismeNoeud(SortiePrismes& sortie, SArbre* noeud, std::uint16_t genre, IdPrisme prisme,
                            const ErrInfoImpl* info = nullptr);
// A bound with one sentence extract over the detection bounds of kind
// `genre` of the node's carrier (options 17): the extract is the head word
// of the carrier, or for the infinitive and participial clause prisms of
// its conjugated verb when it has one; a participial clause (category 512)
// starts where its left dependant 291 ends.
void AjouteBornePrismeExtraitsNoeud(SortiePrismes& sortie, SArbre* noeud, std::uint16_t genre, IdPrisme prisme);
// A plain bound over the word's span.
void AjouteBornePrismeMot(SortiePrismes& sortie, Mot* mot, IdPrisme prisme);
