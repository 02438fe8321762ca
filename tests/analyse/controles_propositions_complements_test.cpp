// Node tests of clause and adverbial complements: a place noun after its
// preposition, the completive of a verb, an intensified epithet, a clause
// correlative and the demonstrative of trait 1437; the attributive clause,
// the clause after an adjective and the relative of a demonstrative.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_pronoms_listes.h"
#include "analyse/controles_relatives.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

// Only the category masks are shared here; each test builds its own sentence and, where a check
// needs one, its own context.
class PropositionsComplements : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
};

TEST_F(PropositionsComplements, LieuApresPreposition) {
  // «sur Paris», «chez Dupont», «en France»: by the noun's place information
  // and the preposition before it.
  struct Cas {
    const char* nom;
    Lu preposition;
    std::vector<std::uint16_t> infos;
    bool lieu;
  };
  // Rows are meant to be read in pairs. With trait 1340 and information 1645, the fixed word 1472
  // is accepted and no fixed word is refused; keeping 1472 but dropping trait 1340 is refused too.
  // Information 1692 passes with the trait alone, so the fixed word matters for some place
  // information and not for other.
  const Cas cas[] = {
      {"«sur» + 1645", {.categorie = 4, .traits = {1340}, .fixe = 1472}, {1645}, true},
      {"autre préposition + 1645", {.categorie = 4, .traits = {1340}}, {1645}, false},
      {"«chez» + 1532", {.categorie = 4, .traits = {1340}, .fixe = 1434}, {1532}, true},
      {"«entre» exclu", {.categorie = 4, .traits = {1340}, .fixe = 1447}, {1645}, false},
      {"préposition sans trait de lieu", {.categorie = 4, .fixe = 1472}, {1645}, false},
      {"1692 sans trait 1255", {.categorie = 4, .traits = {1340}}, {1692}, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"sur", "Paris"});
    // The preposition is added only as a reading, with no node or link to the noun.
    // EstLieuApresPreposition receives the noun alone and has to find the word at position 0
    // through the sentence.
    l.Ajoute(k.preposition);
    Lu nom{.categorie = 68, .position = 1};
    nom.infos = k.infos;
    EXPECT_EQ(EstLieuApresPreposition(l.Noeud(l.Ajoute(nom))), k.lieu) << k.nom;
  }
}

TEST_F(PropositionsComplements, CompletiveEtEpitheteIntensifiee) {
  Lectures l({"si", "grand", "que", "x"});
  // Length 2 from position 2 makes the completive cover «que» and «x». The same node then hangs
  // under two like verbs, so the relation alone, 227 against 81, decides the answer.
  SArbre* completive = l.Noeud(l.Ajoute({.categorie = 468, .position = 2, .longueur = 2}));
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 151, .modes = 1}), {Droite(completive, 227)})->EstCompletiveDeCategorie423Ou468());
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 151, .modes = 1}), {Droite(completive, 81)})->EstCompletiveDeCategorie423Ou468());
  // «un si grand nombre»: the epithet 151 modified by «si» (relation 20).
  SArbre* si = l.Noeud(l.Ajoute({.categorie = 35, .fixe = 420}));
  // The intensifier sits two levels down: the noun holds «grand» by 151, and «grand» holds «si» by
  // 20. The counter-example below keeps the 151 link and drops only the 20.
  SArbre* grand = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}), {Gauche(si, 20)});
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(grand, 151)})->AEpitheteIntensifiee());
  SArbre* seul = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}));
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(seul, 151)})->AEpitheteIntensifiee());
}

