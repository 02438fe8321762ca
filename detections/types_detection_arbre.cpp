#include "detections/types_detection_arbre.h"

#include <cstddef>
#include <mutex>

#include "analyse/evaluation.h"
#include "detections/gestion_fonctions_fr.h"
#include "detections/registre_types.h"

namespace {

struct alignas(TypeDeDetectionFR) Place {
  std::byte octets[sizeof(TypeDeDetectionFR)];
};
Place places[kNbNomsDetection];
TypeDeDetectionFR* types[kNbNomsDetection] = {};
std::once_flag construction;

const TypeDeDetectionFR* TypeDuNom(const char* nom) {
  const std::uint32_t n = GestionFonctionsFR::Commun()->DonneNumeroDuNom(nom);
  return n >= 1 && n <= kNbNomsDetection ? types[n - 1] : nullptr;
}

}  // namespace

void InstalleTypesDetectionArbre() {
  std::call_once(construction, [] {
    const GestionFonctionsFR* registre = GestionFonctionsFR::Commun();
    for (std::uint32_t n = 1; n <= kNbNomsDetection; ++n) {
      FabriqueTypeDeDetection fabrique = registre->DonneFabrique(n);
      if (fabrique) types[n - 1] = fabrique(reinterpret_cast<TypeDeDetectionFR*>(places[n - 1].octets));
    }
  });
  InstalleRechercheTypeDetection(TypeDuNom);
}

std::uint32_t NumeroDuTypeDetection(const TypeDeDetectionFR* type) {
  const auto* debut = reinterpret_cast<const std::byte*>(places);
  const auto* p = reinterpret_cast<const std::byte*>(type);
  if (!type || p < debut || p >= debut + sizeof(places)) return 0;
  const std::uint32_t n = static_cast<std::uint32_t>((p - debut) / sizeof(Place)) + 1;
  return GestionFonctionsFR::Commun()->DonneNumero(GestionFonctionsFR::Commun()->DonneFabrique(n));
}
