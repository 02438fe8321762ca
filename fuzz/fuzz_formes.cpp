// libFuzzer harness of the special-form scanners: the input, read as UTF-8,
// goes through the French detector at its token boundaries, at a segment
// start and inside one (the first byte picks the two flags).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analex/formes_speciales_fr.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  const bool debutDeSegment = donnees[0] & 1, debutDePhrase = donnees[0] & 2;
  const kdt::ChaineN texte =
      kdt::ChaineN::DepuisUTF8(std::string_view(reinterpret_cast<const char*>(donnees + 1), taille - 1));
  const DetecteurFormesSpecialesFR detecteur(texte, chaineling::JetonisePourFormesSpeciales(texte), debutDeSegment,
                                             debutDePhrase);
  for (const auto& f : *detecteur.DonneFormes())
    if (f.Debut + f.Longueur > texte.Longueur()) __builtin_trap();
  return 0;
}
