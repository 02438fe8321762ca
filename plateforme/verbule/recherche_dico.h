// The framework's dictionary-search interface, one per language.
#pragma once

namespace rdico {
class InterfaceRechercheDico {
 public:
  virtual ~InterfaceRechercheDico() = default;
};
}  // namespace rdico
