// The verb pair checks and the verb complement rule tests on hand-made trees.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analyse/arbres_test.h"
#include "analyse/controles.h"
#include "analyse/regles_tests.h"
#include "mots/table_mots_fixes.h"

namespace {

class ComplementsVerbe : public ::testing::Test {
 protected:
  // A reading with its traits and fixed word; a verb reading when it has
  // verbal modes.
  Mot* Lecture(const char* texte, std::uint16_t categorie, int debut, std::uint8_t modes = 0,
               std::initializer_list<std::uint16_t> traits = {}, NoMotFixe fixe = 0) {
    const std::int32_t noMot = fixe ? TableMotsFixes[fixe].noMot : 1000;
    Mot* m = modes ? static_cast<Mot*>(essai::Lecture<Mot_Verbe>(nullptr, texte, categorie, traits, debut, debut + 1,
                                                                 0, noMot))
                   : essai::Lecture<Mot_AvecMorpho>(nullptr, texte, categorie, traits, debut, debut + 1, 0, noMot);
    m->MetsModes(modes);
    mots_.emplace_back(m);
    return m;
  }
  SArbre* Noeud(const char* texte, std::uint16_t categorie, int debut, std::uint8_t modes = 0,
                std::initializer_list<std::uint16_t> traits = {}, NoMotFixe fixe = 0) {
    return arbres_.Noeud(Lecture(texte, categorie, debut, modes, traits, fixe));
  }
  void Reinitialise() {
    c_.ReinitialiseEtat();
    c_.marquesCoocs[0] = c_.marquesCoocs[1] = 0;
  }
  ContexteAnalyse c_{nullptr, nullptr};
  essai::Arbres arbres_;
  std::vector<std::unique_ptr<Mot>> mots_;
};

TEST_F(ComplementsVerbe, PaireAvecVerbe) {
  SArbre* adverbe = Noeud("vite", 35, 1);
  // A head that is no verb, an infinitive or a participle takes the pair.
  EXPECT_TRUE(VerifiePaireAvecVerbe(&c_, Noeud("chat", 45, 0), adverbe));
  EXPECT_TRUE(VerifiePaireAvecVerbe(&c_, Noeud("manger", 151, 0, 16), adverbe));
  EXPECT_TRUE(VerifiePaireAvecVerbe(&c_, Noeud("mangé", 208, 0, 32), adverbe));
  // A personal mode alone is refused.
  SArbre* mange = Noeud("mange", 151, 0, 1);
  EXPECT_FALSE(VerifiePaireAvecVerbe(&c_, mange, adverbe));
  // With syntactic trait 14 it passes trait 77 on, which it must carry.
  mange->MetsTraitSyntaxique(14, true);
  EXPECT_FALSE(VerifiePaireAvecVerbe(&c_, mange, adverbe));
  mange->MetsTraitSyntaxique(77, true);
  EXPECT_TRUE(VerifiePaireAvecVerbe(&c_, mange, adverbe));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(77));
}

TEST_F(ComplementsVerbe, PaireEtMarque) {
  SArbre* verbe = Noeud("manger", 151, 0, 16);
  SArbre* dependant = Noeud("vite", 35, 1);
  EXPECT_TRUE(VerifiePaireEtMarque(&c_, verbe, dependant));
  EXPECT_TRUE(c_.traitsAAjouter.EstVide());
  // A dependant marked 4 needs the subject check and trait 4 on the head.
  dependant->MetsTraitSyntaxique(4, true);
  EXPECT_FALSE(VerifiePaireEtMarque(&c_, verbe, dependant));
  verbe->MetsTraitSyntaxique(4, true);
  EXPECT_TRUE(VerifiePaireEtMarque(&c_, verbe, dependant));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(4));
}

TEST_F(ComplementsVerbe, SujetIlDUnVerbePluriel) {
  // «il» of gender 1 before a plural verb: «être» refuses, «exister» keeps
  // the weight, another verb takes 75 %.
  struct Cas {
    const char* verbe;
    NoMotFixe fixe;
    bool accepte;
    std::uint8_t poids;
  };
  for (Cas cas : {Cas{"sont", 1671, false, 128}, {"existent", 1675, true, 128}, {"mangent", 0, true, 96}}) {
    Reinitialise();
    Mot* il = Lecture("il", 113, 0, 0, {}, 1408);
    il->MetsGenre(1);
    il->MetsNombre(1);
    SArbre* sujet = arbres_.Noeud(il);
    Mot* v = Lecture(cas.verbe, 151, 1, 1, {}, cas.fixe);
    v->MetsNombre(2);
    SArbre* verbe = arbres_.Noeud(v, {essai::Gauche(sujet, 295)});
    EXPECT_EQ(c_.VerifieSujetDuVerbe(verbe, nullptr), cas.accepte) << cas.verbe;
    EXPECT_EQ(c_.poids, cas.poids) << cas.verbe;
  }
}

TEST_F(ComplementsVerbe, ApresVerbe646) {
  // 90 % unless the head is «finir», then 75 % without syntactic trait 21;
  // a head in no personal mode that is no participle is refused.
  struct Cas {
    NoMotFixe fixe;
    bool trait21;
    std::uint8_t poids;
  };
  for (Cas cas : {Cas{0, false, 86}, {0, true, 115}, {1686, true, 128}}) {
    Reinitialise();
    SArbre* tete = Noeud("fini", 208, 0, 32, {}, cas.fixe);
    SArbre* dependant = Noeud("à", 5, 1);
    dependant->MetsTraitSyntaxique(21, cas.trait21);
    EXPECT_TRUE(RegleComplementApresVerbe646(&c_, tete, dependant));
    EXPECT_EQ(c_.poids, cas.poids) << cas.fixe << cas.trait21;
  }
  Reinitialise();
  EXPECT_FALSE(RegleComplementApresVerbe646(&c_, Noeud("finir", 151, 0, 16), Noeud("à", 5, 1)));
  // Co-occurrences already attached: 65 % for a dependant with paired marks.
  Reinitialise();
  c_.marquesCoocs[0] = 0x2;
  SArbre* dependant = Noeud("à", 5, 1);
  dependant->MetsTraitSyntaxique(21, true);
  EXPECT_TRUE(RegleComplementApresVerbe646(&c_, Noeud("fini", 208, 0, 32, {}, 1686), dependant));
  EXPECT_EQ(c_.poids, 83);
}

