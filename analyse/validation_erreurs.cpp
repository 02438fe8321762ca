/*
 * Judges findings from the features of a node, its head, its neighbours and the whole sentence.
 * Calcule must run first: it sorts the entries into sentence order, links neighbours and derives
 * counts, ratios and the adjusted root weight. ValideErreurs then finds the record of a node by
 * its view and runs the list that ListeDecisionPourType gives for the type. In a decision list the
 * first rule that returns gives the verdict, so a rule sees just the cases left by those above it,
 * and moving one can change results. The records borrow the views they point to.
 */
#include "analyse/validation_erreurs.h"

#include <algorithm>
#include <numeric>

namespace {

// Readers of a record's nodes: an absent node answers 0 or false, so that a
// rule testing a property of it does not apply.
struct Lecture {
  const PositionNoeud& p;
  const StatistiquesPhrase& s;
  // The node under judgement, its head, the previous and next nodes, then the second previous and
  // second next. Any of them but the record's own node is commonly null, at the edges of the
  // sentence or at the root.
  const VueNoeud *N, *H, *A, *B, *AA, *BB;
  Lecture(const PositionNoeud& p, const StatistiquesPhrase& s)
      : p(p), s(s), N(p.noeud), H(p.tete), A(p.precedent), B(p.suivant), AA(p.secondPrecedent), BB(p.secondSuivant) {}

  static bool a(const VueNoeud* x) { return x != nullptr; }
  // The category of the node, while wcat below is that of its head word; the two may differ. An
  // absent node gives -1, so it equals none of the categories tested.
  static int cat(const VueNoeud* x) { return x ? x->Categorie() : -1; }
  static int wcat(const VueNoeud* x) { return x ? x->CategorieMot() : -1; }
  static int links(const VueNoeud* x) { return x ? x->NbLiens() : 0; }
  static bool trait(const VueNoeud* x, int t) { return x && x->Trait(t); }
  static bool info(const VueNoeud* x, int c) { return x && x->Info(c); }
  static bool syn(const VueNoeud* x, int k) { return x && x->Syn(k); }
  static int num(const VueNoeud* x) { return x ? x->NoMot() : 0; }
  static int len(const VueNoeud* x) { return x ? x->Longueur() : 0; }
  static int gender(const VueNoeud* x) { return x ? x->Genre() : 0; }
  static int agrGender(const VueNoeud* x) { return x ? x->GenreAccord() : 0; }
  static int semGender(const VueNoeud* x) { return x ? x->GenreSemantique() : 0; }
  static int number(const VueNoeud* x) { return x ? x->Nombre() : 0; }
  static int agrNumber(const VueNoeud* x) { return x ? x->NombreAccord() : 0; }
  static int semNumber(const VueNoeud* x) { return x ? x->NombreSemantique() : 0; }
  static int modes(const VueNoeud* x) { return x ? x->Modes() : 0; }
  static int persons(const VueNoeud* x) { return x ? x->Personnes() : 0; }
  static int tenses(const VueNoeud* x) { return x ? x->Temps() : 0; }
  static bool capital(const VueNoeud* x) { return x && x->Majuscule(); }
  static bool forced(const VueNoeud* x) { return x && x->ExigeMajuscule(); }
  static bool marked(const VueNoeud* x) { return x && x->EstMarqueSansTraits(); }
  static bool flag(const VueNoeud* x, int k) { return x && x->DrapeauMorpho(k); }
  static bool flagB(const VueNoeud* x, int k) { return x && x->Drapeau(k); }
  static int detections(const VueNoeud* x) { return x ? x->Detections(true) : 0; }
  static std::uint32_t diacr(const VueNoeud* x) { return x ? x->ErreursDiacr() : 0; }
  // Goes through the statistics and not straight to the view, so that the root answers with its
  // adjusted weight.
  int weight(const VueNoeud* x) const { return s.DonnePoids(x); }
  // A property compared with "at most": only for a present node.
  bool weightLe(const VueNoeud* x, int k) const { return a(x) && weight(x) <= k; }
  bool weightGt(const VueNoeud* x, int k) const { return a(x) && weight(x) > k; }
  static bool numLe(const VueNoeud* x, int k) { return a(x) && num(x) <= k; }
  static bool numGt(const VueNoeud* x, int k) { return a(x) && num(x) > k; }
  // A verb up to `borne` in collation order, for thresholds set where verbs
  // were numbered alphabetically.
  static bool verbLe(const VueNoeud* x, std::u16string_view borne) { return a(x) && x->CompareLemme(borne) <= 0; }
  static bool lenLe(const VueNoeud* x, int k) { return a(x) && len(x) <= k; }
  // True only for a present node that has none of the bits. With persons at 5 and bits at 2, 5 & 2
  // is 0 and the node lacks them; an absent node neither has nor lacks anything.
  static bool lacks(const VueNoeud* x, int bits, int (*f)(const VueNoeud*)) { return a(x) && !(f(x) & bits); }
};

constexpr bool kGarde = true;
constexpr bool kRejette = false;

}  // namespace

// ---- Statistics ------------------------------------------------------------------

