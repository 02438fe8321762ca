// The verb side of a detached epithet: the refusals of the verbal head and
// of the participle head, and the verbs that take the epithet as something
// else, on readings placed in a sentence.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_epithetes_detachees_verbe.h"

namespace {

using essai::PhraseDeRegles;

TEST(EpithetesDetacheesVerbe, RefusDuVerbe) {
  // «Il est venu seul.»: the verb «venu» and an epithet after it.
  struct Cas {
    const char* nom;
    std::uint16_t categorie;
    NoMotFixe fixe;
    std::vector<std::uint16_t> traitsVerbe;
    bool refuse;
  };
  const Cas cas[] = {
      {"«seul»", 51, 223, {}, false},
      {"«possible»", 51, MotFixePossible, {}, true},
      {"«dire»", 208, MotFixeDire, {}, true},
      {"catégorie 74", 74, 0, {}, true},
      {"«cher» après un verbe de trait 2153", 51, MotFixeCher, {2153}, true},
      {"«cher» après un autre verbe", 51, MotFixeCher, {}, false},
      {"adjectif qui attend son complément", 51, 0, {}, true},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"il", "est", "venu", "x", "."});
    SArbre* verbe = p.Noeud(208, 2, k.traitsVerbe);
    std::vector<std::uint16_t> traits;
    if (k.nom[0] == 'a') traits = {981};
    SArbre* epithete = p.Noeud(k.categorie, 3, traits, k.fixe);
    EXPECT_EQ(p.contexte.RefuseEpitheteDetachee(verbe, epithete, false), k.refuse) << k.nom;
  }
}

TEST(EpithetesDetacheesVerbe, ParticipeEtGroupe351) {
  PhraseDeRegles p({"il", "est", "venu", "seul", "."});
  SArbre* verbe = p.Noeud(208, 2);
  // A participle epithet of node category 269 is admitted at once, even «dire».
  SArbre* participe = p.Noeud(208, 3, {}, MotFixeDire);
  participe->MetsCategorie(269);
  EXPECT_FALSE(p.contexte.RefuseEpitheteDetachee(verbe, participe, true));
  // A group of category 351 needs a head of syntactic trait 1 and an
  // adjective under relation 50.
  SArbre* groupe = p.Noeud(45, 3);
  groupe->MetsCategorie(351);
  EXPECT_TRUE(p.contexte.RefuseEpitheteDetachee(verbe, groupe, true));
  verbe->MetsTraitSyntaxique(1, true);
  EXPECT_TRUE(p.contexte.RefuseEpitheteDetachee(verbe, groupe, true));
}

TEST(EpithetesDetacheesVerbe, TeteParticipe) {
  // A participle head refuses an epithet no punctuation sets off, but «seul».
  PhraseDeRegles p({"venu", "seul", "."});
  SArbre* participe = p.Noeud(205, 0);
  EXPECT_FALSE(p.contexte.RefuseEpitheteDetacheeDeParticipe(participe, p.Noeud(51, 1, {}, MotFixeSeulAdj)));
  EXPECT_TRUE(p.contexte.RefuseEpitheteDetacheeDeParticipe(participe, p.Noeud(51, 1)));
  SArbre* entreVirgules = p.Noeud(51, 1);
  entreVirgules->MetsTraitSyntaxique(20, true);
  entreVirgules->MetsTraitSyntaxique(21, true);
  EXPECT_FALSE(p.contexte.RefuseEpitheteDetacheeDeParticipe(participe, entreVirgules));
  // Syntactic trait 4 or 8 on the participle refuses every epithet.
  participe->MetsTraitSyntaxique(4, true);
  EXPECT_TRUE(p.contexte.RefuseEpitheteDetacheeDeParticipe(participe, p.Noeud(51, 1, {}, MotFixeSeulAdj)));
}

TEST(EpithetesDetacheesVerbe, FormeRepetee) {
  // An adjective that repeats the verb's form right after it is refused.
  PhraseDeRegles p({"il", "part", "part", "."});
  SArbre* verbe = p.Noeud(151, 1);
  EXPECT_TRUE(p.contexte.RefuseEpitheteDetachee(verbe, p.Noeud(51, 2), true));
  PhraseDeRegles q({"il", "part", "seul", "."});
  EXPECT_FALSE(q.contexte.RefuseEpitheteDetachee(q.Noeud(151, 1), q.Noeud(51, 2), true));
}

TEST(EpithetesDetacheesVerbe, VerbesQuiPrennentLEpithetePourAutreChose) {
  struct Cas {
    const char* nom;
    NoMotFixe verbe;
    std::uint16_t categorie;
    NoMotFixe epithete;
    bool refuse;
  };
  const Cas cas[] = {
      {"«vouloir»", MotFixeVouloir, 51, 0, true},
      {"«voir»", MotFixeVoir, 51, 0, true},
      {"«faire» comme épithète", 0, 208, MotFixeFaireV, true},
      {"«aller» et un participe", MotFixeAller, 208, 0, true},
      {"«aller» et un adjectif", MotFixeAller, 51, 0, false},
      {"«avoir» et «croire»", MotFixeAvoir, 208, MotFixeCroire, true},
      {"«partir» seul", MotFixePartir, 51, 223, false},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"il", "v", "x", "."});
    SArbre* verbe = p.Noeud(151, 1, {}, k.verbe);
    EXPECT_EQ(p.contexte.EstVerbeSansEpitheteDetachee(verbe, p.Noeud(k.categorie, 2, {}, k.epithete)), k.refuse)
        << k.nom;
  }
}

TEST(EpithetesDetacheesVerbe, PetitsMots) {
  PhraseDeRegles p({"de plus", "là", "le", "plus", "."});
  EXPECT_TRUE(EstIncidentOuDePlus(p.Noeud(35, 0, {}, 328)));
  EXPECT_FALSE(EstIncidentOuDePlus(p.Noeud(35, 0)));
  EXPECT_FALSE(EstIncidentOuDePlus(nullptr));
  EXPECT_TRUE(p.Noeud(53, 2, {1066})->EstLaOuArticleDefini());
  EXPECT_FALSE(p.Noeud(53, 2)->EstLaOuArticleDefini());
  EXPECT_TRUE(p.Noeud(148, 2)->EstLaOuArticleDefini());
  EXPECT_FALSE(p.Feuille({.categorie = 148, .position = 2, .morpho = 1u << 2})->EstLaOuArticleDefini());
}

}  // namespace
