// Weights and refusals of the introducer, adverb, negation, time-complement
// and final-punctuation checks, on readings placed in a sentence: the weight
// each leaves (128 = 100 %) and the pairs they refuse.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "fixture_noeuds_test.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

class ControlesPoids : public essai::FixtureNoeuds {
 protected:
  ControlesPoids() : FixtureNoeuds({"a", "b", "c", "d", "e", "f", "g", "h"}) {}
};

TEST_F(ControlesPoids, ComplementVerbalLoin) {
  // Always 85 %; refused when the complement starts among the first four
  // tokens with readings or when the verb ends the sentence.
  for (int p = 0; p < 4; ++p) Noeud({.categorie = 45, .position = p}, 45);
  SArbre* verbe = Noeud({.categorie = 151, .position = 6, .modes = 16}, 151);
  SArbre* loin = Noeud({.categorie = 6, .position = 5, .fixe = 1}, 6);
  Noeud({.categorie = 45, .position = 7}, 45);
  EXPECT_TRUE(c_.PenaliseComplementVerbalLoin(verbe, loin));
  EXPECT_EQ(c_.poids, 108);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.PenaliseComplementVerbalLoin(verbe, Noeud({.categorie = 6, .position = 2}, 6)));
  EXPECT_EQ(c_.poids, 108);
  c_.ReinitialiseEtat();
  SArbre* final = Noeud({.categorie = 151, .position = 7, .modes = 16}, 151);
  EXPECT_FALSE(c_.PenaliseComplementVerbalLoin(final, loin));
}

TEST_F(ControlesPoids, CentOuMille) {
  // «mille» in mid-sentence is halved; another number is not for this check.
  Noeud({.categorie = 45, .position = 3}, 45);
  EXPECT_TRUE(c_.PenaliseCentOuMille(Noeud({.categorie = 71, .position = 2, .fixe = 1373}, 71)));
  EXPECT_EQ(c_.poids, 64);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.PenaliseCentOuMille(Noeud({.categorie = 71, .position = 1}, 71)));
  EXPECT_EQ(c_.poids, 128);
  // A plain introduced group is not a coordination: accepted unchanged.
  EXPECT_TRUE(c_.PenaliseCoordinationIntroduite(Noeud({.categorie = 45, .position = 5}, 45),
                                                Noeud({.categorie = 5, .position = 4}, 5)));
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(ControlesPoids, IntroducteurDeVerbe) {
  // An infinitive after a preposition taking one (trait 2525), after «par»
  // or a conjunction 154; refused after another preposition, and a finite
  // verb is refused whatever introduces it.
  SArbre* infinitif = Noeud({.categorie = 151, .position = 3, .modes = 16}, 151);
  const struct {
    Lu introducteur;
    bool admis;
  } cas[] = {
      {{.categorie = 4, .position = 2, .traits = {2525}}, true},
      {{.categorie = 4, .position = 2, .fixe = 1461}, true},
      {{.categorie = 154, .position = 2}, true},
      {{.categorie = 4, .position = 2}, false},
  };
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.VerifieIntroducteurDeVerbe(infinitif, Noeud(k.introducteur, k.introducteur.categorie)), k.admis)
        << k.introducteur.categorie;
  }
  SArbre* conjugue = Noeud({.categorie = 151, .position = 5, .modes = 1}, 151);
  EXPECT_FALSE(c_.VerifieIntroducteurDeVerbe(conjugue, Noeud({.categorie = 4, .position = 4, .traits = {2525}}, 4)));
}

TEST_F(ControlesPoids, AdverbesEtComplementsDuVerbe) {
  // An adverb right after «avoir»: 85 % then 90 % (128 → 108 → 97).
  SArbre* avoir = Noeud({.categorie = 151, .position = 1, .fixe = 1569}, 151);
  EXPECT_TRUE(c_.PenaliseAdverbeApresVerbe(avoir, Noeud({.categorie = 35, .position = 2}, 35)));
  EXPECT_EQ(c_.poids, 97);
  // A group 338 in mid-sentence is halved; a clause 375 in tense 4 keeps 70 %.
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.PenaliseComplement338(Noeud({.categorie = 45, .position = 3}, 338)));
  EXPECT_EQ(c_.poids, 64);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.PenaliseProposition375(Noeud({.categorie = 151, .position = 4, .temps = 4}, 375)));
  EXPECT_EQ(c_.poids, 89);
  // An element of relation 56 after a comma: 90 %.
  c_.ReinitialiseEtat();
  c_.PenaliseIncise56(Noeud({.categorie = 184, .position = 5}, 184), Noeud({.categorie = 45, .position = 6}, 630));
  EXPECT_EQ(c_.poids, 115);
  // A comparative adverb when a kind-6 co-occurrence was attached: halved.
  c_.ReinitialiseEtat();
  c_.marquesCoocs[0] = 0x40;
  EXPECT_TRUE(c_.PenaliseAdverbeComparatif(avoir, Noeud({.categorie = 36, .position = 2}, 36)));
  EXPECT_EQ(c_.poids, 64);
}

