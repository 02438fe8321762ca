// The link test that takes a node for a proper noun or a person's name.
#include <gtest/gtest.h>

#include <vector>

#include "../../mots/lectures_essai.h"
#include "analyse/sarbre.h"
#include "constantes/traits_lexicaux.h"

namespace {

using essai::Droite;

// Builds one small tree per table row and asks TesteNomDuLien whether the node under test counts
// as a name. The verb «voit» at position 0 governs that node, whose word sits at position 1; a
// word at position 2 joins in when the row wants a dependant by relation 209. The return value and
// the two flags written by the call are compared with the row.
TEST(PrismesStructures, LeNomDuLienSelonSaLectureEtSaDetermination) {
  struct Cas {
    const char* quoi;
    std::uint16_t categorie;
    std::vector<std::uint16_t> traits;
    std::vector<std::uint16_t> infos;
    std::uint16_t relation;
    bool nomPropreAutre;  // another reading of the token marked as a proper noun
    std::uint8_t casse;
    std::uint8_t modes;
    bool apposition209;  // a right dependant 209
    bool resultat, trait, admis;
  };
  // Neighbouring rows differ in few inputs, so a failure points at one condition: the proper noun
  // without class gives false, false, false by relation 81 but true, false, true by relation 212.
  const Cas cas[] = {
      {"prénom", 68, {}, {1645}, 81, false, 0, 0, false, true, false, false},
      {"nom propre sans classe", 68, {}, {}, 81, false, 0, 0, false, false, false, false},
      {"nom propre apposé (212)", 68, {}, {}, 212, false, 0, 0, false, true, false, true},
      {"nom propre de ville", 68, {}, {1532}, 81, false, 0, 0, false, true, false, false},
      {"prénom douteux", 68, {1223}, {1645}, 81, false, 0, 0, false, false, false, false},
      {"nom commun lu aussi nom propre", 45, {1201}, {}, 212, true, 0, 0, false, true, true, true},
      {"nom commun sans autre lecture", 45, {1201}, {}, 212, false, 0, 0, false, false, false, true},
      {"nom commun en capitales", 45, {1201}, {}, 212, true, 2, 0, false, false, false, true},
      {"nom commun non déterminé", 45, {1201}, {}, 81, true, 0, 0, false, false, false, false},
      {"nom commun sans trait de nom", 45, {}, {}, 212, true, 0, 0, false, false, false, true},
      {"verbe conjugué", 151, {}, {}, 212, true, 0, 2, false, true, true, true},
      {"infinitif", 151, {}, {}, 212, true, 0, 16, false, false, false, true},
      {"titre suivi d'un nom (209)", 45, {1177, 1127}, {}, 81, false, 0, 0, true, true, false, true},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"voit", "Martin", "Dupont"});
    Mot* w = l.Ajoute({.categorie = c.categorie,
                       .position = 1,
                       .traits = c.traits,
                       .infos = c.infos,
                       .modes = c.modes,
                       .casse = c.casse});
    // This reading shares position 1 with w, while the node below keeps w as its word.
    if (c.nomPropreAutre) l.Ajoute({.categorie = 68, .position = 1})->MetsTraitsLexicaux(kMasqueTrait33, true);
    SArbre* n =
        c.apposition209 ? l.Noeud(w, {Droite(l.Noeud(l.Ajoute({.categorie = 68, .position = 2})), 209)}) : l.Noeud(w);
    SArbre* voit = l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .modes = 2}), {Droite(n, c.relation)});
    Maman racine{nullptr, voit, 0, 0, 0};
    // The links are chained by hand, so the relation given here must match the one that attached n
    // under voit.
    Maman lien{&racine, n, c.relation, kLienADroite, 0};
    // Declared inside the loop so that a flag set by one row cannot satisfy the next.
    bool trait = false, admis = false;
    EXPECT_EQ(lien.TesteNomDuLien(w, &trait, &admis, true), c.resultat) << c.quoi;
    EXPECT_EQ(trait, c.trait) << c.quoi;
    EXPECT_EQ(admis, c.admis) << c.quoi;
  }
}

}  // namespace
