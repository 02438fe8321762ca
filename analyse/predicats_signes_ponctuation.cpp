// Node predicates on punctuation signs: the kind of a final sign and dashes.
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

bool ArbreEstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180(SArbre* n) {
  return n && n->mot && n->mot->EstTrait1233OuTrait1244OuTrait3849EtCategSigneDePonctuation180();
}

bool SArbre::EstTrait1244OuTrait1232EtCategSigneDePonctuation180() {
  return mot && mot->EstTrait1244OuTrait1232EtCategSigneDePonctuation180();
}

bool ArbreEstTiretOuSymboleTiret(SArbre* n) { return n && (n->DonneCategorie() == 188 || n->EstSymboleTiret()); }
