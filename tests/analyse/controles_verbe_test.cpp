// The verb checks of an inverted subject pronoun and of the segment mark of
// the second disambiguation pass, on nodes over readings placed in a
// sentence.
#include <gtest/gtest.h>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"

namespace {

using essai::Droite;
using essai::Gauche;
using essai::Lectures;

class ControlesVerbe : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  ContexteAnalyse c_{nullptr, nullptr};
};

// «viens-tu»: a verb of the indicative or the imperative takes the pronoun;
// a subjunctive only in tense 2 or as «être»; a verb with an auxiliary never.
TEST_F(ControlesVerbe, VerbeSansAuxiliaire) {
  struct Cas {
    const char* nom;
    std::uint8_t modes, temps;
    NoMotFixe fixe;
    bool auxiliaire;
    bool accepte;
  };
  const Cas cas[] = {
      {"indicative", 1, 1, 0, false, true},          {"imperative", 4, 1, 0, false, true},
      {"subjunctive, tense 2", 2, 2, 0, false, true}, {"subjunctive, tense 1", 2, 1, 0, false, false},
      {"subjunctive «être»", 2, 1, 1671, false, true}, {"with an auxiliary", 1, 1, 0, true, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    c_.ReinitialiseEtat();
    // The verb group opens the sentence.
    Lectures l = k.auxiliaire ? Lectures({"a", "viens", "tu"}) : Lectures({"viens", "tu"});
    const int p = k.auxiliaire ? 1 : 0;
    Mot* m = l.Ajoute({.categorie = 151, .position = p, .fixe = k.fixe, .modes = k.modes, .temps = k.temps});
    SArbre* verbe =
        k.auxiliaire ? l.Noeud(m, {Gauche(l.Noeud(l.Ajoute({.categorie = 206, .modes = 1})), 52)}) : l.Noeud(m);
    SArbre* tu = l.Noeud(l.Ajoute({.categorie = 113, .position = p + 1}));
    EXPECT_EQ(c_.VerifieVerbeSansAuxiliaire(verbe, tu), k.accepte);
  }
}

// Trait 65 reaches the new node only when the second disambiguation pass
// marked the segment (bit 0x8); otherwise the test refuses.
TEST_F(ControlesVerbe, Trait65SiSegmentMarque) {
  for (std::uint8_t marques : {0x8, 0x3}) {
    c_.ReinitialiseEtat();
    c_.drapeauxRegles = marques;
    EXPECT_EQ(c_.AjouteTrait65SiSegmentMarque(), marques == 0x8);
    EXPECT_EQ(c_.traitsAAjouter.Bit(65), marques == 0x8);
  }
}

// A complement before its verb: an infinitive pays 85 % then 60 % unless it
// is introduced (a preposition before the complement, or the clause start),
// or the complement is «trop»/«peu»; a personal verb with its subject after
// it pays 75 %; a participle without auxiliary is refused.
TEST_F(ControlesVerbe, ComplementAvantVerbe) {
  struct Cas {
    const char* nom;
    std::uint16_t categorieAvant;  // the word before the complement (0: none)
    NoMotFixe fixeComplement;
    std::uint8_t modes;
    bool sujetApres, accepte;
    std::uint8_t poids;
  };
  const Cas cas[] = {
      {"infinitive after a verb", 151, 0, 16, false, true, 64},
      {"infinitive after a preposition", 4, 0, 16, false, true, 128},
      {"infinitive at the clause start", 0, 0, 16, false, true, 128},
      {"«trop» before an infinitive", 151, MotFixeTrop, 16, false, true, 128},
      {"personal verb, subject after it", 0, 0, 1, true, true, 96},
      {"personal verb, no subject", 0, 0, 1, false, true, 128},
      {"participle", 151, 0, 32, false, false, 128},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    c_.ReinitialiseEtat();
    Lectures l({"ainsi", "bien", "manger", "il"});
    const int p = k.categorieAvant ? 1 : 0;
    if (k.categorieAvant) l.Ajoute({.categorie = k.categorieAvant});
    SArbre* complement = l.Noeud(l.Ajoute({.categorie = 35, .position = p, .fixe = k.fixeComplement}));
    Mot* v = l.Ajoute({.categorie = static_cast<std::uint16_t>(k.modes == 32 ? 205 : 151), .position = p + 1,
                       .modes = k.modes});
    SArbre* verbe = k.sujetApres ? l.Noeud(v, {Droite(l.Noeud(l.Ajoute({.categorie = 113, .position = p + 2})), 295)})
                                 : l.Noeud(v);
    c_.poids = 128;
    EXPECT_EQ(c_.VerifieComplementDeVerbe(verbe, complement, true), k.accepte);
    EXPECT_EQ(c_.poids, k.poids);
  }
}

// The auxiliary is the conjugated verb of the group: a dependant.
TEST_F(ControlesVerbe, AuxiliaireSelonVerbeConjugue) {
  Lectures l({"a", "mangé"});
  SArbre* seul = l.Noeud(l.Ajoute({.categorie = 205, .position = 1, .modes = 32}));
  EXPECT_FALSE(seul->AAuxiliaireSelon());
  SArbre* compose = l.Noeud(l.Ajoute({.categorie = 205, .position = 1, .modes = 32}),
                            {Gauche(l.Noeud(l.Ajoute({.categorie = 206, .modes = 1})), 52)});
  EXPECT_TRUE(compose->AAuxiliaireSelon());
}

// A verb taking up its subject before it pays nothing when plural and of the
// third person or of mode 8.
TEST_F(ControlesVerbe, VerbePlurielOuSuivi) {
  const struct {
    std::uint8_t modes, personnes, nombre;
    bool pluriel;
  } cas[] = {{1, 4, 2, true}, {1, 4, 1, false}, {1, 1, 2, false}, {8, 1, 2, true}, {8, 1, 1, false}};
  for (const auto& k : cas) {
    Lectures l({"viennent"});
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .nombre = k.nombre, .modes = k.modes, .personnes = k.personnes}));
    EXPECT_EQ(v->EstVerbePlurielOuSuivi(), k.pluriel) << int(k.modes) << int(k.personnes) << int(k.nombre);
  }
}

