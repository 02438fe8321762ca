// Reading tests on the noun that follows a reading and on its gender and
// number, for the sequence-rule word tests.

#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_noms.h"

bool Mot::EstSuiviDeNomAccorde(std::uint8_t genre, bool elision) {
  if (TrouveMotADroite(EstAdjectifTrait2509Ou2510, false, true)) return false;
  Mot* adjectif = nullptr;
  Mot* nom = TrouveMotADroite(EstNomProbable, false, true);
  if (!nom) {
    adjectif = TrouveMotADroite(EstAdjectifProbableTrait1003, false, true);
    if (!adjectif) adjectif = TrouveMotADroite(EstNombreNonUnitaire, false, true);
    if (!adjectif) return false;
    nom = adjectif->TrouveMotADroite(EstNomProbable, false, true);
    if (!nom) return false;
  }
  if (!(genre & nom->DonneGenre())) return false;
  // «ma» before «amie» would be «mon amie»: the elided reading is the right one.
  return !(elision && genre == 2 && (adjectif ? adjectif : nom)->PermetElision());
}

bool Mot::EstDrapeauMorpho2OuGenreEgal1EtNombreEgal1() {
  return DonneNombre() == 1 && (DonneGenre() == 1 || EstDrapeauMorpho2());
}

bool EstMotExigeElision(Mot* m) { return m->PermetElision(); }

bool Mot::EstSuiviDeNomMasculinOuVoyelle() {
  if (TrouveMotADroite([](Mot* m) { return m->EstCategorie(208); }, false, true)) return false;
  if (Mot* a = TrouveMotADroite(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse, false, true))
    return EstAdjectifProbableTrait1003(a) && a->TrouveMotADroite(EstNomProbable, false, true);
  return TrouveMotADroite(EstNomProbableSingulierCommun, false, true) != nullptr;
}
