/*
 * Stores readings taken out of the lattice under unique ownership until Vide, which leaves the
 * score and walk counts running.
 */
#include "analex/relais_analyseur_simple.h"

#include "mots/mot.h"

RelaisAnalyseurSimple::RelaisAnalyseurSimple() = default;
RelaisAnalyseurSimple::RelaisAnalyseurSimple(CtrlCorr* ctrl) : ctrl_(ctrl) {}
RelaisAnalyseurSimple::~RelaisAnalyseurSimple() = default;

void RelaisAnalyseurSimple::AjouteLectureRetiree(Mot* mot) { retirees_.emplace_back(mot); }

void RelaisAnalyseurSimple::Vide() {
  initiaux_.clear();
  retirees_.clear();
}
