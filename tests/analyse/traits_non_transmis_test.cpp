// The traits a dependant keeps at its link, and the member-determiner tests of
// a coordination's semantic number.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/traits_lexicaux.h"

namespace {

using essai::Gauche;
using essai::Lectures;

class TraitsNonTransmis : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  static bool Bloque(const TraitsLexicaux& t, unsigned n) { return t.Contient(MasqueTrait(n)); }
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(TraitsNonTransmis, SelonLaRelation) {
  Lectures l({"il", "part"});
  SArbre* tete = l.Noeud(l.Ajoute({.categorie = 510}));
  SArbre* d = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  const struct {
    std::uint16_t relation;
    unsigned trait;
    bool bloque;
  } cas[] = {{292, 17, true}, {292, 7, false}, {39, 7, true}, {222, 72, true}, {62, 72, false}, {50, 7, false}};
  for (const auto& k : cas) {
    TraitsLexicaux t;
    d->TraitsNonTransmis(&c_, tete, k.relation, t);
    EXPECT_EQ(Bloque(t, k.trait), k.bloque) << k.relation << " / " << k.trait;
  }
}

// «non» before the dependant keeps its negation trait through relation 50.
TEST_F(TraitsNonTransmis, NonDevantLeDependant) {
  Lectures l({"tete", "non", "content"});
  SArbre* tete = l.Noeud(l.Ajoute({.categorie = 510}));
  SArbre* non = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = 387}));
  SArbre* d = l.Noeud(l.Ajoute({.categorie = 51, .position = 2}), {Gauche(non, 25)});
  TraitsLexicaux t;
  d->TraitsNonTransmis(&c_, tete, 50, t);
  EXPECT_TRUE(Bloque(t, 7));
}

// A head with trait 72 loses it through relations 222, 288 and 309 under a verbal dependant.
TEST_F(TraitsNonTransmis, TeteQuiPerdSonTrait72) {
  Lectures l({"tete", "verbe"});
  SArbre* tete = l.Noeud(l.Ajoute({.categorie = 510}));
  tete->traits.Mets(MasqueTrait(72), true);
  SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 1}));
  TraitsLexicaux t;
  verbe->TraitsNonTransmis(&c_, tete, 288, t);
  EXPECT_TRUE(c_.traitsAEnlever.Contient(MasqueTrait(72)));
}

TEST_F(TraitsNonTransmis, CategoriesQuiGardentTout) {
  Lectures l({"tete", "x"});
  SArbre* tete = l.Noeud(l.Ajoute({.categorie = 510}));
  SArbre* d = l.Noeud(l.Ajoute({.categorie = 724, .position = 1}));
  TraitsLexicaux t;
  d->TraitsNonTransmis(&c_, tete, 62, t);
  for (unsigned n : {7u, 11u, 16u, 17u, 18u}) EXPECT_TRUE(Bloque(t, n)) << n;
  EXPECT_FALSE(Bloque(t, 20));
}

// Traits 90 and 92 of a dependant stop at a verbal head that is a marked
// clause; a head marked by an opening dependant 268 also adds trait 41.
TEST_F(TraitsNonTransmis, PropositionMarqueeDeLaTete) {
  enum Marque { kAucune, kDependant19, kTrait17, kRelatif1048, kOuverture268, kCategorie435 };
  const struct {
    Marque marque;
    bool bloque90, bloque92, ajoute41;
  } cas[] = {{kAucune, false, false, false},     {kDependant19, true, true, false}, {kTrait17, true, true, false},
             {kRelatif1048, true, true, false}, {kOuverture268, true, false, true}, {kCategorie435, true, false, false}};
  for (const auto& k : cas) {
    Lectures l({"que", "dit", "x"});
    SArbre* marqueur = l.Noeud(l.Ajoute({.categorie = 126, .position = 0,
                                         .traits = k.marque == kRelatif1048 ? std::vector<std::uint16_t>{1048}
                                                                            : std::vector<std::uint16_t>{}}));
    const std::uint16_t relation = k.marque == kDependant19   ? 19
                                   : k.marque == kRelatif1048 ? 71
                                   : k.marque == kOuverture268 ? 268
                                                               : 0;
    Mot* dit = l.Ajoute({.categorie = 151, .position = 1, .modes = 1});
    SArbre* tete = relation ? l.Noeud(dit, {Gauche(marqueur, relation)}) : l.Noeud(dit);
    if (k.marque == kTrait17) tete->traits.Mets(MasqueTrait(17), true);
    if (k.marque == kOuverture268) tete->traits.Mets(MasqueTrait(8), true);
    if (k.marque == kCategorie435) tete->MetsCategorie(435);
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
    d->traits.Mets(MasqueTrait(90) | MasqueTrait(92), true);
    ContexteAnalyse c{nullptr, nullptr};
    TraitsLexicaux t;
    d->TraitsNonTransmis(&c, tete, 81, t);
    EXPECT_EQ(Bloque(t, 90), k.bloque90) << k.marque;
    EXPECT_EQ(Bloque(t, 92), k.bloque92) << k.marque;
    EXPECT_EQ(c.traitsAAjouter.Contient(MasqueTrait(41)), k.ajoute41) << k.marque;
  }
}

}  // namespace
