// Verbs in set forms standing alone or as an aside («dis-moi», «peu
// importe», «attends-moi», «c'est pourquoi») and the word tests that keep an
// incident element off a head.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_verbes.h"
#include "analyse/regles_tests_locutions_clitiques.h"
#include "analyse/sarbre.h"
#include "fixture_noeuds_test.h"
#include "mots/table_mots_fixes.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

class VerbesIncises : public essai::FixtureNoeuds {
 protected:
  VerbesIncises() : FixtureNoeuds({"a", "b", "c", "d", "e", "f"}) {}
};

TEST_F(VerbesIncises, PeuImporteEtQueImporte) {
  const auto importe = [&](NoMotFixe adverbe) {
    SArbre* a = Noeud({.categorie = 35, .position = 0, .fixe = adverbe}, 35);
    return Noeud({.categorie = 151, .position = 1, .fixe = MotFixeImporter, .modes = 1}, 151, {Gauche(a, 57)});
  };
  SArbre* peu = importe(MotFixePeuAdv);
  SArbre* que = importe(MotFixeQueAdvExclam);
  EXPECT_TRUE(peu->EstPeuImporteOuQueImporte(false, false));
  EXPECT_TRUE(peu->EstPeuImporteOuQueImporte(true, false));
  EXPECT_FALSE(peu->EstPeuImporteOuQueImporte(false, true));
  EXPECT_TRUE(que->EstPeuImporteOuQueImporte(false, true));
  EXPECT_FALSE(que->EstPeuImporteOuQueImporte(true, false));
  // Both options set: never true.
  EXPECT_FALSE(peu->EstPeuImporteOuQueImporte(true, true));
  EXPECT_FALSE(que->EstPeuImporteOuQueImporte(true, true));
  // «importe» without its adverb.
  EXPECT_FALSE(Noeud({.categorie = 151, .position = 1, .fixe = MotFixeImporter, .modes = 1}, 151)
                   ->EstPeuImporteOuQueImporte(false, false));
}

// «dis-moi» set off on its right stands as a clause of its own, even for the
// strict check; after «tu» it does not, nor with an object.
TEST_F(VerbesIncises, DisMoi) {
  const auto dis = [&](int p, bool objet) {
    SArbre* moi = Noeud({.categorie = 108, .position = p + 1, .personnes = 1}, 108);
    SArbre* v = objet ? Noeud({.categorie = 151, .position = p, .fixe = MotFixeDire, .modes = 8, .personnes = 2}, 151,
                              {Droite(Noeud({.categorie = 45, .position = p + 2}, 510), 81), Droite(moi, 84)})
                      : Noeud({.categorie = 151, .position = p, .fixe = MotFixeDire, .modes = 8, .personnes = 2}, 151,
                              {Droite(moi, 84)});
    v->MetsTraitSyntaxique(20, true);
    return v;
  };
  EXPECT_TRUE(ArbreEstDisMoi(&c_, dis(0, false)));
  EXPECT_TRUE(c_.EvalueVerbeEtSujet(dis(0, false), false, true));
  EXPECT_FALSE(ArbreEstDisMoi(&c_, dis(0, true)));
  Noeud({.categorie = 113, .position = 3, .fixe = MotFixeTu}, 113);
  SArbre* apresTu = dis(4, false);
  apresTu->MetsTraitSyntaxique(25, true);
  EXPECT_TRUE(ArbreEstDisMoi(&c_, apresTu));
  EXPECT_FALSE(c_.EvalueVerbeEtSujet(apresTu, false, true));
}

