// Gender doublets: one noun under its two genders («les étudiants et les
// étudiantes»).
#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

// The determiner traits of the full check are not read yet: a doublet needs
// the same sense, two genders and the same number.
bool ContexteAnalyse::EstDoubletDeGenre(SArbre* tete, SArbre* dependant, bool) {
  if (!tete->mot || !dependant->mot || !tete->mot->AMemeSens(dependant->mot)) return false;
  const std::uint8_t g1 = tete->DonneGenreLex(), g2 = dependant->DonneGenreLex();
  return g1 != g2 && g1 != 3 && g2 != 3 && tete->DonneNombreLex() == dependant->DonneNombreLex();
}
