// The clause checks of a verbal node (ContexteAnalyse::EvalueProposition, the
// parenthetical-clause checks) and the node reads they rest on: the verb that
// carries the clause's co-occurrences, the clitics before it and its
// co-occurrence traits.
#include <initializer_list>
#include <iterator>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/table_mots_fixes.h"

namespace {

bool EstVerbeInfinitif(SArbre* n) { return n && n->EstVerbe() && (n->DonneTraitsVerbaux() & 16); }

bool EstMotClitique(SArbre* n) { return !n || (n->mot && n->mot->EstCategorie108Ou146A150()); }

// The subject placed after the conjugated verb (the auxiliary of a compound form).
SArbre* DonneSujetInverse(SArbre* x) {
  SArbre* sujet = x->DonneDependant(295);
  if (!sujet) return nullptr;
  SArbre* conjugue = x->DonneAuxiliaire();
  if (!conjugue) conjugue = x;
  const int finVerbe = conjugue->mot ? conjugue->mot->DonneFin() : conjugue->DonneFin();
  return sujet->DonneDebut() >= finVerbe ? sujet : nullptr;
}

}  // namespace

SArbre* DonneDernierInfinitifComplement(SArbre* n) {
  for (;;) {
    SArbre* suivant = n->DonneDependantDroite(81);
    if (!suivant) suivant = n->DonneDependantDroite(83);
    if (!suivant) suivant = n->DonneDependantDroite(100);
    if (!EstVerbeInfinitif(suivant)) return n;
    n = suivant;
  }
}

bool SArbre::EstCoocTraitsSatisfaite() {
  if (ATrait(1277) || ATrait(1279)) return !ACoocDrapeau(2) || ATraitSyntaxique(1);
  if (ATrait(3967) || ATrait(3965) || ATrait(3966) || ATrait(3968)) {
    SArbre* objet = DonneDependant(81);
    if (ATrait(3967) && !objet) return false;
    const int debutMot = mot ? mot->DonneDebut() : DonneDebut();
    const bool avant = objet && objet->DonneFin() <= debutMot;
    if (avant && objet->DonneCategorie() != 148 && objet->DonneCategorie() != 108) return false;
    return (!ATrait(3965) || ATraitSyntaxique(2)) && (!objet || !ATrait(3968) || ATraitSyntaxique(2));
  }
  unsigned drapeau = 0;
  if (ATrait(1278))
    drapeau = 8;
  else if (ATrait(1272) || ATrait(2057))
    drapeau = 16;
  return drapeau == 0 || !ACoocDrapeau(drapeau);
}

// Departure: a left subject does not require a compound form (that rule
// would refuse every simple clause whose subject precedes its verb).
bool SArbre::EstVerbeAClitiquesAvant(SArbre* b) {
  if (ATrait(2057) && !ChercheDependantGaucheSelon(ArbreEstPronomPersonnel108, true)) return false;
  static constexpr std::uint16_t kGauche[] = {295, 84, 287, 85, 81, 64, 65, 52, 102, 203};
  if (!DependantsGaucheTousParmi(false, nullptr, nullptr, true, static_cast<int>(std::size(kGauche)), kGauche))
    return false;
  if (SArbre* d62 = DonneDependantGauche(62); d62 && d62->DonneCategorie() != 35) return false;
  if (DonneDependantGauche(203) && this == b && !EstMotDuNoeud(this, 1560) && !EstMotDuNoeud(this, 1583) &&
      !EstMotDuNoeud(this, 1707))
    return false;
  for (std::uint16_t r : {84, 287, 85, 81})
    if (!EstMotClitique(b->DonneDependantGauche(r))) return false;
  return true;
}

// Departure: the verb B need not hold one of the complement-ellipsis traits
// (ArbreATraitParmi1272); SArbre::EstCoocTraitsSatisfaite already accepts a
// verb without them and checks the ones that have them.
bool ContexteAnalyse::EvalueProposition(SArbre* x, SArbre* y, bool apply) {
  if (!x || !x->EstVerbe() || x->EstYComprendsAvecSujet()) return false;
  if (SArbre* fin = x->DonneDependantDroite(238); fin && !fin->ATrait(1231)) return false;
  SArbre* b = x;
  if (!ArbreATraitParmi1272(x) || EstVerbeInfinitif(x->DonneDependantDroite(81)))
    b = DonneDernierInfinitifComplement(x);
  if (!b || !b->EstCoocTraitsSatisfaite()) return false;
  if (SArbre* sujet = DonneSujetInverse(x);
      sujet && !EvalueSujetDeProposition(sujet, x, false, apply) && x->DonneCategorie() != 283)
    return false;
  if (!x->EstVerbeAClitiquesAvant(b) || x->DonneDependant(39)) return false;
  if (apply && x->ChercheDansDependantsDroite(ArbreEstPasCondition, false)) EvalueSegmentCite(x, y);
  if (apply && x->ACoocDrapeau(512) && !EstMotDuNoeud(x, 1624)) poids >>= 1;
  return !EvalueVerbeEtSujet(x, false, true);
}

// A parenthetical clause n set off by commas against the node o it stands
// before: a comma after n and before o, or after n with o opening on trait 21,
// or before o with n closing on trait 20. A clause already validated (trait 98)
// passes at once.
bool ContexteAnalyse::EvalueIncisEntreVirgules(SArbre* n, SArbre* o) {
  if (n->ATraitSyntaxique(98)) return true;
  if (!EvalueVerbeEtSujet(n, false, true)) return false;
  const bool virguleApres = ArbreEstMotSuivantCategVirgule(n);
  const bool virguleAvantO = ArbreEstMotPrecedentCategVirgule(o);
  if (!(virguleApres && virguleAvantO) && !(virguleApres && o && o->ATraitSyntaxique(21)) &&
      !(virguleAvantO && n->ATraitSyntaxique(20)))
    return false;
  PropageTrait(this, 98, n);
  return true;
}

// A clause that stands as a statement of its own, or set off by commas.
bool ContexteAnalyse::EvalueEnonceOuIncise(SArbre* n) {
  if (n->ATraitSyntaxique(98)) return true;
  if (!EvalueVerbeEtSujet(n, false, true)) return false;
  if (n->EstEnonceIndependant(this)) return true;
  if (!n->EstEntreVirgules()) return false;
  PropageTrait(this, 98, n);
  return true;
}

bool SArbre::EstFormeEtreOuConvenirAvecEtre() {
  if (ATraitSyntaxique(1)) return true;
  if (mot && mot->EstMotFixe(MotFixeConvenir)) {
    // The auxiliary chain: the first of the left dependants 52, 53, 54.
    SArbre* auxiliaire = DonneDependantGauche(52);
    if (!auxiliaire) auxiliaire = DonneDependantGauche(53);
    if (!auxiliaire) auxiliaire = DonneDependantGauche(54);
    if (auxiliaire && auxiliaire->mot && auxiliaire->mot->EstMotFixe(MotFixeEtreV)) return true;
  }
  return DonneTraitsVerbaux() == 32 && EstDependantDroite50EtCategNoeudLieAdjectif51EtCondition();
}
