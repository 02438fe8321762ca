#include "analyse/regles_predicats.h"

#include "analyse/contexte_analyse.h"
#include "analyse/sarbre.h"
#include "kdt/a_ecrire.h"
#include "mots/mot.h"

bool EstMotConjonctionOuSoit(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return c == 164 || c == 157 || c == 155;
}

bool EstNomPlurielIsole(Mot* m) {
  if (m->DonneCategorie() != 45 || m->DonneNombre() != 2) return false;
  bool autre = false;
  m->AppliqueAuxLecturesMemePosition(
      [](Mot* l) {
        const typCateg c = l->DonneCategorie();
        return c != 45 && c != 51;
      },
      [&autre](Mot*) { autre = true; });
  return !autre;
}

bool EstDeterminantTrait1066Genre1(Mot* m) {
  return m->DonneCategorie() == 53 && (m->ATrait(1066) || m->ATrait(1068)) && !(m->DonneDrapeauxMorpho() & 2) &&
         (m->DonneGenre() & 1);
}

bool EstPasDeterminantAvantAdjectif(Mot*) {
  VERBULE_A_ECRIRE(EstPasDeterminantAvantAdjectif);
  return false;
}

bool SArbre::EstDernierMembreEtParente() {
  VERBULE_A_ECRIRE(SArbre::EstDernierMembreEtParente);  // coordinations are not built yet
  return false;
}

bool SArbre::EstAdjectifAvecComplement() {
  if (!mot || mot->DonneCategorie() != 51 || !FinitAvecSonMot(true)) return false;
  if (!AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 35 && m->ATrait(1058); }, nullptr))
    return false;
  return TrouveMotSuivant([](Mot* m) {
    const typCateg c = m->DonneCategorie();
    return (c == 12 || c == 14 || c == 15 || c == 4) && m->EstLocution();
  });
}

bool ContexteAnalyse::PondereCoordinationDeterminee(SArbre* tete, SArbre*, int) {
  // The determiners of coordinated members are weighed with the coordination
  // nodes; any other node passes.
  if (!tete->EstCoordination()) return true;
  VERBULE_A_ECRIRE(ContexteAnalyse::PondereCoordinationDeterminee);
  return true;
}
