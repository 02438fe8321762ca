/*
 * A historical lookup finds nothing but still resets the record and count it is given, so values
 * from an earlier call cannot linger.
 */
#include "verbule/singletons_dicos.h"

void diacro::DicoDiacro::LibereSingleton() {}

DicoHistorique* DicoHistorique::CreeDicoHistorique(const EmplacementFichiers&) { return new DicoHistorique(); }

bool DicoHistorique::TrouveInfoPourNoMot(std::int32_t, InfoHistorique* info, int* nombre, void*) const {
  if (info) *info = InfoHistorique();
  if (nombre) *nombre = 0;
  return false;
}

void DicoHistorique::LibereSingleton() {}
