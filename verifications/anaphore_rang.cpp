// The ranked antecedent search: candidates of this sentence and of the
// previous one, joined candidates for a plural pronoun, the scoring of each
// pairing, the choice of the best and the comparison with earlier sentences.
#include <cstdlib>

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/predicats_positions_navigation.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/preverifications_services.h"
#include "analyse/questions_mot_tete.h"
#include "analyse/sarbre.h"
#include "constantes/codes_composes.h"
#include "mots/mot.h"
#include "verbule/phrase.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

namespace {

bool EstCateg(SArbre* n, typCateg c) { return n && n->mot && n->mot->EstCategorie(c); }
SArbre* Tete(Maman* l) { return l && l->mere ? l->mere->noeud : nullptr; }
bool EstHumain(SArbre* a) { return a && a->AInfoFlexionSauf(CalculeCodeCompose(581, 1645)); }

}  // namespace

// ---- Joined candidates --------------------------------------------------------------------------------

bool SontCandidatsFusionnables(ContexteAnalyse*, Anaphore* c1, Anaphore* c2, SArbre* p) {
  // A pronoun that can only be singular (1) takes no pair; 2 and 3 do. Both candidates must be
  // singular, have a tree, lie at the same distance, name different words, and carry neither 117,
  // which marks a pair already joined, nor 64.
  if (!c1 || !c2 || p->DonneNombreLex() == 1) return false;
  SArbre* a1 = c1->DonneArbreAntecedent();
  SArbre* a2 = c2->DonneArbreAntecedent();
  const Antecedent& m1 = *c1->antecedent;
  const Antecedent& m2 = *c2->antecedent;
  if (c1->DonneNoMotAntecedent() == c2->DonneNoMotAntecedent() || !a1 || !a2 || m1.ADrapeau(117) || m2.ADrapeau(117) ||
      m1.ADrapeau(64) || m2.ADrapeau(64) || m1.nombre != 1 || m2.nombre != 1 || c1->distance != c2->distance)
    return false;
  // Within the pronoun's own sentence both words must come before it; a single cataphoric member
  // is enough to refuse the pair.
  if (c1->distance == 0 &&
      (static_cast<int>(m1.debutMot) >= p->DonneDebut() || static_cast<int>(m2.debutMot) >= p->DonneDebut()))
    return false;
  // A mention contained in the other can't be coordinated with it. Identical spans are let
  // through.
  if (m1.debut <= m2.debutMot && m1.fin >= m2.fin && (m1.debut != m2.debut || m1.fin != m2.fin)) return false;
  if (m2.debut <= m1.debutMot && m2.fin >= m1.fin && (m1.debut != m2.debut || m1.fin != m2.fin)) return false;
  const bool h1 = a1->AInfoFlexionSauf(1645), h2 = a2->AInfoFlexionSauf(1645);
  if (!((h1 && h2) || (h1 && a2->AInfoFlexionSauf(1466) && m2.ADrapeau(92)) ||
        (h2 && a1->AInfoFlexionSauf(1466) && m1.ADrapeau(92))))
    return false;
  // Equal categories join; the one mixed pair allowed is 45 with 68, in either order.
  const std::uint16_t k1 = c1->DonneCategorieAntecedent(), k2 = c2->DonneCategorieAntecedent();
  return k1 == k2 || (k1 == 68 && k2 == 45) || (k1 == 45 && k2 == 68);
}

Anaphore* CreeAnaphoreCoordonnee(ContexteAnalyse* c, Anaphore* a, Anaphore* b, PhraseImpl* s) {
  const std::uint8_t ga = a->DonneGenreAntecedent(), gb = b->DonneGenreAntecedent();
  // The result is 2 only if both genders are 2, and 3 for a 2 with a 3. All other pairs give 1,
  // including 3 with 3.
  std::uint8_t genre = 1;
  if (ga == 2 && gb == 2) genre = 2;
  if ((ga == 2 && gb == 3) || (ga == 3 && gb == 2)) genre = 3;
  kdt::ChaineN texte = a->DonneTexteAntecedent();
  texte += kdt::ChaineN(" et ");
  texte += b->DonneTexteAntecedent();
  // Number is set to 2, while category, word number, person and tree come from the first candidate
  // alone. Code that reads the tree of a record with flag 117 therefore sees only half of the
  // pair.
  auto* q = new Anaphore(DrapeauxAntecedent::De({99, 117}), a->DonneCategorieAntecedent(), a->DonneNoMotAntecedent(),
                         genre, 2, a->antecedent->personne, texte, texte, a->DonneArbreAntecedent(), s, 0);
  // The record is registered with the analyser at once, whether or not it is later chosen, and a
  // second call for the same pair makes a second record.
  if (c->analyseur) c->analyseur->AjouteAnaphore(q);
  return q;
}

// ---- Scoring ---------------------------------------------------------------------------------------------

