// The correction actions on verb forms, gender and number, each applied to a
// small analysis: the analysis before and after.
#include <gtest/gtest.h>

#include <string>

#include "../analyse/arbres_test.h"
#include "../mots/lectures_essai.h"
#include "analyse/coordonnant.h"
#include "analyse/table_regles.h"
#include "detections/actions.h"
#include "detections/correction_candidate_fr.h"
#include "detections/types_detection_table.h"

namespace {

using essai::Lu;

// Gender is a set of bits, 1 for masculine and 2 for feminine, so 3 means both. Number is 1 for
// singular and 2 for plural.
struct Etat {
  std::uint8_t genre, nombre, personne;
};

Etat EtatDe(const Mot* m) { return {m->DonneGenre(), m->DonneNombre(), m->DonnePersonnes()}; }

TEST(ActionsAccord, GenreEtNombreSurLePremierNoeud) {
  struct Cas {
    const char* nom;
    // An action changes the word in place and returns whether the occurrence is kept; false means
    // that it is dropped.
    bool (*action)(CorrectionCandidateFR&);
    Etat avant, apres;
  };
  // Each starting state differs from the result in what the action must change. Where an action
  // touches only one trait, the other must come through as it was: AccordeAuFem takes {1, 1} to
  // {2, 1}, and AccordeAuPlurLex takes {2, 1} to {2, 2}.
  const Cas cas[] = {
      {"AccordeAuFemSing", actions::AccordeAuFemSing, {1, 2, 4}, {2, 1, 4}},
      {"AccordeAuMascPlur", actions::AccordeAuMascPlur, {2, 1, 4}, {1, 2, 4}},
      {"AccordeAuFem", actions::AccordeAuFem, {1, 1, 4}, {2, 1, 4}},
      {"AccordeAuSingAccordeEnNombre", actions::AccordeAuSingAccordeEnNombre, {1, 2, 4}, {1, 1, 4}},
      {"AccordeAuPlurLex", actions::AccordeAuPlurLex, {2, 1, 4}, {2, 2, 4}},
      {"AccordeEnInvariable", actions::AccordeEnInvariable, {2, 2, 4}, {1, 1, 4}},
  };
  for (const Cas& c : cas) {
    // Actions modify the word itself, so each case gets its own readings and inherits nothing from
    // the one before.
    essai::Lectures l({"petites"});
    SArbre* n = l.Noeud(l.AjouteAccordSauve(
        {.categorie = 45, .position = 0, .genre = c.avant.genre, .nombre = c.avant.nombre, .personnes = 4}));
    CorrectionCandidateFR o(n, &AccordAdjEtNom_Feminin);
    EXPECT_TRUE(c.action(o)) << c.nom;
    const Etat e = EtatDe(n->mot);
    EXPECT_EQ(e.genre, c.apres.genre) << c.nom;
    EXPECT_EQ(e.nombre, c.apres.nombre) << c.nom;
  }
}

TEST(ActionsAccord, TraitsPrisDUnAutreNoeud) {
  essai::Lectures l({"la", "table", "on"});
  SArbre* det = l.Noeud(l.AjouteAccordSauve({.categorie = 53, .position = 0, .genre = 1, .nombre = 2, .personnes = 4}));
  SArbre* table =
      l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1, .genre = 2, .nombre = 1, .personnes = 4}));
  CorrectionCandidateFR sansReferent(det, &AccordAdjEtNom_Feminin);
  // Without a referent node the action has no traits to copy: it drops the occurrence and leaves
  // the determiner masculine.
  EXPECT_FALSE(actions::AccordeAuGenreEtNombreDuReferent(sansReferent));
  EXPECT_EQ(EtatDe(det->mot).genre, 1);
  CorrectionCandidateFR o(det, &AccordAdjEtNom_Feminin);
  o.noeudReferent = table;
  EXPECT_TRUE(actions::AccordeAuGenreEtNombreDuReferent(o));
  EXPECT_EQ(EtatDe(det->mot).genre, 2);
  EXPECT_EQ(EtatDe(det->mot).nombre, 1);
  // «on» as the referent word gives the singular, whatever its own number.
  Mot* on = l.AjouteAccordSauve({.categorie = 137, .position = 2, .fixe = MotFixeOn, .nombre = 2, .personnes = 4});
  SArbre* nom = l.Noeud(l.AjouteAccordSauve({.categorie = 45, .position = 1, .genre = 2, .nombre = 2, .personnes = 4}));
  CorrectionCandidateFR parOn(nom, &AccordAdjEtNom_Feminin);
  // This action reads the referent word, not the referent node used above, so only that field is
  // set. The noun and «on» both carry number 2, and the singular checked below can come only from
  // the rule for «on».
  parOn.motReferent = on;
  EXPECT_TRUE(actions::AccordeAuNombreDuMotReferent(parOn));
  EXPECT_EQ(EtatDe(nom->mot).nombre, 1);
}

