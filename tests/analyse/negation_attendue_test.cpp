// The expected negation of a verb with a clitic before it, as the trait-73
// pre-check reads it.
#include <gtest/gtest.h>

#include "analyse/preverifications.h"
#include "arbres_test.h"

namespace {

using essai::Droite;
using essai::Gauche;

class NegationAttendue : public essai::ArbresDeRegles, public ::testing::Test {
 protected:
  void SetUp() override { InitialisePreVerifsParTrait(); }
  // «mange» read with the indicative and imperative modes, trait 73, and the links given.
  SArbre* Verbe(std::initializer_list<essai::Lien> liens, std::uint8_t modes = 1 | 8) {
    SArbre* v = arbres_.Noeud(Lecture("mange", 151, 3, modes), liens);
    v->MetsTraitSyntaxique(73, true);
    return v;
  }
  bool PreVerif(SArbre* v) {
    Maman racine{nullptr, v, 0, 0, 0};
    return DonnePreVerifParTrait(73)(&c_, &racine);
  }
};

TEST_F(NegationAttendue, SansNeLeVerbeNEstPasUnImperatif) {
  SArbre* la = Noeud("la", 148, 2);
  EXPECT_FALSE(PreVerif(Verbe({Gauche(la, 81)})));
  // A verb form without the imperative mode is never refused.
  EXPECT_TRUE(PreVerif(Verbe({Gauche(la, 81)}, 1)));
  // «ne la mange»: the negation is there.
  EXPECT_TRUE(PreVerif(Verbe({Gauche(Noeud("ne", 20, 1), 203), Gauche(la, 81)})));
  // Trait 8 on the verb: accepted; the weight is halved only with the option.
  SArbre* v = Verbe({Gauche(la, 81)});
  v->MetsTraitSyntaxique(8, true);
  Maman racine{nullptr, v, 0, 0, 0};
  c_.poids = 128;
  EXPECT_TRUE(c_.EvalueTrait73(&racine, false));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_TRUE(c_.EvalueTrait73(&racine, true));
  EXPECT_EQ(c_.poids, 64);
  // «y» before the verb refuses even with trait 8.
  SArbre* y = Verbe({Gauche(Noeud("y", 150, 2), 81)});
  y->MetsTraitSyntaxique(8, true);
  Maman racineY{nullptr, y, 0, 0, 0};
  EXPECT_FALSE(c_.EvalueTrait73(&racineY, false));
  // Without trait 73 nothing is asked.
  SArbre* libre = arbres_.Noeud(Lecture("mange", 151, 3, 1 | 8), {Gauche(la, 81)});
  Maman racineLibre{nullptr, libre, 0, 0, 0};
  EXPECT_TRUE(c_.EvalueTrait73(&racineLibre, false));
}

TEST_F(NegationAttendue, TInquietePas) {
  // «t'inquiète pas»: «inquiéter» in the imperative, second person, «te» before, «pas» after.
  auto verbe = [&](NoMotFixe objet, NoMotFixe negation) {
    Mot* m = Lecture("inquiète", 151, 1, 8, {}, static_cast<NoMotFixe>(1702));
    m->MetsPersonnes(2);
    m->MetsNombre(1);
    SArbre* o = arbres_.Noeud(Lecture("te", 108, 0, 0, {}, objet));
    o->mot->MetsNombre(1);
    SArbre* v = arbres_.Noeud(m, {Gauche(o, 81)});
    if (negation) v = arbres_.Noeud(m, {Gauche(o, 81), Droite(Noeud("pas", 21, 2, 0, {}, negation), 26)});
    return v;
  };
  EXPECT_TRUE(verbe(MotFixeTe, MotFixePasAdvNeg)->EstTInquietePas());
  EXPECT_TRUE(verbe(MotFixeTe, 0)->EstTInquietePas());
  EXPECT_FALSE(verbe(MotFixeVousPronPers457, 0)->EstTInquietePas());
  EXPECT_TRUE(verbe(MotFixeVousPronPers457, MotFixePasAdvNeg)->EstTInquietePas());
  EXPECT_FALSE(verbe(MotFixeTe, MotFixeTe)->EstTInquietePas());
}

TEST_F(NegationAttendue, TInquieteSuiviDUnePropositionOuDePour) {
  // «T'inquiète(, pas) …»: what may follow the idiom on its right.
  Mot* m = Lecture("inquiète", 151, 1, 8, {}, static_cast<NoMotFixe>(1702));
  m->MetsPersonnes(2);
  m->MetsNombre(1);
  SArbre* te = arbres_.Noeud(Lecture("te", 108, 0, 0, {}, MotFixeTe));
  te->mot->MetsNombre(1);
  SArbre* pas = Noeud("pas", 21, 2, 0, {}, MotFixePasAdvNeg);
  SArbre* proposition = Noeud("est", 151, 4, 1);
  const auto complement = [&](NoMotFixe preposition) {
    return arbres_.Noeud(Lecture("moi", 45, 4), {Gauche(Noeud("pour", 4, 3, 0, {}, preposition), 244)});
  };
  const auto verbe = [&](std::initializer_list<essai::Lien> liens) { return arbres_.Noeud(m, liens); };
  const struct {
    const char* cas;
    SArbre* verbe;
    bool attendu;
  } cas[] = {
      {"T'inquiète, ce n'est pas grave.", verbe({Gauche(te, 81), Droite(proposition, 180)}), true},
      {"T'inquiète pas, ce n'est pas grave.", verbe({Gauche(te, 81), Droite(pas, 26), Droite(proposition, 180)}),
       true},
      {"T'inquiète pas pour moi.",
       verbe({Gauche(te, 81), Droite(pas, 26), Droite(complement(MotFixePourPrep), 62)}), true},
      // Without «pas», «pour» may be the object of a «tu» that lost its «s».
      {"T'inquiète pour moi.", verbe({Gauche(te, 81), Droite(complement(MotFixePourPrep), 62)}), false},
      {"T'inquiète pas sur moi.", verbe({Gauche(te, 81), Droite(pas, 26), Droite(complement(0), 62)}), false},
      {"T'inquiète ta mère.", verbe({Gauche(te, 81), Droite(Noeud("mère", 45, 3), 81)}), false},
  };
  for (const auto& c : cas) EXPECT_EQ(c.verbe->EstTInquietePas(), c.attendu) << c.cas;
}

}  // namespace