TEST_F(PropositionsComplements, CorrelatifEtDemonstratif) {
  Lectures l({"plus", "que", "il", "fin"});
  SArbre* d143 = l.Noeud(l.Ajoute({.categorie = 36}));
  // The correlative is found through a chain: the clause holds this node by 103, which itself
  // holds the 143. A 103 without a 143 below it, as in the second clause, gives none.
  SArbre* d103 = l.Noeud(l.Ajoute({.categorie = 126, .position = 1}), {Gauche(d143, 143)});
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 468, .position = 2}), {Gauche(d103, 103)})->DonneCorrelatifDeProposition());
  SArbre* seul103 = l.Noeud(l.Ajoute({.categorie = 126, .position = 1}));
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 468, .position = 2}), {Gauche(seul103, 103)})->DonneCorrelatifDeProposition());
  EXPECT_TRUE(ArbreEstDemonstratifTrait1437(l.Noeud(l.Ajoute({.categorie = 121, .traits = {1437}}))));
  EXPECT_FALSE(ArbreEstDemonstratifTrait1437(l.Noeud(l.Ajoute({.categorie = 121}))));
}

TEST_F(PropositionsComplements, PronomsRepris) {
  // «Il leur parle, à eux»: the resumed pronoun 108/149 of the same person
  // and number; a plural 108/149 after a distributive.
  Lectures l({"eux", "leur", "x"});
  SArbre* p = l.Noeud(l.Ajoute({.categorie = 109, .nombre = 2, .personnes = 4}));
  SArbre* o = l.Noeud(l.Ajoute({.categorie = 108, .position = 1, .nombre = 2, .personnes = 4}));
  // Each counter-example changes one thing from «o»: here the number, 1 instead of 2, and on the
  // next node the category, 45 instead of 108. Each refusal below therefore points to a single
  // condition.
  SArbre* oSingulier = l.Noeud(l.Ajoute({.categorie = 108, .position = 1, .nombre = 1, .personnes = 4}));
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .nombre = 2, .personnes = 4}));
  EXPECT_TRUE(EstReprisePronom108(p, o));
  EXPECT_FALSE(EstReprisePronom108(p, oSingulier));
  EXPECT_FALSE(EstReprisePronom108(p, nom));
  EXPECT_TRUE(EstPronom108Pluriel(o));
  EXPECT_FALSE(EstPronom108Pluriel(oSingulier));
}

TEST_F(PropositionsComplements, PropositionAttributive) {
  // «quel est le livre que …»: after an interrogative adjective, «être» with
  // its «que» and a third-person nominal subject; a pronoun subject costs 75 %.
  Lectures l({"quel", "est", "que", "le", "livre"});
  ContexteAnalyse c{nullptr, nullptr};
  SArbre* quel = l.Noeud(l.Ajoute({.categorie = 65}));
  SArbre* que = l.Noeud(l.Ajoute({.categorie = 126, .position = 2}));
  // Each call adds a fresh reading of the subject and of «est» to the shared sentence, while the
  // «que» node is reused. The subject always hangs on the right by relation 295; avecQue only adds
  // or leaves out the link 50.
  auto proposition = [&](Lu sujet, bool avecQue) {
    SArbre* s = l.Noeud(l.Ajoute(sujet));
    Mot* est = l.Ajoute({.categorie = 151, .position = 1, .fixe = 1671, .modes = 1});
    return avecQue ? l.Noeud(est, {Droite(que, 50), Droite(s, 295)}) : l.Noeud(est, {Droite(s, 295)});
  };
  struct Cas {
    const char* nom;
    Lu sujet;
    bool avecQue;
    bool admise;
    int poids;
  };
  // Persons are coded 1 for the first and 4 for the third. Only the pronoun row pays: 128 × 75 % =
  // 96. The refused rows must still show 128, so a refusal here leaves the weight untouched.
  const Cas cas[] = {
      {"nom", {.categorie = 45, .position = 4, .nombre = 1, .personnes = 4}, true, true, 128},
      {"sans «que»", {.categorie = 45, .position = 4, .nombre = 1, .personnes = 4}, false, false, 128},
      {"pronom", {.categorie = 109, .position = 4, .nombre = 1, .personnes = 4}, true, true, 96},
      {"adjectif", {.categorie = 51, .position = 4, .nombre = 1, .personnes = 4}, true, false, 128},
      {"«il»", {.categorie = 113, .position = 4, .fixe = 1408, .personnes = 4}, true, false, 128},
      {"première personne", {.categorie = 45, .position = 4, .personnes = 1}, true, false, 128},
  };
  for (const Cas& k : cas) {
    // Without this reset the 96 left by the pronoun row would carry over into the next rows, which
    // expect 128.
    c.ReinitialiseEtat();
    EXPECT_EQ(c.EstPropositionAttributive(quel, proposition(k.sujet, k.avecQue)), k.admise) << k.nom;
    EXPECT_EQ(c.poids, k.poids) << k.nom;
  }
  // Another head: a «que» on the left and a subject that is not indefinite.
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45}));
  SArbre* queGauche = l.Noeud(l.Ajoute({.categorie = 126, .position = 1}));
  SArbre* livre = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .personnes = 4}));
  SArbre* chacun = l.Noeud(l.Ajoute({.categorie = 133, .position = 3, .personnes = 4}));
  Mot* lit = l.Ajoute({.categorie = 151, .position = 4, .modes = 1});
  // These three calls use one verb reading and vary only its links. «que» with «livre» passes;
  // replacing the subject by the 133 «chacun», or removing «que», is enough to refuse. The verb
  // has no fixed word, unlike the «est» required after «quel».
  EXPECT_TRUE(c.EstPropositionAttributive(nom, l.Noeud(lit, {Gauche(queGauche, 50), Gauche(livre, 295)})));
  EXPECT_FALSE(c.EstPropositionAttributive(nom, l.Noeud(lit, {Gauche(queGauche, 50), Gauche(chacun, 295)})));
  EXPECT_FALSE(c.EstPropositionAttributive(nom, l.Noeud(lit, {Gauche(livre, 295)})));
}

