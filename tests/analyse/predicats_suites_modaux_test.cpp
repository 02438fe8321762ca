// Node predicates that look past the node (numbering words and what follows
// them), verbs at the end of a modal chain, «avoir» with its particular
// complements, sentence segments and autonyms by option, and the update of a
// verbal node that gained traits, on hand-made nodes.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_verbes.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_traits_regions_origines.h"

namespace {

using essai::Droite;
using essai::Lectures;
using essai::Lu;

// A numbering word followed by what the case gives: the node test looks past
// the node only when strict, and only for the four traits of its second step;
// the word test also takes 4094/1120 and answers true for 3748 alone.
TEST(PredicatsSuitesModaux, NumerotationEtCeQuiSuit) {
  const struct {
    std::uint16_t trait;
    bool nombre, nom;  // a number after the word, a noun after the number
    bool noeudStrict, noeudLarge, motSuite;
  } cas[] = {
      {3957, true, true, true, true, true},
      {3957, true, false, false, true, false},  // the number ends the segment
      {3957, false, false, false, true, false},
      {4094, true, false, false, false, true},
      {3748, false, false, false, true, true},
      {1108, false, false, true, true, true},
      {1050, true, true, false, false, false},
  };
  for (const auto& c : cas) {
    Lectures l({"page", "12", "lignes"});
    Mot* m = l.Ajoute({.categorie = 45, .traits = {c.trait}});
    if (c.nombre) l.Ajoute({.categorie = 69, .position = 1});
    if (c.nom) l.Ajoute({.categorie = 45, .position = 2});
    SArbre* n = l.Noeud(m);
    EXPECT_EQ(ArbreEstExpressionNumerique(n, true), c.noeudStrict) << c.trait << " " << c.nombre << c.nom;
    EXPECT_EQ(ArbreEstExpressionNumerique(n, false), c.noeudLarge) << c.trait;
    EXPECT_EQ(EstTraitParmi1108AvecSuite(m, true), c.motSuite) << c.trait << " " << c.nombre << c.nom;
    EXPECT_EQ(EstTraitParmi1108AvecSuite(m, false), c.trait != 1050) << c.trait;
  }
  EXPECT_FALSE(ArbreEstExpressionNumerique(nullptr, true));
}

TEST(PredicatsSuitesModaux, SegmentOuAutonymeSelonLesOptions) {
  const struct {
    std::uint16_t categorie;
    bool sansOptions, sans725, sansAutonyme;
  } cas[] = {
      {727, true, true, true},
      {725, true, false, true},
      {724, true, true, false},
      {45, false, false, false},
  };
  for (const auto& c : cas) {
    Lectures l({"«oui»"});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = c.categorie}));
    EXPECT_EQ(ArbreEstCategNoeudSegmentDePhrase727OuProprieteSaufOption1EtAutres2(n, false, false), c.sansOptions)
        << c.categorie;
    EXPECT_EQ(ArbreEstCategNoeudSegmentDePhrase727OuProprieteSaufOption1EtAutres2(n, true, false), c.sans725)
        << c.categorie;
    EXPECT_EQ(ArbreEstCategNoeudSegmentDePhrase727OuProprieteSaufOption1EtAutres2(n, false, true), c.sansAutonyme)
        << c.categorie;
  }
  EXPECT_FALSE(ArbreEstCategNoeudSegmentDePhrase727OuProprieteSaufOption1EtAutres2(nullptr, false, false));
}

// «être» ends the chain; «devoir», «pouvoir», «sembler» pass the question to
// their right dependants; another verb does not.
TEST(PredicatsSuitesModaux, EtreAuBoutDesModaux) {
  {
    Lectures l({"il", "peut", "sembler", "être"});
    SArbre* etre = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .fixe = MotFixeEtreV}));
    SArbre* sembler = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .fixe = MotFixeSembler}), {Droite(etre, 81)});
    SArbre* peut = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .fixe = MotFixePouvoir}), {Droite(sembler, 81)});
    EXPECT_TRUE(ArbreEstEtreAuBoutDesModaux(etre));
    EXPECT_TRUE(ArbreEstEtreAuBoutDesModaux(peut));
  }
  {
    Lectures l({"il", "veut", "être"});
    SArbre* etre = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .fixe = MotFixeEtreV}));
    SArbre* veut = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}), {Droite(etre, 81)});
    EXPECT_FALSE(ArbreEstEtreAuBoutDesModaux(veut));
  }
  {
    // «être» with a dependant 50 that is not of category 148.
    Lectures l({"peut", "être", "grand"});
    SArbre* grand = l.Noeud(l.Ajoute({.categorie = 51, .position = 2}));
    SArbre* etre = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .fixe = MotFixeEtreV}), {Droite(grand, 50)});
    SArbre* peut = l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .fixe = MotFixePouvoir}), {Droite(etre, 81)});
    EXPECT_FALSE(ArbreEstEtreAuBoutDesModaux(etre));
    EXPECT_FALSE(ArbreEstEtreAuBoutDesModaux(peut));
  }
  Lectures l({"maison"});
  EXPECT_FALSE(ArbreEstEtreAuBoutDesModaux(l.Noeud(l.Ajoute({.categorie = 45, .fixe = MotFixeEtreV}))));
}

// «avoir» with a pronoun complement that ends the group («n'avoir rien»);
// not with a noun, and not another verb.
TEST(PredicatsSuitesModaux, AvoirAvecComplementParticulier) {
  const struct {
    NoMotFixe verbe;
    std::uint16_t categorie, relation;
    bool attendu;
  } cas[] = {
      {MotFixeAvoir, 131, 297, true},
      {MotFixeAvoir, 131, 92, false},
      {MotFixeAvoir, 45, 297, false},
      {MotFixeEtreV, 131, 297, false},
  };
  for (const auto& c : cas) {
    Lectures l({"avoir", "rien"});
    SArbre* rien = l.Noeud(l.Ajoute({.categorie = c.categorie, .position = 1}));
    SArbre* avoir = l.Noeud(l.Ajoute({.categorie = 151, .fixe = c.verbe}), {Droite(rien, c.relation)});
    EXPECT_EQ(avoir->EstAvoirAvecComplementParticulier(), c.attendu) << c.categorie << " " << c.relation;
  }
}

// Trait 6 comes with a gained trait 11, 16 or 12 when the dependant is on the
// left; a node without co-occurrence state is left as it is otherwise.
TEST(PredicatsSuitesModaux, TraitsGagnesParUnVerbe) {
  for (const auto& [gagne, gauche, trait6] : {std::tuple{11u, true, true},
                                              {16u, true, true},
                                              {12u, true, true},
                                              {11u, false, false},
                                              {5u, true, false}}) {
    Lectures l({"mange"});
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151}));
    bool clone = false;
    v->MetAJourCoocsSelonTraits(nullptr, MasqueTrait(gagne), &clone, nullptr, gauche);
    EXPECT_EQ(v->ATraitSyntaxique(6), trait6) << gagne << " " << gauche;
    EXPECT_FALSE(clone) << gagne;
  }
}

}  // namespace
