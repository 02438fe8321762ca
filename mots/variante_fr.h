// VarianteFR: a French spelling variant of a word, the framework's variant
// with its French mark (traditional, rectified) and, for an inflection
// variant, the inflection, its group and its region set.
//
// Made by a reading's variant search; the correction controller it is
// registered with owns it. Immutable once registered: any thread may read it.
#pragma once

#include <cstdint>

#include "verbule/variantes.h"

class VarianteFR : public VarianteImpl {
 public:
  using VarianteImpl::VarianteImpl;

  // The mark: 0 none, 1 traditional, 2 rectified.
  std::int32_t DonneOrthographe() const { return orthographe_; }
  void MetsOrthographe(std::int32_t o) { orthographe_ = o; }
  // For an inflection variant (set types 1 to 4): the reading's own
  // inflection, its group and region set in the word's dictionary form.
  std::uint16_t DonneNoFlexion() const { return noFlexion_; }
  std::uint8_t DonneNoGroupeFlexion() const { return noGroupeFlexion_; }
  std::uint8_t DonneNoRegions() const { return noRegions_; }
  void MetsFlexion(std::uint16_t flexion, std::uint8_t groupe, std::uint8_t regions) {
    noFlexion_ = flexion;
    noGroupeFlexion_ = groupe;
    noRegions_ = regions;
  }

  bool DonneVrai() const { return true; }
  // A sense variant: set type 5.
  bool EstVarianteDeSens() const { return Type() == 5; }
  // An inflection variant: set type 1 to 4.
  bool EstVarianteFlexionnelle() const { return Type() >= 1 && Type() <= 4; }
  // The inflection of an inflection variant, else the word number.
  std::int32_t DonneNumero() const { return EstVarianteFlexionnelle() ? noFlexion_ : DonneNoMot(); }

 private:
  std::uint32_t Type() const { return Jeu() ? Jeu()->DonneType() : 0; }
  std::int32_t orthographe_ = 0;
  std::uint16_t noFlexion_ = 0;
  std::uint8_t noGroupeFlexion_ = 0;
  std::uint8_t noRegions_ = 0;
};
