// The complement tests of adjectives and the place and time complements that
// other attachment checks share.
#include "analyse/contexte_analyse.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_mots_fixes.h"

bool ContexteAnalyse::EstComplementDeLieuSimple(SArbre* complement) {
  if (ACategorieDeMot(complement, 35) && complement->AInfoFlexion(1677)) return true;
  if (complement->DonneCategorie() == 390 &&
      (complement->AInfoFlexion(1677) || (complement->AInfoFlexion(1511) && !complement->AInfoFlexion(1862))))
    return true;
  std::uint8_t pays = 0;
  return complement->EstComplementDeLieuPrepositionnel(true, false) ||
         EvalueComplementPrepositionnel(complement, true, false, &pays, false);
}

bool ContexteAnalyse::EstComplementDeTempsOuLieu(SArbre* complement) {
  std::uint8_t pays = 0;
  if (EvalueComplementPrepositionnel(complement, false, true, &pays, false)) return true;
  if (ACategorieDeMot(complement, 35) && (complement->AInfoFlexion(1862) || complement->ATrait(1017))) return true;
  if (!EstCategorieDansGroupe(complement->DonneCategorie(), 636)) return false;
  if (complement->ATrait(1114)) return true;
  SArbre* introducteur = complement->DonneIntroducteur();
  return EstMotDuNoeud(introducteur, 1440) || EstMotDuNoeud(introducteur, 1444) ||
         (introducteur &&
          introducteur->AAutreLectureMemeEtendue(
              [](Mot* m, void*) { return EstMotPendantNEtNombreEgal1OuMotPendantAdjEtGenreEgal1EtNombreEgal1(m); },
              nullptr)) ||
         (introducteur && introducteur->mot &&
          EstMotPendantNEtNombreEgal1OuMotPendantAdjEtGenreEgal1EtNombreEgal1(introducteur->mot));
}
