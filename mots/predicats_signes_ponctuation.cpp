// Word predicates on punctuation signs and symbols: the kind of a
// sentence-final sign (category 180 and its traits 1232 «!», 1233 «?», 1244
// and 3849 doubled signs), symbol categories and symbols.
#include "mots/mot.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/predicats_noms_determinants_temps.h"
#include "mots/predicats_regionalismes_divers.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

bool Mot::EstTrait1244OuTrait1232EtCategSigneDePonctuation180() {
  return categorie_ == 180 && (ATrait(1232) || ATrait(1244));
}

bool Mot::EstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180() {
  return categorie_ == 180 && (ATrait(1233) || ATrait(1244) || ATrait(3849));
}

// ---- Symbols ---------------------------------------------------------------------------------

bool EstSymboleEtInfoFlexion1717(Mot* m) { return m->EstSymbole() && m->AInfoFlexionSauf(1717); }
bool EstSymboleMonetaireTolere(Mot* m) {
  const ReglagesFR* r = m->DonneReglagesFR();
  return EstSymboleEtInfoFlexion1717(m) && m->ATrait(2101) && r &&
         r->Booleen(reglages_fr::pos::kTolerancesTolereSMTelQuel);
}
bool EstCategNom45EtTrait1336(Mot* m) { return m->DonneCategorie() == 45 && m->ATrait(1336); }
