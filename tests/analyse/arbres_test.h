// Test fixtures of the node operations and the rule tests: hand-made trees
// (noeuds_test.h), readings placed in a sentence (lectures_essai.h), and the
// fixtures built from them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "../mots/lectures_essai.h"
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "analyse/table_regles.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "noeuds_test.h"

namespace essai {

// Readings, nodes over them and an analysis context for the tests of rule
// functions and checks; a reading is a verb reading when it has verbal modes.
class ArbresDeRegles {
 protected:
  // A reading with its traits and fixed word.
  Mot* Lecture(const char* texte, std::uint16_t categorie, int debut, std::uint8_t modes = 0,
               std::initializer_list<std::uint16_t> traits = {}, NoMotFixe fixe = 0) {
    const std::int32_t noMot = fixe ? TableMotsFixes[fixe].noMot : 1000;
    Mot* m = modes ? static_cast<Mot*>(
                         essai::Lecture<Mot_Verbe>(nullptr, texte, categorie, traits, debut, debut + 1, 0, noMot))
                   : essai::Lecture<Mot_AvecMorpho>(nullptr, texte, categorie, traits, debut, debut + 1, 0, noMot);
    m->MetsModes(modes);
    mots_.emplace_back(m);
    return m;
  }
  SArbre* Noeud(const char* texte, std::uint16_t categorie, int debut, std::uint8_t modes = 0,
                std::initializer_list<std::uint16_t> traits = {}, NoMotFixe fixe = 0) {
    return arbres_.Noeud(Lecture(texte, categorie, debut, modes, traits, fixe));
  }
  ContexteAnalyse c_{nullptr, nullptr};
  Arbres arbres_;
  std::vector<std::unique_ptr<Mot>> mots_;
};

// Readings of a sentence, leaves over them and the nodes the parser's
// attachment grows from them, on one arena with one analysis context.
struct PhraseDeNoeuds {
  explicit PhraseDeNoeuds(std::initializer_list<const char*> jetons) : lectures(jetons) {}

  Lectures lectures;
  Tas tas{1 << 16, 1 << 16};
  ContexteAnalyse contexte{nullptr, nullptr};

  SArbre* Feuille(const Lu& lu) { return new (&tas) SArbre(&contexte, lectures.AjouteAccordSauve(lu), &tas); }
  // The parser's attachment of `dependant` under `tete` (head on the left)
  // with relation r and result `categorie`.
  SArbre* Attache(SArbre* tete, SArbre* dependant, std::uint16_t r, std::uint16_t categorie = 562) {
    Regle regle{};
    regle.relation = r;
    regle.teteAGauche = 1;
    contexte.ReinitialiseEtat();
    contexte.categorieResultat = categorie;
    contexte.typeTete = tete->type;
    bool fige = false;
    return tete->Rattache(&contexte, dependant, &regle, &tas, &fige, 0, false);
  }
};

// A sentence of the rule tests: leaves made from a category and a position,
// the rule state the parser sets before a test, and attachment on the left.
struct PhraseDeRegles : PhraseDeNoeuds {
  explicit PhraseDeRegles(std::initializer_list<const char*> jetons) : PhraseDeNoeuds(jetons) {
    if (!MasquesGroupesConstruits()) ConstruisMasquesGroupesCategories();
  }
  SArbre* Noeud(std::uint16_t categorie, int position, std::vector<std::uint16_t> traits = {}, NoMotFixe fixe = 0,
                std::uint8_t genre = 1, std::uint8_t nombre = 1) {
    return Feuille({.categorie = categorie,
                    .position = position,
                    .traits = traits,
                    .fixe = fixe,
                    .genre = genre,
                    .nombre = nombre});
  }
  // The rule state before a test; the head's type when a head is given.
  void Prepare(std::uint16_t categorie, SArbre* tete = nullptr) {
    contexte.ReinitialiseEtat();
    contexte.categorieResultat = categorie;
    if (tete) contexte.typeTete = tete->type;
  }
  // The parser's attachment of `dependant` on the left of `tete`.
  SArbre* AttacheAGauche(SArbre* tete, SArbre* dependant, std::uint16_t r, std::uint16_t categorie) {
    Regle regle{};
    regle.relation = r;
    regle.teteAGauche = 0;
    Prepare(categorie, tete);
    bool fige = false;
    return tete->Rattache(&contexte, dependant, &regle, &tas, &fige, 0, false);
  }
};

}  // namespace essai
