// The text scored with one word replaced: the stretch as typed around the
// replacement, and no text when the word lies outside the stretch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "noeuds_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/preverifications_relations.h"
#include "analyse/sarbre.h"
#include "kdt/chaine.h"
#include "verbule/phrase.h"

namespace {

TEST(TexteAvecRemplacement, MotRemplaceDansLEtendue) {
  std::vector<JetonPhrase> jetons;
  for (const char* j : {"il", "a", "été", "voir"}) {
    JetonPhrase jeton;
    jeton.texte = kdt::ChaineN(j);
    jeton.nbBlancsApres = 1;
    jetons.push_back(jeton);
  }
  const PhraseImpl phrase(jetons);
  essai::Arbres arbres;
  SArbre* il = arbres.Feuille("il", 113, 0);
  SArbre* a = arbres.Feuille("a", 206, 1);
  SArbre* voir = arbres.Feuille("voir", 151, 3);
  struct Cas {
    int debut, fin;
    SArbre* remplace;
    const char* attendu;  // null: the word is outside the stretch
  } cas[] = {
      {0, 4, a, "il avait été voir"},
      {0, 2, il, "avait a"},  // at the start: the replacement comes first
      {2, 4, voir, "été avait"},  // at the end: nothing follows
      {1, 3, il, nullptr},              // starts before the stretch
      {0, 3, voir, nullptr},            // ends after it
  };
  for (const Cas& k : cas) {
    kdt::ChaineN t(u"inchangé");
    const bool ok = DonneTexteAvecRemplacement(phrase, k.debut, k.fin, k.remplace, kdt::ChaineN("avait"), &t);
    EXPECT_EQ(ok, k.attendu != nullptr) << k.debut << k.fin;
    EXPECT_EQ(t.PreteUTF8(), k.attendu ? std::string(k.attendu) : std::string("inchangé")) << k.debut << k.fin;
  }
}

// Without a language model every text scores 0: of equal scores the first
// candidate is kept; no candidate gives an empty text.
TEST(ChoisitMeilleureChaine, ScoresEgauxGardentLePremier) {
  essai::Arbres arbres;
  SArbre* a = arbres.Feuille("a", 206, 1);
  ContexteAnalyse c(nullptr, nullptr);
  EXPECT_EQ(a->ChoisitMeilleureChaine(&c, a, {kdt::ChaineN("avait"), kdt::ChaineN("eut")}).PreteUTF8(), "avait");
  EXPECT_TRUE(a->ChoisitMeilleureChaine(&c, a, {}).EstVide());
}

}  // namespace
