// The pairwise questions the choice asks of its two best candidates: nested
// mentions, a shared governing verb, the preferred category, a repeated
// mention, a human complement of a noun, and another pronoun of the clause
// competing for the referent. Only VerifieAutresPronoms writes (its two
// outputs).
#include <vector>

#include "analyse/contexte_analyse.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "verifications/anaphore.h"
#include "verifications/anaphore_internes.h"

namespace {

// Settles which of two candidate antecedents a pronoun keeps, and whether another mention in the
// sentence already claims the referent. ChoisitEntreDeux runs a cascade in which the first
// decisive test wins: disagreement, shared governing verb, flags and link, human complement,
// score, then nesting and text length. The helpers answer one question each and return the
// preferred candidate, or null when they cannot tell. VerifieAutresPronoms searches the tree with
// two callbacks that share one data structure.
SArbre* Tete(Maman* l) { return l && l->mere ? l->mere->noeud : nullptr; }

// The word numbers of the mention's frames, in order.
std::vector<std::int32_t> NumerosDesMeres(const Anaphore* a) {
  std::vector<std::int32_t> n;
  // A missing frame list gives an empty vector, so callers need no null test.
  if (a->antecedent->meres)
    for (AnaMere* m : *a->antecedent->meres) n.push_back(m->noMot);
  return n;
}

bool EstHumain(SArbre* n) { return n && n->AInfoFlexion(1645); }

// A noun or pronoun that may stand for a person of the clause: category group
// 612 or 616, not «on», without syntactic trait 4.
bool EstNominalPersonnel(SArbre* n) {
  if (!n || !n->mot) return false;
  const std::uint16_t c = n->mot->DonneCategorie();
  return (EstCategorieDansGroupe(c, 612) || EstCategorieDansGroupe(c, 616)) && !ArbreEstMotOnOuLOn(n) &&
         !n->ATraitSyntaxique(4);
}

// Passed as void* to the tree searches. The callbacks read candidat at each node, so the same
// structure can serve a second candidate once that field is changed.
struct DonneesAutresPronoms {
  ContexteAnalyse* contexte;
  Anaphore* candidat;
  SArbre* pronom;
  SArbre* tete;
};

// Search callback: another nominal that agrees with the candidate and has its person.
// EstNominalPersonnel comes before CandidatAccordable because it rejects null nodes, which the
// latter dereferences.
bool MemePersonneAccordable(SArbre* n, void* v) {
  auto* d = static_cast<DonneesAutresPronoms*>(v);
  return n != d->pronom && EstNominalPersonnel(n) && CandidatAccordable(d->contexte, d->candidat, n, false) &&
         n->DonnePersonne() == d->candidat->antecedent->personne;
}

// Search callback for a mention that already holds the referent. The first test wants the
// pronoun's own reference number and person on a nominal without an anaphora record.
bool CoreferentDansPhrase(SArbre* n, void* v) {
  auto* d = static_cast<DonneesAutresPronoms*>(v);
  SArbre* p = d->pronom;
  if (n == p) return false;
  if (EstNominalPersonnel(n) && n->mot->DonneNoMotReference() == p->mot->DonneNoMotReference() &&
      n->DonnePersonne() == p->DonnePersonne() && !n->mot->DonneAnaphore() &&
      CandidatAccordable(d->contexte, d->candidat, n, false))
    return true;
  // «le» object of a feminine participle under the head whose subject is
  // another third-person pronoun of the participle's gender.
  if (!n->mot || !n->mot->EstCategorie(148) || !d->tete) return false;
  // Finds the first dependant of category 205 with gender exactly 2 that has n as its dependant
  // 81. A gender of 3 does not qualify.
  SArbre* v205 = nullptr;
  SArbre* t = d->tete->DonneNoeudPorteur();
  for (int i = 0; i < t->nbLiens && !v205; ++i) {
    SArbre* x = t->liens[i].dependant;
    if (x && x->mot && x->mot->EstCategorie(205) && x->DonneGenreLex() == 2 && x->DonneDependant(81) == n) v205 = x;
  }
  if (!v205) return false;
  // The participle's own subject comes first; the head's subject is used only when it has none.
  SArbre* s = v205->DonneDependant(295);
  if (!s) s = d->tete->DonneDependant(295);
  return s && s != p && s->mot && s->mot->EstCategorie(113) && s->DonnePersonne() == 4 &&
         s->DonneGenreLex() == v205->DonneGenreLex();
}

// Climbs to the link that has no parent, the root of the whole sentence search. A null link stays
// null.
Maman* LienExterieur(Maman* l) {
  while (l && l->mere) l = l->mere;
  return l;
}

}  // namespace

