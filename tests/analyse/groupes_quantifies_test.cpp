// The quantified-group analysis on small time and quantity groups: which
// forms it admits, the flags it sets, the flags it leaves alone, and the
// weight changes it is allowed to make.
#include "analyse/groupes_quantifies.h"

#include <gtest/gtest.h>

#include <array>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/sarbre.h"
#include "fixture_noeuds_test.h"
#include "constantes/table_mots_fixes.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

using Drapeaux = std::array<bool, 5>;

class GroupesQuantifies : public essai::FixtureNoeuds {
 protected:
  GroupesQuantifies() : FixtureNoeuds({"a", "b", "c", "d", "e", "f"}) {}

  // The analysis with the flags preset to `depart`; the flags after it.
  bool Analyse(SArbre* n, Drapeaux& d, bool apresTete = true, bool pondere = true) {
    return AnalyseGroupeQuantifie(&c_, n, apresTete, pondere, &d[0], &d[1], &d[2], &d[3], &d[4]);
  }
  // A determiner (category 53) of the given traits, gender and number.
  SArbre* Determinant(int position, std::vector<std::uint16_t> traits, std::uint8_t genre, std::uint8_t nombre,
                      NoMotFixe fixe = 0) {
    return Noeud(
        {.categorie = 53, .position = position, .traits = traits, .fixe = fixe, .genre = genre, .nombre = nombre}, 53);
  }
  // A time noun of class «temps» (or the class given) and its traits.
  Lu Nom(int position, std::vector<std::uint16_t> traits, std::uint8_t genre, std::uint8_t nombre,
         std::vector<std::uint16_t> infos = {1862}) {
    return {.categorie = 45, .position = position, .traits = traits, .infos = infos, .genre = genre, .nombre = nombre};
  }
};

TEST_F(GroupesQuantifies, FormesDeTempsAdmises) {
  const Drapeaux aucun{};
  struct Cas {
    const char* groupe;
    SArbre* noeud;
    Drapeaux attendus;
  };
  // «ce soir»: a demonstrative of trait 1068 (flags 2 and 5).
  SArbre* soir = Noeud(Nom(1, {529}, 1, 1), 510, {Gauche(Determinant(0, {1068}, 1, 1), 122)});
  // «le soir»: the singular definite article (flag 2).
  SArbre* leSoir = Noeud(Nom(1, {542}, 1, 1), 510, {Gauche(Determinant(0, {1066}, 1, 1), 122)});
  // «le lundi»: a day (class 1664) takes the article without a form trait.
  SArbre* lundi = Noeud(Nom(1, {}, 1, 1, {1862, 1664}), 510, {Gauche(Determinant(0, {1066}, 1, 1), 122)});
  // «la semaine prochaine»: «prochain» as a date epithet (flags 2 and 5).
  SArbre* prochaine = Noeud({.categorie = 51, .position = 2, .traits = {3606}, .fixe = MotFixeProchain}, 51);
  SArbre* semaine =
      Noeud(Nom(1, {545}, 2, 1), 510, {Gauche(Determinant(0, {1066}, 2, 1), 122), Droite(prochaine, 150)});
  // «chaque jour» (flag 2).
  SArbre* jour = Noeud(Nom(1, {532}, 1, 1), 510, {Gauche(Determinant(0, {}, 1, 1, MotFixeChaque), 122)});
  // «deux jours»: a count of a time unit (trait 576) after its head (flag 1).
  SArbre* deux = Noeud({.categorie = 71, .position = 0}, 71);
  deux->mot->MetsValeurNumerique(2);
  SArbre* jours = Noeud(Nom(1, {576}, 1, 2), 510, {Gauche(deux, 122)});
  const Cas cas[] = {
      {"ce soir", soir, {false, true, false, false, true}},
      {"le soir", leSoir, {false, true, false, false, false}},
      {"le lundi", lundi, {false, true, false, false, false}},
      {"la semaine prochaine", semaine, {false, true, false, false, true}},
      {"chaque jour", jour, {false, true, false, false, false}},
      {"deux jours", jours, {true, false, false, false, false}},
  };
  for (const Cas& k : cas) {
    Drapeaux d = aucun;
    c_.ReinitialiseEtat();
    EXPECT_TRUE(Analyse(k.noeud, d)) << k.groupe;
    EXPECT_EQ(d, k.attendus) << k.groupe;
    EXPECT_EQ(AnalyseGroupeQuantifieSimple(&c_, k.noeud, true, true), true) << k.groupe;
  }
  // Without its trait, «ce soir» is not a form of the grammar.
  Drapeaux d = aucun;
  EXPECT_FALSE(Analyse(Noeud(Nom(4, {}, 1, 1), 510, {Gauche(Determinant(3, {1068}, 1, 1), 122)}), d));
  EXPECT_FALSE(AnalyseGroupeQuantifieSimple(&c_, nullptr, true, true));
}

