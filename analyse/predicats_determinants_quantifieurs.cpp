// Determiner kinds (traits 1064, 1066, 1067, 1068, 1072, 1080 of the
// determiner word), quantifiers and bounded numbers of a node. Read-only;
// any parser's thread.
#include "analyse/predicats_determinants_quantifieurs.h"
#include "analyse/questions_mot_tete.h"

#include <cstdint>

#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_noms_determinants_temps.h"
#include "analyse/predicats_rattachements.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_prepositions.h"
#include "mots/relais_analex.h"

// The search is made by position: the analyser that owns the node's word looks for a reading
// passing p whose end falls on the node's start. A node without a word, or a word without an
// analyser, gives false. The node itself is dereferenced at once, so callers test n first.
bool FinitApresLecture(SArbre* n, PredicatMot p) {
  const RelaisAnalex* a = n->mot ? n->mot->DonneAnalex() : nullptr;
  return a && a->TrouveMotFinissantAPosition(n->DonneDebut(), p, false, true);
}

namespace {

// Trait 1066, number n, a contracted article's determiner (flag 0).
bool EstArticleContracteDeNombre(SArbre* n, std::uint8_t nombre) {
  // Number is compared for equality, not by bit, so a node of number 3 would match neither 1 nor
  // 2. The null tests let the two public predicates below pass their node in unchecked.
  return n && n->mot && n->ATrait(1066) && n->DonneNombreLex() == nombre && n->MotDrapeauMorpho0();
}

// This reads the category of the word, while Est1064DeNombre and DonneTraitDeterminant read the
// category of the node. The two can differ, so one test does not replace the other.
bool Determinant53(SArbre* n) { return ACategorieDeMot(n, 53); }
bool Trait1066Ou1072Ou1068(SArbre* n) { return n->ATrait(1066) || n->ATrait(1072) || n->ATrait(1068); }

bool Est1064DeNombre(SArbre* n, std::uint8_t nombre) {
  return n->DonneCategorie() == 53 && n->ATrait(1064) && n->DonneNombreLex() == nombre;
}

// Unsigned range test: lo <= v < lo + etendue.
bool DansIntervalle(std::int64_t v, std::int64_t lo, std::uint64_t etendue) {
  // One comparison checks both bounds, because a value below lo turns into a huge unsigned number.
  // With lo 32 and etendue 68, v = 99 gives 67 and passes, v = 100 gives 68 and fails, and v = 31
  // gives -1, which wraps round and fails.
  return static_cast<std::uint64_t>(v - lo) < etendue;
}

// The dependant and determiner conditions shared by «mieux» and «pire».
bool DependantsEtDeterminantDuComparatif(SArbre* n) {
  // The number 1 asked for is that of the determiner, not of the node.
  // EstDeterminantTrait1066MemeNombre also refuses a determiner whose node category is 254.
  return n->DependantsTousParmiCodes(true, {122, 245}) && n->EstDeterminantTrait1066MemeNombre(1);
}

}  // namespace

