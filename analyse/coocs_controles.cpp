// The checks and predicates shared by the co-occurrence rule tests: clitics
// and their place before the verb, subject pronouns and their persons,
// imperatives with clitics, «il y a».
#include "analyse/analyseur.h"
#include "analyse/controles.h"
#include "analyse/coocs_partages.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_liens_coordinations_positions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_verbes_pronoms_relations.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/regles_cadre.h"
#include "analyse/regles_provisoires.h"
#include "analyse/sarbre_navigation.h"
#include "analyse/veto_cooc_outils.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"

namespace {

// A null node or a node without a word answers false, so the result of a dependant lookup can be
// passed in directly, as RefuseComplementApresVerbe does with relation 197.
bool EstMotNo(SArbre* n, int numero) { return n && n->mot && n->mot->EstMotFixe(static_cast<NoMotFixe>(numero)); }
// Reads the category of the node's word, which can differ from n->DonneCategorie(), the category
// of the node itself: EstIlYAAvecNomPropreIntroduit wants a node of 406 whose word is 68. A
// missing node or word gives 0, which matches none of the codes compared here.
std::uint16_t CategorieMot(SArbre* n) { return n && n->mot ? n->mot->DonneCategorie() : 0; }
bool EstMotParmi(SArbre* n, std::initializer_list<int> numeros) {
  if (!n || !n->mot) return false;
  for (int x : numeros)
    if (n->mot->EstMotFixe(static_cast<NoMotFixe>(x))) return true;
  return false;
}

// Gender and number are bit masks and only bit 1 is tested, so a reading that is both masculine
// and feminine still passes. The unused second parameter is there for the callback shape of
// AAutreLectureMemeEtendue.
bool EstNomMasculinSingulier1641Et1668(Mot* m, void*) {
  return m->DonneCategorie() == 45 && m->DonneInfoFlexion(1641) && m->DonneInfoFlexion(1668) && (m->DonneGenre() & 1) &&
         (m->DonneNombre() & 1);
}

}  // namespace

// ---- Words and links -----------------------------------------------------------------------

bool EstCodeLienClitique(std::uint16_t r) { return r == 64 || r == 147 || r == 173 || r == 174 || r == 292; }
bool EstLienHorsCodesClitiques(SArbre*, std::uint16_t r) { return !EstCodeLienClitique(r); }
// Category 148 is let through here, while EstLienNiEnLeYNiCodesClitiques refuses it but accepts
// 108 and 149. The variants are not interchangeable: each refuses its own set of node categories
// on top of the shared link codes.
bool EstLienNiClitiqueNiCodesClitiques(SArbre* n, std::uint16_t r) {
  const std::uint16_t c = n->DonneCategorie();
  return c != 108 && c != 146 && c != 149 && c != 150 && !EstCodeLienClitique(r);
}
bool EstLienNiYNiEnNiCodesClitiques(SArbre* n, std::uint16_t r) {
  const std::uint16_t c = n->DonneCategorie();
  return c != 146 && c != 150 && !EstCodeLienClitique(r);
}
bool EstLienNiEnLeYNiCodesClitiques(SArbre* n, std::uint16_t r) {
  const std::uint16_t c = n->DonneCategorie();
  return c != 146 && c != 148 && c != 150 && !EstCodeLienClitique(r);
}
bool EstLienNiEnNiCodesClitiques(SArbre* n, std::uint16_t r) {
  return n->DonneCategorie() != 146 && !EstCodeLienClitique(r);
}

bool ArbreEstMotMe(SArbre* n) { return EstMotNo(n, 450); }
bool ArbreEstMotTe(SArbre* n) { return EstMotNo(n, 455); }
bool ArbreEstMotVousOuVs(SArbre* n) { return EstMotParmi(n, {457, 458}); }
bool ArbreMotEstNous(SArbre* n) { return n && n->mot && EstNous(n->mot); }
bool ArbreMotEstVous(SArbre* n) { return n && n->mot && EstVous(n->mot); }

// ---- Node predicates ----------------------------------------------------------------------

bool SArbre::ATraitSyntaxiqueParmi3(unsigned a, unsigned b, unsigned c) const {
  return ATraitSyntaxique(a) || ATraitSyntaxique(b) || ATraitSyntaxique(c);
}

// The cast to Coordonnant holds only because the first line has already let every other kind of
// node out. A coordination passes if relation 52 is found through its members.
bool SArbre::AdmetClitiqueSurCoordination() {
  if (EstParticipeSansAuxiliaire() || !EstCoordination()) return true;
  return static_cast<Coordonnant*>(this)->TrouveRelDistribuaySurMembres(52) != nullptr;
}

bool SArbre::EstPronomMoiToiNousVous() { return EstMotParmi(this, {451, 456, 452, 453, 457, 458}); }

// Persons are compared as whole masks, not by overlap, and the test is not symmetric: person 1
// here with person 2 in d is refused, but 2 here with 1 in d passes. A mask covering several
// persons, such as 5, is never refused.
bool SArbre::EstPersonneCompatibleClitique(SArbre* d) {
  const std::uint8_t p = DonnePersonne();
  const std::uint8_t pd = d->DonnePersonne();
  if (p == 1 && pd == 2) return false;
  if (p == 2 && pd == 2) {
    // Two nodes of the second person must not clash in number: a plural node refuses word 456, and
    // a singular one refuses «vous». A number mask of 3 escapes both tests.
    if (DonneNombreLex() == 2 && EstMotNo(d, 456)) return false;
    if (DonneNombreLex() == 1 && d->mot && EstVous(d->mot)) return false;
  }
  return true;
}

// The special reading is looked for on the node that follows, among the other readings covering
// the same extent as its current one.
bool SArbre::EstImmediatementAvantLectureSpeciale(SArbre* autre) {
  return autre && EstImmediatementAvant(autre, false) &&
         autre->AAutreLectureMemeEtendue(EstNomMasculinSingulier1641Et1668, nullptr);
}

bool SArbre::EstPositionClitiqueAdmise() {
  // «en» comes last of the clitics: only a coordinator may stand between it and the verb.
  static constexpr std::uint16_t kCoordinateur[] = {2};
  return EstClitiqueAvantInfinitifAdmis() && DependantsGaucheAvantAuxiliaireTousDeCategories(1, kCoordinateur);
}

// Both marks are needed, the lexical one on the word and trait 37 on the node.
// EstVerbeAvantModifieur26 and VerifiePersonneAvecPronom108 relax their checks for such a copy, so
// widening this test loosens both.
bool EstCopieElliptique(SArbre* verbe) {
  return verbe && verbe->mot && verbe->mot->ATraitLexical18() && verbe->ATraitSyntaxique(37);
}

