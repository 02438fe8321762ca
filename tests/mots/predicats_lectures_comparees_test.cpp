// Two readings of one span compared, and the proper-noun and case-pattern
// word predicates.
#include <gtest/gtest.h>

#include "lectures_essai.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_comparees.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_verbes_pronoms_relations.h"

namespace {

using essai::Lectures;
using essai::Lu;

// Readings of one span with the same category, and their ends.
TEST(PredicatsLecturesComparees, MemeCategorieEtFin) {
  Lectures l({"porte", "close"});
  Mot* nom = l.Ajoute({.categorie = 45});
  Mot* verbe = l.Ajoute({.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4});
  Mot* locution = l.Ajoute({.categorie = 45, .longueur = 2});
  EXPECT_TRUE(EstMemeCategorieMot(nom, locution));
  EXPECT_FALSE(EstMemeCategorieMot(nom, verbe));
  EXPECT_TRUE(FinitApres(locution, nom));
  EXPECT_FALSE(FinitApres(nom, verbe));
}

// Readings of one form that differ in gender or number only.
TEST(PredicatsLecturesComparees, HomographesDAutreAccord) {
  constexpr std::uint32_t kEntree = 0x4;
  struct Cas {
    const char* quoi;
    Lu a, b;
    bool autreGenre, genreDisjoint, sansDoute;  // the answer of the test that ignores doubt
  };
  const Cas cas[] = {{"masculin et féminin",
                      {.categorie = 45, .genre = 2, .nombre = 1, .infoMot = kEntree},
                      {.categorie = 45, .genre = 1, .nombre = 1, .infoMot = kEntree},
                      true,
                      true,
                      true},
                     // Masks 3 and 1 differ but share the masculine bit.
                     {"épicène et masculin",
                      {.categorie = 45, .genre = 3, .nombre = 1, .infoMot = kEntree},
                      {.categorie = 45, .genre = 1, .nombre = 1, .infoMot = kEntree},
                      true,
                      false,
                      true},
                     {"autre catégorie",
                      {.categorie = 51, .genre = 2, .nombre = 1, .infoMot = kEntree},
                      {.categorie = 45, .genre = 1, .nombre = 1, .infoMot = kEntree},
                      false,
                      false,
                      false},
                     {"nom commun contre nom propre",
                      {.categorie = 45, .genre = 2, .nombre = 1, .infoMot = kEntree},
                      {.categorie = 68, .genre = 1, .nombre = 1, .infoMot = kEntree},
                      true,
                      true,
                      true},
                     {"autre forme",
                      {.categorie = 45, .genre = 2, .nombre = 1, .forme = "livres", .infoMot = kEntree},
                      {.categorie = 45, .genre = 1, .nombre = 1, .infoMot = kEntree},
                      false,
                      false,
                      false},
                     {"forme sans drapeau du dictionnaire",
                      {.categorie = 45, .genre = 2, .nombre = 1},
                      {.categorie = 45, .genre = 1, .nombre = 1, .infoMot = kEntree},
                      false,
                      false,
                      false},
                     // A doubtful candidate (trait 1223) is not excused without trait 1227.
                     {"candidat douteux",
                      {.categorie = 45, .traits = {1223}, .genre = 2, .nombre = 1, .infoMot = kEntree},
                      {.categorie = 45, .genre = 1, .nombre = 1, .infoMot = kEntree},
                      false,
                      false,
                      true},
                     // Outside the standard context its trait 1227 excuses it.
                     {"candidat douteux excusé",
                      {.categorie = 45, .traits = {1223, 1227}, .genre = 2, .nombre = 1, .infoMot = kEntree},
                      {.categorie = 45, .genre = 1, .nombre = 1, .infoMot = kEntree},
                      true,
                      true,
                      true}};
  for (const Cas& c : cas) {
    Lectures l({"livre"});
    Mot* a = l.Ajoute(c.a);
    Mot* b = l.Ajoute(c.b);
    EXPECT_EQ(EstHomographeAutreGenre(a, b), c.autreGenre) << c.quoi;
    EXPECT_EQ(EstHomographeGenreDisjoint(a, b), c.genreDisjoint) << c.quoi;
    EXPECT_EQ(EstHomographeAutreGenreSansDoute(a, b), c.sansDoute) << c.quoi;
  }
}

TEST(PredicatsLecturesComparees, NomsPropresEtCasse) {
  Lectures l({"Paris", "Lyon", "ville"});
  Mot* paris = l.Ajoute({.categorie = 68, .position = 0, .traits = {1415}, .casse = 2});
  EXPECT_TRUE(EstCategNomPropre68SaufTraitsMasqueA(paris));
  EXPECT_TRUE(EstCategNomPropre68EtTrait1415(paris));
  EXPECT_FALSE(EstCategNomPropre68EtTrait2137A2144(paris));
  EXPECT_FALSE(EstTraitsMasqueA(paris));
  // A neighbour in case pattern 2 on either side makes the pattern common.
  EXPECT_TRUE(paris->EstEtatCasseEgal2EtAutres());
  Mot* lyon = l.Ajoute({.categorie = 68, .position = 1, .casse = 2});
  EXPECT_FALSE(paris->EstEtatCasseEgal2EtAutres());
  EXPECT_FALSE(lyon->EstEtatCasseEgal2EtAutres());
  Mot* ville = l.Ajoute({.categorie = 45, .position = 2, .casse = 1});
  EXPECT_FALSE(ville->EstEtatCasseEgal2EtAutres());
  EXPECT_FALSE(EstPasEtatCasseEgal1(ville));
  EXPECT_TRUE(EstPasEtatCasseEgal1(lyon));
  EXPECT_FALSE(EstCategNomPropre68EtNeufInfosFlexion(paris));
  Mot* complet =
      l.Ajoute({.categorie = 68, .position = 0, .infos = {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511}});
  EXPECT_TRUE(EstCategNomPropre68EtNeufInfosFlexion(complet));
  EXPECT_TRUE(EstCategNomPropre68EtInfoFlexion1524Ou1560Ou1811Ou1647(complet));
}

}  // namespace
