// The parser's tables of word combinations: registration, the choice of the
// imposed combinations, the chart's reactions to it, the relaxation step of
// the recovery, and the tests that words and links pass against them.
#include "analyse/combinaisons_analyseur.h"
#include "analyse/questions_mot_tete.h"

#include <cfloat>

#include "analyse/analyseur.h"
#include "analyse/contexte_analyse.h"
#include "analyse/controles_liens.h"
#include "analyse/sarbre.h"
#include "constantes/table_mots_fixes.h"
#include "cooc/ctrl_combi_fr.h"
#include "mots/mot.h"

namespace {

constexpr float kRapportDominance = 4.0f;
// RelacheCombinaisons reads this as the score limit at relaunch stage 8.
constexpr float kLimiteRelache7 = 4354.5605f;
constexpr float kRapportScores = 0.3f;

// [a, b) lies inside [c, d) without being equal to it.
bool EstPartiePropre(int a, int b, int c, int d) { return c <= a && b <= d && (a != c || b != d); }

// Strict order, highest score first. ChoisitCombinaisons walks the registrations in this order, so
// a weaker combination is judged against the stronger ones already accepted.
bool PlusFort(CombiAnalyse* a, CombiAnalyse* b) { return a->score > b->score; }

// The code of a combination's second word: bits 19 and up of its flags, and bit 11.
std::uint16_t CodeSecondMot(std::uint32_t drapeaux) {
  // The cast to 16 bits keeps flag bits 19 to 26, placed at bits 8 to 15, and bit 11 lands in bit
  // 0, where MotPermisDomine reads it. Flags 0x80800 (bits 19 and 11) give 0x101.
  return static_cast<std::uint16_t>(((drapeaux >> 19) << 8) | ((drapeaux >> 11) & 1));
}

MotCombi* TrouveEgal(const Liste<MotCombi>& l, const MotCombi& m) {
  for (MotCombi* x : l)
    if (x->Egal(m)) return x;
  return nullptr;
}

// The first allowed word at `p` dominates `c` over [debut, fin): it scores
// above 4 × c, its span is no proper part of c's and no allowed word there is
// c's word `mot` (with the same bit-11 mark for a second word).
bool MotPermisDomine(const Liste<MotCombi>& mots, const CombiAnalyse* c, int debut, int fin, std::int32_t mot,
                     int marque) {
  // Only the first entry is weighed. With c at 100 it must score above 400; exactly 400 does not
  // dominate.
  const MotCombi* premier = mots.DonnePremier();
  if (!premier || premier->score <= kRapportDominance * c->score ||
      EstPartiePropre(premier->debut, premier->fin, debut, fin))
    return false;
  // One entry for c's own word cancels the dominance. A negative `marque` is passed for a first
  // word and switches the mark comparison off.
  for (const MotCombi* m : mots)
    if (m->mot == mot && (marque < 0 || (m->code & 1) == marque)) return false;
  return true;
}

}  // namespace

TablesCombinaisons::TablesCombinaisons()
    : parPosition{std::vector<Liste<CombiAnalyse>>(kPositions), std::vector<Liste<CombiAnalyse>>(kPositions)},
      parMot(kPositions) {}

// Only positions below finUtilisee are cleared, so any insertion into these tables must raise
// finUtilisee. The lists hold raw pointers into `copies` and `motsCombi`: no combination returned
// by CreeCombinaison may be used after this call.
void TablesCombinaisons::Vide() {
  for (std::size_t p = 0; p < static_cast<std::size_t>(finUtilisee); ++p) {
    parPosition[0][p].Vide();
    parPosition[1][p].Vide();
    parMot[p].Vide();
    for (TablesImposees* t : {&persistantes, &brouillon}) {
      t->mots[p].Vide();
      t->imposees[p].Vide();
      t->premiereMarquante[p] = nullptr;
    }
  }
  enregistrements.Vide();
  acceptees.Vide();
  ecartes.clear();
  copies[0].clear();
  copies[1].clear();
  motsCombi.clear();
  finUtilisee = 0;
}

void SupprimeTablesCombinaisons::operator()(TablesCombinaisons* t) const { delete t; }