bool SArbre::EstClitiqueAvantInfinitifAdmis() { return EstVerbeAvantModifieur26(); }

// An infinitive, or a node without a left dependant 26, passes at once. Otherwise the conjugated
// verb must start before that dependant ends: with the verb at 4 and the modifier covering 5 to 6,
// 4 < 6 passes; with the modifier covering 3 to 4, 4 < 4 fails.
bool SArbre::EstVerbeAvantModifieur26() {
  if (DonneTraitsVerbaux() & 16) return true;
  SArbre* n = DonneDependantGauche(26);
  if (!n) return true;
  SArbre* verbe = DonneNoeudVerbeConjugue(this);
  // The elliptic copy of a verb stands after the «pas» it shares with the
  // first member («Il ne s'est pas trompé, ni moi non plus»).
  return verbe && (verbe->DonneDebut() < n->DonneFin() || EstCopieElliptique(verbe));
}

// Only the first simple member and member 2 are compared; later members are not looked at. Moods,
// tenses, persons and genders are masks that need one bit in common: persons 5 and 4 share the
// third person and pass.
bool SArbre::EstCoordinationDeMemeVerbe() {
  if (!EstCoordination()) return false;
  auto* coordination = static_cast<Coordonnant*>(this);
  SArbre* m1 = coordination->DonnePremierMembreSimple();
  SArbre* m2 = coordination->DonneMembre(2);
  if (!m1 || !m2 || !m1->mot || !m2->mot || !m1->mot->AMemeSens(m2->mot)) return false;
  if (!(m1->DonneTraitsVerbaux() & m2->DonneTraitsVerbaux()) || !(m1->DonneTempsCompose() & m2->DonneTempsCompose()) ||
      !(m1->DonnePersonne() & m2->DonnePersonne()))
    return false;
  bool fige = false;
  SArbre* s1 = m1->DonneDependant(295);
  // The flag comes back with the second member's subject link, and when it is set the coordination
  // is refused even if both subjects have the same sense.
  SArbre* s2 = m2->DonneDependantEtIndicateurs(295, &fige, nullptr);
  return s1 && s2 && !fige && s1->mot && s2->mot && s1->mot->AMemeSens(s2->mot) &&
         (s1->DonneGenreLex() & s2->DonneGenreLex());
}

// Each flag lifts or narrows one test: pasSeulementAvoir drops the test for word 1569, toutNombre
// drops the singular requirement, and gaucheSeule limits the subject search to the left. That last
// one has no effect when the caller passes a subject.
bool SArbre::EstIlYA(SArbre* sujet, bool gaucheSeule, bool toutNombre, bool pasSeulementAvoir) {
  if (!pasSeulementAvoir && !EstMotNo(this, 1569)) return false;
  if (!ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelY, true)) return false;
  // A pure infinitive («y avoir») has no subject, so it matches only when the caller did not
  // supply one. This must come before the search below, which would otherwise fail for want of
  // «il».
  if (DonneTraitsVerbaux() == 16) return sujet == nullptr;
  if (!sujet) sujet = gaucheSeule ? DonneDependantGauche(295) : DonneDependant(295);
  if (!sujet || !ArbreEstMotIlEtGenreEgal1(sujet)) return false;
  return toutNombre || (DonneNombreLex() == 1 && sujet->DonneNombreLex() == 1);
}

bool SArbre::APrecedentAuxiliaire() { return TrouveMotPrecedent(EstCategAuxiliaire206) != nullptr; }

// Departure: the elliptic copy of a verb shares the first member's reflexive
// clitic, which stands for the member's own person there («Il ne s'y
// attendait pas, ni moi non plus»: «je ne m'y attendais pas»).
bool VerifiePersonneAvecPronom108(ContexteAnalyse*, SArbre* noeud, SArbre* tete, SArbre* pronom) {
  if (EstCopieElliptique(tete)) return true;
  // Person and number are masks, so one shared value in each is enough: an ambiguous first or
  // third person form agrees with a pronoun of either person.
  return (noeud->DonnePersonne() & pronom->DonnePersonne()) && (noeud->DonneNombreLex() & pronom->DonneNombreLex());
}

// ---- Context checks -----------------------------------------------------------------------

bool ContexteAnalyse::MarqueClitiqueReflechi(SArbre* h, SArbre* d) {
  // A head already marked keeps its first mark, so checking another pronoun later cannot turn a
  // reflexive into a plain object or the reverse.
  if (h->ATraitSyntaxique(2) || h->ATraitSyntaxique(3)) return true;
  auto a = [h](PredicatArbre p) { return h->TrouveDescendantGaucheSelon(p, true) != nullptr; };
  auto nous = [](SArbre* n) { return EstMotParmi(n, {452, 453}); };
  auto vous = [](SArbre* n) { return EstMotParmi(n, {457, 458}); };
  // The clitic of the subject's person marks a reflexive (2), another person a plain object (3).
  auto marque = [&](PredicatArbre meme, std::initializer_list<PredicatArbre> autres) {
    // The matching person is looked for first, so if clitics of two persons stand on the left, the
    // reflexive mark wins. The result of PropageTrait is returned as it is: a mark that cannot be
    // propagated makes the whole check fail.
    if (a(meme)) return PropageTrait(this, 2, h);
    for (PredicatArbre p : autres)
      if (a(p)) return PropageTrait(this, 3, h);
    // With no clitic of these persons on the left there is nothing to mark, and the check passes.
    return true;
  };
  if (EstMotParmi(d, {1409, 1395, 1396})) return marque(ArbreEstMotMe, {ArbreEstMotTe, nous, vous});
  if (EstMotNo(d, 1414) || ArbreEstMotToiOuToiMeme(d)) return marque(ArbreEstMotTe, {ArbreEstMotMe, nous, vous});
  if (ArbreEstMotNousPronPers1411OuNsPronPers1412(d) || ArbreEstMotNousPronPers1397OuNsPronPers1399(d) ||
      ArbreEstMotNousMemeOuNsMeme(d))
    return marque(nous, {ArbreEstMotMe, ArbreEstMotTe, vous});
  if (ArbreEstMotVousPronPers1415OuVsPronPers1416(d) || ArbreEstMotVousPronPers1404OuVsPronPers1406(d) ||
      ArbreEstMotVousMemeOuVsMeme(d))
    return marque(vous, {ArbreEstMotMe, ArbreEstMotTe, nous});
  // A pronoun d outside the four groups above leaves the head unmarked.
  return true;
}

