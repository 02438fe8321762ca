// The predicate tests of a coordination: self tests for some member or for
// every member, descendance tests and descendant searches, and its answers
// on its span's edges.
#include "analyse/coordonnant.h"

#include "mots/mot.h"

// ---- Walks ----------------------------------------------------------------------------------

template <class Simple, class Imbrique>
bool Coordonnant::UnMembrePasse(Simple&& simple, Imbrique&& imbrique) {
  // In member view the node already stands for one member, so a single test on it decides.
  if (!EstHorsVisiteMembres()) return simple();
  // Both negations go together: the callback returns false on a member that passes, which stops
  // the visit, and the outer negation turns that stop into true. With results false, true, false,
  // the third member is never tested.
  return !VisiteMembres(
      [&](SArbre* m, bool coordination) { return !(coordination ? imbrique(static_cast<Coordonnant*>(m)) : simple()); });
}

template <class Simple, class Imbrique>
bool Coordonnant::TousMembresPassent(Simple&& simple, Imbrique&& imbrique) {
  // The mirror of UnMembrePasse: the callback returns the result as it is, so the first member
  // that fails ends the visit with false. There is no separate case for member view here.
  return VisiteMembres(
      [&](SArbre* m, bool coordination) { return coordination ? imbrique(static_cast<Coordonnant*>(m)) : simple(); });
}

template <class Simple, class Imbrique>
SArbre* Coordonnant::TrouveParMembre(Simple&& simple, Imbrique&& imbrique) {
  // In member view the search is run once, on this node as it stands.
  if (!EstHorsVisiteMembres()) return simple();
  SArbre* trouve = nullptr;
  VisiteMembres([&](SArbre* m, bool coordination) {
    // The result is kept outside the lambda because the visit itself yields just a bool. Each
    // member overwrites it, and the first non-null one stops the visit, so it cannot be lost.
    trouve = coordination ? imbrique(static_cast<Coordonnant*>(m)) : simple();
    return trouve == nullptr;
  });
  return trouve;
}

template <class Lien, class Membre>
bool Coordonnant::ChercheDescendants(bool incise, Lien&& lien, Membre&& membre) {
  // With `incise` true, links whose relation is incidental are left out, dependant and subtree
  // together.
  auto saute = [incise](const LienArbre& l) { return incise && EstRelationIncidente(l.relation); };
  // Member view looks at the coordination's own dependants first, then at the node that carries
  // the current member. TestePremierMembre gets here when it calls ADescendantSelon on the
  // coordination showing its first member.
  if (!EstHorsVisiteMembres()) {
    for (int i = 0; i < nbLiens; ++i)
      if (liens[i].relation != 2 && !saute(liens[i]) && lien(liens[i])) return true;
    return membre(DonneNoeudPorteur());
  }
  EtatMembreSauve etat(this);
  // Counted apart from IndiceMembreCourant, which goes back to the group value between two
  // members.
  int rang = -1;
  for (int i = 0; i < nbLiens; ++i) {
    const LienArbre& l = liens[i];
    if (l.relation == 2) {
      IndiceMembreCourant = static_cast<std::int16_t>(++rang);
      // Making the member current before its descendants are searched lets code that consults the
      // coordination see that member.
      EntreDansMembre(i);
    } else if (IndiceMembreCourant != -1) {
      // The group is restored on the first link after a member; further links in a row find the
      // index at -1 and have nothing to undo.
      RangeMembreCourant();
      RevientAuGroupe();
    }
    // Placed after the view change so that the rank and the view stay right even when the link is
    // skipped.
    if (saute(l)) continue;
    // A plain link counts its dependant as a descendant, so `lien` tests the node and what lies
    // below it. A member stands at the coordination's own place, so `membre` searches below it and
    // does not test the member itself.
    if (l.relation != 2 ? lien(l) : membre(l.dependant)) {
      // An early success must put the current member away as the normal end does, before `etat`
      // restores the saved view.
      RangeMembreCourant();
      return true;
    }
  }
  // Covers a coordination whose last link is a member, which no later link has put away.
  RangeMembreCourant();
  return false;
}

// ---- Some-member self tests ------------------------------------------------------------------

