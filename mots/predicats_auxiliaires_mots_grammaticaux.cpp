// Auxiliary, verb-form, number and grammatical-word predicates of a reading.
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

bool EstCategNumeralCardinalOuNombre69(Mot* m) { return m->EstCategorie(71) || m->EstCategorie(69); }
bool EstCategAuxiliaire206EtMotEtreV(Mot* m) { return m->EstCategorie(206) && m->EstMotFixe(MotFixeEtreV); }
bool EstMotAvoirEtPersonnesEgal1EtNombreEgal2EtAutres(Mot* m) {
  return m->EstMotFixe(MotFixeAvoir) && !m->EstOrigineEntre1Et5(false) && m->DonnePersonnes() == 1 &&
         m->DonneNombre() == 2 && m->DonneTemps() == 2 && m->DonneModes() == 1;
}
