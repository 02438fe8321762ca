// Particular verbs in particular forms: «il semble», «il faut», «il va
// falloir», «voilà» before a name, «suis» of «suivre», «d'accord», the verb
// forms of «suivre» and «serrer», subjects after the verb, the passive with
// its agent, and infinitive groups.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_verbes.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"
#include "mots/predicats_verbes_pronoms_relations.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lu;

class PredicatsVerbes : public essai::FixtureNoeuds {
 protected:
  PredicatsVerbes() : FixtureNoeuds({"a", "b", "c", "d", "e", "f", "g"}) {}

  SArbre* Il(int p, std::uint8_t nombre = 1) {
    return Noeud({.categorie = 113, .position = p, .fixe = MotFixeIl, .genre = 1, .nombre = nombre, .personnes = 4},
                 113);
  }
  SArbre* Verbe(int p, NoMotFixe f, std::uint8_t modes, std::uint8_t temps,
                std::initializer_list<essai::Lien> liens = {}, std::uint8_t personnes = 4, std::uint8_t nombre = 1,
                int origine = 0) {
    return Noeud({.categorie = 151,
                  .position = p,
                  .fixe = f,
                  .nombre = nombre,
                  .modes = modes,
                  .temps = temps,
                  .personnes = personnes,
                  .origine = origine},
                 151, liens);
  }
};

// «il semble» and «semble-t-il»; «paraître» only with the subject after it.
TEST_F(PredicatsVerbes, SemblerOuParaitreAvecIl) {
  SArbre* semble = Verbe(1, MotFixeSembler, 1, 1, {Gauche(Il(0), 295)});
  EXPECT_TRUE(ArbreEstSemblerOuParaitreAvecIl(&c_, semble, nullptr, false));
  SArbre* parait = Verbe(1, MotFixeParaitre, 1, 1, {Gauche(Il(0), 295)});
  EXPECT_FALSE(ArbreEstSemblerOuParaitreAvecIl(&c_, parait, nullptr, false));
  SArbre* paraitIl = Verbe(2, MotFixeParaitre, 1, 1, {Droite(Il(3), 295)});
  EXPECT_TRUE(ArbreEstSemblerOuParaitreAvecIl(&c_, paraitIl, nullptr, false));
  // An object after the inverted subject, a plural subject, another verb.
  SArbre* avecObjet =
      Verbe(2, MotFixeParaitre, 1, 1, {Droite(Il(3), 295), Droite(Noeud({.categorie = 45, .position = 4}, 510), 81)});
  EXPECT_FALSE(ArbreEstSemblerOuParaitreAvecIl(&c_, avecObjet, nullptr, false));
  EXPECT_FALSE(
      ArbreEstSemblerOuParaitreAvecIl(&c_, Verbe(1, MotFixeSembler, 1, 1, {Gauche(Il(0, 2), 295)}), nullptr, false));
  EXPECT_FALSE(
      ArbreEstSemblerOuParaitreAvecIl(&c_, Verbe(1, MotFixeAller, 1, 1, {Gauche(Il(0), 295)}), nullptr, false));
  // The subject given by the caller: the node has none of its own.
  EXPECT_TRUE(ArbreEstSemblerOuParaitreAvecIl(&c_, Verbe(1, MotFixeSembler, 1, 1), Il(0), false));
  EXPECT_FALSE(ArbreEstSemblerOuParaitreAvecIl(&c_, Verbe(1, MotFixeSembler, 1, 1), nullptr, false));
}

// «il faut», «il va falloir»: «aller» needs no subject of its own and an
// infinitive «falloir».
TEST_F(PredicatsVerbes, FalloirOuVaFalloir) {
  EXPECT_TRUE(ArbreEstFalloirOuVaFalloir(Verbe(1, MotFixeFalloir, 1, 1), nullptr, nullptr));
  EXPECT_TRUE(ArbreEstFalloirOuVaFalloir(Verbe(1, MotFixeFalloir, 4, 1), nullptr, nullptr));
  EXPECT_FALSE(ArbreEstFalloirOuVaFalloir(Verbe(1, MotFixeFalloir, 16, 0), nullptr, nullptr));
  SArbre* falloir = Verbe(2, MotFixeFalloir, 16, 0);
  EXPECT_TRUE(ArbreEstFalloirOuVaFalloir(Verbe(1, MotFixeAller, 9, 1, {Droite(falloir, 100)}), nullptr, nullptr));
  EXPECT_FALSE(ArbreEstFalloirOuVaFalloir(Verbe(1, MotFixeAller, 9, 1, {Gauche(Il(0), 295), Droite(falloir, 100)}),
                                          nullptr, nullptr));
  EXPECT_FALSE(ArbreEstFalloirOuVaFalloir(Verbe(1, MotFixeAller, 9, 1, {}, 4, 2), falloir, nullptr));
  EXPECT_FALSE(ArbreEstFalloirOuVaFalloir(Verbe(1, MotFixeAller, 9, 1), Verbe(2, MotFixeVoir, 16, 0), nullptr));
  // The infinitive under «aller», seen from its own link record.
  SArbre* aller = Verbe(1, MotFixeAller, 9, 1);
  Maman racine{.noeud = aller};
  Maman lien{.mere = &racine, .noeud = falloir, .relation = 100};
  EXPECT_TRUE(ArbreEstFalloirOuVaFalloir(falloir, nullptr, &lien));
  lien.relation = 81;
  EXPECT_FALSE(ArbreEstFalloirOuVaFalloir(falloir, nullptr, &lien));
}

