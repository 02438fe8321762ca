/*
 * Turns each rule's entry keys into bit masks at construction, then uses a position's prints to
 * pick the rules worth calling there. A rule is known by its number, the order in which it was
 * given, and that number is its bit in the masks. The constructors feed Indexe, which fills one
 * mask per key value. At a position, Possibles or-s the masks the prints select, and Parcourt
 * walks the result in rising order, reading it again when a call moves the lists.
 */
#include "analex/passes/index_regles.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace passes {

// An empty range has premier == fin, and the first rule must set premier itself, or min would keep
// it at 0. With rule 130 first, k is 2 and the range becomes [2, 3). A chain with no link stays at
// [0, 0), so Parcourt does nothing for it.
void IndexRegles::Etendue::Ajoute(std::size_t regle) {
  const std::size_t k = regle / 64;
  IndexRegles::Ajoute(bits, regle);
  if (premier == fin) premier = k;
  premier = std::min(premier, k);
  fin = std::max(fin, k + 1);
}

IndexRegles::IndexRegles(const std::vector<Entree>& entrees) : parMotFixe_(kNbMotsFixes + 1) {
  if (entrees.size() > kMaxRegles) throw std::length_error("IndexRegles: too many rules");
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    regles_.push_back(entrees[i].regle);
    Indexe(i, entrees[i].declencheur);
  }
}

IndexRegles::IndexRegles(const std::vector<EntreeChaine>& entrees) : parMotFixe_(kNbMotsFixes + 1) {
  if (entrees.size() > kMaxRegles) throw std::length_error("IndexRegles: too many rules");
  for (std::size_t i = 0; i < entrees.size(); ++i) {
    maillons_.push_back(entrees[i].maillon);
    Indexe(i, entrees[i].declencheur);
  }
}

IndexRegles::IndexRegles(const std::vector<std::vector<EntreeChaine>>& chaines) : parMotFixe_(kNbMotsFixes + 1) {
  for (const std::vector<EntreeChaine>& chaine : chaines) {
    Etendue& dans = dans_.emplace_back();
    for (const EntreeChaine& e : chaine) {
      // The limit holds for the links of all chains together, since they share one numbering;
      // hence the test at each link. The link's number is the size of maillons_ before the push,
      // so the push comes last.
      if (maillons_.size() == kMaxRegles) throw std::length_error("IndexRegles: too many rules");
      Indexe(maillons_.size(), e.declencheur);
      dans.Ajoute(maillons_.size());
      maillons_.push_back(e.maillon);
    }
  }
}

void IndexRegles::Indexe(std::size_t i, const Declencheur& d) {
  bool toujours = d.motsFixes.empty() && d.categories.empty() && d.traits.empty() && d.initiales.empty() &&
                  d.descripteurs.empty() && d.origines.empty() && d.codesForme.empty() &&
                  d.traitsLexicaux.EstVide() && !d.jointe;
  if (d.jointe) Ajoute(parJointe_, i);
  if (!d.traitsLexicaux.EstVide()) {
    parTraitsLexicaux_.push_back({d.traitsLexicaux, i});
    traitsLexicauxUtiles_ = traitsLexicauxUtiles_ | d.traitsLexicaux;
  }
  for (const NoMotFixe n : d.motsFixes) {
    if (n == 0 || n > kNbMotsFixes) throw std::out_of_range("IndexRegles: fixed word outside the table");
    Ajoute(parMotFixe_[n], i);
    Ajoute(parUnMotFixe_, i);
  }
  // Keys are folded to 64 slots: categories 3 and 67 share slot 3. A fold can let through a rule
  // that has nothing to do, never hide one, so the rule's own tests must still decide.
  for (const typCateg c : d.categories) {
    Ajoute(parCategorie_[c & 63u], i);
    categoriesUtiles_ |= std::uint64_t{1} << (c & 63u);
  }
  for (const typTrait t : d.traits) {
    // Trait 0 is never refused by the print.
    if (t == 0) toujours = true;
    // Trait 70 goes to slot 70 and to bit 6 of word 1, which PossiblesSur turns back into 1 * 64 +
    // 6.
    Ajoute(parTrait_[t & 127u], i);
    traitsUtiles_[(t >> 6) & 1u] |= std::uint64_t{1} << (t & 63u);
  }
  for (const char16_t u : d.initiales) {
    Ajoute(parInitiale_[u & 63u], i);
    initialesUtiles_ |= std::uint64_t{1} << (u & 63u);
  }
  for (const std::uint16_t c : d.descripteurs) {
    // The composite classes are never refused by the print.
    if (c >= 12000 && c <= 13683) toujours = true;
    Ajoute(parDescripteur_[c & 63u], i);
    descripteursUtiles_ |= std::uint64_t{1} << (c & 63u);
  }
  for (const int o : d.origines) {
    Ajoute(parOrigine_[static_cast<unsigned>(o) & 63u], i);
    originesUtiles_ |= std::uint64_t{1} << (static_cast<unsigned>(o) & 63u);
  }
  for (const int k : d.codesForme) {
    Ajoute(parCodeForme_[static_cast<unsigned>(k) & 63u], i);
    codesFormeUtiles_ |= std::uint64_t{1} << (static_cast<unsigned>(k) & 63u);
  }
  if (toujours) Ajoute(toujours_, i);
  tous_.Ajoute(i);
  nbMots_ = std::max(nbMots_, i / 64 + 1);
}

