// The core library's text output stream: characters and 8-bit strings
// written in order to whatever the derived class keeps them in.
//
// A stream belongs to the thread that writes to it.
#pragma once

#include <string_view>

namespace kdt {

class FichierFluxBase {
 public:
  virtual ~FichierFluxBase() = default;
  // One UTF-16 unit.
  virtual void Ecris(char16_t c) = 0;
  // An 8-bit string in UTF-8.
  virtual void Ecris(std::string_view texte) = 0;
};

}  // namespace kdt
