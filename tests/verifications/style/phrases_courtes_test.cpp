// The sentences the long-clause highlight sets apart: fixed ones (numbers,
// interjections), short groups, short exclamations and clauses before a
// colon.
#include <gtest/gtest.h>

#include "../../analyse/fixture_noeuds_test.h"
#include "verifications/style/style_interne.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

// 25 tokens: the sentence's words, then its end mark.
class PhrasesCourtes : public essai::FixtureNoeuds {
 protected:
  PhrasesCourtes()
      : FixtureNoeuds({"m0",  "m1",  "m2",  "m3",  "m4",  "m5",  "m6",  "m7",  "m8",  "m9",  "m10", "m11", "m12",
                       "m13", "m14", "m15", "m16", "m17", "m18", "m19", "m20", "m21", "m22", "m23", "fin"}) {}

  struct Reponse {
    bool figee;
    bool court;
  };
  Reponse Teste(SArbre* phrase, SArbre* marque) {
    Maman lien{nullptr, marque, 238, 0, 0};
    bool court = false;
    const bool figee = EstPhraseCourteOuFigee(&c_, lien, phrase, &court);
    return {figee, court};
  }
  SArbre* Point() { return Noeud({.categorie = 180, .position = 24, .texte = "."}, 180); }
  SArbre* Exclamation() { return Noeud({.categorie = 180, .position = 24, .traits = {1232}, .texte = "!"}, 180); }
  SArbre* DeuxPoints() { return Noeud({.categorie = 185, .position = 24, .texte = ":"}, 185); }
  // A sentence node made from a group of category `noyau`, headed at token 1,
  // whose rightmost descendant ends at `fin`, with `determinant` at token 0.
  SArbre* Groupe(std::uint16_t noyau, int fin, SArbre* determinant = nullptr) {
    SArbre* d = Noeud({.categorie = 45, .position = fin - 1}, 45);
    SArbre* g = determinant ? Noeud({.categorie = 45, .position = 1}, 321, {Gauche(determinant, 122), Droite(d, 92)})
                            : Noeud({.categorie = 45, .position = 1}, 321, {Droite(d, 92)});
    g->type = noyau;
    return g;
  }
};

TEST_F(PhrasesCourtes, NombresEtInterjections) {
  // A number followed only by its final point is fixed, not short.
  SArbre* point = Point();
  SArbre* nombre = Noeud({.categorie = 69, .position = 0}, 69, {Droite(point, 238)});
  Reponse r = Teste(nombre, point);
  EXPECT_TRUE(r.figee);
  EXPECT_FALSE(r.court);
  // With a complement it is a plain clause ending in a plain point.
  SArbre* nom = Noeud({.categorie = 45, .position = 1}, 45);
  SArbre* nombre2 = Noeud({.categorie = 69, .position = 0}, 69, {Droite(point, 238), Droite(nom, 92)});
  EXPECT_FALSE(Teste(nombre2, point).figee);
  // An interjection is fixed, unless a nominal node bears a relative (271).
  EXPECT_TRUE(Teste(Noeud({.categorie = 1, .position = 0}, 1), point).figee);
  SArbre* relative = Noeud({.categorie = 151, .position = 2}, 321);
  EXPECT_FALSE(Teste(Noeud({.categorie = 1, .position = 0}, 510, {Droite(relative, 271)}), point).figee);
}

TEST_F(PhrasesCourtes, GroupesCourtsEtExclamations) {
  SArbre* point = Point();
  SArbre* exclamation = Exclamation();
  // A sentence made from a prepositional group (403) of up to 20 tokens is
  // short; one made from a determined noun group (510) is not.
  const struct {
    std::uint16_t noyau;
    int fin;
    bool attendu;
  } cas[] = {{403, 5, true}, {403, 21, true}, {403, 22, false}, {510, 5, false}};
  for (const auto& k : cas) {
    const Reponse r = Teste(Groupe(k.noyau, k.fin), point);
    EXPECT_EQ(r.figee, k.attendu) << k.noyau << " " << k.fin;
    EXPECT_EQ(r.court, k.attendu) << k.noyau << " " << k.fin;
  }
  // Beyond that, an exclamation is short below 16 tokens or with «quel».
  SArbre* quel = Noeud({.categorie = 61, .position = 0}, 61);
  const Reponse exclamatif = Teste(Groupe(403, 23, quel), exclamation);
  EXPECT_TRUE(exclamatif.figee);
  EXPECT_TRUE(exclamatif.court);
  EXPECT_FALSE(Teste(Groupe(403, 23), exclamation).figee);
  // The same «quel» before a plain point does not count.
  EXPECT_FALSE(Teste(Groupe(403, 23, quel), point).figee);
}

TEST_F(PhrasesCourtes, AvantDeuxPoints) {
  SArbre* deuxPoints = DeuxPoints();
  const Reponse r = Teste(Groupe(151, 23), deuxPoints);
  EXPECT_TRUE(r.figee);
  EXPECT_FALSE(r.court);
  // A non-verbal right dependent 230 that carries its own end mark.
  SArbre* fin = Noeud({.categorie = 180, .position = 23}, 180);
  SArbre* suite = Noeud({.categorie = 45, .position = 22}, 45, {Droite(fin, 238)});
  SArbre* clause = Noeud({.categorie = 151, .position = 0}, 321, {Droite(suite, 230)});
  EXPECT_FALSE(Teste(clause, deuxPoints).figee);
  SArbre* verbe = Noeud({.categorie = 151, .position = 22}, 321, {Droite(fin, 238)});
  EXPECT_TRUE(Teste(Noeud({.categorie = 151, .position = 0}, 321, {Droite(verbe, 230)}), deuxPoints).figee);
}

}  // namespace
