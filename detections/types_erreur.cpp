/*
 * Turns names and dictionary numbers into error type numbers, and type numbers into their constant
 * rows. Both searches walk the types from 0 upwards and stop at the first match, so their cost
 * grows with the table and nothing is cached. Names come from NomTypeErreurTexte, which also
 * decides what counts as a marker, so renaming a type can change the result of the dictionary
 * number search. The title adjustment stands apart: it maps one title number to another and reads
 * no table.
 */
#include "detections/types_erreur.h"

#include <cstring>

// Compares the whole name, case included, so "EB_Fam" does not match "EB_FamSynt". "EB_Rupture" is
// found on the third step and gives 2. "EB_InvalideBref" gives an optional that holds 0, so a
// caller must test whether the optional has a value, not whether the number is non-zero.
std::optional<std::uint16_t> DonneTypeErreurPourNom(std::string_view nom) {
  // The bound stops before kNbTypesErreur, for which NomTypeErreurTexte returns "". One step
  // further, an empty `nom` would match there instead of giving no result.
  for (std::uint16_t t = 0; t < kNbTypesErreur; ++t)
    if (nom == NomTypeErreurTexte(t)) return t;
  return std::nullopt;
}

// The lowest matching type wins, so if two rows shared a number the later one could not be reached
// through this search. Number 7 gives type 397 and number 791 gives type 92. Number 6 is in no
// row, so the loop runs to its end and the result is empty.
std::optional<std::uint16_t> DonneTypeErreurPourNoDico(std::uint16_t noDico) {
  for (std::uint16_t t = 0; t < kNbTypesErreur; ++t) {
    // For a non-zero number, markers are passed over before their row is read, so a marker can't
    // be the answer even if its row is given a number. With number 0 nothing is skipped, and the
    // search ends at once on type 0, whose own number is 0.
    if (noDico != 0 && EstTypeErreurMarqueur(t)) continue;
    if (TableTypesErreur[t].noDico == noDico) return t;
  }
  return std::nullopt;
}

// The decision rests on the spelling of the name, not on a flag in the row. A new ordinary type
// whose name starts with "EB_Debut" or "EB_Fin" would therefore be taken for a marker.
bool EstTypeErreurMarqueur(std::uint16_t type) {
  // Type 0 and out-of-range values are answered here, so the name read below is an entry of the
  // name list and not the "" given for a bad index.
  if (type == 0 || type >= kNbTypesErreur) return false;
  const char* nom = NomTypeErreurTexte(type);
  // The counts 8 and 6 are the lengths of the two prefixes without their terminating null, which
  // makes these prefix tests. They must change together with the text: a count of 9 would include
  // the null and match only a name that is exactly "EB_Debut".
  return std::strncmp(nom, "EB_Debut", 8) == 0 || std::strncmp(nom, "EB_Fin", 6) == 0;
}

const LigneTypeErreur& LigneDuTypeErreur(std::uint16_t type) {
  // The test is `<=` because the table has one row more than there are types. With 658 types, 658
  // reaches its own row of zeros, while 659 and above fall back to row 0. The reference points
  // into the constant table, so it can be kept for as long as the program runs.
  return TableTypesErreur[type <= kNbTypesErreur ? type : 0];
}

// A combined title carries both a region and a register. Inside a grouping that already stands for
// one of the two, only the other part is of use, or the part that names the grouping, so each
// branch maps the combined titles to a simple one. The result is a title number, to be turned into
// text elsewhere.
std::uint16_t AjusteTitrePourRegroupement(std::uint16_t titre, IdPrisme regroupement) {
  // Here the region is kept and the register dropped: SB_QuebecFam, "Québécisme/Familier", becomes
  // SB_Quebec, "Québécisme".
  if (regroupement == kPrismeCadreRegionalismes) {
    switch (titre) {
      case SB_QuebecFam:
      case SB_QuebecVulg:
        return SB_Quebec;
      case SB_QuebecAcadieFam:
        return SB_QuebecAcadie;
      case SB_AcadieFam:
        return SB_Acadie;
      // Titles that are already simple pass through, and so do combined ones without a case, such
      // as SB_QuebecLitt and SB_BelgiqueFam. A new combined title keeps its full text until it is
      // given a case here and in the switch below.
      default:
        return titre;
    }
  }
  // Here the register is kept and the region dropped, so the same SB_QuebecFam becomes SB_Fam,
  // "Familier". Three regional titles merge into that one, and the region can't be recovered from
  // the result.
  if (regroupement == kPrismeCadreNiveauxDeLangue) {
    switch (titre) {
      case SB_QuebecAcadieFam:
      case SB_QuebecFam:
      case SB_AcadieFam:
        return SB_Fam;
      // This title has its own case because its register differs from the three above: it becomes
      // "Très familier", not "Familier".
      case SB_QuebecVulg:
        return SB_Vulg;
      default:
        return titre;
    }
  }
  // Any other grouping leaves the title as it is, combined or not.
  return titre;
}
