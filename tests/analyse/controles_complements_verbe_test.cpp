// The checks of a verb's «de» groups and prepositional complements, of a
// word used alone after a verb, of a number after a noun, of
// an epithet of «midi», of a noun's complement of group 635 and the epithet
// that competes with it, of a detached epithet after its verb, of what may
// precede «ne», of the words that cannot be vocatives and of the agreed
// forms of «savoir»: weights and refusals on nodes over readings placed in a
// sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_symboles_intervalles.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

bool EstEpitheteConcurrente(ContexteAnalyse* c, SArbre* x, SArbre* y);

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

int Pondere(int poids, std::initializer_list<int> facteurs) {
  for (int k : facteurs) poids = (poids * k) >> 7;
  return poids;
}

class ControlesComplementsVerbe : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  void Reinitialise(std::uint16_t marques = 0, std::uint16_t marquesFigees = 0) {
    c_.ReinitialiseEtat();
    c_.marquesCoocs[0] = marques;
    c_.marquesCoocs[1] = marquesFigees;
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// «il parle de choses»: a «de» group keeps half the weight, a quarter under
// kind 4 or 6; «façon» or «manière» alone is refused.
TEST_F(ControlesComplementsVerbe, ComplementDeDuVerbe) {
  struct Cas {
    const char* nom;
    std::uint16_t marques;
    NoMotFixe fixe;
    bool accepte;
    int poids;
  };
  const Cas cas[] = {
      {"plain", 0, 0, true, 64},
      {"kind 4", 0x10, 0, true, 32},
      {"kind 6", 0x40, 0, true, 32},
      {"«façon» alone", 0, MotFixeFacon, false, 0},
      {"«manière» alone", 0, MotFixeManiere, false, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise(k.marques);
    Lectures l({"il", "parle", "de", "choses"});
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = 1}));
    SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 2, .fixe = MotFixeDePrep}));
    SArbre* c = l.Noeud(l.Ajoute({.categorie = 45, .position = 3, .fixe = k.fixe, .nombre = 2}), {Gauche(de, 249)});
    c->MetsCategorie(404);
    EXPECT_EQ(c_.VerifieComplement404DeVerbe(v, c), k.accepte);
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids);
    }
  }
}

// «il pense à chacun»: «chacun» alone is refused; a complement that cannot
// stand by itself keeps 85 %, 25 % after the verb under kind 3 or 6; one
// that stands by itself (here with a «près» of relation 99) keeps 60 % after the verb under kind
// 6; the fixed-structure kinds 3 and 6 refuse a complement after the verb,
// not one before it.
TEST_F(ControlesComplementsVerbe, ComplementPrepositionnelDuVerbe) {
  struct Cas {
    const char* nom;
    std::uint16_t marques, marquesFigees;
    NoMotFixe fixe;
    bool autonome;
    bool avant;
    bool accepte;
    int poids;
  };
  const Cas cas[] = {
      {"plain", 0, 0, 0, false, false, true, 108},
      {"kind 6", 0x40, 0, 0, false, false, true, 32},
      {"kind 6 before the verb", 0x40, 0, 0, false, true, true, 108},
      {"by itself", 0, 0, 0, true, false, true, 128},
      {"by itself, kind 6", 0x40, 0, 0, true, false, true, 76},
      {"fixed kind 3", 0, 0x08, 0, false, false, false, 0},
      {"fixed kind 6 before the verb", 0, 0x40, 0, false, true, true, 108},
      {"«chacun» alone", 0, 0, MotFixeChacun, false, false, false, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise(k.marques, k.marquesFigees);
    Lectures l({"à", "x", "près", "il", "pense", "à", "x", "près"});
    const int debut = k.avant ? 0 : 5;
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 4, .modes = 1}));
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 5, .position = debut}));
    SArbre* pres = l.Noeud(l.Ajoute({.categorie = 35, .position = debut + 2}));
    Mot* mot = l.Ajoute({.categorie = static_cast<std::uint16_t>(k.fixe ? 133 : 45),
                         .position = debut + 1,
                         .fixe = k.fixe,
                         .nombre = 1});
    SArbre* c = k.autonome ? l.Noeud(mot, {Gauche(a, 245), Droite(pres, 99)}) : l.Noeud(mot, {Gauche(a, 245)});
    c->MetsCategorie(390);
    EXPECT_EQ(c_.VerifieComplementPrepositionnelDeVerbe(v, c), k.accepte);
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids);
    }
  }
}

