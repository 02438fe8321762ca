// Context checks that weigh or refuse an attachment: the subject of a clause,
// a relative pronoun against its antecedent, an adjective agreeing through a
// homograph, an infinitive clause with its pronouns, «le» before a verb, a node
// between commas or between a verb and its complement, and the prepositional
// complements of place and time.
#include <gtest/gtest.h>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_complements_prepositionnels.h"
#include "analyse/predicats_refus_ponderations.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "fixture_noeuds_test.h"
#include "analyse/predicats_mots_fixes_codes.h"
#include "analyse/predicats_reglages_espaces.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "verifications/espacements.h"

namespace {

using essai::Droite;
using essai::Gauche;

class ContextePropositions : public essai::FixtureNoeuds {
 protected:
  ContextePropositions() : FixtureNoeuds({"a", "b", ",", "d", "e", "f", ",", "h", "i", "j"}) {}
};

// The subject of a clause: the weights of its four outcomes, the second option
// enabling them, and the impersonal verb that takes only «il».
TEST_F(ContextePropositions, SujetDeProposition) {
  struct Cas {
    int positionSujet;
    std::uint16_t info;
    bool option, option2, attendu;
    std::uint8_t poids;
  };
  for (const Cas& c : {Cas{0, 1466, false, true, true, 96}, Cas{0, 1466, true, false, true, 128},
                       Cas{0, 0, true, true, false, 128}, Cas{0, 0, false, true, true, 76},
                       Cas{0, 0, false, false, true, 128},
                       // after the verb and not ending the sentence
                       Cas{5, 0, false, true, false, 128}}) {
    SArbre* sujet = Noeud({.categorie = 45, .position = c.positionSujet, .infos = {c.info}}, 45);
    SArbre* verbe = Noeud({.categorie = 151, .position = 3, .modes = 1}, 151);
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueSujetDeProposition(sujet, verbe, c.option, c.option2), c.attendu) << c.positionSujet << c.info;
    EXPECT_EQ(c_.poids, c.poids) << c.positionSujet << c.info << c.option << c.option2;
  }
  SArbre* impersonnel = Noeud({.categorie = 151, .position = 4, .nombre = 1, .modes = 1}, 151);
  impersonnel->MetsTraitSyntaxique(1, true);
  EXPECT_TRUE(c_.EvalueSujetDeProposition(
      Noeud({.categorie = 113, .fixe = MotFixeIl, .genre = 1, .nombre = 1}, 113), impersonnel, false, false));
  EXPECT_FALSE(c_.EvalueSujetDeProposition(Noeud({.categorie = 45, .genre = 1, .nombre = 1}, 45), impersonnel,
                                           false, false));
}

// A relative pronoun against its antecedent: only «lequel»-like pronouns are
// tested; gender that shares no bit, or a coordinated antecedent taken up by a
// singular pronoun, is incompatible.
TEST_F(ContextePropositions, PronomRelatifIncompatible) {
  struct Cas {
    std::uint16_t categorie;
    std::uint8_t genreP, nombreP, genreQ, nombreQ;
    bool attendu;
  };
  for (const Cas& c : {Cas{142, 2, 1, 1, 1, true}, Cas{142, 1, 1, 1, 1, false}, Cas{138, 3, 2, 1, 1, false},
                       Cas{140, 1, 1, 2, 2, true}, Cas{126, 2, 1, 1, 1, false}}) {
    SArbre* p = Noeud({.categorie = c.categorie, .position = 5, .genre = c.genreP, .nombre = c.nombreP}, c.categorie);
    SArbre* q = Noeud({.categorie = 45, .position = 4, .genre = c.genreQ, .nombre = c.nombreQ}, 45);
    EXPECT_EQ(c_.EstPronomRelatifIncompatible(p, q), c.attendu) << c.categorie << int(c.genreP) << int(c.genreQ);
  }
  SArbre* p = Noeud({.categorie = 142, .position = 5, .genre = 1, .nombre = 1}, 142);
  EXPECT_FALSE(c_.EstPronomRelatifIncompatible(p, nullptr));
}

