#pragma once

#include <array>
#include <string>
#include <string_view>

#include "exercise/exercise.h"
#include "reasoning/reasoning_state.h"
#include "reasoning/verdict.h"
#include "texts/hints.h"

namespace tribulo {

// The hints put into words: the three levels of each step and the diagnosis
// of a refused try. Every sentence stands whole in texts/hints.h; here they
// only get their fill-ins. No rule of what is right lives here: a diagnosis
// words the finding of the check that refused the try.

namespace hint {
// Longest quote of a pupil's entry, in characters, "…" included.
inline constexpr std::size_t kQuoteLength = 30;
}  // namespace hint

// What the texts need of the exercise and of the road the pupil is on.
struct TextFacts {
    const Exercise& exercise;
    Reasoning mode;
    bool isoscelesUsed;
    std::string_view calculation;  // the accepted calculation, once the conclusion row is open
};

// Level 1 points, level 2 teaches with this triangle, level 3 shows a row
// that the checks accept.
std::array<std::string, 3> LevelTexts(Step step, const TextFacts& facts);

std::string DiagnosisText(const Finding& finding, const TextFacts& facts);

// The box as the hints name it ("la 2e case de l'égalité").
std::string_view BoxName(Box box);

// « entry », cut to kQuoteLength characters with "…".
std::string Quote(std::string_view entry);

std::string TallyText(int solved, int solvedWithoutHint);

}  // namespace tribulo
