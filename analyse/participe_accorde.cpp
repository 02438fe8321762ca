#include "analyse/participe_accorde.h"

#include "analyse/sarbre.h"

bool EstAccordVisibleAvecSujet(std::uint8_t genre, std::uint8_t nombre, SArbre* sujet) {
  return sujet && (genre == 2 || nombre == 2) && (genre & sujet->DonneGenreSem()) && (nombre & sujet->DonneNombreSem());
}