void StatistiquesPhrase::Calcule(std::vector<EntreeStatistiques> entrees, int nbNoeuds, const int (&comptes)[15],
                                 int nb173, int nb174, const VueNoeud* arbre, int poidsArbre, int ratio) {
  *this = StatistiquesPhrase();
  // Orders by first token; at the same start coordinations come first, the widest ahead, then
  // words with the shortest ahead, and trait18 breaks the last tie. Among entries starting at 3, a
  // coordination ending at 9 precedes one ending at 6, then a word ending at 4. The stable sort
  // leaves full ties in the order received.
  std::stable_sort(entrees.begin(), entrees.end(), [](const EntreeStatistiques& a, const EntreeStatistiques& b) {
    if (a.debutMot != b.debutMot) return a.debutMot < b.debutMot;
    const bool ca = a.noeud && a.noeud->EstCoordination(), cb = b.noeud && b.noeud->EstCoordination();
    if (ca != cb) return ca;
    if (a.finMot != b.finMot) return ca ? a.finMot > b.finMot : a.finMot < b.finMot;
    return a.trait18 && !b.trait18;
  });
  const int nb = static_cast<int>(entrees.size());
  // Sized once before the loop, because the loop keeps pointers to earlier records; growing the
  // vector on the way would invalidate them.
  positions_.resize(entrees.size());
  PositionNoeud* precedent = nullptr;
  PositionNoeud* secondPrecedent = nullptr;
  bool citationOuverte = false;
  int entreGuillemets = 0;
  for (int i = 0; i < nb; ++i) {
    const EntreeStatistiques& e = entrees[static_cast<std::size_t>(i)];
    PositionNoeud& p = positions_[static_cast<std::size_t>(i)];
    p.noeud = e.noeud;
    p.tete = e.tete;
    p.relation = e.relation;
    p.relationTete = e.relationTete;
    motsDetectes_ += e.detecte;
    motsPresumes_ += e.presume;
    p.index = i;
    // Runs from 0 up to but never reaching 1: the last of four entries is at 0.75.
    p.positionRelative = static_cast<double>(i) / nb;
    // A coordination gets a record and an index but no neighbours, and it is never a neighbour of
    // others. For a coordination followed by three words, the third word has the second as
    // precedent and the first as secondPrecedent, while the coordination's own links stay empty.
    if (!(e.noeud && e.noeud->EstCoordination())) {
      if (precedent) {
        precedent->suivant = p.noeud;
        precedent->relationSuivant = p.relation;
        p.precedent = precedent->noeud;
        p.relationPrecedent = precedent->relation;
      }
      if (secondPrecedent) {
        secondPrecedent->secondSuivant = p.noeud;
        secondPrecedent->relationSecondSuivant = p.relation;
        p.secondPrecedent = secondPrecedent->noeud;
        p.relationSecondPrecedent = secondPrecedent->relation;
      }
      // The order matters: the old precedent must be passed on before it is replaced.
      secondPrecedent = precedent;
      precedent = &p;
    }
    // Words of category 176 open and close a span in turn. A span counts when it closes with at
    // least three entries inside, coordinations included; one left open at the end of the sentence
    // adds nothing.
    if (e.noeud && e.noeud->CategorieMot() == 176) {
      if (!citationOuverte) {
        citationOuverte = true;
        entreGuillemets = 0;
      } else {
        if (entreGuillemets >= 3) ++comptes_[15];
        citationOuverte = false;
      }
    } else if (citationOuverte) {
      ++entreGuillemets;
    }
  }
  if (nb > 0) {
    debutNombre_ = positions_.front().noeud && positions_.front().noeud->CategorieMot() == 69;
    const int dernier = positions_.back().noeud ? positions_.back().noeud->CategorieMot() : 0;
    finPoint_ = dernier == 180 || dernier == 187;
  }
  nbNoeuds_ = nbNoeuds;
  // Copies the first 15 counts only: slot 15 holds the spans counted in the loop above and must
  // not be overwritten.
  for (int k = 0; k < 15; ++k) comptes_[k] = comptes[k];
  // These shares are taken over the caller's node count, whereas the detected and presumed shares
  // below are taken over the number of entries. Both give 0 when their divisor is 0.
  for (int k = 0; k < 16; ++k) ratios_[k] = nbNoeuds > 0 ? static_cast<double>(comptes_[k]) / nbNoeuds : 0.0;
  nb173_ = nb173;
  nb174_ = nb174;
  ratioDetectes_ = nb > 0 ? static_cast<double>(motsDetectes_) / nb : 0.0;
  ratioPresumes_ = nb > 0 ? static_cast<double>(motsPresumes_) / nb : 0.0;
  arbre_ = arbre;
  // Fixed-point scaling with 128 as one: a weight of 100 with ratio 64 gives 6400 >> 7, or 50. The
  // mask keeps the low eight bits, so a scaled value of 300 becomes 44.
  poidsAjuste_ = ((poidsArbre * ratio) >> 7) & 0xFF;
}

// Compares addresses, so the argument must be one of the views handed to Calcule. The result
// points into positions_ and does not outlive the next Calcule.
const PositionNoeud* StatistiquesPhrase::Trouve(const VueNoeud* noeud) const {
  for (const PositionNoeud& p : positions_)
    if (p.noeud == noeud) return &p;
  return nullptr;
}

// The index in kRelationsStatistiques is also the index of the count. A relation missing from that
// table answers 0, as if it did not occur, so a new rule on a relation needs it in the table.
int StatistiquesPhrase::NbRelation(std::uint16_t relation) const {
  for (int k = 0; k < 15; ++k)
    if (kRelationsStatistiques[k] == relation) return comptes_[k];
  return 0;
}

double StatistiquesPhrase::RatioRelation(std::uint16_t relation) const {
  for (int k = 0; k < 15; ++k)
    if (kRelationsStatistiques[k] == relation) return ratios_[k];
  return 0;
}

int StatistiquesPhrase::DonnePoids(const VueNoeud* x) const {
  if (!x) return 0;
  return x == arbre_ ? poidsAjuste_ : x->Poids();
}