TEST_F(GroupesQuantifies, DrapeauxHorsDesFormesAdmises) {
  // A noun that names no quantity leaves every flag as the caller set it.
  Drapeaux d;
  d.fill(true);
  EXPECT_FALSE(Analyse(Noeud({.categorie = 45, .position = 1, .genre = 1, .nombre = 1}, 510), d));
  EXPECT_EQ(d, (Drapeaux{true, true, true, true, true}));
  // Node category 385: admitted at once, the second flag alone.
  EXPECT_TRUE(Analyse(Noeud(Nom(2, {}, 1, 1), 385), d));
  EXPECT_EQ(d, (Drapeaux{false, true, false, false, false}));
  // A date (category 91) with a determiner: the same.
  d.fill(true);
  SArbre* date = Noeud({.categorie = 91, .position = 4}, 91, {Gauche(Determinant(3, {1066}, 1, 1), 122)});
  EXPECT_TRUE(Analyse(date, d));
  EXPECT_EQ(d, (Drapeaux{false, true, false, false, false}));
}

TEST_F(GroupesQuantifies, PoidsSelonPondere) {
  // «tous les 12 …»: a cardinal after a plural definite article with a left
  // 257 quarters the weight past ten; not at ten, and never when the
  // analysis may not weigh.
  auto groupe = [&](int valeur) {
    SArbre* tous = Noeud({.categorie = 55, .position = 0}, 55);
    SArbre* les = Determinant(1, {1066}, 1, 2);
    SArbre* n =
        Noeud({.categorie = 71, .position = 2, .genre = 1, .nombre = 2}, 71, {Gauche(tous, 257), Gauche(les, 122)});
    n->mot->MetsValeurNumerique(valeur);
    return n;
  };
  EXPECT_TRUE(c_.EstNombreAvecDeterminantPluriel(groupe(12), true, true));
  EXPECT_EQ(c_.poids, 32);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.EstNombreAvecDeterminantPluriel(groupe(10), true, true));
  EXPECT_EQ(c_.poids, 128);
  Drapeaux d{};
  Analyse(groupe(12), d, true, false);
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(GroupesQuantifies, EpitheteDuGroupe) {
  // An epithet of trait 4386 on a free link: 75 % with a context, unchanged
  // without one; an adjective without a date trait is refused.
  SArbre* n = Noeud(Nom(0, {}, 1, 1), 510);
  SArbre* e4386 = Noeud({.categorie = 51, .position = 1, .traits = {4386}}, 51);
  EXPECT_TRUE(AccepteEpitheteDuGroupe(nullptr, n, e4386));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_TRUE(AccepteEpitheteDuGroupe(&c_, n, e4386));
  EXPECT_EQ(c_.poids, 96);
  EXPECT_FALSE(AccepteEpitheteDuGroupe(&c_, n, Noeud({.categorie = 51, .position = 2}, 51)));
  EXPECT_TRUE(AccepteEpitheteDuGroupe(&c_, n, nullptr));
}

