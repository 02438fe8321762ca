// The small walkers of the chain of link records and the dependant
// accessors of the antecedent family. They change nothing; the parser's
// thread.
#include "analyse/predicats_antecedents_ne_manquant.h"
#include "analyse/questions_mot_tete.h"

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "verbule/liste.h"

// ---- The chain of link records ----

SArbre* TrouveNoeudDansLignee(Maman* maman, PredicatArbre x, bool first, int n) {
  Maman* m = maman && first ? maman->mere : maman;
  // A record without a node still uses up one of the n + 1 steps. With n = 0 only the starting
  // record is tested, and a negative n tests nothing. When first is set the start is the mother,
  // so the given record is left out.
  for (int i = 0; m && i <= n; ++i, m = m->mere)
    if (m->noeud && x(m->noeud)) return m->noeud;
  return nullptr;
}

bool LigneeContientNoeud(Maman* maman, PredicatArbre x, int n) { return TrouveNoeudDansLignee(maman, x, false, n); }

// Climbs to the root with no step limit. As in TrouveNoeudDansLignee, first skips the given record
// and starts at its mother; a null chain gives false.
bool LigneeContientNoeudSansLimite(Maman* maman, PredicatArbre x, bool first) {
  for (Maman* m = maman && first ? maman->mere : maman; m; m = m->mere)
    if (m->noeud && x(m->noeud)) return true;
  return false;
}

// A left dependant 151 wins when both exist; the right dependant 150 is the fallback, and null
// means neither is there.
SArbre* SArbre::DonneDependant151Ou150() {
  SArbre* d = DonneDependantGauche(151);
  return d ? d : DonneDependantDroite(150);
}

bool ArbreEstLequelOuDeterminantRelatif(SArbre* n) {
  if (EstMotDuNoeud(n, 1510)) return true;
  return n && n->AAutreLectureMemeEtendue(
                  [](Mot* m, void*) { return m->EstCategorie(80) || m->EstCategorie(81) || m->EstCategorie(82); },
                  nullptr);
}

// Starts at the given record itself and hands autre unchanged to the predicate at each step, so a
// test can compare two nodes.
bool LigneeContientNoeudSelonContexte(ContexteAnalyse* c, Maman* maman, PredicatCtxArbres x, SArbre* autre) {
  for (Maman* m = maman; m; m = m->mere)
    if (m->noeud && x(c, m->noeud, autre)) return true;
  return false;
}

bool ContientLienSatisfaisant(const Liste<SArbre>& liste, PredicatArbreDonnee x, void* donnee) {
  for (SArbre* n : liste)
    if (x(n, donnee)) return true;
  return false;
}

// ---- The coreferent of a relative pronoun ----

// A coordination outside a member visit has no word of its own to keep it.
void SArbre::MemoriseSujet(ContexteAnalyse* contexte, SArbre* noeud) {
  // The subject is kept on the word, so a node without a word stores nothing, and neither does a
  // call made while no evaluation is running.
  if (mot && contexte && contexte->evaluationEnCours && !EstGroupeHorsVisite(this)) mot->MemoriseSujet(noeud);
}

namespace {

bool EstPronomRelatif(SArbre* n) {
  if (!n || !n->mot) return false;
  for (std::uint16_t c : {126, 128, 130, 136, 138, 140, 142, 143, 145})
    if (n->mot->EstCategorie(c)) return true;
  return false;
}

// Climbs from the given record, included, to the root; one listed trait on one node of the chain
// is enough.
bool ADesTraitsParmi(Maman* depuis, std::initializer_list<unsigned> traits) {
  for (Maman* x = depuis; x; x = x->mere)
    for (unsigned t : traits)
      if (x->noeud && x->noeud->ATraitSyntaxique(t)) return true;
  return false;
}

}  // namespace

