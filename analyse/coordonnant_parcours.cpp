// The evaluation walks through a coordination: each member is visited as if
// it stood alone at the coordination's place, the coordinators and own
// dependants with the group as their head.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"

namespace {

// The record handed to a nested coordination member: the caller's, marked.
Maman RelationImbriquee(Maman* m, SArbre* noeud) {
  // Only the node is replaced: a caller record {A, this, 5, f} and a nested member N give {A, N,
  // 5, f, 1}, so N appears under the same head and by the same link as the outer coordination.
  // Without a caller there is still a record, with a null head and relation 0, so the nested walk
  // gets a valid pointer.
  return m ? Maman{m->mere, noeud, m->relation, m->indicateurs, 1} : Maman{nullptr, noeud, 0, 0, 1};
}

}  // namespace

// Phase 1: every member not skipped, made current (nested coordinations by
// their own walk, simple members by the plain walk on this node showing
// them); phase 2, the state restored: every other link not skipped.
template <class SurMembre, class SurLien>
bool Coordonnant::Parcourt(Maman* m, bool arret, SurMembre&& surMembre, SurLien&& surLien) {
  // Returning true from the lambda means go on to the next member. `fini` turns false when a
  // member's walk asked for a stop and `arret` honours it.
  const bool fini = VisiteMembres([&](SArbre* membre, bool coordination) {
    // The visit hands over the node, not its link, so the link is looked up again to read its
    // flags. A negative index counts as not skipped.
    const int i = DonneIndiceLien(membre);
    if (i >= 0 && (liens[i].indicateurs & kLienInterne)) return true;
    if (coordination) {
      Maman mm = RelationImbriquee(m, membre);
      // With `arret` false the result is always true and the walk cannot be cut short; with
      // `arret` true a false from the callback ends it.
      return surMembre(membre, true, &mm) || !arret;
    }
    // A simple member gets the caller's record unchanged, because the plain walk runs on this very
    // node while it shows the member.
    return surMembre(membre, false, m) || !arret;
  });
  // A stop during the members also cancels the second phase: no coordinator or own dependant is
  // visited afterwards.
  if (!fini) return false;
  // The order is therefore not the link order. Links with relations 2, 7, 2 are visited as link 0,
  // link 2, then link 1.
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    if (l.relation == 2 || (l.indicateurs & kLienInterne)) continue;
    // Here the caller's record becomes the head, and the link gives its own relation and flags;
    // the final 0 tells it from the record of a nested member.
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    if (!surLien(l.dependant, &fille) && arret) return false;
  }
  return true;
}

// A nested coordination is called virtually so that its own override runs. For a simple member the
// call is qualified with SArbre:: on this node; an unqualified call would come back to this
// override and recurse without end.
bool Coordonnant::VisiteNoeudsTantQue(Maman* m, void* v, RappelVisiteTantQue rappel) {
  return Parcourt(
      m, true,
      [&](SArbre* x, bool coord, Maman* mm) {
        return coord ? x->VisiteNoeudsTantQue(mm, v, rappel) : SArbre::VisiteNoeudsTantQue(mm, v, rappel);
      },
      [&](SArbre* d, Maman* fm) { return d->VisiteNoeudsTantQue(fm, v, rappel); });
}

bool Coordonnant::VisiteNoeudsTantQueAvecValeurEtDrapeau(ContexteAnalyse* v, Maman* m, bool f,
                                                         RappelVisiteTantQueCtxDrapeau rappel) {
  // Trait 33 on the coordination clears the flag for everything below it, members and links alike.
  // It can only lower the flag: a nested coordination receives `g` and never sees the true value
  // again.
  const bool g = ATraitSyntaxique(33) ? false : f;
  return Parcourt(
      m, true,
      [&](SArbre* x, bool coord, Maman* mm) {
        return coord ? x->VisiteNoeudsTantQueAvecValeurEtDrapeau(v, mm, g, rappel)
                     : SArbre::VisiteNoeudsTantQueAvecValeurEtDrapeau(v, mm, g, rappel);
      },
      [&](SArbre* d, Maman* fm) { return d->VisiteNoeudsTantQueAvecValeurEtDrapeau(v, fm, g, rappel); });
}

bool Coordonnant::VisiteNoeudsTantQueAvecDrapeauEtValeur(Maman* m, bool f, void* v,
                                                         RappelVisiteTantQueDrapeauValeur rappel) {
  const bool g = ATraitSyntaxique(33) ? false : f;
  return Parcourt(
      m, true,
      [&](SArbre* x, bool coord, Maman* mm) {
        return coord ? x->VisiteNoeudsTantQueAvecDrapeauEtValeur(mm, g, v, rappel)
                     : SArbre::VisiteNoeudsTantQueAvecDrapeauEtValeur(mm, g, v, rappel);
      },
      [&](SArbre* d, Maman* fm) { return d->VisiteNoeudsTantQueAvecDrapeauEtValeur(fm, g, v, rappel); });
}

