#pragma once

#include <random>
#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "reasoning/reasoning_state.h"

namespace tribulo::testing {

// What a pupil types: right answers computed from the exercise, near misses
// of them, and hostile text (look-alikes of "°", control characters, emoji,
// right-to-left script, huge pastes). Texts are UTF-8.
class PupilTexts {
public:
    // Every accepted calculation for the exercise and the chosen reasoning,
    // written out here independently of the recognisers.
    static std::vector<std::string> Calculations(const Exercise& e, Reasoning reasoningMode);

    // Right answers for any box of the current exercise.
    std::vector<std::string> RightTexts(const Exercise& e) const;

    // The text with one typical slip.
    std::string NearMiss(const std::string& right, std::mt19937_64& rng) const;

    // A short text of characters that are odd in one way or another.
    std::string OddText(std::mt19937_64& rng) const;

    // About `bytes` bytes of mixed text.
    std::string BigText(int bytes, std::mt19937_64& rng) const;
};

}  // namespace tribulo::testing
