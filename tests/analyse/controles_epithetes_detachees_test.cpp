// The checks of a detached epithet before its verb and of an adjective's
// qualifying traits, on readings placed in a sentence.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"

namespace {

struct Phrase : essai::PhraseDeNoeuds {
  using PhraseDeNoeuds::PhraseDeNoeuds;
  SArbre* Noeud(std::uint16_t categorie, int position, std::vector<std::uint16_t> traits = {}, NoMotFixe fixe = 0) {
    return Feuille({.categorie = categorie, .position = position, .traits = traits, .fixe = fixe});
  }
};

TEST(EpithetesDetachees, AdjectifQualifiant) {
  // An adjective that needs a complement (traits 981, 982, 990) qualifies only
  // with it (relation 89 or 91); one of traits 983-986 never does.
  struct Cas {
    std::vector<std::uint16_t> traits;
    std::uint16_t complement;
    bool attendu;
  };
  for (const Cas& k : std::vector<Cas>{{{}, 0, true},
                                       {{981}, 0, false},
                                       {{990}, 89, true},
                                       {{982}, 91, true},
                                       {{984}, 0, false},
                                       {{986}, 89, false}}) {
    Phrase p({"prêt", "à", "partir", "il", "vient"});
    SArbre* a = p.Noeud(51, 0, k.traits);
    if (k.complement) a = p.Attache(a, p.Noeud(435, 1), k.complement, 51);
    EXPECT_EQ(EstAdjectifDeTraitsQualifiants(&p.contexte, a), k.attendu) << k.complement;
    EXPECT_EQ(EstAdjectifDeTraitsQualifiants(a), k.attendu) << k.complement;
  }
}

TEST(EpithetesDetachees, AdjectifSansComplementExclu) {
  Phrase p({"prêt", ",", "il", "vient"});
  SArbre* verbe = p.Noeud(151, 3);
  EXPECT_TRUE(p.contexte.EstEpitheteDetacheeExclue(verbe, p.Noeud(51, 0, {981}), false));
  // Set off by its comma, a bare adjective opening the sentence stands
  // detached; without the comma it is no clause of its own and is refused.
  SArbre* virgule = p.Noeud(51, 0);
  virgule->MetsTraitSyntaxique(20, true);
  EXPECT_FALSE(p.contexte.EstEpitheteDetacheeExclue(verbe, virgule, false));
  EXPECT_TRUE(p.contexte.EstEpitheteDetacheeExclue(verbe, p.Noeud(51, 0), false));
  // A bare «pire» never stands detached.
  EXPECT_TRUE(p.contexte.EstEpitheteDetacheeExclue(verbe, p.Noeud(51, 0, {}, 181), false));
}

TEST(EpithetesDetachees, DiscordanteDuSujet) {
  // «Calme, les enfants dorment.»: a detached word that also reads as an
  // imperative, set off by its comma, disagrees with the subject it precedes.
  struct Cas {
    const char* nom;
    std::uint8_t nombreSujet;
    bool imperatif, virgule, attendu;
  };
  for (const Cas& k : std::vector<Cas>{{"discordante", 2, true, true, true},
                                       {"accordée", 1, true, true, false},
                                       {"sans lecture de verbe", 2, false, true, false},
                                       {"sans virgule", 2, true, false, false}}) {
    Phrase p({"calme", ",", "les", "enfants", "dorment"});
    SArbre* a = p.Feuille({.categorie = 51, .position = 0, .genre = 3, .nombre = 1});
    if (k.imperatif) p.Feuille({.categorie = 151, .position = 0, .modes = 8, .temps = 1, .personnes = 2});
    if (k.virgule) p.Feuille({.categorie = 184, .position = 1});
    SArbre* sujet = p.Feuille({.categorie = 45, .position = 3, .genre = 3, .nombre = k.nombreSujet});
    EXPECT_EQ(a->EstVerbeEnAppositionVirgule(sujet), k.attendu) << k.nom;
  }
}

TEST(EpithetesDetachees, PoidsAvantLeVerbe) {
  // «désolé» before its verb weighs 85 %; any other adjective keeps its weight.
  Phrase p({"désolé", ",", "il", "part"});
  SArbre* verbe = p.Noeud(151, 3);
  p.contexte.ReinitialiseEtat();
  p.contexte.PenaliseEpitheteDetacheeAnteposee(verbe, p.Noeud(208, 0, {}, 1637));
  EXPECT_EQ(p.contexte.poids, 108);
  p.contexte.ReinitialiseEtat();
  p.contexte.PenaliseEpitheteDetacheeAnteposee(verbe, p.Noeud(51, 0));
  EXPECT_EQ(p.contexte.poids, 128);
}

}  // namespace
