// The verb side of a detached epithet (relations 152, 153 and the related
// element 95): whether the verbal head refuses the epithet, the participle
// head's own refusal, and the verbs that keep a detached complement out.
#include "analyse/controles_epithetes_detachees_verbe.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_complements_verbe.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_complements_verbe.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_pronoms_que.h"

// Decides when a verbal head must refuse a detached epithet. RefuseEpitheteDetachee runs ordered
// steps and stops at the first one that settles the answer, true meaning refusal; its step 8 goes
// through EstConfigurationRefusee, which calls back the context's EstVerbeSansEpitheteDetachee and
// AdmetEpitheteDetachee. That last one has the opposite polarity: true means the head accepts. A
// participle head goes through the shorter RefuseEpitheteDetacheeDeParticipe. The small tests
// taking a Mot and an ignored pointer are callbacks for AAutreLectureMemeEtendue, which fixes
// their signature.
bool EstCroireParticipe205(Mot* m, void*) { return m->EstMotFixe(MotFixeCroire) && m->EstCategorie(205); }

namespace {

bool EstNomProbableLecture(Mot* m, void*) { return EstNomProbable(m); }
bool EstAdverbeProbableLecture(Mot* m, void*) { return EstCategAdverbe35EtPourcentageSup77SaufLectureDouteuse(m); }
bool EstVerbeProbableLecture(Mot* m, void*) { return EstVerbeFiltreProbable(m); }
bool EstLectureQuelconque(Mot*, void*) { return true; }
bool EstPronom108Ou148(SArbre* n) { return ACategorieDeMot(n, 108) || ACategorieDeMot(n, 148); }

// Adapts VerifiePairesSpeciales to the callback shape of the dependant search. The trailing
// integer is ignored, so the 0 given by the caller has no effect.
bool EstPaireSpecialeAvecEpithete(ContexteAnalyse* c, SArbre* n, SArbre* x, std::int32_t) {
  return VerifiePairesSpeciales(c, n, x, true);
}

bool EstParticipeOuAdjectif(SArbre* n) { return ACategorieDeMot(n, 51) || ACategorieDeMot(n, 208); }

// Step 2: the adjective an epithet of category 351 carries (relation 50),
// directly or through its verbal complement of mode 16 (relation 81).
SArbre* AdjectifDuGroupe351(SArbre* e) {
  if (SArbre* x = e->DonneDependantDroite(50)) return x;
  // Tried only when there is no direct dependant 50. The mode is compared by equality, so a value
  // of 18, which also contains bit 16, does not qualify.
  SArbre* k = e->DonneDependantDroite(81);
  if (k && k->EstVerbe() && k->DonneTraitsVerbaux() == 16) return k->DonneDependantDroite(50);
  return nullptr;
}

// Step 8: one of the configurations in which the verb takes no detached
// epithet X.
bool EstConfigurationRefusee(ContexteAnalyse* c, SArbre* v, SArbre* x) {
  const bool sansMarques = x->EstSansMarquesAppariees();
  const bool independant = x->EstEnonceIndependant(c);
  if (x->DonneCategorie() == 366 && !EstGroupe366AvecDependant91(x)) return true;
  if (v->ChercheDansDependantsDroiteCtxAvecValeur(EstPaireSpecialeAvecEpithete, c, x, 0, false)) return true;
  if ((x->EstDernierProchainOuPasse() || EstMotDuNoeud(x, MotFixeSuivant)) && sansMarques &&
      x->DebuteAvecSonMot(false) && v->ChercheDansDependantsDroite(ArbreEstInfoFlexion1711, false))
    return true;
  if (sansMarques && c->EstVerbeSansEpitheteDetachee(v, x)) return true;
  if (!c->AdmetEpitheteDetachee(v, x)) return true;
  // Past this line an epithet that is not independent is known to carry no paired marks, so the
  // later tests on independant need not check the marks again.
  if (!independant && !sansMarques) return true;
  // «prendre» may be the verb itself or one of its right dependants; either is enough to refuse an
  // unmarked «responsable».
  if (EstMotDuNoeud(x, MotFixeResponsable) && sansMarques &&
      (EstMotDuNoeud(v, MotFixePrendre) ||
       v->ChercheDansDependantsDroite([](SArbre* n) { return EstMotDuNoeud(n, MotFixePrendre); }, false)))
    return true;
  if (v->TesteNoyauDroit(EstIncidentOuDePlus)) return true;
  if (v->TesteNoyauDroit([](SArbre* n) { return n && n->EstLaOuArticleDefini(); })) {
    // Refuses only when the epithet opens with its dependant 20: with both starting at position 12
    // it is refused, with the dependant starting elsewhere the tests go on.
    SArbre* g = x->DonneDependantGauche(20);
    if (g && g->DonneDebut() == x->DonneDebut()) return true;
  }
  if (v->EstLieAvecAutreLecture(x)) return true;
  // Compares the written form, because «suis» belongs to both «être» and «suivre». The string is
  // built once, at the first call that gets this far.
  static const kdt::ChaineN kSuis("suis");
  if (!independant && v->mot && v->mot->EstChaine(kSuis) && v->ACoocDrapeauPrincipal(2) && !v->ACoocDrapeau(2))
    return true;
  // The three verb alternatives share the conditions on the epithet that follow them: it must not
  // be independent, and categories 499 and 236 are exempt.
  if (((v->ATrait(2658) && v->ACoocDrapeauPrincipal(4) && !v->ACoocDrapeau(4)) || ArbreEstSerrerConjugueSansCooc(v) ||
       v->EstSuivreConjugueSingulierSaufCoocDrapeau()) &&
      !independant && x->DonneCategorie() != 499 && x->DonneCategorie() != 236)
    return true;
  // Bit 2 of the verbal traits is tested as a mask, but the number by equality, so a number value
  // of 3 does not match here.
  if (EstMotDuNoeud(v, MotFixeEntrer) && EstMotDuNoeud(x, MotFixeAutreAdj) && v->EstImmediatementAvant(x, false) &&
      v->DonneTempsCompose() == 1 && (v->DonneTraitsVerbaux() & 2) && v->DonnePersonne() == 2 &&
      v->DonneNombreLex() == 1)
    return true;
  if (v->ATrait(2153) && EstMotDuNoeud(x, MotFixeCher)) return true;
  // The same spelling twice in a row is refused, unless the epithet has a dependant 322.
  if (v->mot && x->mot && v->mot->DonneChaine() == x->mot->DonneChaine() && v->EstImmediatementAvant(x, false) &&
      !x->DonneDependant(322))
    return true;
  return v->EstGroupeCateg631EtGenreBit2EtProprieteEtAutres(x);
}

}  // namespace

