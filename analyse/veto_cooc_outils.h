// Small helpers of the co-occurrence veto tests (analyse/veto_cooc_*.cpp):
// stateless, any parser's thread.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace veto {

// A head of category 550 or 324 takes no attribute nor real subject.
inline bool EstTeteExclue(SArbre* t) { return t->DonneCategorie() == 550 || t->DonneCategorie() == 324; }

inline bool GenreParmi(std::uint16_t k, std::initializer_list<std::uint16_t> genres) {
  for (std::uint16_t g : genres)
    if (g == k) return true;
  return false;
}

// The dependent's word ends at or before the start of the head's word.
inline bool MotAvantMot(SArbre* dependant, SArbre* tete) {
  return dependant->mot && tete->mot && dependant->mot->DonneFin() <= tete->mot->DonneDebut();
}

// The node's word is of category c (false without a word).
inline bool MotDeCategorie(SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c, false); }

}  // namespace veto

// Reading predicates shared by the veto tests (veto_cooc_sujets_objets.cpp).
class Mot;
bool EstCategorieRelativeOuSubordonnant(Mot* m);
bool EstCommeOuGuillemetOuPonctuationOuvrante(Mot* m);
// A comma, «pour», a governed «à», or adverbs before one of them.
bool EstVirguleOuPourOuA(Mot* m);
// Right after an «à» that the word's frame 4138 admits (kind 5, determined group).
bool EstPrecedeDeARegi(Mot* m);
bool EstNomSelonInfoFlexion(Mot* m);
bool EstEnSuiviDeNomSelonInfo(Mot* m);
// A reading of category 51 or 45 whose lexeme lacks flag 4, not doubtful, of
// percentage 78 or more.
bool EstAdjectifOuNomProbable(Mot* m);
bool EstNomOuAdjectifSuiviDeNom(Mot* m);
bool EstNomOuNombreSuiviDeNom(Mot* m);
// A number or year written with exactly four digits.
bool EstNombreDeQuatreCaracteres(Mot* m);
// Node predicates shared by the veto tests and the co-occurrence rules.
bool EstLaApresGroupe510(SArbre* n, SArbre* autre);
bool ASujetSansTrait1348(SArbre* n);
bool ArbreEstNoeud369QuoiFinal(SArbre* n);
// Relation 101 to a node without paired marks (a chain test).
bool EstLienCode101SansMarques(SArbre* n, std::uint16_t relation);
// A node without paired marks over 4 to 8 words / over more than 8 words.
bool ArbreSansMarquesDe4A8Mots(SArbre* n);
bool ArbreSansMarquesPlusDe8Mots(SArbre* n);
