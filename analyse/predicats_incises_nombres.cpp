// Node predicates of the attachment rules on asides with «dire», negation,
// numbers and dates, and the trait the new node loses next to a negation.
// Read-only, except RetireTrait7SurNegation, which marks the context's rule
// state.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_adverbes_auxiliaires.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_determinants_quantites.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

// A noun after a number that takes it as its amount: a percentage locution
// (trait 1336), or a likely currency or measure unit (information 1717, 1703).
bool EstNomSuiviAdmis(Mot* m) {
  return m->EstCategorie(45) &&
         (m->ATrait(1336) || (EstLectureProbable(m) && (m->DonneInfoFlexion(1717) || m->DonneInfoFlexion(1703))));
}

bool EstNomSuiviAdmisCompatible(Mot* m) { return m->EstCategorie(45) && EstNonNulSansFormeCompatible(m); }

}  // namespace

bool AParticipeInvariable(const Mot* m) { return m && m->AParticipePasseInvariable(0); }

// Before a word that elides what precedes it (a vowel or a mute h), the
// adverb «tout» does not agree: a feminine «toutes» there is the quantifier.
bool EstInitialeAdmise(const Mot* m) { return m && m->PermetElision(); }

bool ArbreEstMotPasAdvNegEtDependantGauche25EtMotNonAdv(SArbre* n) {
  return EstMotDuNoeud(n, 271) && EstMotDuNoeud(n->DonneDependantGauche(25), 387);
}

bool SArbre::EstTrait372EtCategNoeud224EtAutres() {
  if (!ATrait(372)) return false;
  if (DonneCategorie() == 224) return true;
  if (DonneCategorie() != 307) return false;
  SArbre* d105 = DonneDependantGauche(105);
  SArbre* d244 = DonneDependantGauche(244);
  return (d105 && d105->ATrait(1410)) || (d244 && d244->ATrait(1410));
}

bool SArbre::EstDependantGauche122EtCondition() {
  SArbre* determinant = DonneDependantGauche(122);
  return determinant && EstCardinalSansUn(determinant);
}

bool SArbre::EstInfoFlexion1664Ou1711AvecDependant() {
  if (DonneDependantDroite(40)) return false;
  if (AInfoFlexion(1664) && DonneDependantDroite(110)) return true;
  if (!AInfoFlexionSauf(1711)) return false;
  return DonneDependantGauche(186) || DonneDependantGauche(215) || DonneDependantGauche(128) ||
         DonneDependantDroite(45) || DonneDependantDroite(113) || EstDependantGauche122EtCondition();
}

bool SArbre::EstSuiviDUnMotAdmis(bool compatible) {
  if (!EstCategorieDansGroupe(DonneCategorie(), 582) || !FinitAvecSonMot(false)) return false;
  return TrouveMotSuivant(compatible ? EstNomSuiviAdmisCompatible : EstNomSuiviAdmis) != nullptr;
}

bool ArbreEstNumerique(SArbre* n) {
  return n && (EstNombreDifferentDeUn(n) || ACategorieDeMot(n, 69) || ACategorieDeMot(n, 76));
}

bool ArbreADependant199OuDeterminantCardinal(SArbre* n) {
  if (n->DonneDependant(199)) return true;
  SArbre* determinant = n->DonneDependantGauche(122);
  return determinant && EstCardinalSansUn(determinant);
}

bool SArbre::EstDeterminantCoordonneNumerique() {
  if (SArbre* d = DonneDependantGauche(122); d && d->EstCoordination()) {
    auto* coordination = static_cast<Coordonnant*>(d);
    if ((EstCategorieDansGroupe(d->DonneCategorie(), 582) || coordination->ChercheUnMembre(ArbreEstNumerique)) &&
        (d->EstCoordinationGenre4() || d->EstCoordinationGenre8()))
      return true;
  }
  if (!EstCoordination() || !(EstCoordinationGenre4() || EstCoordinationGenre8()) || DonneCategorie() == 368)
    return false;
  return DonneCategorie() == 466 || static_cast<Coordonnant*>(this)->TesteMembres(ArbreADependant199OuDeterminantCardinal);
}

