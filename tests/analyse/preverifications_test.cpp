// Pre-checks of a complete tree and the per-trait table.
#include <gtest/gtest.h>

#include "analyse/preverifications.h"
#include "analyse/preverifications_services.h"
#include "analyse/scoocs.h"
#include "arbres_test.h"
#include "constantes/table_mots_fixes.h"

using essai::Arbres;
using essai::Droite;
using essai::Gauche;

namespace {

class PreVerifications : public ::testing::Test {
 protected:
  void SetUp() override { InitialisePreVerifsParTrait(); }
  Arbres a;
  ContexteAnalyse c{nullptr, nullptr};
};

TEST_F(PreVerifications, TraitsDeRejetALaRacine) {
  for (unsigned trait : {88u, 89u, 90u, 92u, 103u}) {
    SArbre* n = a.Feuille("dort", 151, 0);
    n->MetsTraitSyntaxique(trait, true);
    EXPECT_FALSE(PreVerifs(n, &c)) << trait;
    c.arbreDeSecours = 1;
    EXPECT_FALSE(PreVerifs(n, &c)) << trait;
    c.arbreDeSecours = 0;
  }
  EXPECT_TRUE(PreVerifs(a.Feuille("dort", 151, 0), &c));
}

TEST_F(PreVerifications, LeTrait19RejetteSaufLArbreDeSecours) {
  SArbre* sujet = a.Feuille("il", 113, 0);
  sujet->MetsTraitSyntaxique(19, true);
  SArbre* n = a.Noeud(a.Lecture("dort", 151, 1), {Gauche(sujet, 295)});
  EXPECT_FALSE(PreVerifs(n, &c));
  // The fallback tree runs the per-relation and verb co-occurrence walks only.
  c.arbreDeSecours = 1;
  EXPECT_TRUE(PreVerifs(n, &c));
  c.arbreDeSecours = 0;
  // Under a node with trait 33 the flag is clear: the per-trait checks do not run.
  n->MetsTraitSyntaxique(33, true);
  EXPECT_TRUE(PreVerifs(n, &c));
}

// Below the floor a tree of several words is refused; one word is not (it
// may still be accepted below it), and without a floor nothing changes.
TEST_F(PreVerifications, LePlancherRefuseLArbreDePlusieursMotsEnDessous) {
  SArbre* n = a.Noeud(a.Lecture("dort", 151, 1), {Gauche(a.Feuille("il", 113, 0), 295)});
  n->MetsTraitSyntaxique(33, true);
  n->poids = 18;
  EXPECT_TRUE(PreVerifs(n, &c));
  EXPECT_TRUE(PreVerifs(n, &c, 18));
  EXPECT_FALSE(PreVerifs(n, &c, 19));
  SArbre* mot = a.Feuille("dort", 151, 0);
  mot->poids = 18;
  EXPECT_TRUE(PreVerifs(mot, &c, 19));
}

// An object pronoun stands apart from its subject by person, then by number;
// a third-person pronoun never tells, a missing node always does.
TEST_F(PreVerifications, PronomConjointDiscordantDuSujet) {
  auto lu = [&](const char* texte, std::uint16_t categorie, std::uint8_t personne, std::uint8_t nombre) {
    Mot* m = a.Lecture<Mot_AvecMorpho>(texte, categorie, 0);
    m->MetsPersonnes(personne);
    m->MetsNombreSauve(nombre);
    return a.Noeud(m);
  };
  SArbre* je = lu("je", 113, 1, 1);
  SArbre* nous = lu("nous", 113, 1, 2);
  EXPECT_TRUE(PronomConjointDiscordeDuSujet(&c, lu("te", 108, 2, 1), je, false));   // je te vois
  EXPECT_FALSE(PronomConjointDiscordeDuSujet(&c, lu("me", 108, 1, 1), je, false));  // je me lave
  EXPECT_TRUE(PronomConjointDiscordeDuSujet(&c, lu("nous", 108, 1, 2), je, false));
  EXPECT_FALSE(PronomConjointDiscordeDuSujet(&c, lu("nous", 108, 1, 2), nous, false));
  EXPECT_FALSE(PronomConjointDiscordeDuSujet(&c, lu("se", 108, 4, 3), je, false));
  EXPECT_TRUE(PronomConjointDiscordeDuSujet(&c, lu("te", 108, 2, 1), nullptr, false));
}

TEST_F(PreVerifications, QuaranteDeuxTraitsOntLeurVerification) {
  const std::vector<unsigned> remplis = {1,  2,  3,  4,  8,  12, 16, 19, 39, 47,  59,  63,  64,  65,
                                         66, 67, 68, 71, 72, 73, 74, 77, 78, 79,  80,  81,  82,  83,
                                         84, 85, 86, 87, 88, 89, 93, 94, 99, 104, 108, 109, 116, 126};
  for (unsigned t = 0; t < kNbTraitsPreVerifs; ++t) {
    const bool attendu = std::find(remplis.begin(), remplis.end(), t) != remplis.end();
    EXPECT_EQ(DonnePreVerifParTrait(t) != nullptr, attendu) << t;
  }
  EXPECT_EQ(DonnePreVerifParTrait(127), nullptr);
  EXPECT_EQ(DonnePreVerifParTrait(79), DonnePreVerifParTrait(80));
}

TEST_F(PreVerifications, UneVerificationEstAtteinteParSonTrait) {
  SArbre* n = a.Feuille("x", 45, 1);
  SArbre* tete = a.Noeud(a.Lecture("t", 151, 0), {Droite(n, 59)});
  Maman racine{nullptr, tete, 0, 0, 0};
  Maman lien{&racine, n, 59, kLienADroite, 0};
  EXPECT_TRUE(PreVerifParTrait(n, &c, &lien, true));
  n->MetsTraitSyntaxique(20, true);  // empty slot: nothing
  EXPECT_TRUE(PreVerifParTrait(n, &c, &lien, true));
  n->MetsTraitSyntaxique(86, true);  // accepted on relation 59 only
  EXPECT_TRUE(PreVerifParTrait(n, &c, &lien, true));
  n->MetsTraitSyntaxique(71, true);  // accepted on relation 157 only
  EXPECT_FALSE(PreVerifParTrait(n, &c, &lien, true));
  EXPECT_TRUE(PreVerifParTrait(n, &c, &lien, false));
  Maman lien157{&racine, n, 157, kLienADroite, 0};
  EXPECT_FALSE(PreVerifParTrait(n, &c, &lien157, true));  // now 86 refuses
}

TEST_F(PreVerifications, PoidsDesCoocsEtBaissesSuccessives) {
  SArbre* n = a.Feuille("x", 45, 1);
  SArbre* tete = a.Noeud(a.Lecture("t", 151, 0), {Droite(n, 81)});
  Maman racine{nullptr, tete, 0, 0, 0};
  Maman lien{&racine, n, 81, kLienADroite, 0};
  AppliquePoidsCoocs(n, &lien, 128);
  EXPECT_EQ(tete->poids, 128);
  AppliquePoidsCoocs(n, &lien, 64);
  EXPECT_EQ(tete->poids, 64);
  Maman fige{&racine, n, 81, kLienADroite | kLienStructureAcceptee, 0};
  AppliquePoidsCoocs(n, &fige, 64);
  EXPECT_EQ(tete->poids, 64);

  for (int w : {128, 100, 57, 1}) {
    tete->poids = static_cast<std::uint8_t>(w);
    MultipliePoidsArbre(n, &lien, 60, "");
    MultipliePoidsArbre(n, &lien, 50, "");
    EXPECT_EQ(tete->poids, (64 * ((76 * w) >> 7)) >> 7) << w;
  }
}

// A verb whose met construction weighs less than its best one (a transitive
// verb used alone) lowers the complete tree, on every evaluation of the
// candidate (the parser restores the weight in between); a verb with no met
// condition leaves it unchanged.
TEST_F(PreVerifications, PoidsDesConditionsSatisfaitesSurLArbreComplet) {
  SArbre* sujet = a.Feuille("il", 113, 0);
  SArbre* verbe = a.Noeud(a.Lecture("mange", 151, 1), {Gauche(sujet, 295)});
  EtatConditionCooc etats[2] = {{0, 96, 0}, {0, 128, 0}};
  SCoocs s;
  s.conditionsSatisfaites = 0x1;
  s.conditionsEnAttente = 0x2;
  s.niveauMax = 128;
  s.etats = etats;
  verbe->coocs = &s;
  Maman racine{nullptr, verbe, 0, 0, 0};
  EXPECT_TRUE(PreVerifPoidsCoocs(verbe, &c, &racine, true));
  EXPECT_EQ(verbe->poids, 96);
  verbe->poids = 128;
  EXPECT_TRUE(PreVerifPoidsCoocs(verbe, &c, &racine, true));
  EXPECT_EQ(verbe->poids, 96);

  s.conditionsSatisfaites = 0;
  verbe->poids = 128;
  EXPECT_TRUE(PreVerifPoidsCoocs(verbe, &c, &racine, true));
  EXPECT_EQ(verbe->poids, 128);
  verbe->coocs = nullptr;
}

TEST_F(PreVerifications, ChacunEtIncises) {
  // «chacun» tied to its parent: 65 % when its dependant 119 disagrees and the parent's subject agrees.
  Mot* chacun = a.Lecture("chacun", 131, 1, {}, MotFixeChacun);
  chacun->MetsDrapeauxAccord((1u << 5) | (1u << 7));
  Mot* de = a.Lecture("elles", 45, 2);
  de->MetsDrapeauxAccord(2u << 5);
  SArbre* complement = a.Noeud(de);
  SArbre* n = a.Noeud(chacun, {Droite(complement, 119)});
  Mot* sujet = a.Lecture("ils", 113, 0);
  sujet->MetsDrapeauxAccord(1u << 5);
  SArbre* s = a.Noeud(sujet);
  Mot* parent = a.Lecture("ont", 151, 0);
  parent->MetsFin(1);
  SArbre* p = a.Noeud(parent, {Gauche(s, 295), Droite(n, 81)});
  Maman racine{nullptr, p, 0, 0, 0};
  Maman lien{&racine, n, 81, kLienADroite, 0};
  EXPECT_TRUE(PreVerifChacun(&c, &lien));
  EXPECT_EQ(p->poids, 83);
}

}  // namespace
