#include "analex/detections_lexicales.h"

#include <vector>

#include "mots/mot.h"

void AjouteDetectionLexicale(Mot& mot, const char* nom) { AjouteDetectionLexicale(mot, nom, 0); }

void AjouteDetectionLexicale(Mot& mot, const char* nom, std::uint32_t drapeaux) {
  AjouteDetectionLexicale(mot, nom, drapeaux, nullptr);
}

namespace {
// The reading already holds a detection of type `f`.
bool ADetectionDeType(const Mot& mot, FabriqueTypeDeDetection f) {
  for (const auto& d : mot.Detections(0))
    if (d && d->typeDeDetection == f) return true;
  return false;
}
}  // namespace

void AjouteDetectionLexicale(Mot& mot, const char* nom, std::uint32_t drapeaux, void* donnee) {
  const ServicesDetections& s = DonneServicesDetections();
  // The name is looked up once: the type found serves the test and the addition.
  const FabriqueTypeDeDetection f = s.fabriquePourNom ? s.fabriquePourNom(nom) : nullptr;
  if (!f || ADetectionDeType(mot, f)) return;
  if (!mot.AjouteDetectionAvecDrapeaux(f, 0, drapeaux, donnee)) return;
  for (const auto& d : mot.Detections(0))
    if (d && d->typeDeDetection == f) d->nomDetection = nom;
}

const char* NomDetectionLexicale(const OccurrenceDetection& occurrence) {
  const ServicesDetections& s = DonneServicesDetections();
  if (occurrence.nomDetection) return occurrence.nomDetection;
  if (!occurrence.typeDeDetection || !s.numero || !s.nom) return nullptr;
  return s.nom(s.numero(occurrence.typeDeDetection));
}

std::uint32_t NumeroDetectionLexicale(const OccurrenceDetection& occurrence) {
  const ServicesDetections& s = DonneServicesDetections();
  return occurrence.typeDeDetection && s.numero ? s.numero(occurrence.typeDeDetection) : 0;
}

void RetireDetectionLexicale(Mot& mot, const char* nom) {
  const ServicesDetections& s = DonneServicesDetections();
  const FabriqueTypeDeDetection f = s.fabriquePourNom ? s.fabriquePourNom(nom) : nullptr;
  if (!f) return;
  ListeDetections& l = mot.Detections(0);
  std::erase_if(l, [f](const auto& d) { return d && d->typeDeDetection == f; });
}

bool ADetectionLexicale(const Mot& mot, const char* nom) {
  const ServicesDetections& s = DonneServicesDetections();
  const FabriqueTypeDeDetection f = s.fabriquePourNom ? s.fabriquePourNom(nom) : nullptr;
  return f && ADetectionDeType(mot, f);
}
