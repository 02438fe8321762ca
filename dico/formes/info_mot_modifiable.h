// Word records shared by the copies of a form.
//
// A copy of a form (InfoFormeDicoFrancais's copy constructor, Clone) shares
// its word record with the original: a search's thread cache, the analyser's
// answer cache and the readings made from them hold one record per word.
// Shared records are read-only: their deferred values are read on copies.
// Code that changes a form's word record goes through InfoMotModifiable,
// which first gives the form a record of its own when another form holds
// it. A record held by one form only is changed in place.
#pragma once

#include <cstdint>

#include "dico/formes/info_forme_dico_francais.h"

namespace rdico {

// The form's own word record, ready to change (made when it had none).
// Callers: the thread that owns the form.
InfoMotDicoFrancais& InfoMotModifiable(InfoFormeDicoFrancais& forme);

// Sets the form's word flags to `info`, detaching the record only when they
// change.
void MetsInfoMot(InfoFormeDicoFrancais& forme, std::uint32_t info);

}  // namespace rdico
