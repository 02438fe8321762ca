// The reading predicates passed to the searches, and the reading selection
// operations of the passes.
#include <gtest/gtest.h>

#include "analex/predicats_lectures.h"
#include "analex/selection_lectures.h"
#include "mots/fabrique_mots_test.h"

namespace {

// A number reading (category 69, flag 9) of the value, with `blancs` blanks after.
Mot* Nombre(essai::Phrase& p, int valeur, int debut, int blancs) {
  // Every number gets the same form "n", so only trait 447 tells one value from another.
  InfoFormeLexie f = essai::Forme("n", 69, 2000);
  essai::AjouteAttribut(f, 447, ValeurTrait::Entier(valeur));
  auto* m = new Mot_AvecMorpho;
  m->Initialise(debut, debut + 1, f->Forme, f->Forme, 0, essai::NouvelleLexie(&p.analex, f, 69));
  m->MetsDrapeau9(true);
  m->MetsEspaceApres(blancs, 0);
  // Filing the reading makes it visible to searches by position; callers keep the returned pointer
  // and never delete it.
  p.analex.InsereLecture(m);
  return m;
}

}  // namespace

TEST(PredicatsLectures, NombresDesHeures) {
  essai::Phrase p({"23", "24", "59", "60"});
  // Both limits are exclusive: 23 passes and 24 fails the first, 59 passes and 60 fails the
  // second. One blank after 23 defeats only the limit of 24.
  const struct {
    int valeur, blancs;
    bool inf24, inf60;
  } cas[] = {
      {23, 0, true, true}, {24, 0, false, true}, {59, 0, false, true}, {60, 0, false, false}, {23, 1, false, true}};
  int debut = 0;
  for (auto c : cas) {
    // The phrase has four tokens, so the modulo sends the fifth case back to position 0, beside
    // the first number.
    Mot* m = Nombre(p, c.valeur, debut++ % 4, c.blancs);
    EXPECT_EQ(EstNombreInferieurA24(m), c.inf24) << c.valeur << " " << c.blancs;
    EXPECT_EQ(EstNombreInferieurA60(m), c.inf60) << c.valeur;
  }
}

TEST(PredicatsLectures, FormesEtCategories) {
  essai::Phrase p({"etc.", "qu’", "cordes", ":"});
  // Both readings carry trait 337, so the trait alone is not enough: the form must also end in a
  // period.
  Mot* etc = p.Ajoute("etc.", 35, 0, 1, {337});
  Mot* km = p.Ajoute("km", 45, 0, 1, {337});
  EXPECT_TRUE(EstAbreviationAvecPoint(etc));
  EXPECT_FALSE(EstAbreviationAvecPoint(km));  // no final period
  EXPECT_TRUE(FinitParApostropheOuPonctuation(p.Ajoute("qu’", 17, 1, 2)));
  EXPECT_TRUE(FinitParApostropheOuPonctuation(p.Ajoute(":", 185, 3, 4)));
  EXPECT_FALSE(FinitParApostropheOuPonctuation(km));
  EXPECT_TRUE(EstMotCordes(p.Ajoute("Cordes", 68, 2, 3)));
  for (std::uint16_t c : {724, 725, 727}) EXPECT_TRUE(EstAutonymeOuSegment(p.Ajoute("x", c, 2, 3))) << c;
  EXPECT_FALSE(EstAutonymeOuSegment(km));
}

TEST(PredicatsLectures, CorrectionDouteuse) {
  essai::Phrase p({"mangent"});
  Mot* exacte = p.Ajoute<Mot_Verbe>("mangent", 151, 0, 1);
  Mot* corrigee = p.Ajoute<Mot_Verbe>("mangeant", 151, 0, 1);
  // A non-zero byte marks the reading as a correction; the exact reading keeps its default and
  // raises no doubt.
  corrigee->MetsAttributOctet(1);
  EXPECT_FALSE(EstCorrectionDouteuse(exacte));
  EXPECT_TRUE(EstCorrectionDouteuse(corrigee));
  corrigee->MetsTraitLexical19(true);  // confirmed
  EXPECT_FALSE(EstCorrectionDouteuse(corrigee));
  // Flag 25 alone: doubtful only beside an uncorrected verb of the same span.
  Mot* marquee = p.Ajoute<Mot_Verbe>("mangent", 151, 0, 1, {}, 1001);
  marquee->MetsDrapeau25(true);
  EXPECT_TRUE(EstCorrectionDouteuse(marquee));
  // With the flag on the exact verb too, no unflagged, uncorrected verb is left to compare with.
  // The corrected reading shares the span, but its byte of 1 keeps it from counting.
  exacte->MetsDrapeau25(true);
  EXPECT_FALSE(EstCorrectionDouteuse(marquee));
  Mot* rare = p.Ajoute<Mot_Verbe>("mangeons", 151, 0, 1, {287});
  rare->MetsAttributOctet(2);
  EXPECT_TRUE(EstCorrectionRare(rare));
}

