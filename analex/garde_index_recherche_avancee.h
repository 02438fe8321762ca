// A scope guard over the advanced-search index of a dictionary search: it
// takes the index when built and gives it back to the same search when its
// scope ends, whatever the path out (return or exception).
//
// The guard neither owns the search nor the index; the search must outlive
// it. One guard belongs to one thread.
#pragma once

#include "verbule/recherche_dico.h"

class GardeIndexRechercheAvancee {
 public:
  // Takes the index of `recherche` (none when the search is null).
  explicit GardeIndexRechercheAvancee(const rdico::InterfaceRechercheDico* recherche)
      : recherche_(recherche), index_(recherche ? recherche->PrendsIndexRechercheAvancee() : nullptr) {}
  ~GardeIndexRechercheAvancee() { Libere(); }
  GardeIndexRechercheAvancee(const GardeIndexRechercheAvancee&) = delete;
  GardeIndexRechercheAvancee& operator=(const GardeIndexRechercheAvancee&) = delete;

  // The index held; null when the search lent none or it was given back.
  const rdico::InterfaceRechercheDicoStructure* Index() const { return index_; }
  // The same as the search's own index type, or null when it is not one.
  template <class T>
  const T* IndexComme() const {
    return dynamic_cast<const T*>(index_);
  }
  // Gives the index back now; later calls (and the destructor) do nothing.
  void Libere() {
    if (index_) recherche_->LibereIndexRechercheAvancee(index_);
    index_ = nullptr;
  }

 private:
  const rdico::InterfaceRechercheDico* recherche_;
  const rdico::InterfaceRechercheDicoStructure* index_;
};
