// Attachment checks of complements after a relation-94 dependant, juxtaposed
// groups, dashes between two forms, «rester» readings and bare time
// complements, on readings placed in a sentence.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_epithetes.h"

namespace {

using essai::PhraseDeRegles;

TEST(ControlesGroupesPhrases, ComplementApresDependant94) {
  // The head already has a right dependant 94: a clause 405 refuses a
  // complement that is no statement; a verb ending with its word halves.
  PhraseDeRegles p({"le", "fait", "qu'il", "vienne", "x", "."});
  SArbre* nom = p.Noeud(45, 1);
  SArbre* d = p.Noeud(45, 4);
  p.contexte.poids = 128;
  EXPECT_TRUE(p.contexte.PenaliseSelonRelation94(nom, d));
  EXPECT_EQ(p.contexte.poids, 128);

  SArbre* avecProposition = p.Attache(nom, p.Noeud(405, 2), 94, 45);
  ASSERT_NE(avecProposition, nullptr);
  p.contexte.poids = 128;
  EXPECT_FALSE(p.contexte.PenaliseSelonRelation94(avecProposition, d));

  PhraseDeRegles q({"le", "fait", "vient", "x", "."});
  SArbre* verbe = q.Feuille({.categorie = 151, .position = 2, .modes = 1, .temps = 1, .personnes = 4});
  SArbre* avecVerbe = q.Attache(q.Noeud(45, 1), verbe, 94, 45);
  ASSERT_NE(avecVerbe, nullptr);
  q.contexte.poids = 128;
  EXPECT_TRUE(q.contexte.PenaliseSelonRelation94(avecVerbe, q.Noeud(45, 3)));
  EXPECT_EQ(q.contexte.poids, 64);
}

TEST(ControlesGroupesPhrases, Juxtaposition) {
  // Two groups determined by «tel» with inflection information 1645 build a
  // 518; other groups keep the head's category. The apposed group follows
  // a comma and closes the sentence.
  for (bool tels : {true, false}) {
    PhraseDeRegles p({"tel", "homme", ",", "tel", "sort", "."});
    const NoMotFixe det = tels ? MotFixeTelDet : 0;
    SArbre* h = p.AttacheAGauche(p.Feuille({.categorie = 45, .position = 1, .infos = {1645}, .genre = 1, .nombre = 1}),
                                 p.Noeud(53, 0, {}, det), 122, 510);
    SArbre* d = p.AttacheAGauche(p.Feuille({.categorie = 45, .position = 4, .infos = {1645}, .genre = 1, .nombre = 1}),
                                 p.Noeud(53, 3, {}, det), 122, 513);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(d, nullptr);
    d->MetsTraitSyntaxique(21, true);
    p.Prepare(34, h);
    EXPECT_TRUE(VerifieJuxtaposition(&p.contexte, h, d, true)) << tels;
    EXPECT_EQ(p.contexte.categorieResultat, tels ? 518 : 510) << tels;
  }
  // «nous, Dupont»: a personal pronoun 109 with a proper noun is refused.
  PhraseDeRegles p({"nous", "Dupont", "."});
  EXPECT_FALSE(VerifieJuxtaposition(&p.contexte, p.Noeud(109, 0), p.Noeud(68, 1), true));
  // A common noun that does not start the sentence takes no juxtaposed group.
  PhraseDeRegles q({"il", "voit", "homme", "sage", "."});
  EXPECT_FALSE(VerifieJuxtaposition(&q.contexte, q.Noeud(45, 2), q.Noeud(513, 3), true));
}

TEST(ControlesGroupesPhrases, TiretEntreDeuxFormes) {
  // The dash joins two forms of trait 1212 («Saint-Denis»), not one alone.
  for (bool deuxFormes : {true, false}) {
    PhraseDeRegles p({"Saint", "-", "Denis", "."});
    SArbre* tete = p.Noeud(68, 0, {1212});
    SArbre* tiret = p.Noeud(190, 1);
    p.Noeud(68, 2, deuxFormes ? std::vector<std::uint16_t>{1212} : std::vector<std::uint16_t>{});
    EXPECT_EQ(tiret->RelieDeuxFormesTrait1212(tete), deuxFormes);
  }
}

TEST(ControlesGroupesPhrases, LectureDeRester) {
  PhraseDeRegles p({"reste", "rester", "dort", "."});
  Mot* conjugue = p.lectures.Ajoute(
      {.categorie = 151, .position = 0, .fixe = MotFixeRester, .modes = 1, .temps = 1, .personnes = 4});
  Mot* infinitif = p.lectures.Ajoute({.categorie = 151, .position = 1, .fixe = MotFixeRester, .modes = 16});
  Mot* autre = p.lectures.Ajoute({.categorie = 151, .position = 2, .modes = 1, .temps = 1, .personnes = 4});
  EXPECT_TRUE(EstResterFiltre(conjugue));
  EXPECT_FALSE(EstResterFiltre(infinitif));
  EXPECT_FALSE(EstResterFiltre(autre));
}

TEST(ControlesGroupesPhrases, ComplementDeTempsApresDepuis) {
  // A bare time complement right after «depuis» keeps 15 % of its weight.
  PhraseDeRegles p({"il", "dort", "depuis", "deux", "heures", "."});
  SArbre* verbe = p.Feuille({.categorie = 151, .position = 1, .modes = 1, .temps = 1, .personnes = 4});
  p.Noeud(4, 2, {}, MotFixeDepuis);
  p.contexte.poids = 128;
  p.contexte.PenaliseComplementDeVerbe292(verbe, p.Noeud(45, 4), false);
  EXPECT_EQ(p.contexte.poids, 19);
  PhraseDeRegles q({"il", "dort", "deux", "heures", "."});
  SArbre* v = q.Feuille({.categorie = 151, .position = 1, .modes = 1, .temps = 1, .personnes = 4});
  q.contexte.poids = 128;
  q.contexte.PenaliseComplementDeVerbe292(v, q.Noeud(45, 3), false);
  EXPECT_EQ(q.contexte.poids, 128);
}

TEST(ControlesGroupesPhrases, PhrasePrincipale) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;
    std::uint8_t modes;
    NoMotFixe fixe;
    bool accepte;
  };
  const Cas cas[] = {
      {"groupe 340", 340, 0, 0, true},
      {"groupe 231 sans dépendant 180", 231, 0, 0, false},
      {"nom", 45, 0, 0, false},
      {"impératif sans sujet", 151, 8, 0, true},
      {"indicatif sans sujet", 151, 1, 0, false},
      // An instruction: «Cliquer sur le bouton.»
      {"infinitif sans sujet", 151, 16, 0, true},
      // «Voici la liste :», whatever mode its verb reading has.
      {"voici", 151, 1, MotFixeVoici, true},
      {"voilà", 151, 1, MotFixeVoilaV, true},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"venez", "."});
    SArbre* x = p.Feuille(
        {.categorie = k.categorie, .position = 0, .fixe = k.fixe, .modes = k.modes, .temps = 1, .personnes = 2});
    p.contexte.poids = 128;
    EXPECT_EQ(p.contexte.VerifiePhrasePrincipale(x, p.Noeud(180, 1)), k.accepte) << k.nom;
  }
  // Syntactic trait 44 costs 85 %.
  PhraseDeRegles p({"oui", "."});
  SArbre* x = p.Noeud(45, 0);
  x->MetsCategorie(340);
  x->MetsTraitSyntaxique(44, true);
  p.contexte.poids = 128;
  EXPECT_TRUE(p.contexte.VerifiePhrasePrincipale(x, nullptr));
  EXPECT_EQ(p.contexte.poids, 108);
}

