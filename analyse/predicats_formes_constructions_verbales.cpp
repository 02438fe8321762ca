// The verb-form and verb-construction predicates of a verbal node: «être»,
// «avoir», «suivre», «serrer»… in a given mode, tense, person and number,
// infinitives that may stand alone, and subjects placed after the verb.
// Read-only node predicates; any parser's thread.
#include "analyse/predicats_formes_constructions_verbales.h"
#include "analyse/controles.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"

namespace {

// The subject's head word starts no earlier than the end of the head word of `x`.
bool EstApres(SArbre* sujet, SArbre* x) { return coord::DebutMot(sujet) >= coord::FinMot(x); }

// S's word carries agreement flag 4, or S morphological flag 4.
bool SujetJoint(SArbre* s) { return (s->mot && s->MotDrapeauAccord4()) || s->MotADrapeauMorpho4(false); }

// The node itself, else its dependant 52, else its dependant 53, when it is «avoir».
SArbre* DonneAvoirDuGroupe(SArbre* n) {
  if (!n) return nullptr;
  if (EstMotDuNoeud(n, MotFixeAvoir)) return n;
  // A dependant 52 ends the search even when it is not «avoir»; 53 is tried only if there is no
  // 52.
  if (SArbre* a = n->DonneDependant(52)) return EstMotDuNoeud(a, MotFixeAvoir) ? a : nullptr;
  SArbre* a = n->DonneDependant(53);
  return EstMotDuNoeud(a, MotFixeAvoir) ? a : nullptr;
}

// Every right dependant (321 and 322 skipped) has one of the codes; `premier`
// gets the first of the first code.
template <std::size_t N>
bool DroiteParmi(SArbre* n, const std::uint16_t (&codes)[N], SArbre** premier) {
  // The array's own size gives the count, so a list and its length cannot disagree.
  return n->DependantsDroiteTousParmi(false, premier, nullptr, true, static_cast<int>(N), codes);
}

}  // namespace

bool ArbreEstVerbeFiltre(SArbre* n) { return n && n->mot && n->mot->EstCategorie151Ou206Filtre(); }

// Mode, tense and person are tested by bit, so a form with several values passes if bit 1 is among
// them, but the number must be exactly 1. Person 5 (1 and 4) is accepted, number 3 is not.
bool ArbreEstSuivreConjugueSingulier(SArbre* n) {
  return ArbreEstVerbeFiltre(n) && EstMotDuNoeud(n, MotFixeSuivre) && (n->DonneTraitsVerbaux() & 1) &&
         (n->DonneTempsCompose() & 1) && (n->DonnePersonne() & 1) && n->DonneNombreLex() == 1;
}

bool SArbre::EstSuivreConjugueSingulierSaufCoocDrapeau() {
  return ArbreEstSuivreConjugueSingulier(this) && !ACoocDrapeau(2);
}

bool SArbre::EstSerrerPasseSimpleSingulier() {
  const std::uint8_t personne = DonnePersonne();
  // The person is compared exactly, so 6, where bits 2 and 4 are both set, is refused.
  return EstMotDuNoeud(this, MotFixeSerrer) && DonneTraitsVerbaux() == 1 && DonneTempsCompose() == 8 &&
         DonneNombreLex() == 1 && (personne == 2 || personne == 4);
}

bool ArbreEstSerrerPasseSimpleSingulierSansCooc2(SArbre* n) {
  return n && n->EstSerrerPasseSimpleSingulier() && !n->ACoocDrapeau(2);
}

bool SArbre::EstEtreModes2Temps1Personne4Singulier() {
  return EstMotDuNoeud(this, MotFixeEtreV) && DonneTraitsVerbaux() == 2 && DonneTempsCompose() == 1 &&
         DonneNombreLex() == 1 && DonnePersonne() == 4;
}

bool ArbreEstMotEtreVEtTraitsVerbauxEgal2EtConditionEgal1EtAutres(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeEtreV) && n->DonneTraitsVerbaux() == 2 && n->DonneTempsCompose() == 1 &&
         (n->DonneNombreLex() == 1 || n->DonnePersonne() == 4);
}

bool SArbre::EstPersonneEgal4EtNombreEgal1EtConditionEgal1EtTraitsVerbauxEgal1() {
  return DonnePersonne() == 4 && DonneNombreLex() == 1 && DonneTempsCompose() == 1 && DonneTraitsVerbaux() == 1;
}

