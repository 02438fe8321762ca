// Agreement-imposition tests of tree nodes: the gender a determiner may take
// before a noun of gender traits. Read-only; the parser's thread.
#include "analyse/predicats_lectures_passes_impositions.h"

#include "analyse/sarbre.h"
#include "mots/mot.h"

bool SArbre::EstGenreCompatibleAvecTraits(SArbre* a) {
  if (!a) return false;
  const bool feminin = DonneGenreLex() == 2;
  if (!feminin && (a->ATrait(2138) || a->ATrait(2139) || a->ATrait(2140) || a->ATrait(2137) || a->ATrait(2144)))
    return true;
  if (feminin && (a->ATrait(2141) || a->ATrait(2142))) return true;
  if (!mot || !mot->EstDrapeauMorpho2() || !a->mot) return false;
  const char16_t premiere = a->mot->DonneChaine()[0];
  if (!a->mot->CommenceParVoyelle() && premiere != u'h' && premiere != u'H') return false;
  return a->ATrait(2138) || a->ATrait(2140) || a->ATrait(2141) || a->ATrait(2142);
}
