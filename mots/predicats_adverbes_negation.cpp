// Adverb and negation word predicates.
#include "mots/predicats_adverbes_negation.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"

bool EstTrait1009(Mot* m) { return m->ATrait(1009); }

bool EstMotPlusAdvComparOuMoinsAdvCompar(Mot* m) {
  return m->EstMotFixe(MotFixePlusAdvCompar) || m->EstMotFixe(MotFixeMoinsAdvCompar);
}
bool EstMotPeutEtre(Mot* m) { return m->EstMotFixe(MotFixePeutEtre); }
bool EstMotFortAdv(Mot* m) { return m->EstMotFixe(MotFixeFortAdv); }
bool EstMotVite(Mot* m) { return m->EstMotFixe(MotFixeVite); }
bool EstMotPresOuAutour(Mot* m) { return m->EstMotFixe(MotFixePresAdv) || m->EstMotFixe(MotFixeAutour); }
bool EstMotNonAdv(Mot* m) { return m->EstMotFixe(MotFixeNonAdv); }
bool EstMotPasAdvNeg(Mot* m) { return m->EstMotFixe(MotFixePasAdvNeg); }
bool EstMotTrop(Mot* m) { return m->EstMotFixe(MotFixeTrop); }
bool EstMotTropOuAssez(Mot* m) { return m->EstMotFixe(MotFixeTrop) || m->EstMotFixe(MotFixeAssez); }
// Trait 1016 counts only together with category 35; `EstTrait1009` above, by contrast, tests its
// trait on a reading of whatever category.
bool EstCategAdverbe35EtTrait1016(Mot* m) { return m->EstCategorie(35) && m->ATrait(1016); }
// Picks one determiner predicate according to the adverb, then searches to the right for a word
// that satisfies it. Trait 1039 is required first, even for the fixed words named below.
bool EstAdverbeIntensifSuiviDeQuantifieur(Mot* m) {
  if (!m->ATrait(1039)) return false;
  PredicatMot quantifieur = nullptr;
  // The order decides: an adverb with trait 1029 takes the 1083 predicate even if it is also one
  // of the fixed words tested after it.
  if (m->ATrait(1029))
    quantifieur = EstCategDeterminant55EtTrait1083SuiviDeDe;
  else if (m->EstMotFixe(MotFixeTres) || m->EstMotFixe(MotFixeTrop))
    quantifieur = EstCategDeterminant55EtTrait1084SuiviDeDe;
  else if (m->EstMotFixe(MotFixeBeaucoupAdv))
    quantifieur = EstCategDeterminant55EtTrait1087SuiviDeDe;
  else if (m->EstMotFixe(MotFixeFortAdv))
    quantifieur = EstCategDeterminant55EtTrait1088SuiviDeDe;
  else if (m->EstMotFixe(MotFixeBienAdv))
    quantifieur = EstCategDeterminant55EtTrait1086SuiviDeDe;
  // An adverb that matched no branch leaves the pointer null and answers false without a search.
  // For `MotFixeBeaucoupAdv` with trait 1039 but not 1029, the search looks for a determiner with
  // trait 1087.
  return quantifieur && m->TrouveMotADroite(quantifieur, false, true);
}