// True when one mention encloses the other, or one text contains the other, and both texts have at
// least 5 characters. The outputs are written only at equal distance, and englobeB only when a
// does not enclose b, so the caller must set both to false first.
bool Anaphore::PrecedeEtEnglobe(Anaphore* b, bool* englobeA, bool* englobeB) {
  const Antecedent& x = *antecedent;
  const Antecedent& y = *b->antecedent;
  bool fin = false;
  if (distance == b->distance) {
    // Identical spans enclose neither way. A span 3 to 9 against 5 to 7 sets englobeA, since 3 <=
    // 5 and 7 <= 9.
    const bool memes = x.debut == y.debut && x.fin == y.fin;
    *englobeA = x.debut <= y.debut && y.fin <= x.fin && !memes;
    if (!*englobeA) *englobeB = y.debut <= x.debut && x.fin <= y.fin && !memes;
    fin = *englobeA || *englobeB;
  }
  const kdt::ChaineN& ta = DonneTexteAntecedent();
  const kdt::ChaineN& tb = b->DonneTexteAntecedent();
  if (!fin && !ta.Contient(tb) && !tb.Contient(ta)) return false;
  // The length condition affects only the return value; the enclosure outputs stay set for shorter
  // texts.
  return ta.Longueur() >= 5 && tb.Longueur() >= 5;
}

// Not symmetric: when no category or flag separates the two, the first wins if it lies in an
// earlier sentence and the second otherwise. Callers choose the argument order with that in mind.
Anaphore* PrefereSelonCategorie(Anaphore* a, Anaphore* b) {
  const std::uint16_t ca = a->DonneCategorieAntecedent(), cb = b->DonneCategorieAntecedent();
  if (ca == 68 && cb == 45) return a;
  if (cb == 68 && ca == 45) return b;
  if (cb == 121) return a;
  if (ca == 121) return b;
  if (a->ADrapeau(1) && !b->ADrapeau(1)) return a;
  if (b->ADrapeau(1) && !a->ADrapeau(1)) return b;
  return a->distance != 0 ? a : b;
}

Anaphore* ContexteAnalyse::DepartageParVerbeCommun(Anaphore* a, Anaphore* b) {
  if (a->distance != b->distance) return nullptr;
  const std::vector<std::int32_t> premiers = NumerosDesMeres(a), seconds = NumerosDesMeres(b);
  // One pass over the second list: each search goes on from where the last one stopped.
  bool partage = false;
  // Because j is not reset, a number without a match uses up the second list: {5, 8} against {8}
  // counts as not shared.
  std::size_t j = 0;
  for (std::size_t i = 0; i < premiers.size() && !partage; ++i)
    for (; j < seconds.size(); ++j)
      if (seconds[j] == premiers[i]) {
        partage = true;
        break;
      }
  const std::uint16_t ra = a->antecedent->relation, rb = b->antecedent->relation;
  // Subject and object of one verb. The candidate with relation 295 is passed first, so an
  // undecided case at distance 0 goes to the one with relation 50.
  if (partage && ((ra == 50 && rb == 295) || (ra == 295 && rb == 50)) &&
      (a->DonneGenreAntecedent() & b->DonneGenreAntecedent()) && (a->antecedent->nombre & b->antecedent->nombre))
    return ra == 295 ? PrefereSelonCategorie(a, b) : PrefereSelonCategorie(b, a);
  if (AnaphoresCompatiblesEnGenre(this, b, a, false) && AnaphoresCompatiblesEnNombre(b, a)) {
    const std::int32_t ia = a->antecedent->indice, ib = b->antecedent->indice;
    // An index of 0 means none, so it must not be matched against a word number.
    if (ia != 0 && ia == b->DonneNoMotAntecedent() && ra == 50) return PrefereSelonCategorie(b, a);
    if (ib != 0 && ib == a->DonneNoMotAntecedent() && rb == 50) return PrefereSelonCategorie(a, b);
  }
  return nullptr;
}

