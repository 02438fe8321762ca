// The constant table of the detection-type names: one row per name, in
// number order; the several names of one type stand together, its reported
// name first. Read by the registry only.
#pragma once

#include <cstddef>

#include "detections/type_detection.h"

inline constexpr std::size_t kNbNomsDetection = 2084;
inline constexpr std::size_t kNbTypesDetection = 2038;

struct LigneTypeDeDetection {
  FabriqueTypeDeDetection fabrique;  // never null
  const char* nom;                   // ASCII, 8 to 72 characters
};
extern const LigneTypeDeDetection TableTypesDeDetection[kNbNomsDetection];
