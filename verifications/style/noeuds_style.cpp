// The node tests and span finders of the style checks: a «ce» subject with
// its relative, a detached element or a complement at the head of the
// sentence, the exclusions of the word marks and of the weak verbs, and the
// address test of proper-noun candidates.
#include "analyse/contexte_analyse.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "verbule/phrase.h"
#include "verifications/style/style_interne.h"

namespace {

bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }

// A node without a word fails rather than being searched further.
bool EstRelatifOuQue(SArbre* q) {
  if (!q->mot) return false;
  for (std::uint16_t c : {128, 170, 143, 136, 126})
    if (q->mot->EstCategorie(c)) return true;
  return false;
}

// Lets the sentence-head checks run once for a coordination, on its first member.
bool EstMembreSuivant(SArbre* n) { return n->EstCoordination() && !n->EstPremierMembreCourant(); }

// Every left dependent of N passes the test with the reference and the flag.
bool DependantsGaucheTousAdmis(SArbre* n, SArbre* reference, bool strict) {
  // A node with no left dependents passes.
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (l.dependant && (l.indicateurs & kLienAGauche) &&
        !ArbreAdmisAvantComplement(l.dependant, reference, l.relation, strict))
      return false;
  }
  return true;
}

bool EstCategorie337Ou375(SArbre* n) { return n->DonneCategorie() == 337 || n->DonneCategorie() == 375; }

}  // namespace

bool DonneBornesCeEtRelatif(const Maman& lien, int* debut, int* fin) {
  SArbre* n = lien.noeud;
  if (!n->mot || !n->mot->EstCategorie151Ou204A208()) return false;
  bool fige = false, interne = false;
  // The call also fills the two flags; a subject reported as internal is refused further down.
  SArbre* s = n->DonneDependantEtIndicateurs(295, &fige, &interne);
  SArbre* parent = NoeudParent(lien);
  // An «être» whose verbal traits are exactly 16 may have no subject of its own; the parent's
  // subject then stands in, and its flags replace the first ones.
  if (!s && n->DonneTraitsVerbaux() == 16 && n->mot->EstMotFixe(MotFixeEtreV) && parent)
    s = parent->DonneDependantEtIndicateurs(295, &fige, &interne);
  // The relations are tried in a fixed order, 275, 11, then 195, and the relative word is looked
  // for only under the first one found.
  SArbre* k = n->DonneDependant(275);
  if (!k) k = n->DonneDependant(11);
  if (!k) k = n->DonneDependant(195);
  if (!k || !s || interne || !s->mot || !s->mot->EstCategorie(122)) return false;
  SArbre* q = k->TrouveDependantSelon(EstRelatifOuQue, true);
  // The span goes from the subject, less an opening comma or quotation mark, to the end of the
  // relative word: in «C’est Paul qui», tokens 0 to 4.
  if (!q) return false;
  *debut = DonneDebutSansMarque(s);
  *fin = FinMot(q);
  return true;
}

bool DonneBornesDetacheEnTete(const Maman& lien, int* debut, int* fin) {
  SArbre* n = lien.noeud;
  if (lien.mere || EstMembreSuivant(n)) return false;
  SArbre* s = n->DonneDependant(295);
  SArbre* a = n->DonneDependantGauche(152);
  SArbre* b = n->DonneDependantGauche(43);
  SArbre* x = nullptr;
  // The dependent under 43 wins only with category 208 or 51 and a start before the one under 152.
  // With starts 0 and 5 it is taken; with 5 and 0 the other is.
  if (b && b->mot && (b->mot->EstCategorie(208) || b->mot->EstCategorie(51)) &&
      (!a || b->DonneDebut() < a->DonneDebut()))
    x = b;
  else
    x = a;
  if (!x) return false;
  // The element must start before the subject. For a coordination, trait 974 is also looked for on
  // its head member.
  if ((s && x->DonneDebut() >= s->DonneDebut()) || x->DonneDependant(91) || x->ATrait(974) ||
      (x->EstCoordination() && x->DonneNoeudDeTete()->ATrait(974)))
    return false;
  // A bare «promis» is not a detached element. Once accepted, the span always starts at token 0,
  // so it also covers whatever stands before the element.
  if ((EstMot(x, MotFixePromis) || EstMot(x, MotFixePromettre)) && x->EstSansDependantPropre(true)) return false;
  *debut = 0;
  *fin = x->DonneFin();
  return true;
}