// «page 12», «chapitre (suite) 2020»: the number after a noun is refused after
// a time-of-day noun, after «cent», when the noun has other right dependants
// than epithets, and after a parenthesis unless it is a four-figure year.
TEST_F(ControlesComplementsVerbe, NombreApresNomRefuse) {
  struct Cas {
    const char* nom;
    NoMotFixe fixe;
    std::uint16_t relation;  // of the noun's right dependant (0: none)
    const char* nombre;
    bool refuse;
  };
  const Cas cas[] = {
      {"plain noun", 0, 0, "12", false},
      {"«midi»", MotFixeMidi, 0, "12", true},
      {"«cent»", MotFixeCentN, 0, "12", true},
      {"with an epithet", 0, 150, "12", false},
      {"with a complement 81", 0, 81, "12", true},
      {"after a parenthesis, two figures", 0, 56, "12", true},
      {"after a parenthesis, four figures", 0, 56, "2020", false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise();
    Lectures l({"page", "x", k.nombre});
    Mot* mot = l.Ajoute({.categorie = 45, .position = 0, .fixe = k.fixe, .genre = 2, .nombre = 1});
    SArbre* n = nullptr;
    if (k.relation) {
      SArbre* d = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}));
      d->MetsCategorie(51);
      n = l.Noeud(mot, {Droite(d, k.relation)});
    } else {
      n = l.Noeud(mot);
    }
    n->MetsCategorie(45);
    SArbre* x = l.Noeud(l.Ajoute({.categorie = 69, .position = 2}));
    x->MetsCategorie(69);
    EXPECT_EQ(c_.EstComplementNumeriqueDuNomRefuse(n, x), k.refuse);
  }
}

// «il dort dessus»: a word alone after the verb, by what follows it.
TEST_F(ControlesComplementsVerbe, MotSeulApresVerbe) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;  // of the word alone
    int suite;                // 0 nothing, 1 a comma, 2 a noun
    bool accepte;
    int poids;
  };
  const Cas cas[] = {
      {"adverb ending the sentence", 35, 0, true, 89},
      {"preposition ending the sentence", 4, 0, true, 128},
      {"adverb before a comma", 35, 1, true, Pondere(128, {115, 89})},
      {"preposition before a noun", 4, 2, false, 0},
      {"adverb before a noun", 35, 2, true, Pondere(128, {102, 89})},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise();
    Lectures l(k.suite ? std::initializer_list<const char*>{"il", "dort", "dessus", "x"}
                       : std::initializer_list<const char*>{"il", "dort", "dessus"});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = k.categorie, .position = 2}));
    if (k.suite == 1) l.Ajoute({.categorie = 184, .position = 3});
    if (k.suite == 2) l.Ajoute({.categorie = 45, .position = 3, .nombre = 1});
    a->MetsCategorie(k.categorie);
    EXPECT_EQ(c_.VerifieMotSeulApresVerbe(a), k.accepte);
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids);
    }
  }
}

