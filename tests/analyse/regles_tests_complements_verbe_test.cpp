// The verb pair checks and the verb complement rule tests on hand-made trees.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analyse/arbres_test.h"
#include "analyse/controles.h"
#include "analyse/regles_tests.h"
#include "constantes/table_mots_fixes.h"

namespace {

class ComplementsVerbe : public ::testing::Test, protected essai::ArbresDeRegles {
 protected:
  void Reinitialise() {
    c_.ReinitialiseEtat();
    c_.marquesCoocs[0] = c_.marquesCoocs[1] = 0;
  }
};

TEST_F(ComplementsVerbe, PaireAvecVerbe) {
  SArbre* adverbe = Noeud("vite", 35, 1);
  // A head that is no verb, an infinitive or a participle takes the pair.
  EXPECT_TRUE(VerifiePaireAvecVerbe(&c_, Noeud("chat", 45, 0), adverbe));
  EXPECT_TRUE(VerifiePaireAvecVerbe(&c_, Noeud("manger", 151, 0, 16), adverbe));
  EXPECT_TRUE(VerifiePaireAvecVerbe(&c_, Noeud("mangé", 208, 0, 32), adverbe));
  // A personal mode at the start of the segment passes trait 77 on.
  SArbre* mange = Noeud("mange", 151, 0, 1);
  EXPECT_TRUE(VerifiePaireAvecVerbe(&c_, mange, adverbe));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(77));
}

TEST_F(ComplementsVerbe, PaireEtMarque) {
  SArbre* verbe = Noeud("manger", 151, 0, 16);
  SArbre* dependant = Noeud("vite", 35, 1);
  EXPECT_TRUE(VerifiePaireEtMarque(&c_, verbe, dependant));
  EXPECT_TRUE(c_.traitsAAjouter.EstVide());
  // A dependant marked 4 needs the subject check, then passes trait 4 on.
  dependant->MetsTraitSyntaxique(4, true);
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
  // complement after its word at 85 % when it does not start the sentence.
  for (int debut : {0, 1}) {
    SArbre* de = arbres_.Noeud(Lecture("de", 249, debut + 1));
    SArbre* pronom = arbres_.Noeud(Lecture("lequel", 131, debut), {essai::Droite(de, 119)});
    Reinitialise();
    EXPECT_TRUE(RegleComplementDePronomInterrogatif(&c_, pronom, Noeud("ici", 435, debut + 2)));
    EXPECT_EQ(c_.poids, debut == 0 ? 128 : 108);
  }
  EXPECT_FALSE(RegleComplementDePronomInterrogatif(&c_, Noeud("lequel", 131, 1), Noeud("ici", 435, 2)));
}

TEST_F(ComplementsVerbe, GroupeNominalAvantLeVerbe) {
  // Relation 63: a 428 group before its verb that is no clause of its own
  // keeps 70 %, then 85 % as a complement that cannot stand by itself, then
  // 90 % and 60 % as a group opening the sentence before a verb without
  // subject.
  SArbre* verbe = Noeud("dort", 151, 1, 1);
  SArbre* groupe = Noeud("matin", 428, 0);
  EXPECT_TRUE(RegleAdverbialNominalAntepose(&c_, verbe, groupe));
  EXPECT_EQ(c_.poids, 39);
  // Relation 69: a group opened by a 249 dependant right before a plural
  // trait-1066 determiner keeps 20 % under a head without co-occurrence
  // flag 1; any other group not counted at its start 85 %; both after the
  // complement check's halving (and its 85 % for the agreeing determiner)
  // and the 90 % and 60 % of a group opening the sentence.
  for (bool accorde : {true, false}) {
    Reinitialise();
    SArbre* de = Noeud("de", 249, 0);
    Mot* m = Lecture("les", 53, 1, 0, {1066});
    m->MetsNombre(accorde ? 2 : 1);
    SArbre* det = arbres_.Noeud(m);
    SArbre* nom = arbres_.Noeud(Lecture("jours", 431, 2), {essai::Gauche(de, 249), essai::Gauche(det, 122)});
    EXPECT_TRUE(RegleAdverbialNominalAnteposeBis(&c_, Noeud("partent", 151, 3, 1), nom));
    EXPECT_EQ(c_.poids, accorde ? 5 : 28);
  }
  // «fois» quantified by a plural determiner is refused.
  Reinitialise();
  Mot* des = Lecture("des", 53, 0, 0, {1066});
  des->MetsNombre(2);
  SArbre* fois = arbres_.Noeud(Lecture("fois", 431, 1, 0, {}, 962), {essai::Gauche(arbres_.Noeud(des), 122)});
  EXPECT_FALSE(RegleAdverbialNominalAnteposeBis(&c_, Noeud("partent", 151, 2, 1), fois));
}

