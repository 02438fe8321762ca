// The per-trait checks that judge a whole clause: the impersonal subject, the
// question, the subject pronoun, the subject against its pronoun, the
// complement of trait 84 and the «ne» without a second negative word.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_expressions_quantite.h"
#include "analyse/preverifications.h"
#include "analyse/preverifications_services.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/listes_de_lemmes.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;
using essai::Lu;

constexpr std::uint8_t kIndicatif = 1, kImperatif = 8;

class PreVerifsDeProposition : public ::testing::Test {
 protected:
  void SetUp() override { InitialisePreVerifsParTrait(); }

  // The check of trait t on the node, at the root record.
  bool Verifie(unsigned t, SArbre* n) {
    n->MetsTraitSyntaxique(t, true);
    Maman racine{nullptr, n, 0, 0, 0};
    return DonnePreVerifParTrait(t)(&c, &racine);
  }
  // The same check on the node reached from `tete` by relation r.
  bool VerifieSous(unsigned t, SArbre* tete, SArbre* n, std::uint16_t r) {
    n->MetsTraitSyntaxique(t, true);
    Maman racine{nullptr, tete, 0, 0, 0};
    Maman lien{&racine, n, r, kLienAGauche, 0};
    return DonnePreVerifParTrait(t)(&c, &lien);
  }

  ContexteAnalyse c{nullptr, nullptr};
};

// Trait 4: the subject of the verb must be an impersonal «il» (masculine
// singular, third-person singular verb), which then takes the trait; a
// non-verbal node passes only as such a subject; a word the capital-letter
// checks marked with the same bit promises nothing.
TEST_F(PreVerifsDeProposition, SujetImpersonnel) {
  Lectures l({"il", "faut", "partir"});
  auto sujet = [&](NoMotFixe f, std::uint8_t personnes) {
    return l.Noeud(l.Ajoute({.categorie = 113, .fixe = f, .genre = 1, .nombre = 1, .personnes = personnes}));
  };
  SArbre* il = sujet(MotFixeIl, 4);
  Mot* faire =
      l.Ajoute({.categorie = 151, .position = 1, .fixe = 1680, .nombre = 1, .modes = kIndicatif, .personnes = 4});
  SArbre* v = l.Noeud(faire, {Gauche(il, 295)});
  EXPECT_TRUE(Verifie(4, v));
  EXPECT_TRUE(il->ATraitSyntaxique(4));
  EXPECT_TRUE(VerifieSous(4, v, il, 295));

  SArbre* je = sujet(static_cast<NoMotFixe>(1409), 1);
  EXPECT_FALSE(Verifie(4, l.Noeud(faire, {Gauche(je, 295)})));
  EXPECT_FALSE(VerifieSous(4, v, je, 295));
  // A dependent of relation 152 refuses whatever the subject.
  SArbre* d152 = l.Noeud(l.Ajoute({.categorie = 35, .position = 2}));
  EXPECT_FALSE(Verifie(4, l.Noeud(faire, {Gauche(il, 295), Droite(d152, 152)})));

  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  EXPECT_FALSE(Verifie(4, nom));
  nom->mot->MetsTraitsLexicaux(kMasqueTrait4, true);
  EXPECT_TRUE(Verifie(4, nom));
}

// Trait 12: a question needs its subject after the verb, a personal or
// demonstrative pronoun.
TEST_F(PreVerifsDeProposition, Interrogative) {
  Lectures l({"vient", "il", "Pierre"});
  Mot* vient = l.Ajoute({.categorie = 151, .nombre = 1, .modes = kIndicatif, .personnes = 4});
  const struct {
    const char* cas;
    SArbre* sujet;
    bool attendu;
  } cas[] = {
      {"vient-il", l.Noeud(l.Ajoute({.categorie = 113, .position = 1, .fixe = MotFixeIl})), true},
      {"vient Pierre", l.Noeud(l.Ajoute({.categorie = 45, .position = 2})), false},
      {"sans sujet", nullptr, false},
  };
  for (const auto& k : cas) {
    SArbre* v = k.sujet ? l.Noeud(vient, {Droite(k.sujet, 295)}) : l.Noeud(vient);
    EXPECT_EQ(Verifie(12, v), k.attendu) << k.cas;
  }
}