// This never refuses: it can only halve the weight, when d is word 1409 after a first person head
// that does not open the sentence.
bool ContexteAnalyse::PondereJeInverse(SArbre* h, SArbre* d) {
  if (EstMotNo(d, 1409) && !d->MotDrapeauMorpho4() && !CommenceLaPhrase(h) && (h->DonnePersonne() & 1)) {
    // A «ne» that itself opens the sentence spares the reading the halving, since the verb then
    // stands second only because of the negation.
    Mot* ne = h->TrouveMotPrecedent(EstCategAdverbeNegatifNe);
    if (!ne || !ne->EstEnDebutDePhrase(false)) DivisePoidsParDeux();
  }
  return true;
}

bool ContexteAnalyse::EstIlYAAvecNomPropreIntroduit(SArbre* h, SArbre* d, SArbre* n, bool drapeau) {
  if (!h->ATraitSyntaxique(8) && !h->ATraitSyntaxique(11)) return false;
  // EstIlYA is asked for a singular, and drapeau decides whether a verb other than word 1569 will
  // do. The noun must start at or after the end of the verb's word, so a noun placed before the
  // verb is refused.
  if (!h->EstIlYA(d, true, false, drapeau) || !n || n->DonneCategorie() != 406 || !n->mot || !h->mot ||
      n->mot->DonneDebut() < h->mot->DonneFin())
    return false;
  SArbre* i = n->DonneDependantGauche(249);
  return n->mot->DonneCategorie() == 68 && !n->EstDetermine() && i && EvalueNomInfoFlexion1783(n, i, false);
}

// «Paul vient-il ?» built the other way round: the subject d comes to a head
// whose resuming pronoun r (relation 281) is already there; the same check as
// when the pronoun comes to the subject.
bool ContexteAnalyse::VerifieRepriseSujet(SArbre* d, SArbre* r, SArbre* h, bool option) {
  return VerifieAccordAttribut(d, r, h, option);
}

// «le mieux payé», «aussi connu»: the adverb stands right before the participle.
bool ContexteAnalyse::VerifieAdverbeComparatifAvant(SArbre* h, SArbre* d) { return d->EstImmediatementAvant(h, false); }

// ---- Complements after the verb -------------------------------------------------------------

bool EstParticipeAvecCooc2539(SArbre* n) {
  return CategorieMot(n) == 208 && n->EstSansDependantPropre(false) && n->ATrait(2052) &&
         (n->DonneCoocsSelon(3, 2539, 1) || n->DonneCoocsSelon(6, 2539, 1));
}

// Gender and number must be equal, not merely overlap: a noun of gender mask 3 does not agree with
// a d of gender 1. The node n may be null, but d must not be.
bool ArbreEstNominalAccordeAvec(SArbre* n, SArbre* d) {
  const std::uint16_t c = CategorieMot(n);
  return (c == 45 || c == 51 || c == 208) && n->DonneGenreLex() == d->DonneGenreLex() &&
         n->DonneNombreLex() == d->DonneNombreLex();
}

bool ArbreSansDependantVerbal(SArbre* n) {
  return !n->TrouveDependantSelon([](SArbre* x) { return x->mot && x->mot->EstCategorie151Ou206Filtre(); }, false);
}

// The mood must be exactly 16. A form that also carries another mood is not taken, whereas
// EstVerbeAvantModifieur26 tests only the bit.
bool SArbre::EstVerbeInfinitifSansMarques() {
  return EstVerbe() && DonneTraitsVerbaux() == 16 && EstSansMarquesAppariees();
}

bool SArbre::ASujetInverseNominal() {
  bool fige = false;
  SArbre* s = DonneDependantEtIndicateurs(295, &fige, nullptr);
  // The subject counts as inverted when its word starts at or after the end of the verb's word: a
  // verb ending at 3 with a subject starting at 3 qualifies.
  if (!s || !s->mot || !mot || s->mot->DonneDebut() < mot->DonneFin()) return false;
  const std::uint16_t c = s->mot->DonneCategorie();
  return c != 113 && c != 122;
}

// This is not the plain negation of ASujetInverseNominal. A participle without auxiliary passes
// whatever its subject, and a right subject that has no word gives category 0, so both methods
// answer false for it.
bool SArbre::SansSujetInverseNominal() {
  if (EstParticipeSansAuxiliaire()) return true;
  SArbre* s = DonneDependantDroite(295);
  return !s || CategorieMot(s) == 113 || CategorieMot(s) == 122;
}

bool SArbre::EstAvoirTroisiemePersonnePluriel() {
  return EstMotNo(this, 1569) && (DonneTraitsVerbaux() & 1) && (DonneTempsCompose() & 1) && (DonnePersonne() & 4) &&
         DonneNombreLex() == 2;
}

bool SArbre::AComplement91SansTrait2532() {
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    // The first right link of relation 91 to a node of 423 settles the answer through this node's
    // own traits; links after it are not read.
    if (l.relation == 91 && (l.indicateurs & kLienADroite) && l.dependant && l.dependant->DonneCategorie() == 423)
      return !ATrait(2532) && !ATrait(2467);
  }
  return false;
}

// A single case is refused: the current member is the last, the coordination carries trait 7 or 8,
// and its first member carries neither. With NbMembres at 3, the last member is the one at
// IndiceMembreCourant 2.
bool SArbre::EstCoordinationAdmise() {
  if (!EstCoordination()) return false;
  auto* co = static_cast<Coordonnant*>(this);
  const bool dernier = co->IndiceMembreCourant == co->NbMembres - 1;
  const bool trait78 = ATraitSyntaxique(7) || ATraitSyntaxique(8);
  const bool premier78 =
      co->TestePremierMembre([](SArbre* m) { return m->ATraitSyntaxique(7) || m->ATraitSyntaxique(8); });
  return !(dernier && trait78 && !premier78);
}

bool SArbre::EstIlYAPourSujetReel(std::uint16_t k) {
  // Beyond picking the verb, EstMotNo establishes that mot is not null, which the position tests
  // below depend on.
  if (k != 8 || !EstMotNo(this, 1569)) return false;
  // «y» right before the verb, or before its auxiliary.
  SArbre* auxiliaire = DonneDependantGauche(52);
  SArbre* y = nullptr;
  for (int i = 0; i < nbLiens && !y; ++i) {
    const LienArbre& l = liens[i];
    SArbre* x = l.dependant;
    if (l.relation != 286 || (l.indicateurs & kLienADroite) || !x || !x->mot || x->DonneCategorie() != 150) continue;
    // Ends are exclusive, so two words touch when the end of one equals the start of the next: «y»
    // ending at 3 touches a verb or an auxiliary starting at 3.
    if (x->mot->DonneFin() == mot->DonneDebut() ||
        (auxiliaire && auxiliaire->mot && x->mot->DonneFin() == auxiliaire->mot->DonneDebut()))
      y = x;
  }
  if (!y) return false;
  SArbre* s = DonneDependant(295);
  // Without a subject only the bare infinitive is accepted, as in EstIlYA.
  if (!s) return DonneTraitsVerbaux() == 16;
  if (!EstMotNo(s, 1408) || !(s->DonneGenreLex() & 1) || s->mot->EstOrigineEntre1Et5(true)) return false;
  // «il» must touch «y», unless a dependant 203, the «ne» of «il n'y a», is there to account for
  // the gap.
  return s->mot->DonneFin() == y->mot->DonneDebut() || DonneDependantGauche(203) != nullptr;
}

