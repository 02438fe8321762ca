// Values of number phrases built as trees: multiplier (202), continuation
// (16), large units (category 76 or trait 1220) with their own unit phrase
// (116); the cardinal tests that read them.
#include <gtest/gtest.h>

#include "analyse/coocs_partages.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_provisoires.h"
#include "noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;

struct ValeursNumerales : ::testing::Test {
  // A numeral leaf of the value at the position.
  SArbre* Nombre(const char* texte, std::int64_t valeur, int debut, std::uint16_t categorie = 71,
                 std::initializer_list<std::uint16_t> traits = {}, NoMotFixe fixe = 0) {
    Mot* m = arbres.Lecture(texte, categorie, debut, traits, fixe);
    m->MetsValeurNumerique(valeur);
    return arbres.Noeud(m);
  }
  Mot* Mot_(const char* texte, std::int64_t valeur, int debut, std::uint16_t categorie = 71,
            std::initializer_list<std::uint16_t> traits = {}) {
    Mot* m = arbres.Lecture(texte, categorie, debut, traits);
    m->MetsValeurNumerique(valeur);
    return m;
  }
  std::string Chiffres(SArbre* n) {
    kdt::ChaineN c;
    return n->DonneNombreEnChiffres(c).PreteUTF8();
  }
  essai::Arbres arbres;
};

}  // namespace

TEST_F(ValeursNumerales, NombresOrdinaires) {
  // «deux cents»: 200; «vingt et un»: 21; «deux mille trois»: 2003.
  SArbre* deuxCents = arbres.Noeud(Mot_("cents", 100, 1), {Gauche(Nombre("deux", 2, 0), 202)});
  SArbre* vingtEtUn = arbres.Noeud(Mot_("vingt", 20, 0), {Droite(Nombre("un", 1, 2, 71, {}, MotFixeUnNumCard), 16)});
  SArbre* deuxMilleTrois =
      arbres.Noeud(Mot_("mille", 1000, 1), {Gauche(Nombre("deux", 2, 0), 202), Droite(Nombre("trois", 3, 2), 16)});
  struct Cas {
    SArbre* n;
    std::int64_t valeur;
    const char* chiffres;
  };
  for (const Cas& c : {Cas{deuxCents, 200, "200"}, Cas{vingtEtUn, 21, "21"}, Cas{deuxMilleTrois, 2003, "2003"}}) {
    EXPECT_EQ(DonneValeurNumerale(c.n), c.valeur) << c.chiffres;
    EXPECT_EQ(c.n->DonneValeurEntiere(), c.valeur) << c.chiffres;
    EXPECT_EQ(Chiffres(c.n), c.chiffres);
  }
  // A continuation worth nothing counts 2.
  SArbre* vide = arbres.Noeud(Mot_("vingt", 20, 0), {Droite(Nombre("et", 0, 1), 16)});
  EXPECT_EQ(DonneValeurNumerale(vide), 22);
}

TEST_F(ValeursNumerales, GrandesUnites) {
  // A large unit of value 1001 («mille» as unit) alone, with a multiplier,
  // and one whose value is below 1000 (encoded 1,100,000).
  SArbre* mille = Nombre("mille", 1001, 0, 76);
  EXPECT_EQ(DonneValeurNumerale(mille), 1001000);
  EXPECT_EQ(mille->DonneValeurEntiere(), 1000);
  EXPECT_EQ(Chiffres(mille), "1000");
  SArbre* centMille = arbres.Noeud(Mot_("mille", 1001, 1, 76), {Gauche(Nombre("cent", 100, 0), 202)});
  EXPECT_EQ(DonneValeurNumerale(centMille), 1001010);
  EXPECT_EQ(centMille->DonneValeurEntiere(), 100000);
  EXPECT_EQ(Chiffres(centMille), "100000");
  // «trois millions» (trait 1220), then with «trois cent mille» continuing it.
  SArbre* troisMillions = arbres.Noeud(Mot_("millions", 1002, 1, 45, {1220}), {Gauche(Nombre("trois", 3, 0), 202)});
  EXPECT_EQ(DonneValeurNumerale(troisMillions), 1002010);
  EXPECT_EQ(troisMillions->DonneValeurEntiere(), 3000000);
  EXPECT_EQ(Chiffres(troisMillions), "3000000");
  SArbre* suite = arbres.Noeud(Mot_("mille", 1001, 4, 76), {Gauche(Nombre("cent", 300, 3), 202)});
  SArbre* complet = arbres.Noeud(Mot_("millions", 1002, 1, 76), {Gauche(Nombre("deux", 2, 0), 202), Droite(suite, 16)});
  EXPECT_EQ(DonneValeurNumerale(complet), 1002011);
  EXPECT_EQ(complet->DonneValeurEntiere(), 2300000);
  EXPECT_EQ(Chiffres(complet), "2300000");
  EXPECT_EQ(DonneValeurNumerale(Nombre("cent", 100, 0, 76)), 1100000);
  EXPECT_EQ(Chiffres(Nombre("cent", 100, 0, 76)), "");
}

TEST_F(ValeursNumerales, CardinauxAutresQueUn) {
  struct Cas {
    SArbre* n;
    bool differentDeUn, cardinalDifferentDeUn;
  };
  SArbre* un = Nombre("un", 1, 0, 71, {}, MotFixeUnNumCard);
  SArbre* deux = Nombre("deux", 2, 0);
  SArbre* chiffre = Nombre("7", 7, 0, 69);
  SArbre* ordinal = Nombre("deuxième", 2, 0, 75);
  SArbre* unite = Nombre("1", 1, 0, 69);  // written in digits, worth one
  for (const Cas& c : {Cas{un, false, false}, Cas{deux, true, true}, Cas{chiffre, true, true},
                       Cas{ordinal, false, false}, Cas{unite, false, false}}) {
    EXPECT_EQ(EstNombreDifferentDeUn(c.n), c.differentDeUn) << c.n->mot->DonneChaine().PreteUTF8();
    EXPECT_EQ(EstCardinalDifferentDeUn(c.n), c.cardinalDifferentDeUn) << c.n->mot->DonneChaine().PreteUTF8();
  }
  // The value of the whole phrase counts: «un mille» is worth 1000.
  SArbre* unMille = arbres.Noeud(Mot_("mille", 1000, 1), {Gauche(Nombre("un", 1, 0), 202)});
  EXPECT_TRUE(EstNombreDifferentDeUn(unMille));
  EXPECT_TRUE(EstCardinalDifferentDeUn(unMille));
}

TEST_F(ValeursNumerales, UnNombreEnChiffresReprendSaValeurDeSesChiffres) {
  struct Cas {
    const char* forme;
    std::int64_t valeur;
    bool trait24;  // the value is the integer part of a decimal number
  };
  // «3.400» ends with 00: triads; «12,5000» has four decimals; «12000» keeps
  // the value it was given.
  const Cas cas[] = {{"3.400", 3400, false}, {"12,5000", 12, true}, {"12000", 7, false}};
  for (const Cas& c : cas) {
    Mot* m = Mot_(c.forme, 7, 0, 69);
    EXPECT_EQ(DonneValeurNumerale(arbres.Noeud(m)), c.valeur) << c.forme;
    EXPECT_EQ(m->DonneValeurNumerique(), c.valeur) << c.forme;
    EXPECT_EQ(m->ATraitLexical24(), c.trait24) << c.forme;
  }
}