bool SArbre::EstPersonne2Ou4SingulierTemps1Modes1() {
  // The mask 6 is 2 | 4 and one of the two bits is enough: persons 2, 4, 6 and 7 pass, 1 does not.
  return (DonnePersonne() & 6) && DonneNombreLex() == 1 && DonneTempsCompose() == 1 && DonneTraitsVerbaux() == 1;
}

bool ArbreEstAvoirPremierePersonneSingulier(SArbre* n) {
  SArbre* a = DonneAvoirDuGroupe(n);
  // The mode is not tested, so tense 1 of another mode passes as well.
  return a && a->DonnePersonne() == 1 && a->DonneNombreLex() == 1 && a->DonneTempsCompose() == 1;
}

bool SArbre::EstVoirModes8Personne1PlurielSansSujet() {
  return EstMotDuNoeud(this, MotFixeVoir) && ArbreEstVerbeFiltre(this) && (DonneTraitsVerbaux() & 8) &&
         DonnePersonne() == 1 && DonneNombreLex() == 2 && !DonneDependant(295);
}

bool ArbreEstCategVerbeEtTrait2658(SArbre* n) { return ACategorieDeMot(n, 151) && n->mot->ATrait(2658); }
bool ArbreEstMotAvoir(SArbre* n) { return EstMotDuNoeud(n, MotFixeAvoir); }
bool ArbreEstMotAvoirSaufOrigine1A5(SArbre* n) {
  return EstMotDuNoeud(n, MotFixeAvoir) && !n->mot->EstOrigineEntre1Et5(true);
}
bool ArbreEstMotDurer(SArbre* n) { return EstMotDuNoeud(n, MotFixeDurer); }
bool SArbre::EstMotEtreSemblerOuParaitre() {
  return EstMotDuNoeud(this, MotFixeEtreV) || EstMotDuNoeud(this, MotFixeSembler) ||
         EstMotDuNoeud(this, MotFixeParaitre);
}
bool ArbreEstMotPrendreOuRefaireOuFaireV(SArbre* n) {
  return EstMotDuNoeud(n, MotFixePrendre) || EstMotDuNoeud(n, MotFixeRefaire) || EstMotDuNoeud(n, MotFixeFaireV);
}

// n must not be null. The text test comes first and accepts without looking at the dependants; the
// space after «mieux» limits it to a reading whose text goes on beyond that word.
bool ArbreEstMotValoirEtVerbeEtDependant57EtAutres(SArbre* n) {
  // Heuristic of ours: the locution «valoir mieux» in its inverted order has no «il» («Mieux vaut partir»).
  if (n->EstVerbe() && n->mot) {
    const std::u16string_view t = n->mot->DonneTexte().Vue();
    if (t.starts_with(u"mieux ") || t.starts_with(u"Mieux ")) return true;
  }
  if (!EstMotDuNoeud(n, MotFixeValoir) || !n->EstVerbe() ||
      !EstMotDuNoeud(n->DonneDependant(57), MotFixeMieuxAdvCompar))
    return false;
  if (n->DonneTraitsVerbaux() == 4) return true;
  // Outside mode 4 the conjugated verb is consulted. It needs mode bit 1 and one of the tense bits
  // 1, 2 and 4 covered by the mask 7; tense 8 gives 8 & 7 = 0 and is refused.
  SArbre* c = DonneNoeudVerbeConjugue(n);
  return c && (c->DonneTraitsVerbaux() & 1) && (c->DonneTempsCompose() & 7);
}

bool SArbre::EstVerbeTrait14OuDependantTrait11() {
  if (!EstVerbe()) return false;
  if (ATraitSyntaxique(14)) return true;
  if (!ATraitSyntaxique(11)) return false;
  // Trait 11 on the node is not enough: a dependant found down the left side must have it too.
  // Trait 14 has already been accepted without this search.
  return ChercheDependantGaucheRecursif([](SArbre* d) { return d->ATraitSyntaxique(11); }) != nullptr;
}

bool SArbre::EstInfinitifNonIntroduit() {
  return EstVerbe() && DonneTraitsVerbaux() == 16 && DonneCategorie() != 427 && EstVerbeTrait14OuDependantTrait11();
}

bool ArbreEstConditionEtCoocDrapeauEtCondition(SArbre* n) {
  return EstModeVerbalPersonnel(n) && n->ACoocDrapeau(1) && n->EstVerbeTrait14OuDependantTrait11();
}

bool SArbre::EstInfinitifAvecDependant71Categ41() {
  SArbre* d = DonneDependantGauche(71);
  return EstVerbe() && DonneTraitsVerbaux() == 16 && d && d->DonneCategorie() == 41;
}

