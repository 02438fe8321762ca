// What the prism writers gather before they make a bound: the list of
// sentence extracts handed to a bound at once, and the bound that reports
// the number of words of its span. A bound is made on the result's store
// (ResAnalyseImpl::Cree) and owns copies of its extracts. Built by one
// thread, then read.
#pragma once

#include <cstdint>
#include <vector>

#include "verbule/res_analyse.h"

class ListeExtraitsPhrase {
 public:
  void AjouteExtrait(const ExtraitPhrase& e) { extraits_.push_back(e); }
  const std::vector<ExtraitPhrase>& Extraits() const { return extraits_; }
  bool EstVide() const { return extraits_.empty(); }

 private:
  std::vector<ExtraitPhrase> extraits_;
};

// The bound takes a copy of every extract of the list, in order.
inline void PrendsExtraits(BornePrismeExtraitsPhrase* borne, const ListeExtraitsPhrase& liste) {
  if (!borne) return;
  for (const ExtraitPhrase& e : liste.Extraits()) borne->AjouteExtrait(e);
}

class BornePrismeNbMots : public BornePrismeMsg {
 public:
  BornePrismeNbMots(int premier, int fin, IdPrisme prisme, unsigned nbMots)
      : BornePrismeMsg(premier, fin, prisme, 0), nbMots_(nbMots) {}
  unsigned DonneNbMots() const { return nbMots_; }

 private:
  unsigned nbMots_;
};