TEST(ControlesGroupesPhrases, NomQuantifie) {
  // A noun of trait 1336 after a definite determiner and a left dependant
  // 215 is admitted (85 % with the weighting); a bare noun is not.
  PhraseDeRegles p({"la", "plupart", "x", "."});
  SArbre* e = p.Noeud(51, 2);
  EXPECT_FALSE(p.contexte.EstNomQuantifieAdmis(p.Noeud(45, 1), e, true));
  EXPECT_FALSE(p.contexte.EstNomQuantifieAdmis(p.Noeud(45, 1, {1336}), e, true));

  PhraseDeRegles q({"tout", "la", "plupart", "x", "."});
  SArbre* nom = q.AttacheAGauche(q.Noeud(45, 2, {1336}), q.Noeud(53, 1, {1066}), 122, 45);
  ASSERT_NE(nom, nullptr);
  nom = q.AttacheAGauche(nom, q.Noeud(35, 0), 215, 45);
  ASSERT_NE(nom, nullptr);
  for (bool pondere : {true, false}) {
    q.contexte.poids = 128;
    EXPECT_TRUE(q.contexte.EstNomQuantifieAdmis(nom, q.Noeud(51, 3), pondere));
    EXPECT_EQ(q.contexte.poids, pondere ? 108 : 128);
  }

  // Under a cardinal determiner, only right after «dont».
  for (NoMotFixe avant : {NoMotFixe{MotFixeDont}, NoMotFixe{0}}) {
    PhraseDeRegles r({"dont", "deux", "plupart", "x", "."});
    r.Noeud(136, 0, {}, avant);
    SArbre* n = r.AttacheAGauche(r.Noeud(45, 2, {1336}), r.Noeud(71, 1), 122, 45);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(r.contexte.EstNomQuantifieAdmis(n, r.Noeud(51, 3), true), avant != 0);
  }
}

