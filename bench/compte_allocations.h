// Heap allocations of the benchmark program, counted by its replacements of
// the global operator new (compte_allocations.cpp); any thread may read it.
#pragma once

#include <cstdint>

std::uint64_t AllocationsFaites();