// The adjective that agrees with the noun only through a homograph of the
// other gender; a shared gender or no homograph refuses.
TEST_F(ContextePropositions, AccordAdjectifNomParHomographe) {
  SArbre* nom = Noeud({.categorie = 45, .position = 1, .genre = 1, .nombre = 1, .forme = "b"}, 45);
  SArbre* adjectif = Noeud({.categorie = 51, .position = 0, .genre = 2, .nombre = 1}, 51);
  c_.poids = 128;
  EXPECT_FALSE(c_.EvalueAccordAdjectifNom(nom, adjectif));  // no homograph
  l_.Ajoute({.categorie = 45, .position = 1, .genre = 2, .nombre = 1, .forme = "b", .infoMot = 0x4});
  EXPECT_TRUE(c_.EvalueAccordAdjectifNom(nom, adjectif));
  EXPECT_EQ(c_.poids, 108);
  EXPECT_FALSE(c_.EvalueAccordAdjectifNom(nom, Noeud({.categorie = 51, .position = 0, .genre = 1, .nombre = 1}, 51)));
}

// An infinitive clause at the sentence start with its «ne» and its object: a
// subject linked with the fixed-structure flag refuses it even with 0x100.
TEST_F(ContextePropositions, PropositionAvecInfinitif) {
  auto proposition = [this](std::uint32_t indicateursSujet) {
    SArbre* ne = Noeud({.categorie = 20, .position = 0}, 20);
    SArbre* y = Noeud({.categorie = 150, .position = 1, .fixe = MotFixeYPronPers459}, 150);
    SArbre* objet = Noeud({.categorie = 45, .position = 4}, 45);
    SArbre* sujet = Noeud({.categorie = 113, .position = 2}, 113);
    SArbre* v = indicateursSujet ? Noeud({.categorie = 151, .position = 3, .modes = 8}, 151,
                                         {Gauche(ne, 203), Gauche(y, 57), Gauche(sujet, 295, indicateursSujet),
                                          Droite(objet, 26)})
                                 : Noeud({.categorie = 151, .position = 3, .modes = 8}, 151,
                                         {Gauche(ne, 203), Gauche(y, 57), Droite(objet, 26)});
    v->MetsTraitSyntaxique(8, true);
    return v;
  };
  EXPECT_TRUE(c_.EstPropositionAvecInfinitif(proposition(0)));
  EXPECT_TRUE(c_.EstPropositionAvecInfinitif(proposition(kLienInterne)));
  EXPECT_FALSE(c_.EstPropositionAvecInfinitif(proposition(kLienInterne | kLienFige)));
}

// «le»/«la» right before a verb whose span also reads a probable noun of its
// gender; never at the end of the segment.
TEST_F(ContextePropositions, PronomLeAmbiguAvecNom) {
  auto verbe = [this](int position, std::uint8_t genreLe) {
    SArbre* le = Noeud({.categorie = 148, .position = position - 1, .genre = genreLe}, 148);
    return Noeud({.categorie = 151, .position = position, .forme = "v"}, 151, {Gauche(le, 81)});
  };
  l_.Ajoute({.categorie = 45, .position = 4, .genre = 2, .forme = "v"});
  l_.Ajoute({.categorie = 45, .position = 9, .genre = 2, .forme = "v"});
  EXPECT_TRUE(c_.EstPronomLeAmbiguAvecNom(verbe(4, 2), nullptr));
  EXPECT_FALSE(c_.EstPronomLeAmbiguAvecNom(verbe(4, 1), nullptr));
  EXPECT_FALSE(c_.EstPronomLeAmbiguAvecNom(verbe(9, 2), nullptr));  // ends the segment
}