void Anaphore::AjusteSelonNombre(Maman* l) {
  if (ADrapeau(66) || ADrapeau(125)) {
    score += 5;
    // marque2 records that number agreed or did not matter, as marque1 does for gender.
    // ConfirmeCandidat needs both to decide whether a modest score deserves a look at earlier
    // sentences.
    marque2 = 1;
    return;
  }
  SArbre* h = Tete(l);
  if (ADrapeau(96) || !h) return;
  SArbre* p = l->noeud;
  const std::uint8_t np = p->DonneNombreLex(), m = antecedent->nombre;
  SArbre* n50 = l->TrouveAncetreVerbal([](SArbre* x) { return x->ADependantDroite50(); });
  if (n50) n50 = n50->DonneDependantDroite(50);
  std::uint8_t marque = 0;
  const bool possessif = h->ChercheDansDependants(
      [](SArbre* x, void* v) { return TrouveDeterminantPossessif(x, static_cast<std::uint8_t*>(v)); }, &marque, true);
  // 3 fits both numbers. Past this point the numbers truly differ and only penalties follow.
  if (m == np || m == 3 || np == 3) {
    score += 5;
    marque2 = 1;
    return;
  }
  // A plural pronoun under a plural head loses 7, or 10 if a possessive with mark 4 stands under
  // the head, and 10 more if the dependant 50 is plural too: at worst 20.
  if (np == 2 && h->DonneNombreLex() == 2) {
    if (n50 && n50->DonneNombreLex() == 2) score -= 10;
    score -= possessif && marque == 4 ? 10 : 7;
  } else {
    if (np != h->DonneNombreLex()) score -= 3;
    if (n50 && n50->DonneNombreLex() == 1) score -= 5;
    if (possessif && marque == 32) score -= 10;
  }
}

namespace {

void AjusteSelonGenre(ContexteAnalyse* c, Anaphore* q, Maman* l) {
  const bool fort = q->ADrapeau(72);
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h) return;
  const std::uint8_t gp = p->DonneGenreLex(), g = q->DonneGenreAntecedent();
  SArbre* n50 = l->TrouveAncetreVerbal([](SArbre* x) { return x->ADependantDroite50(); });
  if (n50) n50 = n50->DonneDependantDroite(50);
  auto fin = [&] {
    // A candidate with flag 72 gets no bonus and no marque1 even when the genders agree.
    if (!fort) {
      q->score += 5;
      q->marque1 = 1;
    }
  };
  if (q->ADrapeau(74) || q->ADrapeau(125) || g == gp || g == 3 || gp == 3) return fin();
  // Flag 72 also shields from the penalties, unless flag 64 is present.
  if (fort && !q->ADrapeau(64)) return;
  const std::uint16_t cn = q->antecedent->categorieNoeud;
  if (cn == 724 || cn == 725) return fin();
  if (gp == 1) {
    if (n50 && n50->mot && n50->DonneGenreAccordMot() == 1)
      q->score -= 12;
    else
      q->score -= q->ADrapeau(103) ? 3 : 7;
  } else {
    // The penalties add up for a pronoun whose gender is not 1: 10 as a base, 7 with flag 103, 20
    // when the dependant 50 agrees in gender 2, so up to 37. For gender 1 just one amount applies:
    // 12, 7 or 3.
    if (q->ADrapeau(103)) q->score -= 7;
    q->score -= 10;
    if (n50 && n50->mot && n50->DonneGenreAccordMot() == 2) q->score -= 20;
  }
  (void)c;
}

void AjusteSelonGenreIndetermine(ContexteAnalyse* c, Anaphore* q, Maman* l) {
  SArbre* h = Tete(l);
  // The pronoun's gender is 3 and tells nothing, so the gender is read from words around it: first
  // the head, then a right dependant of the head.
  if (l->noeud->DonneGenreLex() != 3 || !h || q->ADrapeau(72)) return;
  if (EstCateg(h, 205)) {
    const bool compatible = CandidatCompatibleEnGenre(c, q, h, false);
    if (h->DonneGenreLex() == 2)
      q->score += compatible ? 3 : -12;
    else
      q->score += compatible ? 2 : -2;
  }
  SArbre* n = h->DonneDependantDroite(51);
  // A dependant 51 of gender 3 is as useless as a missing one, so 278 is tried in both cases.
  if (!n || n->DonneGenreLex() == 3) n = h->DonneDependantDroite(278);
  if (!n || n->DonneGenreLex() == 3) return;
  const bool compatible = CandidatCompatibleEnGenre(c, q, n, false);
  // Gender 2 weighs more than the others. With the head's own test, agreement on gender 2 in both
  // places brings 3 + 10 = 13, disagreement -12 - 7 = -19.
  if (n->DonneGenreLex() == 2)
    q->score += compatible ? 10 : -7;
  else
    q->score += compatible ? 5 : -4;
}

void PenaliseSujetDeLAttribut(ContexteAnalyse* c, Anaphore* q, Maman* l) {
  int niveau = 0;
  // Climbs at most five links. The first link of relation 89 or 91 settles the matter, with or
  // without a penalty, and a 271 met before it stops the climb.
  for (Maman* m = l; m && m->mere && niveau < 5; m = m->mere, ++niveau) {
    if (m->relation == 271) return;
    if (m->relation != 89 && m->relation != 91) continue;
    Maman* parent = m->mere;
    if (!parent || !parent->mere || !parent->mere->noeud) return;
    SArbre* v = parent->mere->noeud;
    if (parent->relation == 50 && v->EstVerbe()) {
      SArbre* s = v->DonneDependant(295);
      if (s && AnaphoreDesigneNoeud(c, q, s, false, l)) q->score -= 20;
    }
    return;
  }
}

}  // namespace

