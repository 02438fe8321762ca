// Predicates on particular words and constructions of a node («tel», «pas
// même», «bien sûr», «dans ce cas», «vous» at the end), and the wrappers that
// hand node operations to the searches. Read-only; any parser's thread.
#include <cstdint>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/coocs_partages.h"
#include "analyse/predicats_noeuds_outils.h"
#include "analyse/predicats_partages.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_provisoires.h"
#include "mots/operations_lectures.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"

namespace {

// Recognises particular words and short constructions on a node, and wraps node operations as free
// functions for the searches. LectureAvant and LectureApres ask the analyser for a reading that
// touches the node's start or end, while AutreLecture asks whether the same stretch of text has
// another reading that fits. The constructions combine these with the node's dependents, fetched
// by relation number, and with the relation the caller is considering. Most tests check the cheap
// word or category condition first, and later steps rely on it, so the order inside a condition
// matters.
Mot* LectureAvant(SArbre* n, bool (*p)(Mot*)) {
  const RelaisAnalex* a = n->mot ? n->mot->DonneAnalex() : nullptr;
  return a ? a->TrouveMotFinissantAPosition(n->DonneDebut(), p, false, true) : nullptr;
}
// Looks for a reading that begins exactly where the node ends: for a node ending at position 7,
// `p` is tried on readings starting at 7. The node must not be null. A node without a head word or
// an analyser gives null, which callers take as no.
Mot* LectureApres(SArbre* n, bool (*p)(Mot*)) {
  const RelaisAnalex* a = n->mot ? n->mot->DonneAnalex() : nullptr;
  return a ? a->TrouveMotAPosition(n->DonneFin(), p, false, true) : nullptr;
}
// The predicate travels through the void* data argument and is cast back to the very type it had.
// Keep the two casts in step with the type of `p`; calling a function through a different pointer
// type is undefined.
bool AutreLecture(SArbre* n, bool (*p)(Mot*)) {
  return n && n->AAutreLectureMemeEtendue([](Mot* m, void* d) { return reinterpret_cast<bool (*)(Mot*)>(d)(m); },
                                          reinterpret_cast<void*>(p));
}
// A null node gives false, so callers may pass a dependent they have not checked. The category
// compared is the one the node itself returns.
bool Categorie(SArbre* n, std::initializer_list<std::uint16_t> c) {
  if (!n) return false;
  for (std::uint16_t x : c)
    if (n->DonneCategorie() == x) return true;
  return false;
}
bool EstMotAuCategorie205(Mot* m) { return m->EstCategorie(205); }
bool EstMotAuCategorie206(Mot* m) { return m->EstCategorie(206); }

}  // namespace

// ---- Wrappers and node categories ----

bool ArbreEstCoordination(SArbre* n, SArbre*) { return n && n->EstCoordination(); }
bool ArbreEstCoordinationGenre1(SArbre* n) { return n && n->EstCoordinationGenre1(); }
bool ArbreATraitSyntaxique16(SArbre* n) { return n && n->ATraitSyntaxique(16); }
bool ArbreEstCoordinationGenre4Ou8(SArbre* n) {
  return n && n->EstCoordination() && (n->EstCoordinationGenre4() || n->EstCoordinationGenre8());
}
bool ArbreEstCategNoeud51(SArbre* n) { return Categorie(n, {51}); }
bool ArbreEstCategNoeud337Ou375(SArbre* n) { return Categorie(n, {337, 375}); }
bool ArbreEstGroupeCateg631(SArbre* n) { return n && EstCategorieDansGroupe(n->DonneCategorie(), 631); }
// The group test comes first because it also rejects a null node; the gender is read only after it
// succeeds.
bool ArbreEstGroupeCateg631Masculin(SArbre* n) { return ArbreEstGroupeCateg631(n) && n->DonneGenreLex() == 1; }
bool ArbreEstCategAdjectif51OuParticipePasse208(SArbre* n) { return ACategorieDeMot(n, 51) || ACategorieDeMot(n, 208); }

// ---- Words ----

