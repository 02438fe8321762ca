// The advanced-search index a dictionary search lends for one call
// (PrendsIndexRechercheAvancee), given back on every path when the object
// goes. Lives on the caller's stack, on the caller's thread; null when the
// search is null or lends none.
#pragma once

#include "verbule/recherche_dico.h"

namespace rdico {

class IndexRecherchePrete {
 public:
  explicit IndexRecherchePrete(const InterfaceRechercheDico* r)
      : recherche_(r), index_(r ? r->PrendsIndexRechercheAvancee() : nullptr) {}
  ~IndexRecherchePrete() {
    if (index_) recherche_->LibereIndexRechercheAvancee(index_);
  }
  IndexRecherchePrete(const IndexRecherchePrete&) = delete;
  IndexRecherchePrete& operator=(const IndexRecherchePrete&) = delete;
  const InterfaceRechercheDicoStructure* operator->() const { return index_; }
  const InterfaceRechercheDicoStructure* Index() const { return index_; }
  explicit operator bool() const { return index_ != nullptr; }

 private:
  const InterfaceRechercheDico* recherche_;
  const InterfaceRechercheDicoStructure* index_;
};

}  // namespace rdico