void CalculeScoreCandidat(ContexteAnalyse* c, Maman* l, Anaphore* q, bool objet, PhraseImpl* s) {
  SArbre* p = l->noeud;
  SArbre* h = Tete(l);
  const std::uint16_t r = l->relation;
  const Antecedent& m = *q->antecedent;
  SArbre* a = q->DonneArbreAntecedent();
  // The score stored with the mention is the starting point, except for pronouns of categories 121
  // and 120, which keep what the evaluation gave.
  if (!EstCateg(p, 121) && !EstCateg(p, 120)) q->score += m.score;
  if (objet) {
    const std::uint16_t cat = q->DonneCategorieAntecedent();
    // In the object case, a candidate that designates the dependant 295 of the same verb loses 20,
    // unless flag 98 or category 113 or 148 exempts it.
    if (!m.ADrapeau(98) && cat != 113 && cat != 148 && h && h->EstVerbe())
      if (SArbre* sujet = h->DonneDependant(295); sujet && AnaphoreDesigneNoeud(c, q, sujet, false, l)) q->score -= 20;
    PenaliseSujetDeLAttribut(c, q, l);
  }
  // 4-5: the mention that is the pronoun itself.
  if (p->mot && p->mot->DonneNoMotReference() == q->DonneNoMotAntecedent() && q->distance == 0 &&
      ((static_cast<int>(m.debut) == p->DonneDebutMot() && static_cast<int>(m.fin) == p->DonneFinMot()) ||
       (static_cast<int>(m.debut) == p->DonneDebut() && static_cast<int>(m.fin) == p->DonneFin())))
    q->score -= 20;
  // An early exit: none of the later bonuses, some of them large, can rescue a candidate that is
  // negative here. A score of exactly 0 goes on.
  if (q->score < 0) {
    q->Elimine();
    return;
  }
  if (m.categorieNoeud == 321 && q->distance == 1 && m.profondeur == 0) q->score += 20;
  // 8: cataphora.
  if (q->distance == 0 && static_cast<int>(m.debut) > p->DonneDebut() &&
      (m.relation != 142 || CandidatAccordable(c, q, p, false)))
    q->score -= 30;
  if (a && a->EstMotCelaOuCeci() &&
      (q->distance != 0 || (q->classe != 6 && q->classe != 3) || (q->etat & (0x2 | 0x4 | 0x8 | 0x10))))
    q->score -= 20;
  if (m.ADrapeau(94) && CandidatAccordable(c, q, p, false)) q->score += r == 295 ? 10 : r == 81 ? 5 : 0;
  if (m.ADrapeau(69) && p->mot && m.noMot == p->mot->DonneNoMotReference() && !EstCateg(p, 148))
    q->score += q->distance == 0 ? (m.noMot == q->DonneNoMotAntecedent() ? 1 : 2) : 2;
  // chaine implies a head, hence a non-null l->mere, which the next line and the later test
  // dereference without checking.
  const bool chaine = h && r == 295 && q->distance == 0 && h->EstVerbe();
  if (chaine && l->mere->relation == 68) c->AjouteBonusChaineVerbale(q, l);
  if (m.ADrapeau(120) && h) {
    if (CandidatEnDesaccord(c, p, l, h, q))
      q->score -= 10;
    else if (q->distance != 0)
      q->score -= 3;
  }
  if (m.categorieNoeud == 109 && q->distance == 0 && static_cast<int>(m.debut) < p->DonneDebut()) q->score += 5;
  if (m.ADrapeau(107) && CandidatCompatibleEnGenre(c, q, p, false) &&
      (m.nombre == p->DonneNombreLex() || m.ADrapeau(66)))
    q->score += 5;
  // In the pronoun's own sentence these flags cost 5 regardless; from an earlier sentence only
  // when the candidate does not agree.
  if ((m.ADrapeau(111) || m.ADrapeau(124)) && (q->distance == 0 || !CandidatAccordable(c, q, p, true))) q->score -= 5;
  if (m.ADrapeau(91) && !p->EstDemonstratifReferent()) q->score -= 5;
  AjusteSelonGenre(c, q, l);
  AjusteSelonGenreIndetermine(c, q, l);
  // Adds to the next rule: the same relation under matching verbs gives 12 + 3 = 15 for relation
  // 295.
  if (h && h->EstVerbe() && m.relation == r && q->CompareVerbesAvecLien(l, 1)) q->score += 12;
  if (m.relation == r) q->score += r == 295 ? 3 : r == 81 ? 2 : 0;
  // A change of paragraph costs 4 to an agreeing candidate and 16 to one that does not agree.
  if (q->changeParagraphe) {
    if (!CandidatAccordable(c, q, p, false)) q->score -= 12;
    q->score -= 4;
  }
  q->AjusteSelonNombre(l);
  // Separate from the earlier call, so a verb chain that meets both conditions receives the bonus
  // twice.
  if (chaine && (h->DonneCategorie() == 337 || h->DonneCategorie() == 468) &&
      h->ChercheDansDependantsGauche(EstConjonctionOuPreposition170, true, false))
    c->AjouteBonusChaineVerbale(q, l);
  if (q->distance != 0) {
    SArbre* debut = h ? h->DonneNoyauGauche() : p;
    if (!CommenceLaPhrase(debut ? debut : p)) q->score -= 2;
  }
  if (h) {
    SArbre* x = h->DonneDependantDroite(258);
    if (!x) x = h->DonneDependantDroite(282);
    if (x) q->score += CandidatAccordable(c, q, x, false) ? 5 : -10;
  }
  if (h && h->DonneDependant(83) && m.relation == 295 &&
      (q->distance == 0 || (q->distance == 1 && p->DonneDebut() < 5)) && !m.ADrapeau(65))
    q->score += 7;
  if (!h || q->DonneCategorieAntecedent() == 68 || !a || EstCateg(p, 121) || EstCateg(p, 120)) return;
  // The combinations score: none known here.
  if (c->DonneScoreCombiAntecedent(l, a) <= 0 && q->score > 3) q->score -= 2;
  (void)s;
}

