// The shared checks of degree and modifier adverbs, numbers after nouns,
// introduced complements, noun determination, attribute categories and
// detached-epithet subjects, and the node tests they read, on nodes over
// readings placed in a sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/arbres_test.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc_attributs_objet.h"
#include "constantes/groupes_categories.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class ControlesGroupes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// Degree adverbs: trait 1044 refuses; «aussi» accepts at full weight; «en
// faire autant» without a «que» after it is lowered to 75 % with the option
// only.
TEST_F(ControlesGroupes, AdverbeDeDegre) {
  {
    Lectures l({"grand", "trop"});
    SArbre* tete = l.Noeud(l.Ajoute({.categorie = 51, .position = 0}));
    SArbre* refuse = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .traits = {1044}}));
    EXPECT_FALSE(c_.VerifieAdverbeDeDegre(tete, refuse, true));
    c_.ReinitialiseEtat();
    SArbre* aussi = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .fixe = 296}));
    EXPECT_TRUE(c_.VerifieAdverbeDeDegre(tete, aussi, true));
    EXPECT_EQ(c_.poids, 128);
  }
  for (bool option : {true, false}) {
    c_.ReinitialiseEtat();
    Lectures l({"en", "fait", "autant"});
    SArbre* en = l.Noeud(l.Ajoute({.categorie = 146, .position = 0}));
    SArbre* fait = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .fixe = 1679, .modes = 1}), {Gauche(en, 81)});
    SArbre* autant = l.Noeud(l.Ajoute({.categorie = 35, .position = 2, .fixe = 298}));
    EXPECT_TRUE(c_.VerifieAdverbeDeDegre(fait, autant, option));
    EXPECT_EQ(c_.poids, option ? 96 : 128);
  }
}

// Modifier adverbs: «non seulement» passes trait 47 on to its head; weights
// are lowered only with the second flag.
TEST_F(ControlesGroupes, AdverbeModifieur) {
  {
    Lectures l({"non seulement", "lui"});
    SArbre* adv = l.Noeud(l.Ajoute({.categorie = 35, .position = 0, .fixe = 388}));
    SArbre* tete = l.Noeud(l.Ajoute({.categorie = 112, .position = 1}));
    tete->MetsTraitSyntaxique(47, true);
    EXPECT_TRUE(c_.VerifieAdverbeModifieur(tete, adv, false, true));
    EXPECT_TRUE(c_.traitsAAjouter.Bit(47));
    EXPECT_EQ(c_.poids, 128);
  }
  // «plus» under a degree word before a verb with a multiword negation part
  // (relation 203) and no «pas»: 70 % with the second flag, untouched without.
  for (bool b : {true, false}) {
    c_.ReinitialiseEtat();
    Lectures l({"ne", "plus", "guère", "vient"});
    SArbre* ne = l.Noeud(l.Ajoute({.categorie = 21, .position = 0}));
    SArbre* plus = l.Noeud(l.Ajoute({.categorie = 36, .position = 1, .fixe = 262}));
    SArbre* adv = l.Noeud(l.Ajoute({.categorie = 35, .position = 2}), {Gauche(plus, 20)});
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .modes = 1}), {Gauche(ne, 203)});
    EXPECT_TRUE(c_.VerifieAdverbeModifieur(verbe, adv, false, b));
    EXPECT_EQ(c_.poids, b ? 89 : 128);
  }
}

// A number after a noun: the option gives the new tree category 84 for a
// noun of information 1674 before a number of category 84, else the noun's
// own; «zéro» before a noun is refused.
TEST_F(ControlesGroupes, NomEtNumero) {
  for (bool info1674 : {true, false}) {
    c_.ReinitialiseEtat();
    Lectures l({"article", "12"});
    SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 0, .infos = info1674 ? std::vector<std::uint16_t>{1674}
                                                                                       : std::vector<std::uint16_t>{}}));
    SArbre* nombre = l.Noeud(l.Ajoute({.categorie = 69, .position = 1}));
    nombre->MetsCategorie(84);
    EXPECT_TRUE(c_.VerifieNomEtNumero(nom, nombre, true));
    EXPECT_EQ(c_.categorieResultat, info1674 ? 84 : 45);
  }
  Lectures l({"niveau", "zéro", "absolu"});
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 0}));
  SArbre* zero = l.Noeud(l.Ajoute({.categorie = 69, .position = 1, .fixe = 1388}));
  EXPECT_TRUE(c_.VerifieNomEtNumero(nom, zero, false));
  l.Ajoute({.categorie = 45, .position = 2});
  EXPECT_FALSE(c_.VerifieNomEtNumero(nom, zero, false));
}

