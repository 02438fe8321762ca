// Fixed-word, neighbour and syntactic-trait predicates of a node: the fixed
// word of its head word, the readings around it, short wrappers handed to the
// searches. Read-only but for EstMotAvecAdvOuItouOuAussi's weight; the
// parser's thread.
#include "analyse/predicats_mots_fixes_codes.h"

#include <initializer_list>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_mots_controles.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/traits_descriptifs.h"
#include "mots/mot.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_noms.h"

namespace {
// Decides yes-or-no questions about a parse node from its head word, its dependents and the
// readings around it. Word tests go through MotParmi, which answers false for a null node or one
// without a head word, so the result of DonneDependantGauche can be passed in unchecked. Neighbour
// tests give a reading predicate to TrouveMotPrecedent or TrouveMotSuivant and take a non-null
// result as yes. The three descriptive tests share EstDescriptifSelon and differ in the trait
// check they hand it and in whether the extended trait counts.
bool MotParmi(SArbre* n, std::initializer_list<NoMotFixe> fixes) {
  if (!n || !n->mot) return false;
  for (NoMotFixe f : fixes)
    if (n->mot->EstMotFixe(f)) return true;
  return false;
}
}  // namespace

bool SArbre::EstMotDernierProchainOuPremier() { return MotParmi(this, {66, 196, 1366}); }
bool SArbre::EstMotSuivantOuDernierAdjEtAutres3() { return MotParmi(this, {66, 34, 189, 234, 196}); }
bool SArbre::EstMotCertainOuSeulEtAutres9() {
  return MotParmi(this, {46, 223, 247, 164, 32, 66, 196, 34, 146, 162, 126});
}
bool SArbre::EstMotDernierOuProchainEtAutres4() { return MotParmi(this, {66, 196, 34, 146, 162, 126}); }
bool SArbre::EstMotAussiNonOuOui() { return MotParmi(this, {296, 387, 270, 393}); }
bool SArbre::EstMotPendantAdjEtGenreEgal1EtNombreEgal1() {
  return MotParmi(this, {177}) && DonneGenreLex() == 1 && DonneNombreLex() == 1;
}
bool SArbre::EstAvecAussiOuSi() { return MotParmi(DonneDependantGauche(20), {296, 420}); }
// The two words sit on different nodes: 271 must be this node's head word, and 378 that of its
// left dependent of relation 25.
bool SArbre::EstMotPasAdvNegEtDependantGauche25EtMotMemeAdv() {
  return MotParmi(this, {271}) && MotParmi(DonneDependantGauche(25), {378});
}
// Without a dependent of relation 151 the answer is false. A dependent that has no head word still
// counts, because MotParmi then fails and the negation lets it through.
bool SArbre::AEpitheteHorsCher() {
  SArbre* e = DonneDependantGauche(151);
  return e && !MotParmi(e, {49});
}
// The pair 430 with 262 is settled first, whether or not the node has trait 1007. After that the
// trait is required, and `strict` also shuts out words 289 and 290: a node with the trait and word
// 289 gives true for strict = false and false for strict = true.
bool SArbre::EstTrait1007EtAutres(bool strict) {
  if (MotParmi(this, {430}) && MotParmi(DonneDependantGauche(20), {262}))
    return !strict;
  if (!ATrait(1007)) return false;
  return !strict || !MotParmi(this, {289, 290});
}

