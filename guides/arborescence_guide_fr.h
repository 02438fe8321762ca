// The French guide tree: the framework's general guide tree over the
// French guide-node array, with the four answers only French can give.
//
// One tree per process, built on the first DonneArborescenceGuideFR() under
// a run-once guard and deleted at unload; callers never delete it. It is
// read-only once built, so any thread may query it.
#pragma once

#include "verbule/guides.h"

class ArborescenceGuideFR : public ArborescenceGuideImpl {
 public:
  // The tree over the whole array (its terminator and default nodes included).
  ArborescenceGuideFR();
  ~ArborescenceGuideFR() override = default;

  // 1332 ("G_Nonexistent") for English, 1560 ("G_Inexistant") for any other language.
  int DonneNoArticleInexistant(eLangue langue) const override;
  // Whether the article stays among the articles of `mot`: "de" keeps none,
  // "d" only the determiner and repetition articles, the determiners "la",
  // "là", "le", "les" only theirs (none under kind 4), "langue" every one but
  // under kind 4, every other word every article. Words compare exactly.
  bool FiltreArticlePourMot(int article, kdt::UniChaine mot, int sorte) const override;
  // Whether the article's guide is the Points de langue guide (compared by name).
  bool EstPointDeLangue(int article) const override;
  // An abbreviation article, or an article of the Historique or Phonétique guide.
  bool EstArticleAbrevHistoireOuPhonetique(int article) const override;
};

// The process's French guide tree, built on the first call.
ArborescenceGuideImpl* DonneArborescenceGuideFR();
