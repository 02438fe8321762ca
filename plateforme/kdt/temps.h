// The core library's clocks, in sixtieths of a second: the wall-clock time
// (monotonic, from an arbitrary origin) and the CPU time of the calling
// thread. Any thread may call them.
#pragma once

#include <cstdint>

namespace kdt {

std::uint64_t DonneTempsAbsoluEnSoixantiemesDeSeconde();
std::uint64_t DonneTempsThreadEnSoixantiemesDeSeconde();

}  // namespace kdt
