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

// Whether the relation `code` applies to the node (test mode) or may be
// reported (message mode, the node's own features then left out for most
// codes). `restreint` is cleared, then set when the relation holds only for
// a feature or form; `nomTrait` receives the name of that feature when it has
// one and is left as it was otherwise. Relations 3160 and 3162 are false in
// the Québec/Canada region, and then leave both outputs as they were.
// Codes outside the relations the check knows are false.
bool ConfusionAdmiseSelonAccord(SArbre* noeud, std::uint16_t code, bool* restreint, const char** nomTrait,
                                bool modeMessage);
