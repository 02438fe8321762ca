// Runs a message builder on an occurrence and keeps its result with the
// references of the text rendered, for the tests of the message families.
#pragma once

#include <string>
#include <utility>

#include "detections/correction_candidate_fr.h"
#include "mots/occurrence_detection.h"

namespace essai {

struct Message {
  // `f(out, occurrence)` fills the storage `out`.
  template <typename Builder>
  Message(Builder f, CorrectionCandidateFR& o) {
    alignas(ResultatMessage) unsigned char place[sizeof(ResultatMessage)];
    ResultatMessage* r = f(reinterpret_cast<ResultatMessage*>(place), o);
    resultat = std::move(*r);
    r->~ResultatMessage();
    texte = RemplaceRenvoisParMots(resultat.texte, resultat.motsReferences).PreteUTF8();
  }
  ResultatMessage resultat;
  std::string texte;
};

}  // namespace essai
