/*
 * Turns a word's category and dictionary traits into a set of signal traits, some of which take
 * another number when the word is cited.
 */
#include "mots/signaux_mot.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

TraitsLexicaux DonneSignauxMot(const Mot& m) {
  TraitsLexicaux s;
  if (m.EstAutonyme(true)) return s;
  const bool a = m.EstAutonyme(false);
  const typCateg c = m.DonneCategorie();
  // Category 168, for example, sets trait 7, or 110 when `a` is true.
  auto signal = [&](unsigned sansA, unsigned avecA) { s.Mets(MasqueTrait(a ? avecA : sansA), true); };
  if (m.EstVerbe()) s.Mets(kMasqueTrait0, true);
  if (!a && m.ATrait(2670)) s.Mets(kMasqueTrait4, true);
  if (!a && m.ATrait(2671) && c != 208) s.Mets(kMasqueTrait2, true);
  if (!a && (c == 151 || c == 206) && m.DonneModes() == 8) s.Mets(MasqueTrait(5), true);
  if (m.ATrait(1418) || c == 168) signal(7, 110);
  if (m.ATrait(1233) && c != 18 && c != 116 && c != 117 && c != 180 && c != 183) signal(11, 111);
  if ((m.ATrait(1232) && c != 180 && c != 183) || c == 19) signal(16, 112);
  // The exclusion matters only for traits 992 and 993, since category 36 cannot also be 208.
  if ((m.ATrait(992) || m.ATrait(993) || c == 36) && !(c == 208 && m.EstMotFixe(MotFixePreferer))) signal(17, 113);
  if (c == 37 || m.ATrait(994)) signal(18, 114);
  return s;
}
