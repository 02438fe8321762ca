// The record of one link check of a new tree (ControleLien) and what the
// node's link checks ask of the parser (the imposed word combinations of
// the segment and the range under analysis).
#pragma once

#include <cstdint>

class ContexteAnalyse;
class Mot;
class SArbre;

struct ControleLien {
  std::uint8_t options[3] = {1, 1, 1};  // byte 1 clear: no head-order test; byte 2: order test after a pass
  std::uint8_t reserve[6] = {};         // bytes 3-8 (byte 8 set on a re-check)
  std::uint8_t verifieSousArbre = 0;    // out: the dependant's subtree must be checked too
  std::uint8_t marque20 = 0;            // out: set link flag 0x20
  std::uint8_t marque40 = 0;            // out: set link flag 0x40
  std::uint8_t marque80 = 0;            // out: set link flag 0x80
  std::uint8_t abaisse = 0;             // out: lower the tree weight by 108/128
  std::uint8_t zero = 0;
  std::uint8_t option15 = 1;
  float score = 0;  // out: the link's combination score
  void* pointeur = nullptr;
  std::uint8_t fin = 0;
};

// The parser's side of the checks.
bool CombinaisonNonDominee(ContexteAnalyse* c, int debut, int fin, SArbre* tete, SArbre* dependant,
                           std::uint16_t relation, std::uint32_t indicateurs);
bool LienCompatibleAvecImposees(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t relation);
bool MotCompatibleAvecCombinaisons(ContexteAnalyse* c, Mot* mot);
// The range [debut, fin) the parser is analysing.
void DonnePlageAnalysee(ContexteAnalyse* c, int* debut, int* fin);
// The combination check of a link and its order check.
bool VerifieLienCombinaison(ContexteAnalyse* c, struct Maman* m, std::uint16_t relation, SArbre* tete,
                            SArbre* dependant, ControleLien& controle);
bool VerifieOrdreLien(ContexteAnalyse* c, std::uint16_t relation, SArbre* tete, SArbre* dependant);
