// Derived settings of the French settings: settings without a value of their
// own that decide from declared ones whether a detection is shown. They hold
// plain pointers to settings of the same settings object, which owns them all.
#pragma once

#include <memory>
#include <vector>

#include "kdt/reglages.h"

// A regional stop A, a level stop B and a region item C: shown when A shows,
// or when B and C both show (C asked only when B shows).
class ReglageRegionalismeOuNiveau : public Reglage {
 public:
  ReglageRegionalismeOuNiveau(Reglage* regional, Reglage* niveau, Reglage* region)
      : regional_(regional), niveau_(niveau), region_(region) {}

  std::unique_ptr<Reglage> Clone() const override;
  void Reconnecte(const Reglage& source, const CorrespondanceReglages& correspondance) override;
  // The level setting's.
  const Reglage* DonneReglageAffiche() const override;
  // {A, B, C}.
  std::vector<const Reglage*> DonneReglagesCombines() const override;
  bool OnAfficheDetection(bool sansParents) const override;
  // The regional part (A) and the level part (B and C) of the decision.
  bool AfficheParRegionalisme() const;
  bool AfficheParNiveau() const;

 private:
  Reglage* regional_;
  Reglage* niveau_;
  Reglage* region_;
};

// The rare-word setting, shown only while every listed slider is at its
// lowest stop (a value of 0 or less).
class ReglageMotRareEtConfMin : public Reglage {
 public:
  // Takes over the contents of `listes` (left empty).
  ReglageMotRareEtConfMin(Reglage* principal, std::vector<const Reglage*>&& listes)
      : principal_(principal), listes_(std::move(listes)) {}

  std::unique_ptr<Reglage> Clone() const override;
  void Reconnecte(const Reglage& source, const CorrespondanceReglages& correspondance) override;
  // The principal setting's.
  const Reglage* DonneReglageAffiche() const override;
  // The listed sliders, then the principal.
  std::vector<const Reglage*> DonneReglagesCombines() const override;
  bool OnAfficheDetection(bool sansParents) const override;

 private:
  Reglage* principal_;
  std::vector<const Reglage*> listes_;
};
