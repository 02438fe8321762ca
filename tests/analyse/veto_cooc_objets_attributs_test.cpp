// The checks of a nominal object and of the attributes of the subject and of
// the object in the co-occurrence vetoes, on hand-made nodes: what each
// refuses and the weights it leaves.
#include <gtest/gtest.h>

#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_groupe632_avant.h"
#include "fixture_noeuds_test.h"
#include "noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;

class VetoObjetsAttributs : public essai::FixtureNoeuds {
 protected:
  VetoObjetsAttributs() : FixtureNoeuds({"v", "o", "t"}) {}
  SArbre* Verbe(NoMotFixe f = 0) {
    return Noeud({.categorie = 151, .position = 0, .fixe = f, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4},
                 151);
  }
};

// «aimer» with an attribute that also reads as an adverb: a feminine one is
// taken at once, another one at half the weight; «bien» alone is none.
TEST_F(VetoObjetsAttributs, AttributDeLObjetDAimer) {
  SArbre* aimer = Verbe(MotFixeAimer);
  Noeud({.categorie = 35, .position = 2}, 35);
  SArbre* feminin = Noeud({.categorie = 51, .position = 2, .genre = 2, .nombre = 1}, 51);
  SArbre* masculin = Noeud({.categorie = 51, .position = 2, .genre = 1, .nombre = 1}, 51);
  c_.poids = 128;
  EXPECT_TRUE(c_.VerifieAttributDeLObjet(feminin, aimer, nullptr));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_TRUE(c_.VerifieAttributDeLObjet(masculin, aimer, nullptr));
  EXPECT_EQ(c_.poids, 64);
  EXPECT_FALSE(
      c_.VerifieAttributDeLObjet(Noeud({.categorie = 35, .position = 2, .fixe = MotFixeBienAdj}, 35), aimer, nullptr));
}

// A participle is no attribute of the object of «avoir»; a left dependent 179
// of the verb lowers the weight of any other attribute to 44/128.
TEST_F(VetoObjetsAttributs, AttributExcluDeLObjet) {
  SArbre* participe = Noeud({.categorie = 208, .position = 2, .modes = 2}, 208);
  EXPECT_TRUE(c_.ExclutAttributDeLObjet(Verbe(MotFixeAvoir), participe));
  SArbre* x = Noeud({.categorie = 45, .position = 1}, 45);
  SArbre* v = Noeud({.categorie = 151, .position = 0, .modes = 1}, 151, {Gauche(x, 179)});
  c_.poids = 128;
  EXPECT_FALSE(c_.ExclutAttributDeLObjet(v, Noeud({.categorie = 45, .position = 2}, 45)));
  EXPECT_EQ(c_.poids, 44);
}

// The attribute of the subject: refused under an excluded head, for «tel»,
// after a right dependent 152; a plain noun passes and its weights never
// refuse.
TEST_F(VetoObjetsAttributs, AttributDuSujet) {
  SArbre* v = Verbe();
  SArbre* nom = Noeud({.categorie = 45, .position = 2, .nombre = 1}, 45);
  EXPECT_FALSE(c_.RefuseAttribut(v, nom));
  EXPECT_TRUE(c_.RefuseAttribut(Noeud({.categorie = 151, .position = 0}, 550), nom));
  EXPECT_TRUE(c_.RefuseAttribut(v, Noeud({.categorie = 129, .position = 2, .fixe = MotFixeTelPronIndef}, 129)));
  SArbre* e = Noeud({.categorie = 51, .position = 2}, 51);
  EXPECT_TRUE(c_.RefuseAttribut(Noeud({.categorie = 151, .position = 0, .modes = 1}, 151, {Droite(e, 152)}), nom));
  c_.poids = 128;
  EXPECT_TRUE(c_.PondereAttribut(v, nom));
  EXPECT_EQ(c_.poids, 128);
}

// A direct object with a right dependent 110 only when determined, at 96/128.
TEST_F(VetoObjetsAttributs, ObjetDirectAvecComplement110) {
  SArbre* nom = Noeud({.categorie = 45, .position = 1, .nombre = 1}, 45);
  EXPECT_FALSE(c_.RefuseObjetDirect(Verbe(), nom));
  SArbre* x = Noeud({.categorie = 45, .position = 2}, 45);
  SArbre* nu = Noeud({.categorie = 45, .position = 1, .nombre = 1}, 45, {Droite(x, 110)});
  EXPECT_TRUE(c_.RefuseObjetDirect(Verbe(), nu));
  SArbre* det = Noeud({.categorie = 53, .position = 1}, 53);
  SArbre* determine = Noeud({.categorie = 45, .position = 1, .nombre = 1}, 510, {Gauche(det, 122), Droite(x, 110)});
  determine->codes |= SArbre::kDetermine;
  c_.poids = 128;
  EXPECT_FALSE(c_.RefuseObjetDirect(Verbe(), determine));
  EXPECT_EQ(c_.poids, 96);
}

