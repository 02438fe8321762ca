// verbule corrige on the built dictionary: a first word that is an elided
// word glued to the next one («Lenfant», «Cest») is read as the two words,
// the elided one over the typed token and the rest over its two extra
// tokens; one finding covers the typed token and the sentence parses.
// Sentences starting with a real word that begins so get nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lance_hote.h"

namespace {

TEST(CorrigeElisionsSoudees, EnDebutDePhrase) {
  VerifieTrouvees({
      {"Lenfant dort dans sa chambre.", {"0-7 Lenfant Soudure_ApostropheRequise → L’enfant"}},
      {"Cest vrai.", {"0-4 Cest Soudure_ApostropheRequise → C’est"}},
      {"Jai faim.", {"0-3 Jai Soudure_ApostropheRequise → J’ai"}},
      {"Quil vienne demain !", {"0-4 Quil Soudure_ApostropheRequise → Qu’il"}},
      // Before h: no second finding of the elision on the hidden article.
      {"Lhomme marche.", {"0-6 Lhomme Soudure_ApostropheRequise → L’homme"}},
      {"Lancez le programme.", {}},
      {"Donnez-moi le livre.", {}},
      {"Marie dort.", {}},
      {"Dimanche, nous partons.", {}},
  });
}

// Typed lower-case, the capital finding suggests the whole typed token with
// its capital, not the elided reading alone.
TEST(CorrigeElisionsSoudees, MajusculeDuMotSoude) {
  VerifieTrouvees({
      {"cest vrai.",
       {"0-4 cest Casse_CorrigePremierMot_Majus → C’est", "0-4 cest Soudure_ApostropheRequise → c’est"}},
      {"quil vienne.",
       {"0-4 quil Casse_CorrigePremierMot_Majus → Qu’il", "0-4 quil Soudure_ApostropheRequise → qu’il"}},
  });
}

// A blank typed for the apostrophe: the elision's suggestion welds the next
// word as the tree corrected it, so applying it gives the same text as the
// spelling finding on that word.
TEST(CorrigeElisionsSoudees, BlancPourApostropheAvecMotCorrige) {
  VerifieTrouvees({
      {"Je vais à l ecole.",
       {"10-17 l ecole Soudure_ApostropheRequise → l’école", "12-17 ecole Ortho_Accent → école"}},
      {"Je vais à l école.", {"10-17 l école Soudure_ApostropheRequise → l’école"}},
  });
}

}  // namespace
