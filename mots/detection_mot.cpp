/*
 * Re-points, runs and copies detection occurrences, and holds the one shared registry of named
 * detections.
 */
#include "mots/detection_mot.h"

void CorrectionCandidateFR::RemplaceMot(const Mot* ancien, Mot* nouveau) {
  if (premierMot == ancien) premierMot = nouveau;
  if (dernierMot == ancien) dernierMot = nouveau;
  for (Mot*& m : motsLies)
    if (m == ancien) m = nouveau;
}

void CorrectionCandidateFR::ExecuteActions(void* contexte) {
  if (!action) return;
  for (int tour = 0; tour < 16 && action(*this, contexte); ++tour) {
  }
}

void CopieListeDetections(const ListeDetections& source, ListeDetections& destination) {
  // Cleared before the copy, so the two lists must be distinct.
  destination.clear();
  destination.reserve(source.size());
  // Copies still point to the original words until RemplaceMot re-points them.
  for (const auto& d : source) destination.push_back(std::make_unique<CorrectionCandidateFR>(*d));
}

DetectionsNommeesDesMots& DetectionsNommees() {
  static DetectionsNommeesDesMots nommees;
  return nommees;
}
