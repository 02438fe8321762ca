// The detection types that the tree checks raise by registry name: one
// stable type object per registry number, handed to the analysis layer's
// look-up, and the number of such an object for the displays.
//
// Installed once by InitialiseDetections (before any analysis); read by any
// thread afterwards.
#pragma once

#include <cstdint>

class TypeDeDetectionFR;

// Builds the type objects and installs the analysis layer's look-up by name.
void InstalleTypesDetectionArbre();
// The registry number of a type object handed out by the look-up; 0 for any
// other pointer (null included).
std::uint32_t NumeroDuTypeDetection(const TypeDeDetectionFR* type);
