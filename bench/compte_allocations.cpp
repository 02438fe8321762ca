// Replacements of the global allocation functions that count the calls.
#include "compte_allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t tAllocations = 0;
}  // namespace

std::uint64_t AllocationsFaites() { return tAllocations; }

void* operator new(std::size_t n) {
  // Counted before malloc, so a failed request counts too.
  ++tAllocations;
  // malloc(0) may return null, which would look like exhaustion; a zero size therefore asks for
  // one byte.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Delegates, so an array counts once.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
