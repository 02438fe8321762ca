// The weight of a complement whose head word may also be read as a
// preposition, a conjunction or an adjective («suivant», «durant»,
// «pendant»).
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"

namespace {
bool EstNoeudPronomPersonnel(SArbre* n, std::uint16_t) { return n->mot && n->mot->EstCategorie108Ou146A150(); }

bool EstPendantMasculinSingulier(Mot* m, void*) {
  return (m->EstMotFixe(177) || m->EstMotFixe(1176)) && m->DonneNombre() == 1 && m->DonneGenre() == 1;
}
bool EstLecturePreposition(Mot* m, void*) { return m->EstCategorie(4); }
bool EstLectureConjonction17(Mot* m, void*) { return m->EstCategorie(17); }

bool EstNomMasculinSingulierHorsOrigine(Mot* m, void*) {
  return m->EstCategorie(45) && m->DonneGenre() == 1 && m->DonneNombre() == 1 && !m->EstOrigineEntre1Et6(false);
}

bool EstLectureDurant(Mot* m, void*) { return EstMotDurant(m); }
bool EstLectureNomProbable(Mot* m, void*) { return EstNomProbableSaufOrigine1A5(m); }

bool EstNomOuNomDetermine(SArbre* n) { return ArbreEstNomOuNomDetermine(n, true); }

// The nearest (last, incidentals skipped) dependant on one side passing the test.
SArbre* DernierDependantSelon(SArbre* n, bool droite, bool (*p)(SArbre*)) {
  // Links are read from the carrier node and from the end of its array, so the first dependant
  // that passes is the last one stored on the wanted side.
  SArbre* porteur = n->DonneNoeudPorteur();
  for (int i = porteur->nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = porteur->liens[i];
    // The cast to bool reduces the masked bit to true or false, so that it can be compared with
    // `droite` whatever the value of the flag.
    if (bool(l.indicateurs & kLienADroite) != droite || (l.indicateurs & (kLienInterne | kLienIncident))) continue;
    if (p(l.dependant)) return l.dependant;
  }
  return nullptr;
}

// The node is ignored; the parameter is there to fit the signature that the relation searches
// expect.
bool EstCodeRelationComplement(SArbre*, std::uint16_t code) {
  switch (code) {
    case 50:
    case 51:
    case 57:
    case 58:
    case 60:
    case 61:
    case 81:
    case 83:
    case 84:
    case 85:
    case 100:
    case 286:
    case 287:
    case 295:
    case 297:
      return true;
    default:
      return false;
  }
}
}  // namespace

// The result is true on every path: this function never refuses, it just lowers the weight. The
// penalties add up, so a weight of 128 quartered for its adjective reading (32) and quartered
// again for its conjunction reading ends at 8.
bool PenaliseTeteAmbigue(ContexteAnalyse* c, SArbre* x, SArbre* y) {
  if (y->DonneDependant(73)) c->MultipliePoids(108);
  SArbre* p = x->TrouveDependantGaucheAvecRelation(EstNoeudPronomPersonnel, true);
  if (x->AAutreLectureApparentee(EstAdjectifApparente)) {
    if (x->DependantsTousParmiCodes(false, {147}))
      c->poids = static_cast<std::uint8_t>(c->poids >> 2);
    else if (x->ATrait(3577) && !p && !x->TrouveDependantAvecRelation(EstCodeRelationComplement, true))
      c->MultipliePoids(96);
  }
  bool marque = false, fige = false;
  SArbre* q = x->DonneDependantDroiteEtIndicateurs(81, &fige, &marque);
  if (x->AAutreLectureMemeEtendue(EstLecturePreposition, nullptr)) {
    // This return, like the two below it, also skips the tests after the preposition block, so
    // such a head escapes those later penalties too.
    if (p && !ACategorieDeMot(p, 146)) return true;
    if (q) {
      if (q->EstVerbe()) return true;
      if (EstCategorieDansGroupe(q->DonneCategorie(), 632)) {
        if (EstMotDuNoeud(x, 1832) && y->mot && y->mot->EstCategorie(45) && y->ATrait(547) &&
            !y->mot->EstAbreviation(false))
          return true;
        // With `marque` the weight is halved; without it, it drops to 3/32, so 128 gives 384 >> 5
        // = 12. The product is computed in a wider type and narrowed after the shift.
        if (marque)
          c->DivisePoidsParDeux();
        else
          c->poids = static_cast<std::uint8_t>((c->poids * 3u) >> 5);
      }
    }
  }
  if (x->AAutreLectureMemeEtendue(EstPendantMasculinSingulier, nullptr) && !x->DonneDependant(58))
    c->DivisePoidsParDeux();
  // The relation 81 dependant must start exactly where the head's own word ends; with anything in
  // between, the conjunction reading is not held against the head.
  if (q && x->mot && q->DonneCategorie() == 468 && q->DonneDebut() == x->mot->DonneFin() &&
      x->AAutreLectureMemeEtendue(EstLectureConjonction17, nullptr))
    c->poids = static_cast<std::uint8_t>(c->poids >> 2);
  return true;
}

