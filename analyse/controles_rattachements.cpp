// Node tests and checks of commas and juxtaposed proper nouns.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"

bool SArbre::EstVerbeSansAuxiliaireTrait18() {
  if (DonneCategorie() == 151) {
    SArbre* auxiliaire = DonneDependantGauche(52);
    if (auxiliaire && auxiliaire->mot && auxiliaire->mot->ATraitsLexicaux(MasqueTrait(18))) return false;
  }
  return !ATraitSyntaxique(26) || (DonneCategorie() == 510 && ArbreATraits1177EtNegation(this));
}

bool ContexteAnalyse::VerifieNomDeLieu(SArbre* n, bool pondere) {
  // 1.
  if (n->ATrait(1183) || n->ATrait(1184) || n->MotADrapeauMorpho4(false)) return false;
  // 2. A proper noun goes to the dependants' test, unless its readings say it
  // may as well be an ordinary word (1645 with 1532).
  bool nom = ACategorieDeMot(n, 68) && n->DonneDependantGauche(320);
  if (!nom && ACategorieDeMot(n, 68) && n->AInfoFlexion(1524)) {
    if (!(n->AInfoFlexionSauf(1645) && n->AInfoFlexion(1532))) {
      nom = true;
    } else if (pondere) {
      MultipliePoids(115);
      nom = true;
    }
  }
  // 3.
  if (!nom) {
    if (!ACategorieDeMot(n, 45) || !n->MotCommenceParMajuscule() || n->AInfoFlexion(1664) || n->AInfoFlexion(1711) ||
        n->ATrait(996))
      return false;
    if (pondere) MultipliePoids(96);
  }
  // 4. A town keeps its postal code before it (relation 82, which this check
  // admits on the town): «75002 Paris» is still a place name.
  if (!n->DependantsDroiteTousParmiCodes(true, {321, 322, 209, 212, 46}) ||
      !n->DependantsGaucheTousParmiCodes(true, {321, 322, 249, 245, 263, 320, 82}) || n->DonneDependantDroite(56))
    return false;
  SArbre* r249 = n->DonneDependantGauche(249);
  return !r249 || r249->TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(1348); }) != nullptr;
}

bool ContexteAnalyse::VerifieAuxiliaireEtParticipe(SArbre* noeud, SArbre* autre, bool rang) {
  if (!VerifieNomDeLieu(noeud, rang)) return false;
  if (!autre->ATrait(1415) && !(autre->mot && autre->mot->EstMotFixe(723))) return false;
  if (rang && CommenceLaPhrase(autre)) return false;
  return autre->DependantsTousParmiCodes(false, {322, 323, 321, 222, 221}) && !autre->DonneDependantDroite(56);
}

bool SArbre::EstConjonctionDeCoordination() {
  return EstCategorieDansGroupe(DonneCategorie(), 590) && !(mot && (mot->EstCategorie(168) || mot->EstCategorie(155)));
}

bool SArbre::NoyauGaucheEstVirgule() { return ACategorieDeMot(DonneNoyauGauche(), 184); }

// Terms joined after a cardinal other than «un»: a node that does not end
// with its own word costs 108/128.
bool ContexteAnalyse::VerifieUnionDeTermes(SArbre* n) {
  if (!n->EstDependantGauche122EtCondition()) return false;
  if (!n->FinitAvecSonMot(false)) MultipliePoids(108);
  return true;
}

// A noun group before or after its verb. The weight step of a left «où» and
// the elided «tu» case are not written yet.
bool ContexteAnalyse::VerifiePaireNominale(SArbre* tete, SArbre* dependant, bool penalise) {
  if (PenaliseComplementDeTemps(dependant, tete, penalise) || !VerifiePaireCommune(this, tete, dependant, penalise))
    return false;
  const std::uint8_t modes = tete->DonneTraitsVerbaux();
  if (!(modes & 15) && (!(modes & 16) || !dependant->EstEnonceIndependant(this))) return false;
  if (!AnalyseGroupeQuantifieSimple(this, dependant, tete->EstParticipeSansAuxiliaireOuAvant(dependant), penalise))
    return dependant->DonneCategorie() == 385 && dependant->DonneDependantDroite(42);
  return true;
}