TEST_F(GroupesQuantifies, DatesEtDependants) {
  // Days of the month.
  for (const auto& [valeur, attendu] : {std::pair{1, true}, {31, true}, {0, false}, {32, false}}) {
    SArbre* n = Noeud({.categorie = 71, .position = 0}, 71);
    n->mot->MetsValeurNumerique(valeur);
    EXPECT_EQ(ArbreEstJourDuMois(n), attendu) << valeur;
  }
  // «le 3 mai»: a month with its day; an apposition 45 («le 3 mai 2020»)
  // makes it a date with a precision.
  SArbre* trois = Noeud({.categorie = 71, .position = 1}, 71);
  SArbre* mai = Noeud(Nom(2, {}, 1, 1, {1711}), 510, {Gauche(trois, 215)});
  EXPECT_TRUE(mai->EstInfoFlexion1711AvecJourDuMois());
  EXPECT_FALSE(mai->EstInfoFlexion1711AvecPrecision());
  SArbre* annee = Noeud({.categorie = 100, .position = 3}, 100);
  SArbre* maiAnnee = Noeud(Nom(2, {}, 1, 1, {1711}), 510, {Gauche(trois, 215), Droite(annee, 45)});
  EXPECT_FALSE(maiAnnee->EstInfoFlexion1711AvecJourDuMois());
  EXPECT_TRUE(maiAnnee->EstInfoFlexion1711AvecPrecision());
  // A month with the dependants of a date: a number as its determiner
  // («12 mars»), an article beside its day, «dernier» or a year on the right,
  // not both; a bare month, a lone article or another dependant is none.
  SArbre* douze = Noeud({.categorie = 69, .position = 1}, 69);
  SArbre* le = Determinant(0, {1066}, 1, 1);
  SArbre* dernier = Noeud({.categorie = 51, .position = 3, .fixe = MotFixeDernierAdj}, 51);
  SArbre* grand = Noeud({.categorie = 51, .position = 3}, 51);
  struct Cas {
    const char* groupe;
    SArbre* noeud;
    bool admis;
  };
  for (const Cas& k : {
           Cas{"12 mars", Noeud(Nom(2, {}, 1, 1, {1711}), 510, {Gauche(douze, 122)}), true},
           Cas{"le 3 mai", Noeud(Nom(2, {}, 1, 1, {1711}), 510, {Gauche(le, 122), Gauche(trois, 215)}), true},
           Cas{"le 3 mai 2020",
               Noeud(Nom(2, {}, 1, 1, {1711}), 510, {Gauche(le, 122), Gauche(trois, 215), Droite(annee, 45)}), true},
           Cas{"12 mars dernier", Noeud(Nom(2, {}, 1, 1, {1711}), 510, {Gauche(douze, 122), Droite(dernier, 150)}),
               true},
           Cas{"12 mars dernier 2020",
               Noeud(Nom(2, {}, 1, 1, {1711}), 510, {Gauche(douze, 122), Droite(dernier, 150), Droite(annee, 45)}),
               false},
           Cas{"12 mars grand", Noeud(Nom(2, {}, 1, 1, {1711}), 510, {Gauche(douze, 122), Droite(grand, 150)}), false},
           Cas{"le mai", Noeud(Nom(2, {}, 1, 1, {1711}), 510, {Gauche(le, 122)}), false},
           Cas{"mai", Noeud(Nom(2, {}, 1, 1, {1711}), 45), false},
           Cas{"12 soir", Noeud(Nom(2, {}, 1, 1), 510, {Gauche(douze, 122)}), false},
       })
    EXPECT_EQ(k.noeud->EstInfoFlexion1711AvecDependantsAdmis(), k.admis) << k.groupe;
  // «le lundi 12 mars»: a day with a simple article (or «lundi prochain»)
  // and a number with its singular article.
  SArbre* prochain = Noeud({.categorie = 51, .position = 2, .fixe = MotFixeProchain}, 51);
  SArbre* lundi = Noeud(Nom(1, {}, 1, 1, {1664}), 510, {Gauche(le, 122)});
  EXPECT_TRUE(lundi->EstInfoFlexion1664AvecDeterminantSimple());
  EXPECT_TRUE(Noeud(Nom(1, {}, 1, 1, {1664}), 510, {Droite(prochain, 150)})->EstInfoFlexion1664AvecDeterminantSimple());
  EXPECT_FALSE(Noeud(Nom(1, {}, 1, 1, {1664}), 510, {Gauche(le, 122), Droite(prochain, 150)})
                   ->EstInfoFlexion1664AvecDeterminantSimple());
  EXPECT_FALSE(Noeud(Nom(1, {}, 1, 1, {1664}), 510, {Gauche(Determinant(0, {1066}, 1, 2), 122)})
                   ->EstInfoFlexion1664AvecDeterminantSimple());
  EXPECT_FALSE(Noeud(Nom(1, {}, 1, 1, {1711}), 510, {Gauche(le, 122)})->EstInfoFlexion1664AvecDeterminantSimple());
  SArbre* douzeSeul = Noeud({.categorie = 69, .position = 1}, 69, {Gauche(le, 122)});
  EXPECT_TRUE(douzeSeul->EstNombreAvecDeterminantSingulier());
  EXPECT_FALSE(Noeud({.categorie = 69, .position = 1}, 69)->EstNombreAvecDeterminantSingulier());
  EXPECT_FALSE(Noeud({.categorie = 69, .position = 1}, 69, {Gauche(Determinant(0, {1068}, 1, 1), 122)})
                   ->EstNombreAvecDeterminantSingulier());
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 1}, 510, {Gauche(le, 122)})->EstNombreAvecDeterminantSingulier());
  // Right dependants: none is admitted; a complement is admitted exactly as
  // a nominal complement of quantity («de temps» of class «temps» is).
  EXPECT_TRUE(mai->ADependantsDroiteAdmis());
  SArbre* temps = Noeud({.categorie = 45, .position = 4, .infos = {1862}}, 404);
  SArbre* chose = Noeud({.categorie = 45, .position = 4}, 404);
  EXPECT_TRUE(Noeud(Nom(3, {}, 1, 1), 510, {Droite(temps, 92)})->ADependantsDroiteAdmis());
  EXPECT_FALSE(Noeud(Nom(3, {}, 1, 1), 510, {Droite(chose, 92)})->ADependantsDroiteAdmis());
}

}  // namespace