// The subject and the object clitic of one person: «nous … nous», «vous …
// vous», not across persons; a quantity word before an infinitive of «dire».
TEST_F(VetoObjetsAttributs, ClitiquesEtQuantites) {
  SArbre* nous = Noeud({.categorie = 113, .position = 0, .fixe = MotFixeNousPronPers1411}, 113);
  SArbre* vous = Noeud({.categorie = 113, .position = 0, .fixe = MotFixeVousPronPers1415}, 113);
  SArbre* objetNous = Noeud({.categorie = 108, .position = 1, .fixe = MotFixeNousPronPers1397}, 108);
  SArbre* objetVous = Noeud({.categorie = 108, .position = 1, .fixe = MotFixeVousPronPers1404}, 108);
  SArbre* v1 = Noeud({.categorie = 151, .position = 2, .modes = 1}, 151, {Gauche(nous, 295)});
  SArbre* v2 = Noeud({.categorie = 151, .position = 2, .modes = 1}, 151, {Gauche(vous, 295)});
  EXPECT_TRUE(v1->ASujetEtObjetNousVous(objetNous));
  EXPECT_FALSE(v1->ASujetEtObjetNousVous(objetVous));
  EXPECT_TRUE(v2->ASujetEtObjetNousVous(objetVous));
  EXPECT_FALSE(v2->ASujetEtObjetNousVous(objetNous));
  SArbre* beaucoup = Noeud({.categorie = 35, .position = 1, .fixe = MotFixeBeaucoupAdv}, 35);
  EXPECT_TRUE(EstQuantiteAvecInfinitif(
      beaucoup, Noeud({.categorie = 151, .position = 2, .fixe = MotFixeDire, .modes = 16}, 151)));
  EXPECT_FALSE(EstQuantiteAvecInfinitif(
      beaucoup, Noeud({.categorie = 151, .position = 2, .fixe = MotFixeDire, .modes = 1}, 151)));
  EXPECT_FALSE(EstQuantiteAvecInfinitif(beaucoup, Noeud({.categorie = 151, .position = 2, .modes = 16}, 151)));
}

// A noun ending the verb's group that agrees with the attribute competes with
// it: a group of 455 keeps 25/128, an adjective 76/128 unless it is the
// attribute of «être» agreeing with the subject, a 454 dependent of kind 9
// 102/128; a noun of another gender does not compete.
TEST_F(VetoObjetsAttributs, NomConcurrentAccorde) {
  auto Apres = [this](std::uint8_t genre, NoMotFixe verbe = 0, SArbre* sujet = nullptr) {
    SArbre* o = Noeud({.categorie = 45, .position = 1, .genre = genre, .nombre = 1}, 45);
    const essai::Lu v = {
        .categorie = 151, .position = 0, .fixe = verbe, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4};
    return sujet ? Noeud(v, 151, {Gauche(sujet, 295), Droite(o, 85)}) : Noeud(v, 151, {Droite(o, 85)});
  };
  SArbre* groupe = Noeud({.categorie = 45, .position = 2, .genre = 2, .nombre = 1}, 455);
  SArbre* adjectif = Noeud({.categorie = 51, .position = 2, .genre = 2, .nombre = 1}, 51);
  SArbre* quantite = Noeud({.categorie = 45, .position = 2, .genre = 2, .nombre = 1}, 454);
  struct Cas {
    const char* nom;
    SArbre* tete;
    std::uint8_t groupe, adjectif, quantite;
  };
  SArbre* elle = Noeud({.categorie = 113, .position = 0, .genre = 2, .nombre = 1}, 113);
  SArbre* il = Noeud({.categorie = 113, .position = 0, .genre = 1, .nombre = 1}, 113);
  for (const Cas& c : std::vector<Cas>{{"sans nom", Verbe(), 128, 128, 128},
                                       {"nom accordé", Apres(2), 25, 76, 102},
                                       {"nom d'un autre genre", Apres(1), 25, 128, 102},
                                       {"être, sujet accordé", Apres(2, MotFixeEtreV, elle), 25, 128, 102},
                                       {"être, sujet d'un autre genre", Apres(2, MotFixeEtreV, il), 25, 76, 102}}) {
    c_.poids = 128;
    EXPECT_TRUE(c_.PondereAttribut(c.tete, groupe));
    EXPECT_EQ(c_.poids, c.groupe) << c.nom;
    c_.poids = 128;
    EXPECT_TRUE(c_.PondereAttributAdjectival(adjectif, c.tete, c.tete->DonneDependant(295)));
    EXPECT_EQ(c_.poids, c.adjectif) << c.nom;
    c_.poids = 128;
    EXPECT_TRUE(VetoCoocNoeud454(&c_, c.tete, quantite, 9));
    EXPECT_EQ(c_.poids, c.quantite) << c.nom;
  }
}

}  // namespace
