// The parser's tables of word combinations for one segment: the
// combinations filed by position, the records above the threshold, the
// imposed combinations and the word alternatives they allow, and the
// exceptions that let a word or a link pass a retained combination.
// Owned by the Analyseur (made when the first combination of a segment is
// registered, emptied per segment); used by the parser's thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "verbule/ctrl_combi.h"
#include "verbule/liste.h"

class Mot;
class SArbre;

// The scratch or persistent tables of the imposed combinations, per position.
struct TablesImposees {
  std::vector<Liste<MotCombi>> mots;             // allowed words; empty = unconstrained
  std::vector<Liste<CombiAnalyse>> imposees;     // imposed combinations whose first span covers it
  std::vector<CombiAnalyse*> premiereMarquante;  // first imposed one flagged 0x1 over it
  explicit TablesImposees(std::size_t n) : mots(n), imposees(n), premiereMarquante(n, nullptr) {}
};

struct TablesCombinaisons {
  static constexpr std::size_t kPositions = 2048;
  TablesCombinaisons();
  // Forgets every combination of the segment (the storage is kept).
  void Vide();

  std::vector<Liste<CombiAnalyse>> parPosition[2];  // by first-span position, score descending
  std::vector<Liste<CombiAnalyse>> parMot;          // registered for a word starting there
  Liste<CombiAnalyse> enregistrements;              // above the threshold, score descending
  TablesImposees persistantes{kPositions};
  TablesImposees brouillon{kPositions};
  Liste<CombiAnalyse> acceptees;
  std::vector<SArbre*> ecartes;  // trees set aside by the last tightening
  // The copies: stable addresses until the next segment.
  std::deque<CombiAnalyse> copies[2];
  std::deque<MotCombi> motsCombi;
  int finUtilisee = 0;  // positions below it may hold entries
};

// Exceptions to the retained combinations (true: the link or word may pass).
// A link on a head word that belongs to the marking combination `c`.
bool PermetLienSurTeteDeCombi(const CombiAnalyse* c, std::uint16_t relation, SArbre* dependant, SArbre* tete);
// A link whose dependent overlaps word 2 of the strong combination `c`.
bool PermetLienMalgreCombiForte(const CombiAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t relation);
// A link whose dependent position holds `c`, other than the link's own `propre`.
bool PermetLienMalgreCombiRetenue(const CombiAnalyse* c, const CombiAnalyse* propre, SArbre* dependant, SArbre* tete,
                                  std::uint16_t relation);
// A reading at a position that the allowed word `m` of another word covers.
bool PermetMotMalgreMotCombi(const MotCombi* m, Mot* mot);
