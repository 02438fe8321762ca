/*
 * Finds a kept collection result by hashing the request to a word-record address and a 64-bit
 * digest, then comparing the entry's copies with the request itself. Trouve and Garde share the
 * admission test and the key function, so what one stores the other can look up. Two requests with
 * equal digests cannot exchange results: the comparison turns such a collision into a miss.
 */
#include "mots/tables_lexie_en_cache.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kPremier = 1099511628211ull;

// Xor before multiply makes the result depend on order, so two lists with the same elements
// swapped generally digest differently.
void Mele(std::uint64_t& h, std::uint64_t v) { h = (h ^ v) * kPremier; }

bool MemesEntrees(const rdico::ListeAttributs& a, const rdico::ListeAttributs& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const rdico::EntreeAttribut& x, const rdico::EntreeAttribut& y) {
                      return x.Code == y.Code && x.Decalage == y.Decalage && x.Valeur == y.Valeur;
                    });
}

bool MemesDescripteurs(const rdico::ListeDescripteurs& a, const rdico::ListeDescripteurs& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const rdico::DescripteurSemantique& x, const rdico::DescripteurSemantique& y) {
                      return x.Code1 == y.Code1 && x.Code2 == y.Code2 && x.Decalage == y.Decalage &&
                             x.Octet == y.Octet && x.Poids == y.Poids && x.Valeur1 == y.Valeur1 &&
                             x.Valeur2 == y.Valeur2;
                    });
}

// A null record counts as an empty list, so it matches an entry kept with no pairs; lists of
// unequal length never match.
bool MemesPaires(const std::vector<PaireInfoPartagee>& a, const InfoPartageeLexie* infos) {
  static const std::vector<PaireInfoPartagee> kAucune;
  const std::vector<PaireInfoPartagee>& b = infos ? infos->paires : kAucune;
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PaireInfoPartagee& x, const PaireInfoPartagee& y) {
    return x.code == y.code && x.valeur == y.valeur;
  });
}

}  // namespace

std::size_t TablesLexieEnCache::HacheCle::operator()(const Cle& c) const noexcept {
  std::uint64_t h = 14695981039346656037ull;
  Mele(h, reinterpret_cast<std::uintptr_t>(c.mot));
  Mele(h, c.empreinte);
  // Multiplication carries only upwards, so the shift folds high bits into the low ones, which
  // would otherwise depend on low input bits alone.
  return static_cast<std::size_t>(h ^ (h >> 29));
}

void TablesLexieEnCache::Entree::clear() {
  mot.reset();
  attributsForme.clear();
  descripteursForme.clear();
  paires.clear();
  resultat = Resultat();
}

bool TablesLexieEnCache::Admet(const Demande& d) {
  return d.forme && d.forme->InfoMot && d.forme->InfoMot.use_count() > 1;
}

TablesLexieEnCache::Cle TablesLexieEnCache::CleDe(const Demande& d) {
  // The digest takes the lists' codes and offsets; the values of entries
  // read already are compared, not digested.
  std::uint64_t h = 14695981039346656037ull;
  // The variant fills bits 0 to 7 and the flags take bits 8 and 9, so variant 3 with category 38
  // gives 0x103 and no two combinations meet.
  Mele(h, d.variante | (d.categorie38 ? 0x100u : 0u) | (d.casse6 ? 0x200u : 0u));
  for (const rdico::EntreeAttribut& e : d.forme->Attributs) Mele(h, (std::uint64_t{e.Decalage} << 16) | e.Code);
  // The length marks where this list ends, which helps keep its last entries from passing for the
  // start of the next one.
  Mele(h, d.forme->Attributs.size());
  for (const rdico::DescripteurSemantique& x : d.forme->Descripteurs)
    Mele(h, (std::uint64_t{x.Decalage} << 32) | (std::uint64_t{x.Code1} << 16) | x.Code2);
  Mele(h, d.forme->Descripteurs.size());
  if (d.infos)
    for (const PaireInfoPartagee& p : d.infos->paires)
      Mele(h, (std::uint64_t{static_cast<std::uint32_t>(p.code)} << 32) | static_cast<std::uint32_t>(p.valeur));
  return Cle{d.forme->InfoMot.get(), h};
}

bool TablesLexieEnCache::Correspond(const Entree& e, const Demande& d) {
  return e.mot.get() == d.forme->InfoMot.get() && e.variante == d.variante && e.categorie38 == d.categorie38 &&
         e.casse6 == d.casse6 && MemesEntrees(e.attributsForme, d.forme->Attributs) &&
         MemesDescripteurs(e.descripteursForme, d.forme->Descripteurs) && MemesPaires(e.paires, d.infos);
}

const TablesLexieEnCache::Resultat* TablesLexieEnCache::Trouve(const Demande& d) {
  if (!Admet(d)) return nullptr;
  const Entree* e = entrees_.Trouve(CleDe(d));
  return e && Correspond(*e, d) ? &e->resultat : nullptr;
}

void TablesLexieEnCache::Garde(const Demande& d, Resultat resultat) {
  if (!Admet(d)) return;
  Entree& e = entrees_.Insere(CleDe(d));
  e.mot = d.forme->InfoMot;
  e.variante = d.variante;
  e.categorie38 = d.categorie38;
  e.casse6 = d.casse6;
  e.attributsForme = d.forme->Attributs;
  e.descripteursForme = d.forme->Descripteurs;
  // Without a shared record the pairs are left alone, so the entry must come from Insere with an
  // empty list for Correspond to match it later.
  if (d.infos) e.paires = d.infos->paires;
  e.resultat = std::move(resultat);
}
