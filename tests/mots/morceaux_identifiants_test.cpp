// Pieces of identifiers in running text: a dash glues a word to a command or
// file name, but not a verb to the pronouns put after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mots/morceaux_identifiants.h"

namespace {

struct Cas {
  const char* texte;
  const char* morceau;  // the span looked at: its first occurrence in the text
  bool attendu;
};

// Each case's answer, for the span of its first occurrence.
void Verifie(const std::vector<Cas>& cas, bool (*teste)(const kdt::ChaineN&, int, int)) {
  for (const Cas& c : cas) {
    const kdt::ChaineN texte(c.texte);
    const std::u16string t = texte.U16();
    const std::u16string m = kdt::ChaineN(c.morceau).U16();
    const auto debut = t.find(m);
    ASSERT_NE(debut, std::u16string::npos) << c.texte;
    EXPECT_EQ(teste(texte, static_cast<int>(debut), static_cast<int>(debut + m.size())), c.attendu)
        << c.texte << " / " << c.morceau;
  }
}

TEST(MorceauxIdentifiants, TraitDUnionDIdentifiantMaisPasDeClitique) {
  const std::vector<Cas> cas = {
      {"Les habitués d'apt-get sont nombreux.", "apt", true},
      {"Les habitués d'apt-get sont nombreux.", "-get", true},
      {"Le paquet pptp-linux est simple.", "pptp", true},
      {"Lancez debian-installer.", "-installer", true},
      // A piece that looks like a pronoun but goes on like a file name.
      {"Lisez le fichier notes-le.txt ici.", "notes", true},
      {"Où as-tu mis la clé ?", "as", false},
      {"Où as-tu mis la clé ?", "-tu", false},
      {"Où a-t-il mis la clé ?", "a", false},
      {"Où a-t-il mis la clé ?", "a-t", false},
      {"Dis-le-moi.", "-le", false},
      // Glued to a manual section, not to a parenthesis or a number.
      {"Voir col(1) ici.", "col", true},
      {"Voir printf(3p) ici.", "printf", true},
      {"Voir col(a) ici.", "col", false},
      {"Voir col (1) ici.", "col", false},
      {"Voir col(12345) ici.", "col", false},
      {"Avez-vous fini.", "-vous", false},
  };
  Verifie(cas, EstMorceauDIdentifiant);
}

TEST(MorceauxIdentifiants, NomAMajusculeInterne) {
  const std::vector<Cas> cas = {
      {"J'ai un iPhone.", "iPhone", true},
      {"Il vend sur eBay.", "eBay", true},
      {"Il utilise macOS.", "macOS", true},
      // An apostrophe left out, a word in capitals or with its initial, a short word.
      {"Je vais à lEurope.", "lEurope", false},
      {"Il dit quIl part.", "quIl", false},
      {"Il lit Le Monde.", "Monde", false},
      {"Le sigle ONU.", "ONU", false},
      {"Il a dit oK.", "oK", false},
  };
  Verifie(cas, EstNomAMajusculeInterne);
}

}  // namespace
