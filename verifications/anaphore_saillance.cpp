// The salience steps that stand apart (attributes, noun complements, objects
// of open infinitive frames, subjects of «être» and «il y a») and the
// verbal-chain bonus of a candidate. Each step adds to the running score and
// reads the tree only; the bonus writes the candidate's score and mark.
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

namespace {

// Yields null for a null link and for the root link, which has nothing above it, so callers test
// the result before reading the head.
SArbre* Tete(Maman* l) { return l && l->mere ? l->mere->noeud : nullptr; }
bool EstCateg(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
bool EstMot(SArbre* n, NoMotFixe f) { return n && n->mot && n->mot->EstMotFixe(f); }
bool DansGroupe612(SArbre* n) { return n && n->mot && EstCategorieDansGroupe(n->mot->DonneCategorie(), 612); }

// «il y a»: «avoir» with the pronoun «y» before it and the subject «il».
bool EstIlYA(SArbre* h) {
  if (!EstMot(h, MotFixeAvoir) || !h->ChercheDependantGaucheSelon(ArbreEstCategPronomPersonnelY, false)) return false;
  SArbre* s = h->DonneDependant(295);
  return s && s->mot && s->mot->EstMotFixe(MotFixeIl);
}

// Syntactic trait 8 with an open right dependent 26 and no 268, and neither
// syntactic trait 12 nor dictionary trait 2389.
bool EstCadreOuvert(SArbre* n) {
  return n && n->ATraitSyntaxique(8) && n->DonneDependantDroite(26) && !n->DonneDependantDroite(268) &&
         !n->ATraitSyntaxique(12) && !n->ATrait(2389);
}

// Every left dependent of the verb has node category 113 until a relation 52.
bool DependantsGauchesPronoms(SArbre* h) {
  // The scan follows the stored order of the links and skips right-hand, internal and incidental
  // ones. A relation 52 accepts the verb at once, whatever comes after it; before that, one
  // dependent of another category refuses it. A verb with no left dependents passes.
  SArbre* p = h->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if (!(l.indicateurs & kLienAGauche) || (l.indicateurs & kLienInterne) || EstRelationIncidente(l.relation)) continue;
    if (l.relation == 52) return true;
    if (l.dependant->DonneCategorie() != 113) return false;
  }
  return true;
}

// Gives 0 for the root link, 1 for a link directly under it, and so on; the verbal-chain bonus
// compares this with the antecedent's depth.
int LiensAuDessus(Maman* l) {
  int n = 0;
  for (Maman* m = l->mere; m; m = m->mere) ++n;
  return n;
}

// The nearest noun or personal pronoun before `depuis` in the tree of `lien`:
// one that ends where `depuis` starts is taken at once, else the one whose
// start is nearest (the bound shrinks to the distance from its end).
SArbre* NominalPrecedent(SArbre* depuis, Maman* lien) {
  // Climbing to the root first makes the search cover the whole tree, not only what hangs below
  // `lien`.
  Maman* r = lien;
  while (r->mere) r = r->mere;
  const int debut = depuis->DonneDebutMot();
  SArbre* choix = nullptr;
  int borne = 1 << 30;
  bool colle = false;
  auto visite = [&](auto&& soi, SArbre* n) -> void {
    if (colle) return;
    if (n != depuis && EstNomOuPronomPersonnel(n)) {
      if (n->DonneFinMot() == debut) {
        choix = n;
        colle = true;
        return;
      }
      // With `depuis` starting at 10, a node spanning 2 to 4 is at distance 8 and sets the bound
      // to 6. One spanning 5 to 7 is then at distance 5, so it replaces the first and lowers the
      // bound to 3.
      if (n->DonneDebutMot() < debut && debut - n->DonneDebutMot() < borne) {
        choix = n;
        borne = debut - n->DonneFinMot();
      }
    }
    SArbre* p = n->DonneNoeudPorteur();
    for (int i = 0; i < p->nbLiens && !colle; ++i) {
      const LienArbre& l = p->liens[i];
      if (!(l.indicateurs & kLienInterne) && !EstRelationIncidente(l.relation)) soi(soi, l.dependant);
    }
  };
  visite(visite, r->noeud);
  return choix;
}

// The head has an attribute «le» and the nominal has no right epithet 150.
bool AttributLeSansEpithete(SArbre* h, SArbre* x) {
  SArbre* a = h->DonneDependant(50);
  return a && EstCateg(a, 148) && !x->DonneDependantDroite(150);
}

}  // namespace