bool EstEpitheteDetacheeParticipe(SArbre* n, std::uint16_t r) {
  return r == 152 && n->ATraitSyntaxique(21) && EstParticipeOuAdjectif(n) &&
         !n->AAutreLectureMemeEtendue(EstVerbeProbableLecture, nullptr);
}

// True keeps the complement out. The first block concerns only a complement that is not
// independent and has no right dependant of category 268; the tests on the head after it apply to
// every complement, including one that passed the block.
bool EstVerbeSansComplementDetache(ContexteAnalyse* c, SArbre* tete, SArbre* n) {
  // A participle or adjective that is no clause of its own must be set off
  // (or open the sentence) and read as no probable verb.
  if (!n->EstEnonceIndependantVariante(c) && !n->ChercheDansDependantsDroite(EstCategNoeud268, false)) {
    if (tete->EstCoordination() || !EstParticipeOuAdjectif(n)) return true;
    // The head must already hold such a participle on its left; without one, this complement is
    // kept out.
    if (!tete->ChercheDansDependantsGaucheAvecRelation(EstEpitheteDetacheeParticipe, true, false)) return true;
    if (!CommenceLaPhrase(n) && !n->ATraitSyntaxique(21)) return true;
    if (n->AAutreLectureMemeEtendue(EstVerbeProbableLecture, nullptr)) return true;
  }
  if (!EstVerbeSuiviDeComplement(tete) || tete->DonneDependantGauche(104) || tete->ATraitSyntaxique(4)) return true;
  // A head without a subject 295 is let through; one whose subject is «ça», «ceci» or «cela» is
  // not.
  SArbre* sujet = tete->DonneDependantGauche(295);
  return sujet && sujet->EstCategPronomDemonstratifCaOuMotCeciOuMotCela();
}

bool EstIncidentOuDePlus(SArbre* n) {
  if (!n) return false;
  if (n->DonneCategorie() == 286 && n->DonneDependantGauche(131)) return true;
  return EstMotDuNoeud(n, 328) || ArbreEstMotPlusAdvComparOuMoinsAdvCompar(n);
}

// The adverb is accepted before MotDrapeauMorpho2 is consulted. Both other readings need that flag
// unset, and category 53 also needs trait 1066, which category 148 does not.
bool SArbre::EstLaOuArticleDefini() {
  SArbre* n = this;
  if (EstAdverbeLa(n)) return true;
  return n->mot && (n->mot->EstCategorie(148) || (n->mot->EstCategorie(53) && n->ATrait(1066))) &&
         !n->MotDrapeauMorpho2();
}