// Set off by commas or by the sentence start: a node at the start needs a
// comma after it; one after a comma also passes at the sentence end.
TEST_F(ContextePropositions, EntreVirgulesOuEnTete) {
  l_.Ajoute({.categorie = 184, .position = 2});
  l_.Ajoute({.categorie = 184, .position = 6});
  EXPECT_TRUE(c_.EstEntreVirgulesOuEnTete(Noeud({.categorie = 45, .position = 0, .longueur = 2}, 45)));
  EXPECT_TRUE(c_.EstEntreVirgulesOuEnTete(Noeud({.categorie = 45, .position = 3, .longueur = 3}, 45)));
  EXPECT_FALSE(c_.EstEntreVirgulesOuEnTete(Noeud({.categorie = 45, .position = 3, .longueur = 2}, 45)));
  EXPECT_FALSE(c_.EstEntreVirgulesOuEnTete(Noeud({.categorie = 45, .position = 0, .longueur = 1}, 45)));
}

// A node between a verb and its complement: an adverb or a node 481, or a
// group whose introducer lacks trait 421 or is «d'après».
TEST_F(ContextePropositions, EntreVerbeEtComplement) {
  EXPECT_TRUE(Noeud({.categorie = 35, .position = 4}, 35)->EstEntreVerbeEtComplement());
  EXPECT_TRUE(Noeud({.categorie = 45, .position = 4}, 481)->EstEntreVerbeEtComplement());
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 4}, 45)->EstEntreVerbeEtComplement());
  const struct {
    std::vector<std::uint16_t> traits;
    NoMotFixe fixe;
    bool attendu;
  } cas[] = {{{}, 0, true}, {{421}, 0, false}, {{421}, MotFixeDApres, true}};
  for (const auto& k : cas) {
    SArbre* i = Noeud({.categorie = 4, .position = 3, .traits = k.traits, .fixe = k.fixe}, 4);
    SArbre* n = l_.Noeud(l_.Ajoute({.categorie = 45, .position = 4}), {Gauche(i, 244)});
    n->MetsCategorie(436);
    EXPECT_EQ(n->EstEntreVerbeEtComplement(), k.attendu) << k.traits.size() << " " << k.fixe;
  }
}

// Place and time complements: «en» before a bare noun of information 1695 is
// no place complement; «chez» alone takes a masculine singular noun of 1641
// and 1668; a category-385 group is circumstantial as such.
TEST_F(ContextePropositions, ComplementsPrepositionnels) {
  auto groupe = [this](NoMotFixe preposition, std::uint16_t categorie, std::initializer_list<std::uint16_t> infos,
                       std::uint8_t genre = 0, std::uint8_t nombre = 0) {
    SArbre* i = Noeud({.categorie = 4, .position = 0, .fixe = preposition}, 4);
    Mot* m = l_.Ajoute({.categorie = 45, .position = 1, .infos = infos, .genre = genre, .nombre = nombre});
    SArbre* n = l_.Noeud(m, {Gauche(i, 244)});
    n->MetsCategorie(categorie);
    return n;
  };
  EXPECT_TRUE(groupe(MotFixeEnPrep, 436, {1695})->EstEnSansDeterminantInfo1695());
  EXPECT_FALSE(groupe(MotFixeEnPrep, 436, {1695})->EstComplementDeLieuPrepositionnel(false, false));
  struct Cas {
    NoMotFixe preposition;
    bool masculinSingulier, attendu;
  };
  for (const Cas& c : {Cas{1433, false, true}, Cas{1433, true, false}, Cas{1434, true, true}, Cas{1472, false, false}}) {
    SArbre* n = c.masculinSingulier ? groupe(c.preposition, 436, {1641, 1668}, 1, 1) : groupe(c.preposition, 436, {});
    EXPECT_EQ(n->EstIntroduitParPrepositionDeLieu(), c.attendu) << c.preposition << c.masculinSingulier;
  }
  EXPECT_TRUE(c_.EstComplementCirconstanciel(Noeud({.categorie = 45}, 385), nullptr, false));
  EXPECT_FALSE(c_.EstComplementCirconstanciel(Noeud({.categorie = 45}, 45), nullptr, false));
  // The government rule: «sur» never passes it; a bare noun after «en» with 1828 does.
  EXPECT_FALSE(c_.EvalueGroupePrepositionnel(groupe(1472, 436, {1828})));
  SArbre* en = Noeud({.categorie = 4, .position = 0, .traits = {1127}, .fixe = MotFixeEnPrep}, 4);
  SArbre* nu = l_.Noeud(l_.Ajoute({.categorie = 45, .position = 1, .infos = {1828}}), {Gauche(en, 244)});
  nu->MetsCategorie(436);
  EXPECT_TRUE(nu->EstNomNuIntroduit(false));
}

