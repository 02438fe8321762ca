// The clause walks and tree tests of the anaphora rules: verbal ancestors,
// the complement a verbal chain ends in, the dislocated element, subjects
// and objects told apart, pronouns that take up a clause and impersonal «il».
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/predicats_traits_flexions.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

namespace {

bool EstCateg(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
SArbre* Tete(Maman* l) { return l && l->mere ? l->mere->noeud : nullptr; }
bool EstVerbeTrait(SArbre* n, std::initializer_list<int> traits) {
  if (!n || !(EstCateg(n, 151) || EstCateg(n, 205))) return false;
  for (int t : traits)
    if (n->ATrait(t)) return true;
  return false;
}
bool V88Plus(SArbre* n) { return EstVerbeTrait(n, {2088, 2089, 1276}); }

}  // namespace

// ---- Verbal ancestors ------------------------------------------------------------------------------

SArbre* Maman::TrouveAncetreVerbal(bool (*test)(SArbre*)) {
  // The climb starts at the head, so this record's own node is not tested. It gives the nearest
  // verb that passes `test`, and null as soon as a head is not a verb or its link does not let it
  // go on.
  for (Maman* q = this;;) {
    Maman* p = q->mere;
    if (!p) return nullptr;
    SArbre* h = p->noeud;
    if (!h || !h->EstVerbe()) return nullptr;
    if (test(h)) return h;
    // Given a node above, relations 81 and 83 lead on to it; 100 does so only while that node has
    // no 81 dependant of its own.
    const bool monte = (p->mere && p->mere->noeud && (p->relation == 81 || p->relation == 83)) ||
                       (p->relation == 100 && p->mere && p->mere->noeud && !p->mere->noeud->DonneDependant(81));
    if (!monte) return nullptr;
    q = p;
  }
}

// Unlike TrouveAncetreVerbal, the test also sees the relation of the verb tested, the record is
// returned, and 100 is climbed without a look at the upper verb's dependants. A verb of category
// 468 linked by 81 stops the climb.
Maman* Maman::TrouveLienAncetreVerbal(bool (*test)(SArbre*, std::uint16_t)) {
  for (Maman* q = this;;) {
    Maman* p = q->mere;
    if (!p || !p->noeud || !p->noeud->EstVerbe()) return nullptr;
    if (test(p->noeud, p->relation)) return p;
    if (!(p->relation == 100 || p->relation == 83 || (p->relation == 81 && p->noeud->DonneCategorie() != 468)))
      return nullptr;
    q = p;
  }
}

bool Maman::EstObjetDeVerbeTrait2052(SArbre* p, Anaphore* q) {
  SArbre* x = TrouveAncetreVerbal([](SArbre* n) { return n->ADependant64(); });
  if (!x) return false;
  SArbre* d64 = x->DonneDependant(64);
  if (!d64 || !d64->ATrait(2052)) return false;
  SArbre* s = x->DonneDependant(295);
  SArbre* o = x->DonneDependant(81);
  // Bit 2 is set in 2 and in 3, so a feminine or either-gender object rules out `p` as subject,
  // and a plural or either-number subject rules it out as object; a missing counterpart rules out
  // nothing.
  if (!((p == s && (!o || !(o->DonneGenreLex() & 2))) || (p == o && (!s || !(s->DonneNombreLex() & 2))))) return false;
  // A plural or open mention is not merely refused: EvalueMarqueNombre writes its verdict into `q`
  // first, so the call has an effect even when it answers false. `q` must not be null here.
  if (q->antecedent->nombre == 2 || q->antecedent->nombre == 3) {
    q->EvalueMarqueNombre(p);
    return false;
  }
  return true;
}

// ---- Complements ---------------------------------------------------------------------------------------

namespace {

SArbre* TrouveObjetDansChaineVerbale(SArbre* v, std::uint16_t k) {
  if (!v || !v->EstVerbe()) return nullptr;
  for (;;) {
    // k has priority, then 81, 100 and 83. Only the first dependant found is followed, so a verb
    // under 81 hides a noun under 83.
    SArbre* d = v->DonneDependant(k);
    if (!d) d = v->DonneDependant(81);
    if (!d) d = v->DonneDependant(100);
    if (!d) d = v->DonneDependant(83);
    if (!d) return nullptr;
    if (d->EstVerbe()) {
      v = d;
      continue;
    }
    // The noun must hang by k itself. With k = 64, one reached through 81 gives null although the
    // chain ended on it.
    return EstNomOuPronomPersonnel(d) && v->DonneDependant(k) == d ? d : nullptr;
  }
}

}  // namespace

SArbre* SArbre::DonneComplementVerbal(std::uint16_t k) {
  SArbre* o = TrouveObjetDansChaineVerbale(this, k);
  return o && DependantsTousParmiCodes(true, {k, 295, 52, 60, 58}) ? o : nullptr;
}

bool SArbre::EstSujetPremiereDeuxiemePersonne(SArbre* clause) {
  if (!EstCateg(this, 113) || !clause) return false;
  SArbre* s = clause->DonneDependant(295);
  if (!s) return false;
  return (EstCateg(s, 113) && s->DonnePersonne() != 4) || ArbreEstMotOnOuLOn(s) || EstCateg(s, 129);
}

bool SArbre::EstTournureCEst() {
  SArbre* s = DonneDependantGauche(295);
  return EstMot(this, MotFixeEtreV) && DonneDependantGauche(142) && s && EstCateg(s, 122) && DonneDependantDroite(50);
}

bool SArbre::TrouveRelationsParmiDe(std::initializer_list<std::uint16_t> categories) {
  if (!EstVerbe()) return false;
  SArbre* p = DonneNoeudPorteur();
  // Relies on the left-hand links coming first in the array: the loop ends at the first one
  // without kLienAGauche. No left-hand link gives true, and a 52 link accepts at once, leaving
  // those after it unchecked.
  for (int i = 0; i < p->nbLiens && (p->liens[i].indicateurs & kLienAGauche); ++i) {
    const LienArbre& l = p->liens[i];
    if (l.indicateurs & kLienIncident) continue;
    if (l.relation == 52) return true;
    bool parmi = false;
    for (std::uint16_t c : categories) parmi = parmi || l.dependant->DonneCategorie() == c;
    if (!parmi) return false;
  }
  return true;
}

// ---- Subjects and objects told apart ------------------------------------------------------------------

bool ContexteAnalyse::SujetEtObjetDistincts(Maman* l, SArbre* v, SArbre* x, bool objet) {
  SArbre* s = v->DonneDependant(295);
  SArbre* o = v->DonneDependant(81);
  if (!s || !o || !s->mot || !o->mot || !EstCategorieDansGroupe(s->mot->DonneCategorie(), 612) ||
      !EstCategorieDansGroupe(o->mot->DonneCategorie(), 612))
    return true;
  SArbre* t = objet ? o : s;
  SArbre* u = objet ? s : o;
  if (t->DonnePersonne() != u->DonnePersonne() || u->mot->DonneAnaphore()) return true;
  bool gU = false, nU = false, gT = false, nT = false, iT = false;
  const bool dU = SontEnDesaccordDetail(this, u, v, x, &gU, &nU, nullptr, nullptr);
  const bool dT = SontEnDesaccordDetail(this, t, v, x, &gT, &nT, &iT, l);
  // `t` is the role asked about and `u` the other. If `t` clashes with `x` without iT, the answer
  // follows dU, except when gT comes with nT or gU: with dU set, gT and nU alone give true, gT and
  // gU give false.
  if (dT && !iT) return dU && !(gT && (nT || gU));
  return dU || objet || x->AInfoFlexion(1645);
}

namespace {

bool EstNomDistinctDuSujet(ContexteAnalyse* c, Maman* l, bool strict, SArbre* d) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h) return false;
  const std::uint16_t cd = d->DonneCategorie();
  if (cd != 510 && cd != 513 && cd != 227 && cd != 302) return false;
  for (Maman* x = l; x; x = x->mere)
    if (x->noeud && x->noeud->EstTournureCEst()) return false;
  if (EstMot(d, MotFixeFois)) {
    SArbre* det = d->DonneDependantGauche(122);
    if (det && (det->ATrait(1080) || det->ATrait(1064))) return false;
  }
  if (d->DonneDebutMot() >= h->DonneDebutMot()) return false;
  if (!d->DonneDependantGauche(122) && ArbreATraitParmi1272(h) && h->ATraitSyntaxique(77)) return false;
  if (!c->SujetEtObjetDistincts(l, h, d, strict)) return false;
  if (d->AInfoFlexion(1622) || d->EstNomComplementDeFaire(142) || (d->mot && d->mot->EstSymbole())) return false;
  if (ArbreATraitParmi1272(h) && h->DonneDependantDroite(295)) return false;
  return !SontEnDesaccord(c, p, h, d);
}

}  // namespace

