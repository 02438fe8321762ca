/*
 * Decides from the word alone whether a preposition can introduce it under a given frame. The
 * preposition is checked first, then the word's entries are read from the dictionary and the first
 * one that passes all filters gives true. Nothing is written, so the answer depends only on the
 * word, the arguments and the author's settings.
 */
#include "analyse/regimes_mots.h"

#include "analyse/predicats_jonctions_propositions.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "analyse/regimes.h"
#include "dico/formes/collections_attributs.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "mots/mot.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

bool AdmetRegimeAvec(const Mot* mot, std::uint16_t code, const Mot* autre, bool strict, int sorte,
                     std::uint16_t construction) {
  if (!EstPrepositionDuRegime(mot, code, autre)) return false;
  const std::uint8_t nombre = mot->DonneNombre(), genre = mot->DonneGenre();
  const InfoFormeLexie f = mot->DonneInfoForme();
  if (!f || !f->InfoMot) return false;
  const ReglagesFR* reglages = mot->DonneReglagesFR();
  // Missing settings count as another region: an entry with CodeD 136 is then skipped, and one
  // with any other nonzero CodeD stays.
  const bool quebec = reglages && reglages->Entier(reglages_fr::pos::kAuteurRegion) == 3;
  for (const auto& a : f->InfoMot->DonneArguments(code, f->NoVariante)) {
    if (!SontCodesCompatibles(a->CodeA, construction) ||
        !SontTypesCompatibles(static_cast<std::uint16_t>(a->Genre), static_cast<std::uint16_t>(sorte)) ||
        (strict && a->Poids != 128) || (a->CodeD != 0 && (a->CodeD == 136) != quebec))
      continue;
    if ((a->ClasseSemantique == 4112 && !(nombre & 1)) || (a->ClasseSemantique == 4113 && !(nombre & 2)) ||
        (a->CodeC == 4114 && !(genre & 2)) || (a->CodeC == 4115 && !(genre & 1)))
      continue;
    return true;
  }
  return false;
}
