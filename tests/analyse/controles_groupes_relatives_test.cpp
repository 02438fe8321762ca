// The attachment checks of numbers, noun groups, pronouns and relatives on
// small trees: what they refuse and how they weigh what they accept.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_relatives.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

class ControlesNombresGroupes : public essai::FixtureNoeuds {
 protected:
  ControlesNombresGroupes() : FixtureNoeuds({"a", "b", "c", "d", "e", "f", "g"}) {}

  SArbre* Determinant(int position, std::vector<std::uint16_t> traits, std::uint8_t genre, std::uint8_t nombre,
                      NoMotFixe fixe = 0) {
    return Noeud(
        {.categorie = 53, .position = position, .traits = traits, .fixe = fixe, .genre = genre, .nombre = nombre}, 53);
  }
  SArbre* Nom(int position, std::uint8_t genre, std::uint8_t nombre, std::initializer_list<essai::Lien> liens = {},
              NoMotFixe fixe = 0, std::uint16_t categorie = 45) {
    return Noeud({.categorie = 45, .position = position, .fixe = fixe, .genre = genre, .nombre = nombre}, categorie,
                 liens);
  }
};

TEST_F(ControlesNombresGroupes, NombresEtDates) {
  // «l'ensemble des deux»: a singular «ensemble» whose 215 is a numeral, the determiner plural with 1066.
  SArbre* deux = Noeud({.categorie = 71, .position = 2}, 71);
  SArbre* ensemble = Nom(1, 1, 1, {Gauche(deux, 215)}, MotFixeEnsembleN);
  EXPECT_TRUE(ensemble->EstEnsembleDeNombre(Determinant(0, {1066}, 3, 2)));
  EXPECT_FALSE(ensemble->EstEnsembleDeNombre(Determinant(0, {1066}, 3, 1)));
  EXPECT_FALSE(Nom(1, 1, 1, {}, MotFixeEnsembleN)->EstEnsembleDeNombre(Determinant(0, {1066}, 3, 2)));

  // «ces nouvelles»: the determiner right before, plural with 1072; not «ces … nouvelles» apart.
  SArbre* nouvelles = Nom(4, 2, 2, {}, MotFixeNouvelle);
  EXPECT_TRUE(nouvelles->EstNouvelleDeterminee(Determinant(3, {1072}, 3, 2)));
  EXPECT_FALSE(nouvelles->EstNouvelleDeterminee(Determinant(2, {1072}, 3, 2)));
  EXPECT_FALSE(nouvelles->EstNouvelleDeterminee(Determinant(3, {1066}, 3, 2)));

  // «trois heures juste»: a cardinal other than one, «juste» alone.
  SArbre* trois = Noeud({.categorie = 71, .position = 0}, 71);
  trois->mot->MetsValeurNumerique(3);
  SArbre* heures = Nom(1, 2, 2, {Gauche(trois, 122)}, MotFixeHeure);
  SArbre* juste = Noeud({.categorie = 35, .position = 2, .fixe = MotFixeJusteAdv}, 35);
  EXPECT_TRUE(heures->EstHeureJusteNumerale(juste));
  SArbre* une = Noeud({.categorie = 71, .position = 0, .fixe = MotFixeUnNumCard}, 71);
  une->mot->MetsValeurNumerique(1);
  EXPECT_FALSE(Nom(1, 2, 1, {Gauche(une, 122)}, MotFixeHeure)->EstHeureJusteNumerale(juste));

  // «moitié» alone, with neither a determiner nor «à» right before it.
  EXPECT_TRUE(Nom(6, 2, 1, {}, MotFixeMoitie)->EstMoitieSansPreposition());
  l_.Ajoute({.categorie = 53, .position = 4, .genre = 2, .nombre = 1});
  EXPECT_FALSE(Nom(5, 2, 1, {}, MotFixeMoitie)->EstMoitieSansPreposition());
  EXPECT_FALSE(Nom(1, 2, 2, {}, MotFixeMoitie)->EstMoitieSansPreposition());
}