// Determination of a noun: a complement of the attribute kind refuses; with a
// definite determiner and a number before the noun, the noun's information
// decides, and the weights fall only when asked; without a determiner a
// number needs information 1711.
TEST_F(ControlesGroupes, DeterminationDuNom) {
  struct Cas {
    const char* nom;
    std::vector<std::uint16_t> traitsDeterminant;  // empty: no determiner
    std::uint8_t nombreDeterminant;
    std::vector<std::uint16_t> infosNom;
    bool penalise;
    bool accepte;
    int poids;
  };
  const Cas cas[] = {
      {"1064 sans information", {1064}, 1, {}, true, false, 0},
      {"1064 avec 1703", {1064}, 1, {1703}, true, true, 128},
      {"1066 pluriel sans information", {1066}, 2, {}, true, true, 64},
      {"1066 pluriel, 1717", {1066}, 2, {1717}, true, true, 128},
      {"1066 pluriel, 1862", {1066}, 2, {1862}, true, true, 128},
      {"1066 singulier sans information", {1066}, 1, {}, true, true, 12},
      {"1066 singulier, sans pondération", {1066}, 1, {}, false, true, 128},
      {"sans déterminant, 1711", {}, 0, {1711}, true, true, 128},
      {"sans déterminant ni 1711", {}, 0, {}, true, false, 0},
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"les", "trois", "jours"});
    SArbre* nombre = l.Noeud(l.Ajoute({.categorie = 69, .position = 1}));
    SArbre* nom = nullptr;
    Mot* jours = l.Ajoute({.categorie = 45, .position = 2, .infos = k.infosNom, .nombre = 2});
    if (k.traitsDeterminant.empty()) {
      nom = l.Noeud(jours, {Gauche(nombre, 215)});
    } else {
      SArbre* det = l.Noeud(
          l.Ajoute({.categorie = 53, .position = 0, .traits = k.traitsDeterminant, .nombre = k.nombreDeterminant}));
      nom = l.Noeud(jours, {Gauche(det, 122), Gauche(nombre, 215)});
    }
    EXPECT_EQ(c_.VerifieDeterminationDuNom(nom, nullptr, k.penalise), k.accepte) << k.nom;
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids) << k.nom;
    }
  }
  Lectures l({"jours", "de", "fête"});
  SArbre* attribut = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  SArbre* nom = l.Noeud(l.Ajoute({.categorie = 45, .position = 0, .infos = {1711}}), {Droite(attribut, 271)});
  EXPECT_FALSE(c_.VerifieDeterminationDuNom(nom, nullptr, false));
}

// The subject of a detached epithet: an indefinite pronoun of category 131 or
// 132 does not suit, unless the participle is followed by its manner
// («ainsi»); a subject with trait 1233 does not suit.
TEST_F(ControlesGroupes, SujetDEpitheteDetachee) {
  struct Cas {
    const char* nom;
    std::uint16_t categorieSujet;
    std::vector<std::uint16_t> traitsSujet;
    bool maniere;
    bool compatible;
  };
  const Cas cas[] = {
      {"nom", 45, {}, false, true},
      {"nom de trait 1233", 45, {1233}, false, false},
      {"pronom 131", 131, {}, false, false},
      {"pronom 131, participe suivi de «ainsi»", 131, {}, true, true},
  };
  for (const Cas& k : cas) {
    Lectures l({"chacun", "vient", "habillé", "ainsi"});
    SArbre* sujet = l.Noeud(l.Ajoute({.categorie = k.categorieSujet, .position = 0, .traits = k.traitsSujet}));
    SArbre* verbe = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 1}));
    Mot* participe = l.Ajoute({.categorie = 208, .position = 2, .traits = {2127}});
    SArbre* ainsi = l.Noeud(l.Ajoute({.categorie = 35, .position = 3, .fixe = 287}));
    SArbre* epithete = k.maniere ? l.Noeud(participe, {Droite(ainsi, 62)}) : l.Noeud(participe);
    EXPECT_EQ(sujet->EstSujetCompatibleEpithete(verbe, epithete), k.compatible) << k.nom;
  }
}