// Trait 74: a personal-pronoun subject on the left only passes under a
// coordination; any other subject passes.
TEST_F(PreVerifsDeProposition, SujetPronom) {
  Lectures l({"il", "dort"});
  Mot* dort = l.Ajoute({.categorie = 151, .position = 1, .nombre = 1, .modes = kIndicatif, .personnes = 4});
  SArbre* il = l.Noeud(l.Ajoute({.categorie = 113, .fixe = MotFixeIl}));
  SArbre* chat = l.Noeud(l.Ajoute({.categorie = 45}));
  EXPECT_FALSE(Verifie(74, l.Noeud(dort, {Gauche(il, 295)})));
  EXPECT_TRUE(Verifie(74, l.Noeud(dort, {Gauche(chat, 295)})));
}

// Trait 87 never refuses: a subject that shares gender and number with the
// pronoun of relation 258 leaves the tree alone; one shared feature costs
// 70 % then 50 %; none, or a missing pronoun, 50 %.
TEST_F(PreVerifsDeProposition, SujetCompatibleAvecPronom) {
  Lectures l({"elle", "se", "lave"});
  auto noeud = [&](std::uint16_t categorie, int position, std::uint8_t genre, std::uint8_t nombre) {
    Mot* m = l.Ajoute({.categorie = categorie, .position = position, .genre = genre, .nombre = nombre});
    m->MetsGenreSauve(genre);
    m->MetsNombreSauve(nombre);
    return l.Noeud(m);
  };
  Mot* lave = l.Ajoute({.categorie = 151, .position = 2, .nombre = 1, .modes = kIndicatif, .personnes = 4});
  const struct {
    const char* cas;
    std::uint8_t genre, nombre;  // of the pronoun; the subject is feminine singular
    bool avecPronom;
    std::uint8_t poids;
  } cas[] = {
      {"accordés", 2, 1, true, 128},
      {"genre seul", 2, 2, true, 44},
      {"aucun", 1, 2, true, 64},
      {"sans pronom", 0, 0, false, 64},
  };
  for (const auto& k : cas) {
    SArbre* sujet = noeud(113, 0, 2, 1);
    SArbre* v = k.avecPronom ? l.Noeud(lave, {Gauche(sujet, 295), Droite(noeud(108, 1, k.genre, k.nombre), 258)})
                             : l.Noeud(lave, {Gauche(sujet, 295)});
    EXPECT_TRUE(Verifie(87, v)) << k.cas;
    EXPECT_EQ(v->poids, k.poids) << k.cas;
  }
}

// Trait 84: a dependent of relation 292 or 64 satisfies it; an object does not.
TEST_F(PreVerifsDeProposition, Trait84) {
  Lectures l({"va", "bien"});
  Mot* va = l.Ajoute({.categorie = 151, .modes = kIndicatif});
  for (std::uint16_t r : {292, 64})
    EXPECT_TRUE(Verifie(84, l.Noeud(va, {Droite(l.Noeud(l.Ajoute({.categorie = 35, .position = 1})), r)}))) << r;
  EXPECT_FALSE(Verifie(84, l.Noeud(va, {Droite(l.Noeud(l.Ajoute({.categorie = 45, .position = 1})), 81)})));
}

