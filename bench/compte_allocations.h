// Heap allocations of the benchmark program, counted by its replacements of
// the global operator new (compte_allocations.cpp), per thread: a shared
// counter would make the threads of a scaling benchmark contend on it.
#pragma once

#include <cstdint>

// The allocations the calling thread has made so far.
std::uint64_t AllocationsFaites();
