// The verb and clause checks: weights after the co-occurrence kinds already
// attached, «quoique» before a speech verb, proportional «plus», and the
// vocative before its subject pronoun; the closing formulas taken as
// incises, the neighbourhood of «etc.» and the question particle «tu».
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_sujets_repris.h"
#include "analyse/controles_verbes_propositions.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

// Builds tiny sentences by hand, hangs nodes on them, and compares the verdict of a clause check
// and the weight it leaves with a table of expected values. `Lectures` holds the sentence:
// `Ajoute` places a reading on a token, and `Noeud` makes a node of it with its left or right
// dependants and their relation numbers. Weights count in 128ths: 128 is untouched, 64 is half.
// They accumulate in `poids` of the context, so `ReinitialiseEtat` must run before a weight is
// measured. Some readings are placed without a node, for checks that look at neighbouring words.
class VerbesPropositions : public ::testing::Test {
 protected:
  // The masks outlive a single suite, so they are built only if nothing in the same run has built
  // them yet.
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  // GoogleTest makes a new fixture for each test, so this state never passes from one test to the
  // next; the rows within a test do share it. Both pointers are null, which is why the test that
  // depends on the region makes a context of its own.
  ContexteAnalyse c_{nullptr, nullptr};
};

TEST_F(VerbesPropositions, PoidsSelonMarquesCooc) {
  struct Cas {
    const char* nom;
    NoMotFixe verbe;
    std::uint16_t marques;
    bool applique;
    // The same marks are judged twice, once by each function, and the two react differently: bit 6
    // leaves 89 (70 %) in the first and 102 (80 %) in the second.
    int poids176, poids178;
  };
  // Bit n of the marks stands for kind n. Kind 3 or «avoir» (1569) brings the first weight to 51
  // (40 %) and leaves the second alone; kind 4 does the reverse, with 89. In the last row
  // `applique` is false: the second weight stays at 128 despite both marks, while the first, which
  // takes no such flag, still falls to 89.
  const Cas cas[] = {
      {"aucune marque", 0, 0, true, 128, 128},
      {"«avoir»", 1569, 0, true, 51, 128},
      {"genre 3 marqué", 0, 1u << 3, true, 51, 128},
      {"genre 4 marqué", 0, 1u << 4, true, 128, 89},
      {"genre 6 marqué", 0, 1u << 6, true, 89, 102},
      {"genres 4 et 6 sans appliquer", 0, (1u << 4) | (1u << 6), false, 89, 128},
  };
  for (const Cas& k : cas) {
    Lectures l({"que", "fait", "il"});
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .fixe = k.verbe, .modes = 1}));
    SArbre* p = l.Noeud(l.Ajoute({.categorie = 136}));
    c_.ReinitialiseEtat();
    // Set after the reset, and again before the second call, so that neither function depends on
    // what the reset or the other call does to the marks.
    c_.marquesCoocs[0] = k.marques;
    EXPECT_TRUE(PenaliseSelonMarquesCooc176(&c_, v, p));
    EXPECT_EQ(c_.poids, k.poids176) << k.nom;
    c_.ReinitialiseEtat();
    c_.marquesCoocs[0] = k.marques;
    EXPECT_TRUE(PenaliseSelonMarquesCooc178(&c_, v, p, k.applique));
    EXPECT_EQ(c_.poids, k.poids178) << k.nom;
  }
}

TEST_F(VerbesPropositions, SansMarqueCooc9) {
  Lectures l({"il", "le", "croit"});
  SArbre* objet = l.Noeud(l.Ajoute({.categorie = 108, .position = 1}));
  // Both traits and the object 81 on the left are present, so that the mark alone decides the
  // first two answers.
  SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .traits = {1280, 1289}, .modes = 1}),
                      {Gauche(objet, 81)});
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.EstSansMarqueCooc9(v));
  c_.marquesCoocs[0] = 1u << 9;
  EXPECT_FALSE(c_.EstSansMarqueCooc9(v));
  // Without the two traits the question does not arise.
  c_.marquesCoocs[0] = 0;
  // The marks are clear again here, so the false answer comes from the missing traits and not from
  // bit 9.
  EXPECT_FALSE(c_.EstSansMarqueCooc9(l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1}), {Gauche(objet, 81)})));
}