// Looks back over at most three records in sentence order, coordinations included: from index 5 it
// reads 4, 3 and 2, from index 1 only 0.
bool StatistiquesPhrase::AAuxiliaireAvant(const PositionNoeud& p) const {
  for (int k = p.index - 1; k >= 0 && k >= p.index - 3; --k) {
    const VueNoeud* n = positions_[static_cast<std::size_t>(k)].noeud;
    if (n && n->CategorieMot() == 206) return true;
  }
  return false;
}

// ---- Decision lists ----------------------------------------------------------------

bool ValideConjugFautive(const PositionNoeud& p, const StatistiquesPhrase& s) {
  const Lecture l(p, s);
  auto N = l.N, A = l.A, B = l.B;
  using L = Lecture;
  if (L::forced(N)) return kRejette;
  if (L::trait(N, 2072)) return kRejette;
  // This branch always returns. It rejects more than four links, and with the gender mismatch
  // below also three or fewer, so a mismatched node is kept only with exactly four.
  if (L::tenses(N) & 8) {
    if (!L::info(N, 435)) return kRejette;
    if (!s.FinPoint()) return kRejette;
    if (L::links(N) > 4) return kRejette;
    if (L::a(A) && (L::gender(A) & 2) && (L::agrGender(A) & 1) && L::links(N) <= 3) return kRejette;
    return kGarde;
  }
  if (L::capital(N)) {
    if (L::wcat(B) == 184 || L::wcat(B) == 176) return kRejette;
    if (L::trait(N, 2154)) return kRejette;
    // One relation 138 among 21 nodes gives 0.0476190..., just above the bound, and rejects; one
    // among 22 gives 0.04545 and passes on.
    if (s.RatioRelation(138) > 0.047619) return kRejette;
    if (L::flagB(N, 26)) return kGarde;
    if (L::wcat(B) == 4) return kRejette;
    if (l.weightLe(N, 53)) return kRejette;
    return kGarde;
  }
  if (L::wcat(A) == 179) return kRejette;
  if (L::trait(N, 1226)) return (L::modes(N) & 4) ? kRejette : kGarde;
  // Needs a previous node: without one the weight would read as 0 and pass wrongly for light. From
  // here on N has neither a capital nor tense bit 8.
  if (l.weightLe(A, 120)) {
    if (L::agrNumber(N) & 2) return kGarde;
    if (L::info(N, 435)) return kRejette;
    if (!L::a(N) || !L::flagB(N, 26)) return kRejette;
    return s.FinPoint() ? kGarde : kRejette;
  }
  if (L::wcat(N) == 208) {
    if (!L::a(B)) return kGarde;
    return (L::persons(B) & 4) ? kRejette : kGarde;
  }
  // Only a difference value of exactly 1 goes on to the finer rules; agreement or a mere spacing
  // mismatch keeps the finding.
  if (!L::a(N) || L::diacr(N) != 1) return kGarde;
  if (L::modes(N) & 8) {
    if (L::agrNumber(N) & 2) return kGarde;
    if (s.NbRelation(104) > 0) return kGarde;
    if (L::agrNumber(B) & 2) return kRejette;
    if (L::trait(N, 1427)) return kGarde;
    if (L::agrGender(B) & 2) return kGarde;
    // The tests on B above are false for an absent node, so the end of the sentence arrives here
    // and is rejected.
    if (!L::a(B)) return kRejette;
    return L::wcat(B) == 21 ? kGarde : kRejette;
  }
  if (L::wcat(A) == 35) return (L::modes(N) & 1) ? kRejette : kGarde;
  if (L::a(A) && L::syn(A, 0)) return s.MotsPresumes() > 0 ? kGarde : kRejette;
  if (p.relationPrecedent == 1) {
    if (L::tenses(N) & 2) return kRejette;
    if (L::lacks(N, 2, L::persons)) return kGarde;
    if (!L::a(A)) return kRejette;
    return (L::agrGender(A) & 2) ? kGarde : kRejette;
  }
  if (L::wcat(A) == 148) return l.weightLe(N, 73) ? kRejette : kGarde;
  // The presence test is needed because an absent node also counts 0 links; that case is settled
  // two rules below.
  if (L::a(A) && L::links(A) == 0) return kGarde;
  if (L::lacks(N, 2, L::persons)) return kGarde;
  if (!L::a(A)) return kGarde;
  return L::num(A) > 67604 ? kGarde : kRejette;
}

// Keeps by default, and the rules look for reasons to reject. A node without dependents is settled
// at once: it stands only right after a word of category 148.
bool ValideIndPresPartPres(const PositionNoeud& p, const StatistiquesPhrase& s) {
  const Lecture l(p, s);
  auto N = l.N, H = l.H, A = l.A, B = l.B, AA = l.AA, BB = l.BB;
  using L = Lecture;
  if (L::a(N) && L::links(N) == 0) {
    if (!L::a(A)) return kRejette;
    return L::wcat(A) == 148 ? kGarde : kRejette;
  }
  if (L::a(N)) {
    if (L::cat(N) == 512) return kRejette;
    if (L::trait(N, 2024)) {
      if (!L::a(B)) return kRejette;
      return L::wcat(B) == 6 ? kGarde : kRejette;
    }
  }
  if (L::syn(H, 36)) return kRejette;
  if (L::modes(B) & 1) return kRejette;
  // The second next node decides: absent or with two links or more it keeps the finding, with none
  // or one it rejects it.
  if (p.relationPrecedent == 177) {
    if (!L::a(BB)) return kGarde;
    return L::links(BB) <= 1 ? kRejette : kGarde;
  }
  if (p.relationPrecedent == 85) {
    if (!L::a(AA)) return kRejette;
    return (L::number(AA) & 1) ? kGarde : kRejette;
  }
  return kGarde;
}

