// Searches of a node that reach beyond its own links: the nearest related
// node of the whole tree, the dependant after the conjugated verb, the
// readings around the node in the text, and the link walks that report the
// links they find.
#include <climits>

#include "analyse/controles.h"
#include "analyse/coordonnant.h"
#include "analyse/sarbre.h"
#include "analyse/parcours_arbre.h"
#include "analyse/validation_erreurs.h"
#include "analyse/evaluation.h"
#include "verifications/prismes/ecrivains_prismes.h"
#include "kdt/exceptions.h"
#include "mots/mot.h"
#include "mots/relais_analex.h"
#include "verbule/phrase.h"

namespace {

// Category 520 is exempt: a node of that category is not held back even when it has trait 53. The
// searches that look forward from the node's end give up when this holds.
bool EstSousTrait53(SArbre* n) { return n->ATraitSyntaxique(53) && n->DonneCategorie() != 520; }

// Null when the node has no word, so callers test the result before touching any reading.
const RelaisAnalex* AnalexDe(const SArbre* n) { return n->mot ? n->mot->DonneAnalex() : nullptr; }

// The nearest node passing the predicate, in one direction from a reference
// position. `strict` passes over a node right at the reference.
struct RecherchePlusProche {
  bool (*predicat)(SArbre*, Maman*);
  Maman* relation;
  std::uint8_t apres;  // 1: after the reference, 0: before
  std::int32_t reference;
  SArbre* meilleur = nullptr;
  // INT_MAX lets the first candidate at any distance be accepted.
  std::int32_t distance = INT_MAX;
  bool strict = false;
  // Set on an exact hit. Later calls then return at once, so no other node can replace it.
  bool fini = false;
};

// Always false, so that EstOuContient walks the whole tree; the record keeps the result.
bool EstPlusProcheLie(SArbre* n, void* d) {
  // An exact hit is the exception to the rule above: it sets `fini` and returns true. The
  // predicate gets the starting node's relation record for every candidate, not the candidate's
  // own.
  auto* r = static_cast<RecherchePlusProche*>(d);
  if (r->fini || !n->mot || !r->predicat(n, r->relation)) return false;
  const std::int32_t debut = n->mot->DonneDebut();
  const std::int32_t fin = n->mot->DonneFin();
  if (r->apres) {
    if (debut == r->reference) {
      if (!r->strict) r->meilleur = n, r->fini = true;
      return r->fini;
    }
    // Ties keep the node visited first, since the comparison is strict. With reference 5, words
    // starting at 9 then 7 leave distance 4, then 2; another one at 7 changes nothing.
    const std::int32_t d2 = debut - r->reference;
    if (d2 > 0 && d2 < r->distance) r->meilleur = n, r->distance = d2;
  } else {
    if (fin == r->reference) {
      if (!r->strict) r->meilleur = n, r->fini = true;
      return r->fini;
    }
    const std::int32_t d2 = r->reference - debut;
    if (d2 > 0 && d2 < r->distance) r->meilleur = n, r->distance = r->reference - fin;
  }
  return false;
}

SArbre* ChercheLePlusProche(SArbre* n, bool (*p)(SArbre*, Maman*), Maman* m, bool incise, bool apres) {
  if (!n->mot || !p) return nullptr;
  // With a relation record the search covers the whole tree from the root of the chain; without
  // one, or when the root has no node, it covers only the tree under `n`.
  Maman* racine = m ? m->DonneRacine() : nullptr;
  SArbre* arbre = racine && racine->noeud ? racine->noeud : n;
  // The reference is the start of the node's word in both directions. Looking back, a word that
  // ends there is adjacent and wins at once; looking forward, a word that starts there does, which
  // includes the node itself if it passes the predicate.
  RecherchePlusProche r{p, m, static_cast<std::uint8_t>(apres), n->mot->DonneDebut()};
  arbre->EstOuContient(EstPlusProcheLie, &r, incise);
  return r.meilleur;
}

}  // namespace

