// The framework's registry of a module's detection functions, which a language
// module derives. The framework only deletes it; a module reaches its own
// registry's numbers and names through its own interface.
#pragma once

class GestionFonctions {
 public:
  virtual ~GestionFonctions() = default;
};