TEST_F(ControlesPoids, GroupeAdverbialJuxtapose) {
  // 85 % for an element without trait 20; 75 % more for a head 502.
  SArbre* tete = Noeud({.categorie = 45, .position = 1}, 502);
  PenaliseGroupeAdverbial(&c_, tete, Noeud({.categorie = 35, .position = 3}, 35));
  EXPECT_EQ(c_.poids, 81);
  c_.ReinitialiseEtat();
  SArbre* marque = Noeud({.categorie = 35, .position = 4}, 35);
  marque->MetsTraitSyntaxique(20, true);
  PenaliseGroupeAdverbial(&c_, Noeud({.categorie = 45, .position = 2}, 45), marque);
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(ControlesPoids, ComplementDeTemps) {
  // «deux fois» after the verb and before a word with trait 993: 60 % with
  // the flag, unchanged without; never refused.
  SArbre* verbe = Noeud({.categorie = 151, .position = 0}, 151);
  SArbre* deux = Noeud({.categorie = 71, .position = 1}, 71);
  deux->mot->MetsValeurNumerique(2);
  SArbre* fois = Noeud({.categorie = 45, .position = 2, .fixe = 962}, 510, {Gauche(deux, 122)});
  Noeud({.categorie = 35, .position = 3, .traits = {993}}, 35);
  EXPECT_FALSE(c_.PenaliseComplementDeTemps(fois, verbe, true));
  EXPECT_EQ(c_.poids, 76);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.PenaliseComplementDeTemps(fois, verbe, false));
  EXPECT_EQ(c_.poids, 128);
  // «le mois» with a definite determiner and nothing else is refused.
  SArbre* le = Noeud({.categorie = 53, .position = 5, .traits = {1066}}, 53);
  EXPECT_TRUE(c_.PenaliseComplementDeTemps(
      Noeud({.categorie = 45, .position = 6, .fixe = 1102}, 510, {Gauche(le, 122)}), verbe, true));
}

TEST_F(ControlesPoids, AdverbeIncidentDeProposition) {
  // A clause with an incidental element of relation 21: «soit» keeps 55 %, a
  // preposition is admitted unchanged, an adverb without a left 162 is
  // refused, and a clause without one is refused.
  const struct {
    Lu incident;
    bool admis;
    std::uint8_t poids;
  } cas[] = {
      {{.categorie = 175, .position = 1}, true, 70},
      {{.categorie = 4, .position = 1}, true, 128},
      {{.categorie = 35, .position = 1}, false, 128},
  };
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* r = Noeud(k.incident, k.incident.categorie);
    SArbre* proposition = Noeud({.categorie = 45, .position = 3}, 500, {Gauche(r, 21)});
    EXPECT_EQ(c_.VerifieAdverbeIncident(proposition), k.admis) << k.incident.categorie;
    EXPECT_EQ(c_.poids, k.poids) << k.incident.categorie;
  }
  EXPECT_FALSE(c_.VerifieAdverbeIncident(Noeud({.categorie = 45, .position = 5}, 500)));
}

TEST_F(ControlesPoids, IntroducteursDeDate) {
  // «en 2099» is a date; «pour 2100» at the end is not; a three-character
  // year never passes with the extra introducers; «pour» in mid-sentence
  // needs a comma after the year.
  const struct {
    NoMotFixe introducteur;
    const char* annee;
    std::int64_t valeur;
    int position;
    bool date;
  } cas[] = {
      {1445, "2099", 2099, 4, true}, {1466, "2099", 2099, 7, true},  {1466, "2100", 2100, 7, false},
      {1466, "999", 999, 7, false},  {1466, "2099", 2099, 4, false},
  };
  Noeud({.categorie = 45, .position = 5}, 45);
  for (const auto& k : cas) {
    SArbre* p = Noeud({.categorie = 4, .position = k.position - 1, .fixe = k.introducteur}, 4);
    SArbre* annee = Noeud({.categorie = 100, .position = k.position, .texte = k.annee}, 100);
    annee->mot->MetsValeurNumerique(k.valeur);
    EXPECT_EQ(p->EstIntroducteurDeDate(true, annee, &c_), k.date) << k.annee << " " << k.position;
  }
}