SArbre* SArbre::TrouveNoeudLieSuivant(bool (*p)(SArbre*, Maman*), Maman* m, bool incise) {
  return ChercheLePlusProche(this, p, m, incise, true);
}

SArbre* SArbre::TrouveDependantLie(bool (*p)(SArbre*, Maman*), Maman* m, bool incise) {
  return ChercheLePlusProche(this, p, m, incise, false);
}

// ---- Dependants ------------------------------------------------------------------------------------

bool SArbre::ChercheAvantDependantDroite(SArbre* d, PredicatArbreRelation filtre, PredicatArbreDonnee p,
                                         void* donnee, bool gaucheDabord, bool incise) {
  if (!d) return false;
  if (gaucheDabord && d->ADescendantGaucheAvecDonnee(p, donnee, incise)) return true;
  SArbre* porteur = DonneNoeudPorteur();
  // Walks back from the last link to the one holding `d`, staying among the right-hand links. If
  // `d` is not one of them, the next loop has nothing to visit and the result is false.
  int i = porteur->nbLiens - 1;
  while (i >= 0 && (porteur->liens[i].indicateurs & kLienADroite) && porteur->liens[i].dependant != d) --i;
  // Starts at `d` itself and moves toward the node. With links a (left), b, c, e (right) and `d` =
  // c, it tests c then b, and stops at a. The right-hand links must therefore sit together at the
  // end of the array.
  for (; i >= 0 && (porteur->liens[i].indicateurs & kLienADroite); --i) {
    const LienArbre& l = porteur->liens[i];
    if (incise && EstRelationIncidente(l.relation)) continue;
    // A link refused by the filter is only passed over; the links nearer to the node are still
    // tried.
    if (filtre && !filtre(l.dependant, l.relation)) continue;
    if (l.dependant->TesteSoiOuDescendantAvecDonnee(p, donnee, incise)) return true;
  }
  return false;
}

SArbre* SArbre::DonneDependantApresVerbeEtIndicateurs(std::uint16_t relation, bool* fige, bool* interne) {
  // Both outputs are cleared before the first exit, so a null result leaves them false, and either
  // pointer may be null.
  if (fige) *fige = false;
  if (interne) *interne = false;
  if (EstSousTrait53(this)) return nullptr;
  SArbre* verbe = DonneNoeudVerbeConjugue(this);
  if (!verbe || !verbe->mot) return nullptr;
  const int finVerbe = verbe->mot->DonneFin();
  SArbre* porteur = DonneNoeudPorteur();
  // Relies on links being in text order: the scan stops at the first dependant that begins before
  // the verb ends. With the verb ending at 4 and dependants starting at 1, 4 and 6, it looks at 6
  // and 4 only. If two carry the relation, the later one is returned.
  for (int i = porteur->nbLiens - 1; i >= 0 && porteur->liens[i].dependant->DonneDebut() >= finVerbe; --i) {
    const LienArbre& l = porteur->liens[i];
    if (l.relation != relation) continue;
    if (fige) *fige = l.indicateurs & kLienFige;
    if (interne) *interne = l.indicateurs & kLienInterne;
    return l.dependant;
  }
  return nullptr;
}

SArbre* SArbre::TrouvePremierDependantSelon(PredicatArbre p) {
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i)
    if (porteur->liens[i].dependant->TesteNoeud(p)) return porteur->liens[i].dependant;
  return nullptr;
}

// ---- Readings around the node ----------------------------------------------------------------------

Mot* SArbre::TrouveMotSuivantAvec(bool (*p)(Mot*, Mot*), Mot* reference) {
  const RelaisAnalex* a = AnalexDe(this);
  if (!a || !p || EstSousTrait53(this)) return nullptr;
  // Only readings at the node's end position are considered. The lambda adapts the two-argument
  // predicate by binding `reference`.
  return a->TrouveMotAPosition(DonneFin(), [p, reference](Mot* m) { return p(m, reference); }, false, false);
}

