// The determination of a noun group put forward beside its verb and the head
// test of a complement: refusals and weights.
#include <gtest/gtest.h>

#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_groupes_mis_en_evidence.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class GroupesMisEnEvidence : public ::testing::Test {
 protected:
  // The category-group masks outlive a single test, so they are built only when no earlier suite
  // in the same run has done it.
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(GroupesMisEnEvidence, DeterminationDuGroupe) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;  // the group's node category
    // An empty `Lu` has category 0, which the loop reads as "no determiner", so such a row adds no
    // left link.
    Lu determinant;           // category 0: none
    std::uint16_t categorieDeterminant;
    std::uint16_t droite;  // a right dependant's relation, or 0
    bool adjectifFrequent;  // the group also reads as a frequent adjective
    bool admis;
    int poids;
  };
  // Neighbouring rows isolate one factor. With determiner 63 the weight is 108; a frequent
  // adjective reading of the same word brings it to 76, and a right dependant 271 as well brings
  // it to 64. The last row keeps that determiner but has group category 406, and the weight stays
  // at 128.
  const Cas cas[] = {
      {"groupe 227", 227, {}, 0, 0, false, true, 128},
      {"apposition 43", 510, {}, 0, 43, false, false, 128},
      {"indéfini 63", 510, {.categorie = 53}, 63, 0, false, true, 108},
      {"indéfini 63, lu aussi adjectif", 510, {.categorie = 53}, 63, 0, true, true, 76},
      {"indéfini 63, adjectif et relative 271", 510, {.categorie = 53}, 63, 271, true, true, 64},
      {"«quel» exclamatif", 510, {.categorie = 61}, 61, 0, false, false, 128},
      {"sans déterminant, complément 225", 510, {}, 0, 225, false, true, 64},
      {"déterminant 1066, complément 225", 510, {.categorie = 53, .traits = {1066}}, 53, 225, false, true, 108},
      {"autre catégorie", 406, {.categorie = 53}, 63, 0, false, true, 128},
  };
  for (const Cas& k : cas) {
    // Each row needs a fresh state, because the checks lower the weight held in the shared context
    // and a previous row's reduction would carry over.
    c_.ReinitialiseEtat();
    Lectures l({"voit", "des", "amis", "x"});
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .modes = 1}));
    Mot* nom = l.Ajoute({.categorie = 45, .position = 2});
    // This second reading shares position 2 with the noun and is never linked into the tree, so
    // the check can find it only through the word's other readings.
    if (k.adjectifFrequent) l.Ajoute({.categorie = 51, .position = 2});
    std::vector<essai::Lien> liens;
    if (k.determinant.categorie) {
      Lu d = k.determinant;
      d.position = 1;
      SArbre* dn = l.Noeud(l.Ajoute(d));
      // The node category is set apart from the reading: an indefinite is read as 53 but its node
      // carries 63.
      dn->MetsCategorie(k.categorieDeterminant);
      liens.push_back(Gauche(dn, 122));
    }
    if (k.droite) liens.push_back(Droite(l.Noeud(l.Ajoute({.categorie = 45, .position = 3})), k.droite));
    // The links are passed as a braced list, whose length is fixed in the source, hence one call
    // per count. There are at most two: the determiner, then the right dependant.
    SArbre* n = nullptr;
    if (liens.empty())
      n = l.Noeud(nom);
    else if (liens.size() == 1)
      n = l.Noeud(nom, {liens[0]});
    else
      n = l.Noeud(nom, {liens[0], liens[1]});
    n->MetsCategorie(k.categorie);
    EXPECT_EQ(c_.VerifieDeterminationDuGroupe(n, v), k.admis) << k.nom;
    // The weight is compared only on acceptance, so the 128 in refused rows is never checked.
    if (k.admis) {
      EXPECT_EQ(c_.poids, k.poids) << k.nom;
    }
  }
}

TEST_F(GroupesMisEnEvidence, TeteDuComplement) {
  struct Cas {
    const char* nom;
    Lu tete;
    std::uint16_t type;
    bool admis;
    int poids;
  };
  const Cas cas[] = {
      {"nom commun", {.categorie = 45}, 45, true, 128},
      {"pronom personnel 110", {.categorie = 110}, 110, true, 64},
      {"nom lu comme nom propre", {.categorie = 45}, 68, false, 128},
      {"«la plupart» seul", {.categorie = 129, .fixe = 1509}, 129, true, 128},
      {"autre indéfini", {.categorie = 129}, 129, false, 128},
      {"nombre sans déterminant", {.categorie = 69}, 69, false, 128},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"x", "vient"});
    SArbre* h = l.Noeud(l.Ajoute(k.tete));
    // The type is set separately from the reading's category; the third row keeps a reading 45
    // under type 68 and is refused, while 45 under 45 passes.
    h->type = k.type;
    SArbre* o = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 1}));
    EXPECT_EQ(c_.VerifieTeteDuComplement(h, o), k.admis) << k.nom;
    if (k.admis) {
      EXPECT_EQ(c_.poids, k.poids) << k.nom;
    }
  }
  // A group 302 needs a left epithet of trait 2023.
  Lectures l({"cher", "ami", "vient"});
  SArbre* cher = l.Noeud(l.Ajoute({.categorie = 51, .traits = {2023}}));
  SArbre* autre = l.Noeud(l.Ajoute({.categorie = 51}));
  SArbre* o = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1}));
  // Both groups have category 302 and differ only in their epithet, so the verdict must follow
  // trait 2023 alone. No weight is read here, so the context is not reset between them.
  for (SArbre* g : {cher, autre}) {
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(g, 151)});
    h->MetsCategorie(302);
    EXPECT_EQ(c_.VerifieTeteDuComplement(h, o), g == cher);
  }
}

TEST_F(GroupesMisEnEvidence, MiseEnEvidenceExclue) {
  struct Cas {
    const char* nom;
    Lu groupe;
    std::uint16_t droite;  // a right dependant's relation, or 0
    NoMotFixe motDroite;   // its fixed word
    bool exclu;
  };
  // The two rows with relation 150 differ only in the dependant's fixed word: 82 excludes the
  // group, 0 does not.
  const Cas cas[] = {
      {"groupe nominal", {.categorie = 45}, 0, 0, false},
      {"incise 147", {.categorie = 45}, 147, 0, true},
      {"«plus» nom", {.categorie = 45, .fixe = 1200}, 0, 0, true},
      {"épithète «est»", {.categorie = 45}, 150, 82, true},
      {"autre épithète", {.categorie = 45}, 150, 0, false},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"x", "y", ",", "vient"});
    Mot* nom = l.Ajoute(k.groupe);
    SArbre* n = nullptr;
    if (k.droite) {
      SArbre* d = l.Noeud(l.Ajoute({.categorie = 51, .position = 1, .fixe = k.motDroite}));
      n = l.Noeud(nom, {Droite(d, k.droite)});
    } else {
      n = l.Noeud(nom);
    }
    // Every row gets node category 513, so the differing verdicts come from the group's own fixed
    // word or its right dependant.
    n->MetsCategorie(513);
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .modes = 1}));
    EXPECT_EQ(EstMiseEnEvidenceExclue(&c_, n, v), k.exclu) << k.nom;
  }
}

}  // namespace
