// The phonetic converter of a user context and the shared data of the
// phonetic generation.
#pragma once

class ContextePerso;

namespace dicophono {
// Converts spellings to phonetic transcriptions; belongs to its creator and
// to one thread at a time.
class ConvertisseurPhonetiqueAPF {
 public:
  explicit ConvertisseurPhonetiqueAPF(const ContextePerso& contexte);
  virtual ~ConvertisseurPhonetiqueAPF();
};
}  // namespace dicophono

namespace rdicophon {
// An object over the shared phonetic-generation mapping (created once);
// the object belongs to the caller, the mapping to the module.
class DonneesGenerationPhonetiqueFR {
 public:
  static DonneesGenerationPhonetiqueFR* Cree();
};
}  // namespace rdicophon
