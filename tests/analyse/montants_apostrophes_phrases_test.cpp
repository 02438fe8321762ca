// Two everyday constructions, on the parse of real sentences: the unit an
// amount pays for («9,99 € le kilo», «600 € le mois») hangs from the
// amount as a distributive complement, and a noun of affection addresses
// the person («Viens ici, mon amour.»).
#include <gtest/gtest.h>

#include <initializer_list>

#include "analyse/racines_phrases_test.h"
#include "analyse/sarbre.h"

namespace {

using essai::Lien;
using essai::TexteDe;
using essai::TrouveLien;

class MontantsApostrophesPhrases : public essai::RacinesPhrases {
 protected:
  struct PhraseMot {
    const char* phrase;
    const char* mot;
  };
  // The relation under which the word hangs in each sentence's parse.
  template <typename Verifie>
  void SurChaque(std::initializer_list<PhraseMot> cas, Verifie verifie) {
    for (const PhraseMot& k : cas)
      SurRacine(k.phrase, [&](SArbre* racine) { verifie(TrouveLien(racine, k.mot).relation, k.phrase); });
  }
};

TEST_F(MontantsApostrophesPhrases, UniteApresUnMontant) {
  struct Cas {
    const char* phrase;
    const char* unite;
    const char* montant;  // the word of the amount the unit hangs from
  };
  const Cas cas[] = {
      {"Les cerises coûtent 9,99 € le kilo.", "kilo", "9,99"},
      {"La location coûte 600 € le mois.", "mois", "600"},
      {"Le loyer est de 600 € le mois.", "mois", "600"},
  };
  for (const Cas& k : cas) {
    SurRacine(k.phrase, [&k](SArbre* racine) {
      const Lien l = TrouveLien(racine, k.unite);
      EXPECT_EQ(l.relation, 78) << k.phrase;
      EXPECT_EQ(TexteDe(l.tete), k.montant) << k.phrase;
    });
  }
}

// After a currency noun the amount is the noun: its number hangs as an
// amount, and the unit is a noun group set beside it, not the adverb «moins».
TEST_F(MontantsApostrophesPhrases, UniteApresUnNomDeMonnaie) {
  struct Cas {
    const char* phrase;
    const char* unite;
    const char* nom;  // the currency noun the unit is set beside
  };
  const Cas cas[] = {{"Il paie 600 euros le mois.", "mois", "euros"},
                     {"Ça coûte deux dollars le kilo.", "kilo", "dollars"}};
  for (const Cas& k : cas) {
    SurRacine(k.phrase, [&k](SArbre* racine) {
      const Lien l = TrouveLien(racine, k.unite);
      EXPECT_EQ(l.relation, 40) << k.phrase;
      EXPECT_EQ(TexteDe(l.tete), k.nom) << k.phrase;
      EXPECT_EQ(TrouveLien(racine, "600").relation + TrouveLien(racine, "deux").relation, 199) << k.phrase;
    });
  }
}

// A time group that goes on («le mois dernier», «le lendemain matin»), or
// a noun after a bare number, is no unit of the amount.
TEST_F(MontantsApostrophesPhrases, PasDUniteSansMontantOuGroupeQuiContinue) {
  SurChaque({{"Il a prêté 100 € le mois dernier.", "mois"},
             {"Il a payé 100 € le lendemain matin.", "lendemain"},
             {"Il a compté 100 le lendemain.", "lendemain"}},
            [](int relation, const char* phrase) { EXPECT_NE(relation, 78) << phrase; });
}

TEST_F(MontantsApostrophesPhrases, NomDAffectionEnApostrophe) {
  SurChaque(
      {{"Viens ici, mon amour.", "amour"}, {"Je t'aime, mon cœur.", "cœur"}, {"Bonne nuit, ma chérie.", "chérie"}},
      [](int relation, const char* phrase) { EXPECT_EQ(relation, 39) << phrase; });
}

}  // namespace
