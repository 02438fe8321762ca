// Rule tests of modifiers before a noun, complements after a comma,
// exclamative pairs, «que» for a relative and coordinated apostrophes, and the time and quantity adverb check they share, on readings
// placed in a sentence: the cases no sentence of the built dictionary reaches.
#include <gtest/gtest.h>

#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_elements_notes.h"
#include "analyse/coordonnant.h"
#include "analyse/regles_tests.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

namespace {

using Phrase = essai::PhraseDeRegles;

TEST(ReglesMisesEnRelief, AdverbeDeTempsOuDeQuantite) {
  // An adverb of quantity (trait 1016) right before a number: accepted; further away only
  // before a number or a noun group.
  {
    Phrase p({"environ", "dix"});
    EXPECT_TRUE(p.contexte.EvalueAdverbeDeTemps(p.Noeud(35, 0, {1016}), p.Noeud(71, 1)));
    EXPECT_FALSE(p.contexte.EvalueAdverbeDeTemps(p.Noeud(35, 0), p.Noeud(71, 1)));  // no trait 1016
  }
  {
    Phrase p({"environ", "très", "loin"});
    EXPECT_FALSE(p.contexte.EvalueAdverbeDeTemps(p.Noeud(35, 0, {1016}), p.Noeud(35, 2)));
    EXPECT_TRUE(p.contexte.EvalueAdverbeDeTemps(p.Noeud(35, 0, {1016}), p.Noeud(510, 2)));
  }
  // A degree adverb (330) always; a comparative one keeps its trait 17 down.
  {
    Phrase p({"plus", "dix"});
    EXPECT_TRUE(p.contexte.EvalueAdverbeDeTemps(p.Noeud(330, 0), p.Noeud(71, 1)));
    EXPECT_FALSE(p.contexte.traitsABloquer.Bit(17));
    SArbre* plus = p.Feuille({.categorie = 36, .position = 0});
    plus->MetsCategorie(330);
    EXPECT_TRUE(p.contexte.EvalueAdverbeDeTemps(plus, p.Noeud(71, 1)));
    EXPECT_TRUE(p.contexte.traitsABloquer.Bit(17));
  }
  // «pas même» only after a simple preposition.
  for (const auto& [prep, attendu] : {std::pair{"sans", true}, std::pair{"il", false}}) {
    Phrase p({prep, "même", "pas", "un"});
    if (attendu) p.Noeud(4, 0);
    SArbre* meme = p.Noeud(35, 1, {}, 378);
    SArbre* pas = p.Attache(p.Noeud(21, 2, {}, 271), meme, 25, 21);
    EXPECT_EQ(p.contexte.EvalueAdverbeDeTemps(pas, p.Noeud(71, 3)), attendu) << prep;
  }
}

TEST(ReglesMisesEnRelief, ModifieurAvantNom) {
  // «drôle» before a proper noun: 75 %; before a common noun unchanged.
  {
    Phrase p({"un", "drôle", "Paul"});
    p.Noeud(53, 0);
    SArbre* drole = p.Noeud(262, 1, {}, 75);
    p.contexte.ReinitialiseEtat();
    ASSERT_TRUE(RegleModifieurAvantNom262(&p.contexte, p.Noeud(68, 2), drole));
    EXPECT_EQ(p.contexte.poids, 96);
  }
  // Another modifier needs a determiner before it that agrees with the noun.
  {
    Phrase p({"une", "sacré", "chance"});
    p.Noeud(53, 0, {}, 0, 2, 1);
    SArbre* sacre = p.Noeud(262, 1);
    EXPECT_TRUE(RegleModifieurAvantNom262(&p.contexte, p.Noeud(45, 2, {}, 0, 2, 1), sacre));
    EXPECT_FALSE(RegleModifieurAvantNom262(&p.contexte, p.Noeud(45, 2, {}, 0, 1, 1), sacre));  // masculine noun
  }
  // Without a determiner before it: refused.
  {
    Phrase p({"sacré", "chance"});
    EXPECT_FALSE(RegleModifieurAvantNom262(&p.contexte, p.Noeud(45, 1), p.Noeud(262, 0)));
  }
  // A proper noun after a definite determiner (trait 1066) halves the weight.
  {
    Phrase p({"le", "sacré", "Paul"});
    p.Noeud(53, 0, {1066});
    p.contexte.ReinitialiseEtat();
    ASSERT_TRUE(RegleModifieurAvantNom262(&p.contexte, p.Noeud(68, 2), p.Noeud(262, 1)));
    EXPECT_EQ(p.contexte.poids, 64);
  }
}

TEST(ReglesMisesEnRelief, ComplementApresVirguleOuPreposition) {
  Phrase p({",", "duquel"});
  p.Noeud(184, 0);
  EXPECT_TRUE(RegleComplementApresVirguleOuPreposition(&p.contexte, p.Noeud(510, 1), p.Noeud(138, 1)));
  Phrase q({"et", "duquel"});
  q.Noeud(157, 0);
  EXPECT_FALSE(RegleComplementApresVirguleOuPreposition(&q.contexte, q.Noeud(510, 1), q.Noeud(138, 1)));
}

TEST(ReglesMisesEnRelief, ExpressionExclamative) {
  // Two exclamative words (trait 3843) before «!» (trait 1232): accepted, four traits kept down.
  {
    Phrase p({"eh", "bien", "!"});
    p.Noeud(180, 2, {1232});
    SArbre* eh = p.Noeud(1, 0, {3843}, 0, 0, 0);
    p.contexte.ReinitialiseEtat();
    ASSERT_TRUE(RegleExpressionExclamative(&p.contexte, eh, p.Noeud(35, 1, {3843}, 305)));
    for (unsigned t : {7u, 11u, 17u, 18u}) EXPECT_TRUE(p.contexte.traitsABloquer.Bit(t)) << t;
  }
  // Nothing exclamative after the pair, or a second word without trait 3843: refused.
  {
    Phrase p({"eh", "bien", "alors"});
    EXPECT_FALSE(RegleExpressionExclamative(&p.contexte, p.Noeud(1, 0, {3843}), p.Noeud(35, 1, {3843}, 305)));
    Phrase q({"eh", "bien", "!"});
    q.Noeud(180, 2, {1232});
    EXPECT_FALSE(RegleExpressionExclamative(&q.contexte, q.Noeud(1, 0, {3843}), q.Noeud(35, 1, {}, 305)));
  }
}

TEST(ReglesMisesEnRelief, RelativeQue) {
  // «que» for a relative after a verb that awaits one (syntactic trait 19), which the new node loses;
  // the verb has its subject, as the relative check asks.
  {
    Phrase p({"que", "il", "dit"});
    SArbre* que = p.Noeud(126, 0);
    SArbre* verbe = p.AttacheAGauche(p.Noeud(151, 2), p.Noeud(113, 1), 295, 151);
    EXPECT_FALSE(RegleRelativeQueFautive(&p.contexte, verbe, que));
    verbe->MetsTraitSyntaxique(19, true);
    p.contexte.ReinitialiseEtat();
    ASSERT_TRUE(RegleRelativeQueFautive(&p.contexte, verbe, que));
    EXPECT_TRUE(p.contexte.traitsAEnlever.Bit(19));
    que->MetsTraitSyntaxique(57, true);
    EXPECT_FALSE(RegleRelativeQueFautive(&p.contexte, verbe, que));
  }
}

TEST(ReglesMisesEnRelief, ApostropheCoordonnee) {
  // «toi et Paul»: a pronoun and a determined name coordinated by «et». With a pronoun
  // member that has a dependent 271, the strict test refuses; a plain node never passes,
  // nor a coordination of two names.
  Phrase p({"toi", "seul", "et", "Paul", ",", "venez"});
  SArbre* toi = p.Attache(p.Noeud(109, 0), p.Noeud(51, 1), 271, 109);
  SArbre* k = p.Attache(toi, p.Noeud(157, 2), 3);
  k = p.Attache(k, p.Feuille({.categorie = 510, .position = 3, .infos = {1645}, .genre = 1, .nombre = 1}), 2, 510);
  ASSERT_TRUE(k->EstCoordination());
  SArbre* verbe = p.Noeud(151, 5);
  EXPECT_FALSE(p.contexte.VerifieCoordinationDePronoms(k, true));
  p.contexte.ReinitialiseEtat();
  EXPECT_TRUE(p.contexte.VerifieCoordinationDePronoms(k, false));
  EXPECT_EQ(p.contexte.poids, 96);
  EXPECT_FALSE(p.contexte.VerifieCoordinationDePronoms(p.Noeud(109, 0), false));
  EXPECT_FALSE(RegleApostropheCoordonneeAvantVerbe(&p.contexte, verbe, k));
  Phrase q({"Léa", "et", "Marie"});
  SArbre* noms = q.Attache(q.Noeud(68, 0), q.Noeud(157, 1), 3);
  noms = q.Attache(noms, q.Feuille({.categorie = 68, .position = 2, .infos = {1645}, .genre = 2, .nombre = 1}), 2, 510);
  EXPECT_FALSE(q.contexte.VerifieCoordinationDePronoms(noms, false));
}

TEST(ReglesMisesEnRelief, RepriseParUnPronom) {
  // Which pronoun of the verb takes up an element put forward after it:
  // «le» a group determined by a demonstrative, a possessive or a definite
  // article (70 %), not one of an indefinite article; the clause only when
  // «le» is not feminine; «je» never.
  struct Cas {
    const char* nom;
    std::uint16_t pronom, categorie, trait;
    std::uint8_t genrePronom;
    bool admis;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"le ce chat", 148, 510, 1068, 1, true, 89},
      {"le un chat", 148, 510, 1064, 1, false, 128},
      {"la ce chat", 148, 510, 1068, 2, true, 57},  // genders differ: 65 % before the 70 %
      {"je ce chat", 113, 510, 1068, 1, false, 128},
      {"le que clause", 148, 468, 0, 1, true, 128},
      {"la que clause", 148, 468, 0, 2, false, 128},
  };
  for (const Cas& k : cas) {
    Phrase p({"le", "voir", "ce", "chat"});
    SArbre* pronom = p.Noeud(k.pronom, 0, {}, 0, k.genrePronom, 1);
    SArbre* element = p.Noeud(45, 3);
    if (k.categorie == 510) {
      element = p.AttacheAGauche(element, p.Noeud(53, 2, {k.trait}), 122, 510);
    } else {
      element->MetsCategorie(k.categorie);
    }
    p.contexte.ReinitialiseEtat();
    EXPECT_EQ(p.contexte.EstRepriseAdmise(pronom, element, 81), k.admis) << k.nom;
    EXPECT_EQ(p.contexte.poids, k.poids) << k.nom;
  }
  // Set off by paired marks, the element is no longer taken up unless it stands alone.
  Phrase p({"le", "voir", ",", "ce", "chat"});
  SArbre* chat = p.AttacheAGauche(p.Noeud(45, 4), p.Noeud(53, 3, {1068}), 122, 510);
  chat->MetsTraitSyntaxique(20, true);
  EXPECT_FALSE(p.contexte.EstRepriseAdmise(p.Noeud(148, 0), chat, 81));
}