// Looks for b's antecedent among the words governing this mention, and gives b unless it disagrees
// with the pronoun. The link must not be null.
Anaphore* Anaphore::PartageVerbeAvec(ContexteAnalyse* contexte, Anaphore* b, Maman* lien) {
  const std::int32_t n = b->DonneNoMotAntecedent();
  for (std::int32_t m : NumerosDesMeres(this))
    if (m == n) return CandidatEnDesaccord(contexte, lien->noeud, lien, Tete(lien), b) ? nullptr : b;
  return nullptr;
}

bool Anaphore::EstCompatibleAvec(ContexteAnalyse* contexte, Anaphore* b) {
  const bool compatibles =
      AnaphoresCompatiblesEnGenre(contexte, this, b, false) && AnaphoresCompatiblesEnNombre(this, b);
  if (compatibles && AnaphoresDesignentMemeReferent(contexte, this, b, false)) return true;
  const std::uint16_t ca = DonneCategorieAntecedent(), cb = b->DonneCategorieAntecedent();
  // This route looks at the category of the calling record only, so a and b cannot be swapped
  // freely. It may accept a pair that failed the general gender and number tests.
  if (!ADrapeau(69) && cb != 121 && cb != 120) {
    const bool genre =
        (ca == 113 || ca == 148) && (b->ADrapeau(74) || DonneGenreAntecedent() == b->DonneGenreAntecedent());
    if ((genre || ca == 149) && (b->ADrapeau(75) || antecedent->nombre == b->antecedent->nombre)) return true;
  }
  if (!ADrapeau(106) || !b->ADrapeau(106) || !compatibles) return false;
  SArbre* x = DonneArbreAntecedent();
  SArbre* y = b->DonneArbreAntecedent();
  return x && y && x->mot && y->mot && y->AInfoFlexion(1751) &&
         (x->mot->DonneEtatCasse() == 2 || y->mot->DonneEtatCasse() == 2);
}

// True when b is human and a is not, with relation 92 on at least one of them. Callers ask it both
// ways to favour either side.
bool PrefereHumainComplementDuNom(ContexteAnalyse*, Anaphore* a, Anaphore* b) {
  if (a->antecedent->relation != 92 && b->antecedent->relation != 92) return false;
  SArbre* x = a->DonneArbreAntecedent();
  return EstHumain(b->DonneArbreAntecedent()) && !EstHumain(x);
}

Anaphore* ContexteAnalyse::VerifieAutresPronoms(Maman* l, Anaphore* a, Anaphore* b, bool* bloqueA, bool* bloqueB) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  // The search for rivals goes on only when CandidatEnDesaccord holds for a; otherwise the outputs
  // are left untouched.
  if (!h || !CandidatEnDesaccord(this, p, l, h, a)) return nullptr;
  DonneesAutresPronoms donnees{this, a, p, h};
  // Dependants of the head are searched first, and the whole tree of the outermost link only if
  // that did not block a. The caller must initialise *bloqueA, since it is read below even when
  // nothing here sets it.
  if (h->ChercheDansDependants(MemePersonneAccordable, &donnees, false)) {
    *bloqueA = true;
    if (b) {
      if (!CandidatEnDesaccord(this, p, l, h, b)) return b;
      if (bloqueB) *bloqueB = true;
    }
  }
  Maman* exterieur = LienExterieur(l);
  SArbre* racine = exterieur ? exterieur->noeud : nullptr;
  if (!*bloqueA && racine) *bloqueA = racine->ChercheDansSousArbre(CoreferentDansPhrase, &donnees, false);
  if (b && bloqueB && !*bloqueB && racine && CandidatEnDesaccord(this, p, l, h, b)) {
    // Safe to redirect only now that the searches for a are over, as the callback reads this
    // field.
    donnees.candidat = b;
    *bloqueB = racine->ChercheDansSousArbre(CoreferentDansPhrase, &donnees, false);
  }
  return nullptr;
}

