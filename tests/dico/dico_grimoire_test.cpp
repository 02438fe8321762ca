// The word-information file.
#include <gtest/gtest.h>

#include <filesystem>

#include "commun/fichier_temporaire.h"
#include "dico/recherche/dico_grimoire.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"

namespace {

// Lays the file out as the reader expects it: byte size of the texts, a table of kNbTextes 32-bit
// entries, the text bytes, then the block of words keyed by number. Returns the path; the caller
// removes the file.
std::filesystem::path Ecris(const std::string& textes, const std::vector<std::pair<std::uint32_t, InfoDicoMots>>& mots,
                            const char* nom) {
  kdt::TamponEcriture t;
  t.EcrisU32(static_cast<std::uint32_t>(textes.size()));
  // Entry 1 holds 2 whatever `textes` contains, so with empty texts the table still announces
  // something that is not there.
  for (std::size_t i = 0; i < DicoGrimoire::kNbTextes; ++i) t.EcrisU32(i == 1 ? 2 : 0);
  t.EcrisOctets(textes.data(), textes.size());
  kdt::EcrivainDonneesClefsEntier bloc;
  for (auto& [no, infos] : mots) {
    kdt::TamponEcriture d;
    // Signed values are written as their 32-bit pattern: -2 goes out as 0xFFFFFFFE and must come
    // back as -2.
    for (auto v : infos.Valeurs) d.EcrisU32(static_cast<std::uint32_t>(v));
    kdt::SerialiseurVarElias::Ecris(d, infos.Paires.size());
    for (auto [a, b] : infos.Paires) kdt::SerialiseurVarElias::Ecris(d, a), kdt::SerialiseurVarElias::Ecris(d, b);
    bloc.Ajoute(no, d);
  }
  bloc.Termine(t);
  auto chemin = CheminTemporaire(nom);
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(chemin), t.Octets().data(), t.Taille());
  return chemin;
}

TEST(DicoGrimoire, MotsEtTextes) {
  InfoDicoMots a{{1, -2, 3}, {{4, 5}}}, b{{7, 8, 9}, {}};
  for (std::string textes : {std::string(), std::string("\x01xyz")}) {
    auto chemin = Ecris(textes, {{3, a}, {197919, b}}, "dico_grimoire_test.vdg");
    DicoGrimoire d{kdt::UniChemin(chemin)};
    InfoDicoMots x;
    ASSERT_TRUE(d.Cherche(3, x));
    EXPECT_EQ(x.Valeurs[1], -2);
    EXPECT_EQ(x.Paires, a.Paires);
    ASSERT_TRUE(d.Cherche(197919, x));
    EXPECT_EQ(x.Valeurs[2], 9);
    // `x` still held the pair of word 3, so an empty list shows that a look-up replaces the
    // earlier content.
    EXPECT_TRUE(x.Paires.empty());
    InfoDicoMots vide;
    // 4 lies between the two keys present, 3 and 197919; a miss leaves the output at its initial
    // values.
    EXPECT_FALSE(d.Cherche(4, vide));
    EXPECT_TRUE(vide.Paires.empty());
    EXPECT_EQ(vide.Valeurs[0], 0);
    EXPECT_EQ(d.TailleTextes(), static_cast<std::int32_t>(textes.size()));
    // The table entry is 2 in both rounds, but without text bytes the length must fall back to 0.
    EXPECT_EQ(d.Texte(1).second, textes.empty() ? 0u : 2u);
    EXPECT_EQ(d.Texte(406).first, nullptr);
    std::filesystem::remove(chemin);
  }
  // A damaged file has to be refused by the constructor, before any look-up is made.
  auto tronque = Ecris("", {}, "dico_grimoire_tronque.vdg");
  std::filesystem::resize_file(tronque, 100);
  EXPECT_THROW(DicoGrimoire{kdt::UniChemin(tronque)}, kdt::exceptions::Exception);
  std::filesystem::remove(tronque);
}

}  // namespace
