// Checks of verbs and clauses: the resumed subject, the vocative before its
// subject, the weights after «quoique», proportional «plus» and the
// co-occurrence marks, and the incise a speech verb announces.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_complements.h"
#include "analyse/controles_incidents.h"
#include "analyse/controles_verbes_propositions.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

constexpr NoMotFixe kQuoique = 481;
constexpr NoMotFixe kDire = 1643;
constexpr NoMotFixe kPenser = 1754;
constexpr NoMotFixe kEn = 447;
constexpr NoMotFixe kPlus = 262;
constexpr NoMotFixe kAvoir = 1569;
constexpr NoMotFixe kAinsi = 287;

// Kinds are bit positions in the first entry of marquesCoocs, not masks: genre 3 tests the value
// 8, genre 6 the value 64.
bool MarqueCooc(const ContexteAnalyse* c, unsigned genre) { return (c->marquesCoocs[0] >> genre) & 1u; }

// A reading right after the node is one of the fixed words.
template <NoMotFixe... F>
bool SuiviDe(SArbre* x) {
  // The fold accepts any one of the listed words, so SuiviDe<1415, 1416> holds as soon as either
  // is read.
  return x->TrouveMotSuivant([](Mot* m) { return (m->EstMotFixe(F) || ...); }) != nullptr;
}

}  // namespace

// The steps are ordered and the first that applies decides. An existing 295 dependant of x, left
// before right, settles the answer through its agreement with y, and nothing below is then
// consulted.
bool VerifieSujetRepris(ContexteAnalyse* c, SArbre* x, SArbre* y, bool applique) {
  // 1.
  if (SArbre* s = x->DonneDependantGauche(295)) return c->DonneAccordPersonne(s, y, applique, false);
  if (SArbre* s = x->DonneDependantDroite(295)) return c->DonneAccordPersonne(s, y, applique, false);
  const std::uint8_t modes = x->DonneTraitsVerbaux();
  // 2.
  if (modes & 8) return c->EstPronomAccordeAImperatif(x, y, applique);
  // 3.
  if (ACategorieDeMot(x, 205)) return true;
  // 4.
  if (modes == 16 || modes == 32) {
    // The mood is compared by equality here but by bit in step 2. A mask of 24 has already gone to
    // the imperative check, and 48 skips this block and reaches step 5.
    if (modes == 16 && x->mot && TesteLexieVerbale(x->mot) && x->EstDebutOuApresSeparateur(true) &&
        y->DonneCategorie() == 109 && y->mot &&
        (y->mot->AAutreLectureDeCategorie(108) || y->mot->AAutreLectureDeCategorie(149)) &&
        y->EstSansMarquesAppariees() && x->EstImmediatementAvant(y, false)) {
      if (applique) c->DivisePoidsParDeux();
      return true;
    }
    if (applique) c->MultipliePoids(108);
    return true;
  }
  // 5.
  if (ACategorieDeMot(y, 112)) {
    // Here the result of PropageTrait does not affect the answer, and the call does not depend on
    // applique; the weight change in the other branch does.
    PropageTrait(c, 87, x);
  } else if (applique) {
    c->DivisePoidsParDeux();
  }
  return (x->DonnePersonne() & 4) && (y->DonnePersonne() & 4);
}

// Person is compared as a whole mask, so an ambiguous value such as 3 (1 and 2 together) takes the
// last branch. That branch returns at once, while persons 1 and 2 can still fall through to step 4
// and the imperative check.
bool VerifieApostropheEtSujet(ContexteAnalyse* c, SArbre* x, SArbre* y, bool applique) {
  const std::uint8_t p = y->DonnePersonne(), n = y->DonneNombreLex();
  // 1.
  if (p == 1) {
    // For a singular first person other than the nous words, word 1409 alone decides. With nous,
    // or with another number, the test fails and control goes on to words 1411 to 1413.
    if (n == 1 && !ArbreEstMotNousMemeOuNsMeme(y)) return SuiviDe<1409>(x);
    if (SuiviDe<1411, 1412, 1413>(x)) return true;
  } else if (p == 2) {
    // 2.
    if (n == 1 && SuiviDe<1414>(x)) return true;
  } else {
    // 3.
    const std::uint8_t modes = x->DonneTraitsVerbaux();
    // The order matters: trait 6 is propagated only once trait 74 has been accepted, and neither
    // is tried for moods 16 and 32.
    return modes != 32 && modes != 16 && PropageTrait(c, 74, x) && PropageTrait(c, 6, x);
  }
  // 4.
  if (ArbreEstMotVousPronPers1404OuVsPronPers1406(y) && SuiviDe<1415, 1416>(x)) return true;
  return c->EstPronomAccordeAImperatif(x, y, applique);
}

