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
// «mais» or «donc» before an infinitive, and «…, même s'il ne …», «… et s'il
// aboutit …», «Mais où, et que chercher exactement ?», «…, mais le flux est
// restitué tel quel …» fall back: the coordinated-clause checks the rule
// calls before it (EvaluePropositionCoordonnee,
// RefuseIntroducteurDeProposition) are still least bodies.
bool VerifieConjonctionEnTete(ContexteAnalyse*, SArbre*, SArbre*, bool*) {
  VERBULE_A_ECRIRE(VerifieConjonctionEnTete);
  return true;
}

// Written and measured again: no word of our lexicon carries trait 1053
// or 1010, so every adverb is refused as a clause introducer, and three
// corpus sentences fall back where the adverb is no linking one («plus
// vite», «il vaut mieux» + infinitive, and «alors» before «le fil du temps
// … et exécute …»): giving «alors» its trait brings that last tree back, and
// «plus vite», «mieux» have no right tree yet.
bool EstAdverbeTrait1053Isole(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(EstAdverbeTrait1053Isole);
  return true;
}

// Written and measured: its
// body is EstPrepositionModifieeIsolee. With it «ici» no longer modifies
// «depuis» in «Ils sont ici depuis deux jours.», and «depuis deux jours»
// becomes the complement of «ici» instead of the verb's: the adverb's
// complement check (VerifieComplementDAdverbe) is still a least body that
// admits any complement.
bool ContexteAnalyse::VerifiePrepositionModifieeIsolee(SArbre*, SArbre*) {
  VERBULE_A_ECRIRE(ContexteAnalyse::VerifiePrepositionModifieeIsolee);
  return true;
}
