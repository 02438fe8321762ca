// Quoted speech on the parse of real sentences: a quoted clause parses in
// the first pass whether its verb opens it («« Viens ici ! »») or a word
// before the verb does («« Je reviens demain. »», «« Où vas-tu ? »»); the
// closing quotation mark hangs from the final sign (relation 174) and the
// opening one from the clause's first word (relation 173).
#include <gtest/gtest.h>

#include "analyse/racines_phrases_test.h"
#include "analyse/sarbre.h"

namespace {

using essai::Lien;
using essai::TexteDe;
using essai::TrouveLien;

class ParolesRapporteesPhrases : public essai::RacinesPhrases {};

TEST_F(ParolesRapporteesPhrases, ProposeEntreGuillemetsDesLaPremierePasse) {
  struct Cas {
    const char* phrase;
    const char* premier;  // the quoted clause's first word
    const char* signe;    // its final sign
  };
  const Cas cas[] = {
      {"« Je reviens demain. »", "Je", "."},
      {"« Pierre revient demain. »", "Pierre", "."},
      {"« Où vas-tu ? »", "Où", "?"},
      {"Il m'a dit : « Je reviens demain. »", "Je", "."},
      {"« Où vas-tu ? » demanda-t-elle.", "Où", "?"},
      {"« Je reviens demain ! » cria-t-il.", "Je", "!"},
      {"« Viens ici ! » cria-t-il.", "Viens", "!"},
  };
  for (const Cas& k : cas) {
    int etape = -1;
    SurRacine(
        k.phrase,
        [&k](SArbre* racine) {
          const Lien fermant = TrouveLien(racine, "»");
          EXPECT_EQ(fermant.relation, 174) << k.phrase;
          EXPECT_EQ(TexteDe(fermant.tete), k.signe) << k.phrase;
          const Lien ouvrant = TrouveLien(racine, "«");
          EXPECT_EQ(ouvrant.relation, 173) << k.phrase;
          EXPECT_EQ(TexteDe(ouvrant.tete), k.premier) << k.phrase;
        },
        &etape);
    EXPECT_EQ(etape, 0) << k.phrase;
  }
}

}  // namespace