TablesCombinaisons& Analyseur::DonneTablesCombinaisons() {
  if (!tablesCombinaisons_) tablesCombinaisons_.reset(new TablesCombinaisons());
  return *tablesCombinaisons_;
}

// The tables keep the returned address, so the copy's container must not move its elements as it
// grows. Any nonzero `sorte` selects the second store.
CombiAnalyse* Analyseur::CreeCombinaison(const CombiAnalyse& source, int sorte) {
  auto& copies = DonneTablesCombinaisons().copies[sorte ? 1 : 0];
  copies.push_back(source);
  return &copies.back();
}

namespace {

// The positions [debut, fin) clipped to the tables.
int Borne(int p) { return std::max(0, std::min(p, static_cast<int>(TablesCombinaisons::kPositions))); }

}  // namespace

// Files the combination under each position of its first span: span [2, 4) goes to positions 2 and
// 3. Only sort 0 can go on to the registrations that ChoisitCombinaisons reads; the other sort can
// be found by position alone.
void Analyseur::AjouteCombinaison(CombiAnalyse* c, int sorte, bool* change) {
  TablesCombinaisons& t = DonneTablesCombinaisons();
  const int s = sorte ? 1 : 0;
  for (int p = Borne(c->debut1); p < Borne(c->fin1); ++p) t.parPosition[s][p].InsereAvantSucces(c, PlusFort);
  // The second span counts too: the choice later writes allowed words there, and both the choice
  // and Vide stop at finUtilisee.
  t.finUtilisee = std::max({t.finUtilisee, Borne(c->fin1), Borne(c->fin2)});
  // From relaunch stage 10 on, or at a score not above the threshold, the combination stays in the
  // position table without being registered. Flag 0x100 lifts the score condition but not the
  // stage condition.
  if (s != 0 || etapeRelance_ >= 10 || (c->score <= seuilCombinaisons_ && !(c->drapeaux & 0x100))) return;
  t.enregistrements.InsereAvantSucces(c, PlusFort);
  if (change) *change = true;
  combinaisonsChangeesInsertion_ = combinaisonsChangeesBoucle_ = 1;
  if (c->masques[0]) analex_->MarqueLecturesSelonCode(c->masques[0], c->positionA, c->lexieA);
  if (c->masques[1]) analex_->MarqueLecturesSelonCode(c->masques[1], c->positionB, c->lexieB);
}

// A change is reported only if the combination was registered. The imposed tables keep their
// content until the next ChoisitCombinaisons, and the per-word lists are handled apart by
// RetireCombinaisonMot.
void Analyseur::RetireCombinaison(CombiAnalyse* c, int sorte, bool* change) {
  if (!tablesCombinaisons_) return;
  TablesCombinaisons& t = *tablesCombinaisons_;
  const int s = sorte ? 1 : 0;
  for (int p = Borne(c->debut1); p < Borne(c->fin1); ++p) t.parPosition[s][p].Enleve(c);
  if (s == 0 && t.enregistrements.Enleve(c)) {
    if (change) *change = true;
    combinaisonsChangeesInsertion_ = combinaisonsChangeesBoucle_ = 1;
  }
}

// A position outside the tables is ignored, not clipped, and a combination is held once per
// position.
void Analyseur::AjouteCombinaisonMot(CombiAnalyse* c, int position) {
  if (position < 0 || position >= static_cast<int>(TablesCombinaisons::kPositions)) return;
  TablesCombinaisons& t = DonneTablesCombinaisons();
  if (!t.parMot[position].EstMembre(c)) t.parMot[position].Ajoute(c);
  t.finUtilisee = std::max(t.finUtilisee, position + 1);
}

void Analyseur::RetireCombinaisonMot(CombiAnalyse* c, int position) {
  if (!tablesCombinaisons_ || position < 0 || position >= static_cast<int>(TablesCombinaisons::kPositions)) return;
  tablesCombinaisons_->parMot[position].Enleve(c);
}

