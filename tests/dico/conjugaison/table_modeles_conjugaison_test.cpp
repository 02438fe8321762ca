// The contents and stem rows of the conjugation models.
#include "dico/conjugaison/table_modeles_conjugaison.h"

#include <gtest/gtest.h>

#include <set>

#include "dico/modeles_conjugaison.h"

namespace {

// The entry of a model with that ending, or null.
const TerminaisonModele* Entree(int modele, const char* terminaison) {
  // The pointer returned goes into the model's own entries, so this relies on
  // DonneModeleConjugaison giving a reference to lasting data and not a copy.
  for (const TerminaisonModele& e : DonneModeleConjugaison(modele).entrees)
    if (e.terminaison == kdt::ChaineN(terminaison)) return &e;
  return nullptr;
}

// A missing ending gives an empty list, so a comparison fails with a readable message instead of
// reading through null.
std::vector<std::uint8_t> Codes(int modele, const char* terminaison) {
  const TerminaisonModele* e = Entree(modele, terminaison);
  return e ? e->codes : std::vector<std::uint8_t>{};
}

}  // namespace

TEST(TableModelesConjugaison, InvariantsDeChaqueModele) {
  std::size_t total = 0;
  for (int n = 0; n < kNbModelesConjugaison; ++n) {
    const auto& entrees = DonneModeleConjugaison(n).entrees;
    total += entrees.size();
    // The set covers the whole model, not one entry: a code may stand under a single ending,
    // otherwise an inflection would have two results in the same spelling.
    std::set<std::uint8_t> codes;
    // Indexed by the code without its spelling bits, which leaves a number from 0 to 63, hence 64
    // counters. A code with both bits counts once in each array.
    int traditionnelles[64] = {}, rectifiees[64] = {};
    for (std::size_t i = 0; i < entrees.size(); ++i) {
      if (i > 0) {
        // Strictly less, so the endings are sorted and none occurs twice in a model.
        EXPECT_LT(entrees[i - 1].terminaison, entrees[i].terminaison) << n;
      }
      EXPECT_FALSE(entrees[i].codes.empty()) << n;
      for (std::uint8_t c : entrees[i].codes) {
        EXPECT_TRUE(codes.insert(c).second) << n << " code " << int(c);
        if (c & kCodeGraphieTraditionnelle) ++traditionnelles[c & kMasqueNoFlexionCode];
        if (c & kCodeGraphieRectifiee) ++rectifiees[c & kMasqueNoFlexionCode];
      }
    }
    // Each inflection once per spelling: 0-50 and 53, and 51 from model 3 on.
    for (int f = 0; f < kNbFlexionsVerbe; ++f) {
      // The conditional applies to the whole test: inflection 51 gives 0 for model 2 and 1 for
      // model 3, and 52 gives 0 for every model.
      const int attendu = f <= 50 || f == 53 || (f == 51 && n >= 3) ? 1 : 0;
      EXPECT_EQ(traditionnelles[f], attendu) << n << " flexion " << f;
      EXPECT_EQ(rectifiees[f], attendu) << n << " flexion " << f;
    }
  }
  // The four alternating models of é (rapiécer, -éker, -éqer, -éxer, -ézer)
  // have the future doubled by spelling as the other é models.
  EXPECT_EQ(total, 2307u);
  for (auto [n, taille] : std::initializer_list<std::pair<int, std::size_t>>{
           {0, 41}, {1, 33}, {2, 42}, {3, 42}, {5, 56}, {7, 56}, {18, 53}, {34, 53}, {37, 42}})
    EXPECT_EQ(DonneModeleConjugaison(n).entrees.size(), taille) << n;
}

