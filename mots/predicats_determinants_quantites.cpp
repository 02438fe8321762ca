// Word predicates of quantitative determiners. Read-only; any thread.
#include "mots/predicats_determinants_quantites.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

bool EstDeterminantQuantitatif(Mot* m, std::uint16_t categorie) {
  return m && categorie == 53 &&
         (m->ATrait(1079) || m->EstMotFixe(MotFixePlusieursDet) || m->EstMotFixe(MotFixeCertainsDet) ||
          m->EstMotFixe(MotFixeMaint));
}
