// The separator test of the shared predicates.
#include "analyse/predicats_ponctuation_limites.h"

#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"

namespace {

// Memo bit of the reading (Mot::Memorise) owned here.
constexpr std::uint16_t kMemoSeparateur = 1;

}  // namespace

bool DonneEstSeparateurMemorise(ContexteAnalyse* c, Mot* m) {
  return m->Memorise(kMemoSeparateur, [c, m] {
    const typCateg categorie = m->DonneCategorie();
    if (categorie == 180 || categorie == 185 || categorie == 187 || categorie == 188) return true;
    if (m->EstMotFixe(MotFixeEgal)) return true;
    if ((categorie >= 176 && categorie <= 179) || categorie == 189) {
      if (m->EstSigneOuvrant()) return false;
      if (categorie >= 177 && categorie <= 179) return true;
      // A closing quotation mark or symbol separates at the end of its segment or before a separator.
      return m->EstEnFinDeSegment() || m->TrouveMotADroiteSelonContexte(c, DonneEstSeparateurMemorise, false, false);
    }
    return false;
  });
}
