// The forcing operations of the agreement corrections, and the admission
// tests of the quantifier and modifier agreements.
#include <cstdint>

#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "verifications/accord.h"

namespace {

void Signale(bool* sortie, bool valeur) {
  if (sortie) *sortie = valeur;
}

// Plural to singular is a real change but for «cent» and «vingt».
bool ChangeAuSingulier(SArbre* n) { return n->DonneNombreLex() == 2 && !ArbreEstMotCentNumCardOuVingt(n); }

}  // namespace

void MetsAuMascSing(SArbre* n, bool* genreChange, bool* nombreChange) {
  Signale(genreChange, false);
  Signale(nombreChange, false);
  if (!n) return;
  if (n->DonneNombreLex() != 1 && n->VarieEnNombre()) {
    Signale(nombreChange, ChangeAuSingulier(n));
    n->ImposeNombre(1, false);
  }
  if (n->DonneGenreLex() != 1 && n->VarieEnGenre()) {
    Signale(genreChange, n->DonneGenreLex() == 2);
    n->ImposeGenre(1, false);
  }
}

void MetsAuPlur(SArbre* n, bool* change) {
  Signale(change, false);
  if (!n || n->DonneNombreLex() == 2 || !n->VarieEnNombre()) return;
  Signale(change, n->DonneNombreLex() == 1);
  n->ImposeNombre(2, false);
}

void MetsAuSing(SArbre* n, bool* change) {
  Signale(change, false);
  if (!n || n->DonneNombreLex() == 1 || !n->VarieEnNombre()) return;
  Signale(change, ChangeAuSingulier(n));
  n->ImposeNombre(1, false);
}

// «tout» and the quantifiers before a determiner agree with a noun that varies.
bool SArbre::AdmetAccordQuantifiant(SArbre* q) {
  return q && q->mot && mot && !q->EstCoordination() && !EstCoordination() && mot->EstCategorie(45) &&
         (q->VarieEnGenre() || q->VarieEnNombre());
}

// A modifier agrees only when it is an adjective that varies (an adverb never does).
bool SArbre::AdmetAccordModifieur(SArbre* modifieur) {
  return modifieur && modifieur->mot && mot && modifieur->mot->EstCategorie(51) &&
         (modifieur->VarieEnGenre() || modifieur->VarieEnNombre());
}
