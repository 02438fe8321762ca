#include "analex/passes/index_regles.h"

#include <bit>
#include <stdexcept>

namespace passes {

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

void IndexRegles::Indexe(std::size_t i, const Declencheur& d) {
  bool toujours = d.motsFixes.empty() && d.categories.empty() && d.traits.empty() && d.initiales.empty();
  for (const NoMotFixe n : d.motsFixes) {
    if (n == 0 || n > kNbMotsFixes) throw std::out_of_range("IndexRegles: fixed word outside the table");
    Ajoute(parMotFixe_[n], i);
    Ajoute(parUnMotFixe_, i);
  }
  for (const typCateg c : d.categories) {
    Ajoute(parCategorie_[c & 63u], i);
    categoriesUtiles_ |= std::uint64_t{1} << (c & 63u);
  }
  for (const typTrait t : d.traits) {
    // Trait 0 is never refused by the print.
    if (t == 0) toujours = true;
    Ajoute(parTrait_[t & 127u], i);
    traitsUtiles_[(t >> 6) & 1u] |= std::uint64_t{1} << (t & 63u);
  }
  for (const char16_t u : d.initiales) {
    Ajoute(parInitiale_[u & 63u], i);
    initialesUtiles_ |= std::uint64_t{1} << (u & 63u);
  }
  if (toujours) Ajoute(toujours_, i);
}

IndexRegles::Masque IndexRegles::Possibles(const Position& x) const {
  const EmpreintePosition& e = x.Empreinte();
  Masque m = toujours_;
  bool tous = false;
  for (const NoMotFixe n : e.MotsFixes(tous)) Ou(m, parMotFixe_[n]);
  if (tous) Ou(m, parUnMotFixe_);
  for (std::uint64_t c = e.Categories() & categoriesUtiles_; c; c &= c - 1)
    Ou(m, parCategorie_[static_cast<std::size_t>(std::countr_zero(c))]);
  for (std::uint64_t u = e.Initiales() & initialesUtiles_; u; u &= u - 1)
    Ou(m, parInitiale_[static_cast<std::size_t>(std::countr_zero(u))]);
  const std::array<std::uint64_t, 2> traits = e.Traits();
  for (std::size_t k = 0; k < 2; ++k)
    for (std::uint64_t t = traits[k] & traitsUtiles_[k]; t; t &= t - 1)
      Ou(m, parTrait_[k * 64 + static_cast<std::size_t>(std::countr_zero(t))]);
  return m;
}

template <class F>
bool IndexRegles::Parcourt(const Position& x, F appelle) const {
  std::uint64_t version = x.a.DonneVersionListes();
  Masque possibles = Possibles(x);
  for (std::size_t k = 0; k < kMots; ++k)
    for (std::uint64_t reste = possibles[k]; reste;) {
      const int b = std::countr_zero(reste);
      if (appelle(k * 64 + static_cast<std::size_t>(b))) return true;
      if (x.a.DonneVersionListes() != version) {
        version = x.a.DonneVersionListes();
        possibles = Possibles(x);
      }
      // The rules after this one (none when it was the word's last bit).
      reste = b == 63 ? 0 : possibles[k] & (~std::uint64_t{0} << (b + 1));
    }
  return false;
}

void IndexRegles::Applique(const Position& x) const {
  Parcourt(x, [&](std::size_t i) {
    regles_[i](x);
    return false;
  });
}

bool IndexRegles::AppliqueChaine(const Position& x) const {
  return Parcourt(x, [&](std::size_t i) { return maillons_[i](x); });
}

}  // namespace passes
