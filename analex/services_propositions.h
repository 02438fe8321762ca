// Services that the lexical analyser's proposals borrow from later layers,
// installed once by the module (or a host) before analyses run. Any thread
// may read them once installed; install them again only when no analysis
// runs.
#pragma once

#include <cstdint>
#include <functional>

struct ServicesPropositions {
  // Whether the letter may stand at `index` of the word after the two
  // characters before it (the letter-succession table); null: any may.
  std::function<bool(const char16_t* texte, std::int32_t index, char16_t lettre)> trigrammePossible;
};

void InstalleServicesPropositions(const ServicesPropositions& services);
const ServicesPropositions& DonneServicesPropositions();
