#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/exercise.h"
#include "texts/messages.h"

namespace tribulo {

// One right way through an exercise, for any triangle the generator draws:
// the property chosen, then each row as the pupil types it into its boxes.
// The sheet's correction prints it, and a test plays it through the
// reasoning to prove that every row is accepted.
struct Correction {
    std::string_view property;                // the sentence chosen in the list
    std::array<std::string, 4> equality;      // Edit1..Edit4; Edit1 empty for the right-triangle form
    std::array<std::string, 4> substitution;  // Edit5..Edit8
    std::array<bool, 3> substitutionHats{};   // a hat over Edit5, Edit6, Edit7
    std::string calculation;                  // Edit10; Edit9 is angleName3
    std::string conclusion;                   // Edit12; Edit11 is angleName3
    // The isosceles property cited after the substitution row, or after the
    // calculation row, when the row relies on the equal base angles.
    bool justifySubstitution = false;
    bool justifyCalculation = false;
    // The sentence those citations choose: the equilateral one for its kind.
    std::string_view justifyWith = kIsoscelesSentence;
    // A question of nature's answer: the nature's word, its vertex (empty
    // where it has none) and the reason's three boxes.
    std::string nature;
    std::string natureVertex;
    std::array<std::string, 3> natureReason;
};

Correction CorrectionOf(const Exercise& e);

// A piece of a written line: an angle name wears a hat.
struct Piece {
    std::string text;
    bool hat = false;

    bool operator==(const Piece&) const = default;
};
using Line = std::vector<Piece>;

// A calculation as it is printed: the minus and times signs the pupil types
// (-, x or *) written as the true signs − and ×, "180°−2×35°".
inline constexpr std::string_view kPrintedMinus = "\u2212";
inline constexpr std::string_view kPrintedTimes = "\u00D7";
std::string OnPaper(std::string_view typed);

// Joined as the sheet prints them, hats left out: "SRT + RST + STR = 180°".
std::string PlainText(const Line& line);

// The lines of a correction in the order of the reasoning: the property,
// the equality, the measures, the calculation, the conclusion, each
// isosceles justification under the row that needs it.
struct CorrectionLine {
    enum class Role { Property, Equality, Substitution, Calculation, Conclusion, Justification, Nature };
    Role role;
    Line line;
};
std::vector<CorrectionLine> CorrectionLines(const Exercise& e, const Correction& c);

// The lines a pupil's page gives an exercise to write its chain on, one
// label each, in the order of its correction's rows: two for the property,
// a sentence in a child's hand, and one for every other row, the
// justification and the nature included where the exercise has them. An
// empty label goes on with the line above.
std::vector<std::string_view> WritingLines(const Exercise& e);

// The statement's lines with their hats, as the window shows them, the
// degree sign glued to each measure.
std::vector<Line> StatementLines(const Exercise& e);
// The same in one line, for a correction's heading: "RST est tel que :
// SRT = 62°, RST = 48°. Calculez STR."
Line StatementInOneLine(const Exercise& e);

}  // namespace tribulo