TEST_F(PropositionsComplements, PropositionApresAdjectif) {
  Lectures l({"quelque", "chose", "que", "faire"});
  ContexteAnalyse c{nullptr, nullptr};
  SArbre* quelque = l.Noeud(l.Ajoute({.categorie = 53, .fixe = 500}));
  SArbre* chose = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(quelque, 122)});
  // The word is still read as a 45, but the node now stands for a whole group 510 with «quelque»
  // linked by 122.
  chose->MetsCategorie(510);
  SArbre* que = l.Noeud(l.Ajoute({.categorie = 126, .position = 2}));
  // The list is only a view of the braces written at the call. Its array lives until the end of
  // that full expression, long enough for Noeud to read it here, so it must not be stored for
  // later use.
  auto clause = [&](std::uint16_t categorie, NoMotFixe fixe, std::initializer_list<essai::Lien> liens) {
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .fixe = fixe, .modes = 1}), liens);
    n->MetsCategorie(categorie);
    return n;
  };
  // «quelque chose que …» takes its clause only through «que» as object.
  EXPECT_TRUE(c.EstPropositionAdmiseApresAdjectif(chose, clause(488, 0, {Gauche(que, 81)})));
  EXPECT_FALSE(c.EstPropositionAdmiseApresAdjectif(chose, clause(488, 0, {})));
  // A 492 clause of «faire» never; otherwise a 491 clause.
  SArbre* adjectif = l.Noeud(l.Ajoute({.categorie = 51}));
  EXPECT_FALSE(c.EstPropositionAdmiseApresAdjectif(adjectif, clause(492, 1679, {})));
  EXPECT_TRUE(c.EstPropositionAdmiseApresAdjectif(adjectif, clause(491, 0, {})));
  EXPECT_FALSE(c.EstPropositionAdmiseApresAdjectif(adjectif, clause(490, 0, {})));
}

