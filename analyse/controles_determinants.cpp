// The determiner checks of relations 122, 125, 199, 215 and 313: the
// category of the determined group, the weighting of numeral, indefinite and
// proper-noun determiners, and the numbers before a noun.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool ContexteAnalyse::ChoisitCategorieDeterminee(SArbre* tete, SArbre* dependant) {
  switch (dependant->DonneCategorie()) {
    case 80:
      categorieResultat = 359;
      break;
    case 81:
      categorieResultat = 360;
      break;
    case 82:
      categorieResultat = 361;
      break;
    default:
      if (tete->mot && tete->mot->EstCategorie(46))
        categorieResultat = 372;
      else if (tete->DonneCategorie() == 299)
        categorieResultat = 385;
      else
        categorieResultat = 510;
  }
  return true;
}
