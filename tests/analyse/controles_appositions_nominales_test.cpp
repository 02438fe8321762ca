// The refusals of a noun apposed to the noun before it and of the heads that
// take none, on two leaves placed in a sentence.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/arbres_test.h"
#include "analyse/controles_complements.h"
#include "constantes/table_mots_fixes.h"

namespace {

using essai::Lu;
using essai::PhraseDeRegles;

// «la voiture rouge»-like pairs: which heads refuse, and «demi» without the
// extended trait that names its apposed word.
TEST(TeteAppositionExclue, ParTete) {
  struct Cas {
    const char* nom;
    NoMotFixe fixe;
    std::vector<std::uint16_t> traits;
    int origine;
    std::vector<std::uint16_t> infosAppose;
    bool refuse;
  };
  const Cas cas[] = {
      {"plain head", 0, {}, 0, {}, false},
      {"head of trait 1119", 0, {1119}, 0, {}, true},
      {"«an»", MotFixeAn, {}, 0, {}, true},
      {"«°»", 10, {}, 0, {}, true},
      {"«temps» of origin 2", MotFixeTemps, {}, 2, {}, true},
      {"«temps» of origin 0", MotFixeTemps, {}, 0, {}, false},
      {"information 1733 after a plain head", 0, {}, 0, {1733}, true},
      {"information 1733 after «note»", MotFixeNote, {}, 0, {1733}, false},
      {"«demi» without its extended trait", MotFixeDemi, {}, 0, {}, true},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"tete", "appose", "."});
    SArbre* h =
        p.Feuille({.categorie = 45, .traits = k.traits, .fixe = k.fixe, .genre = 2, .nombre = 1, .origine = k.origine});
    SArbre* x = p.Feuille({.categorie = 45, .position = 1, .infos = k.infosAppose, .genre = 2, .nombre = 1});
    p.Prepare(562, h);
    EXPECT_EQ(EstTeteAppositionExclue(&p.contexte, h, x), k.refuse) << k.nom;
    EXPECT_EQ(p.contexte.poids, 128) << k.nom;
  }
}

// The apposed noun: words that never stand alone, a hyphenated compound taken
// as a fixed pairing, a noun that is not bare kept unless unlikely, and a
// bare noun kept only as an admitted noun-noun compound (clearing the flag).
TEST(AppositionNominaleRefusee, ParAppose) {
  struct Cas {
    const char* nom;
    NoMotFixe fixe;
    std::vector<std::uint16_t> traits;
    std::uint32_t morpho;
    const char* forme;
    bool nuNom, seul;
    bool refuse, figee, nuNomApres;
  };
  const Cas cas[] = {
      {"«couleur» alone", MotFixeCouleur, {}, 0, nullptr, false, false, true, false, false},
      {"«pendant» singular", MotFixePendantN, {}, 0, nullptr, false, false, true, false, false},
      {"hyphenated compound", 0, {}, 1u << 4, "porte-clé", true, true, false, true, true},
      {"noun not bare, likely", 0, {}, 0, nullptr, false, false, false, false, false},
      {"noun not bare, «pas»", MotFixePasN, {}, 0, nullptr, false, false, true, false, false},
      {"bare noun, no compound", 0, {}, 0, nullptr, true, true, true, false, true},
      {"bare noun, both of trait 3595", 0, {3595}, 0, nullptr, true, true, false, true, false},
  };
  for (const Cas& k : cas) {
    PhraseDeRegles p({"tete", "appose", "."});
    SArbre* h = p.Feuille({.categorie = 45, .traits = {3595}, .genre = 2, .nombre = 1});
    SArbre* x = p.Feuille({.categorie = 45,
                           .position = 1,
                           .traits = k.traits,
                           .fixe = k.fixe,
                           .genre = 1,
                           .nombre = 1,
                           .morpho = k.morpho,
                           .forme = k.forme});
    p.Prepare(562, h);
    bool nuNom = k.nuNom, figee = false;
    EXPECT_EQ(EstAppositionNominaleRefusee(&p.contexte, h, x, &nuNom, k.seul, &figee), k.refuse) << k.nom;
    if (!k.refuse) {
      EXPECT_EQ(figee, k.figee) << k.nom;
      EXPECT_EQ(nuNom, k.nuNomApres) << k.nom;
    }
  }
}

}  // namespace