bool ArbreAdmisAvantComplement(SArbre* d, SArbre* r, std::uint16_t c, bool strict) {
  // A dependent is admitted if it reaches past the start of the reference, or by its relation
  // alone. Setting the flag widens the list: with a reference at 4, a dependent ending at 3 under
  // relation 57 passes only when strict is true.
  return d->DonneFin() > r->DonneDebut() || EstParmi(c, {62, 63, 64, 69, 73, 104}) ||
         (strict && EstParmi(c, {57, 58, 60}));
}

bool DonneBornesComplementEnTete(ContexteAnalyse* contexte, const Maman& lien, int* debut, int* fin) {
  SArbre* n = lien.noeud;
  if (lien.mere || EstMembreSuivant(n)) return false;
  bool fige = false, interne = false;
  SArbre* s = n->DonneDependantEtIndicateurs(295, &fige, &interne);
  // An internal subject is treated as if there were none.
  if (interne) s = nullptr;
  // With such a node on the left, three constructions are given up at once: «alors» under relation
  // 64, «être» with an attribute of category 468, and a complement introduced by «parce» or by a
  // category 174 word with trait 2158.
  if (SArbre* l = n->ChercheDependantGaucheSelon(EstCategorie337Ou375, true)) {
    if (l->DonneCategorie() == 375 && EstMot(n->DonneDependantGauche(64), MotFixeAlorsAdv)) return false;
    if (EstMot(n, MotFixeEtreV))
      if (SArbre* d50 = n->DonneDependantDroite(50); d50 && d50->DonneCategorie() == 468) return false;
    if (SArbre* d62 = n->DonneDependantDroite(62))
      if (SArbre* i = d62->DonneDependantGauche(102);
          i && ((i->mot && i->mot->EstCategorie(174) && i->ATrait(2158)) || EstMot(i, MotFixeParce)))
        return false;
  }
  // While this stays true, left dependents under 57, 58 and 60 are admitted, which the chosen
  // complement itself needs when it hangs by one of them and ends before the subject. Once such a
  // dependent is passed over as a pronoun, adverb or fixed form, it no longer gets through by
  // relation.
  bool strict = true;
  SArbre* c = nullptr;
  bool fige57 = false, marque = false;
  SArbre* c0 = n->DonneDependantGaucheEtIndicateurs(57, &fige57, &marque);
  if (!c0) c0 = n->DonneDependantGauche(58);
  if (!c0) c0 = n->DonneDependantGauche(60);
  if (c0 && (!s || c0->DonneDebut() < s->DonneDebut())) {
    const std::uint16_t k = c0->DonneCategorie();
    if (fige57 || k == 33 || EstCategoriePronom(k) || (EstCategorieAdverbe(k) && k != 35 && k != 36))
      strict = false;
    else
      c = c0;
  }
  // Relation 62 replaces the candidate wherever it stands, while 63, 69 and 73 replace it only by
  // starting earlier.
  if (SArbre* d62 = n->DonneDependantGauche(62)) c = d62;
  for (std::uint16_t r : {63, 69, 73})
    if (SArbre* d = n->DonneDependantGauche(r); d && (!c || d->DonneDebut() < c->DonneDebut())) c = d;
  if (!c) return false;
  bool inverse = false;
  if (s) {
    if (s->DonneDebut() <= c->DonneDebut()) return false;
    // A subject at or after the verb counts as inverted, and is accepted only with trait 12 or 11
    // on the node.
    if (s->DonneDebut() >= DebutMot(n)) {
      if (!n->ATraitSyntaxique(12) && !n->ATraitSyntaxique(11)) return false;
      inverse = true;
    }
  }
  if (c->ATraitSyntaxique(11)) return false;
  int d = 0, f = 0;
  // Without a subject, or with one starting inside the complement, the complement's own end closes
  // the span.
  if (!s || s->DonneDebut() < c->DonneFin()) {
    if (c->DonneDebut() == 0) {
      d = 0;
      f = c->DonneFin();
    } else if (DependantsGaucheTousAdmis(n, c, strict)) {
      d = n->DonneDebut();
      f = c->DonneFin();
    } else {
      return false;
    }
  } else {
    SArbre* r = s;
    // Our words record no last node: an inverted subject measures from N.
    if (inverse) r = n;
    // When nothing unexpected comes first, the span runs up to the subject: for «Demain matin,
    // Paul part» it is 0 to 3, comma included. Otherwise it shrinks to the complement alone.
    if (DependantsGaucheTousAdmis(n, r, strict)) {
      SArbre* d104 = n->DonneDependantGauche(104);
      d = d104 ? d104->DonneFin() : n->DonneDebut();
      f = s->DonneDebut() < DebutMot(n) ? s->DonneDebut() : c->DonneFin();
    } else {
      d = c->DonneDebut();
      f = c->DonneFin();
    }
  }
  // Left dependents under 148 or 270, at any depth on the left, are cut off the front of the span.
  for (std::uint16_t r : {148, 270})
    if (SArbre* x = TrouveDependantGaucheRecursif(n, r); x && x->DonneFin() > d) d = x->DonneFin();
  PhraseImpl* phrase = contexte ? contexte->DonnePhrase() : nullptr;
  // A comma left at the start is dropped. If the cuts leave nothing, as with 5 and 5, the outputs
  // are still written but false is returned, so callers must test the result first.
  if (phrase && d < phrase->NbJetons() && phrase->PremierCarDuJeton(d) == u',') ++d;
  *debut = d;
  *fin = f;
  return d < f;
}