TEST(ReglesMisesEnRelief, ElementNoteApresLeVerbe) {
  // «le voir ce chat»: the relation check accepts the group after the verb
  // only when a pronoun of the verb takes it up, and «être» right before
  // the element refuses it.
  Phrase p({"le", "voir", "ce", "chat"});
  SArbre* chat = p.AttacheAGauche(p.Noeud(45, 3), p.Noeud(53, 2, {1068}), 122, 510);
  SArbre* nu = p.Feuille({.categorie = 151, .position = 1, .modes = 16});
  SArbre* verbe = p.AttacheAGauche(nu, p.Noeud(148, 0), 81, 151);
  p.contexte.ReinitialiseEtat();
  EXPECT_TRUE(p.contexte.VerifieEtNoteRelation(verbe, chat));
  EXPECT_EQ(p.contexte.poids, 89);
  p.contexte.ReinitialiseEtat();
  EXPECT_FALSE(p.contexte.VerifieEtNoteRelation(nu, chat));
  EXPECT_TRUE(EstRelationNoteeExclue(&p.contexte, nu, chat));
  Phrase q({"le", "être", "ce", "chat"});
  SArbre* chat2 = q.AttacheAGauche(q.Noeud(45, 3), q.Noeud(53, 2, {1068}), 122, 510);
  SArbre* etre = q.AttacheAGauche(q.Feuille({.categorie = 151, .position = 1, .fixe = 1671, .modes = 16}),
                                  q.Noeud(148, 0), 81, 151);
  EXPECT_FALSE(q.contexte.VerifieEtNoteRelation(etre, chat2));
}

}  // namespace

