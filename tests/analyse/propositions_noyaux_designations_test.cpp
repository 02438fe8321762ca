// Verb heads of clauses, complements after a nucleus, the admitted member,
// the inverted-subject modifier and named designations, on hand-made nodes.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/noeuds_membres_admis.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class PropositionsNoyaux : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// A verb head with a subject (not a 468 group) answers by its trait 6, which
// the new node takes; without one, outside a relative, it is refused; a
// sentence-initial dependant with a right group 341 costs three quarters.
TEST_F(PropositionsNoyaux, VerbeDeProposition) {
  Lectures l({"Paul", "dit", "ceci"});
  SArbre* s = l.Noeud(l.Ajoute({.categorie = 68}));
  SArbre* d = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  SArbre* h = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .nombre = 1, .modes = 1}), {Gauche(s, 295)});
  c_.poids = 128;
  h->MetsTraitSyntaxique(6, true);
  EXPECT_TRUE(c_.EvalueVerbeDeProposition(h, d, false));
  EXPECT_TRUE(c_.traitsAAjouter.Bit(6));
  s->MetsCategorie(468);
  EXPECT_FALSE(c_.EvalueVerbeDeProposition(h, d, false));
  SArbre* sansSujet = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .nombre = 1, .modes = 1}));
  sansSujet->MetsTraitSyntaxique(6, true);
  EXPECT_FALSE(c_.EvalueVerbeDeProposition(sansSujet, d, false));
  EXPECT_EQ(c_.poids, 128);

  Lectures m({"Ceci", "dit", "x"});
  SArbre* debut = m.Noeud(m.Ajoute({.categorie = 45}));
  SArbre* g341 = m.Noeud(m.Ajoute({.categorie = 45, .position = 2}));
  g341->MetsCategorie(341);
  SArbre* s2 = m.Noeud(m.Ajoute({.categorie = 68}));
  SArbre* v = m.Noeud(m.Ajoute({.categorie = 151, .position = 1, .modes = 1}), {Gauche(s2, 295), Droite(g341, 100)});
  v->MetsTraitSyntaxique(6, true);
  c_.poids = 128;
  EXPECT_TRUE(c_.EvalueVerbeDeProposition(v, debut, false));
  EXPECT_EQ(c_.poids, 32);
}

// The complement 91 of a group: 367 always, 468 at 96/128 when the group's
// effective category is set, 491 and 552 by trait 1290.
TEST_F(PropositionsNoyaux, Complement91) {
  const struct {
    std::uint16_t tete, complement;
    std::vector<std::uint16_t> traits;
    bool syntaxique1, admis;
    std::uint8_t poids;
  } cas[] = {{367, 0, {}, false, true, 128},      {366, 0, {}, false, false, 128},
             {366, 468, {}, true, true, 96},      {366, 468, {}, false, true, 128},
             {366, 491, {1290}, false, true, 128}, {366, 552, {}, false, false, 128},
             {366, 45, {1290}, false, false, 128}};
  for (const auto& k : cas) {
    Lectures l({"de", "x"});
    SArbre* r = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .traits = k.traits}));
    r->MetsCategorie(k.complement);
    r->MetsTraitSyntaxique(1, k.syntaxique1);
    SArbre* h = k.complement ? l.Noeud(l.Ajoute({.categorie = 5}), {Droite(r, 91)}) : l.Noeud(l.Ajoute({.categorie = 5}));
    h->MetsCategorie(k.tete);
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueComplement91(h), k.admis) << k.tete << " " << k.complement;
    EXPECT_EQ(c_.poids, k.poids) << k.tete << " " << k.complement;
  }
}

// After a nucleus with an epithet 150: a fixed epithet refuses a dependant
// with morphological flag 4; a free epithet without dependants costs
// 96/128, except before «victime»; a complement 92 without trait 274 refuses.
TEST_F(PropositionsNoyaux, RattachementApresNoyau) {
  const struct {
    const char* cas;
    std::uint16_t relation;
    std::uint32_t lien;
    std::uint32_t morpho;
    NoMotFixe dependant;
    bool admis;
    std::uint8_t poids;
  } cas[] = {{"épithète figée", 150, kLienFige, 0, 0, true, 128},
             {"épithète figée, drapeau 4", 150, kLienFige, 0x10, 0, false, 128},
             {"épithète libre", 150, 0, 0, 0, true, 96},
             {"épithète libre, victime", 150, 0, 0, 1344, true, 128},
             {"complément 92", 92, 0, 0, 0, false, 128}};
  for (const auto& k : cas) {
    Lectures l({"le", "x", "y", "z"});
    SArbre* e = l.Noeud(l.Ajoute({.categorie = 51, .position = 2}));
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Droite(e, k.relation, k.lien)});
    SArbre* det = l.Noeud(l.Ajoute({.categorie = 53, .position = 2}));
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .fixe = k.dependant, .morpho = k.morpho}),
                        {Gauche(det, 122)});
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueRattachementApresNoyau(h, d, false, false), k.admis) << k.cas;
    EXPECT_EQ(c_.poids, k.poids) << k.cas;
  }
}