// «page 12», «article un», «Windows 10»: a number after a noun.
TEST_F(ControlesComplementsVerbe, NombreApresNom) {
  struct Cas {
    const char* nom;
    std::uint16_t categorieNombre;
    NoMotFixe fixe;
    std::uint8_t genre;
    bool nomSuivant;
    std::uint16_t traitNom;
    int poids;
  };
  const Cas cas[] = {
      {"figure, nothing after", 69, 0, 1, false, 0, 128},
      {"cardinal, nothing after", 71, 0, 1, false, 0, 89},
      {"cardinal after a noun of trait 1182", 71, 0, 1, false, 1182, 115},
      {"feminine «une»", 71, MotFixeUnNumCard, 2, false, 0, Pondere(128, {51, 89})},
      {"figure before another noun", 69, 0, 1, true, 0, 64},
      {"figure before another noun, noun of trait 4094", 69, 0, 1, true, 4094, 128},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise();
    Lectures l({"page", "12", "x"});
    std::vector<std::uint16_t> traits;
    if (k.traitNom) traits.push_back(k.traitNom);
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 0, .traits = traits, .nombre = 1}));
    SArbre* x = l.Noeud(
        l.Ajoute({.categorie = k.categorieNombre, .position = 1, .fixe = k.fixe, .genre = k.genre, .nombre = 1}));
    x->MetsCategorie(k.categorieNombre);
    if (k.nomSuivant) l.Ajoute({.categorie = 45, .position = 2, .nombre = 1});
    c_.PenaliseNombreApresNom(n, x);
    EXPECT_EQ(c_.poids, k.poids);
  }
}

// An epithet of «midi» outside «à midi» or «pour midi» keeps 70 %; of a noun
// with trait 1202, 75 %.
TEST_F(ControlesComplementsVerbe, EpitheteDeNomHoraire) {
  struct Cas {
    const char* nom;
    NoMotFixe fixe;
    std::uint16_t trait;
    bool apresA;
    int poids;
  };
  const Cas cas[] = {
      {"«midi»", MotFixeMidi, 0, false, 89},
      {"«à midi»", MotFixeMidi, 0, true, 128},
      {"noun of trait 1202", 0, 1202, false, 96},
      {"other noun", 0, 0, false, 128},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise();
    Lectures l({"à", "midi", "pile"});
    if (k.apresA) l.Ajoute({.categorie = 5, .position = 0});
    std::vector<std::uint16_t> traits;
    if (k.trait) traits.push_back(k.trait);
    SArbre* n = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .traits = traits, .fixe = k.fixe, .nombre = 1}));
    SArbre* e = l.Noeud(l.Ajoute({.categorie = 51, .position = 2}));
    EXPECT_TRUE(c_.PenaliseNomHoraireEpithete(n, e));
    EXPECT_EQ(c_.poids, k.poids);
  }
}

// The epithet that competes with a noun's complement: a participle only
// under kind 4 or 6; an adjective with trait 2537 at its full value; with
// trait 2570 at its full value only before a measure complement.
TEST_F(ControlesComplementsVerbe, EpitheteConcurrente) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;
    std::uint16_t trait;
    bool plein;  // the trait at its full value (else at 99 %)
    bool mesure;
    std::uint16_t marques;
    bool concurrente;
  };
  const Cas cas[] = {
      {"participle", 208, 0, true, false, 0, false},
      {"participle, kind 6", 208, 0, true, false, 0x40, true},
      {"adjective 2537 full", 51, 2537, true, false, 0, true},
      {"adjective 2537 below full", 51, 2537, false, false, 0, false},
      {"adjective 2570 full, measure", 51, 2570, true, true, 0, true},
      {"adjective 2570 below full, measure", 51, 2570, false, true, 0, false},
      {"adjective 2570 full, no measure", 51, 2570, true, false, 0, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise(k.marques);
    Lectures l({"sac", "lourd", "kilos"});
    std::vector<std::pair<std::uint16_t, ValeurTrait>> valeurs;
    ValeurTrait::Entree pourcent;
    pourcent.typeCle = ValeurTrait::Entree::kEntier;
    pourcent.entier = 99;
    if (k.trait) valeurs.push_back({k.trait, k.plein ? ValeurTrait::Entier(1) : ValeurTrait::Liste({pourcent})});
    SArbre* x = l.Noeud(l.Ajoute({.categorie = k.categorie, .position = 1, .valeurs = valeurs}));
    SArbre* y = l.Noeud(l.Ajoute({.categorie = static_cast<std::uint16_t>(k.mesure ? 744 : 45), .position = 2}));
    EXPECT_EQ(EstEpitheteConcurrente(&c_, x, y), k.concurrente);
  }
}