TEST(PredicatsLectures, PrepositionApresGuillemet) {
  essai::Phrase p({"«", "à", "de"});
  // The mark ends at 1, where the preposition starts; the predicate receives only the mark and
  // must find that neighbour itself.
  Mot* guillemet = p.Ajoute("«", 176, 0, 1);
  p.Ajoute("à", 5, 1, 2);
  EXPECT_TRUE(EstPrepositionAApresGuillemet(guillemet));
  EXPECT_FALSE(EstPrepositionDeApresGuillemet(guillemet));
  guillemet->DonneLexie()->MetsDrapeau(58, true);  // a marked quotation mark is not stepped over
  EXPECT_FALSE(EstPrepositionAApresGuillemet(guillemet));
  Mot* de = p.Ajoute("de", 6, 2, 3);
  EXPECT_TRUE(EstPrepositionDeOuAssimilee(de));
  // Category 6 is unchanged, so the origin alone is enough to reject the reading.
  de->MetsOrigine(3);
  EXPECT_FALSE(EstPrepositionDeOuAssimilee(de));
}

TEST(SelectionLectures, LecturesCorrigeesLongues) {
  essai::Phrase p({"maisson"});
  Mot* egale = p.Ajoute("maisson", 45, 0, 1);
  // Differs from the accepted reading only by its form, three letters against the seven of the
  // text.
  Mot* courte = p.Ajoute("mai", 45, 0, 1);
  courte->MetsTexte(kdt::ChaineN("maisson"));
  Mot* prep = p.Ajoute("maison", 5, 0, 1);
  prep->MetsTexte(kdt::ChaineN("maisson"));
  Mot* bonne = p.Ajoute("maison", 45, 0, 1);
  bonne->MetsTexte(kdt::ChaineN("maisson"));
  Mot* accent = p.Ajoute("maïsson", 45, 0, 1);  // equal under the diacritic tolerance
  accent->MetsTexte(kdt::ChaineN("maisson"));
  Mot* t105 = p.Ajoute("maisson", 45, 0, 1, {105});
  // The iterator follows the order of this list, not the order of creation.
  ListeMots liste = {egale, courte, prep, accent, bonne, t105};
  IterateurLecturesCorrigees it(liste);
  // Four readings are passed over first: one whose form equals its text, one too short, one of
  // category 5 and one differing only by a diacritic.
  EXPECT_EQ(it.Suivant(), bonne);
  EXPECT_EQ(it.Courant(), bonne);
  EXPECT_EQ(it.Suivant(), t105);  // trait 105 over a lower-case text
  EXPECT_EQ(it.Suivant(), nullptr);
}

TEST(SelectionLectures, LectureDeMemeEtendue) {
  essai::Phrase p({"la", "porte"});
  Mot* nom = p.Ajoute<Mot_AvecMorpho>("porte", 45, 1, 2);
  nom->MetsGenre(2);
  nom->MetsNombre(1);
  const ListeMots& liste = p.analex.LecturesParDebut(1);
  EXPECT_EQ(p.analex.TrouveLectureMemeEtendue(liste, 2, 0, false, 0xFF, true), nom);  // any category and features
  EXPECT_EQ(p.analex.TrouveLectureMemeEtendue(liste, 2, 51, false, 0, true), nullptr);
  // The features pack gender times 4 plus number: 2 * 4 + 1 = 9 asks for gender 2, number 1. A
  // plain 2 asks for number 2 with no gender.
  EXPECT_EQ(p.analex.TrouveLectureMemeEtendue(liste, 2, 45, true, 2 * 4 + 1, true), nom);
  EXPECT_EQ(p.analex.TrouveLectureMemeEtendue(liste, 2, 45, true, 2, true), nullptr);  // not plural
  nom->MetsAttributOctet(1);
  EXPECT_EQ(p.analex.TrouveLectureMemeEtendue(liste, 2, 0, false, 0, true), nullptr);  // a correction without trait 25
  nom->MetsTraitLexical25(true);
  EXPECT_EQ(p.analex.TrouveLectureMemeEtendue(liste, 2, 0, false, 0, true), nom);
}

TEST(SelectionLectures, NomPropre) {
  essai::Phrase p({"le", "Mont", "Blanc"});
  Mot* court = p.Ajoute("Mont", 68, 1, 2);
  Mot* long1 = p.Ajoute("Mont-Blanc", 68, 1, 3);
  Mot* long2 = p.Ajoute("Mont-Blanc", 68, 1, 3, {}, 1001);
  ListeMots liste = {court, long1, long2};
  EXPECT_EQ(IterateurNomPropre(p.analex, liste, false), long2);  // equal spans: the later one
  Mot* bloquant = p.Ajoute("mont", 68, 1, 2, {1183});
  // The blocker comes last, so the whole list must be read before a candidate can be returned.
  liste.push_back(bloquant);
  EXPECT_EQ(IterateurNomPropre(p.analex, liste, false), nullptr);  // blocked even after candidates
}
