// The French record of one word of a segment's analysis: the framework's
// record with a copy of the reading it was made from.
//
// Made by the analysis result on the general heap and owned by the caller;
// the copy of the reading is owned by the record and deleted with it. The
// copy keeps no lexical analyser and no link to other readings or nodes (it
// still names its sentence): any thread may read it once handed over, none
// may change it.
#pragma once

#include <memory>

#include "verbule/mot_analyse.h"

class Mot;
class SArbre;

// A verbal node, not a coordination, with syntactic trait 8; or an adjective
// (category 51) whose left dependant of relation 25 is «non».
bool EstAttributNegatifOuTrait8(SArbre* noeud);

class MotAnalyseFR : public MotAnalyseImpl {
 public:
  // The framework's record made with these values; the record takes `copie`.
  MotAnalyseFR(const MotAnalyseImpl& valeurs, Mot* copie);
  ~MotAnalyseFR() override;
  MotAnalyseFR(const MotAnalyseFR&) = delete;
  MotAnalyseFR& operator=(const MotAnalyseFR&) = delete;

  const Mot* DonneMot() const { return mot_.get(); }

 private:
  std::unique_ptr<Mot> mot_;
};
