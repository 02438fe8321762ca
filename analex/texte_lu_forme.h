// The text of a special form's reading: the proposed shape when there is one,
// else the typed text with its blanks consolidated, in the case a code asks.
#pragma once

#include <cstdint>
#include <string_view>

#include "analex/tranches_texte.h"
#include "kdt/chaine.h"
#include "verbule/recherche_dico.h"

// `c` (not null) becomes `propose`, or `tape` with its blanks consolidated
// when `propose` is empty, then takes the case of `codeCasse` (1 leaves it).
inline void EcritTexteLuDeForme(kdt::ChaineN& c, std::u16string_view propose, const kdt::ChaineN& tape,
                                std::uint8_t codeCasse) {
  CopieDans(c, propose.empty() ? tape.Vue() : propose);
  if (propose.empty()) c.ConsolideBlancs();
  if (codeCasse != 1) c = rdico::DeMinusculiseChaineSelonCode(c, codeCasse);
}