IndexRegles::Masque IndexRegles::Possibles(const Position& x) const {
  // The words past the last rule's are 0 in every mask: none is or-ed.
  switch (nbMots_) {
    case 1:
      return PossiblesSur<1>(x);
    case 2:
      return PossiblesSur<2>(x);
    // Three words, or an index with no rule, whose masks are all 0.
    default:
      return PossiblesSur<kMots>(x);
  }
}

template <std::size_t N>
IndexRegles::Masque IndexRegles::PossiblesSur(const Position& x) const {
  static_assert(N <= kMots);
  // The print in place, not a copy: nothing below moves the lists.
  const EmpreintePosition::Lues& e = x.Empreinte().DonneCles();
  Masque m = toujours_;
  // A negative count gives no list to walk, so every rule that asks some fixed word is let
  // through.
  if (e.nbMotsFixes < 0)
    Ou<N>(m, parUnMotFixe_);
  else
    for (int i = 0; i < e.nbMotsFixes; ++i) Ou<N>(m, parMotFixe_[e.motsFixes[static_cast<std::size_t>(i)]]);
  // Each print's set bits that some rule asks, and the rules of each.
  const auto parBits = [&m](std::uint64_t bits, const std::array<Masque, 64>& par) {
    // bits & (bits - 1) clears the lowest set bit, so the loop runs once per set bit.
    for (; bits; bits &= bits - 1) Ou<N>(m, par[static_cast<std::size_t>(std::countr_zero(bits))]);
  };
  parBits(e.categories & categoriesUtiles_, parCategorie_);
  parBits(e.initiales & initialesUtiles_, parInitiale_);
  parBits(e.descripteurs & descripteursUtiles_, parDescripteur_);
  // The list's origins are walked only for an index that asks them.
  if (originesUtiles_) parBits(x.OriginesListees() & originesUtiles_, parOrigine_);
  if (codesFormeUtiles_) parBits(x.CodesFormeListes() & codesFormeUtiles_, parCodeForme_);
  if (e.jointe) Ou<N>(m, parJointe_);
  // Most positions hold none of the rare lexical traits asked.
  if (e.traitsLexicaux.Intersecte(traitsLexicauxUtiles_))
    for (const ParTraitsLexicaux& t : parTraitsLexicaux_)
      if (e.traitsLexicaux.Intersecte(t.masque)) Ajoute(m, t.regle);
  for (std::size_t k = 0; k < 2; ++k)
    for (std::uint64_t t = e.traits[k] & traitsUtiles_[k]; t; t &= t - 1)
      Ou<N>(m, parTrait_[k * 64 + static_cast<std::size_t>(std::countr_zero(t))]);
  return m;
}

template <class F>
bool IndexRegles::Parcourt(const Position& x, Masque& possibles, std::uint64_t& version, const Etendue& dans,
                           F appelle) const {
  // Whether the set was read again (the lists moved since it was read).
  const auto relis = [&] {
    if (x.a.DonneVersionListes() == version) return false;
    version = x.a.DonneVersionListes();
    possibles = Possibles(x);
    return true;
  };
  // A first call comes with version UINT64_MAX and reads the set; a later chain of the same
  // Passage keeps the set if the lists have not moved.
  relis();
  // Word by word, the set's rules among `dans`, lowest first; after a call
  // that moved the lists, those after it as read again.
  for (std::size_t k = dans.premier; k < dans.fin; ++k)
    for (std::uint64_t reste = possibles[k] & dans.bits[k]; reste;) {
      const auto b = static_cast<std::size_t>(std::countr_zero(reste));
      // Leaving before relis is harmless to a Passage: version keeps its old value, so the next
      // chain sees the move and reads again.
      if (appelle(k * 64 + b)) return true;
      // The new set is cut to the bits above b, so no rule runs twice and none before b is gone
      // back to. After b = 5 the mask keeps bits 6 to 63. At b = 63 the shift would be by 64,
      // which is undefined, hence the 0.
      if (relis())
        reste = b == 63 ? 0 : possibles[k] & dans.bits[k] & (~std::uint64_t{0} << (b + 1));
      else
        reste &= reste - 1;
    }
  return false;
}

// Needs an index built from Entree, the constructor that fills regles_. The false returned after
// each rule keeps the walk going to the end.
void IndexRegles::Applique(const Position& x) const {
  Masque possibles{};
  std::uint64_t version = UINT64_MAX;
  Parcourt(x, possibles, version, tous_, [&](std::size_t i) {
    regles_[i](x);
    return false;
  });
}

// Walks tous_, so on an index of several chains it would run them as one, the first true ending
// them all.
bool IndexRegles::AppliqueChaine(const Position& x) const {
  Masque possibles{};
  std::uint64_t version = UINT64_MAX;
  return Parcourt(x, possibles, version, tous_, [&](std::size_t i) { return maillons_[i](x); });
}

bool IndexRegles::Passage::AppliqueChaine(std::size_t k) {
  // dans_ is filled by the constructor that takes several chains; an index built otherwise throws
  // here for any k.
  if (k >= index_.dans_.size()) throw std::out_of_range("IndexRegles: no such chain");
  return index_.Parcourt(x_, possibles_, version_, index_.dans_[k],
                         [&](std::size_t i) { return index_.maillons_[i](x_); });
}

}  // namespace passes
