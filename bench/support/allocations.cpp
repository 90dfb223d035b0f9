/*
 * Replaces the global `operator new` and `delete` to count allocations per thread; the difference
 * around an action is its count.
 */
#include <cstdlib>
#include <new>

#include "support/goals.h"

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would look like exhausted memory.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

double Bench::Allocations(const std::function<void()>& action) {
    const std::size_t before = allocations;
    action();
    return static_cast<double>(allocations - before);
}
