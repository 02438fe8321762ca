// Re-accentuation: restores the accents of words typed without them.
//
// Least body: no re-accentuation data is loaded yet and no word gets its
// accents back (VERBULE_A_ECRIRE).
#pragma once

class Reaccentuation {
 public:
  // Loads the shared re-accentuation data; called on the main thread during
  // the corrector's one-time initialisation.
  static void InitSurFilPrincipal();
};
