// «être» left without attribute at the end of a chain of modal verbs, and
// the agreed forms of «savoir».
#include "analyse/controles_symboles_intervalles.h"
#include "analyse/predicats_verbes.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

bool SArbre::EstEtreSansAttribut() { return ArbreEstEtreAuBoutDesModaux(this); }

bool EstMotSavoirAccorde(Mot* m) {
  if (!m->EstMotFixe(MotFixeSavoir)) return false;
  if (m->EstCategorie(208) || m->EstCategorie(205)) return m->DonneNombre() == 2 && m->DonneGenre() == 1;
  return (m->DonneTemps() & 8) && (m->DonnePersonnes() & 1) && m->DonneNombre() == 1;
}
