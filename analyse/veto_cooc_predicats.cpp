// Node tests of the co-occurrence vetoes: a verb expecting a place or time
// complement, a capitalised word alone after a determiner, «nous»/«vous»
// repeated as subject and object, the fronted «entrer» and quantity words.
#include "analyse/predicats_pronoms.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "analyse/veto_cooc.h"
#include "analyse/veto_cooc_groupe632_avant.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms_propres_casse.h"
#include "mots/predicats_prepositions.h"

// Combines categories, traits, dependants, neighbouring words and other readings of a node into
// single yes-or-no answers, and sets no weight itself. The pronoun veto turns the capitalised-word
// answer into a refusal and uses the trait test as a gate before it changes weights; the subject
// veto refuses on the «entrer» answer.
bool SArbre::ACooc2539EtTrait1281Ou2027SaufTrait3469() {
  return DonneCoocsSelon(3, 2539, 0) && (ATrait(1281) || ATrait(2027)) && !ATrait(3469);
}

bool SArbre::EstEtatCasse2IsoleApresDeterminant() {
  if (!mot || mot->DonneEtatCasse() != 2 || !TrouveMotPrecedent(EstCategDeterminant53)) return false;
  // A neighbour also in state 2, on either side, makes the word part of a capitalised run and the
  // answer is false.
  return !TrouveMotPrecedent(EstEtatCasseEgal2) && !TrouveMotSuivant(EstEtatCasseEgal2);
}

bool SArbre::EstNoeud378AvecComplement419Cooc2617() {
  if (DonneCategorie() != 378) return false;
  SArbre* r = DonneDependantDroite(94);
  return r && r->DonneCategorie() == 419 && r->DonneCoocsSelon(1, 2617, 0);
}

bool SArbre::ASujetEtObjetNousVous(SArbre* autre) {
  SArbre* s = DonneDependantGauche(295);
  // Once the subject is «nous» this return settles the answer, so «nous» with a «vous» object
  // gives false.
  if (ArbreEstMotNousPronPers1411OuNsPronPers1412(s)) return ArbreEstMotNousPronPers1397OuNsPronPers1399(autre);
  return ArbreEstMotVousPronPers1415OuVsPronPers1416(s) && ArbreEstMotVousPronPers1404OuVsPronPers1406(autre);
}

bool EstEntrerPrepositionnel(SArbre* h, SArbre* d) {
  return EstMotDuNoeud(h, MotFixeEntrer) && h->mot->AAutreLectureDeCategorie(4) && d->ATrait(2553) &&
         !d->TrouveMotSuivant(EstPrepositionSimple);
}

bool EstQuantiteAvecInfinitif(SArbre* d, SArbre* h) {
  if (h->DonneTraitsVerbaux() != 16 || !(h->ATrait(3480) || EstMotDuNoeud(h, MotFixeDire))) return false;
  if (EstMotDuNoeud(d, MotFixePeuAdv) || EstMotDuNoeud(d, MotFixeBeaucoupAdv) ||
      EstMotDuNoeud(d, MotFixeBeaucoupPronIndef))
    return true;
  // «trop» also counts when it is only another reading of the same span.
  return d->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(MotFixeTrop); }, nullptr) ||
         EstMotDuNoeud(d, MotFixeTrop);
}
