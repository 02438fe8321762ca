// The special pairs of juxtaposed time groups («la veille au soir», «lundi
// prochain», «une fois de plus», «le 3 mai», «dimanche après-midi»): the
// pair tests of VerifiePairesSpeciales, and the adverb a measure takes
// («deux heures environ»). They only read the two nodes.
#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_locutions_clitiques.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

// The tests run for every pair tried: each asks its cheapest facts first.
namespace {

SArbre* Determinant(SArbre* n) { return n->DonneDependantGauche(122); }
bool DeterminantParmi(SArbre* n, std::initializer_list<unsigned> traits) {
  SArbre* d = Determinant(n);
  if (!d) return false;
  for (unsigned t : traits)
    if (d->ATrait(t)) return true;
  return false;
}
bool FinitAvecSonMot(SArbre* n) { return n->mot && n->DonneFin() == n->mot->DonneFin(); }
bool CommenceAvecSonMot(SArbre* n) { return n->mot && n->DonneDebut() == n->mot->DonneDebut(); }
bool Groupe510Ou404(SArbre* n) { return n->DonneCategorie() == 510 || n->DonneCategorie() == 404; }

// «la veille au soir», «le 3 au matin»: a determined group before a time group 390 of trait 1175.
bool EstGroupeDateAvecNom1175(SArbre* x, SArbre* y) {
  if (x->DonneCategorie() != 510 || y->DonneCategorie() != 390 || !y->ATrait(1175)) return false;
  if (EstMotDuNoeud(x, 1339)) return true;
  if (x->AInfoFlexion(1711) && (x->DonneDependantGauche(215) || x->DonneDependantGauche(128))) return true;
  return (ACategorieDeMot(x, 69) || ACategorieDeMot(x, 71)) && DeterminantParmi(x, {1066, 1064, 1068});
}

// «deux heures environ», «le siècle dernier»: a duration and its adverb.
bool EstDureeAvecAdverbe(SArbre* x, SArbre* y) {
  return Groupe510Ou404(x) && y->DonneCategorie() == 35 && x->EstComplementDeMesureAdmis(y);
}

// «une fois de plus», «trois jours de plus».
bool EstUneFoisDePlus(SArbre* x, SArbre* y) {
  if (!EstMotDuNoeud(y, 328)) return false;
  return EstMotDuNoeud(x, 441) || (Groupe510Ou404(x) && x->AInfoFlexion(1862) && !x->AInfoFlexion(1711));
}

// «le jour suivant», «lundi dernier».
bool EstJourSuivantOuDernier(SArbre* x, SArbre* y) {
  if (x->DonneCategorie() != 510 || !x->AInfoFlexion(1664) || y->DonneCategorie() != 51) return false;
  if (DeterminantParmi(x, {1066})) return EstMotDuNoeud(y, 234) || EstMotDuNoeud(y, 189);
  return x->DependantsDroiteTousParmiCodes(false, {48}) && y->EstDernierProchainOuPasse();
}

// «le 3 mai»: a determined number before a date noun.
bool EstNombreAvantNomDeDate(SArbre* x, SArbre* y) {
  if (x->DonneCategorie() != 510 || !ACategorieDeMot(y, 45) || !FinitAvecSonMot(x) ||
      !DeterminantParmi(x, {1066, 1064, 1068}))
    return false;
  if (!EstCardinalSansUn(x) && !(x->ATrait(1082) && (x->DonneGenreLex() & 1))) return false;
  return y->AInfoFlexion(1711) && CommenceAvecSonMot(y);
}

// «mai 2024».
bool EstDateSuivieDeNombre(SArbre* x, SArbre* y) {
  return y->DonneCategorie() == 69 && x->EstInfoFlexion1711AvecDependantsAdmis() && FinitAvecSonMot(x);
}

bool EstNombreDetermineSeul(SArbre* y) {
  if (!(ACategorieDeMot(y, 69) || ACategorieDeMot(y, 71) || y->ATrait(1082))) return false;
  if (!y->DependantsTousParmiCodes(false, {122})) return false;
  SArbre* d = Determinant(y);
  return !d || ArbreATrait1066EtNombre(d, 1);
}

// «lundi 3 mai», «dimanche prochain le 5».
bool EstNomDeTempsAvecDate(SArbre* x, SArbre* y) {
  if (y->DonneCategorie() != 510 && y->DonneCategorie() != 513) return false;
  if (!ACategorieDeMot(x, 45) || !x->AInfoFlexion(1664)) return false;
  if (!x->DependantsGaucheTousParmiCodes(true, {321, 322, 122, 244})) return false;
  SArbre* d = Determinant(x);
  if (d && !(d->DonneNombreSem(false) == 1 && (d->ATrait(1066) || d->ATrait(1068)))) return false;
  if (!x->DependantsDroiteTousParmiCodes(true, {321, 322, 150})) return false;
  if (SArbre* epithete = x->DonneDependantDroite(150); epithete && (!EstMotDuNoeud(epithete, 196) || d)) return false;
  return y->EstInfoFlexion1711AvecDependantsAdmis() || EstNombreDetermineSeul(y) || y->DonneDependantDroite(111);
}

// «dimanche après-midi».
bool EstSuiviDAvantOuApresMidi(SArbre* x, SArbre* y) {
  return (EstMotDuNoeud(y, 770) || EstMotDuNoeud(y, 758)) && x->AInfoFlexion(1664) && FinitAvecSonMot(x) &&
         CommenceAvecSonMot(y);
}

bool EstDernierOuProchain(Mot* m, void*) { return m->EstMotFixe(66) || m->EstMotFixe(196); }

// «les derniers jours», «les premières semaines».
bool EstDernierOuProchainAvecNomPluriel(SArbre* x, SArbre* y) {
  if (!ACategorieDeMot(y, 45)) return false;
  SArbre* dy = Determinant(y);
  if (!y->AInfoFlexion(1862) || !dy || !EstCategorieDansGroupe(dy->DonneCategorie(), 582)) return false;
  if (!(EstMotDuNoeud(x, 66) || EstMotDuNoeud(x, 196) || EstMotDuNoeud(x, 1366) ||
        x->AAutreLectureMemeEtendue(EstDernierOuProchain, nullptr)))
    return false;
  SArbre* dx = Determinant(x);
  return dx && (dx->ATrait(1066) || dx->ATrait(1068)) && dx->DonneNombreSem(false) == 2;
}

// «chapitre (3)»: a date noun before a number set off by a sign.
bool EstDateAvecNumero(SArbre* x, SArbre* y) {
  return ACategorieDeMot(y, 69) && x->AInfoFlexion(1711) && y->DonneDependant(322) &&
         y->DependantsTousParmiCodes(false, {322, 321});
}

}  // namespace