bool ValideMettreMettent(const PositionNoeud& p, const StatistiquesPhrase& s) {
  const Lecture l(p, s);
  auto N = l.N, H = l.H, A = l.A, B = l.B;
  using L = Lecture;
  if (L::forced(N)) return kRejette;
  if (L::cat(N) == 268) return kRejette;
  // In a sentence that opens with a word of category 69, the previous node alone decides, and none
  // of the weight rules below is reached.
  if (s.DebutNombre()) {
    if (!L::a(A)) return kRejette;
    return L::syn(A, 0) ? kGarde : kRejette;
  }
  // The weight is that of the whole tree after scaling, not of N. A root of 40 with ratio 80 gives
  // 3200 >> 7, or 25, and enters here. This block and the next always return, so the rules after
  // them see only trees above 27.
  if (s.PoidsAjuste() <= 27 && (L::modes(N) & 1)) {
    if (L::diacr(B) == 1) return kGarde;
    if (L::cat(N) == 463) return kGarde;
    if (L::trait(B, 1429) || L::trait(B, 1227)) return kGarde;
    if (L::trait(A, 1005)) return kGarde;
    if (L::cat(N) == 267) return kGarde;
    if (L::trait(B, 1257)) return kGarde;
    if (L::cat(N) == 454) {
      if (!L::a(H)) return kGarde;
      return (L::agrNumber(H) & 1) ? kRejette : kGarde;
    }
    if (p.relationPrecedent == 212) return kGarde;
    // Last chance for a light tree: the next node must hang by 249 and the sentence must hold at
    // least three detected words.
    if (p.relationSuivant != 249) return kRejette;
    return s.MotsDetectes() <= 2 ? kRejette : kGarde;
  }
  if (s.PoidsAjuste() <= 27) {
    if (L::trait(H, 2024)) return kRejette;
    if (L::cat(N) == 320) return L::capital(N) ? kGarde : kRejette;
    if (L::persons(H) & 4) return kGarde;
    if (!L::a(H)) return kRejette;
    return L::num(H) <= 94557 ? kGarde : kRejette;
  }
  if (L::trait(B, 1042)) return s.NbRelation(142) > 0 ? kGarde : kRejette;
  // The bound is inclusive: five links reject, six keep.
  if (L::cat(N) == 267) return L::links(N) <= 5 ? kRejette : kGarde;
  if (L::wcat(A) == 184) return s.NbRelation(1) <= 2 ? kRejette : kGarde;
  if (L::trait(A, 1235)) return kRejette;
  if (L::cat(N) == 488) {
    if (!L::a(H)) return kRejette;
    return L::trait(H, 973) ? kGarde : kRejette;
  }
  if (L::info(A, 1493)) return kRejette;
  if (L::wcat(A) == 127) return kRejette;
  // Only category 320 is still in doubt here. A word of up to 9 in length is kept; a longer one
  // needs at least two detections.
  if (!L::a(N) || L::cat(N) != 320) return kGarde;
  if (L::len(N) <= 9) return kGarde;
  return L::detections(N) > 1 ? kGarde : kRejette;
}

// Opens with a run of vetoes on the node and its two neighbours; the rules that can keep the
// finding start after them. Whatever matches no branch is decided at the end by the persons of the
// previous word.
bool ValidePPInvAvoir(const PositionNoeud& p, const StatistiquesPhrase& s) {
  const Lecture l(p, s);
  auto N = l.N, A = l.A, B = l.B;
  using L = Lecture;
  if (L::trait(N, 2039)) return kRejette;
  if (p.relationPrecedent == 69) return kRejette;
  if (L::modes(A) & 0x40) return kRejette;
  if (L::cat(B) == 109) return kRejette;
  if (L::forced(A)) return kRejette;
  if (L::cat(A) == 68) return kRejette;
  if (p.relationPrecedent == 92) return kRejette;
  if (L::wcat(B) == 128) return kRejette;
  if (L::wcat(A) == 151) return kRejette;
  if (p.relationPrecedent == 3) {
    if (s.PoidsAjuste() > 110) return kGarde;
    if (p.relationSuivant == 3) return kGarde;
    if (L::agrGender(B) & 2) return kGarde;
    if (!L::a(N)) return kRejette;
    return L::trait(N, 1377) ? kGarde : kRejette;
  }
  if (L::trait(N, 2026)) return p.relation == 0 ? kRejette : kGarde;
  if (L::cat(N) == 490) {
    // relationTete is 0 for the root and for its direct dependents, so a node of this category
    // deeper in the tree is rejected.
    if (p.relationTete != 0) return kRejette;
    if (L::flagB(N, 25)) return kGarde;
    if (s.NbRelation(1) <= 4) return kGarde;
    return L::numLe(N, 94704) ? kGarde : kRejette;
  }
  // A true trait proves that N is present, which the direct call on N below relies on.
  if (L::trait(N, 2067)) {
    if (!L::trait(N, 1425)) return kGarde;
    if (L::agrGender(N) & 2) return kGarde;
    if (N->EstExpressionParticuliere()) return kGarde;
    if (!L::a(B)) return kRejette;
    return L::wcat(B) == 184 ? kGarde : kRejette;
  }
  if (L::a(N) && L::syn(N, 3)) {
    if (p.relationSuivant == 174) return s.MotsPresumes() <= 0 ? kGarde : kRejette;
    if (L::cat(N) == 463) {
      if (!L::a(A)) return kRejette;
      return L::syn(A, 3) ? kGarde : kRejette;
    }
    if (!L::trait(N, 1274)) return kGarde;
    // Late positions reject: index 17 of 24 entries is at 0.7083333..., just above the bound,
    // while index 12 of 17 is at 0.70588 and is kept.
    return p.positionRelative > 0.708333 ? kRejette : kGarde;
  }
  if (!L::a(A)) return kRejette;
  return (L::persons(A) & 1) ? kGarde : kRejette;
}

