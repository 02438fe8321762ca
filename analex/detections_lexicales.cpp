#include "analex/detections_lexicales.h"

#include <cstring>
#include <memory>

#include "mots/mot.h"

namespace {
// Marks the occurrences whose data field holds a registry name.
constexpr std::int32_t kValeurNommee = 0x4E4F4D;
}  // namespace

void AjouteDetectionLexicale(Mot& mot, const char* nom) {
  if (ADetectionLexicale(mot, nom)) return;
  auto d = std::make_unique<CorrectionCandidateFR>(&mot, &mot, nullptr, kValeurNommee,
                                                   const_cast<char*>(nom));
  mot.EnregistreDetectionLexicale(std::move(d));
}

const char* NomDetectionLexicale(const CorrectionCandidateFR& occurrence) {
  if (occurrence.typeDeDetection || occurrence.valeur != kValeurNommee) return nullptr;
  return static_cast<const char*>(occurrence.donnee);
}

bool ADetectionLexicale(const Mot& mot, const char* nom) {
  for (const auto& d : mot.Detections(0)) {
    const char* n = d ? NomDetectionLexicale(*d) : nullptr;
    if (n && std::strcmp(n, nom) == 0) return true;
  }
  return false;
}