bool EstExcluDesMarques(const Maman& lien, bool) {
  SArbre* x = lien.noeud;
  const Mot* w = x->mot;
  // The tests go from the word to its category, its dependents and its link, and a single match
  // excludes it. A node without a word is excluded too.
  if (!w) return true;
  if (w->EstSymbole() || (w->EstAbreviation(false) && !x->ATrait(3552))) return true;
  const std::uint16_t k = x->DonneCategorie();
  if (EstParmi(k, {223, 210, 211, 212, 214, 215, 217, 218})) return true;
  if (x->DonneDependant(143) || x->DonneDependant(14)) return true;
  if (EstParmi(lien.relation, {14, 319, 218, 229, 263, 5, 76})) return true;
  // These count only on the right, whereas 143 and 14 above count on either side.
  for (std::uint16_t r : {319, 82, 229, 263, 218, 5, 76, 205})
    if (x->DonneDependantDroite(r)) return true;
  return false;
}

bool ADependantAdresse(SArbre* n) {
  // Relation 205 counts on either side, 263 only on the left, and the five below only on the
  // right.
  if (n->DonneDependant(205) || n->DonneDependantGauche(263)) return true;
  for (std::uint16_t r : {5, 218, 82, 229, 319})
    if (n->DonneDependantDroite(r)) return true;
  return false;
}

bool ArbreEstCategNoeud419(SArbre* x) { return x && x->DonneCategorie() == 419; }

// Tests the bit, so other verbal traits may be set with it; elsewhere an exact 16 is asked for.
bool ArbreEstVerbeAvecMode16(SArbre* x) { return x->EstVerbe() && (x->DonneTraitsVerbaux() & 16); }