bool SArbre::EstEtreAvecCeInverse() {
  if (!EstVerbe() || !EstMotDuNoeud(this, MotFixeEtreV)) return false;
  SArbre* s = DonneDependant(295);
  // The null test must come before EstApres, which reads the subject's word. The order is measured
  // against this node's own word, and the verb must also open its own group.
  return s && EstApres(s, this) && EstTemps2OuTroisiemeSingulierTemps8() && (DonnePersonne() & 4) &&
         (DonneNombreLex() & 1) && SujetJoint(s) && ACategorieDeMot(s, 122) && DebuteAvecSonMot(true);
}

bool SArbre::EstEtreAvecCeInverseEtRestriction() {
  if (!EstVerbe() || !EstMotDuNoeud(this, MotFixeEtreV)) return false;
  SArbre* s = DonneDependant(295);
  SArbre* c = DonneNoeudVerbeConjugue(this);
  // Here the subject is placed after the conjugated verb, while the tense is still read on the
  // node itself. Since a left dependant 203 is required, the node is not asked to begin with its
  // own word as in EstEtreAvecCeInverse.
  return ACategorieDeMot(s, 122) && c && EstApres(s, c) && EstTemps2OuTroisiemeSingulierTemps8() && SujetJoint(s) &&
         DonneDependantGauche(203) && DonneDependantDroite(268);
}

bool SArbre::EstVerbeAvecPronomInverse() {
  if (!EstVerbe()) return false;
  SArbre* s = DonneDependant(295);
  if (!s || !s->mot || !EstCategoriePronom(s->mot->DonneCategorie())) return false;
  SArbre* c = DonneNoeudVerbeConjugue(this);
  // Tense and order are both read on the conjugated verb, which may be another node than this one.
  // For the subject only the word's agreement flag counts; the morphological flag that SujetJoint
  // also takes is not enough.
  if (!c || !c->EstTemps2OuTroisiemeSingulierTemps8() || !EstApres(s, c) || !s->MotDrapeauAccord4()) return false;
  static constexpr std::uint16_t kGauche[] = {52, 295};
  SArbre* auxiliaire = nullptr;
  // The left side may hold an auxiliary 52 and a subject 295, but the 52 must really be there.
  // Without it the verb has to begin its group.
  const bool gauche = DependantsGaucheTousParmi(false, &auxiliaire, nullptr, true, 2, kGauche) && auxiliaire;
  if (!gauche && !DebuteAvecSonMot(true)) return false;
  SArbre* d = nullptr;
  if (EstMotDuNoeud(this, MotFixeEtreV)) {
    static constexpr std::uint16_t k50[] = {50, 295};
    static constexpr std::uint16_t k60[] = {60, 295};
    static constexpr std::uint16_t k58[] = {58, 295};
    // The wanted code stands first in each list because that is the one handed back through d.
    // Testing d as well is necessary: a verb whose only right dependant is the subject 295
    // satisfies the list and yet has no complement.
    if (DroiteParmi(this, k50, &d) && d &&
        (EstCategorieDansGroupe(d->DonneCategorie(), 631) || d->DonneCategorie() == 510))
      return true;
    if (DroiteParmi(this, k60, &d) && d) return true;
    return DroiteParmi(this, k58, &d) && d;
  }
  if (EstMotDuNoeud(this, MotFixeDevoirV) || EstMotDuNoeud(this, MotFixePouvoir)) {
    static constexpr std::uint16_t k81[] = {81, 295};
    // With «devoir» and «pouvoir» the dependant 81 must itself be verbal; verbs other than these
    // two and «être» end at the final false.
    return DroiteParmi(this, k81, &d) && d && d->EstVerbe();
  }
  return false;
}

bool SArbre::EstAvoirComposeAvecPronomInverse() {
  if (!EstVerbe() || !EstFormeComposee()) return false;
  SArbre* c = DonneNoeudVerbeConjugue(this);
  SArbre* s = DonneDependant(295);
  if (!EstMotDuNoeud(c, MotFixeAvoir) || !s || !EstApres(s, c) || s->DonneCategorie() != 113) return false;
  if (!c->EstTemps2OuTroisiemeSingulierTemps8() || !SujetJoint(s)) return false;
  // The node may have five links at most, and a descendant that passes the «pas» test refuses it.
  return TrouveRelationsParmi({148, 149, 108, 150, 146}) && nbLiens <= 5 &&
         !ADescendantSelon(ArbreEstPasCondition, true);
}

