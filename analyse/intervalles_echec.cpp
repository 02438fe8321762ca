/*
 * Finds the stretches of text where an analysis had to join pieces by force, and turns them into
 * message bounds on the sentence graph. CollecteIntervallesEchec first marks the head words of the
 * joints, then marks those that stand close together, and finally walks the tree with
 * EvalueJointure. That function picks a left and a right word around a joint and hands the span to
 * EtatIntervalles, which holds one pending interval and merges, drops or emits it. Termine must
 * follow the walk, or the pending interval is lost. The marks are traits set on the words
 * themselves and are read by the later steps.
 */
#include "analyse/intervalles_echec.h"

#include <algorithm>

#include "analex/analex.h"
#include "analex/predicats_lectures.h"
#include "analyse/contexte_analyse.h"
#include "analyse/evaluation.h"
#include "analyse/predicats_partages.h"
#include "analyse/preverifications_services.h"
#include "analyse/res_analyse_fr.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "verbule/phrase.h"
#include "verbule/res_analyse.h"

void EtatIntervalles::SignaleIntervalle(int genre) {
  // An empty or reversed interval is dropped silently.
  if (debut >= fin) return;
  if (genre == 0 && phrase_) {
    // Kind 0 becomes 1 when a comma lies in the interval or within 5 positions of it, clipped to
    // the segment. With an interval 12-20 in a segment 10-40, the text examined is 10-25.
    const int d = std::max(debutSegment_, debut - 5), f = std::min(fin + 5, finSegment_);
    if (phrase_->DonneTexte(d, f).Contient(kdt::ChaineN(","))) genre = 1;
  }
  sortie_.push_back({debut, fin, genre});
}

void EtatIntervalles::Propose(int s, int e, bool garde) {
  if (s >= e) return;
  // With nothing pending, a kept span becomes the pending interval and a refused one leaves no
  // trace.
  if (!APendant()) {
    if (garde) {
      ++trouves;
      debut = s;
      fin = e;
    }
    return;
  }
  // A span that overlaps or touches the pending interval merges with it while ouvert is 1: pending
  // 10-20 and a new 18-30 give 10-30. A refused span instead withdraws the pending interval and
  // its count.
  if (fin >= s && debut < e && ouvert == 1) {
    if (garde) {
      fin = e;
    } else {
      --trouves;
      debut = fin = 0;
    }
    return;
  }
  // A separate span raises the count. Once it passes 1 the pending interval stays as it is, the
  // new span is discarded, and EvalueJointure ignores the nodes that follow.
  ++trouves;
  if (trouves > 1) return;
  if (!garde) {
    --trouves;
    return;
  }
  // The pending interval is emitted before its bounds are overwritten.
  SignaleIntervalle(0);
  debut = s;
  fin = e;
}

void EtatIntervalles::Termine() {
  if (trouves != 0 && fin != 0 && debut < fin) SignaleIntervalle(0);
}

std::vector<bool> MarqueGroupesJointures(const std::vector<bool>& teteJointure) {
  std::vector<bool> groupe(teteJointure.size(), false);
  std::vector<std::size_t> indices;
  for (std::size_t i = 0; i < teteJointure.size(); ++i) {
    if (!teteJointure[i]) continue;
    // A gap of more than two words ends the run. Heads at 0, 2, 3 and 9 mark 0, 2 and 3, while 9
    // starts a new run that is too short to be marked.
    if (!indices.empty() && i - indices.back() > 2) indices.clear();
    indices.push_back(i);
    if (indices.size() >= 3) groupe[i] = true;
    // The third member marks the two before it as well; later members of the run are marked one by
    // one by the line above.
    if (indices.size() == 3)
      for (std::size_t k : indices) groupe[k] = true;
  }
  return groupe;
}

void AjouteBornesEchec(ResAnalyseImpl& resultat, GraPhrase& graphe, const std::vector<IntervalleEchec>& intervalles) {
  for (const IntervalleEchec& i : intervalles) {
    // The bound carries an empty prism and is recognised by its option; the interval's kind serves
    // only to choose the message.
    auto* borne = resultat.Cree<BornePrismeMsg>(i.premier, i.fin, IdPrisme{}, kOptionBorneEchec);
    borne->PrendsMsg(MessageIntervalleEchec(i.genre));
    graphe.Bornes().push_back(borne);
  }
}

