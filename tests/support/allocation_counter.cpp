/*
 * Counts heap allocations per thread, through replaced global operators or through the sanitizer's
 * hook when address sanitizer is on, and reports the difference across a call.
 */
#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>

// The sanitizer must keep its own operators, and tells of each allocation instead.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocations; }
#else
void* operator new(std::size_t size) {
  ++allocations;
  // `malloc(0)` may return null, which would look like running out of memory, so an empty request
  // asks for one byte.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

std::int64_t test::CountAllocations(const std::function<void()>& work) {
  // The count is never reset, so nested measurements do not disturb each other.
  const std::int64_t before = allocations;
  work();
  return allocations - before;
}
