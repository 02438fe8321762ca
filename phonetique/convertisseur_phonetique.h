// The phonetic converter of a user context (the dictionary's internal
// phonetic code to the international and French phonetic alphabets) with
// the table of the 43 French phonemes it reads, and the shared data of the
// phonetic generation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kdt/chaine.h"

class ContextePerso;

namespace dicophono {

enum class TypePhoneme : std::int32_t { kVoyelle = 0, kConsonne = 1, kSemiVoyelle = 2 };

// One phoneme of the table: its internal code (also its symbol in the
// French phonetic alphabet, APF), its symbol in the international one (API),
// its kind and whether only the Quebec pronunciation uses it. Built once,
// shared by every converter and constant afterwards: any thread may read it.
struct InfoPhoneme {
  char16_t code = 0;
  kdt::ChaineN symboleAPI;
  kdt::ChaineN symboleAPF;
  TypePhoneme type = TypePhoneme::kVoyelle;
  bool quebecSeulement = false;
};

// Converts texts in the internal phonetic code. Holds nothing of its own
// (the phoneme table is built once for the process by the first converter):
// its creator owns it; one thread at a time, though its answers are the
// same on every thread.
class ConvertisseurPhonetiqueAPF {
 public:
  explicit ConvertisseurPhonetiqueAPF(const ContextePerso& contexte);
  virtual ~ConvertisseurPhonetiqueAPF();

  // The shared record of a code, false (out untouched) for a character that
  // is no phoneme. Two codes of one phoneme give the same record.
  virtual bool TrouveInfoPhoneme(const char16_t& code, std::shared_ptr<const InfoPhoneme>& sortie) const;
  // The text with each phoneme replaced by its API (or APF) symbol; other
  // characters (blanks, hyphens, tags) are copied as they are.
  virtual kdt::ChaineN ConvertisEnAPI(const kdt::ChaineN& code) const;
  virtual kdt::ChaineN ConvertisEnAPF(const kdt::ChaineN& code) const;
  // The 43 phonemes in table order.
  virtual const std::vector<std::shared_ptr<const InfoPhoneme>>& DonneListePhonemes() const;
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