TEST(ControlesGroupesPhrases, EpitheteDeNomDeTemps) {
  // «le lundi dernier», «le mois prochain»: the noun must read as a time
  // word, and a day (1711) or date (1664) takes only «dernier», «prochain» or
  // «passé».
  struct Cas {
    const char* nom;
    std::vector<std::uint16_t> traitsNom, infosNom, traitsAdjectif;
    NoMotFixe adjectif;
    bool refuse;
  };
  const Cas cas[] = {
      {"nom ordinaire", {}, {}, {}, 0, true},
      {"nom ordinaire, adjectif de trait 996", {}, {}, {996}, 0, false},
      {"nom de trait 1202", {1202}, {}, {}, 0, false},
      {"jour suivi de «dernier»", {}, {1711}, {}, MotFixeDernierAdj, false},
      {"jour suivi d'un autre adjectif", {}, {1711}, {}, 0, true},
      {"date suivie de «prochain»", {}, {1664}, {}, MotFixeProchain, false},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"le", "lundi", "x", "."});
    SArbre* nom = p.Feuille({.categorie = 45, .position = 1, .traits = k.traitsNom, .infos = k.infosNom});
    SArbre* adjectif = p.Noeud(51, 2, k.traitsAdjectif, k.adjectif);
    EXPECT_EQ(nom->RefuseEpitheteDeNomDeTemps(adjectif), k.refuse) << k.nom;
  }
}

TEST(ControlesGroupesPhrases, GroupeDetacheAvecComplement) {
  // The group is carried by its participle (relation 150) or, failing that,
  // by a complement 92 of group 636 (90 % with the flag); a participle of
  // origin 1-6 without the flag falls through to the complement test.
  struct Cas {
    const char* nom;
    std::uint16_t relation, categorie;
    int origine;
    bool option, accepte;
    int poids;
  };
  const Cas cas[] = {
      {"participe, avec l'option", 150, 208, 0, true, true, 128},
      {"complément 92 du groupe 636", 92, 436, 0, true, true, 115},
      {"complément 92 hors du groupe 636", 92, 45, 0, true, false, 128},
      {"participe d'origine 3 sans l'option", 150, 208, 3, false, false, 128},
      {"sans dépendant", 0, 0, 0, true, false, 128},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"le", "livre", "lu", "."});
    SArbre* n = p.Noeud(45, 1);
    if (k.relation) {
      n = p.Attache(n, p.Feuille({.categorie = k.categorie, .position = 2, .origine = k.origine}), k.relation, 45);
      ASSERT_NE(n, nullptr) << k.nom;
    }
    p.contexte.poids = 128;
    EXPECT_EQ(p.contexte.VerifieGroupeDetacheAvecComplement(n, k.option), k.accepte) << k.nom;
    EXPECT_EQ(p.contexte.poids, k.poids) << k.nom;
  }
}

}  // namespace
