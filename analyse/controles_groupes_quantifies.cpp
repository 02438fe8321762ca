// The determiner side of noun groups: heads of determiners, quantities and
// introducers (relations 209, 244, 245, 249), the pause around an introducer,
// and node tests on determiners.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_relatives.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_adverbes_pronoms_ponctuation.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/predicats_mots_constructions.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "reglages/services_reglages.h"

namespace {

// Judges the determiner side of a noun group: which heads may carry a determiner, a quantity or an
// introducer, and what a missing pause costs. The ContexteAnalyse methods answer yes or no and may
// lower the shared weight on the way, whereas the SArbre methods and EstDeterminePluriel1068 are
// tests that leave it alone. EstTrait2011DansContexte feeds VerifieTeteRelation91, and the small
// word predicates serve as callbacks for the searches among neighbouring words and other readings.
bool EstDansOuAvec(Mot* m) { return m->EstMotFixe(MotFixeDans) || m->EstMotFixe(MotFixeAvecPrep); }
bool EstAdverbeNegatif(Mot* m) { return m->DonneCategorie() == 21; }
// An infinitive reading that is likely: more than 109 %, no trait 1226, not doubtful.
bool EstLectureVerbeMode16Probable(Mot* m, void*) {
  return EstVerbeOuAuxiliaireModeTempsBit16(m) && !EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(m);
}

}  // namespace

bool SArbre::EstTrait2011DansContexte() {
  if (!ATrait(2011)) return false;
  // Two separate contexts confirm the trait: a singular determiner of trait 1066 with «dans» or
  // «avec» to its left, or a quantity 249 with an adverb of category 21 to its left.
  SArbre* d = DonneDependantGauche(122);
  if (ArbreATrait1066EtNombre(d, 1) && d->mot && d->mot->TrouveMotAGauche(EstDansOuAvec, false, false)) return true;
  SArbre* q = DonneDependantGauche(249);
  return q && q->mot && q->mot->TrouveMotAGauche(EstAdverbeNegatif, false, false);
}

bool ContexteAnalyse::VerifieTeteRelation91(SArbre* tete, SArbre* dependant) {
  if (tete->DonneCategorie() == 743) return true;
  SArbre* d = tete->DonneDependantGauche(122);
  // Trait 2481 decides alone: this branch returns in every case, so the tests below on trait 2011,
  // «quelque» and category 51 concern only heads without it.
  if (tete->ATrait(2481)) {
    const std::uint8_t v = tete->DonneValeurTraitOctet(2481);
    // 128 is the neutral factor, as weight × 128 >> 7 changes nothing.
    if (v != 128) {
      if (tete->EstTrait2011DansContexte()) {
        MultipliePoids(108);
      } else {
        // The value is read as a whole percentage, then back on the scale of 128.
        const unsigned pourcent = 100u * v / 128u;
        // Both divisions drop the remainder, so the factor can come out lower than the stored
        // value: 96 gives 75 and then 96 again, but 100 gives 78 and then 99. The largest octet
        // still fits, 255 giving 199 and then 254.
        MultipliePoids(static_cast<std::uint8_t>(pourcent * 128u / 100u));
      }
    }
    return !ArbreEstMotFaconOuManiere(tete) || ArbreATrait1066EtNombre(d, 1);
  }
  if (tete->EstTrait2011DansContexte()) {
    MultipliePoids(108);
    return true;
  }
  if (ACategorieDeMot(tete, 45) && EstMotDuNoeud(d, MotFixeQuelqueDet) && dependant->EstEtreAvecSujet()) return true;
  return ACategorieDeMot(tete, 51) && EvalueAdjectifApresNom(tete, dependant, false, true);
}

bool ContexteAnalyse::VerifieTeteDeterminable(SArbre* tete, SArbre* dependant) {
  SArbre* r94 = tete->DonneDependantDroite(94);
  if (r94 && (r94->DonneCategorie() == 423 || r94->DonneCategorie() == 692)) MultipliePoids(96);
  if (ArbreATraitNominal1128(tete)) return false;
  if (!tete->ATrait(3776) && !tete->ATrait(4018)) return true;
  // A head of trait 3776 or 4018 accepts no other dependant than a word of category 6.
  return ACategorieDeMot(dependant, 6);
}

