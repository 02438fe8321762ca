// Weights of introduced groups: a verbal complement introduced by «à»/«de»
// far from its verb, a coordination under an introducer, «cent»/«mille»
// after «entre».
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"

bool ContexteAnalyse::PenaliseComplementVerbalLoin(SArbre* verbe, SArbre* complement) {
  MultipliePoids(108);
  return !verbe->TermineLaPhrase(this) && complement->DonneEtatPositionDebutAnalex() >= 4;
}

bool ContexteAnalyse::PenaliseCentOuMille(SArbre* nombre) {
  if (!EstMotDuNoeud(nombre, 1373) && !EstMotDuNoeud(nombre, 1367)) return false;
  if (!nombre->TermineLaPhrase(this) && !nombre->ATraitSyntaxique(20)) DivisePoidsParDeux();
  return true;
}

bool ContexteAnalyse::PenaliseCoordinationIntroduite(SArbre* groupe, SArbre* introducteur) {
  if (!groupe->EstCoordination()) return true;
  if (groupe->DonneDependant(248)) return !groupe->EstSansCoordinationOuvert();
  MultipliePoids(115);
  const std::uint16_t c = introducteur->DonneCategorie();
  if ((c == 5 || c == 6 || c == 11) && !groupe->ACoocDrapeau(0x7fff)) MultipliePoids(115);
  return true;
}

bool ContexteAnalyse::VerifieIntroducteurDeVerbe(SArbre* verbe, SArbre* introducteur) {
  if (verbe->DonneTraitsVerbaux() != 16 || verbe->DonneDependantDroite(11) || verbe->DonneDependantDroite(275))
    return false;
  if (!EstMotDuNoeud(verbe, 1671) && EstIntroduitParDependant25(introducteur)) return false;
  if (!introducteur->ATrait(2525) && !(introducteur->ATrait(2526) && verbe->DonneTempsCompose() == 16) &&
      (!EstMotDuNoeud(introducteur, 1461) || introducteur->DonneDependantDroite(25)) &&
      introducteur->DonneCategorie() != 154)
    return false;
  if (!EstMotDuNoeud(introducteur, 1447) || verbe->EstCoordination()) return true;
  return verbe->ChercheDansDescendantsDroite([](SArbre* n) { return n->EstCoordination(); }, false);
}