bool EstNomOuPronomPersonnel(SArbre* n) {
  if (!n || !n->mot) return false;
  for (typCateg c : {68, 45, 148, 149, 113, 109, 121})
    if (n->mot->EstCategorie(c)) return true;
  return false;
}

// Both levels must agree: the node's own category is 170 or 174, and its word also has category
// 17, 170 or 174.
bool EstConjonctionOuPreposition170(SArbre* n) {
  if (!n || !n->mot) return false;
  const std::uint16_t cn = n->DonneCategorie();
  return (cn == 170 || cn == 174) &&
         (n->mot->EstCategorie(17) || n->mot->EstCategorie(174) || n->mot->EstCategorie(170));
}

bool MotEstCategorie174(Mot* m) { return m && m->EstCategorie(174); }

void SArbre::AjusteSaillanceComplement50(std::int32_t* s, std::uint16_t r, Maman* l) {
  SArbre* h = Tete(l);
  if (r != 50 || !h) return;
  // Applied before the exits below, so this penalty stays even when the head has no subject and no
  // bonus can follow.
  if (ATrait(1166)) *s -= 8;
  SArbre* sujet = h->DonneDependant(295);
  if (!sujet || EstCateg(sujet, 128)) return;
  if (EstMot(this, MotFixeTemps)) return;
  // «fois» goes on to the bonuses only with a left determiner 122 bearing trait 1068 and a right
  // dependent 223; lacking either, it leaves here.
  if (EstMot(this, MotFixeFois)) {
    SArbre* d = DonneDependantGauche(122);
    if (!d || !d->ATrait(1068) || !DonneDependantDroite(223)) return;
  }
  if (EstMot(this, MotFixeMoment) || EstMot(this, MotFixeInstant) || EstMot(this, MotFixeNoel) || ATrait(1364)) return;
  *s += 2;
  // The three bonuses add up to at most 6. A complement with trait 1166 that earns them all
  // therefore ends at 6 - 8 = -2.
  if (!DansGroupe612(sujet)) *s += 2;
  if (DonneDependant(271)) *s += 2;
}

void ContexteAnalyse::AjusteSaillanceComplementNom(SArbre* n, std::int32_t* s, std::uint16_t r, SArbre* h, SArbre* q) {
  if (!h || n->AInfoFlexionSauf(1862)) return;
  if (r == 92 && n->mot && VerifieCategorieComplement(this, h, n, n->mot->DonneCategorie())) *s -= 1;
  SArbre* i = n->DonneIntroducteur();
  SArbre* d = n->DonneDependantGauche(122);
  // The introducer counts by its trait, or as «dans» with no determiner or one of trait 1072, or
  // as «en» with no determiner. A following word of category 174 cancels the penalty.
  if (r == 92 && i &&
      (i->ATrait(1250) || i->ATrait(1340) || i->ATrait(3536) || (EstMot(i, MotFixeDans) && (!d || d->ATrait(1072))) ||
       (EstMot(i, MotFixeEnPrep) && !d)) &&
      !n->TrouveMotSuivant(MotEstCategorie174)) {
    // Spares the complement of a verb of category 337 or 468 that has a conjunction or preposition
    // among its left dependents.
    const bool circonstant = h->EstVerbe() && (h->DonneCategorie() == 337 || h->DonneCategorie() == 468) &&
                             h->ChercheDansDependantsGauche(EstConjonctionOuPreposition170, true, true);
    if (!circonstant) *s -= 2;
  }
  if (r == 92) {
    if (n->DonneCategorie() == 436) *s += 2;
    // Category 404 costs 2, and 4 in all when the word also has flag 2.
    if (n->DonneCategorie() == 404) {
      *s -= 2;
      if (n->mot && n->mot->EstDrapeau(2)) *s -= 2;
    }
  }
  if (i && i->ATrait(1263)) *s -= 2;
  // A right epithet whose word lacks flag 2 is worth 1, or 2 when it is a coordination.
  if (SArbre* e = n->DonneDependantDroite(150); e && e->mot && !e->mot->EstDrapeau(2)) {
    *s += 1;
    if (e->EstCoordination()) *s += 1;
  }
  if (n->DonneDependantDroite(271) && d && (d->DonneNombreLex() == 2 || (!d->ATrait(1080) && !d->ATrait(1064))))
    *s += 2;
  // `q` matters only by its absence: a non-null one rules out this penalty. Both the determiner
  // and the introducer «de» must be present.
  if (!h->ATrait(2077) && d && i && !q && d->ATrait(1066) && EstMot(i, MotFixeDePrep) && !h->AInfoFlexion(1492) &&
      d->mot && d->MotDrapeauMorpho0() && n->AInfoFlexionSauf(1677))
    *s -= 5;
}