// The list's thresholds on the participle were set where verbs were numbered
// in alphabetical order; each is kept as the verb lemma it fell on. Those on
// the neighbours (any class) stay word numbers.
bool ValidePPInvPron(const PositionNoeud& p, const StatistiquesPhrase& s) {
  const Lecture l(p, s);
  auto N = l.N, A = l.A, B = l.B, AA = l.AA, BB = l.BB;
  using L = Lecture;
  const std::uint16_t relAA = p.relationSecondPrecedent;
  // Splits the list in two. A present next word numbered up to 70313 is handled wholly by the two
  // blocks below, which always return. Presence is part of the test because an absent node has
  // number 0.
  const bool petit = L::a(B) && L::num(B) <= 70313;
  if (petit && relAA == 179) {
    if (L::cat(B) == 4) return kRejette;
    if (L::cat(B) == 53) {
      if (L::trait(N, 2068)) return kGarde;
      if (L::a(AA) && L::flag(AA, 2) && l.weightLe(N, 65)) return kRejette;
      return kGarde;
    }
    if (!L::a(AA)) return kRejette;
    if (!(L::semGender(AA) & 1)) return kRejette;
    if (L::semNumber(B) & 1) return kGarde;
    if (!L::a(N)) return kGarde;
    return l.weightLe(N, 73) ? kRejette : kGarde;
  }
  if (petit) {
    if (L::cat(B) == 89) return kRejette;
    if (L::cat(B) == 4) {
      if (!L::a(N)) return kRejette;
      // The bound itself is included: "acheter" sorts before "enrouler" and keeps the finding,
      // "voir" sorts after it and rejects.
      if (L::a(AA) && L::flag(AA, 2)) return L::verbLe(N, u"enrouler") ? kGarde : kRejette;
      return l.weight(N) <= 20 ? kGarde : kRejette;
    }
    // Closed range: everything numbered up to 20150 is settled inside, so the comparisons after
    // this block concern 20151 to 70313.
    if (L::num(B) <= 20150) {
      if (L::trait(N, 2110) || L::trait(N, 2027)) return kGarde;
      if (relAA == 287 || relAA == 25) return kGarde;
      if (L::a(AA) && (L::semGender(AA) & 1)) {
        if (L::cat(B) != 35) return kGarde;
        // One presumed word among 49 entries gives 0.0204081... and is enough to keep; among 50 it
        // gives 0.02 and is not.
        if (s.RatioPresumes() > 0.020408) return kGarde;
        if (!L::a(N)) return kGarde;
        return l.weight(N) <= 126 ? kRejette : kGarde;
      }
      if (L::cat(B) == 154) return kGarde;
      if (L::cat(B) != 35) return kRejette;
      if (relAA == 52) {
        if (!L::a(N)) return kGarde;
        return l.weight(N) <= 118 ? kRejette : kGarde;
      }
      return L::num(B) <= 18325 ? kGarde : kRejette;
    }
    // Category 35 has a single way to be kept early, category 510 has none, and other categories
    // have several. What remains is decided for all of them by the second previous node.
    if (L::cat(B) == 35) {
      if (L::trait(N, 2110)) return kGarde;
    } else if (L::cat(B) != 510) {
      if (L::trait(N, 2110) || L::trait(N, 2068)) return kGarde;
      if (!L::a(BB)) return kGarde;
      if (L::num(BB) > 28567) return kGarde;
      if (L::num(B) > 20255) return kGarde;
    }
    if (!L::a(AA)) return kRejette;
    return (L::semGender(AA) & 1) ? kGarde : kRejette;
  }
  // B absent or beyond the small word numbers.
  if (relAA == 179) {
    if (L::cat(B) == 68) return kGarde;
    if (!L::a(N) || !L::trait(N, 2068)) return kRejette;
    return L::verbLe(N, u"embringuer") ? kGarde : kRejette;
  }
  if (L::trait(N, 2110)) return kGarde;
  // Departure: a participle of a sure tree (weight above 120) that a
  // determiner follows (its object: «s'est achetée une robe») or a word
  // read as a direct object («se sont données rendez-vous») keeps the
  // finding; the thresholds below on the next word's number and on the
  // verb's lemma sorted words by their old alphabetical numbers.
  if ((L::cat(B) == 53 || p.relationSuivant == 81) && l.weightGt(N, 120)) return kGarde;
  if (L::cat(B) == 6) {
    if (L::trait(N, 2068)) return kGarde;
    if (relAA == 287) return kGarde;
    if (!L::a(N)) return kGarde;
    // Nearly the whole alphabet is rejected: "acheter" and "voir" itself fall under the bound,
    // while "vouloir" sorts after it and is kept.
    return L::verbLe(N, u"voir") ? kRejette : kGarde;
  }
  if (L::cat(B) == 151) {
    if (!L::a(N)) return kRejette;
    return L::trait(N, 2068) ? kGarde : kRejette;
  }
  if (L::agrGender(B) & 1) {
    if (L::persons(A) & 1) return kGarde;
    return L::num(B) <= 85990 ? kRejette : kGarde;
  }
  // A single presumed word rejects in a sentence of up to 135 entries, since 1/135 is
  // 0.0074074...; with none the ratio is 0 and the finding is kept.
  if (L::cat(B) == 176) return s.RatioPresumes() <= 0.007407 ? kGarde : kRejette;
  if (!L::a(BB)) return kGarde;
  if (relAA == 287) return kGarde;
  if (L::a(AA) && (L::semGender(AA) & 1)) {
    if (L::cat(B) == 35) return kGarde;
    if (relAA == 52) return kRejette;
    if (L::cat(B) == 184) {
      if (L::persons(A) & 1) return kGarde;
      if (!L::a(N)) return kGarde;
      return l.weight(N) <= 122 ? kRejette : kGarde;
    }
    if (L::trait(N, 2068)) {
      // One presumed word among 44 entries gives 0.02273 and rejects; among 45 it gives 0.02222
      // and the rules below go on.
      if (s.RatioPresumes() > 0.022472) return kRejette;
      if (L::persons(AA) & 1) {
        if (!L::a(N)) return kRejette;
        return L::verbLe(N, u"guindailler") ? kGarde : kRejette;
      }
      if (L::flag(AA, 2)) return kGarde;
      if (!L::a(BB)) return kGarde;
      return L::num(BB) <= 31154 ? kRejette : kGarde;
    }
    if (!L::a(N)) return kRejette;
    // Together with the next test this keeps a window of lemmas, after "hérisser" and up to
    // "parloter": "laver" is kept, "acheter" and "vendre" are rejected.
    if (!L::verbLe(N, u"parloter")) return kRejette;
    if (L::verbLe(N, u"hérisser")) return kRejette;
    return kGarde;
  }
  if (L::trait(N, 2068)) {
    if (relAA == 26) return kGarde;
    if (L::a(B)) {
      if (L::cat(B) == 5) {
        if (!L::a(N)) return kGarde;
        return l.weight(N) <= 118 ? kRejette : kGarde;
      }
      // Beyond this line a present B is numbered above 91423, so the later bound of 91430 covers
      // only 91424 to 91430. Outside that range the lemma decides: after "fendiller" and up to
      // "glatir", as with "fermer", it keeps.
      if (L::num(B) <= 91423) return kRejette;
    }
    if (L::verbLe(N, u"fendiller")) return kRejette;
    if (L::numLe(B, 91430)) return kGarde;
    if (L::verbLe(N, u"glatir")) return kGarde;
    return kRejette;
  }
  // Without trait 2068, only relation 52 on the second previous node can still keep the finding,
  // and then N must weigh at least 110 if it is present.
  if (relAA != 52) return kRejette;
  if (!L::a(N)) return kGarde;
  return l.weight(N) > 109 ? kGarde : kRejette;
}