// Trait 8 with a «ne» and no second negative word on the verb: a verb of
// trait 1287 («je ne sais») or a negative word further right (a «pas» the
// tree hung elsewhere, a «rien») is silent; a plain verb raises the
// incomplete-negation alert on «ne»; an imperative refuses the tree.
TEST_F(PreVerifsDeProposition, NeSansSecondMot) {
  const struct {
    const char* cas;
    std::vector<const char*> jetons;
    std::vector<std::uint16_t> traits;
    std::uint8_t modes;
    std::uint16_t categorieApres;  // of the reading after the verb (0: none)
    bool accepte;
    std::size_t alertes;
  } cas[] = {
      {"je ne sais", {"je", "ne", "sais", "."}, {1287}, kIndicatif, 180, true, 0},
      {"il ne vient", {"il", "ne", "vient", "."}, {}, kIndicatif, 180, true, 1},
      {"ne vient pas (ailleurs)", {"il", "ne", "vient", "pas"}, {}, kIndicatif, 21, true, 0},
      {"ne voit rien", {"on", "ne", "voit", "rien"}, {}, kIndicatif, 133, true, 0},
      {"ne viens", {"il", "ne", "viens", "."}, {}, kImperatif, 180, false, 0},
  };
  for (const auto& k : cas) {
    Lectures l({k.jetons[0], k.jetons[1], k.jetons[2], k.jetons[3]});
    SArbre* ne = l.Noeud(l.Ajoute({.categorie = 20, .position = 1, .fixe = MotFixeNe}));
    Mot* verbe = l.Ajoute({.categorie = 151, .position = 2, .traits = k.traits, .nombre = 1, .modes = k.modes});
    l.Ajoute({.categorie = k.categorieApres, .position = 3});
    SArbre* v = l.Noeud(verbe, {Gauche(ne, 203)});
    EXPECT_EQ(Verifie(8, v), k.accepte) << k.cas;
    EXPECT_EQ(ne->mot->Detections(1).size(), k.alertes) << k.cas;
  }
  // «de peur qu’on ne le voie»: the word before «que» makes the «ne» expletive.
  for (bool peur : {true, false}) {
    Lectures l({"de", "peur", "que", "ne", "voie", "."});
    l.Ajoute({.categorie = 45,
              .position = 1,
              .traits = peur ? std::vector<std::uint16_t>{1286} : std::vector<std::uint16_t>{}});
    SArbre* que = l.Noeud(l.Ajoute({.categorie = 170, .position = 2}));
    SArbre* ne = l.Noeud(l.Ajoute({.categorie = 20, .position = 3, .fixe = MotFixeNe}));
    l.Ajoute({.categorie = 180, .position = 5});
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 4, .nombre = 1, .modes = kIndicatif}),
                        {Gauche(que, 103), Gauche(ne, 203)});
    EXPECT_TRUE(Verifie(8, v));
    EXPECT_EQ(ne->mot->Detections(1).size(), peur ? 0u : 1u) << peur;
  }
}

// Without «ne», a restriction «que» right before a colon or «=» ending the
// clause is a quotation of the rule, not a missing «ne»: the tree keeps its
// weight; elsewhere it is lowered.
TEST_F(PreVerifsDeProposition, RestrictionAvantDeuxPoints) {
  for (bool adjacent : {true, false}) {
    Lectures l({"il", "fait", "pas", "que", ":", "x"});
    SArbre* pas = l.Noeud(l.Ajoute({.categorie = 21, .position = 2}));
    SArbre* que = l.Noeud(l.Ajoute({.categorie = 170, .position = 3}));
    SArbre* deuxPoints = l.Noeud(l.Ajoute({.categorie = 185, .position = 4}));
    SArbre* x = l.Noeud(l.Ajoute({.categorie = 45, .position = 5}));
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .nombre = 1, .modes = kIndicatif}),
                        {Droite(pas, 26), Droite(que, 268), adjacent ? Droite(deuxPoints, 238) : Droite(x, 81)});
    v->poids = 100;
    EXPECT_TRUE(Verifie(8, v)) << adjacent;
    EXPECT_EQ(v->poids, adjacent ? 100 : (76 * 100) >> 7) << adjacent;
  }
}

}  // namespace

