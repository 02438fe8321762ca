/*
 * Tests whether a reading is an uncorrected proper noun or verb, and whether two readings keep
 * their order by percentage.
 */
#include "analex/predicats_treillis.h"

#include "mots/mot.h"

bool EstNomPropreExactAvecInfo1783(Mot* m) {
  return m->EstCategorie(68) && !m->EstDrapeau8() && !m->EstDouteux() && m->DonneAttributOctet() == 0 &&
         m->DonneInfoFlexion(1783);
}

bool EstNomPropreAvecBlanc(Mot* m) {
  return !m->EstDrapeau8() && m->DonneCategorie() == 68 &&
         m->DonneChaine().Vue().find(u' ') != std::u16string_view::npos;
}

bool EstVerbeExactSansDrapeau25(Mot* m) {
  return m->EstCategorie151Ou204A208() && !m->EstDrapeau25() && m->DonneAttributOctet() == 0;
}

// A null b gives false, but a must be real. Percentages 70 and 80 keep their order, as do 90 and
// 85; 80 before 81 does not.
bool GardeOrdreParPourcentage(const Mot* a, const Mot* b) {
  const int x = a->DonnePourcentage();
  if (!b) return false;
  const int y = b->DonnePourcentage();
  return (x <= 80 && y <= 80) || (x >= y && x > 80);
}