// Three exclusive cases: semantic gender with bit 2, else morphological gender with bit 1, else
// neither. The first two always return, so the length and relation rules at the end apply only to
// the third.
bool ValideInv(const PositionNoeud& p, const StatistiquesPhrase& s) {
  const Lecture l(p, s);
  auto N = l.N, H = l.H, B = l.B;
  using L = Lecture;
  const std::uint16_t rel = p.relation;
  if (L::semGender(N) & 2) {
    if (rel == 63 || rel == 215) return kGarde;
    if (L::capital(H)) return kRejette;
    if (L::info(N, 1783)) return rel == 295 ? kGarde : kRejette;
    if (L::lenLe(N, 8)) return kRejette;
    if (L::detections(N) > 1) return kGarde;
    return rel == 2 ? kGarde : kRejette;
  }
  if (L::gender(N) & 1) {
    if (rel == 244) return kGarde;
    if (L::info(N, 1783)) return kRejette;
    if (L::trait(B, 1078)) return kRejette;
    if (rel == 131 || rel == 149) return kRejette;
    if (l.weightLe(H, 61)) return kRejette;
    if (L::capital(H)) return kRejette;
    if (rel == 92) return kRejette;
    // With at most one detection the relation decides, and length counts in opposite directions:
    // under 81 a length of 5 is kept and 6 rejected, while under 50 a length of 7 is rejected and
    // 8 can be kept.
    if (L::detections(N) <= 1) {
      if (rel == 81) return L::len(N) <= 5 ? kGarde : kRejette;
      if (rel == 50) {
        if (!(L::agrGender(N) & 2)) return kRejette;
        if (L::agrNumber(N) & 2) return kGarde;
        return L::len(N) <= 7 ? kRejette : kGarde;
      }
      if (rel == 150) return L::len(N) <= 6 ? kGarde : kRejette;
      return kGarde;
    }
    return (L::semNumber(N) & 1) ? kRejette : kGarde;
  }
  if (L::lenLe(N, 4)) {
    if (rel == 23) return kGarde;
    if (!L::a(B)) return kRejette;
    return L::trait(B, 1078) ? kGarde : kRejette;
  }
  if (rel != 30) return kGarde;
  return L::a(B) ? kGarde : kRejette;
}

// The next word steers this list. If it is marked, the first block settles the matter; otherwise
// the head, the agreement of N and the length of the next word are tried in turn.
bool ValideInvAdvTout(const PositionNoeud& p, const StatistiquesPhrase& s) {
  const Lecture l(p, s);
  auto N = l.N, H = l.H, A = l.A, B = l.B;
  using L = Lecture;
  if (L::trait(H, 990)) return kRejette;
  if (L::gender(N) & 2) return kRejette;
  if (L::a(B) && L::marked(B)) {
    if (L::trait(B, 992)) return kGarde;
    if (L::trait(B, 3466)) return kRejette;
    if (!L::a(N)) return kRejette;
    if (L::len(N) > 5) return kRejette;
    if (L::trait(B, 2025)) {
      if (!L::a(H)) return kRejette;
      return L::num(H) > 96517 ? kRejette : kGarde;
    }
    if (L::number(A) & 2) return kGarde;
    if (!L::a(H)) return kRejette;
    return L::trait(H, 1000) ? kGarde : kRejette;
  }
  if (L::trait(H, 2059)) return kRejette;
  if (L::trait(A, 1042)) {
    if (!L::a(B)) return kRejette;
    return (L::agrNumber(B) & 1) ? kGarde : kRejette;
  }
  if (!L::a(N)) return kGarde;
  if (!(L::agrNumber(N) & 2)) return kGarde;
  // Three bands by the length of B: up to 6 keeps, 7 to 9 needs a favourable relation or head
  // trait, and 10 or more looks to the agreement number of the head. Presence is required, or a
  // missing B would pass as number 0.
  if (L::numLe(B, 20290)) {
    if (L::len(B) <= 9) {
      if (p.relationPrecedent == 122) return kGarde;
      if (L::len(B) <= 6) return kGarde;
      if (L::trait(H, 1005)) return kGarde;
      return p.relationSuivant == 1 ? kGarde : kRejette;
    }
    if (!L::a(H)) return kRejette;
    return (L::agrNumber(H) & 1) ? kGarde : kRejette;
  }
  if (!L::a(A)) return kRejette;
  return L::wcat(A) == 45 ? kGarde : kRejette;
}