// The result is true on every path, so this rule never rejects a link and acts only through the
// weight. The guard needs a 295 dependant on y and none outside 81, 85 and 295.
bool ContexteAnalyse::PenaliseQuoiqueDireOuPenser(SArbre* x, SArbre* y) {
  if (!EstMotDuNoeud(x, kQuoique) || !(EstMotDuNoeud(y, kDire) || EstMotDuNoeud(y, kPenser)) ||
      !y->DependantsTousParmiCodes(false, {81, 85, 295}) ||
      !(y->DonneDependantGauche(295) || y->DonneDependantDroite(295)))
    return true;
  SArbre* p = y->DonneDependantGauche(81);
  if (!p) p = y->DonneDependantDroite(81);
  SArbre* q = y->DonneDependantGauche(85);
  if (!q) q = y->DonneDependantDroite(85);
  // With neither complement the weight is halved outright. With only 81 it is halved for «en»,
  // with only 85 for «en» or the listed categories. With both present it stays unchanged.
  if (p && !q) {
    if (EstMotDuNoeud(p, kEn)) DivisePoidsParDeux();
  } else if (!p && !q) {
    DivisePoidsParDeux();
  } else if (!p && q) {
    if ((q->mot && q->mot->EstCategorie108Ou146A150()) || EstMotDuNoeud(q, kEn)) DivisePoidsParDeux();
  }
  return true;
}

bool ContexteAnalyse::PenalisePlusProportionnel(SArbre* x, SArbre* y) {
  SArbre* gauche = x->DonneNoyauGauche();
  if (EstMotDuNoeud(y, kPlus) && gauche && gauche->ATrait(1299)) MultipliePoids(102);
  return true;
}

// The penalties accumulate: «avoir» together with mark 3 applies the factor 51 twice, and mark 6
// adds 89 on top. There is no trial mode, so each call may change the weight.
bool PenaliseSelonMarquesCooc176(ContexteAnalyse* c, SArbre* x, SArbre*) {
  if (EstMotDuNoeud(x, kAvoir)) c->MultipliePoids(51);
  if (MarqueCooc(c, 3)) c->MultipliePoids(51);
  if (MarqueCooc(c, 6)) c->MultipliePoids(89);
  return true;
}

bool PenaliseSelonMarquesCooc178(ContexteAnalyse* c, SArbre*, SArbre*, bool applique) {
  if (!applique) return true;
  if (MarqueCooc(c, 4)) c->MultipliePoids(89);
  if (MarqueCooc(c, 6)) c->MultipliePoids(102);
  return true;
}

// False has two causes: mark 9 is set, or x lacks one of the two traits or an 81 dependant. It
// therefore does not prove that the mark is present.
bool ContexteAnalyse::EstSansMarqueCooc9(SArbre* x) {
  if (x->ATrait(1280) && x->ATrait(1289) && (x->DonneDependantGauche(81) || x->DonneDependantDroite(81)))
    return !MarqueCooc(this, 9);
  return false;
}

// The return value and sortie must be read separately. The «ainsi» and 62 routes succeed with
// sortie null, while a rejected 51 dependant leaves it set although the result is false.
bool EstIncisePrevue(ContexteAnalyse*, SArbre* x, SArbre*& sortie) {
  sortie = nullptr;
  // 1.
  bool f = false;
  if (!x->DonneCoocsSelon(9, 2616, 0) && !x->DonneCoocsSelon(9, 2536, 0)) {
    if (!x->DonneCoocsSelon(9, 2612, 0)) return false;
    // f records that only cooccurrence 2612 was found. It does not block the routes without a 51
    // dependant, but it rejects the node when there is one.
    f = true;
  }
  // 2.
  if (!x->DependantsTousParmiCodes(false, {81, 51, 62, 64})) return false;
  SArbre* p = x->DonneDependantGauche(81);
  if (!p) p = x->DonneDependantDroite(81);
  if (!p || !(p->DonneCategorie() == 510 || p->DonneCategorie() == 68 ||
              p->EstCategPronomDemonstratifCaOuMotCeciOuMotCela() || p->DonneCategorie() == 148))
    return false;
  // 3.
  sortie = x->DonneDependantDroite(51);
  if (!sortie) {
    if (EstMotDuNoeud(x->DonneDependantDroite(64), kAinsi)) return true;
    SArbre* r62 = x->DonneDependantDroite(62);
    if (r62 && r62->EstCategorieDeLIntroducteur(154) && ACategorieDeMot(r62, 119)) return true;
    // 4.
    return false;
  }
  if (f) return false;
  return sortie->DonneCategorie() == 510 || sortie->DonneCategorie() == 404;
}

// ---- Node tests of the verb and clause rules --------------------------------------------------

bool SArbre::EstAinsiEntreAuxiliaireEtParticipe(SArbre* y) {
  if (y->DonneCategorie() != 468 || !ATrait(1352) || !ATraitSyntaxique(1) || !ATraitSyntaxique(3) || !mot) return false;
  SArbre* ainsi = DonneDependant(64);
  SArbre* aux = DonneAuxiliaire();
  // Contact is allowed at both ends: with the auxiliary ending at 5, «ainsi» spanning 5 to 6 and
  // the participle starting at 6, both comparisons hold. The tests to the left must stay first,
  // since they guard the dereferences.
  return EstMotDuNoeud(ainsi, kAinsi) && ainsi->EstSansMarquesAppariees() && aux &&
         ainsi->DonneDebut() >= aux->DonneFin() && ainsi->DonneFin() <= mot->DonneDebut() &&
         y->EstSansMarquesAppariees();
}

