#include "analex/relais_analyseur_simple.h"

#include "mots/mot.h"

RelaisAnalyseurSimple::~RelaisAnalyseurSimple() = default;

void RelaisAnalyseurSimple::Vide() {
  initiaux_.clear();
  retirees_.clear();
}