TEST_F(ComplementsVerbe, AvantVerbe521GardeUnCinquieme) {
  // Not an independent statement: 20 % (25/128); refused under attached
  // co-occurrences.
  SArbre* tete = Noeud("mange", 151, 1, 1);
  SArbre* dependant = Noeud("ainsi", 35, 0);
  EXPECT_TRUE(RegleComplementAvantVerbe521(&c_, tete, dependant));
  EXPECT_EQ(c_.poids, 25);
  Reinitialise();
  c_.marquesCoocs[0] = 0x1;
  EXPECT_FALSE(RegleComplementAvantVerbe521(&c_, tete, dependant));
}

TEST_F(ComplementsVerbe, RelativeApposeeDivisePoids) {
  SArbre* participe = Noeud("arrivé", 205, 1, 32);
  SArbre* complement = Noeud("hier", 35, 0);
  EXPECT_TRUE(RegleRelativeApposee(&c_, participe, complement));
  EXPECT_EQ(c_.poids, 64);
  // A head word read with an origin code 1 to 6 is refused.
  Reinitialise();
  Mot* m = Lecture("arrivé", 205, 1, 32);
  m->MetsOrigine(3);
  EXPECT_FALSE(RegleRelativeApposee(&c_, arbres_.Noeud(m), complement));
}

TEST_F(ComplementsVerbe, ParticipialNeBloqueLeTrait7QuEnAcceptant) {
  SArbre* tete = Noeud("part", 151, 0, 1);
  SArbre* dependant = Noeud("sachant", 453, 1, 8);
  dependant->MetsTraitSyntaxique(7, true);
  EXPECT_TRUE(RegleComplementParticipial(&c_, tete, dependant));
  EXPECT_TRUE(c_.traitsABloquer.Bit(7));
  Reinitialise();
  c_.marquesCoocs[0] = 0x4;
  EXPECT_FALSE(RegleComplementParticipial(&c_, tete, dependant));
  EXPECT_FALSE(c_.traitsABloquer.Bit(7));
}

TEST_F(ComplementsVerbe, PropositionnelSousCoocs) {
  // 40 % under attached co-occurrences; refused with syntactic trait 23.
  SArbre* tete = Noeud("dit", 151, 0, 1);
  SArbre* dependant = Noeud("que", 619, 1);
  EXPECT_TRUE(RegleComplementPropositionnel(&c_, tete, dependant));
  EXPECT_EQ(c_.poids, 128);
  Reinitialise();
  c_.marquesCoocs[0] = 0x8;
  EXPECT_TRUE(RegleComplementPropositionnel(&c_, tete, dependant));
  EXPECT_EQ(c_.poids, 51);
  Reinitialise();
  dependant->MetsTraitSyntaxique(23, true);
  EXPECT_FALSE(RegleComplementPropositionnel(&c_, tete, dependant));
}

TEST_F(ComplementsVerbe, TestsDeStructure) {
  // Marked complements follow syntactic trait 8 of the head.
  SArbre* tete = Noeud("va", 151, 0, 1);
  SArbre* marque = Noeud("là", 502, 1);
  marque->MetsTraitSyntaxique(95, true);
  EXPECT_FALSE(RegleComplementApresVerbeMarque(&c_, tete, marque));
  tete->MetsTraitSyntaxique(8, true);
  EXPECT_TRUE(RegleComplementApresVerbeMarque(&c_, tete, marque));
  // Time complement of a verb: mode bit 4 accepts, the indicative needs a
  // compound tense.
  EXPECT_TRUE(RegleComplementDeTemps296(&c_, Noeud("vînt", 151, 0, 4), marque));
  EXPECT_FALSE(RegleComplementDeTemps296(&c_, Noeud("vient", 151, 0, 1), marque));
  // «pour» before a 435 complement of a 317 head.
  SArbre* pour = Noeud("pour", 5, 1, 0, {}, 1466);
  SArbre* groupe = arbres_.Noeud(Lecture("rire", 435, 2), {essai::Gauche(pour, 244)});
  EXPECT_TRUE(RegleComplementPour317(&c_, Noeud("afin", 317, 0), groupe));
  EXPECT_FALSE(RegleComplementPour317(&c_, Noeud("afin", 317, 0), Noeud("rire", 435, 1)));
  // A pronoun of 131 with a right dependant 119 of category 249 takes a
  // complement after its word at 85 %.
  SArbre* de = arbres_.Noeud(Lecture("de", 249, 1));
  SArbre* pronom = arbres_.Noeud(Lecture("lequel", 131, 0), {essai::Droite(de, 119)});
  Reinitialise();
  EXPECT_TRUE(RegleComplementDePronomInterrogatif(&c_, pronom, Noeud("ici", 435, 2)));
  EXPECT_EQ(c_.poids, 108);
  EXPECT_FALSE(RegleComplementDePronomInterrogatif(&c_, Noeud("lequel", 131, 0), Noeud("ici", 435, 2)));
}

}  // namespace