// A node of category 269 that fails both of its own tests is not rejected yet; it still gets the
// trait 3687 route below, which is open to any category.
bool SArbre::EstNoeud269Complete() {
  if (DonneCategorie() == 269) {
    SArbre* d276 = DonneDependantGauche(276);
    if (ACategorieDeMot(this, 208) && d276 && d276->ATrait(1035)) return true;
    SArbre* d161 = DonneDependantGauche(161);
    if (ACategorieDeMot(d161, 167) || ACategorieDeMot(d161, 157)) return true;
  }
  if (!ATrait(3687) || !DependantsTousParmiCodes(true, {32})) return false;
  SArbre* d32 = DonneDependant(32);
  return d32 && d32->mot && !d32->mot->EstOrigineEntre1Et5(false);
}

// The right dependants 62, 85 and 60 are each optional, but one that is present must pass its own
// test. A node with none of them is accepted.
bool SArbre::EstDesolePour() {
  if (!EstMotDuNoeud(this, 1637) || DonneCategorie() != 208 || !DebuteAvecSonMot(true)) return false;
  if (!DependantsDroiteTousParmiCodes(false, {62, 60, 85})) return false;
  if (SArbre* d62 = DonneDependantDroite(62); d62 && !d62->IntroducteurEstMot(1466)) return false;
  if (SArbre* d85 = DonneDependantDroite(85); d85 && d85->DonneCategorie() != 423) return false;
  SArbre* d60 = DonneDependantDroite(60);
  return !d60 || (d60->DonneCategorie() == 406 && d60->AInfoFlexion(1511));
}

namespace {

constexpr NoMotFixe kRecevoir = 1787, kAgreer = 1547, kCroire = 1624, kVouloir = 1870, kPrier = 1776, kVous = 457;

// «vouloir» counts only on request: it is accepted after «prier», but not beneath another
// «vouloir».
bool EstFormuleDePolitesse(SArbre* v, bool avecVouloir) {
  return EstMotDuNoeud(v, kRecevoir) || EstMotDuNoeud(v, kAgreer) || EstMotDuNoeud(v, kCroire) ||
         (avecVouloir && EstMotDuNoeud(v, kVouloir));
}

// A comma counts only when word 468 is found to its right; the next helper mirrors this to the
// left. Here 468 is a fixed word number, whereas EstAinsiEntreAuxiliaireEtParticipe uses it as a
// category.
bool EstEtcOuVirguleAvantEtc(Mot* m) {
  return m->EstMotFixe(468) ||
         (EstCategVirgule(m) && m->ChercheMotADroite([](Mot* x) { return x->EstMotFixe(468); }, false, 0));
}

bool EstEtcOuVirguleApresEtc(Mot* m) {
  return m->EstMotFixe(468) ||
         (EstCategVirgule(m) && m->ChercheMotAGauche([](Mot* x) { return x->EstMotFixe(468); }, false, 0));
}

}  // namespace

// Two shapes are recognised: an imperative like «veuillez agréer mes salutations», and «je vous
// prie d'agréer» with its complement. In both, the closing verb needs an 81 dependant on its
// right. Moods and persons are tested by bit, so ambiguous forms can pass.
bool SArbre::EstVerbeIncise() {
  const std::uint8_t modes = DonneTraitsVerbaux();
  if ((modes & 8) && (DonnePersonne() & 2) && (DonneNombreLex() & 2)) {
    if ((EstMotDuNoeud(this, kRecevoir) || EstMotDuNoeud(this, kAgreer)) && DonneDependantDroite(81)) return true;
    SArbre* v = DonneDependantDroite(81);
    // This return closes the imperative case, so a form that enters the block never reaches the
    // «prier» test.
    return EstMotDuNoeud(this, kVouloir) && v && (v->DonneTraitsVerbaux() & 16) && EstFormuleDePolitesse(v, false) &&
           v->DonneDependantDroite(81);
  }
  if (!EstMotDuNoeud(this, kPrier) || !(modes & 1) || !(DonneTempsMot() & 1) || !(DonnePersonne() & 1)) return false;
  SArbre* vous = DonneDependantGauche(81);
  SArbre* v = DonneDependantDroite(85);
  return EstMotDuNoeud(vous, kVous) && v && v->DonneCategorie() == 423 && EstFormuleDePolitesse(v, true) &&
         v->DonneDependantDroite(81);
}

bool SArbre::EstProcheDeEtc(SArbre* y) {
  if (EstMotDuNoeud(this, 468)) return false;
  // Each direction has its own helper, so a comma found after y looks further right for the word
  // and one found before y looks further left.
  return y->TrouveMotSuivant(EstEtcOuVirguleAvantEtc) || y->TrouveMotPrecedent(EstEtcOuVirguleApresEtc);
}