// Returns the candidate to keep, or null when there is no governing head or when both disagree and
// no earlier sentence offers a replacement.
Anaphore* ContexteAnalyse::ChoisitEntreDeux(Maman* l, Anaphore* a, Anaphore* b, bool desaccordConnu, bool englobeA,
                                            bool englobeB, Liste<Anaphore>* liste, PhraseImpl* s,
                                            bool sansPrecedentes) {
  SArbre* h = Tete(l);
  SArbre* p = l->noeud;
  if (!h) return nullptr;
  bool nB = false, sB = false, nA = false, sA = false;
  // The return values are ignored; only the two outputs for each candidate count, and they drive
  // the three cases below.
  CandidatEnDesaccord(this, p, l, h, b, nullptr, &nB, &sB);
  CandidatEnDesaccord(this, p, l, h, a, nullptr, &nA, &sA);
  // A candidate that alone has its first output set loses, unless its second output is set and its
  // score exceeds 10: 12 keeps a, 10 gives b.
  if (nA && !nB) return (!sA || a->score <= 10) ? b : a;
  if (nB && !nA) return sB ? (b->score <= 10 ? a : b) : a;
  if (nA && nB) {
    if (sA) return a;
    if (sB) return b;
    if (sansPrecedentes) return nullptr;
    Anaphore* x = CherchePhrasesPrecedentes(l, liste, a, 0, s);
    // For relation 295, a singular antecedent found further back for a plural pronoun needs a
    // score of at least 25; 24 is refused.
    if (!x || (l->relation == 295 && x->antecedent->nombre == 1 && p->DonneNombreLex() == 2 && x->score < 25))
      return nullptr;
    return x;
  }
  if (desaccordConnu) return a;
  if (Anaphore* r = DepartageParVerbeCommun(a, b)) return ConfirmeCandidat(l, r, liste, 2, s, sansPrecedentes);
  Anaphore* r = a->PartageVerbeAvec(this, b, l);
  if (!r) r = b->PartageVerbeAvec(this, a, l);
  // A candidate with lien 2 takes precedence over the one the shared verb designated, with a
  // tested before b.
  if (r) return ConfirmeCandidat(l, a->lien == 2 ? a : b->lien == 2 ? b : r, liste, 2, s, sansPrecedentes);
  if (a->ADrapeau(66) != b->ADrapeau(66)) return a->ADrapeau(66) ? b : a;
  if (a->ADrapeau(117)) return b;
  if (b->ADrapeau(117)) return a;
  if (a->lien == 2) return a;
  if (b->lien == 2) return b;
  if (a->DonneCategorieAntecedent() == 51) return b;
  if (b->DonneCategorieAntecedent() == 51) return a;
  if (PrefereHumainComplementDuNom(this, a, b)) return b;
  if (PrefereHumainComplementDuNom(this, b, a)) return a;
  // A gap of 5 or more decides. With 20 against 15, a wins; with 18 against 15 the choice passes
  // to nesting, then to the shorter text, and equal lengths give b.
  const int ecart = a->score - b->score;
  if (ecart >= 5) return a;
  if (ecart <= -5) return b;
  if (englobeA) return a;
  if (englobeB) return b;
  return a->DonneTexteAntecedent().Longueur() < b->DonneTexteAntecedent().Longueur() ? a : b;
}
