// Regional-usage and miscellaneous word predicates.
#include "mots/predicats_regionalismes_divers.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

bool EstCategSymboleEtFormeOuCategSymboleEtForme(Mot* m) {
  if (!m->EstCategorie(197)) return false;
  const std::u16string_view f = m->DonneChaine().Vue();
  return f == u"-" || f == u"\u2011";
}

bool EstEnumerateurEnTete(Mot* m) {
  constexpr std::uint16_t kMemoEnumerateur = 4;
  return m->Memorise(kMemoEnumerateur, [m] {
    bool oui = m->EstMarqueEnumeration() && (m->EstEnTete() || m->TrouveMotAGauche(EstEnumerateurEnTete, false, true));
    // A day number before a month heads no enumeration.
    if (m->EstCategorie(45) && m->AInfoFlexionSauf(1711)) {
      Mot* g = m->TrouveMotAGauche(EstEnumerateurEnTete, false, true);
      const std::int64_t jour = g ? g->DonneValeurNumerique() : 0;
      if (g && g->EstCategorie(69) && g->EstDrapeau9() && jour >= 1 && jour <= 31) {
        g->MetsMemoValeur(kMemoEnumerateur, false);
        oui = false;
      }
    }
    return oui;
  });
}

bool EstInfoFlexion1717(Mot* m) { return m->DonneInfoFlexion(1717, false, nullptr); }

bool EstVerbeEtModesBit8SaufOrigine1A6(Mot* m) {
  if (m->EstOrigineEntre1Et6(true) || m->DonneAttributOctet() != 0 || !m->EstCategorie(151)) return false;
  return (m->DonneModes() & 8) != 0;
}

bool EstMotTelOuTrait1106(Mot* m) {
  return m->EstMotFixe(MotFixeTelAdj) || m->EstMotFixe(MotFixeTelDet) || m->EstMotFixe(MotFixeTelPronIndef) ||
         m->ATrait(1106);
}