// An empty list is returned as null, so a caller needs a single test.
const Liste<CombiAnalyse>* Analyseur::DonneCombinaisonsMot(const Mot* mot) {
  if (!tablesCombinaisons_ || !mot) return nullptr;
  const int p = mot->DonneDebut();
  if (p < 0 || p >= static_cast<int>(TablesCombinaisons::kPositions)) return nullptr;
  const Liste<CombiAnalyse>& l = tablesCombinaisons_->parMot[p];
  return l.EstVide() ? nullptr : &l;
}

CombiAnalyse* Analyseur::TrouveCombinaison(const CombiAnalyse& c, int sorte) {
  if (!tablesCombinaisons_ || c.debut1 >= TablesCombinaisons::kPositions) return nullptr;
  for (CombiAnalyse* x : tablesCombinaisons_->parPosition[sorte ? 1 : 0][c.debut1])
    if (x->Egal(c)) return x;
  return nullptr;
}

// Greedy choice in three steps: accept registrations one by one into the draft tables, prune the
// draft of some 0x100 combinations, then compare it with the persistent tables and replace them.
// The link and word checks read only the persistent tables. The two flags raised by the comparison
// tell ActualiseArbres and ActualiseCandidats what to recheck, so those must run afterwards.
void Analyseur::ChoisitCombinaisons() {
  if (!tablesCombinaisons_) return;
  TablesCombinaisons& t = *tablesCombinaisons_;
  TablesImposees& b = t.brouillon;
  TablesImposees& p = t.persistantes;
  const int n = t.finUtilisee;
  for (int i = 0; i < n; ++i) {
    b.mots[i].Vide();
    b.imposees[i].Vide();
    b.premiereMarquante[i] = nullptr;
  }
  // FLT_MAX remains when no combination without flag 0x100 is accepted, and this ends the loop of
  // RelacheCombinaisons.
  scoreImposeMinimal_ = FLT_MAX;
  t.acceptees.Vide();
  for (CombiAnalyse* c : t.enregistrements) {
    // Flag 0x100 exempts a combination from the threshold and from the dominance tests, but not
    // from the tests on already imposed combinations, marks and relations below.
    const bool toujours = c->drapeaux & 0x100;
    if (c->score <= seuilCombinaisons_ && !toujours) continue;
    const int d1 = Borne(c->debut1), f1 = Borne(c->fin1), d2 = Borne(c->debut2), f2 = Borne(c->fin2);
    bool rejete = false;
    for (int i = d1; i < f1 && !rejete && !toujours; ++i) {
      rejete = MotPermisDomine(b.mots[i], c, c->debut1, c->fin1, c->mot1, -1);
      // The list is filled in order of acceptance, so its first entry is the earliest accepted
      // combination at this position.
      const CombiAnalyse* d = b.imposees[i].DonnePremier();
      if (d && d->score > kRapportDominance * c->score && !EstPartiePropre(d->debut2, d->fin2, c->debut1, c->fin1))
        rejete = true;
    }
    for (int j = d2; j < f2 && !rejete; ++j) {
      if (!toujours) rejete = MotPermisDomine(b.mots[j], c, c->debut2, c->fin2, c->mot2, (c->drapeaux >> 11) & 1);
      const Liste<CombiAnalyse>& l = b.imposees[j];
      // If combinations are already imposed here, at least one must admit c: its second span lies
      // clear of c's first span, or it is the same word pair reversed with the same base score.
      // With c's first span at [2, 3), a second span at [5, 6) admits it and one at [2, 3) does
      // not, unless reversed. An entry flagged 0x20000 met in the walk rejects c whatever the
      // others say.
      if (!rejete && !l.EstVide()) {
        bool admis = false;
        for (const CombiAnalyse* x : l) {
          if (x->drapeaux & 0x20000) {
            rejete = true;
            break;
          }
          admis = admis || x->fin2 <= c->debut1 || x->debut2 >= c->fin1 ||
                  (x->scoreBase == c->scoreBase && x->mot1 == c->mot2 && x->mot2 == c->mot1);
        }
        rejete = rejete || !admis;
      }
      const CombiAnalyse* m = b.premiereMarquante[j];
      if (!rejete && m && !EstPartiePropre(m->debut2, m->fin2, c->debut2, c->fin2)) {
        if (c->score < kScoreCombiMoitie) {
          rejete = true;
        } else {
          // A strong enough c is still rejected if another combination from its first position
          // leads to the marked span m, keeps at least 0.3 of its base score, and has a high
          // enough combined score e × m / c. With e at 300, m at 200 and c at 100 this is 600,
          // compared with kScoreCombiForte.
          for (const CombiAnalyse* e : t.parPosition[0][d1]) {
            if (e != c && e->score > seuilCombinaisons_ && e->debut2 == m->debut2 && e->fin2 == m->fin2 &&
                e->scoreBase > 0 && e->score / e->scoreBase >= kRapportScores &&
                e->score * m->score / c->score >= kScoreCombiForte) {
              rejete = true;
              break;
            }
          }
        }
      }
    }
    // With flag 0x1000, c gives way to a lower-scored combination that starts from c's second span
    // and leads back to exactly its first span.
    if (!rejete && (c->drapeaux & 0x1000) && d2 < static_cast<int>(TablesCombinaisons::kPositions)) {
      for (const CombiAnalyse* x : t.parPosition[0][d2])
        if (x->debut2 == c->debut1 && x->fin2 == c->fin1 && x->score < c->score) rejete = true;
    }
    if (!rejete && (c->drapeaux & 0x2000) && d2 < static_cast<int>(TablesCombinaisons::kPositions)) {
      // This reads the persistent table, which still holds the previous choice, because it is
      // replaced only at the end.
      const CombiAnalyse* m = p.premiereMarquante[d2];
      if (m && !EstPartiePropre(m->debut2, m->fin2, c->debut2, c->fin2)) rejete = true;
    }
    if (!rejete && EstRelationSujetOuCOD(c->relation)) {
      // For one subject or object relation, the same positionA may not have its positionB on both
      // sides. With A at 5 and an accepted B at 3, a new B at 8 is rejected, while one at 4 passes
      // this test.
      for (const CombiAnalyse* a : t.acceptees)
        if (a->relation == c->relation && a->positionA == c->positionA &&
            ((a->positionB < c->positionA && c->positionB > c->positionA) ||
             (a->positionB > c->positionA && c->positionB < c->positionA)))
          rejete = true;
    }
    if (rejete) continue;
    if (!toujours) scoreImposeMinimal_ = std::min(scoreImposeMinimal_, c->score);
    t.acceptees.Ajoute(c);
    for (int i = d1; i < f1; ++i) {
      b.imposees[i].Ajoute(c);
      // The first mark stays, so a later accepted combination never displaces it.
      if ((c->drapeaux & 0x1) && !b.premiereMarquante[i]) b.premiereMarquante[i] = c;
    }
    auto impose = [&](std::int32_t mot, std::uint16_t code, int debut, int fin) {
      if (debut >= fin) return;
      const MotCombi* premier = b.mots[debut].DonnePremier();
      // A combination below kScoreCombiForte cannot restrict a position by itself; it can only add
      // its word where words are already allowed and the first scores at most 4 times as much.
      // Against a first entry at 300, a score of 80 passes (limit 320) and 70 does not (limit
      // 280).
      if (c->score < kScoreCombiForte && !(premier && premier->score <= kRapportDominance * c->score)) return;
      const MotCombi cherche(mot, code, static_cast<std::uint16_t>(debut), static_cast<std::uint16_t>(fin), c->score,
                             &c->drapeaux);
      MotCombi* m = nullptr;
      // An equal entry from the previous choice is reused, so repeated choices do not store it
      // again.
      for (int i = debut; i < fin && !m; ++i) m = TrouveEgal(p.mots[i], cherche);
      if (!m) {
        t.motsCombi.push_back(cherche);
        m = &t.motsCombi.back();
      }
      for (int i = debut; i < fin; ++i)
        if (!TrouveEgal(b.mots[i], *m)) b.mots[i].Ajoute(m);
    };
    // The first word's code is 0, so it never carries the bit-11 mark.
    impose(c->mot1, 0, d1, f1);
    impose(c->mot2, CodeSecondMot(c->drapeaux), d2, f2);
  }
  // A position keeps its combinations flagged 0x100 only between the second
  // spans of its other combinations.
  for (int i = 0; i < n; ++i) {
    Liste<CombiAnalyse>& l = b.imposees[i];
    if (l.EstVide()) continue;
    // `avant` is the nearest second-span start before i and `apres` the nearest at or after i,
    // among entries without flag 0x100. For i = 5 with starts 3 and 8, flagged entries starting at
    // 4 or 7 stay, and those at 2 or 8 go.
    int avant = -1, apres = INT32_MAX;
    for (const CombiAnalyse* x : l) {
      if (x->drapeaux & 0x100) continue;
      if (x->debut2 < i) avant = std::max(avant, static_cast<int>(x->debut2));
      if (x->debut2 >= i) apres = std::min(apres, static_cast<int>(x->debut2));
    }
    // Flagged combinations cannot hold a position alone.
    if (avant < 0 && apres == INT32_MAX) {
      l.Vide();
      continue;
    }
    for (int k = 0; k < l.DonneNombre();) {
      const CombiAnalyse* x = l.DonneNieme(k);
      const bool garde = !(x->drapeaux & 0x100) || (x->debut2 < i && avant >= 0 && avant < x->debut2) ||
                         (x->debut2 >= i && apres != INT32_MAX && x->debut2 < apres);
      if (garde)
        ++k;
      else
        l.EnleveNieme(k);
    }
  }
  // The persistent tables take the new content; what disappears relaxes,
  // what appears tightens.
  auto compare = [this](auto& ancienne, auto& nouvelle, auto egal) {
    if (ancienne.EstVide() && nouvelle.EstVide()) return;
    if (ancienne.EstVide()) {
      combinaisonsResserrees_ = 1;
    } else if (nouvelle.EstVide()) {
      combinaisonsRelachees_ = 1;
    } else {
      // Between two filled lists the direction turns round: the lists name what is allowed, so
      // losing an entry tightens and gaining one relaxes. Only the passage from or to an empty
      // list, which restricts nothing, works the opposite way. Both flags can be raised by the
      // same comparison.
      for (auto* x : ancienne)
        if (!nouvelle.TrouveTest([&](auto* y) { return egal(x, y); })) combinaisonsResserrees_ = 1;
      for (auto* y : nouvelle)
        if (!ancienne.TrouveTest([&](auto* x) { return egal(x, y); })) combinaisonsRelachees_ = 1;
    }
    ancienne.Vide();
    for (auto* y : nouvelle) ancienne.Ajoute(y);
  };
  for (int i = 0; i < n; ++i) {
    compare(p.mots[i], b.mots[i], [](const MotCombi* x, const MotCombi* y) { return x->Egal(*y); });
    compare(p.imposees[i], b.imposees[i], [](const CombiAnalyse* x, const CombiAnalyse* y) { return x == y; });
    CombiAnalyse*& ancienne = p.premiereMarquante[i];
    CombiAnalyse* nouvelle = b.premiereMarquante[i];
    // Replacing one mark by another both tightens and relaxes, so both flags are raised.
    if (ancienne != nouvelle) {
      if (nouvelle) combinaisonsResserrees_ = 1;
      if (ancienne) combinaisonsRelachees_ = 1;
      ancienne = nouvelle;
    }
  }
}

