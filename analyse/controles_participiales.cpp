// Participial clauses as complements of a nominal head (relations 225 and 291).
#include "analyse/contexte_analyse.h"
#include "analyse/coocs_partages.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

// Decides whether a verb in mode 32 can complete a given node, and which category the result
// takes. VerifieComplementDeVerbeNote checks the marks and calls
// ChoisitCategorieComplementDeVerbe, which runs the exclusion test before the two evaluations of
// the pair. The chosen category is left in categorieResultat, and the price in the weight of the
// context.
bool EstDeuxPoints(Mot* m) {
  static const kdt::ChaineN deuxPoints(":");
  return m->DonneChaine() == deuxPoints;
}

}  // namespace

// The verbal traits must equal 32 exactly; 40, which is 32 with 8 added, fails. A null node gives
// false.
bool ContexteAnalyse::EstVerbeMode32Admis(SArbre* noeud, SArbre* autre, bool a, bool b) {
  return noeud && noeud->EstVerbe() && noeud->DonneTraitsVerbaux() == 32 &&
         !VerifieVerbeAvecPronomDemonstratif(noeud, autre, a, b);
}

// True means excluded. A null v is caught by the first test, which is why the later ones use v
// freely.
bool ContexteAnalyse::EstComplementDeVerbeExclu(SArbre* x, SArbre* v, bool drapeau) {
  if (!EstVerbeMode32Admis(v, x, false, drapeau)) return true;
  if (x->DonneCategorie() == 119 || EstMotDuNoeud(x, 1233) || EstMotDuNoeud(x, 1271)) return true;
  if (v->mot && AAutreLectureMotFixe(v->mot, 234)) {
    SArbre* d138 = v->DonneDependantDroite(138);
    // Relation 138 excludes only when it starts right where the verb's word ends.
    if (d138 && d138->DonneDebut() == v->mot->DonneFin()) return true;
    if (v->FinitAvecSonMot(false) && v->TrouveMotSuivant(EstDeuxPoints)) return true;
    if (ACategorieDeMot(x, 45) && (x->AInfoFlexion(1862) || x->AInfoFlexion(1711)) && !v->DonneDependantDroite(81))
      return true;
  }
  return v->ATraitSyntaxique(11);
}

// Every true return sets categorieResultat, and a false one leaves it as it was. The evaluations
// run only once the exclusion test has passed.
bool ContexteAnalyse::ChoisitCategorieComplementDeVerbe(SArbre* n, SArbre* v, bool a) {
  if (EstComplementDeVerbeExclu(n, v, a) || !PenaliseNomDevantComplement(n, v) || !EvalueComplementsDroits(n, v))
    return false;
  const std::uint16_t categorie = n->DonneCategorie();
  if (!v->EstEnonceIndependant(this)) {
    if (a) {
      if (categorie == 133 &&
          ((n->DonneNombreLex() == 1 && n->DonneGenreLex() == 2) || !n->EstEnonceIndependantVariante(this)))
        return false;
      // With a set, a dependent verb gives 512 whatever the category of n; only category 133 has
      // its own refusals.
      categorieResultat = 512;
      return true;
    }
    switch (categorie) {
      case 68:
      case 285:
      case 510:
        categorieResultat = categorie;
        return true;
      case 129: {
        if ((!n->ATrait(1434) && !n->ATrait(1436)) || CommenceLaPhrase(n) || n->EstDebutOuApresSeparateur(true))
          return false;
        // A node without a word counts as origin 0 and so pays 96, while origins 1 to 5 are
        // halved. Both then keep category 129.
        const int origine = n->mot ? n->mot->DonneOrigine() : 0;
        if (origine >= 1 && origine <= 5)
          DivisePoidsParDeux();
        else
          MultipliePoids(96);
        break;
      }
      case 359:
        categorieResultat = 482;
        return true;
      default:
        categorieResultat = 512;
        return true;
    }
  }
  categorieResultat = categorie;
  return true;
}

bool ContexteAnalyse::VerifieComplementDeVerbeNote(SArbre* n, SArbre* v) {
  if (!v->EstSansMarquesAppariees() || !ChoisitCategorieComplementDeVerbe(n, v, true)) return false;
  // The halving comes on top of any already made while choosing the category.
  if (ACategorieDeMot(n, 129) && n->ATraitSyntaxique(7) && !CommenceLaPhrase(n) && !v->ATraitSyntaxique(8))
    DivisePoidsParDeux();
  return true;
}
