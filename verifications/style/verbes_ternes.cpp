// The weak-verb highlights: «avoir», «dire», «être» and «faire» marked with
// the part of the clause that makes the construction.
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "verifications/prismes/bornes_prismes.h"
#include "verifications/style/style_interne.h"

namespace {

// The start of the verb with its «ne» (left dependent 203), else of its word.
int DebutAvecNe(SArbre* p) {
  // Null here means there is no «ne» on the left, and the start of the verb's own word is used
  // instead.
  SArbre* m = p->DonneDependantGauche(203);
  return m ? m->DonneDebut() : DebutMot(p);
}

// The highlight covers verb and object (right dependent 81) in frame 244, and stops at the first
// member when the object is a coordination. Without an object the single word of `noeud` is marked
// in frame 245.
void AjoutePrismeVerbeAvoir(SArbre* noeud, SArbre* p, PassePrismes& passe) {
  if (SArbre* o = p->DonneDependantDroite(81))
    AjouteBornePrisme(passe.sortie, DebutAvecNe(p), FinMot(PremierMembre(o)), PrismeCadre(244));
  else
    AjouteBornePrismeMot(passe.sortie, noeud->mot, PrismeCadre(245));
}

// Two unrelated cases. Under relation 180 the verb is marked with its subject, whichever side it
// stands on. Otherwise the verb must itself be the object (81) of a parent that hangs by relation
// 180, and the highlight then runs from that parent to the verb.
void AjoutePrismeVerbeDire(const Maman& lien, SArbre* p, PassePrismes& passe) {
  if (lien.relation == 180) {
    // With a coordinated subject before the verb the highlight starts at the last member, the one
    // nearest the verb; with an inverted subject it ends at the first member for the same reason.
    if (SArbre* s = p->DonneDependantGauche(295))
      AjouteBornePrisme(passe.sortie, DonneDebutSansMarque(DernierMembre(s)), FinMot(p), PrismeCadre(243));
    else if (SArbre* inverse = p->DonneDependantDroite(295))
      AjouteBornePrisme(passe.sortie, DebutMot(p), FinMot(PremierMembre(inverse)), PrismeCadre(243));
    // Leaves even when neither subject was found: relation 180 without a subject gives no
    // highlight and must not reach the test below.
    return;
  }
  SArbre* parent = NoeudParent(lien);
  // `parent` is tested before `lien.mere` is dereferenced; keep that order.
  if (lien.relation == 81 && p->DonneTraitsVerbaux() == 16 && parent && lien.mere->relation == 180)
    AjouteBornePrisme(passe.sortie, DebutMot(parent), FinMot(p), PrismeCadre(244));
}

// Accepts null, so the caller can pass the result of its subject search without a test.
bool EstSujetDemonstratif(SArbre* s) {
  return s && s->mot &&
         (s->mot->EstCategorie(122) || s->mot->EstCategorie(121) ||
          s->EstCategPronomDemonstratifCaOuMotCeciOuMotCela());
}

// A cascade in which the first matching case wins and returns, so the order of the tests decides
// both the extent and the frame (247 or 248). The one exception is dependent 71, which adds its
// highlight and lets the last cases add another.
void AjoutePrismeVerbeEtre(SArbre* p, Mot* mot, PassePrismes& passe) {
  SArbre* s = p->DonneDependantGauche(295);
  // Taken before the search on the right. It is also true when there is no subject at all, which
  // does no harm: it is read only once a demonstrative subject has been found.
  const bool inverse = !s;
  if (!s) s = p->DonneDependantDroite(295);
  SArbre* d50 = p->DonneDependantDroite(50);
  SArbre* a = d50 ? PremierMembre(d50) : nullptr;
  SArbre* l = p->DonneDependantGauche(50);
  SArbre* c = nullptr;
  // The first relation present in this order wins. When none is, the last assignment leaves `c`
  // null.
  for (std::uint16_t r : {57, 58, 60, 64})
    if ((c = p->DonneDependantDroite(r))) break;
  SArbre* m = p->DonneDependantGauche(203);
  const int debutVerbe = m ? m->DonneDebut() : DebutMot(p);
  const IdPrisme p247 = PrismeCadre(247), p248 = PrismeCadre(248);
  if (EstSujetDemonstratif(s)) {
    if (inverse)
      AjouteBornePrisme(passe.sortie, debutVerbe, FinMot(s), p248);
    else
      AjouteBornePrisme(passe.sortie, DebutMot(s), FinMot(p), p248);
    return;
  }
  // Cases where the verb's word alone is marked. Dependent 292 counts only if there is neither a
  // 50 on the right nor one of the four complements searched above.
  if (p->DonneDependantDroite(297) || (p->DonneDependantDroite(292) && !a && !c) ||
      p->DependantsDroiteTousParmiCodes(false, {238}) || (s && s->EstVerbe()) || p->DonneDependantDroite(100) ||
      (a && a->ATrait(372))) {
    AjouteBornePrismeMot(passe.sortie, p->mot, p248);
    return;
  }
  if (c) {
    SArbre* x = PremierMembre(c);
    SArbre* introducteur = x->DonneIntroducteur();
    // A complement without either feature does not end the cascade; the cases below are still
    // tried.
    if (x->AInfoFlexionSauf(1677) || (introducteur && introducteur->ATrait(1340))) {
      AjouteBornePrisme(passe.sortie, debutVerbe, FinMot(x), p247);
      return;
    }
  }
  // Both sides must carry the same information: 1677 on both or 1645 on both. With 1677 on one and
  // 1645 on the other the test fails.
  if (a && s &&
      ((a->AInfoFlexionSauf(1677) && s->AInfoFlexionSauf(1677)) ||
       (a->AInfoFlexionSauf(1645) && s->AInfoFlexionSauf(1645)))) {
    AjouteBornePrisme(passe.sortie, DonneDebutSansMarque(s), FinMot(a), p248);
    return;
  }
  // No return here: after this highlight, which ends at the verb, one of the three cases below
  // still adds its own, so the verb can receive two in frame 247.
  if (SArbre* d71 = p->DonneDependantGauche(71))
    AjouteBornePrisme(passe.sortie, DernierMembre(d71)->DonneDebut(), FinMot(p), p247);
  // A right dependent 50 has priority over a left one. For the left one the start is the «ne» if
  // there is one, else the last member of the dependent.
  if (a)
    AjouteBornePrisme(passe.sortie, debutVerbe, FinMot(a), p247);
  else if (l)
    AjouteBornePrisme(passe.sortie, m ? m->DonneDebut() : DernierMembre(l)->DonneDebut(), FinMot(p), p247);
  else
    AjouteBornePrismeMot(passe.sortie, mot, p247);
}

// «faire»: the verb with its object, or with what stands for it.
void SignaleExpressionFaireRemplacable(const Maman& lien, SArbre* v, PassePrismes& passe) {
  // These bounds are shared by the cases below, so the widening for a negation must come first. At
  // most one highlight is added per call, and a few cases end without any.
  int debutV = DebutMot(v), finV = FinMot(v);
  if (v->ATraitSyntaxique(8)) {
    if (SArbre* ne = v->DonneDependantGauche(203)) debutV = ne->DonneDebut();
    // For a verb whose verbal traits equal 16 the end stays on the verb, although its start may
    // already have moved back to the «ne».
    if (v->DonneTraitsVerbaux() != 16)
      if (SArbre* pas = v->DonneDependantDroite(26)) finV = pas->DonneFin();
  }
  const IdPrisme p244 = PrismeCadre(244), p245 = PrismeCadre(245);
  // Once there is an object on the right, each path returns: none of the cases further down
  // applies to such a verb.
  if (SArbre* o = v->DonneDependantDroite(81)) {
    SArbre* pronom = v->DonneDependantGauche(85);
    if (!pronom) pronom = v->DonneDependantGauche(84);
    if (pronom) {
      // With a pronoun before the verb the highlight starts at the pronoun. A coordinated object
      // is left out, so the end is then that of the verb or its negation.
      AjouteBornePrisme(passe.sortie, pronom->DonneDebut(), o->EstCoordination() ? finV : FinMot(o), p244);
      return;
    }
    if (o->EstCoordination()) {
      AjouteBornePrisme(passe.sortie, debutV, finV, p244);
      return;
    }
    // The highlight is skipped only for an object that has trait 4208 and a determiner (122) and
    // neither dependent 209 nor 271; if one of these conditions fails, verb and object are marked.
    if (!o->ATrait(4208) || !o->DonneDependantGauche(122) || o->DonneDependantGauche(209) ||
        o->DonneDependantGauche(271)) {
      AjouteBornePrisme(passe.sortie, debutV, FinMot(o), p244);
      return;
    }
    // A noun that the dictionary pairs with a simple verb: our dictionary
    // data holds no support-verb records, so no rewording is offered.
    return;
  }
  SArbre* parent = NoeudParent(lien);
  if (lien.relation == 100 || (lien.relation == 81 && v->DonneTraitsVerbaux() == 16)) {
    // Climbs two links, so each level is tested for null before use. The highlight starts at the
    // grandparent's node, well before the verb.
    Maman* grandParent = lien.mere ? lien.mere->mere : nullptr;
    if (grandParent && grandParent->noeud && grandParent->relation == 271 && grandParent->noeud->mot &&
        grandParent->noeud->mot->EstCategorie(121)) {
      AjouteBornePrisme(passe.sortie, grandParent->noeud->DonneDebut(), finV, p244);
      return;
    }
  }
  // Under relation 83 with a parent the verb gets no highlight.
  if (lien.relation == 83 && parent) return;
  if (SArbre* objet = v->DonneDependantGauche(81)) {
    int fin = finV;
    if (SArbre* d51 = v->DonneDependantDroite(51)) {
      fin = d51->DonneFin();
    } else {
      // Ends are exclusive, so equality means that nothing stands between: if the verb ends at 5,
      // a dependent starting at 5 extends the highlight and one starting at 6 does not.
      for (std::uint16_t r : {62, 64, 65})
        if (SArbre* d = v->DonneDependantDroite(r); d && d->DonneDebut() == finV) {
          fin = d->DonneFin();
          break;
        }
    }
    AjouteBornePrisme(passe.sortie, objet->DonneDebut(), fin, p244);
    return;
  }
  if (v->ATraitSyntaxique(1)) {
    if (SArbre* s = v->DonneDependantGauche(295))
      AjouteBornePrisme(passe.sortie, s->DonneDebut(), finV, p244);
    else if (SArbre* inverse = v->DonneDependantDroite(295))
      AjouteBornePrisme(passe.sortie, debutV, inverse->DonneFin(), p244);
    else if (SArbre* aux = v->DonneDependantGauche(52))
      AjouteBornePrisme(passe.sortie, aux->DonneDebut(), finV, p244);
    // Reached also when subject, inverted subject and dependent 52 are all absent; nothing is
    // marked then.
    return;
  }
  if (v->DonneCategorie() == 419 && v->DonneDependantGauche(245) && parent) {
    AjouteBornePrisme(passe.sortie, parent->DonneDebut(), finV, p244);
    return;
  }
  if (v->DonneCategorie() == 423 && parent && !parent->EstVerbe()) {
    if (SArbre* d249 = v->DonneDependantGauche(249)) {
      // Starts at whichever of the two comes first in the sentence. Without dependent 249 the
      // search goes on below.
      AjouteBornePrisme(passe.sortie, std::min(parent->DonneDebut(), d249->DonneDebut()), finV, p244);
      return;
    }
  }
  // Here 84 is tried before 85, the reverse of the order used with an object on the right.
  SArbre* pronom = v->DonneDependantGauche(84);
  if (!pronom) pronom = v->DonneDependantGauche(85);
  if (pronom) {
    AjouteBornePrisme(passe.sortie, pronom->DonneDebut(), finV, p244);
    return;
  }
  SArbre* droite = v->DonneDependantDroite(85);
  if (!droite)
    if (SArbre* d297 = v->DonneDependantDroite(297); d297 && d297->DonneCategorie() == 510) droite = d297;
  if (droite) {
    AjouteBornePrisme(passe.sortie, debutV, droite->DonneFin(), p244);
    return;
  }
  if (lien.relation == 81 && parent && parent->ATrait(2042)) {
    AjouteBornePrisme(passe.sortie, parent->DonneDebut(), finV, p244);
    return;
  }
  SArbre* s = v->DonneDependantGauche(295);
  // A subject on the left is included only when it touches the verb, or its «ne» when the start
  // was moved. Otherwise the highlight starts at the verb and can take in only an inverted
  // subject.
  if (s && s->DonneFin() == debutV) {
    AjouteBornePrisme(passe.sortie, s->DonneDebut(), finV, p245);
    return;
  }
  SArbre* inverse = v->DonneDependantDroite(295);
  AjouteBornePrisme(passe.sortie, debutV, inverse ? inverse->DonneFin() : finV, p245);
}

}  // namespace

// Chooses the case by the fixed word of `lien.noeud`, which must exist and have a word. Whatever
// is not «avoir», «dire» or «être» is handled as «faire», so the caller has to filter the verbs.
// The searches start from the carrying node `p`, not from `noeud`, whose word serves for the
// single-word highlights.
void AjoutePrismesVerbeTerne(SArbre* noeud, const Maman& lien, PassePrismes& passe) {
  SArbre* p = lien.noeud->DonneNoeudPorteur();
  const Mot* w = lien.noeud->mot;
  if (w->EstMotFixe(MotFixeAvoir))
    AjoutePrismeVerbeAvoir(noeud, p, passe);
  else if (w->EstMotFixe(MotFixeDire))
    AjoutePrismeVerbeDire(lien, p, passe);
  else if (w->EstMotFixe(MotFixeEtreV))
    AjoutePrismeVerbeEtre(p, noeud->mot, passe);
  else
    SignaleExpressionFaireRemplacable(lien, p, passe);
}