// The word must pass at each position it covers. An empty list allows everything, and a matching
// word number is enough whatever the entry's span. Otherwise each entry must either lie strictly
// inside the word, as [3, 4) in [3, 5), or be waived by one of the exceptions.
bool Analyseur::MotCompatibleAvecCombinaisons(Mot* mot) {
  if (!tablesCombinaisons_ || !mot) return true;
  const TablesImposees& p = tablesCombinaisons_->persistantes;
  const int debut = mot->DonneDebut(), fin = mot->DonneFin();
  for (int i = Borne(debut); i < Borne(fin); ++i) {
    const Liste<MotCombi>& permis = p.mots[i];
    if (permis.EstVide() || permis.TrouveTest([mot](MotCombi* m) { return m->mot == mot->DonneNoMot(); })) continue;
    for (const MotCombi* m : permis) {
      if (EstPartiePropre(m->debut, m->fin, debut, fin)) continue;
      if ((m->DonneDrapeaux() & 0x4002) && PermetMotMalgreMotCombi(m, mot)) continue;
      if (mot->EstOrigine10Ou11()) continue;
      return false;
    }
  }
  return true;
}

// Tests the dependant's head word against the marks on its positions. A mark whose second span is
// strictly inside that word does not bind it, and a null dependant passes.
bool Analyseur::LienCompatibleAvecMarques(std::uint16_t relation, SArbre* tete, SArbre* dependant) {
  if (!tablesCombinaisons_ || !dependant) return true;
  const TablesImposees& p = tablesCombinaisons_->persistantes;
  const int debut = dependant->DonneDebutMot(), fin = dependant->DonneFinMot();
  for (int i = Borne(debut); i < Borne(fin); ++i) {
    const CombiAnalyse* m = p.premiereMarquante[i];
    if (m && !EstPartiePropre(m->debut2, m->fin2, debut, fin) &&
        !PermetLienSurTeteDeCombi(m, relation, dependant, tete))
      return false;
  }
  return true;
}

