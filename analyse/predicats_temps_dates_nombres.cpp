// Time, date and number predicates of a node: a month standing alone, a
// year after «en» or «depuis». Read-only node predicates; any parser's thread.
#include <string_view>

#include "analyse/conditions_structures_figees.h"
#include "analyse/coordination_outils.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_provisoires.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_petites_classes.h"
#include "mots/relais_analex.h"

namespace {
// A form of two or four digits.
bool EstNombreDe4Ou2Chiffres(const Mot* m) {
  // The length is tested first, so «98» and «1998» pass while «250» fails. Only the characters 0
  // to 9 count, and a form with a space, a point or a letter in it is refused.
  const std::u16string_view f = m->DonneChaine().Vue();
  if (f.size() != 2 && f.size() != 4) return false;
  for (char16_t c : f)
    if (c < u'0' || c > u'9') return false;
  return true;
}
}  // namespace

bool ArbreEstMoisSansAutreDependant(SArbre* n) {
  static constexpr std::uint16_t k249[] = {249};
  return n && n->DonneCategorie() == 404 && EstMotDuNoeud(n, MotFixeMois) &&
         n->DependantsTousParmi(false, nullptr, nullptr, true, 1, k249);
}

// The node must have category 436 and its word category 69. The year test comes last: a word of
// category 100 passes whatever its length, any other needs two or four digits, so «en 98» can pass
// on its form alone.
bool SArbre::EstAnneeApresEnOuDepuis() {
  if (DonneCategorie() != 436 || !ACategorieDeMot(this, 69)) return false;
  SArbre* introducteur = nullptr;
  // The introducer is read only once DonneDependantExclusif has succeeded. It must then be «en» or
  // «depuis»; any other word at relation 244 refuses the node.
  if (!DonneDependantExclusif(244, &introducteur, false) ||
      (!EstMotDuNoeud(introducteur, MotFixeEnPrep) && !EstMotDuNoeud(introducteur, MotFixeDepuis)))
    return false;
  return mot->EstCategorie(100) || EstNombreDe4Ou2Chiffres(mot);
}

bool SArbre::EstIciDevant626(SArbre* autre) {
  return DonneCategorie() == 403 && EstMotDuNoeud(this, MotFixeIci) && coord::CategGroupe(autre, 626);
}

// Here the introducer is fetched with DonneDependantGauche and not with the exclusive search of
// EstAnneeApresEnOuDepuis. It may be «depuis» or any word of category 8.
bool SArbre::EstDepuisDevant626(SArbre* autre) {
  if (DonneCategorie() != 584 || !ATrait(3678) || !coord::CategGroupe(autre, 626)) return false;
  SArbre* introducteur = DonneDependantGauche(244);
  return EstMotDuNoeud(introducteur, MotFixeDepuis) || coord::MotCateg(introducteur, 8);
}

bool SArbre::EstExpressionDHeure() {
  return DonneCategorie() == 90 || ATrait(1114) || AInfoFlexion(1664) || AInfoFlexion(1828);
}

// Category 91 is enough alone. The inflection marks are not: 1711 must also pass the dependant
// walk of EstInfoFlexion1711AvecDependantsAdmis, and 1664 needs a right dependant 110.
bool SArbre::EstExpressionDeDate() {
  return DonneCategorie() == 91 || (AInfoFlexion(1711) && EstInfoFlexion1711AvecDependantsAdmis()) ||
         (AInfoFlexion(1664) && DonneDependantDroite(110));
}

// ---- Fixed time words, counted occurrences, hours and durations ----