TEST_F(ControlesNombresGroupes, PronomsDistributifs) {
  // «chacun de»: accepted, weighed down before «de».
  l_.Ajoute({.categorie = 6, .position = 1});
  EXPECT_TRUE(c_.VerifiePronomDistributif(Noeud({.categorie = 129, .position = 0, .fixe = MotFixeChacun}, 129)));
  EXPECT_EQ(c_.poids, 108);
  c_.ReinitialiseEtat();
  // An indefinite pronoun must be plural or feminine, and take only 245 dependants; a noun never passes.
  EXPECT_TRUE(c_.VerifiePronomDistributif(Noeud({.categorie = 133, .position = 3, .genre = 1, .nombre = 2}, 133)));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_FALSE(c_.VerifiePronomDistributif(Noeud({.categorie = 133, .position = 3, .genre = 1, .nombre = 1}, 133)));
  SArbre* adverbe = Noeud({.categorie = 35, .position = 2}, 35);
  EXPECT_FALSE(c_.VerifiePronomDistributif(
      Noeud({.categorie = 133, .position = 3, .genre = 2, .nombre = 1}, 133, {Gauche(adverbe, 20)})));
  EXPECT_FALSE(c_.VerifiePronomDistributif(Nom(4, 1, 2)));
}

TEST_F(ControlesNombresGroupes, ElementEnReliefEtGroupeDetache) {
  // «c'est lui que»: always 95 %; a highlighted pronoun is admitted, an adverb is not.
  SArbre* lui = Noeud({.categorie = 109, .position = 2}, 109);
  SArbre* suite = Noeud({.categorie = 170, .position = 3}, 170);
  EXPECT_TRUE(
      c_.VerifieElementEnReliefAvantQue(Noeud({.categorie = 151, .position = 1}, 151, {Droite(lui, 50)}), suite));
  EXPECT_EQ(c_.poids, 121);
  c_.ReinitialiseEtat();
  SArbre* ici = Noeud({.categorie = 35, .position = 2}, 35);
  EXPECT_FALSE(
      c_.VerifieElementEnReliefAvantQue(Noeud({.categorie = 151, .position = 1}, 151, {Droite(ici, 50)}), suite));
  EXPECT_EQ(c_.poids, 121);
  c_.ReinitialiseEtat();

  // A detached noun group agreeing with the subject keeps its weight; a discordant one 70 %.
  SArbre* sujet = Nom(0, 2, 1);
  SArbre* verbe = Noeud({.categorie = 151, .position = 1}, 151, {Gauche(sujet, 295)});
  EXPECT_TRUE(c_.PenaliseGroupeNominalDetache(verbe, Nom(3, 2, 1)));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_TRUE(c_.PenaliseGroupeNominalDetache(verbe, Nom(3, 1, 1)));
  EXPECT_EQ(c_.poids, 89);
  c_.ReinitialiseEtat();
  // An epicene group is judged by its determiner.
  EXPECT_TRUE(c_.PenaliseGroupeNominalDetache(verbe, Nom(4, 3, 1, {Gauche(Determinant(3, {1066}, 2, 1), 122)})));
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(ControlesNombresGroupes, ComplementsRefusesParLeNom) {
  SArbre* complement = Noeud({.categorie = 45, .position = 3, .genre = 1, .nombre = 1}, 389);
  // «est» read as a noun, a noun under a 317, and a plain noun.
  EXPECT_TRUE(c_.RefuseComplement389(Nom(1, 1, 1, {}, MotFixeEstN), complement));
  EXPECT_TRUE(RefuseComplement94(&c_, Nom(1, 1, 1, {}, MotFixeEstN), complement));
  SArbre* marque = Noeud({.categorie = 35, .position = 0}, 35);
  EXPECT_TRUE(c_.RefuseComplement389(Nom(1, 1, 1, {Gauche(marque, 317)}), complement));
  EXPECT_FALSE(c_.RefuseComplement389(Nom(1, 1, 1), complement));
  EXPECT_FALSE(RefuseComplement94(&c_, Nom(1, 1, 1), complement));
  // The possessive: «est» and the 317 refuse it too.
  EXPECT_TRUE(c_.RefuseDeterminantPossessif(Nom(1, 1, 1, {}, MotFixeEstN), Determinant(0, {}, 1, 1)));
  EXPECT_FALSE(c_.RefuseDeterminantPossessif(Nom(1, 1, 1), Determinant(0, {}, 1, 1)));
}

TEST_F(ControlesNombresGroupes, RelativesDuquelEt485) {
  // «la … duquel» on a 369 under a singular 1072 determiner: halved when the clause is unmarked.
  SArbre* det = Determinant(0, {1072}, 2, 1);
  SArbre* celle = Noeud({.categorie = 112, .position = 1, .genre = 2, .nombre = 1}, 369, {Gauche(det, 122)});
  SArbre* relative = Noeud({.categorie = 151, .position = 3}, 483);
  EXPECT_TRUE(VerifieRelativeDuquel(&c_, celle, relative));
  EXPECT_EQ(c_.poids, 64);
  EXPECT_TRUE(RefuseRelative485(&c_, celle, relative));
  c_.ReinitialiseEtat();
  // Any other antecedent keeps the weight and is not refused.
  SArbre* livre = Nom(1, 1, 1, {Gauche(Determinant(0, {1066}, 1, 1), 122)});
  EXPECT_TRUE(VerifieRelativeDuquel(&c_, livre, relative));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_FALSE(RefuseRelative485(&c_, livre, relative));
  EXPECT_TRUE(RefuseRelative485(&c_, Nom(1, 1, 1, {}, MotFixeQuiDeDroit), relative));
}

// The antecedent of a relative clause: «dont» lowers the weight but after
// «façon»; an undetermined noun of information 1862 halves a 488 clause; a
// group 369 refuses a clause between paired marks and halves one after a
// singular 1072 determiner; a group 368 takes 85 %.
TEST_F(ControlesNombresGroupes, RelativeDeLAntecedent) {
  struct Cas {
    const char* nom;
    SArbre* antecedent;
    SArbre* relative;
    bool accepte;
    std::uint8_t poids;
  };
  SArbre* dont = Noeud({.categorie = 136, .position = 2}, 136);
  SArbre* avecDont = Noeud({.categorie = 151, .position = 3}, 480, {Gauche(dont, 69)});
  SArbre* r488 = Noeud({.categorie = 151, .position = 3}, 488);
  SArbre* entouree = Noeud({.categorie = 151, .position = 3}, 488);
  entouree->MetsTraitSyntaxique(21, true);
  SArbre* celle = Noeud({.categorie = 112, .position = 1, .genre = 2, .nombre = 1}, 369,
                        {Gauche(Determinant(0, {1072}, 2, 1), 122)});
  const Cas cas[] = {
      {"«dont» after a noun", Nom(1, 1, 1), avecDont, true, 128 * 76 >> 7},
      {"«dont» after «façon»", Nom(1, 2, 1, {}, 940), avecDont, true, 128},
      {"undetermined noun of information 1862",
       Noeud({.categorie = 45, .position = 1, .infos = {1862}, .genre = 1, .nombre = 1}, 45), r488, true, 64},
      {"plain noun before a 488 clause", Nom(1, 1, 1), r488, true, 128},
      {"noun of trait 576 without determiner", Noeud({.categorie = 45, .position = 1, .traits = {576}}, 45), r488,
       true, 128},
      {"noun of trait 576 after «un»", Noeud({.categorie = 45, .position = 1, .traits = {576}}, 510,
                                             {Gauche(Determinant(0, {1064}, 1, 1), 122)}),
       r488, true, 115},
      {"369 before a clause between paired marks", Nom(1, 2, 1, {}, 0, 369), entouree, false, 0},
      {"369 after a singular 1072 determiner", celle, r488, true, 64},
      {"368 before an unmarked clause", Nom(1, 1, 1, {}, 0, 368), r488, true, 108},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.VerifieRelativeDeLAntecedent(k.antecedent, k.relative), k.accepte);
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids);
    }
  }
}

