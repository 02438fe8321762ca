// Searches of a node's dependants by relation code and by predicate. Every
// search is one walk of the carrier's links (Parcours), a set of skipped
// links and a test; the right- and left-edge searches descend through one
// dependant.
#include <climits>

#include "analex/analex.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"

namespace {

constexpr typCateg kCategVirgule = 184;

// The stopping walks count on the array running from left to right dependants. They differ from
// the others when a link without a side flag sits in between: for right A, unsided, right B,
// kDroiteDepuisFin tries B and stops, while kDroiteEnOrdre tries A and then B.
enum class Parcours {
  kTous,             // every link, in array order
  kDroiteDepuisFin,  // right dependants from the rightmost, stopping at the first other link
  kDroiteEnOrdre,    // every link in order, right dependants only
  kGaucheEnOrdre,    // left dependants from the leftmost, stopping at the first other link
  kGaucheDepuisFin,  // every link from the end, left dependants only
};

// Links skipped by a walk: `masque` of link flags (0x100, 0x200), the
// parenthetical relations when `incise`, comma dependants when `virgules`.
struct Sauts {
  // With the mask at zero and both options false no link is skipped, and Cherche tests for exactly
  // that state to choose SansSauts.
  std::uint32_t masque = 0;
  bool incise = false;
  bool virgules = false;

  bool Saute(const LienArbre& l) const {
    // One common bit is enough, so a mask of two flags skips links that carry either of them.
    if (l.indicateurs & masque) return true;
    // This goes by the relation code, whereas SautsP goes by the kLienIncident flag stored in the
    // link. The constructor sets that flag with the same function, but AjouteLienSansSpan writes
    // its flags directly.
    if (incise && EstRelationIncidente(l.relation)) return true;
    // The comma is recognised by the dependant's word, not by its node category, so a dependant
    // without a word is not skipped here.
    return virgules && l.dependant->DonneMot() && l.dependant->DonneMot()->EstCategorie(kCategVirgule);
  }
};

// No link skipped (the lookups by relation code): the walk of a
// coordination's links then makes the test alone.
struct SansSauts {
  bool Saute(const LienArbre&) const { return false; }
};

// The three builders differ in what they drop without being asked: nothing here, flagged
// parentheticals in SautsP, internal links in SautsSI. The incise argument adds the parenthetical
// relations on top.
Sauts SautsI(bool incise) { return Sauts{0, incise, false}; }
Sauts SautsP() { return Sauts{kLienIncident, false, false}; }
Sauts SautsSI(bool incise, bool virgules = false) { return Sauts{kLienInterne, incise, virgules}; }

// A coordination posing as its member during a member-by-member visit: the
// first of its own links (neither members, relation 2, nor coordinators, 3)
// on the side the walk names that passes `essaie`: before the first member
// for the left walks, after the last one for the right walks.
template <class Essaie>
const LienArbre* ChercheLiensPropres(SArbre* c, Parcours parcours, Essaie& essaie) {
  // These are the coordination's own links, not those of the member it stands for. The side comes
  // from the position relative to the members; the side flags are not read. For relations 57, 2,
  // 3, 2, 11, a left walk tries 57, a right walk tries 11, and kTous tries both.
  const LienArbre* liens = c->liens;
  const int nb = c->nbLiens;
  // Coordinators are refused here for every walk. Members are handled by the loops, which use them
  // as bounds or pass over them.
  auto propre = [&](int i) { return liens[i].relation != 3 && essaie(liens[i]); };
  // The walks that start on the side of the members stop at the first one;
  // the others look for it first.
  switch (parcours) {
    case Parcours::kTous:
      for (int i = 0; i < nb; ++i)
        if (liens[i].relation != 2 && propre(i)) return &liens[i];
      break;
    case Parcours::kDroiteDepuisFin:
      // Stopping at the last member keeps the walk away from the coordinators between members and
      // from whatever stands before them.
      for (int i = nb - 1; i >= 0 && liens[i].relation != 2; --i)
        if (propre(i)) return &liens[i];
      break;
    case Parcours::kDroiteEnOrdre: {
      // Without any member this ends at -1, and the loop below then covers the whole array.
      int dernier = nb - 1;
      while (dernier >= 0 && liens[dernier].relation != 2) --dernier;
      for (int i = dernier + 1; i < nb; ++i)
        if (propre(i)) return &liens[i];
      break;
    }
    case Parcours::kGaucheEnOrdre:
      for (int i = 0; i < nb && liens[i].relation != 2; ++i)
        if (propre(i)) return &liens[i];
      break;
    case Parcours::kGaucheDepuisFin: {
      // Without any member this reaches nb, and the walk back then covers the whole array.
      int premier = 0;
      while (premier < nb && liens[premier].relation != 2) ++premier;
      for (int i = premier - 1; i >= 0; --i)
        if (propre(i)) return &liens[i];
      break;
    }
  }
  return nullptr;
}

// The first of a node's links on the walk that passes `essaie`, or null.
template <class Essaie>
[[gnu::always_inline]] inline const LienArbre* ChercheDansLiens(const LienArbre* liens, int nb, Parcours parcours,
                                                                Essaie& essaie) {
  // Skipping is part of `essaie`, so a skipped link does not end a stopping walk; only a link
  // without the wanted side flag does.
  switch (parcours) {
    case Parcours::kTous:
      for (int i = 0; i < nb; ++i)
        if (essaie(liens[i])) return &liens[i];
      break;
    case Parcours::kDroiteDepuisFin:
      for (int i = nb - 1; i >= 0 && (liens[i].indicateurs & kLienADroite); --i)
        if (essaie(liens[i])) return &liens[i];
      break;
    case Parcours::kDroiteEnOrdre:
      // A link of the other side, or of none, is passed over rather than ending the walk, so the
      // right dependant nearest the node is tried first.
      for (int i = 0; i < nb; ++i)
        if ((liens[i].indicateurs & kLienADroite) && essaie(liens[i])) return &liens[i];
      break;
    case Parcours::kGaucheEnOrdre:
      for (int i = 0; i < nb && (liens[i].indicateurs & kLienAGauche); ++i)
        if (essaie(liens[i])) return &liens[i];
      break;
    case Parcours::kGaucheDepuisFin:
      for (int i = nb - 1; i >= 0; --i)
        if ((liens[i].indicateurs & kLienAGauche) && essaie(liens[i])) return &liens[i];
      break;
  }
  return nullptr;
}

// Cherche on a coordination during a visit: its own links first, then its
// member's. Out of line: the search on a plain node stays one loop with no
// frame to set up (the skips and the test come by value: the tests capture
// by reference).
template <class LesSauts, class Test>
[[gnu::noinline]] const LienArbre* ChercheDansCoordination(SArbre* n, Parcours parcours, LesSauts sauts, Test test) {
  // The carrier is the node whose links answer for n. When it is n itself, one pass over its links
  // is enough, and the separate search of own links would only repeat it.
  SArbre* p = n->DonneNoeudPorteur();
  auto essaie = [&](const LienArbre& l) { return !sauts.Saute(l) && test(l); };
  if (p != n)
    if (const LienArbre* l = ChercheLiensPropres(n, parcours, essaie)) return l;
  return ChercheDansLiens(p->liens, p->nbLiens, parcours, essaie);
}

// The first link of the walk, not skipped, that passes `test`, or null; a
// coordination during a visit asks its own links first, then its member's,
// and outside one it is searched as a plain node (its carrier is itself).
// Inlined: each caller's walk and skips are constants.
template <class Test>
[[gnu::always_inline]] inline const LienArbre* Cherche(SArbre* n, Parcours parcours, const Sauts& sauts, Test&& test) {
  // The cast is valid only because EstCoordination has just answered yes, so the order of the two
  // conditions matters.
  if (n->EstCoordination() && !static_cast<Coordonnant*>(n)->EstHorsVisiteMembres()) {
    // The test is copied on its way into this call. A test that keeps state, such as a counter or
    // a found node, must therefore keep it in a captured reference; state held by value would be
    // lost to the caller.
    if (!sauts.masque && !sauts.incise && !sauts.virgules)
      return ChercheDansCoordination(n, parcours, SansSauts{}, test);
    return ChercheDansCoordination(n, parcours, sauts, test);
  }
  auto essaie = [&](const LienArbre& l) { return !sauts.Saute(l) && test(l); };
  return ChercheDansLiens(n->liens, n->nbLiens, parcours, essaie);
}

template <class Test>
SArbre* ChercheDependant(SArbre* n, Parcours parcours, const Sauts& sauts, Test&& test) {
  const LienArbre* l = Cherche(n, parcours, sauts, test);
  return l ? l->dependant : nullptr;
}

// Every link of the walk, not skipped, passes `test`.
template <class Test>
bool Tous(SArbre* n, Parcours parcours, const Sauts& sauts, Test&& test) {
  // A walk that meets no link gives true, so a node without dependants on that side passes. With a
  // stopping walk, links beyond the stop are not checked either.
  return !Cherche(n, parcours, sauts, [&](const LienArbre& l) { return !test(l); });
}

const LienArbre* BordDroit(SArbre* n, const Sauts& sauts) {
  // The last link that is not skipped, provided it is a right one. If an unsided or left link
  // comes first from the end, the answer is null even when right links stand before it.
  return Cherche(n, Parcours::kDroiteDepuisFin, sauts, [](const LienArbre&) { return true; });
}
const LienArbre* BordGauche(SArbre* n, const Sauts& sauts) {
  // The mirror case: the leftmost dependant that is not skipped, or null when the array does not
  // open with left links.
  return Cherche(n, Parcours::kGaucheEnOrdre, sauts, [](const LienArbre&) { return true; });
}

// The edge descent: D, the first dependant of the edge, is tested unless it
// is a coordination; when it fails, D's own search answers.
template <class Test, class Suite>
bool Bord(const LienArbre* l, Test&& test, Suite&& suite) {
  // A missing edge ends the descent with false. As each level follows one dependant, the work
  // grows with the depth of the edge and not with the size of the tree.
  if (!l) return false;
  if (!l->dependant->EstCoordination() && test(*l)) return true;
  return suite(l->dependant);
}

// A node with trait 53 hides its dependants from the lookups that call this guard, unless its
// category is 520. Most right-hand lookups that return a node ask it first; most left-hand ones do
// not.
bool Garde53(SArbre* n) { return n->ATraitSyntaxique(53) && n->DonneCategorie() != 520; }

// An empty list matches nothing, so a null pointer with nb at zero is accepted.
bool Parmi(std::uint16_t r, int nb, const std::uint16_t* codes) {
  for (int i = 0; i < nb; ++i)
    if (codes[i] == r) return true;
  return false;
}

bool CategorieParmi(SArbre* n, int nb, const std::uint16_t* categories) {
  return Parmi(n->DonneCategorie(), nb, categories);
}

bool Relation(const LienArbre& l, std::uint16_t r) { return l.relation == r; }

}  // namespace