TEST(ActionsAccord, UneCoordinationCorrigeChaqueMembre) {
  essai::Lectures l({"chat", "et", "chien"});
  // The nodes are constructed inside this heap, which therefore has to be declared before them and
  // outlive them.
  Tas tas{1 << 14, 1 << 14};
  ContexteAnalyse contexte{nullptr, nullptr};
  SArbre* chat = new (&tas)
      SArbre(&contexte, l.AjouteAccordSauve({.categorie = 45, .position = 0, .genre = 1, .nombre = 1}), &tas);
  SArbre* et = new (&tas) SArbre(&contexte, l.AjouteAccordSauve({.categorie = 157, .position = 1}), &tas);
  SArbre* chien = new (&tas)
      SArbre(&contexte, l.AjouteAccordSauve({.categorie = 45, .position = 2, .genre = 1, .nombre = 1}), &tas);
  Regle regle{};
  // The coordination is built in two steps, as a parse would do it: «chat» takes «et» under
  // relation 3 with result category 562, then that group takes «chien» under relation 2 and
  // becomes a 45 again. The rule's relation and the context's result category must both be set
  // before each call to Rattache.
  regle.relation = 3;
  contexte.categorieResultat = 562;
  SArbre* chatEt = chat->Rattache(&contexte, et, &regle, &tas, nullptr, 0, false);
  regle.relation = 2;
  contexte.categorieResultat = 45;
  SArbre* groupe = chatEt->Rattache(&contexte, chien, &regle, &tas, nullptr, 0, false);
  // Checks that the second attachment really gave a coordination. The cast to Coordonnant at the
  // end of the test is valid only under that condition.
  ASSERT_TRUE(groupe && groupe->EstCoordination());
  CorrectionCandidateFR o(groupe, &AccordAdjEtNom_Feminin);
  EXPECT_TRUE(actions::AccordeAuFemPlur(o));
  // The lexical gender reaches only members sharing a bit with it; the
  // semantic gender reaches every member.
  EXPECT_EQ(EtatDe(chat->mot).genre, 1);
  // The action asks for gender 2 while both nouns have lexical gender 1. As 1 & 2 is 0, the
  // lexical gender stays masculine, and the saved gender becomes 2 for both members.
  EXPECT_EQ(chat->mot->DonneGenreSauve(), 2);
  EXPECT_EQ(chien->mot->DonneGenreSauve(), 2);
  EXPECT_EQ(EtatDe(chat->mot).nombre, 2);
  EXPECT_EQ(EtatDe(chien->mot).nombre, 2);
  // The action goes through the members one by one; -1 shows that no member is left selected when
  // it returns.
  EXPECT_EQ(static_cast<Coordonnant*>(groupe)->IndiceMembreCourant, -1);
}

// Put in the indicative unless already indicative, conditional or infinitive
// (then the occurrence is dropped and the mode stays).
TEST(ActionsAccord, IndicatifSelonLeMode) {
  // Modes are single bits, and 1 is the indicative. In the dropped cases the mode after equals the
  // mode before; a word already at 1 is dropped too, since there is nothing to correct.
  struct Cas {
    std::uint8_t avant;
    bool garde;
    std::uint8_t apres;
  } const cas[] = {{2, true, 1}, {8, true, 1}, {1, false, 1}, {4, false, 4}, {16, false, 16}};
  for (const Cas& c : cas) {
    essai::Lectures l({"soit"});
    SArbre* n =
        l.Noeud(l.AjouteAccordSauve({.categorie = 151, .position = 0, .modes = c.avant, .temps = 1, .personnes = 4}));
    CorrectionCandidateFR o(n, &AccordAdjEtNom_Feminin);
    EXPECT_EQ(actions::AccordeALIndicSelonMode(o), c.garde) << int(c.avant);
    EXPECT_EQ(n->DonneTraitsVerbaux(), c.apres) << int(c.avant);
  }
  // A candidate can be made from a node or from a word, so a bare nullptr would not tell the
  // compiler which constructor to take; the cast picks the word. With neither a node nor a word
  // the action must return false and not read through the null pointer.
  CorrectionCandidateFR sansNoeud(static_cast<Mot*>(nullptr), &AccordAdjEtNom_Feminin);
  EXPECT_FALSE(actions::AccordeALIndicSelonMode(sansNoeud));
}

