#pragma once

#include <random>

#include "exercise/exercise.h"

namespace tribulo {

// The program's random source: a Mersenne twister seeded once from the clock.
class ClockRandom : public RandomSource {
public:
    void SeedFromClock() override;
    int Draw(int bound) override;

private:
    std::mt19937 engine_;
};

}  // namespace tribulo
