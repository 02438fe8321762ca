/*
 * Indexes the static table of detection types three ways: by number, by factory and by name. A
 * number is a row's position plus one, which leaves 0 free to mean "not found". The constructor
 * fills the indexes and the look-ups only read them, so threads can share the instance that Commun
 * creates on first use.
 */
#include "detections/gestion_fonctions_fr.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>
#include <mutex>

namespace {
std::mutex mutexRegistre;
std::atomic<GestionFonctionsFR*> registre{nullptr};

std::uintptr_t Adresse(FabriqueTypeDeDetection f) { return reinterpret_cast<std::uintptr_t>(f); }
}  // namespace

GestionFonctionsFR::GestionFonctionsFR() {
  lignes_.reserve(kNbNomsDetection);
  parNom_.reserve(kNbNomsDetection);
  for (std::size_t i = 0; i < kNbNomsDetection; ++i) {
    const LigneTypeDeDetection& l = TableTypesDeDetection[i];
    lignes_.push_back(&l);
    const auto numero = static_cast<std::uint32_t>(i + 1);
    // Only the first row of a run with the same factory is recorded. If rows 5 and 6 share one,
    // both names answer 5, yet DonneNomTexte(6) still gives the second name.
    if (i == 0 || TableTypesDeDetection[i - 1].fabrique != l.fabrique) parFabrique_.push_back({l.fabrique, numero});
  }
  // A type's names stand together, so each identity is recorded once, with
  // the number of its first row; look-ups by name answer that number too.
  std::sort(parFabrique_.begin(), parFabrique_.end(),
            [](const ParFabrique& a, const ParFabrique& b) { return Adresse(a.fabrique) < Adresse(b.fabrique); });
  // The size is a power of two, so a mask replaces the modulo, and at least twice the number of
  // names, so free slots remain to end each probe. For 1000 names it is 2048.
  parNom_.assign(std::bit_ceil(2 * kNbNomsDetection), ParNom{{}, 0});
  masqueNoms_ = parNom_.size() - 1;
  // DonneNumero does a binary search, so this loop must come after the sort of parFabrique_.
  for (std::size_t i = 0; i < kNbNomsDetection; ++i) {
    const std::string_view nom = TableTypesDeDetection[i].nom;
    std::size_t c = std::hash<std::string_view>{}(nom) & masqueNoms_;
    while (parNom_[c].numero != 0 && parNom_[c].nom != nom) c = (c + 1) & masqueNoms_;
    // A name listed twice answers with its first row's number.
    if (parNom_[c].numero == 0) parNom_[c] = {nom, DonneNumero(TableTypesDeDetection[i].fabrique)};
  }
}

GestionFonctionsFR* GestionFonctionsFR::Commun() {
  // The acquire load pairs with the release store below: a thread that sees the pointer also sees
  // the finished indexes, without taking the lock.
  if (GestionFonctionsFR* r = registre.load(std::memory_order_acquire)) return r;
  std::lock_guard<std::mutex> verrou(mutexRegistre);
  // Checked again under the lock, since another thread may have built the registry in the
  // meantime.
  if (!registre.load(std::memory_order_relaxed)) registre.store(new GestionFonctionsFR(), std::memory_order_release);
  return registre.load(std::memory_order_relaxed);
}

// Pointers obtained from Commun dangle after this, so no thread may still be using one. A later
// Commun builds a new registry.
void GestionFonctionsFR::LibereCommun() {
  std::lock_guard<std::mutex> verrou(mutexRegistre);
  delete registre.exchange(nullptr);
}

std::uint32_t GestionFonctionsFR::DonneNumero(FabriqueTypeDeDetection fabrique) const {
  if (!fabrique) return 0;
  // The comparison must use the same address order as the sort in the constructor.
  auto i = std::lower_bound(parFabrique_.begin(), parFabrique_.end(), Adresse(fabrique),
                            [](const ParFabrique& p, std::uintptr_t a) { return Adresse(p.fabrique) < a; });
  return i != parFabrique_.end() && i->fabrique == fabrique ? i->numero : 0;
}

const char* GestionFonctionsFR::DonneNomTexte(std::uint32_t numero) const {
  return numero >= 1 && numero <= lignes_.size() ? lignes_[numero - 1]->nom : nullptr;
}

kdt::ChaineN GestionFonctionsFR::DonneNom(std::uint32_t numero) const {
  const char* nom = DonneNomTexte(numero);
  return nom ? kdt::ChaineN(nom) : kdt::ChaineN(static_cast<const char16_t*>(nullptr));
}

std::uint32_t GestionFonctionsFR::DonneNumeroDuNom(std::string_view nom) const {
  // Follows the same probe sequence as the constructor. A free slot carries number 0, so stopping
  // there already returns the answer for an unknown name.
  for (std::size_t c = std::hash<std::string_view>{}(nom) & masqueNoms_;; c = (c + 1) & masqueNoms_) {
    const ParNom& p = parNom_[c];
    if (p.numero == 0 || p.nom == nom) return p.numero;
  }
}

FabriqueTypeDeDetection GestionFonctionsFR::DonneFabrique(std::uint32_t numero) const {
  return numero >= 1 && numero <= lignes_.size() ? lignes_[numero - 1]->fabrique : nullptr;
}
