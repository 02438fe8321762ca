/*
 * Gives each branch of a French combination tree its heading group, matches branches with parse
 * links and answers structural questions about a tree. The group comes from a table lookup whose
 * result may carry marks; DonneGroupe resolves these marks from the child's word, determiner and
 * linking word, then applies the score threshold of the selective mode. The only shared mutable
 * state is the installed trait test; until it is set, every trait counts as absent, which can send
 * selective adverbial branches to group 0.
 */
#include "cooc/arbres_combi_fr.h"

#include <atomic>
#include <cfloat>

#include "constantes/table_mots_fixes.h"
#include "verbule/interface_analex.h"

namespace {

// Stored with release and loaded with acquire, so a thread that sees the function also sees what
// was written before it was installed.
std::atomic<TesteTraitMotCombi> testeTrait{nullptr};

// The score below which the selective mode files a branch under «Autres».
float SeuilSelectif(std::uint8_t r) {
  // A relation without a threshold, such as 7, 13, 19 or 22, gets FLT_MAX, so any finite score
  // below that value sends it to group 0.
  switch (r) {
    case 1:
    case 5:
      return 34;
    case 2:
    case 3:
    case 11:
    case 12:
    case 15:
    case 18:
      return 78;
    case 4:
    case 8:
      return 65;
    case 6:
      return 32;
    case 9:
      return 55;
    case 10:
      return 64;
    case 14:
      return 1363;
    case 16:
    case 20:
    case 21:
      return 14.78f;
    case 17:
      return 26;
    default:
      return FLT_MAX;
  }
}

// Marks of the base groups: † falls to 0 in the selective mode, ‡ goes
// through the adverbial refinement.
constexpr int kSelectifZero = 0x100;
// Both marks lie above the low byte, which holds the group number itself; the base groups go no
// higher than 47, so masking with 0xFF recovers them.
constexpr int kAdverbial = 0x200;

// Here k is the class of the reference tree, r the relation, c the class of the child, a whether
// the looked-up word is the head, and s the selective mode. Pairs without a group of their own
// give 0. For class 0 and relation 2, the head gets 4 and the dependent 15.
int GroupeDeBase(std::uint8_t k, std::uint8_t r, std::uint8_t c, bool a, bool s, const ArbreCombi& reference) {
  switch (k) {
    case 0:
      switch (r) {
        case 2:
          return a ? 4 : 15;
        case 3:
          return 11;
        case 4:
        case 8:
          return s ? 9 : 10;
        case 6:
          return 9;
        case 9:
          return 13;
        case 11:
          return a ? 5 : 12;
        case 12:
          return 6;
        case 14:
          return 16;
        case 15:
          return 7;
        case 16:
          return 1;
        case 17:
        case 18:
          return 8;
        case 20:
          return 2;
        case 21:
          return s ? 3 : 2;
        case 22:
          return 14;
        default:
          return 0;
      }
    case 1:
      switch (r) {
        case 1:
          return 17 | kAdverbial;
        case 3:
          return 23 | kSelectifZero;
        case 5:
          return (reference.attributs >> 5) & 1 ? 17 | kAdverbial : 24 | kSelectifZero;
        case 9:
          if (!a) return 25 | kSelectifZero;
          // The value 18 is not final: in the selective mode DonneGroupe turns it into 17 when the
          // linking word is "comme".
          return c == 1 || c == 2 ? 20 : c == 3 ? 17 | kAdverbial : 18;
        case 10:
          return 19;
        case 14:
          return 27 | kSelectifZero;
        case 15:
          return 26 | kSelectifZero;
        case 16:
          return 21 | kSelectifZero;
        case 20:
        case 21:
          return 22 | kSelectifZero;
        default:
          return 0;
      }
    case 2:
      switch (r) {
        case 1:
          return 28 | kAdverbial;
        case 3:
          return s ? 0 : a ? 32 : 37;
        case 4:
        case 8:
          return a ? 31 | kAdverbial : 38 | kSelectifZero;
        case 5:
          return !a && c == 2 ? 38 | kSelectifZero : 28 | kAdverbial;
        case 6:
          return s ? 0 : a ? 30 : 38;
        case 7:
        case 13:
        case 19:
          return s ? 0 : a ? 33 : 38;
        case 9:
          // This row and the next fall to 0 only when the word is also the head, which
          // kSelectifZero cannot express since it depends on the mode alone.
          return s && a ? 0 : a ? 34 : 39;
        case 10:
          return s && a ? 0 : a ? 33 : 39;
        case 12:
          return 36 | kSelectifZero;
        case 14:
          return 41 | kSelectifZero;
        case 15:
          return 40 | kSelectifZero;
        case 16:
        case 20:
        case 21:
          return 35 | kSelectifZero;
        case 17:
        case 18:
          return 29 | kSelectifZero;
        default:
          return 0;
      }
    case 3:
      switch (r) {
        case 1:
        case 9:
          return 43 | kSelectifZero;
        case 4:
        case 5:
        case 8:
          return 42 | kSelectifZero;
        case 14:
          return 44 | kSelectifZero;
        case 22:
          return 45;
        default:
          return 0;
      }
    case 5:
      return r == 15 ? 47 | kSelectifZero : 0;
    default:
      return 0;
  }
}

// Number 0 stands for a tree without a word; the first test keeps it from equalling a fixed word
// whose own number would be 0.
bool EstMotFixeCombi(std::int32_t noMot, NoMotFixe n) { return noMot != 0 && noMot == DonneNoMotPourMotFixe(n); }

}  // namespace