bool SArbre::EstAvecSujetInverse() {
  // The four narrow constructions are tried first, and what follows is a more general case resting
  // on the auxiliary. Unlike EstTemps2OuTroisiemeSingulierTemps8, it demands person exactly 4 for
  // both pairs of mode and tense, and it does not look at the number.
  if (EstEtreAvecCeInverse() || EstEtreAvecCeInverseEtRestriction() || EstVerbeAvecPronomInverse() ||
      EstAvoirComposeAvecPronomInverse())
    return true;
  SArbre* a = DonneAuxiliaire();
  SArbre* s = DonneDependant(295);
  if (!a || !s) return false;
  const std::uint8_t modes = a->DonneTraitsVerbaux();
  const std::uint8_t temps = a->DonneTempsCompose();
  return (((modes & 2) && (temps & 2)) || ((modes & 1) && (temps & 8))) && a->DonnePersonne() == 4 &&
         ACategorieDeMot(s, 113) && EstApres(s, a) && s->MotDrapeauAccord4();
}

bool SArbre::EstTemps2OuTroisiemeSingulierTemps8() {
  const std::uint8_t temps = DonneTempsCompose();
  const std::uint8_t modes = DonneTraitsVerbaux();
  // Tense and mode go in pairs. Tense bit 2 counts only with mode bit 2, whatever the person and
  // number; tense bit 8 counts only with mode bit 1, and then only for person 4 in the singular.
  // Tense 8, mode 1, person 4 and number 1 give true; with number 3 the same form gives false.
  if ((temps & 2) && (modes & 2)) return true;
  return (temps & 8) && (modes & 1) && DonnePersonne() == 4 && DonneNombreLex() == 1;
}

// ---- «avoir» of form 26, «sembler» with «il», «pouvoir être», infinitives with «vous» ----

bool ArbreEstMotAvoirEtProprieteEgal26EtAutres(SArbre* n) {
  SArbre* a = DonneAvoirDuGroupe(n);
  return a && a->mot && a->mot->DonneCodeFormeVerbale() == 26;
}

bool SArbre::EstMotSemblerEtDependantGauche295EtIlMasculinSingulier() {
  return EstMotDuNoeud(this, MotFixeSembler) && ArbreEstIlMasculinSingulier(DonneDependantGauche(295));
}

bool SArbre::EstPouvoirSuiviDeEtre() {
  if (!EstMotDuNoeud(this, MotFixePouvoir) || !mot->TrouveMotADroite(EstAuxiliaireEtreDrapeau4, false, true))
    return false;
  if (DonneNombreLex() == 1 && DonnePersonne() == 4 && DonneTempsCompose() == 1 && DonneTraitsVerbaux() == 1)
    return true;
  // When the node's own values do not match, the agreement values of its word get a second chance.
  // The four must match together within one set; the two sets are not mixed.
  return mot->DonneNombreAccord() == 1 && mot->DonnePersonnesAccord() == 4 && mot->DonneTempsAccord() == 1 &&
         mot->DonneModesAccord() == 1;
}

bool SArbre::EstInfinitifAvecVous() {
  if (!EstVerbe() || DonneTraitsVerbaux() != 16 || DonneAuxiliaire() || DonneIntroducteur() ||
      !EstVerbePremierGroupe(mot) || !ADependantSelon(ArbreEstMotVousPronPers457OuVsPronPers458, true))
    return false;
  SArbre* ne = DonneDependantGauche(203);
  if (!ne) return true;
  SArbre* d26 = DonneDependantGauche(26);
  // A dependant 26 must begin before «ne» ends. If «ne» ends at 10, a 26 starting at 10 or later
  // refuses the node and one starting at 7 does not; without a 26 the node is accepted.
  return !(d26 && d26->DonneDebut() >= ne->DonneFin());
}

bool SArbre::EstInfinitifSuiviDeVous() {
  // «vous» is sought to the right in the text, not among the dependants as in
  // EstInfinitifAvecVous. «aller» is named apart because, despite its ending, it is not a verb of
  // the first group.
  return DonneTraitsVerbaux() == 16 && mot && (EstVerbePremierGroupe(mot) || mot->EstMotFixe(MotFixeAller)) &&
         mot->TrouveMotADroite(EstMotVousPronPers457OuVsPronPers458, false, true);
}