namespace {

void AjouteBonusMentionsRepetees(Liste<Anaphore>* liste, Anaphore* q, bool actif) {
  const std::int32_t w = q->DonneNoMotAntecedent();
  for (Anaphore* r : *liste) {
    // Records dropped so far don't count. The caller scores the list in order, so earlier entries
    // have already been filtered when a later one is counted; reordering the list can change
    // scores.
    if (!actif || r->elimine || r->ecarte || r->ADrapeau(100)) continue;
    const Antecedent& m = *r->antecedent;
    // A mention whose referent is known counts for that referent, not for its own word. Flag 68
    // cancels this.
    const std::int32_t mot = m.ADrapeau(69) && !m.ADrapeau(68) ? m.noMotReferent : m.noMot;
    if (mot != w) continue;
    // Skips the record itself and twins of the same mention, so that only other mentions bring the
    // 4 points. Three others bring 12.
    if (r->distance == q->distance && (m.ordre == q->antecedent->ordre || m.debut == q->antecedent->debut) &&
        m.ADrapeau(69) == q->ADrapeau(69))
      continue;
    q->score += 4;
  }
}

}  // namespace

// ---- The search ---------------------------------------------------------------------------------------------

bool ChercheAntecedentParRang(ContexteAnalyse* c, Maman* l, bool objet, PhraseImpl* s, bool visite, bool lier) {
  SArbre* p = l->noeud;
  SArbre* h = Tete(l);
  if (!c->analyseur) return false;
  Liste<Anaphore> liste;
  c->analyseur->AjouteAntecedentsDePhrases(1, &liste);
  Liste<Anaphore> joints;
  for (int i = 0; i < liste.DonneNombre(); ++i)
    for (int j = i + 1; j < liste.DonneNombre(); ++j)
      if (SontCandidatsFusionnables(c, liste.DonneNieme(i), liste.DonneNieme(j), p))
        joints.Ajoute(CreeAnaphoreCoordonnee(c, liste.DonneNieme(i), liste.DonneNieme(j), s));
  // Joined candidates are appended after the pairing loops, so the list does not grow under its
  // indices and a joined record is not paired again.
  for (Anaphore* a : joints) liste.Ajoute(a);
  // The whole list is evaluated before any scoring, because the possessive scan and the repetition
  // bonus below look at other records than the current one.
  for (Anaphore* a : liste) {
    a->ClassePronom(p);
    a->EvaluePronom(c, l);
  }
  bool reprise = false;
  std::uint8_t repriseValeur = 0;
  for (Anaphore* a : liste)
    if (a->DonneMarquePossessif(&repriseValeur)) {
      reprise = true;
      // The first candidate with a possessive mark decides; its value goes to VetosCandidat at the
      // end.
      break;
    }
  Liste<Anaphore> retenus;
  for (Anaphore* a : liste) {
    if ((a->etat & 0x1) || a->elimine || a->ecarte || a->ADrapeau(100) ||
        (a->DonneCategorieAntecedent() == 146 && a->distance != 0)) {
      a->Elimine();
      continue;
    }
    if (c->PersonneIncompatible(a, l) || a->EstPronomDeSonAntecedent(l, s) || c->VerifieMotifContexte(a, l)) {
      // Ecarte and Elimine differ: EcarteDoublonsCandidats passes ecarte on to records of the same
      // referent, while elimine drops only this record.
      a->Ecarte();
      continue;
    }
    if (a->antecedent->relation == 142 && a->distance == 0 &&
        static_cast<int>(a->antecedent->debut) < p->DonneDebut()) {
      a->Elimine();
      continue;
    }
    CalculeScoreCandidat(c, l, a, objet, s);
    SArbre* x = a->DonneArbreAntecedent();
    const std::uint16_t cat = a->DonneCategorieAntecedent();
    // The bonus must come between the score and the threshold. A candidate at 2 with one other
    // mention reaches 6 and survives; one at 1 gets no bonus and is dropped.
    const bool actif = a->score >= 2 && a->antecedent->categorieNoeud == 510 && x && !x->AInfoFlexionSauf(1711) &&
                       !x->AInfoFlexion(1717) && !x->AInfoFlexion(1703) && !x->ATrait(1166) && cat != 71 && cat != 69 &&
                       !a->EstEcartee();
    AjouteBonusMentionsRepetees(&liste, a, actif);
    if (a->score <= 3) a->Elimine();
    if (!a->EstEcartee()) retenus.Ajoute(a);
  }
  Anaphore* meilleur = c->ChoisitCandidat(&retenus, p->DonneDebut(), l, objet, s, visite, false);
  // Flag 68 marks a result without a noun antecedent; it returns true at once, whatever lier says,
  // and skips the agreement checks.
  if (meilleur && meilleur->ADrapeau(68)) return true;
  // The proposition reading takes precedence over the chosen noun, except for one in the same
  // sentence with lien 2. Without lier nothing is linked and the answer is false.
  if (objet) {
    SArbre* a = meilleur ? meilleur->DonneArbreAntecedent() : nullptr;
    if (EstRepriseDeProposition(c, l, h, a, nullptr) && !(meilleur && meilleur->distance == 0 && meilleur->lien == 2))
      return lier && c->LieAProposition(p, false) != nullptr;
  }
  if (!meilleur) return false;
  bool conflitGenre = false, conflitNombre = false, signale = false;
  const bool desaccord = CandidatEnDesaccord(c, p, l, h, meilleur, &conflitGenre, &conflitNombre, &signale);
  // direct skips the vetoes below. It holds for a disagreement that was signalled as acceptable,
  // or for full agreement; for an object, a gender conflict spoils it even when no overall
  // disagreement is reported.
  const bool direct = (desaccord && signale) || (!desaccord && (!objet || !conflitGenre));
  if (!direct) {
    if (meilleur->changeParagraphe || VetosCandidat(c, meilleur, l, reprise, repriseValeur)) return false;
    Maman* racine = DonneRacineMaman(l);
    if (racine && racine->noeud && racine->noeud->MotATraitLexical43()) return false;
    if (meilleur->ADrapeau(117) || meilleur->ADrapeau(123) || (conflitGenre && meilleur->ADrapeau(127))) return false;
    if (conflitNombre) {
      // Under a number conflict the genders must at least share a bit: 1 with 2 is refused, 1 with
      // 3 passes.
      if (!(p->DonneGenreLex() & meilleur->DonneGenreAntecedent())) return false;
      if (meilleur->ADrapeau(103) && meilleur->antecedent->nombre == 2 && p->DonneGenreLex() == 2) return false;
    }
  }
  // With lier false the function links nothing and returns false even though a candidate was
  // found.
  return lier && c->LieAnaphoreACandidat(p, meilleur, s, false);
}

