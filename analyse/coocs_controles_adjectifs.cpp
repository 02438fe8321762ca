// An adjective or participle after its verb: the readings that refuse it
// (a capital word after a proper noun, «possible» after «le plus», «faire
// partir», an hour or a whole quantity that takes the adjective, a clitic
// noun it agrees with), and the weights of the doubtful ones.
#include "analyse/controles_epithetes_detachees_verbe.h"
#include "analyse/controles_epithetes_refus.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_que.h"

namespace {

bool ArbreEstNomPropreOuMajuscule(SArbre* n) { return ACategorieDeMot(n, 68) || n->DoitPrendreMajuscule(false); }

bool EstTrait3954OuAvantApresDans(Mot* m) {
  return EstTrait3954(m) || m->EstMotFixe(MotFixeAvantPrep1432) || m->EstMotFixe(MotFixeApresPrep) || EstMotDans(m);
}

bool PartagentNombreEtGenre(SArbre* a, SArbre* b) {
  return (a->DonneNombreLex() & b->DonneNombreLex()) && (a->DonneGenreLex() & b->DonneGenreLex());
}

bool FinitOuCommence(SArbre* avant, SArbre* apres) { return avant && avant->DonneFin() == apres->DonneDebut(); }

bool MotFinitOuCommenceMot(SArbre* avant, SArbre* apres) {
  return avant && avant->mot && apres->mot && avant->mot->DonneFin() == apres->mot->DonneDebut();
}

}  // namespace

bool ContexteAnalyse::RefuseAdjectifApresVerbe(SArbre* h, SArbre* d) {
  SArbre* noyau = h->DonneNoyauDroit();
  // 1-2. What ends the verb group, and a degree adverb on the adjective.
  if (d->ATraitSyntaxique(20) || EstIncidentOuDePlus(noyau)) return true;
  if (d->DonneDependantGauche(20)) {
    if (EstMotDuNoeud(noyau, MotFixeLaAdv)) {
      if (noyau->mot->EstOrigineEntre1Et5(false)) return true;
      MultipliePoids(102);
    } else if (ACategorieDeMot(noyau, 148) && !noyau->MotDrapeauMorpho4()) {
      DivisePoidsParDeux();
    }
  }
  // 3-5.
  if (d->DoitPrendreMajuscule(false) && d->EstSansDependantPropre(false) && ArbreEstNomPropreOuMajuscule(noyau))
    return true;
  if (EstMotDuNoeud(d, MotFixePossible) && ADeterminantAdverbeComparatif(noyau)) return true;
  if (EstMotDuNoeud(d, MotFixePartir) && EstMotDuNoeud(h, MotFixeFaireV)) return true;
  // 6. An hour or a whole quantity after the verb takes the adjective.
  if (d->ATrait(2033) && h->ChercheDansDependantsDroite(ArbreEstMotHeureOuTrait1416, false)) return true;
  if (EstMotDuNoeud(d, MotFixeEntier) &&
      h->ChercheDansDependantsDroite(ArbreEstPronomIndefini133OuDeterminantIndefiniOuTout, false))
    return true;
  // 7. «trouver juste avant …».
  if (EstMotDuNoeud(d, MotFixeJusteAdj) && EstMotDuNoeud(h, MotFixeTrouver) && d->DebuteAvecSonMot(false) &&
      d->TrouveMotSuivant(EstTrait3954OuAvantApresDans))
    DivisePoidsParDeux();
  // 8. «croire … permis» with a clitic object, the participle right after its modifier.
  if (EstMotDuNoeud(h, MotFixeCroire) && EstMotDuNoeud(d, MotFixePermettre) &&
      ACategorieDeMot(h->DonneDependantGauche(81), 108)) {
    SArbre* x = d->DonneDependantGauche(32);
    if (!x) x = h->DonneDependantDroite(312);
    if (!x) x = h->DonneDependantDroite(311);
    if (MotFinitOuCommenceMot(x, d)) return true;
  }
  // 9. Under a head of trait 1277, a noun of relation 292 right before the
  // adjective and agreeing with it takes it.
  if (!h->ATrait(1277)) return false;
  SArbre* q = h->DonneDependantDroite(292);
  if (!FinitOuCommence(q, d)) {
    q = d->DonneDependantGauche(292);
    if (!q || !q->mot || !d->mot || q->DonneFin() != d->mot->DonneDebut()) return false;
  }
  return ACategorieDeMot(q, 45) && PartagentNombreEtGenre(q, d);
}

bool ContexteAnalyse::PondereAdjectifApresVerbe(SArbre* h, SArbre* d) {
  // 1-3.
  if (rattachementFige) MultipliePoids(102);
  if (d->EstAdjectifAvecComplement()) MultipliePoids(96);
  if (EstMotDuNoeud(d, MotFixeTelAdj) && d->DonneNombreLex() == 1 && d->DonneGenreLex() == 1 &&
      d->EstSansDependantPropre(false) && d->TrouveMotSuivant(EstCategPronomRelatifQue))
    MultipliePoids(76);
  // 4. «n'est pas content» with «pas» on the adjective: the verb takes it.
  if (d->EstCategAdjectif51EtDependantGauche25EtCategNoeudLieAdverbeNegatif21EtAutres() &&
      !h->DonneDependantDroite(26)) {
    if (h->DonneDependant(203)) return false;
    MultipliePoids(76);
  }
  // 5. «il a été …» with a participle.
  if (EstMotDuNoeud(h, MotFixeEtreV) && h->EstFormeComposee()) {
    SArbre* s = h->DonneDependantGauche(295);
    if (ACategorieDeMot(s, 113) && s->DonnePersonne() == 4 && s->DonneNombreLex() == 1 && s->DonneGenreLex() == 1 &&
        (ACategorieDeMot(d, 208) || (d->mot && d->mot->AAutreLectureDeCategorie(205))))
      MultipliePoids(89);
  }
  // 6-7.
  if (h->AMultimotSansNegation(d)) MultipliePoids(108);
  SArbre* q = h->DonneDependantDroite(292);
  if (q && PartagentNombreEtGenre(q, d) && FinitOuCommence(q, d) && q->FinitAvecSonMot(false)) {
    SArbre* t = q->DonneDependantGauche(122);
    if (!t || PartagentNombreEtGenre(t, d)) MultipliePoids(108);
  }
  return true;
}
