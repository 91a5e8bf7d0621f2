#pragma once

#include <cstdint>
#include <random>

#include "exercise/exercise.h"

namespace tribulo {

// The program's random source: a Mersenne twister seeded once from the clock.
class ClockRandom : public RandomSource {
public:
    // The engine keeps only 32 bits of a seed, so a seed is 32 bits.
    using Seed = std::uint32_t;

    // The clock's reading now, as SeedFromClock uses it.
    static Seed ClockSeed();

    void SeedFromClock() override;
    // A chosen seed, so that a run of draws can be played again.
    void SeedWith(Seed seed);
    int Draw(int bound) override;

private:
    std::mt19937 engine_;
};

}  // namespace tribulo
