// Two readings of one span compared, and the proper-noun and case-pattern
// word predicates.
#include <gtest/gtest.h>

#include "constantes/table_mots_fixes.h"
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
  // The comparison of categories ignores length: the noun and the two-word locution are both
  // category 45 and match, although they end at different places.
  Lectures l({"porte", "close"});
  Mot* nom = l.Ajoute({.categorie = 45});
  Mot* verbe = l.Ajoute({.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4});
  // This reading starts with the noun but covers two words, so it ends one word later.
  Mot* locution = l.Ajoute({.categorie = 45, .longueur = 2});
  EXPECT_TRUE(EstMemeCategorieMot(nom, locution));
  EXPECT_FALSE(EstMemeCategorieMot(nom, verbe));
  EXPECT_TRUE(FinitApres(locution, nom));
  // The noun and the verb cover the same word. An equal end is not a later one, so the comparison
  // is strict.
  EXPECT_FALSE(FinitApres(nom, verbe));
}

// A second reading of the span as a real alternative to the first.
TEST(PredicatsLecturesComparees, FormesCompatibles) {
  // This is bit 0 of the morphological flags, used by the row where a different start is allowed.
  constexpr std::uint32_t kDrapeau0 = 0x1;
  // The verb readings and the participle share the form «chanter». The rows that compare them
  // therefore depend on category, mode and person, not on a difference of form.
  const Lu infinitif{.categorie = 151, .modes = 16, .forme = "chanter"};
  const Lu present3{.categorie = 151, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4, .forme = "chanter"};
  const Lu present2Pl{.categorie = 151, .nombre = 2, .modes = 1, .temps = 1, .personnes = 2, .forme = "chanter"};
  const Lu participe{.categorie = 208, .genre = 1, .nombre = 1, .modes = 64, .forme = "chanter"};
  const Lu nom{.categorie = 45, .genre = 1, .nombre = 1};
  struct Cas {
    const char* quoi;
    Lu a, b;
    bool attendu;
  };
  // The order of the two readings matters: the second is the reference. In the rows with another
  // start, the candidate is at position 1 and the flag is read on the reading at position 0.
  // Origin 6 on one side only is refused, but on both sides it is accepted.
  const Cas cas[] = {
      {"nom et adjectif", nom, {.categorie = 51, .genre = 1, .nombre = 1}, true},
      {"deux noms", nom, {.categorie = 45, .genre = 2, .nombre = 1}, false},
      {"verbe et auxiliaire", present3, {.categorie = 206, .nombre = 1, .modes = 1, .temps = 1, .personnes = 4}, false},
      // Auxiliary readings of two categories are alternatives only between two words.
      {"auxiliaires de deux mots", {.categorie = 207, .fixe = MotFixeAvoir}, {.categorie = 206, .fixe = MotFixeEtreV},
       true},
      {"auxiliaires d'un mot", {.categorie = 207, .fixe = MotFixeAvoir}, {.categorie = 206, .fixe = MotFixeAvoir}, false},
      {"deux auxiliaires 206", {.categorie = 206, .fixe = MotFixeAvoir}, {.categorie = 206, .fixe = MotFixeEtreV}, false},
      // Against a participle: an infinitive of the first group is the same word, a finite form is not.
      {"infinitif du premier groupe et participe", infinitif, participe, false},
      {"forme conjuguée et participe", present3, participe, true},
      {"deux participes", {.categorie = 205, .modes = 64, .forme = "chanter"}, participe, false},
      {"nom et participe", nom, participe, true},
      {"nom et deuxième personne du pluriel", nom, present2Pl, true},
      {"verbe et deuxième personne du pluriel", present3, present2Pl, false},
      {"participe et deuxième personne du pluriel", participe, present2Pl, false},
      {"deux formes conjuguées", present3, {.categorie = 151, .nombre = 2, .modes = 1, .temps = 1, .personnes = 4}, false},
      // Another start counts only when the reference has morphological flag 0.
      {"autre début", {.categorie = 51, .position = 1}, nom, false},
      {"autre début, drapeau 0", {.categorie = 51, .position = 1}, {.categorie = 45, .morpho = kDrapeau0}, true},
      {"origine 6 contre une autre", {.categorie = 51, .origine = 6}, nom, false},
      {"origine 6 des deux côtés", {.categorie = 51, .origine = 6}, {.categorie = 45, .origine = 6}, true},
      {"origine 10 contre une autre", {.categorie = 51, .origine = 10}, nom, false},
  };
  for (const Cas& c : cas) {
    // Each case gets a new sentence, so readings of earlier rows cannot act as alternatives. It
    // has two words because some candidates start at position 1.
    Lectures l({"chante", "fort"});
    Mot* a = l.Ajoute(c.a);
    Mot* b = l.Ajoute(c.b);
    EXPECT_EQ(SontFormesCompatibles(a, b), c.attendu) << c.quoi;
  }
  Lectures l({"chante"});
  Mot* adjectif = l.Ajoute({.categorie = 51});
  Mot* n = l.Ajoute(nom);
  // A null second reading is a valid argument and gives false.
  EXPECT_FALSE(SontFormesCompatibles(n, nullptr));
  // The pair is checked before the trait is set, so that the refusal below can only come from that
  // trait.
  EXPECT_TRUE(SontFormesCompatibles(adjectif, n));
  adjectif->MetsTraitsLexicaux(kMasqueTrait34, true);  // one of the lexical traits 33 to 36
  EXPECT_FALSE(SontFormesCompatibles(adjectif, n));
}