Mot* SArbre::TrouveMotSuivantPourContexte(ContexteAnalyse* c, bool (*p)(ContexteAnalyse*, Mot*)) {
  const RelaisAnalex* a = AnalexDe(this);
  if (!a || !p || EstSousTrait53(this)) return nullptr;
  return a->TrouveMotAPosition(DonneFin(), [c, p](Mot* m) { return p(c, m); }, false, false);
}

Mot* SArbre::TrouveMotPrecedentAvec(bool (*p)(Mot*, SArbre*), SArbre* autre) {
  const RelaisAnalex* a = AnalexDe(this);
  if (!a || !p) return nullptr;
  // Looks at readings that end where the node starts. Unlike the forward searches, this one is not
  // stopped by trait 53.
  return a->TrouveMotFinissantAPosition(DonneDebut(), [p, autre](Mot* m) { return p(m, autre); }, false, true);
}

Mot* SArbre::TrouveMotSuivantDebutant(bool (*p)(Mot*), bool exclureDouteux, int n) {
  const RelaisAnalex* a = AnalexDe(this);
  if (!a || !p || EstSousTrait53(this)) return nullptr;
  PhraseImpl* phrase = a->DonnePhrase();
  const Segment* segment = a->DonneSegment();
  // The scan ends with the segment, or with the sentence when there is no segment. With neither,
  // the limit equals the start and the loop does not run.
  const int fin = segment ? segment->DonneFin() : phrase ? phrase->NbJetons() : DonneFin();
  // The product is truncated: n = 3 gives 4, n = 5 gives 7, n = 1 gives 1. Zero or a negative n
  // means no limit.
  const int budget = n > 0 ? static_cast<int>(static_cast<float>(n) * 1.5f) : 0;
  int compte = 0;
  for (int j = DonneFin(); j < fin; ++j) {
    if (Mot* m = a->TrouveMotAPosition(j, p, exclureDouteux, true)) return m;
    // Only positions where some reading starts use up the budget, and a position is searched
    // before it is counted. With n = 3, the search gives up after four such positions without a
    // match.
    if (budget > 0 && !a->LecturesParDebut(j).empty() && ++compte >= budget) return nullptr;
  }
  return nullptr;
}

Mot* SArbre::TrouveMotPrecedentSelonDonnees(void* donnee, void* objet, bool (*p)(Mot*, void*, void*)) {
  const RelaisAnalex* a = AnalexDe(this);
  if (!a || !p) return nullptr;
  return a->TrouveMotFinissantAPosition(
      DonneDebut(), [p, donnee, objet](Mot* m) { return p(m, donnee, objet); }, false, true);
}

Mot* SArbre::TrouveMotAvantSonMot(bool (*p)(Mot*), bool exclureDouteux) {
  if (!mot || !p) return nullptr;
  return mot->ChercheMotAGauche([p](Mot* m) { return p(m); }, exclureDouteux, 0);
}

namespace {

Mot* TrouveDansLectures(const ListeMots& lectures, bool (*p)(Mot*), bool exclureDouteux) {
  // The first match in list order wins. The predicate runs last, so it is never called on an
  // eliminated reading, nor on a doubtful one when those are excluded.
  for (Mot* m : lectures)
    if (m->EstNonElimine() && !(exclureDouteux && m->EstDouteux()) && p(m)) return m;
  return nullptr;
}

void VerifiePositionLecture(const RelaisAnalex* a, int position) {
  PhraseImpl* phrase = a->DonnePhrase();
  // Without a phrase the count is 0, so position 0 alone is accepted.
  const int nb = phrase ? phrase->NbJetons() : 0;
  // A position equal to the token count is valid, because positions are boundaries between tokens:
  // a reading that covers the last token ends there.
  if (position < 0 || position > nb)
    kdt::exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(position), static_cast<std::size_t>(nb));
}

}  // namespace

