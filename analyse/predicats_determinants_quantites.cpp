// Determiner, number and quantity predicates of a node: the determiner (left
// dependant 122) and its kind, numbers, and a few fixed noun-group shapes
// («la fois», «l'air»). Read-only; any parser's thread.
#include "analyse/predicats_determinants_quantites.h"

#include <cstdint>

#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "analyse/controles.h"
#include "mots/relais_analex.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_traits_regions_origines.h"

namespace {

// Accepts a null node and gives null back, so the predicates below can look up the determiner
// first and test one pointer afterwards. Only the left side is searched; a determiner attached on
// the right is not found.
SArbre* Determinant(SArbre* n) { return n ? n->DonneDependantGauche(122) : nullptr; }

}  // namespace

bool SArbre::EstDeterminantTrait1066MemeNombre(int nombre) {
  SArbre* d = Determinant(this);
  // d is dereferenced without a test of its own: the call on the left of && has already
  // established that a determiner exists, so the two operands must keep this order.
  return ArbreEstDependantGauche122EtTrait1066SaufCategNoeudLie254(this) && d->DonneNombreLex() == nombre;
}
bool SArbre::EstDependantGauche122EtTrait1418() {
  SArbre* d = Determinant(this);
  return d && d->ATrait(1418);
}
bool SArbre::ADeterminantQuelque() { return EstMotDuNoeud(Determinant(this), MotFixeQuelqueDet); }

bool ArbreEstChacunOuDeterminantIndefini(SArbre* n) {
  if (EstMotDuNoeud(n, MotFixeChacun)) return true;
  SArbre* d = Determinant(n);
  return d && d->EstMotAucunDetOuNoeudDeterminantIndefiniOuChaque();
}
bool ArbreEstIndefiniTrait1418(SArbre* n) {
  if (!n) return false;
  if (ACategorieDeMot(n, 129) && n->ATrait(1418)) return true;
  return n->EstDependantGauche122EtTrait1418() || ACategorieDeMot(n, 131);
}
bool ArbreADeterminantSingulierOuUn(SArbre* n) {
  SArbre* d = Determinant(n);
  if (!d) return false;
  // A cardinal is judged by its value and not by its grammatical number, so a value of 0 or 1
  // counts as singular. For the others the singular bit is enough, and 1 and 3 both pass.
  if (EstNombreCardinal(d)) return DonneValeurNumerale(d) <= 1;
  return (d->DonneNombreLex() & 1) != 0;
}

bool SArbre::EstNomDeNombreAvecDeterminant() {
  if (DonneCategorie() != 390) return false;
  int attendu = 0;
  // The traits fix the exact number the determiner must have. The plural pair is tested first, so
  // a noun with both 3717 and 4166 expects 2.
  if (ATrait(3717) || ATrait(4167))
    attendu = 2;
  else if (ATrait(4166))
    attendu = 1;
  else
    return false;
  if (!DependantsTousParmiCodes(true, {122, 245, 92})) return false;
  SArbre* d = Determinant(this);
  if (!d || !d->ATrait(1072) || d->DonneNombreLex() != attendu) return false;
  SArbre* c = DonneDependantDroite(92);
  if (!c) return true;
  // The complement must carry the same attribute 442 as the determiner: if the determiner's is 1,
  // a complement with 2 is refused. It may not bring dependants under relations other than 245.
  return c->DonneCategorie() == 390 && ACategorieDeMot(c, 109) && d->mot &&
         c->mot->DonneAttribut442() == d->mot->DonneAttribut442() && c->DependantsTousParmiCodes(false, {245});
}
bool SArbre::EstGroupePluriel402Ou404(SArbre* autre) {
  if ((DonneCategorie() != 402 && DonneCategorie() != 404) || !(DonneNombreLex() & 2)) return false;
  // For these two traits on autre, a determiner of trait 1066 cancels the result; without autre,
  // or with another kind of determiner, the plural bit checked above is sufficient.
  if (autre && (autre->ATrait(2103) || autre->ATrait(2104))) {
    SArbre* d = Determinant(autre);
    if (d && d->ATrait(1066)) return false;
  }
  return true;
}
bool SArbre::EstLieALaFois(SArbre* b) {
  // The current node must have no links at all, whereas b may keep dependants 122 and 245, the
  // first being the determiner examined below.
  if (!b || !EstMotDuNoeud(b, MotFixeFois) || EstMotDuNoeud(this, MotFixeZeroNumCard) || liens) return false;
  return b->DonneCategorie() == 390 && b->DependantsTousParmiCodes(false, {122, 245}) &&
         EstMotDuNoeud(Determinant(b), MotFixeLeDet);
}
bool SArbre::ASujetDroitDeterminant254() {
  SArbre* s = DonneDependantDroite(295);
  if (!s || s->DonneCategorie() != 510) return false;
  SArbre* d = Determinant(s);
  return d && d->DonneCategorie() == 254;
}
bool SArbre::EstLAirAvecDeterminant(SArbre* autre, bool option) {
  SArbre* air = DonneDependantDroite(81);
  if (!autre || !EstMotDuNoeud(air, MotFixeAir)) return false;
  SArbre* d = nullptr;
  if (!air->DonneDependantExclusif(122, &d, false) || !d || !d->ATrait(1066) || d->DonneNombreLex() != 1)
    return false;
  const int fin = air->mot->DonneFin();
  // Without the option, autre's word may start anywhere from the end of «air» on; with it, or when
  // autre has no word, autre must start exactly there. If «air» ends at 12, a word starting at 15
  // passes only without the option.
  if (!option && autre->mot) return autre->mot->DonneDebut() >= fin;
  return fin == autre->DonneDebut();
}