// «il arrive content»: a detached epithet after its verb, subject «il».
TEST_F(ControlesComplementsVerbe, EpitheteDetacheeApresVerbe) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;  // of the epithet's node
    std::vector<std::uint16_t> traits;
    std::uint8_t genre, nombre;
    std::uint16_t marques;
    bool accepte;
    int poids;
  };
  const Cas cas[] = {
      // An admitted epithet (trait 3466) agreeing with the subject is taken as it is.
      {"admitted, agreeing", 51, {3466}, 1, 1, 0, true, 128},
      // One that agrees with it in neither gender nor number keeps 80 %.
      {"admitted, not agreeing", 51, {3466}, 2, 2, 0, true, 102},
      // Kind 2 marked: 85 % for an admitted epithet (never also halved).
      {"admitted, kind 2", 51, {3466}, 1, 1, 0x04, true, 108},
      // Category 696 is decided at once: accepted, or refused with trait 1290.
      {"category 696", 696, {3466}, 2, 2, 0, true, 128},
      {"category 696 with trait 1290", 696, {3466, 1290}, 1, 1, 0, false, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise(k.marques);
    Lectures l({"il", "arrive", "content", "."});
    SArbre* s = l.Noeud(l.Ajoute({.categorie = 113, .position = 0, .genre = 1, .nombre = 1}));
    s->MetsCategorie(113);
    SArbre* v =
        l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .genre = 1, .nombre = 1, .modes = 1}), {Gauche(s, 295)});
    v->MetsCategorie(151);
    SArbre* a =
        l.Noeud(l.Ajoute({.categorie = 51, .position = 2, .traits = k.traits, .genre = k.genre, .nombre = k.nombre}));
    a->MetsCategorie(k.categorie);
    EXPECT_EQ(c_.VerifieEpitheteDetachee(v, a, s), k.accepte);
    if (k.accepte) {
      EXPECT_EQ(c_.poids, k.poids);
    }
  }
}

// «il arrive content de partir»: an epithet with its complement right after
// the verb is lowered like the bare one unless admitted, so that a copula
// taking the same words as its attribute is preferred («il était content de
// partir» rather than a verb of the same spelling followed by an epithet).
TEST_F(ControlesComplementsVerbe, EpitheteDetacheeAvecComplementApresVerbe) {
  struct Cas {
    const char* nom;
    std::vector<std::uint16_t> traits;
    int poids;
  };
  const Cas cas[] = {
      {"not admitted", {}, 96},
      {"admitted", {3466}, 128},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise();
    Lectures l({"il", "arrive", "content", "de", "partir", "."});
    SArbre* s = l.Noeud(l.Ajoute({.categorie = 113, .position = 0, .genre = 1, .nombre = 1}));
    s->MetsCategorie(113);
    SArbre* v =
        l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .genre = 1, .nombre = 1, .modes = 1}), {Gauche(s, 295)});
    v->MetsCategorie(151);
    SArbre* de = l.Noeud(l.Ajoute({.categorie = 6, .position = 3}));
    SArbre* inf = l.Noeud(l.Ajoute({.categorie = 151, .position = 4, .modes = 16}), {Gauche(de, 249)});
    inf->MetsCategorie(423);
    SArbre* a = l.Noeud(l.Ajoute({.categorie = 51, .position = 2, .traits = k.traits, .genre = 1, .nombre = 1}),
                        {Droite(inf, 91)});
    a->MetsCategorie(51);
    EXPECT_TRUE(c_.VerifieEpitheteDetachee(v, a, s));
    EXPECT_EQ(c_.poids, k.poids);
  }
}

