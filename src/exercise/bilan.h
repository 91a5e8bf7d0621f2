#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "exercise/series.h"

namespace tribulo {

// The steps of the reasoning a bilan follows, in the order of the rows.
enum class BilanStep : std::uint8_t {
    Property,       // the property picked in the list
    Equality,       // the equality of names
    Measures,       // the measures row, its hats included
    Calculation,
    Conclusion,
    Justification,  // the isosceles (or equilateral) property cited for a row
    SideRow,        // the isosceles side row
    NatureRow,      // what the triangle is, and why
    Count,
};
inline constexpr std::size_t kBilanSteps = static_cast<std::size_t>(BilanStep::Count);

// How much help a step took, on a scale a teacher reads: the most it took
// in any exercise of the session where the pupil got it right.
enum class Help : std::uint8_t {
    NotReached,    // never got right in the session
    FirstTry,      // right at the first try
    AfterRefusal,  // right after a refusal, without a hint
    Hint,          // after a hint short of the level-3 line (a diagnosis, level 1 or 2)
    LastLine,      // only after the level-3 line, which shows the row
};
inline constexpr std::size_t kHelpLevels = 5;

// A kind in a session: not drawn, drawn, or solved at least once.
enum class KindResult : std::uint8_t { NotMet, Met, Solved };

// What a pupil's session gives the teacher, and nothing more: no name,
// nothing typed, the series only as a tag of it.
struct Bilan {
    int solved = 0;             // at most kBilanMostSolved
    int solvedWithoutHint = 0;  // at most solved
    std::array<KindResult, kAllKinds.size()> kinds{};
    std::array<Help, kBilanSteps> steps{};
    std::uint32_t seriesTag = 0;  // below kSeriesTags

    bool operator==(const Bilan&) const = default;
};

// Counts above this are written as this.
inline constexpr int kBilanMostSolved = 63;
// Enough of a series to tell two series of one class apart (two differ
// here but in one case in 1383): what room the figures leave in ten
// characters.
inline constexpr std::uint32_t kSeriesTags = 1383;
std::uint32_t SeriesTagOf(const Series& series);

// The code: ten characters and a check, as a series code is made (so a
// slip of one character is refused), grouped six and five for copying by
// hand ("K7P3QX-M2RD7").
inline constexpr std::size_t kBilanCodeLength = 11;
inline constexpr std::size_t kBilanFirstGroup = 6;
std::string BilanCode(Bilan bilan);
// Reads a code in capitals or not, its hyphens anywhere or none; nothing
// when it is not one.
std::optional<Bilan> BilanOfCode(std::string_view code);

}  // namespace tribulo
