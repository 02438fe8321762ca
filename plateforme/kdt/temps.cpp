/*
 * Converts two system clocks to sixtieths in integer arithmetic, multiplying before dividing so
 * that only a partial sixtieth is dropped.
 */
#include "kdt/temps.h"

#include <time.h>

#include <chrono>

namespace kdt {

std::uint64_t DonneTempsAbsoluEnSoixantiemesDeSeconde() {
  const auto t = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(t).count()) * 60 / 1000000;
}

std::uint64_t DonneTempsThreadEnSoixantiemesDeSeconde() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // 1.5 s gives 60 + 30 = 90.
  return static_cast<std::uint64_t>(t.tv_sec) * 60 + static_cast<std::uint64_t>(t.tv_nsec) * 60 / 1000000000;
}

}  // namespace kdt