bool ArbreEstMotTelAdj(SArbre* n) { return EstMotDuNoeud(n, MotFixeTelAdj); }
bool ArbreEstMotAvecAdv(SArbre* n) { return EstMotDuNoeud(n, MotFixeAvecAdv); }
bool ArbreEstMotDePlusSansTrait20(SArbre* n) { return EstMotDuNoeud(n, MotFixeDePlus) && !n->ATraitSyntaxique(20); }
bool ArbreEstMotPourquoi(SArbre* n) { return EstMotDuNoeud(n, MotFixePourquoi); }
bool ArbreEstMotMemeAdv(SArbre* n) { return EstMotDuNoeud(n, MotFixeMemeAdv); }
bool ArbreEstMotPresAdv(SArbre* n) { return EstMotDuNoeud(n, MotFixePresAdv); }
bool ArbreEstMotAlorsPourRelation64(SArbre* n, std::uint16_t relation) {
  return relation == 64 && EstMotDuNoeud(n, MotFixeAlorsAdv);
}
bool ArbreEstCoordinationTrait1365(SArbre* n, std::uint16_t relation) { return relation == 3 && n && n->ATrait(1365); }
bool ArbreEstAdverbeTrait1022(SArbre* n) { return ACategorieDeMot(n, 35) && n->ATrait(1022); }
bool SArbre::EstMotLorsqueOuSitotConjEtAutres2() {
  return predicats::MotEstFixeParmi(this, {549, 545, 554, MotFixeLorsque});
}
bool SArbre::EstMotAutreAdjSansDependant() {
  return EstMotDuNoeud(this, MotFixeAutreAdj) && EstSansDependantPropre(true);
}
bool SArbre::EstMotAvantOuArriereAdj() {
  return EstMotDuNoeud(this, MotFixeAvantAdj) || EstMotDuNoeud(this, MotFixeArriere);
}
bool SArbre::EstAdjectifCertainOuDivers() {
  return ACategorieDeMot(this, 51) && (EstMotDuNoeud(this, MotFixeCertain) || EstMotDuNoeud(this, MotFixeDiversAdj));
}
bool SArbre::EstMotSeulPremierDernierUniquePrincipal() {
  return predicats::MotEstFixeParmi(this, {MotFixeSeulAdj, MotFixePremier, 66, MotFixeUnique, MotFixePrincipal});
}
bool SArbre::EstMotBonBeauAutreDernierFauxOuTrait1001() {
  return predicats::MotEstFixeParmi(this, {MotFixeBonAdj, MotFixeBeau, MotFixeAutreAdj, 66, MotFixeFaux}) ||
         ATrait(1001);
}
// Passes on the node's own word or, failing that, on a comparison word as its left dependent of
// relation 20.
bool SArbre::EstMeilleurPireOuPlusMoins() {
  if (EstMotDuNoeud(this, MotFixeMeilleur) || EstMotDuNoeud(this, MotFixePireAdj)) return true;
  return ArbreEstMotPlusAdvComparOuMoinsAdvCompar(DonneDependantGauche(20));
}
bool SArbre::EstAdjectifNonDouteux() { return ACategorieDeMot(this, 51) && !ArbreEstLectureDouteuse(this); }
bool ArbreEstCategAdjectif51EtAutreLectureMotPourPrep(SArbre* n) {
  return ACategorieDeMot(n, 51) && AutreLecture(n, EstMotPourPrep);
}
// The plural is required only for MotFixeQuelquUn. MotFixeCertainsPronIndef passes whatever its
// number.
bool SArbre::EstCertainsOuQuelquUnPluriel() {
  return EstMotDuNoeud(this, MotFixeCertainsPronIndef) ||
         (EstMotDuNoeud(this, MotFixeQuelquUn) && DonneNombreLex() == 2);
}
bool SArbre::EstTrait973EtInfoFlexion1677() { return ATrait(973) && AInfoFlexion(1677); }

// ---- Words with their neighbours ----