namespace {

class IsolementParVirgules : public essai::FixtureNoeuds {
 protected:
  IsolementParVirgules() : FixtureNoeuds({"ce", "soir", ",", "demain", ",", "il", "part"}) {}
};

TEST_F(IsolementParVirgules, VirgulesOuLimitesDePhrase) {
  SArbre* v2 = Noeud({.categorie = 184, .position = 2}, 184);
  SArbre* v4 = Noeud({.categorie = 184, .position = 4}, 184);
  // «ce soir ,» opens the sentence and ends before a comma.
  SArbre* ce = Noeud({.categorie = 53, .position = 0}, 53);
  EXPECT_TRUE(
      c_.EstIsoleParPonctuation(Noeud({.categorie = 45, .position = 1}, 510, {Gauche(ce, 122), Droite(v2, 321)})));
  // «, demain ,» stands between two commas.
  EXPECT_TRUE(
      c_.EstIsoleParPonctuation(Noeud({.categorie = 35, .position = 3}, 35, {Gauche(v2, 321), Droite(v4, 321)})));
  // Neither the same word without its commas nor «il part», which ends the
  // sentence without a comma before it.
  EXPECT_FALSE(c_.EstIsoleParPonctuation(Noeud({.categorie = 35, .position = 3}, 35)));
  SArbre* il = Noeud({.categorie = 113, .position = 5}, 113);
  EXPECT_FALSE(c_.EstIsoleParPonctuation(Noeud({.categorie = 151, .position = 6}, 151, {Gauche(il, 295)})));
}

}  // namespace

namespace {

// A time group as a verb's direct object: «courir chaque jour» costs the
// object reading 108/128 and keeps its time-complement kinds whole; a count
// of years under «avoir» («avoir dix ans») costs nothing.
TEST_F(GroupesQuantifies, CoocQuantifiee) {
  SArbre* verbe = Noeud({.categorie = 151, .position = 0, .modes = 1}, 151);
  SArbre* jour = Noeud(Nom(2, {532}, 1, 1), 510, {Gauche(Determinant(1, {}, 1, 1, MotFixeChaque), 122)});
  for (const auto& [genre, poids] : {std::pair<std::uint16_t, int>{1, 108}, {2, 108}, {8, 128}, {6, 128}}) {
    c_.ReinitialiseEtat();
    EXPECT_TRUE(c_.VerifieCoocQuantifie(jour, verbe, genre)) << genre;
    EXPECT_EQ(c_.poids, poids) << genre;
  }
  SArbre* avoir = Noeud({.categorie = 151, .position = 0, .fixe = MotFixeAvoir, .modes = 1}, 151);
  SArbre* dix = Noeud({.categorie = 71, .position = 1}, 71);
  dix->mot->MetsValeurNumerique(10);
  SArbre* ans = Noeud(
      {.categorie = 45, .position = 2, .traits = {576}, .infos = {1862}, .fixe = MotFixeAn, .genre = 1, .nombre = 2},
      510, {Gauche(dix, 122)});
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieCoocQuantifie(ans, avoir, 1));
  EXPECT_EQ(c_.poids, 128);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieCoocQuantifie(ans, verbe, 1));
  EXPECT_EQ(c_.poids, 108);
}

}  // namespace