// A four-character year-like number (category 69 or 100, flag 28) between
// 1450 and 2100.
bool SArbre::EstProprieteEtValeurNumeriqueSup1449SaufValeurNumeriqueSup2100() {
  if (!mot || (!mot->EstCategorie(69) && !mot->EstCategorie(100)) || !mot->EstDrapeau28() ||
      mot->DonneChaine().Longueur() != 4)
    return false;
  // Four characters alone would let through any value up to 9999, hence the range: 1449 is
  // refused, 1450 and 2100 pass, 2101 is refused.
  const std::int64_t v = DonneValeurNumerale(this);
  return v > 1449 && v <= 2100;
}

bool SArbre::EstMotBasquePlurielDetermine(Mot** lecture) {
  if (DonneCategorie() != 390 || !EstMotDuNoeud(this, MotFixeBasque) || DonneNombreMotVariable(this) != 2) return false;
  if (!DependantsGaucheTousParmiCodes(false, {122, 245})) return false;
  SArbre* d = Determinant(this);
  if (!d || (!EstMotDuNoeud(d, MotFixeLeDet) && !d->ATrait(1072))) return false;
  const RelaisAnalex* a = mot->DonneAnalex();
  Mot* w = a ? a->TrouveMotFinissantAPosition(DonneDebut(), [](Mot* m) { return m->ATrait(4161); }, false, true)
             : nullptr;
  // The output is written even when the search finds nothing, and is then null. The earlier
  // returns leave it untouched, so a caller should read it only after true or initialise it.
  if (lecture) *lecture = w;
  return w != nullptr;
}

bool SArbre::EstGroupeALaFeminin() {
  if (DonneCategorie() != 390 && DonneCategorie() != 321) return false;
  SArbre* i = DonneIntroducteur();
  if (!i || i->DonneCategorie() != 5 || !mot) return false;
  // The word qualifies in one of two ways: as a noun with information 1641, or as an adjective
  // having another reading of the same extent as such a noun. The second is tried only if the
  // first fails.
  const bool nom = ACategorieDeMot(this, 45) && AInfoFlexion(1641) && (AInfoFlexion(1668) || DoitPrendreMajuscule(false));
  const bool adjectif = !nom && ACategorieDeMot(this, 51) && EstMinusculeAutorisee(mot) &&
                        AAutreLectureMemeEtendue(
                            [](Mot* m, void*) {
                              return m->EstCategorie(45) && (m->DonneInfoFlexion(1641) || m->ATrait(321)) &&
                                     !m->DonneInfoFlexion(1668);
                            },
                            nullptr);
  if (!nom && !adjectif) return false;
  // Gender is tested by bit, so 2 and 3 both pass, while number must be exactly 1; the determiner
  // below undergoes the same gender test.
  if (!(DonneGenreLex() & 2) || DonneNombreLex() != 1) return false;
  SArbre* d = Determinant(this);
  if (!d || !d->ATrait(1066) || !(d->DonneGenreLex() & 2) || !i->EstImmediatementAvant(d, false)) return false;
  if (d->EstImmediatementAvant(this, false)) return true;
  // From here the chain introducer, determiner, node has a gap, which only a dependant 242 may
  // fill, touching the determiner on one side and the node on the other.
  SArbre* g = DonneDependantGauche(242);
  return g && g->DonneCategorie() == 2 && g->AInfoFlexion(1641) && d->EstImmediatementAvant(g, false) &&
         g->EstImmediatementAvant(this, false);
}

// Numbering words («article», «page», «chapitre»…) and what must follow them.
bool ArbreEstExpressionNumerique(SArbre* n, bool strict) {
  if (!n) return false;
  // These three traits are sufficient by themselves, even in strict mode. The four traits of the
  // next line are sufficient only when strict is false.
  if (n->ATrait(1108) || n->ATrait(1109) || n->ATrait(2076)) return true;
  if (!n->ATrait(3748) && !n->ATrait(3593) && !n->ATrait(3786) && !n->ATrait(3957)) return false;
  if (!strict) return true;
  Mot* m = n->mot;
  // In strict mode the first matching trait settles the answer: a node with 3593 and 3957 must be
  // followed by what 3593 requires, and the test for 3957 is not reached.
  if (n->ATrait(3593)) return m && EstSuiviDeLettreOuSigle1674(m);
  if (n->ATrait(3786)) return n->TrouveMotSuivantDebutant(EstAutonymeEntreGuillemets, false, 4) != nullptr;
  if (ArbreEstTrait4094OuTrait1120(n)) return m && m->TrouveMotADroite(EstCategNumeralCardinalOuNombre69, false, true);
  if (n->ATrait(3957)) return m && EstSuiviDeNombreEtNom(m);
  return false;
}
