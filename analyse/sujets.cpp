// Subject finding: the subject of a verb at a link record, what a subject
// pronoun stands for, and the noun a participle relates to.

#include "analyse/contexte_analyse.h"
#include "analyse/coordination_outils.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_propositions_groupes_verbaux.h"
#include "analyse/predicats_verbes.h"
#include "analyse/proprietes_relations.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "constantes/traits_lexicaux.h"

using coord::MotFixe;

namespace {

// Both a null node and a node without a word give false, so callers can pass the result of a
// lookup unchecked.
bool CategorieMot(const SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }

// Callback for TrouveReferentDuSujet: it compares node addresses, not words, and counts relation 1
// alone.
bool EstLeDependant(SArbre* n, void* d, std::uint16_t r) { return r == 1 && n == static_cast<SArbre*>(d); }

// «ce» stands for itself, except as the subject of «être» whose relative
// (a right 11 of category 468) holds its subject already inside the tree
// («ce qui compte, c'est …»): then for that relative's subject.
SArbre* ReferentDeCe(SArbre* ce, SArbre* verbe) {
  if (!MotFixe(verbe, MotFixeEtreV)) return ce;
  SArbre* x = verbe->DonneDependantDroite(11);
  if (!x || x->DonneCategorie() != 468) return ce;
  bool fige = false, interne = false;
  if (!x->DonneDependantEtIndicateurs(152, &fige, &interne) || !interne) return ce;
  SArbre* sujet = x->DonneDependant(295);
  return sujet ? sujet : ce;
}

// «tour» (a noun group or an «à» group) that names whose turn it is: its
// complement «de X» («au tour de Pierre»), else its possessive determiner
// («ton tour»). With `adjacent`, the clause must follow the group at once.
// No agreement of «tour» itself is checked here.
bool TrouveSujetDeTour(SArbre* x, SArbre* clause, bool adjacent, SArbre** sortie) {
  if (!x || !MotFixe(x, MotFixeTourN1320) || (x->DonneCategorie() != 510 && x->DonneCategorie() != 390)) return false;
  // Positions are compared as bounds: a group ending at 5 is followed at once by a clause that
  // begins at 5, while one beginning at 6 is refused.
  if (adjacent && clause->DonneDebut() != x->DonneFin()) return false;
  SArbre* r = x->DonneDependantDroite(92);
  if (!r) {
    r = x->DonneDependantGauche(122);
    if (!r || !r->ATrait(1072)) return false;
  }
  *sortie = r;
  return true;
}

// The quantified node that a cleft clause under «être» agrees with («c'est
// la moitié des élèves qui sont partis», «c'est à ton tour de jouer»);
// false when the clause is no such form.
bool TrouveSujetDeFormeClivee(ContexteAnalyse* c, Maman* m, SArbre** sortie) {
  SArbre* n = m->noeud;
  Maman* p = m->mere;
  const std::uint16_t cat = n->DonneCategorie();
  const std::uint16_t r = m->relation;
  if ((cat != 419 && cat != 423) || !p || !MotFixe(p->noeud, MotFixeEtreV)) return false;
  // Relation 100 suits both categories, but 142 and 50 are open to category 423 only. A 419 under
  // relation 142 therefore stops here.
  if (r != 100 && (cat == 419 || (r != 142 && r != 50))) return false;
  SArbre* s = c->TrouveSujet(p);
  if (!s) return false;
  SArbre* pn = p->noeud;
  bool trouve = s->DonneDeterminantQuantite(n, false, sortie);
  // The subject of «être» is asked first. Only when it gives no quantified node and is a neutral
  // demonstrative like «ce» are the other dependants of «être» searched.
  if (!trouve && ArbreEstPronomDemonstratifNeutre(s)) {
    if (r == 142) {
      SArbre* a = pn->DonneDependantDroite(50);
      trouve = a && a->DonneDeterminantQuantite(n, true, sortie);
    } else if (r == 100) {
      trouve = TrouveSujetDeTour(pn->DonneDependantDroite(84), n, false, sortie) ||
               TrouveSujetDeTour(pn->DonneDependantDroite(50), n, true, sortie);
    }
  }
  if (trouve && *sortie && (*sortie)->DonneCategorie() == 53) (*sortie)->MotATraits(kMasqueTrait45, true);
  return trouve;
}

}  // namespace

