/*
 * Checks how texts are swapped for substitutes and how a phrase is rewritten from the result.
 * AnonymiseTexte draws a substitute and adds it, with its token range and category, to the
 * Anonymisation behind an EtatAnonymisation, whose table and set of used substitutes carry over
 * between calls. Applique then walks a phrase and writes the recorded substitutes in place of
 * their ranges. The last test covers acronym and URL recognition separately.
 */
#include "anonymiseur/anonymisation_zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "anonymiseur/listes_substituts.h"
#include "verbule/phrase.h"

namespace {

// etat is built on the address of record, so record is declared first and outlives it at
// destruction.
struct Passe {
  Anonymisation record;
  EtatAnonymisation etat{&record};
  const std::vector<Anonymisation::Remplacement>& R() const { return record.Remplacements(); }
};

TEST(AnonymisationZone, MemeTexteMemeSubstitut) {
  Passe p;
  // An empty text leaves no trace: nothing is recorded and the table has no cells until the first
  // real text arrives.
  AnonymiseTexte(u"", 0, 1, kCategEntiteNomFamille, p.etat);
  EXPECT_TRUE(p.R().empty());
  EXPECT_FALSE(p.etat.substituts.ACellules());
  AnonymiseTexte(u"Dupont", 0, 1, kCategEntiteNomFamille, p.etat);
  EXPECT_EQ(p.etat.substituts.Capacite(), 113u);
  // The category is not part of the key: «Dupont» gets its first substitute again, but the entry
  // keeps its own category and position.
  AnonymiseTexte(u"Dupont", 4, 5, kCategEntiteMotSeul, p.etat);
  AnonymiseTexte(u"dupont", 7, 8, kCategEntiteNomFamille, p.etat);
  ASSERT_EQ(p.R().size(), 3u);
  EXPECT_EQ(p.R()[1].substitut, p.R()[0].substitut);
  EXPECT_EQ(p.R()[1].categorie, kCategEntiteMotSeul);
  EXPECT_EQ(p.R()[1].debut, 4);
  EXPECT_NE(p.R()[2].substitut, p.R()[0].substitut);  // another key, redrawn while in use
  EXPECT_EQ(p.etat.substitutsUtilises.size(), 2u);
}

TEST(AnonymisationZone, RedessinsBornes) {
  // Six vowel-initial epicene first names: a seventh text can only reuse one.
  Passe p;
  const char16_t* textes[] = {u"Alain", u"Aline", u"Anne", u"Armel", u"Ange", u"Alix", u"Ariel"};
  for (int i = 0; i < 7; ++i) AnonymiseTexte(textes[i], i, i + 1, kCategEntitePrenomEpicene, p.etat);
  std::set<kdt::ChaineN> donnes;
  for (const auto& r : p.R()) donnes.insert(r.substitut);
  EXPECT_EQ(p.R().size(), 7u);
  // Only an upper bound: chance may leave some names undrawn, but the seventh call must still end
  // and give a name from the list.
  EXPECT_LE(donnes.size(), 6u);
  for (const auto& s : donnes)
    EXPECT_TRUE(std::count(kPrenomsEpicenesVoyelle.begin(), kPrenomsEpicenesVoyelle.end(), s));
  // Texts "0" and "1" and the categories 0 and 1 are drawn once.
  Passe q;
  AnonymiseTexte(u"1", 0, 1, kCategEntiteNombre, q.etat);
  ASSERT_EQ(q.R().size(), 1u);
  EXPECT_EQ(q.R()[0].substitut.Longueur(), 1u);
}

TEST(Anonymisation, TexteAvecRemplacements) {
  // «Jean» may be a glued elision («J’ean»): two extra tokens follow it, «Dupont» is at 3.
  auto phrase = PhraseImpl::Jetonise(u"Jean  Dupont habite à Lyon.");
  Anonymisation a;
  // Added out of order on purpose. Ranges are half-open over tokens: [0, 4) runs from «Jean»
  // through «Dupont», swallowing the double blank between them, and [6, 7) is «Lyon».
  a.AjouteRemplacement({6, 7, u"Paris", kCategEntiteNomRue});
  a.AjouteRemplacement({0, 4, u"Paul Martin", kCategEntiteNomFamille});
  a.AjouteRemplacement({3, 4, u"Durand", kCategEntiteNomFamille});  // inside a wider zone: left out
  EXPECT_EQ(a.Applique(*phrase), u"Paul Martin habite à Paris.");
  EXPECT_EQ(Anonymisation().Applique(*phrase), u"Jean  Dupont habite à Lyon.");
  // Extra tokens have no text: «au» is written once, with the blanks after it.
  auto contractee = PhraseImpl::Jetonise(u"Il va au  marché de Lyon.");
  EXPECT_EQ(Anonymisation().Applique(*contractee), u"Il va au  marché de Lyon.");
  Anonymisation b;
  // The range covers «au» (2) and its extra token (3); the two blanks after the word lie outside
  // the substitute and survive.
  b.AjouteRemplacement({2, 4, u"vers le", kCategEntiteNomRue});
  EXPECT_EQ(b.Applique(*contractee), u"Il va vers le  marché de Lyon.");
  // One record per phrase: both calls must give the same address. OubliePhrase comes after the
  // last use of r.
  Anonymisation& r = Anonymisation::DePhrase(*phrase);
  EXPECT_EQ(&r, &Anonymisation::DePhrase(*phrase));
  Anonymisation::OubliePhrase(*phrase);
}

TEST(Chaineling, AcronymesEtAdresses) {
  for (const char16_t* oui : {u"ONU", u"S.N.C.F.", u"G7"}) EXPECT_TRUE(chaineling::EstAcronyme(oui));
  for (const char16_t* non : {u"A", u"Onu", u"", u"3"}) EXPECT_FALSE(chaineling::EstAcronyme(non));
  for (const char16_t* oui : {u"https://exemple.fr/a", u"www.exemple.fr", u"exemple.fr/page"})
    EXPECT_TRUE(chaineling::ChaineEstUnURL(oui));
  for (const char16_t* non : {u"exemple.fr", u"jean@exemple.fr", u"a b.fr/x", u"http://"})
    EXPECT_FALSE(chaineling::ChaineEstUnURL(non));
}

}  // namespace
