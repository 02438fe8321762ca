// Reading queries that the pre-checks of complete trees read.
#include "mots/mot.h"

std::int32_t Mot::DonneValeurNumeraleLexie() const {
  // These five categories answer 0 without their numeric value being read.
  if (EstCategorie(151) || EstCategorie(205) || EstCategorie(206) || EstCategorie(207) || EstCategorie(208)) return 0;
  return static_cast<std::int32_t>(DonneValeurNumerique());
}

bool Mot::FinitParLettre(char16_t c) const {
  const std::u16string& texte = DonneChaineTexte().U16();
  if (texte.empty()) return false;
  char16_t d = texte.back();
  // Only ASCII capitals are folded, so c has to be given in lower case: a text ending in «S»
  // matches u's', never u'S'.
  if (d >= u'A' && d <= u'Z') d = static_cast<char16_t>(d - u'A' + u'a');
  return d == c;
}

std::int32_t Mot::DonneCodeLexieVerbe() const {
  const auto* verbe = dynamic_cast<const Mot_Verbe*>(this);
  return verbe ? verbe->DonneGroupe() : 0;
}