TEST_F(ComplementsVerbe, AdverbesDeDegre) {
  // Before an indicative verb: 75 % and 90 % as a complement before its
  // verb, trait 17 kept from the new node.
  SArbre* verbe = Noeud("travaille", 151, 1, 1);
  EXPECT_TRUE(RegleAdverbeDeDegreAvantVerbe(&c_, verbe, Noeud("plus", 36, 0)));
  EXPECT_EQ(c_.poids, 86);
  EXPECT_TRUE(c_.traitsABloquer.Bit(17));
  // A correlative before a verb: only «tant» before an infinitive.
  Reinitialise();
  EXPECT_FALSE(RegleAdverbeDeDegreAvantVerbe(&c_, verbe, Noeud("si", 37, 0)));
  EXPECT_FALSE(RegleAdverbeDeDegreAvantVerbe(&c_, Noeud("travailler", 151, 1, 16), Noeud("si", 37, 0)));
  // Before a participle, an adverb without trait 374 gives the head trait 0:
  // refused when the head carries trait 1, which contradicts it.
  Reinitialise();
  SArbre* participe = Noeud("aimé", 205, 1, 32);
  SArbre* aussi = Noeud("aussi", 36, 0, 0, {}, 296);
  participe->MetsTraitSyntaxique(1, true);
  EXPECT_FALSE(RegleAdverbeDeDegreAvantParticipe(&c_, participe, aussi));
  participe->MetsTraitSyntaxique(1, false);
  EXPECT_TRUE(RegleAdverbeDeDegreAvantParticipe(&c_, participe, aussi));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(0));
}

TEST_F(ComplementsVerbe, AdverbesApresLeVerbe) {
  // «bien» after a group whose rightmost nucleus is «grand» is refused.
  SArbre* grand = Noeud("grand", 51, 1, 0, {}, 108);
  SArbre* est = arbres_.Noeud(Lecture("est", 151, 0, 1), {essai::Droite(grand, 50)});
  EXPECT_FALSE(RegleAdverbePostpose(&c_, est, Noeud("bien", 35, 2, 0, {}, 305)));
  EXPECT_TRUE(RegleAdverbePostpose(&c_, est, Noeud("vite", 35, 2)));
  // A verb in mode 8 refuses an adverb with morphological flag 4.
  Mot* m = Lecture("ici", 35, 1);
  m->MetsDrapeauMorpho4(true);
  EXPECT_FALSE(RegleAdverbePostpose(&c_, Noeud("chantant", 151, 0, 8), arbres_.Noeud(m)));
  // «non plus» after a verb of syntactic trait 8 or 7 or an infinitive.
  EXPECT_TRUE(RegleNonPlusApresVerbe(&c_, Noeud("venir", 151, 0, 16), Noeud("non plus", 30, 1)));
  EXPECT_FALSE(RegleNonPlusApresVerbe(&c_, Noeud("vient", 151, 0, 1), Noeud("non plus", 30, 1)));
}

