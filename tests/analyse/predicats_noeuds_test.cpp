// The node predicates of the shared library: traits, inflection
// information and categories, pronouns and negative emoji, on nodes over
// readings placed in a sentence; and the weight idiom of the checks.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

TEST(PredicatsNoeuds, IdiomeDesPoids) {
  std::uint8_t w = 128;
  w = MultipliePoids(w, 96);
  EXPECT_EQ(w, 96);
  w = MultipliePoids(w, 96);
  EXPECT_EQ(w, 72);
  EXPECT_EQ(w >> 1, 36);
  for (unsigned k : {0u, 1u, 64u, 127u}) EXPECT_EQ(MultipliePoids(1, k), 0) << k;
  EXPECT_EQ(FacteurDePourcentage(70), 89);
  Lectures l({"a", "b"});
  SArbre* fils = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  SArbre* racine = l.Noeud(l.Ajoute({.categorie = 151}), {Droite(fils, 81)});
  Maman mr{nullptr, racine, 0, 0, 0};
  Maman mf{&mr, fils, 81, kLienADroite, 0};
  MultipliePoidsArbre(fils, &mf, 70, "essai");
  EXPECT_EQ(racine->poids, 89);
}

TEST(PredicatsNoeuds, InfosDeFlexionToutesRequises) {
  const std::vector<std::uint16_t> neuf = {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511};
  Lectures l({"x"});
  EXPECT_TRUE(ArbreAToutesInfosFlexion1532a1511(l.Noeud(l.Ajoute({.categorie = 45, .infos = neuf}))));
  for (std::size_t i = 0; i < neuf.size(); ++i) {
    std::vector<std::uint16_t> huit = neuf;
    huit.erase(huit.begin() + static_cast<long>(i));
    EXPECT_FALSE(ArbreAToutesInfosFlexion1532a1511(l.Noeud(l.Ajoute({.categorie = 45, .infos = huit})))) << neuf[i];
  }
  EXPECT_FALSE(ArbreAToutesInfosFlexion1532a1511(nullptr));
}

TEST(PredicatsNoeuds, CategorieAdjectivale) {
  Lectures l({"x"});
  const struct {
    std::uint16_t noeud, mot;
    bool attendu;
  } cas[] = {{350, 51, true}, {353, 45, true}, {355, 51, false}, {358, 51, false}, {362, 51, false}, {363, 45, true},
             {366, 45, true}, {354, 51, true}, {354, 208, true}, {354, 45, false}, {123, 123, true}, {45, 45, false}};
  for (const auto& c : cas) {
    SArbre* n = l.Noeud(l.Ajoute({.categorie = c.mot}));
    n->MetsCategorie(c.noeud);
    EXPECT_EQ(n->EstCategAdjectivale(), c.attendu) << c.noeud << "/" << c.mot;
  }
  SArbre* n = l.Noeud(l.Ajoute({.categorie = 45}));
  for (std::uint16_t c : {0, 569, 570, 571, 572, 1023}) {
    n->MetsCategorie(c);
    EXPECT_EQ(n->EstCategHors570Et571(), c != 570 && c != 571) << c;
  }
}

TEST(PredicatsNoeuds, TraitParmi1268SelonLeComplement) {
  // «une envie de / à partir»: trait 3569 with a right complement 92 that has trait 1268.
  Lectures l({"envie", "de", "partir"});
  Mot* envie = l.Ajoute({.categorie = 45, .traits = {3569}});
  auto arbre = [&](std::uint16_t introducteur) {
    SArbre* prep = l.Noeud(l.Ajoute({.categorie = introducteur, .position = 1}));
    SArbre* complement = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .traits = {1268}}), {Gauche(prep, 244)});
    return l.Noeud(envie, {Droite(complement, 92)});
  };
  EXPECT_TRUE(ArbreATraitParmi1268(arbre(6)));
  EXPECT_FALSE(ArbreATraitParmi1268(arbre(5)));  // introduced by «à»
  EXPECT_TRUE(ArbreATraitParmi1268(l.Noeud(l.Ajoute({.categorie = 45, .traits = {2115}}))));
  EXPECT_FALSE(ArbreATraitParmi1268(l.Noeud(l.Ajoute({.categorie = 45, .traits = {2107}}))));
  EXPECT_TRUE(ArbreATraitParmi1268Ou2107(l.Noeud(l.Ajoute({.categorie = 45, .traits = {2107}}))));
  EXPECT_FALSE(ArbreATraitParmi1268(nullptr));
  EXPECT_FALSE(ArbreATraitParmi1268Ou2107(nullptr));
}