// «Pierre, voilà»: the name (trait 1036) stands before «voilà», as its
// dependant 64.
TEST_F(PredicatsVerbes, VoilaApresUnNom) {
  const auto nom = [&] { return Noeud({.categorie = 68, .position = 0, .traits = {1036}}, 68); };
  EXPECT_TRUE(Noeud({.categorie = 151, .position = 1, .fixe = MotFixeVoilaV}, 151, {Gauche(nom(), 64)})
                  ->EstVoilaAvecDependant64());
  EXPECT_FALSE(Noeud({.categorie = 151, .position = 1, .fixe = MotFixeVoilaV}, 151)->EstVoilaAvecDependant64());
  SArbre* sansTrait = Noeud({.categorie = 68, .position = 0}, 68);
  EXPECT_FALSE(Noeud({.categorie = 151, .position = 1, .fixe = MotFixeVoilaV}, 151, {Gauche(sansTrait, 64)})
                   ->EstVoilaAvecDependant64());
}

// The mode, tense, person and number tests, as a table.
TEST_F(PredicatsVerbes, FormesDeVerbes) {
  struct Cas {
    NoMotFixe fixe;
    std::uint8_t modes, temps, personnes, nombre;
    bool suivre, serrer, temps2Ou8;
  };
  const Cas cas[] = {
      {MotFixeSuivre, 1, 1, 1, 1, true, false, false},   // «je suis»
      {MotFixeSuivre, 1, 1, 3, 1, true, false, false},   // «je/tu suis»
      {MotFixeSuivre, 1, 1, 1, 2, false, false, false},  // «nous suivons»
      {MotFixeSuivre, 1, 2, 1, 1, false, false, false},  // «je suivais»
      {MotFixeSerrer, 1, 8, 4, 1, false, true, true},    // «il serra»
      {MotFixeSerrer, 1, 8, 2, 1, false, true, false},   // «tu serras»
      {MotFixeSerrer, 1, 8, 4, 2, false, false, false},  // «ils serrèrent»
      {MotFixeSerrer, 2, 2, 4, 1, false, false, true},   // «qu'il serrât»
      {MotFixeSerrer, 1, 1, 4, 1, false, false, false},  // «il serre»
  };
  for (const Cas& c : cas) {
    SArbre* v = Verbe(1, c.fixe, c.modes, c.temps, {}, c.personnes, c.nombre);
    EXPECT_EQ(ArbreEstSuivreConjugueSingulier(v), c.suivre) << c.fixe << " " << int(c.temps);
    EXPECT_EQ(v->EstSerrerPasseSimpleSingulier(), c.serrer) << c.fixe << " " << int(c.temps);
    EXPECT_EQ(v->EstTemps2OuTroisiemeSingulierTemps8(), c.temps2Ou8) << c.fixe << " " << int(c.temps);
  }
}

// «d'accord» after «être», «suis» (suivre) or «serra».
TEST_F(PredicatsVerbes, EtreDAccord) {
  SArbre* accord = Noeud({.categorie = 45, .position = 2, .fixe = MotFixeAccord}, 404);
  EXPECT_TRUE(Verbe(1, MotFixeEtreV, 1, 1)->EstEtreDAccord(accord));
  EXPECT_TRUE(Verbe(1, MotFixeSuivre, 1, 1, {}, 1, 1)->EstEtreDAccord(accord));
  EXPECT_FALSE(Verbe(1, MotFixeVoir, 1, 1)->EstEtreDAccord(accord));
  EXPECT_FALSE(Verbe(1, MotFixeEtreV, 1, 1)->EstEtreDAccord(Noeud({.categorie = 45, .position = 2}, 404)));
}