bool Coordonnant::TesteNoeud(PredicatArbre p) {
  // The predicate receives this node, not the member: during the visit the coordination shows the
  // member and answers for it. A nested coordination applies the same test to its own members, so
  // one passing member at any depth is enough.
  return UnMembrePasse([&] { return p(this); }, [&](Coordonnant* c) { return c->TesteNoeud(p); });
}
bool Coordonnant::TesteAvecDonnee(PredicatArbreDonnee p, void* d) {
  return UnMembrePasse([&] { return p(this, d); }, [&](Coordonnant* c) { return c->TesteAvecDonnee(p, d); });
}
bool Coordonnant::TesteAvecCode(PredicatArbreRelation p, std::uint16_t r) {
  return UnMembrePasse([&] { return p(this, r); }, [&](Coordonnant* c) { return c->TesteAvecCode(p, r); });
}
bool Coordonnant::TesteAvecValeurEtCode(PredicatArbreDonneeRelation p, void* d, std::uint16_t r) {
  return UnMembrePasse([&] { return p(this, d, r); },
                       [&](Coordonnant* c) { return c->TesteAvecValeurEtCode(p, d, r); });
}
bool Coordonnant::TesteAvecValeurCodeEtDonnee(PredicatArbreDonneeRelationValeur p, void* d, std::uint16_t r,
                                              std::int32_t v) {
  return UnMembrePasse([&] { return p(this, d, r, v); },
                       [&](Coordonnant* c) { return c->TesteAvecValeurCodeEtDonnee(p, d, r, v); });
}
bool Coordonnant::TesteAvecValeurCodeEtOctet(PredicatArbreDonneeRelationOption p, void* d, std::uint16_t r, bool f) {
  return UnMembrePasse([&] { return p(this, d, r, f); },
                       [&](Coordonnant* c) { return c->TesteAvecValeurCodeEtOctet(p, d, r, f); });
}
bool Coordonnant::TesteAvecValeurCodeEtDrapeau(PredicatArbreDonneeRelationLien p, void* d, std::uint16_t r,
                                               std::uint32_t i) {
  return UnMembrePasse([&] { return p(this, d, r, i); },
                       [&](Coordonnant* c) { return c->TesteAvecValeurCodeEtDrapeau(p, d, r, i); });
}
bool Coordonnant::TesteCtx(PredicatCtxArbre p, ContexteAnalyse* d) {
  // Same rule as TesteNoeud, with the context as the predicate's first argument; the nested call
  // takes the two in the opposite order.
  return UnMembrePasse([&] { return p(d, this); }, [&](Coordonnant* c) { return c->TesteCtx(p, d); });
}
bool Coordonnant::TesteCtxAvecValeurEtCode(PredicatCtxArbreValeurRelation p, ContexteAnalyse* d, std::int32_t v,
                                           std::uint16_t r) {
  return UnMembrePasse([&] { return p(d, this, v, r); },
                       [&](Coordonnant* c) { return c->TesteCtxAvecValeurEtCode(p, d, v, r); });
}
bool Coordonnant::TesteCtxAvecValeurs(PredicatCtxArbreValeursRelation p, ContexteAnalyse* d, std::int32_t v,
                                      std::int32_t w, std::uint16_t r) {
  return UnMembrePasse([&] { return p(d, this, v, w, r); },
                       [&](Coordonnant* c) { return c->TesteCtxAvecValeurs(p, d, v, w, r); });
}

SArbre* Coordonnant::TrouveSoiOuDescendant(PredicatArbre p, bool incise) {
  // The qualified call runs the plain search on this node while it shows the member; the virtual
  // name would lead back here. Members are tried in visit order and the first match is returned,
  // or null when none has one.
  return TrouveParMembre([&] { return SArbre::TrouveSoiOuDescendant(p, incise); },
                         [&](Coordonnant* c) { return c->TrouveSoiOuDescendant(p, incise); });
}
SArbre* Coordonnant::TrouveSoiOuDescendantAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) {
  return TrouveParMembre([&] { return SArbre::TrouveSoiOuDescendantAvecDonnee(p, d, incise); },
                         [&](Coordonnant* c) { return c->TrouveSoiOuDescendantAvecDonnee(p, d, incise); });
}

// ---- Descendance tests -----------------------------------------------------------------------

