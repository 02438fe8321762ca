/*
 * Answers questions about a proper-noun node, or about a clause attached to its antecedent,
 * through chains of tests in which the first failure settles the answer.
 */
#include "analyse/controles_relatives.h"

#include "analyse/contexte_analyse.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool EstNomPropreAvecInfoLieu(SArbre* n) {
  // The null tests come first, so a null node or one without a word answers false and is never
  // read further.
  return n && n->mot && n->mot->EstCategorie(68) &&
         (n->AInfoFlexion(1524) || n->AInfoFlexion(1647) || n->AInfoFlexion(1811));
}

bool PenaliseNomPropreSansInfo1783(ContexteAnalyse* c, SArbre* n) {
  // Leaves before any weight is touched, so a refused node costs nothing here.
  if (!n->AInfoFlexionSauf(1645)) return false;
  if (!n->AInfoFlexionSauf(1783)) c->MultipliePoids(108);
  return true;
}

bool VerifiePaireSimple(ContexteAnalyse* c, SArbre* antecedent, SArbre* proposition) {
  if (proposition->EstSansMarquesAppariees() && c->EstNombreAvecDeterminantPluriel(antecedent, false, false) &&
      (antecedent->DonneDependantGauche(257) || antecedent->DonneDependantGauche(316)))
    return false;
  if (!c->EvalueComplementsDroits(antecedent, proposition) || !VerifieCompletudeNoeud(c, proposition, nullptr))
    return false;
  const std::uint16_t cat = proposition->DonneCategorie();
  return !((cat == 494 || cat == 495) && !proposition->EstEnonceIndependant(c));
}
