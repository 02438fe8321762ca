/*
 * Decides whether a detection is shown by combining the answers of other settings, asked anew at
 * each call. Both types refer to those settings by pointer; after a clone, Reconnecte redirects
 * the pointers through the correspondence table.
 */
#include "reglages/reglages_derives.h"

std::unique_ptr<Reglage> ReglageRegionalismeOuNiveau::Clone() const {
  return std::make_unique<ReglageRegionalismeOuNiveau>(*this);
}

// Each pointer added to this class must be redirected here too, or a clone would keep referring to
// the source's setting.
void ReglageRegionalismeOuNiveau::Reconnecte(const Reglage& source, const CorrespondanceReglages& c) {
  Reglage::Reconnecte(source, c);
  regional_ = CopieCorrespondante(regional_, c);
  niveau_ = CopieCorrespondante(niveau_, c);
  region_ = CopieCorrespondante(region_, c);
}

const Reglage* ReglageRegionalismeOuNiveau::DonneReglageAffiche() const { return niveau_->DonneReglageAffiche(); }

std::vector<const Reglage*> ReglageRegionalismeOuNiveau::DonneReglagesCombines() const {
  return {regional_, niveau_, region_};
}

// The regional setting is enough alone; otherwise level and region must both agree.
bool ReglageRegionalismeOuNiveau::OnAfficheDetection(bool sansParents) const {
  if (regional_->OnAfficheDetection(sansParents)) return true;
  return niveau_->OnAfficheDetection(sansParents) && region_->OnAfficheDetection(sansParents);
}

bool ReglageRegionalismeOuNiveau::AfficheParRegionalisme() const { return regional_->OnAfficheDetection(false); }

bool ReglageRegionalismeOuNiveau::AfficheParNiveau() const {
  return niveau_->OnAfficheDetection(false) && region_->OnAfficheDetection(false);
}

std::unique_ptr<Reglage> ReglageMotRareEtConfMin::Clone() const {
  return std::make_unique<ReglageMotRareEtConfMin>(*this);
}

void ReglageMotRareEtConfMin::Reconnecte(const Reglage& source, const CorrespondanceReglages& c) {
  Reglage::Reconnecte(source, c);
  principal_ = CopieCorrespondante(principal_, c);
  // Taken by reference so that the list's own pointers are replaced.
  for (const Reglage*& r : listes_) r = CopieCorrespondante(r, c);
}

const Reglage* ReglageMotRareEtConfMin::DonneReglageAffiche() const { return principal_->DonneReglageAffiche(); }

std::vector<const Reglage*> ReglageMotRareEtConfMin::DonneReglagesCombines() const {
  // Works on a copy, so adding the principal setting leaves the member list unchanged.
  std::vector<const Reglage*> r = listes_;
  r.push_back(principal_);
  return r;
}

// One list setting above 0 hides the detection: values 0, 0, 1 give false. With no list, the
// principal setting decides alone.
bool ReglageMotRareEtConfMin::OnAfficheDetection(bool sansParents) const {
  if (!principal_->OnAfficheDetection(sansParents)) return false;
  for (const Reglage* r : listes_)
    if (r->ValeurEntier() > 0) return false;
  return true;
}
