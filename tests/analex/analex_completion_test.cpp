// The second phase of the lattice completion and the two-letter capitalised
// tokens of state 7, on lattices laid by hand.
#include <gtest/gtest.h>

#include "analex/relais_analyseur_simple.h"
#include "mots/fabrique_mots_test.h"

namespace {

bool Contient(const ListeMots& l, const Mot* m) { return std::find(l.begin(), l.end(), m) != l.end(); }

// «le pome de terre»: a variant reading «pomme de terre» typed «pome de
// terre» over tokens 1-3, the words under it, and a model that prefers a
// window by its second word.
struct Variantes {
  explicit Variantes(bool preferEcrit) : p({"le", "pome", "de", "terre"}) {
    p.analex.Reinitialise();
    p.analex.MetsPhrase(p.phrase.get(), p.segment.get());
    p.analex.MetsEtat(6);
    p.analex.MetsAnalyseur(&relais);
    for (int i = 0; i < 4; ++i) p.analex.DonneInfoPos(i);
    relais.MetsModele([preferEcrit](const std::vector<kdt::ChaineN>& f) {
      for (const auto& m : f)
        if (m == kdt::ChaineN("pome")) return preferEcrit ? -5.0 : -9.0;
      return -7.0;
    });
  }
  Mot* Locution(int debut = 1) {
    Mot* m = essai::Lecture(&p.analex, "pomme de terre", 45, {}, debut, 4, 1);
    m->MetsTexte(kdt::ChaineN("pome de terre"));
    m->MetsTraitLexical25(true);
    p.analex.InsereLecture(m);
    return m;
  }
  void Mots() {
    p.Ajoute("pome", 45, 1, 2);
    p.Ajoute("de", 12, 2, 3);
    p.Ajoute("terre", 45, 3, 4);
  }
  essai::Phrase p;
  RelaisAnalyseurSimple relais;
};

}  // namespace

TEST(AnalexCompletion, VarianteMultiMotsDevantLeTexteTape) {
  {  // The typed text scores better: the variant reading is removed.
    Variantes v(true);
    v.Mots();
    Mot* r = v.Locution();
    v.p.analex.CompleteTreillis();
    EXPECT_FALSE(Contient(v.p.analex.LecturesParDebut(1), r));
    EXPECT_EQ(v.relais.NbRetirees(), 1u);
  }
  {  // The form scores better: kept.
    Variantes v(false);
    v.Mots();
    Mot* r = v.Locution();
    v.p.analex.CompleteTreillis();
    EXPECT_TRUE(Contient(v.p.analex.LecturesParDebut(1), r));
  }
  {  // Not covered by other readings (no «terre»): kept.
    Variantes v(true);
    v.p.Ajoute("pome", 45, 1, 2);
    v.p.Ajoute("de", 12, 2, 3);
    Mot* r = v.Locution();
    EXPECT_FALSE(v.p.analex.EstCouverteParAutresLectures(r));
    v.p.analex.CompleteTreillis();
    EXPECT_TRUE(Contient(v.p.analex.LecturesParDebut(1), r));
  }
  {  // Without the variant mark, or with the case mark: kept.
    Variantes v(true);
    v.Mots();
    Mot* r = v.Locution();
    r->MetsTraitLexical20(true);
    v.p.analex.CompleteTreillis();
    EXPECT_TRUE(Contient(v.p.analex.LecturesParDebut(1), r));
  }
  {  // Corrected for its diacritics, before a position without readings: kept.
    for (bool diacritique : {false, true}) {
      Variantes v(true);
      v.p.Ajoute("pome de", 45, 1, 3);
      v.p.Ajoute("terre", 45, 3, 4);
      Mot* r = v.Locution();
      r->MetsTraitLexical42(diacritique);
      v.p.analex.CompleteTreillis();
      EXPECT_EQ(Contient(v.p.analex.LecturesParDebut(1), r), diacritique);
    }
  }
  {  // Without a parser nothing is scored.
    Variantes v(true);
    v.Mots();
    Mot* r = v.Locution();
    v.p.analex.MetsAnalyseur(nullptr);
    v.p.analex.CompleteTreillis();
    EXPECT_TRUE(Contient(v.p.analex.LecturesParDebut(1), r));
    EXPECT_EQ(v.relais.NbScores(), 0);
  }
}

namespace {

// «le MD arrive»: a number reading «md» and an abbreviation reading with
// inflection information 1703 at position 1.
struct DeuxLettres {
  explicit DeuxLettres(const char* formeNombre) : p({"le", "MD", "arrive"}) {
    p.analex.Reinitialise();
    p.analex.MetsPhrase(p.phrase.get(), p.segment.get());
    p.analex.InitialiseInfosPositions();
    p.analex.PrepareTexteSegment();
    p.analex.MetsEtat(7);
    Mot* nombre = essai::Lecture(&p.analex, formeNombre, 70, {}, 1, 2);
    nombre->MetsTexte(kdt::ChaineN("MD"));
    p.analex.InsereLecture(nombre);
    InfoFormeLexie f = essai::Forme("md", 45, 500, {337});
    DescripteurSemantique d;
    d.Code2 = 1703;
    f->Descripteurs.push_back(d);
    abreviation = new Mot;
    abreviation->Initialise(1, 2, kdt::ChaineN("md"), kdt::ChaineN("MD"), 0, essai::NouvelleLexie(&p.analex, f, 45));
    abreviation->MetsTraitLexical20(true);
    p.analex.InsereLecture(abreviation);
  }
  bool NomPropre() const {
    for (Mot* m : p.analex.LecturesParDebut(1))
      if (m->DonneCategorie() == 68) return true;
    return false;
  }
  essai::Phrase p;
  Mot* abreviation;
};

}  // namespace

TEST(AnalexCompletion, CapitalesDeDeuxLettres) {
  {
    DeuxLettres d("md");
    ASSERT_TRUE(d.abreviation->EstAbreviation(false));
    ASSERT_NE(d.abreviation->DonneInfoFlexion(1703), 0);
    d.p.analex.TraiteCapitalesDeuxLettres();
    EXPECT_TRUE(d.NomPropre());
    EXPECT_EQ(d.abreviation->DonneEtat(), 3);  // «md» has letters of «cdlm»
  }
  {
    DeuxLettres d("xv");
    d.p.analex.TraiteCapitalesDeuxLettres();
    EXPECT_TRUE(d.NomPropre());
    EXPECT_EQ(d.abreviation->DonneEtat(), 0);
  }
  {  // Without the case mark nothing is added.
    DeuxLettres d("md");
    d.abreviation->MetsTraitLexical20(false);
    d.p.analex.TraiteCapitalesDeuxLettres();
    EXPECT_FALSE(d.NomPropre());
  }
  {  // A number to the left: nothing either.
    DeuxLettres d("md");
    d.p.Ajoute("le", 71, 0, 1);
    d.p.analex.TraiteCapitalesDeuxLettres();
    EXPECT_FALSE(d.NomPropre());
  }
}