// ---- Self-or-descendant tests --------------------------------------------------------

bool SArbre::TesteSoiOuDescendant(PredicatArbre p, bool incise) { return TesteNoeud(p) || ADescendantSelon(p, incise); }
bool SArbre::TesteSoiOuDescendantAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) {
  return TesteAvecDonnee(p, d) || ADescendantAvecDonnee(p, d, incise);
}
// The code r applies to this node alone, as the relation by which it hangs from its head. Further
// down, each dependant is tested with the relation of its own link.
bool SArbre::TesteSoiOuDescendantAvecDonneeEtCode(PredicatArbreDonneeRelation p, void* d, std::uint16_t r,
                                                  bool incise) {
  return TesteAvecValeurEtCode(p, d, r) || ADescendantAvecDonneeEtRelation(p, d, incise);
}
bool SArbre::TesteSoiOuDescendantAvecCode(PredicatArbreRelation p, std::uint16_t r, bool incise) {
  return TesteAvecCode(p, r) || ADescendantAvecRelation(p, incise);
}
bool SArbre::TesteSoiOuDescendantAvecNoeud(PredicatArbres p, SArbre* o, bool incise) {
  return TesteAvecNoeud(p, o) || ADescendantAvec(p, o, incise);
}
bool SArbre::TesteSoiOuDescendantDonneeDabord(PredicatCtxArbre p, ContexteAnalyse* d, bool incise) {
  return TesteCtx(p, d) || ADescendantPourDonnee(p, d, incise);
}
// As above, r serves for this node only, while d and o go down unchanged through the whole
// subtree.
bool SArbre::TesteSoiOuDescendantCtx(PredicatCtxArbresRelation p, ContexteAnalyse* d, SArbre* o, std::uint16_t r,
                                     bool incise) {
  return TesteCtxAvecNoeudEtCode(p, d, o, r) || ADescendantCtx(p, d, o, incise);
}

SArbre* SArbre::TrouveSoiOuDescendant(PredicatArbre p, bool incise) {
  // The bool versions stop at yes or no; this one returns the matching node itself, which may lie
  // at any depth.
  return TesteNoeud(p) ? this : TrouveDescendantSelon(p, incise);
}
SArbre* SArbre::TrouveSoiOuDescendantAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) {
  return TesteAvecDonnee(p, d) ? this : TrouveDescendantAvecDonnee(p, d, incise);
}

// ---- Relation lists and categories --------------------------------------------------------

bool SArbre::DependantsDroiteTousDeCategories(int nb, const std::uint16_t* c) {
  // True as well when there is no right dependant, so a caller that needs at least one must check
  // for it separately.
  return Tous(this, Parcours::kDroiteDepuisFin, SautsP(),
              [&](const LienArbre& l) { return CategorieParmi(l.dependant, nb, c); });
}

bool SArbre::DependantsGaucheTousDeCategories(int nb, const std::uint16_t* c) {
  return Tous(this, Parcours::kGaucheEnOrdre, SautsP(),
              [&](const LienArbre& l) { return CategorieParmi(l.dependant, nb, c); });
}

bool SArbre::DependantsGaucheAvantAuxiliaireTousDeCategories(int nb, const std::uint16_t* c) {
  // For a node that is not a verb the answer is false, even without dependants, unlike the two
  // tests above.
  if (!EstVerbe()) return false;
  bool auxiliaire = false;
  return Tous(this, Parcours::kGaucheEnOrdre, SautsP(), [&](const LienArbre& l) {
    // From the first link of relation 52 onwards everything passes. With left dependants X, 52, Y,
    // only the category of X is checked; Y may have any.
    if (auxiliaire || l.relation == 52) return auxiliaire = true;
    return CategorieParmi(l.dependant, nb, c);
  });
}

namespace {

// The relation-list test: every link (of the walk, parentheticals skipped,
// `sautes` too with `saut`) has its relation among the codes; the first
// dependant of the first code goes to the outs.
bool TousParmi(SArbre* n, Parcours parcours, bool effaceSorties, SArbre** premier, bool* fige, bool* fige4, bool saut,
               std::uint16_t sautA, std::uint16_t sautB, int nb, const std::uint16_t* codes) {
  // Without the clearing, values from an earlier call survive, so several calls can gather into
  // the same outputs. The caller must then have initialised them.
  if (effaceSorties) {
    if (premier) *premier = nullptr;
    if (fige) *fige = false;
    if (fige4) *fige4 = false;
  }
  return Tous(n, parcours, SautsP(), [&](const LienArbre& l) {
    // The exempted relations pass before the list is looked at, so they never feed the outputs,
    // even if one of them is the first code.
    if (saut && (l.relation == sautA || l.relation == sautB)) return true;
    if (!Parmi(l.relation, nb, codes)) return false;
    // The node is the first one found, but the flags gather over all links of the first code: if
    // the second of two is frozen, premier is the first dependant and fige is still true. The
    // outputs may also be filled when a later link makes the result false.
    if (nb > 0 && l.relation == codes[0]) {
      if (premier && !*premier) *premier = l.dependant;
      if (fige && !*fige) *fige = l.indicateurs & kLienFige;
      if (fige4 && !*fige4) *fige4 = l.indicateurs & kLienStructureAcceptee;
    }
    return true;
  });
}

}  // namespace

bool SArbre::DependantsTousParmi(bool efface, SArbre** premier, bool* fige, bool saut, int nb,
                                 const std::uint16_t* codes) {
  // With saut set, both 321 and 322 are exempt over all links. The right-hand versions exempt 321
  // alone and the left-hand one 322 alone, each passing its code twice to fill the two places.
  return TousParmi(this, Parcours::kTous, efface, premier, fige, nullptr, saut, 321, 322, nb, codes);
}
bool SArbre::DependantsDroiteTousParmiEtIndicateurs(bool efface, SArbre** premier, bool* fige, bool* fige4, bool saut,
                                                    int nb, const std::uint16_t* codes) {
  return TousParmi(this, Parcours::kDroiteDepuisFin, efface, premier, fige, fige4, saut, 321, 321, nb, codes);
}
bool SArbre::DependantsDroiteTousParmi(bool efface, SArbre** premier, bool* fige, bool saut, int nb,
                                       const std::uint16_t* codes) {
  return TousParmi(this, Parcours::kDroiteDepuisFin, efface, premier, fige, nullptr, saut, 321, 321, nb, codes);
}
bool SArbre::DependantsGaucheTousParmi(bool efface, SArbre** premier, bool* fige, bool saut, int nb,
                                       const std::uint16_t* codes) {
  return TousParmi(this, Parcours::kGaucheEnOrdre, efface, premier, fige, nullptr, saut, 322, 322, nb, codes);
}