// ---- The walk over the forced joints ------------------------------------------------------------

namespace {

constexpr typCateg kPronomPersonnel = 113, kDeuxPoints = 185, kPonctuation = 180, kVirgule = 184, kGuillemet = 176,
                   kParenthese = 179, kVerbe = 151, kParticipePasse = 205;
constexpr std::uint16_t kRelationJointure = 1, kRelationSujet = 295;

bool Toujours(Mot*) { return true; }

// The reading that starts where w ends / ends where w starts and passes p.
Mot* Suivant(const Mot* w, bool (*p)(Mot*) = Toujours) {
  // A null word or one without an analyser relay gives null, so calls can be nested, as in
  // Suivant(Suivant(a)).
  const RelaisAnalex* a = w ? w->DonneAnalex() : nullptr;
  return a ? a->TrouveMotAPosition(w->DonneFin(), p, false, false) : nullptr;
}
Mot* Precedent(const Mot* w, bool (*p)(Mot*) = Toujours) {
  const RelaisAnalex* a = w ? w->DonneAnalex() : nullptr;
  return a ? a->TrouveMotFinissantAPosition(w->DonneDebut(), p, false, false) : nullptr;
}

bool EstCategorieParmi(const Mot* w, std::initializer_list<typCateg> categories) {
  for (typCateg c : categories)
    if (w->EstCategorie(c)) return true;
  return false;
}

bool PartagePersonneEtNombre(SArbre* n, const Mot* w) {
  // Persons and numbers are bit masks, and one common bit in each is enough: persons 3 and 2
  // agree, 1 and 2 do not.
  return (n->DonnePersonne() & w->DonnePersonnes()) && (n->DonneNombreLex() & w->DonneNombre());
}

bool EstSigneAvantJointure(Mot* m) {
  return EstCategVirgule(m) || EstCategDeuxPoints(m) || EstCategGuillemet(m) ||
         EstCategAccoladeOuCrochetOuParenthese(m);
}

bool EstVirguleOuCoordonnant(Mot* m) { return EstCategVirgule(m) || EstCategConjonctionCoordonnante(m); }

// No link, or only comma links on the side away from its word.
bool EstNoeudNu(SArbre* n) {
  if (n->nbLiens == 0) return true;
  const Mot* w = n->mot;
  if (!w) return false;
  // True when all links lie on the given side with the given relation. The word must also sit at
  // the opposite edge of the node, so that nothing but those links extends it.
  auto tous = [n](std::uint32_t cote, std::uint16_t relation) {
    for (int i = 0; i < n->nbLiens; ++i)
      if (!(n->liens[i].indicateurs & cote) || n->liens[i].relation != relation) return false;
    return true;
  };
  return (tous(kLienADroite, 321) && w->DonneDebut() == n->DonneDebut()) ||
         (tous(kLienAGauche, 322) && w->DonneFin() == n->DonneFin());
}

}  // namespace

bool EstPonctuationOuSymbole(Mot* w) {
  return w && (EstCategorieParmi(w, {184, 179, 176, 185, 85, 196, 191, 193}) ||
               EstCategorieDansGroupe(w->DonneCategorie(), 610));
}

bool EstPronomSansVirguleApres(Mot* w) {
  return w && w->EstCategorie(kPronomPersonnel) && !Suivant(w, EstCategVirgule);
}

bool EstEnumerateurEnDebutDePhrase(Mot* w) {
  return w && w->EstEnDebutDePhrase(false) && EstCategorieParmi(w, {85, 196, 191, 193});
}

bool EstBorneIntervalle(ContexteAnalyse*, Mot* w, bool strict) {
  // strict is used to test a left bound and adds the refusal of words with agreement flag 4. The
  // non-strict form, used for right bounds, instead refuses some words of categories 53 and 148
  // according to their neighbours.
  if (!w || w->EstDrapeauMorpho1() || EstPonctuationOuSymbole(w) || (strict && w->EstDrapeauAccord4())) return false;
  if (w->EstMotFixe(MotFixeZzsegment) || w->AAutreLectureDeCategorie(727)) return false;
  if (!strict &&
      ((w->EstCategorie(53) && !Precedent(w, EstDrapeauMorpho2)) || (w->EstCategorie(148) && Suivant(w, EstVerbe))))
    return false;
  // These words are accepted as bounds only inside a clause: not at the start of the sentence, nor
  // right after a comma or a coordinating conjunction.
  if (EstCategorieParmi(w, {167, 157}) || w->EstMotFixe(MotFixeCar) || w->EstMotFixe(MotFixePuis) ||
      w->EstMotFixe(MotFixeNe) || w->EstMotFixe(MotFixePasAdvNeg) || w->AAutreLectureDeCategorie(35))
    return !w->EstEnDebutDePhrase(false) && !Precedent(w, EstVirguleOuCoordonnant);
  return true;
}

