// The framework's store of personal alerts and its two searches.
#include <gtest/gtest.h>

#include <memory>

#include "verbule/alertes_perso.h"
#include "verbule/contexte_perso.h"

namespace {

std::shared_ptr<AlertePerso> SurTexte(const char* declencheur, const char* suggestion = "", int sorte = 1) {
  return std::make_shared<AlertePerso>(sorte, kdt::ChaineN("message"), kdt::ChaineN(declencheur), false,
                                       kdt::ChaineN(suggestion));
}

TEST(AlertesPerso, RechercheDansUnTexte) {
  AlertesPerso a;
  a.Ajoute(SurTexte("au jour d'aujourd'hui", "aujourd'hui"));
  a.Ajoute(SurTexte("chat"));
  a.Ajoute(SurTexte("bar", "", 2));
  struct Cas {
    const char* texte;
    int sorte;
    int nb;
    int position;  // of the first match
  };
  const Cas cas[] = {
      {"Au jour d'aujourd'hui, il pleut.", 0, 1, 0},  // case ignored, the replacement kept
      {"Le chat et le chaton.", 0, 1, 3},             // not inside «chaton»
      {"Un chat, deux chats, un chat.", 0, 2, 3},     // every occurrence, in order
      {"Le bar et le chat.", 2, 1, 3},                // only the asked kind
      {"", 0, 0, 0},
  };
  for (const Cas& c : cas) {
    const auto r = a.DonneAlertesPourTexte(kdt::ChaineN(c.texte), 1, c.sorte);
    ASSERT_EQ(static_cast<int>(r.size()), c.nb) << c.texte;
    if (c.nb) {
      EXPECT_EQ(r[0].position, c.position) << c.texte;
    }
  }
  const auto r = a.DonneAlertesPourTexte(kdt::ChaineN("Au jour d'aujourd'hui"), 1, 0);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].longueur, 21);
  EXPECT_EQ(r[0].remplacement, kdt::ChaineN("aujourd'hui"));
  // Another language finds nothing.
  EXPECT_TRUE(a.DonneAlertesPourTexte(kdt::ChaineN("Le chat"), 2, 0).empty());
}

TEST(AlertesPerso, AlertesDUnMotEtContexte) {
  AlertesPerso a;
  a.Ajoute(std::make_shared<AlertePerso>(2, kdt::ChaineN("m"), kdt::ChaineN("Pallier"), true));
  a.Ajoute(SurTexte("pallier"));
  EXPECT_EQ(a.DonneAlertesPourMot(kdt::ChaineN("pallier")).size(), 1u);  // the word trigger only
  EXPECT_TRUE(a.DonneAlertesPourMot(kdt::ChaineN("palier")).empty());
  // A text search ignores word triggers.
  EXPECT_EQ(a.DonneAlertesPourTexte(kdt::ChaineN("pallier"), 1, 0).size(), 1u);
  ContextePerso contexte;
  ASSERT_NE(contexte.DonneAlertesPerso(), nullptr);
  EXPECT_TRUE(contexte.DonneAlertesPerso()->EstVide());
}

}  // namespace
