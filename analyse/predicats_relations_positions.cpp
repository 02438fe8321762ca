// Relation-code families and position tests of tree nodes.
#include "analyse/predicats_relations_positions.h"

#include "analyse/sarbre.h"

bool EstRelationDeComplement(std::uint16_t r) { return r == 62 || r == 63 || r == 64 || r == 69 || r == 292; }
std::uint16_t DonneRelationCorrespondante(std::uint16_t r) {
  switch (r) {
    case 57:
    case 61:
      return 62;
    case 58:
      return 63;
    case 60:
      return 69;
    default:
      return 0;
  }
}
bool EstRelation76(std::uint16_t r) { return r == 76; }
bool EstCategorieAutonymeOuSegment(std::uint16_t c) { return (c >= 264 && c <= 268) || c == 724 || c == 725 || c == 727; }
bool EstCodeCooc2576Ou2577Ou3635(std::uint16_t code) { return code == 2576 || code == 2577 || code == 3635; }
bool DebuteAvantAvecTrait20(SArbre* n, SArbre* autre, std::uint16_t) {
  return n && autre && n->DonneDebut() < autre->DonneDebut() && n->ATraitSyntaxique(20);
}
bool DebuteAvantSansExclusion(SArbre* n, SArbre* autre, std::uint16_t r) {
  if (!n || !autre || n->DonneDebut() >= autre->DonneDebut()) return false;
  if (n->ATraitSyntaxique(20)) return true;
  return r != 258 && r != 102 && r != 103 && !n->ATraitSyntaxique(11) && !n->ATraitSyntaxique(16);
}
