// Conjunction word predicates.
#include "mots/predicats_conjonctions.h"

#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

// Tests a reading against one conjunction category, a small set of them, or the fixed word for
// «donc». Most predicates ask EstCategorie, while EstConjonction and EstCategDansEnsemble157 work
// on the value of DonneCategorie. None accepts a null reading.
bool EstCategConjonctionParmi8(Mot* m) {
  for (typCateg c : {157, 164, 168, 167, 155, 165, 166, 172})
    if (m->EstCategorie(c)) return true;
  return false;
}

bool EstCategConjonctionDeCoordination166(Mot* m) { return m->EstCategorie(166); }
bool EstCategConjonctionDeCoordination167(Mot* m) { return m->EstCategorie(167); }
bool EstMotDoncConj(Mot* m) { return m->EstMotFixe(MotFixeDoncConj); }

bool EstCategConjonctionDeCoordination157Ou167(Mot* m) { return m->EstCategorie(157) || m->EstCategorie(167); }
// This set is narrower than that of EstCategConjonctionParmi8: 168 and 166 pass there but fail
// here.
bool EstCategDansEnsemble157(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 157 || c == 164 || c == 167;
}
bool EstConjonction(Mot* m) { return EstCategorieConjonction(m->DonneCategorie()); }
bool EstCategConjonctionDeCoordination157(Mot* m) { return m->EstCategorie(157); }
