// One French word found for a word of another dictionary (the reverse
// translation search). Plain value: any thread.
#pragma once

#include <cstdint>
#include <memory>

#include "verbule/recherche_dico.h"

namespace rdico {

struct ResultatAyantCommeTraduction {
  std::shared_ptr<InfoFormeDico> Forme;
  std::uint8_t Genre = 0;  // the translation's kind, bit 7 cleared
  bool Complementaire = false;
  std::uint8_t RangSens = 0;
  std::uint8_t RangTraduction = 0;
};

}  // namespace rdico