namespace {

struct DonneeMotCombi {
  const CombiAnalyse* c;
};

// A dependant whose head word is the combination's first word over its span.
bool EstPremierMotDeCombi(SArbre* a, void* d) {
  // The spans only need to overlap; they do not have to be equal.
  const CombiAnalyse* c = static_cast<DonneeMotCombi*>(d)->c;
  return a->mot && a->DonneNoMotTete() == c->mot1 && a->DonneDebutMot() < c->fin1 && a->DonneFinMot() > c->debut1;
}

}  // namespace

// Looks for a strong imposed combination whose second span overlaps the head word and that the
// link would leave unsatisfied. Each such position must find its own reason to let the link
// through; the first one without a reason refuses it.
bool Analyseur::LienCompatibleAvecImposees(SArbre* tete, SArbre* dependant, std::uint16_t relation) {
  if (!tablesCombinaisons_) return true;
  if (!tete) tete = dependant;  // the root check: the node alone
  if (!tete) return true;
  const TablesImposees& p = tablesCombinaisons_->persistantes;
  const int d = tete->DonneDebutMot(), e = tete->DonneFinMot();
  // A mark over the head word that is not strictly inside it accepts the link here, before the
  // imposed lists are looked at.
  for (int i = Borne(d); i < Borne(e); ++i) {
    const CombiAnalyse* m = p.premiereMarquante[i];
    if (m && !EstPartiePropre(m->debut2, m->fin2, d, e)) return true;
  }
  for (int j = Borne(debut_); j < std::min(Borne(fin_), tablesCombinaisons_->finUtilisee); ++j) {
    const Liste<CombiAnalyse>& l = p.imposees[j];
    if (l.EstVide() || DonneArbresCommencantA(j).EstVide()) continue;
    const CombiAnalyse* s = l.DonnePremier();
    // The first entry decides whether the position matters: it must reach the head word, be
    // strong, and not have its first span strictly inside that word.
    if (s->fin2 <= d || s->debut2 >= e || s->score < kScoreCombiForte || EstPartiePropre(s->debut1, s->fin1, d, e))
      continue;
    // A dependant with trait 37 that fits between the head and the first word is excused. With the
    // head at [2, 3) and the first word at [6, 7), a dependant over [3, 6) qualifies.
    if (dependant && dependant->ATraitSyntaxique(37) &&
        ((dependant->DonneDebut() >= e && dependant->DonneFin() <= s->debut1) ||
         (dependant->DonneFin() <= d && dependant->DonneDebut() >= s->fin1)))
      continue;
    bool parTest = (s->drapeaux & 0x8A240) && PermetLienMalgreCombiForte(s, tete, dependant, relation);
    bool partage = s->drapeaux & 0x1002;
    bool leve = false;
    // The first entry has set the starting values, so the walk begins at 1. An entry whose second
    // span is not exactly the head word lifts the constraint for this position, and `partage`
    // survives only if each entry has a bit of 0x1002.
    for (int k = 1; k < l.DonneNombre() && !leve; ++k) {
      const CombiAnalyse* x = l.DonneNieme(k);
      if (x->debut2 != d || x->fin2 != e || EstPartiePropre(x->debut1, x->fin1, d, e)) {
        leve = true;
      } else if (partage && !(x->drapeaux & 0x1002)) {
        partage = false;
      } else if (parTest) {
        parTest = (x->drapeaux & 0x8A240) && PermetLienMalgreCombiForte(x, tete, dependant, relation);
      }
    }
    if (leve || partage || parTest) continue;
    // Last resort: the head already has the first word of one of these combinations as a
    // dependant.
    for (const CombiAnalyse* x : l) {
      DonneeMotCombi donnee{x};
      if (tete->ADependantAvecDonnee(EstPremierMotDeCombi, &donnee, true)) {
        leve = true;
        break;
      }
    }
    if (!leve) return false;
  }
  return true;
}