bool ArbreEstDeterminantDeNombreAvecA(SArbre* n, std::uint8_t nombre) {
  if (!EstArticleContracteDeNombre(n, nombre)) return false;
  // When there is an introducer it decides alone: it must be the fixed word and touch the node.
  // The search in the text below is reached only without one.
  if (SArbre* i = n->DonneIntroducteur()) return EstMotDuNoeud(i, MotFixeAPrep) && i->EstImmediatementAvant(n, false);
  return !n->DonneDependantGauche(127) && FinitApresLecture(n, EstCategPrepositionA);
}
bool ArbreEstTrait1066EtDrapeauMorpho0EtMotPrecedentCategPrepositionDeSaufOrigine1A5EtAutres(SArbre* n,
                                                                                             std::uint8_t nombre) {
  if (!EstArticleContracteDeNombre(n, nombre)) return false;
  SArbre* i = n->DonneDependantGauche(249);
  // Unlike the introducer in the predicate above, a dependant 249 that does not touch the node is
  // no refusal; the search by position still runs.
  if (i && i->EstImmediatementAvant(n, false)) return true;
  return FinitApresLecture(n, EstCategPrepositionDeSaufOrigine1A5);
}
bool SArbre::EstTrait1066EtNombreEgal1SaufDrapeauMorpho2() {
  return mot && ATrait(1066) && DonneNombreLex() == 1 && !MotDrapeauMorpho2();
}
bool SArbre::EstDeterminantTrait1066MasculinSingulier() {
  return Determinant53(this) && ATrait(1066) && DonneNombreLex() == 1 && DonneGenreLex() == 1 &&
         !MotDrapeauMorpho2();
}
bool SArbre::EstDeterminant1064Ou1066Singulier() { return (ATrait(1066) || ATrait(1064)) && DonneNombreLex() == 1; }
bool SArbre::EstDeterminant1066Ou1072Ou1068DeNombre(std::uint8_t nombre) {
  return Determinant53(this) && DonneNombreLex() == nombre && Trait1066Ou1072Ou1068(this);
}
bool SArbre::EstDeterminant1066Ou1072Ou1068Pluriel() { return EstDeterminant1066Ou1072Ou1068DeNombre(2); }
// The contraction node is the preposition before the article (SArbre::DonneArbreTete).
bool SArbre::EstArticleContractable() { return PeutSeContracter(); }
bool SArbre::MotATrait40() { return mot && mot->ATraitLexical40(); }
bool SArbre::EstCategNoeudDeterminant53EtTrait1064() { return DonneCategorie() == 53 && ATrait(1064); }
bool SArbre::EstMotUnDetEtNombreEgal1() { return EstMotDuNoeud(this, MotFixeUnDet) && DonneNombreLex() == 1; }
bool SArbre::EstTrait1072Attribut442Egal1() { return mot && ATrait(1072) && mot->DonneAttribut442() == 1; }
int SArbre::DonneTraitDeterminant() {
  if (DonneCategorie() != 53) return 0;
  // The order of the list is the priority: a node with both 1064 and 1072 gives 1064. The value 0
  // means either another node category or none of these traits.
  for (int t : {1064, 1066, 1067, 1068, 1072})
    if (ATrait(t)) return t;
  return 0;
}
bool SArbre::EstDeterminantMemeSensAutreNombre(SArbre* autre) {
  // Genders are compared as bit masks, so one shared bit is enough: 1 and 3 are compatible, 1 and
  // 2 are not. The numbers must differ, which makes the test one for the singular and plural of
  // the same determiner.
  return autre && Determinant53(this) && Determinant53(autre) && mot->AMemeSens(autre->mot) &&
         DonneNombreLex() != autre->DonneNombreLex() && (DonneGenreLex() & autre->DonneGenreLex()) != 0;
}
bool ArbreEstDeterminantSingulierCompatible(SArbre* n, SArbre*) {
  if (!n || !n->mot || n->DonneNombreLex() != 1) return false;
  // A word that does not vary in number says nothing by its form, so it is accepted only as one of
  // the indefinite determiners this call knows.
  if (!n->mot->VarieEnNombre()) return n->EstMotAucunDetOuNoeudDeterminantIndefiniOuChaque();
  // A contracted article preceded by a reading of the preposition is refused here, before the
  // agreement test could accept it.
  if (n->DonneCategorie() == 53 && n->ATrait(1066) && n->MotDrapeauMorpho0() &&
      FinitApresLecture(n, EstCategPrepositionA))
    return false;
  // The node must be impossible as a plural (number 2) in its own gender; a form that can serve
  // for both numbers is therefore refused although its number reads 1.
  return !n->EstGenreNombreCompatible(n->DonneGenreLex(), 2, nullptr);
}

bool SArbre::EstTrait1064OuTrait1080OuNombre69EtDependantGauche122() {
  SArbre* d = DonneDependantGauche(122);
  return d && (d->ATrait(1064) || d->ATrait(1080) || ACategorieDeMot(d, 69));
}
bool SArbre::ADeterminantPluriel1066Ou1072() {
  SArbre* d = DonneDependantGauche(122);
  if (!d || !Trait1066Ou1072Ou1068(d)) return false;
  // A determiner of trait 1072 with attribute 32 counts as plural whatever its own number, so the
  // number test alone would miss it.
  return d->DonneNombreLex() == 2 || (d->ATrait(1072) && d->mot && d->mot->DonneAttribut442() == 32);
}
bool SArbre::EstNomPropre406Info1677() {
  return DonneCategorie() == 406 && ACategorieDeMot(this, 68) && AInfoFlexion(1677) &&
         DependantsGaucheTousParmiCodes(false, {249, 122});
}
bool SArbre::EstTrait3732EtDependantGauche122EtTrait1066EtAutres(bool strict) {
  if (!ATrait(3732)) return false;
  SArbre* d = DonneDependantGauche(122);
  // Two left dependants are needed together, the singular determiner 122 and a dependant 245. The
  // strict form adds that the node has no dependant under another relation.
  if (!d || !d->ATrait(1066) || d->DonneNombreLex() != 1 || !DonneDependantGauche(245)) return false;
  return !strict || DependantsTousParmiCodes(false, {122, 245});
}
bool SArbre::EstAutreLectureMotFixeEtCategNoeud390EtDependantsTousParmiEtAutres() {
  return AAutreLectureDuMot(this, MotFixeMieuxAdvCompar) && DonneCategorie() == 390 &&
         DependantsEtDeterminantDuComparatif(this);
}
bool SArbre::EstMotPireAdjEtCategNoeud396EtDependantsTousParmiEtAutres() {
  return EstMotDuNoeud(this, MotFixePireAdj) && DonneCategorie() == 396 && DependantsEtDeterminantDuComparatif(this);
}
bool EstDesFinsPrecedees(SArbre* n) {
  if (!n || !n->mot || (!EstMotDuNoeud(n, MotFixeFinN) && !AAutreLectureDuMot(n, MotFixeFinN))) return false;
  SArbre* d = n->DonneDependantGauche(122);
  return n->DonneCategorie() == 390 && d && d->ATrait(1064) && d->DonneNombreLex() == 2 &&
         d->DonneFin() <= n->mot->DonneDebut();
}