TEST_F(PropositionsComplements, DemonstratifAvecRelative) {
  // «celui qui …»: a demonstrative 120 keeps a clause right after it, at 85 %,
  // when the clause stands as a statement; «celui-ci», «celui-là» always.
  Lectures l({"celui", "qui", "vient"});
  ContexteAnalyse c{nullptr, nullptr};
  auto relative = [&](int position, bool independante) {
    SArbre* r = l.Noeud(l.Ajoute({.categorie = 151, .position = position, .modes = 1}));
    r->MetsCategorie(454);
    if (independante) {
      // Traits 20 and 25 are the only difference between the rows «énoncé» and «dépendante», which
      // share their head and position: with both the clause is admitted, without them it is
      // refused.
      r->MetsTraitSyntaxique(20, true);
      r->MetsTraitSyntaxique(25, true);
    }
    return r;
  };
  SArbre* celui = l.Noeud(l.Ajoute({.categorie = 120}));
  struct Cas {
    const char* nom;
    SArbre* tete;
    SArbre* proposition;
    bool admise;
    int poids;
  };
  // The ambiguous «celui» needs a sentence of its own. The reading 34 goes on the same position as
  // the 120, and in the first sentence it would sit beside every other «celui» of the table.
  Lectures autre({"celui", "qui"});
  SArbre* ambigu = autre.Noeud(autre.Ajoute({.categorie = 120}));
  autre.Ajoute({.categorie = 34});
  SArbre* apresAmbigu = autre.Noeud(autre.Ajoute({.categorie = 151, .position = 1, .modes = 1}));
  apresAmbigu->MetsCategorie(454);
  // The weights show the order of the checks. A clause at position 2 is refused at 128, before any
  // penalty. At position 1 the 85 % is applied first (128 × 85 % = 108.8, kept as 108) and the
  // statement test comes after, so «dépendante» is refused yet still leaves 108.
  const Cas cas[] = {
      {"autre tête", l.Noeud(l.Ajoute({.categorie = 45})), relative(1, false), true, 128},
      {"autre lecture 34", ambigu, apresAmbigu, false, 128},
      {"«celui-ci»", l.Noeud(l.Ajoute({.categorie = 120, .fixe = 1499})), relative(2, false), true, 128},
      {"éloignée", celui, relative(2, true), false, 128},
      {"énoncé", celui, relative(1, true), true, 108},
      {"dépendante", celui, relative(1, false), false, 108},
  };
  for (const Cas& k : cas) {
    // «énoncé» leaves 108 just before «dépendante» runs; without the reset the second penalty
    // would start from there instead of 128.
    c.ReinitialiseEtat();
    EXPECT_EQ(VerifieDemonstratifAvecRelative(&c, k.tete, k.proposition), k.admise) << k.nom;
    EXPECT_EQ(c.poids, k.poids) << k.nom;
  }
}

TEST_F(PropositionsComplements, PropositionApresNom) {
  // What the noun already carries refuses the clause; «pour» + noun before
  // a clause 488-492 keeps 51/128 of the weight.
  struct Cas {
    const char* nom;
    Lu nom_;
    std::uint16_t relationDroite;
    bool pour, admise;
    std::uint8_t poids;
  };
  // A relation of 0 means no element on the right. In the second row 45 has two senses: the
  // category of the noun, then the relation of the element beside it. Refused rows keep 128; only
  // the accepted «pour» row is reduced.
  const Cas cas[] = {
      {"nom seul", {.categorie = 45, .position = 1}, 0, false, true, 128},
      {"nom et apposition 45", {.categorie = 45, .position = 1}, 45, false, false, 128},
      {"«bien» singulier", {.categorie = 45, .position = 1, .fixe = 784, .nombre = 1}, 0, false, false, 128},
      {"après «pour»", {.categorie = 45, .position = 1}, 0, true, true, 51},
  };
  for (const Cas& k : cas) {
    Lectures l({"pour", "nom", "x", "que", "y"});
    // «pour» exists only as a reading at position 0, just before the noun.
    // AdmetPropositionApresNom gets no node for it and must look it up in the sentence.
    if (k.pour) l.Ajoute({.categorie = 4, .fixe = 1466});
    SArbre* n = k.relationDroite
                    ? l.Noeud(l.Ajoute(k.nom_), {Droite(l.Noeud(l.Ajoute({.categorie = 45, .position = 2})), k.relationDroite)})
                    : l.Noeud(l.Ajoute(k.nom_));
    // The clause covers positions 3 and 4, which leaves position 2 free for the element the second
    // row attaches to the noun. Its category 488 is at the lower end of the range that «pour»
    // penalises.
    SArbre* p = l.Noeud(l.Ajoute({.categorie = 488, .position = 3, .longueur = 2}));
    ContexteAnalyse c{nullptr, nullptr};
    c.ReinitialiseEtat();
    EXPECT_EQ(AdmetPropositionApresNom(&c, n, p), k.admise) << k.nom;
    EXPECT_EQ(c.poids, k.poids) << k.nom;
  }
}

