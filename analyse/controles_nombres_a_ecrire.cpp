// Node tests and one check that the noun-group and determiner checks call
// and that are not written yet: a test answers false (an admission test
// true), the check leaves the weight unchanged.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_epithetes_refus.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"

// Written and measured: «besoin» with its
// clause complement 94 is no group of complements and epithets, and «Et vous
// n'avez pas besoin de nous rétribuer.» then reads «rétribué»: the pair
// «avoir besoin de» needs its co-occurrence first.
bool SArbre::AdmetDeterminantPartage(SArbre*) {
  VERBULE_A_ECRIRE(SArbre::AdmetDeterminantPartage);
  return true;
}

// Written and measured again: the rule of a conjunction before its clause
// then refuses or halves every conjunction that is not clause-initial and not
// «mais» or «donc» before an infinitive, and «Mais où, et que chercher
// exactement ?», «L'erreur la plus fréquente, et qui ne manquera pas de vous
// concerner …», «…, mais le flux est restitué tel quel …» fall back: the
// coordinated-clause check the rule calls before it
// (EvaluePropositionCoordonnee) is still a least body.
bool VerifieConjonctionEnTete(ContexteAnalyse*, SArbre*, SArbre*, bool*) {
  VERBULE_A_ECRIRE(VerifieConjonctionEnTete);
  return true;
}

// Written and measured again: no word of our lexicon carries trait 1053
// or 1010, so every adverb is refused as a clause introducer. The trees it
// takes away were wrong («Voici le collègue avec qui je travaille.» gets its
// relative clause back). With trait 1053 on the adverbs «alors» and «soit»,
// «soit …, soit …» and «le noyau découpe alors …» keep their trees; one
// sentence still falls back: «… cela : pour travailler plus vite, ils se
// moquent … et visent …» parsed only through «vite». A colon before two
// coordinated clauses falls back already («Ils font cela : ils lisent et
// écrivent.»): the clause after the colon is never tried as the coordination
// closed by its final point.
bool EstAdverbeTrait1053Isole(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstAdverbeTrait1053Isole);
  return true;
}

