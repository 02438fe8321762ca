// VerificationGrimoiresFR: the integrity check of the module's data files in
// the dictionaries folder. Each file written with a control trailer must be
// present with the size and checksum its trailer records; the others must
// be present and not empty.
//
// A plain object; EffectueVerifications reads the files and keeps nothing,
// so any thread may run its own.
#pragma once

#include <string>
#include <vector>

#include "kdt/chemin.h"

class VerificationGrimoiresFR {
 public:
  // The files of the folder `dossier` (the dictionaries folder of the file
  // locations by default).
  VerificationGrimoiresFR();
  explicit VerificationGrimoiresFR(kdt::UniChemin dossier);
  // Every registered file passes its check; the names of those that do not
  // are in DonneFichiersEnDefaut() afterwards.
  bool EffectueVerifications();
  const std::vector<std::string>& DonneFichiersEnDefaut() const { return enDefaut_; }

 private:
  kdt::UniChemin dossier_;
  std::vector<std::string> enDefaut_;
};