bool PeutTerminerIntervalle(ContexteAnalyse* c, SArbre* n) {
  Mot* w = n->mot;
  if (!w) return false;
  // A word of three characters or more needs another reading of a different category that ends at
  // the same place. Two readings both among 51, 151, 205 and 208 do not count: 151 beside 51
  // fails, 151 beside 45 passes. Shorter words skip this test.
  if (w->DonneChaine().Longueur() > 2 &&
      !w->TrouveMotSelon(
          [w](Mot* m) {
            auto libre = [](const Mot* x) { return EstCategorieParmi(x, {51, 151, 205, 208}); };
            return m->DonneFin() == w->DonneFin() && m->DonneCategorie() != w->DonneCategorie() &&
                   !(libre(m) && libre(w));
          },
          false, false))
    return false;
  if (EstCategorieParmi(w, {113, 206, 157, 167, 6})) return false;
  if (EstCategorieDansGroupe(n->DonneCategorie(), 610) && !n->TermineLaPhrase(c)) return false;
  // For the last two fixed words the other readings count too, whereas the six in the loop are
  // refused only when they are the chosen reading.
  auto estOuAutre = [w](NoMotFixe f) {
    return w->EstMotFixe(f) || w->TrouveMotSelon([f](Mot* m) { return m->EstMotFixe(f); }, false, false);
  };
  for (NoMotFixe f : {MotFixeJamais, MotFixeAlorsAdv, MotFixePasAdvNeg, MotFixeNe, MotFixeCar, MotFixePuis})
    if (w->EstMotFixe(f)) return false;
  return !estOuAutre(MotFixeQuePronInterr) && !estOuAutre(MotFixeQuiPronRel);
}

bool EstJointureExclue(ContexteAnalyse* c, Maman* m, SArbre* n, SArbre* /*tete*/, Mot* a, const EtatIntervalles& etat) {
  Mot* w = n->mot;
  // The order of the tests matters, as the first that applies decides. A joint under a verb
  // without a subject is kept here, before any exclusion below can remove it.
  if (m->mere && m->mere->noeud && m->mere->noeud->mot && m->mere->noeud->mot->EstCategorie151Ou206Filtre() &&
      !m->mere->noeud->DonneDependant(kRelationSujet))
    return false;
  // Commas, parentheses and words after an opening sign are left out unless the node ends the
  // sentence.
  if (w->EstCategorie(kVirgule) || w->EstCategorie(kParenthese) ||
      (n->TrouveMotPrecedent(EstCategAccoladeOuCrochetOuParenthese) && w->DonneEtatCasse() != 6))
    return !n->TermineLaPhrase(c);
  // The whole chain of links up to the root is searched, so a joint deep below a relation 56 is
  // left out too.
  for (Maman* r = m; r && r->mere; r = r->mere)
    if (r->relation == 56) return true;
  if (EstCategorieDansGroupe(n->DonneCategorie(), 630)) return true;
  // Of the coordinations, only a verbal one that lacks a subject goes on to the tests below.
  if (n->EstCoordination() && (!n->EstVerbe() || n->DonneDependant(kRelationSujet))) return true;
  const bool verbal = w->EstCategorie151Ou206Filtre();
  if (verbal && !CommenceLaPhrase(n))
    if (Mot* p = n->TrouveMotPrecedent(EstCategDansEnsemble157); p && p->EstEnDebutDePhrase(false)) return true;
  // The next three tests look for a personal pronoun and a verb that agree in person and number,
  // with the pronoun as head or to its left. Such a pair is left out.
  if (a && EstPronomSansVirguleApres(a) && (n->EstSansDependantPropre(true) || !m->mere))
    if (Mot* v = a->ChercheMotADroite(EstVerbeFiltre, false, 0); v && PartagePersonneEtNombre(n, v)) return true;
  if (a && verbal && !n->DonneDependant(kRelationSujet))
    if (Mot* p = a->ChercheMotAGauche(EstPronomSansVirguleApres, false, 0); p && PartagePersonneEtNombre(n, p))
      return true;
  if (a && (verbal || (w->EstCategorie(kParticipePasse) && n->EstFormeComposee())) && EstPronomSansVirguleApres(a) &&
      (a->TrouveMotAGauche(EstCategVirgule, false, false) || a->EstEnDebutDePhrase(false)) &&
      PartagePersonneEtNombre(n, a))
    return true;
  if ((EstCategorieDansGroupe(n->DonneCategorie(), 610) && n->TermineLaPhrase(c)) ||
      EstCategorieParmi(w, {kDeuxPoints, kGuillemet, kParenthese}))
    return etat.examines == 1 || !etat.APendant();
  return false;
}