bool Coordonnant::TesteSoiOuDescendant(PredicatArbre p, bool incise) {
  // True as soon as one member, or something below it, passes. `incise` goes down unchanged, so
  // incidental links are treated alike at each level.
  return UnMembrePasse([&] { return SArbre::TesteSoiOuDescendant(p, incise); },
                       [&](Coordonnant* c) { return c->TesteSoiOuDescendant(p, incise); });
}
bool Coordonnant::TesteSoiOuDescendantAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) {
  return UnMembrePasse([&] { return SArbre::TesteSoiOuDescendantAvecDonnee(p, d, incise); },
                       [&](Coordonnant* c) { return c->TesteSoiOuDescendantAvecDonnee(p, d, incise); });
}
bool Coordonnant::TesteSoiOuDescendantAvecDonneeEtCode(PredicatArbreDonneeRelation p, void* d, std::uint16_t r,
                                                       bool incise) {
  // `r` is the relation under which the coordination itself hangs; nested members receive the same
  // code, since they stand at its place.
  return UnMembrePasse([&] { return SArbre::TesteSoiOuDescendantAvecDonneeEtCode(p, d, r, incise); },
                       [&](Coordonnant* c) { return c->TesteSoiOuDescendantAvecDonneeEtCode(p, d, r, incise); });
}
bool Coordonnant::TesteSoiOuDescendantAvecCode(PredicatArbreRelation p, std::uint16_t r, bool incise) {
  return UnMembrePasse([&] { return SArbre::TesteSoiOuDescendantAvecCode(p, r, incise); },
                       [&](Coordonnant* c) { return c->TesteSoiOuDescendantAvecCode(p, r, incise); });
}
bool Coordonnant::TesteSoiOuDescendantAvecNoeud(PredicatArbres p, SArbre* o, bool incise) {
  return UnMembrePasse([&] { return SArbre::TesteSoiOuDescendantAvecNoeud(p, o, incise); },
                       [&](Coordonnant* c) { return c->TesteSoiOuDescendantAvecNoeud(p, o, incise); });
}
bool Coordonnant::TesteSoiOuDescendantDonneeDabord(PredicatCtxArbre p, ContexteAnalyse* d, bool incise) {
  return UnMembrePasse([&] { return SArbre::TesteSoiOuDescendantDonneeDabord(p, d, incise); },
                       [&](Coordonnant* c) { return c->TesteSoiOuDescendantDonneeDabord(p, d, incise); });
}
bool Coordonnant::TesteSoiOuDescendantCtx(PredicatCtxArbresRelation p, ContexteAnalyse* d, SArbre* o,
                                          std::uint16_t r, bool incise) {
  return UnMembrePasse([&] { return SArbre::TesteSoiOuDescendantCtx(p, d, o, r, incise); },
                       [&](Coordonnant* c) { return c->TesteSoiOuDescendantCtx(p, d, o, r, incise); });
}

// ---- Every-member self tests -------------------------------------------------------------------

bool Coordonnant::TesteAvecOctetBis(PredicatArbreDrapeau p, bool f) {
  // From here on one failing member is enough for false, and nested coordinations must pass with
  // all their members too.
  return TousMembresPassent([&] { return p(this, f); }, [&](Coordonnant* c) { return c->TesteAvecOctetBis(p, f); });
}
bool Coordonnant::TesteSoiMemePour(PredicatCtxArbreValeur p, ContexteAnalyse* d, std::int32_t v) {
  return TousMembresPassent([&] { return p(d, this, v); },
                            [&](Coordonnant* c) { return c->TesteSoiMemePour(p, d, v); });
}
// Same predicate shape as TesteAvecDonnee but the opposite quantifier: for two members that give
// true and false, TesteAvecDonnee returns true and this one false.
bool Coordonnant::TesteAvecDonneeTer(PredicatArbreDonnee p, void* d) {
  return TousMembresPassent([&] { return p(this, d); }, [&](Coordonnant* c) { return c->TesteAvecDonneeTer(p, d); });
}
bool Coordonnant::TesteCtxBis(PredicatCtxArbre p, ContexteAnalyse* d) {
  return TousMembresPassent([&] { return p(d, this); }, [&](Coordonnant* c) { return c->TesteCtxBis(p, d); });
}
bool Coordonnant::TesteSoiMeme(PredicatArbre p) {
  return TousMembresPassent([&] { return p(this); }, [&](Coordonnant* c) { return c->TesteSoiMeme(p); });
}

// ---- Descendant searches -------------------------------------------------------------------------

