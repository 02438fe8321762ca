// Word predicates on punctuation signs: the kind of a sentence-final sign
// (category 180 and its traits 1232 «!», 1233 «?», 1244 and 3849 doubled
// signs), quotation marks, parentheses and symbols.
#include "mots/mot.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/predicats_noms_determinants_temps.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_regionalismes_divers.h"

bool Mot::EstTrait1244OuTrait1232EtCategSigneDePonctuation180() {
  return categorie_ == 180 && (ATrait(1232) || ATrait(1244));
}

bool Mot::EstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180() {
  return categorie_ == 180 && (ATrait(1233) || ATrait(1244) || ATrait(3849));
}

// ---- Quotation marks, parentheses and symbols ----------------------------------------------

bool EstCategGuillemet(Mot* m) { return m->DonneCategorie() == 176; }
bool EstCategGuillemetEtTrait1332(Mot* m) { return EstCategGuillemet(m) && m->ATrait(1332); }
bool EstGuillemetOuvrant(Mot* m) { return EstCategGuillemet(m) && m->EstSigneOuvrant(); }
bool EstGuillemetFermant(Mot* m) { return EstCategGuillemet(m) && !m->EstSigneOuvrant(); }
bool EstParentheseOuvrante(Mot* m) { return m->DonneCategorie() == 179 && m->EstSigneOuvrant(); }
bool EstParentheseFermante(Mot* m) { return m->DonneCategorie() == 179 && !m->EstSigneOuvrant(); }
bool EstSymboleEtInfoFlexion1717(Mot* m) { return m->EstSymbole() && m->AInfoFlexionSauf(1717); }
bool EstCategNom45EtTrait1336(Mot* m) { return m->DonneCategorie() == 45 && m->ATrait(1336); }

bool EstCodeCategSymbole(std::uint16_t code) {
  return code == 190 || code == 191 || code == 192 || code == 193 || code == 195 || code == 197 || code == 204;
}