bool SArbre::PrecedeDirectementAvecTrait(SArbre* r, SArbre* d, std::int32_t trait) {
  if (!r || !r->mot || d->DonneCategorie() == 430) return false;
  const std::uint16_t c = r->mot->DonneCategorie();
  if (c != 51 && !(c == 45 && r->EstDetermine())) return false;
  SArbre* x = nullptr;
  // Either d starts where the word of r ends, or the sole right dependant of r, by relation 147,
  // fills the gap exactly. If r ends at 5, d may start at 5, or at 6 when that dependant covers 5
  // to 6.
  if (d->DonneDebut() != r->mot->DonneFin() &&
      !(r->DonneDependantDroiteExclusif(147, &x, false) && x && x->DonneFin() == d->DonneDebut()))
    return false;
  // Having the trait is not enough, its byte value must be exactly 128; a d already tied to this
  // node by a fixed link is refused as well.
  if (!r->ATrait(trait) || r->DonneValeurTraitOctet(trait) != 128 || EstLienFigeVers(d)) return false;
  return !(d->DonneCategorie() == 423 && EstMotNo(r, 735) && EstMotNo(this, 1569));
}

bool ArbreEstNoeud369QuoiFinal(SArbre* n) {
  return ArbreEstCategNoeud369EtCategPronomRelatifQuoi(n) && n->FinitAvecSonMot(false);
}

bool EstLienCode101SansMarques(SArbre* n, std::uint16_t relation) {
  return relation == 101 && n->EstSansMarquesAppariees();
}

// A node spanning fewer than 4 positions is dismissed before its words are counted. Both bounds
// are included, so 8 words fall here and 9 go to ArbreSansMarquesPlusDe8Mots: no single node
// satisfies both.
bool ArbreSansMarquesDe4A8Mots(SArbre* n) {
  if (n->DonneFin() - n->DonneDebut() < 4) return false;
  const std::uint32_t mots = n->DonneNbMots();
  return mots >= 4 && mots <= 8 && n->EstSansMarquesAppariees();
}

bool ArbreSansMarquesPlusDe8Mots(SArbre* n) {
  return n->DonneFin() - n->DonneDebut() > 8 && n->DonneNbMots() > 8 && n->EstSansMarquesAppariees();
}

bool ContexteAnalyse::EstTourVoirPire(SArbre* h, SArbre* d) {
  if (!EstMotNo(h, 1867) || h->EstFormeComposee() || h->DonneTraitsVerbaux() != 16) return false;
  // Neither node may have any link yet, so this can succeed only before anything has been attached
  // to either of them.
  if (!EstMotParmi(d, {1191, 181}) || h->nbLiens != 0 || d->nbLiens != 0) return false;
  return EstConditionEgal40EtConditionEgal41EtAutres(this, h, d) || d->TermineLaPhrase(this);
}

// The order of the steps matters. Steps 1, 2, 4 and 6 can leave the method and so spare the
// reading the later factors, but they do not undo earlier ones: a bare d that took factor 115 in
// step 3 keeps it when step 4 returns.
void ContexteAnalyse::PondereCoocSelonDependantsDroits(SArbre* h, SArbre* d, std::uint16_t k) {
  // 1. «passer» + a noun of trait 1114 as its only object.
  SArbre* x = nullptr;
  if (k == 2 && EstMotNo(h, 1751) && h->DonneDependantDroiteExclusif(81, &x, false) && x && CategorieMot(x) == 45 &&
      x->ATrait(1114))
    return;
  // 2.
  if (h->DependantsDroiteTousParmiCodes(false, {26, 312})) return;
  // 3. A bare dependent after other complements.
  if (d->EstSansDependantPropre(false) && !(EstMotNo(h, 1569) && h->EstLAirAvecDeterminant(d, true))) {
    // A bare adverb as the head's only right dependant costs nothing. The
    // exception is for linking adverbs (trait 1053), which our lexicon does
    // not mark: every bare adverb passes («est toujours actif, mais désormais
    // invisible» keeps its elliptic verb).
    SArbre* a = nullptr;
    const bool adverbe = h->DonneDependantDroiteExclusif(64, &a, false) && a && a->DonneCategorie() == 35 &&
                         a->EstSansDependantPropre(true);
    if (!adverbe) {
      static constexpr std::uint16_t k62[] = {62};
      SArbre* g = nullptr;
      const bool tous62 = h->DependantsDroiteTousParmi(true, &g, nullptr, false, 1, k62);
      if (!tous62 || (g && (g->DonneCategorie() != 436 || !g->EstComplementNominal(false)))) {
        MultipliePoids(115);
        SArbre* r = h->DonneNoyauDroitSansIncise();
        // The noun that closes the right side is compared with d by strict equality of gender and
        // number. Agreement adds 96 on top of the 115 already applied, and trait 1022 on g can
        // halve the result again.
        if (CategorieMot(r) == 45 && !ArbreEstLectureDouteuse(r) && TesteMotHorsParticipeA(d) &&
            d->DonneGenreLex() == r->DonneGenreLex() && d->DonneNombreLex() == r->DonneNombreLex())
          MultipliePoids(96);
        if (g && g->ATrait(1022)) DivisePoidsParDeux();
      }
    }
  }
  // 4.
  SArbre* p = nullptr;
  static constexpr std::uint16_t k147[] = {147, 180};
  // An absent p is accepted too; when present, it must be of category 341. The count passed before
  // the array is its length and must change with it.
  if (h->DependantsDroiteTousParmi(true, &p, nullptr, false, 2, k147) && (!p || p->DonneCategorie() == 341)) return;
  // 5.
  if (ChaineDroiteSelonCode(h, EstLienCode101SansMarques, true)) MultipliePoids(38);
  // 6. An attribute of the object right after a determiner-led object.
  SArbre* o = k == 9 && CategorieMot(d) == 208 ? h->DonneDependantDroite(81) : nullptr;
  if (o) {
    static constexpr std::uint16_t kObjet[] = {122, 271, 151};
    SArbre* y = nullptr;
    // The dependant y of the object must touch d and end with its own word, so that nothing
    // attached to y stands between the two.
    if (o->DependantsTousParmi(true, &y, nullptr, true, 3, kObjet) && y && d->DonneDebut() == y->DonneFin() &&
        y->FinitAvecSonMot(true) && !y->DonneCoocsSelon(2, 2613, 1) && !y->DonneCoocsSelon(9, 2613, 1))
      return;
  }
  // 7, 8. Long right subtrees (a node spanning fewer than 4 tokens holds no
  // node of 4 words: the search skips it).
  if (h->DonneFin() - (h->mot ? h->mot->DonneFin() : h->DonneDebut()) < 4) return;
  // The two searches are independent and their factors add up: a right side holding one node of 5
  // words and another of 10 gets both 76 and 38.
  if (ChercheDependantDroiteRecursif(h, ArbreSansMarquesDe4A8Mots)) MultipliePoids(76);
  if (ChercheDependantDroiteRecursif(h, ArbreSansMarquesPlusDe8Mots)) MultipliePoids(38);
}