TEST_F(ControlesNombresGroupes, RelativesDePronomsEtDuquel) {
  // «qui de droit» and «quoi» take no «duquel» clause; «dont» … 495 needs an independent clause.
  SArbre* relative = Noeud({.categorie = 151, .position = 3}, 483);
  EXPECT_TRUE(RefuseRelativeDuquel(&c_, Nom(1, 1, 1, {}, MotFixeQuiDeDroit), relative));
  EXPECT_FALSE(RefuseRelativeDuquel(&c_, Nom(1, 1, 1), relative));
  // A noun refuses a «duquel» clause between paired marks.
  SArbre* entouree = Noeud({.categorie = 151, .position = 4}, 483);
  entouree->MetsTraitSyntaxique(21, true);
  EXPECT_TRUE(RefuseRelativeDuquel(&c_, Nom(2, 1, 1), entouree));

  // «celui» is the only antecedent of a clause of group 623; «tel» takes only 454 and 485.
  std::uint16_t k623 = 0;
  while (k623 < kNbCategories && !EstCategorieDansGroupe(k623, 623)) ++k623;
  ASSERT_LT(k623, kNbCategories);
  SArbre* r623 = Noeud({.categorie = 151, .position = 5}, k623);
  EXPECT_FALSE(RefuseRelativeDePronom(&c_, Nom(4, 1, 1, {}, MotFixeCelui, 121), r623));
  EXPECT_TRUE(RefuseRelativeDePronom(&c_, Nom(4, 1, 1, {}, 0, 121), r623));
  EXPECT_TRUE(RefuseRelativeDePronom(&c_, Nom(4, 1, 1, {}, MotFixeTelPronIndef, 121),
                                     Noeud({.categorie = 151, .position = 5}, 488)));
  EXPECT_FALSE(RefuseRelativeDePronom(&c_, Nom(4, 1, 1, {}, MotFixeTelPronIndef, 121),
                                      Noeud({.categorie = 151, .position = 5}, 485)));

  // A personal pronoun antecedent of another person: 75 %, and half for an unmarked 488 clause.
  struct Cas {
    std::uint8_t personnePronom, personneVerbe;
    std::uint16_t categorie;
    int poids;
  };
  for (const Cas& k : {Cas{1, 1, 454, 128}, Cas{1, 4, 454, 96}, Cas{1, 1, 488, 64}, Cas{2, 1, 488, 96}}) {
    c_.ReinitialiseEtat();
    SArbre* moi = Noeud({.categorie = 109, .position = 1, .personnes = k.personnePronom}, 109);
    SArbre* r = Noeud({.categorie = 151, .position = 3, .modes = 1, .personnes = k.personneVerbe}, k.categorie);
    EXPECT_TRUE(PenaliseRelativeDePronom(&c_, moi, r));
    EXPECT_EQ(c_.poids, k.poids) << int(k.personnePronom) << " " << int(k.personneVerbe) << " " << k.categorie;
  }
}

