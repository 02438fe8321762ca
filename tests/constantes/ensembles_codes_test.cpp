/*
 * Checks the trait-code lookups, the 128-position trait sets, the detection-function registry, the
 * reusable memory block and the XML tag constants against fixed values. The index lookups return a
 * position from 0, or -1 for a code outside the set, and membership is the same question asked as
 * a boolean. Sampled codes pin the order of a set, while the counts at the end pin its size.
 */
#include "constantes/ensembles_codes.h"

#include <gtest/gtest.h>

#include "constantes/balises_xml.h"

namespace {

TEST(EnsemblesCodes, RecherchesEtIndex) {
  EXPECT_EQ(DonneIndexTraitRegional(113), 0);
  // Index 45 is the last of the 46 regional codes counted in the final test; likewise 334 of 335,
  // 64 of 65 and 3 of 4 below.
  EXPECT_EQ(DonneIndexTraitRegional(4162), 45);
  EXPECT_EQ(DonneIndexTraitRegional(119), -1);
  EXPECT_EQ(DonneIndexTraitCompose(581), 0);
  EXPECT_EQ(DonneIndexTraitCompose(582), 1);
  EXPECT_EQ(DonneIndexTraitCompose(583), 2);
  EXPECT_EQ(DonneIndexTraitCompose(584), -1);
  EXPECT_EQ(DonneIndexTraitValeurClasse(4402), 334);
  EXPECT_EQ(DonneIndexTraitVariante(4379), 64);
  EXPECT_EQ(DonneIndexTraitArticle(2684), 3);
  EXPECT_TRUE(EstTraitAvecDescripteur(1454));
  EXPECT_FALSE(EstTraitAvecDescripteur(1501));
  EXPECT_FALSE(EstTraitArgument(0));
  EXPECT_FALSE(EstTraitArgument(65535));
  // The counter is wider than a code because a 16-bit one would wrap to 0 before reaching 65536.
  // The assertion stops at the first code on which the two functions disagree.
  for (std::uint32_t c = 0; c < 65536; ++c)
    ASSERT_EQ(EstTraitRegional(static_cast<std::uint16_t>(c)),
              DonneIndexTraitRegional(static_cast<std::uint16_t>(c)) >= 0);
}

TEST(EnsemblesCodes, EnsemblesDePositions) {
  // Lists the set positions in ascending order, so the expected lists below must be sorted as
  // well.
  auto positions = [](const TraitsLexicaux& t) {
    std::vector<int> r;
    for (unsigned p = 0; p < 128; ++p)
      if (t.Bit(p)) r.push_back(static_cast<int>(p));
    return r;
  };
  EXPECT_EQ(positions(TraitsConservesCategorie), std::vector<int>{64});
  EXPECT_EQ(positions(TraitsCommunsCoordination), (std::vector<int>{37, 38, 116}));
  EXPECT_EQ(positions(TraitsTestesRegles), (std::vector<int>{88, 89, 90, 92, 103}));
  EXPECT_EQ(positions(TraitsFiltresLien),
            (std::vector<int>{70, 90, 92, 102, 110, 111, 112, 113, 114, 121, 122, 123, 124}));
  EXPECT_EQ(positions(TraitsTransmisNoeud).size(), 31u);
  auto compares = positions(TraitsComparesCoordination);
  // 125 of the 128 positions are set, so the three tested below are all the missing ones.
  EXPECT_EQ(compares.size(), 125u);
  EXPECT_FALSE(TraitsComparesCoordination.Bit(34));
  EXPECT_FALSE(TraitsComparesCoordination.Bit(36));
  EXPECT_FALSE(TraitsComparesCoordination.Bit(127));
}

TEST(EnsemblesCodes, RegistreDesFonctions) {
  // Made-up addresses, in ascending order, that are compared but not called. The number returned
  // is the place in the registry counted from 1, which leaves 0 for a null or unknown address.
  EnregistrementFonction a{0x1000}, b{0x2000}, c{0xFFFF'0000'0000'0000ull};
  std::vector<const EnregistrementFonction*> registre{&a, &b, &c};
  EXPECT_EQ(DonneNoFonctionDetection(nullptr, registre), 0);
  EXPECT_EQ(DonneNoFonctionDetection(reinterpret_cast<const void*>(0x1000), registre), 1);
  EXPECT_EQ(DonneNoFonctionDetection(reinterpret_cast<const void*>(0xFFFF'0000'0000'0000ull), registre), 3);
  // This address lies between the first two entries: the match must be exact, not the nearest
  // function below.
  EXPECT_EQ(DonneNoFonctionDetection(reinterpret_cast<const void*>(0x1500), registre), 0);
}

TEST(EnsemblesCodes, BlocAlloueUneFois) {
  GestBloc bloc(nullptr, 512, 3, 1, 2, 8);
  EXPECT_EQ(bloc.valeurA, 512);
  EXPECT_EQ(bloc.tailleElement, 1);
  bloc.Alloue(100, 7, 4);
  ASSERT_NE(bloc.bloc, nullptr);
  std::uint8_t* premier = bloc.bloc;
  EXPECT_EQ(bloc.nbElements, 100);
  // The last byte of the block: 100 one-byte elements plus the 4 extra bytes requested make 104,
  // so 103 is the highest index. The mark shows whether the next call clears that far.
  bloc.bloc[103] = 9;
  bloc.Alloue(500, 8, 0);  // larger than the block: reused and only its bytes zeroed
  EXPECT_EQ(bloc.bloc, premier);
  EXPECT_EQ(bloc.bloc[103], 0);
  // The second argument is recorded on each call, even when the memory is reused.
  EXPECT_EQ(bloc.valeurAlloue, 8);
}

TEST(BalisesXml, FinsDeLigneEtEspaces) {
  int finsDeLigne = 0;
  for (int i = 0; i < 46; ++i) {
    const kdt::UniChaine& b = *balises_xml::kToutesBalises[i];
    bool fin = b.TerminePar(kdt::ChaineN("\n"));
    finsDeLigne += fin;
    if (fin) {
      // The message gives the tag's number from 1, while the loop counts from 0.
      EXPECT_TRUE(i == 19 || i == 26 || i == 40) << i + 1;
    }
  }
  // With the check in the loop, a total of 3 proves that each of the three listed positions ends
  // in a newline.
  EXPECT_EQ(finsDeLigne, 3);
  EXPECT_TRUE(balises_xml::kBaliseBasculeApiApf.TerminePar(kdt::ChaineN("\" />")));
  EXPECT_EQ(balises_xml::kBaliseDesactiveSurveillanceClicMot.PreteUTF8(), "<desactive_surveillance_clic_mot/>");
  EXPECT_EQ(balises_xml::kBaliseLienVersConjugueur.PreteUTF8(), "<lien_vers_conjugueur/>\n");
  EXPECT_EQ(balises_xml::kMotEssentiel.PreteUTF8(), "essentiel");
}

// How many codes each extracted set holds, over every code a trait can have.
TEST(EnsemblesCodes, Recomptes) {
  struct Cas {
    const char* nom;
    // A plain function pointer is enough, as the lambdas below capture nothing. They turn an index
    // lookup into a yes or no by testing for 0 or more.
    bool (*dans)(std::uint16_t);
    int codes;
  };
  const Cas cas[] = {
      {"regional", [](std::uint16_t c) { return DonneIndexTraitRegional(c) >= 0; }, 46},
      {"usage cooc", EstTraitUsageCooc, 63},
      {"valeur classe", [](std::uint16_t c) { return DonneIndexTraitValeurClasse(c) >= 0; }, 335},
      {"argument", EstTraitArgument, 123},
      {"valeur numerotee", EstTraitValeurNumerotee, 107},
      {"descripteur", EstTraitAvecDescripteur, 561},
      {"variante", [](std::uint16_t c) { return DonneIndexTraitVariante(c) >= 0; }, 65},
      {"offensant", [](std::uint16_t c) { return DonneIndexTraitOffensant(c) >= 0; }, 21},
      {"compose", [](std::uint16_t c) { return DonneIndexTraitCompose(c) >= 0; }, 3},
      {"abreviation", [](std::uint16_t c) { return DonneIndexTraitAbreviation(c) >= 0; }, 11},
      {"dico cooc", [](std::uint16_t c) { return DonneIndexTraitDicoCooc(c) >= 0; }, 3},
      {"alerte", [](std::uint16_t c) { return DonneIndexTraitAlerte(c) >= 0; }, 12},
      {"regime", [](std::uint16_t c) { return DonneIndexTraitRegime(c) >= 0; }, 13},
      {"regionalisme", [](std::uint16_t c) { return DonneIndexTraitRegionalisme(c) >= 0; }, 28},
      {"article", [](std::uint16_t c) { return DonneIndexTraitArticle(c) >= 0; }, 4},
  };
  for (const Cas& k : cas) {
    int n = 0;
    for (std::uint32_t c = 0; c <= 0xFFFF; ++c) n += k.dans(static_cast<std::uint16_t>(c));
    EXPECT_EQ(n, k.codes) << k.nom;
  }
  // Ties the array's size to the 46 written in the loop of the tag test, which would skip any tag
  // added past it.
  EXPECT_EQ(std::size(balises_xml::kToutesBalises), 46u);
}

}  // namespace