// True means refusal here. Trait 1272 on the head turns the refusal into a factor of 89, so the
// weight can change even when the answer is false.
bool ContexteAnalyse::RefuseSelonDependant138(SArbre* h, SArbre* d) {
  if (!h->DonneDependantDroite(138) || d->TermineLaPhrase(this) || d->EstCategorieNoyauDroit(176)) return false;
  if (!ArbreATraitParmi1272(h)) return true;
  MultipliePoids(89);
  return false;
}

bool ContexteAnalyse::VerifieComplementApresVerbe(SArbre* h, SArbre* d) {
  if (d->EstEnonceIndependant(this)) return true;
  SArbre* q = h->DonneDependantDroite(292);
  // The check concerns only a d that starts exactly where the right dependant 292 ends; with
  // anything between them it passes.
  if (!q || d->DonneDebut() != q->DonneFin()) return true;
  SArbre* t = q->DonneDependantGauche(122);
  if (!t || !d->AInfoFlexionSauf(1511)) return true;
  bool a = false;
  // The branches are ordered: a t carrying both 1066 and 1064 is handled by the first alone. The
  // variable a records that t and q form a pair to which the final test on d applies, while the
  // 1064 or 1075 branch decides by itself.
  if (t->ATrait(1066)) {
    if (q->ATrait(543)) {
      a = true;
    } else {
      SArbre* m = q->DonneDependantDroite(150);
      if (!q->ATrait(544) || !m) return true;
      a = EstMotNo(m, 146);
    }
  } else if (t->ATrait(1064) || t->ATrait(1075)) {
    return !q->ATrait(577) || !d->AInfoFlexion(1862);
  } else if (EstMotNo(t, 489)) {
    a = q->ATrait(532);
  } else {
    return !(CategorieMot(t) == 62 && q->ATrait(553) && d->AInfoFlexion(1862));
  }
  // For example, with t of trait 1066 and q of trait 543, a d that has inflection 1862 is refused;
  // without that inflection, d passes at a factor of 96.
  if (a) {
    if (d->AInfoFlexion(1862)) return false;
    MultipliePoids(96);
  }
  return true;
}

bool ContexteAnalyse::DonneAttributAccordable(SArbre* h, SArbre* d, SArbre** attribut) {
  if (!h->EstMotEtreSemblerOuParaitre()) return false;
  if (!((d->DonneCategorie() == 113 && !EstMotNo(d, 1409)) || d->DonneCategorie() == 510)) return false;
  SArbre* x = h->DonneDependantGauche(50);
  // ChoisitCategorieAttribut stands last, so it runs only on an attribute that has met all the
  // other conditions.
  if (!x || (x->DonneCategorie() != 51 && x->DonneCategorie() != 208) || !x->EstAvecAussiOuSi() ||
      !ChoisitCategorieAttribut(x))
    return false;
  // The output is written on success only; on failure the caller's variable keeps its value. A
  // null pointer is accepted when just the answer is wanted.
  if (attribut) *attribut = x;
  return true;
}

bool ContexteAnalyse::PondereComplementApresVerbe(SArbre* h, SArbre* d) {
  const std::uint16_t cm = CategorieMot(d);
  const bool nominal = cm == 45 || cm == 68;
  // Adjacency is measured between the two words, not the nodes: a determiner in front of the noun
  // is enough to make this false.
  const bool colle = h->mot && d->mot && h->mot->DonneFin() == d->mot->DonneDebut();
  // 1-3. A noun right after a verb that reads as a noun too.
  if (colle && nominal) {
    if (d->MotDrapeauMorpho4()) {
      MultipliePoids(25);
    } else if (h->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 45 && m->ATrait(1181); },
                                           nullptr) &&
               (cm == 68 || d->MotCommenceParMajuscule())) {
      // The conditional covers the whole alternative: the factor is 25 if the verb's word must
      // take a capital or opens its node, and 115 otherwise.
      MultipliePoids(h->DoitPrendreMajuscule(false) || h->DebuteAvecSonMot(false) ? 25 : 115);
    }
  }
  if (h->mot && d->DonneDebut() != h->mot->DonneFin() && nominal && h->EstVerbeTrait287AmbiguNom()) {
    static constexpr std::uint16_t k69[] = {69};
    SArbre* r69 = h->DonneDependantDroite(69);
    // Relation 69 must be the only kind of link on the right and fill the gap exactly: a verb
    // ending at 4, the 69 node covering 4 to 5 and d starting at 5.
    if (r69 && r69->DonneCategorie() == 404 && d->DonneDebut() == r69->DonneFin() &&
        h->DependantsDroiteTousParmi(false, nullptr, nullptr, false, 1, k69))
      MultipliePoids(96);
  }
  if (d->ATraitSyntaxique(16)) DivisePoidsParDeux();
  // 4. A numeral before the noun group.
  SArbre* r = h->DonneDependantDroite(312);
  SArbre* t = d->DonneDependantGauche(122);
  if (r && r->mot && r->mot->DonneFin() == d->DonneDebut() && VerifieDeterminationDuNom(d, r, false)) {
    // A singular t of trait 1072 right after r, with a gender shared between r and d, is one of
    // the two cases in which this method refuses instead of weighting.
    if (d->ATrait(569) && t && t->ATrait(1072) && t->DonneNombreLex() == 1 && r->EstImmediatementAvant(t, false) &&
        (r->DonneGenreLex() & d->DonneGenreLex()))
      return false;
    MultipliePoids(96);
  }
  // 5-6. Proper nouns and noun groups.
  if (d->DonneCategorie() == 68) {
    if (ArbreATraitNominal1128(d) && !t) return false;
    if (h->ChercheDansDependantsDroite(EstNomPropreOuNomMarque, false)) {
      if (d->EstSansDependantPropre(false))
        DivisePoidsParDeux();
      else
        MultipliePoids(89);
    }
  }
  if (d->DonneCategorie() == 510 && t) {
    if (ArbreEstDeterminantTrait1064EtNombre(t, 2) && d->DonneDependantGauche(151) &&
        h->ChercheDansDependantsDroite(ArbreEstNomAvecComplement92Fige, false))
      MultipliePoids(108);
    if (h->EstModifie203SuiviDeNegation(t)) MultipliePoids(25);
  }
  // 7-9. Numbers.
  if (cm == 71 && h->ChercheDansDependantsDroite(SArbre::EstCategorie390Introduite245, false)) MultipliePoids(12);
  const std::uint16_t c = d->DonneCategorie();
  // From here on the node's category counts, not the word's category held in cm. A number that
  // ends the text or stands before a comma takes none of the factors below.
  if ((c != 71 && c != 69) || ArbreEstFinOuAvantVirgule(this, d)) return true;
  // «en» on the verb selects 121 whatever the number; without it the factor is 108, or 96 for word
  // 1385. Word 1671 as head then applies a further 108.
  if (h->ADependantSelon(ArbreEstCategPronomPersonnelEn, false))
    MultipliePoids(121);
  else
    MultipliePoids(EstMotNo(d, 1385) ? 96 : 108);
  if (EstMotNo(h, 1671)) MultipliePoids(108);
  return true;
}

