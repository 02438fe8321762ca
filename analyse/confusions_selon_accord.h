// Whether a confusion relation of the dictionary (a trait linking a word to a
// word it is often confused with) holds for a node in its sentence, and under
// which agreement feature: the filter the confusion check asks for each of
// the relation codes a word carries. Reads the node and the user's settings
// only; the parser's thread.
#pragma once

#include <cstdint>

class SArbre;

// The feature names handed out, in this order: "féminin", "masculin",
// "singulier", "pluriel", "masculin singulier", "masculin pluriel".
extern const char* const NomsTraitsAccord[6];

// The filter itself is SArbre::ConfusionAdmiseSelonAccord (controles_sarbre.inc).