// The answer is kept on the verb's word for the rest of the tree's
// evaluation (a null answer too); outside an evaluation nothing is read nor
// kept, since the words then carry no tree of their own.
SArbre* ContexteAnalyse::TrouveSujet(Maman* m) {
  if (!m || !m->noeud) return nullptr;
  SArbre* n = m->noeud;
  if (n->ATrait(1280)) return nullptr;
  SArbre* s = nullptr;
  if (TrouveSujetDeFormeClivee(this, m, &s)) return s;
  // DonneNoeudReference says whether an answer was kept, and s may then be null. A verb known to
  // have no subject is thus not computed again. Cleft forms return before this point and are not
  // stored by this call.
  if (evaluationEnCours && n->DonneNoeudReference(&s)) return s;
  bool memoriser = true;
  s = TrouveSujetSansMemo(m, &memoriser);
  if (memoriser) n->MemoriseSujet(this, s);
  return s;
}

SArbre* ContexteAnalyse::TrouveSujetSansMemo(Maman* m, bool* memoriser) {
  SArbre* n = m->noeud;
  Maman* p = m->mere;
  SArbre* pn = p ? p->noeud : nullptr;
  // An explicit dependant 295 wins over all the rest; clauses of category 468 or 463 stand as they
  // are, other subjects are resolved to their referent. Without one, the verbal traits choose the
  // path, and the order of the tests matters because 16 and 8 are tested as bits but 32 as the
  // whole value.
  if (SArbre* s = n->DonneDependant(295)) {
    const std::uint16_t cat = s->DonneCategorie();
    return cat == 468 || cat == 463 ? s : TrouveReferentDuSujet(s, m);
  }
  const std::uint8_t modes = n->DonneTraitsVerbaux();
  if (modes & 16) return TrouveSujetParLien(m);
  if (modes & 8) {
    if (SArbre* s = n->DonneDependant(39)) return TrouveReferentDuSujet(s, m);
    // The node found deeper does not hang on this verb directly, so no link is passed: the result
    // is a referent already kept, or the node itself.
    if (SArbre* s = n->ChercheDependantRecursif(39)) return TrouveReferentDuSujet(s, nullptr);
    if (SArbre* s = n->DonneDependant(258)) return TrouveReferentDuSujet(s, m);
    if (MotFixe(n, MotFixeAller) && (n->DonnePersonne() & 4)) {
      SArbre* d = n->DonneDependant(100);
      if (d && d->ATraitSyntaxique(4)) return nullptr;
    }
    // The verb itself is the answer here, so a caller may receive a verbal node.
    // TrouveSujetParLien checks for that where it needs a real subject.
    return n;
  }
  if (modes != 32) {
    return CategorieMot(n, 208) && !n->DonneDependantGauche(122) ? TrouveSujetDuParticipe(m) : nullptr;
  }
  if (!p) return nullptr;
  if (m->relation == 225) return TrouveReferentDuSujet(pn, p->mere);
  const std::uint16_t cat = n->DonneCategorie();
  if (cat == 512) return n->DonneDependantGauche(291);
  if (cat == 351 || cat == 352) return m->relation == 51 ? TrouveSujetDuParticipe(m) : TrouveSujet(p);
  if (!pn) return nullptr;
  if (SArbre* x = pn->DonneDependantDroite(11)) {
    // The link is built on the stack for a sibling node and is valid only during this call. Since
    // the answer is worked out for x, it is not kept on the word of n.
    Maman lien{p, x, 0, 0};
    *memoriser = false;
    return TrouveSujet(&lien);
  }
  if (m->relation == 135 || m->relation == 56) return nullptr;
  if (pn->EstVerbe()) return TrouveSujet(p);
  if (CategorieMot(pn, 208)) return TrouveSujetDuParticipe(p);
  return nullptr;
}

