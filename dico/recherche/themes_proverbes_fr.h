// The French proverb themes: the framework's theme data over the French
// proverb file of the dictionaries folder, one instance per process created
// on first use (Commun, safe from any thread) and never destroyed. The free
// lexicon has no proverbs: without the file there is no theme.
#pragma once

#include "verbule/themes_proverbes.h"

class DonneesThemesProverbesFR : public DonneesThemesProverbes {
 public:
  using DonneesThemesProverbes::DonneesThemesProverbes;
  // The shared instance; a damaged file raises at the first call.
  static DonneesThemesProverbesFR* Commun();
};
