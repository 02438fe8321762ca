#include "verbule/singletons_dicos.h"

void diacro::DicoDiacro::LibereSingleton() {}
void DicoHistorique::LibereSingleton() {}
