// The part of a detection occurrence (CorrectionCandidateFR) that readings
// keep, copy and re-point, and the owning list a reading holds them in.
//
// An occurrence belongs to the list that holds it; the words it names are not
// owned. Used by the analysis thread of the reading only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Mot;
class TypeDeDetectionFR;

class CorrectionCandidateFR {
 public:
  // Runs once per round of ExecuteActions; answers whether the occurrence
  // changed something (false ends the rounds).
  using Action = bool (*)(CorrectionCandidateFR& occurrence, void* contexte);

  CorrectionCandidateFR(Mot* premier, Mot* dernier, const TypeDeDetectionFR* type, std::int32_t valeur = 0,
                        void* donnee = nullptr)
      : premierMot(premier), dernierMot(dernier), typeDeDetection(type), valeur(valeur), donnee(donnee) {}
  CorrectionCandidateFR(const CorrectionCandidateFR&) = default;
  CorrectionCandidateFR& operator=(const CorrectionCandidateFR&) = default;
  virtual ~CorrectionCandidateFR() = default;

  // Every reference to `ancien` (first word, last word, linked words) becomes `nouveau`.
  void RemplaceMot(const Mot* ancien, Mot* nouveau);
  // Runs the action until it stops changing (at most 16 rounds); no action: nothing.
  void ExecuteActions(void* contexte);

  Mot* premierMot = nullptr;
  Mot* dernierMot = nullptr;
  std::vector<Mot*> motsLies;
  const TypeDeDetectionFR* typeDeDetection = nullptr;
  Action action = nullptr;
  std::uint32_t etat = 0;
  std::int32_t valeur = 0;
  void* donnee = nullptr;
  std::intptr_t valeurLiee = 0;
};

// The detection types and actions that reading operations single out, named
// by the detection registry when it is built (before analyses start; read
// by any thread afterwards).
struct DetectionsNommeesDesMots {
  // Actions of the missing-«ne» detections (carried over by a transfer).
  std::vector<CorrectionCandidateFR::Action> actionsNeManquant;
  const TypeDeDetectionFR* soudureDisjoindre = nullptr;
};
DetectionsNommeesDesMots& DetectionsNommees();

// An owning list of occurrences, in raising order.
using ListeDetections = std::vector<std::unique_ptr<CorrectionCandidateFR>>;

// `destination` becomes a deep copy of `source`.
void CopieListeDetections(const ListeDetections& source, ListeDetections& destination);
