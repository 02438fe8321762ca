// Another reading of a node's word over the same tokens: one of another
// extent never answers, nor does the word itself.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/autres_lectures.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

bool EstCategorie(Mot* m, void* d) { return m->DonneCategorie() == *static_cast<std::uint16_t*>(d); }

TEST(AutresLectures, MemeEtendueSeulement) {
  essai::Lectures l({"pomme", "de", "terre"});
  SArbre* pomme = l.Noeud(l.Ajoute({.categorie = 45, .position = 0}));
  l.Ajoute({.categorie = 45, .position = 0, .longueur = 3, .texte = "pomme de terre"});  // longer
  std::uint16_t nom = 45, verbe = 151, adjectif = 51;
  EXPECT_FALSE(pomme->AAutreLectureMemeEtendue(EstCategorie, &nom));  // only itself and the longer one
  l.Ajoute({.categorie = 151, .position = 0});
  EXPECT_TRUE(pomme->AAutreLectureMemeEtendue(EstCategorie, &verbe));
  EXPECT_FALSE(pomme->AAutreLectureMemeEtendue(EstCategorie, &adjectif));
  // A passing reading of another extent found first does not hide one of the same extent.
  l.Ajoute({.categorie = 45, .position = 0});
  EXPECT_TRUE(pomme->AAutreLectureMemeEtendue(EstCategorie, &nom));
  EXPECT_TRUE(pomme->AAutreLectureMemeEtendue(nullptr, nullptr));
}

// A proper-noun trait (33 to 36) on another reading of the same tokens,
// not on the word itself nor on a longer reading.
TEST(AutresLectures, AutreLectureATraitDeNomPropre) {
  essai::Lectures l({"Rose", "des", "vents"});
  Mot* rose = l.Ajoute({.categorie = 45, .position = 0});
  SArbre* n = l.Noeud(rose);
  rose->MetsTraitLexical34();
  l.Ajoute({.categorie = 68, .position = 0, .longueur = 3, .texte = "Rose des vents"})->MetsTraitLexical33();
  Mot* autre = l.Ajoute({.categorie = 51, .position = 0});
  EXPECT_FALSE(AAutreLectureATraitLexicalMasque(n));
  autre->MetsTraitLexical36();
  EXPECT_TRUE(AAutreLectureATraitLexicalMasque(n));
  EXPECT_FALSE(AAutreLectureATraitLexicalMasque(nullptr));
}

bool MemeCategorie(Mot* autre, Mot* mot) { return autre->DonneCategorie() == mot->DonneCategorie(); }

// The searches that hand the reading out, and the one that also looks at
// readings no longer usable.
TEST(AutresLectures, LectureTrouveeEtLecturesEliminees) {
  essai::Lectures l({"pomme", "de", "terre"});
  Mot* motPomme = l.Ajoute({.categorie = 45, .position = 0});
  SArbre* pomme = l.Noeud(motPomme);
  l.Ajoute({.categorie = 45, .position = 0, .longueur = 3, .texte = "pomme de terre"});
  std::uint16_t verbe = 151;
  Mot* trouvee = motPomme;
  EXPECT_FALSE(pomme->TrouveAutreLectureMemeEtendue(EstCategorie, &verbe, &trouvee));
  EXPECT_FALSE(pomme->TrouveAutreLectureApparentee(MemeCategorie, &trouvee)) << "only a longer noun";
  EXPECT_EQ(trouvee, motPomme) << "left untouched";
  Mot* pommer = l.Ajoute({.categorie = 151, .position = 0});
  Mot* nom = l.Ajoute({.categorie = 45, .position = 0});
  EXPECT_TRUE(pomme->TrouveAutreLectureMemeEtendue(EstCategorie, &verbe, &trouvee));
  EXPECT_EQ(trouvee, pommer);
  EXPECT_TRUE(pomme->TrouveAutreLectureApparentee(MemeCategorie, &trouvee));
  EXPECT_EQ(trouvee, nom);
  pommer->MetsEtat(1);
  EXPECT_FALSE(pomme->AAutreLectureMemeEtendue(EstCategorie, &verbe));
  EXPECT_TRUE(pomme->AAutreLectureMemeEtendueToutes(EstCategorie, &verbe));
}

bool MemeCategorieQueLeMot(Mot* autre, Mot* mot) { return mot && autre->DonneCategorie() == mot->DonneCategorie(); }
bool MemeCategorieQueLeNoeud(Mot* autre, SArbre* n) { return n && autre->DonneCategorie() == n->mot->DonneCategorie(); }
bool DeCategorie(Mot* autre, int categorie) { return autre->DonneCategorie() == categorie; }
bool Longue(Mot* m) { return m->DonneFin() - m->DonneDebut() == 3; }
bool Nom(Mot* m) { return m->DonneCategorie() == 45; }

// The searches that take a second node or a value keep to the same extent;
// the covering search takes a reading that starts to the left and reaches
// past the word, never the word itself.
TEST(AutresLectures, AvecUnAutreNoeudUneValeurOuEnglobantes) {
  essai::Lectures l({"pomme", "de", "terre"});
  SArbre* pomme = l.Noeud(l.Ajoute({.categorie = 45, .position = 0}));
  SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}));
  SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}));
  SArbre* terre = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  l.Ajoute({.categorie = 151, .position = 0, .longueur = 3, .texte = "pomme de terre"});
  EXPECT_FALSE(pomme->AAutreLectureAvecMotDe(MemeCategorieQueLeMot, verbe)) << "only a longer verb";
  EXPECT_FALSE(AAutreLectureAvec(pomme, MemeCategorieQueLeNoeud, verbe));
  EXPECT_FALSE(pomme->AAutreLectureAvecValeur(DeCategorie, 151));
  l.Ajoute({.categorie = 151, .position = 0});
  EXPECT_TRUE(pomme->AAutreLectureAvecMotDe(MemeCategorieQueLeMot, verbe));
  EXPECT_FALSE(pomme->AAutreLectureAvecMotDe(MemeCategorieQueLeMot, adjectif));
  EXPECT_FALSE(pomme->AAutreLectureAvecMotDe(MemeCategorieQueLeMot, nullptr));
  EXPECT_TRUE(AAutreLectureAvec(pomme, MemeCategorieQueLeNoeud, verbe));
  EXPECT_FALSE(AAutreLectureAvec(pomme, MemeCategorieQueLeNoeud, adjectif));
  EXPECT_TRUE(pomme->AAutreLectureAvecValeur(DeCategorie, 151));
  EXPECT_FALSE(pomme->AAutreLectureAvecValeur(DeCategorie, 51));
  // «terre» is covered by «pomme de terre» from two positions to its left.
  EXPECT_TRUE(terre->AAutreLectureSelon(Longue));
  EXPECT_FALSE(terre->AAutreLectureSelon(Nom)) << "the word itself and the shorter «pomme» do not count";
  EXPECT_FALSE(pomme->AAutreLectureSelon(nullptr));
}

}  // namespace
