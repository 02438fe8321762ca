// The rule tests of the elements before a final sign, after a colon or
// suspension points, of list markers and of «dis-moi» as an incise, on
// hand-made trees over readings placed in a sentence.
#include <gtest/gtest.h>

#include "analyse/controles.h"
#include "analyse/regles_tests.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Lu;

class ReglesPonctuation : public essai::FixtureNoeuds {
 protected:
  ReglesPonctuation() : FixtureNoeuds({"a", "b", "c", "d", "e", "f"}) {}
  // A clause (320) of the verb at `p` closed by the sign at p + 1.
  SArbre* Proposition(int p, std::uint16_t relationSigne, std::uint16_t categorieSigne,
                      std::initializer_list<std::uint16_t> traitsSigne = {}) {
    SArbre* signe = Noeud({.categorie = categorieSigne, .position = p + 1, .traits = traitsSigne}, categorieSigne);
    return Noeud({.categorie = 151, .position = p, .modes = 1, .personnes = 4}, 320, {Droite(signe, relationSigne)});
  }
};

// A nominal element takes the final sign as a juxtaposed element (result
// 321); a clause is left to the clause rule.
TEST_F(ReglesPonctuation, ElementAvantSigneFinal) {
  SArbre* bonjour = Noeud({.categorie = 45, .position = 0}, 45);
  SArbre* exclamation = Noeud({.categorie = 180, .position = 1, .traits = {1232}}, 180);
  EXPECT_TRUE(RegleElementAvantDeuxPoints(&c_, bonjour, exclamation));
  EXPECT_EQ(c_.categorieResultat, 321);
  c_.ReinitialiseEtat();
  SArbre* verbe = Noeud({.categorie = 151, .position = 0, .modes = 1}, 151);
  EXPECT_FALSE(RegleElementAvantDeuxPoints(&c_, verbe, exclamation));
  EXPECT_TRUE(c_.RefuseDebutAvantPonctuation(verbe, exclamation));
}

// After a colon (relation 138) or suspension points (trait 1234) an element
// closed by a final sign ends the sentence; after a full stop neither rule
// applies.
TEST_F(ReglesPonctuation, ApresDeuxPointsOuPointsDeSuspension) {
  SArbre* point = Noeud({.categorie = 180, .position = 4, .traits = {1231}}, 180);
  SArbre* suite = Noeud({.categorie = 45, .position = 3}, 321, {Droite(point, 238)});
  SArbre* deuxPoints = Proposition(0, 138, 185);
  EXPECT_TRUE(deuxPoints->ADeuxPointsFinal());
  EXPECT_TRUE(RegleApresPonctuation(&c_, deuxPoints, suite));
  c_.ReinitialiseEtat();
  SArbre* fin = Proposition(0, 238, 180, {1231});
  EXPECT_FALSE(RegleApresPonctuation(&c_, fin, suite));
  EXPECT_FALSE(RegleApresPointsDeSuspension(&c_, fin, suite));
  c_.ReinitialiseEtat();
  SArbre* suspension = Proposition(0, 238, 180, {1234});
  EXPECT_TRUE(suspension->APonctuationFinaleTrait1234());
  EXPECT_TRUE(RegleApresPointsDeSuspension(&c_, suspension, suite));
  // A group 289 without its right dependent 169 does not follow a colon.
  c_.ReinitialiseEtat();
  EXPECT_FALSE(RegleApresPonctuation(&c_, deuxPoints, Noeud({.categorie = 45, .position = 3}, 289)));
}

// A number marker before a proper noun of information 1524 without
// dependents is refused when its text has no point, admitted as «1.»; a
// marker inside the sentence never opens an element.
TEST_F(ReglesPonctuation, MarqueDeListeNumero) {
  SArbre* paris = Noeud({.categorie = 68, .position = 1, .infos = {1524}}, 68);
  SArbre* un = Noeud({.categorie = 69, .position = 0, .texte = "1"}, 69);
  EXPECT_TRUE(RefuseMarqueDeListe(&c_, paris, un));
  EXPECT_FALSE(RegleEnumerateurOuNote(&c_, paris, un));
  c_.ReinitialiseEtat();
  SArbre* unPoint = Noeud({.categorie = 69, .position = 0, .texte = "1."}, 69);
  EXPECT_FALSE(RefuseMarqueDeListe(&c_, paris, unPoint));
  EXPECT_TRUE(RegleEnumerateurOuNote(&c_, paris, unPoint));
  SArbre* loin = Noeud({.categorie = 68, .position = 3, .infos = {1524}}, 68);
  EXPECT_TRUE(RefuseMarqueDeListe(&c_, loin, Noeud({.categorie = 69, .position = 2, .texte = "1."}, 69)));
}

// A marker that also reads as a presentative is the presentative rule's.
TEST_F(ReglesPonctuation, MarqueLuePresentatif) {
  SArbre* tete = Noeud({.categorie = 45, .position = 1, .infos = {1674}}, 45);
  SArbre* marque = Noeud({.categorie = 85, .position = 0}, 85);
  Noeud({.categorie = 48, .position = 0}, 48);
  EXPECT_FALSE(RegleEnumerateurOuNote(&c_, tete, marque));
}

// «dis-moi» (mode 8, second person, «moi» first person) stands as an incise
// of its own; «dis-lui» does not.
TEST_F(ReglesPonctuation, DisMoiEnIncise) {
  const auto dis = [&](std::uint8_t personne) {
    SArbre* pronom = Noeud({.categorie = 108, .position = 1, .personnes = personne}, 108);
    return Noeud({.categorie = 151, .position = 0, .fixe = MotFixeDire, .modes = 8, .personnes = 2}, 151,
                 {Droite(pronom, 84)});
  };
  EXPECT_TRUE(dis(1)->EstMotDireEtTraitsVerbauxBit8EtPersonneBit2EtAutres());
  EXPECT_FALSE(dis(4)->EstMotDireEtTraitsVerbauxBit8EtPersonneBit2EtAutres());
}

// The colon after a word that introduces what follows: not at the sentence
// start, and not when the colon ends the sentence; a number before a colon
// makes an hour only with a number after it.
TEST_F(ReglesPonctuation, IntroducteurEtHeureAvantDeuxPoints) {
  SArbre* deuxPoints = Noeud({.categorie = 185, .position = 2}, 185);
  EXPECT_TRUE(RegleIntroducteurAvantDeuxPoints(&c_, Noeud({.categorie = 5, .position = 1}, 5), deuxPoints));
  EXPECT_FALSE(RegleIntroducteurAvantDeuxPoints(&c_, Noeud({.categorie = 5, .position = 0}, 5), deuxPoints));
  SArbre* dix = Noeud({.categorie = 69, .position = 1, .texte = "10"}, 69);
  EXPECT_FALSE(RegleHeureAvecDeuxPoints(&c_, dix, deuxPoints));
}

}  // namespace
