// The lexical-query interface as the locution index's maker of result
// words: the interface's word of a main-dictionary number, and new French
// result words for the locutions.
//
// Lent the interface (which must outlive it); used by the interface's
// thread. The words it makes belong to the caller.
#pragma once

#include <cstdint>
#include <memory>

#include "dico/recherche/index_locutions.h"

class InterfaceAnalexFR;

class FabriqueMotsResultatsFR : public indexdefloc::FabriqueMotsResultats {
 public:
  explicit FabriqueMotsResultatsFR(InterfaceAnalexFR& interface) : interface_(interface) {}

  // The interface's completed word of number `no`; null when the number
  // names no word of the dictionary.
  std::unique_ptr<MotResultatImpl> MotResultatPourNo(std::uint32_t no) override;
  std::unique_ptr<MotResultatImpl> NouveauMotResultat(std::uint32_t no, std::uint32_t representant,
                                                      const kdt::ChaineN& forme, std::uint16_t categorie, int valeur,
                                                      const kdt::ChaineN& identDico) override;

 private:
  InterfaceAnalexFR& interface_;
};
