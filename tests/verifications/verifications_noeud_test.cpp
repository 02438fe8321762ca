// The per-node drivers of the evaluation of a complete tree: features
// settled from the words that agree, the exclusion of marked words,
// repeated members of an enumeration and the personal alerts.
#include <gtest/gtest.h>

#include <memory>

#include "../analyse/fixture_noeuds_test.h"
#include "analyse/coordonnant.h"
#include "analyse/evaluation.h"
#include "verbule/alertes_perso.h"
#include "verbule/contexte_perso.h"
#include "verifications/verifications.h"

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

namespace {

void Visite(SArbre* racine, ContexteAnalyse* c, RappelVisite rappel, bool complet = true) {
  Maman m{nullptr, racine, 0, 0, 0};
  racine->VisiteNoeuds(&m, complet, rappel, c);
}

// «det nom adj»: the noun heads its determiner and its epithet; each value
// is gender then number (1 m./sing., 2 f./pl., 3 either).
TEST(FixeTraitsDuNoeud, GenreEtNombreSelonLesMotsQuiSAccordent) {
  struct Cas {
    const char* jetons[3];
    std::uint8_t det[2], nom[2], adj[2];
    std::uint8_t nomAttendu[2], adjAttendu[2], detAttendu[2];
  };
  const Cas cas[] = {
      // «souris» takes its number from «la», the epithet from the noun.
      {{"la", "souris", "blanche"}, {2, 1}, {2, 3}, {2, 3}, {2, 1}, {2, 1}, {2, 1}},
      // The epithet tells the gender of an epicene noun and of «les».
      {{"les", "élèves", "attentives"}, {3, 2}, {3, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}},
      // Words that clash settle nothing.
      {{"le", "élève", "attentive"}, {1, 1}, {3, 1}, {2, 1}, {3, 1}, {2, 1}, {1, 1}},
  };
  for (const Cas& k : cas) {
    Lectures l({k.jetons[0], k.jetons[1], k.jetons[2]});
    ContexteAnalyse c(nullptr, nullptr);
    SArbre* det = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 0, .genre = k.det[0], .nombre = k.det[1]}));
    SArbre* adj = l.Noeud(l.Ajoute(Lu{.categorie = 51, .position = 2, .genre = k.adj[0], .nombre = k.adj[1]}));
    SArbre* nom = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = k.nom[0], .nombre = k.nom[1]}),
                          {Gauche(det, 122), Droite(adj, 150)});
    Visite(nom, &c, FixeTraitsDuNoeud);
    EXPECT_EQ(nom->DonneGenreLex(), k.nomAttendu[0]) << k.jetons[1];
    EXPECT_EQ(nom->DonneNombreLex(), k.nomAttendu[1]) << k.jetons[1];
    EXPECT_EQ(adj->DonneGenreLex(), k.adjAttendu[0]) << k.jetons[2];
    EXPECT_EQ(adj->DonneNombreLex(), k.adjAttendu[1]) << k.jetons[2];
    EXPECT_EQ(det->DonneGenreLex(), k.detAttendu[0]) << k.jetons[0];
    EXPECT_EQ(det->DonneNombreLex(), k.detAttendu[1]) << k.jetons[0];
  }
}

// The subject pronouns take their person, «je» and «tu» the singular.
TEST(FixeTraitsDuNoeud, PersonneDesPronomsSujets) {
  struct Cas {
    const char* forme;
    NoMotFixe fixe;
    std::uint8_t personne, nombre;
  } cas[] = {{"je", MotFixeJe, 1, 1}, {"tu", MotFixeTu, 2, 1}, {"nous", MotFixeNousPronPers1397, 1, 2}};
  for (const Cas& k : cas) {
    Lectures l({k.forme});
    ContexteAnalyse c(nullptr, nullptr);
    SArbre* p = l.Noeud(l.Ajoute(Lu{.categorie = 113,
                                    .position = 0,
                                    .fixe = k.fixe,
                                    .genre = 3,
                                    .nombre = static_cast<std::uint8_t>(k.fixe == MotFixeNousPronPers1397 ? 2 : 3),
                                    .personnes = 4}));
    Visite(p, &c, FixeTraitsDuNoeud);
    EXPECT_EQ(p->DonnePersonne(), k.personne) << k.forme;
    EXPECT_EQ(p->DonneNombreLex(), k.nombre) << k.forme;
  }
}

