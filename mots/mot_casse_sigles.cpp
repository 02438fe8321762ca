// Case tests of a reading that read its lexeme's text: the two-letter
// abbreviation.
#include "mots/mot.h"
#include "verbule/sigles_lettres.h"

bool Mot::EstSigleDeDeuxLettres() const {
  return DonneEtatCasse() == 2 && chaineling::ChaineDeDeuxLettresAvecOuSansPoints(DonneFormeCanonique());
}
