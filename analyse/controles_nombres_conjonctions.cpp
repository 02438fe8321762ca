// Node tests and checks of the approximation, conjunction, interjection and
// pronoun-group rule tests.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

// Node y must be word 244 or 83 without dependants of its own, and this node must end with its own
// word. Word 83 then passes at once. Word 244 also needs this node to be word 1367 or to be worth
// 1000 to 999999, so 1000 passes and 999 fails.
bool SArbre::EstNombreAvecEtDemi(SArbre* y) {
  const bool tranquille = EstMotDuNoeud(y, 244);
  if ((!tranquille && !EstMotDuNoeud(y, 83)) || !y->EstSansDependantPropre(false) || !FinitAvecSonMot(false))
    return false;
  if (!tranquille || EstMotDuNoeud(this, 1367)) return true;
  const std::int64_t v = DonneValeurNumerale(this);
  return v >= 1000 && v <= 999999;
}

bool SArbre::EstSansTrait1222NiCoordination() { return !ATrait(1222) && !EstCoordination(); }

bool SArbre::EstTeteAdjectivaleBonOuJoyeux() {
  SArbre* g = DonneDependantGauche(151);
  return EstTrait1122OuTrait3930EtAutres4() && (EstMotDuNoeud(g, 42) || EstMotDuNoeud(g, 132));
}

bool SArbre::EstPronom134AvecRelatifPluriel() {
  SArbre* d = DonneDependantGauche(126);
  // The number is a bit mask, so a reading that allows both values (3) passes as well as a strict
  // 2.
  return EstCategPronomIndefini134EtDependantGauche126() && d && (d->DonneNombreLex() & 2);
}

SArbre* SArbre::DonneDependantGauche199Ou215Ou122() {
  if (SArbre* d = DonneDependantGauche(199)) return d;
  if (SArbre* d = DonneDependantGauche(215)) return d;
  return DonneDependantGauche(122);
}

bool SArbre::EstCeOuDemonstratif() {
  return EstMotDuNoeud(this, 1392) || EstCategPronomDemonstratifCaOuMotCeciOuMotCela();
}

bool SArbre::EstPeuAvecComplementAdjacent() {
  SArbre* d = DonneDependantDroite(92);
  // The complement must begin exactly where this word ends; a word between the two makes the
  // positions differ and the test fail.
  return EstMotDuNoeud(this, 1185) && d && d->DonneCategorie() == 404 && mot && d->DonneDebut() == mot->DonneFin();
}

// The category of q chooses the case: a 312 is settled entirely in the first block and never
// reaches the later ones.
bool ContexteAnalyse::VerifieApproximationNumerale(SArbre* a, SArbre* n, SArbre* q) {
  // 1. A next number («deux ou trois»).
  if (q->DonneCategorie() == 312) {
    if (a->nbLiens != 0) return false;
    const std::int64_t v = DonneValeurNumerale(q);
    if (ArbreEstDeterminantTrait1064Singulier(a)) return v == 2;
    // The second number must be the direct successor of the first: 2 then 3 passes, while 2 then 4
    // and 3 then 2 fail.
    if (!EstCategorieDansGroupe(a->DonneCategorie(), 582) || v != DonneValeurNumerale(a) + 1) return false;
    // A mismatch of word categories lowers the weight without refusing. The change is made on the
    // spot, so a second call on the same nodes would halve again.
    if (a->mot && q->mot && a->mot->DonneCategorie() != q->mot->DonneCategorie()) DivisePoidsParDeux();
    return true;
  }
  // 2.
  if (EstNombreCardinal(a) || (ArbreEstDeterminantTrait1064Singulier(a) && !n->EstPeuAvecComplementAdjacent()))
    return true;
  // 3. «quelque … moins».
  if (q->DonneCategorie() != 277 || !EstMotDuNoeud(a, 500)) return false;
  return !(EstMotDuNoeud(q, 382) && q->mot->EstOrigineEntre1Et5(true) &&
           (EstMotDuNoeud(n, 1268) || EstMotDuNoeud(n, 1016)));
}