bool SArbre::ATraitSyntaxique8Ou7() { return ATraitSyntaxique(8) || ATraitSyntaxique(7); }
bool ArbreEstVerbeTraitSyntaxique2(SArbre* n) { return n && n->EstVerbe() && n->ATraitSyntaxique(2); }
bool EstProprieteEtDependantGauche203SaufProprieteNiDependant26(SArbre* n) {
  return n && n->EstVerbe() && n->DonneDependantGauche(203) && !n->ATraitSyntaxique(7) && !n->DonneDependant(26);
}
bool ArbreEstVerbeParRelationDeComplement(SArbre* n, std::uint16_t r) {
  if (!n || !n->EstVerbe()) return false;
  for (std::uint16_t c : {50, 51, 57, 58, 60, 61, 81, 83, 84, 85, 100, 286, 287, 295, 297})
    if (r == c) return true;
  return false;
}
// The search looks for an offender, a left dependent whose category is outside 35, 36, 37, 176 and
// 207. Finding none is the yes, so a node without left dependents passes.
bool SArbre::ADependantsGaucheAdverbiauxSeulement() {
  return !ChercheDependantGaucheRecursif([](SArbre* d) {
    const std::uint16_t c = d->DonneCategorie();
    return c != 35 && c != 36 && c != 37 && c != 176 && c != 207;
  });
}
bool ArbreCommenceParVoyelle(SArbre* n) { return n && n->mot && n->mot->CommenceParVoyelle(); }
bool ArbreAAutreLectureCateg172(SArbre* n) { return n && n->mot && n->mot->AAutreLectureDeCategorie(172); }
bool ArbreEstNomOuPronomNominal(SArbre* n) {
  if (!n || !n->mot) return false;
  for (std::uint16_t c : {68, 45, 148, 149, 113, 109, 121, 129})
    if (n->mot->EstCategorie(c)) return true;
  return false;
}
bool SArbre::EstEtatFlexion3Ou27() {
  return mot && (mot->DonneCodeFormeVerbale() == 3 || mot->DonneCodeFormeVerbale() == 27);
}
bool ArbreADependant14OuTraitBit54(SArbre* n) {
  return n && (n->DonneDependantDroite(14) || (n->mot && n->mot->ATraitLexical54()));
}

bool SArbre::EstApresVirguleOuConjonction() {
  return TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(184) || m->EstCategorie(157) || m->EstCategorie(167); }) !=
         nullptr;
}
bool SArbre::EstApresDeuxPoints() { return TrouveMotPrecedent([](Mot* m) { return m->EstCategorie(185); }) != nullptr; }
// Trait 21 stands in for a missing comma before the node and trait 20 for a missing one after it.
// At least one real comma is needed: with neither, the answer is false even if both traits are
// set.
bool SArbre::EstEntreVirgules() {
  const bool avant = TrouveMotPrecedent(EstCategVirgule) != nullptr;
  const bool apres = TrouveMotSuivant(EstCategVirgule) != nullptr;
  return (avant && apres) || (ATraitSyntaxique(21) && apres) || (avant && ATraitSyntaxique(20));
}

// Three independent ways to pass. An introducer with trait 421 is refused unless its word is
// MotFixeDApres, and a refusal still leaves the category test on the last line to decide.
bool SArbre::EstEntreVerbeEtComplement() {
  if (TrouveMotPrecedent(EstVerbeConjugueProbable) && TrouveMotSuivant(EstMotHorsSujetOuConjonction)) return true;
  if (SArbre* i = DonneIntroducteur(); i && (!i->ATrait(421) || EstMotDuNoeud(i, MotFixeDApres))) return true;
  return DonneCategorie() == 35 || DonneCategorie() == 481;
}

namespace {

// One of the descriptive traits (333 only when `etendu`), or 307 with
// information 1645, passes `a`; else trait 135 with an empty description text.
template <typename Test>
bool EstDescriptifSelon(SArbre* n, bool etendu, Test a) {
  for (std::uint16_t t : kTraitsDescriptifs)
    if ((etendu || t != kTraitDescriptifEtendu) && a(t)) return true;
  if (n->AInfoFlexionSauf(1645) && a(kTraitDescriptifAvec1645)) return true;
  // Does not go through `a`, so the callers share this fallback whichever trait check they pass.
  return n->ATrait(135) && n->DonneTexteDescriptif().EstVide();
}

}  // namespace

bool SArbre::EstDescriptifAvecOuSansTexte() {
  return EstDescriptifSelon(this, false, [this](std::int32_t t) { return ATraitRenvoiVide(t, nullptr); });
}

bool SArbre::EstDescriptifSansTexte() {
  return EstDescriptifSelon(this, false, [this](std::int32_t t) { return ATraitRenvoiVideVrai(t); });
}

// Accepts what EstDescriptifSansTexte accepts, plus nodes that pass only on
// kTraitDescriptifEtendu.
bool SArbre::EstDescriptifSansTexteEtendu() {
  return EstDescriptifSelon(this, true, [this](std::int32_t t) { return ATraitRenvoiVideVrai(t); });
}

// Word 302 lowers the weight on every call, so asking twice costs twice: 128 becomes 108, then
// about 91. Put this test after the other conditions of a rule, so that a rule that fails
// elsewhere leaves the weight alone.
bool EstMotAvecAdvOuItouOuAussi(ContexteAnalyse* c, SArbre* n) {
  if (MotParmi(n, {296, 367})) return true;
  if (!MotParmi(n, {302})) return false;
  c->MultipliePoids(108);
  return true;
}

