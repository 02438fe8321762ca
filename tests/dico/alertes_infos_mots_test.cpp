// Alert records and word records of the word-information file, written by
// its writer and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "commun/fichier_temporaire.h"
#include "dico/ecriture/ecrivain_infos_mots.h"
#include "dico/recherche/dico_grimoire.h"
#include "kdt/exceptions.h"

namespace {

// Writes alert and word records with EcrivainInfosMots, saves them to a temporary file and reads
// them back through DicoGrimoire. AjouteAlerte returns the offset that LisAlerte later needs
// together with the same class, so the tests keep both. A look-up that finds no record answers
// false, while a damaged record or a refused write throws.
AlerteCooc Alerte(std::uint8_t drapeaux, const char* note, const char* suggestion = nullptr, std::uint16_t relation = 0,
                  std::uint32_t noMot = 0) {
  AlerteCooc a;
  a.Drapeaux = drapeaux;
  a.Note = note;
  if (suggestion) a.Suggestion = suggestion;
  a.Relation = relation;
  a.NoMot = noMot;
  return a;
}

TEST(AlertesInfosMots, AllerRetour) {
  rdico::EcrivainInfosMots e;
  struct Cas {
    std::size_t classe;
    AlerteCooc alerte;
    // The suggestion bit follows the suggestion itself, not the caller's flags: 0 with "magasiner"
    // reads back as 2, and 2 without a suggestion reads back as 0.
    std::uint8_t drapeauxLus;
  };
  const std::vector<Cas> cas = {
      {405, Alerte(1, "Emploi familier de « <fcanon/> »."), 1},
      {403, Alerte(0, "Au Québec, on dit plutôt :", "magasiner"), 2},
      {405, Alerte(6, "Anglicisme — à remplacer par", "courriel", 2675, 92227), 6},
      {405, Alerte(2, ""), 0},  // no suggestion: bit 1 cleared
  };
  std::vector<std::uint32_t> offsets;
  for (const auto& c : cas) offsets.push_back(e.AjouteAlerte(c.classe, c.alerte));
  EXPECT_EQ(offsets[0], 1u) << "a section's first byte is not a record";
  // Offsets count from the start of each class's own section, so the first alerts of 405 and 403
  // both get 1.
  EXPECT_EQ(offsets[1], 1u);
  EXPECT_GT(offsets[2], offsets[0]);
  e.AjouteMot(3, {{1, -2, 3}, {{4, 5}}});
  e.AjouteMot(197919, {{7, 8, 9}, {}});
  auto chemin = EcritFichierTemporaire(
      [&] {
        kdt::TamponEcriture t;
        e.Ecris(t);
        return t;
      }(),
      "alertes_infos_mots.vdg");
  DicoGrimoire d{kdt::UniChemin(chemin.string())};
  for (std::size_t i = 0; i < cas.size(); ++i) {
    SCOPED_TRACE(i);
    AlerteCooc lue;
    ASSERT_TRUE(d.LisAlerte(cas[i].classe, offsets[i], lue));
    EXPECT_EQ(lue.Drapeaux, cas[i].drapeauxLus);
    EXPECT_EQ(lue.Note, cas[i].alerte.Note);
    EXPECT_EQ(lue.Suggestion.EstNulle(), !(cas[i].drapeauxLus & AlerteCooc::kAvecSuggestion));
    if (!lue.Suggestion.EstNulle()) {
      EXPECT_EQ(lue.Suggestion, cas[i].alerte.Suggestion);
    }
    EXPECT_EQ(lue.Relation, cas[i].alerte.Relation);
    EXPECT_EQ(lue.NoMot, cas[i].alerte.NoMot);
  }
  // Passed to the failing look-ups below, which must leave the caller's record as it was.
  AlerteCooc inchangee = Alerte(1, "x");
  EXPECT_FALSE(d.LisAlerte(405, 0, inchangee)) << "offset 0: no record";
  EXPECT_FALSE(d.LisAlerte(406, 1, inchangee));
  EXPECT_FALSE(d.LisAlerte(405, 1u << 20, inchangee));
  EXPECT_EQ(inchangee.Note, kdt::ChaineN("x"));

  InfoDicoMots x;
  ASSERT_TRUE(d.Cherche(3, x));
  EXPECT_EQ(x.Valeurs[1], -2);
  ASSERT_TRUE(d.Cherche(197919, x));
  EXPECT_EQ(x.Valeurs[2], 9);
  // Word numbers may have gaps: 4 lies between the two written words and is simply not found.
  EXPECT_FALSE(d.Cherche(4, x));
}

TEST(AlertesInfosMots, SansTexteEtEndommage) {
  rdico::EcrivainInfosMots sansTexte;
  sansTexte.AjouteMot(7, {{1, 2, 3}, {}});
  kdt::TamponEcriture t;
  sansTexte.Ecris(t);
  DicoGrimoire d{kdt::UniChemin(EcritFichierTemporaire(t, "infos_mots_sans_texte.vdg").string())};
  EXPECT_EQ(d.TailleTextes(), 0);
  InfoDicoMots x;
  EXPECT_TRUE(d.Cherche(7, x)) << "the word block right after the offsets";
  AlerteCooc a;
  EXPECT_FALSE(d.LisAlerte(405, 1, a));

  // A note whose length runs past the text area.
  rdico::EcrivainInfosMots e;
  std::uint32_t o = e.AjouteAlerte(405, Alerte(0, "abc"));
  kdt::TamponEcriture abime;
  e.Ecris(abime);
  // The text area follows kNbTextes + 1 offsets of four bytes. Section 405 is the only one filled,
  // so it starts that area, and o + 1 skips the record's flag byte to reach the note's length. The
  // new length, 127, far exceeds the three letters stored.
  abime.Octets()[4 * (DicoGrimoire::kNbTextes + 1) + o + 1] = 0x7F;
  DicoGrimoire da{kdt::UniChemin(EcritFichierTemporaire(abime, "infos_mots_abime.vdg").string())};
  EXPECT_THROW(da.LisAlerte(405, o, a), kdt::exceptions::Exception);
}

TEST(AlertesInfosMots, RefusDeLEcrivain) {
  rdico::EcrivainInfosMots e;
  EXPECT_THROW(e.AjouteAlerte(406, Alerte(0, "x")), kdt::exceptions::Exception);
  // Flag 4 with a relation and a word number is refused when there is no suggestion; the same flag
  // was accepted above with "courriel".
  EXPECT_THROW(e.AjouteAlerte(405, Alerte(4, "x", nullptr, 2675, 1)), kdt::exceptions::Exception);
  e.AjouteMot(5, {});
  // A word number can be added once only, even when its record is empty.
  EXPECT_THROW(e.AjouteMot(5, {}), kdt::exceptions::Exception);
}

}  // namespace