// Readings of one form that differ in gender or number only.
TEST(PredicatsLecturesComparees, HomographesDAutreAccord) {
  // This is the dictionary flag of the form. When the candidate lacks it, all three predicates
  // fail, even though the genders differ as they should.
  constexpr std::uint32_t kEntree = 0x4;
  struct Cas {
    const char* quoi;
    Lu a, b;
    // The first answer asks for different gender masks, the second for masks with no common bit.
    // With 2 and 1 both hold, since 2 & 1 is 0; with 3 and 1 only the first does, since 3 & 1 is
    // 1.
    bool autreGenre, genreDisjoint, sansDoute;  // the answer of the test that ignores doubt
  };
  // Common noun 45 and proper noun 68 count as one category here, whereas adjective 51 against
  // noun 45 does not. The column for the test without doubt differs from the first in one row
  // only, the doubtful candidate that has no trait 1227.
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
    // The first reading is the candidate, and it is the one that carries trait 1223 in the
    // doubtful rows; the second is the reference.
    Mot* a = l.Ajoute(c.a);
    Mot* b = l.Ajoute(c.b);
    EXPECT_EQ(EstHomographeAutreGenre(a, b), c.autreGenre) << c.quoi;
    EXPECT_EQ(EstHomographeGenreDisjoint(a, b), c.genreDisjoint) << c.quoi;
    EXPECT_EQ(EstHomographeAutreGenreSansDoute(a, b), c.sansDoute) << c.quoi;
  }
}

// The first name is questioned again as its neighbours are added, because the case-pattern test
// depends on the words around it. The checks must stay between the additions.
TEST(PredicatsLecturesComparees, NomsPropresEtCasse) {
  Lectures l({"Paris", "Lyon", "ville"});
  // Trait 1415 is outside both the range 2137 to 2144 and mask A, so this one reading passes two
  // of the proper-noun tests and fails the others.
  Mot* paris = l.Ajoute({.categorie = 68, .position = 0, .traits = {1415}, .casse = 2});
  EXPECT_TRUE(EstCategNomPropre68SaufTraitsMasqueA(paris));
  EXPECT_TRUE(EstCategNomPropre68EtTrait1415(paris));
  EXPECT_FALSE(EstCategNomPropre68EtTrait2137A2144(paris));
  EXPECT_FALSE(EstTraitsMasqueA(paris));
  // A neighbour in case pattern 2 on either side makes the pattern common.
  EXPECT_TRUE(paris->EstEtatCasseEgal2EtAutres());
  // From here each name has a neighbour in pattern 2, «Lyon» on the right of «Paris» and «Paris»
  // on the left of «Lyon», so both lose the answer that «Paris» had alone.
  Mot* lyon = l.Ajoute({.categorie = 68, .position = 1, .casse = 2});
  EXPECT_FALSE(paris->EstEtatCasseEgal2EtAutres());
  EXPECT_FALSE(lyon->EstEtatCasseEgal2EtAutres());
  // This word fails through its own pattern, which is 1 and not 2, whatever its neighbours are.
  Mot* ville = l.Ajoute({.categorie = 45, .position = 2, .casse = 1});
  EXPECT_FALSE(ville->EstEtatCasseEgal2EtAutres());
  EXPECT_FALSE(EstPasEtatCasseEgal1(ville));
  EXPECT_TRUE(EstPasEtatCasseEgal1(lyon));
  // «Paris» has no inflection info at all, so the test that asks for the nine of them fails.
  EXPECT_FALSE(EstCategNomPropre68EtNeufInfosFlexion(paris));
  Mot* complet =
      l.Ajoute({.categorie = 68, .position = 0, .infos = {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511}});
  EXPECT_TRUE(EstCategNomPropre68EtNeufInfosFlexion(complet));
  // One info of the list is enough: this reading has 1524, 1811 and 1647 but not 1560, and still
  // passes.
  EXPECT_TRUE(EstCategNomPropre68EtInfoFlexion1524Ou1560Ou1811Ou1647(complet));
}

}  // namespace