Mot* SArbre::TrouveLectureDebutantA(int position, bool (*p)(Mot*), bool exclureDouteux) {
  const RelaisAnalex* a = AnalexDe(this);
  // This exit precedes the position check, so a node without a word, or a null predicate, gives
  // null even for an out-of-range position.
  if (!a || !p) return nullptr;
  VerifiePositionLecture(a, position);
  return TrouveDansLectures(a->LecturesParDebut(position), p, exclureDouteux);
}

Mot* SArbre::TrouveLectureFinissantA(int position, bool (*p)(Mot*), bool exclureDouteux) {
  const RelaisAnalex* a = AnalexDe(this);
  if (!a || !p) return nullptr;
  VerifiePositionLecture(a, position);
  return TrouveDansLectures(a->LecturesParFin(position), p, exclureDouteux);
}

// ---- Link walks ------------------------------------------------------------------------------------

namespace {

std::uint32_t CodeIndicateurs(std::uint32_t indicateurs) {
  // Moves the upper 16 bits down to start at bit 8 and keeps bit 0 for the internal flag; the rest
  // of the lower half is dropped. An upper half of 0x0003 on an internal link gives 0x301.
  return ((indicateurs >> 16) << 8) | ((indicateurs & kLienInterne) ? 1u : 0u);
}

}  // namespace

bool SArbre::TrouveLienSelon(void* donnee, PredicatArbreRelation p, RapportLien rapport, std::int32_t valeur) {
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    if (!p(l.dependant, l.relation)) continue;
    // The record has no mother and lives on the stack, so `rapport` must not keep its address.
    // With a null `rapport` the method is a plain test.
    Maman lien{nullptr, l.dependant, l.relation, l.indicateurs, 0};
    if (rapport) rapport(donnee, &lien, valeur, 0, CodeIndicateurs(l.indicateurs));
    return true;
  }
  return false;
}

bool SArbre::TrouveLienInterneSelon(void* donnee, PredicatArbreRelation p, RapportLien rapport, std::int32_t valeur,
                                    Maman* m) {
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    Maman lien{m, l.dependant, l.relation, l.indicateurs, 0};
    if (!(l.indicateurs & kLienInterne)) {
      // Links that are not internal are never tested, only descended through. The record passed
      // down chains to `m`, so the reported link can be followed back up to the starting record.
      if (l.dependant->TrouveLienInterneSelon(donnee, p, rapport, valeur, &lien)) return true;
      continue;
    }
    // An internal link that fails the predicate is not entered; the walk goes on to the next link.
    if (!p(l.dependant, l.relation)) continue;
    if (rapport) rapport(donnee, &lien, valeur, 0, CodeIndicateurs(l.indicateurs));
    return true;
  }
  return false;
}

namespace {

// Declared ahead because the walks below call it for each dependant, while it calls them back
// according to the node's kind.
template <class F>
void* CheminVers(SArbre* n, SArbre* cible, Maman* m, F& f);

// The plain walk: the record of every link in link order.
template <class F>
void* CheminSimpleVers(SArbre* n, SArbre* cible, Maman* m, F& f) {
  // The callback decides whether the search ends: a non-null result travels up through every
  // level, while null lets the walk go on with the remaining links. The target's own links are not
  // walked. With a null `m`, the starting node itself is not compared.
  if (m && m->noeud == cible) return f(m);
  SArbre* porteur = n->DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    if (void* r = CheminVers(l.dependant, cible, &fille, f)) return r;
  }
  return nullptr;
}