bool Coordonnant::VisiteNoeudsTantQueAvecDrapeau(Maman* m, bool f, RappelVisiteTantQueDrapeau rappel) {
  const bool g = ATraitSyntaxique(33) ? false : f;
  return Parcourt(
      m, true,
      [&](SArbre* x, bool coord, Maman* mm) {
        return coord ? x->VisiteNoeudsTantQueAvecDrapeau(mm, g, rappel)
                     : SArbre::VisiteNoeudsTantQueAvecDrapeau(mm, g, rappel);
      },
      [&](SArbre* d, Maman* fm) { return d->VisiteNoeudsTantQueAvecDrapeau(fm, g, rappel); });
}

bool Coordonnant::VisiteNoeudsTantQueAvecValeur(void* v, Maman* m, RappelVisiteTantQueValeur rappel) {
  return Parcourt(
      m, true,
      [&](SArbre* x, bool coord, Maman* mm) {
        return coord ? x->VisiteNoeudsTantQueAvecValeur(v, mm, rappel)
                     : SArbre::VisiteNoeudsTantQueAvecValeur(v, mm, rappel);
      },
      [&](SArbre* d, Maman* fm) { return d->VisiteNoeudsTantQueAvecValeur(v, fm, rappel); });
}

bool Coordonnant::VisiteNoeudsTantQueSimple(Maman* m, RappelVisiteTantQueSimple rappel) {
  return Parcourt(
      m, true,
      [&](SArbre* x, bool coord, Maman* mm) {
        return coord ? x->VisiteNoeudsTantQueSimple(mm, rappel) : SArbre::VisiteNoeudsTantQueSimple(mm, rappel);
      },
      [&](SArbre* d, Maman* fm) { return d->VisiteNoeudsTantQueSimple(fm, rappel); });
}

void Coordonnant::VisiteNoeudsAvecValeurs(void* v, Maman* m, bool f, RappelVisiteValeurs rappel, void* w) {
  const bool g = ATraitSyntaxique(33) ? false : f;
  // The void walks pass `arret` as false and have their lambdas return true, since their callbacks
  // have no means of asking for a stop.
  Parcourt(
      m, false,
      [&](SArbre* x, bool coord, Maman* mm) {
        if (coord)
          x->VisiteNoeudsAvecValeurs(v, mm, g, rappel, w);
        else
          SArbre::VisiteNoeudsAvecValeurs(v, mm, g, rappel, w);
        return true;
      },
      [&](SArbre* d, Maman* fm) { return d->VisiteNoeudsAvecValeurs(v, fm, g, rappel, w), true; });
}

void Coordonnant::VisiteNoeuds(Maman* m, bool f, RappelVisite rappel, ContexteAnalyse* c) {
  const bool g = ATraitSyntaxique(33) ? false : f;
  Parcourt(
      m, false,
      [&](SArbre* x, bool coord, Maman* mm) {
        if (coord)
          x->VisiteNoeuds(mm, g, rappel, c);
        else
          SArbre::VisiteNoeuds(mm, g, rappel, c);
        return true;
      },
      [&](SArbre* d, Maman* fm) { return d->VisiteNoeuds(fm, g, rappel, c), true; });
}

void Coordonnant::VisiteNoeudsSimple(Maman* m, bool f, RappelVisiteSimple rappel) {
  const bool g = ATraitSyntaxique(33) ? false : f;
  Parcourt(
      m, false,
      [&](SArbre* x, bool coord, Maman* mm) {
        if (coord)
          x->VisiteNoeudsSimple(mm, g, rappel);
        else
          SArbre::VisiteNoeudsSimple(mm, g, rappel);
        return true;
      },
      [&](SArbre* d, Maman* fm) { return d->VisiteNoeudsSimple(fm, g, rappel), true; });
}

// ---- Relation-code walks ---------------------------------------------------------------------

