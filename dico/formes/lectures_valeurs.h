// Readings of attribute values by attribute code: an integer, a weight, the
// display text with the words it names, mask bits, the digest of a fixed
// expression and the label of proper-noun classes.
//
// Pure functions of their arguments, except DonneChaineValeurAttribut, which
// reads the words it names through the context's French dictionary search
// (read-only, any thread). Values are used by one thread at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "dico/formes/valeur_trait.h"
#include "kdt/chaine.h"

class ContextePerso;

// Integer meaning of a value (442: person 1-6 as the bits 1 to 32; 2536,
// 2538, 2551: the value code of their item 2313, else 2930; 2681-2684: the
// construction bits, 2930 when empty; others as their first integer).
std::int32_t DonneValeurEntiereAttribut(std::uint16_t code, const ValeurTrait& valeur);
// Weight 0-128 of a value: its percentage (key integer, or the value of its
// item 2312) scaled to 128; 128 without percentage, for a value that is not a
// list, and for the codes of full weight.
std::uint8_t DonnePoidsAttribut(std::uint16_t code, const ValeurTrait& valeur);

// Display text of a value, also returned in `sortie`. Items that name a word
// (a word number) show the word's spelling, as a link with `liens`; the
// items are joined by the separators of `sorteSeparateur` (5 when the value
// holds the code 3195, which sets `*drapeau`); `minusculePremiere` lower-cases
// the first letter; apostrophes become U+2019. The codes 350, 365, 3186 and
// 3187 give their second entry's text. The null string when there is no item.
// `graphieSelonReglages` is accepted for the caller's sake: a word's spelling
// is the one its record gives.
const kdt::ChaineN& DonneChaineValeurAttribut(kdt::ChaineN& sortie, const ContextePerso* contexte,
                                              const ValeurTrait& valeur, std::uint16_t code, int sorteSeparateur,
                                              bool minusculePremiere, bool* drapeau, bool liens,
                                              bool graphieSelonReglages);

// ORs into two byte masks the fixed bits of a code.
void CombineMasquesCode(std::uint16_t code, std::uint8_t& p, std::uint8_t& q);

// Digest of a fixed-expression value: its kind and sub-kind codes and the
// numbers of its item 4348.
struct ResumeExpressionFigee {
  std::uint16_t Genre = 0;
  std::uint16_t SousGenre = 0;
  std::vector<std::int32_t> Nombres;
};
ResumeExpressionFigee ResumeValeurExpressionFigee(const ValeurTrait& valeur);

// Label of a list of proper-noun classes ("prénom masculin", "nom de
// famille"...), joined with the separators of `sorteSeparateur`; also
// returned in `sortie`, left empty when nothing applies.
const kdt::ChaineN& DonneLibelleClassesNomPropre(kdt::ChaineN& sortie, const std::vector<std::uint16_t>& codes,
                                                 int sorteSeparateur, bool masculin, bool feminin, bool lesDeux);
