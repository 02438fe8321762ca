// Checks of pronouns, punctuation and lists, and of the noun after an
// adjective (relation 208).
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

bool SArbre::RefuseAdjectifDevantNom(SArbre* nom) {
  if (!mot || !nom->mot) return true;
  if (EstMotDuNoeud(nom, 925) || !AInfoFlexion(1547) || !nom->AInfoFlexionSauf(1511) || nom->AInfoFlexion(1717) ||
      nom->ATrait(1178) || ATrait(1119) || mot->DonneFin() != nom->mot->DonneDebut() ||
      nom->DonneDependantGauche(317) || DonneDependantDroite(25))
    return true;
  if (DonneGenreLex() == 2 && TesteMotHorsParticipeA(this) && !nom->ATrait(998) && nom->mot->DonneAttributOctet() > 4)
    return true;
  if (nom->AAutreLectureMemeEtendue(
          [](Mot* m, void*) {
            if (!m->EstCategorie(51)) return false;
            if (m->ATrait(998)) return true;
            return !EstLectureDouteuse(m) && m->DonnePourcentage() > 77 && m->DonneInfoFlexion(1547) &&
                   !m->ATrait(1226);
          },
          nullptr))
    return true;
  return nom->AInfoFlexion(1641) && nom->mot->DonneEtatCasse() != 6;
}

// A noun introduced by «par» alone, with an adverb of trait 4056 after it
// («par en haut») or of trait 4057 before it.
bool SArbre::AAdverbeTrait4056Ou4057Voisin(bool apres, bool avant) {
  if (!DependantsTousParmiCodes(false, {244})) return false;
  SArbre* par = DonneDependantGauche(244);
  if (!par) par = DonneDependantDroite(244);
  if (!EstMotDuNoeud(par, 1461) || !par->mot || par->mot->DonneFin() != DonneDebut()) return false;
  if (apres) return TrouveMotSuivantDebutant([](Mot* m) { return m->EstCategorie(35) && m->ATrait(4056); }, true, 15);
  if (!avant) return false;
  return par->mot->ChercheMotAGauche([](Mot* m) { return m->EstCategorie(35) && m->ATrait(4057); }, true, 15);
}
