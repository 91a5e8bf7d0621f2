#pragma once

#include <array>
#include <string>
#include <string_view>

#include "exercise/exercise.h"
#include "hints/diagnosis.h"
#include "hints/step.h"
#include "reasoning/reasoning_state.h"

namespace tribulo {

// Every text of the hints, in one place: the three levels of each step, the
// diagnoses, the panel's fixed lines and the tally.

namespace hint {

inline constexpr std::string_view kTryFirst = "Essayez d'abord avec cet indice, puis redemandez-en un.";
inline constexpr std::string_view kInvitation =
    "Vous bloquez sur cette étape ? Demandez un indice : bouton « Indice » ou touche F1.";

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

struct FaultFacts {
    Fault fault;
    Box box;
    std::string_view entry;       // as typed; quoted, and cut when long
    int angle = -1;               // the angle the entry names, 0 to 2 (vertex1 to vertex3)
    bool entryHasDegree = false;  // DegreeMix: the entry has "°" and the total not
    bool justification = false;   // PropertyDoesNotFit: a refused justification
};

std::string DiagnosisText(const FaultFacts& fault, const TextFacts& facts);

// « entry », cut to kQuoteLength characters with "…".
std::string Quote(std::string_view entry);

std::string TallyText(int solved, int solvedWithoutHint);

}  // namespace tribulo
