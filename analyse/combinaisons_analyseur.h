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

class ContexteAnalyse;
class Mot;
class SArbre;
struct Maman;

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

// ---- Combination scores of tree links ----------------------------------------------------------------

// The options and results of one link's scoring (one per link, on the stack).
struct ParamCombi {
  std::uint8_t evalue = 1;           // score and file (0: look up only)
  std::uint8_t verifieRetenues = 1;  // check the link against the retained combinations
  std::uint8_t postVerification = 1;
  std::uint8_t essai = 0;  // the trial tables: no plausibility factor
  std::uint8_t lienOption = 0;
  std::uint8_t structureFigee = 0;  // result: the link is in an accepted fixed structure
  std::uint8_t positif = 0;         // result: a combination scored above 0 (link flag 0x20)
  std::uint8_t fort = 0;            // result: a non-weak one, not verb-verb under 81 (link flag 0x40)
  std::uint8_t marque80 = 0;        // result: through a quantity expression (link flag 0x80)
  std::uint8_t abaissePoids = 0;    // result: scale the node's weight by 108/128
  std::uint8_t postVerificationVoulue = 1;
  float meilleurScore = 0;
};

// The link scorer: `lien` is the walk record of the link (its parent's node
// the head); true when the link may stand. Accepts at once without data.
bool EvalueCombisDuLien(ContexteAnalyse* c, Maman* lien, std::uint16_t relationLien, SArbre* dependant, SArbre* tete,
                        ParamCombi* param);
// The post-check of an accepted link against the marking combinations.
bool VerifieCombisRetenuesDuLien(ContexteAnalyse* c, std::uint16_t relation, SArbre* dependant, SArbre* tete);

// The words of a combination (their category and lexeme: mots/combinaisons_connues.h):
// whether the form takes part in combinations, its exclusions and whether a
// zero score is acceptable for it.
bool EstFormeCombinable(const Mot* m, bool sansPronoms);
bool EstExcluDesCombis(const Mot* m, bool douteux, std::uint16_t relation);
bool AccepteScoreNul(const Mot* m, std::uint16_t categorie, bool premier, const Mot* autre, std::uint16_t relation);
// The combination relation of a link relation, and the linking-word text
// (which may change the relation: «à» gives 84, «de» 85).
std::uint16_t DonneRelationCombi(std::uint16_t relation, SArbre* a, std::uint16_t categB, std::uint16_t categA,
                                 const Mot* motB);
kdt::ChaineN DonneTextePrepositionCombi(std::uint16_t* relation, SArbre* dependant, std::uint16_t categB);