void MetsTesteTraitMotCombi(TesteTraitMotCombi teste) { testeTrait.store(teste, std::memory_order_release); }

bool ArbreCombiATrait(const ArbreCombi& arbre, std::uint16_t trait) {
  // The pointer is loaded once into a local, so the function tested for null is the one that is
  // called.
  const TesteTraitMotCombi teste = testeTrait.load(std::memory_order_acquire);
  return arbre.mot && teste && teste(arbre.mot, trait);
}

bool BrancheCombiFR::CorrespondA(const CombiAnalyse& c, const CtrlCombiPub& ctrl) const {
  const AssistantCombi* assistant = ctrl.DonneAssistant();
  // Without an assistant the converted relation is 0, so only branches of relation 0 or the
  // exceptions below can match. Those exceptions compare the raw relation of the parse link: 81
  // with category 151 for branch 19, and 150 for branches 20 and 21.
  const std::uint8_t r = assistant ? assistant->ConvertisRelation(c.relation) : 0;
  if (relation != r && !(relation == 19 && c.relation == 81 && c.categB == 151) &&
      !((relation == 20 || relation == 21) && c.relation == 150))
    return false;
  // The child must be a leaf: a branch whose child has dependents of its own describes more than
  // one link and never matches.
  return enfant && enfant->noMot == c.lexieB && enfant->branches.empty() &&
         static_cast<std::int32_t>(enfant->noLiaison) == c.preposition;
}

GroupeCombi BrancheCombiFR::DonneGroupe(const CtrlCombiPub& ctrl, bool a, const ArbreCombi& reference,
                                        const ArbreCombi& enfant, bool s) const {
  const std::uint8_t k = reference.classe;
  // A child without a word is settled before the selective mode is considered, so 48 and 49 never
  // fall to group 0.
  if (enfant.noMot == 0) return GroupeCombi{&ctrl, k, static_cast<std::uint16_t>(a ? 49 : 48)};
  if (k == 4) return GroupeCombi{&ctrl, k, static_cast<std::uint16_t>(relation == 2 && !s && !a ? 46 : 0)};
  const int base = GroupeDeBase(k, relation, enfant.classe, a, s, reference);
  int g = base & 0xFF;
  if ((base & kSelectifZero) && s) g = 0;
  if (base & kAdverbial) {
    if (enfant.classe == 3) {
      // For a child of class 3 the base group is replaced, not kept: a base of 17 becomes 28 in
      // the full list. The selective mode requires one of the three traits or category 38, and
      // gives 0 otherwise.
      g = !s || ArbreCombiATrait(enfant, 1037) || ArbreCombiATrait(enfant, 1022) || ArbreCombiATrait(enfant, 1017) ||
                  (enfant.mot && enfant.mot->NoCateg() == 38)
              ? 28
              : 0;
    } else if (enfant.classe == 0) {
      const kdt::ChaineN liaison = ctrl.DonneTexteMotLiaison(enfant.noLiaison);
      // "comme" needs a determiner, while "avec" and "sans" need its absence. With a base of 17,
      // "avec" without determiner gives 28 in both modes; with one, the full list keeps 17 and the
      // selective mode gives 0.
      if ((liaison == kdt::ChaineN(u"comme") && enfant.determinant != 0) ||
          (enfant.AucunDeter() && (liaison == kdt::ChaineN(u"avec") || liaison == kdt::ChaineN(u"sans"))))
        g = 28;
      else if (s)
        g = 0;
    } else if (s) {
      g = 0;
    }
  }
  if (s) {
    // The selective mode merges groups 2 and 3 into 1, so these headings are not split there.
    if (g == 2 || g == 3)
      g = 1;
    else if (g == 18 && ctrl.DonneTexteMotLiaison(enfant.noLiaison) == kdt::ChaineN(u"comme"))
      g = 17;
    // Comes last so that a low score overrides every refinement above. The comparison is strict:
    // for relation 9, a score of 54 falls to 0 and 55 keeps its group. A tree without a
    // combination has no score and is left alone.
    if (reference.combi && reference.combi->score < SeuilSelectif(relation)) g = 0;
  }
  return GroupeCombi{&ctrl, k, static_cast<std::uint16_t>(g)};
}