// Categories 464 and 454 are settled by their own rules, before the weight is looked at. For other
// nodes a heavy tree keeps the finding, and a light one goes through a series of exceptions.
bool ValideConfusionEzEtEr(const PositionNoeud& p, const StatistiquesPhrase& s) {
  const Lecture l(p, s);
  auto N = l.N, H = l.H, B = l.B, AA = l.AA, BB = l.BB;
  using L = Lecture;
  if (L::forced(N)) return kRejette;
  if (L::cat(N) == 464) {
    if (L::persons(BB) & 1) return kRejette;
    if (!L::a(H)) return kRejette;
    if (!(L::tenses(H) & 1)) return kRejette;
    if (L::links(N) <= 2) return kGarde;
    if (!L::a(B)) return kRejette;
    return (L::agrGender(B) & 2) ? kGarde : kRejette;
  }
  if (L::wcat(B) == 109) return kRejette;
  if (L::cat(N) == 454) {
    if (!L::a(H)) return kRejette;
    return (L::modes(H) & 1) ? kGarde : kRejette;
  }
  if (s.PoidsAjuste() > 60) return kGarde;
  for (int c : {435, 375, 419, 423, 468, 337, 488})
    if (L::cat(N) == c) return kGarde;
  if (L::flag(B, 4)) return kGarde;
  if (p.relation == 81) return kGarde;
  if (L::trait(N, 1427) || L::trait(N, 1283)) return kGarde;
  if (L::cat(B) == 45) return kGarde;
  if (L::trait(N, 1282) || L::trait(N, 1352)) return kGarde;
  // Comes after the traits that keep: a node with both 1282 and 1281 has already returned.
  if (L::trait(N, 1281)) return kRejette;
  // The length of the sentence is counted in records, so coordinations add to it: 14 still keeps,
  // 15 rejects.
  for (int t : {1279, 3967, 3965, 3966, 3968})
    if (L::trait(N, t)) return s.NbPositions() <= 14 ? kGarde : kRejette;
  if (L::modes(BB) & 16) return kRejette;
  if (L::persons(B) & 2) return kGarde;
  if (L::modes(AA) & 1) return kGarde;
  if (!L::a(H)) return kGarde;
  if (l.weight(H) > 35) return kGarde;
  return p.relation == 2 ? kGarde : kRejette;
}

bool ValideConfusionLaAdvEtLaDet(const PositionNoeud& p, const StatistiquesPhrase& s) {
  const Lecture l(p, s);
  auto N = l.N, H = l.H, A = l.A, B = l.B;
  using L = Lecture;
  // Common ending of three branches: only a present head with trait 2042 keeps the finding.
  auto testeTete = [&] {
    if (!L::a(H)) return kRejette;
    return L::trait(H, 2042) ? kGarde : kRejette;
  };
  if (L::cat(N) == 347) return kRejette;
  if (L::cat(N) == 403) {
    if (!L::a(B)) return kRejette;
    if (L::trait(B, 1234)) return kRejette;
    if (p.relation == 57) return kGarde;
    return testeTete();
  }
  if (L::trait(B, 1234)) {
    // Index 6 of 7 entries is at 0.857142..., just under the bound, and goes on; index 7 of 8 is
    // at 0.875 and is rejected.
    if (p.positionRelative > 0.857143) return kRejette;
    if (L::numLe(A, 76009)) return kGarde;
    return testeTete();
  }
  if (L::capital(B)) return testeTete();
  if (L::a(B)) {
    if (L::links(B) == 0) return kGarde;
    if (L::flag(N, 4)) return kGarde;
    return L::num(B) <= 91147 ? kGarde : kRejette;
  }
  // Reached only when there is no next node, since the block above returns for a present one.
  if (!L::a(H)) return kGarde;
  if (L::trait(H, 2042)) return kGarde;
  if (L::trait(A, 1127)) return kRejette;
  if (!L::a(N) || L::cat(N) != 35) return kGarde;
  return (L::semGender(H) & 2) ? kRejette : kGarde;
}

