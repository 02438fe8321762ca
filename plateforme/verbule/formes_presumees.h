// FormesPresumees: the framework's registry of presumed (non-dictionary)
// forms. Each distinct text gets one identifier for the life of the process,
// which stands in for a word number when readings are compared. One
// process-wide instance; any thread may ask it.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "kdt/chaine.h"

class FormesPresumees {
 public:
  // First identifier given: above the dictionaries' word numbers.
  static constexpr std::uint32_t kPremierIdent = 0x40000001;

  static FormesPresumees* Instance();
  // The identifier of the text (exact comparison), given on first request.
  std::uint32_t DonneIdentPourChaine(const kdt::ChaineN& texte);

 private:
  std::mutex mutex_;
  std::map<std::u16string, std::uint32_t, std::less<>> idents_;  // looked up by view: no copy of a known text
};