SArbre* ContexteAnalyse::TrouveSujetParLien(Maman* m) {
  SArbre* n = m->noeud;
  if (n->DonneCategorie() == 692) {
    // For a coordination, the last simple member supplies the category and construction, while the
    // relation and the parents remain those of the whole coordination.
    if (SArbre* d = static_cast<Coordonnant*>(n)->DonneDernierMembreSimple()) n = d;
  }
  Maman* p = m->mere;
  SArbre* pn = p ? p->noeud : nullptr;
  if (!pn) return nullptr;
  Maman* q = p->mere;
  SArbre* qn = q ? q->noeud : nullptr;
  if (SArbre* x = pn->DonneDependantDroite(11)) {
    Maman lien{p, x, 0, 0};
    return TrouveSujet(&lien);
  }
  const std::uint16_t r = m->relation;
  const std::uint16_t cat = n->DonneCategorie();
  if (!(DonneProprieteRelation(r) & 2)) {
    if (r == 7 || r == 121) return pn;
    if (r == 91) {
      if (qn && cat == 423 && (pn->ATrait(2459) || pn->ATrait(3863) || pn->ATrait(2456))) {
        if (p->relation == 50 && qn->DonneDependant(84)) return TrouveSujetSelonConstruction(n, pn, p, 2790);
        SArbre* c = pn->DonneDependantDroite(89);
        if (c && EstCategorieDansGroupe(c->DonneCategorie(), 633)) return TrouveReferentDuSujet(c, p);
      }
      if (cat == 435 && qn && p->relation != 50 && p->relation != 51 &&
          MotFixe(n->DonneIntroducteur(), MotFixePourPrep))
        return nullptr;
      return TrouveSujetDuParticipe(p);
    }
    if (r == 94 && (cat == 423 || cat == 692)) {
      if (!qn || p->relation != 81) return nullptr;
      // The infinitive depends on a noun that is itself under a verb by 81. «avoir», «prendre» and
      // «perdre» pass on their own subject; «laisser» and «donner» pass on their dependant 84, and
      // other verbs give none.
      if (MotFixe(qn, MotFixeAvoir) || MotFixe(qn, MotFixePrendre) || MotFixe(qn, MotFixePerdre)) return TrouveSujet(q);
      if (MotFixe(qn, MotFixeLaisser) || MotFixe(qn, MotFixeDonner)) return qn->DonneDependant(84);
      return nullptr;
    }
  } else if (r != 295) {
    if (qn && pn->DonneCategorie() == 698) return q->mere ? q->mere->noeud : nullptr;
    if (qn && qn->DonneCategorie() == 698) return q->mere && q->mere->mere ? q->mere->mere->noeud : nullptr;
    return TrouveSujetSelonConstruction(n, pn, p, pn->DonneCodeCooc());
  }
  if (cat == 283) return n->DonneDependantDroite(88);
  if (cat == 419 && r == 94 && q && q->mere && qn) {
    if (qn->ATrait(2165) && p->relation == 81) return TrouveSujet(q->mere);
    if (p->relation == 50) return pn;
    return nullptr;
  }
  if (cat == 435 && r == 62) {
    if (pn->EstVerbe()) {
      SArbre* s = TrouveSujet(p);
      if (!s || s->EstVerbe()) return nullptr;
      return MotFixe(pn, MotFixeEtreV) && s->AInfoFlexionSauf(1511) ? nullptr : s;
    }
    if (CategorieMot(pn, 208)) return TrouveSujetDuParticipe(p);
  }
  return nullptr;
}

SArbre* ContexteAnalyse::TrouveSujetSelonConstruction(SArbre* n, SArbre* pn, Maman* p, std::uint16_t code) {
  if (!pn || code == 0) return nullptr;
  // This case comes before the codes: with a dependant 268 and no flag 1032, «faire» gives its own
  // subject whatever the code says.
  if (ArbreEstMotFaireVOuRefaire(pn) && pn->DonneDependant(268) && !pn->ACoocDrapeau(1032)) return TrouveSujet(p);
  switch (code) {
    case 2787:
    case 2788:
    case 2792:
      return TrouveSujetDeControle(pn, n, code, p);
    case 2790:
      return TrouveReferentDuSujet(pn->DonneDependant(84), p);
    case 2791:
      return TrouveReferentDuSujet(pn->DonneDependant(85), p);
    case 2793:
      return TrouveReferentDuSujet(pn->DonneDependant(57), p);
    case 2795:
      return TrouveReferentDuSujet(pn->DonneDependant(297), p);
    default:
      return nullptr;
  }
}

SArbre* ContexteAnalyse::TrouveSujetDeControle(SArbre* pn, SArbre* n, std::uint16_t code, Maman* p) {
  if (code == 2788 && !pn->ATraitSyntaxique(1)) return TrouveReferentDuSujet(pn->DonneDependant(81), p);
  SArbre* s = nullptr;
  if (p) {
    if (pn->EstVerbe()) {
      s = TrouveSujet(p);
    } else if (CategorieMot(pn, 208)) {
      s = TrouveSujetDuParticipe(p);
    }
  }
  // Dependant 287 is a fallback for code 2792 alone, used when the governing word has no subject.
  // With 2787 the result would simply be null.
  if (!s && code == 2792) return TrouveReferentDuSujet(pn->DonneDependant(287), p);
  if (s && MotFixe(pn, MotFixeEtreV) && s->AInfoFlexionSauf(1511) && n->DonneCategorie() == 435 &&
      MotFixe(n->DonneDependantGauche(244), MotFixePourPrep))
    return nullptr;
  return s;
}

