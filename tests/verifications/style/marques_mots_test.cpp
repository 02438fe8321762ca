// The word marks of a retained tree: content and function words get their
// bits while the marks are posed, and the words get their traits back after.
#include <gtest/gtest.h>

#include "analyse/analyseur.h"
#include "analyse/analyseur_test_commun.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verifications/style/style.h"

namespace {

using essai::ParseurEssai;
using essai::RegleEssai;

TEST(MarquesMots, PoseesPuisRendues) {
  ParseurEssai p({"le", "chat", "dort"}, {RegleEssai(45, 53, 122, false), RegleEssai(151, 45, 295, false)});
  Mot* le = p.Lecture("le", 53, 0, 1);
  Mot* chat = p.Lecture("chat", 45, 1, 2);
  Mot* dort = p.Lecture("dort", 151, 2, 3);
  ResultatAnalyseur* r = p.Analyse();
  ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
  SArbre* racine = r->DonneAnalyseRetenue()->arbre;
  const TraitsLexicaux avant[] = {le->DonneTraitsLexicaux(), chat->DonneTraitsLexicaux(), dort->DonneTraitsLexicaux()};
  {
    const MarquesMotsPosees marques = PoseMarquesMots(racine, p.contexte());
    // A content word: marked, not as a function word.
    for (const Mot* m : {chat, dort}) {
      for (const TraitsLexicaux& b : {kMasqueTrait10, kMasqueTrait11, kMasqueTrait62})
        EXPECT_TRUE(m->ATraitsLexicaux(b)) << m->DonneChaine().PreteUTF8();
      EXPECT_FALSE(m->ATraitsLexicaux(kMasqueTrait81)) << m->DonneChaine().PreteUTF8();
      EXPECT_FALSE(m->ATraitsLexicaux(kMasqueTrait82)) << m->DonneChaine().PreteUTF8();
    }
    // A determiner other than «le» or «un» (no fixed word here) is a function word.
    for (const TraitsLexicaux& b :
         {kMasqueTrait10, kMasqueTrait60, kMasqueTrait81, kMasqueTrait11, kMasqueTrait62, kMasqueTrait82})
      EXPECT_TRUE(le->ATraitsLexicaux(b));
  }
  EXPECT_EQ(le->DonneTraitsLexicaux(), avant[0]);
  EXPECT_EQ(chat->DonneTraitsLexicaux(), avant[1]);
  EXPECT_EQ(dort->DonneTraitsLexicaux(), avant[2]);
}

TEST(MarquesMots, MotDejaMarqueLaisse) {
  ParseurEssai p({"chat"}, {});
  Mot* chat = p.Lecture("chat", 45, 0, 1, 128, {9});
  ResultatAnalyseur* r = p.Analyse();
  ASSERT_NE(r->DonneAnalyseRetenue(), nullptr);
  const MarquesMotsPosees marques = PoseMarquesMots(r->DonneAnalyseRetenue()->arbre, p.contexte());
  EXPECT_FALSE(chat->ATraitsLexicaux(kMasqueTrait10));
  EXPECT_FALSE(chat->ATraitsLexicaux(kMasqueTrait11));
}

}  // namespace
