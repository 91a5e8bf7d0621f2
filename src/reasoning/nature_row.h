#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/exercise.h"
#include "reasoning/verdict.h"

namespace tribulo {

// The last row of a question of nature, as the pupil filled it: the nature
// picked in its list, the vertex it is "en", and the reason in three boxes
// joined by "=": the right angle and 90°, the two angles of the same
// measure (and their measure, for the right isosceles triangle), or the
// three angles of the equilateral one.
struct NatureEntries {
    std::string nature;
    std::string vertex;
    std::array<std::string, 3> reason;
};

// What the row's check decided: nothing said when it is right; otherwise
// the one message to show and the findings behind it, the first the one
// the hints word.
struct NatureJudgement {
    std::string_view message;
    std::vector<Finding> findings;

    bool Accepted() const { return message.empty(); }
};

NatureJudgement JudgeNature(const Exercise& e, const NatureEntries& row);

}  // namespace tribulo
