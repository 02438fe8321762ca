// The refusals of a number, year or identifier after a noun (relation 45):
// time nouns, measure and symbol nouns, a noun with other right dependants,
// and a noun and a number that make up the whole sentence.
#include "analyse/contexte_analyse.h"
#include "analyse/controles_numeraux_exclus.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_temps_dates_nombres.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"

namespace {

bool EstMotSurOuSur(SArbre* n) { return EstMotDuNoeud(n, MotFixeSurAdj237) || EstMotDuNoeud(n, MotFixeSurAdj236); }
bool EstParticipeOuVerbe(Mot* m, void*) { return EstParticipeOuVerbeProbable(m); }
bool EstLectureInfo1674(Mot* m, void*) { return EstInfoFlexion1674(m); }
bool EstLectureNom1711(Mot* m, void*) { return EstCategNom45EtInfoFlexion1711(m); }
bool EstNombre69(Mot* m) { return m->EstCategorie(69); }

bool AInfo1674(SArbre* n) { return n->AInfoFlexion(1674) || n->AAutreLectureMemeEtendue(EstLectureInfo1674, nullptr); }

// «midi», «minuit», «heure» (or trait 1416), «minute» or «min».
bool EstMotHoraire(SArbre* n) {
  return ArbreEstMotMidiOuMinuit(n) || ArbreEstMotHeureOuTrait1416(n) || n->EstMotMinuteOuMinN14();
}

// An adjective that may also be read «pour».
bool EstAdjectifAvecPour(SArbre* n) {
  return ACategorieDeMot(n, 51) &&
         n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(MotFixePourPrep); }, nullptr);
}

bool EstNombreDeQuatreChiffres(SArbre* d) { return ACategorieDeMot(d, 69) && d->mot->DonneChaine().Longueur() == 4; }

// The only right dependants of N are of relation r, linked by a fixed structure.
bool DependantsDroiteFigesDe(SArbre* n, std::uint16_t r) {
  bool fige = false, marque = false;
  return n->DonneDependantDroiteEtIndicateurs(r, &fige, &marque) && fige;
}

}  // namespace

bool EstPaireInfo1674Morpho4(SArbre* n, SArbre* d) {
  return AInfo1674(n) && AInfo1674(d) && d->mot && d->MotDrapeauMorpho4();
}

bool ContexteAnalyse::EstComplementNumeriqueDuNomRefuse(SArbre* n, SArbre* d) {
  const std::uint16_t k = d->DonneCategorie();
  // 1. A noun with a parenthesis takes only a year.
  if (n->DonneDependantDroite(56) && k != 100 && !EstNombreDeQuatreChiffres(d)) return true;
  // 2.-3. Time nouns already dated, hours, doubtful nouns.
  if (EstMotDuNoeud(n, MotFixeMois) || EstMotDuNoeud(n, MotFixeJour) || EstMotDuNoeud(n, MotFixeJournee)) {
    SArbre* c92 = n->DonneDependantDroite(92);
    if (c92 && c92->AInfoFlexion(1711)) return true;
  }
  if (n->ATrait(3612)) {
    SArbre* c40 = n->DonneDependantDroite(40);
    if (c40 && c40->AInfoFlexion(1711)) return true;
  }
  if (EstMotHoraire(n) || n->DonneDependant(135) || n->TesteNoyauDroit(EstMotSurOuSur) ||
      (ArbreEstLectureDouteuse(n) && n->AAutreLectureMemeEtendue(EstParticipeOuVerbe, nullptr) &&
       !ArbreEstFinOuAvantVirgule(this, d)))
    return true;
  // 4.-5.
  if (n->ATrait(1212) && n->mot && !n->mot->CommenceParMajuscule() && ACategorieDeMot(d, 69)) return true;
  if (n->ATrait(1119) && n->mot &&
      (n->mot->AAutreLectureDeCategorie(4) || (n->ATrait(1415) && n->mot->EstSymbole()) || n->ATrait(1114)))
    return true;
  // 6.-8. Pairs of the same kind, years after nouns that are no date, figures.
  const bool morpho4 = d->mot && d->MotDrapeauMorpho4();
  if (k == 70 && EstPaireInfo1674Morpho4(n, d)) return true;
  if (k == 100 && !n->AInfoFlexion(1711) && !n->EstMotAnOuAnnee() && !n->ATrait(3612) && !n->AInfoFlexion(1828) &&
      !n->AInfoFlexion(1862))
    return true;
  if (n->ChercheDansDependantsDroite(EstAdjectifAvecPour, false)) return true;
  if (k == 69) {
    if (morpho4 && AInfo1674(n)) return true;
    if (EstMotDuNoeud(n, MotFixeXN) && n->TrouveMotPrecedent(EstNombre69)) return true;
  }
  // 9.-11. The noun's other right dependants.
  if (ArbreEstTrait4094OuTrait1120(n) && n->DonneDependantDroite(92) &&
      n->DependantsDroiteTousParmiCodes(false, {92, 150}) && !DependantsDroiteFigesDe(n, 92))
    return true;
  // (The parenthesis of step 1 does not count as another dependant here.)
  SArbre* e = nullptr;
  if (!n->DependantsDroiteTousParmiCodes(false, {150, 56})) {
    if (n->DependantsDroiteTousParmiCodes(false, {92})) {
      if (!DependantsDroiteFigesDe(n, 92)) return true;
    } else if (n->DependantsDroiteTousParmiCodes(false, {40})) {
      if (!DependantsDroiteFigesDe(n, 40)) return true;
    } else {
      return true;
    }
  } else {
    e = n->DonneDependantDroite(150);
  }
  if (e) {
    if (EstMotDuNoeud(e, MotFixeEstAdj) || !e->EstSansDependantPropre(false)) return true;
    if (e->mot && e->mot->EstLocution() && e->ATrait(1103)) MultipliePoids(102);
  }
  // 12.-14.
  if ((!d->EstSansMarquesAppariees() && !ArbreEstInfoFlexion1711(n)) || n->DonneDependantGauche(317) ||
      ArbreEstCategNom45EtInfoFlexion1717SaufInfoFlexion1703(n))
    return true;
  for (NoMotFixe f : {MotFixeEstN, MotFixeCentN, MotFixeMilleN, MotFixeMil, MotFixeUne})
    if (EstMotDuNoeud(n, f)) return true;
  if (n->mot && n->mot->AAutreLectureDeCategorie(76)) return true;
  if (ACategorieDeMot(n, 68) &&
      ((n->FinitAvecSonMot(false) && n->AAutreLectureMemeEtendue(EstLectureNom1711, nullptr)) || n->ATrait(1218)))
    return true;
  // 15. A noun and a number alone in the sentence.
  if (CommenceLaPhrase(n) && d->TermineLaPhrase(this) && n->EstSansDependantPropre(false) &&
      d->EstSansDependantPropre(false) && !n->DonneDependantDroite(56) && !d->DonneDependantDroite(56) &&
      n->ATrait(1185) && (n->ATrait(1125) || n->ATrait(1186)))
    return !d->EstSuiviDUnMotAdmis(false);
  return false;
}