// ---- The choice ------------------------------------------------------------------------------------------

namespace {

// Order: still standing, higher score, nearer sentence, then position. In an earlier sentence the
// later word goes first; in the pronoun's own, the nearer one on either side. With the pronoun at
// 10, a word at 12 precedes one at 4. Full ties return false, as a sort comparison must.
bool CompareCandidats(Anaphore* a, Anaphore* b, int position) {
  if (a->EstEcartee() != b->EstEcartee()) return !a->EstEcartee();
  if (a->score != b->score) return a->score > b->score;
  if (a->distance != b->distance) return a->distance < b->distance;
  if (a->distance != 0) return a->antecedent->debutMot > b->antecedent->debutMot;
  const int da = std::abs(static_cast<int>(a->antecedent->debutMot) - position);
  const int db = std::abs(static_cast<int>(b->antecedent->debutMot) - position);
  return da < db;
}

void EcarteDoublonsCandidats(ContexteAnalyse* c, Liste<Anaphore>* liste) {
  for (Anaphore* p : *liste)
    for (Anaphore* q : *liste) {
      // Joined candidates (117) are left out, since they share their first member's word and tree
      // and could be taken for its duplicate.
      if (p == q || p->ADrapeau(117) || q->ADrapeau(117) || !AnaphoresDesignentMemeReferent(c, p, q, false)) continue;
      if (p->elimine && q->elimine) continue;
      if (p->ecarte) {
        if (!q->ecarte) q->Ecarte();
      } else if (q->ecarte) {
        p->Ecarte();
      }
      if (q->score < p->score)
        q->Elimine();
      else if (p->score < q->score)
        p->Elimine();
      else if (!p->elimine && !q->elimine)
        q->Elimine();
    }
}

// True when the candidate at the given rank is within ecart points of the best. With rank 3 and
// gap 2, scores 12, 11, 10 compete, since 12 - 10 = 2; 12, 11, 9 do not.
bool CandidatsEnConcurrence(Liste<Anaphore>* liste, int rang, int ecart) {
  int i = 1;
  std::int32_t meilleur = 0;
  for (Anaphore* a : *liste) {
    if (i > rang || a->EstEcartee()) return false;
    if (i == 1) {
      if (!a->accordGenre && !a->accordNombre)
        meilleur = a->score;
      else
        i = 0;
    }
    for (Anaphore* b : *liste) {
      if (i > rang) break;
      // The first turn scans the whole list here, so a single set-aside record anywhere makes the
      // answer false.
      if (b->EstEcartee()) return false;
      if (b != a && a->DonneNoMotAntecedent() == b->DonneNoMotAntecedent() &&
          a->DonneGenreAntecedent() == b->DonneGenreAntecedent() && a->antecedent->nombre == b->antecedent->nombre)
        ++rang;
    }
    if (i == rang && meilleur - a->score <= ecart) return true;
    ++i;
  }
  return false;
}

}  // namespace

