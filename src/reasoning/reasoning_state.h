#pragma once

#include <array>
#include <cstdint>

namespace tribulo {

// Which property the equality row follows from.
enum class Reasoning : std::uint8_t {
    None = 0,           // no property chosen yet
    AngleSum = 1,       // the three angles make 180
    RightTriangle = 2,  // the two acute angles make 90
};

// What the steps of one exercise remember between handlers.
struct ReasoningState {
    Reasoning reasoningMode = Reasoning::None;
    // A row has been accepted but locked until the isosceles property is cited.
    bool equalityReasonPending = false;  // the substitution row's equal values or angles
    bool halvingReasonPending = false;   // the calculation row's doubling or halving
    bool isoscelesUsed = false;          // cited on the side row
    // The visibility the next effective click on zone1, zone2, zone3 gives
    // its hat, one flag per term of the substitution row. Before the first
    // exercise they are all false: a click there hides a hidden hat.
    std::array<bool, 3> hatNext{};

    bool operator==(const ReasoningState&) const = default;
};

// The state "Nouvelle consigne" starts from: no property yet, nothing
// pending, and the first click on each area draws its hat.
inline constexpr ReasoningState kNewExerciseState{.hatNext = {true, true, true}};

}  // namespace tribulo