bool ArbreEstQuantifiantSaufAn(SArbre* n, SArbre* autre) {
  if (!n) return false;
  // These two cases accept whatever autre is. The veto on MotFixeAn at the end concerns only the
  // plural 1064 determiner, node category 525 and the two fixed determiners tested next.
  if (Est1064DeNombre(n, 1) || EstNombreDifferentDeUn(n)) return true;
  if (!Est1064DeNombre(n, 2) && n->DonneCategorie() != 525 && !EstMotDuNoeud(n, MotFixePlusieursDet) &&
      !EstMotDuNoeud(n, MotFixeQuelqueDet))
    return false;
  return !EstMotDuNoeud(autre, MotFixeAn);
}
bool SArbre::EstNomDeQuantiteDetermine() {
  SArbre* d = DonneDependantGauche(122);
  if (!d) return false;
  // The classes of quantity noun are tried in a fixed order and each branch returns, so a noun
  // that fits several is judged by the first alone. Moving a branch changes the answer for such
  // nouns.
  if (ATrait(1419)) {
    if (d->EstDeterminant1064Ou1066Singulier()) return true;
    // Number 1 with trait 1064 or 1066 has already been accepted, so the plural bit is required
    // from here on: 2 and 3 pass, 1 does not.
    if (!(d->DonneNombreLex() & 2)) return false;
    return d->ATrait(1064) || d->ATrait(1066) || EstMotDuNoeud(d, MotFixeQuelqueDet) ||
           EstMotDuNoeud(d, MotFixePlusieursDet);
  }
  if (EstMotDuNoeud(this, MotFixeNombre) || EstMotDuNoeud(this, MotFixeQuantite) || EstMotDuNoeud(this, MotFixeTaux)) {
    if (!d->EstDeterminant1064Ou1066Singulier()) return false;
    if (!ATrait(1375)) return true;
    SArbre* g = DonneDependantGauche(151);
    SArbre* c = DonneDependantDroite(150);
    // Equal truth values mean that both complements are there or neither is; exactly one of the
    // left 151 and the right 150 is wanted, and x is then that one.
    if ((g != nullptr) == (c != nullptr)) return false;
    SArbre* x = g ? g : c;
    return (ACategorieDeMot(x, 51) || ACategorieDeMot(x, 208)) && x->FinitAvecSonMot(false);
  }
  if (ArbreEstTrait1166OuFraction(this)) {
    if (d->EstDeterminant1064Ou1066Singulier()) return true;
    // Outside the singular determiners, only trait 1336 and the two per cent and per mille words
    // go further, and for them the group of the determiner's node category decides.
    if (!ATrait(1336) && !EstMotDuNoeud(this, MotFixePourCent) && !EstMotDuNoeud(this, MotFixePourMille))
      return false;
    return EstCategorieDansGroupe(d->DonneCategorie(), 582);
  }
  if (!ATrait(1195)) {
    // For trait 2040 the determiner is defined by exclusion: its number is not looked at, and one
    // without either trait passes.
    if (ATrait(2040)) return !d->ATrait(1066) && !d->ATrait(1072);
    if (ATrait(1271)) {
      SArbre* c = DonneDependantDroite(92);
      return EstMotDuNoeud(d, MotFixeUnDet) && c && c->DonneCategorie() == 404;
    }
    return ArbreEstDeterminantTrait1064Singulier(d);
  }
  if (ArbreEstDeterminantTrait1064Singulier(d)) return true;
  if (!d->ATrait(1066) || d->DonneNombreLex() != 1) return false;
  // A singular 1064 determiner suits the trait 1195 nouns without condition; a singular 1066 one
  // needs one of these three further traits on the noun.
  return ATrait(2102) || ATrait(2103) || ATrait(2104);
}

bool SArbre::EstNombreEntre32Et99() {
  // The bounds are inclusive: 32 + 68 = 100 is the first value refused, so 99 still passes.
  return (ACategorieDeMot(this, 69) || ACategorieDeMot(this, 71)) && DansIntervalle(DonneValeurNumerale(this), 32, 68);
}
bool ArbreEstCategNoeudNombre69(SArbre* n) { return n && n->DonneCategorie() == 69; }
bool ArbreEstTrait1072Espace(SArbre* n) { return n && n->mot && n->ATrait(1072) && n->mot->DonneAttribut442() == 32; }