TEST_F(ControlesPoids, ComplementsIntroduitsRefuses) {
  // «à fait» and «à quelque chose» are refused; «à la maison» is kept; an
  // epithet modified by «de plus» refuses the introducer.
  SArbre* a = Noeud({.categorie = 5, .position = 0, .fixe = 1}, 5);
  EXPECT_TRUE(c_.EstComplementIntroduitRefuse(Noeud({.categorie = 45, .position = 1, .fixe = 942}, 45), a));
  SArbre* la = Noeud({.categorie = 53, .position = 2, .traits = {1066}}, 53);
  EXPECT_FALSE(c_.EstComplementIntroduitRefuse(Noeud({.categorie = 45, .position = 3}, 510, {Gauche(la, 122)}), a));
  SArbre* dePlus = Noeud({.categorie = 35, .position = 5, .fixe = 328}, 35);
  SArbre* epithete = Noeud({.categorie = 51, .position = 6}, 51, {Gauche(dePlus, 25)});
  EXPECT_TRUE(Noeud({.categorie = 45, .position = 7}, 45, {Gauche(epithete, 151)})->AEpitheteDePlusOuSansPetit());
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 4}, 45)->AEpitheteDePlusOuSansPetit());
}

TEST_F(ControlesPoids, LocutionsApresLeVerbe) {
  // «avoir droit à» is refused as an adverbial complement; «avoir droit»
  // without «à» keeps 35 % and is accepted.
  SArbre* avoir = Noeud({.categorie = 151, .position = 1, .fixe = 1569}, 151);
  SArbre* droit = Noeud({.categorie = 35, .position = 2, .fixe = 337}, 35);
  Noeud({.categorie = 5, .position = 3, .fixe = 1}, 5);
  EXPECT_TRUE(c_.EstLocutionAvoirDroit(avoir, droit));
  SArbre* avoir2 = Noeud({.categorie = 151, .position = 4, .fixe = 1569}, 151);
  SArbre* droit2 = Noeud({.categorie = 35, .position = 5, .fixe = 337}, 35);
  Noeud({.categorie = 45, .position = 6}, 45);
  c_.ReinitialiseEtat();
  EXPECT_FALSE(c_.EstLocutionAvoirDroit(avoir2, droit2));
  EXPECT_EQ(c_.poids, 44);
  // «plus» right after «l'a»: the negation, not the comparative adverb.
  SArbre* le = Noeud({.categorie = 108, .position = 0}, 108);
  SArbre* a = Noeud({.categorie = 151, .position = 1, .fixe = 1569}, 151, {Gauche(le, 81)});
  EXPECT_TRUE(c_.EstPlusApresAvoir(a, Noeud({.categorie = 36, .position = 2, .fixe = 262}, 36)));
}

TEST_F(ControlesPoids, NegationDuVerbe) {
  // Without «ne»: «plus» at 75 % with the flag, refused on «maintenir» in the
  // participle mode; «jamais» on a compound past with an inverted subject
  // drops trait 8; others 90 %, 75 % on a verb of trait 1289.
  struct Cas {
    const char* nom;
    Lu verbe;
    NoMotFixe negation;
    bool admis;
    int poids;
  };
  const Cas cas[] = {
      {"«pas»", {.categorie = 151, .modes = 1}, 271, true, 115},
      {"«pas», trait 1289", {.categorie = 151, .traits = {1289}, .modes = 1}, 271, true, 96},
      {"«plus»", {.categorie = 151, .modes = 1}, 272, true, 96},
      {"«plus» et «maintenir»", {.categorie = 151, .fixe = 1716, .modes = 32}, 272, false, 128},
      {"infinitif", {.categorie = 151, .modes = 16}, 271, false, 128},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    SArbre* v = Noeud(k.verbe, 151);
    EXPECT_EQ(c_.VerifieNegationDuVerbe(v, Noeud({.categorie = 21, .position = 1, .fixe = k.negation}, 21), true), k.admis)
        << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
  // The flag clear changes nothing.
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieNegationDuVerbe(Noeud({.categorie = 151, .modes = 1}, 151),
                                        Noeud({.categorie = 21, .position = 1, .fixe = 271}, 21), false));
  EXPECT_EQ(c_.poids, 128);
}

