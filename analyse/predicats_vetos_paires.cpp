// Weighted pair checks beside the attachment vetoes: an adjective after a
// noun at a boundary, the relative after «ce», the dislocations of relation
// 142 and the complex determiners. They change only the context's weight
// byte or the weight of the whole candidate tree; the parser's thread.
#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_vetos_paires.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_ponctuation_limites.h"

namespace {

bool DansGroupe(SArbre* n, std::uint16_t groupe) { return n && EstCategorieDansGroupe(n->DonneCategorie(), groupe); }

// The first kind among 3, 6 and 1 under which the node has the code.
bool ACoocDeGenre361(SArbre* n, std::uint16_t code) {
  for (std::uint16_t genre : {3, 6, 1})
    if (n->DonneCoocsSelon(genre, code, 1)) return true;
  return false;
}

}  // namespace

bool SArbre::EstCategNoeud404EtAutreLecturePredicatEtConditionSaufCondition(SArbre* autre) {
  return DonneCategorie() == 404 && !ATrait(372) &&
         AAutreLectureMemeEtendue([](Mot* m, void*) { return EstAdjectifSansTrait1004Ni1226(m); }, nullptr) &&
         autre && autre->DonneCoocsSelon(9, 2212, 1);
}

bool ContexteAnalyse::EvalueAdjectifApresNom(SArbre* a, SArbre* n, bool apresFrontiere, bool propager) {
  // 1.
  if ((n->DonneCategorie() == 468 && a->ATrait(2481)) || (n->DonneCategorie() == 423 && a->ATrait(2532))) return false;
  // 2.
  const bool trait974 = a->ATrait(974);
  if (!trait974 && !(a->ATrait(3589) && n->IntroducteurEstMot(MotFixePourPrep) && a->DonneGenreLex() != 2 &&
                     !ACategorieDeMot(n, 151)))
    return false;
  // 3. The halving stays even when the check refuses later.
  if (a->DonneGenreLex() == 2) DivisePoidsParDeux();
  // 4.
  if (!n->TermineLaPhrase(this) && !n->TrouveMotSuivant(EstCategVirgule)) return false;
  // 5.
  if (CommenceLaPhrase(a) || (apresFrontiere && a->TrouveMotPrecedent(EstMotFrontiereEtendue))) return true;
  // 6.
  return propager && PropageTrait(this, 72, a);
}

bool ContexteAnalyse::PondereCeRelatif(SArbre* a, SArbre* b) {
  if (!EstMotDuNoeud(a, MotFixeCePronDem1392) || a->DonneCategorie() != 397) return false;
  SArbre* r = a->DonneDependantDroite(271);
  if (!r || r->DonneCategorie() < 488 || r->DonneCategorie() > 492) return false;
  if (a->mot->DonneFin() != r->DonneDebut() || !a->DependantsGaucheTousParmiCodes(true, {245})) return false;
  if (!ACoocDeGenre361(b, 2482)) return false;
  // 1.
  if (!ACoocDeGenre361(b, 2539)) {
    MultipliePoids(12);
    return false;
  }
  // 2-3.
  if (!b->ATrait(2339) && !b->ATrait(2334) && !b->ATrait(2335)) return false;
  const std::uint8_t modes = r->DonneTraitsVerbaux();
  if (b->ATrait(2335) && (modes & 2) && (modes & 1)) return false;
  if (!b->ATrait(2339)) return false;
  // 4.
  if (modes == 2) {
    DivisePoidsParDeux();
  } else if (modes == 1 &&
             !r->EstAccordableEn(r->DonneTempsCompose(), 2, r->DonnePersonne(), r->DonneNombreLex(), 0)) {
    MultipliePoids(115);
  }
  return false;
}

bool ContexteAnalyse::EvalueQueXPourDisloquee(Maman* relation, SArbre* a, SArbre* b, bool ponderer) {
  // 1.
  if (a->DonneCategorie() != 462) return b && EvalueDislocationHorsQue(relation, a, b);
  // 2.
  SArbre* p = b ? b->DonneDependant(50) : nullptr;
  if (!p) return false;
  // 3.
  if (!ACategorieDeMot(p, 126) && !ACategorieDeMot(p, 125) && !ACategorieDeMot(p, 116)) {
    if (!DansGroupe(p, 631) && !DansGroupe(p, 632)) return false;
    if (ponderer && relation)
      MultipliePoidsArbre(a, relation, 70, "Le Poids de cet arbre vient d’être baissé de 70% car QueXPourDisloquee");
  }
  // 4.
  if (!relation || !relation->mere) return false;
  SArbre* sujet = TrouveSujet(relation->mere);
  return sujet && sujet->EstMotCelaOuCaPronDemOuCePronDem1393();
}

