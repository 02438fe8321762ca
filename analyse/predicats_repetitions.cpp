// The tests of a repeated passage («de la de la»): the words that may make
// one, and the pairing of the two occurrences' words.
#include "analyse/analyseur.h"
#include "analyse/predicats.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "kdt/chaine_malgray.h"
#include "mots/mot.h"
#include "mots/occurrence_detection.h"

// A word, not a sign or an interjection: a repeated comma or «oh oh» is
// punctuation or emphasis.
bool PeutCommencerRepetition(SArbre* arbre) {
  const Mot* m = arbre ? arbre->mot : nullptr;
  return m && !EstCategorieSigne(m->DonneCategorie()) && !m->EstCategorie(1);
}

// The words of a passage follow one another in the text.
bool PeutSuivreDansRepetition(SArbre* precedent, SArbre* arbre) {
  return precedent && arbre && precedent->DonneFin() == arbre->DonneDebut();
}

// The two occurrences' words are read alike: the same category and form
// (whatever the capitals).
bool AccepteRepetition(SArbre* x, SArbre* y) {
  return x->mot && y->mot && x->mot->DonneCategorie() == y->mot->DonneCategorie() &&
         kdt::Egal(x->mot->DonneChaine(), y->mot->DonneChaine(), kdt::kMalgrayCasse);
}

void Analyseur::SignaleDoublon(Mot* mot) {
  if (FabriqueTypeDeDetection f = DonneServicesDetections().motsSuperflusDoublonAlerte)
    mot->AjouteDetectionAvecDrapeaux(f);
}
