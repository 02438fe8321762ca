// A capital that the word's place, traits, case pattern or lexeme do not
// explain: «Marie» read as the verb «marier» inside a sentence.
#include <gtest/gtest.h>

#include "lectures_essai.h"

using essai::Lu;

namespace {

struct Cas {
  const char* nom;
  int position;
  typCateg categorie;
  const char* forme;         // the reading's form (its case as typed)
  std::uint8_t casseLexie;   // the lexeme's casing code
  std::uint8_t casse;        // the case pattern as typed
  std::uint16_t trait;       // 0: none
  bool deuxPoints;           // a colon stands right before it
  bool avecDeuxPoints;
  bool attendu;
};

TEST(MajusculeFautive, SelonLaPlaceLesTraitsEtLaLexie) {
  const Cas cas[] = {
      {"verbe capitalisé dans la phrase", 3, 151, "Marie", 1, 6, 0, false, false, true},
      {"en tête du segment", 0, 151, "Marie", 1, 6, 0, false, false, false},
      {"sans capitale", 3, 151, "marie", 1, 1, 0, false, false, false},
      {"tout en capitales", 3, 151, "MARIE", 1, 2, 0, false, false, false},
      {"trait de capitale admise", 3, 151, "Marie", 1, 6, 1318, false, false, false},
      {"lexie capitalisée (nom propre)", 3, 68, "Marie", 6, 6, 0, false, false, false},
      {"après deux-points, sans l'option", 3, 151, "Marie", 1, 6, 0, true, false, true},
      {"après deux-points, avec l'option", 3, 151, "Marie", 1, 6, 0, true, true, false},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"Pierre", "dit", ":", "Marie", "."});
    if (c.deuxPoints) l.Ajoute({.categorie = 185, .position = 2});
    Mot* m = l.Ajoute({.categorie = c.categorie,
                       .position = c.position,
                       .traits = c.trait ? std::vector<std::uint16_t>{c.trait} : std::vector<std::uint16_t>{},
                       .casse = c.casse,
                       .texte = c.forme,
                       .forme = "marie"});
    m->MetsForme(kdt::ChaineN(c.forme));
    m->DonneLexie()->MetsCodeCasseBas(c.casseLexie);
    EXPECT_EQ(m->EstMajusculeFautive(false, c.avecDeuxPoints), c.attendu) << c.nom;
  }
}

}  // namespace