SArbre* TrouveElementDisloque(ContexteAnalyse* c, Maman* l, bool strict) {
  if (!l->mere || !l->mere->noeud) return nullptr;
  // The search starts from the root so that a pronoun in an embedded clause can find an element
  // detached higher up. One candidate is examined; if it is refused, no other is tried.
  Maman* racine = l;
  while (racine->mere) racine = racine->mere;
  SArbre* d = racine->noeud ? racine->noeud->ChercheDependantSelonRelation(142) : nullptr;
  return d && EstNomDistinctDuSujet(c, l, strict, d) ? d : nullptr;
}

// ---- Pronouns without a nominal antecedent ------------------------------------------------------------

// «le» takes up a clause after a verb that takes one (co-occurrence code
// 2481 or trait 2090): the construction decides through the verb traits.
bool EstRepriseDeProposition(ContexteAnalyse* c, Maman* l, SArbre* h, SArbre* a, Anaphore* q) {
  SArbre* p = l->noeud;
  if (!h || p->DonneNombreLex() == 2 || p->DonneGenreLex() == 2 || l->relation != 81) return false;
  // A participle agreed in the feminine or the plural with the pronoun before
  // it shows a noun («la lettre … il l'a lue»), never a clause.
  if (EstCateg(h, 205) && (h->DonneGenreMot() == 2 || h->DonneNombreMot() == 2)) return false;
  if (!h->DonneCoocsSelon(1, 2481, 0) && !h->ATrait(2090)) return false;
  if (h->DonneDependant(51) || !p->EstSansDependantPropre(true)) return false;
  if (q && q->ADrapeau(68)) return true;
  SArbre* d = TrouveElementDisloque(c, l, true);
  if (d && (EstCateg(d, 120) || EstCateg(d, 119))) return true;
  if (EstMot(h, MotFixeSavoir) || EstMot(h, MotFixeVoir)) return true;
  const bool fort = ArbreATraitParmi1272(h) || V88Plus(h);
  // Decided before the lookup below: for these verbs a known combination with `a`, or a `q->lien`
  // of 2, does not prevent the clause reading.
  if (fort) return true;
  if (q) {
    // `lien` serves as a memory of the lookup: 2 refuses, 1 accepts, another value asks
    // EstCombinaisonConnue. The answer is not stored here, unlike in EstIlImpersonnel.
    if (q->lien == 2) return false;
    if (q->lien == 1) return true;
    return !(a && h->EstCombinaisonConnue(81, a));
  }
  return !a || !h->EstCombinaisonConnue(81, a);
}

