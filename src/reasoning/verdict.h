#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tribulo {

// The step the pupil is on: the row or the choice the next "valider" or the
// next choice in the list will judge. Jouer moves it as it opens the rows.
enum class Step : std::uint8_t {
    None,            // no exercise drawn yet
    ChooseProperty,  // the list starts the main chain
    EqualityReason,  // the substitution row waits for the isosceles property
    HalvingReason,   // the calculation row waits for the isosceles property
    SideRow,         // the isosceles side row is open and not yet right
    Equality,
    Substitution,
    Calculation,
    Conclusion,
    NatureRow,       // a question of nature: what the triangle is, and why
    Solved,          // "Bravo !" has been said
};

// A box as the pupil sees it in its row: the right-triangle rows show two
// terms, which are their 1st and 2nd boxes whatever the controls behind them.
enum class Box : std::uint8_t {
    List,
    Equality1, Equality2, Equality3, EqualityTotal,
    Substitution1, Substitution2, Substitution3, SubstitutionTotal,
    CalculationName, Calculation,
    ConclusionName, ConclusionMeasure,
    Side1, Side2, SideCommon,
    Nature, NatureVertex, NatureReason1, NatureReason2, NatureReason3,
    Count,
};

// What is wrong in one box, as the check that refused the row found it.
enum class Fault : std::uint8_t {
    General,                 // nothing more precise than the row's own message
    EmptyBox,
    TooLong,                 // far longer than anything the box accepts
    SpaceInEntry,
    NotCapitals,
    NotAnAngle,              // not a name of an angle of this triangle
    VertexNotInMiddle,       // the asked vertex written first: another angle
    OtherAngle,              // another angle of the triangle than the asked one
    RightAngleNamed,         // the right angle among the acute ones
    NameTwice,
    MeasureInsteadOfName,    // a measure in a row of names
    MeasureOfUnknownAngle,   // a measure where the statement gives none
    KnownAngleNotReplaced,
    MissingMeasure,          // a name where a given measure must go, and that measure nowhere
    WrongMeasure,            // not the measure of the angle at this place
    DegreeMix,               // "°" on some measures and not on others
    TotalDegreeMix,          // the total has "°" and the measures not, or the other way
    HatOverMeasure,
    NameWithoutHat,
    ResultInsteadOfCalculation,
    ResultAfterCalculation,  // the calculation followed by "=" and its result
    DegreeOnFactor,          // "°" on the 2 that doubles or halves
    OperatorSign,            // "÷", "×" or "X", which the box does not read
    ProductOrder,            // a product written the other way round than the box reads it
    OtherOperation,          // a right calculation with another operation in place of one
    StartsWithEquals,        // the calculation's box begins with "="
    NameInCalculation,
    Parentheses,             // a bracket opened and not closed, or the other way
    SomethingMissing,        // a right calculation with a sign or a digit left out
    WrongTotal,
    MissingUnit,
    WrongUnit,
    DoubledDegree,
    LookalikeDegree,         // "º" or a letter o for "°"
    NotANumber,              // a measure that is still a calculation, or no number
    WrongConclusionMeasure,
    PropertyDoesNotFit,
    PropertyAlreadyUsed,
    NotBaseAngle,            // the apex in the side row
    PropertyTooEarly,        // the equilateral sentence before the measures row asks for it
    WrongNature,             // not what the triangle is (wanted: the right nature's word)
    IncompleteNature,        // true of the triangle, but not all of it (wanted: the whole nature's word)
    WrongVertex,             // a vertex of the triangle, not the right angle's or the apex's
    NotAVertex,              // no letter of the triangle in the vertex box
    NameForVertex,           // an angle's name where its vertex's letter goes
    NoVertex,                // a vertex for a triangle said "en" none
    MissingReason,
    WrongReason,             // an angle that does not prove the nature: not the right one, not an equal one
    WrongReasonMeasure,      // a measure that is not the right angle's or the equal angles'
    MeasureFirst,            // the measure before the names: "90° = ABC"
    ExtraReason,             // a box the reason does not need, filled
    ScaleneReason,           // any reason for a triangle that has none to give
    Count,
};

inline constexpr std::size_t kFaultCount = static_cast<std::size_t>(Fault::Count);
inline constexpr std::size_t kBoxCount = static_cast<std::size_t>(Box::Count);

// How much of an entry a finding keeps: nothing a box accepts is long, and
// a quote never runs past 30 characters, so a pasted megabyte is never copied.
inline constexpr std::size_t kKeptOfEntry = 128;

// One fault in one box: the entry as typed, and what the box's place wants,
// in the words the hints need to say it.
struct Finding {
    Fault fault = Fault::General;
    Box box = Box::List;
    std::string entry;      // the box as typed, its first kKeptOfEntry bytes
    std::string quoted;     // the part of it at fault (a number of a calculation), or empty: all of it
    std::string wanted;     // what the place requires: a name, a measure, a total, a calculation
    int vertex = -1;        // the angle the entry names, 0 to 2, if it names one
    int wantedVertex = -1;  // the angle the place is about, if one
    bool entryHasDegree = false;  // DegreeMix, TotalDegreeMix: the "°" is on the box at fault
    // The measures row takes its terms in any order: the angle this box
    // lacks (wantedVertex) is not the one the equality has above it.
    bool aboveIsAnother = false;
    bool justification = false;   // PropertyDoesNotFit: a refused justification

    bool operator==(const Finding&) const = default;
};

// What one handler of Jouer decided. A try is a press of the step's
// "valider", or a whole sentence picked in the list where the list decides.
struct Verdict {
    Step step = Step::None;  // the step that was judged (the step before the handler)
    Step now = Step::None;   // the step after it
    bool newExercise = false;
    bool tried = false;
    bool accepted = false;
    std::vector<Finding> findings;  // a refused try's faults, the first the one to say

    bool Refused() const { return tried && !accepted; }
};

}  // namespace tribulo