TEST(TableModelesConjugaison, EntreesDesModeles) {
  // A code is the inflection number plus 64, 128 or both. 192 is inflection 0 in both spellings,
  // and 194 is inflection 2 in both.
  EXPECT_EQ(Codes(3, "e"), (std::vector<std::uint8_t>{192, 194, 216, 218, 240}));
  // 236 is 192 + 44, shared by both spellings, but 115 is 64 + 51, one spelling only. The other
  // spelling of inflection 51 is 179, or 128 + 51, under «è» on the next line. The order of the
  // codes counts in the comparison.
  EXPECT_EQ(Codes(3, "é"), (std::vector<std::uint8_t>{236, 115}));
  EXPECT_EQ(Codes(3, "è"), (std::vector<std::uint8_t>{179}));
  // The empty ending is a real entry, for inflections that are the bare stem.
  EXPECT_EQ(Codes(1, ""), (std::vector<std::uint8_t>{236}));
  EXPECT_EQ(Codes(1, "s"), (std::vector<std::uint8_t>{192, 193, 210, 211, 238, 240}));
  EXPECT_EQ(Codes(2, ""), (std::vector<std::uint8_t>{194}));
  EXPECT_EQ(Codes(0, "us"), (std::vector<std::uint8_t>{210, 211, 238}));
  // Here the spellings part completely: inflection 0 is 64 under «elle» and 128 under «èle», and
  // the other four follow the same pattern.
  EXPECT_EQ(Codes(5, "elle"), (std::vector<std::uint8_t>{64, 66, 88, 90, 112}));
  EXPECT_EQ(Codes(5, "èle"), (std::vector<std::uint8_t>{128, 130, 152, 154, 176}));
  EXPECT_EQ(Codes(11, "eons"), (std::vector<std::uint8_t>{195, 241}));
  // The e belongs to the ending, so no plain «ons» may remain beside «eons».
  EXPECT_EQ(Entree(11, "ons"), nullptr);
  // é becomes è before a mute ending: je rapièce, il alèse, il lève.
  EXPECT_EQ(Codes(18, "èce"), (std::vector<std::uint8_t>{192, 194, 216, 218, 240}));
  EXPECT_EQ(Codes(18, "éçons"), (std::vector<std::uint8_t>{195, 241}));
  // 76 is 64 + 12 and 140 is 128 + 12: inflection 12 has its own ending in each spelling.
  EXPECT_EQ(Codes(18, "écerai"), (std::vector<std::uint8_t>{76}));
  EXPECT_EQ(Codes(18, "ècerai"), (std::vector<std::uint8_t>{140}));
  EXPECT_EQ(Codes(34, "èze"), (std::vector<std::uint8_t>{192, 194, 216, 218, 240}));
  EXPECT_EQ(Codes(37, "èbe"), (std::vector<std::uint8_t>{192, 194, 216, 218, 240}));
  // Models 14 and 15 share their endings in the same order; their codes are not compared here.
  EXPECT_EQ(DonneModeleConjugaison(14).entrees.size(), DonneModeleConjugaison(15).entrees.size());
  for (std::size_t i = 0; i < DonneModeleConjugaison(14).entrees.size(); ++i)
    EXPECT_EQ(DonneModeleConjugaison(14).entrees[i].terminaison, DonneModeleConjugaison(15).entrees[i].terminaison);
  // 49 and -1 lie outside the models checked by the loop of the first test, and both give a model
  // without entries.
  EXPECT_TRUE(DonneModeleConjugaison(49).entrees.empty());
  EXPECT_TRUE(CopieModeleConjugaison(-1).entrees.empty());
  EXPECT_EQ(CopieModeleConjugaison(3).entrees.size(), 42u);
}

TEST(TableModelesConjugaison, NomsEtRadicaux) {
  // A model name needs both parts, the ending and the example in brackets. Either part alone is
  // refused.
  EXPECT_TRUE(EstNomModeleConjugaison(kdt::ChaineN("-cer (glacer)")));
  for (const char* faux : {"glacer", "-cer", "Aimer"})
    EXPECT_FALSE(EstNomModeleConjugaison(kdt::ChaineN(faux))) << faux;
  // The rank does not follow the model number: model 35 is at 4 and model 4 at 6. A number without
  // a model gives -1.
  for (auto [modele, rang] : std::initializer_list<std::pair<int, int>>{
           {0, 0}, {35, 4}, {4, 6}, {18, 25}, {10, 30}, {48, 141}, {49, -1}, {-1, -1}})
    EXPECT_EQ(DonneRangRadicauxModele(static_cast<std::int16_t>(modele)), rang) << modele;
  EXPECT_EQ(RadicauxModelesConjugaison.back().sorte, 0);
  // An unknown model gives an empty ending.
  for (auto [modele, fin] : std::initializer_list<std::pair<int, const char*>>{
           {0, "ir"}, {1, "ir"}, {2, "re"}, {8, "er"}, {35, "er"}, {49, ""}})
    EXPECT_EQ(DonneTerminaisonInfinitifModele(modele).PreteUTF8(), fin) << modele;
}
