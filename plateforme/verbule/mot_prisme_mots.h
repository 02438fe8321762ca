// The framework's word of the revision prisms (MotPourPrismeMots): what the
// prism views of a text know of one word of it (its dictionary, language,
// number, category and coarse category). Made by the word-information
// records on request; the caller owns it. Immutable: any thread may read it.
#pragma once

#include <cstdint>

#include "kdt/chaine.h"

class MotPourPrismeMots {
 public:
  virtual ~MotPourPrismeMots() = default;
  virtual const kdt::ChaineN& DonneIdentDico() const = 0;
  virtual int DonneLangue() const = 0;
  virtual std::int32_t DonneNoMot() const = 0;
  virtual std::uint16_t DonneCategorie() const = 0;
  virtual std::uint8_t DonneCategGrossiere() const = 0;
};

class MotPourPrismeMotsImpl : public MotPourPrismeMots {
 public:
  MotPourPrismeMotsImpl(const kdt::ChaineN& identDico, int langue, std::int32_t noMot, std::uint16_t categorie,
                        std::uint8_t categGrossiere)
      : identDico_(identDico), langue_(langue), noMot_(noMot), categorie_(categorie), categGrossiere_(categGrossiere) {}
  const kdt::ChaineN& DonneIdentDico() const override { return identDico_; }
  int DonneLangue() const override { return langue_; }
  std::int32_t DonneNoMot() const override { return noMot_; }
  std::uint16_t DonneCategorie() const override { return categorie_; }
  std::uint8_t DonneCategGrossiere() const override { return categGrossiere_; }

 private:
  kdt::ChaineN identDico_;
  int langue_;
  std::int32_t noMot_;
  std::uint16_t categorie_;
  std::uint8_t categGrossiere_;
};