TEST_F(ControlesNombresGroupes, QuantifiantRefuse) {
  // «page 12»-like quantifiers before a noun (relation 122): a figure is kept; a
  // quantifier between paired marks, after a noun of trait 1247, or one that is
  // neither a number nor a coordination is refused.
  struct Cas {
    const char* nom;
    std::uint16_t traitNom;
    std::uint16_t categorie;  // of the quantifier's word and node
    bool marques;
    bool refuse;
  };
  const Cas cas[] = {
      {"figure", 0, 69, false, false},
      {"figure between paired marks", 0, 69, true, true},
      {"figure after a noun of trait 1247", 1247, 69, false, true},
      {"another word", 0, 53, false, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    c_.ReinitialiseEtat();
    std::vector<std::uint16_t> traits;
    if (k.traitNom) traits.push_back(k.traitNom);
    SArbre* nom = Noeud({.categorie = 45, .position = 2, .traits = traits, .genre = 1, .nombre = 2}, 45);
    SArbre* q = Noeud({.categorie = k.categorie, .position = 1}, k.categorie);
    if (k.marques) q->MetsTraitSyntaxique(21, true);
    EXPECT_EQ(c_.RefuseQuantifiant(nom, q), k.refuse);
  }
}

TEST_F(ControlesNombresGroupes, NomsEtDependantsPronominaux) {
  // «preuve» with a complement of category 406; not with an epithet before it, nor as a qualified «chose».
  SArbre* complement = Noeud({.categorie = 45, .position = 3}, 406);
  EXPECT_TRUE(Nom(1, 2, 1, {Droite(complement, 92)}, MotFixePreuve)->EstNomPreuve());
  SArbre* adjectif = Noeud({.categorie = 51, .position = 0}, 51);
  EXPECT_FALSE(Nom(1, 2, 1, {Gauche(adjectif, 151)}, MotFixePreuve)->EstNomPreuve());
  SArbre* qualifie = Noeud({.categorie = 51, .position = 2}, 51);
  SArbre* chose = Nom(1, 2, 1, {Droite(qualifie, 150)}, MotFixeChose);
  EXPECT_TRUE(chose->EstChoseQualifiee());
  EXPECT_FALSE(Nom(1, 2, 1, {}, MotFixeChose)->EstChoseQualifiee());

  // A left 276 of category 112 or 334; a 105 also counts for the wider test.
  SArbre* pronom = Noeud({.categorie = 112, .position = 0}, 112);
  SArbre* verbe = Noeud({.categorie = 151, .position = 1}, 151, {Gauche(pronom, 276)});
  EXPECT_TRUE(verbe->ADependantGauche276Pronominal());
  SArbre* autre = Noeud({.categorie = 35, .position = 0}, 35);
  SArbre* verbe105 = Noeud({.categorie = 151, .position = 1}, 151, {Gauche(autre, 105)});
  EXPECT_FALSE(verbe105->ADependantGauche276Pronominal());
  EXPECT_TRUE(verbe105->ADependantGauche105Ou276Pronominal());
}

TEST_F(ControlesNombresGroupes, DeterminantDeNousLesAvonsVus) {
  // «nous les avons vus»: «les» read as the determiner of «avons» read as a noun, with «vus» as its epithet.
  l_.Ajoute({.categorie = 109, .position = 0, .fixe = MotFixeNousPronPers452, .nombre = 2, .personnes = 1});
  SArbre* les = Determinant(1, {1066}, 3, 2);
  l_.Ajoute(
      {.categorie = 206, .position = 2, .fixe = MotFixeAvoir, .nombre = 2, .modes = 1, .temps = 2, .personnes = 1});
  SArbre* vus = Noeud({.categorie = 51, .position = 3, .genre = 1, .nombre = 2}, 51);
  l_.Ajoute({.categorie = 205, .position = 3, .genre = 1, .nombre = 2});
  EXPECT_TRUE(c_.RefuseDeterminant(Nom(2, 1, 2, {Droite(vus, 150)}), les));
  // A fixed link to the epithet keeps the reading; so does a noun without the epithet.
  EXPECT_FALSE(c_.RefuseDeterminant(Nom(2, 1, 2, {Droite(vus, 150, kLienFige)}), les));
  EXPECT_FALSE(c_.RefuseDeterminant(Nom(2, 1, 2), les));
}

TEST_F(ControlesNombresGroupes, DeterminantSelonLesTraitsDuNom) {
  // Trait 3529 demands a masculine determiner, 4091 a plural one.
  SArbre* la = Determinant(0, {1066}, 2, 1);
  SArbre* le = Determinant(0, {1066}, 1, 1);
  auto nomAvec = [&](std::vector<std::uint16_t> traits, SArbre* det) {
    return Noeud({.categorie = 45, .position = 1, .traits = traits, .genre = 3, .nombre = 1}, 45, {Gauche(det, 122)});
  };
  EXPECT_TRUE(c_.RefuseDeterminant(nomAvec({3529}, la), la));
  EXPECT_FALSE(c_.RefuseDeterminant(nomAvec({3529}, le), le));
  EXPECT_TRUE(c_.RefuseDeterminant(nomAvec({4091}, le), le));
  EXPECT_EQ(c_.poids, 128);
  // «le zéro», «le est»: refused; a plain noun is not.
  EXPECT_TRUE(c_.RefuseDeterminant(Nom(1, 1, 1, {Gauche(le, 122)}, MotFixeZeroNumCard), le));
  EXPECT_FALSE(c_.RefuseDeterminant(Nom(1, 1, 1, {Gauche(le, 122)}), le));
  EXPECT_EQ(c_.poids, 128);
  // An abbreviation of trait 1247 alone keeps the determiner at 70 %; with another dependant it is refused.
  EXPECT_FALSE(c_.RefuseDeterminant(Noeud({.categorie = 45, .position = 1, .traits = {1247, 338, 1177}}, 45), le));
  EXPECT_EQ(c_.poids, 89);
  EXPECT_TRUE(c_.RefuseDeterminant(
      Noeud({.categorie = 45, .position = 1, .traits = {1247, 338, 1177}}, 45, {Gauche(le, 122)}), le));
}

TEST_F(ControlesNombresGroupes, PoidsDesComplementsEtDesAccords) {
  // «entre amis» after a head of trait 2553: a bare common noun 70 %, a bare proper noun refused,
  // a plural determiner unchanged.
  SArbre* tete = Noeud({.categorie = 151, .position = 0, .traits = {2553}}, 151);
  auto entre = [&](int position) { return Noeud({.categorie = 4, .position = position, .fixe = MotFixeEntre}, 4); };
  EXPECT_TRUE(c_.PenaliseComplementEntre(tete, Nom(2, 1, 2, {Gauche(entre(1), 244)})));
  EXPECT_EQ(c_.poids, 89);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.PenaliseComplementEntre(tete, Noeud({.categorie = 68, .position = 2}, 68, {Gauche(entre(1), 244)})));
  EXPECT_TRUE(c_.PenaliseComplementEntre(
      tete, Nom(3, 1, 2, {Gauche(entre(1), 244), Gauche(Determinant(2, {1066}, 3, 2), 122)})));
  EXPECT_EQ(c_.poids, 128);

  // The agreement of A with B, then with the head X.
  struct Cas {
    std::uint8_t genreA, nombreA, genreB, nombreB;
    int poids;
  };
  for (const Cas& k : {Cas{1, 1, 1, 1, 128}, Cas{1, 1, 2, 1, 89}, Cas{1, 1, 1, 2, 108}, Cas{2, 2, 1, 1, 89 * 96 >> 7},
                       Cas{2, 2, 2, 2, 96}}) {
    c_.ReinitialiseEtat();
    SArbre* x = Nom(0, 1, 3);
    c_.PenaliseAccordGenreNombre(x, Nom(1, k.genreA, k.nombreA), Nom(2, k.genreB, k.nombreB));
    EXPECT_EQ(c_.poids, k.poids) << int(k.genreA) << int(k.nombreA) << int(k.genreB) << int(k.nombreB);
  }
}

