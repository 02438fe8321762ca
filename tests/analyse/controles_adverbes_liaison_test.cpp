// The linking adverb that introduces a clause after a verb, on readings
// placed in a sentence.
#include <gtest/gtest.h>

#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "../mots/lectures_essai.h"
#include "noeuds_test.h"

namespace {

using essai::Droite;

// Only a linking adverb (trait 1053 or 1010) alone, not «bon», not the start
// of the sentence, with no conjunction reading at its place, introduces a
// clause after a verb.
TEST(AdverbesDeLiaison, Isole) {
  struct Cas {
    const char* nom;
    int position;
    std::vector<std::uint16_t> traits;
    NoMotFixe fixe;
    std::uint16_t autreLecture;  // category of another reading at its place (0: none)
    bool dependant;
    bool admis;
  };
  const Cas cas[] = {
      {"trait 1053", 2, {1053}, 0, 0, false, true},
      {"trait 1010", 2, {1010}, 0, 0, false, true},
      {"no linking trait", 2, {}, 0, 0, false, false},
      {"at the start", 0, {1053}, 0, 0, false, false},
      {"«bon»", 2, {1053}, MotFixeBonAdv, 0, false, false},
      {"with a dependant", 2, {1053}, 0, 0, true, false},
      {"also a conjunction 174", 2, {1053}, 0, 174, false, false},
      {"also a conjunction 156", 2, {1053}, 0, 156, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    essai::Lectures l({"il", "part", "alors", "vite", "e", "f"});
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}));
    Mot* mot = l.Ajoute({.categorie = 35, .position = k.position, .traits = k.traits, .fixe = k.fixe});
    if (k.autreLecture) l.Ajoute({.categorie = k.autreLecture, .position = k.position});
    SArbre* adverbe =
        k.dependant ? l.Noeud(mot, {Droite(l.Noeud(l.Ajoute({.categorie = 35, .position = 3})), 20)}) : l.Noeud(mot);
    adverbe->MetsCategorie(35);
    EXPECT_EQ(EstAdverbeTrait1053Isole(verbe, adverbe), k.admis);
  }
}

}  // namespace