TEST_F(ComplementsVerbe, MarquesAppareesEtEnonces) {
  // A node is unmarked without any of the paired traits 20-23, 27, 28.
  for (unsigned trait : {20u, 21u, 22u, 23u, 27u, 28u}) {
    SArbre* n = Noeud("ici", 35, 1);
    EXPECT_TRUE(n->EstSansMarquesAppariees());
    n->MetsTraitSyntaxique(trait, true);
    EXPECT_FALSE(n->EstSansMarquesAppariees()) << trait;
  }
  // An independent statement: opened (trait 20) and closed (trait 25), or
  // opened at the sentence's start; never with trait 26.
  SArbre* enonce = Noeud("ici", 35, 1);
  EXPECT_FALSE(enonce->EstEnonceIndependant(&c_));
  enonce->MetsTraitSyntaxique(20, true);
  EXPECT_FALSE(enonce->EstEnonceIndependant(&c_));
  enonce->MetsTraitSyntaxique(25, true);
  EXPECT_TRUE(enonce->EstEnonceIndependant(&c_));
  SArbre* debut = Noeud("ici", 35, 0);
  debut->MetsTraitSyntaxique(20, true);
  EXPECT_TRUE(debut->EstEnonceIndependant(&c_));
  debut->MetsTraitSyntaxique(26, true);
  EXPECT_FALSE(debut->EstEnonceIndependant(&c_));
}

TEST_F(ComplementsVerbe, ClausesDesMotsDeDegre) {
  // «qui» and «quoi» heads keep trait 11 from the clause.
  EXPECT_TRUE(RegleClauseApresQui(&c_, Noeud("qui", 127, 0), Noeud("vienne", 488, 1)));
  EXPECT_TRUE(c_.traitsAEnlever.Bit(11));
  Reinitialise();
  EXPECT_TRUE(RegleClauseApresQuoi(&c_, Noeud("quoi", 144, 0), Noeud("dire", 488, 1)));
  EXPECT_TRUE(c_.traitsAEnlever.Bit(11));
  EXPECT_EQ(c_.poids, 108);
  // With trait 2658, «être» takes one more 85 %, and is refused with an attribute.
  Reinitialise();
  SArbre* etre = Noeud("être", 488, 1, 16, {2658, 2681}, 1671);
  EXPECT_TRUE(RegleClauseApresQuoi(&c_, Noeud("quoi", 144, 0), etre));
  EXPECT_EQ(c_.poids, 91);
  SArbre* attribut = Noeud("là", 35, 2);
  SArbre* etreAttribut = arbres_.Noeud(Lecture("être", 488, 1, 16, {2658, 2681}, 1671), {essai::Droite(attribut, 50)});
  EXPECT_FALSE(RegleClauseApresQuoi(&c_, Noeud("quoi", 144, 0), etreAttribut));
  // «tel» with a clause without trait 1277 gives 367 and keeps the weight.
  Reinitialise();
  EXPECT_TRUE(RegleClauseApresTel(&c_, Noeud("tel", 51, 0, 0, {}, 241), Noeud("vient", 468, 1, 1)));
  EXPECT_EQ(c_.categorieResultat, 367);
  EXPECT_EQ(c_.poids, 128);
  EXPECT_FALSE(RegleClauseApresTel(&c_, Noeud("grand", 51, 0), Noeud("vient", 468, 1, 1)));
  // An adverb takes its degree clause only after «aussi» or «si».
  SArbre* si = Noeud("si", 35, 0, 0, {}, 420);
  SArbre* loin = arbres_.Noeud(Lecture("loin", 35, 1), {essai::Gauche(si, 20)});
  EXPECT_TRUE(RegleClauseDeDegreAdverbe(&c_, loin, Noeud("que", 468, 2)));
  EXPECT_FALSE(RegleClauseDeDegreAdverbe(&c_, Noeud("loin", 35, 1), Noeud("que", 468, 2)));
}

TEST_F(ComplementsVerbe, ComplementDAgent) {
  // A participle takes an agent introduced by «par»; «passer» does not.
  SArbre* par = Noeud("par", 5, 1, 0, {}, 1461);
  SArbre* agent = arbres_.Noeud(Lecture("Paul", 436, 2), {essai::Gauche(par, 244)});
  EXPECT_TRUE(RegleComplementDAgent(&c_, Noeud("vu", 208, 0, 32), agent));
  EXPECT_FALSE(RegleComplementDAgent(&c_, Noeud("passé", 208, 0, 32, {}, 1751), agent));
  EXPECT_FALSE(RegleComplementDAgent(&c_, Noeud("vu", 208, 0, 32), Noeud("Paul", 436, 2)));
  EXPECT_FALSE(RegleComplementDAgent(&c_, Noeud("voit", 151, 0, 1), agent));
}

}  // namespace