void ArbreCombiFR::CompteElementsConcurrents(const BrancheCombi& b, int indice, int* compteur, bool f) const {
  const int n = static_cast<int>(branches.size());
  // A tree marked as a locution needs one more branch before competition is counted; its branches
  // toward a locution child are skipped in the loop below.
  const int minimum = locution ? 2 : 1;
  if (n > minimum && classe == 2) {
    const std::uint8_t r = b.relation;
    const bool p = r == 4 || r == 5 || r == 8;
    const bool q = r == 3 || r == 6 || r == 7 || r == 13 || r == 19;
    for (int i = 0; (p || q) && i < n; ++i) {
      const BrancheCombi* o = branches[static_cast<std::size_t>(i)];
      if (i == indice || (locution && o->enfant && o->enfant->locution)) continue;
      const std::uint8_t c = o->relation;
      const bool lie = o->enfant && ((o->enfant->attributs >> 29) & 1);
      // Relations 17 and 18 compete with any tested branch; the others depend on the pair, and not
      // symmetrically. A branch of relation 5 meets a competitor in relation 4 if that child lacks
      // bit 29, but a branch of relation 4 has none in relation 5. The break limits this part to
      // one increment, however many competitors there are.
      if (c == 17 || c == 18 ||
          (p && !lie && (c == 6 || c == 7 || c == 13 || c == 19 || (r == 5 && (c == 4 || c == 8)))) ||
          (f && r == 6 && c == 7)) {
        ++*compteur;
        break;
      }
    }
  }
  if (n > 1 && !locution && b.relation != 14) {
    for (int i = 0; i < n; ++i)
      if (i != indice && branches[static_cast<std::size_t>(i)]->relation == 14) {
        ++*compteur;
        break;
      }
  }
  // For class 0 the number of branches is enough; their relations are not looked at.
  if (n > minimum && classe == 0 && f) ++*compteur;
}

const ArbreCombi* ArbreCombiFR::DonneEnfantLie() const {
  int i = 0;
  // The child needs no null test here, since the search only accepts a branch that has one.
  return TrouveIndiceEnfantLie(&i) ? branches[static_cast<std::size_t>(i)]->enfant : nullptr;
}

const ArbreCombi* ArbreCombiFR::DonneTeteCoordination() const {
  const BrancheCombi* b = TrouveRel(14);
  // A negative position is what marks a branch placed before. In every other case the tree itself
  // is returned, so the result is never null.
  return b && b->position < 0 && b->enfant ? b->enfant : this;
}

// The index is written only when true is returned; otherwise the caller's value is untouched.
bool ArbreCombiFR::TrouveIndiceEnfantLie(int* indice) const {
  if (classe != 2) return false;
  for (std::size_t i = 0; i < branches.size(); ++i)
    if (branches[i]->enfant && ((branches[i]->enfant->attributs >> 29) & 1)) {
      *indice = static_cast<int>(i);
      return true;
    }
  return false;
}

bool ArbreCombiFR::AUnSeulNomDependant() const {
  if (classe != 0) return false;
  int n = 0;
  for (const BrancheCombi* b : branches)
    if (b->relation != 14 && b->enfant && b->enfant->classe == 0) ++n;
  // Exactly one is required: two children of class 0 give false, as does none. Coordinated
  // children, under relation 14, are not counted.
  return n == 1;
}

bool ArbreCombiFR::EstParticipeAdjectival(std::uint8_t rel) const {
  // 20 and 21 are listed beside 16 because DonneRelationRegroupee treats the three as one
  // relation.
  return classe == 2 && ((attributs >> 5) & 1) &&
         (rel == 0 || rel == 3 || rel == 9 || rel == 16 || rel == 20 || rel == 21);
}

bool ArbreCombiFR::EstSujetDeVerbeSupport(std::uint8_t rel) const {
  // The tree needs at least one branch besides a single one, so a verb with only its subject does
  // not qualify.
  if (rel != 17 || branches.size() <= 1 || locution) return false;
  for (NoMotFixe n : {MotFixeAvoir, MotFixeEtreV, MotFixeFaireV, MotFixeMettre, MotFixePrendre})
    if (EstMotFixeCombi(noMot, n)) return true;
  return false;
}