// True means refusal, the opposite of the Verifie and Pondere methods. The tests run in order and
// some of them change the weight without refusing, so moving one changes which factors are applied
// before the method leaves.
bool ContexteAnalyse::RefuseComplementApresVerbe(SArbre* h, SArbre* d) {
  SArbre* t = d->DonneDependantGauche(122);
  // 1. «pas un», «pas de», «plus de».
  if (t) {
    if (EstMotNo(t, 497)) return true;
    SArbre* p = t->DonneDependantGauche(197);
    // Word 271 refuses in every case, word 272 only if the verb has no right dependant 62. The
    // node p may be null here, which EstMotNo accepts.
    if (EstMotNo(p, 271) || (EstMotNo(p, 272) && !h->DonneDependantDroite(62))) return true;
  }
  // 4-6.
  if (!t && d->DonneDependantDroite(150) &&
      d->AAutreLectureMemeEtendue([](Mot* m, void*) { return EstMotBienAdjOuBienAdv(m); }, nullptr))
    return true;
  if (d->ATrait(1223) || (d->ATrait(3578) && EstRegionQuebecCanada(contextePerso)) ||
      (d->ATrait(3613) && d->DonneGenreLex() == 1)) {
    SArbre* v = h->DonneDependantGauche(142);
    // A dependant 142 set off by punctuation does not trigger the refusal.
    if (v && !EstIsoleParPonctuation(v)) return true;
  }
  if (EstMotNo(h, 1866) && !h->DonneDependant(295) && ArbreEstVerbePersonneEtNombreSelonReglage(h)) return true;
  if (RefuseSelonDependant138(h, d)) return true;
  // 7.
  if (h->ChercheDansDependantsDroiteCtxAvec(
          [](ContexteAnalyse* ctx, SArbre* n, SArbre* o) { return VerifiePairesSpeciales(ctx, n, o, true); }, this, d,
          true))
    return true;
  if (d->DonneCategorie() == 71 && d->mot && d->MotDrapeauMorpho4() && d->DebuteAvecSonMot(true)) return true;
  // 8. A pronoun read as a noun right after a verb with an inverted subject.
  if (SArbre* g = d->DonneNoyauGauche();
      g && g->mot && g->MotDrapeauMorpho4() &&
      g->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->DonneCategorie() == 148; }, nullptr)) {
    for (int i = 0; i < h->nbLiens; ++i)
      if (h->liens[i].relation == 295 && (h->liens[i].indicateurs & 0x100)) return true;
  }
  // 9.
  if (CategorieMot(h) == 151 && DonneNoeudVerbeConjugue(h) &&
      DonneNoeudVerbeConjugue(h)
          ->EstAutreLectureMotOnOuLOnEtAutreLectureVerbeFiltreEtAutresEtDependantGauche122EtAutres(d))
    return true;
  if (d->EstCategPronomDemonstratifCaEtProprieteEgal2EtAutreLectureCategDeterminant53EtTrait1072EtAutres()) return true;
  // 10. «faire».
  if (EstMotNo(h, 1679)) {
    // These tests concern a «faire» with no subject on either side that starts before d.
    if (h->DonneDependantGauche(71) && !h->DonneDependant(295) && h->DonneDebut() < d->DonneDebut()) {
      SArbre* o = h->DonneDependantGauche(84);
      if (CategorieMot(o) == 108 && (d->DonneDependantDroite(94) || d->DonneDependantDroite(73))) return true;
      // Reached when the refusal above did not apply. The weight is halved if d has no determiner,
      // or if its determiner is of the tested kind and the clitic of the verb is not purely third
      // person.
      if (!t || (t->EstCategNoeudPrepositionDeOuGroupeCateg582EtAutres3() && CategorieMot(o) == 108 &&
                 o->DonnePersonne() != 4))
        DivisePoidsParDeux();
    }
    if (EstMotNo(d, 1313)) {
      SArbre* s = h->DonneDependantGauche(295);
      SArbre* c94 = d->DonneDependantDroite(94);
      if (s && s->EstMotCelaOuPronomDemonstratifCa() && c94 && c94->DonneCategorie() == 468) return true;
    }
  }
  // 11.
  if (d->EstMotFemmeOuHommeOuFouN() && ArbreEstMotFaireVOuRefaire(h)) {
    SArbre* c92 = d->DonneDependantDroite(92);
    if (c92 && c92->DonneCategorie() == 406 && (CategorieMot(c92) == 109 || CategorieMot(c92) == 112)) return true;
  }
  // 12.
  return ArbreEstVerbeAvecPronomNousVousPostpose(h, d) && !FinitParInterrogation();
}