bool SArbre::EstInfinitifPremierGroupeAvecParticipe208() {
  // The two readings must differ in origin: this word has to be of origin 1 to 5, while the
  // competing participle of the same extent must be outside that range.
  return EstVerbe() && DonneTraitsVerbaux() == 16 && EstVerbePremierGroupe(mot) && mot->EstOrigineEntre1Et5(false) &&
         AAutreLectureMemeEtendue([](Mot* m, void*) { return EstCategParticipePasse208SaufOrigine1A5(m); }, nullptr);
}

bool ArbreEstCategorie41OuInfinitifAdmis(SArbre* n) {
  if (!n) return false;
  if (n->DonneCategorie() == 41 || n->DonneCategorie() == 375) return true;
  auto admis = [](SArbre* x) {
    return x->EstVerbe() && (x->EstInfinitifNonIntroduit() || ArbreEstConditionEtCoocDrapeauEtCondition(x));
  };
  if (admis(n)) return true;
  if (!n->EstCoordination()) return false;
  // The cast is valid only because EstCoordination has been checked. The coordination is judged by
  // its first simple member alone, and premier != n avoids testing again the node that has just
  // been refused.
  auto* k = static_cast<Coordonnant*>(n);
  if (k->NbMembres != 2 || k->DonneNoeudPorteur()->DonneCategorie() != 333) return false;
  SArbre* premier = k->DonnePremierMembreSimple();
  return premier && premier != n && admis(premier);
}

bool ArbreEstVerbeAvecSujetApresPosition(SArbre* n, int position) {
  // The position is inclusive. The verb is measured at its word but the subject at the start of
  // its whole group, so a subject group that begins before the position is refused even if its
  // head word comes later.
  if (!n || !n->mot || n->mot->DonneDebut() < position) return false;
  if (!ArbreEstVerbeFiltre(n) && !(ACategorieDeMot(n, 205) && n->DonneDependantGauche(52))) return false;
  SArbre* sujet = n->DonneDependant(295);
  return sujet && sujet->DonneDebut() >= position;
}

bool SArbre::AdmetTroisiemePersonneNombreInverse() {
  if (TrouveMotSuivant(EstMotNousNsOnVousVsOuIl) || ((DonneTraitsVerbaux() & 8) && DonneNombreLex() == 2)) return true;
  if (!(DonnePersonne() & 4)) return false;
  if (DonneNombreLex() == 2) return true;
  SArbre* c = DonneNoeudVerbeConjugue(this);
  // With no conjugated verb, or one outside the filter, the other number cannot be checked and is
  // admitted.
  if (!c || !ArbreEstVerbeFiltre(c)) return true;
  const std::uint8_t n = c->DonneNombreLex();
  // The verb is asked whether it can take the opposite number in person 4, with its tense and mode
  // unchanged: number 1 asks for 2, and 2 asks for 1. Number 3 has no opposite and is passed as 0.
  return c->EstAccordableEn(c->DonneTempsCompose(), c->DonneTraitsVerbaux(), 4, n == 1 ? 2 : n == 2 ? 1 : 0, 0);
}

bool SArbre::EstEtreOuVivrePassif(SArbre* o, bool verifieAutre, bool avecSujet) {
  if (!EstVerbe() || !(EstMotDuNoeud(this, MotFixeEtreV) || EstMotDuNoeud(this, MotFixeVivreV))) return false;
  if (!(DonneTraitsVerbaux() & 2) || DonneTempsCompose() != 1 || !(DonnePersonne() & 4)) return false;
  // avecSujet lengthens the permitted list of left dependants by the subject 295.
  if (avecSujet ? !DependantsGaucheTousParmiCodes(true, {295, 104}) : !DependantsGaucheTousParmiCodes(true, {104}))
    return false;
  if (!verifieAutre) return true;
  // o is read only when verifieAutre is set; a null node or one without a word then gives false.
  return o && o->mot && !o->mot->EstCategorie(113) && !o->mot->EstCategorie(122);
}

bool SArbre::EstEtreAvecSujetCeEtTraits2637() {
  if (!EstMotDuNoeud(this, MotFixeEtreV)) return false;
  SArbre* s = DonneDependantGauche(295);
  if (!s || !s->mot || !(s->mot->EstCategorie(122) || s->mot->EstMotFixe(MotFixeCela))) return false;
  SArbre* c = DonneDependantDroite(100);
  if (c && c->mot && c->mot->DonneCodeLexieVerbe() == 1 && c->ATrait(2637) && c->ATrait(2662) && c->ATrait(2663))
    return true;
  // A missing or unsuitable dependant 100 is not yet a refusal: the following word can still
  // supply the three traits.
  return TrouveMotSuivant(EstCategVerbeEtTraits2662Et2637Et2663) != nullptr;
}
