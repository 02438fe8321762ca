// The apposed element that sharpens what precedes (relation 285): the
// refusals of ContexteAnalyse::RefuseElementRenforce on small trees.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"

namespace {

using essai::PhraseDeRegles;

TEST(ElementRenforce, NomApresSaTete) {
  // A noun head inside the sentence refuses the element, unless the element
  // is an undetermined noun read also as a frequent adjective after an
  // adjective of trait 2011; a head opening the sentence keeps it.
  struct Cas {
    const char* nom;
    int positionTete;
    bool lectureAdjectif;
    bool refuse;
  };
  const Cas cas[] = {
      {"tête dans la phrase", 1, false, true},
      {"adjectif compté après la tête", 1, true, false},
      {"tête en début de phrase", 0, false, false},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"x", "y", "z", "w", "."});
    SArbre* nom = p.Noeud(45, k.positionTete, {}, 0, 1, 2);
    SArbre* tete = p.Attache(nom, p.Noeud(51, 2, {2011}, 0, 1, 2), 150, 45);
    ASSERT_NE(tete, nullptr) << k.nom;
    SArbre* element = p.Noeud(45, 3, {}, 0, 1, 2);
    if (k.lectureAdjectif) p.Noeud(51, 3, {}, 0, 1, 2);
    EXPECT_EQ(p.contexte.RefuseElementRenforce(tete, element), k.refuse) << k.nom;
  }
}

TEST(ElementRenforce, SingulierDevantUnVerbe) {
  // «Les enfants, chacun … part»: a singular element before a verb that is
  // not plural is refused after a plural head, kept before a plural verb.
  for (const std::uint8_t nombreVerbe : {1, 2}) {
    PhraseDeRegles p({"enfants", "frère", "part", "."});
    SArbre* tete = p.Noeud(45, 0, {}, 0, 1, 2);
    SArbre* element = p.Noeud(45, 1, {}, 0, 1, 1);
    p.Feuille({.categorie = 151, .position = 2, .nombre = nombreVerbe, .modes = 1});
    EXPECT_EQ(p.contexte.RefuseElementRenforce(tete, element), nombreVerbe == 1) << int(nombreVerbe);
  }
}

TEST(ElementRenforce, RefusParMotOuCategorie) {
  PhraseDeRegles p({"qui de droit", "seul", "."});
  EXPECT_TRUE(p.contexte.RefuseElementRenforce(p.Noeud(129, 0, {}, MotFixeQuiDeDroit), p.Noeud(51, 1)));
  // A head of category 285 refuses an adjective determined by a trait-1066
  // word, with a dependant 21 of category 175 and trait 993.
  for (const bool trait993 : {true, false}) {
    PhraseDeRegles q({"les", "plus", "le", "grand", "."});
    SArbre* tete = q.Noeud(45, 0, {}, 0, 1, 2);
    tete->MetsCategorie(285);
    SArbre* adjectif = trait993 ? q.Noeud(51, 3, {993}) : q.Noeud(51, 3);
    SArbre* d21 = q.Noeud(35, 1);
    d21->MetsCategorie(175);
    adjectif = q.AttacheAGauche(adjectif, d21, 21, 51);
    ASSERT_NE(adjectif, nullptr);
    adjectif = q.AttacheAGauche(adjectif, q.Noeud(53, 2, {1066}), 122, 51);
    ASSERT_NE(adjectif, nullptr);
    EXPECT_EQ(q.contexte.RefuseElementRenforce(tete, adjectif), trait993) << trait993;
  }
}