namespace {

// One step of the relation-code walks over the links of a coordination:
// members made current (a simple member runs the plain walk with the
// caller's record), other links seeing the group (the callback for a link of
// code k, then the walk goes on in the link's node).
template <class Plain, class SurLien, class Suite>
void AppliqueSurLiens(Coordonnant* n, Maman* m, std::uint16_t k, Plain&& plain, SurLien&& surLien, Suite&& suite) {
  // Saves the visit state, as the loop below keeps switching between member view and group view.
  EtatMembreSauve etat(n);
  n->IndiceMembreCourant = -1;
  // Read before the loop, while the index is -1, so the answer does not depend on which member is
  // current.
  const bool trait37 = n->ATraitSyntaxique(37);
  // Counted apart: seeing the group between two members resets the index.
  int rang = -1;
  // A single pass in link order, unlike Parcourt: a coordinator between two members is handled
  // between them.
  for (int i = 0; i < n->nbLiens; ++i) {
    const LienArbre& l = n->liens[i];
    const bool membre = l.relation == 2;
    if (membre) {
      // Ranks count members, not links: with relations 2, 7, 2 the links 0 and 2 get ranks 0 and
      // 1.
      n->IndiceMembreCourant = static_cast<std::int16_t>(++rang);
      n->MembreCourant = l.dependant;
      n->ChargeMembreCourant();
    } else {
      n->RevientAuGroupe();
    }
    // A simple member goes to the plain walk alone; `surLien` is not called for it, even when `k`
    // is 2. A nested coordination takes the other branch, where `k` equal to 2 does match its
    // link.
    if (membre && !l.dependant->EstCoordination()) {
      if (!(l.indicateurs & kLienInterne)) plain(m);
    } else {
      // A nested member inherits head, relation and flags from the caller's record, or zeros when
      // there is none. Another link gets the caller's record as its head.
      Maman fille = membre ? Maman{m ? m->mere : nullptr, l.dependant, m ? m->relation : std::uint16_t(0),
                                   m ? m->indicateurs : 0u, 1}
                           : Maman{m, l.dependant, l.relation, l.indicateurs, 0};
      // The two conditions differ on purpose for a kLienInterne link: the callback still sees it
      // unless trait 37 is set, but the walk does not go on below it.
      if (l.relation == k && (!trait37 || !(l.indicateurs & kLienInterne))) surLien(l.dependant, &fille);
      if (!(l.indicateurs & kLienInterne)) suite(l.dependant, &fille);
    }
    // Done at the end of each turn, before the next link changes the view.
    n->RangeMembreCourant();
  }
}

}  // namespace

void Coordonnant::AppliqueAuxLiensDeCode(ContexteAnalyse* c, Maman* m, std::uint16_t k, RappelLienDeCode rappel, bool f,
                                         std::int32_t v) {
  // In member view this node stands for its current member, so the plain walk applies and the flag
  // `f` passes through without the trait 33 test.
  if (IndiceMembreCourant != -1) {
    SArbre::AppliqueAuxLiensDeCode(c, m, k, rappel, f, v);
    return;
  }
  // These two tests stop the walk in group view only, since member view has already returned.
  // AppliqueAuxLiensDeCodeAvecEtat does not have them.
  if (MotATraitsEtendus() || ATraitSyntaxique(53)) return;
  const bool g = ATraitSyntaxique(33) ? false : f;
  AppliqueSurLiens(
      this, m, k, [&](Maman* mm) { SArbre::AppliqueAuxLiensDeCode(c, mm, k, rappel, g, v); },
      [&](SArbre* d, Maman* fm) { d->AppelleFonction(c, fm, k, rappel, this, g, v); },
      [&](SArbre* d, Maman* fm) { d->AppliqueAuxLiensDeCode(c, fm, k, rappel, g, v); });
}

void Coordonnant::AppliqueAuxLiensDeCodeAvecEtat(ContexteAnalyse* c, Maman* m, std::uint16_t k, RappelLienDeCode rappel,
                                                 bool f, std::int32_t v) {
  if (IndiceMembreCourant != -1) {
    SArbre::AppliqueAuxLiensDeCodeAvecEtat(c, m, k, rappel, f, v);
    return;
  }
  const bool g = ATraitSyntaxique(33) ? false : f;
  // Same stepping as above, but the callback is called directly, with this coordination and the
  // dependant as arguments, instead of going through the dependant's AppelleFonction.
  AppliqueSurLiens(
      this, m, k, [&](Maman* mm) { SArbre::AppliqueAuxLiensDeCodeAvecEtat(c, mm, k, rappel, g, v); },
      [&](SArbre* d, Maman* fm) { rappel(c, fm, this, d, g, v); },
      [&](SArbre* d, Maman* fm) { d->AppliqueAuxLiensDeCodeAvecEtat(c, fm, k, rappel, g, v); });
}

// ---- Word walks -------------------------------------------------------------------------------