// Refuses a link when an imposed combination over [debut, fin) stands against it. Entries flagged
// 0x100 never block, nor do those strictly inside the span.
bool Analyseur::CombinaisonNonDominee(int debut, int fin, const CombiAnalyse* c, SArbre* tete, SArbre* dependant,
                                      std::uint16_t relation, const std::uint32_t* indicateurs) {
  if (!tablesCombinaisons_) return true;
  if (indicateurs && (*indicateurs & 0x2)) return true;
  if (tete && dependant) {
    bool fige = false, interne = false, marque20 = false, option = false;
    SArbre* objet = dependant->DonneDependantDroiteEtQuatreIndicateurs(81, &fige, &interne, &marque20, &option);
    // The link passes at once if the dependant's relation-81 object on its right ends exactly
    // where the head begins and the `option` indicator is set.
    if (objet && option && objet->DonneFinMot() == tete->DonneDebut()) return true;
  }
  const TablesImposees& p = tablesCombinaisons_->persistantes;
  for (int i = Borne(debut); i < Borne(fin); ++i) {
    const Liste<CombiAnalyse>& l = p.imposees[i];
    // If c itself is imposed at this position, its neighbours in the list are not examined. A null
    // c gets no such exemption.
    if (l.EstVide() || (c && l.EstMembre(c))) continue;
    for (const CombiAnalyse* x : l) {
      if (EstPartiePropre(x->debut2, x->fin2, debut, fin) || (x->drapeaux & 0x100)) continue;
      if ((x->drapeaux & 0xCF000) && PermetLienMalgreCombiRetenue(x, c, dependant, tete, relation)) continue;
      return false;
    }
  }
  return true;
}

