// Dictionary-trait, regional-usage, origin and paired-sign word predicates.
#include "mots/predicats_traits_regions_origines.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

bool EstTrait1177EtAbreviation(Mot* m) { return m->ATrait(1177) && m->EstAbreviation(false); }
bool EstTrait1182OuTrait1120SaufMotAnEtAutres3(Mot* m) {
  if (m->ATrait(1182)) return true;
  if (!m->ATrait(4094) && !m->ATrait(1120)) return false;
  return !(m->EstMotFixe(MotFixeAn) && m->DonneNombre() != 1);
}