// «il arrive soit fatigué»: a participle after «soit» right before it is
// refused; an epithet not admitted, without commas, keeps a quarter.
TEST_F(ControlesComplementsVerbe, EpitheteDetacheeRefusee) {
  Reinitialise();
  Lectures l({"il", "arrive", "soit", "fatigué", "."});
  SArbre* s = l.Noeud(l.Ajoute({.categorie = 113, .position = 0, .genre = 1, .nombre = 1}));
  SArbre* v =
      l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .genre = 1, .nombre = 1, .modes = 1}), {Gauche(s, 295)});
  v->MetsCategorie(151);
  SArbre* soit = l.Noeud(l.Ajoute({.categorie = 35, .position = 2, .fixe = MotFixeSoitAdv}));
  SArbre* p = l.Noeud(l.Ajoute({.categorie = 208, .position = 3, .genre = 1, .nombre = 1}), {Gauche(soit, 25)});
  p->MetsCategorie(208);
  EXPECT_FALSE(c_.VerifieEpitheteDetachee(v, p, s));
  Reinitialise();
  SArbre* nu = l.Noeud(l.Ajoute({.categorie = 51, .position = 3, .genre = 1, .nombre = 1}));
  nu->MetsCategorie(51);
  EXPECT_TRUE(c_.VerifieEpitheteDetachee(v, nu, s));
  EXPECT_LE(c_.poids, 32);
}

// «il ne vient pas», «je le lui ai dit», «ne jamais partir»: what may stand on
// the verb's left before «ne» attaches.
TEST_F(ControlesComplementsVerbe, DependantsAvantNegation) {
  struct Cas {
    const char* nom;
    std::uint8_t modes;          // of the verb
    std::uint16_t categorieMot;  // of its left dependant's word (0: none)
    std::uint16_t categorieNoeud;
    bool admis;
  };
  const Cas cas[] = {
      {"nothing", 1, 0, 0, true},
      {"clitic pronoun", 1, 108, 108, true},
      {"subject", 1, 113, 113, false},
      {"quotation mark", 1, 176, 176, true},
      {"infinitive after an adverb", 16, 35, 35, true},
      {"infinitive after a noun", 16, 45, 510, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Lectures l({"x", "vient"});
    Mot* verbe = l.Ajoute({.categorie = 151, .position = 1, .modes = k.modes});
    SArbre* v = nullptr;
    if (k.categorieMot) {
      SArbre* g = l.Noeud(l.Ajoute({.categorie = k.categorieMot, .position = 0}));
      g->MetsCategorie(k.categorieNoeud);
      v = l.Noeud(verbe, {Gauche(g, 81)});
    } else {
      v = l.Noeud(verbe);
    }
    v->MetsCategorie(151);
    EXPECT_EQ(v->EstSansDependantAvantNegation(), k.admis);
  }
}

// Nouns and pronouns that cannot be called upon (vocatives).
TEST_F(ControlesComplementsVerbe, ApostropheExclue) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;  // of the candidate's node and word
    NoMotFixe fixe;
    std::uint16_t relation;  // of a dependant it has (0: none)
    bool gauche;
    bool exclue;
  };
  const Cas cas[] = {
      {"plain noun", 45, 0, 0, false, false},
      {"noun with a relative", 45, 0, 271, false, true},
      {"noun with a dependant 317", 45, 0, 317, true, true},
      {"adjective", 51, 0, 0, false, true},
      {"«cher»", 51, MotFixeCher, 0, false, false},
      {"«qui de droit»", 45, MotFixeQuiDeDroit, 0, false, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise();
    Lectures l({"x", "ami", "y"});
    Mot* mot = l.Ajoute({.categorie = k.categorie, .position = 1, .fixe = k.fixe, .genre = 1, .nombre = 1});
    SArbre* y = nullptr;
    if (k.relation) {
      SArbre* d = l.Noeud(l.Ajoute({.categorie = 45, .position = k.gauche ? 0 : 2}));
      y = l.Noeud(mot, {k.gauche ? Gauche(d, k.relation) : Droite(d, k.relation)});
    } else {
      y = l.Noeud(mot);
    }
    y->MetsCategorie(k.categorie);
    EXPECT_EQ(EstApostropheExclue(&c_, nullptr, y, false), k.exclue);
  }
  // A first- or third-person pronoun head excludes the call.
  Reinitialise();
  Lectures l({"moi", "ami"});
  SArbre* x = l.Noeud(l.Ajoute({.categorie = 109, .position = 0, .personnes = 1}));
  x->MetsCategorie(109);
  SArbre* y = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .genre = 1, .nombre = 1}));
  y->MetsCategorie(45);
  EXPECT_TRUE(EstApostropheExclue(&c_, x, y, false));
}