// Moves trees between the chart and the set-aside list by checking them again. Trees removed in
// this call wait in the local `ecartes` until both passes are over, so the second pass does not
// recheck them.
void Analyseur::ActualiseArbres(bool* change) {
  if (!combinaisonsResserrees_ && !combinaisonsRelachees_) return;
  ContexteAnalyse* c = contexte_analyse_.get();
  std::vector<SArbre*>& ecartes = DonneTablesCombinaisons().ecartes;
  ecartes.clear();
  if (combinaisonsResserrees_) {
    for (int q = Borne(debut_); q < Borne(fin_); ++q) {
      DonneArbresCommencantA(q);  // merges the trees waiting there
      const auto p = static_cast<std::size_t>(q);
      Liste<SArbre>* l = commencantA_[p].get();
      // The index advances only when the tree stays, since a removal brings the next one to the
      // same place.
      for (int i = 0; l && i < l->DonneNombre();) {
        SArbre* a = l->DonneNieme(i);
        if (a->VerifieArbre(c)) {
          ++i;
          continue;
        }
        l->EnleveNieme(i);
        // The taken trees are the first nbPrisA_ entries of the list, so removing one of them must
        // lower the count: with 3 taken, removing index 1 leaves 2. The tree must also leave the
        // list of taken trees by end position.
        if (i < nbPrisA_[p]) --nbPrisA_[p];
        if (Liste<SArbre>* f = prisFinissantA_[static_cast<std::size_t>(a->DonneFin())].get()) f->Enleve(a);
        a->MetsTraitSyntaxique(34, true);
        ecartes.push_back(a);
      }
    }
  }
  if (combinaisonsRelachees_) {
    for (int i = 0; i < arbresEcartes_.DonneNombre();) {
      SArbre* a = arbresEcartes_.DonneNieme(i);
      if (!a->VerifieArbre(c)) {
        ++i;
        continue;
      }
      arbresEcartes_.EnleveNieme(i);
      // A restored tree that covers the whole range is recorded as an analysis; a smaller one goes
      // back to the chart.
      if (a->DonneDebut() <= debut_ && a->DonneFin() >= fin_)
        EnregistreAnalyse(a, true);
      else
        AjouteArbreADebut(a, DonneNbPrisA(a->DonneDebut()));
      if (change) *change = true;
    }
  }
  for (SArbre* a : ecartes) {
    arbresEcartes_.Ajoute(a);
    indexEcartes_.Ajoute(a);
  }
  if (!fileInterne_.empty()) {
    std::erase_if(fileInterne_, [&](const RattachementInterne& r) {
      return std::find(ecartes.begin(), ecartes.end(), r.interne) == ecartes.end();
    });
  }
}

