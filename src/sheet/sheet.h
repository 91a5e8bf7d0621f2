#pragma once

#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "exercise/series.h"

namespace tribulo {

// What a printed sheet holds, before any painting: copies, each with its own
// series and the first exercises of that series, in the order the pupil's
// window gives them for the same code.
inline constexpr int kMinExercises = 1, kMaxExercises = 20, kDefaultExercises = 6;
inline constexpr int kMinCopies = 1, kMaxCopies = 40, kDefaultCopies = 1;

struct SheetCopy {
    Series series;
    std::string code;
    std::vector<Exercise> exercises;
};

struct Sheet {
    std::vector<SheetCopy> copies;
};

// Copy 0 plays `first`; the others follow from it (CopySeries).
Sheet SheetOf(const Series& first, int exercises, int copies);

}  // namespace tribulo
