/*
 * Builds the user's option setting and finds panel identifiers by the address of a setting.
 */
#include "verbule/reglages_monolingues.h"

// Going through MetsOptions means the option setting exists, with value 0, from the start.
ReglagesGlobaux::ReglagesGlobaux() { MetsOptions(0); }
ReglagesGlobaux::~ReglagesGlobaux() = default;

void ReglagesGlobaux::MetsOptions(std::int32_t valeur) {
  options_ =
      std::make_unique<ReglageDeTypeEntier>(IdReglage(), TypeReglage::eValeurInterne, ChaineLocalisable{}, nullptr,
                                            ChaineLocalisable{}, 0u, nullptr, valeur, 0u, Reglage::eSansSynchro);
}

std::optional<IdPanneauReglages> ReglagesGlobaux::DonneIdPanneau(const Reglage* reglage) const {
  auto it = panneaux_.find(reglage);
  if (it == panneaux_.end()) return std::nullopt;
  return it->second;
}
