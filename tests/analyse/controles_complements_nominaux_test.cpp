// The check of a noun or «de» group taken as a verb's complement and the
// test of a nominal node standing by itself, on nodes over readings placed
// in a sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class ComplementsNominaux : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// «il voit des amis»: most complements keep half the weight, a quarter
// under a co-occurrence kind 4 (or kind 6 after the verb); a node that stands
// by itself keeps it all unless kind 6 is marked; the fixed-structure kinds 4
// and 6 refuse whatever the pair.
TEST_F(ComplementsNominaux, ComplementNominalDeVerbe) {
  struct Cas {
    const char* nom;
    std::uint16_t marques, marquesFigees;
    bool autonome, adjectif, avant;
    bool accepte;
    int poids;
  };
  const Cas cas[] = {
      {"plain group", 0, 0, false, false, false, true, 64},
      {"kind 4", 0x10, 0, false, false, false, true, 32},
      {"kind 6 after the verb", 0x40, 0, false, false, false, true, 32},
      {"kind 6 before the verb", 0x40, 0, false, false, true, true, 64},
      {"adjective", 0, 0, false, true, false, true, 51},
      {"stands by itself", 0, 0, true, false, false, true, 128},
      {"stands by itself, kind 6", 0x40, 0, true, false, false, true, 64},
      {"fixed kind 4", 0, 0x10, true, false, false, false, 0},
      {"fixed kind 6", 0, 0x40, false, false, false, false, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    c_.ReinitialiseEtat();
    c_.marquesCoocs[0] = k.marques;
    c_.marquesCoocs[1] = k.marquesFigees;
    Lectures l({"amis", "il", "voit", "des", "amis"});
    SArbre* il = l.Noeud(l.Ajoute({.categorie = 113, .position = 1}));
    SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1}), {Gauche(il, 295)});
    const int position = k.avant ? 0 : 4;
    std::vector<std::uint16_t> traits;
    if (k.autonome) traits.push_back(996);
    SArbre* amis = l.Noeud(l.Ajoute({.categorie = static_cast<std::uint16_t>(k.adjectif ? 51 : 45),
                                     .position = position,
                                     .traits = traits,
                                     .nombre = 2}));
    amis->MetsCategorie(406);
    const bool accepte = c_.VerifieComplementNominalDeVerbe(amis, voit);
    EXPECT_EQ(accepte, k.accepte);
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids);
    }
  }
}

// A nominal node stands by itself with dictionary trait 996, with a
// complement «à …» (92, group 633), as «l'autre» set off at both ends, or as
// «ce nombre» heading its segment; not as a plain noun, nor as «l'autre»
// before a noun.
TEST_F(ComplementsNominaux, NoeudAutonome) {
  {
    Lectures l({"amis"});
    EXPECT_FALSE(c_.EstNoeudAutonome(l.Noeud(l.Ajoute({.categorie = 45}))));
    EXPECT_TRUE(c_.EstNoeudAutonome(l.Noeud(l.Ajoute({.categorie = 45, .traits = {996}}))));
  }
  {
    Lectures l({"tarte", "aux", "pommes"});
    SArbre* pommes = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
    pommes->MetsCategorie(390);
    EXPECT_TRUE(c_.EstNoeudAutonome(l.Noeud(l.Ajoute({.categorie = 45}), {Droite(pommes, 92)})));
  }
  for (bool suivi : {false, true}) {
    SCOPED_TRACE(suivi ? "«l'autre» before a noun" : "«l'autre» alone");
    Lectures l = suivi ? Lectures({"l'", "autre", "jour"}) : Lectures({"l'", "autre"});
    SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .traits = {1064}, .genre = 1, .nombre = 1}));
    SArbre* autre = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .fixe = MotFixeAutreN}), {Gauche(le, 122)});
    if (suivi) l.Ajoute({.categorie = 45, .position = 2, .genre = 1, .nombre = 1});
    EXPECT_EQ(c_.EstNoeudAutonome(autre), !suivi);
  }
  {
    Lectures l({"ce", "nombre"});
    SArbre* ce = l.Noeud(l.Ajoute({.categorie = 53, .fixe = MotFixeCeDet, .nombre = 1}));
    SArbre* nombre = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .fixe = MotFixeNombre}), {Gauche(ce, 122)});
    EXPECT_TRUE(c_.EstNoeudAutonome(nombre));
  }
}

}  // namespace
