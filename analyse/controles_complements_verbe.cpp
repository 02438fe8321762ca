// The checks of a preposition or adverb used alone after a verb (relation
// 66) and of a number after a noun (relation 45), with node tests of the
// verb-complement checks.
#include "analyse/controles_complements_verbe.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_nombres_avant_nom.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"

namespace {

bool EstVirgule(Mot* m) { return m->EstCategorie(184); }
bool ATrait2525(Mot* m, void*) { return m->ATrait(2525); }
bool EstPrepositionFrequente(Mot* m, void*) { return EstCategPreposition4EtPourcentageSup77SaufLectureDouteuse(m); }
bool EstAdverbeFrequent(Mot* m, void*) { return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m); }

// A reading that stands as a noun: a probable noun without trait 996, or one
// whose form does not suit its neighbour.
bool EstMotNominalSuivant(Mot* m) { return EstNomProbable(m) && (!m->ATrait(996) || !m->EstFormeCompatibleVoisine()); }

// An infinitive, or a clitic pronoun, «ne» or a negative adverb with trait
// 1042 that a word of the same kind follows.
bool EstInfinitifOuClitiqueSuivant(Mot* m) {
  if ((m->EstCategorie(151) || m->EstCategorie(206)) && (m->DonneModes() & 16)) return true;
  if (!m->EstCategorie(108) && !m->EstMotFixe(MotFixeNe) && !(m->EstCategorie(35) && m->ATrait(1042))) return false;
  return m->TrouveMotADroite(EstInfinitifOuClitiqueSuivant, false, false) != nullptr;
}

}  // namespace

bool ArbreEstSerrerConjugueSansCooc(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeSerrer) && (n->DonneTraitsVerbaux() & 1) && (n->DonneTempsCompose() & 8) &&
         n->DonneNombreLex() == 1 && (n->DonnePersonne() & 6) && !n->ACoocDrapeau(2);
}

bool ArbreEstNomTrait2529Plein(SArbre* n) {
  return (ACategorieDeMot(n, 45) || EstCategorieDansGroupe(n->DonneCategorie(), 631)) && !ArbreEstLectureDouteuse(n) &&
         n->ATraitValeur128(2529);
}

bool ContexteAnalyse::VerifieMotSeulApresVerbe(SArbre* a) {
  // 1.
  if (!a->TermineLaPhrase(this)) {
    if (a->TrouveMotSuivant(EstVirgule)) {
      MultipliePoids(115);
    } else {
      const bool adverbe = ACategorieDeMot(a, 35);
      if ((!adverbe || a->AAutreLectureMemeEtendue(EstPrepositionFrequente, nullptr)) &&
          a->TrouveMotSuivant(EstMotNominalSuivant))
        return false;
      if ((a->ATrait(2525) || (adverbe && a->AAutreLectureMemeEtendue(ATrait2525, nullptr))) &&
          a->TrouveMotSuivant(EstInfinitifOuClitiqueSuivant))
        return false;
      MultipliePoids(102);
      if (a->DonneDependantDroite(170)) MultipliePoids(102);
    }
  }
  // 2.
  if (ACategorieDeMot(a, 35) || a->AAutreLectureMemeEtendue(EstAdverbeFrequent, nullptr)) MultipliePoids(89);
  return true;
}

void ContexteAnalyse::PenaliseNombreApresNom(SArbre* n, SArbre* x) {
  // 1. A year after a date noun; a figure after it.
  if (n->AInfoFlexion(1711)) {
    if (x->EstCategAnnee()) return;
    if (x->DonneCategorie() == 69 && x->mot && EstFormeNumerique(x->mot)) DivisePoidsParDeux();
  }
  // 2. A feminine «une».
  if (EstMotDuNoeud(x, MotFixeUnNumCard) && x->DonneGenreLex() == 2) MultipliePoids(51);
  // 3. The noun the number would rather go with.
  Mot* y = x->TrouveMotSuivant(EstCategNom45SaufFormeCompatibleVoisine);
  const std::uint16_t k = x->DonneCategorie();
  const bool traits = n->ATrait1182Ou4094Ou1120();
  if (!y || y->EstMotFixe(MotFixeVersion) || y->EstMotFixe(MotFixeEdition) || k == 89 || k == 84 ||
      (traits && k == 69)) {
    if (k == 71) MultipliePoids(traits ? 115 : 89);
  } else {
    DivisePoidsParDeux();
  }
}
