// Whether a tree's list of admissible heads (SArbre::arbresLies) holds a
// head, asked once per pair of trees under trial: the rules of a pair ask it
// of the same trees, and these lists are long in long sentences. Used by the
// rule trial and the distribution of common dependants; one record per thread.
#pragma once

#include "analyse/sarbre.h"
#include "verbule/liste.h"

class Analyseur;

struct MemoTeteLiee {
  const Liste<SArbre>* liste;
  int nombre;  // the list's length when asked (the lists only grow)
  const SArbre* tete;
  bool membre;
};

// True when `tete` is in `liste`; inside a pair, the answer is kept until the
// list grows or another list or head is asked.
bool EstTeteLiee(const Liste<SArbre>& liste, const SArbre* tete);
// The span of one pair under trial (EssaiePaire): the lists asked then exist
// and stay until it ends; it keeps the outer pair's record and puts it back.
class PaireTetesLiees {
 public:
  PaireTetesLiees();
  ~PaireTetesLiees();
  PaireTetesLiees(const PaireTetesLiees&) = delete;
  PaireTetesLiees& operator=(const PaireTetesLiees&) = delete;

 private:
  MemoTeteLiee avant_;
};

// Enters a tree completed for the coordination `tete` (a distributed member
// or an elliptic completion) into the chart. A tree the chart takes gets a
// list of admissible heads of its own, so it may join only the coordinations
// it was made for; an equal tree already there is used instead and keeps its
// list (none: it stays free to attach anywhere). `tete` is added to the list
// the entered tree has. Returns the tree entered, or null when the chart
// takes neither. The list lives on the parser's arena.
SArbre* EntreArbreLie(Analyseur& analyseur, SArbre* arbre, SArbre* tete);
