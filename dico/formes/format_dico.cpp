/*
 * Reduces a spelling to its sorted plain letters, so that "Été" and "tee" share the key "eet".
 */
#include "dico/formes/format_dico.h"

#include <algorithm>

#include "kdt/chaine.h"

namespace rdico {

std::u16string CleAnagramme(std::u16string_view forme) {
  std::u16string r;
  for (char16_t c : forme)
    if (kdt::UniCaractere::EstLettre(c)) r.push_back(kdt::UniCaractere::SansAccent(kdt::UniCaractere::Minuscule(c)));
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace rdico