TEST_F(VerbesIncises, AttendsMoi) {
  const auto attends = [&](int pObjet, std::uint8_t personne, std::uint32_t morpho) {
    SArbre* moi = Noeud({.categorie = 108, .position = pObjet, .personnes = personne, .morpho = morpho}, 108);
    const bool apres = pObjet > 1;
    return Noeud({.categorie = 151, .position = 1, .fixe = MotFixeAttendre, .modes = 8, .personnes = 2}, 151,
                 {apres ? Droite(moi, 81) : Gauche(moi, 81)});
  };
  EXPECT_TRUE(attends(2, 1, 1u << 4)->EstAttendsMoi());
  EXPECT_FALSE(attends(0, 1, 1u << 4)->EstAttendsMoi());  // the pronoun before the verb
  EXPECT_FALSE(attends(2, 4, 1u << 4)->EstAttendsMoi());  // «attends-le»
  EXPECT_FALSE(attends(2, 1, 0)->EstAttendsMoi());        // «moi» not joined by its hyphen
  EXPECT_TRUE(Noeud({.categorie = 151, .position = 1, .fixe = MotFixeAttendre, .modes = 8, .personnes = 2}, 151)
                  ->EstAttendsMoi());
}

// «c'est pourquoi», «c'est aussi pourquoi»: «être» with the subject «ce» before it.
TEST_F(VerbesIncises, CEstPourquoi) {
  SArbre* pourquoi = Noeud({.categorie = 41, .position = 3, .fixe = MotFixePourquoi}, 41);
  const auto est = [&](std::uint16_t categorieSujet, SArbre* aussi) {
    SArbre* ce = Noeud({.categorie = categorieSujet, .position = 0}, categorieSujet);
    Lu l{.categorie = 151, .position = 1, .fixe = MotFixeEtreV, .modes = 1};
    return aussi ? Noeud(l, 151, {Gauche(ce, 295), Droite(aussi, 65)}) : Noeud(l, 151, {Gauche(ce, 295)});
  };
  c_.ReinitialiseEtat();
  EXPECT_TRUE(RegleLocutionPourquoi(&c_, est(122, nullptr), pourquoi));
  EXPECT_FALSE(RegleLocutionPourquoi(&c_, est(113, nullptr), pourquoi));  // «il est pourquoi»
  SArbre* aussi = Noeud({.categorie = 35, .position = 2, .fixe = MotFixeAussi}, 35);
  EXPECT_TRUE(c_.VerifieCEstAussi(est(122, aussi)));
  SArbre* aussiLie = Noeud({.categorie = 35, .position = 2, .fixe = MotFixeAussi}, 35,
                           {Droite(Noeud({.categorie = 35, .position = 3}, 35), 25)});
  EXPECT_FALSE(c_.VerifieCEstAussi(est(122, aussiLie)));
  EXPECT_FALSE(RegleLocutionPourquoi(&c_, est(122, nullptr), Noeud({.categorie = 41, .position = 3}, 41)));
}

// After a preposition head, an incident element longer than 22 positions is
// excluded; a shorter bare adverb is not; a noun head never excludes by span.
class IncidentParMots : public essai::FixtureNoeuds {
 protected:
  IncidentParMots()
      : FixtureNoeuds({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
                       "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "A", "B", "C", "D"}) {}
};

TEST_F(IncidentParMots, EtendueEtTete) {
  SArbre* preposition = Noeud({.categorie = 4, .position = 0}, 4);
  SArbre* attendu = Noeud({.categorie = 4, .position = 0, .fixe = MotFixeAttendu}, 4);
  SArbre* nom = Noeud({.categorie = 45, .position = 0}, 45);
  SArbre* long23 = Noeud({.categorie = 35, .position = 1, .longueur = 23}, 35);
  SArbre* long22 = Noeud({.categorie = 35, .position = 1, .longueur = 22}, 35);
  SArbre* groupe = Noeud({.categorie = 45, .position = 1, .longueur = 2}, 510);
  EXPECT_TRUE(c_.EstIncidentExcluParMots(preposition, long23));
  EXPECT_FALSE(c_.EstIncidentExcluParMots(preposition, long22));
  EXPECT_TRUE(c_.EstIncidentExcluParMots(preposition, groupe));
  // «Attendu les circonstances, …»: the group stays.
  EXPECT_FALSE(c_.EstIncidentExcluParMots(attendu, groupe));
  EXPECT_FALSE(c_.EstIncidentExcluParMots(nom, long23));
}

}  // namespace