SArbre* ContexteAnalyse::TrouveSujetDuParticipe(Maman* m) {
  // Only relation 171 goes round the loop again, one parent higher each time, so the climb ends at
  // the root at the latest. The other relations return or leave the switch for the referent search
  // at the bottom.
  while (m && m->noeud) {
    if (SArbre* d = m->noeud->DonneDependantDroite(87)) return d->DonneDependant(295);
    Maman* p = m->mere;
    if (!p || !p->noeud) return nullptr;
    SArbre* pn = p->noeud->DonneNoeudPorteur();
    Maman* r = p->mere;
    switch (m->relation) {
      case 10:
      case 271:
        if (r && r->noeud && p->relation == 150) {
          // When the parent hangs by 150, the node above it takes its place. The link r moves up
          // with it, so that the referent is resolved from the matching parent.
          pn = r->noeud;
          r = r->mere;
        }
        break;
      case 43:
      case 101:
      case 152:
      case 306:
        if (pn->ATrait(1280) && pn->ATrait(1289)) return pn->DonneDependant(81);
        if (pn->EstVerbe()) return TrouveSujet(p);
        break;
      case 50:
        return TrouveSujet(p);
      case 51:
      case 303:
        return TrouveSujetDuComplement(p, pn, nullptr);
      case 67:
        // Word order decides: a participle ending at 2 before a parent that begins at 3 relates to
        // the subject. One placed after the beginning of its parent is treated as a complement.
        if (pn->DonneDebut() >= m->noeud->DonneFin()) return TrouveSujet(p);
        return TrouveSujetDuComplement(p, pn, nullptr);
      case 87:
      case 91:
      case 115:
      case 150:
      case 151:
      case 169:
      case 188:
      case 284:
        break;
      case 97: {
        SArbre* sortie = nullptr;
        return EvalueSujetApresVerbe(this, pn, p, m->noeud, &sortie, false) ? sortie : nullptr;
      }
      case 171:
        m = p;
        continue;
      case 273:
        pn = pn->TrouveDependantSelon(ArbreEstCategPronomPersonnelEn, false);
        if (!pn) return nullptr;
        r = nullptr;
        break;
      default:
        return nullptr;
    }
    return TrouveReferentDuSujet(pn, r);
  }
  return nullptr;
}

SArbre* ContexteAnalyse::TrouveSujetDuComplement(Maman* p, SArbre* pn, SArbre** sortie) {
  if (CategorieMot(pn, 208)) return TrouveSujetDuParticipe(p);
  if (pn->ATraitSyntaxique(1)) return TrouveSujet(p);
  if (MotFixe(pn, MotFixeFalloir)) return TrouveReferentDuSujet(pn->DonneDependant(297), p);
  SArbre* o = pn->DonneDependant(81);
  // The optional output is set only once this lookup is reached; the three returns above leave it
  // untouched.
  if (sortie) *sortie = o;
  if (!o) return nullptr;
  const std::uint16_t cat = o->DonneCategorie();
  if (ArbreEstVerbalInfinitifOuCategVerbale(o) && (cat == 468 || cat == 463 || o->DonneTraitsVerbaux() == 16)) return o;
  return TrouveReferentDuSujet(o, p);
}

// The referent found is kept on a non-verbal subject's word like a verb's
// subject (see TrouveSujet).
SArbre* ContexteAnalyse::TrouveReferentDuSujet(SArbre* s, Maman* l) {
  if (!s || !s->mot) return s;
  SArbre* r = nullptr;
  if (!evaluationEnCours || !s->DonneNoeudReference(&r)) {
    // With neither a kept referent nor a link there is nothing to resolve from, so the node stands
    // for itself and nothing is stored.
    if (!l || !l->noeud) return s;
    SArbre* v = l->noeud;
    if (v->ADependantAvecDonneeEtRelationBis(EstLeDependant, s, true)) return s;
    Mot* w = s->mot;
    // A reflexive pronoun stands for the subject of its own verb, hence the call back into
    // TrouveSujet. The two functions are mutually recursive.
    if (w->EstCategorie108Ou146A150() && (w->EstMotFixe(MotFixeSe) || (s->ATrait(1443) && v->ATraitSyntaxique(2)))) {
      r = TrouveSujet(l);
    } else if (w->DonneMemoValeur(16)) {  // a relative pronoun (the flag its category sets)
      r = w->EstCategorie(130) ? s : DonneArbreAntecedent(l);
    } else if (!w->EstCategorie(122)) {
      r = s->DonneNoeudPorteur();
    } else {
      r = ReferentDeCe(s, v);
    }
    if (r == s) r = s->DonneNoeudPorteur();
    if (!s->EstVerbe()) s->MemoriseSujet(this, r);
  }
  // This runs for a kept referent as well as a fresh one. If no referent was found the node itself
  // is returned, so a null result means that s was null.
  if (r && EstPronomRelatifIncompatible(s, r)) r->MotATraits(kMasqueTrait22, true);
  return r ? r : s;
}