bool EstIlImpersonnel(Anaphore* q, Maman* l, SArbre* h, SArbre* a) {
  SArbre* p = l->noeud;
  // Comes before the tests on «il» and on the verb, so true can be returned for another pronoun or
  // a null `h`.
  if (a && a->ATraitSyntaxique(4)) return true;
  if (!EstMot(p, MotFixeIl) || p->DonneGenreLex() != 1 || !h || !h->EstVerbe() || h->DonneNombreLex() != 1 ||
      p->DonneNombreLex() != 1)
    return false;
  if (!a) return h->ATrait(2670);
  if (EstMot(h, MotFixeRester)) return true;
  if (q) {
    if (q->lien == 2) return false;
    // A known combination is recorded as 2 in `q`, which lets later calls refuse without the
    // lookup; with 1 the lookup is skipped and the traits below decide.
    if (q->lien != 1 && l->relation && h->EstCombinaisonConnue(l->relation, a)) {
      q->lien = 2;
      return false;
    }
  } else if (h->EstCombinaisonConnue(l->relation, a)) {
    return false;
  }
  return (h->ATrait(2670) || h->ATrait(2663)) && !h->ATrait(2053);
}

bool ContexteAnalyse::TesteRepriseProposition(Maman* l) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h || !(EstCateg(h, 151) || EstCateg(h, 205)) || p->DonneGenreLex() == 2 || h->DonneDependantDroite(51))
    return false;
  // The climb begins with `h` itself. The verb found must also have its subject on the right
  // before LieAProposition is asked.
  SArbre* x = l->TrouveAncetreVerbal([](SArbre* n) { return n->ADependantComme(); });
  if (!x || !x->DonneCoocsSelon(1, 2481, 0)) return false;
  if (x->DonneDependantDroite(295)) return LieAProposition(p, true) != nullptr;
  return false;
}
