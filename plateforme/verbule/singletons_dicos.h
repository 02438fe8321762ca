// Process-wide dictionaries the framework keeps for language modules.
#pragma once

namespace diacro {
class DicoDiacro {
 public:
  virtual ~DicoDiacro() = default;
  static void LibereSingleton();
};
}  // namespace diacro

class DicoHistorique {
 public:
  virtual ~DicoHistorique() = default;
  static void LibereSingleton();
};