bool ContexteAnalyse::VerifieParticuleApresVerbe(SArbre* h, SArbre* d) {
  bool g = false;
  if (EstMotNo(h, 1671)) return true;
  // Word 1569 goes straight on. Another verb needs both halves of «ne … que», relation 203 and a
  // right 268, and g then remembers that it came in this way, which makes adjacency compulsory
  // further down.
  if (!EstMotNo(h, 1569)) {
    if (!h->DonneDependantDroite(268) || !h->DonneDependant(203)) return false;
    g = true;
  }
  MultipliePoids(108);
  // A following verb that agrees with the pronoun can take it as its subject, so d is not left to
  // h.
  if ((ArbreEstMotNousPronPers1397OuNsPronPers1399(d) && d->TrouveMotSuivant(EstVerbeEtPersonnesEgal1EtNombreEgal2)) ||
      (ArbreEstMotVousPronPers1404OuVsPronPers1406(d) && d->TrouveMotSuivant(EstVerbeEtPersonnesEgal2EtNombreEgal2)))
    return false;
  if (EstMotNo(d, 1394) && d->DonneGenreLex() == 2 && d->TrouveMotSuivant(EstVerbePersonne3)) return false;
  // Without another reading of category 108 or 149 there is no clitic to confuse it with, and the
  // factor of 108 already applied is the only one.
  if (!d->mot || (!d->mot->AAutreLectureDeCategorie(108) && !d->mot->AAutreLectureDeCategorie(149))) return true;
  if (d->MotDrapeauMorpho4() || d->TrouveMotSuivant(EstVerbeMode16Probable) || d->TrouveMotSuivant(EstMotNe))
    return false;
  if (h->mot && h->mot->DonneFin() == d->mot->DonneDebut()) {
    MultipliePoids(108);
  } else {
    if (g) return false;
    MultipliePoids(44);
  }
  if (d->TrouveMotSuivant([](Mot* m) { return m->DonneCategorie() == 146 || m->DonneCategorie() == 148; }))
    MultipliePoids(96);
  const std::uint8_t bruts = h->DonneTraitsVerbauxBruts();
  // Raw moods are read here. A form with bit 8, the mood VerifieImperatifAvecClitique requires,
  // stays possible at a factor of 38, on top of those already applied: 108 and 108 when adjacent,
  // perhaps 96 as well.
  if (bruts & 8) {
    if (d->MotDrapeauMorpho4()) return false;
    MultipliePoids(38);
    return true;
  }
  return !(h->mot && TesteLexieVerbale(h->mot) && bruts == 16);
}

// ---- Pronouns after the verb ----------------------------------------------------------------

bool ArbreNiClitiqueNiMoiToiNousVous(SArbre* n) {
  const std::uint16_t c = n->DonneCategorie();
  return c != 148 && c != 149 && c != 150 && c != 176 && !n->EstPronomMoiToiNousVous();
}
bool ArbreNiLeLuiNiMoiToiNousVous(SArbre* n) {
  const std::uint16_t c = n->DonneCategorie();
  return c != 148 && c != 149 && c != 176 && !n->EstPronomMoiToiNousVous();
}
bool ArbreNiMoiToiNousVousNiGuillemet(SArbre* n) { return !n->EstPronomMoiToiNousVous() && n->DonneCategorie() != 176; }
// The number must be exactly 1, so a form that is both singular and plural (mask 3) is not taken.
bool EstMotToutSingulier(Mot* m) { return m && m->EstMotFixe(1321) && m->DonneNombre() == 1; }
bool EstParticipeSansFormeCompatible(Mot* m) {
  return EstCategParticipePasse205OuAuxiliaire207(m) &&
         !TrouveMotSelonVoisinage(m, SontFormesCompatiblesSaufPremierePersonneDrapeau2);
}

bool ContexteAnalyse::VerifieImperatifAvecClitique(SArbre* h, SArbre* d) {
  // Trait 5 serves as a memory: once it is on the head, the next clitic skips the mood,
  // co-occurrence and auxiliary tests. PropageTrait comes last because it changes the tree, and it
  // must run only when the other conditions hold.
  if (!h->ATraitSyntaxique(5) &&
      !((h->DonneTraitsVerbaux() & 8) && !h->ACoocDrapeau(1) && !h->DonneAuxiliaire() && PropageTrait(this, 5, h)))
    return false;
  if (h->EstMotAvoirOuEtre() && d->TrouveMotSuivant(EstParticipeSansFormeCompatible)) MultipliePoids(44);
  return true;
}

bool ContexteAnalyse::VerifiePronomSujetApresVerbe(SArbre* h, SArbre* d) {
  if (EstMotNo(d, 1417)) return false;
  if (d->mot && d->MotDrapeauMorpho2()) {
    // «on» with this determiner reading is accepted outright, before any check of auxiliary or
    // agreement.
    if (d->EstOnAvecLectureDeterminant1072()) return true;
    if (EstMotNo(d, 1414) || !d->MotADrapeauMorpho4(false) || d->mot->EstOrigineEntre1Et5(true)) return false;
    // The halving is applied before the agreement check, so it has already taken place if the
    // pronoun is then refused.
    DivisePoidsParDeux();
  }
  if (!VerifieVerbeSansAuxiliaire(h, d) || !VerifieAccordSujetVerbe(h, d)) return false;
  // Same test as in VerifieImperatifAvecClitique, but with a factor of 12 where the imperative has
  // 44.
  if (h->EstMotAvoirOuEtre() && d->TrouveMotSuivant(EstParticipeSansFormeCompatible)) MultipliePoids(12);
  return true;
}

bool ContexteAnalyse::PenaliseInversionTroisiemePersonne(SArbre* v, SArbre* b, int, std::uint8_t ns,
                                                         std::uint16_t categorie, bool applique) {
  if (!v || v->DonnePersonne() != 4 || v->DonneTempsCompose() != 4) return false;
  // The number must be singular only, except that category 68 needs just the singular bit: with ns
  // at 3, a 68 goes on and a 45 stops here.
  if (!(ns == 1 || ((ns & 1) && categorie == 68))) return false;
  if (EstMotDuNoeud(v, 1569) || EstMotDuNoeud(v, 1671)) return false;
  // With applique false the method only says whether the penalty would apply. With applique true
  // it applies the penalty and returns false, so the answer then tells the caller nothing about
  // it.
  if (!applique) return true;
  MultipliePoids(categorie == 45 ? 115 : 89);
  if (ArbreEstMotNousPronPers452OuNsPronPers453(b ? b->DonneDependantGauche(179) : nullptr)) MultipliePoids(96);
  return false;
}

bool ContexteAnalyse::PonderePronomPossessif(SArbre* d) {
  if (d->DonneDependantGauche(215)) return false;
  if (d->EstSansDependantPropre(false)) return true;
  // The two factors are independent: a node with words both before and after its own word gets 115
  // twice.
  if (!d->FinitAvecSonMot(false)) MultipliePoids(115);
  if (!d->DebuteAvecSonMot(false)) MultipliePoids(115);
  return true;
}

// ---- Readings and nodes named by the rule tests ----------------------------------------------

bool EstLectureNominaleOuAdjectif(Mot* m) {
  const std::uint16_t c = m->DonneCategorie();
  return c == 45 || c == 68 || c == 51;
}

bool EstNomProbableOuQualifie(Mot* m) {
  if (EstNomProbable(m)) return true;
  if (!EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m) && m->DonneCategorie() != 208) return false;
  // An adjective or a word of category 208 counts only if a probable noun is found to its left.
  return m->TrouveMotAGauche(EstNomProbable, false, false) != nullptr;
}