// A qualifier between its head and a competing noun: the weight it keeps on
// each row of the decision, and the competitors accepted without comparing.
TEST_F(ContextePropositions, AccordQualificatifEntreDeuxNoyaux) {
  struct Cas {
    std::uint8_t gA, nA, gH, nH, gN, nN;
    bool strict, penalise, attendu;
    std::uint8_t poids;
  };
  for (const Cas& c : {Cas{1, 1, 2, 2, 2, 2, false, true, true, 128},    // agrees with neither
                       Cas{2, 2, 1, 1, 1, 1, false, true, true, 121},    // feminine plural, neither
                       Cas{2, 2, 1, 1, 1, 1, false, false, true, 128},
                       Cas{2, 1, 1, 2, 2, 1, false, true, false, 128},   // agrees only with the competitor
                       Cas{1, 1, 1, 2, 1, 1, true, true, false, 128},    // strict, not bound
                       Cas{1, 1, 2, 2, 1, 1, false, false, true, 115},   // (0, 0, 1, 1): whatever penalise
                       Cas{1, 1, 1, 1, 2, 2, false, true, true, 128}}) {  // agrees with its head
    SArbre* a = Noeud({.categorie = 51, .position = 2, .genre = c.gA, .nombre = c.nA}, 51);
    SArbre* h = Noeud({.categorie = 45, .position = 0, .genre = c.gH, .nombre = c.nH}, 45);
    SArbre* n = Noeud({.categorie = 45, .position = 1, .genre = c.gN, .nombre = c.nN}, 45);
    c_.poids = 128;
    EXPECT_EQ(c_.EvalueAccordQualificatifEntreDeuxNoyaux(a, h, n, c.strict, nullptr, c.penalise, false), c.attendu)
        << int(c.gA) << int(c.nA) << int(c.gH) << int(c.nH) << int(c.gN) << int(c.nN);
    EXPECT_EQ(c_.poids, c.poids) << int(c.gA) << int(c.nA) << int(c.gH) << int(c.nH) << int(c.gN) << int(c.nN);
  }
  // A verbal competitor or an interjection: accepted unchanged.
  SArbre* a = Noeud({.categorie = 51, .position = 2, .genre = 2, .nombre = 1}, 51);
  SArbre* h = Noeud({.categorie = 45, .position = 0, .genre = 1, .nombre = 2}, 45);
  c_.poids = 128;
  EXPECT_TRUE(c_.EvalueAccordQualificatifEntreDeuxNoyaux(
      a, h, Noeud({.categorie = 151, .position = 1, .genre = 2, .nombre = 1, .modes = 1}, 151), false, nullptr, true,
      false));
  EXPECT_TRUE(c_.EvalueAccordQualificatifEntreDeuxNoyaux(
      a, h, Noeud({.categorie = 1, .position = 1, .genre = 2, .nombre = 1}, 1), false, nullptr, true, false));
  EXPECT_EQ(c_.poids, 128);
}

