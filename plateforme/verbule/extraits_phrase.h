// Revision-filter bounds that carry more than a message: the sentence
// extracts a bound emphasises inside its span (each with a role code), and
// the number of words a bound reports. Both derive from BornePrismeMsg and
// are made on the result's store (ResAnalyseImpl::Cree) like it: a bound
// does not own the extract list it is handed, which lives on the same store.
// The framework's reader knows a bound's class from the writer's call (the
// options do not tell it). Built by one thread, then read.
#pragma once

#include <cstdint>
#include <vector>

#include "verbule/res_analyse.h"

// Tokens [debut, fin) of the sentence with their role (19: an emphasised verb or expansion).
struct ExtraitPhrase {
  int debut = 0;
  int fin = 0;
  std::uint32_t role = 0;
  bool operator==(const ExtraitPhrase&) const = default;
};

class ListeExtraitsPhrase {
 public:
  void AjouteExtrait(const ExtraitPhrase& e) { extraits_.push_back(e); }
  const std::vector<ExtraitPhrase>& Extraits() const { return extraits_; }
  bool EstVide() const { return extraits_.empty(); }

 private:
  std::vector<ExtraitPhrase> extraits_;
};

class BornePrismeExtraitsPhrase : public BornePrismeMsg {
 public:
  using BornePrismeMsg::BornePrismeMsg;
  // The list stays owned by the store; null: none.
  void PrendsExtraits(const ListeExtraitsPhrase* extraits) { extraits_ = extraits; }
  // Copies one more extract into the bound.
  void AjouteExtrait(const ExtraitPhrase& e) { propres_.AjouteExtrait(e); }
  const ListeExtraitsPhrase* DonneExtraits() const { return extraits_; }
  const ListeExtraitsPhrase& DonneExtraitsPropres() const { return propres_; }

 private:
  const ListeExtraitsPhrase* extraits_ = nullptr;
  ListeExtraitsPhrase propres_;
};

class BornePrismeNbMots : public BornePrismeMsg {
 public:
  BornePrismeNbMots(int premier, int fin, IdPrisme prisme, unsigned nbMots)
      : BornePrismeMsg(premier, fin, prisme, 0), nbMots_(nbMots) {}
  unsigned DonneNbMots() const { return nbMots_; }

 private:
  unsigned nbMots_;
};