TEST_F(ControlesNombresGroupes, ComplementsDeNumerauxEtGroupe87) {
  // The complement of a cardinal: a bare noun 85 %, a numeral halved, a proper noun 75 % then 85 %.
  struct Cas {
    std::uint16_t categorie;
    int poids;
  };
  for (const Cas& k : {Cas{45, 108}, Cas{71, 64}, Cas{68, 96 * 108 >> 7}}) {
    c_.ReinitialiseEtat();
    c_.PenaliseComplementDeNumeral(Noeud({.categorie = 71, .position = 0}, 71),
                                   Noeud({.categorie = k.categorie, .position = 2}, k.categorie));
    EXPECT_EQ(c_.poids, k.poids) << k.categorie;
  }

  // The relation-87 group: refused with a right 25; a left 32 weighs only with the flag.
  c_.ReinitialiseEtat();
  SArbre* adverbe = Noeud({.categorie = 35, .position = 3}, 35);
  EXPECT_FALSE(c_.VerifieGroupeRelation87(Noeud({.categorie = 51, .position = 2}, 51, {Droite(adverbe, 25)}), true));
  SArbre* aussi = Noeud({.categorie = 35, .position = 1}, 35);
  SArbre* groupe = Noeud({.categorie = 51, .position = 2}, 51, {Gauche(aussi, 32)});
  EXPECT_TRUE(c_.VerifieGroupeRelation87(groupe, false));
  EXPECT_EQ(c_.poids, 128);
  EXPECT_TRUE(c_.VerifieGroupeRelation87(groupe, true));
  EXPECT_EQ(c_.poids, 108);
}

}  // namespace
