// Weights of the parser's alternatives: a subject or a relief dependant
// re-attached to completed members, and two coordinated members. Each scales
// the context's weight; none refuses but the shared subject with «avoir».
#include <cstdlib>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"

// A mismatch in person or number, or a word of origin 1 to 5 in either member, costs a single
// factor of 108, however many of these reasons hold together.
bool ContexteAnalyse::PondereSujetSelonAccord(SArbre* n, SArbre* x, SArbre* y) {
  const bool corrige = (x->mot && x->mot->EstOrigineEntre1Et5(false)) || (y->mot && y->mot->EstOrigineEntre1Et5(false));
  if (corrige || !(x->DonnePersonne() & y->DonnePersonne()) || !(x->DonneNombreSem() & y->DonneNombreSem()))
    MultipliePoids(108);
  // «nous» (or «vous») taken up by a member that already has its own.
  const bool repris = (ArbreEstMotNousPronPers1411OuNsPronPers1412(n) &&
                       y->ChercheDependantGaucheSelon(ArbreEstMotNousPronPers452OuNsPronPers453, false)) ||
                      (ArbreEstMotVousPronPers1415OuVsPronPers1416(n) &&
                       y->ChercheDependantGaucheSelon(ArbreEstMotVousPronPers457OuVsPronPers458, false));
  // The sole refusal here: y has its own «nous» or «vous» and its left dependant 52 is «avoir».
  // With another auxiliary or none, 64 comes on top of an earlier 108.
  if (repris) {
    SArbre* auxiliaire = y->DonneDependantGauche(52);
    if (auxiliaire && auxiliaire->mot && auxiliaire->mot->EstMotFixe(MotFixeAvoir)) return false;
    MultipliePoids(64);
  }
  return true;
}

// Trait mask 52 on x's word waives both tests. Otherwise the factors accumulate: a pair that fails
// on person and number gets 76 and then 115. The answer is true on every path.
bool ContexteAnalyse::PondereSujetAmbigu(SArbre* x, SArbre* y) {
  if (x->mot && x->mot->ATraitsMasque(MasqueTrait(52))) return true;
  if (!(x->DonnePersonne() & y->DonnePersonne())) MultipliePoids(76);
  if (!(x->DonneNombreSem() & y->DonneNombreSem())) MultipliePoids(115);
  return true;
}

namespace {

// Same determiner: both absent, or the same category and kind.
bool MemeDeterminant(SArbre* a, SArbre* b) {
  if (!a || !b) return a == b;
  return a->DonneCategorie() == b->DonneCategorie() && a->DonneTraitDeterminant() == b->DonneTraitDeterminant();
}

bool EstDeterminantPrecis(SArbre* d) {
  return d && d->DonneTraitDeterminant() != 1066 && d->DonneTraitDeterminant() != 1072;
}

}  // namespace

bool ContexteAnalyse::PondereParallelisme(SArbre* premier, SArbre* second, std::uint16_t relation) {
  const int ecart = std::abs(static_cast<int>(premier->DonneNbMotsSansIncise()) -
                             static_cast<int>(second->DonneNbMotsSansIncise()));
  // Factors are in 128ths. A gap under 3 words is free; 3 gives 94 percent, 94 * 128 / 100 = 120,
  // and 10 gives 52 percent, 66, the same value as for larger gaps.
  if (ecart > 10)
    MultipliePoids(66);
  else if (ecart >= 3)
    MultipliePoids(static_cast<std::uint8_t>((100 - 6 * (ecart - 2)) * 128 / 100));
  const std::uint16_t c1 = premier->DonneCategorie();
  const std::uint16_t c2 = second->DonneCategorie();
  if (relation != 292 && (EstCategorieDansGroupe(c2, 597) || c2 == 113) && EstCategorieDansGroupe(c1, 597)) {
    SArbre* d1 = premier->DonneDependantGauche(122);
    SArbre* d2 = second->DonneDependantGauche(122);
    if (MemeDeterminant(d1, d2) ||
        (d1 && d2 && EstCategorieDansGroupe(d1->DonneCategorie(), 582) &&
         EstCategorieDansGroupe(d2->DonneCategorie(), 582)))
      return true;
    // The determiners differ at this point. One precise determiner is enough for the heavier
    // factor: d1 precise and d2 absent gives 64 under relation 295 and 89 under another.
    if (EstDeterminantPrecis(d1) || EstDeterminantPrecis(d2))
      MultipliePoids(relation == 295 ? 64 : 89);
    else
      MultipliePoids(102);
    return true;
  }
  if (!EstCategorieDansGroupe(c1, 596) || !EstCategorieDansGroupe(c2, 596)) return true;
  SArbre* i1 = premier->DonneDependantGauche(244);
  SArbre* i2 = second->DonneDependantGauche(244);
  // Introducers with the same head-word number cost nothing; a missing introducer on either side
  // gets 96, as a different one does.
  if (i1 && i2 && i1->mot && i2->mot && i1->DonneNoMotTete() == i2->DonneNoMotTete()) return true;
  MultipliePoids(96);
  return true;
}

// The factor for a 468 dependant is milder, 115 instead of 102, when n's right dependants all hang
// by relation 50.
void ContexteAnalyse::PondereDependant468(SArbre* n, SArbre* dependant) {
  if (dependant->DonneCategorie() != 468) return;
  MultipliePoids(n->DependantsDroiteTousParmiCodes(false, {50}) ? 115 : 102);
}
