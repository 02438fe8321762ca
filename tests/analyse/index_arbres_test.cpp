// The index of chart trees finds an equal tree among thousands, keeps equal
// keys in their order of addition across its growth, and empties.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/index_arbres.h"
#include "arbres_test.h"

TEST(IndexArbres, TrouveLePremierEgalApresCroissance) {
  essai::Arbres a;
  std::vector<SArbre*> seuls;
  for (int i = 0; i < 3000; ++i) seuls.push_back(a.Noeud(a.Lecture("mot", 45, i % 500)));
  Mot* chat = a.Lecture("chat", 45, 7);
  SArbre* premier = a.Noeud(chat);
  SArbre* second = a.Noeud(chat);
  SArbre* autreCategorie = a.Noeud(chat);
  autreCategorie->MetsCategorie(510);

  IndexArbres index;
  index.Ajoute(premier);
  for (SArbre* n : seuls) index.Ajoute(n);
  index.Ajoute(second);
  EXPECT_EQ(index.Taille(), 3002u);

  auto egal = [&](const SArbre* cherche) {
    return index.Trouve(cherche, [cherche](SArbre* t) { return t->EstEgal(cherche); });
  };
  // Both readings' nodes have one key: the first added answers, then the
  // second when the test refuses the first.
  EXPECT_EQ(egal(second), premier);
  EXPECT_EQ(index.Trouve(second, [premier](SArbre* t) { return t != premier; }), second);
  EXPECT_EQ(egal(autreCategorie), nullptr);
  for (int i : {0, 1499, 2999}) EXPECT_EQ(egal(seuls[static_cast<std::size_t>(i)]), seuls[static_cast<std::size_t>(i)]);

  index.Vide();
  EXPECT_EQ(index.Taille(), 0u);
  EXPECT_EQ(egal(premier), nullptr);
  index.Ajoute(second);
  EXPECT_EQ(egal(premier), second);

  // The grown table holding a few trees is cleared slot by slot: none of
  // them, nor of a probe run of equal keys, stays behind.
  index.Ajoute(premier);
  index.Ajoute(seuls[0]);
  index.Vide();
  EXPECT_EQ(index.Taille(), 0u);
  EXPECT_EQ(egal(premier), nullptr);
  EXPECT_EQ(egal(seuls[0]), nullptr);
  index.Ajoute(premier);
  EXPECT_EQ(egal(second), premier);
}

// Trees that differ only by a link's dependent or relation are told apart by
// their key, and an equal tree is still found among many such variants.
TEST(IndexArbres, LesLiensSeparentLesVariantes) {
  essai::Arbres a;
  Mot* mange = a.Lecture("mange", 151, 1);
  std::vector<SArbre*> sujets;
  for (int i = 0; i < 200; ++i) {
    sujets.push_back(a.Feuille("il", 113, 0));
    sujets.back()->numero = i + 1;
  }
  IndexArbres index;
  std::vector<SArbre*> variantes;
  for (SArbre* s : sujets) {
    variantes.push_back(a.Noeud(mange, {essai::Gauche(s, 295)}));
    index.Ajoute(variantes.back());
  }
  auto egal = [&](const SArbre* cherche) {
    return index.Trouve(cherche, [cherche](SArbre* t) { return t->EstEgal(cherche); });
  };
  for (int i : {0, 99, 199}) {
    SArbre* meme = a.Noeud(mange, {essai::Gauche(sujets[static_cast<std::size_t>(i)], 295)});
    EXPECT_EQ(IndexArbres::Cle(meme), IndexArbres::Cle(variantes[static_cast<std::size_t>(i)]));
    EXPECT_EQ(egal(meme), variantes[static_cast<std::size_t>(i)]);
  }
  EXPECT_NE(IndexArbres::Cle(variantes[0]), IndexArbres::Cle(variantes[1]));
  SArbre* autreRelation = a.Noeud(mange, {essai::Gauche(sujets[0], 81)});
  EXPECT_NE(IndexArbres::Cle(autreRelation), IndexArbres::Cle(variantes[0]));
  EXPECT_EQ(egal(autreRelation), nullptr);
}
