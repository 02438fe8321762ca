// Reading tests and setters that the disambiguation passes ask of a reading:
// the lexeme's exclusion mark, quantities, attribute 442 as a bit, ordinary
// readings, gender and morphological setters, the usage mark of the linked
// reading, numeric trait values. Plain reads of the reading and its lexeme.

#include "mots/mot.h"

#include "constantes/table_mots_fixes.h"

bool Mot::EstLexieExclue() const { return ADrapeauLexie3(); }

bool Mot::EstQuantiteNonUnitaire() const {
  return (EstCategorie(71) || EstCategorie(69) || EstCategorie(76)) && !EstMotFixe(MotFixeUnNumCard) &&
         DonneValeurNumerique() != 1;
}

int Mot::DonneBitAttribut442() const {
  if (!AGenre() || EstCategorie(5) || EstCategorie(6)) return 0;
  const int v = DonneValeurAttribut442();
  return v >= 1 && v <= 6 ? 1 << (v - 1) : 0;
}

bool Mot::EstLectureOrdinaire() const {
  return !EstCategorie(84) && !ATrait(1229) && !EstCategorie(69) && !EstCategorie(71);
}

void Mot::FixeGenre(int genre) {
  if ((genre == 1 || genre == 2) && (DonneGenre() & genre)) MetsGenreLex(static_cast<std::uint8_t>(genre));
}

void Mot::MetsChampMorpho12(int valeur) { MetsChamp(drapeauxMorpho_, 12, 3, static_cast<std::uint32_t>(valeur)); }

bool Mot::AMarqueLiee(std::uint16_t code) const {
  // The usage marks are read on the reading itself, as AMarqueUsage does:
  // our readings carry their lexeme's marks.
  for (typTrait t : {105, 4289, 3167, 106, 3168, 107, 108, 111, 3172, 58, 3153, 3159, 112})
    if (ATrait(t)) return code == 0 || t == code;
  return false;
}

int Mot::DonneValeurTraitNumerique(typTrait trait) const {
  return ATrait(trait) ? static_cast<int>(ValeurEntiereAttribut(trait)) : 0;
}