bool EstVerbeConjugueInfinitifSansOrigine(Mot* m) { return m->DonneCategorie() == 151 && m->DonneOrigine() == 0; }
// Persons are a mask: a form shared by the first and third persons (5) passes.
bool EstVerbePersonne3(Mot* m) { return m->DonneCategorie() == 151 && (m->DonnePersonnes() & 4); }

bool SArbre::EstNombrePersonneAdmis() {
  const std::uint8_t temps = DonneTempsCompose();
  // Only an exact plural is restricted: it needs the third person, or the first with a tense of
  // exactly 4 or 64. A plural whose person is 2 alone is refused; a number mask of 3 passes.
  return DonneNombreLex() != 2 || (DonnePersonne() & 4) || ((temps == 4 || temps == 64) && (DonnePersonne() & 1));
}

// ---- Before the verb ------------------------------------------------------------------------

bool ContexteAnalyse::VerifieInterrogatifAvantVerbe(SArbre* h, SArbre* d) {
  if (d->DonneCategorie() == 347 && CategorieMot(d) != 41) return false;
  if (CategorieMot(d) == 127 && ArbreEstSuivreConjugueSingulier(h)) {
    SArbre* s = h->DonneDependant(295);
    if (CategorieMot(s) == 113 && s->DonnePersonne() == 1 && s->DonneNombreLex() == 1) MultipliePoids(96);
  }
  if (!ChoisitCategorieVerbe(h, true)) return false;
  // A head of category 468 is exempt from both tests on the verb; the others must pass the two of
  // them.
  if (h->DonneCategorie() != 468 && (!EstVerbeSuiviDeComplement(h) || !VerifieVerbeSansTrait16(h))) return false;
  // The result of PropageTrait is not consulted, so the answer stays true even if trait 4 could
  // not be propagated.
  if (EstMotNo(d, 1483) && h->EstTournureIlRetourne()) PropageTrait(this, 4, h);
  return true;
}

void ContexteAnalyse::PondereAdjectifAvantVerbe(SArbre* h, SArbre* d) {
  if (!d->ATrait(1411) && !d->ATrait(1275) && !d->DonneDependantGauche(25) && !d->DonneDependantGauche(20)) {
    // Leaving here spares the adjective the halving below as well as the factor of this block.
    if (h->EstSemblerBonAvecClitique(d)) return;
    if (d->ATrait(1005) || d->ATrait(1000))
      MultipliePoids(102);
    else if (CategorieMot(d) == 208)
      MultipliePoids(d->mot->EstOrigineEntre1Et5(true) ? 76 : 102);
    else
      MultipliePoids(51);
  }
  // The exemptions of the first block do not extend to this one. An ordinary adjective without the
  // listed traits, under a head other than word 1671, gets 51 and is then halved; word 177 adds a
  // factor of 38.
  if (!EstMotNo(h, 1671)) {
    SArbre* c84 = nullptr;
    const bool bon = EstMotNo(h, 1815) && EstMotNo(d, 42) && d->EstSansDependantPropre(false) &&
                     h->DonneDependantExclusif(84, &c84, false) && c84 &&
                     (c84->DonneCategorie() == 108 || c84->DonneCategorie() == 149);
    if (!bon) DivisePoidsParDeux();
  }
  if (EstMotNo(d, 177)) MultipliePoids(38);
}

bool SArbre::EstCategorie390(SArbre* n) { return n->DonneCategorie() == 390; }

bool SArbre::EstCategorie390Introduite245(SArbre* n) {
  static constexpr std::uint16_t k245[] = {245};
  // Every dependant must be attached by relation 245, which is the introduction the name refers
  // to.
  return n->DonneCategorie() == 390 && CategorieMot(n) == 133 &&
         n->DependantsTousParmi(false, nullptr, nullptr, false, 1, k245);
}

bool ArbreEstNomAvecComplement92Fige(SArbre* n) {
  static constexpr std::uint16_t k92Ou150[] = {92, 150};
  if (CategorieMot(n) != 45 || !n->DependantsDroiteTousParmi(false, nullptr, nullptr, false, 2, k92Ou150)) return false;
  SArbre* c = n->DonneDependant(92);
  // A noun with no complement 92 also passes; when there is one, its link must be fixed.
  return !c || n->EstLienFigeVers(c);
}

bool SArbre::EstIlYAAvecIlRepete(SArbre* sujet) { return ArbreEstIlYAInverse(this, sujet); }

bool EstMotEstAdj(Mot* m) { return m && m->EstMotFixe(82); }

bool EstFormeVerbaleNous(Mot* m) {
  // Number exactly 2 with person exactly 1 settles the matter. For ambiguous forms the separate
  // masks do not say which person goes with which number, so the word is asked for that precise
  // pair.
  return m->EstCategorie151Ou206Filtre() &&
         ((m->DonneNombre() == 2 && m->DonnePersonnes() == 1) || m->AFormePersonneNombre(1, 2));
}

bool TesteLexieVerbale(const Mot* m) { return m->ADrapeauLexieVerbe(); }

// A word before which the masculine forms stand for the feminine («mon
// amie», «cet ancienne»…) is one that elides what precedes it.
bool TesteGenreParDefaut(const Mot* m) { return m->PermetElision(); }

// Gives the other reading accepted by the predicate, or null if there is none;
// EstParticipeSansFormeCompatible relies on that null.
Mot* TrouveMotSelonVoisinage(const Mot* m, bool (*predicat)(Mot* voisin, Mot* mot)) {
  return m->TrouveAutreLectureSelonMot(predicat, false, false);
}

bool AAutreLectureMotFixe(const Mot* m, int n) {
  // The other reading must end where m ends, so a longer or shorter one that merely overlaps m is
  // not taken.
  return m->TrouveMotSelon([m, n](Mot* a) { return a->FinitCommeMot(*m) && a->EstMotFixe(n); }, false, false);
}

// «ne» not yet attached right before the verb, or its negation «ne» (203)
// that is no restriction «ne … que» (268) nor of relations 7 and 10, outside
// «n'avoir de cesse» and with a subject without syntactic trait 7.
bool SArbre::EstNegationPortantSur(SArbre*) {
  // With no «ne» attached, the preceding words alone decide, and the exclusions below are not
  // applied.
  if (!DonneDependantGauche(203))
    return TrouveMotPrecedent([](Mot* m) { return m->EstMotFixe(MotFixeNe); }) != nullptr;
  if (DonneDependant(7) || DonneDependant(10) || DonneDependant(268)) return false;
  if (EstMotDuNoeud(this, MotFixeAvoir) &&
      ADependantSelon([](SArbre* n) { return EstMotDuNoeud(n, MotFixeCesse); }, false))
    return false;
  SArbre* sujet = DonneDependant(295);
  // A missing subject does not prevent the negation from bearing on the verb.
  return !sujet || !sujet->ATraitSyntaxique(7);
}