// A coordination walks its links with each member made current: a simple
// member runs the plain walk on the group posing as it, under the member's
// record; a nested member is reached under the nested-member record. The
// visit state is restored and the members are not written back.
template <class F>
void* CheminCoordinationVers(Coordonnant* c, SArbre* cible, Maman* m, F& f) {
  if (m && m->noeud == cible) return f(m);
  EtatMembreSauve etat(c);
  c->IndiceMembreCourant = -1;
  // Counts members only. Links with relations 2, 5, 2 give rank 0, then the group, then rank 1.
  int rang = -1;
  for (int i = 0; i < c->nbLiens; ++i) {
    const LienArbre& l = c->liens[i];
    const bool membre = l.relation == 2;
    if (membre) {
      c->IndiceMembreCourant = static_cast<std::int16_t>(++rang);
      c->MembreCourant = l.dependant;
      c->ChargeMembreCourant();
    } else {
      c->RevientAuGroupe();
    }
    void* r = nullptr;
    if (membre && !l.dependant->EstCoordination()) {
      Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
      // Passes the group `c`, not the member, since `c` now stands for that member. The record
      // still names the member, so it can match the target.
      r = CheminSimpleVers(c, cible, &fille, f);
    } else {
      // A nested coordination takes over the outer group's mother, relation and flags, as if
      // attached in its place, and the last field is 1 instead of 0. With a null `m` these become
      // null and zeros.
      Maman fille = membre ? Maman{m ? m->mere : nullptr, l.dependant, m ? m->relation : std::uint16_t(0),
                                   m ? m->indicateurs : 0u, 1}
                           : Maman{m, l.dependant, l.relation, l.indicateurs, 0};
      r = CheminVers(l.dependant, cible, &fille, f);
    }
    if (r) return r;
  }
  return nullptr;
}

template <class F>
void* CheminVers(SArbre* n, SArbre* cible, Maman* m, F& f) {
  if (n->EstCoordination()) return CheminCoordinationVers(static_cast<Coordonnant*>(n), cible, m, f);
  return CheminSimpleVers(n, cible, m, f);
}

}  // namespace

void* SArbre::ChercheLienVers(SArbre* cible, Maman* m, void* (*rappel)(Maman*, void*), void* donnee) {
  auto f = [&](Maman* x) { return rappel(x, donnee); };
  return CheminVers(this, cible, m, f);
}

void* SArbre::AppliqueAuCheminAvecDonnee(SArbre* cible, Maman* m, void* (*rappel)(Maman*, void*, Maman*),
                                         void* donnee) {
  auto f = [&](Maman* x) { return rappel(x, donnee, x); };
  // Takes the plain walk for this node without testing its kind, as Coordonnant has its own
  // version below. Coordinations further down are still recognised, through CheminVers.
  return CheminSimpleVers(this, cible, m, f);
}

void* Coordonnant::AppliqueAuCheminAvecDonnee(SArbre* cible, Maman* m, void* (*rappel)(Maman*, void*, Maman*),
                                              void* donnee) {
  auto f = [&](Maman* x) { return rappel(x, donnee, x); };
  return CheminCoordinationVers(this, cible, m, f);
}

void* DonneLienVers(SArbre* noeud, Maman* m, void* (*rappel)(Maman*, void*), void* donnee) {
  if (!m) return nullptr;
  Maman* racine = m->DonneRacine();
  if (!racine || !racine->noeud) return nullptr;
  // A fresh record without a mother starts the walk at the root. As it is not null, the root can
  // itself be the node sought.
  Maman depart{nullptr, racine->noeud, racine->relation, racine->indicateurs, 0};
  return racine->noeud->ChercheLienVers(noeud, &depart, rappel, donnee);
}

std::uint32_t SArbre::ComptePourStatistiques(int (&comptes)[15], int* nb173, int* nb174) {
  std::uint32_t nb = 0;
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    // The counters are added to, never reset, so the caller must clear them first; `nb173` and
    // `nb174` must not be null.
    for (int k = 0; k < 15; ++k)
      if (kRelationsStatistiques[k] == l.relation) ++comptes[k];
    if (l.relation == 173) ++*nb173;
    if (l.relation == 174) ++*nb174;
    // An internal link counts for 1 and is not entered; any other adds its whole subtree. One
    // internal link plus one ordinary link whose dependant has three internal links gives 1 + (1 +
    // 3) = 5.
    nb += (l.indicateurs & kLienInterne) ? 1 : 1 + l.dependant->ComptePourStatistiques(comptes, nb173, nb174);
  }
  return nb;
}

// ---- Fallback tree ---------------------------------------------------------------------------------