// Small node tests: «plus tard» answers the strictness; «avec» as an adverb
// costs 15 %; the category codes of signs and interjections; «que» with
// trait 1363 sets its out flag only when it answers true.
TEST_F(ContextePropositions, MotsFixesEtCodes) {
  SArbre* plus = Noeud({.categorie = 36, .position = 0, .fixe = 262}, 36);
  SArbre* tard = Noeud({.categorie = 35, .position = 1, .fixe = 430}, 35, {Gauche(plus, 20)});
  EXPECT_TRUE(tard->EstTrait1007EtAutres(false));
  EXPECT_FALSE(tard->EstTrait1007EtAutres(true));
  EXPECT_FALSE(Noeud({.categorie = 35, .position = 3}, 35)->EstTrait1007EtAutres(false));
  c_.poids = 128;
  EXPECT_TRUE(EstMotAvecAdvOuItouOuAussi(&c_, Noeud({.categorie = 35, .position = 4, .fixe = 302}, 35)));
  EXPECT_EQ(c_.poids, 108);
  EXPECT_TRUE(EstMotAvecAdvOuItouOuAussi(&c_, Noeud({.categorie = 35, .position = 4, .fixe = 296}, 35)));
  EXPECT_EQ(c_.poids, 108);
  EXPECT_FALSE(EstMotAvecAdvOuItouOuAussi(&c_, Noeud({.categorie = 35, .position = 4}, 35)));
  for (std::uint16_t code : {1, 176, 180, 188, 191, 193, 194, 196, 197}) EXPECT_TRUE(EstCodeCategSigneOuInterjection(code));
  for (std::uint16_t code : {181, 187, 192, 195, 0}) EXPECT_FALSE(EstCodeCategSigneOuInterjection(code)) << code;
  SArbre* que = Noeud({.categorie = 174, .position = 5, .traits = {1363}}, 174);
  SArbre* subordonnee = Noeud({.categorie = 151, .position = 6}, 337, {Gauche(que, 102)});
  bool sortie = false;
  EXPECT_TRUE(subordonnee->EstIntroducteurQueTrait1363(&sortie));
  EXPECT_FALSE(sortie);
  SArbre* autre = Noeud({.categorie = 151, .position = 8}, 336, {Gauche(que, 102)});
  sortie = true;
  EXPECT_FALSE(autre->EstIntroducteurQueTrait1363(&sortie));
  EXPECT_TRUE(sortie);
}

// The settings' names of the space kinds, and the «vous» taken as singular
// outside France (no region set here).
TEST_F(ContextePropositions, EspacesEtReglages) {
  EXPECT_STREQ(DonneNomEspace(0), "sécable");
  EXPECT_STREQ(DonneNomEspace(1), "insécable");
  EXPECT_STREQ(DonneNomEspace(2), "fine");
  EXPECT_EQ(DonneNomEspace(3), nullptr);
  EXPECT_EQ(DonneNomEspace(-1), nullptr);
  EXPECT_TRUE(Noeud({.categorie = 45, .position = 0, .nombre = 1}, 45)->EstSingulierNonNousVousSaufFrance());
  EXPECT_FALSE(Noeud({.categorie = 113, .position = 0, .fixe = 1415, .nombre = 1}, 113)->EstSingulierNonNousVousSaufFrance());
  EXPECT_FALSE(Noeud({.categorie = 113, .position = 0, .fixe = 1411, .nombre = 1}, 113)->EstSingulierNonNousVousSaufFrance());
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 0, .nombre = 2}, 45)->EstSingulierNonNousVousSaufFrance());
}

