#include "analyse/controles_relatives.h"

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool EstNomPropreAvecInfoLieu(SArbre* n) {
  return n && n->mot && n->mot->EstCategorie(68) &&
         (n->AInfoFlexion(1524) || n->AInfoFlexion(1647) || n->AInfoFlexion(1811));
}

bool PenaliseNomPropreSansInfo1783(ContexteAnalyse* c, SArbre* n) {
  if (!n->AInfoFlexionSauf(1645)) return false;
  if (!n->AInfoFlexionSauf(1783)) c->MultipliePoids(108);
  return true;
}
