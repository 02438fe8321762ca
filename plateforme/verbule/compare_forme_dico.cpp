/*
 * Ranks two forms by favoured category, then by lower cost; a favoured category of 0 switches the
 * first test off.
 */
#include "verbule/compare_forme_dico.h"

namespace rdico {

int CompareInfoFormeDico::CompareCommun(const InfoFormeDico& p, const InfoFormeDico& q) const {
  if (categorieFavorisee_ != 0) {
    const bool fp = p.NoCateg() == categorieFavorisee_, fq = q.NoCateg() == categorieFavorisee_;
    if (fp != fq) return fp ? 1 : -1;
  }
  if (p.DonneCout() != q.DonneCout()) return p.DonneCout() < q.DonneCout() ? 1 : -1;
  return 0;
}

}  // namespace rdico
