// The French phonetic index of a dictionary: the framework's index over the
// phonetic code of the French pronunciations, with the French answers (the
// verb category 151, the process-wide French phonetic utilities).
//
// Immutable once made: any thread may query it.
#pragma once

#include "verbule/index_dico_phonetique.h"

namespace dicophono {

class IndexDicoPhonetiqueFR : public IndexDicoPhonetique {
 public:
  // The view must outlive the index.
  explicit IndexDicoPhonetiqueFR(const kdt::TamponMemoire& flux);
  bool EstCategorieVerbe(std::uint16_t categorie) const override { return categorie == 151; }
  UtilitairePhonetique* DonneUtilitairePhonetique() const override;
};

}  // namespace dicophono
