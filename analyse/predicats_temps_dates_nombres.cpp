// Time, date and number predicates of a node: a month standing alone, a
// year after «en» or «depuis». Read-only node predicates; any parser's thread.
#include <string_view>

#include "analyse/coordination_outils.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"

namespace {
// A form of two or four digits.
bool EstNombreDe4Ou2Chiffres(const Mot* m) {
  const std::u16string_view f = m->DonneChaine().Vue();
  if (f.size() != 2 && f.size() != 4) return false;
  for (char16_t c : f)
    if (c < u'0' || c > u'9') return false;
  return true;
}
}  // namespace

bool ArbreEstMoisSansAutreDependant(SArbre* n) {
  static constexpr std::uint16_t k249[] = {249};
  return n && n->DonneCategorie() == 404 && EstMotDuNoeud(n, MotFixeMois) &&
         n->DependantsTousParmi(false, nullptr, nullptr, true, 1, k249);
}

bool SArbre::EstAnneeApresEnOuDepuis() {
  if (DonneCategorie() != 436 || !ACategorieDeMot(this, 69)) return false;
  SArbre* introducteur = nullptr;
  if (!DonneDependantExclusif(244, &introducteur, false) ||
      (!EstMotDuNoeud(introducteur, MotFixeEnPrep) && !EstMotDuNoeud(introducteur, MotFixeDepuis)))
    return false;
  return mot->EstCategorie(100) || EstNombreDe4Ou2Chiffres(mot);
}

bool SArbre::EstIciDevant626(SArbre* autre) {
  return DonneCategorie() == 403 && EstMotDuNoeud(this, MotFixeIci) && coord::CategGroupe(autre, 626);
}

bool SArbre::EstDepuisDevant626(SArbre* autre) {
  if (DonneCategorie() != 584 || !ATrait(3678) || !coord::CategGroupe(autre, 626)) return false;
  SArbre* introducteur = DonneDependantGauche(244);
  return EstMotDuNoeud(introducteur, MotFixeDepuis) || coord::MotCateg(introducteur, 8);
}

bool SArbre::EstExpressionDHeure() {
  return DonneCategorie() == 90 || ATrait(1114) || AInfoFlexion(1664) || AInfoFlexion(1828);
}

bool SArbre::EstExpressionDeDate() {
  return DonneCategorie() == 91 || (AInfoFlexion(1711) && EstInfoFlexion1711AvecDependantsAdmis()) ||
         (AInfoFlexion(1664) && DonneDependantDroite(110));
}

bool ArbreEstMotFinOuDebut(SArbre* n) { return EstMotDuNoeud(n, 957) || EstMotDuNoeud(n, 877); }
bool ArbreEstMotJour(SArbre* n) { return EstMotDuNoeud(n, 1016); }
bool ArbreEstMotMois(SArbre* n) { return EstMotDuNoeud(n, 1102); }
bool ArbreEstMotLundi(SArbre* n) { return EstMotDuNoeud(n, 1045); }
bool ArbreEstMotDimanche(SArbre* n) { return EstMotDuNoeud(n, 895); }
