// What a word holds after a check, for the tests: the names of the typed
// detections of its kept list, in order.
#pragma once

#include <string>
#include <vector>

#include "mots/mot.h"
#include "mots/occurrence_detection.h"

namespace essai {

// The names of the typed detections of `m`'s kept list; with `messages`, an
// untyped detection gives its message text instead of being skipped.
inline std::vector<std::string> NomsDetections(const Mot* m, bool messages = false) {
  std::vector<std::string> r;
  const ServicesDetections& s = DonneServicesDetections();
  for (const auto& d : m->Detections(1)) {
    if (d->typeDeDetection && s.numero && s.nom)
      r.emplace_back(s.nom(s.numero(d->typeDeDetection)));
    else if (messages)
      r.push_back(d->message.texte.PreteUTF8());
  }
  return r;
}

}  // namespace essai