Mot* ChercheBorneDroite(ContexteAnalyse* c, Mot* w) {
  // The search starts beside w, not at w, and stops at the first acceptable word; null means that
  // the text ran out.
  for (Mot* m = Suivant(w); m; m = Suivant(m))
    if (EstBorneIntervalle(c, m, false)) return m;
  return nullptr;
}

Mot* ChercheBorneGauche(ContexteAnalyse* c, Mot* w) {
  for (Mot* m = Precedent(w); m; m = Precedent(m))
    if (EstBorneIntervalle(c, m, true)) return m;
  return nullptr;
}

void EvalueJointure(SArbre* n, void* valeur, Maman* m, bool, void* donnee) {
  auto& etat = *static_cast<EtatIntervalles*>(valeur);
  auto* c = static_cast<ContexteAnalyse*>(donnee);
  Mot* w = n->mot;
  if (!w || !m) return;
  // Besides the joints, a root that is a lone personal pronoun is examined, although no relation
  // leads to it.
  if (!(m->relation == kRelationJointure || (!m->mere && w->EstCategorie(kPronomPersonnel)))) return;
  if (w->EstDrapeauMorpho1() || etat.trouves > 1) return;
  SArbre* h = n->DonneNoyauGauche();
  Mot* a = h ? h->mot : nullptr;
  if (!a || EstJointureExclue(c, m, n, h, a, etat)) return;
  // From the fourth joint counted on, only those whose head word belongs to a marked group (trait
  // 49) are still examined.
  if (++etat.examines >= 4 && !a->ATraitsLexicaux(kMasqueTrait49)) return;
  // While ouvert is 0, a joint larger than one bare word only sets it to 1 and proposes nothing;
  // from then on Propose may merge.
  if (etat.ouvert == 0 && !(n->nbLiens == 0 && w->DonneDebut() == n->DonneDebut() && w->DonneFin() == n->DonneFin())) {
    etat.ouvert = 1;
    return;
  }
  bool garde = true;
  if (w->EstCategorie(kDeuxPoints) || n->TesteNoyauDroit(ArbreEstCategDeuxPoints) ||
      n->TesteNoyauGauche(ArbreEstCategDeuxPoints) || n->TrouveMotSuivant(EstCategDeuxPoints) ||
      n->TrouveMotPrecedent(EstCategDeuxPoints) || n->TrouveMotPrecedent(EstEnumerateurEnDebutDePhrase)) {
    // Near a colon or an opening list mark, a first interval is refused. If one is already
    // pending, it is kept but merging is switched off.
    if (!etat.APendant())
      garde = false;
    else
      etat.ouvert = 0;
  }
  if (w->EstMotFixe(MotFixeZzsegment)) {
    etat.ouvert = 0;
    return;
  }
  Mot *g = nullptr, *d = nullptr;
  const bool termine = n->TermineLaPhrase(c);
  // A final punctuation mark is no useful place to point at, so the span is laid around the word
  // it hangs from and the next one.
  if (termine && w->EstCategorie(kPonctuation) && m->mere && m->mere->noeud && !etat.APendant()) {
    etat.ouvert = 0;
    g = m->mere->noeud->mot;
    d = Suivant(g);
  } else if (EstNoeudNu(n) && !termine && !CommenceLaPhrase(n) && !EstCategorieDansGroupe(n->DonneCategorie(), 612) &&
             !EstCategorieDansGroupe(n->DonneCategorie(), 616) && PeutTerminerIntervalle(c, n)) {
    etat.ouvert = 0;
    g = w;
    d = n->TrouveMotSuivant(Toujours);
  } else if (!a->EstCategorie(kPronomPersonnel) || a->EstDrapeauMorpho4()) {
    // From here the head word a sets the span, and the cases run from the most specific to the
    // general one.
    if (a->DonneEtatCasse() == 6 && !CommenceLaPhrase(n) && w->EstMinusculeAutorisee()) {
      g = Precedent(a);
      d = a;
    } else if ((a->EstCategorie(kVirgule) || a->EstCategorie(kGuillemet) || EstCategAccoladeOuCrochetOuParenthese(a)) &&
               !a->EstEnFinDePhrase(c)) {
      Mot* s = Suivant(a);
      if (!s) s = a;
      if (s->EstEnFinDePhrase(c)) {
        g = Precedent(a);
        d = s;
      } else {
        g = s;
        d = Suivant(s);
      }
    } else if (n->TrouveMotPrecedent(EstSigneAvantJointure)) {
      g = a;
      d = a->EstEnFinDePhrase(c) ? a : Suivant(Suivant(a));
    } else {
      // The general case reaches two words back and one forward: in A B a C, g is A and d is C. At
      // the edges of the text it falls back on the nearest word there is.
      Mot* p = Precedent(a);
      g = p ? (Precedent(p) ? Precedent(p) : p) : a;
      d = Suivant(a) ? Suivant(a) : a;
    }
  } else if (a->EstEnFinDePhrase(c)) {
    g = Suivant(a);
    d = a;
  } else {
    Mot* s = Suivant(a);
    // After a pronoun the next word is skipped unless it is a verb or ends the sentence, and the
    // right bound then goes to a verb directly behind, if there is one.
    if (s && !s->EstCategorie(kVerbe) && !s->EstEnFinDePhrase(c)) s = Suivant(s);
    if (!s) return;
    g = a;
    d = Suivant(s, EstVerbe);
    if (!d) d = s;
  }
  // From here on both bounds exist; they are now shifted off words that make poor limits.
  if (!g || !d) return;
  // The left bound.
  if (Mot* p = Precedent(g, EstDrapeauMorpho2)) g = p;
  // A dash or symbol gives way to the word before it if that is an acceptable bound, at the
  // sentence start to the word after it, and otherwise to the word before it anyway.
  if (EstCategTiretOuSymboleEtFormeOuCategSymboleEtForme(g)) {
    Mot* p = Precedent(g);
    if (p && EstBorneIntervalle(c, p, true))
      g = p;
    else if (g->EstEnDebutDePhrase(false)) {
      if (Mot* s = Suivant(g)) g = s;
    } else if (p) {
      g = p;
    }
  }
  // A left bound that is still not acceptable moves one word left for agreement flag 4; otherwise,
  // unless it ends the sentence, it moves right to the first acceptable word.
  if (!EstBorneIntervalle(c, g, true)) {
    if (g->EstDrapeauAccord4() && Precedent(g)) {
      g = Precedent(g);
    } else if (g->EstEnFinDePhrase(c)) {
      if (g->TrouveMotADroiteSelonContexte(c, DonneEstSeparateurMemorise, false, false) && !etat.APendant())
        garde = false;
    } else if (Mot* b = ChercheBorneDroite(c, g)) {
      g = b;
    }
  }
  // The right bound.
  if (d->EstDrapeauMorpho2() || Suivant(d, EstCategGuillemetEtTrait1332))
    if (Mot* s = Suivant(d)) d = s;
  // A pronoun as right bound is extended to its verb, directly after it or with one word between
  // them.
  if (d->EstCategorie(kPronomPersonnel)) {
    if (Mot* v = Suivant(d, EstVerbe)) {
      d = v;
    } else if (Mot* s = Suivant(d)) {
      if (Mot* v2 = Suivant(s, EstVerbe)) d = v2;
    }
  }
  // The right bound moves left, towards the joint, so the two repairs shrink the span rather than
  // widen it.
  if (!EstBorneIntervalle(c, d, false))
    if (Mot* b = ChercheBorneGauche(c, d)) d = b;
  if (g->EstDrapeauMorpho0() && d->EstDrapeauMorpho0() && !d->EstEnFinDePhrase(c))
    if (Mot* s = Suivant(d); s && EstBorneIntervalle(c, s, false)) d = s;
  // Both bounds may have landed on the same word. The span is then widened by one word, to the
  // left if possible, else to the right.
  if (g->DonneDebut() == d->DonneDebut() && g->DonneFin() == d->DonneFin()) {
    Mot* p = Precedent(g);
    if (p && !EstPonctuationOuSymbole(p) && !p->EstMotFixe(MotFixeZzsegment)) {
      g = p;
    } else if (Mot* s = Suivant(d); s && !EstPonctuationOuSymbole(s)) {
      d = s;
    }
  }
  // The repairs can make the bounds cross. With nothing pending such a span is refused, and
  // Propose ignores it in any case when its start is not before its end.
  if (d->DonneDebut() < g->DonneDebut() && !etat.APendant()) garde = false;
  etat.Propose(g->DonneDebut(), d->DonneFin(), garde);
}

