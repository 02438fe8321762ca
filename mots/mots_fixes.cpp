#include "mots/mots_fixes.h"

void RemplisCacheMotsFixes(const ContextePerso&) {}
const Mot* DonneMotFixe(int) { return nullptr; }
void LibereCacheMotsFixes() {}