namespace {

TEST(ReglesMisesEnRelief, ElementMisEnEvidenceDevantLeVerbe) {
  // «Paul , il vient»: the group set off by its comma before a verb with its
  // own subject; refused with a bare «lui» subject or syntactic trait 11.
  // Without the comma mark the subject must be a pronoun («Moi je pense»),
  // and without a subject the verb needs one after it («vient-il»).
  enum Sujet { kAucun, kIl, kLui, kGroupe };
  struct Cas {
    const char* nom;
    bool virgule, trait11;
    Sujet sujet;
    bool admis;
  };
  const Cas cas[] = {
      {"sujet «il»", true, false, kIl, true},
      {"sujet «lui» seul", true, false, kLui, false},
      {"trait 11", true, true, kIl, false},
      {"sans virgule ni sujet", false, false, kAucun, false},
      {"sans virgule, sujet «il»", false, false, kIl, true},
      {"sans virgule, sujet groupe nominal", false, false, kGroupe, false},
      {"virgule, sujet groupe nominal", true, false, kGroupe, true},
  };
  for (const Cas& k : cas) {
    Phrase p({"Paul", ",", "il", "vient", "."});
    SArbre* b = p.Feuille({.categorie = 68, .position = 0, .infos = {1783}, .genre = 1, .nombre = 1});
    b->MetsCategorie(513);
    b->MetsTraitSyntaxique(20, k.virgule);
    b->MetsTraitSyntaxique(11, k.trait11);
    SArbre* a = p.Feuille({.categorie = 151, .position = 3, .nombre = 1, .modes = 1, .personnes = 4});
    SArbre* s = nullptr;
    if (k.sujet == kIl) s = p.Feuille({.categorie = 113, .position = 2, .nombre = 1, .personnes = 4});
    if (k.sujet == kLui) s = p.Feuille({.categorie = 109, .position = 2, .fixe = 1394});
    if (k.sujet == kGroupe) {
      s = p.Feuille({.categorie = 45, .position = 2, .genre = 1, .nombre = 1});
      s->MetsCategorie(510);
    }
    if (s) a = p.AttacheAGauche(a, s, 295, 151);
    p.Prepare(151, a);
    EXPECT_EQ(p.contexte.VerifieMiseEnEvidence(a, b), k.admis) << k.nom;
    if (k.admis) {
      EXPECT_EQ(p.contexte.poids, 128) << k.nom;  // at the start of the sentence
    }
  }
}

}  // namespace