void Analyseur::ActualiseCandidats(bool* change) {
  if (!combinaisonsResserrees_ && !combinaisonsRelachees_) return;
  ContexteAnalyse* c = contexte_analyse_.get();
  for (AnalyseCandidate* a : candidats_) {
    if (!a->complet) continue;
    if (combinaisonsResserrees_ && !a->suspendu && !a->arbre->VerifieArbre(c)) {
      // The candidate is suspended, not deleted, so that a later relaxation can bring it back.
      // Only a return counts as a change.
      a->suspendu = 1;
    } else if (combinaisonsRelachees_ && a->suspendu && a->arbre->VerifieArbre(c)) {
      a->suspendu = 0;
      if (change) *change = true;
    }
  }
  CalculeSeuilAcceptation();
}

bool Analyseur::RelacheCombinaisons() {
  if (!tablesCombinaisons_) return false;
  const float limite = etapeRelance_ == 5 ? kScoreCombiMoitie : etapeRelance_ == 8 ? kLimiteRelache7 : FLT_MAX;
  bool change = false;
  // Each pass raises the threshold to the weakest imposed score, and since the choice skips scores
  // not above it, the minimum rises every time. With 10, 40 and 90 imposed, the threshold becomes
  // 10, then 40, until a tree or candidate comes back or the limit is reached.
  while (limite > scoreImposeMinimal_ && !change) {
    seuilCombinaisons_ = scoreImposeMinimal_;
    // Cleared so that the two updates react to this choice alone.
    combinaisonsResserrees_ = combinaisonsRelachees_ = 0;
    ChoisitCombinaisons();
    ActualiseArbres(&change);
    ActualiseCandidats(&change);
  }
  if (change) CalculeSeuilAcceptation();
  return change;
}

// ---- The free forms the node's link checks call -----------------------------------------------

bool CombinaisonNonDominee(ContexteAnalyse* c, int debut, int fin, SArbre* tete, SArbre* dependant,
                           std::uint16_t relation, std::uint32_t indicateurs) {
  // A context without a parser has no tables, so the link passes. The null combination means no
  // position is exempted for containing it.
  return !c->analyseur ||
         c->analyseur->CombinaisonNonDominee(debut, fin, nullptr, tete, dependant, relation, &indicateurs);
}

bool LienCompatibleAvecImposees(ContexteAnalyse* c, SArbre* tete, SArbre* dependant, std::uint16_t relation) {
  return !c->analyseur || c->analyseur->LienCompatibleAvecImposees(tete, dependant, relation);
}

bool VerifieOrdreLien(ContexteAnalyse* c, std::uint16_t relation, SArbre* tete, SArbre* dependant) {
  // The callee takes the dependant before the head, the reverse of this function's own order.
  return VerifieCombisRetenuesDuLien(c, relation, dependant, tete);
}