bool ContexteAnalyse::VerifieGroupeRelation244(SArbre* groupe) {
  if (ACategorieDeMot(groupe, 51) && !EstAdjectifDeTraitsQualifiants(this, groupe)) return false;
  if (groupe->DonneDependantDroite(25) || !groupe->EstSansMarquesAppariees() ||
      groupe->EstTrait3506OuMotEnTantQueTelOuMotCommeTel())
    return false;
  return !EstMotDuNoeud(groupe, 241) && !groupe->ATrait(1290);
}

bool ContexteAnalyse::PenaliseSelonPause(SArbre* tete, SArbre* introducteur) {
  const bool p = ArbreEstDebutOuApresVirgule(introducteur);
  const bool e = ArbreEstFinOuAvantVirgule(this, tete);
  // Outside category 136, each missing pause costs 108: with none on either side 128 falls to 91,
  // with one to 108, with both it stays. An introducer of category 136 lacking a pause pays a
  // single charge instead, 89 or 108, whichever side is open.
  if (introducteur->DonneCategorie() != 136 || (p && e)) {
    if (!p) MultipliePoids(108);
    if (!e) MultipliePoids(108);
  } else if (ACategorieDeMot(tete, 109) &&
             tete->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstCategorie(113); }, nullptr)) {
    MultipliePoids(89);
  } else {
    MultipliePoids(108);
  }
  return true;
}

bool ContexteAnalyse::EstComplementNuSansRegime(SArbre* complement) {
  if (complement->ATrait(2126)) return false;
  SArbre* e = complement->DonneDependantGauche(245);
  if (e && complement->AdmetRegimeCode(4138, e, true, 0, 2612)) return false;
  // A coordination is judged by its first simple member alone; if none is found the answer is
  // false.
  SArbre* lecture =
      complement->EstCoordination() ? static_cast<Coordonnant*>(complement)->DonnePremierMembreSimple() : complement;
  if (!lecture || !lecture->AAutreLectureMemeEtendue(EstLectureVerbeMode16Probable, nullptr)) return false;
  // True is kept for a complement with no dependants of its own. One that has some gets false, but
  // also loses a quarter of the weight, so this false is not without effect.
  if (complement->EstSansDependantPropre(false)) return true;
  MultipliePoids(96);
  return false;
}

bool ContexteAnalyse::VerifieNomCapitaliseDetermine(SArbre* nom) {
  if (!nom->DependantsTousParmiCodes(false, {122, 321})) return false;
  SArbre* d = nom->DonneDependantGauche(122);
  if (!d || !d->ATrait(1066) || !nom->mot || !nom->MotCommenceParMajuscule()) return false;
  if (!d->mot || !d->MotCommenceParMajuscule()) MultipliePoids(115);
  return !nom->DonneDependantDroite(56);
}

bool SArbre::EstDeterminantFormule() {
  SArbre* d = DonneDependantGauche(122);
  return d && d->ATrait(1072) && d->mot && d->mot->DonneAttribut442() == 1;
}

bool EstDeterminePluriel1068(SArbre* noeud, SArbre* autre) {
  SArbre* d = noeud->DonneDependantGauche(122);
  if (!d) return false;
  if (d->ATrait(1068)) return true;
  // A determiner of trait 1072 counts only with attribute 4 and a number of exactly 2. When the
  // region setting is 2, the other node must also carry accord flag 4, and a null node then gives
  // false.
  if (!d->ATrait(1072) || !d->mot || d->mot->DonneAttribut442() != 4 || d->DonneNombreLex() != 2) return false;
  const ContextePerso* contexte = noeud->mot ? noeud->mot->DonneContextePerso() : nullptr;
  if (DonneReglageRegion(contexte) != 2) return true;
  return autre && autre->mot && autre->MotDrapeauAccord4();
}

bool SArbre::EstNouveauDevantNom(SArbre* autre) {
  SArbre* l = DonneDependantGauche(151);
  // The three nodes must follow each other without a gap: autre, the dependant 151, then this
  // noun. The noun's number needs only bit 1, so 3 passes, while the dependant must be exactly 1
  // in gender and number.
  if (!l || !EstMotDuNoeud(l, 164) || !(DonneNombreLex() & 1) || !autre->EstImmediatementAvant(l, false)) return false;
  if (l->DonneGenreLex() != 1 || l->DonneNombreLex() != 1) return false;
  if (l->MotDrapeauMorpho2() || l->mot->DonneAttributOctet() != 0) return false;
  return l->EstImmediatementAvant(this, false) && mot && TesteGenreParDefaut(mot);
}