// Without trait 996: a dependant with information 1641 right after an
// epithet 996 halves the weight (refused with flag 4); one without trait 998
// passes; with 1417 and dependants of its own, no inner attachment: refused.
TEST_F(PropositionsNoyaux, ComplementTrait996) {
  const struct {
    const char* cas;
    std::vector<std::uint16_t> traits;
    std::vector<std::uint16_t> infos;
    std::uint32_t morpho;
    bool epithete996, propres, admis;
    std::uint8_t poids;
  } cas[] = {{"1641 après 996", {}, {1641}, 0, true, false, true, 64},
             {"1641 après 996, drapeau 4", {}, {1641}, 0x10, true, false, false, 128},
             {"1641 sans épithète", {}, {1641}, 0, false, false, true, 128},
             {"sans 998", {}, {}, 0, false, false, true, 128},
             {"1417 seul", {1417}, {}, 0, false, false, true, 128},
             {"1417 avec dépendant", {1417}, {}, 0, false, true, false, 128}};
  for (const auto& k : cas) {
    Lectures l({"pôle", "nord", "sud", "x"});
    SArbre* e = l.Noeud(l.Ajoute({.categorie = 51, .position = 1, .traits = {996}}));
    SArbre* h = k.epithete996 ? l.Noeud(l.Ajoute({.categorie = 45}), {Droite(e, 150)}) : l.Noeud(l.Ajoute({.categorie = 45}));
    SArbre* x = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}));
    Mot* md = l.Ajoute({.categorie = 51, .position = 2, .traits = k.traits, .infos = k.infos, .morpho = k.morpho});
    SArbre* d = k.propres ? l.Noeud(md, {Droite(x, 92)}) : l.Noeud(md);
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueComplementTrait996(h, d), k.admis) << k.cas;
    EXPECT_EQ(c_.poids, k.poids) << k.cas;
  }
}

// A group 520 is admitted beside a plural subject only; with trait 21 the
// node needs a left modifier 25 or 32 under code 2.
TEST_F(PropositionsNoyaux, MembreAdmisEtModifieur) {
  Lectures l({"les", "x", "y"});
  SArbre* g = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  g->MetsCategorie(520);
  SArbre* pluriel = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .nombre = 2}));
  SArbre* singulier = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .nombre = 1}));
  EXPECT_TRUE(EstNoeudOuMembreAdmis(g, pluriel));
  EXPECT_FALSE(EstNoeudOuMembreAdmis(g, singulier));
  EXPECT_FALSE(EstNoeudOuMembreAdmis(g));

  SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 2}), {Gauche(pluriel, 295)});
  SArbre* mod = l.Noeud(l.Ajoute({.categorie = 35}));
  SArbre* avec32 = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(mod, 32)});
  avec32->MetsCategorie(520);
  avec32->MetsTraitSyntaxique(21, true);
  EXPECT_TRUE(avec32->ATraitSyntaxique45Ou117OuModifieur(v, 2));
  EXPECT_FALSE(avec32->ATraitSyntaxique45Ou117OuModifieur(v, 1));
  g->MetsTraitSyntaxique(21, true);
  EXPECT_FALSE(g->ATraitSyntaxique45Ou117OuModifieur(v, 2));
  g->MetsTraitSyntaxique(117, true);
  EXPECT_TRUE(g->ATraitSyntaxique45Ou117OuModifieur(nullptr, 0));
}

// A fixed segment without syntactic trait 33 passes (its lexeme test not
// made yet reads as failing); with trait 33 it does not.
TEST_F(PropositionsNoyaux, SegmentFigeSansTrait33) {
  Lectures l({"Paris"});
  SArbre* n = l.Noeud(l.Ajoute({.categorie = 68}));
  n->MetsCategorie(725);
  EXPECT_TRUE(n->EstPasTraitSyntaxique33EtAutres());
  n->MetsTraitSyntaxique(33, true);
  EXPECT_FALSE(n->EstPasTraitSyntaxique33EtAutres());
}

