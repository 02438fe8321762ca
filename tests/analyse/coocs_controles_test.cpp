// The co-occurrence predicates shared by the rules and the vetoes: the cost
// of a head's long right subtrees, «il y a» with a real subject, and the
// relation-91 complement test, a subject «il» (relation 281) resumes.
#include <gtest/gtest.h>

#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/arbres_test.h"
#include "analyse/coocs_partages.h"
#include "analyse/veto_cooc_outils.h"

namespace {

class CoocsControles : public ::testing::Test, protected essai::ArbresDeRegles {
 protected:
  // A word at `debut` with leaves at the next positions on its right.
  SArbre* Trois(int debut) {
    return arbres_.Noeud(Lecture("mot", 45, debut),
                         {essai::Droite(Noeud("x", 35, debut + 1), 64), essai::Droite(Noeud("x", 35, debut + 2), 64)});
  }
  // Groups of 3, 6 and 12 words none of whose inner nodes has more than 3.
  SArbre* Groupe(int debut, int mots) {
    if (mots == 3) return Trois(debut);
    if (mots == 6)
      return arbres_.Noeud(Lecture("mot", 45, debut),
                           {essai::Droite(Trois(debut + 1), 64), essai::Droite(Noeud("x", 35, debut + 4), 64),
                            essai::Droite(Noeud("x", 35, debut + 5), 64)});
    return arbres_.Noeud(
        Lecture("mot", 45, debut),
        {essai::Droite(Trois(debut + 1), 64), essai::Droite(Trois(debut + 4), 64), essai::Droite(Trois(debut + 7), 64),
         essai::Droite(Noeud("x", 35, debut + 10), 64), essai::Droite(Noeud("x", 35, debut + 11), 64)});
  }
};

TEST_F(CoocsControles, SousArbresDroitsLongs) {
  // The object of the test has a dependent of its own, so that only the
  // length of the head's right subtrees counts.
  struct Cas {
    const char* nom;
    std::vector<int> longueurs;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"3 mots", {3}, 128},
      {"6 mots", {6}, 76},
      {"12 mots", {12}, 38},
      {"6 et 12 mots", {6, 12}, 22},
  };
  for (const Cas& k : cas) {
    int debut = 1;
    std::vector<essai::Lien> liens;
    for (int n : k.longueurs) {
      liens.push_back(essai::Droite(Groupe(debut, n), 81));
      debut += n;
    }
    SArbre* h = nullptr;
    if (liens.size() == 1)
      h = arbres_.Noeud(Lecture("voit", 151, 0, 1), {liens[0]});
    else
      h = arbres_.Noeud(Lecture("voit", 151, 0, 1), {liens[0], liens[1]});
    SArbre* d = arbres_.Noeud(Lecture("rouge", 51, debut), {essai::Droite(Noeud("vif", 51, debut + 1), 150)});
    c_.ReinitialiseEtat();
    c_.PondereCoocSelonDependantsDroits(h, d, 1);
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
  // Only adverbial modifiers on the right (26): nothing to pay.
  SArbre* h = arbres_.Noeud(Lecture("voit", 151, 0, 1), {essai::Droite(Groupe(1, 12), 26)});
  c_.ReinitialiseEtat();
  c_.PondereCoocSelonDependantsDroits(h, Noeud("rouge", 51, 13), 1);
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(CoocsControles, IlYAPourSujetReel) {
  // «il y a» + real subject (kind 8): «y» right before «a», «il» right before «y».
  SArbre* y = Noeud("y", 150, 1);
  SArbre* il = Noeud("il", 113, 0, 0, {}, 1408);
  SArbre* a = arbres_.Noeud(Lecture("a", 151, 2, 1, {}, 1569), {essai::Gauche(il, 295), essai::Gauche(y, 286)});
  il->mot->MetsGenre(1);
  EXPECT_TRUE(a->EstIlYAPourSujetReel(8));
  EXPECT_FALSE(a->EstIlYAPourSujetReel(1));
  // «y» away from the verb.
  SArbre* loin = arbres_.Noeud(Lecture("a", 151, 3, 1, {}, 1569), {essai::Gauche(il, 295), essai::Gauche(y, 286)});
  EXPECT_FALSE(loin->EstIlYAPourSujetReel(8));
  // Another subject than «il».
  SArbre* elle = Noeud("elle", 113, 0);
  EXPECT_FALSE(arbres_.Noeud(Lecture("a", 151, 2, 1, {}, 1569), {essai::Gauche(elle, 295), essai::Gauche(y, 286)})
                   ->EstIlYAPourSujetReel(8));
}

TEST_F(CoocsControles, Complement91SansConstruction) {
  SArbre* clause = arbres_.Noeud(Lecture("de", 423, 2), {});
  clause->MetsCategorie(423);
  EXPECT_TRUE(arbres_.Noeud(Lecture("facile", 51, 0), {essai::Droite(clause, 91)})->AComplement91SansTrait2532());
  EXPECT_FALSE(
      arbres_.Noeud(Lecture("facile", 51, 0, 0, {2532}), {essai::Droite(clause, 91)})->AComplement91SansTrait2532());
  EXPECT_FALSE(arbres_.Noeud(Lecture("facile", 51, 0), {essai::Droite(clause, 92)})->AComplement91SansTrait2532());
}

// The verb lexeme's flag is a first-group verb's (the infinitive sounds like
// the participle), on its participles too; a «nous» form is a conjugated
// verb of the first person plural or of a verb that has one (not an
// impersonal verb, trait 2670).
TEST(LecturesCooc, LexieVerbaleEtFormeDeNous) {
  essai::Lectures l({"mange", "mangé", "finit", "table", "mangeons", "pleut", "manger"});
  Mot* mange = l.Ajoute({.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4, .forme = "manger"});
  Mot* mangé = l.Ajoute({.categorie = 208, .position = 1, .modes = 64, .forme = "manger"});
  Mot* finit = l.Ajoute(
      {.categorie = 151, .position = 2, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4, .forme = "finir"});
  Mot* table = l.Ajoute({.categorie = 45, .position = 3, .genre = 2, .nombre = 1});
  Mot* mangeons = l.Ajoute(
      {.categorie = 151, .position = 4, .nombre = 2, .modes = 1, .temps = 1, .personnes = 1, .forme = "manger"});
  Mot* pleut = l.Ajoute({.categorie = 151,
                         .position = 5,
                         .traits = {2670},
                         .nombre = 1,
                         .modes = 1,
                         .temps = 1,
                         .personnes = 4,
                         .forme = "pleuvoir"});
  Mot* infinitif = l.Ajoute({.categorie = 151, .position = 6, .modes = 16, .forme = "manger"});
  struct Cas {
    const char* nom;
    Mot* lecture;
    bool lexieVerbale, formeNous;
  };
  for (const Cas& c : std::vector<Cas>{{"mange", mange, true, true},
                                       {"mangé", mangé, true, false},
                                       {"finit", finit, false, true},
                                       {"table", table, false, false},
                                       {"mangeons", mangeons, true, true},
                                       {"pleut", pleut, false, false},
                                       {"manger", infinitif, true, false}}) {
    EXPECT_EQ(TesteLexieVerbale(c.lecture), c.lexieVerbale) << c.nom;
    EXPECT_EQ(EstFormeVerbaleNous(c.lecture), c.formeNous) << c.nom;
  }
}

// «Paul vient-il ?» with «il» (relation 281) already on «vient»: the subject
// that comes to the verb must be one «il» can resume.
TEST(CoocsControlesPhrase, SujetRepris) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;
    NoMotFixe fixe;
    bool attendu;
  };
  const Cas cas[] = {
      {"un nom", 45, 0, true},
      {"«on»", 113, MotFixeOn, false},
      {"un pronom sujet", 113, 0, false},
      {"un pronom de la catégorie 112", 112, 0, false},
  };
  for (const Cas& k : cas) {
    essai::PhraseDeRegles p({"Paul", "vient", "il"});
    SArbre* vient = p.Feuille({.categorie = 151, .position = 1, .modes = 1, .personnes = 4});
    SArbre* il = p.Feuille({.categorie = 113, .position = 2, .fixe = MotFixeIl, .genre = 1, .nombre = 1, .personnes = 4});
    SArbre* sujet =
        p.Feuille({.categorie = k.categorie, .position = 0, .fixe = k.fixe, .genre = 1, .nombre = 1, .personnes = 4});
    p.contexte.ReinitialiseEtat();
    EXPECT_EQ(p.contexte.VerifieRepriseSujet(sujet, il, vient, false), k.attendu) << k.nom;
  }
}

}  // namespace
