// The determiner and epithet rule tests on hand-made trees.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analyse/arbres_test.h"
#include "analyse/regles_tests.h"
#include "constantes/table_mots_fixes.h"

namespace {

class ReglesNom : public ::testing::Test {
 protected:
  // A reading with a gender and number, its dictionary traits and fixed word.
  SArbre* Noeud(const char* texte, std::uint16_t categorie, int debut, std::uint8_t genre, std::uint8_t nombre,
                std::initializer_list<std::uint16_t> traits = {}, NoMotFixe fixe = 0) {
    const std::int32_t noMot = fixe ? TableMotsFixes[fixe].noMot : 1000;
    auto* m = essai::Lecture<Mot_AvecMorpho>(nullptr, texte, categorie, traits, debut, debut + 1, 0, noMot);
    m->MetsGenre(genre);
    m->MetsNombre(nombre);
    mots_.emplace_back(m);
    return arbres_.Noeud(m);
  }
  ContexteAnalyse c_{nullptr, nullptr};
  essai::Arbres arbres_;
  std::vector<std::unique_ptr<Mot>> mots_;
};

TEST_F(ReglesNom, DeterminantDuNomRetireLeTrait79) {
  SArbre* le = Noeud("le", 53, 0, 1, 1, {1066});
  SArbre* chat = Noeud("chat", 45, 1, 1, 1);
  chat->MetsTraitSyntaxique(79, true);
  EXPECT_TRUE(RegleDeterminantDuNom(&c_, chat, le));
  EXPECT_TRUE(c_.traitsAEnlever.Bit(79));
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(ReglesNom, TeteDeCategorie524) {
  struct Cas {
    std::uint8_t genre;
    bool trait1066;
    bool accepte;
  };
  for (Cas cas : {Cas{2, true, true}, {1, true, false}, {3, true, false}, {2, false, false}}) {
    c_.ReinitialiseEtat();
    SArbre* det =
        Noeud("la", 53, 0, cas.genre, 1,
              cas.trait1066 ? std::initializer_list<std::uint16_t>{1066} : std::initializer_list<std::uint16_t>{});
    SArbre* tete = Noeud("une", 45, 1, 2, 1);
    tete->MetsCategorie(524);
    tete->MetsTraitSyntaxique(79, true);
    EXPECT_EQ(RegleDeterminantDuNom(&c_, tete, det), cas.accepte) << int(cas.genre) << cas.trait1066;
    // No determined tail on this path.
    EXPECT_FALSE(c_.traitsAEnlever.Bit(79));
  }
}

TEST_F(ReglesNom, MilleSingulierApresDeterminantPluriel) {
  SArbre* des = Noeud("des", 53, 0, 3, 2, {1064});
  SArbre* mille = Noeud("mille", 45, 1, 1, 1, {}, MotFixeMilleN);
  EXPECT_TRUE(RegleDeterminantDuNom(&c_, mille, des));
  EXPECT_EQ(c_.poids, 89);
}

TEST_F(ReglesNom, DeterminantPossessifDuPronom) {
  // «les miens»: a plural trait-1064 determiner gives 369 at 70 %; «le mien» 510.
  SArbre* le = Noeud("le", 53, 0, 1, 1, {1066});
  SArbre* mien = Noeud("mien", 123, 1, 1, 1);
  EXPECT_TRUE(RegleDeterminantDuPossessif(&c_, mien, le));
  EXPECT_EQ(c_.categorieResultat, 510);
  c_.ReinitialiseEtat();
  SArbre* des = Noeud("des", 53, 0, 3, 2, {1064});
  SArbre* miens = Noeud("miens", 123, 1, 1, 2);
  EXPECT_TRUE(RegleDeterminantDuPossessif(&c_, miens, des));
  EXPECT_EQ(c_.categorieResultat, 369);
  EXPECT_EQ(c_.poids, 89);
  c_.ReinitialiseEtat();
  SArbre* un = Noeud("un", 53, 0, 1, 1);
  EXPECT_FALSE(RegleDeterminantDuPossessif(&c_, mien, un));
}

TEST_F(ReglesNom, EpitheteDuNomNeTransmetPasLeTrait7) {
  SArbre* chat = Noeud("chat", 45, 0, 1, 1);
  SArbre* noir = Noeud("noir", 51, 1, 1, 1);
  EXPECT_TRUE(RegleEpitheteDuNom(&c_, chat, noir));
  EXPECT_TRUE(c_.traitsABloquer.Bit(7));
}

TEST_F(ReglesNom, OrdinalApresNom) {
  // «chapitre second»: without trait 1082, 65 % when adjacent and bare.
  SArbre* chapitre = Noeud("chapitre", 45, 0, 1, 1);
  SArbre* second = Noeud("second", 75, 1, 1, 1, {}, 1389);
  EXPECT_TRUE(RegleOrdinalApresNom(&c_, chapitre, second));
  EXPECT_EQ(c_.poids, 83);
  c_.ReinitialiseEtat();
  SArbre* troisieme = Noeud("troisième", 75, 1, 3, 1);
  EXPECT_FALSE(RegleOrdinalApresNom(&c_, chapitre, troisieme));
}

}  // namespace

// Nouns an indefinite determiner does not take (relation 122): «seul» and «est» («tout seul» is no noun group),
// «être» in the singular after a determiner that is not masculine singular.
TEST(DeterminantIndefini, NomsRefuses) {
  struct Cas {
    const char* nom;
    NoMotFixe fixe;
    std::vector<std::uint16_t> traits;
    std::uint8_t genreDeterminant;
    bool refuse;
  };
  const Cas cas[] = {
      {"nom ordinaire", 0, {}, 1, false},          {"«seul»", MotFixeSeulN, {}, 1, true},
      {"«est»", MotFixeEstN, {}, 1, true},         {"trait 1247", 0, {1247}, 1, true},
      {"«tout être»", MotFixeEtreN, {}, 1, false}, {"«toute être»", MotFixeEtreN, {}, 2, true},
  };
  for (const Cas& k : cas) {
    essai::PhraseDeRegles p({"tout", "seul"});
    SArbre* tout = p.Feuille({.categorie = 63, .position = 0, .genre = k.genreDeterminant, .nombre = 1});
    SArbre* nom =
        p.Feuille({.categorie = 45, .position = 1, .traits = k.traits, .fixe = k.fixe, .genre = 1, .nombre = 1});
    EXPECT_EQ(nom->RefuseDeterminantIndefini(tout), k.refuse) << k.nom;
  }
}

// A determiner before a coordinated noun, tried member by member: «oui ou
// non» and «oui et non» are taken; an «et» coordination ending in «non» with
// another first member is refused.
TEST(DeterminantDuNom, CoordinationOuiNon) {
  struct Cas {
    const char* premier;
    const char* coordonnant;
    std::uint16_t categorie;
    bool accepte;
  };
  const Cas cas[] = {
      {"oui", "ou", 164, true},
      {"oui", "et", 157, true},
      {"bon", "et", 157, false},
      {"bon", "ou", 164, true},
  };
  for (const Cas& k : cas) {
    essai::PhraseDeRegles p({"un", k.premier, k.coordonnant, "non"});
    SArbre* un = p.Noeud(53, 0);
    SArbre* premier = p.Noeud(45, 1);
    SArbre* coordonnant = p.Noeud(k.categorie, 2);
    SArbre* non = p.Noeud(45, 3);
    SArbre* co = p.Attache(p.Attache(premier, coordonnant, 3), non, 2, 45);
    ASSERT_TRUE(co->EstCoordination());
    ASSERT_EQ(co->EstCoordinationGenre4(), k.categorie == 157) << k.premier << " " << k.coordonnant;
    Regle regle{};
    regle.relation = 122;
    regle.test = RegleDeterminantDuNom;
    p.Prepare(34, co);
    EXPECT_EQ(co->EvalueRegle(&p.contexte, &regle, un), k.accepte) << k.premier << " " << k.coordonnant;
  }
}
