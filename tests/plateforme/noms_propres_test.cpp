// Presumed proper nouns in typed text and the potential proper nouns of a
// phrase.
#include <gtest/gtest.h>

#include <string>

#include "verbule/noms_propres.h"
#include "verbule/phrase.h"

namespace {

std::u16string U(const char* utf8) { return kdt::Utf8VersUtf16(utf8); }

int Bouffe(const char* texte, std::size_t limite = 1000) { return BouffeNPPresumay(U(texte), limite); }

TEST(NomsPropres, LongueurDuNomPresume) {
  struct Cas {
    const char* texte;
    const char* nom;  // the text eaten
  };
  for (const Cas& c : {
           Cas{"Zorglub mange", "Zorglub"},
           Cas{"Jean Dupont arrive", "Jean Dupont"},
           Cas{"Bois-Joli Carrefour, enfin", "Bois-Joli Carrefour"},
           Cas{"Jean\u00A0Dupont", "Jean\u00A0Dupont"},
           Cas{"Jean\u2011Pierre", "Jean\u2011Pierre"},
           Cas{"NASA et ONU", "NASA"},
           Cas{"Élodie", "Élodie"},
           Cas{"Saint-Jean-de-Luz est loin", "Saint-Jean-de-Luz"},
           Cas{"Villeneuve-d’Ascq", "Villeneuve-d’Ascq"},
           Cas{"O’Neill chante", "O’Neill"},
           Cas{"Jean  Dupont", "Jean"},         // two blanks part the words
           Cas{"Jean-", "Jean"},                // never ends on a joiner
           Cas{"Saint-Jean-de", "Saint-Jean"},  // nor on a particle
           Cas{"Paris de France", "Paris"},     // particles stand between hyphens only
           Cas{"Jean dupont", "Jean"},
           Cas{"Lorsqu’il vient", ""},  // an elided word
           Cas{"A380 décolle", ""},     // a letter glued to digits
           Cas{"Dupont2", ""},
           Cas{"jean Dupont", ""},
           Cas{"iPhone", ""},
           Cas{"", ""},
       }) {
    EXPECT_EQ(Bouffe(c.texte), static_cast<int>(U(c.nom).size())) << c.texte;
  }
  // Nothing is read past the limit (a token end: the word ends there).
  EXPECT_EQ(Bouffe("Jean Dupont", 4), 4);
  EXPECT_EQ(Bouffe("Jean Dupont", 5), 4);
  EXPECT_EQ(Bouffe("Jean Dupont", 0), 0);
}

TEST(NomsPropres, DebutPossibleDUnNom) {
  for (const char* oui : {"Zorglub", "iPhone 12", "eBay", "A380", "NASA", "X"})
    EXPECT_TRUE(ChainePeutEtreUnNP(U(oui), 100)) << oui;
  for (const char* non : {"zorglub", "2024", "-Jean", "€", ""}) EXPECT_FALSE(ChainePeutEtreUnNP(U(non), 100)) << non;
  // Only the text within the limit counts.
  EXPECT_FALSE(ChainePeutEtreUnNP(U("iphonE"), 5));
}

TEST(NomsPropres, NomsPotentielsDeLaPhrase) {
  const std::u16string t = U("Hier, l’iPhone X et l’iPhone de Jean-Pierre Martin plaisaient à Saint-Jean-de-Luz.");
  const std::vector<NPPotentiel> noms = ListeNPsPotentiels(t);
  std::vector<std::string> textes;
  for (const NPPotentiel& n : noms)
    textes.push_back(
        kdt::Utf16VersUtf8(std::u16string_view(t).substr(n.front().first, n.back().second - n.front().first)));
  EXPECT_EQ(textes,
            (std::vector<std::string>{"Hier", "iPhone X", "iPhone", "Jean-Pierre Martin", "Saint-Jean-de-Luz"}));
  // The particle is not one of the words.
  EXPECT_EQ(noms.back().size(), 3u);

  const auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(t));
  struct Cas {
    const char* texte;
    int occurrences;
  };
  for (const Cas& c : {Cas{"iPhone", 2}, Cas{"iPhone X", 1}, Cas{"X", 1}, Cas{"Pierre Martin", 1}, Cas{"Jean", 2},
                       Cas{"de", 0}, Cas{"iPho", 0}, Cas{"Jean-", 0}, Cas{"plaisaient", 0}, Cas{"", 0}}) {
    EXPECT_EQ(phrase->FrequenceChaineDansNPsPotentiels(kdt::ChaineN(c.texte)), c.occurrences) << c.texte;
  }
  // A capped count stops there.
  EXPECT_EQ(phrase->FrequenceChaineDansNPsPotentiels(kdt::ChaineN("iPhone"), 1), 1);
  EXPECT_EQ(phrase->FrequenceChaineDansNPsPotentiels(kdt::ChaineN("iPhone"), 3), 2);
  EXPECT_EQ(phrase->LongueurMaxNPsPotentiels(), U("Jean-Pierre Martin").size());
  // Words that start one another.
  const auto emboites = PhraseImpl::Jetonise(kdt::ChaineN("Jean, Jeanne et Jeannot Lebrun virent Jeanne."));
  for (const Cas& c : {Cas{"Jean", 1}, Cas{"Jeanne", 2}, Cas{"Jeannot", 1}, Cas{"Jeannot Lebrun", 1}, Cas{"Jeann", 0},
                       Cas{"Jeanne et", 0}, Cas{"J", 0}}) {
    EXPECT_EQ(emboites->FrequenceChaineDansNPsPotentiels(kdt::ChaineN(c.texte)), c.occurrences) << c.texte;
  }
  // The bound on longer texts: a text that occurs nowhere may still start
  // longer ones («iPho», «Jean-», «Jeann»), a text past the longest name
  // starts none, and the bound is capped like the count.
  struct Borne {
    const PhraseImpl* phrase;
    const char* texte;
    int plafond, suites;
  };
  for (const Borne& c : {Borne{phrase.get(), "iPho", 5, 2}, Borne{phrase.get(), "iPhone X", 5, 1},
                         Borne{phrase.get(), "Jean-", 5, 2}, Borne{phrase.get(), "plaisaient", 5, 0},
                         Borne{phrase.get(), "Jean-Pierre Martin plaisaient", 5, 0}, Borne{phrase.get(), "iPho", 1, 1},
                         Borne{emboites.get(), "Jeann", 5, 3}, Borne{emboites.get(), "Jeanne et", 5, 1},
                         Borne{emboites.get(), "J", 2, 2}}) {
    int suites = -1;
    c.phrase->FrequenceChaineDansNPsPotentiels(kdt::ChaineN(c.texte), c.plafond, &suites);
    EXPECT_EQ(suites, c.suites) << c.texte;
  }
  EXPECT_EQ(PhraseImpl().FrequenceChaineDansNPsPotentiels(kdt::ChaineN("Jean")), 0);
  EXPECT_EQ(PhraseImpl().LongueurMaxNPsPotentiels(), 0u);
}

}  // namespace