TEST_F(VerbesPropositions, QuoiqueDireOuPenser) {
  // «quoique» before «dire» / «penser» with only a subject halves; with the
  // object «en» too; with another object it keeps the weight.
  struct Cas {
    const char* nom;
    NoMotFixe objet;  // 0: no object 81
    int poids;
  };
  // The objects share category 108 and relation 81 and differ in their fixed-word number alone:
  // 447 gives 64, as if there were no object, whereas 1385 leaves 128.
  const Cas cas[] = {{"sans objet", 0, 64}, {"objet «en»", 447, 64}, {"autre objet", 1385, 128}};
  for (const Cas& k : cas) {
    Lectures l({"quoique", "il", "en", "dise"});
    SArbre* il = l.Noeud(l.Ajoute({.categorie = 108, .position = 1}));
    SArbre* verbe = nullptr;
    if (k.objet) {
      SArbre* o = l.Noeud(l.Ajoute({.categorie = 108, .position = 2, .fixe = k.objet}));
      verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .fixe = 1643, .modes = 1}),
                      {Gauche(il, 295), Gauche(o, 81)});
    } else {
      verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .fixe = 1643, .modes = 1}), {Gauche(il, 295)});
    }
    c_.ReinitialiseEtat();
    // The check returns true in every row, even when it halves: the doubt goes into the weight and
    // is not a refusal.
    EXPECT_TRUE(c_.PenaliseQuoiqueDireOuPenser(l.Noeud(l.Ajoute({.categorie = 162, .fixe = 481})), verbe));
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

TEST_F(VerbesPropositions, ApostropheEtSujet) {
  // A vocative of the first person singular is admitted exactly when «je»
  // follows the verb; of the second person singular when «tu» does.
  struct Cas {
    const char* nom;
    std::uint8_t personne, nombre;
    NoMotFixe suivant;
    bool accepte;
  };
  // Between the first two rows the vocative is the same and the following word changes from 1409
  // («je») to 1414 («tu»), which turns acceptance into refusal.
  const Cas cas[] = {
      {"moi … je", 1, 1, 1409, true},
      {"moi … tu", 1, 1, 1414, false},
      {"toi … tu", 2, 1, 1414, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"viens", "je", "fin"});
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .modes = 8}));
    // Placed as a reading with no node, so the check has to find it through the sentence. The
    // token is spelled «je» in all rows; the fixed-word number is what tells «je» from «tu».
    l.Ajoute({.categorie = 108, .position = 1, .fixe = k.suivant});
    SArbre* pronom = l.Noeud(l.Ajoute({.categorie = 109, .position = 2, .nombre = k.nombre, .personnes = k.personne}));
    c_.ReinitialiseEtat();
    EXPECT_EQ(VerifieApostropheEtSujet(&c_, verbe, pronom, true), k.accepte) << k.nom;
  }
}

TEST_F(VerbesPropositions, SujetIndefini) {
  // A term taking up a subject: an indefinite pronoun halves, another
  // subject keeps its weight.
  struct Cas {
    const char* nom;
    Lu sujet;
    bool accepte;
    int poids;
  };
  // Both indefinite categories, 129 and 133, are covered, one singular and one plural: 128 becomes
  // 64 in either case.
  const Cas cas[] = {
      {"pluriel", {.categorie = 45, .nombre = 2}, true, 128},
      {"pronom indéfini singulier variable", {.categorie = 129, .nombre = 1}, true, 64},
      {"pronom indéfini pluriel", {.categorie = 133, .nombre = 2}, true, 64},
  };
  for (const Cas& k : cas) {
    Lectures l({"x", "fin"});
    c_.ReinitialiseEtat();
    EXPECT_EQ(PenaliseSujetIndefini(&c_, l.Noeud(l.Ajoute(k.sujet))), k.accepte) << k.nom;
    // The weight is compared for accepted rows alone, since a refused reading has no use for one.
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids) << k.nom;
    }
  }
}

