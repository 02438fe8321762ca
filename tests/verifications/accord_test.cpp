// The agreement dispatchers over «det nom adj» groups: which word gets the
// determiner-noun or epithet detection, the features the correction writes,
// and nothing on a tree that does not report.
#include <gtest/gtest.h>

#include <string>

#include "../analyse/fixture_noeuds_test.h"
#include "analyse/evaluation.h"
#include "verifications/accord.h"

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

namespace {

// The names of the detections kept on the node's word, blank-separated.
std::string Noms(SArbre* n) {
  const ServicesDetections& s = DonneServicesDetections();
  std::string r;
  for (const auto& d : n->mot->Detections(1))
    r += std::string(r.empty() ? "" : " ") + s.nom(s.numero(d->typeDeDetection));
  return r;
}

struct Groupe {
  Lectures l;
  SArbre *det, *nom, *adj;
  // Each feature pair is gender then number (1 m./sing., 2 f./pl., 3 either).
  Groupe(const char* d, const char* n, const char* a, const std::uint8_t fd[2], const std::uint8_t fn[2],
         const std::uint8_t fa[2])
      : l({d, n, a}) {
    det = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 0, .genre = fd[0], .nombre = fd[1]}));
    adj = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 2, .genre = fa[0], .nombre = fa[1]}));
    nom = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = fn[0], .nombre = fn[1]}),
                  {Gauche(det, 122), Droite(adj, 150)});
  }
  void Accorde(bool complet) {
    ContexteAnalyse c(nullptr, nullptr);
    TableRelationsPresentes t;
    t.Marque(122);
    t.Marque(150);
    LanceReglesAccord(nom, &c, t, complet, false);
  }
};

TEST(LanceReglesAccord, MotFautifDuGroupe) {
  struct Cas {
    const char* jetons[3];
    std::uint8_t det[2], nom[2], adj[2];
    const char *surDet, *surNom, *surAdj;
    std::uint8_t nomApres[2];
  };
  const Cas cas[] = {
      // The noun takes the plural of its determiner; its epithet then agrees.
      {{"les", "enfant", "sages"}, {3, 2}, {3, 1}, {3, 2}, "", "AccordDetNom_NomAuPlur", "", {3, 2}},
      // Plural noun and epithet outvote a singular determiner.
      {{"le", "filles", "petites"}, {1, 1}, {2, 2}, {2, 2}, "AccordDetNom_DetAuFemPlur", "", "", {2, 2}},
      // Two singular words against a plural determiner.
      {{"des", "chat", "noir"}, {3, 2}, {1, 1}, {1, 1}, "AccordDetNom_DetAuSing", "", "", {1, 1}},
      // The epithet alone disagrees.
      {{"une", "maison", "grand"}, {2, 1}, {2, 1}, {1, 1}, "", "", "AccordAdjEtNom_Feminin", {2, 1}},
      {{"un", "chat", "noirs"}, {1, 1}, {1, 1}, {1, 2}, "", "", "AccordAdjEtNom_Singulier", {1, 1}},
      {{"un", "chat", "blanches"}, {1, 1}, {1, 1}, {2, 2}, "", "", "AccordAdjEtNom_MascSing", {1, 1}},
      // A determiner without a row of forms cannot change: the noun does.
      {{"chaque", "enfants", "sage"}, {3, 1}, {3, 2}, {3, 1}, "", "AccordDetNom_NomAuSing", "", {3, 1}},
      // Values left open (3) never disagree.
      {{"les", "souris", "grises"}, {3, 2}, {2, 3}, {2, 2}, "", "", "", {2, 3}},
  };
  for (const Cas& k : cas) {
    Groupe g(k.jetons[0], k.jetons[1], k.jetons[2], k.det, k.nom, k.adj);
    g.Accorde(true);
    EXPECT_EQ(Noms(g.det), k.surDet) << k.jetons[1];
    EXPECT_EQ(Noms(g.nom), k.surNom) << k.jetons[1];
    EXPECT_EQ(Noms(g.adj), k.surAdj) << k.jetons[1];
    EXPECT_EQ(g.nom->DonneGenreLex(), k.nomApres[0]) << k.jetons[1];
    EXPECT_EQ(g.nom->DonneNombreLex(), k.nomApres[1]) << k.jetons[1];
  }
}

TEST(LanceReglesAccord, RienSurUnArbreQuiNeSignalePas) {
  const std::uint8_t det[2] = {3, 2}, nom[2] = {3, 1}, adj[2] = {1, 1};
  Groupe g("les", "enfant", "sage", det, nom, adj);
  g.Accorde(false);
  EXPECT_EQ(Noms(g.nom) + Noms(g.adj), "");
  EXPECT_EQ(g.nom->DonneNombreLex(), 1);
}

// The forcing operations report a real change only.
TEST(MetsAuMascSing, ChangementReel) {
  Lectures l({"petites", "petit", "cent"});
  SArbre* fp = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 0, .genre = 2, .nombre = 2}));
  SArbre* ms = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 1, .genre = 1, .nombre = 1}));
  bool genre = false, nombre = false, change = true;
  MetsAuMascSing(fp, &genre, &nombre);
  EXPECT_TRUE(genre);
  EXPECT_TRUE(nombre);
  EXPECT_EQ(fp->DonneGenreLex(), 1);
  EXPECT_EQ(fp->DonneNombreLex(), 1);
  MetsAuMascSing(ms, &genre, &nombre);
  EXPECT_FALSE(genre || nombre);
  MetsAuSing(ms, &change);
  EXPECT_FALSE(change);
  MetsAuPlur(ms, &change);
  EXPECT_TRUE(change);
  EXPECT_EQ(ms->DonneNombreLex(), 2);
  MetsAuPlur(nullptr, &change);
  EXPECT_FALSE(change);
}

}  // namespace