namespace {

// Looks for a reading accepted by `p` that ends exactly where the node starts. A node without a
// word or without a relay gives null, which the callers take as "nothing before".
Mot* LecturePrecedenteTemps(SArbre* n, bool (*p)(Mot*)) {
  const RelaisAnalex* a = n->mot ? n->mot->DonneAnalex() : nullptr;
  return a ? a->TrouveMotFinissantAPosition(n->DonneDebut(), p, false, true) : nullptr;
}

// The unused second parameter is there to fit the callback type that EstHeureAvecLecture hands to
// AAutreLectureMemeEtendue.
bool EstMotJusteAdv(Mot* m, void*) { return m->EstMotFixe(MotFixeJusteAdv); }
bool EstMotImportant(Mot* m, void*) { return m->EstMotFixe(MotFixeImportant); }

// A time (category 90, or «heure» after a number) facing a node that also
// reads `lecture` over the same span.
bool EstHeureAvecLecture(SArbre* heure, SArbre* autre, bool (*lecture)(Mot*, void*)) {
  // A category 90 node is an hour by itself, but the bare word «heure» needs a number reading just
  // before it. `heure` is dereferenced at once and must not be null, whereas a null `autre` gives
  // false.
  const bool estHeure = heure->DonneCategorie() == 90 ||
                        (EstMotDuNoeud(heure, MotFixeHeure) &&
                         LecturePrecedenteTemps(heure, EstCategNombre69OuCategNumeralCardinalSaufMotUnNumCard));
  return estHeure && autre && autre->AAutreLectureMemeEtendue(lecture, nullptr);
}

}  // namespace

// A cardinal other than «un»: not a category-70 word, not the numeral «un».
bool EstCardinalSansUn(SArbre* n) {
  // «un» is ruled out both as numeral and as determiner, by fixed word and not by value. A
  // cardinal written otherwise but worth 1 therefore still passes, which
  // EstConditionEtValeurNumeriqueEgal1 relies on.
  return EstNombreCardinal(n) && !ACategorieDeMot(n, 70) && !EstMotDuNoeud(n, MotFixeUnNumCard) &&
         !EstMotDuNoeud(n, MotFixeUnDet);
}

bool ArbreEstMotFinOuDebut(SArbre* n) { return EstMotDuNoeud(n, MotFixeFinN) || EstMotDuNoeud(n, MotFixeDebut); }
bool SArbre::EstMotMinuitOuMidi() { return EstMotDuNoeud(this, MotFixeMinuit) || EstMotDuNoeud(this, MotFixeMidi); }
bool ArbreEstMotAvantMidiOuApresMidi(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeAvantMidi) || EstMotDuNoeud(n, MotFixeApresMidi);
}
bool ArbreEstMotJour(SArbre* n) { return EstMotDuNoeud(n, MotFixeJour); }
bool ArbreEstMotMois(SArbre* n) { return EstMotDuNoeud(n, MotFixeMois); }
bool ArbreEstMotLundi(SArbre* n) { return EstMotDuNoeud(n, MotFixeLundi); }
bool ArbreEstMotDimanche(SArbre* n) { return EstMotDuNoeud(n, MotFixeDimanche); }

// Not a contradiction: EstCardinalSansUn drops the word «un», so what remains with value 1 is
// another way of writing the number.
bool SArbre::EstConditionEtValeurNumeriqueEgal1() { return EstCardinalSansUn(this) && DonneValeurNumerale(this) == 1; }
bool SArbre::EstUnOuValeurUn() {
  // Adds the numeral «un» to the previous test. The determiner «un» is still refused.
  return EstMotDuNoeud(this, MotFixeUnNumCard) || (EstCardinalSansUn(this) && DonneValeurNumerale(this) == 1);
}
// The two nodes are read together: this one is «mille» or «mil» with no dependant outside relation
// 122, and the singular determiner «un» must hang on `autre`, not on this node.
bool SArbre::EstMilleAvecUn(SArbre* autre) {
  if (!EstMotDuNoeud(this, MotFixeMilleN) && !EstMotDuNoeud(this, MotFixeMil)) return false;
  if (!DependantsTousParmiCodes(false, {122}) || !autre) return false;
  SArbre* d = autre->DonneDependantGauche(122);
  return EstMotDuNoeud(d, MotFixeUnDet) && d->DonneNombreLex() == 1;
}