// A modifier 257 of the attribute must share a gender bit with the subject,
// which must lack trait 1421; no modifier: nothing to check.
TEST_F(PropositionsNoyaux, SujetEtModifieurAccordes) {
  const struct {
    std::uint8_t genreSujet;
    std::vector<std::uint16_t> traits;
  } refus[] = {{2, {}}, {1, {1421}}};
  for (const auto& k : refus) {
    Lectures l({"il", "est", "seul", "content"});
    SArbre* s = l.Noeud(l.Ajoute({.categorie = 113, .traits = k.traits, .genre = k.genreSujet, .nombre = 1}));
    SArbre* x = l.Noeud(l.Ajoute({.categorie = 151, .position = 1}), {Gauche(s, 295)});
    SArbre* m = l.Noeud(l.Ajoute({.categorie = 51, .position = 2, .genre = 1}));
    SArbre* y = l.Noeud(l.Ajoute({.categorie = 51, .position = 3, .genre = 1}), {Gauche(m, 257)});
    SArbre* nu = l.Noeud(l.Ajoute({.categorie = 51, .position = 3, .genre = 1}));
    EXPECT_FALSE(c_.EvalueSujetEtModifieurAccordes(x, y, nullptr)) << int(k.genreSujet);
    EXPECT_TRUE(c_.EvalueSujetEtModifieurAccordes(x, nu, nullptr));
  }
}

// A designation is named by relation 43, by a right dependant 209, or
// (relation 44) by a definite determiner of the same number and gender.
TEST_F(PropositionsNoyaux, DesignationNommee) {
  const struct {
    const char* cas;
    std::uint16_t relation;
    std::uint8_t nombreDet;
    bool avec209, nommee;
  } cas[] = {{"43", 43, 0, false, true},       {"rien", 0, 0, false, false},  {"209", 0, 0, true, true},
             {"44 accordé", 44, 1, false, true}, {"44 discordant", 44, 2, false, false}};
  for (const auto& k : cas) {
    Lectures l({"la", "rue", "x"});
    SArbre* det = l.Noeud(l.Ajoute({.categorie = 53, .traits = {1066}, .genre = 2, .nombre = k.nombreDet}));
    SArbre* r209 = l.Noeud(l.Ajoute({.categorie = 68, .position = 2}));
    Mot* rue = l.Ajoute({.categorie = 45, .position = 1, .genre = 2, .nombre = 1});
    SArbre* n = k.avec209 ? l.Noeud(rue, {Gauche(det, 122), Droite(r209, 209)}) : l.Noeud(rue, {Gauche(det, 122)});
    SArbre* autre = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
    EXPECT_EQ(n->EstDesignationNommee(autre, k.relation), k.nommee) << k.cas;
  }
}

// With its mark, «aussi» sets bit 17 of the traits kept down and keeps the
// weight; «itou» costs 108/128 instead.
TEST_F(PropositionsNoyaux, MarqueDeAussi) {
  for (NoMotFixe adverbe : {NoMotFixe(MotFixeAussi), NoMotFixe(MotFixeItou)}) {
    ContexteAnalyse c{nullptr, nullptr};
    Lectures l({"moi", "aussi", ","});
    SArbre* h = l.Noeud(l.Ajoute({.categorie = 45}));
    SArbre* d = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = adverbe}));
    l.Ajoute({.categorie = 184, .position = 2});
    c.poids = 128;
    EXPECT_TRUE(c.EvalueAussiItouAvec(h, d, true));
    EXPECT_EQ(c.traitsABloquer.Bit(17), adverbe == MotFixeAussi);
    EXPECT_EQ(c.poids, adverbe == MotFixeAussi ? 128 : 108);
  }
}

// A determiner 54 takes a definite «le» (1066) as it stands, a 1068 or 1072
// one at 96/128; «la plupart» (56) takes a singular one, a 57 only a plural.
TEST_F(PropositionsNoyaux, DeterminantComplexe) {
  const struct {
    std::uint16_t categorie, trait;
    std::uint8_t nombre;
    bool admis;
    std::uint8_t poids;
  } cas[] = {{54, 1066, 1, true, 128}, {54, 1068, 1, true, 96}, {54, 1072, 2, true, 96}, {56, 1066, 1, true, 128},
             {57, 1066, 1, false, 128}, {57, 1067, 2, true, 128}, {57, 0, 2, false, 128}, {45, 1066, 2, false, 128}};
  for (const auto& k : cas) {
    Lectures l({"x", "le"});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = k.categorie}));
    std::vector<std::uint16_t> traits;
    if (k.trait) traits.push_back(k.trait);
    SArbre* b = l.Noeud(l.Ajoute({.categorie = 53, .position = 1, .traits = traits, .nombre = k.nombre}));
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueDeterminantComplexe(a, b), k.admis) << k.categorie << " " << k.trait;
    EXPECT_EQ(c_.poids, k.poids) << k.categorie << " " << k.trait;
  }
}

}  // namespace
