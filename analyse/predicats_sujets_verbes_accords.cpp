// Subject, verb and agreement checks: the number of a singular dependant of
// a verb, personal verb forms, participles, and the node tests the searches
// of the agreement rules take. The checks change only the context's
// weight; the two signals raise their detection. The parser's thread.
#include "analyse/predicats_sujets_verbes_accords.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/evaluation.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_participes_formes_verbales.h"

namespace {

bool EstNoeudEtre(SArbre* n) { return EstMotDuNoeud(n, MotFixeEtreV); }

}  // namespace

bool SArbre::ASujetGaucheLien100() {
  if (!EstVerbe()) return false;
  const int debut = mot ? mot->DonneDebut() : DonneDebut();
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& lien = liens[i];
    if (lien.relation == 295 && lien.dependant->DonneDebut() < debut) return (lien.indicateurs & kLienInterne) != 0;
  }
  return false;
}

bool SArbre::EstIntroduitParComme() {
  if (AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m); },
                               nullptr)) {
    bool fige = false, marque20 = false;
    SArbre* r89 = DonneDependantDroiteEtIndicateurs(89, &fige, &marque20);
    if (r89 && !fige && !marque20 && ACategorieDeMot(r89->DonneIntroducteur(), 154)) return true;
  }
  return EstMotDuNoeud(DonneDependantGauche(25), MotFixeCommeAdv);
}

bool SArbre::EstAvoirSuiviDeParticipe() {
  if (!TesteNoyauDroit([](SArbre* n) { return EstMotDuNoeud(n, MotFixeAvoir) && !n->mot->EstOrigineEntre1Et5(true); }))
    return false;
  if (TrouveMotSuivant(EstParticipeSansFormeVerbaleOuAdverbeAvant)) {
    SArbre* objet = DonneDependant(81);
    return !objet || ACategorieDeMot(objet, 108);
  }
  if (DonneDependantGauche(203) && !DonneDependant(26))
    return TrouveMotSuivant(EstAdverbeNegatifProbableDevantParticipe) != nullptr;
  return false;
}

bool SArbre::EstObjetLesDevantAvons(SArbre* v) {
  if (!v || !EstMotDuNoeud(v, MotFixeAvoir) || v->mot->EstOrigineEntre1Et5(false)) return false;
  if (v->DonnePersonne() != 1 || v->DonneNombreLex() != 2 || v->DonneTempsCompose() != 2 ||
      v->DonneTraitsVerbaux() != 1)
    return false;
  SArbre* objet = DonneDependantGauche(81);
  return objet && objet->EstImmediatementAvant(v, false) && objet->DonneCategorie() == 148 && objet->mot &&
         (objet->mot->EstDrapeauMorpho2() || objet->DonneNombreLex() == 2);
}

bool SArbre::EstInfinitifAttributAdjectival() {
  if (!EstVerbe() || DonneTraitsVerbaux() != 16 || DonneIntroducteur()) return false;
  if (ATraitSyntaxique(1)) return true;
  SArbre* attribut = DonneDependantDroite(50);
  return attribut && (EstCategorieDansGroupe(attribut->DonneCategorie(), 632) ||
                      EstCategorieDansGroupe(attribut->DonneCategorie(), 631));
}

void SArbre::SignaleModeVerbal(SArbre* o, bool lie) {
  if (DonneTraitsVerbaux() == 4) return;
  if (lie && o)
    SignaleDetection(TypeDetectionArbre("AccordVerbe_CondPresPersDuRef"), o, 0, nullptr, nullptr);
  else
    SignaleDetection(TypeDetectionArbre("AlerteFuturPeutEtreConditionnel"), nullptr, 0, nullptr, nullptr);
}

void SArbre::SignaleAccordCollectifPluriel(SArbre* m) {
  if (!m) return;
  m->MetsNombreSem(2);
  SignaleDetection(TypeDetectionArbre("AccordVerbeAvecCollectifPlurDeNSing_Pluriel"), m, 0, nullptr, nullptr);
}

bool ContexteAnalyse::EvalueNombreVerbeSingulier(SArbre* h, SArbre* d) {
  if (h->ATraitSyntaxique(4)) return false;
  if (d->DonneNombreLex() != 1) return true;
  SArbre* r53 = h->DonneDependantGauche(53);
  if (!h->ATraitSyntaxique(1) && (!r53 || !EstNoeudEtre(r53) || !h->ATrait(2681)) && !h->ATrait(2665) &&
      !h->ATrait(2666)) {
    if (h->DonneCategorie() == 208) return false;
    MultipliePoids(83);
    return true;
  }
  MultipliePoids(108);
  return true;
}

bool ContexteAnalyse::EvalueVerbePersonnel(SArbre* h, SArbre* d) {
  if (!VerifiePaireAvecVerbe(this, h, d)) return false;
  const std::uint8_t modes = h->DonneTraitsVerbaux();
  if (!EstModeVerbalPersonnel(h) && !(modes & (8 | 16)) && !ACategorieDeMot(h, 205)) return false;
  if (EstMotDuNoeud(h, MotFixePlaire) && h->DonneTempsCompose() == 8 && h->DonneNombreLex() == 1 &&
      (h->DonnePersonne() & 1))
    return false;
  if (h->ATraitSyntaxique(4) || (h->TesteNoyauDroit(EstNoeudEtre) && d->EstSansMarquesAppariees()) ||
      h->DonneDependantDroite(11) || h->DonneDependantDroite(275))
    return false;
  return !(EstMotDuNoeud(h, MotFixeConsiderer) && d->EstIntroduitParComme());
}

bool ContexteAnalyse::EvalueVerbeOuParticipePasse(SArbre* n, SArbre*, SArbre*) {
  if (ACategorieDeMot(n, 208)) return true;
  if (!n->EstVerbe()) return false;
  const std::uint8_t modes = n->DonneTraitsVerbaux();
  if ((modes & 8) && PropageTrait(this, 5, n)) return !n->mot->EstOrigineEntre1Et5(true);
  if (n->DonneCategorie() != 468) return false;
  if (modes == 2) return true;
  if (modes & 2) {
    MultipliePoids(108);
    return true;
  }
  return false;
}