// The invariable form of an apposition: singular, in the gender its lexeme
// names (feminine for 2241 under attribute 4211, else masculine); dropped
// when the word varies in neither.
TEST(ActionsAccord, AppositionInvariable) {
  // The lexeme's gender-number byte: 0x1 feminine only, 0x8 singular only.
  struct Cas {
    const char* nom;
    // This byte lists what the lexeme lacks, so 0 means that it varies in both gender and number.
    // With 0x1 only the number can change: {2, 2} gives {2, 1}. With 0x1 | 0x8 = 0x9 nothing can,
    // and the word stays at {2, 2}.
    std::uint8_t genreNombreLexeme;
    std::int64_t valeur4211;
    bool garde;
    Etat apres;
  } const cas[] = {
      {"varie en genre et en nombre", 0, 0, true, {1, 1, 4}},
      {"féminin par son lexème", 0, 2241, true, {2, 1, 4}},
      {"varie en nombre seulement", 0x1, 0, true, {2, 1, 4}},
      {"ne varie pas", 0x1 | 0x8, 0, false, {2, 2, 4}},
  };
  for (const Cas& c : cas) {
    essai::Lectures l({"témoins"});
    essai::Lu lu{.categorie = 45, .position = 0, .genre = 2, .nombre = 2, .personnes = 4};
    // A 0 in the table means that the word has no attribute 4211 at all, not one whose value is 0.
    if (c.valeur4211) lu.valeurs = {{4211, ValeurTrait::Entier(c.valeur4211)}};
    SArbre* n = l.Noeud(l.AjouteAccordSauve(lu));
    // The byte is written straight into the word's lexical entry, and this has to happen before
    // the action runs, since the action decides from it.
    n->mot->DonneLexie()->DonneInfoForme()->InfoMot->GenreNombre = c.genreNombreLexeme;
    CorrectionCandidateFR o(n, &AccordAdjEtNom_Feminin);
    EXPECT_EQ(actions::AccordeApposEnInvariable(o), c.garde) << c.nom;
    EXPECT_EQ(EtatDe(n->mot).genre, c.apres.genre) << c.nom;
    EXPECT_EQ(EtatDe(n->mot).nombre, c.apres.nombre) << c.nom;
  }
}

// The referent's gender as its determiner shows it; an elided determiner or
// one of both genders leaves the referent's own.
TEST(ActionsAccord, GenreDuDeterminantDuReferent) {
  // The referent is masculine and the adjective starts feminine. A result of 1 in the last two
  // cases thus shows that the adjective took the referent's own gender and did not just keep its
  // own.
  struct Cas {
    const char* nom;
    std::uint8_t genreDet;
    bool elide;
    std::uint8_t attendu;
  } const cas[] = {{"déterminant féminin", 2, false, 2},
                   {"déterminant élidé", 2, true, 1},
                   {"déterminant des deux genres", 3, false, 1}};
  for (const Cas& c : cas) {
    essai::PhraseDeRegles p({"un", "élève", "brillante"});
    SArbre* det =
        p.Feuille({.categorie = 53, .position = 0, .genre = c.genreDet, .nombre = 1, .morpho = c.elide ? 0x4u : 0u});
    SArbre* eleve = p.Feuille({.categorie = 45, .position = 1, .genre = 1, .nombre = 1, .personnes = 4});
    SArbre* adj = p.Feuille({.categorie = 51, .position = 2, .genre = 2, .nombre = 1});
    // The action looks for the determiner among the dependents of the referent under relation 122.
    // The attachment returns the node to use from here on, and that node becomes the referent.
    eleve = p.AttacheAGauche(eleve, det, 122, 45);
    ASSERT_TRUE(eleve) << c.nom;
    CorrectionCandidateFR o(adj, &AccordAdjEtNom_Feminin);
    EXPECT_FALSE(actions::AccordeAuGenreDuDependant122DuReferent(o)) << "no referent";
    o.noeudReferent = eleve;
    EXPECT_TRUE(actions::AccordeAuGenreDuDependant122DuReferent(o)) << c.nom;
    EXPECT_EQ(EtatDe(adj->mot).genre, c.attendu) << c.nom;
  }
}

// A determiner whose gender changes contracts with the «de» before it, or
// no longer does.
TEST(ActionsAccord, LeDeterminantCorrigeSeContracteOuNon) {
  // The determiner starts in the gender opposite to the one asked for, so both directions are
  // covered: «de la» that becomes contracted, and a contracted pair that comes apart.
  for (const bool versMasculin : {true, false}) {
    essai::Lectures l({"de", "la"});
    SArbre* de = l.Noeud(l.AjouteAccordSauve({.categorie = 6, .position = 0}));
    SArbre* det = l.Noeud(l.AjouteAccordSauve({.categorie = 53,
                                               .position = 1,
                                               .traits = {1066},
                                               .genre = static_cast<std::uint8_t>(versMasculin ? 2 : 1),
                                               .nombre = 1}));
    // The action is given the determiner only and reaches «de» through the link to the previous
    // node. Without these links it would have no preposition to contract.
    de->mot->MetsNoeudSuivant(det);
    det->mot->MetsNoeudPrecedent(de);
    // The way back to the feminine starts from a pair already contracted, so its flags are set by
    // hand: flag 0 on the preposition, flags 0 and 1 on the determiner.
    if (!versMasculin) {
      de->mot->MetsDrapeauMorpho0(true);
      det->mot->MetsDrapeauMorpho0(true);
      det->mot->MetsDrapeauMorpho1(true);
    }
    CorrectionCandidateFR o(det, &AccordAdjEtNom_Feminin);
    EXPECT_TRUE(versMasculin ? actions::AccordeLeDetAuMasc(o) : actions::AccordeLeDetAuFem(o));
    EXPECT_EQ(det->mot->DonneGenre(), versMasculin ? 1 : 2);
    // A contraction is held by two words at once, flag 0 on the preposition and flag 1 on the
    // article. Both must be set together and cleared together.
    EXPECT_EQ(de->mot->EstDrapeauMorpho0(), versMasculin);
    EXPECT_EQ(det->mot->EstDrapeauMorpho1(), versMasculin);
  }
}

}  // namespace
