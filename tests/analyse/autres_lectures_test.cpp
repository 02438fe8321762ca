// Another reading of a node's word over the same tokens: one of another
// extent never answers, nor does the word itself.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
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

}  // namespace