// «est-ce»: «ce» after the verb, joined by its hyphen; «avoir» in the present
// third singular only as a reading the analyser made.
TEST_F(PredicatsVerbes, SujetApresLeVerbe) {
  const auto ce = [&](std::uint32_t morpho) {
    return Noeud({.categorie = 122, .position = 2, .fixe = MotFixeCePronDem1393, .morpho = morpho}, 122);
  };
  EXPECT_TRUE(Verbe(1, MotFixeEtreV, 2, 2, {Droite(ce(1u << 4), 295)})->EstEtreAvecCeInverse());
  EXPECT_FALSE(Verbe(1, MotFixeEtreV, 2, 2, {Droite(ce(0), 295)})->EstEtreAvecCeInverse());
  EXPECT_FALSE(Verbe(1, MotFixeEtreV, 1, 1, {Droite(ce(1u << 4), 295)})->EstEtreAvecCeInverse());
  EXPECT_TRUE(Verbe(1, MotFixeAvoir, 1, 1, {}, 4, 1, 2)->EstAvoirPresentTroisiemeSingulier());
  EXPECT_FALSE(Verbe(1, MotFixeAvoir, 1, 1)->EstAvoirPresentTroisiemeSingulier());
}

// «être» passive with its agent: a pronoun without dependants, a proper
// noun, a noun group whose determiner is not of node category 254.
TEST_F(PredicatsVerbes, EtrePassifAvecAgent) {
  SArbre* ne = Noeud({.categorie = 38, .position = 0}, 38);
  // The compound tense comes from the auxiliary: its imperfect gives 0x20,
  // its simple past 0x80.
  const auto etre = [&](std::uint8_t modes, std::uint8_t temps, std::uint8_t tempsAuxiliaire = 0) {
    if (!tempsAuxiliaire) return Verbe(1, MotFixeEtreV, modes, temps, {Gauche(ne, 203)});
    SArbre* a =
        Noeud({.categorie = 206, .position = 1, .fixe = MotFixeAvoir, .modes = modes, .temps = tempsAuxiliaire}, 206);
    return Verbe(2, MotFixeEtreV, modes, temps, {Gauche(ne, 203), Gauche(a, 52)});
  };
  SArbre* lui = Noeud({.categorie = 109, .position = 3}, 109);
  SArbre* paul = Noeud({.categorie = 68, .position = 3}, 68);
  SArbre* un = Noeud({.categorie = 53, .position = 3}, 254);
  SArbre* groupe = Noeud({.categorie = 45, .position = 4}, 510, {Gauche(un, 122)});
  EXPECT_TRUE(etre(1, 2)->EstEtrePassifAvecAgent(lui));
  EXPECT_TRUE(etre(1, 0, 8)->EstEtrePassifAvecAgent(paul));
  EXPECT_TRUE(etre(2, 0, 2)->EstEtrePassifAvecAgent(paul));
  EXPECT_FALSE(etre(2, 0, 1)->EstEtrePassifAvecAgent(paul));
  EXPECT_FALSE(etre(1, 1)->EstEtrePassifAvecAgent(paul));
  EXPECT_FALSE(etre(1, 2)->EstEtrePassifAvecAgent(groupe));
  EXPECT_FALSE(Verbe(1, MotFixeEtreV, 1, 2)->EstEtrePassifAvecAgent(paul));  // no dependant 203
}

// An infinitive with its dependant 268 under a head with syntactic trait 17;
// relation-code sets.
TEST_F(PredicatsVerbes, InfinitifsEtCodes) {
  SArbre* tete = Noeud({.categorie = 45, .position = 0}, 510);
  tete->MetsTraitSyntaxique(17, true);
  SArbre* complement = Noeud({.categorie = 45, .position = 3}, 510);
  SArbre* inf = Verbe(2, MotFixeVoir, 16, 0, {Droite(complement, 268)});
  EXPECT_TRUE(inf->EstInfinitifAvecDependant268(tete));
  EXPECT_FALSE(inf->EstInfinitifAvecDependant268(Noeud({.categorie = 45, .position = 0}, 510)));
  EXPECT_FALSE(Verbe(2, MotFixeVoir, 1, 1, {Droite(complement, 268)})->EstInfinitifAvecDependant268(tete));
  SArbre* infinitif = Verbe(2, MotFixeVoir, 16, 0);
  infinitif->MetsTraitSyntaxique(14, true);
  EXPECT_TRUE(infinitif->EstInfinitifNonIntroduit());
  infinitif->MetsCategorie(427);
  EXPECT_FALSE(infinitif->EstInfinitifNonIntroduit());
  for (std::uint16_t code : {16, 166, 202}) {
    EXPECT_TRUE(EstArg0Egal166OuArg0Egal202OuArg0Egal16(code));
    EXPECT_EQ(EstRelationHors202Et16Et56(code), code == 166);
  }
  EXPECT_FALSE(EstRelationHors202Et16Et56(56));
  EXPECT_TRUE(EstRelation230Ou231Ou56Ou12(12));
  EXPECT_FALSE(EstRelation230Ou231Ou56Ou12(16));
}

}  // namespace
