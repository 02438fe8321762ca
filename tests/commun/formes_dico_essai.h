// Main-dictionary form records built by hand for the tests of the form
// queries: a text, a category and the inflection numbers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "dico/formes/info_forme_dico_francais.h"

namespace essai {

// A new record (owned by the caller through the pointer).
inline std::shared_ptr<rdico::InfoFormeDicoFrancais> FormeDico(const char* texte, std::uint16_t categ,
                                                               std::initializer_list<std::uint8_t> flexions = {}) {
  auto f = std::make_shared<rdico::InfoFormeDicoFrancais>();
  f->Forme = kdt::ChaineN(texte);
  f->InfoMot->NoCateg = categ;
  f->InfoMot->IdentDico = rdico::kIdentDicoPlumeralFR;
  std::size_t i = 0;
  for (std::uint8_t n : flexions) f->NosFlexions[i++].NoFlexion = n;
  return f;
}

}  // namespace essai