TEST(PredicatsNoeuds, Pronoms) {
  Lectures l({"x"});
  SArbre* le = l.Noeud(l.Ajoute({.categorie = 148, .genre = 1, .nombre = 1}));
  SArbre* me = l.Noeud(l.Ajoute({.categorie = 108, .nombre = 1}));
  // Category 108 only outside relation 287; 148 and 149 whatever the relation.
  EXPECT_TRUE(ArbreEstPronomComplement(le, 287));
  EXPECT_TRUE(ArbreEstPronomComplement(me, 81));
  EXPECT_FALSE(ArbreEstPronomComplement(me, 287));
  EXPECT_FALSE(ArbreEstPronomComplement(nullptr, 81));
  EXPECT_FALSE(ArbreEstPronomComplementPluriel(le, 81));
  // The node's own category, not its word's.
  SArbre* il = l.Noeud(l.Ajoute({.categorie = 108, .personnes = 4}));
  EXPECT_TRUE(ArbreEstCategNoeudPronomPersonnel108EtPersonneEgal4(il));
  il->MetsCategorie(406);
  EXPECT_FALSE(ArbreEstCategNoeudPronomPersonnel108EtPersonneEgal4(il));
  // «nous»: the option alone brings in imperative first-person verbs.
  SArbre* allons = l.Noeud(l.Ajoute({.categorie = 151, .nombre = 2, .modes = 8, .personnes = 1}));
  EXPECT_FALSE(ArbreEstPronomNous(allons, false));
  EXPECT_TRUE(ArbreEstPronomNous(allons, true));
  EXPECT_TRUE(ArbreEstPronomNous(l.Noeud(l.Ajoute({.categorie = 108, .fixe = MotFixeNousPronPers452})), false));
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 109, .traits = {147}, .personnes = 1}))->EstPronomJe());
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 109, .personnes = 1}))->EstPronomJe());
}

TEST(PredicatsNoeuds, EmojisNegatifs) {
  Lectures l({"x"});
  const struct {
    const char* texte;
    bool attendu;
  } cas[] = {{":(", true},
             {":)", false},
             {":", false},
             {";-(", true},
             {">:(", true},
             {">:)", false},
             {":abc(", true},
             {"(", false},
             {"mot", false},
             {"\xF0\x9F\xA4\xA6 et la suite", true},      // face-palm followed by anything
             {"\xF0\x9F\x91\x8E\xF0\x9F\x8F\xBD", true},  // thumbs down, skin tone
             {"\xF0\x9F\x98\x80", false}};                // grinning face
  for (const auto& c : cas)
    EXPECT_EQ(l.Noeud(l.Ajoute({.categorie = 197, .texte = c.texte}))->CommenceParEmojiNegatif(), c.attendu) << c.texte;
}

// A list of codes against the word's traits: the lexeme's filter refuses
// the list at once unless a code shares a bit (code % 128) with the
// lexeme's, and then each code is read.
TEST(PredicatsNoeuds, TraitParmiUneListe) {
  Lectures l({"x"});
  // 1128 falls on the filter's second half (1128 % 128 = 104), 4012 on its first (44).
  SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .traits = {1128, 4012}}));
  SArbre* nu = l.Noeud(l.Ajoute({.categorie = 45}));
  const struct {
    SArbre* noeud;
    TraitsParmi traits;
    bool attendu;
  } cas[] = {
      {n, {1128, 3964, 2016, 3528, 3529, 4012}, true},
      {n, {3964, 4012}, true},
      {n, {3964, 2016}, false},
      {n, {1256, 44}, false},  // the same filter bits as 1128 and 4012, neither code
      {nu, {1128}, false},
      {nullptr, {1128}, false},
  };
  for (const auto& c : cas) EXPECT_EQ(NoeudATraitParmi(c.noeud, c.traits), c.attendu) << *c.traits.begin();
}

// What the category decides of a coordination member, and the word, the
// option, the coordinator or a dependant where the category leaves it open.
TEST(PredicatsNoeuds, MembreCoordonnableSelonLaCategorie) {
  if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  Lectures l({"a", "et", "b"});
  SArbre* et = l.Noeud(l.Ajoute({.categorie = 157, .position = 1}));
  SArbre* ou = l.Noeud(l.Ajoute({.categorie = 164, .position = 1}));
  SArbre* ni = l.Noeud(l.Ajoute({.categorie = 168, .position = 1}));
  auto noeud = [&](std::uint16_t c, std::uint16_t mot = 0, std::initializer_list<essai::Lien> liens = {}) {
    SArbre* n = l.Noeud(l.Ajoute({.categorie = mot ? mot : c, .nombre = 1, .personnes = 4}), liens);
    n->MetsCategorie(c);
    return n;
  };
  SArbre* d197 = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  const struct {
    SArbre* noeud;
    bool option;
    SArbre* coordonnant;
    bool attendu;
  } cas[] = {
      {noeud(151), true, nullptr, true},       {noeud(133), false, nullptr, true},
      {noeud(133), true, nullptr, false},      {noeud(94), true, nullptr, true},  // its group before the option
      {noeud(205), false, nullptr, false},
      {noeud(205, 21), false, nullptr, true},  // the word's category 21 admits it
      {noeud(131), true, ni, true},            {noeud(131), true, et, false},
      {noeud(131), false, et, true},           {noeud(113), false, et, true},
      {noeud(113), false, ou, false},          {noeud(4, 0, {Droite(d197, 197)}), false, nullptr, true},
      {noeud(4), false, nullptr, false},       {noeud(2000, 45), false, nullptr, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(c.noeud->EstMembreCoordonnable(c.option, c.coordonnant), c.attendu)
        << c.noeud->DonneCategorie() << " " << c.option;
}

}  // namespace