// «pour ne pas dire» or an inverted «dit-on»-like «dire» set off by a comma
// (with the option: by a comma and a coordinating conjunction).
bool SArbre::EstDireAvecIncise(bool option) {
  if (!option) {
    if (!TrouveMotPrecedent(EstCategVirgule)) return false;
  } else {
    Mot* conjonction = TrouveMotPrecedent(EstCategConjonctionDeCoordination157Ou164);
    if (!conjonction || !conjonction->TrouveMotAGauche(EstCategVirgule, false, true)) return false;
  }
  if (!EstMotDuNoeud(this, 1643)) return false;
  if (DonneCategorie() == 435) {
    SArbre* premier = nullptr;
    static constexpr std::uint16_t kCodes[] = {244, 203, 26};
    return DependantsGaucheTousParmi(true, &premier, nullptr, false, 3, kCodes) &&
           EstMotDuNoeud(premier, 1466) && DonneDependantGauche(203) &&
           EstMotDuNoeud(DonneDependantGauche(26), 271) && FinitAvecSonMot(false);
  }
  if (DonneCategorie() == 151) {
    SArbre* conjugue = DonneNoeudVerbeConjugue(this);
    if (!conjugue || conjugue->DonneTraitsVerbaux() != 4) return false;
    SArbre* sujet = nullptr;
    static constexpr std::uint16_t kCodes[] = {295, 52, 64, 104};
    if (!DependantsTousParmi(true, &sujet, nullptr, false, 4, kCodes) || !sujet || sujet->DonneCategorie() != 113)
      return false;
    SArbre* r = DonneDependant(64);
    if (!r) return false;
    if (!EstMotDuNoeud(r, 378)) {
      SArbre* premier = nullptr;
      static constexpr std::uint16_t kCode29[] = {29};
      if (!EstMotDuNoeud(r, 404) || !r->DependantsTousParmi(true, &premier, nullptr, false, 1, kCode29) ||
          !EstMotDuNoeud(premier, 378))
        return false;
    }
    SArbre* g104 = DonneDependantGauche(104);
    return !(g104 && g104->DonneCategorie() != 157 && g104->DonneCategorie() != 164);
  }
  return false;
}

void ContexteAnalyse::RetireTrait7SurNegation(SArbre* tete, SArbre* adverbe) {
  if ((EstMotDuNoeud(adverbe, 387) || ACategorieDeMot(adverbe, 21)) && tete->ATraitSyntaxique(7))
    traitsAEnlever.Mets(MasqueTrait(7), true);
}

bool SArbre::ATrait1277Ou1288OuSerie3966() { return ATrait(1277) || EstTrait3966OuTrait1279EtAutres3() || ATrait(1288); }

// «comme le dit Pierre»: a verb of saying with a neuter «le» object and an
// inverted subject that is a person's name.
bool SArbre::AccepteConjonction154(SArbre* autre) {
  if (!autre || autre->DonneCategorie() != 154) return false;
  if (!ATrait(1277) && !EstTrait3966OuTrait1279EtAutres3() && !ATrait(1288)) {
    if (!EstMotDuNoeud(this, 1679) && !EstMotDuNoeud(this, 1790) && !EstMotDuNoeud(this, 1707)) return false;
    SArbre* infinitif = DonneDependantDroite(83);
    if (!infinitif || !infinitif->ATrait1277Ou1288OuSerie3966()) return false;
  }
  if (!DependantsTousParmiCodes(false, {81, 83, 295, 84, 52, 64, 62})) return false;
  SArbre* objet = DonneDependant(81);
  if (!objet || objet->DonneCategorie() != 148 || objet->DonneNombreLex() != 1 || objet->DonneGenreLex() == 2)
    return false;
  SArbre* sujet = DonneDependantDroite(295);
  return sujet && (sujet->AInfoFlexion(1645) || sujet->AInfoFlexion(CalculeCodeCompose(581, 1645)));
}

bool MotEstNombreAutreQueUn(Mot* m) {
  return (m->EstCategorie(71) || m->EstCategorie(69) || m->EstCategorie(76)) && !m->EstMotFixe(1385) &&
         m->DonneValeurNumerique() != 1;
}

// «fois» counted by its determiner: «deux fois», «plusieurs fois», «x fois»
// (the flags admit «une fois» and a number of category 69, a number above one,
// «plusieurs», «quelque»).
bool SArbre::EstFoisQuantifie(bool une, bool nombre, bool plusieurs, bool quelque) {
  if (une && EstMotDuNoeud(this, 441)) return true;
  if (!EstMotDuNoeud(this, 962)) return false;
  SArbre* d = nullptr;
  if (DonneCategorie() != 510 || !DonneDependantExclusif(122, &d, true)) {
    d = nullptr;
    static constexpr std::uint16_t kCodes[] = {122, 245, 182};
    if (DonneCategorie() != 428 || !DependantsTousParmi(true, &d, nullptr, false, 3, kCodes)) return false;
  }
  if (!d || !d->mot || d->mot->EstDrapeau10()) return false;
  if (EstMotDuNoeud(d, 598)) return true;
  if (nombre && EstNombreDifferentDeUn(d) && DonneValeurNumerale(d) > 1) return true;
  if (une && d->DonneCategorie() == 69) return true;
  if (plusieurs && EstMotDuNoeud(d, 498)) return true;
  return quelque && EstMotDuNoeud(d, 500);
}
