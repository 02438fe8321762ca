// The complement tests of adjectives and the place and time complements that
// other attachment checks share.
#include "analyse/controles_complements_adjectif.h"

#include "analyse/contexte_analyse.h"
#include "analyse/groupes_quantifies.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/preverifications_services.h"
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

bool EstPretAvecGroupeEnDe(SArbre* adjectif, SArbre* complement) {
  return EstMotDuNoeud(adjectif, MotFixePret) && ACategorieDeMot(complement->DonneIntroducteur(), 6) &&
         (ACategorieDeMot(complement, 45) || ACategorieDeMot(complement, 68) || ACategorieDeMot(complement, 109));
}

namespace {
// Heuristic of ours: an adverb in «-ment» after an adjective and before «et»
// or «ou» stays in the first member of the coordination («disponible
// immédiatement et prêt à partir»); the weight is halved below as for any
// complement of an adjective.
bool EstAdverbeEnMentAvantCoordination(SArbre* complement) {
  return ACategorieDeMot(complement, 35) && complement->EstSansDependantPropre(false) &&
         complement->mot->FormeCanoniqueTermineParMent() &&
         complement->TrouveMotSuivant([](Mot* m) { return m->EstCategorie(157, false) || m->EstCategorie(164, false); });
}
}  // namespace

// Heuristic of ours: an adjective set apart with its complement, between
// commas or the sentence's bounds, or right after a subordinating
// conjunction («La théorie, séduisante en apparence, fut abandonnée», «Bien
// qu'intéressante dans son principe, …»), is what that complement describes,
// whatever its preposition: no verb or noun stands within the detached group
// to take it.
bool ContexteAnalyse::EstAdjectifDetacheAvecSonComplement(SArbre* adjectif, SArbre* complement) {
  if (!complement->TermineLaPhrase(this) && !ArbreEstMotSuivantCategVirgule(complement)) return false;
  return ArbreEstDebutOuApresVirgule(adjectif) ||
         adjectif->TrouveMotPrecedent([](Mot* m) { return m->DonneCategorie() == 170 || m->DonneCategorie() == 174; });
}

bool ContexteAnalyse::VerifieComplementDAdjectif(SArbre* adjectif, SArbre* complement, bool option) {
  if (adjectif->DonneDependantDroite(91) || !complement->EstSansMarquesAppariees()) return false;
  const std::uint16_t categorie = complement->DonneCategorie();
  if ((categorie == 390 || categorie == 436) && VerifieConstructionComplement(adjectif, complement, false, false) &&
      !(adjectif->DonneDependant(89) && !adjectif->DonneDependant(90)))
    return false;
  // «à l'œil nu».
  if (adjectif->ATrait(2559) && EstMotDuNoeud(complement, 278) && complement->EstSansDependantPropre(false)) return true;
  if (categorie == 337) {
    if (!complement->EstSubordonneeQueTrait1363()) return false;
  } else if (EstCategorieDansGroupe(categorie, 636) || categorie == 35 || categorie == 327 || categorie == 390) {
    if (categorie == 35 && (complement->DonneDependantDroite(6) || AAutreLectureDuMot(complement, 1447))) return false;
    SArbre* introducteur = complement->DonneIntroducteur();
    // «âgé dans …», «… en terme de».
    if (EstMotDuNoeud(introducteur, 1439) && EstMotDuNoeud(adjectif, 26)) return complement->ATrait(1419);
    if (EstPretAvecGroupeEnDe(adjectif, complement)) return false;
    if (EstMotDuNoeud(complement, 1314) && EstMotDuNoeud(introducteur, 1445) &&
        complement->DependantsTousParmiCodes(false, {92, 244}) && adjectif->FinitAvecSonMot(true)) {
      SArbre* premier = complement->DonnePremierDependantDroite();
      if (!premier || premier->DonneCategorie() == 404) return true;
    }
    if (!EstComplementDeLieuSimple(complement) && !EstComplementDeTempsOuLieu(complement) &&
        !(EstMotDuNoeud(introducteur, 1433) && adjectif->ATrait(2543)) &&
        !EstAdverbeEnMentAvantCoordination(complement) && !EstAdjectifDetacheAvecSonComplement(adjectif, complement))
      return false;
  } else if (!EstCategorieDansGroupe(categorie, 626) || categorie == 513 ||
             !AnalyseGroupeQuantifieSimple(this, complement, true, false) ||
             adjectif->EstMotPendantAdjEtGenreEgal1EtNombreEgal1()) {
    return false;
  }
  if (adjectif->ATrait(2560) || !option) return true;
  if (CommenceLaPhrase(adjectif) && complement->TermineLaPhrase(this) &&
      !adjectif->AAutreLectureMemeEtendue([](Mot*, void*) { return true; }, nullptr) &&
      adjectif->DependantsTousParmiCodes(true, {25}) &&
      !adjectif->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotBienvenu(m); }, nullptr)) {
    MultipliePoids(108);
    return true;
  }
  if (complement->mot && complement->mot->EstOrigineEntre1Et5(false)) return false;
  // Heuristic of ours: an adverb in «-ment» closing the adjective before «et», «ou» belongs to that member
  // («disponible immédiatement et prêt à se déplacer»): lowered, not halved.
  if (EstAdverbeEnMentAvantCoordination(complement))
    MultipliePoids(108);
  else
    DivisePoidsParDeux();
  return true;
}
