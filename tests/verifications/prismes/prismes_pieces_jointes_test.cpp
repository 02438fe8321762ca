// The attachment prism: a mention of a joined document, and the contexts
// that exclude one (a negation above it, a subject line).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../../analyse/fixture_noeuds_test.h"
#include "analyse/noeuds_test.h"
#include "constantes/table_mots_fixes.h"
#include "verifications/prismes/ecrivains_prismes.h"

namespace {

using essai::Droite;
using essai::Gauche;

// Checks on hand-built nodes that «ci-joint» under a verb is found as a mention of an attachment,
// and that a negation on the verb suppresses it. The finder and the function that collects spans
// receive the same link and have to agree.
class PrismesPiecesJointes : public essai::FixtureNoeuds {
 protected:
  PrismesPiecesJointes() : FixtureNoeuds({"trouvez", "ci-joint", "le", "rapport"}) {}
};

TEST_F(PrismesPiecesJointes, MentionEtContextesExclus) {
  for (bool negation : {false, true}) {
    SArbre* ciJoint = Noeud({.categorie = 66, .position = 1}, 66);
    SArbre* verbe = Noeud({.categorie = 151, .position = 0}, 151, {Droite(ciJoint, 57)});
    // Syntactic trait 8 on the parent is the one difference between the two passes, and it turns
    // the result from found to not found.
    if (negation) verbe->MetsTraitSyntaxique(8, true);
    Maman racine{nullptr, verbe, 0, 0, 0};
    Maman lien{&racine, ciJoint, 57, kLienADroite, 0};
    SArbre *sujet = nullptr, *objet = nullptr, *lieu = nullptr;
    bool surParent = false, second = false;
    EXPECT_EQ(TrouveMentionPieceJointe(&c_, lien, &sujet, &objet, &lieu, &surParent, &second), !negation);
    std::vector<std::pair<int, int>> spans;
    TraitePieceJointe(&c_, lien, spans);
    EXPECT_EQ(spans.empty(), negation);
    if (!negation) {
      ASSERT_EQ(spans.size(), 1u);
      // The span starts at «ci-joint», position 1, not at the verb that governs it.
      EXPECT_EQ(spans[0].first, 1);
    }
  }
  // A plain noun mentions nothing.
  SArbre* rapport = Noeud({.categorie = 45, .position = 3}, 45);
  Maman seul{nullptr, rapport, 0, 0, 0};
  SArbre *a = nullptr, *b = nullptr, *d = nullptr;
  bool x = false, y = false;
  EXPECT_FALSE(TrouveMentionPieceJointe(&c_, seul, &a, &b, &d, &x, &y));
}

}  // namespace
