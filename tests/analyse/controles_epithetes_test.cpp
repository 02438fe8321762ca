// The epithet check after a noun (relation 150) on hand-made trees: what the
// noun already carries (a relative clause, a clause complement) and the
// nouns «pas» and «bien»; an epithet after the complement's own epithet, and
// the epithets of pronouns.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analyse/arbres_test.h"
#include "constantes/groupes_categories.h"

namespace {

class ControlesEpithetes : public ::testing::Test {
 protected:
  SArbre* Noeud(const char* texte, std::uint16_t categorie, int debut, std::uint8_t genre, std::uint8_t nombre,
                NoMotFixe fixe = 0, std::initializer_list<essai::Lien> liens = {}) {
    const std::int32_t noMot = fixe ? TableMotsFixes[fixe].noMot : 1000;
    auto* m = essai::Lecture<Mot_AvecMorpho>(nullptr, texte, categorie, {}, debut, debut + 1, 0, noMot);
    m->MetsGenre(genre);
    m->MetsNombre(nombre);
    mots_.emplace_back(m);
    return arbres_.Noeud(m, liens);
  }
  void SetUp() override {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  // `mots` words from `debut`: each word's right dependant is the next one's node.
  SArbre* Chaine(int mots, int debut) {
    if (mots == 1) return Noeud("x", 35, debut, 0, 0);
    return Noeud("x", 51, debut, 1, 1, 0, {essai::Droite(Chaine(mots - 1, debut + 1), 64)});
  }
  ContexteAnalyse c_{nullptr, nullptr};
  essai::Arbres arbres_;
  std::vector<std::unique_ptr<Mot>> mots_;
};

TEST_F(ControlesEpithetes, CeQueLeNomPorteDeja) {
  struct Cas {
    const char* nom;
    SArbre* tete;
    bool accepte;
    std::uint8_t poids;
  };
  SArbre* verbe = Noeud("supprimer", 151, 2, 0, 1);
  SArbre* clause = Noeud("que", 405, 2, 0, 0);
  SArbre* membre = Noeud("fichiers", 45, 2, 1, 2);
  const Cas cas[] = {
      {"rien", Noeud("partition", 45, 0, 2, 1), true, 128},
      // «une partition qu’on peut supprimer, effacée»: not over the relative.
      {"relative", Noeud("partition", 45, 0, 2, 1, 0, {essai::Droite(verbe, 271)}), false, 128},
      {"relation 136", Noeud("partition", 45, 0, 2, 1, 0, {essai::Droite(membre, 136)}), false, 128},
      // A clause complement 94 (category 405) before a dependent clause: 75 %, then refused.
      {"complément 405", Noeud("idée", 45, 0, 2, 1, 0, {essai::Droite(clause, 94)}), false, 96},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* effacee = Noeud("effacée", 208, 5, 2, 1);
    EXPECT_EQ(c_.VerifieEpithete(k.tete, effacee, false), k.accepte) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

TEST_F(ControlesEpithetes, NomsPasEtBien) {
  struct Cas {
    const char* nom;
    NoMotFixe fixe;
    std::uint8_t genreAdjectif;
    bool accepte;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"pas + féminin", 1169, 2, false, 128}, {"pas + épicène", 1169, 3, true, 108},
      {"pas + masculin", 1169, 1, true, 128}, {"bien + féminin", 784, 2, false, 128},
      {"bien + masculin", 784, 1, true, 115},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* n = Noeud("n", 45, 0, 1, 1, k.fixe);
    SArbre* a = Noeud("a", 51, 1, k.genreAdjectif, 1);
    EXPECT_EQ(c_.VerifieEpithete(n, a, false), k.accepte) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

TEST_F(ControlesEpithetes, ApresLEpitheteDuComplement) {
  // «le nom du complément [épithète de n mots] rouge»: the longer the
  // complement's own epithet, the less the new epithet belongs to the noun.
  struct Cas {
    int mots;
    std::uint8_t poids;
  };
  for (const Cas& k : {Cas{3, 115}, Cas{4, 102}, Cas{9, 76}}) {
    SArbre* e = Chaine(k.mots, 2);
    SArbre* cpl = Noeud("complément", 45, 1, 1, 1, 0, {essai::Droite(e, 150)});
    SArbre* nom = Noeud("nom", 45, 0, 1, 1, 0, {essai::Droite(cpl, 92)});
    SArbre* a = Noeud("rouge", 51, 2 + k.mots, 3, 1);
    c_.ReinitialiseEtat();
    EXPECT_TRUE(c_.VerifieEpitheteApresComplement(a, nom, cpl, false, false)) << k.mots;
    EXPECT_EQ(c_.poids, k.poids) << k.mots;
  }
}

TEST_F(ControlesEpithetes, EpithetesDePronoms) {
  struct Cas {
    const char* nom;
    SArbre* pronom;
    SArbre* adjectif;
    bool accepte;
  };
  SArbre* autre = Noeud("autres", 51, 1, 3, 2, 32);
  const Cas cas[] = {
      {"nous autres", Noeud("nous", 109, 0, 3, 2, 1397), autre, true},
      {"eux autres", Noeud("eux", 109, 0, 1, 2, 1394), autre, true},
      {"lui autre", Noeud("lui", 109, 0, 1, 1, 1394), autre, false},
      {"les autres", Noeud("les", 148, 0, 3, 2), autre, false},
      {"nous autres + complément", Noeud("nous", 109, 0, 3, 2, 1397),
       Noeud("autres", 51, 1, 3, 2, 32, {essai::Droite(Noeud("x", 45, 2, 1, 1), 89)}), false},
      {"nous grands", Noeud("nous", 109, 0, 3, 2, 1397), Noeud("grands", 51, 1, 1, 2), false},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.VerifiePronomAvecAdjectif(k.pronom, k.adjectif, false), k.accepte) << k.nom;
  }
}

// An epithet after the noun's complements: 15 positions away it still
// belongs to the noun, 16 are too far for a pair neither bound nor known.
TEST_F(ControlesEpithetes, DistanceAuNom) {
  for (const int ecart : {15, 16}) {
    SArbre* cpl = Noeud("complément", 45, 1, 1, 1, 0, {essai::Droite(Chaine(ecart - 1, 2), 64)});
    SArbre* nom = Noeud("nom", 45, 0, 1, 1, 0, {essai::Droite(cpl, 92)});
    SArbre* a = Noeud("rouge", 51, 1 + ecart, 3, 1);
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.EstEpitheteExclue(nom, a, false), ecart > 15) << ecart;
  }
}

// «le nom du n1 du n2 du n3 rouge»: over three determined noun complements
// (four after a coordinated noun) the epithet no longer reaches the noun; a
// bare complement in the chain is passed once.
TEST_F(ControlesEpithetes, ChaineDeComplementsDuNom) {
  struct Cas {
    const char* nom;
    std::vector<bool> determines;
    bool exclue;
  };
  const Cas cas[] = {
      {"deux déterminés", {true, true}, false},
      {"trois déterminés", {true, true, true}, true},
      {"un nu puis deux déterminés", {false, true, true}, false},
      {"un nu puis trois déterminés", {false, true, true, true}, true},
  };
  for (const Cas& k : cas) {
    const int n = static_cast<int>(k.determines.size());
    SArbre* suite = nullptr;
    for (int i = n - 1; i >= 0; --i) {
      const int p = 2 * i + 2;
      SArbre* det = k.determines[i] ? Noeud("le", 53, p - 1, 1, 1) : nullptr;
      if (det && suite)
        suite = Noeud("n", 45, p, 1, 1, 0, {essai::Gauche(det, 122), essai::Droite(suite, 92)});
      else if (det)
        suite = Noeud("n", 45, p, 1, 1, 0, {essai::Gauche(det, 122)});
      else
        suite = Noeud("n", 45, p, 1, 1, 0, {essai::Droite(suite, 92)});
    }
    SArbre* nom = Noeud("nom", 45, 0, 1, 1, 0, {essai::Droite(suite, 92)});
    SArbre* a = Noeud("rouge", 51, 2 * n + 1, 3, 1);
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.EstEpitheteExclue(nom, a, false), k.exclue) << k.nom;
  }
}

// The modifier after a determined group: an ordinal, «autre» with a marking
// determiner (not «chaque»), a noun of quantity whose determiner marks it, or
// a 510 group before a 279 one.
TEST(ModifieurApresGroupe, OrdinalOuAutreDetermine) {
  if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  struct Cas {
    const char* nom;
    essai::Lu groupe, determinant;
    std::uint16_t modifieur;
    bool attendu;
  };
  const essai::Lu sans{};
  const Cas cas[] = {
      {"ordinal", {.categorie = 75, .position = 1}, sans, 45, true},
      {"«autre» et déterminant 1080", {.categorie = 45, .position = 1, .fixe = 769}, {.categorie = 53, .traits = {1080}},
       45, true},
      {"«autre» après «chaque»", {.categorie = 45, .position = 1, .fixe = 769},
       {.categorie = 53, .traits = {1080}, .fixe = 489}, 45, false},
      {"«autre» et déterminant 1064", {.categorie = 45, .position = 1, .fixe = 769}, {.categorie = 54, .traits = {1064}},
       45, true},
      {"nom ordinaire", {.categorie = 45, .position = 1}, {.categorie = 53, .traits = {1080}}, 45, false},
      {"groupe 510 devant un 279", {.categorie = 510, .position = 1}, sans, 279, true},
      {"groupe 510 devant un nom", {.categorie = 510, .position = 1}, sans, 45, false},
      // A noun of quantity (1421, 1419) after a determiner that marks it.
      {"quantité après un pluriel 1066", {.categorie = 45, .position = 1, .traits = {1421, 1419}},
       {.categorie = 53, .traits = {1066}, .nombre = 2}, 45, true},
      {"quantité après un singulier 1066", {.categorie = 45, .position = 1, .traits = {1421, 1419}},
       {.categorie = 53, .traits = {1066}, .nombre = 1}, 45, false},
      {"quantité après «plusieurs»", {.categorie = 45, .position = 1, .traits = {1421, 1419}},
       {.categorie = 53, .fixe = 498, .nombre = 2}, 45, true},
      {"quantité sans 1419", {.categorie = 45, .position = 1, .traits = {1421}},
       {.categorie = 53, .traits = {1066}, .nombre = 2}, 45, false},
      {"quantité sans déterminant", {.categorie = 45, .position = 1, .traits = {1421, 1419}}, sans, 45, false},
  };
  for (const Cas& k : cas) {
    essai::Lectures l({"le", "autre", "x"});
    SArbre* o = l.Noeud(l.Ajoute({.categorie = k.modifieur, .position = 2}));
    SArbre* n = k.determinant.categorie
                    ? l.Noeud(l.Ajoute(k.groupe), {essai::Gauche(l.Noeud(l.Ajoute(k.determinant)), 122)})
                    : l.Noeud(l.Ajoute(k.groupe));
    EXPECT_EQ(n->EstOrdinalOuAutreDetermine(o), k.attendu) << k.nom;
  }
}

}  // namespace
