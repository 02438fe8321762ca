// The framework's spelling variants: a variant set (JeuDeVariantes) and one
// variant of a word (Variante), with the state both keep (…Impl).
//
// A language makes a set and a variant per form it proposes and hands the
// variant to the correction controller, which then owns it; a variant owns
// its set. Neither takes a lock: they are built on one thread and only read
// afterwards.
#pragma once

#include <cstdint>
#include <memory>

#include "kdt/chaine.h"

class JeuDeVariantes {
 public:
  virtual ~JeuDeVariantes() = default;
  virtual int DonneLangue() const = 0;
};

// A set of variants: language, set number, set type and the canonical form
// the set is about (the null text when it has none).
class JeuDeVariantesImpl : public JeuDeVariantes {
 public:
  JeuDeVariantesImpl(int langue, std::uint32_t numero, std::uint32_t type, const kdt::ChaineN& formeCanonique)
      : langue_(langue), numero_(numero), type_(type), formeCanonique_(formeCanonique) {}
  int DonneLangue() const override { return langue_; }
  std::uint32_t DonneNumero() const { return numero_; }
  std::uint32_t DonneType() const { return type_; }
  const kdt::ChaineN& DonneFormeCanonique() const { return formeCanonique_; }

 private:
  int langue_;
  std::uint32_t numero_;
  std::uint32_t type_;
  kdt::ChaineN formeCanonique_;
};

class Variante {
 public:
  virtual ~Variante() = default;
  // The set the variant belongs to.
  virtual const JeuDeVariantesImpl* Jeu() const = 0;
};

// A variant: its set (owned), the word's own written form and the other
// form, the word number and the variant number.
class VarianteImpl : public Variante {
 public:
  VarianteImpl(std::unique_ptr<JeuDeVariantesImpl> jeu, const kdt::ChaineN& texte1, const kdt::ChaineN& texte2,
               std::int32_t noMot, std::uint8_t noVariante)
      : jeu_(std::move(jeu)), texte1_(texte1), texte2_(texte2), noMot_(noMot), noVariante_(noVariante) {}
  const JeuDeVariantesImpl* Jeu() const override { return jeu_.get(); }
  const kdt::ChaineN& DonneTexte1() const { return texte1_; }
  const kdt::ChaineN& DonneTexte2() const { return texte2_; }
  std::int32_t DonneNoMot() const { return noMot_; }
  std::uint8_t DonneNoVariante() const { return noVariante_; }

 private:
  std::unique_ptr<JeuDeVariantesImpl> jeu_;
  kdt::ChaineN texte1_, texte2_;
  std::int32_t noMot_;
  std::uint8_t noVariante_;
};