bool ValideConfusionPPEtInf(const PositionNoeud& p, const StatistiquesPhrase& s) {
  const Lecture l(p, s);
  auto N = l.N, H = l.H, A = l.A, B = l.B, AA = l.AA;
  using L = Lecture;
  if (L::forced(N)) return kRejette;
  if (L::cat(N) == 464) return kRejette;
  // Participles and infinitives of category 208 have their own sub-list, which always returns; the
  // rules on position and on the previous word below never see them.
  if (L::a(N) && L::wcat(N) == 208) {
    if (L::lenLe(A, 1)) return kRejette;
    // One relation 1 for five nodes gives 0.2 and keeps; one for six gives 0.1667 and goes on.
    if (s.RatioRelation(1) > 0.191176) return kGarde;
    if (L::flag(H, 3)) return kRejette;
    if (L::info(A, 435)) return kGarde;
    if (L::a(AA) && (L::persons(AA) & 4)) {
      // Index 6 of 10 entries is exactly at the bound and is kept; index 7 is rejected.
      if (L::trait(A, 1230)) return p.positionRelative <= 0.6 ? kGarde : kRejette;
      if (AA->Detections(false) > 0) return kRejette;
      if (L::trait(A, 1037)) return kGarde;
      // One detected word among 23 entries gives 0.0435 and rejects; among 22 it gives 0.0455 and
      // goes on.
      if (s.RatioDetectes() <= 0.044444) return kRejette;
      if (L::cat(A) == 321) return kGarde;
      if (L::trait(N, 1273)) return kGarde;
      if (L::info(A, 1645)) {
        if (!L::a(H)) return kRejette;
        return (L::agrNumber(H) & 2) ? kGarde : kRejette;
      }
      if (L::info(H, 1645)) return kGarde;
      if (!(L::agrNumber(AA) & 1)) return kGarde;
      if (L::gender(N) & 2) return kGarde;
      if (!L::a(H)) return kRejette;
      return L::cat(H) == 510 ? kGarde : kRejette;
    }
    if (l.weight(N) <= 67) return kGarde;
    if (L::agrNumber(H) & 2) return kRejette;
    if (!L::a(B) || !L::trait(B, 1425)) return kRejette;
    if (!L::a(A)) return kGarde;
    return L::len(A) <= 4 ? kRejette : kGarde;
  }
  // At the start there is no previous node to question, so the next one alone decides.
  if (p.index <= 0) {
    if (!L::a(B)) return kRejette;
    return L::trait(B, 1078) ? kGarde : kRejette;
  }
  if (L::wcat(A) == 184) return kGarde;
  if (L::trait(A, 1436)) {
    if (!L::a(N)) return kGarde;
    return l.weight(N) <= 95 ? kRejette : kGarde;
  }
  if (L::wcat(A) == 45) return kGarde;
  // The auxiliary may stand up to three records back; a second previous node that hangs by 1 then
  // makes the persons of A decisive.
  if (s.AAuxiliaireAvant(p)) {
    if (p.relationSecondPrecedent != 1) return kGarde;
    if (!L::a(A)) return kRejette;
    return (L::persons(A) & 1) ? kGarde : kRejette;
  }
  if (L::cat(N) == 320) return p.index <= 2 ? kGarde : kRejette;
  if (L::wcat(A) == 113) {
    if (!L::a(AA)) return kRejette;
    return L::syn(AA, 3) ? kGarde : kRejette;
  }
  if (L::lenLe(A, 1)) {
    if (L::trait(A, 1425)) {
      if (L::syn(H, 0)) return kGarde;
      if (!L::a(H)) return kRejette;
      return L::trait(H, 1069) ? kGarde : kRejette;
    }
    if (!L::a(AA)) return kRejette;
    return L::trait(AA, 1425) ? kGarde : kRejette;
  }
  // Keeps by default: a rejection needs the head's trait, category 151 and syntactic trait 3
  // together, and a missing head or node keeps.
  if (!L::a(H) || !L::trait(H, 2024) || !L::a(N) || L::cat(N) != 151 || !L::syn(N, 3)) return kGarde;
  return kRejette;
}

// A null result means that the type is not validated; GardeErreurs and ValideErreurs both rely on
// it. A type added here is validated from then on, by its list alone unless PreTest gets a case
// for it.
ListeDecision ListeDecisionPourType(std::uint16_t type) {
  switch (type) {
    case 51:
      return ValideConjugFautive;
    case 52:
      return ValideIndPresPartPres;
    case 53:
    case 54:
      return ValideMettreMettent;
    case 59:
    case 60:
    case 61:
    case 62:
    case 67:
      return ValidePPInvAvoir;
    case 63:
    case 64:
    case 65:
      return ValidePPInvPron;
    case 74:
      return ValideInv;
    case 75:
      return ValideInvAdvTout;
    case 131:
      return ValideConfusionEzEtEr;
    case 134:
      return ValideConfusionLaAdvEtLaDet;
    case 147:
      return ValideConfusionPPEtInf;
    default:
      return nullptr;
  }
}

// A filter of 0 takes all findings; another value limits both passes to that type. Cases with
// nothing to judge, such as no findings, no listed type or an unknown node, answer true.
bool ValideErreurs(const VueNoeud* noeud, const std::vector<ErreurAValider>& erreurs, const StatistiquesPhrase& s,
                   const std::function<bool(std::uint16_t)>& preTest, std::uint16_t filtre) {
  if (erreurs.empty()) return true;
  bool valideeVue = false;
  // First pass: an unlisted finding of level 2 with the classes tested below keeps the whole set
  // at once, whether listed findings come before or after it.
  for (const ErreurAValider& e : erreurs) {
    if (filtre && e.type != filtre) continue;
    if (ListeDecisionPourType(e.type)) {
      valideeVue = true;
    } else if (e.niveau == 2 && (e.classeTable == 1 || e.classeTable == 4) && (e.classe == 1 || e.classe == 5)) {
      return true;
    }
  }
  if (!valideeVue) return true;
  const PositionNoeud* p = s.Trouve(noeud);
  if (!p) return true;
  bool resultat = true;
  for (const ErreurAValider& e : erreurs) {
    if (filtre && e.type != filtre) continue;
    const ListeDecision liste = ListeDecisionPourType(e.type);
    if (!liste) continue;
    // A successful pre-test replaces the list for that type. An empty preTest is allowed and
    // leaves the list to decide.
    resultat = (preTest && preTest(e.type)) ? true : liste(*p, s);
  }
  return resultat;
}