// Before an infinitive a comparative adverb or «ici» stands as it is.
TEST_F(ControlesVerbe, ComparatifOuIciDevantInfinitif) {
  const struct {
    std::uint16_t categorie;
    NoMotFixe fixe;
    std::uint8_t modes;
    bool admis;
  } cas[] = {{36, 0, 16, true}, {37, 0, 16, true}, {35, MotFixeIci, 16, true}, {36, 0, 1, false}, {35, 0, 16, false}};
  for (const auto& k : cas) {
    Lectures l({"plus", "manger"});
    SArbre* a = l.Noeud(l.Ajoute({.categorie = k.categorie, .fixe = k.fixe}));
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 1, .modes = k.modes}));
    EXPECT_EQ(a->EstComparatifOuIciDevantVerbe(v), k.admis) << k.categorie << " " << int(k.modes);
  }
}

// After a verbal form the complement keeps half its weight, a quarter after
// «faire» with a noun of trait 2058; nothing without `penalise`.
TEST_F(ControlesVerbe, ApresFormeVerbale) {
  const struct {
    const char* nom;
    std::uint16_t avant;
    NoMotFixe fixe;
    bool trait2058, penalise;
    int poids;
  } cas[] = {{"sans verbe", 45, 0, false, true, 128},     {"après un verbe", 151, 0, false, true, 64},
             {"sans pénalité", 151, 0, false, false, 128}, {"«faire» et un nom 2058", 151, MotFixeFaireV, true, true, 32},
             {"«faire» seul", 151, MotFixeFaireV, false, true, 64}};
  for (const auto& k : cas) {
    Lectures l({"fait", "vie"});
    l.Ajoute({.categorie = k.avant, .fixe = k.fixe, .modes = 1});
    SArbre* c = l.Noeud(l.Ajoute({.categorie = 45, .position = 1, .traits = k.trait2058 ? std::vector<std::uint16_t>{2058}
                                                                                          : std::vector<std::uint16_t>{}}));
    c_.ReinitialiseEtat();
    c_.PenaliseApresFormeVerbale(c, k.penalise);
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

// «chacun mange»: an introduced indefinite pronoun right before a verb that
// also reads as a noun of its gender is refused; an adverb stands as it is,
// a noun group costs 10 % with `penalise`.
TEST_F(ControlesVerbe, PaireVerbeComplement) {
  {
    Lectures l({"de", "chacun", "ferme"});
    SArbre* de = l.Noeud(l.Ajoute({.categorie = 6}));
    SArbre* chacun = l.Noeud(l.Ajoute({.categorie = 133, .position = 1, .genre = 1, .nombre = 1}), {Gauche(de, 249)});
    chacun->MetsCategorie(406);
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = 1}));
    c_.ReinitialiseEtat();
    EXPECT_TRUE(c_.VerifiePaireVerbeComplement(v, chacun, nullptr, true, nullptr));
    l.Ajoute({.categorie = 45, .position = 2, .genre = 1, .nombre = 1});
    EXPECT_FALSE(c_.VerifiePaireVerbeComplement(v, chacun, nullptr, true, nullptr)) << "le verbe se lit nom masculin";
  }
  Lectures l({"hier", "la", "ville", "dort"});
  SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 3, .modes = 1}));
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifiePaireVerbeComplement(v, l.Noeud(l.Ajoute({.categorie = 35})), nullptr, true, nullptr));
  EXPECT_EQ(c_.poids, 128);
  SArbre* groupe = l.Noeud(l.Ajoute({.categorie = 45, .position = 2}));
  groupe->MetsCategorie(510);
  bool marque = true;
  EXPECT_TRUE(c_.VerifiePaireVerbeComplement(v, groupe, nullptr, true, &marque));
  EXPECT_FALSE(marque);
  EXPECT_EQ(c_.poids, 115);
  c_.ReinitialiseEtat();
  EXPECT_TRUE(c_.VerifiePaireVerbeComplement(v, groupe, nullptr, false, nullptr));
  EXPECT_EQ(c_.poids, 128);
}