// The qualifying apposition of another gender: refused when doubtful, else
// kept at 38/128 unless it is a colour word of trait 998 on a 1547 head.
TEST(GenreDiscordant, PoidsEtRefus) {
  struct Cas {
    const char* nom;
    essai::Lu tete, appose;
    bool accepte;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"genres communs", {.categorie = 45, .genre = 1}, {.categorie = 45, .position = 1, .genre = 3}, true, 128},
      {"genres disjoints", {.categorie = 45, .genre = 1}, {.categorie = 45, .position = 1, .genre = 2}, true, 38},
      {"lecture douteuse", {.categorie = 45, .genre = 1},
       {.categorie = 45, .position = 1, .traits = {1223}, .genre = 2}, false, 128},
      {"couleur de trait 998", {.categorie = 45, .infos = {1547}, .genre = 1},
       {.categorie = 45, .position = 1, .traits = {998}, .genre = 2}, true, 128},
  };
  for (const Cas& k : cas) {
    essai::Lectures l({"robe", "marron"});
    SArbre* a = l.Noeud(l.Ajoute(k.tete));
    SArbre* b = l.Noeud(l.Ajoute(k.appose));
    ContexteAnalyse c{nullptr, nullptr};
    c.ReinitialiseEtat();
    EXPECT_EQ(PenaliseGenreDiscordant(&c, a, b), k.accepte) << k.nom;
    EXPECT_EQ(c.poids, k.poids) << k.nom;
  }
}

// Two juxtaposed nouns by their traits: refused for a 1137 noun; a title
// («point de vue»), nouns of people (out value 1), «niveau», a 1547 head and
// two nouns of the same information 1745; other pairs need a fixed link.
TEST(NomsJuxtaposes, ParTraits) {
  struct Cas {
    const char* nom;
    essai::Lu a, b;
    bool accepte;
    std::uint8_t valeur, poids;
  };
  const Cas cas[] = {
      {"dépendant 1137", {.categorie = 45}, {.categorie = 45, .position = 1, .traits = {1137}}, false, 0, 128},
      {"«point de vue»", {.categorie = 45, .fixe = 1202}, {.categorie = 45, .position = 1}, true, 0, 128},
      {"«ami» et un nom de personne", {.categorie = 45, .fixe = 743}, {.categorie = 45, .position = 1, .traits = {372}},
       true, 1, 128},
      {"deux noms de personne", {.categorie = 45, .traits = {372}}, {.categorie = 45, .position = 1, .traits = {372}},
       true, 1, 128},
      {"«niveau» sans déterminant", {.categorie = 45, .fixe = 1123}, {.categorie = 45, .position = 1}, true, 0, 38},
      {"tête 1547", {.categorie = 45, .infos = {1547}}, {.categorie = 45, .position = 1}, true, 0, 96},
      {"même information 1745", {.categorie = 45, .infos = {1745}}, {.categorie = 45, .position = 1, .infos = {1745}},
       true, 1, 128},
      {"paire sans lien figé", {.categorie = 45}, {.categorie = 45, .position = 1}, false, 0, 128},
  };
  for (const Cas& k : cas) {
    essai::Lectures l({"ville", "nom"});
    SArbre* a = l.Noeud(l.Ajoute(k.a));
    SArbre* b = l.Noeud(l.Ajoute(k.b));
    ContexteAnalyse c{nullptr, nullptr};
    c.ReinitialiseEtat();
    std::uint8_t v = 0;
    EXPECT_EQ(VerifieNomsJuxtaposes(&c, a, b, &v), k.accepte) << k.nom;
    EXPECT_EQ(v, k.valeur) << k.nom;
    EXPECT_EQ(c.poids, k.poids) << k.nom;
  }
}

// «imitation cuir», «couleur marron»: a size or material apposition.
TEST(NomsJuxtaposes, AppositionDeTaille) {
  struct Cas {
    const char* nom;
    NoMotFixe n;
    std::uint16_t info;
    bool taille;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"«imitation» + 1511", 1003, 1511, true, 128},
      {"«couleur» + 1511 nu", 859, 1511, true, 108},
      {"«couleur» + 1734 nu", 859, 1734, true, 128},
      {"autre nom", 0, 1511, false, 128},
  };
  for (const Cas& k : cas) {
    essai::Lectures l({"couleur", "cuir"});
    SArbre* x = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .infos = {k.info}}));
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .fixe = k.n}), {essai::Droite(x, 40)});
    ContexteAnalyse c{nullptr, nullptr};
    c.ReinitialiseEtat();
    EXPECT_EQ(EstAppositionDeTaille(&c, n), k.taille) << k.nom;
    EXPECT_EQ(c.poids, k.poids) << k.nom;
  }
}

}  // namespace
