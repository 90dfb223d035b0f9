/*
 * Draws whole and fractional numbers from one generator, seeded at first use.
 */
#include "engine/base/random.h"

#include <random>

namespace Engine::Random {
namespace {

// Includes both ends and needs `low` <= `high`.
int Between(int low, int high) {
    static std::mt19937 generator{std::random_device()()};
    return std::uniform_int_distribution(low, high)(generator);
}

}  // namespace

int Range(int from, int to) {
    if (from == to) return from;
    // Range(2, 5) draws 2 to 4, Range(5, 2) draws 3 to 5.
    return from < to ? Between(from, to - 1) : Between(to + 1, from);
}

float Range(float from, float to) {
    constexpr int steps = 1 << 24;
    // Doubles keep the difference of two large floats from overflowing.
    return static_cast<float>(from + (double{to} - from) * Between(0, steps) / steps);
}

}  // namespace Engine::Random