// A node that is not a relative pronoun is its own coreferent. For a relative, a reference already
// known is taken first; failing that, DonneArbreAntecedent searches from a higher record and the
// result is memorised. Null comes back when the record, its node or the antecedent is missing.
SArbre* ContexteAnalyse::DonneArbreCoreferent(Maman* m) {
  if (!m || !m->noeud) return nullptr;
  SArbre* n = m->noeud;
  if (!EstPronomRelatif(n)) return n;
  // An incompatible pair does not reject the candidate: both callers below still return it after
  // this step.
  auto marque = [this, n](SArbre* c) {
    if (c && EstPronomRelatifIncompatible(n, c)) c->MotATraits(kMasqueTrait22, true);
  };
  if (SArbre* c = nullptr; n->DonneNoeudReference(&c) && c) {
    // Climbs three records: p holds the relative's verb, g the group attached by relation 50, r
    // the clause whose subject may be the real coreferent, as in «je suis celui qui…». A missing
    // level drops back to the known reference.
    Maman* p = m->mere;
    Maman* g = p ? p->mere : nullptr;
    Maman* r = g ? g->mere : nullptr;
    if ((n->DonneCategorie() == 128 || n->DonneCategorie() == 460) && p && p->noeud && g && g->relation == 50 &&
        g->noeud && r) {
      SArbre* v = p->noeud;
      SArbre* x = g->noeud;
      SArbre* t = TrouveSujet(r);
      const std::uint8_t pt = t ? t->DonnePersonne() : 0, pv = v->DonnePersonne();
      // Persons must be 1 and 1, or 2 and 2; a pair 3 and 3 fails. Numbers are masks that must
      // share a bit: 1 & 3 passes, 1 & 2 gives 0 and fails.
      if (t && ((pt == 1 && pv == 1) || (pt == 2 && pv == 2)) && (t->DonneNombreLex() & v->DonneNombreLex())) {
        SArbre* det = x->DonneDependantGauche(122);
        // One of these signs keeps the known reference c instead of the subject t: a listed trait
        // at r or higher, category 121 or 120 for x, or a determiner with trait 1068, or with
        // trait 1066 when x has no left dependant 215.
        if (ADesTraitsParmi(r, {8, 7, 12, 11, 14}) || (x->mot && x->mot->EstCategorie(121)) ||
            x->DonneCategorie() == 120 ||
            (det && (det->ATrait(1068) || (det->ATrait(1066) && !x->DonneDependantGauche(215)))))
          return c;
        return t;
      }
    }
    marque(c);
    return c;
  }
  // Under relation 145 the search skips one more level and starts at the grandmother record. The
  // relative's own record is not used as a start in either case.
  Maman* depuis = m->relation == 145 ? (m->mere ? m->mere->mere : nullptr) : m->mere;
  SArbre* a = depuis ? DonneArbreAntecedent(depuis) : nullptr;
  if (!a) return nullptr;
  marque(a);
  n->MemoriseSujet(this, a);
  return a;
}

// ---- The antecedent of a link ----

namespace {
bool PartageGenreEtNombre(SArbre* a, SArbre* b) {
  return (DonneNombreMotVariable(a) & DonneNombreMotVariable(b)) && (a->DonneGenreLex() & b->DonneGenreLex());
}
// The first left dependant (from the first) under which a node passes p.
SArbre* DependantGaucheDonnant(SArbre* n, PredicatArbre p) {
  // Left is judged from the start of the word; the node's own start serves only when it has no
  // word.
  const int debut = n->mot ? n->mot->DonneDebut() : n->DonneDebut();
  for (int i = 0; i < n->nbLiens; ++i) {
    SArbre* d = n->liens[i].dependant;
    if (d->DonneDebut() >= debut) continue;
    // The dependant itself is tested before its descendants, so the highest match on a branch
    // wins.
    if (SArbre* t = p(d) ? d : d->TrouveDescendantSelon(p, true)) return t;
  }
  return nullptr;
}
// The first right dependant of s under which a node passes the test (from the last).
template <typename Test>
SArbre* DependantDroiteDonnant(SArbre* s, Test test) {
  // Mirror of the left search: a dependant counts as right when it starts at or after the end of
  // the word, and the scan runs from the last link backwards.
  const int fin = s->mot ? s->mot->DonneFin() : s->DonneFin();
  for (int i = s->nbLiens - 1; i >= 0; --i) {
    SArbre* d = s->liens[i].dependant;
    if (d->DonneDebut() < fin) continue;
    if (test(d)) return d;
    for (int j = 0; j < d->nbLiens; ++j)
      if (SArbre* t = DependantDroiteDonnant(d->liens[j].dependant, test)) return t;
  }
  return nullptr;
}
}  // namespace