SArbre* SArbre::TrouveDependantParmi(int nb, const std::uint16_t* codes) {
  // The order of the links decides, not that of the codes: with codes 57, 11 and links 11, 57, the
  // dependant of 11 is returned. Parentheticals are included.
  return ChercheDependant(this, Parcours::kTous, Sauts{},
                          [&](const LienArbre& l) { return Parmi(l.relation, nb, codes); });
}

SArbre* SArbre::DonneNoeudDuDernierMot(bool* fige) {
  SArbre* n = this;
  if (fige) *fige = false;
  // Goes down the right edge until a node's own word ends where this whole node ends. The target
  // is this node's end, not that of the node reached.
  while (n->DonneMot() && n->DonneMot()->DonneFin() != DonneFin()) {
    const LienArbre* l = BordDroit(n, SautsSI(false));
    // With no further right edge the deepest node reached is returned, although its word does not
    // end at the target. The result is therefore never null.
    if (!l) break;
    // Overwritten at each step, so it describes the last link followed, and stays false when this
    // node itself is the answer.
    if (fige) *fige = l->indicateurs & kLienFige;
    n = l->dependant;
  }
  return n;
}

// ---- Deep searches ---------------------------------------------------------------------------

#define VERBULE_DESCENDANT(nom, parcours, params, appel)                                       \
  bool SArbre::nom params {                                                                    \
    return Cherche(this, parcours, SautsI(incise), [&](const LienArbre& l) { return appel; }); \
  }

