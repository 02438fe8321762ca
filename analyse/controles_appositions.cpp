// Pair tests of the appositions on a pronoun or a noun: the demonstrative
// taken up after a verb's subject («… celui qui …»), «un» against the number
// of its apposition, «je» with a noun of function. Pure tests of the nodes;
// parser thread.
#include <cstdint>

#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_numeraux_exclus.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/predicats_arbre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"

namespace {

// A determiner of trait 1072 whose trait-442 value has bit 1 or bit 8.
bool EstDeterminantTrait1072Marque(SArbre* d, std::uint16_t relation) {
  return relation == 122 && d->ATrait(1072) && d->mot && (d->mot->DonneAttribut442() & 9);
}

// «mois» determined by a cardinal or a singular determiner of trait 1064.
bool EstMoisAvecNombre(SArbre* x) {
  if (!EstMotDuNoeud(x, 1102)) return false;
  SArbre* d = x->DonneDependantGauche(122);
  return d && (EstNombreCardinal(d) || ArbreEstDeterminantTrait1064Singulier(d));
}

// The node's only kind of dependant is the relation (at least one).
bool SeulementRelation(SArbre* n, std::uint16_t relation, SArbre** premier) {
  *premier = nullptr;
  return n->DonneDependantExclusif(relation, premier, false) && *premier;
}

}  // namespace

bool SArbre::EstPronomDemonstratifAccorde(SArbre* a) {
  if (!ACategorieDeMot(a, 121) || !a->DonneDependant(271) || !a->DependantsTousParmiCodes(true, {271})) return false;
  SArbre* sujet = DonneDependant(295);
  if (!sujet || !(DonneNombreMotVariable(sujet) & DonneNombreMotVariable(a)) ||
      !(sujet->DonneGenreLex() & a->DonneGenreLex()))
    return false;
  return !AAutreLectureMemeEtendue([](Mot* m, void*) { return EstParticipePasseOuAdjectifProbableFort(m); }, nullptr);
}

bool SArbre::EstUnAccordeEnNombre(SArbre* a) {
  const std::uint8_t n = a->DonneNombreLex();
  if (EstMotDuNoeud(this, 1385)) return n == 2;
  return n == 1;
}

bool SArbre::EstJeAvecApposition(SArbre* a) {
  return EstMotDuNoeud(this, 1409) && a->AInfoFlexionSauf(1645) && (a->DonneNombreSem(false) & DonneNombreSem(false)) &&
         !a->ADependantAvecRelation(EstDeterminantTrait1072Marque, true);
}

// An hour whose dependants are only complements (92), epithets (150) and
// incidents (321), with an epithet after it («heure locale») or, without one,
// a «de» group of a cardinal point («heure de l'Est»).
bool SArbre::EstHeureAvecComplement() {
  if (!DependantsTousParmiCodes(false, {92, 150, 321})) return false;
  if (DonneDependantDroite(150)) return true;
  return ADependantSelon([](SArbre* d) { return d->DonneCategorie() == 406 && d->ATrait(996); }, false);
}

bool EstAppositionNominaleAdmise(SArbre* n, SArbre* a) {
  // 1.
  for (std::uint16_t r : {92, 150}) {
    bool fige = false;
    SArbre* d = n->DonneDependantEtIndicateurs(r, &fige, nullptr);
    if (d && fige && d->DonneDebut() > n->DonneDebut() && !d->EstCoordination()) return true;
  }
  // 2.
  if (a->EstAutonymeOuNonVariable(true) || a->DonneDependantGauche(290)) return true;
  SArbre* p = nullptr;
  // 3.
  if (a->ATrait(1137)) {
    if (SeulementRelation(a, 122, &p)) return true;
    const bool epithetesSeules = n->DependantsDroiteTousParmiCodes(false, {150});
    if (EstMotDuNoeud(n, 1308) && a->AInfoFlexion(1703) && epithetesSeules) return true;
    if (EstMotDuNoeud(n, 725) && a->ATrait(337) && epithetesSeules) return true;
  }
  // 4.
  if (EstMotDuNoeud(n, 744) && EstMoisAvecNombre(a)) return true;
  // 5.
  if (SeulementRelation(a, 151, &p) && p->DonneDebut() < a->DonneDebut()) {
    if (EstMotDuNoeud(p, 204) && (a->AInfoFlexionSauf(1869) || a->AInfoFlexionSauf(1734) || a->AInfoFlexion(1511)))
      return true;
    const bool hautOuBas = (EstMotDuNoeud(p, 112) || EstMotDuNoeud(p, 35)) && (p->DonneGenreLex() & 2);
    if ((EstMotDuNoeud(p, 184) || hautOuBas) && a->EstLienFigeVers(p)) return true;
    if (a->EstCategNom45EtTrait996EtConditionEtAutres()) return true;
  }
  // 6.
  if (n->mot && a->mot && n->mot->ATraitEtendu(a->mot, 274) && SeulementRelation(a, 150, &p) && a->EstLienFigeVers(p))
    return true;
  // 7.
  if (ArbreEstExpressionNumerique(n, true)) {
    const bool couleur = EstMotDuNoeud(n, 859);
    const bool cote = EstMotDuNoeud(n, 857) || EstMotDuNoeud(n, 858) || EstMotDuNoeud(n, 852);
    if ((!couleur && !cote) || !n->EstDebutOuApresSeparateur(false) || (couleur && a->AInfoFlexion(1511))) {
      if (n->ATrait(1179) ? n->EstImmediatementAvant(a, false) : n->FinitAvecSonMot(false)) return true;
    }
  }
  // 8.
  return n->ATrait(3786) && a->EstAutonymeOuNonVariable(true);
}

bool EstAppositionNumeraleAdmise(ContexteAnalyse* contexte, SArbre* h, SArbre* x) {
  if (x->ATrait(1137) || h->ATrait(3957)) {
    // A left determiner alone, or a cardinal with its 135 complements.
    SArbre* d = nullptr;
    if (SeulementRelation(x, 122, &d) && d->DonneDebut() < x->DonneDebut()) return true;
    d = x->DonneDependantGauche(122);
    if (d && x->DependantsTousParmiCodes(false, {122, 135}) && EstNombreCardinal(d) &&
        !EstComplementNumeralExclu(contexte, d, h, false))
      return true;
  }
  return EstMotDuNoeud(h, 744) && EstMoisAvecNombre(x);
}