// Node tests: a group 366 needs a right dependent 91 that is not of category
// 552; «sorte» is a fixed phrase only after «tel»; «c'est» with a determined
// attribute of trait 1066.
TEST_F(ControlesGroupes, TestsDeNoeuds) {
  {
    Lectures l({"tout", "ce", "qui"});
    SArbre* relative = l.Noeud(l.Ajoute({.categorie = 128, .position = 2}));
    SArbre* tete = l.Noeud(l.Ajoute({.categorie = 51, .position = 0}), {Droite(relative, 91)});
    EXPECT_FALSE(EstGroupe366AvecDependant91(tete));
    tete->MetsCategorie(366);
    EXPECT_TRUE(EstGroupe366AvecDependant91(tete));
    relative->MetsCategorie(552);
    EXPECT_FALSE(EstGroupe366AvecDependant91(tete));
    SArbre* seul = l.Noeud(l.Ajoute({.categorie = 51, .position = 0}));
    seul->MetsCategorie(366);
    EXPECT_FALSE(EstGroupe366AvecDependant91(seul));
  }
  {
    Lectures l({"telle", "sorte"});
    Mot* sorte = l.Ajoute({.categorie = 45, .position = 1, .fixe = 1288});
    EXPECT_FALSE(EstLocutionNominaleFigee(l.Noeud(sorte)));
    SArbre* autre = l.Noeud(l.Ajoute({.categorie = 51, .position = 0}));
    EXPECT_FALSE(EstLocutionNominaleFigee(l.Noeud(sorte, {Gauche(autre, 151)})));
    SArbre* tel = l.Noeud(l.Ajoute({.categorie = 51, .position = 0, .fixe = 241}));
    EXPECT_TRUE(EstLocutionNominaleFigee(l.Noeud(sorte, {Gauche(tel, 151)})));
  }
  for (bool defini : {true, false}) {
    Lectures l({"c'", "est", "le", "jour"});
    SArbre* ce = l.Noeud(l.Ajoute({.categorie = 122, .position = 0}));
    SArbre* det = l.Noeud(l.Ajoute(
        {.categorie = 53, .position = 2, .traits = defini ? std::vector<std::uint16_t>{1066} : std::vector<std::uint16_t>{}}));
    SArbre* jour = l.Noeud(l.Ajoute({.categorie = 45, .position = 3}), {Gauche(det, 122)});
    jour->MetsCategorie(510);
    SArbre* est = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .fixe = 1671, .modes = 1}),
                          {Gauche(ce, 295), Droite(jour, 50)});
    EXPECT_EQ(est->EstCEstAvecAttributDetermine(), defini);
  }
}

// The category of an attribute with a degree clause, by the node's category:
// «tel» and unknown categories refuse; 363 becomes 241 over an adjective word
// and 242 over any other.
TEST_F(ControlesGroupes, CategorieDAttribut) {
  struct Cas {
    std::uint16_t categorieMot, categorieNoeud;
    NoMotFixe fixe;
    bool accepte;
    std::uint16_t resultat;  // 0: unchanged
  };
  const Cas cas[] = {{51, 51, 0, true, 0}, {51, 51, 241, false, 0}, {51, 473, 0, true, 0},
                     {51, 363, 0, true, 241}, {35, 363, 0, true, 242}, {35, 999, 0, false, 0}};
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    c_.categorieResultat = 0;
    Lectures l({"grand", "si"});
    SArbre* n = l.Noeud(l.Ajoute({.categorie = k.categorieMot, .position = 0, .fixe = k.fixe}));
    n->MetsCategorie(k.categorieNoeud);
    EXPECT_EQ(c_.ChoisitCategorieAttribut(n), k.accepte) << k.categorieNoeud << " " << k.fixe;
    EXPECT_EQ(c_.categorieResultat, k.resultat) << k.categorieNoeud;
  }
  // An adjective group of relation 87 inside the sentence, after no comma, is refused.
  Lectures l({"si", "grand"});
  SArbre* n = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}));
  EXPECT_FALSE(c_.ChoisitCategorieAttribut(n));
}