TEST_F(PropositionsComplements, PropositionComplementRefusee) {
  // «qui de droit», a head with a right 265, a clause 476 without an epithet
  // of trait 17, and a «que» clause without its co-occurrence are refused.
  struct Cas {
    const char* nom;
    Lu tete;
    std::uint16_t proposition, relationTete;
    bool que, refusee;
  };
  // The refusal depends on the pair, not on one side: «selon» refuses a 488 but takes a 454, while
  // «pour» takes the same 488. Likewise a head 51 appears with several clause categories, each
  // time with a different cause of refusal.
  const Cas cas[] = {
      {"nom et proposition 454", {.categorie = 45}, 454, 0, false, false},
      {"«qui de droit»", {.categorie = 510, .fixe = 1233}, 454, 0, false, true},
      {"tête avec un 265", {.categorie = 51}, 454, 265, false, true},
      {"proposition 476 sans épithète", {.categorie = 51}, 476, 0, false, true},
      {"«que» sans co-occurrence", {.categorie = 51}, 488, 0, true, true},
      {"«selon» et proposition 488", {.categorie = 4, .fixe = MotFixeSelon}, 488, 0, false, true},
      {"«selon» et proposition 454", {.categorie = 4, .fixe = MotFixeSelon}, 454, 0, false, false},
      {"«pour» et proposition 488", {.categorie = 4, .fixe = 1466}, 488, 0, false, false},
  };
  for (const Cas& k : cas) {
    Lectures l({"nom", "x", "que", "y"});
    SArbre* h = k.relationTete
                    ? l.Noeud(l.Ajoute(k.tete), {Droite(l.Noeud(l.Ajoute({.categorie = 35, .position = 1})), k.relationTete)})
                    : l.Noeud(l.Ajoute(k.tete));
    // Two shapes for the clause: a verb at position 3 holding «que» at 2 by relation 50, or a
    // single node of length 2 starting at 2. Both fill the last two words, so the head and its
    // optional right element keep positions 0 and 1.
    SArbre* p = k.que ? l.Noeud(l.Ajoute({.categorie = k.proposition, .position = 3}),
                                {Gauche(l.Noeud(l.Ajoute({.categorie = 126, .position = 2})), 50)})
                      : l.Noeud(l.Ajoute({.categorie = k.proposition, .position = 2, .longueur = 2}));
    ContexteAnalyse c{nullptr, nullptr};
    c.ReinitialiseEtat();
    EXPECT_EQ(c.EstPropositionComplementRefusee(h, p), k.refusee) << k.nom;
  }
}

// A title opens on a number, the determiner that also marks a quantity.
TEST_F(PropositionsComplements, DeterminantDeTitre) {
  Lectures l({"trois", "le", "quelques"});
  // Each reading is added just before its own check, with no link and no noun after it, so the
  // answer comes from the determiner itself: 71 passes, 53 and 63 do not.
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 71}))->EstDeterminantDeTitre());
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 53, .position = 1}))->EstDeterminantDeTitre());
  EXPECT_FALSE(l.Noeud(l.Ajoute({.categorie = 63, .position = 2}))->EstDeterminantDeTitre());
}

}  // namespace