// Flattened: the checks of this file make one frame.
[[gnu::flatten]] bool ContexteAnalyse::RefuseEpitheteDetachee(SArbre* v, SArbre* e, bool drapeau) {
  // 1.
  if (e->DonneCategorie() == 269 && ACategorieDeMot(e, 208)) return false;
  // From step 3 on, the tests look at x and no longer at e, so a group 351 is judged through the
  // adjective it carries. Step 2 returns when there is none, which keeps x non-null.
  SArbre* x = e;
  // 2.
  if (e->DonneCategorie() == 351) {
    if (!v->ATraitSyntaxique(1)) return true;
    x = AdjectifDuGroupe351(e);
    if (!x || !EstParticipeOuAdjectif(x)) return true;
  }
  // 3.
  if (x->DonneCategorie() == 696 && !(ACategorieDeMot(x, 208) && EstIsoleParPonctuation(x))) return true;
  // 4.
  if (ArbreEstLectureDouteuse(v) && v->mot && v->AAutreLectureMemeEtendue(EstNomProbableLecture, nullptr) &&
      x->DonneDebut() == v->mot->DonneFin() && !v->ACoocDrapeau(1))
    return true;
  // 5.
  if (x->EstFinSuiviDeNomDeTemps() || !VerifieAdjectifDetache(x, drapeau)) return true;
  // 6.
  if (EstMotDuNoeud(x, MotFixeDire) || EstMotDuNoeud(x, MotFixePossible) || x->DonneCategorie() == 74) return true;
  // 7.
  if ((x->DonneCategorie() == 51 || x->DonneCategorie() == 323) && !EstAdjectifDeTraitsQualifiants(this, x))
    return true;
  // 8.
  if (EstConfigurationRefusee(this, v, x)) return true;
  // 9.
  if (!v->ATrait(2658)) return false;
  // The epithet plays no part in this last step: a dependant 50 of category 129 that also reads as
  // a probable adverb is enough for the verb to refuse.
  SArbre* d50 = v->DonneDependantDroite(50);
  return ACategorieDeMot(d50, 129) && d50->AAutreLectureMemeEtendue(EstAdverbeProbableLecture, nullptr);
}

bool ContexteAnalyse::RefuseEpitheteDetacheeDeParticipe(SArbre* participe, SArbre* e) {
  if ((e->DonneCategorie() == 51 || e->DonneCategorie() == 323) && !EstAdjectifDeTraitsQualifiants(this, e))
    return true;
  if (!VerifieAdjectifDetache(e, false) || !RegleRelativeApposee(this, participe, e)) return true;
  if (participe->ATraitSyntaxique(4) || participe->ATraitSyntaxique(8)) return true;
  // An epithet with paired marks passes here; an unmarked one passes only when it is «seul».
  return e->EstSansMarquesAppariees() && !EstMotDuNoeud(e, MotFixeSeulAdj);
}

// Only the verbal modes are known: a head that is neither a verb nor a
// participle and has no verbal mode admits no detached epithet.
bool ContexteAnalyse::AdmetEpitheteDetachee(SArbre* v, SArbre*) {
  return v->EstVerbe() || v->DonneTraitsVerbaux() != 0 || ACategorieDeMot(v, 205) || ACategorieDeMot(v, 208);
}

// Here x is the verb and y the epithet, while the caller in step 8 names the epithet x. That
// caller asks only about epithets without paired marks.
bool ContexteAnalyse::EstVerbeSansEpitheteDetachee(SArbre* x, SArbre* y) {
  if (EstMotDuNoeud(y, MotFixeFaireV)) return true;
  if (EstMotDuNoeud(x, MotFixeVouloir) || EstMotDuNoeud(x, MotFixeVoir) || EstMotDuNoeud(x, MotFixeCroire)) return true;
  if ((EstMotDuNoeud(x, MotFixeAller) || EstMotDuNoeud(x, MotFixeAimer)) && !x->DonneDependantDroite(100) &&
      y->DonneCategorie() == 208)
    return true;
  if (ArbreEstMotPrendreOuRefaireOuFaireV(x) && EstMotDuNoeud(y, MotFixePartir)) return true;
  if (EstMotDuNoeud(x, MotFixeSentir) && x->ADependantSelon(EstPronom108Ou148, false)) return true;
  // «cru» is both the participle of «croire» and an adjective, so the participle is also looked
  // for among the other readings of the same extent.
  if (EstMotDuNoeud(x, MotFixeAvoir) &&
      (EstMotDuNoeud(y, MotFixeCroire) || y->AAutreLectureMemeEtendue(EstCroireParticipe205, nullptr)))
    return true;
  if (y->DonneDependantGauche(26) || y->EstCategAdjectif51EtDependantGauche25EtCategNoeudLieAdverbeNegatif21EtAutres())
    return true;
  // The test accepts any reading, so the question is merely whether another one of the same extent
  // exists. A word of origin 6 is refused as soon as one does.
  return y->mot && y->mot->EstOrigine6(false) && y->AAutreLectureMemeEtendue(EstLectureQuelconque, nullptr);
}
