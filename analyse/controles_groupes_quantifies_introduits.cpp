// The checks of quantified groups in attachments: a quantified group
// introduced by «chaque» or a plural determiner (relation 245), and a noun
// group of quantity followed by «près» (relation 99).
#include "analyse/contexte_analyse.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_prepositions.h"

namespace {

// «suffire» in the present indicative followed by a determiner of trait
// 1072 («à chaque jour suffit sa peine»).
bool EstSuffitAvantDeterminant(Mot* m) {
  // Checks quantified groups at two attachments. VerifieGroupeQuantifieIntroduit says yes or no,
  // once AnalyseGroupeQuantifieSimple has recognised the group. VerifiePresAvecGroupeQuantifie
  // tests «près» first, then leaves the noun group to VerifieGroupeNominalQuantifie, which may
  // also lower the weight.
  return m->EstMotFixe(MotFixeSuffire) && (m->DonneTemps() & 1) && (m->DonneModes() & 1) &&
         m->TrouveMotADroite(EstCategDeterminant53EtTrait1072, false, false);
}

}  // namespace

bool ContexteAnalyse::VerifieGroupeQuantifieIntroduit(SArbre* x) {
  if (!AnalyseGroupeQuantifieSimple(this, x, true, false)) return false;
  SArbre* d = x->DonneDependantGauche(122);
  if (!d) return false;
  // A determiner other than «chaque» needs a left dependant 257, trait 1066 and the plural. A
  // «chaque» group is refused here only when it has no dependant but the determiner and «suffit»
  // with its own determiner follows.
  if (!EstMotDuNoeud(d, MotFixeChaque)) {
    if (!x->DonneDependantGauche(257) || !ArbreATrait1066EtNombre(d, 2)) return false;
    if (EstMotDuNoeud(x, MotFixeTemps) || ACategorieDeMot(x, 71) || ACategorieDeMot(x, 69)) return false;
  } else if (x->DependantsTousParmiCodes(true, {122}) && x->TrouveMotSuivant(EstSuffitAvantDeterminant)) {
    return false;
  }
  SArbre* q = x->DonneDependantGauche(215);
  if (q && q->DonneDependantGauche(255)) return false;
  SArbre* c = x->DonneDependantDroite(159);
  // A dependant 159 refuses the group only if it starts exactly where the head's word ends.
  return !(c && x->mot && c->DonneDebut() == x->mot->DonneFin());
}

bool VerifieGroupeNominalQuantifie(ContexteAnalyse* contexte, SArbre* x, SArbre* y) {
  // Charged before any test of x, so the factor 115 also applies to a group refused below.
  if (y->TrouveMotSuivant(EstCategPrepositionDeSaufOrigine1A5)) contexte->MultipliePoids(115);
  SArbre* d = x->DonneDependantGauche(122);
  if (!d) return false;
  if (EstMotDuNoeud(d, MotFixeQuelqueDet) || ACategorieDeMot(d, 71) || ArbreEstDeterminantTrait1064Singulier(d) ||
      d->ATrait(1068))
    return true;
  if (!d->ATrait(1066)) return false;
  if (x->AInfoFlexionSauf(1703) || x->AInfoFlexionSauf(1717) || x->ATrait(1419) ||
      (x->ATrait(2030) && (d->DonneNombreLex() == 2 || PropageTrait(contexte, 82, x))))
    return true;
  // Last chance for a determiner of trait 1066: flexion info 1511, at the price of 108. It is
  // refused when y closes its stretch and x has no left dependants but 245, 122 and 322.
  if (!x->AInfoFlexionSauf(1511)) return false;
  if (ArbreEstFinOuAvantVirgule(contexte, y) && x->DependantsGaucheTousParmiCodes(false, {245, 122, 322})) return false;
  contexte->MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::VerifiePresAvecGroupeQuantifie(SArbre* x, SArbre* y) {
  if (x->ATraitSyntaxique(53)) return false;
  // The group check comes last because it changes the weight: a pair that fails an earlier test
  // costs nothing.
  return EstMotDuNoeud(y, MotFixePresAdv) && y->EstSansDependantPropre(false) && x->EstSansMarquesAppariees() &&
         VerifieGroupeNominalQuantifie(this, x, y);
}