bool SArbre::EstTrait1082OuConditionEtJourDuMoisEtAutres2() {
  // For a month the day is looked for among its left dependants: a 215 worth a day of the month,
  // or a 128 whatever its value. Without either, the node can still pass below as a number itself:
  // 12 passes, 45 does not unless it has trait 1082.
  if (AInfoFlexionSauf(1711, false, 0)) {
    SArbre* q = DonneDependantGauche(215);
    if ((q && ArbreEstJourDuMois(q)) || DonneDependantGauche(128)) return true;
  }
  return (EstCardinalSansUn(this) && ArbreEstJourDuMois(this)) || ATrait(1082);
}
// Narrower than EstAnneeApresEnOuDepuis: the introducer must be «depuis» and the word must have
// category 100, with no fallback on the number of digits.
bool SArbre::EstAnneeApresDepuis() {
  SArbre* d = nullptr;
  return DonneCategorie() == 436 && ACategorieDeMot(this, 100) && IntroducteurEstMot(MotFixeDepuis) &&
         DonneDependantExclusif(244, &d, false) && d;
}
bool SArbre::EstInfoFlexionCommuneMotsDistincts(SArbre* autre, std::uint16_t relation) {
  if (relation != 141 || !autre || !mot || !autre->mot) return false;
  bool commune = false;
  // The same mark must be on both nodes. 1711 on one side and 1664 on the other do not make a
  // match.
  for (std::uint16_t i : {1711, 1664, 1828})
    if (AInfoFlexionSauf(i, false, 0) && autre->AInfoFlexionSauf(i, false, 0)) commune = true;
  // Two nodes with the same head word are refused, so a repeated word does not count as two times.
  if (!commune || DonneNoMotTete() == autre->DonneNoMotTete()) return false;
  const RelaisAnalex* a = autre->mot->DonneAnalex();
  return a && a->TrouveMotAPosition(autre->DonneFin(), EstMotDernierAdjOuMotProchainEtAutres2, false, true);
}

bool SArbre::EstHeureAvecJuste(SArbre* autre) { return EstHeureAvecLecture(this, autre, EstMotJusteAdv); }
bool EstHeureAvecImportant(SArbre* heure, SArbre* autre) { return EstHeureAvecLecture(heure, autre, EstMotImportant); }
// Looks at the readings before the node, not at its dependants. Each group of words has its own
// determiner predicate, and a match refuses the node. A word outside both groups, or one with
// nothing suitable before it, gives true.
bool SArbre::EstMomentSansDeterminantContraire() {
  if ((EstMotDuNoeud(this, MotFixeDebut) || EstMotDuNoeud(this, MotFixeCourant) ||
       EstMotDuNoeud(this, MotFixeMilieu)) &&
      LecturePrecedenteTemps(this, EstCategDeterminant53EtGenreBit1))
    return false;
  if ((EstMotDuNoeud(this, MotFixeFinN) || EstMotDuNoeud(this, MotFixeFinDeSemaine)) &&
      LecturePrecedenteTemps(this, EstCategDeterminant53EtGenreBit2))
    return false;
  return true;
}

bool SArbre::EstFoisAvecDeterminantDeux() {
  if (!EstMotDuNoeud(this, MotFixeFois) || !FinitAvecSonMot(true)) return false;
  SArbre* d = DonneDependantGauche(122);
  return ACategorieDeMot(d, 71) && DonneValeurNumerale(d) == 2;
}
// With `deuxieme` set the ordinal must be worth exactly 2; otherwise any word of category 75 at
// relation 151 will do. The determiner of trait 1064 is required in both cases.
bool SArbre::EstFoisAvecOrdinal(bool deuxieme) {
  if (!EstMotDuNoeud(this, MotFixeFois) || !FinitAvecSonMot(true)) return false;
  SArbre* o = DonneDependantGauche(151);
  if (!ACategorieDeMot(o, 75) || (deuxieme && DonneValeurNumerale(o) != 2)) return false;
  SArbre* d = DonneDependantGauche(122);
  return d && d->ATrait(1064);
}
bool SArbre::EstNomDeDureeAvecDeterminant1068() {
  if (!DependantsGaucheTousParmiCodes(true, {122, 244, 151})) return false;
  SArbre* d = DonneDependantGauche(122);
  if (!d || !d->ATrait(1068) || d->DonneNombreLex() != 1) return false;
  // These words and the nouns marked 1664 pass on the determiner alone. The others must carry
  // trait 1114 and escape each exclusion below, which removes months (1711) as well as «an»,
  // «fois» and «vie».
  if (EstMotDuNoeud(this, MotFixeJour) || EstMotDuNoeud(this, MotFixeHeure) || EstMotDuNoeud(this, MotFixeMinute) ||
      AInfoFlexion(1664))
    return true;
  return ATrait(1114) && !AInfoFlexionSauf(1711, false, 0) && !ATrait(1364) && !ATrait(1166) &&
         !EstMotDuNoeud(this, MotFixeAn) && !EstMotDuNoeud(this, MotFixeFois) && !EstMotDuNoeud(this, MotFixeVie);
}