// The genders and numbers are masks and agree when they share a bit: 1 with 3 agrees, 1 with 2
// does not. Word 1394 of gender 2 escapes the number test but still has to pass the gender test.
// The weight changes last, once nothing can refuse.
bool ContexteAnalyse::VerifieAccordAvecDeterminant(SArbre* x, SArbre* y, bool appliquer) {
  // 1.
  SArbre* d = nullptr;
  if (!y->DonneDependantExclusif(122, &d, false) || !d || !d->ATrait(1066)) return false;
  // 2.
  if (x->ATrait(1446) || x->MotADrapeauMorpho4(false)) return false;
  // 3.
  SArbre* autre = nullptr;
  // A missing 192 is accepted here, unlike the missing 122 above; one that exists must be word 32.
  if (!x->DonneDependantExclusif(192, &autre, false) || (autre && !EstMotDuNoeud(autre, 32))) return false;
  // 4.
  if (!(d->DonneNombreLex() & x->DonneNombreLex()) && !(EstMotDuNoeud(x, 1394) && x->DonneGenreLex() == 2))
    return false;
  // 5.
  if (!(x->DonneGenreLex() & d->DonneGenreLex())) return false;
  // 6.
  if (appliquer && !ACategorieDeMot(y, 75)) MultipliePoids(96);
  return true;
}

bool ContexteAnalyse::EstPronomAccordeAvecDeterminant(SArbre* pronom, SArbre* groupe, bool pondere) {
  return ArbreEstTrait1082(groupe) && VerifieAccordAvecDeterminant(pronom, groupe, pondere);
}

// With appliquer false this is a pure test. With it true, a success may also scale the weight and
// set categorieResultat, except when b is none of 69, 71 and 76: then both stay untouched.
bool ContexteAnalyse::EstNombreLieAuComplement(SArbre* a, SArbre* b, bool appliquer) {
  // 1-4.
  if (!ACategorieDeMot(a, 69) && !ACategorieDeMot(a, 71) && !ACategorieDeMot(a, 76)) return false;
  if (!EstNombreCardinal(b)) return false;
  if (!a->DependantsTousParmiCodes(false, {202, 16, 249, 244})) return false;
  if (SArbre* entre = a->DonneDependant(202); entre && !EstMotDuNoeud(entre, 1447)) return false;
  if (!b->DependantsTousParmiCodes(false, {202, 16, 245, 161})) return false;
  // 5.
  if (DonneValeurNumerale(a) >= DonneValeurNumerale(b)) return false;
  // 6.
  if (ACategorieDeMot(b, 71) || ACategorieDeMot(b, 76)) {
    if (!appliquer) return true;
    if (ACategorieDeMot(a, 69)) MultipliePoids(96);
    categorieResultat = 71;
    return true;
  }
  // 7.
  if (!ACategorieDeMot(b, 69) || !appliquer) return true;
  if (ACategorieDeMot(a, 71)) MultipliePoids(96);
  // Here b is a 69, so the result stays 69 if a is one too; otherwise a is a 71 or 76 and the
  // result is 71.
  categorieResultat = ACategorieDeMot(a, 69) ? 69 : 71;
  return true;
}

bool ContexteAnalyse::VerifieTeteRelation189(SArbre* x, SArbre* o) {
  const std::uint16_t cat = x->DonneCategorie();
  // A head of group 582 is halved unless o is a 291; with a 291 it falls through to the next test
  // and passes at full weight.
  if (cat == 68 || cat == 455 || (EstCategorieDansGroupe(cat, 582) && o->DonneCategorie() != 291)) {
    DivisePoidsParDeux();
    return true;
  }
  if (EstCategorieDansGroupe(cat, 582)) return true;
  return cat == 510 || cat == 120 || cat == 285 || cat == 333 || cat == 493 ||
         (cat == 129 && !ArbreEstPronomIndefiniTrait1445(x));
}
