/*
 * Checks the word lists that substitutes come from, then the AnonymiseurFR generators that pick
 * from them. A generator chooses its list from the category code and the initial of the text, so a
 * vowel-initial word is replaced by another one and elisions around it still hold. Draws are
 * random, so the tests repeat them and check list membership or shape instead of exact values.
 */
#include "anonymiseur/anonymiseur_fr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "anonymiseur/listes_substituts.h"
#include "kdt/chaine_malgray.h"

namespace {

using Liste = std::vector<kdt::ChaineN>;

bool Contient(const Liste& l, const kdt::ChaineN& m) { return std::find(l.begin(), l.end(), m) != l.end(); }

// Enough draws to meet every entry of a short list.
constexpr int kTirages = 400;

TEST(ListesSubstituts, TaillesEtInitiales) {
  struct Cas {
    const Liste* liste;
    std::size_t taille;
    bool voyelle;
  };
  // voyelle is the expected answer of EstVoyelleOuH for the first letter of the entries, so an
  // initial h counts as a vowel here.
  const Cas cas[] = {
      {&kGentilesLangueMasculinConsonne, 10, false},
      {&kGentilesLangueMasculinVoyelle, 7, true},
      {&kGentilesLangueMasculinEnSConsonne, 10, false},
      {&kGentilesLangueMasculinEnSVoyelle, 7, true},
      {&kGentilesLangueFemininConsonne, 20, false},
      {&kGentilesLangueFemininVoyelle, 14, true},
      {&kGentilesLangueEpiceneConsonne, 6, false},
      {&kGentilesLangueEpiceneVoyelle, 4, true},
      {&kGentilesMasculinConsonne, 10, false},
      {&kGentilesMasculinVoyelle, 10, true},
      {&kGentilesMasculinEnSConsonne, 10, false},
      {&kGentilesMasculinEnSVoyelle, 10, true},
      {&kGentilesFemininConsonne, 20, false},
      {&kGentilesFemininVoyelle, 20, true},
      {&kGentilesEpiceneConsonne, 6, false},
      {&kGentilesEpiceneVoyelle, 6, true},
      {&kMoisConsonne, 9, false},
      {&kMoisVoyelle, 3, true},
      {&kPrenomsFemininsConsonne, 20, false},
      {&kPrenomsFemininsVoyelle, 20, true},
      {&kPrenomsMasculinsConsonne, 20, false},
      {&kPrenomsMasculinsVoyelle, 20, true},
      {&kPrenomsEpicenesConsonne, 8, false},
      {&kPrenomsEpicenesVoyelle, 6, true},
      {&kNomsFamilleVoyelle, 14, true},
      {&kNomsRueConsonne, 16, false},
      {&kNomsRueVoyelle, 14, true},
  };
  // Shared by the six first-name lists below: a name met a second time, even in another list,
  // makes insert return false and fails the test.
  std::set<kdt::ChaineN> prenoms;
  for (const Cas& c : cas) {
    EXPECT_EQ(c.liste->size(), c.taille) << c.liste->front().PreteUTF8();
    // A set drops duplicates, so equal sizes mean that no entry is repeated within the list.
    EXPECT_EQ(std::set<kdt::ChaineN>(c.liste->begin(), c.liste->end()).size(), c.liste->size());
    for (const kdt::ChaineN& m : *c.liste) {
      // «hongrois» and «hongroise» stand in the consonant lists.
      if (!m.CommencePar(u"hongrois")) {
        // The h of «hongrois» is aspirated and allows no elision («le hongrois»), so the letter
        // test alone would class it wrongly.
        EXPECT_EQ(kdt::UniCaractere::EstVoyelleOuH(m[0]), c.voyelle) << m.PreteUTF8();
      }
    }
  }
  for (const Liste* l : {&kPrenomsFemininsConsonne, &kPrenomsFemininsVoyelle, &kPrenomsMasculinsConsonne,
                         &kPrenomsMasculinsVoyelle, &kPrenomsEpicenesConsonne, &kPrenomsEpicenesVoyelle})
    for (const kdt::ChaineN& m : *l) EXPECT_TRUE(prenoms.insert(m).second) << "deux listes : " << m.PreteUTF8();
  // The consonant surnames: 40, the eleventh shared with the vowel list.
  ASSERT_EQ(kNomsFamilleConsonne.size(), 40u);
  // Entry 10 starts with O yet stands in the consonant list, which is why this list is absent from
  // the table above and the loop below skips that index.
  EXPECT_EQ(kNomsFamilleConsonne[10], kNomsFamilleVoyelle[0]);
  EXPECT_EQ(kNomsFamilleConsonne[10][0], u'O');
  for (std::size_t i = 0; i < kNomsFamilleConsonne.size(); ++i)
    if (i != 10) {
      EXPECT_FALSE(kdt::UniCaractere::EstVoyelleOuH(kNomsFamilleConsonne[i][0])) << i;
    }
  // These masculine forms already end in s in the singular, so their plural is identical and no s
  // may be added to them.
  for (const Liste* l : {&kGentilesLangueMasculinEnSConsonne, &kGentilesLangueMasculinEnSVoyelle,
                         &kGentilesMasculinEnSConsonne, &kGentilesMasculinEnSVoyelle})
    for (const kdt::ChaineN& m : *l) EXPECT_EQ(kdt::DernierCar(m), u's');
  EXPECT_TRUE(Contient(kMoisVoyelle, u"aout"));
}

// The field s says whether the generator must add a plural s to the list entry. «Italiens» (19)
// expects one, while «Parisiens» (27) does not, because its list holds words that already end in
// s.
TEST(AnonymiseurFR, GentilesSelonLeCode) {
  struct Cas {
    int code;
    const char16_t* texte;
    const Liste* liste;
    bool s;
  };
  const Cas cas[] = {
      {18, u"russe", &kGentilesLangueMasculinConsonne, false},
      {19, u"Italiens", &kGentilesLangueMasculinVoyelle, true},
      {20, u"français", &kGentilesLangueMasculinEnSConsonne, false},
      {22, u"anglaises", &kGentilesLangueFemininVoyelle, true},
      {24, u"hébreux", &kGentilesLangueEpiceneVoyelle, true},
      {27, u"Parisiens", &kGentilesMasculinEnSConsonne, false},
      {29, u"Européennes", &kGentilesFemininVoyelle, true},
      {30, u"belge", &kGentilesEpiceneConsonne, false},
  };
  AnonymiseurFR a;
  for (const Cas& c : cas)
    for (int i = 0; i < 30; ++i) {
      kdt::ChaineN r = a.SubstitueGentile(c.texte, static_cast<eCategEntite>(c.code));
      // The substitute copies the case of the text's first letter: «Italiens» gives a capital,
      // «russe» does not.
      EXPECT_EQ(kdt::CommenceParMajuscule(r), kdt::CommenceParMajuscule(c.texte)) << c.code;
      // Undo what the generator added before the lookup: first the plural s, then, on a copy, the
      // capital, since the entries are matched in lower case. r keeps its case for the failure
      // message.
      if (c.s) {
        ASSERT_EQ(kdt::DernierCar(r), u's') << c.code;
        r.EnleveFin(1);
      }
      kdt::ChaineN minuscule = r;
      minuscule.Minusculise();
      EXPECT_TRUE(Contient(*c.liste, minuscule)) << c.code << " " << r.PreteUTF8();
    }
  // A code that is not one of the gentilé categories yields an empty string, not a default word.
  EXPECT_TRUE(a.SubstitueGentile(u"Paris", kCategEntiteMajuscule).EstVide());
  EXPECT_TRUE(a.SubstitueGentile(u"x", static_cast<eCategEntite>(32)).EstVide());
}

TEST(AnonymiseurFR, JoursEtNombres) {
  AnonymiseurFR a;
  std::set<kdt::ChaineN> jours;
  for (int i = 0; i < kTirages; ++i) {
    kdt::ChaineN j = a.SubstitueNumeroJour(u"12");
    jours.insert(j);
    // «1er» is the only ordinal in «er», and 1 is never drawn, so the ending has to become «e».
    EXPECT_EQ(a.SubstitueNumeroJour(u"1er").U16().back(), u'e');
    const kdt::ChaineN n = a.SubstitueNombre(u"1er");
    EXPECT_TRUE(kdt::TerminePar(n, u"e", 0) && n != kdt::ChaineN(u"1e")) << n.PreteUTF8();
  }
  // With 27 equally likely days, 400 draws miss a given one with a chance of about (26/27)^400, or
  // 3 in ten million, so asking for all of them is stable.
  EXPECT_EQ(jours.size(), 27u);  // 2 to 28
  // Strings sort as text, not as numbers: «10» comes before «2», and would come after «1» if that
  // were ever drawn.
  EXPECT_EQ(*jours.begin(), kdt::ChaineN(u"10"));
  EXPECT_FALSE(jours.count(u"1") || jours.count(u"29"));
  // With no digits to replace, the word comes back unchanged.
  EXPECT_EQ(a.SubstitueNombre(u"premier"), u"premier");
  const kdt::ChaineN pluriel = a.SubstitueNombre(u"20es");
  EXPECT_TRUE(kdt::TerminePar(pluriel, u"es", 0));
  // Two digits plus «es»: the number of digits of «20es» is kept.
  EXPECT_EQ(pluriel.Longueur(), 4u);
  EXPECT_TRUE(kdt::TerminePar(a.SubstitueNombre(u"300"), u"e", 0));
  EXPECT_EQ(a.SubstitueSansChangement(u"Tel quel"), u"Tel quel");
}

TEST(AnonymiseurFR, ListesSelonInitialeEtCode) {
  struct Cas {
    int code;
    const char16_t* texte;
    const Liste* liste;
  };
  // «Hélène» and «Yves» show that h and y select the vowel lists. Codes 6 and 13 both lead to the
  // epicene names.
  const Cas cas[] = {
      {4, u"Hélène", &kPrenomsFemininsVoyelle}, {4, u"Marie", &kPrenomsFemininsConsonne},
      {5, u"Yves", &kPrenomsMasculinsVoyelle},  {5, u"Paul", &kPrenomsMasculinsConsonne},
      {6, u"Alex", &kPrenomsEpicenesVoyelle},   {13, u"Camille", &kPrenomsEpicenesConsonne},
  };
  AnonymiseurFR a;
  for (const Cas& c : cas)
    for (int i = 0; i < 20; ++i)
      EXPECT_TRUE(Contient(*c.liste, a.SubstituePrenom(c.texte, static_cast<eCategEntite>(c.code)))) << c.code;
  // Results are looked up as they come, so «Avril» gives a month as the list spells it, without
  // copying the capital; «hugo» shows that a lower-case initial selects the list too.
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(Contient(kMoisVoyelle, a.SubstitueMois(u"Avril")));
    EXPECT_TRUE(Contient(kMoisConsonne, a.SubstitueMois(u"mai")));
    EXPECT_TRUE(Contient(kNomsFamilleVoyelle, a.SubstitueNomFamille(u"hugo")));
    EXPECT_TRUE(Contient(kNomsRueConsonne, a.SubstitueNomRue(u"Racine")));
  }
  // The framework's dispatch sends each kind to its generator.
  EXPECT_TRUE(Contient(kPrenomsMasculinsConsonne, a.SubstitueEntite(u"Paul", kCategEntitePrenomMasculin)));
  EXPECT_TRUE(Contient(kNomsRueVoyelle, a.SubstitueEntite(u"Ampère", kCategEntiteNomRue)));
  EXPECT_EQ(a.SubstitueEntite(u"4 rue", kCategEntiteSansChangement), u"4 rue");
  const kdt::ChaineN courriel = a.SubstitueEntite(u"jean.dupont@exemple.fr", kCategEntiteCourriel);
  // The shape of the address is kept: 11 characters, the at sign at index 11, then 10 more, 22 in
  // all.
  EXPECT_EQ(courriel.Longueur(), 22u);
  EXPECT_EQ(courriel[11], u'@');
}

}  // namespace
