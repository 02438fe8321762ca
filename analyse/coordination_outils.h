// Small shared reads of the coordination tests and member checks: the kind
// and member count of a node, the coordinator of a coordination, the word
// tests by category or fixed word, and the result written by a test (an
// enumeration, category 571, keeps its category and records the result in
// its type). Header-only; everything reads nodes, nothing is kept.
#pragma once

#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

// Word predicates of the coordination searches: «aucun» or «nul»; a
// determiner (53) or a number (69, 71).
bool EstAucunOuNul(Mot* m);
bool EstDeterminantOuNumeral(Mot* m);

namespace coord {

// The coordination kind of the node (0 for a node that is no coordination).
inline std::int32_t Genre(const SArbre* n) {
  return n && n->EstCoordination() ? static_cast<const Coordonnant*>(n)->GenreCoordination : 0;
}
// The node is a coordination whose kind is one of the bits of `masque`.
inline bool EstGenre(const SArbre* n, std::int32_t masque) { return (Genre(n) & masque) != 0; }
// «et» or «ou».
inline bool EstEtOu(const SArbre* n) { return EstGenre(n, 4 | 8); }
// A head of type `t` refuses a new member that can be coordinated with
// nothing (and is no 470 group) unless the two stand as independent segments.
inline bool RefuseMembreIsole(std::uint16_t t) { return t != 45 && t != 510 && t != 68 && t != 63; }
// The member count (0 for a node that is no coordination).
inline int NbMembres(const SArbre* n) {
  return n && n->EstCoordination() ? static_cast<const Coordonnant*>(n)->NbMembres : 0;
}
// A one-word adverb that takes up the first member of an elliptic
// coordination: «…, et nous aussi», «…, lui non plus», «…, Marie également».
inline bool EstAdverbeDeReprise(SArbre* a) {
  return a->nbLiens == 0 && a->mot &&
         (a->mot->EstMotFixe(MotFixeAussi) || a->mot->EstMotFixe(MotFixeNonPlus) ||
          a->mot->EstMotFixe(MotFixeEgalement));
}
// An elliptic member (an implicit copy of the verb) that such an adverb
// ends, to its right.
inline bool EstMembreElliptiqueRepris(SArbre* m) {
  if (!m->ATraitSyntaxique(37)) return false;
  for (int i = 0; i < m->nbLiens; ++i)
    if ((m->liens[i].indicateurs & kLienADroite) && EstAdverbeDeReprise(m->liens[i].dependant)) return true;
  return false;
}
inline Coordonnant* EnCoordination(SArbre* n) {
  return n && n->EstCoordination() ? static_cast<Coordonnant*>(n) : nullptr;
}
// First and last simple members; the node itself when it is no coordination.
inline SArbre* PremierMembre(SArbre* n) {
  Coordonnant* c = EnCoordination(n);
  return c ? c->DonnePremierMembreSimple() : n;
}
inline SArbre* DernierMembre(SArbre* n) {
  Coordonnant* c = EnCoordination(n);
  return c ? c->DonneDernierMembreSimple() : nullptr;
}
// The coordinator of a coordination: its rightmost link of relation 3
// (members and coordinators carry no side flag: the right-hand searches never
// see them).
inline SArbre* Coordinateur(SArbre* n) {
  if (!n) return nullptr;
  for (int i = n->nbLiens - 1; i >= 0; --i)
    if (n->liens[i].relation == 3) return n->liens[i].dependant;
  return nullptr;
}

// Word tests of a node (false without a word).
inline bool MotCateg(const SArbre* n, std::uint16_t c) { return n && n->mot && n->mot->EstCategorie(c); }
inline bool MotFixe(const SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
inline bool Groupe(std::uint16_t categorie, std::uint16_t groupe) { return EstCategorieDansGroupe(categorie, groupe); }
inline bool CategGroupe(const SArbre* n, std::uint16_t groupe) {
  return n && EstCategorieDansGroupe(n->DonneCategorie(), groupe);
}
// The head word's start and end tokens.
inline int DebutMot(const SArbre* n) { return n->mot ? n->mot->DonneDebut() : n->DonneDebut(); }
inline int FinMot(const SArbre* n) { return n->mot ? n->mot->DonneFin() : n->DonneFin(); }
// Both nodes' words have the same sense.
inline bool MemeSens(const SArbre* a, const SArbre* b) { return a->mot && b->mot && a->mot->AMemeSens(b->mot); }
// Genders or numbers that share a bit.
inline bool GenresCommuns(SArbre* a, SArbre* b) { return (a->DonneGenreLex() & b->DonneGenreLex()) != 0; }
inline bool NombresCommuns(SArbre* a, SArbre* b) { return (a->DonneNombreLex() & b->DonneNombreLex()) != 0; }

// Set the result to X: the type of an enumeration under construction, else
// the category of the new node.
inline void MetsResultat(ContexteAnalyse* c, std::uint16_t x) {
  if (c->categorieResultat == 571)
    c->typeTete = x;
  else
    c->categorieResultat = x;
}

// Heuristic of ours: a bare noun among bare identifiers is a name of the same
// kind («les architectures i386, m68k, alpha et s390x»): the noun has no
// determiner and neither it nor the identifier has dependants of its own.
inline bool EstIdentificateurNu(SArbre* n) { return MotCateg(n, 84) && n->EstSansDependantPropre(false); }
inline bool EstNomNuParmiIdentificateurs(SArbre* nom) {
  return MotCateg(nom, 45) && nom->EstSansDependantPropre(false) && !nom->DonneDependantGauche(122) &&
         !nom->TrouveMotPrecedent(EstDeterminantOuNumeral);
}

// Heuristic of ours: a bare noun opening a title or a menu line and, after
// «et», the group of its «son», «sa», «ses» that ends it («Saumon et ses
// petits légumes», «Magret de canard et sa sauce au miel»).
bool EstPlatEtSonAccompagnement(ContexteAnalyse* c, SArbre* tete, SArbre* membre);

}  // namespace coord