// Null means that no choice could be made, which callers must keep apart from a wrong candidate.
// Duplicates are removed before the sort, so that the first two records stand for different
// referents, joined pairs aside.
Anaphore* ContexteAnalyse::ChoisitCandidat(Liste<Anaphore>* liste, int position, Maman* l, bool objet, PhraseImpl* s,
                                           bool visite, bool sansPrecedentes) {
  EcarteDoublonsCandidats(this, liste);
  liste->TriRapide([position](Anaphore* a, Anaphore* b) { return CompareCandidats(a, b, position); });
  // Three candidates too close to call: none is chosen rather than the top one.
  if (CandidatsEnConcurrence(liste, 3, 2)) return nullptr;
  Anaphore* a = liste->DonnePremier();
  if (!a || a->EstEcartee()) return nullptr;
  Anaphore* b = liste->DonneNieme(1);
  if (!b || b->EstEcartee()) return ValideCandidatUnique(a, l, objet, liste, s, sansPrecedentes, visite);
  SArbre* p = l->noeud;
  SArbre* h = Tete(l);
  if (objet) {
    SArbre* na = a->ADrapeau(68) ? nullptr : a->DonneArbreAntecedent();
    SArbre* nb = b->ADrapeau(68) ? nullptr : b->DonneArbreAntecedent();
    // In the object case, two records without a tree mean a proposition. If just one lacks a tree,
    // the other is tested, and if both have one, both must read as taking up a proposition.
    if (!na && !nb) return LieAProposition(p, true);
    if ((!na || !nb) && EstRepriseDeProposition(this, l, h, nullptr, na ? a : b)) return LieAProposition(p, false);
    if (na && nb && EstRepriseDeProposition(this, l, h, na, a) && EstRepriseDeProposition(this, l, h, nb, b))
      return LieAProposition(p, false);
  }
  if (EstIlImpersonnel(a, l, h, a->DonneArbreAntecedent()) && CandidatEnDesaccord(this, p, l, h, a)) return nullptr;
  // Nested or related candidates: the one without gender conflict first.
  bool englobeA = false, englobeB = false;
  if (a->PrecedeEtEnglobe(b, &englobeA, &englobeB) || DepartageParVerbeCommun(a, b)) {
    bool gA = false, gB = false;
    CandidatEnDesaccord(this, p, l, h, b, &gB);
    const bool dA = CandidatEnDesaccord(this, p, l, h, a, &gA);
    // Only one of them has a gender conflict, so the overall verdict on a decides the order in
    // which the pair is handed over. The englobe flags must be swapped together with the
    // candidates.
    if (gA != gB)
      return dA ? ChoisitEntreDeux(l, b, a, true, englobeB, englobeA, liste, s, sansPrecedentes)
                : ChoisitEntreDeux(l, a, b, true, englobeA, englobeB, liste, s, sansPrecedentes);
    if (!gA) return ChoisitEntreDeux(l, a, b, false, englobeA, englobeB, liste, s, sansPrecedentes);
    auto faible = [&](Anaphore* r) {
      // A singular record for a pronoun in relation 295 that may be plural needs 25 points to
      // count.
      return l->relation == 295 && r->antecedent->nombre == 1 && (p->DonneNombreLex() & 2) && r->score < 25;
    };
    // Both conflict in gender. For a pronoun of gender 3 the conflict is weak, so a remains the
    // fallback; for the others only a find in earlier sentences is accepted.
    if (p->DonneGenreLex() == 3) {
      Anaphore* r = sansPrecedentes ? nullptr : CherchePhrasesPrecedentes(l, liste, a, 0, s);
      if (!r) return a;
      return faible(r) ? a : ChoisitEntreDeux(l, r, a, true, true, false, liste, s, sansPrecedentes);
    }
    if (sansPrecedentes) return nullptr;
    Anaphore* r = CherchePhrasesPrecedentes(l, liste, a, 0, s);
    return r && !faible(r) ? r : nullptr;
  }
  if (a->score != b->score) {
    int restants = 0;
    for (Anaphore* x : *liste) restants += x->EstEcartee() ? 0 : 1;
    // Kept candidates score above 3, so the other path is for a best score of 4 among four or
    // more. There, only compatibility between the two justifies taking a.
    if (restants < 4 || a->score > 4) {
      bool pa = false, pb = false;
      // pa and pb report that the other pronouns rule out a or b. One ruled out gives the other,
      // both give null.
      if (Anaphore* r = VerifieAutresPronoms(l, a, b, &pa, &pb)) return r;
      if (pa) return pb ? nullptr : b;
      if (pb) return a;
      if (Anaphore* r = DepartageParVerbeCommun(a, b)) return r;
      SArbre* x = h ? h->DonneDependant(81) : nullptr;
      if (x && EstCateg(p, 113) && AnaphoreDesigneNoeud(this, a, x, false, l)) return b;
      return DepartageDeuxCandidats(a, b, p, h, l, visite, liste, s, sansPrecedentes);
    }
    return a->EstCompatibleAvec(this, b) || b->EstCompatibleAvec(this, a) ? a : nullptr;
  }
  // Equal scores: the tests run from the strongest evidence to the weakest, and the first that
  // separates the two decides. Agreement counts only if it holds for one alone; then joined
  // records and those across a paragraph give way.
  if (a->EstCompatibleAvec(this, b) || b->EstCompatibleAvec(this, a)) return a;
  Anaphore* r = DepartageParVerbeCommun(a, b);
  if (!r) r = a->PartageVerbeAvec(this, b, l);
  if (!r) r = b->PartageVerbeAvec(this, a, l);
  if (r) return ConfirmeCandidat(l, r, liste, 2, s, sansPrecedentes);
  const bool fa = CandidatCompatibleEnNombre(a, p, true) && CandidatCompatibleEnGenre(this, a, p, false);
  const bool fb = CandidatCompatibleEnNombre(b, p, true) && CandidatCompatibleEnGenre(this, b, p, false);
  if (fa && !fb) return ConfirmeCandidat(l, a, liste, 2, s, sansPrecedentes);
  if (fb && !fa) return ConfirmeCandidat(l, b, liste, 2, s, sansPrecedentes);
  if (a->ADrapeau(117)) return b;
  if (b->ADrapeau(117)) return a;
  if (a->changeParagraphe) return b;
  if (b->changeParagraphe) return a;
  return nullptr;
}

