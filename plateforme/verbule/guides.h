// The framework's guide services: the guide tree and the guide-proposal search.
#pragma once

#include "kdt/chemin.h"

class EmplacementFichiers;

class ArborescenceGuide {
 public:
  virtual ~ArborescenceGuide() = default;
  // Declares the folder of the guide articles; later calls replace it.
  static void MonteRepertoireArticles(const kdt::UniChemin& base);
  static kdt::UniChemin RepertoireArticles();

  // Article numbers that stand for links to the dictionary's definitions,
  // conjugation tables and locutions instead of a guide article.
  static constexpr int LienDicoDef() { return 20001; }
  static constexpr int LienDicoConj() { return 20002; }
  static constexpr int LienDicoLoc() { return 20003; }
  static constexpr bool EstLienDico(int article) { return article >= 20001 && article <= 20003; }
};

// Search of guide articles by typed prefix, over the guide automaton.
// Built once and shared; its queries are read-only.
class RechercheGuidesPropositions {
 public:
  RechercheGuidesPropositions(int langue, const EmplacementFichiers* emplacement, kdt::UniChemin automate);
  int Langue() const { return langue_; }
  const kdt::UniChemin& CheminAutomate() const { return automate_; }
  const EmplacementFichiers* Emplacement() const { return emplacement_; }

 private:
  int langue_;
  const EmplacementFichiers* emplacement_;
  kdt::UniChemin automate_;
};
