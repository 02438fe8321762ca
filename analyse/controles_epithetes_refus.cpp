// Refusal tests of the epithet relations: an adjective that needs its
// complement and an adverb on an adjective (a true answer refuses), the
// modifier of trait 993, 1056 or 1033, and the noun whose epithet also reads
// as a noun.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_jonctions_propositions.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_noms.h"

namespace {

constexpr NoMotFixe kTel = 241;
constexpr NoMotFixe kComme = 313;
constexpr NoMotFixe kPromettre = 1780;

// The adjective test shared by the incomplete-adjective refusals: an
// adjective (not a participle) of trait 1003, one of trait 1002 or 3836, or one
// whose required complement is missing.
bool EstAdjectifIncomplet(ContexteAnalyse* c, SArbre* a) {
  if (!ACategorieDeMot(a, 51)) return false;
  return (!ACategorieDeMot(a, 208) && a->ATrait(1003)) || ArbreEstTrait1002OuTrait3836(a) ||
         !EstAdjectifDeTraitsQualifiants(c, a);
}

// «promettre» read as a masculine form, or trait 1290.
bool EstPromettreOuTrait1290(SArbre* n) {
  return (EstMotDuNoeud(n, kPromettre) && n->DonneGenreLex() == 1) || n->ATrait(1290);
}

}  // namespace

bool ArbreEstCategVirgule(SArbre* n) { return ACategorieDeMot(n, 184); }

bool SArbre::EstModifieurTrait993Ou1056Ou1033() {
  const bool dependants = DependantsTousParmiCodes(false, {170}) || DonneCategorie() == 322;
  return dependants && (ATrait(993) || ATrait(1056) || ATrait(1033));
}

bool ContexteAnalyse::RefuseAdjectifIncomplet(SArbre*, SArbre* adjectif) {
  return EstMotDuNoeud(adjectif, kTel) || EstAdjectifIncomplet(this, adjectif);
}

bool ContexteAnalyse::RefuseAdverbeDAdjectif(SArbre* adjectif, SArbre* adverbe) {
  // 1.
  if (EstAdjectifIncomplet(this, adjectif)) return true;
  // 2.
  if (adverbe->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotCher(m); }, nullptr) ||
      adjectif->ATrait(1003) || adverbe->ATrait(991) || adverbe->DonneDependantDroite(6) ||
      !adverbe->EstSansMarquesAppariees() || !adjectif->FinitAvecSonMot(false) ||
      EstProprieteEtCondition(this, adjectif, adverbe, false) ||
      adverbe->ChercheDansDependantsDroite(ArbreEstCategNom45, false))
    return true;
  // 3.
  return EstMotDuNoeud(adverbe, kComme) && EstPromettreOuTrait1290(adjectif);
}

bool SArbre::EstNomAvecEpitheteNominalisable(SArbre* adjectif) {
  return ATrait(1183) &&
         adjectif->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategNom45EtTrait1185(m); }, nullptr) &&
         !EstImmediatementAvant(adjectif, false);
}
