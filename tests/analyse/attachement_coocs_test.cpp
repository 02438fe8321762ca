// The code evaluation of the co-occurrence lists: the bare-noun code 2612 and
// the «par» group code 2527; the kind marks a co-occurrence attachment leaves;
// the alert services (weak node, the word a pleonasm marks).
#include <gtest/gtest.h>

#include <iterator>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/scoocs.h"
#include "constantes/groupes_categories.h"
#include "cooc/alertes_cooc.h"

namespace {

class CodesCooc : public essai::ArbresDeRegles, public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ConstruisMasquesGroupesCategories(); }
  bool Accepte(SArbre* tete, SArbre* d, int genre, std::uint16_t code = 2612) {
    std::uint8_t arret = 0;
    return c_.AccepteDependantCooc(1, genre, code, d, tete, 0, &arret, false);
  }
  // An infinitive or noun group of node category `categorie` after the
  // introducer `introducteur` (none when null).
  SArbre* Introduit(std::uint16_t categorie, SArbre* introducteur) {
    Mot* m = Lecture("lire", 151, 2, 16);
    SArbre* n = introducteur ? arbres_.Noeud(m, {essai::Gauche(introducteur, 244)}) : arbres_.Noeud(m);
    n->MetsCategorie(categorie);
    return n;
  }
};

TEST_F(CodesCooc, NomNu) {
  SArbre* avoir = Noeud("a", 151, 1, 1, {}, MotFixeAvoir);
  SArbre* etre = Noeud("est", 151, 1, 1, {}, MotFixeEtreV);
  SArbre* rendre = Noeud("rend", 151, 1, 1, {}, MotFixeRendre);
  struct Cas {
    SArbre* tete;
    SArbre* dependant;
    int genre;
    bool accepte;
  };
  const Cas cas[] = {
      {avoir, Noeud("faim", 45, 2), 1, true},                                // «avoir faim»
      {avoir, Noeud("personne", 45, 2, 0, {}, MotFixePersonneN), 1, false},  // read as the pronoun
      {rendre, Noeud("compte", 45, 2, 0, {}, MotFixeCompte), 1, false},      // «rendre compte» has its own
      {rendre, Noeud("compte", 45, 3, 0, {}, MotFixeCompte), 1, true},       // «ne rend pas compte»: none
      {avoir, Noeud("groupe", 406, 2), 1, false},                            // a noun group is not bare
      {avoir, Noeud("2", 293, 2), 1, true},
      {avoir, Noeud("x", 301, 0), 0, true},
      {avoir, Noeud("x", 301, 2), 1, false},
      {etre, Noeud("partie", 45, 2, 0, {}, MotFixePartie), 2, true},
      {etre, Noeud("ami", 45, 2), 2, true},  // no attribute construction of its own
      // A noun French does not take bare (trait 4992): «J'ai mère», «Il était voiture».
      {avoir, Noeud("mère", 45, 2, 0, {4992}), 1, false},
      {etre, Noeud("voiture", 45, 2, 0, {4992}), 2, false},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(Accepte(cas[i].tete, cas[i].dependant, cas[i].genre), cas[i].accepte) << "cas " << i;
}

// «il commence par lire»: an infinitive or noun group introduced by «par».
TEST_F(CodesCooc, GroupeIntroduitParPar) {
  SArbre* commencer = Noeud("commence", 151, 0, 1);
  auto par = [&] { return Noeud("par", 4, 1, 0, {}, MotFixeParPrep); };
  EXPECT_TRUE(Accepte(commencer, Introduit(435, par()), 6, 2527));
  EXPECT_TRUE(Accepte(commencer, Introduit(433, par()), 6, 2527));
  EXPECT_FALSE(Accepte(commencer, Introduit(435, Noeud("pour", 4, 1, 0, {}, MotFixePourPrep)), 6, 2527));
  EXPECT_FALSE(Accepte(commencer, Introduit(435, nullptr), 6, 2527));
  EXPECT_FALSE(Accepte(commencer, Introduit(436, par()), 6, 2527));
}

TEST(MarquesGenresCooc, SeuilEtGenresRegroupes) {
  // A co-occurrence attachment marks its kind from weight 96 (not 95); kinds
  // 6, 12 and 13 share bit 6; a fixed-structure attachment marks the second
  // word too.
  struct Cas {
    unsigned genre;
    std::uint8_t poids;
    bool fige;
    std::uint16_t marque, marqueFige;
  };
  const Cas cas[] = {
      {2, 96, false, 0x4, 0},    {2, 95, false, 0, 0},       {6, 96, false, 0x40, 0},
      {12, 128, false, 0x40, 0}, {13, 100, true, 0x40, 0x40}, {9, 128, true, 0x200, 0x200},
  };
  for (const Cas& k : cas) {
    ContexteAnalyse c(nullptr, nullptr);
    c.poids = k.poids;
    c.fige = k.fige;
    MarqueGenreCooc(&c, k.genre);
    EXPECT_EQ(c.marquesCoocs[0], k.marque) << k.genre << " " << int(k.poids);
    EXPECT_EQ(c.marquesCoocs[1], k.marqueFige) << k.genre;
  }
}

// The alert services the parser installs for the co-occurrence alerts.
class AlertesCooc : public essai::ArbresDeRegles, public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ConstruisMasquesGroupesCategories();
    InstalleServicesCoocAnalyse();
  }
  static bool Faible(SArbre* n) {
    Maman m;
    m.noeud = n;
    return DonneServicesCooc().estNoeudFaible(&m);
  }
  void Signale(std::uint16_t type, SArbre* noeud, SArbre* cible) {
    typAlerte a;
    a.typeAlerte = type;
    Maman m;
    m.noeud = noeud;
    DonneServicesCooc().signaleAlerte(&c_, a, &m, noeud->mot, cible);
  }
  static std::size_t Alertes(const SArbre* n) { return n->mot->Detections(0).size(); }
};