void Coordonnant::VisiteMotsDeDroiteAGauche(ContexteAnalyse* c, Maman* m, SArbre** p, SArbre** q, SArbre** r,
                                            bool complet, bool autonyme, bool segment, PhraseImpl* phrase) {
  if (IndiceMembreCourant != -1) {
    SArbre::VisiteMotsDeDroiteAGauche(c, m, p, q, r, complet, autonyme, segment, phrase);
    return;
  }
  EtatMembreSauve etat(this);
  // The walk goes right to left, so ranks count down: three members are numbered 2, 1, 0. This
  // relies on NbMembres being equal to the number of links with relation 2.
  IndiceMembreCourant = static_cast<std::int16_t>(NbMembres);
  // Counted apart: seeing the group between two members resets the index.
  int rang = NbMembres;
  for (int i = nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = liens[i];
    const bool membre = l.relation == 2;
    if (membre) {
      IndiceMembreCourant = static_cast<std::int16_t>(--rang);
      // Takes the link index, not the member rank.
      EntreDansMembre(i);
    } else {
      RevientAuGroupe();
    }
    // The test comes after the member is made current, so a skipped member still uses up its rank
    // and those to its left keep their numbers.
    if (!(l.indicateurs & kLienInterne)) {
      if (membre && !l.dependant->EstCoordination()) {
        SArbre::VisiteMotsDeDroiteAGauche(c, m, p, q, r, complet, autonyme, segment, phrase);
      } else {
        Maman fille = membre ? Maman{m ? m->mere : nullptr, l.dependant, m ? m->relation : std::uint16_t(0),
                                     m ? m->indicateurs : 0u, 1}
                             : Maman{m, l.dependant, l.relation, l.indicateurs, 0};
        l.dependant->VisiteMotsDeDroiteAGauche(c, &fille, p, q, r, complet, autonyme, segment, phrase);
      }
    }
    // Reached for skipped links too, as the test above wraps the visit alone and does not leave
    // the turn.
    RangeMembreCourant();
  }
}

void Coordonnant::ChaineLesMots(SArbre** precedent) {
  // `precedent` is handed from one dependant to the next, so the link order decides the order of
  // the chain. The view is not touched here.
  for (int i = 0; i < nbLiens; ++i)
    if (!(liens[i].indicateurs & kLienInterne)) liens[i].dependant->ChaineLesMots(precedent);
}

void Coordonnant::VisiteMotsDansLOrdre(void* sortie, int (*rappel)(Mot*, SArbre*, void*, std::int32_t, std::int32_t),
                                       std::int32_t v, std::int32_t w, bool force) {
  // Trait 33 zeroes the first value alone; `w` and `force` go down unchanged.
  const std::int32_t vd = ATraitSyntaxique(33) ? 0 : v;
  for (int i = 0; i < nbLiens; ++i)
    if (!(liens[i].indicateurs & kLienInterne)) liens[i].dependant->VisiteMotsDansLOrdre(sortie, rappel, vd, w, force);
}

// ---- Nearest member, leftmost relation, calls on the members -------------------------------------

SArbre* Coordonnant::DonneNoeudProcheDe(const SArbre* autre) {
  // A node that starts before the coordination gets the first simple member. With a start of 5
  // here, a node starting at 3 gets the first and one starting at 9 the last; a null node or an
  // equal start also gets the last.
  return autre && autre->DonneDebut() < DonneDebut() ? DonnePremierMembreSimple() : DonneDernierMembreSimple();
}

void Coordonnant::DonneRelationExtremeGauche(std::uint16_t& relation) {
  // `relation` must come in as 0: any other value ends the loop at once and is left as it is.
  for (int i = 0; i < nbLiens && relation == 0; ++i) {
    const LienArbre& l = liens[i];
    if (l.indicateurs & kLienInterne) continue;
    // The dependant answers first, so the deepest leftmost relation wins; the link's own code
    // serves when nothing below has set one. If both are 0, the next link is tried.
    l.dependant->DonneRelationExtremeGauche(relation);
    if (relation == 0) relation = l.relation;
  }
}

void Coordonnant::AppliqueAChaqueMembreSimple(FonctionMembreSimple f, void* a, void* b, bool force) {
  // `force` opens the members of this node even in member view. It is passed down as false, so a
  // nested coordination decides by its own view.
  if (!force && !EstHorsVisiteMembres()) {
    f(this, a, b);
    return;
  }
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2) liens[i].dependant->AppliqueAChaqueMembreSimple(f, a, b, false);
}

void Coordonnant::AppliqueAChaqueMembre(void* a, FonctionMembre f, void* donnee, bool force) {
  if (!force && !EstHorsVisiteMembres()) {
    f(a, donnee, this);
    return;
  }
  // Direct members only: a nested coordination is given to `f` as one node, whereas
  // AppliqueAChaqueMembreSimple goes down into it.
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2) f(a, donnee, liens[i].dependant);
}

bool Coordonnant::AppliqueEtRend(FonctionEtRend f, void* donnee, bool force) {
  // The result of `f` reaches the caller in member view. Over the members the results are dropped,
  // no member stops the loop, and the method returns false.
  if (!force && !EstHorsVisiteMembres()) return f(this, donnee);
  for (int i = 0; i < nbLiens; ++i)
    if (liens[i].relation == 2) liens[i].dependant->AppliqueEtRend(f, donnee, false);
  return false;
}