bool ContexteAnalyse::EvalueDislocationHorsQue(Maman* relation, SArbre* a, SArbre* b) {
  // 1.
  if (a->mot && b->DonneDebut() >= a->mot->DonneFin()) {
    if (ACategorieDeMot(b, 120) && b->DonneDependantGauche(257)) return true;
    if (EstMotDuNoeud(b, MotFixeVoilaV) && b->DonneDependantDroite(81)) return true;
    SArbre* sujet = b->DonneDependantGauche(295);
    if (DansGroupe(a, 632) && !a->ATraitSyntaxique(20) && sujet && sujet->DonneCategorie() == 122) {
      if (b->ATraitSyntaxique(1)) return false;
      SArbre* r100 = b->DonneDependantDroite(100);
      if (EstMotDuNoeud(b, MotFixeEtreV) && r100 && r100->DebuteAvecSonMot(false)) return false;
    }
  }
  // 2. An infinitive the analyser built, at the root of its parent link.
  if (a->DonneCategorie() == 513 && b->EstVerbe() && b->DonneTraitsVerbaux() == 16 && relation && relation->mere &&
      relation->mere->relation == 0 && b->mot && b->mot->EstOrigineEntre1Et5(true))
    return false;
  // 3. Departure: under a coordination of clauses the element set forward is
  // taken up in the member that holds it («Mon frère, il est grand, mais il
  // est jeune»): the coordination node has no subject of its own.
  if (Coordonnant* k = coord::EnCoordination(b))
    if (SArbre* membre = k->TrouveUnMembre(
            [](SArbre* x, void* d) {
              const auto* y = static_cast<SArbre*>(d);
              return x->DonneDebut() <= y->DonneDebut() && y->DonneFin() <= x->DonneFin();
            },
            a))
      b = membre;
  for (int i = 0; i < b->nbLiens; ++i) {
    const LienArbre& lien = b->liens[i];
    if (lien.dependant == a || EstRelationIncidente(lien.relation)) continue;
    if (EstRepriseAdmise(lien.dependant, a, lien.relation)) return true;
  }
  return false;
}

bool SArbre::EstQuantiteAvecDeterminantAccorde(SArbre* o, SArbre** sortie, bool groupe582, bool corriger) {
  // 1.
  if (!EstSansMarquesAppariees()) return false;
  // 2.
  if (SArbre* d = DonneDependant(122)) {
    const bool dans582 = groupe582 && EstCategorieDansGroupe(d->DonneCategorie(), 582);
    if (!ACategorieDeMot(d, 53) && !dans582) return false;
    if (o && EstMotDuNoeud(o, MotFixeTotalN) && !dans582) return false;
    if (o && o->ATrait(2104) && !o->DonneDependantGauche(151)) {
      SArbre* od = o->DonneDependant(122);
      if (od && od->ATrait(1066)) return false;
    }
    const bool collectif = o && (ArbreEstTrait1166OuFraction(o) || o->ATrait(1195));
    if (d->DonneNombreLex() != 2 && !collectif && !ArbreEstTrait1072Espace(d) && !dans582) return false;
    if (corriger && !EstCoordination()) ImposeAccordDeterminant(d, true, collectif);
  } else if (DonneNombreLex() != 2) {
    // 3.
    return false;
  }
  // 4.
  if (sortie) *sortie = this;
  return true;
}

bool ContexteAnalyse::EvalueDeterminantComplexe(SArbre* a, SArbre* b) {
  if (!a || !b) return false;
  if (ACategorieDeMot(a, 54)) {
    if (b->ATrait(1066)) return true;
    if (b->ATrait(1072) || b->ATrait(1068)) {
      MultipliePoids(96);
      return true;
    }
  }
  // Departure: a quantity determiner of category 55 before a plural possessive
  // or demonstrative one («peu de ses élèves», «beaucoup de mes amis»), which
  // our rule 3036 builds.
  if (ACategorieDeMot(a, 55)) return b->DonneNombreLex() == 2 && (b->ATrait(1072) || b->ATrait(1068));
  if (!ACategorieDeMot(a, 57) && !ACategorieDeMot(a, 56)) return false;
  if (b->DonneNombreLex() != 2 && !ACategorieDeMot(a, 56)) return false;
  return b->ATrait(1072) || b->ATrait(1068) || b->ATrait(1066) || b->ATrait(1067);
}