// Each generated method hands its dependants to a self-or-descendant test, which calls back into
// the same family. The side holds for the first level only: ADescendantGaucheAvecDonnee starts
// from left dependants but then looks through all links below them. Likewise the Sauf versions
// leave out `sauf` as a direct dependant, yet would still test that node if it were met deeper.
VERBULE_DESCENDANT(ADescendantAvecDonnee, Parcours::kTous, (PredicatArbreDonnee p, void* d, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecDonnee(p, d, incise))
VERBULE_DESCENDANT(ADescendantCtx, Parcours::kTous,
                   (PredicatCtxArbresRelation p, ContexteAnalyse* d, SArbre* o, bool incise),
                   l.dependant->TesteSoiOuDescendantCtx(p, d, o, l.relation, incise))
VERBULE_DESCENDANT(ADescendantAvecDonneeEtRelation, Parcours::kTous,
                   (PredicatArbreDonneeRelation p, void* d, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecDonneeEtCode(p, d, l.relation, incise))
VERBULE_DESCENDANT(ADescendantAvecRelation, Parcours::kTous, (PredicatArbreRelation p, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecCode(p, l.relation, incise))
VERBULE_DESCENDANT(ADescendantAvec, Parcours::kTous, (PredicatArbres p, SArbre* o, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecNoeud(p, o, incise))
VERBULE_DESCENDANT(ADescendantPourDonnee, Parcours::kTous, (PredicatCtxArbre p, ContexteAnalyse* d, bool incise),
                   l.dependant->TesteSoiOuDescendantDonneeDabord(p, d, incise))
VERBULE_DESCENDANT(ADescendantSelon, Parcours::kTous, (PredicatArbre p, bool incise),
                   l.dependant->TesteSoiOuDescendant(p, incise))
VERBULE_DESCENDANT(ADescendantDroiteAvecDonnee, Parcours::kDroiteDepuisFin,
                   (PredicatArbreDonnee p, void* d, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecDonnee(p, d, incise))
VERBULE_DESCENDANT(ADescendantDroiteAvecDonneeEtRelation, Parcours::kDroiteDepuisFin,
                   (PredicatArbreDonneeRelation p, void* d, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecDonneeEtCode(p, d, l.relation, incise))
VERBULE_DESCENDANT(ADescendantDroiteAvec, Parcours::kDroiteDepuisFin, (PredicatArbres p, SArbre* o, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecNoeud(p, o, incise))
VERBULE_DESCENDANT(ADescendantDroiteAvecRelation, Parcours::kDroiteDepuisFin, (PredicatArbreRelation p, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecCode(p, l.relation, incise))
VERBULE_DESCENDANT(ADescendantDroitePourDonnee, Parcours::kDroiteDepuisFin,
                   (PredicatCtxArbre p, ContexteAnalyse* d, bool incise),
                   l.dependant->TesteSoiOuDescendantDonneeDabord(p, d, incise))
VERBULE_DESCENDANT(ChercheDansDescendantsDroite, Parcours::kDroiteDepuisFin, (PredicatArbre p, bool incise),
                   l.dependant->TesteSoiOuDescendant(p, incise))
VERBULE_DESCENDANT(ADescendantDroiteAvecDonneeEnOrdre, Parcours::kDroiteEnOrdre,
                   (PredicatArbreDonnee p, void* d, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecDonnee(p, d, incise))
VERBULE_DESCENDANT(ADescendantGaucheAvecDonnee, Parcours::kGaucheEnOrdre, (PredicatArbreDonnee p, void* d, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecDonnee(p, d, incise))
VERBULE_DESCENDANT(ADescendantGaucheCtx, Parcours::kGaucheEnOrdre,
                   (PredicatCtxArbresRelation p, ContexteAnalyse* d, SArbre* o, bool incise),
                   l.dependant->TesteSoiOuDescendantCtx(p, d, o, l.relation, incise))
VERBULE_DESCENDANT(ADescendantGaucheAvecDonneeEtRelation, Parcours::kGaucheEnOrdre,
                   (PredicatArbreDonneeRelation p, void* d, bool incise),
                   l.dependant->TesteSoiOuDescendantAvecDonneeEtCode(p, d, l.relation, incise))
VERBULE_DESCENDANT(ADescendantCtxSauf, Parcours::kTous,
                   (PredicatCtxArbresRelation p, ContexteAnalyse* d, SArbre* o, SArbre* sauf, bool incise),
                   l.dependant != sauf && l.dependant->TesteSoiOuDescendantCtx(p, d, o, l.relation, incise))
VERBULE_DESCENDANT(ADescendantAvecDonneeEtRelationSauf, Parcours::kTous,
                   (PredicatArbreDonneeRelation p, void* d, SArbre* sauf, bool incise),
                   l.dependant != sauf && l.dependant->TesteSoiOuDescendantAvecDonneeEtCode(p, d, l.relation, incise))

bool SArbre::ADescendantGaucheSaufPremierAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) {
  // Captured by reference, so the flag keeps its value from link to link and also between a
  // coordination's own links and its member's.
  bool premier = true;
  return Cherche(this, Parcours::kGaucheEnOrdre, SautsI(incise), [&](const LienArbre& l) {
    // The assignment yields false, which sends the walk to the next link. With one left dependant
    // the answer is false; with three, the second and third are searched.
    if (premier) return premier = false;
    return l.dependant->TesteSoiOuDescendantAvecDonnee(p, d, incise);
  });
}

bool SArbre::EstOuContientAvecRelation(PredicatArbreDonneeRelation p, void* d, std::uint16_t relation, bool incise) {
  // The predicate is called directly on the node here, while the tests above go through the Teste
  // methods. Internal links are skipped at every level, so nothing below them is seen either.
  if (p(this, d, relation)) return true;
  return Cherche(this, Parcours::kTous, SautsSI(incise),
                 [&](const LienArbre& l) { return l.dependant->EstOuContientAvecRelation(p, d, l.relation, incise); });
}

bool SArbre::EstOuContient(PredicatArbreDonnee p, void* d, bool incise) {
  if (p(this, d)) return true;
  return Cherche(this, Parcours::kTous, SautsSI(incise),
                 [&](const LienArbre& l) { return l.dependant->EstOuContient(p, d, incise); });
}

bool SArbre::ChercheDansEtendue(PredicatArbre p, int debut, int fin) {
  // A node without a word cannot match by itself, but its dependants are still searched.
  if (mot && mot->EstDansIntervalle(debut, fin) && p(this)) return true;
  return Cherche(this, Parcours::kTous, Sauts{}, [&](const LienArbre& l) {
    SArbre* d = l.dependant;
    // Subtrees outside the interval are cut off before the descent. Bounds that merely touch do
    // not overlap: a dependant spanning 3 to 7 is left out for the interval 7 to 10, because its
    // end must be greater than 7.
    return d->DonneDebut() < fin && d->DonneFin() > debut && d->ChercheDansEtendue(p, debut, fin);
  });
}

// ---- Dependant tests ---------------------------------------------------------------------------

#define VERBULE_DEPENDANT(nom, parcours, params, appel)                                        \
  bool SArbre::nom params {                                                                    \
    return Cherche(this, parcours, SautsI(incise), [&](const LienArbre& l) { return appel; }); \
  }

// This family looks at direct dependants and goes no deeper. The relation handed to a predicate is
// that of the link being tried. Trait 53 is not consulted, so a guarded node still answers here.
VERBULE_DEPENDANT(ADependantAvecDonneeEtRelation, Parcours::kTous,
                  (PredicatArbreDonneeRelation p, void* d, bool incise),
                  l.dependant->TesteAvecValeurEtCode(p, d, l.relation))
VERBULE_DEPENDANT(ADependantAvecDonneeRelationEtValeur, Parcours::kTous,
                  (PredicatArbreDonneeRelationValeur p, void* d, std::int32_t v, bool incise),
                  l.dependant->TesteAvecValeurCodeEtDonnee(p, d, l.relation, v))
VERBULE_DEPENDANT(ADependantAvecDonnee, Parcours::kTous, (PredicatArbreDonnee p, void* d, bool incise),
                  l.dependant->TesteAvecDonnee(p, d))
VERBULE_DEPENDANT(ADependantCtx, Parcours::kTous,
                  (PredicatCtxArbreValeurRelation p, ContexteAnalyse* d, std::int32_t v, bool incise),
                  l.dependant->TesteCtxAvecValeurEtCode(p, d, v, l.relation))
VERBULE_DEPENDANT(ADependantAvecDonneeEtRelationBis, Parcours::kTous,
                  (PredicatArbreDonneeRelation p, void* d, bool incise),
                  l.dependant->TesteAvecValeurEtCodeBis(p, d, l.relation))
VERBULE_DEPENDANT(ADependantAvecDonneeBis, Parcours::kTous, (PredicatArbreDonnee p, void* d, bool incise),
                  l.dependant->TesteAvecDonneeBis(p, d))
VERBULE_DEPENDANT(ADependantAvecRelation, Parcours::kTous, (PredicatArbreRelation p, bool incise),
                  l.dependant->TesteAvecCode(p, l.relation))
VERBULE_DEPENDANT(ADependantPourDonnee, Parcours::kTous, (PredicatCtxArbre p, ContexteAnalyse* d, bool incise),
                  l.dependant->TesteCtx(p, d))
VERBULE_DEPENDANT(ADependantSelon, Parcours::kTous, (PredicatArbre p, bool incise), l.dependant->TesteNoeud(p))
VERBULE_DEPENDANT(ADependantDroiteCtxAvecValeurs, Parcours::kDroiteDepuisFin,
                  (PredicatCtxArbreValeursRelation p, ContexteAnalyse* d, std::int32_t v, std::int32_t w, bool incise),
                  l.dependant->TesteCtxAvecValeurs(p, d, v, w, l.relation))
VERBULE_DEPENDANT(ADependantDroiteCtx, Parcours::kDroiteDepuisFin,
                  (PredicatCtxArbreValeurRelation p, ContexteAnalyse* d, std::int32_t v, bool incise),
                  l.dependant->TesteCtxAvecValeurEtCode(p, d, v, l.relation))
VERBULE_DEPENDANT(ADependantDroiteAvecDonneeEtRelation, Parcours::kDroiteDepuisFin,
                  (PredicatArbreDonneeRelation p, void* d, bool incise),
                  l.dependant->TesteAvecValeurEtCode(p, d, l.relation))
VERBULE_DEPENDANT(ADependantDroiteAvecRelation, Parcours::kDroiteDepuisFin, (PredicatArbreRelation p, bool incise),
                  l.dependant->TesteAvecCode(p, l.relation))
VERBULE_DEPENDANT(ChercheDependantDroiteParTest, Parcours::kDroiteDepuisFin, (PredicatArbre p, bool incise),
                  l.dependant->TesteNoeud(p))
VERBULE_DEPENDANT(ADependantGaucheAvecDonneeRelationEtValeur, Parcours::kGaucheEnOrdre,
                  (PredicatArbreDonneeRelationValeur p, void* d, std::int32_t v, bool incise),
                  l.dependant->TesteAvecValeurCodeEtDonnee(p, d, l.relation, v))
VERBULE_DEPENDANT(ADependantGaucheAvecRelation, Parcours::kGaucheEnOrdre, (PredicatArbreRelation p, bool incise),
                  l.dependant->TesteAvecCode(p, l.relation))
VERBULE_DEPENDANT(ADependantGaucheCtx, Parcours::kGaucheEnOrdre,
                  (PredicatCtxArbreValeurRelation p, ContexteAnalyse* d, std::int32_t v, bool incise),
                  l.dependant->TesteCtxAvecValeurEtCode(p, d, v, l.relation))
VERBULE_DEPENDANT(ADependantGaucheAvecDonneeEtRelation, Parcours::kGaucheEnOrdre,
                  (PredicatArbreDonneeRelation p, void* d, bool incise),
                  l.dependant->TesteAvecValeurEtCode(p, d, l.relation))
VERBULE_DEPENDANT(ChercheDependantGaucheParTest, Parcours::kGaucheEnOrdre, (PredicatArbre p, bool incise),
                  l.dependant->TesteNoeud(p))

bool SArbre::DernierDependantDroiteEst(std::uint16_t relation) {
  // The link is read from the carrier, so during a member visit the coordination's own links are
  // not considered.
  SArbre* p = DonneNoeudPorteur();
  // Needed before the index below, which would be -1 on a node without links.
  if (p->nbLiens == 0) return false;
  const LienArbre& l = p->liens[p->nbLiens - 1];
  // Both conditions bear on the last link alone; a right dependant with the wanted relation
  // further back does not count.
  return (l.indicateurs & kLienADroite) && l.relation == relation;
}

// ---- Edge descents -----------------------------------------------------------------------------

bool SArbre::ChercheDansDependantsDroiteAvecRelation(PredicatArbreRelation p, bool incise) {
  // With right dependants A and B, where B has a right dependant C, the predicate sees B and then
  // C; A is never looked at. The starting node itself is not tested. The methods that follow share
  // this path and differ in the arguments they pass.
  return Bord(
      BordDroit(this, SautsSI(incise)), [&](const LienArbre& l) { return p(l.dependant, l.relation); },
      [&](SArbre* d) { return d->ChercheDansDependantsDroiteAvecRelation(p, incise); });
}
bool SArbre::ChercheDansDependantsDroiteCtxAvecValeur(PredicatCtxArbresValeur p, ContexteAnalyse* d, SArbre* o,
                                                      std::int32_t v, bool incise) {
  // o and v go down unchanged; only the dependant changes from level to level.
  return Bord(
      BordDroit(this, SautsSI(incise)), [&](const LienArbre& l) { return p(d, l.dependant, o, v); },
      [&](SArbre* n) { return n->ChercheDansDependantsDroiteCtxAvecValeur(p, d, o, v, incise); });
}
bool SArbre::ChercheDansDependantsDroiteAvecDonneeEtValeur(PredicatArbreDonneeValeur p, void* d, std::int32_t v,
                                                           bool incise) {
  return Bord(
      BordDroit(this, SautsSI(incise)), [&](const LienArbre& l) { return p(l.dependant, d, v); },
      [&](SArbre* n) { return n->ChercheDansDependantsDroiteAvecDonneeEtValeur(p, d, v, incise); });
}
bool SArbre::ChercheDansDependantsDroiteCtxAvec(PredicatCtxArbres p, ContexteAnalyse* d, SArbre* o, bool incise) {
  return Bord(
      BordDroit(this, SautsSI(incise)), [&](const LienArbre& l) { return p(d, l.dependant, o); },
      [&](SArbre* n) { return n->ChercheDansDependantsDroiteCtxAvec(p, d, o, incise); });
}
bool SArbre::ChercheDansDependantsDroiteAvecDonnee(PredicatArbreDonnee p, void* d, bool incise, bool virgules) {
  // With virgules set, a comma at the edge is stepped over: for right dependants A and a comma,
  // the edge becomes A. The option is passed on, so the same holds at each deeper level.
  return Bord(
      BordDroit(this, SautsSI(incise, virgules)), [&](const LienArbre& l) { return p(l.dependant, d); },
      [&](SArbre* n) { return n->ChercheDansDependantsDroiteAvecDonnee(p, d, incise, virgules); });
}
bool SArbre::ChercheDansDependantsDroiteAvec(PredicatArbres p, SArbre* o, bool incise) {
  return Bord(
      BordDroit(this, SautsSI(incise)), [&](const LienArbre& l) { return p(l.dependant, o); },
      [&](SArbre* n) { return n->ChercheDansDependantsDroiteAvec(p, o, incise); });
}
bool SArbre::ChercheDansDependantsDroitePourDonnee(PredicatCtxArbreValeur p, ContexteAnalyse* d, std::int32_t v,
                                                   bool incise) {
  return Bord(
      BordDroit(this, SautsSI(incise)), [&](const LienArbre& l) { return p(d, l.dependant, v); },
      [&](SArbre* n) { return n->ChercheDansDependantsDroitePourDonnee(p, d, v, incise); });
}
bool SArbre::ChercheDansDependantsDroiteSelonCtx(PredicatCtxArbre p, ContexteAnalyse* d, bool incise) {
  return Bord(
      BordDroit(this, SautsSI(incise)), [&](const LienArbre& l) { return p(d, l.dependant); },
      [&](SArbre* n) { return n->ChercheDansDependantsDroiteSelonCtx(p, d, incise); });
}
bool SArbre::ChercheDansDependantsDroite(PredicatArbre p, bool incise) {
  return Bord(
      BordDroit(this, SautsSI(incise)), [&](const LienArbre& l) { return p(l.dependant); },
      [&](SArbre* n) { return n->ChercheDansDependantsDroite(p, incise); });
}
bool SArbre::ChercheDansDependantsDroiteCtxAvecParent(PredicatCtxArbresParent p, ContexteAnalyse* d, SArbre* o,
                                                      bool incise) {
  // Frozen links are left out as well as internal ones, so the descent does not enter a fixed
  // expression at the edge but takes the dependant before it.
  Sauts sauts{kLienInterne | kLienFige, incise, false};
  // The predicate also receives the node that holds the link. After each step down this is the new
  // holder, not the node where the search began.
  return Bord(
      BordDroit(this, sauts), [&](const LienArbre& l) { return p(d, l.dependant, o, this); },
      [&](SArbre* n) { return n->ChercheDansDependantsDroiteCtxAvecParent(p, d, o, incise); });
}
bool SArbre::ChercheDansDependantsDroiteCtxHorsFige(PredicatCtxArbres p, ContexteAnalyse* d, SArbre* o, bool incise) {
  // The same skips as the method above, for predicates that do not need the parent.
  Sauts sauts{kLienInterne | kLienFige, incise, false};
  return Bord(
      BordDroit(this, sauts), [&](const LienArbre& l) { return p(d, l.dependant, o); },
      [&](SArbre* n) { return n->ChercheDansDependantsDroiteCtxHorsFige(p, d, o, incise); });
}
bool SArbre::ChercheDansDependantsGaucheAvecRelation(PredicatArbreRelation p, bool incise, bool virgules) {
  // The mirror of the right edge: at each level the leftmost dependant that is not skipped is
  // tried, then its own leftmost one.
  return Bord(
      BordGauche(this, SautsSI(incise, virgules)), [&](const LienArbre& l) { return p(l.dependant, l.relation); },
      [&](SArbre* n) { return n->ChercheDansDependantsGaucheAvecRelation(p, incise, virgules); });
}
bool SArbre::ChercheDansDependantsGaucheCtx(PredicatCtxArbresValeur p, ContexteAnalyse* d, SArbre* o, std::int32_t v,
                                            bool incise, bool virgules) {
  return Bord(
      BordGauche(this, SautsSI(incise, virgules)), [&](const LienArbre& l) { return p(d, l.dependant, o, v); },
      [&](SArbre* n) { return n->ChercheDansDependantsGaucheCtx(p, d, o, v, incise, virgules); });
}
bool SArbre::ChercheDansDependantsGaucheAvecDonnee(PredicatArbreDonneeValeur p, void* d, std::int32_t v, bool incise,
                                                   bool virgules) {
  return Bord(
      BordGauche(this, SautsSI(incise, virgules)), [&](const LienArbre& l) { return p(l.dependant, d, v); },
      [&](SArbre* n) { return n->ChercheDansDependantsGaucheAvecDonnee(p, d, v, incise, virgules); });
}
bool SArbre::ChercheDansDependantsGaucheAvec(PredicatArbres p, SArbre* o, bool incise, bool virgules) {
  return Bord(
      BordGauche(this, SautsSI(incise, virgules)), [&](const LienArbre& l) { return p(l.dependant, o); },
      [&](SArbre* n) { return n->ChercheDansDependantsGaucheAvec(p, o, incise, virgules); });
}
bool SArbre::ChercheDansDependantsGauche(PredicatArbre p, bool incise, bool virgules) {
  return Bord(
      BordGauche(this, SautsSI(incise, virgules)), [&](const LienArbre& l) { return p(l.dependant); },
      [&](SArbre* n) { return n->ChercheDansDependantsGauche(p, incise, virgules); });
}

SArbre* SArbre::TrouveDansDependantsDroite(PredicatArbre p, bool incise, bool virgules) {
  const LienArbre* l = BordDroit(this, SautsSI(incise, virgules));
  if (!l) return nullptr;
  // A coordination on the edge is not offered to the predicate, but its own edge is followed, so
  // the result can lie inside it.
  if (!l->dependant->EstCoordination() && p(l->dependant)) return l->dependant;
  return l->dependant->TrouveDansDependantsDroite(p, incise, virgules);
}

SArbre* SArbre::TrouveCoordinationDroite(bool incise, bool virgules) {
  const LienArbre* l = BordDroit(this, SautsSI(incise, virgules));
  if (!l) return nullptr;
  // Stops at the first coordination met going down. The starting node is not checked, so calling
  // this on a coordination looks for another one below it.
  if (l->dependant->EstCoordination()) return l->dependant;
  return l->dependant->TrouveCoordinationDroite(incise, virgules);
}

bool SArbre::DependantsGaucheTousAvec(PredicatArbreDonneeRelationOption p, void* d, bool f, bool incise) {
  // True when there is no left dependant. Only direct dependants are checked, and f goes to the
  // predicate as it is.
  return Tous(this, Parcours::kGaucheEnOrdre, SautsI(incise),
              [&](const LienArbre& l) { return l.dependant->TesteAvecValeurCodeEtOctet(p, d, l.relation, f); });
}

// ---- Dependants by relation code ----------------------------------------------------------------

SArbre* SArbre::DonneDernierLienSiDependantDroite(std::uint16_t relation) {
  // The guard comes first, then the test that also proves there is at least one link.
  if (Garde53(this) || !DernierDependantDroiteEst(relation)) return nullptr;
  SArbre* p = DonneNoeudPorteur();
  // The index is valid because DernierDependantDroiteEst has just read this same link from the
  // same carrier.
  return p->liens[p->nbLiens - 1].dependant;
}
SArbre* SArbre::DonneDernierDependantGauche() {
  // Last in the array means nearest to the node: for left L1, left L2, right R1 it returns L2, and
  // the method below returns R1.
  return ChercheDependant(this, Parcours::kGaucheDepuisFin, Sauts{}, [](const LienArbre&) { return true; });
}
SArbre* SArbre::DonnePremierDependantDroite() {
  return ChercheDependant(this, Parcours::kDroiteEnOrdre, Sauts{}, [](const LienArbre&) { return true; });
}
SArbre* SArbre::DonnePremierDependantDroiteDeCode(std::uint16_t r) {
  if (Garde53(this)) return nullptr;
  // The right dependants are tried from the nearest outwards, while DonneDependantDroite starts
  // from the farthest. With two of the same code the two methods return different nodes.
  return ChercheDependant(this, Parcours::kDroiteEnOrdre, Sauts{}, [&](const LienArbre& l) { return Relation(l, r); });
}
SArbre* SArbre::DonneDernierDependantGaucheDeCode(std::uint16_t r) {
  // Among several left dependants of the same code, this picks the one nearest the node.
  return ChercheDependant(this, Parcours::kGaucheDepuisFin, Sauts{},
                          [&](const LienArbre& l) { return Relation(l, r); });
}

SArbre* SArbre::TrouveNoeudDuMot(const Mot* m, bool incise) {
  // The result travels through this variable, because the link that Cherche returns is the direct
  // dependant, whereas the node sought may lie deeper.
  SArbre* trouve = nullptr;
  Cherche(this, Parcours::kTous, SautsI(incise), [&](const LienArbre& l) {
    // Words are compared by address, so a different object with the same text does not match. The
    // starting node is not compared.
    if (l.dependant->DonneMot() == m)
      trouve = l.dependant;
    else
      trouve = l.dependant->TrouveNoeudDuMot(m, incise);
    return trouve != nullptr;
  });
  return trouve;
}

namespace {

// Depth-first search of the first dependant, tested and then searched the
// same way before the next link.
template <class Test>
SArbre* EnProfondeur(SArbre* n, Parcours parcours, const Sauts& sauts, bool garde53, Test&& test) {
  // The guard is asked again at each level. A guarded node can still be found by its parent's
  // walk, since the test comes before the descent; only its dependants are hidden.
  if (garde53 && Garde53(n)) return nullptr;
  SArbre* trouve = nullptr;
  Cherche(n, parcours, sauts, [&](const LienArbre& l) {
    // Walk and skips apply at every level, so a left walk stays on left dependants all the way
    // down, unlike the generated descendant searches above.
    trouve = test(l) ? l.dependant : EnProfondeur(l.dependant, parcours, sauts, garde53, test);
    return trouve != nullptr;
  });
  return trouve;
}

}  // namespace

SArbre* SArbre::TrouveDescendantAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) {
  return EnProfondeur(this, Parcours::kTous, SautsI(incise), false,
                      [&](const LienArbre& l) { return l.dependant->TesteAvecDonnee(p, d); });
}
SArbre* SArbre::TrouveDescendantSelon(PredicatArbre p, bool incise) {
  return EnProfondeur(this, Parcours::kTous, SautsI(incise), false,
                      [&](const LienArbre& l) { return l.dependant->TesteNoeud(p); });
}
SArbre* SArbre::TrouveDescendantDroiteAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) {
  if (Garde53(this)) return nullptr;
  return ChercheDependant(this, Parcours::kDroiteDepuisFin, SautsI(incise), [&](const LienArbre& l) {
    // The search goes through the whole subtree, but what is returned is the direct dependant that
    // holds the match, not the matching node.
    return l.dependant->TesteSoiOuDescendantAvecDonnee(p, d, incise);
  });
}
SArbre* SArbre::TrouveDependantDroiteDonnant(PredicatArbre p, bool incise) {
  if (Garde53(this)) return nullptr;
  return ChercheDependant(this, Parcours::kDroiteDepuisFin, SautsI(incise),
                          [&](const LienArbre& l) { return l.dependant->TesteSoiOuDescendant(p, incise); });
}
SArbre* SArbre::TrouveDescendantDroiteProche(PredicatArbre p, bool incise) {
  if (Garde53(this)) return nullptr;
  // As in TrouveDependantDroiteDonnant, but the right dependants are tried from the nearest
  // outwards, which matters when several of them hold a match.
  return ChercheDependant(this, Parcours::kDroiteEnOrdre, SautsI(incise),
                          [&](const LienArbre& l) { return l.dependant->TesteSoiOuDescendant(p, incise); });
}
SArbre* SArbre::TrouveDescendantGaucheSelon(PredicatArbre p, bool incise) {
  return ChercheDependant(this, Parcours::kGaucheEnOrdre, SautsI(incise),
                          [&](const LienArbre& l) { return l.dependant->TesteSoiOuDescendant(p, incise); });
}
SArbre* SArbre::TrouveDependantInterne() {
  // Looks for the first internal link at any depth; DonneDependantInterne below checks this node's
  // links alone. In both, it is the link that is tested, not the dependant.
  return EnProfondeur(this, Parcours::kTous, Sauts{}, true,
                      [](const LienArbre& l) { return (l.indicateurs & kLienInterne) != 0; });
}

// `garde` is a literal in each use, so a method either consults trait 53 on this node before
// searching or ignores it. The result is the direct dependant that passes, or null.
#define VERBULE_TROUVE(nom, parcours, garde, params, appel)                                             \
  SArbre* SArbre::nom params {                                                                          \
    if (garde && Garde53(this)) return nullptr;                                                         \
    return ChercheDependant(this, parcours, SautsI(incise), [&](const LienArbre& l) { return appel; }); \
  }

// The guard is on for the right-hand lookups, except the one taking a flag, and for one left-hand
// lookup, TrouveDependantGaucheAvecDonneeEtRelation. Its near namesake
// ChercheDependantGaucheAvecDonneeEtRelation has no guard and uses the Bis test, so the two are
// not interchangeable.
VERBULE_TROUVE(TrouveDependantAvecDonneeEtRelation, Parcours::kTous, false,
               (PredicatArbreDonneeRelation p, void* d, bool incise),
               l.dependant->TesteAvecValeurEtCode(p, d, l.relation))
VERBULE_TROUVE(TrouveDependantAvecRelation, Parcours::kTous, false, (PredicatArbreRelation p, bool incise),
               l.dependant->TesteAvecCode(p, l.relation))
VERBULE_TROUVE(TrouveDependantSelon, Parcours::kTous, false, (PredicatArbre p, bool incise), l.dependant->TesteNoeud(p))
VERBULE_TROUVE(TrouveDependantDroiteAvecDonnee, Parcours::kDroiteDepuisFin, true,
               (PredicatArbreDonnee p, void* d, bool incise), l.dependant->TesteAvecDonnee(p, d))
VERBULE_TROUVE(TrouveDependantDroiteAvecDonneeEtRelation, Parcours::kDroiteDepuisFin, true,
               (PredicatArbreDonneeRelation p, void* d, bool incise),
               l.dependant->TesteAvecValeurEtCode(p, d, l.relation))
VERBULE_TROUVE(TrouveDependantDroiteAvecRelation, Parcours::kDroiteDepuisFin, true,
               (PredicatArbreRelation p, bool incise), l.dependant->TesteAvecCode(p, l.relation))
VERBULE_TROUVE(TrouveDependantDroiteAvecDrapeau, Parcours::kDroiteDepuisFin, false,
               (PredicatArbreDrapeau p, bool f, bool incise), l.dependant->TesteAvecOctet(p, f))
VERBULE_TROUVE(ChercheDependantDroiteSelon, Parcours::kDroiteDepuisFin, true, (PredicatArbre p, bool incise),
               l.dependant->TesteNoeud(p))
VERBULE_TROUVE(TrouveDependantGaucheAvecDonneeEtRelation, Parcours::kGaucheEnOrdre, true,
               (PredicatArbreDonneeRelation p, void* d, bool incise),
               l.dependant->TesteAvecValeurEtCode(p, d, l.relation))
VERBULE_TROUVE(TrouveDependantGaucheAvecDrapeau, Parcours::kGaucheEnOrdre, false,
               (PredicatArbreDrapeau p, bool f, bool incise), l.dependant->TesteAvecOctet(p, f))
VERBULE_TROUVE(ChercheDependantGaucheAvecDonneeEtRelation, Parcours::kGaucheEnOrdre, false,
               (PredicatArbreDonneeRelation p, void* d, bool incise),
               l.dependant->TesteAvecValeurEtCodeBis(p, d, l.relation))
VERBULE_TROUVE(TrouveDependantGaucheAvecRelation, Parcours::kGaucheEnOrdre, false,
               (PredicatArbreRelation p, bool incise), l.dependant->TesteAvecCode(p, l.relation))
VERBULE_TROUVE(ChercheDependantGaucheSelon, Parcours::kGaucheEnOrdre, false, (PredicatArbre p, bool incise),
               l.dependant->TesteNoeud(p))

SArbre* SArbre::ChercheDependantGaucheAvecRelation(PredicatArbreRelation p, bool incise) {
  // Skips internal links, which TrouveDependantGaucheAvecRelation does not; otherwise both make
  // the same walk with the same test.
  return ChercheDependant(this, Parcours::kGaucheEnOrdre, SautsSI(incise),
                          [&](const LienArbre& l) { return l.dependant->TesteAvecCode(p, l.relation); });
}

SArbre* SArbre::TrouveDependantGaucheSelonEtIndicateur(PredicatArbre p, bool* interne, bool incise) {
  const LienArbre* l = Cherche(this, Parcours::kGaucheEnOrdre, SautsI(incise),
                               [&](const LienArbre& l) { return l.dependant->TesteNoeud(p); });
  // Written in either case: when nothing is found the flag becomes false, so no old value is left
  // behind.
  if (interne) *interne = l && (l->indicateurs & kLienInterne);
  return l ? l->dependant : nullptr;
}

SArbre* SArbre::DonneDependantInterne() {
  if (Garde53(this)) return nullptr;
  return ChercheDependant(this, Parcours::kTous, Sauts{},
                          [](const LienArbre& l) { return (l.indicateurs & kLienInterne) != 0; });
}

SArbre* SArbre::TrouveDansPremierDependant(PredicatArbreDonneeRelation p, void* d, bool incise) {
  if (Garde53(this)) return nullptr;
  // The first link that is not skipped is taken whatever it is; if the search below it fails, the
  // next link is not tried.
  const LienArbre* l = Cherche(this, Parcours::kTous, SautsI(incise), [](const LienArbre&) { return true; });
  // A first link of relation 147 ends the search with null instead of passing to the link after
  // it.
  if (!l || l->relation == 147) return nullptr;
  // The predicate is asked of the dependants of that first dependant, not of the dependant itself.
  return l->dependant->TrouveDependantAvecDonneeEtRelation(p, d, incise);
}

namespace {

// Inlined into each caller, whose constant walk, flags and outputs reduce it
// to one plain loop (the parser's vetoes ask these millions of times).
[[gnu::always_inline]] inline SArbre* DonneParCode(SArbre* n, Parcours parcours, std::uint32_t masque, bool garde,
                                                   std::uint16_t r, std::pair<bool*, std::uint32_t> sorties[],
                                                   int nbSorties) {
  // This exit leaves the outputs unwritten, so callers of the guarded lookups must initialise
  // their flags beforehand, as DonneDependantDroiteFige does.
  if (garde && Garde53(n)) return nullptr;
  const LienArbre* l =
      Cherche(n, parcours, Sauts{masque, false, false}, [&](const LienArbre& l) { return Relation(l, r); });
  // Without a match every requested output becomes false. A null pointer marks an output the
  // caller does not want.
  for (int i = 0; i < nbSorties; ++i)
    if (sorties[i].first) *sorties[i].first = l && (l->indicateurs & sorties[i].second);
  return l ? l->dependant : nullptr;
}

// The node's own answer `d`; when none, a coordination outside a member
// visit passes the lookup (`membre`) to the member it shows, the last
// attached.
template <class Membre>
SArbre* SinonMembreMontre(SArbre* n, SArbre* d, Membre&& membre) {
  // The node's own answer comes first, and the member is asked only when there is none. A plain
  // node ends here, which also makes the cast below valid.
  if (d || !n->EstCoordination()) return d;
  auto* c = static_cast<Coordonnant*>(n);
  // During a visit the member has already been searched through the carrier, so asking it again
  // would add nothing. A coordination with no current member gives null.
  return c->EstHorsVisiteMembres() && c->MembreCourant ? membre(c->MembreCourant) : nullptr;
}

}  // namespace

SArbre* SArbre::DonneDependantEtIndicateurs(std::uint16_t r, bool* fige, bool* interne) {
  std::pair<bool*, std::uint32_t> s[] = {{fige, kLienFige}, {interne, kLienInterne}};
  // The member's call writes the same flags again, so they describe the link that gave the answer,
  // not the coordination's failed lookup.
  return SinonMembreMontre(this, DonneParCode(this, Parcours::kTous, 0, false, r, s, 2),
                           [&](SArbre* m) { return m->DonneDependantEtIndicateurs(r, fige, interne); });
}
// Departure: the plain lookup, a coordination outside a visit answering
// from its own links only; passed to the member it shows, it sent corpus
// sentences to the fallback tree.
SArbre* SArbre::DonneDependant(std::uint16_t r) { return DonneParCode(this, Parcours::kTous, 0, false, r, nullptr, 0); }
SArbre* SArbre::DonneDependantDirect(std::uint16_t r) {
  // Internal links are skipped, so if the first link of code r is internal, the search goes on to
  // the next one of that code.
  return SinonMembreMontre(this, DonneParCode(this, Parcours::kTous, kLienInterne, false, r, nullptr, 0),
                           [&](SArbre* m) { return m->DonneDependantDirect(r); });
}
SArbre* SArbre::DonneDependantDroiteEtIndicateurs(std::uint16_t r, bool* fige, bool* marque20) {
  std::pair<bool*, std::uint32_t> s[] = {{fige, kLienFige}, {marque20, kLienMarque20}};
  // Starts from the farthest right dependant and respects trait 53. Under that guard the flags
  // keep the values they came in with.
  return SinonMembreMontre(this, DonneParCode(this, Parcours::kDroiteDepuisFin, 0, true, r, s, 2),
                           [&](SArbre* m) { return m->DonneDependantDroiteEtIndicateurs(r, fige, marque20); });
}
SArbre* SArbre::DonneDependantDroiteEtQuatreIndicateurs(std::uint16_t r, bool* fige, bool* interne, bool* marque20,
                                                        bool* cooc) {
  std::pair<bool*, std::uint32_t> s[] = {
      {fige, kLienFige}, {interne, kLienInterne}, {marque20, kLienMarque20}, {cooc, kLienEntreeCooc}};
  return SinonMembreMontre(this, DonneParCode(this, Parcours::kDroiteDepuisFin, 0, true, r, s, 4), [&](SArbre* m) {
    return m->DonneDependantDroiteEtQuatreIndicateurs(r, fige, interne, marque20, cooc);
  });
}
SArbre* SArbre::DonneDependantDroite(std::uint16_t r) {
  return SinonMembreMontre(this, DonneParCode(this, Parcours::kDroiteDepuisFin, 0, true, r, nullptr, 0),
                           [&](SArbre* m) { return m->DonneDependantDroite(r); });
}
SArbre* SArbre::DonneDependantDroiteFige(std::uint16_t r) {
  bool fige = false, marque = false;
  SArbre* d = DonneDependantDroiteEtIndicateurs(r, &fige, &marque);
  // Either mark is enough. Only the link found first is judged: if it has neither mark, the result
  // is null, even if another link of the same code has one.
  return fige || marque ? d : nullptr;
}
SArbre* SArbre::DonneDependantGaucheEtIndicateurs(std::uint16_t r, bool* fige, bool* marque20) {
  std::pair<bool*, std::uint32_t> s[] = {{fige, kLienFige}, {marque20, kLienMarque20}};
  // No guard here: a node with trait 53 still gives its left dependants, and the flags are written
  // in every case.
  return SinonMembreMontre(this, DonneParCode(this, Parcours::kGaucheEnOrdre, 0, false, r, s, 2),
                           [&](SArbre* m) { return m->DonneDependantGaucheEtIndicateurs(r, fige, marque20); });
}
SArbre* SArbre::DonneDependantGaucheEtTroisIndicateurs(std::uint16_t r, bool* fige, bool* interne, bool* cooc) {
  std::pair<bool*, std::uint32_t> s[] = {{fige, kLienFige}, {interne, kLienInterne}, {cooc, kLienEntreeCooc}};
  return SinonMembreMontre(this, DonneParCode(this, Parcours::kGaucheEnOrdre, 0, false, r, s, 3), [&](SArbre* m) {
    return m->DonneDependantGaucheEtTroisIndicateurs(r, fige, interne, cooc);
  });
}
// Departure: own left links only outside a visit, as DonneDependant: passed
// to the member shown, it cost a fallback tree and a false agreement alarm
// on the corpus.
SArbre* SArbre::DonneDependantGauche(std::uint16_t r) {
  return DonneParCode(this, Parcours::kGaucheEnOrdre, 0, false, r, nullptr, 0);
}
SArbre* SArbre::DonneDependantGaucheDirect(std::uint16_t r) {
  // Adds the two things DonneDependantGauche lacks: internal links are skipped, and a coordination
  // outside a visit falls back on the member it shows.
  return SinonMembreMontre(this, DonneParCode(this, Parcours::kGaucheEnOrdre, kLienInterne, false, r, nullptr, 0),
                           [&](SArbre* m) { return m->DonneDependantGaucheDirect(r); });
}
SArbre* SArbre::ChercheDependantRecursif(std::uint16_t r) {
  // Before going on to the next direct dependant, the subtree of the current one is searched in
  // full, so a deep match under the first comes before a direct match on the second.
  return EnProfondeur(this, Parcours::kTous, Sauts{}, true, [&](const LienArbre& l) { return Relation(l, r); });
}
SArbre* SArbre::ChercheDependantRecursifBis(std::uint16_t r) { return ChercheDependantRecursif(r); }
SArbre* SArbre::ChercheDependantGaucheRecursif(bool (*test)(SArbre*)) {
  return EnProfondeur(this, Parcours::kGaucheEnOrdre, Sauts{}, true,
                      [&](const LienArbre& l) { return l.dependant && test(l.dependant); });
}
SArbre* SArbre::ChercheDependantDroiteEnProfondeur(std::uint16_t r) {
  // Right dependants only, at every level, from the farthest inwards. A match in a left branch of
  // a right dependant is not found.
  return EnProfondeur(this, Parcours::kDroiteDepuisFin, Sauts{}, true,
                      [&](const LienArbre& l) { return Relation(l, r); });
}
SArbre* SArbre::ChercheDependantGaucheEnProfondeur(std::uint16_t r) {
  // Left dependants at every level, and without the guard that the right-hand version applies.
  return EnProfondeur(this, Parcours::kGaucheEnOrdre, Sauts{}, false,
                      [&](const LienArbre& l) { return Relation(l, r); });
}
SArbre* SArbre::DonneDependantFige(std::uint16_t r) {
  if (Garde53(this)) return nullptr;
  const LienArbre* l = Cherche(this, Parcours::kTous, Sauts{}, [&](const LienArbre& l) { return Relation(l, r); });
  // The first link of the code settles the answer. If it carries neither mark the result is null,
  // and neither a later link nor a coordination's member is tried.
  if (l) return l->indicateurs & (kLienFige | kLienMarque20) ? l->dependant : nullptr;
  // Reached only when no own link has the code, hence the null passed as own answer.
  return SinonMembreMontre(this, nullptr, [&](SArbre* m) { return m->DonneDependantFige(r); });
}
bool SArbre::EstRelationIntroductrice(std::uint16_t relation) {
  switch (relation) {
    case 244:
    case 245:
    case 249:
    case 252:
    case 253:
      return true;
    default:
      return false;
  }
}
SArbre* SArbre::DonneIntroducteur() {
  // Flagged parentheticals are skipped, so one standing before the introducer does not hide it.
  // The walk starts from the leftmost dependant and ends at the first link that is not a left one.
  SArbre* d = ChercheDependant(this, Parcours::kGaucheEnOrdre, SautsP(),
                               [](const LienArbre& l) { return EstRelationIntroductrice(l.relation); });
  return SinonMembreMontre(this, d, [](SArbre* m) { return m->DonneIntroducteur(); });
}

SArbre* SArbre::TrouveNiemeDependantAvecRelation(PredicatArbreRelation p, int* compteur, bool incise) {
  return ChercheDependant(this, Parcours::kTous, SautsI(incise), [&](const LienArbre& l) {
    // The counter goes down only when the predicate holds. Starting from 2, the second match is
    // returned and the counter ends at 0; with a single match the result is null and it stays at
    // 1, so another search can carry on the count. A start of 0 does not give the first match.
    return l.dependant->TesteAvecCode(p, l.relation) && --*compteur == 0;
  });
}

SArbre* SArbre::DonneNiemeDependantDeCode(std::uint16_t r, int* compteur) {
  if (Garde53(this)) return nullptr;
  // Counts in link order over both sides, with the same use of the counter: the caller's variable
  // is changed, so it must be set again before a fresh count.
  return ChercheDependant(this, Parcours::kTous, Sauts{},
                          [&](const LienArbre& l) { return Relation(l, r) && --*compteur == 0; });
}

// ---- Nucleus and edge tests ---------------------------------------------------------------------

bool SArbre::ADependantDeCodeSelon(std::uint16_t r, PredicatArbre p) {
  // Both conditions must hold on the same link; a dependant of code r that fails the predicate
  // does not stop the search for another.
  return Cherche(this, Parcours::kTous, Sauts{}, [&](const LienArbre& l) { return Relation(l, r) && p(l.dependant); });
}
bool SArbre::TestePremierDependantDroite(PredicatArbre p) {
  if (Garde53(this)) return false;
  SArbre* d = DonneNiemeDependantDroite(1);
  // The predicate sees the left nucleus of the first right dependant, not the dependant itself.
  return d && p(d->DonneNoyauGauche());
}
// Compares the category of the node, whereas EstCategorieNoyauDroit asks the nucleus's word; a
// nucleus without a word fails that second test but can pass this one.
bool SArbre::EstCategorieNoeudNoyauDroit(typCateg c) { return DonneNoyauDroit()->DonneCategorie() == c; }
bool SArbre::EstCategorieNoyauDroit(typCateg c) {
  Mot* m = DonneNoyauDroit()->DonneMot();
  return m && m->EstCategorie(c);
}
bool SArbre::EstCategorieNoyauGauche(typCateg c) {
  Mot* m = DonneNoyauGauche()->DonneMot();
  return m && m->EstCategorie(c);
}
bool SArbre::ADependantDroiteDeCodeEtCategorie(std::uint16_t r, typCateg c) {
  return Cherche(this, Parcours::kDroiteDepuisFin, Sauts{},
                 [&](const LienArbre& l) { return Relation(l, r) && l.dependant->DonneCategorie() == c; });
}
bool SArbre::TesteNoyauDroitAvec(PredicatArbres p, SArbre* o) { return p(DonneNoyauDroit(), o); }
bool SArbre::TesteNoyauAvecValeurEtNoeud(PredicatArbresRelation p, SArbre* o) {
  // Starts at zero so that the predicate receives a defined value even if the call below leaves it
  // unwritten.
  std::uint16_t r = 0;
  SArbre* n = DonneNoyauDroitEtRelation(&r);
  return p(n, o, r);
}
bool SArbre::TesteNoyauDroit(PredicatArbre p) { return p(DonneNoyauDroit()); }
bool SArbre::TesteNoyauAvecValeur(PredicatArbreRelation p) {
  std::uint16_t r = 0;
  SArbre* n = DonneNoyauDroitEtRelation(&r);
  return p(n, r);
}
// The relation is not needed by this predicate, hence the null output.
bool SArbre::TesteNoyauAvecDrapeau(PredicatArbreDrapeau p, bool f) { return p(DonneNoyauDroitEtRelation(nullptr), f); }
bool SArbre::TesteNoyauGaucheAvec(PredicatArbres p, SArbre* o) { return p(DonneNoyauGauche(), o); }
bool SArbre::TesteNoyauGauche(PredicatArbre p) { return p(DonneNoyauGauche()); }
bool SArbre::ARelation(std::uint16_t r) {
  return Cherche(this, Parcours::kTous, Sauts{}, [&](const LienArbre& l) { return Relation(l, r); });
}
bool SArbre::CompteDependantsDroiteDeCode(std::uint16_t r, int nombre) {
  int n = 0;
  Cherche(this, Parcours::kDroiteDepuisFin, Sauts{}, [&](const LienArbre& l) {
    n += Relation(l, r);
    // Refusing each link keeps the walk going to its end, so all are counted; the search result
    // itself is not used.
    return false;
  });
  // The number must match exactly: with two right dependants of code r, asking for 1 gives false.
  // Asking for 0 is true when there are none.
  return n == nombre;
}
bool SArbre::EstDependantDirect(const SArbre* noeud) {
  // Compares addresses and goes one level deep, so a node further down does not count.
  return Cherche(this, Parcours::kTous, Sauts{}, [&](const LienArbre& l) { return l.dependant == noeud; });
}
bool SArbre::TesteDependantsGaucheAvecTete(PredicatTeteDependant p, void* d) {
  // Left dependants are offered from the nearest outwards, each together with this node as head,
  // until the predicate accepts one.
  return Cherche(this, Parcours::kGaucheDepuisFin, SautsP(),
                 [&](const LienArbre& l) { return p(this, l.dependant, l.relation, d); });
}
bool SArbre::DonneDependantExclusif(std::uint16_t r, SArbre** premier, bool saut) {
  // True also when the node has no dependants, in which case premier is null; a true result alone
  // does not prove that a dependant of code r exists. The parameter's address serves as a list of
  // one code.
  return DependantsTousParmi(true, premier, nullptr, saut, 1, &r);
}
bool SArbre::DonneDependantDroiteExclusif(std::uint16_t r, SArbre** premier, bool saut) {
  return DependantsDroiteTousParmi(true, premier, nullptr, saut, 1, &r);
}
bool SArbre::DonneDependantGaucheExclusif(std::uint16_t r, SArbre** premier, bool saut) {
  return DependantsGaucheTousParmi(true, premier, nullptr, saut, 1, &r);
}

// ---- The readings just after and just before the node ------------------------------------------

const RelaisAnalex* SArbre::DonneTreillisSuivants() const {
  // The same condition as Garde53, written out because this method is const and Garde53 takes a
  // node that is not.
  if (!mot || (ATraitSyntaxique(53) && DonneCategorie() != 520)) return nullptr;
  return mot->DonneAnalex();
}

Mot* SArbre::TrouveMotSuivant(bool (*predicat)(Mot*)) {
  const RelaisAnalex* a = DonneTreillisSuivants();
  if (!a || !predicat) return nullptr;
  // The search position is the end of the whole node, dependants included, not the end of its own
  // word.
  return a->TrouveMotAPosition(DonneFin(), predicat, false, false);
}

Mot* SArbre::TrouveMotPrecedent(bool (*predicat)(Mot*)) {
  // Takes the word's relay directly, so trait 53 does not block the look backwards as it blocks
  // the look forwards.
  const RelaisAnalex* a = mot ? mot->DonneAnalex() : nullptr;
  if (!a || !predicat) return nullptr;
  // Here the position is the node's start, and the word sought must end there.
  return a->TrouveMotFinissantAPosition(DonneDebut(), predicat, false, false);
}
