#pragma once

#include <cstdlib>
#include <new>

// Counts the allocations of a whole test program, of which only one file may include this.
inline thread_local int allocations = 0;

// Not inlined, or the compiler takes the pair for a mismatch. A replacement of these may not be declared inline either.
// NOLINTBEGIN(misc-definitions-in-headers)
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
// NOLINTEND(misc-definitions-in-headers)
