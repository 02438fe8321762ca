// The framework's access interface to visual-dictionary data.
#pragma once

namespace visuel {
class AccesDonneesVisuel {
 public:
  virtual ~AccesDonneesVisuel() = default;
};
}  // namespace visuel
