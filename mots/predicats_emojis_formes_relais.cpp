// Probability and doubt predicates of a reading.
#include "mots/predicats_emojis_formes_relais.h"

#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

// Judges how far a reading can be relied on, from its percentage, doubt, lexeme flag and origin,
// then offers thin tests of fixed words, style and case to pass to word searches. The thresholds
// are strict: 78 passes this first test and 77 does not. The nous and vous tests share one helper
// that looks a word up in a list of fixed-word numbers.
bool EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(Mot* m) {
  return !m->EstLexieDrapeau3() && !EstLectureDouteuse(m) && m->DonnePourcentage() > 77;
}
bool EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuseNiOrigine1A5(Mot* m) {
  return EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(m) && !m->EstOrigineEntre1Et5(false);
}
bool EstLectureDouteuseOuTrait1226(Mot* m) { return EstLectureDouteuse(m) || m->ATrait(1226); }
bool EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(Mot* m) {
  // One reason is enough, and 109 itself counts as low. A reading at 90 can therefore pass the 77
  // threshold above and still be caught here.
  return EstLectureDouteuse(m) || m->ATrait(1226) || m->DonnePourcentage() <= 109;
}
// A null word gives false, so a false result does not prove an origin of 1 to 5.
bool EstMotSaufOrigine1A5(Mot* m) { return m && !m->EstOrigineEntre1Et5(false); }

bool EstDrapeauMorpho2(Mot* m) { return m && m->EstDrapeauMorpho2(); }
bool EstTraitsMasqueA(Mot* m) { return m->ATraitsLexicauxBloquants(); }

namespace {
// Absorbs a null word, which is why EstNous, EstVous and EstNousOuVous can be called without a
// check.
bool EstMotParmi(Mot* m, std::initializer_list<int> numeros) {
  if (!m) return false;
  for (int n : numeros)
    if (m->EstMotFixe(static_cast<NoMotFixe>(n))) return true;
  return false;
}
}  // namespace

bool EstNous(Mot* m) { return EstMotParmi(m, {452, 453, 1397, 1399, 1411, 1412}); }
bool EstVous(Mot* m) { return EstMotParmi(m, {457, 458, 1404, 1406, 1415, 1416}); }
bool EstNousOuVous(Mot* m) { return EstNous(m) || EstVous(m); }

bool EstMotPourCentOuPourMilleOuLocutionTrait1336(Mot* m) {
  return m->EstMotFixe(MotFixePourCent) || m->EstMotFixe(MotFixePourMille) || (m->ATrait(1336) && m->EstLocution());
}
bool EstAvecMajusculeSignificative(Mot* m) { return m->EstMajusculeFautive(false, false); }
bool EstTrait1421EtTrait1419(Mot* m) { return m->ATrait(1421) && m->ATrait(1419); }
bool EstInfoFlexion1641(Mot* m) { return m->DonneInfoFlexion(1641); }
bool EstInfoFlexion1668(Mot* m) { return m->DonneInfoFlexion(1668); }
bool EstCommenceParMajuscule(Mot* m) { return m->CommenceParMajuscule(); }
bool EstTexteCommenceParMajuscule(Mot* m) { return m->TexteCommenceParMajuscule(); }
bool EstMotLocution(Mot* m) { return m->EstLocution(); }
bool EstAvecAttributStyle2(Mot* m) { return m->AAttributStyle2(); }
bool EstAvecAttributStyle3(Mot* m) { return m->AAttributStyle3(); }
bool EstAvecAttributStyle2Ou3(Mot* m) { return m->AAttributStyle2() || m->AAttributStyle3(); }
// Relies on Mot::EstMotNous instead of the number list in EstNous, and needs a non-null word.
bool EstNousSansDrapeauMorpho4(Mot* m) { return m->EstMotNous() && !m->TesteDrapeauMorpho4(); }
