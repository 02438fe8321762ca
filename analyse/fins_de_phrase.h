// Sentence- and paragraph-end checks of a complete tree: the state of one
// check, the features collected from the tree and the marks left on words
// (trait 43 on words that end a sentence, trait 44 on the others).
//
// An EtatFinsDePhrase lives on the stack for one call of
// SArbre::VerifieFinsDePhrase, on the parser's thread.
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class PhraseImpl;
class SArbre;
struct Maman;

struct EtatFinsDePhrase {
  ContexteAnalyse* contexte = nullptr;
  std::uint8_t arret = 0;      // the per-node visit is skipped
  std::uint8_t motMarque = 0;  // a word was marked: the sentence is marked after the visit
  std::uint8_t collecte = 0;   // the features of the whole tree are in f
  std::uint8_t f[43] = {};     // features f10 to f42 (f20 is never set)
  // Start of the opening / closing quotation mark plus one (a mark on the
  // sentence's first token is no "none"), 0 = none.
  std::uint32_t ouvrante = 0;
  std::uint32_t fermante = 0;

  // With no recorded quotation position, yes; else, when the comparison of
  // the record's node with the control fails, that node's start question.
  bool AccepteGuillemets(Maman* relation);
  // The decision from the tree's structure and features once the sentence's
  // state left it open: `debut` is the start question of the tree, `u` the
  // third flag of the state comparison. May set `arret`; may signal the
  // control (Analyseur::ReporteEtatControle).
  bool DecideSelonStructure(SArbre* arbre, bool debut, bool u, bool definitif);
  // The sentence stands as a sentence of its own (the start question held).
  bool PhraseSeSuffit(SArbre* arbre);
  // The first sentence after this one that starts a paragraph; null when
  // unknown (this framework corrects the sentences of a paragraph in order,
  // so the next ones are not known while one is analysed).
  const PhraseImpl* DonneDebutDeParagrapheSuivant() const;
  // A colon or dash announcing what follows ends the sentence after a verb
  // of saying: the control is signalled when the next paragraph starts with
  // no opening bracket. True when it signalled.
  bool SignaleDeuxPointsAvantParagraphe(SArbre* arbre, Maman* relation);
};

// The per-node check of the visit, for node `noeud` reached through `relation`.
void VerifieNoeudFinDePhrase(SArbre* noeud, Maman* relation, bool enregistrement, EtatFinsDePhrase& etat);

// A number (69), or a dependant far from quotation marks (5 readings).
bool EstNombreOuLoinDesGuillemets(SArbre* noeud);
// A reading of category 727 or a quotation mark.
bool EstMotMarque727OuGuillemet(Mot* m);
// A reading with trait 43 that is no closing quotation mark.
bool EstMotTrait43SaufGuillemetFermant(Mot* m);

// The marking of a subtree stops at codes 180 and 270, and at 238 unless a
// reading with trait 43 ends right before the node (`precedee`).
bool EstCodeArretMarquage(std::uint16_t code, bool precedee);

// Collects the features of the node and of every node of its subtree.
void CollecteTraitsFinDePhrase(SArbre* noeud, EtatFinsDePhrase& etat);
// The features one node brings, reached through a link of `relation` (0 at the start).
bool CollecteLienFinDePhrase(SArbre* noeud, EtatFinsDePhrase& etat, std::uint16_t relation);