Anaphore* ContexteAnalyse::ValideCandidatUnique(Anaphore* a, Maman* l, bool objet, Liste<Anaphore>* liste,
                                                PhraseImpl* s, bool sansPrecedentes, bool visite) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h || !a) return nullptr;
  SArbre* na = a->DonneArbreAntecedent();
  if (objet && na && !(a->lien == 2 && a->distance == 0) && EstRepriseDeProposition(this, l, h, na, a))
    return LieAProposition(p, false);
  if (EstIlImpersonnel(a, l, h, na) && CandidatEnDesaccord(this, p, l, h, a)) return nullptr;
  if (a->score <= 1) return nullptr;
  bool pa = false;
  VerifieAutresPronoms(l, a, nullptr, &pa, nullptr);
  if (pa) return nullptr;
  bool g = false, n = false, inv = false;
  // genre is not a grammatical gender here. It tells ConfirmeCandidat how far to trust the
  // candidate: 2 is trusted, 1 is doubtful, 0 is not to be kept.
  int genre = 2;
  if (CandidatEnDesaccord(this, p, l, h, a, &g, &n, &inv)) {
    // A lone candidate that disagrees needs 13 points, or 5 when visite is set. At 12 without
    // visite, earlier sentences are searched with mode 0, so this candidate itself can't come
    // back.
    if (!inv && a->score < (visite ? 5 : 13)) {
      if (sansPrecedentes) return nullptr;
      return CherchePhrasesPrecedentes(l, liste, a, 0, s);
    }
    // A human candidate for a pronoun of gender 1 that may be plural is kept as trusted despite
    // the disagreement, and marked so.
    if (EstHumain(na) && p->DonneGenreLex() == 1 && (p->DonneNombreLex() & 2)) {
      a->humainPrefere = 1;
      genre = 2;
    } else {
      genre = inv ? 2 : 1;
    }
  }
  return ConfirmeCandidat(l, a, liste, genre, s, sansPrecedentes);
}

Anaphore* ContexteAnalyse::DepartageDeuxCandidats(Anaphore* a, Anaphore* b, SArbre* p, SArbre* h, Maman* l, bool visite,
                                                  Liste<Anaphore>* liste, PhraseImpl* s, bool sansPrecedentes) {
  // A clear lead skips the agreement tests: 5 against 2 qualifies, 5 against 3 does not.
  if (visite && a->score - b->score > 2 && b->score < 3) return ConfirmeCandidat(l, a, liste, 2, s, sansPrecedentes);
  bool gA = false, nA = false, nB = false;
  const bool dA = CandidatEnDesaccord(this, p, l, h, a, &gA, &nA);
  const bool dB = b && CandidatEnDesaccord(this, p, l, h, b, nullptr, &nB);
  // b is the default. It stands when a disagrees and b does not, unless a branch below returns
  // first.
  Anaphore* x = b;
  if (dA) {
    if (gA && a->ADrapeau(103)) return ConfirmeCandidat(l, a, liste, 2, s, sansPrecedentes);
    if ((p->DonneNombreLex() & 2) && a->antecedent->nombre == 1 && nA) {
      if (b && !dB) return ConfirmeCandidat(l, b, liste, 2, s, sansPrecedentes);
      if (EstHumain(a->DonneArbreAntecedent()) && p->DonneGenreLex() == 1) {
        a->humainPrefere = 1;
        return ConfirmeCandidat(l, a, liste, 2, s, sansPrecedentes);
      }
      // Two singular candidates for a plural pronoun may together form the antecedent; the new
      // record is returned without confirmation.
      if (b && SontCandidatsFusionnables(this, a, b, p)) return CreeAnaphoreCoordonnee(this, a, b, s);
    }
    if (dB) {
      // A number conflict with a candidate of another gender, or with a
      // feminine pronoun for a human plural, hands the choice to the other.
      auto exclu = [p](Anaphore* q, bool n) {
        return n && (!(p->DonneGenreLex() & q->DonneGenreAntecedent()) ||
                     (q->ADrapeau(103) && q->antecedent->nombre == 2 && p->DonneGenreLex() == 2));
      };
      // Both disagree, so the result is confirmed as doubtful (1). a is checked first: if both are
      // excluded, b is handed on.
      if (exclu(a, nA)) return ConfirmeCandidat(l, b, liste, 1, s, sansPrecedentes);
      if (exclu(b, nB)) return ConfirmeCandidat(l, a, liste, 1, s, sansPrecedentes);
      return ConfirmeCandidat(l, b->bonusCoordination ? b : a, liste, 1, s, sansPrecedentes);
    }
  } else if ((!a->ADrapeau(117) || dB) &&
             (b->ADrapeau(117) || a->score - b->score > 4 || !a->DonneArbreAntecedent() ||
              !a->DonneArbreAntecedent()->mot || !a->DonneArbreAntecedent()->mot->EstDrapeau8() || dB)) {
    // a agrees and wins if b disagrees. If both agree, a joined a yields to b, and a whose word
    // has EstDrapeau8 needs a joined b or a lead above 4: 9 against 5 goes to b, 10 against 5 to
    // a.
    x = a;
  }
  return ConfirmeCandidat(l, x, liste, 2, s, sansPrecedentes);
}