bool SArbre::ATraitSyntaxique45() { return ATraitSyntaxique(45); }

bool ArbreAMemeSens(SArbre* n, SArbre* n2) { return n && n2 && n->mot && n2->mot && n->mot->AMemeSens(n2->mot); }

namespace {
// The unused void* is there because AAutreLectureMemeEtendue calls its predicate with a reading
// and a data pointer.
bool EstNomProbableDeLaMemeEtendue(Mot* m, void*) { return EstNomProbable(m); }
bool EstMotQuartDeLaMemeEtendue(Mot* m, void*) { return m->EstMotFixe(1232); }
bool ArbreEstCateg36Trait1014(SArbre* n) { return n->DonneCategorie() == 36 && n->ATrait(1014); }
}  // namespace

// Tries a list of pairings between this node and `o`. A pairing that fails does not end the
// search; control falls through to the next one, down to trait 1001 with word 293.
bool SArbre::EstCombinaisonFigeeAdmise(SArbre* o) {
  if (!o) return false;
  // For word 187 the place of the comparison word depends on where the node begins. If the node
  // starts before its own word, `o` itself must be that word; otherwise it must be the left
  // dependent of relation 20 of `o`. In both cases a determiner is then sought before the
  // comparison word.
  if (EstMotDuNoeud(this, 187)) {
    if (!DebuteAvecSonMot(false)) {
      if (o->DonneCategorie() == 36 && ArbreEstMotPlusAdvComparOuMoinsAdvCompar(o) && DonneDependantGauche(25) &&
          o->TrouveMotPrecedent(::EstDeterminantTrait1066MasculinSingulier))
        return true;
    } else if (SArbre* d = o->DonneDependantGauche(20)) {
      if (ArbreEstMotPlusAdvComparOuMoinsAdvCompar(d) &&
          d->TrouveMotPrecedent(EstDeterminantTrait1066MasculinSingulierSaufDrapeauMorpho0))
        return true;
    }
  }
  if (EstMotDuNoeud(o, 284) && EstMotDuNoeud(this, 1646) && o->EstImmediatementAvant(this, false)) return true;
  if (EstMotDuNoeud(o, 378) && ArbreEstLectureDouteuse(this) &&
      AAutreLectureMemeEtendue(EstNomProbableDeLaMemeEtendue, nullptr))
    return true;
  if (EstMotDuNoeud(o, 382) && AAutreLectureMemeEtendue(EstMotQuartDeLaMemeEtendue, nullptr)) return true;
  if (o->EstSansDependantPropre(false)) {
    if ((o->ATrait(375) || o->ATrait(1043)) && ChercheDansDependantsGauche(ArbreEstCateg36Trait1014, false, true))
      return true;
    if (EstMotDuNoeud(this, 146) && o->ATrait(1018)) return true;
  }
  return ATrait(1001) && EstMotDuNoeud(o, 293);
}

namespace {
bool EstOrigine12(Mot* m) { return m->DonneOrigine() == 12; }
}  // namespace

// A node that itself has origin 12 is refused at once. The leftward search then starts from the
// reading found, not from this node.
bool ArbreEstSuiviDeFormeOrigine12(SArbre* n) {
  if (!n || !n->mot || n->mot->DonneOrigine() == 12) return false;
  Mot* suivant = n->TrouveMotSuivant(EstOrigine12);
  return suivant && suivant->TrouveMotAGauche(EstNiDeterminantNiConjonctionNiPlus, false, true);
}

// A significant capital selects one branch for good: a category other than 45, 51, 208 or 151
// returns false without trying the test for lower-case forms. Both branches can succeed through an
// enclosing reading of category 68.
bool EstNomPropreProbableDeForme(ContexteAnalyse*, Mot* m) {
  if (!m || m->EstLocution() || EstCompose(m)) return false;
  auto nomPropre = [](Mot* x) { return x->EstCategorie(68); };
  if (EstAvecMajusculeSignificative(m)) {
    if (!(m->EstCategorie(45) || m->EstCategorie(51) || m->EstCategorie(208) || m->EstCategorie(151))) return false;
    return m->TrouveMotSelon(EstTraitsMasqueA, false, false) || m->TrouveMotEnglobant(nomPropre, false, false);
  }
  return m->DonneEtatCasse() != 1 && m->TrouveMotEnglobant(nomPropre, false, false);
}
