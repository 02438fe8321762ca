// Sentence- and paragraph-end checks of a complete tree: the state of one
// check, the features collected from the tree and the marks left on words
// (trait 43 on words that end a sentence, trait 44 on the others).
//
// An EtatFinsDePhrase lives on the stack for one call of
// SArbre::VerifieFinsDePhrase, on the parser's thread.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class SArbre;
struct Maman;

struct EtatFinsDePhrase {
  ContexteAnalyse* contexte = nullptr;
  std::uint8_t arret = 0;      // the per-node visit is skipped
  std::uint8_t motMarque = 0;  // a word was marked: the sentence is marked after the visit
  std::uint8_t f[43] = {};     // features f10 to f42 (f20 is never set)
  std::uint32_t ouvrante = 0;  // start of the opening quotation mark, 0 = none
  std::uint32_t fermante = 0;  // start of the closing quotation mark, 0 = none

  // With no recorded quotation position, yes; else the node's sentence answers.
  bool AccepteGuillemets(Maman* relation);
};

// The marking of a subtree stops at codes 180 and 270, and at 238 unless a
// reading with trait 43 ends right before the node (`precedee`).
bool EstCodeArretMarquage(std::uint16_t code, bool precedee);

// Collects the features of the node and of every node of its subtree.
void CollecteTraitsFinDePhrase(SArbre* noeud, EtatFinsDePhrase& etat);
// The features one node brings, reached through a link of `relation` (0 at the start).
bool CollecteLienFinDePhrase(SArbre* noeud, EtatFinsDePhrase& etat, std::uint16_t relation);