bool VerifiePairesSpeciales(ContexteAnalyse* c, SArbre* a, SArbre* b, bool echange) {
  SArbre* x = echange ? b : a;
  SArbre* y = echange ? a : b;
  if (!x || !y) return false;
  for (bool (*paire)(SArbre*, SArbre*) :
       {EstGroupeDateAvecNom1175, EstDureeAvecAdverbe, EstUneFoisDePlus, EstJourSuivantOuDernier,
        EstNombreAvantNomDeDate, EstDateSuivieDeNombre, EstNomDeTempsAvecDate, EstSuiviDAvantOuApresMidi,
        EstDernierOuProchainAvecNomPluriel})
    if (paire(x, y)) return true;
  if (x->EstEtreConjugableAutreNombre() || EstDateAvecNumero(x, y)) return true;
  // The hour and its minutes («10 h 30»), which needs the context.
  return c && RegleMinutesDeLHeure(c, x, y);
}

bool SArbre::EstComplementDeMesureAdmis(SArbre* adverbe) {
  if (!adverbe->EstSansMarquesAppariees() || adverbe->EstCoordination()) return false;
  if (adverbe->ATrait(1343) && (AInfoFlexion(1703) || ACategorieDeMot(this, 744))) return true;
  if (EstTrait1342EtInfoFlexion1664EtAutres(adverbe)) return true;
  if (!adverbe->ATrait(1327)) return false;
  for (NoMotFixe f : {1278, 6, 744, 748, 1090})
    if (EstMotDuNoeud(this, f)) return true;
  return false;
}