bool Coordonnant::ADescendantAvecDonnee(PredicatArbreDonnee p, void* d, bool incise) {
  // The two lambdas follow the split made in ChercheDescendants: the dependant of a link is tested
  // itself and below, a member only below.
  return ChercheDescendants(
      incise, [&](const LienArbre& l) { return l.dependant->TesteSoiOuDescendantAvecDonnee(p, d, incise); },
      [&](SArbre* m) { return m->ADescendantAvecDonnee(p, d, incise); });
}
bool Coordonnant::ADescendantCtx(PredicatCtxArbresRelation p, ContexteAnalyse* d, SArbre* o, bool incise) {
  // The code passed is that of the link being looked at, so the predicate judges each dependant
  // under its own relation to the coordination.
  return ChercheDescendants(
      incise, [&](const LienArbre& l) { return l.dependant->TesteSoiOuDescendantCtx(p, d, o, l.relation, incise); },
      [&](SArbre* m) { return m->ADescendantCtx(p, d, o, incise); });
}
bool Coordonnant::ADescendantAvecDonneeEtRelation(PredicatArbreDonneeRelation p, void* d, bool incise) {
  // As in ADescendantCtx, the link's own relation goes with the dependant; the member's search
  // takes no code.
  return ChercheDescendants(
      incise,
      [&](const LienArbre& l) { return l.dependant->TesteSoiOuDescendantAvecDonneeEtCode(p, d, l.relation, incise); },
      [&](SArbre* m) { return m->ADescendantAvecDonneeEtRelation(p, d, incise); });
}
bool Coordonnant::ADescendantAvecRelation(PredicatArbreRelation p, bool incise) {
  return ChercheDescendants(
      incise, [&](const LienArbre& l) { return l.dependant->TesteSoiOuDescendantAvecCode(p, l.relation, incise); },
      [&](SArbre* m) { return m->ADescendantAvecRelation(p, incise); });
}
bool Coordonnant::ADescendantAvec(PredicatArbres p, SArbre* o, bool incise) {
  return ChercheDescendants(
      incise, [&](const LienArbre& l) { return l.dependant->TesteSoiOuDescendantAvecNoeud(p, o, incise); },
      [&](SArbre* m) { return m->ADescendantAvec(p, o, incise); });
}
bool Coordonnant::ADescendantPourDonnee(PredicatCtxArbre p, ContexteAnalyse* d, bool incise) {
  return ChercheDescendants(
      incise, [&](const LienArbre& l) { return l.dependant->TesteSoiOuDescendantDonneeDabord(p, d, incise); },
      [&](SArbre* m) { return m->ADescendantPourDonnee(p, d, incise); });
}
// This override is also what a nested coordination runs when it is searched as a member, so the
// search goes down through any depth of nesting.
bool Coordonnant::ADescendantSelon(PredicatArbre p, bool incise) {
  return ChercheDescendants(
      incise, [&](const LienArbre& l) { return l.dependant->TesteSoiOuDescendant(p, incise); },
      [&](SArbre* m) { return m->ADescendantSelon(p, incise); });
}

// ---- Span edges ----------------------------------------------------------------------------------

SArbre* Coordonnant::DonneNoeudDuDernierMot(bool* fige) {
  // Cleared first so that the caller reads a defined value even when no link answers.
  if (fige) *fige = false;
  for (int i = nbLiens - 1; i >= 0; --i) {
    const LienArbre& l = liens[i];
    if (l.indicateurs & kLienInterne) continue;
    // When the coordination ends elsewhere than the dependant's own word, the last word lies
    // deeper and the search goes on there. With an end of 12, a dependant whose word ends at 9 is
    // searched further, while one whose word ends at 12 is returned. The deeper call sets `fige`
    // itself.
    if (DonneFin() != l.dependant->DonneFinMot()) return l.dependant->DonneNoeudDuDernierMot(fige);
    // The flag comes from the link that leads to the returned node; any non-zero result of the
    // mask converts to true.
    if (fige) *fige = l.indicateurs & kLienEntreeCooc;
    return l.dependant;
  }
  // Reached when there are no links or each one carries kLienInterne.
  return this;
}

SArbre* Coordonnant::DonneIntroducteurPropre() {
  // Only links before the first member are examined, so an introducer inside or after a member is
  // not returned.
  for (int i = 0; i < nbLiens && liens[i].relation != 2; ++i) {
    const LienArbre& l = liens[i];
    // Relation 3 and incident links are refused before the introducer test, even if that test
    // would accept their code. With relations 3, an introducer code, then 2, the second link's
    // dependant is the answer.
    if (l.relation != 3 && !(l.indicateurs & kLienIncident) && SArbre::EstRelationIntroductrice(l.relation))
      return l.dependant;
  }
  return nullptr;
}
