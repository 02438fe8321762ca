// The fixed words (numbers 1-1870) and the cache of their prebuilt readings.
//
// The cache is filled once (check, lock, second check) and then read by any
// thread; DonneMotFixe hands out the shared prebuilt reading.
#pragma once

class ContextePerso;
class Mot;

inline constexpr int kNbMotsFixes = 1870;

void RemplisCacheMotsFixes(const ContextePerso& contexte);
// The prebuilt reading of fixed word n, or null (owned by the cache).
const Mot* DonneMotFixe(int n);
void LibereCacheMotsFixes();