// No trait of the tree's own set among those the compatibility of trees
// reads (property 0x10: 88, 89, 90, 92, 103).
bool SArbre::EstSansTraitPropriete16() {
  return !ATraitsSyntaxiquesDuMasque(DonneMasqueProprieteTraits(kProprieteTraitCompatibilite));
}

// A node whose traits meet the fallback mask is no valid fragment.
bool SArbre::VerifieNoeudsSecours(ContexteAnalyse* c) {
  // Checked on the top node only; the recursive check below does not repeat it for dependants.
  if (!EstSansTraitPropriete16()) return false;
  Maman racine{nullptr, this, 0, 0, 0};
  return VerifieNoeudSecours(c, &racine);
}

bool SArbre::VerifieNoeudSecours(ContexteAnalyse* c, Maman* m) {
  // Each node is judged with its record, before its dependants, and one refusal anywhere rejects
  // the whole tree.
  if (!EstNoeudAcceptable(c, m)) return false;
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    if (!l.dependant->VerifieNoeudSecours(c, &fille)) return false;
  }
  return true;
}

// ---- Attached-document mentions ------------------------------------------------------------------

void VisiteBornesPrismesDepuis(ContexteAnalyse* c, Maman* m, std::vector<std::pair<int, int>>& spans, bool alerte) {
  m->noeud->VisiteBornesPrismes(c, m, spans, alerte);
}

void SArbre::VisiteBornesPrismes(ContexteAnalyse* c, Maman* m, std::vector<std::pair<int, int>>& spans, bool alerte) {
  // A flagged word skips only its own node; the dependants are still visited.
  if (mot && !mot->EstDrapeauMorpho1()) {
    std::vector<std::pair<int, int>> trouves;
    // In alert mode the bounds go to a local list, so `spans` is left untouched and a node raises
    // one detection however many bounds it yields. Otherwise the bounds of all nodes gather in
    // `spans`.
    TraitePieceJointe(c, *m, alerte ? trouves : spans);
    if (alerte && !trouves.empty())
      SignaleDetection(TypeDetectionArbre("AlertePieceJointeManquante"), nullptr, 0, nullptr, m);
  }
  SArbre* porteur = DonneNoeudPorteur();
  for (int i = 0; i < porteur->nbLiens; ++i) {
    const LienArbre& l = porteur->liens[i];
    Maman fille{m, l.dependant, l.relation, l.indicateurs, 0};
    l.dependant->VisiteBornesPrismes(c, &fille, spans, alerte);
  }
}

void SArbre::VerifiePieceJointe(ContexteAnalyse* c) {
  Maman racine{nullptr, this, 0, 0, 0};
  // Needed only for the call: in alert mode nothing is written to it.
  std::vector<std::pair<int, int>> spans;
  VisiteBornesPrismesDepuis(c, &racine, spans, true);
}

Mot* SArbre::TrouveMotEntre(SArbre* debut, SArbre* fin, bool (*p)(Mot*), std::uint8_t option) {
  const RelaisAnalex* a = AnalexDe(this);
  if (!a || !p || !debut || !fin) return nullptr;
  // Only the start of a reading is bounded, so one that runs past the end of `fin` can still be
  // returned. With `debut` starting at 2 and `fin` ending at 5, positions 2, 3 and 4 are tried.
  for (int position = debut->DonneDebut(); position < fin->DonneFin(); ++position)
    if (Mot* m = TrouveDansLectures(a->LecturesParDebut(position), p, option != 0)) return m;
  return nullptr;
}

std::uint8_t SArbre::DonnePoidsApresGuillemet() {
  // Both conditions must hold for the same reading. A node without a word gets 128, like one with
  // no such reading to its left.
  const bool apresGuillemet = mot && mot->TrouveMotAGauche(
                                         [](Mot* m) { return m->EstCategorie(176) && m->EstLexieGuillemetMarque(); },
                                         false, false);
  return apresGuillemet ? 64 : 128;
}