// The weights of a complement before a verb without subject: a coordinating
// conjunction 91 %, a group at the sentence start 60 % (a verb of mode 8
// keeps it), another group 85 %.
TEST_F(ControlesVerbe, PaireVerbeGroupe) {
  const struct {
    const char* nom;
    std::uint16_t categorie;
    int position;
    std::uint8_t modes;
    int poids;
  } cas[] = {{"conjonction", 157, 1, 1, 117}, {"groupe en tête", 45, 0, 1, 76}, {"groupe en tête, mode 8", 45, 0, 8, 128},
             {"groupe après un mot", 45, 1, 1, 108}};
  for (const auto& k : cas) {
    Lectures l({"donc", "puis", "venir"});
    SArbre* d = l.Noeud(l.Ajoute({.categorie = k.categorie, .position = k.position}));
    SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .position = 2, .modes = k.modes}));
    c_.ReinitialiseEtat();
    EXPECT_TRUE(c_.PenalisePaireVerbeGroupe(v, d, false)) << k.nom;
    EXPECT_EQ(c_.poids, k.poids) << k.nom;
  }
}

// The attribute of a verb: the verbal node itself under «être» (dependant
// 52), none under «avoir»; «sembler» passes on its verb's.
TEST_F(ControlesVerbe, AttributOuAgent) {
  Lectures l({"semble", "est", "aimé"});
  SArbre* etre = l.Noeud(l.Ajoute({.categorie = 206, .position = 1, .fixe = MotFixeEtreV, .modes = 1}));
  SArbre* aime = l.Noeud(l.Ajoute({.categorie = 205, .position = 2, .modes = 32}), {Gauche(etre, 52)});
  EXPECT_EQ(aime->DonneAttributOuAgent(false), aime);
  SArbre* avoir = l.Noeud(l.Ajoute({.categorie = 206, .position = 1, .fixe = MotFixeAvoir, .modes = 1}));
  SArbre* eu = l.Noeud(l.Ajoute({.categorie = 205, .position = 2, .modes = 32}), {Gauche(avoir, 52)});
  EXPECT_EQ(eu->DonneAttributOuAgent(true), nullptr);
  SArbre* semble = l.Noeud(l.Ajoute({.categorie = 151, .fixe = MotFixeSembler, .modes = 1}), {Droite(aime, 100)});
  EXPECT_EQ(semble->DonneAttributOuAgent(false), aime);
}

// A group of category 513 beside the verb: refused with a dependant 291 or
// 225 of its own. Any group (a participial clause 512 too) is then kept
// only with an indefinite subject after the verb, or as an independent
// statement.
TEST_F(ControlesVerbe, IndefiniAvecAgent) {
  Lectures l({"vient", "quelqu'un", "ici"});
  SArbre* v = l.Noeud(l.Ajoute({.categorie = 151, .modes = 1}));
  SArbre* quelquun = l.Noeud(l.Ajoute({.categorie = 129, .position = 1}));
  SArbre* ici = l.Noeud(l.Ajoute({.categorie = 35, .position = 2}));
  auto groupe = [&](std::initializer_list<essai::Lien> liens, std::uint16_t categorie = 513) {
    SArbre* g = l.Noeud(l.Ajoute({.categorie = 151, .position = 2}), liens);
    g->MetsCategorie(categorie);
    return g;
  };
  EXPECT_TRUE(c_.EstIndefiniAvecAgent(v, groupe({Gauche(quelquun, 291)})));
  EXPECT_FALSE(c_.EstIndefiniAvecAgent(v, groupe({Gauche(quelquun, 291), Droite(ici, 225)})));
  EXPECT_FALSE(c_.EstIndefiniAvecAgent(v, groupe({})));
  EXPECT_TRUE(c_.EstIndefiniAvecAgent(v, groupe({Gauche(quelquun, 291)}, 512)));
  EXPECT_FALSE(c_.EstIndefiniAvecAgent(v, groupe({}, 512)));
}

}  // namespace