namespace {

// A «que» clause compares with a comparative head, a comparative dependant
// of the head before the clause, or a comparative word right before the head
// («plus grand que je ne pensais»), comparative by the lexicon's list; without
// «que» there is no comparison.
TEST(PredicatsDePreVerifs, ComparaisonAvec) {
  Lectures l({"plus", "grand", "que", "je", "pensais"});
  Mot* plus = l.Ajoute(
      {.categorie = 35, .valeurs = {{kTraitListesDeLemmesSuite, ValeurTrait::Entier(kListeComparatifs >> 32)}}});
  SArbre* grand = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}));
  SArbre* que = l.Noeud(l.Ajoute({.categorie = 170, .position = 2}));
  Mot* pensais = l.Ajoute({.categorie = 151, .position = 4, .modes = kIndicatif});
  SArbre* proposition = l.Noeud(pensais, {Gauche(que, 103)});
  EXPECT_TRUE(proposition->EstComparaisonAvec(grand));
  EXPECT_TRUE(proposition->EstComparaisonAvec(l.Noeud(grand->mot, {Gauche(l.Noeud(plus), 64)})));
  EXPECT_FALSE(l.Noeud(pensais)->EstComparaisonAvec(grand));
  Lectures m({"si", "grand", "que", "je", "pensais"});
  m.Ajoute({.categorie = 35});
  SArbre* grand2 = m.Noeud(m.Ajoute({.categorie = 51, .position = 1}));
  SArbre* que2 = m.Noeud(m.Ajoute({.categorie = 170, .position = 2}));
  EXPECT_FALSE(m.Noeud(m.Ajoute({.categorie = 151, .position = 4}), {Gauche(que2, 103)})->EstComparaisonAvec(grand2));
}

// Plural: the node's own number, or a plural determiner.
TEST(PredicatsDePreVerifs, Pluriel) {
  Lectures l({"les", "chats", "le", "chat"});
  auto lu = [&](std::uint16_t categorie, int position, std::uint8_t nombre) {
    Mot* m = l.Ajoute({.categorie = categorie, .position = position, .nombre = nombre});
    m->MetsNombreSauve(nombre);
    return l.Noeud(m);
  };
  SArbre* chats = lu(45, 1, 2);
  SArbre* chat = lu(45, 3, 1);
  EXPECT_TRUE(ArbreEstPluriel(chats));
  EXPECT_FALSE(ArbreEstPluriel(chat));
  EXPECT_FALSE(ArbreEstPluriel(nullptr));
  SArbre* invariable = l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(lu(53, 0, 2), 122)});
  EXPECT_TRUE(ArbreADeterminantPlurielOuNombre(invariable));
  EXPECT_TRUE(ArbreEstPluriel(invariable));
  EXPECT_FALSE(ArbreADeterminantPlurielOuNombre(l.Noeud(chat->mot, {Gauche(lu(53, 2, 1), 122)})));
}

}  // namespace

namespace {

// «suis» read as «suivre» without an object: the option answers for it,
// otherwise the tree is halved and the reading refused; with an object the
// option asks for trait 372 of the object.
TEST(PredicatsDePreVerifs, EtrePlutotQueSuivre) {
  Lectures l({"je", "suis", "Paul"});
  ContexteAnalyse c{nullptr, nullptr};
  SArbre* je = l.Noeud(l.Ajoute({.categorie = 113, .nombre = 1, .personnes = 1}));
  Mot* suis = l.Ajoute(
      {.categorie = 151, .position = 1, .fixe = MotFixeSuivre, .nombre = 1, .modes = 1, .temps = 1, .personnes = 3});
  SArbre* sansObjet = l.Noeud(suis, {Gauche(je, 295)});
  Maman racine{nullptr, sansObjet, 0, 0, 0};
  EXPECT_TRUE(c.EvalueEtrePlutotQueSuivre(sansObjet, true, &racine));
  EXPECT_EQ(sansObjet->poids, 128);
  EXPECT_FALSE(c.EvalueEtrePlutotQueSuivre(sansObjet, false, &racine));
  EXPECT_EQ(sansObjet->poids, 64);
  SArbre* paul = l.Noeud(l.Ajoute({.categorie = 68, .position = 2}));
  SArbre* avecObjet = l.Noeud(suis, {Gauche(je, 295), Droite(paul, 81)});
  Maman autre{nullptr, avecObjet, 0, 0, 0};
  EXPECT_FALSE(c.EvalueEtrePlutotQueSuivre(avecObjet, true, &autre));
  EXPECT_FALSE(c.EvalueEtrePlutotQueSuivre(avecObjet, false, &autre));
  EXPECT_EQ(avecObjet->poids, 128);
}

}  // namespace