// True on every path, as in PenaliseTeteAmbigue. The penalties need a competing masculine singular
// noun reading and a left dependant of relation 81, category 148, with gender and number both
// exactly 1.
bool PenaliseVerbeAvecPronomLe(ContexteAnalyse* c, SArbre* x, SArbre* y) {
  SArbre* le = x->DonneDependantGauche(81);
  if (!x->AAutreLectureMemeEtendue(EstNomMasculinSingulierHorsOrigine, nullptr) ||
      (!x->TermineLaPhrase(c) && !x->EstSansMarquesAppariees()) || !le || le->DonneCategorie() != 148 ||
      le->DonneGenreLex() != 1 || le->DonneNombreLex() != 1)
    return true;
  // The halving is avoided by words 1606 and 1812, and by a verb that has a simple preposition to
  // its right together with some dependant other than relation 81.
  if ((!x->mot || !x->mot->TrouveMotADroite(EstPrepositionSimple, false, false) ||
       x->DependantsTousParmiCodes(false, {81})) &&
      !EstMotDuNoeud(x, 1606) && !EstMotDuNoeud(x, 1812))
    c->DivisePoidsParDeux();
  if (EstMotDuNoeud(x, 1839)) {
    // The left side of `y` is searched first and the right side of `x` is a fallback. The noun
    // counts if it starts where the verb's word ends, and its halving comes on top of the one
    // above.
    SArbre* z = DernierDependantSelon(y, false, EstNomOuNomDetermine);
    if (!z) z = DernierDependantSelon(x, true, EstNomOuNomDetermine);
    if (z && x->mot && z->DonneDebut() == x->mot->DonneFin()) c->DivisePoidsParDeux();
  }
  return true;
}

// The noun's own checks run first, then the pair goes to PenaliseTeteAmbigue with the roles
// swapped: the complement becomes the ambiguous head `x` and the noun becomes `y`.
bool ContexteAnalyse::PenaliseNomDevantComplement(SArbre* n, SArbre* complement) {
  if (EstCategorieDansGroupe(n->DonneCategorie(), 632) && complement->ATraitSyntaxique(8) && n->ATraitSyntaxique(7))
    return true;
  if (ACategorieDeMot(n, 45)) {
    bool fige = false, marque = false;
    SArbre* r = n->DonneDependantDroiteEtIndicateurs(92, &fige, &marque);
    if (r && !fige) {
      // Without an attribute or agent, the noun's own complement costs 89 unless it is of group
      // 635, or of category 404 with a word of category 68. With one, the cost is 108 and falls on
      // nominal complements.
      if (!complement->DonneAttributOuAgent(true)) {
        if (!EstCategorieDansGroupe(r->DonneCategorie(), 635) &&
            !(r->DonneCategorie() == 404 && ACategorieDeMot(r, 68)))
          MultipliePoids(89);
      } else if (r->EstCategNominalePourPreposition(false)) {
        MultipliePoids(108);
      }
    }
    SArbre* d = n->DonneDependantGauche(122);
    if (n->AInfoFlexion(1862) && d && (d->ATrait(1066) || d->ATrait(1072) || d->ATrait(1064) || EstCardinalSansUn(d)) &&
        complement->AAutreLectureMemeEtendue(EstLectureDurant, nullptr) && complement->EstSansDependantPropre(false) &&
        ArbreEstFinOuAvantVirgule(this, complement))
      DivisePoidsParQuatre();
    if (EstMotDuNoeud(n, 1089) && complement->EstSansMarquesAppariees() &&
        n->EstImmediatementAvant(complement, false) &&
        complement->AAutreLectureMemeEtendue(EstLectureNomProbable, nullptr)) {
      // This is the one refusal of the function; the other tests change the weight and let the
      // pair through.
      if (n->DonneDependantGauche(215) || (d && EstCardinalDifferentDeUn(d))) return false;
      MultipliePoids(44);
    }
  }
  return PenaliseTeteAmbigue(this, complement, n);
}

bool EstComplementDeNomAdmis(SArbre* x, SArbre* y) {
  SArbre* dy = y->DonneDependantGauche(122);
  if (y->EstManiereAvecComplement() || (dy && dy->DonneCategorie() == 254) || x->EstRepriseDuMemeNom(y)) return true;
  if (x->AInfoFlexion(1664) && y->AInfoFlexion(1664) && ArbreATrait1066EtNombre(dy, 1) &&
      x->TrouveMotPrecedent(EstDeterminantSingulierApresDe))
    return true;
  // If `x` has none of the three inflection informations itself, its right dependant of relation
  // 92 stands in for it in the comparison with `y`; without such a dependant `x` is kept.
  SArbre* w = x;
  if (!x->AInfoFlexion(1711) && !x->AInfoFlexion(1664) && !x->AInfoFlexion(1828))
    if (SArbre* r = x->DonneDependantDroite(92)) w = r;
  if (w->EstInfoFlexion1664OuInfoFlexion1711OuInfoFlexion1828EtComparaison(y) && w->DonneDependantGauche(249)) {
    SArbre* e = y->DonneDependantDroite(150);
    if (e && e->EstDernierProchainOuPasse()) return true;
  }
  // Gender and number are refused on exact values: a gender of 3 (both) passes where 2 fails, and
  // a number of 3 passes where 1 fails.
  return ACategorieDeMot(y, 133) && y->DonneGenreLex() != 2 && y->DonneNombreLex() != 1 && !x->ATrait(4382);
}
