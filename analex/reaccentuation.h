// Re-accentuation: restores the accents of words typed without them.
#pragma once

class Reaccentuation {
 public:
  // Loads the shared re-accentuation data; called on the main thread during
  // the corrector's one-time initialisation.
  static void InitSurFilPrincipal();
};