// An introduced complement of a governing group: «vers» is refused after an
// adverb of trait 1016 on the group's right edge; «sans» before «aucun» is
// lowered to 85 %.
TEST_F(ControlesGroupes, ComplementIntroduit) {
  for (bool adverbe : {false, true}) {
    c_.ReinitialiseEtat();
    Lectures l({"regarde", "souvent", "vers", "la", "mer"});
    SArbre* souvent = l.Noeud(l.Ajoute({.categorie = 35, .position = 1, .traits = {1016}}));
    Mot* regarde = l.Ajoute({.categorie = 151, .position = 0, .modes = 1});
    SArbre* tete = adverbe ? l.Noeud(regarde, {Droite(souvent, 64)}) : l.Noeud(regarde);
    SArbre* vers = l.Noeud(l.Ajoute({.categorie = 4, .position = 2, .fixe = 1474}));
    SArbre* mer = l.Noeud(l.Ajoute({.categorie = 45, .position = 4}), {Gauche(vers, 244)});
    mer->MetsCategorie(436);
    EXPECT_EQ(c_.VerifieComplementDuNom(tete, mer, true), !adverbe);
  }
  c_.ReinitialiseEtat();
  Lectures l({"part", "sans", "raison", "aucune"});
  SArbre* tete = l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .modes = 1}));
  SArbre* sans = l.Noeud(l.Ajoute({.categorie = 4, .position = 1, .fixe = 1468}));
  SArbre* raison = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}), {Gauche(sans, 244)});
  raison->MetsCategorie(436);
  l.Ajoute({.categorie = 53, .position = 3, .fixe = 486});
  EXPECT_TRUE(c_.VerifieComplementDuNom(tete, raison, true));
  EXPECT_EQ(c_.poids, 108);
}

// A coordination at its last member: «et fils» is a kinship member there and
// nowhere else; a coordination without an own dependent after its last
// member is not open; the determined-coordination weight leaves a pair
// without determiner unchanged.
TEST_F(ControlesGroupes, CoordinationAuDernierMembre) {
  essai::PhraseDeNoeuds g({"Dupont", "et", "fils"});
  SArbre* dupont = g.Feuille({.categorie = 45, .position = 0});
  SArbre* et = g.Feuille({.categorie = 157, .position = 1});
  SArbre* fils = g.Feuille({.categorie = 45, .position = 2, .fixe = 955});
  auto* paire = static_cast<Coordonnant*>(g.Attache(g.Attache(dupont, et, 3), fils, 2, 45));
  ASSERT_TRUE(paire->EstCoordination());
  EXPECT_FALSE(paire->EstDernierMembreEtParente());
  EXPECT_TRUE(paire->EstSansCoordinationOuvert());
  std::vector<bool> parente, pondere;
  paire->VisiteMembres([&](SArbre*, bool) {
    parente.push_back(paire->EstDernierMembreEtParente());
    c_.ReinitialiseEtat();
    pondere.push_back(c_.PondereCoordinationDeterminee(paire, dupont, 1) && c_.poids == 128);
    return true;
  });
  EXPECT_EQ(parente, (std::vector<bool>{false, true}));
  EXPECT_EQ(pondere, (std::vector<bool>{true, true}));
}

}  // namespace