namespace {

// Marks the leftmost head word of every node joined under relation 1
// (incidental relations and inner links not entered).
void MarqueJointures(SArbre* n, int profondeur) {
  // The depth limit stops the recursion on very deep trees.
  if (!n || profondeur > kMaxPositionsAnalyse) return;
  SArbre* p = n->DonneNoeudPorteur();
  for (int i = 0; i < p->nbLiens; ++i) {
    const LienArbre& l = p->liens[i];
    if ((l.indicateurs & kLienInterne) || EstRelationIncidente(l.relation)) continue;
    // The mark goes on the leftmost head word of the joined part, not on the joined node's own
    // word, because EvalueJointure also works from that head.
    if (l.relation == kRelationJointure)
      if (SArbre* h = l.dependant->DonneNoyauGauche(); h && h->mot && !h->mot->EstDrapeauMorpho1())
        h->mot->MetsTraitsLexicaux(kMasqueTrait48, true);
    MarqueJointures(l.dependant, profondeur + 1);
  }
}

}  // namespace

void SArbre::CollecteIntervallesEchec(ContexteAnalyse* c, std::vector<IntervalleEchec>& intervalles) {
  MarqueJointures(this, 0);
  std::vector<Mot*> mots;
  VisiteMotsDansLOrdre(&mots, CollecteMot, 0, 0, false);
  for (Mot* w : mots) {
    // The first word with trait 65 settles the matter: one interval of kind 2, from the word
    // before it to its end, and no walk over the joints.
    if (!w->ATraitsLexicaux(kMasqueTrait65)) continue;
    Mot* g = Precedent(w);
    if (!g) g = w;
    if (g->DonneDebut() < w->DonneFin()) intervalles.push_back({g->DonneDebut(), w->DonneFin(), 2});
    return;
  }
  std::vector<bool> tetes(mots.size());
  // The words are in text order, so the distances in MarqueGroupesJointures count words of the
  // sentence, not steps in the tree.
  for (std::size_t i = 0; i < mots.size(); ++i) tetes[i] = mots[i]->ATraitsLexicaux(kMasqueTrait48);
  const std::vector<bool> groupes = MarqueGroupesJointures(tetes);
  for (std::size_t i = 0; i < mots.size(); ++i)
    if (groupes[i]) mots[i]->MetsTraitsLexicaux(kMasqueTrait49, true);
  // The segment limits the search for commas around an interval; without a context or a segment
  // the extent of this tree serves instead.
  const Segment* s = c ? c->DonneSegment() : nullptr;
  EtatIntervalles etat(c ? c->DonnePhrase() : nullptr, s ? s->DonneDebut() : DonneDebut(),
                       s ? s->DonneFin() : DonneFin(), intervalles);
  // The root gets a link record without a mother and with relation 0, since EvalueJointure refuses
  // a null link and recognises the root by its missing mother.
  Maman racine{nullptr, this, 0, 0, 0};
  VisiteNoeudsAvecValeurs(&etat, &racine, true, EvalueJointure, c);
  etat.Termine();
}

void SArbre::AjouteIntervallesEchec(ContexteAnalyse* c, ResAnalyseImpl& resultat, GraPhrase& graphe) {
  std::vector<IntervalleEchec> intervalles;
  CollecteIntervallesEchec(c, intervalles);
  AjouteBornesEchec(resultat, graphe, intervalles);
}