TEST(FixeTraitsDuNoeud, MotMarqueOuNoeudDeTrait53Exclus) {
  Lectures l({"la", "souris"});
  ContexteAnalyse c(nullptr, nullptr);
  SArbre* det = l.Noeud(l.Ajoute(Lu{.categorie = 53, .position = 0, .genre = 2, .nombre = 1}));
  SArbre* nom = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = 1, .genre = 2, .nombre = 3}), {Gauche(det, 122)});
  nom->mot->MetsTraitLexical34();
  Visite(nom, &c, FixeTraitsDuNoeud);
  EXPECT_EQ(nom->DonneNombreLex(), 3);
  nom->mot->MetsTraitLexical34(false);
  nom->MetsTraitSyntaxique(53, true);
  Visite(nom, &c, FixeTraitsDuNoeud);
  EXPECT_EQ(nom->DonneNombreLex(), 3);
  nom->MetsTraitSyntaxique(53, false);
  Visite(nom, &c, FixeTraitsDuNoeud);
  EXPECT_EQ(nom->DonneNombreLex(), 1);
}

// «pommes, poires, pommes»: the third member repeats a non-final record;
// «pommes, pommes» only repeats the last one and raises nothing.
TEST(VerifieMembreDEnumeration, DoublonDansUneListe) {
  Lectures l({"pommes", "poires", "pommes", "pommes"});
  ContexteAnalyse c(nullptr, nullptr);
  SArbre* m[4];
  for (int i = 0; i < 4; ++i) m[i] = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = i}));
  ListeMembresEnumeration liste;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(VerifieMembreDEnumeration(m[i], &liste));
  EXPECT_EQ(liste.nb, 3);
  EXPECT_TRUE(m[0]->mot->Detections(1).empty());
  EXPECT_TRUE(m[1]->mot->Detections(1).empty());
  EXPECT_EQ(m[2]->mot->Detections(1).size(), 1u);
  ListeMembresEnumeration deux;
  VerifieMembreDEnumeration(m[2], &deux);
  VerifieMembreDEnumeration(m[3], &deux);
  EXPECT_EQ(deux.nb, 1);
  EXPECT_TRUE(m[3]->mot->Detections(1).empty());
  // A verb is never compared.
  Lectures v({"dort", "dort", "dort"});
  ListeMembresEnumeration verbes;
  for (int i = 0; i < 3; ++i)
    VerifieMembreDEnumeration(v.Noeud(v.Ajoute(Lu{.categorie = 151, .position = i})), &verbes);
  EXPECT_EQ(verbes.nb, 0);
}

// The personal alerts of a sentence: a trigger found in the text is raised
// on the words that cover it, with the replacement spread over those words.
TEST(AlertesPerso, DeclencheursDuTexteSurLesMots) {
  ContextePerso perso;
  perso.DonneAlertesPerso()->Ajoute(std::make_shared<AlertePerso>(
      1, kdt::ChaineN("<p>Pléonasme</p>"), kdt::ChaineN("monter en haut"), false, kdt::ChaineN("monter")));
  perso.DonneAlertesPerso()->Ajoute(
      std::make_shared<AlertePerso>(1, kdt::ChaineN("m"), kdt::ChaineN("Paris"), false, kdt::ChaineN("Paris")));
  Lectures l({"Il", "va", "monter", "en", "haut", "à", "Paris"}, &perso, true);
  ContexteAnalyse c(&perso, nullptr);
  SArbre* n[7];
  const char* textes[7] = {"Il", "va", "monter", "en", "haut", "à", "Paris"};
  for (int i = 0; i < 7; ++i) n[i] = l.Noeud(l.Ajoute(Lu{.categorie = 45, .position = i, .texte = textes[i]}));
  SArbre* haut = l.Noeud(n[4]->mot, {Gauche(n[3], 41)});
  SArbre* monter = l.Noeud(n[2]->mot, {Droite(haut, 40)});
  SArbre* racine = l.Noeud(n[1]->mot, {Gauche(n[0], 295), Droite(monter, 81), Droite(n[6], 40)});
  racine->AppliqueAlertesPersoDeLaPhrase(&c);
  const auto& d = n[2]->mot->Detections(1);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]->premierMot, n[2]->mot);
  EXPECT_EQ(d[0]->dernierMot, n[4]->mot);
  // «Paris» already reads as its replacement: nothing.
  EXPECT_TRUE(n[6]->mot->Detections(1).empty());
}

}  // namespace