// A node is weak at weight 72 and below, unless a link is fixed or a direct
// dependant weighs the same; incident dependants do not count.
TEST_F(AlertesCooc, NoeudFaible) {
  auto poids = [](SArbre* n, std::uint8_t p) {
    n->poids = p;
    return n;
  };
  struct Cas {
    SArbre* noeud;
    bool faible;
  };
  const Cas cas[] = {
      {poids(Noeud("mange", 151, 1, 1), 72), true},
      {poids(Noeud("mange", 151, 1, 1), 73), false},
      {poids(arbres_.Noeud(Lecture("mange", 151, 1, 1), {essai::Droite(poids(Noeud("pomme", 45, 2), 72), 81, kLienFige)}),
             72),
       false},
      {poids(arbres_.Noeud(Lecture("mange", 151, 1, 1), {essai::Droite(poids(Noeud("pomme", 45, 2), 72), 81)}), 72),
       false},
      {poids(arbres_.Noeud(Lecture("mange", 151, 1, 1), {essai::Droite(poids(Noeud("pomme", 45, 2), 128), 81)}), 72),
       true},
      {poids(arbres_.Noeud(Lecture("mange", 151, 1, 1), {essai::Droite(poids(Noeud("hélas", 18, 2), 72), 56)}), 72),
       true},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(Faible(cas[i].noeud), cas[i].faible) << "cas " << i;
  EXPECT_FALSE(DonneServicesCooc().estNoeudFaible(nullptr));
}

// A pleonasm goes on the related word; none at all when that word is an
// adverb modified on its left under a verb. Other types stay on the word.
TEST_F(AlertesCooc, MotMarqueDUnPleonasme) {
  SArbre* verbe = Noeud("monter", 151, 1, 1);
  SArbre* nom = Noeud("haut", 45, 2);
  Signale(112, verbe, nom);
  EXPECT_EQ(Alertes(verbe), 0u);
  EXPECT_EQ(Alertes(nom), 1u);

  SArbre* modifie = arbres_.Noeud(Lecture("haut", 18, 3), {essai::Gauche(Noeud("très", 18, 2), 20)});
  Signale(112, verbe, modifie);
  EXPECT_EQ(Alertes(verbe) + Alertes(modifie), 0u);

  SArbre* adverbe = Noeud("haut", 18, 2);
  Signale(112, verbe, adverbe);
  EXPECT_EQ(Alertes(adverbe), 1u);

  SArbre* autre = Noeud("haut", 45, 2);
  Signale(111, verbe, autre);
  EXPECT_EQ(Alertes(verbe), 1u);
  EXPECT_EQ(Alertes(autre), 0u);
}

}  // namespace
