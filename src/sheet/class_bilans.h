#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/bilan.h"

namespace tribulo {

// One pupil's line read: the name or number as written, and the bilan.
struct PupilBilan {
    int line = 0;  // from 1
    std::string pupil;
    Bilan bilan;
};

// A class's bilans, read line by line from what the teacher pasted: one
// pupil a line, a name or a number then the code.
struct ClassBilans {
    std::vector<PupilBilan> pupils;
    // Each line not read, with its reason (« ligne 7 : code mal recopié »), in order.
    std::vector<std::string> refused;
    // For each step, how many pupils needed the level-3 line there.
    std::array<int, kBilanSteps> lastLine{};
    // The step that held the class back most: the most pupils at the level-3
    // line, the earliest step on a tie; none when no pupil needed it.
    std::optional<BilanStep> heldBack;
};

// A line longer than this is no name and code.
inline constexpr std::size_t kMaxBilanLine = 200;

ClassBilans ReadClassBilans(std::string_view text);

// The table as text lines: the legend, a row per pupil, the class's row,
// the sentence on the step that held the class back, the lines not read.
std::vector<std::string> ClassBilansText(const ClassBilans& bilans);

// What one cell of the table says, for the pages that print it.
std::string KindsCell(const Bilan& bilan);
std::string HelpCell(Help help);

}  // namespace tribulo
