/*
 * Implements RandomSource with a Mersenne twister, seeded from the high-resolution clock's tick
 * count cut to 32 bits or from a chosen seed.
 */
#include "exercise/clock_random.h"

#include <chrono>

namespace tribulo {

ClockRandom::Seed ClockRandom::ClockSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<Seed>(now);
}

void ClockRandom::SeedFromClock() { SeedWith(ClockSeed()); }

void ClockRandom::SeedWith(Seed seed) { engine_.seed(seed); }

int ClockRandom::Draw(int bound) {
    // The bound must be at least 1; Draw(1) always gives 0.
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

}  // namespace tribulo
