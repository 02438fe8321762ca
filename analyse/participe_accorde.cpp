/*
 * Both tests compare bit masks with the subject's semantic gender and number, so one shared bit in
 * each is enough.
 */
#include "analyse/participe_accorde.h"

#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

// Equality with 2 leaves out ambiguous forms: gender 3 with number 1 fails.
bool EstAccordVisibleAvecSujet(std::uint8_t genre, std::uint8_t nombre, SArbre* sujet) {
  return sujet && (genre == 2 || nombre == 2) && (genre & sujet->DonneGenreSem()) && (nombre & sujet->DonneNombreSem());
}

bool EstSeulAccordeAuSujet(SArbre* adjectif, SArbre* sujet) {
  return sujet && EstMotDuNoeud(adjectif, MotFixeSeulAdj) && (adjectif->DonneGenreLex() & sujet->DonneGenreSem()) &&
         (adjectif->DonneNombreLex() & sujet->DonneNombreSem());
}