bool SArbre::EstPasMemeApresPreposition() {
  return EstPasMeme() && LectureAvant(DonneDependantGauche(25), EstPrepositionSimple) != nullptr;
}
// A left dependent of category 21 is enough unless its word is 271. With 271 the answer turns to
// false when that dependent has MotFixeNonAdv as its own left dependent of relation 25.
bool SArbre::EstCategAdjectif51EtDependantGauche25EtCategNoeudLieAdverbeNegatif21EtAutres() {
  if (!ACategorieDeMot(this, 51)) return false;
  SArbre* d = DonneDependantGauche(25);
  if (!d || d->DonneCategorie() != 21) return false;
  if (!EstMotDuNoeud(d, 271)) return true;
  return !EstMotDuNoeud(d->DonneDependantGauche(25), MotFixeNonAdv);
}
// Requires the sequence determiner, this node, `autre`, each directly before the next. The
// determiner hangs on `autre` through relation 122, which is why it is fetched there. Number is
// checked on the determiner alone, gender on the determiner and this node.
bool SArbre::EstGrandOuVieuxDevantNom1524(SArbre* autre) {
  if (!autre || (!EstMotDuNoeud(this, MotFixeGrand) && !EstMotDuNoeud(this, MotFixeVieuxAdj))) return false;
  if (!EstImmediatementAvant(autre, false) || DonneGenreLex() != 1 || !autre->AInfoFlexion(1524)) return false;
  SArbre* d = autre->DonneDependantGauche(122);
  return d && d->DonneNombreLex() == 1 && d->DonneGenreLex() == 1 && d->EstImmediatementAvant(this, false);
}
// The node must end with its own word; otherwise the reading found after the node would not be the
// one that follows the word.
bool SArbre::EstFinSuiviDeNomDeTemps() {
  return ACategorieDeMot(this, 51) && FinitAvecSonMot(false) && AutreLecture(this, EstMotFinN) &&
         LectureApres(this, EstCategNom45EtInfoFlexion1711);
}
// The same expression can be built around different head words, so the head decides the check and
// each branch returns at once. For MotFixeBienN the node must have no dependent of relation 122,
// and the start of the sentence is not tested; the other two branches do test it.
bool SArbre::EstBienSurEnTete() {
  if (!mot) return false;
  if (EstMotDuNoeud(this, MotFixeBienN))
    return !DonneDependantGauche(122) && mot->TrouveMotADroite(EstMotSurAdj, false, true);
  if (EstMotDuNoeud(this, MotFixeBienAdv))
    return mot->TrouveMotADroite(EstMotSurAdj, false, true) && CommenceLaPhrase(this);
  if (EstMotDuNoeud(this, MotFixeSurAdj236) || EstMotDuNoeud(this, MotFixeSurAdj237)) {
    SArbre* bien = DonneDependantGauche(25);
    return EstMotDuNoeud(bien, MotFixeBienAdv) && bien->EstImmediatementAvant(this, false) && CommenceLaPhrase(this);
  }
  return false;
}
bool SArbre::EstCateg38AutreLecturePire() { return DonneCategorie() == 38 && AutreLecture(this, EstMotPireAdj); }
bool SArbre::EstEnDansLocutionAdverbiale() {
  return ACategorieDeMot(this, 146) && mot->TrouveMotSelon(EstLocutionAdverbiale, false, false);
}
bool SArbre::EstSuiviDeNomMasculinSingulier1641(SArbre* autre) {
  return autre && EstImmediatementAvant(autre, false) &&
         AutreLecture(autre, EstCategNom45EtInfoFlexion1641EtInfoFlexion1668MasculinSingulier);
}
// The determiner test is made from the capitalised reading found on the left, not from this node's
// own word.
bool SArbre::EstApresMajusculesPrecedeesDe1066() {
  if (!mot) return false;
  Mot* m = mot->TrouveMotAGauche([](Mot* x) { return x->CommenceParMajuscule(); }, false, true);
  return m && EstPrecedeDeterminant1066ApresMajuscules(m);
}
// `autre` is the node on the left. Both tests look at other readings, 205 here and 206 on `autre`,
// so neither node's chosen category has to be one of these.
bool SArbre::EstParticipeApresAuxiliaireAmbigu(SArbre* autre) {
  return autre && ArbreEstSansPonctuationInterne(this) && AutreLecture(this, EstMotAuCategorie205) &&
         AutreLecture(autre, EstMotAuCategorie206) && autre->EstImmediatementAvant(this, false);
}
bool ArbreEstDontConstruit(SArbre* n) { return Categorie(n, {136}) && n->mot && n->mot->EstOrigineEntre1Et5(true); }
// Two forms are accepted: a single unit with trait 4170 and category 35 under relation 64 or 102,
// or the phrase built word by word under relation 62. The built form needs a determiner counted as
// exactly one word, so a longer determiner is refused.
bool ArbreEstExpressionDansCeCas(SArbre* n, std::uint16_t relation) {
  if (!n) return false;
  if (n->ATrait(4170) && n->DonneCategorie() == 35 && (relation == 64 || relation == 102)) return true;
  if (relation != 62 || !EstMotDuNoeud(n, MotFixeCas)) return false;
  SArbre* d = n->DonneDependantGauche(122);
  return d && d->ATrait(1068) && DonneNombreMotVariable(d) == 1 && EstMotDuNoeud(n->DonneIntroducteur(), MotFixeDans);
}
// A node of category 35 to 37 with another reading accepted by EstTrait2038 is settled on the
// spot, and only relation 64 can pass. The other categories listed need 297 or 81: category 71
// with relation 81 gives true, with relation 64 false. Category 35 without such a reading ends in
// false.
bool ArbreEstComplementDAvoir(SArbre* n, SArbre* autre, std::uint16_t relation) {
  if (!n) return false;
  const std::uint16_t c = n->DonneCategorie();
  if (c >= 35 && c <= 37 && AutreLecture(n, EstTrait2038))
    return relation == 64 && !(EstMotDuNoeud(n, MotFixeTrop) && autre && autre->ATraitSyntaxique(8));
  if (Categorie(n, {71, 109, 119, 120, 123, 131, 132, 133})) return relation == 297 || relation == 81;
  return false;
}
// Both nodes must end at the same position, and the node may have no dependents other than those
// of relation 115.
bool ArbreEstPronomIndefiniComplementDAvoir(SArbre* n, SArbre* autre, std::uint16_t relation) {
  return Categorie(n, {131, 132, 120}) && autre && n->DonneFin() == autre->DonneFin() &&
         n->DependantsTousParmiCodes(false, {115}) && (relation == 297 || relation == 81);
}
// Follows two links: the left dependent of relation 244, then that node's right dependent of
// relation 170, whose category must be 6.
bool ArbreAIntroducteurAvecDe(SArbre* n) {
  SArbre* i = n ? n->DonneDependantGauche(244) : nullptr;
  return i && ACategorieDeMot(i->DonneDependantDroite(170), 6);
}
bool ArbreADependant268SansModifieur203(SArbre* n) {
  return n && n->DonneDependantDroite(268) && !n->DonneDependantGauche(203);
}
// Trait 11 is needed for any relation; relation 295 adds the demand for category 127.
bool ArbreEstTrait11PourRelation(SArbre* n, std::uint16_t relation) {
  return n && n->ATraitSyntaxique(11) && (relation != 295 || ACategorieDeMot(n, 127));
}
bool ArbreAutreLectureParticipeOuAdjectif(SArbre* n) { return AutreLecture(n, EstParticipePasseOuAdjectifProbable); }
bool ArbreAutreLectureParticipeOuAdjectifDetIndefini(SArbre* n) {
  return ArbreAutreLectureParticipeOuAdjectif(n) && ACategorieDeMot(n->DonneDependantGauche(122), 63);
}
// `autre` must begin exactly where `n` ends. The independence test uses this context, which is why
// the method belongs to ContexteAnalyse.
bool ContexteAnalyse::EstAdverbePrepositionAvant(SArbre* n, SArbre* autre) {
  return ACategorieDeMot(n, 35) && !n->EstEnonceIndependant(this) &&
         AutreLecture(n, EstCategPreposition4ProbableEtTrait420) && autre && autre->DonneDebut() == n->DonneFin();
}
bool ContexteAnalyse::EstAdverbeTrait420NonIndependant(SArbre* n) {
  return ACategorieDeMot(n, 35) && n->ATrait(420) && !n->EstEnonceIndependant(this);
}
// Dependents other than those of relation 245 rule the node out. If it does not close the
// sentence, a comma accepted by EstCategVirguleSansMotADroite and starting right at its end serves
// instead.
bool ContexteAnalyse::EstVousFinal(SArbre* n) {
  if (!EstMotDuNoeud(n, 1404) && !EstMotDuNoeud(n, 1406)) return false;
  if (!n->DependantsTousParmiCodes(false, {245})) return false;
  if (n->TermineLaPhrase(this)) return true;
  const RelaisAnalex* a = n->mot->DonneAnalex();
  return a && a->TrouveMotAPosition(n->DonneFin(), EstCategVirguleSansMotADroite, true, true);
}

