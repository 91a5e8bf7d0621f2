#include "exercise/clock_random.h"

#include <chrono>

namespace tribulo {

void ClockRandom::SeedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::mt19937::result_type>(now));
}

int ClockRandom::Draw(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
}

}  // namespace tribulo
