// Node tests of the clause and adverbial complements: a clause whose subject
// is «il», a noun determined for a clause, an intensified epithet, a place
// noun after its preposition, the completive of a verb and «le» announcing a
// clause.
#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/controles_determinants_epithetes.h"
#include "analyse/controles_relatives.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "mots/listes_de_lemmes.h"
#include "mots/mot.h"

namespace {

// A verbal node «être» with an attribute 50 «que» (126), or «sembler»,
// «pouvoir», «devoir» with such a verb among its right dependants.
bool EstVerbeAvecQue(SArbre* x) {
  if (!x || !x->EstVerbe()) return false;
  if (EstMotDuNoeud(x, 1671)) {
    SArbre* a = x->DonneDependantDroite(50);
    // The left attribute is read only when there is no right one; a right attribute that is not
    // «que» is not made up for by the left.
    if (!a) a = x->DonneDependantGauche(50);
    return a && a->DonneCategorie() == 126;
  }
  if (!x->EstMotSemblerOuPouvoirOuDevoirV()) return false;
  // The recursion follows chains such as «pouvoir» over «sembler» over «être», each verb being
  // sought among the right dependants of the one above.
  return x->ChercheDansDependantsDroite([](SArbre* d) { return EstVerbeAvecQue(d); }, false);
}

}  // namespace

bool SArbre::EstPropositionSujetIl() {
  SArbre* s = DonneDependantGauche(295);
  return EstSansMarquesAppariees() && EstVerbeAvecQue(this) && EstMotDuNoeud(s, 1408);
}

// The determiner must be word 500, or of category 63 with no epithet before the noun. The noun
// must then be free on its right of dependants 271 and 225, and of a dependant 94 of category 435;
// a 94 of another category does no harm.
bool SArbre::EstDeterminePourProposition() {
  SArbre* det = DonneDependantGauche(122);
  if (!det || !(EstMotDuNoeud(det, 500) || (det->DonneCategorie() == 63 && !DonneDependantGauche(151)))) return false;
  SArbre* d94 = DonneDependantDroite(94);
  return !DonneDependantDroite(271) && !(d94 && d94->DonneCategorie() == 435) && !DonneDependantDroite(225);
}

bool EstNomExclamatifDuSubjonctif(SArbre* nom) {
  if (!nom || !nom->mot || !nom->mot->EstCategorie(45) || !EstDansListe(nom->mot, kListeNomsDuSubjonctif))
    return false;
  const SArbre* det = nom->DonneDependantGauche(122);
  // A bare noun passes as well as one after «quel». The canonical form is compared, so the
  // inflected forms of «quel» that share it count too.
  return !det || (det->mot && det->mot->DonneFormeCanonique().Vue() == u"quel");
}

bool EstAttributQueApresNomExclamatif(SArbre* nom, SArbre* p) {
  return EstNomExclamatifDuSubjonctif(nom) && EstVerbeAvecQue(p);
}

// A dependant 199 on either side, a dependant 215 or a right dependant 94 of category 405 rules
// the noun out before its epithet is looked at.
bool SArbre::AEpitheteIntensifiee() {
  if (DonneDependantGauche(199) || DonneDependantDroite(199) || EstNomAvecDependant215(false)) return false;
  SArbre* d94 = DonneDependantDroite(94);
  if (d94 && d94->DonneCategorie() == 405) return false;
  SArbre* e = DonneDependantGauche(151);
  if (!e) return false;
  SArbre* d20 = e->DonneDependantGauche(20);
  // The epithet counts as intensified through a left dependant 20 that is one of two fixed words,
  // or through a left dependant 32 of whatever kind.
  return EstMotDuNoeud(d20, 296) || EstMotDuNoeud(d20, 420) || e->DonneDependantGauche(32);
}

// Needs one of four inflection informations on the noun and a preceding preposition that passes
// the filter.
bool EstLieuApresPreposition(SArbre* n) {
  const bool i1645 = n->AInfoFlexion(1645), i1692 = n->AInfoFlexion(1692), i1532 = n->AInfoFlexion(1532);
  if (!i1645 && !i1692 && !i1532 && !n->AInfoFlexion(1774)) return false;
  Mot* p = n->TrouveMotPrecedent([](Mot* m) {
    return m->EstCategorie(4) && (m->ATrait(1340) || m->ATrait(3536) || m->DonneInfoFlexion(1677)) && !m->EstMotFixe(1447);
  });
  if (!p) return false;
  const bool chez = p->EstMotFixe(1434), en = p->EstMotFixe(1445);
  // The informations are ranked 1645, 1692, 1532, then 1774, and the first one present decides
  // alone. A noun with both 1645 and 1692 is judged by this line, even if the next would answer
  // otherwise.
  if (i1645) return p->ATrait(1257) || p->EstMotFixe(1472) || chez || p->EstMotFixe(1471);
  // Word 1445 is accepted here only for a noun that also has information 1667.
  if (i1692) return !p->ATrait(1255) && !(en && !n->AInfoFlexion(1667));
  if (i1532) return chez;
  return !chez && !en;
}

