// The readability record of a retained tree: which words count, and the
// classic counts of the framework's record.
#include <gtest/gtest.h>

#include <string>

#include "../mots/lectures_essai.h"
#include "analyse/sarbre.h"
#include "verbule/lisibilite.h"

namespace {

using essai::Droite;
using essai::Gauche;

// «Pierre mange une pomme.»: signs and state-1 words are left out, the proper
// noun is counted without a rank, the common words add their positive ranks.
TEST(LisibiliteArbre, MotsComptesEtRangs) {
  essai::Lectures l({"Pierre", "mange", "une", "pomme", "."});
  Mot* pierre = l.Ajoute({.categorie = 68});
  Mot* mange = l.Ajoute({.categorie = 151, .position = 1});
  Mot* une = l.Ajoute({.categorie = 53, .position = 2});
  Mot* pomme = l.Ajoute({.categorie = 45, .position = 3});
  Mot* point = l.Ajoute({.categorie = 180, .position = 4});
  pierre->DonneInfoForme()->InfoMot->NoRang = 3;
  mange->DonneInfoForme()->InfoMot->NoRang = 40;
  pomme->DonneInfoForme()->InfoMot->NoRang = 250;  // -6: no rank
  SArbre* gn = l.Noeud(pomme, {Gauche(l.Noeud(une), 1)});
  SArbre* racine = l.Noeud(mange, {Gauche(l.Noeud(pierre), 2), Droite(gn, 3), Droite(l.Noeud(point), 4)});
  DonneesPourLisibilite d;
  racine->CalculeDonneesLisibilite(d);
  EXPECT_EQ(d.NbMots, 4);
  EXPECT_EQ(d.NbNomsPropres, 1);
  EXPECT_EQ(d.NbLettres, 6 + 5 + 3 + 5);
  EXPECT_EQ(d.NbSyllabes, 4);
  EXPECT_EQ(d.Rangs, std::vector<std::uint8_t>{40});
  // A word of state bit 1 is not read.
  mange->MetsDrapeauEtat1(true);
  DonneesPourLisibilite sansVerbe;
  racine->CalculeDonneesLisibilite(sansVerbe);
  EXPECT_EQ(sansVerbe.NbMots, 3);
  EXPECT_TRUE(sansVerbe.Rangs.empty());
}

TEST(LisibiliteArbre, SyllabesEtMotsLongs) {
  struct Cas {
    const char* forme;
    int syllabes;
    bool long_;
  } cas[] = {{"chocolat", 3, true}, {"école", 2, false}, {"arbres", 1, false}, {"oiseau", 2, false},
             {"aujourd’hui", 3, true}, {"12", 1, false},   {"été", 2, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.forme);
    DonneesPourLisibilite d;
    d.CalculeDonneesIndicesClassiques(kdt::ChaineN(c.forme), nullptr, false);
    EXPECT_EQ(d.NbMots, 1);
    EXPECT_EQ(d.NbSyllabes, c.syllabes);
    EXPECT_EQ(d.NbMotsLongs, c.long_ ? 1 : 0);
  }
}

}  // namespace