// ---- Other node tests ----

bool SArbre::AComplement94Libre(bool etendu) {
  // A dependent of relation 94 is refused only when it has both trait 1 and a left dependent of
  // relation 245; lacking either is enough to pass. With `etendu`, a refused or absent one can be
  // made up for by a left dependent of relation 257 or a right dependent of relation 271 with
  // category 454.
  SArbre* x = DonneDependantDroite(94);
  if (x && (!x->ATraitSyntaxique(1) || !x->DonneDependantGauche(245))) return true;
  if (!etendu) return false;
  SArbre* d = DonneDependantDroite(271);
  return DonneDependantGauche(257) || (d && d->DonneCategorie() == 454);
}

bool SArbre::EstCategPronomDemonstratifCaEtProprieteEgal2EtAutreLectureCategDeterminant53EtTrait1072EtAutres() {
  return ACategorieDeMot(this, 119) && (mot->DonneOrigine() == 2 || mot->DonneOrigine() == 3) &&
         AutreLecture(this, EstCategDeterminant53EtTrait1072);
}

// A quotation set apart as a sentence of its own: marked, exclaimed or asked, or at the start.
bool SArbre::EstCitationAutonome(SArbre*) {
  // These conditions are all required before any sign of autonomy is considered: a sentence
  // segment with category 176 on both sides of the core, and not a formatted segment of type 1.
  if (!EstSegmentDePhrase(true) || !EstCategorieNoyauGauche(176) || !EstCategorieNoyauDroit(176) ||
      EstSegmentFormateDeType1())
    return false;
  if (ATraitSyntaxique(22)) return true;
  // Only the canonical form of the head word is searched for the mark, not the text of the whole
  // quotation.
  if (mot && (mot->FormeCanoniqueContientCar(u'!') || mot->FormeCanoniqueContientCar(u'?'))) return true;
  return CommenceLaPhrase(this);
}
