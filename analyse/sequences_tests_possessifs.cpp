// Word tests of the sequence rules on the possessives typed for «mais» or
// «on», and on «mais» typed for «mon».

#include "analyse/sequences_predicats.h"
#include "analyse/sequences_tests.h"
#include "mots/mot.h"
#include "mots/predicats_profil_auteur.h"

namespace {

bool EstNomPlurielSur(Mot* m) {
  return EstNomProbable(m) && EstNonNulSansFormeCompatible(m) && !m->EstOrigineEntre1Et5(false) &&
         m->DonneNombre() == 2;
}

}  // namespace

bool EstPronomSujetOuDemonstratif(Mot* m) {
  return (EstCategPronomPersonnel113(m) && !m->TesteDrapeauMorpho4()) ||
         EstCategPronomDemonstratifCaOuMotCeciOuMotCela(m);
}

bool EstSuiviDePronom113SaufApresVirgule(Mot* m) {
  if (!Precedent(m, EstCategVirgule) || Suivant(m, EstNomProbable)) return Suivant(m, EstCategPronomPersonnel113);
  return true;
}

// ---- «mon», «ma», «mes» --------------------------------------------------------------------------

bool TesteMonPourMais(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 2 && EstSuiviDePronom113SaufApresVirgule(m);
}

bool TesteMettrePourMais(Mot* m, std::uint8_t*, std::uint8_t*) {
  return (m->DonneTemps() & 1) && (m->DonneModes() & 1) && m->DonneNombre() == 1 && m->DonnePersonnes() == 4 &&
         EstSuiviDePronom113SaufApresVirgule(m);
}

bool TesteMaisPourMon(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Suivant(m, EstNomPlurielSur) ||
         (!Precedent(m, EstCategVirgule) && !m->EstEnDebutDePhrase(false) && m->EstSuiviDeNomAccorde(3, true));
}

// ---- «ton» for «on» ------------------------------------------------------------------------------

bool TesteTonPourOn(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->TesteDrapeauMorpho4() && m->EstDrapeauMorpho2OuGenreEgal1EtNombreEgal1() &&
         m->DonneValeurAttribut442() == 2 && Precedent(m, EstVerbe3Sg);
}