Anaphore* ContexteAnalyse::ConfirmeCandidat(Maman* l, Anaphore* q, Liste<Anaphore>* liste, int genre, PhraseImpl* s,
                                            bool sansPrecedentes) {
  if (!q) return nullptr;
  Anaphore* trouve = nullptr;
  if (genre == 0) {
    if (sansPrecedentes) return nullptr;
    trouve = CherchePhrasesPrecedentes(l, liste, q, 0, s);
  } else {
    // A trusted candidate is looked at again only with a score under 8 and both agreement marks
    // set. One at 7 with a mark missing is returned as it is.
    if (genre == 2 && (q->score >= 8 || !q->marque1 || !q->marque2)) return q;
    Maman* racine = DonneRacineMaman(l);
    if ((racine && racine->noeud && racine->noeud->MotATraitLexical43()) || q->ADrapeau(126)) {
      if (sansPrecedentes) return nullptr;
      // Mode 0 on purpose: the search may bring a replacement but can't return q.
      trouve = CherchePhrasesPrecedentes(l, liste, q, 0, s);
    } else {
      // The search in earlier sentences calls ChoisitCandidat with sansPrecedentes set; stopping
      // here keeps the two from calling each other without end.
      if (sansPrecedentes) return q;
      trouve = CherchePhrasesPrecedentes(l, liste, q, genre, s);
    }
  }
  if (!trouve) return nullptr;
  // The same bar of 25 points as for nested candidates, applied to whatever is returned, the
  // current candidate included.
  if (l->relation == 295 && trouve->antecedent->nombre == 1 && l->noeud->DonneNombreLex() == 2 && trouve->score < 25)
    return nullptr;
  return trouve;
}

Anaphore* ContexteAnalyse::CherchePhrasesPrecedentes(Maman* l, Liste<Anaphore>* liste, Anaphore* courant, int genre,
                                                     PhraseImpl* s) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h || !analyseur) return nullptr;
  Liste<Anaphore> avant;  // the sentence two back
  analyseur->AjouteAntecedentsPhrasesPrecedentes(1, &avant, false);
  if (avant.EstVide()) {
    // No earlier sentence to compare with: mode 2 keeps the candidate; mode 1 keeps it for
    // relation 81, or from 12 points in other relations; mode 0 gives null.
    if (genre != 1 && genre != 2) return nullptr;
    if (l->relation != 81 && genre != 2 && (genre != 1 || courant->score < 12)) return nullptr;
    return courant;
  }
  const bool objet = l->relation == 81;
  std::uint8_t marque = 0;
  const bool possessif = h->ChercheDansDependants(
      [](SArbre* n, void* m) { return TrouveDeterminantPossessif(n, static_cast<std::uint8_t*>(m)); }, &marque, false);
  Liste<Anaphore> retenus;
  for (Anaphore* q : avant) {
    // Set before the evaluation and the score, which read it. At 3 the rules for distance != 0
    // apply, but those written for distance 1 do not.
    q->distance = 3;
    q->ClassePronom(p);
    q->EvaluePronom(this, l);
  }
  for (Anaphore* q : avant) {
    if (q->etat & 0x1) continue;
    bool ecarte = false;
    // A referent set aside in the nearer sentences stays excluded here, otherwise it would return
    // through an older mention.
    for (Anaphore* r : *liste)
      if (r->ecarte && AnaphoresDesignentMemeReferent(this, r, q, false)) ecarte = true;
    if (ecarte || PersonneIncompatible(q, l) || VetosCandidat(this, q, l, possessif, marque)) continue;
    CalculeScoreCandidat(this, l, q, objet, s);
    if (q->score > 3) retenus.Ajoute(q);
  }
  // The last argument forbids another step back, so the search goes no deeper than this.
  Anaphore* q = ChoisitCandidat(&retenus, p->DonneDebut(), l, objet, s, false, true);
  // Nothing found further back: only a doubtful candidate (mode 1) with at least 25 points is
  // kept.
  if (!q) return genre != 1 || courant->score < 25 ? nullptr : courant;
  // An older candidate that agrees wins without any comparison of scores.
  if (!CandidatEnDesaccord(this, p, l, h, q)) return q;
  if (genre != 1) return nullptr;
  // Both are doubtful now. The older one needs more points than the current one and at least 25;
  // the current one needs strictly more than the older and at least 12. With 15 for the current,
  // an older 30 wins, an older 20 gives null, and an older 10 leaves the current.
  if (courant->score < q->score && q->score > 24) return q;
  return q->score >= courant->score || courant->score < 12 ? nullptr : courant;
}