// A preposition before an adverb: the adverb must take prepositions (trait
// 1055) and the preposition fit it (time 1258 before a time adverb, place
// 1257 before a place adverb); an adverb without the trait, or a time
// preposition before a place adverb, refuses. An adverb between the two
// lowers to 85 %; «jusque» before «là» refuses even with the traits.
TEST_F(ControlesGroupes, PrepositionDevantAdverbe) {
  struct Cas {
    std::vector<std::uint16_t> traitsAdverbe, infosAdverbe, traitsPreposition;
    std::uint16_t categoriePreposition;
    NoMotFixe fixeAdverbe;
    bool accepte;
  };
  const Cas cas[] = {
      {{1055, 4259}, {1862}, {1258}, 4, 0, true},    // depuis longtemps
      {{1055, 4259}, {1677}, {1257}, 6, 0, true},    // de loin
      {{1055}, {1677}, {1257}, 6, 0, true},          // no left dependant: 4259 not needed
      {{1055, 4259}, {1677}, {1258}, 4, 0, false},   // dès ici
      {{}, {1862}, {1258}, 4, 0, false},             // bien que très: the adverb takes none
      {{1252}, {1677}, {1257}, 4, 0, false},         // 1252 admits «de» only
      {{1252}, {1677}, {1257}, 6, 0, true},
      {{1055, 4259}, {1677}, {1257}, 7, 370, false},  // jusque là
  };
  for (const Cas& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"depuis", "longtemps"});
    SArbre* preposition =
        l.Noeud(l.Ajoute({.categorie = k.categoriePreposition, .position = 0, .traits = k.traitsPreposition}));
    SArbre* adverbe = l.Noeud(l.Ajoute(
        {.categorie = 35, .position = 1, .traits = k.traitsAdverbe, .infos = k.infosAdverbe, .fixe = k.fixeAdverbe}));
    EXPECT_EQ(c_.VerifiePrepositionDeTete(adverbe, preposition), k.accepte)
        << k.categoriePreposition << " " << k.fixeAdverbe;
    EXPECT_EQ(c_.poids, 128);
  }
  c_.ReinitialiseEtat();
  Lectures l({"depuis", "bien", "longtemps"});
  SArbre* depuis = l.Noeud(l.Ajoute({.categorie = 4, .position = 0, .traits = {1258}}));
  l.Ajoute({.categorie = 35, .position = 1});
  SArbre* longtemps = l.Noeud(l.Ajoute({.categorie = 35, .position = 2, .traits = {1055, 4259}, .infos = {1862}}));
  EXPECT_TRUE(c_.VerifiePrepositionDeTete(longtemps, depuis));
  EXPECT_EQ(c_.poids, 108);
}

// A complement the verb's noun agrees with is more likely that noun's:
// 30 % when a right dependant of the head is a whole noun sharing gender and
// number with the dependant, unchanged otherwise.
TEST_F(ControlesGroupes, ComplementNominalPenalise) {
  const struct {
    std::uint8_t genre, nombre;
    int poids;
  } cas[] = {{1, 1, 38}, {2, 1, 128}, {1, 2, 128}, {3, 3, 38}};
  for (const auto& k : cas) {
    c_.ReinitialiseEtat();
    Lectures l({"trouve", "film", "génial"});
    SArbre* film = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .genre = 1, .nombre = 1}));
    SArbre* trouve = l.Noeud(l.Ajoute({.categorie = 151, .position = 0, .modes = 1}), {Droite(film, 81)});
    SArbre* genial = l.Noeud(l.Ajoute({.categorie = 51, .position = 2, .genre = k.genre, .nombre = k.nombre}));
    PenaliseComplementNominal(&c_, trouve, genial);
    EXPECT_EQ(c_.poids, k.poids) << int(k.genre) << int(k.nombre);
  }
}

// Left dependants a noun group may still take: a bare core (a determiner is
// no obstacle), or a group of complements and epithets only, whose
// complement 92, unless an epithet 150 of category 520 or 366 stands with
// it, is of category 389, 390, 404 or 406.
TEST_F(ControlesGroupes, DependantsGaucheAdmis) {
  Lectures l({"le", "livre", "de", "Paul", "rouge"});
  SArbre* le = l.Noeud(l.Ajoute({.categorie = 53, .position = 0}));
  EXPECT_TRUE(l.Noeud(l.Ajoute({.categorie = 45, .position = 1}), {Gauche(le, 122)})->ADependantsGaucheAdmis());
  const struct {
    std::uint16_t categorieComplement, categorieEpithete;  // 0: no epithet
    std::uint16_t relation;
    bool admis;
  } cas[] = {{436, 0, 92, false}, {404, 0, 92, true}, {436, 520, 92, true}, {436, 51, 92, false}, {404, 0, 81, false}};
  for (const auto& k : cas) {
    SArbre* complement = l.Noeud(l.Ajoute({.categorie = 68, .position = 3}));
    complement->MetsCategorie(k.categorieComplement);
    std::vector<essai::Lien> liens = {Droite(complement, k.relation)};
    if (k.categorieEpithete) {
      SArbre* e = l.Noeud(l.Ajoute({.categorie = 51, .position = 4}));
      e->MetsCategorie(k.categorieEpithete);
      liens.push_back(Droite(e, 150));
    }
    Mot* livre = l.Ajoute({.categorie = 45, .position = 1});
    SArbre* n = k.categorieEpithete ? l.Noeud(livre, {liens[0], liens[1]}) : l.Noeud(livre, {liens[0]});
    EXPECT_EQ(n->ADependantsGaucheAdmis(), k.admis) << k.categorieComplement << " " << k.categorieEpithete;
  }
}