// «sus» as an agreed participle, «sais»/«sait» as a singular present.
TEST_F(ControlesComplementsVerbe, SavoirAccorde) {
  struct Cas {
    const char* nom;
    std::uint16_t categorie;
    std::uint8_t genre, nombre, temps, personnes;
    NoMotFixe fixe;
    bool accorde;
  };
  const Cas cas[] = {
      {"«sus» masculine plural", 208, 1, 2, 0, 0, MotFixeSavoir, true},
      {"«sues» feminine plural", 208, 2, 2, 0, 0, MotFixeSavoir, false},
      {"«su» singular", 205, 1, 1, 0, 0, MotFixeSavoir, false},
      {"present, person bit 1, singular", 151, 0, 1, 8, 1, MotFixeSavoir, true},
      {"present, person bit 1, plural", 151, 0, 2, 8, 1, MotFixeSavoir, false},
      {"another verb", 151, 0, 1, 8, 1, MotFixeVouloir, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Lectures l({"sus"});
    Mot* m = l.Ajoute({.categorie = k.categorie,
                       .fixe = k.fixe,
                       .genre = k.genre,
                       .nombre = k.nombre,
                       .modes = 1,
                       .temps = k.temps,
                       .personnes = k.personnes});
    EXPECT_EQ(EstMotSavoirAccorde(m), k.accorde);
  }
}

// «le sac (de) pommes»: a noun's complement of group 635 keeps 85 % between
// paired marks, 75 % after a noun that already has a dependant 225, and half
// after a head of group 728.
TEST_F(ControlesComplementsVerbe, Complement635DeNom) {
  std::uint16_t k728 = 0;
  while (k728 < kNbCategories && !EstCategorieDansGroupe(k728, 728)) ++k728;
  ASSERT_LT(k728, kNbCategories);
  struct Cas {
    const char* nom;
    bool marques, dependant225;
    std::uint16_t categorieNom;
    int poids;
  };
  const Cas cas[] = {
      {"plain", false, false, 45, 128},
      {"paired marks", true, false, 45, 108},
      {"after a dependant 225", false, true, 45, 96},
      {"head of group 728", false, false, k728, 64},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Reinitialise();
    Lectures l({"sac", "x", "pommes"});
    Mot* mot = l.Ajoute({.categorie = 45, .position = 0, .genre = 1, .nombre = 1});
    SArbre* n = nullptr;
    if (k.dependant225) {
      SArbre* d = l.Noeud(l.Ajoute({.categorie = 51, .position = 1}));
      n = l.Noeud(mot, {Droite(d, 225)});
    } else {
      n = l.Noeud(mot);
    }
    n->MetsCategorie(k.categorieNom);
    SArbre* c = l.Noeud(l.Ajoute({.categorie = 45, .position = 2, .genre = 2, .nombre = 2}));
    c->MetsCategorie(406);
    if (k.marques) c->MetsTraitSyntaxique(21, true);
    EXPECT_TRUE(c_.PenaliseComplement635DeNom(n, c));
    EXPECT_EQ(c_.poids, k.poids);
  }
}

}  // namespace