TEST_F(ControlesPoids, NegationApresAvantQue) {
  // In the clause of «avant que», «à moins que» the negation is taken as
  // it stands.
  int p = 0;
  for (const Lu& mot : {Lu{.categorie = 17, .fixe = 546}, Lu{.categorie = 36, .fixe = 382}}) {
    c_.ReinitialiseEtat();
    Lu l = mot;
    l.position = p;
    Noeud(l, l.categorie);
    Noeud({.categorie = 170, .position = p + 1}, 170);
    SArbre* v = Noeud({.categorie = 151, .position = p + 2, .modes = 1}, 151);
    EXPECT_TRUE(c_.VerifieNegationDuVerbe(v, Noeud({.categorie = 21, .position = p + 3, .fixe = 271}, 21), true));
    EXPECT_EQ(c_.poids, 128) << mot.fixe;
    p += 4;
  }
}

TEST_F(ControlesPoids, MemeApresConjonction) {
  // «Et même…», «Mais même…» open a sentence; another adverb after a
  // conjunction opening the sentence is refused.
  struct Cas {
    std::uint16_t categorie;
    NoMotFixe conjonction, adverbe;
    bool admis;
  };
  const Cas cas[] = {{157, 466, 378, true}, {167, 470, 378, true}, {157, 466, 305, false}};
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"Et", "même"});
    SArbre* h = l.Noeud(l.Ajoute({.categorie = k.categorie, .fixe = k.conjonction}));
    h->MetsCategorie(k.categorie);
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = k.adverbe}));
    a->MetsCategorie(35);
    EXPECT_EQ(c_.VerifieGroupeApresConjonction(h, a), k.admis) << k.conjonction << " " << k.adverbe;
    if (k.admis) {
      EXPECT_EQ(c_.poids, 128);
    }
  }
}

TEST_F(ControlesPoids, NegationAvecComplement) {
  // 90 %, 81 % with «jamais».
  SArbre* pas = Noeud({.categorie = 21, .position = 1, .fixe = 271}, 21);
  SArbre* jamais = Noeud({.categorie = 21, .position = 1, .fixe = 368}, 21);
  SArbre* v = Noeud({.categorie = 151, .modes = 1}, 151);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieNegationAvecComplement(v, pas));
  EXPECT_EQ(c_.poids, 115);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifieNegationAvecComplement(v, jamais));
  EXPECT_EQ(c_.poids, 115 * 115 >> 7);
}

TEST_F(ControlesPoids, DeterminantSuiviDeNomAccorde) {
  // «à un enfant»: a «un» that also reads as a determiner before a noun of
  // its gender is the noun's determiner, not a number introduced by «à».
  SArbre* a = Noeud({.categorie = 5, .position = 1}, 5);
  Mot* un = l_.Ajoute({.categorie = 69, .position = 2, .genre = 1});
  l_.Ajoute({.categorie = 53, .position = 2, .genre = 1});
  SArbre* nombre = l_.Noeud(un);
  nombre->MetsCategorie(100);
  EXPECT_FALSE(c_.EstDeterminantSuiviDeNomAccorde(a, nombre)) << "sans nom après";
  l_.Ajoute({.categorie = 45, .position = 3, .genre = 1});
  EXPECT_TRUE(c_.EstDeterminantSuiviDeNomAccorde(a, nombre));
  // A noun of the other gender does not make it a determiner.
  Mot* une = l_.Ajoute({.categorie = 69, .position = 4, .genre = 2});
  l_.Ajoute({.categorie = 53, .position = 4, .genre = 2});
  l_.Ajoute({.categorie = 45, .position = 5, .genre = 1});
  EXPECT_FALSE(c_.EstDeterminantSuiviDeNomAccorde(a, l_.Noeud(une)));
}