// The inverted subject of a verb that a term takes up: «nous», «vous» or a
// third person that is not singular alone, or whose verb is plural; another
// subject keeps a quarter of the weight.
TEST_F(VerbesPropositions, SujetPronomPersonnel) {
  struct Cas {
    const char* nom;
    Lu sujet;
    std::uint8_t nombreVerbe;
    bool accepte;
    int poids;
  };
  // Persons are written 1, 2 and 4 for first, second and third. The two «il» rows differ only in
  // the number of the verb: singular refuses, plural accepts. A refusal leaves the weight at 128,
  // while the noun is accepted at 32, a quarter of 128.
  const Cas cas[] = {
      {"nous", {.categorie = 113, .fixe = 1411, .nombre = 2, .personnes = 1}, 2, true, 128},
      {"vs", {.categorie = 113, .fixe = 1416, .nombre = 2, .personnes = 2}, 2, true, 128},
      {"ils", {.categorie = 113, .nombre = 2, .personnes = 4}, 2, true, 128},
      {"il, verbe singulier", {.categorie = 113, .nombre = 1, .personnes = 4}, 1, false, 128},
      {"il, verbe pluriel", {.categorie = 113, .nombre = 1, .personnes = 4}, 2, true, 128},
      {"je", {.categorie = 113, .nombre = 1, .personnes = 1}, 1, false, 128},
      {"un nom", {.categorie = 45, .nombre = 1, .personnes = 4}, 1, true, 32},
  };
  for (const Cas& k : cas) {
    Lectures l({"vient", "x", "fin"});
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .nombre = k.nombreVerbe, .personnes = 4}));
    // The row is const, so a copy receives position 1, which puts the subject right after the verb
    // at the start of the sentence.
    Lu lu = k.sujet;
    lu.position = 1;
    c_.ReinitialiseEtat();
    EXPECT_EQ(c_.VerifieSujetPronomPersonnel(l.Noeud(l.Ajoute(lu)), verbe), k.accepte) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

// «Recevez mes salutations», «Veuillez agréer …», «Je vous prie d'agréer …»:
// the closing formulas, and the same verbs outside them.
TEST_F(VerbesPropositions, VerbeIncise) {
  {
    Lectures l({"recevez", "mes", "salutations"});
    SArbre* objet = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
    // One description serves three nodes. With mode 8 and an object 81 it is a formula; taking
    // away the object, then changing the mode to 1, each suffices to lose it.
    Lu recevez{.categorie = 151, .fixe = 1787, .nombre = 2, .modes = 8, .personnes = 2};
    EXPECT_TRUE(l.Noeud(l.Ajoute(recevez), {Droite(objet, 81)})->EstVerbeIncise());
    EXPECT_FALSE(l.Noeud(l.Ajoute(recevez))->EstVerbeIncise());
    recevez.modes = 1;
    EXPECT_FALSE(l.Noeud(l.Ajoute(recevez), {Droite(objet, 81)})->EstVerbeIncise());
  }
  {
    Lectures l({"veuillez", "agréer", "mes", "salutations"});
    SArbre* objet = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}));
    SArbre* agreer =
        l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .fixe = 1547, .modes = 16}), {Droite(objet, 81)});
    Lu veuillez{.categorie = 151, .fixe = 1870, .nombre = 2, .modes = 8, .personnes = 2};
    // Here the object hangs on the infinitive, and the infinitive is itself the dependant 81 of
    // the verb, so the formula is recognised one level further down.
    EXPECT_TRUE(l.Noeud(l.Ajoute(veuillez), {Droite(agreer, 81)})->EstVerbeIncise());
  }
  // The two passes differ only in the fixed-word number of the pronoun: 457 makes the formula, 0
  // breaks it although the rest of the tree is identical.
  for (NoMotFixe pronom : {NoMotFixe(457), NoMotFixe(0)}) {
    Lectures l({"prie", "vous", "agréer", "salutations"});
    SArbre* objet = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}));
    SArbre* agreer =
        l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .fixe = 1547, .modes = 16}), {Droite(objet, 81)});
    // The node starts from a reading of category 151 and is then given 423, the category under
    // which it is attached by relation 85 below.
    agreer->MetsCategorie(423);
    SArbre* vous = l.Noeud(l.Ajoute({.categorie = 113, .position = 1, .fixe = pronom}));
    SArbre* prie = l.Noeud(l.Ajoute({.categorie = 151, .fixe = 1776, .nombre = 1, .modes = 1, .temps = 1, .personnes = 1}),
                           {Gauche(vous, 81), Droite(agreer, 85)});
    EXPECT_EQ(prie->EstVerbeIncise(), pronom != 0);
  }
}

