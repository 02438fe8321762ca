// Word and category-code predicates of the coordination and link family.
#include "mots/predicats_coordinations_liens.h"

#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

bool EstCategorie10Ou12A17(std::uint16_t c) { return c == 10 || (c >= 12 && c <= 17); }

bool Mot::EstDebutDePhraseOuMotAGaucheCategVirgule() {
  return EstEnDebutDePhrase(false) || TrouveMotAGauche(EstCategVirgule, false, true);
}
