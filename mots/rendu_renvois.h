// The rendering of the word references of message texts: a reference is the
// code unit 7 followed by a render code; rendering replaces both by the
// referenced word (or tree node) as the code asks: its form, canonical form,
// typed text or case form, preceded on request by a designation ("le mot ",
// "l’expression ", "du verbe "…) and wrapped in the cited-word markup.
//
// Render code bits: 0x1FF the mode (1 form, 2 canonical form, 3 typed text,
// 4 case form, 5 and above a node's group), 0x200 without the lexeme's
// prefix text, 0x400 "mot"/"expression", 0x800 the category's name, 0x1000 a
// dictionary link where allowed, 0x2000 a word (else a node), 0x4000 the
// designation introduced by "de", 0x8000 by "à".
//
// Plain functions over the analysis's words; one analysis thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kdt/chaine.h"

class Mot;

// Scratch record of one expanded reference.
struct EtatRenduMots {
  kdt::ChaineN separateur{u""};  // written before the next word
  bool motEcrit = false;
  bool motsSautes = false;  // a dependant was left out: the next word follows " … "
  const Mot* dernier = nullptr;  // the word written last, from `debutDernier` in the text
  std::size_t debutDernier = 0;
};

// Appends the rendering of a reference to `objet` (a Mot with code bit
// 0x2000, else a tree node, rendered by the node renderer that the tree
// installs). `style`: the cited-word markup; `simple`: inside a group.
void AjouteRenduRenvoi(kdt::ChaineN& texte, std::uint16_t code, const void* objet, bool style, EtatRenduMots& etat,
                       bool simple);
// Appends the designation that code bits 0x400 and 0x800 ask for a word.
void AjouteDesignation(kdt::ChaineN& texte, std::uint16_t code, const Mot* mot);
// Appends the article, the designation and a blank ("le mot ", "de l’expression ",
// "au verbe "); nothing for an empty designation. `genre` 2241 is masculine.
void AjouteArticleEtDesignation(kdt::ChaineN& texte, std::uint16_t code, const kdt::ChaineN& designation,
                                std::uint16_t genre);