// «etc.» right after the dependant, or after a comma that precedes it.
TEST_F(VerbesPropositions, ProcheDeEtc) {
  Lectures l({"pommes", "poires", ",", "prunes", "etc."});
  SArbre* pommes = l.Noeud(l.Ajoute({.categorie = 45}));
  SArbre* poires = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}));
  // The comma is a reading without a node: it belongs to no dependant and can be seen only by
  // walking the sentence.
  l.Ajoute({.categorie = 184, .position = 2});
  SArbre* prunes = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}));
  SArbre* etc = l.Noeud(l.Ajoute({.categorie = 35, .position = 4, .fixe = 468}));
  EXPECT_TRUE(pommes->EstProcheDeEtc(prunes));
  // «poires» is followed by the comma at 2, and «etc.» comes at 4 with «prunes» between them, so
  // «etc.» need not touch the comma.
  EXPECT_TRUE(pommes->EstProcheDeEtc(poires));
  // The receiver matters too: the same dependant that is accepted from «pommes» is refused from
  // «etc.» itself.
  EXPECT_FALSE(etc->EstProcheDeEtc(prunes));
  EXPECT_FALSE(poires->EstProcheDeEtc(pommes));
}

TEST_F(VerbesPropositions, ParticuleTu) {
  // «Il est-tu parti ?»: «tu» after a verb as the question particle of
  // Québec, weighed by what stands around it.
  static int region = 3;
  // The reader is installed globally, and it reads `region` at the time of each call, so the
  // assignment near the end of the test takes effect without installing it again. Region 3 stands
  // for Québec, 2 for elsewhere.
  InstalleLecteurReglagesMots({.region = [](const ContextePerso&) { return region; }});
  ContextePerso perso;
  ContexteAnalyse c{&perso, nullptr};
  Lectures l({"le", "est", "tu", "parti", "x"});
  Mot* tu = l.Ajoute({.categorie = 113, .position = 2, .fixe = MotFixeTu});
  Mot* tu4 = l.Ajoute({.categorie = 113, .position = 2, .fixe = MotFixeTu, .morpho = 0x10});
  // Each call adds a further reading to token 1. The whole table is built before the loop starts,
  // so every row is judged in a sentence that already carries the readings of all the rows.
  auto verbe = [&](std::uint16_t categorie, NoMotFixe fixe, std::initializer_list<essai::Lien> liens) {
    return l.Noeud(l.Ajoute({.categorie = categorie, .position = 1, .fixe = fixe, .nombre = 1, .modes = 1,
                             .personnes = 4}),
                   liens);
  };
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 0, .personnes = 4}));
  SArbre* ce = l.Noeud(l.Ajoute({.categorie = 122, .position = 0, .personnes = 4}));
  SArbre* complement = l.Noeud(l.Ajoute({.categorie = 45, .position = 4}));
  SArbre* il = l.Noeud(l.Ajoute({.categorie = 113, .position = 0, .personnes = 4}));
  il->MetsTraitSyntaxique(11, true);
  struct Cas {
    const char* nom;
    Mot* particule;
    SArbre* verbe;
    SArbre* sujet;
    bool admise;
    int poids;
  };
  // Without a subject the weight falls to 76 (60 %) whether the verdict is yes or no, so a refusal
  // can leave a lowered weight behind. A noun subject costs 15 % (108); with an object 81 to the
  // right of the verb, the same subject is refused at full weight.
  const Cas cas[] = {
      {"sans sujet, participe", tu, verbe(205, 0, {}), nullptr, true, 76},
      {"sans sujet, verbe", tu, verbe(151, 0, {}), nullptr, false, 76},
      {"sujet «tu»", tu, verbe(151, 0, {}), l.Noeud(l.Ajoute({.categorie = 113, .fixe = MotFixeTu})), true, 128},
      {"sujet de trait 11", tu, verbe(151, 0, {}), il, false, 128},
      {"«ce» et drapeau 4", tu4, verbe(151, 0, {}), ce, true, 128},
      {"nom", tu, verbe(151, 0, {}), nom, true, 108},
      {"complément après le sujet", tu, verbe(151, 0, {Droite(complement, 81)}), nom, false, 128},
  };
  for (const Cas& k : cas) {
    c.ReinitialiseEtat();
    EXPECT_EQ(c.VerifieParticuleTu(l.Noeud(k.particule), k.verbe, k.sujet, false), k.admise) << k.nom;
    EXPECT_EQ(c.poids, k.poids) << k.nom;
  }
  // «être» after a third-person clitic needs a participle after «tu», then 45 %.
  Lectures e({"le", "est", "tu", "parti"});
  // Token 0 gets a clitic reading here and a noun reading for the subject below. A separate
  // sentence keeps the many readings of the table out of this case.
  e.Ajoute({.categorie = 108, .personnes = 4});
  SArbre* est = e.Noeud(e.Ajoute({.categorie = 151, .position = 1, .fixe = MotFixeEtreV, .nombre = 1, .modes = 1,
                                  .personnes = 4}));
  SArbre* sujet = e.Noeud(e.Ajoute({.categorie = 45, .position = 0, .personnes = 4}));
  SArbre* particule = e.Noeud(e.Ajoute({.categorie = 113, .position = 2, .fixe = MotFixeTu}));
  c.ReinitialiseEtat();
  EXPECT_FALSE(c.VerifieParticuleTu(particule, est, sujet, false));
  // This participle reading on the word after «tu» is the sole change between the refusal above
  // and the acceptance below.
  e.Ajoute({.categorie = 205, .position = 3});
  c.ReinitialiseEtat();
  EXPECT_TRUE(c.VerifieParticuleTu(particule, est, sujet, false));
  // The two costs multiply: 108 for the noun subject, then 57 (45 %), so 108 * 57 = 6156, and
  // shifted right by 7 this gives 48.
  EXPECT_EQ(c.poids, 108 * 57 >> 7);
  // Outside Québec, or with the flag, never.
  EXPECT_FALSE(c.VerifieParticuleTu(particule, est, sujet, true));
  // The call below repeats the first row of the table, admitted in region 3, so the region alone
  // explains the refusal.
  region = 2;
  EXPECT_FALSE(c.VerifieParticuleTu(l.Noeud(tu), verbe(205, 0, {}), nullptr, false));
  // Puts the global reader back to empty for later tests. EXPECT failures do not leave the
  // function, so this runs even when a check above fails.
  InstalleLecteurReglagesMots({});
}

}  // namespace
