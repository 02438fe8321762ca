// The French form record behind a record of the framework's type, found as a
// dynamic_cast finds it, with a test of the exact type first: the look-ups
// test every record they hand out, nearly all of that very class, and the
// cast through its two bases costs far more than the test.
//
// Returns a pointer into the record given (the caller's); any thread.
#pragma once

#include <typeinfo>

#include "dico/formes/info_forme_dico_francais.h"

namespace rdico {

inline InfoFormeDicoFrancais* FormeFrancaiseDe(InfoFormeDico* f) {
  if (f && typeid(*f) == typeid(InfoFormeDicoFrancais)) return static_cast<InfoFormeDicoFrancais*>(f);
  return dynamic_cast<InfoFormeDicoFrancais*>(f);
}
inline const InfoFormeDicoFrancais* FormeFrancaiseDe(const InfoFormeDico* f) {
  if (f && typeid(*f) == typeid(InfoFormeDicoFrancais)) return static_cast<const InfoFormeDicoFrancais*>(f);
  return dynamic_cast<const InfoFormeDicoFrancais*>(f);
}

}  // namespace rdico