bool SArbre::EstCompletiveDeCategorie423Ou468() {
  SArbre* c = DonneDependantDroite(227);
  return c && (c->DonneCategorie() == 423 || c->DonneCategorie() == 468);
}

// Two nodes are involved: this one provides the traits and the object «le», while V provides the
// subject 295 and the left dependant 103 that «le» must directly precede.
bool SArbre::EstPronomLeAvecSujet(SArbre* v) {
  if (!ATrait(1280) || !ATrait(1289)) return false;
  SArbre* le = DonneDependantGauche(81);
  if (!le || !ACategorieDeMot(le, 148) || !v->DonneDependantGauche(295)) return false;
  SArbre* d103 = v->DonneDependantGauche(103);
  return d103 && le->EstImmediatementAvant(d103, false);
}

namespace {
// The clause's left dependant of relation `r`, or its left dependant 10 when
// that node is also its dependant `r`.
SArbre* DonneGaucheOuDix(SArbre* c, std::uint16_t r) {
  if (SArbre* d = c->DonneDependantGauche(r)) return d;
  SArbre* d10 = c->DonneDependantGauche(10);
  return d10 && d10 == c->DonneDependant(r) ? d10 : nullptr;
}
bool EstSujetSimple(SArbre* s) {
  // Category 69 is refused except for word 1385; verbs and categories 131 to 133 are refused as
  // well.
  if (s->EstVerbe() || (ACategorieDeMot(s, 69) && !EstMotDuNoeud(s, 1385))) return false;
  return !(ACategorieDeMot(s, 131) || ACategorieDeMot(s, 132) || ACategorieDeMot(s, 133));
}
}  // namespace

// Two sets of conditions, by head. Under a head of category 65 the clause needs a verb with «que»
// and a nominal third-person subject; under other heads, «que» as attribute and a simple subject.
bool ContexteAnalyse::EstPropositionAttributive(SArbre* h, SArbre* c) {
  if (!c->EstSansMarquesAppariees()) return false;
  if (h->DonneCategorie() == 65) {
    if (!EstVerbeAvecQue(c)) return false;
    SArbre* s = c->DonneDependant(295);
    if (!s || EstMotDuNoeud(s, 1408) || !s->mot) return false;
    // With «être» the subject may not stand wholly before the verb: a subject that ends at 10 and
    // a verb that starts at 11 are refused, whereas a verb that starts before the subject's end
    // goes on.
    if (EstMotDuNoeud(c, 1671) && c->mot->DonneDebut() >= s->mot->DonneFin()) return false;
    if (!EstTroisiemePersonneNominale(s)) return false;
    if (ACategorieDeMot(s, 45) || ACategorieDeMot(s, 120)) return true;
    if (ACategorieDeMot(s, 51)) return false;
    // The subject is neither of category 45 or 120, accepted at full weight, nor of 51, refused.
    // It is kept at 96/128.
    MultipliePoids(96);
    return true;
  }
  SArbre* que = DonneGaucheOuDix(c, 50);
  if (!que || que->DonneCategorie() != 126) return false;
  SArbre* s = c->DonneDependant(295);
  // Subject 1408 with a «que» verb is turned down here; EstPropositionAdmiseApresAdjectif then
  // admits it through EstPropositionSujetIl.
  return s && EstSujetSimple(s) && (!EstMotDuNoeud(s, 1408) || !EstVerbeAvecQue(c));
}

bool ContexteAnalyse::EstPropositionAdmiseApresAdjectif(SArbre* h, SArbre* c) {
  const std::uint16_t k = c->DonneCategorie();
  if (k == 492 && EstMotDuNoeud(c, 1679)) return false;
  if (h->DonneCategorie() == 510 && EstMotDuNoeud(h->DonneDependantGauche(122), 500)) {
    // For a 510 head determined by word 500 the answer is given in this block, whatever the
    // clause's category. Relation 297 is tried only if 81 finds no node, so an 81 that is not
    // «que» refuses.
    SArbre* que = DonneGaucheOuDix(c, 81);
    if (!que) que = DonneGaucheOuDix(c, 297);
    return que && que->DonneCategorie() == 126 && c->EstSansMarquesAppariees();
  }
  // The first test may lower the weight, but only on its way to true, so the second one starts
  // from an unchanged weight.
  if (k == 488) return EstPropositionAttributive(h, c) || c->EstPropositionSujetIl();
  return k == 491 && c->EstSansMarquesAppariees();
}