void Maman::AjusteSaillanceObjetInfinitif(std::int32_t* s) {
  SArbre* h = Tete(this);
  if (!h || relation != 81) return;
  if (EstCadreOuvert(h)) *s -= 4;
  SArbre* g = Tete(mere);
  // `mere` is non-null here because `h` was found through it. This second penalty looks one level
  // higher and is independent of the first, so two nested open frames cost 8.
  if (g && h->EstVerbe() && g->EstVerbe() && EstCadreOuvert(g) && (mere->relation == 81 || mere->relation == 83))
    *s -= 4;
}

void Maman::AjusteSaillanceSujetEtre(std::int32_t* s) {
  SArbre* h = Tete(this);
  SArbre* n = noeud;
  if (!h) return;
  // Tested first and whatever the relation, so «il y a» gives 3 and shuts out the later cases.
  // Every case that pays returns, which keeps the step to a single bonus.
  if (EstIlYA(h)) {
    *s += 3;
    return;
  }
  if (relation == 81 && EstCateg(h, 151) && EstMot(h, MotFixeAvoir) && DependantsGauchesPronoms(h) &&
      !n->AInfoFlexion(1834)) {
    *s += 3;
    return;
  }
  if (relation == 50 && !DansGroupe612(n)) {
    SArbre* sujet = h->DonneDependantGauche(295);
    // A head sitting at the root passes without its relation being read; otherwise relation 230
    // refuses the bonus.
    if (EstMot(h, MotFixeEtreV) && EstCateg(sujet, 122) && !h->DonneDependant(203) &&
        (!mere->mere || mere->relation != 230)) {
      *s += 3;
      return;
    }
  } else if (relation == 295 && EstMot(h, MotFixeEtreV)) {
    SArbre* attribut = h->DonneDependantDroite(64);
    if (attribut && attribut->ATrait(1026) && h->DonneDependantDroite(62)) {
      *s += 5;
      return;
    }
  }
  // Also reached when a relation 50 or 295 failed its inner tests. `g` is null when the head is
  // the root, and nothing is added then.
  SArbre* g = Tete(mere);
  if (g && !h->EstVerbe() && h->ATrait(2481)) {
    SArbre* fait = g->DonneDependantDroite(57);
    if (EstMot(fait, MotFixeFait)) *s += 5;
  }
}

void ContexteAnalyse::AjouteBonusChaineVerbale(Anaphore* a, Maman* l) {
  SArbre* n = l->noeud;
  SArbre* h = Tete(l);
  SArbre* x = NominalPrecedent(n, l);
  if (!x) {
    // With no nominal found before the pronoun, the nearest nominal ancestor serves instead,
    // provided it starts before the pronoun; otherwise the candidate gets nothing.
    for (Maman* m = l->mere; m && !x; m = m->mere)
      if (EstNomOuPronomPersonnel(m->noeud)) x = m->noeud;
    if (!x || x->DonneDebut() >= n->DonneDebut()) return;
  }
  if (h && AnaphoreDesigneNoeud(this, a, x, true, nullptr) && !AttributLeSansEpithete(h, x)) {
    bool g = false, nb = false;
    if (SontEnDesaccordDetail(this, n, h, x, &g, &nb, nullptr, nullptr))
      a->score += 3;
    else
      a->score += a->antecedent->profondeur - LiensAuDessus(l) < 3 ? 12 : 3;
    a->bonusCoordination = 1;
  }
  // The search restarts from `x` even if `x` earned nothing, to try the nominal before it. Both
  // awards can add up, to 20 at most.
  SArbre* z = NominalPrecedent(x, l);
  if (!z || !h || !AnaphoreDesigneNoeud(this, a, z, true, nullptr) || AttributLeSansEpithete(h, z)) return;
  bool g = false, nb = false, inverse = false;
  // `inverse` must start false, since the test only ever raises it. A disagreement that the
  // inverted-subject check accepts earns 8, as agreement does; a plain one earns 3.
  a->score += SontEnDesaccordDetail(this, n, h, z, &g, &nb, &inverse, l) && !inverse ? 3 : 8;
}
