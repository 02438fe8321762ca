/*
 * Each query ignores its arguments and returns an empty value, so an unknown word number gets the
 * same answer as a known one and no file is read.
 */
#include "dico/dico_diacro_fr.h"

namespace diacro {

int DicoDiacroFR::DonneCardinalitayEtymologie(std::uint32_t) const { return 0; }

std::pair<int, int> DicoDiacroFR::DonneRangeLanguesPourMot(std::uint32_t, bool) const { return {0, 0}; }

std::vector<kdt::ChaineN> DicoDiacroFR::DonneEtymologie(std::uint32_t) const { return {}; }

std::vector<kdt::ChaineN> DicoDiacroFR::DonneGroupesEtymologiques(std::uint32_t) const { return {}; }

kdt::ChaineN DicoDiacroFR::DonneRemarque(std::uint32_t) const { return kdt::ChaineN(); }

}  // namespace diacro
