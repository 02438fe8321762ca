// The result list of a dictionary search: forms added unbounded (optionally
// one per word) or up to a limit, keeping the best ones in a binary max-heap
// under the list's comparison (the root sorts last among those kept). A
// demonym (category 67) goes in as its noun copy followed by its adjective.
//
// The list fills the caller's vector; used by one thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "dico/formes/info_forme_dico_francais.h"

namespace rdico {

// Splits a demonym: returns its noun copy (category 45, same spelling and
// lemma) and turns the form into the adjective (category 51, spelling and
// lemma in lower case); both get word flag bit 22.
InfoFormeFR ScindeGentile(InfoFormeDicoFrancais& forme);

class ListeResultatsDico {
 public:
  // True when the first form sorts before the second.
  using Comparaison = std::function<bool(const InfoFormeDico&, const InfoFormeDico&)>;
  explicit ListeResultatsDico(ListeFormesDico& formes, Comparaison compare = {})
      : formes_(formes), compare_(std::move(compare)) {}

  std::size_t Taille() const { return formes_.size(); }
  void AjouteForme(const InfoFormeFR& f);
  // Keeps only the cheapest form (least Cout) of each word number.
  void AjouteFormeUniqueParMot(const InfoFormeFR& f);
  // Bounded insertion; a limit of 0 raises the index exception.
  void AjouteFormeLimite(const InfoFormeFR& f, std::size_t limite);
  void Retire(std::size_t indice);

 private:
  void AjouteLimite(const std::shared_ptr<InfoFormeDico>& f, std::size_t limite);
  void EmpileTas(const std::shared_ptr<InfoFormeDico>& f);
  void TamiseTas(std::size_t a);
  bool Avant(std::size_t a, std::size_t b) const { return compare_(*formes_[a], *formes_[b]); }

  ListeFormesDico& formes_;
  Comparaison compare_;
};

}  // namespace rdico