// Adverb marks, comparatives and «faire» with «beaucoup»: a node that carries
// a second adverb mark is not «only» the first; a comparative under relation
// 65 needs the other node after it; «faire» in a simple form admits no bare
// complement.
TEST_F(ContextePropositions, AdverbesEtComparatifs) {
  EXPECT_TRUE(Noeud({.categorie = 35, .position = 0, .traits = {1037}}, 35)->EstSeulementTrait1037());
  EXPECT_FALSE(Noeud({.categorie = 35, .position = 0, .traits = {1037}, .infos = {1677}}, 35)->EstSeulementTrait1037());
  SArbre* plus = Noeud({.categorie = 36, .position = 2}, 36);
  plus->MetsTraitSyntaxique(17, true);
  EXPECT_FALSE(ArbreEstComparatifDependant(plus, nullptr, 65));
  EXPECT_TRUE(ArbreEstComparatifDependant(plus, nullptr, 64));
  EXPECT_TRUE(ArbreEstComparatifDependant(plus, Noeud({.categorie = 45, .position = 4}, 45), 65));
  SArbre* beaucoup = Noeud({.categorie = 35, .position = 5, .fixe = 303}, 35);
  SArbre* faire = Noeud({.categorie = 151, .position = 6, .fixe = MotFixeFaireV, .modes = 1}, 151, {Gauche(beaucoup, 64)});
  EXPECT_FALSE(faire->EstVerbeSansComplementAdmis(nullptr));
}

// Dates and quantities: «35 heures» needs a plural determiner and the value
// 35; a year after a rights notice has four digits; a quantity complement of
// class 2291 is refused on a noun group whatever its word.
TEST_F(ContextePropositions, DatesEtQuantites) {
  auto heures = [this](int valeur, std::uint8_t nombreDet) {
    SArbre* det = Noeud({.categorie = 53, .position = 0, .traits = {1066}, .nombre = nombreDet}, 53);
    SArbre* n = Noeud({.categorie = 69, .position = 1, .nombre = 2}, 69);
    n->mot->MetsValeurNumerique(valeur);
    return Noeud({.categorie = 45, .position = 2, .fixe = 995, .nombre = 2}, 45, {Gauche(det, 122), Gauche(n, 215)});
  };
  EXPECT_TRUE(heures(35, 2)->EstTrenteCinqHeures());
  EXPECT_FALSE(heures(34, 2)->EstTrenteCinqHeures());
  EXPECT_FALSE(heures(35, 1)->EstTrenteCinqHeures());
  l_.Ajoute({.categorie = 192, .position = 3});
  EXPECT_TRUE(Noeud({.categorie = 69, .position = 4, .texte = "2024"}, 69)->EstAnneeApresSymboleDeDroits());
  EXPECT_FALSE(Noeud({.categorie = 69, .position = 4, .texte = "202"}, 69)->EstAnneeApresSymboleDeDroits());
  SArbre* groupe = Noeud({.categorie = 45, .position = 6}, 406);
  EXPECT_TRUE(groupe->EstComplementDeQuantiteAdmis(2274));
  EXPECT_FALSE(groupe->EstComplementDeQuantiteAdmis(2291));
}

// «bien» heading the sentence: false as soon as the node has any link, a
// parenthetical one included; a noun that also reads «bien» counts only in
// the singular.
TEST_F(ContextePropositions, BienEnTete) {
  EXPECT_TRUE(Noeud({.categorie = 35, .position = 0, .fixe = 305}, 35)->EstBienEnTete());
  SArbre* incise = Noeud({.categorie = 45, .position = 1}, 45);
  EXPECT_FALSE(Noeud({.categorie = 35, .position = 0, .fixe = 305}, 35, {Droite(incise, 56, kLienIncident)})->EstBienEnTete());
  EXPECT_FALSE(Noeud({.categorie = 35, .position = 2, .fixe = 305}, 35)->EstBienEnTete());
  EXPECT_TRUE(Noeud({.categorie = 45, .position = 0, .nombre = 1}, 45)->EstBienEnTete());
  EXPECT_FALSE(Noeud({.categorie = 45, .position = 0, .nombre = 2}, 45)->EstBienEnTete());
}

}  // namespace
