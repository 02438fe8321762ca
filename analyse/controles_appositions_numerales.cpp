// The numeral a noun cannot take after it (relations 40 and 45: «la page
// 12», not «la page plus de 12»).
#include "analyse/contexte_analyse.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_numeraux_exclus.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_profil_auteur.h"

namespace {

// «moins» or «plus» as a comparative node (category 330).
bool EstPlusOuMoinsComparatif(SArbre* n) {
  return n && n->DonneCategorie() == 330 && (EstMotDuNoeud(n, 382) || EstMotDuNoeud(n, 262));
}

bool EstDeterminantAvantComparatif(Mot* m) {
  return EstCategDeterminant53EtTrait1066EtNombreEgal2(m) || EstDeterminantSingulierApresA(m);
}

bool EstNombre69(Mot* m) { return m->EstCategorie(69); }

// «x» (598) followed by a number: «2 x 3».
bool EstXSuiviDeNombre(Mot* m) {
  // The number may stand further right than the next word only as far as TrouveMotADroite looks;
  // the word itself must be 598.
  return m->EstMotFixe(598) && m->TrouveMotADroite(EstNombre69, false, false) != nullptr;
}

}  // namespace

// True means that n cannot take the numeral d. The flag a closes the comparative exception of step
// 1 and is itself the answer of step 4. Besides its verdict the function can set a blocked trait
// or change the weight in c.
bool EstComplementNumeralExclu(ContexteAnalyse* c, SArbre* d, SArbre* n, bool a) {
  // 1.
  SArbre* l = d->DonneDependantGauche(255);
  if (!a && (EstMotDuNoeud(n, 744) || EstMotDuNoeud(n, 1102)) && EstPlusOuMoinsComparatif(l) &&
      l->TrouveMotPrecedent(EstDeterminantAvantComparatif)) {
    // Here the comparative is tolerated: instead of refusing, the code records position 17 in the
    // traits to block. With a set, the same left dependant 255 falls to the next branch and
    // refuses.
    TraitsLexicaux bit;
    c->traitsABloquer.Mets(DonneTraitsUnePosition(bit, 17), true);
  } else if (d->DonneDependantGauche(283) || d->DonneDependantGauche(194) || l) {
    return true;
  }
  // 2.-3.
  if (AComplementDroitBloquant(d, a) ||
      d->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(34); }, nullptr))
    return true;
  // 4.
  if (EstMotDuNoeud(d, 1385) && (!ArbreEstTrait4094OuTrait1120(n) || !n->FinitAvecSonMot(false))) return a;
  // 5.
  if (d->EstCoordination() && !d->EstCoordinationGenre4() && !d->EstCoordinationGenre8()) return true;
  // In «2 x 3» the node «2» is followed by «x» and a number, so it belongs to the product and not
  // to the noun.
  if (d->DonneCategorie() == 69 && d->TrouveMotSuivant(EstXSuiviDeNombre)) return true;
  // 6.
  if (d->DonneCategorie() == 70 && EstHabiletePasMax(c->contextePerso) && d->mot && d->mot->DonneEtatCasse() == 1 &&
      d->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(68) && m->ATrait(1210); }, nullptr)) {
    // The competing proper noun reading wins unless the head has one of these traits; then the
    // numeral is kept and weighed by 102.
    if (!ArbreEstTrait4094OuTrait1120(n)) return true;
    c->MultipliePoids(102);
  }
  // 7.
  return d->DonneCategorie() == 91 && n->DonneCategorie() == 68 && d->EstDateSuivieDeNomPropre(n);
}