TEST_F(ControlesPoids, ComplementDeSerrer) {
  // After «serrer», an adverb that also reads as a probable adjective is
  // refused as its complement.
  SArbre* serre = Noeud({.categorie = 151, .fixe = MotFixeSerrer, .nombre = 1, .modes = 1, .temps = 8, .personnes = 4}, 151);
  Mot* fort = l_.Ajoute({.categorie = 35, .position = 1});
  SArbre* bien = Noeud({.categorie = 35, .position = 2}, 35);
  EXPECT_FALSE(c_.EstComplementDeSuivreOuSerrer(serre, l_.Noeud(fort)));
  l_.Ajoute({.categorie = 51, .position = 1});
  EXPECT_TRUE(c_.EstComplementDeSuivreOuSerrer(serre, l_.Noeud(fort)));
  EXPECT_FALSE(c_.EstComplementDeSuivreOuSerrer(Noeud({.categorie = 151, .position = 3, .modes = 1}, 151), l_.Noeud(fort)))
      << "autre verbe";
  EXPECT_FALSE(c_.EstComplementDeSuivreOuSerrer(serre, bien));
}

TEST_F(ControlesPoids, NomNonDetermineDate) {
  SArbre* la = Noeud({.categorie = 53, .position = 0}, 53);
  EXPECT_TRUE(Noeud({.categorie = 45, .position = 1, .infos = {1711}}, 45)->EstNomNonDetermineDate());
  EXPECT_TRUE(Noeud({.categorie = 45, .position = 1, .traits = {1127}}, 45)->EstNomNonDetermineDate());
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 1, .traits = {1127, 1206}}, 45)->EstNomNonDetermineDate());
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 1}, 45)->EstNomNonDetermineDate());
  SArbre* determine = Noeud({.categorie = 45, .position = 1, .infos = {1711}}, 510, {Gauche(la, 122)});
  determine->codes |= SArbre::kDetermine;
  EXPECT_FALSE(determine->EstNomNonDetermineDate());
}

TEST_F(ControlesPoids, ComplementAdverbial62) {
  SArbre* v = Noeud({.categorie = 151, .modes = 1}, 151);
  SArbre* par = Noeud({.categorie = 4, .position = 1, .fixe = 1461}, 4);
  SArbre* dans = Noeud({.categorie = 4, .position = 1}, 4);
  SArbre* nom = Noeud({.categorie = 45, .position = 2}, 45);
  EXPECT_FALSE(c_.RefuseComplementAdverbial62(v, Noeud({.categorie = 45, .position = 2}, 435, {Gauche(dans, 244)})));
  // «par» + group 435; a vocative closing the complement; any co-occurrence
  // kind already attached.
  EXPECT_TRUE(c_.RefuseComplementAdverbial62(v, Noeud({.categorie = 45, .position = 2}, 435, {Gauche(par, 244)})));
  SArbre* appel = Noeud({.categorie = 68, .position = 3}, 513);
  SArbre* finiParAppel = Noeud({.categorie = 45, .position = 2}, 436, {Gauche(dans, 244), Droite(appel, 39)});
  EXPECT_TRUE(c_.RefuseComplementAdverbial62(v, finiParAppel));
  c_.marquesCoocs[0] = 0x4;
  EXPECT_TRUE(c_.RefuseComplementAdverbial62(v, nom));
  c_.marquesCoocs[0] = 0;
  EXPECT_FALSE(c_.RefuseComplementAdverbial62(v, nom));
}

TEST_F(ControlesPoids, ComplementDeNomExclu) {
  // «est», «dû» and a noun whose epithet of trait 2539 waits for its own
  // «à» complement take no complement 92.
  SArbre* c = Noeud({.categorie = 45, .position = 3}, 406);
  EXPECT_FALSE(c_.EstComplementDeNomExclu(Noeud({.categorie = 45, .position = 1}, 45), c));
  EXPECT_TRUE(c_.EstComplementDeNomExclu(Noeud({.categorie = 45, .position = 1, .fixe = 925}, 45), c));
  SArbre* pret = Noeud({.categorie = 51, .position = 2, .traits = {2539}}, 51);
  EXPECT_TRUE(c_.EstComplementDeNomExclu(Noeud({.categorie = 45, .position = 1}, 45, {Droite(pret, 150)}), c));
  EXPECT_FALSE(c_.EstComplementDeNomExclu(Noeud({.categorie = 45, .position = 1}, 45, {Droite(pret, 150, 0x1)}), c))
      << "épithète figée";
  // A proper-noun reading of a noun of trait 1223 without determiner.
  Mot* nom = l_.Ajoute({.categorie = 45, .position = 5, .traits = {1223}});
  l_.Ajoute({.categorie = 68, .position = 5, .infos = {1645}});
  EXPECT_TRUE(c_.EstComplementDeNomExclu(l_.Noeud(nom), c));
}

}  // namespace