SArbre* ContexteAnalyse::DonneArbreAntecedent(Maman* m) {
  // 1-2.
  if (!m || !m->noeud) return nullptr;
  SArbre* n = m->noeud;
  // The relation selects the path: some have no antecedent, some go to the participle's subject,
  // 275 and 87 read the mother's bearer, 272 is the relative clause, and the rest climb the chain.
  const std::uint16_t r = m->relation;
  if (n->DonneCategorie() == 259 || n->DonneCategorie() == 261) return nullptr;
  if (r == 0 || r == 1 || r == 62 || r == 274 || r == 295) return nullptr;
  // p may be null, so each branch that uses it has to allow for that.
  SArbre* p = m->mere && m->mere->noeud ? m->mere->noeud->DonneNoeudPorteur() : nullptr;
  // 3-5.
  if (r == 271 || r == 273 || r == 284 || r == 51 || r == 91) return TrouveSujetDuParticipe(m);
  if (r == 275) return p ? p->DonneDependant(50) : nullptr;
  if (r == 87) return p;
  // 7.
  if (r != 272) {
    // The nearest record upwards whose node has a left dependant 10 decides; reaching the root
    // without one gives null.
    for (Maman* x = m->mere; x; x = x->mere)
      if (x->noeud && x->noeud->DonneDependantGauche(10)) return TrouveSujetDuParticipe(x);
    return nullptr;
  }
  // 6. The relative clause.
  SArbre* s = p ? p->DonneDependantGauche(295) : nullptr;
  if (!s) return nullptr;
  SArbre* a = n->DonneAuxiliaire();
  SArbre* x = nullptr;
  // Chooses x, the element whose gender and number are compared with the subject s further down. A
  // case that finds no x returns s directly.
  switch (n->DonneCategorie()) {
    case 481:
    case 483:
    case 484:
      x = DependantGaucheDonnant(n, ArbreEstLequelOuDeterminantRelatif);
      if (!x) return s;
      break;
    case 454:
      x = EstMotDuNoeud(a, MotFixeAvoir) ? a : n;
      break;
    case 488:
      if (EstMotDuNoeud(a, MotFixeAvoir)) {
        x = n;
        break;
      }
      // Without «avoir», the search goes on only with a left dependant 10 and with «être», either
      // as auxiliary or as the node itself with a right dependant 50.
      if (!n->DonneDependantGauche(10) ||
          !(EstMotDuNoeud(a, MotFixeEtreV) || (EstMotDuNoeud(n, MotFixeEtreV) && n->DonneDependantDroite(50))))
        return s;
      // Looks to the right for a node of category 205 built with «avoir» whose object 81 is the
      // relative «que» and is flagged interne; that node then carries the agreement.
      x = DependantDroiteDonnant(n, [](SArbre* d) {
        if (d->DonneCategorie() != 205 || !EstMotDuNoeud(d->DonneAuxiliaire(), MotFixeAvoir)) return false;
        bool fige = false, interne = false;
        SArbre* objet = d->DonneDependantEtIndicateurs(81, &fige, &interne);
        return interne && EstMotDuNoeud(objet, MotFixeQuePronRel);
      });
      if (!x) return s;
      break;
    default:
      return s;
  }
  // With X.
  if (PartageGenreEtNombre(x, s)) return s;
  // s has just failed to agree with x, so a noun to its right that shares both gender and number
  // with x is preferred.
  if (SArbre* nom = DependantDroiteDonnant(
          s, [x](SArbre* d) { return ACategorieDeMot(d, 45) && PartageGenreEtNombre(d, x); }))
    return nom;
  SArbre* det = s->DonneDependantGauche(122);
  if (!det) return s;
  // Determiner and s have number 1 while x has 2, for example 1, 1 and 2. A noun of number 1 could
  // not match x above, since 1 & 2 is 0; here it is accepted on gender alone if it has no
  // determiner, and the detection is signalled on it.
  if (det->DonneNombreLex() == 1 && s->DonneNombreLex() == 1 && x->DonneNombreLex() == 2) {
    if (SArbre* nom = DependantDroiteDonnant(s, [x](SArbre* d) {
          return ACategorieDeMot(d, 45) && d->DonneNombreLex() == 1 && !d->DonneDependantGauche(122) &&
                 (d->DonneGenreLex() & x->DonneGenreLex());
        })) {
      nom->SignaleDetection(TypeDetectionArbre("AccordRelatEloigneeSurSujetAntePotentiel_Pluriel"), x, 0, nullptr, m);
      return nom;
    }
  }
  return s;
}
