#pragma once

#include <cstdint>

#include "exercise/exercise.h"
#include "reasoning/reasoning_state.h"
#include "screen/control_tables.h"
#include "screen/controls.h"

namespace tribulo {

class Jouer;
class Screen;

// What the hints read: the exercise, the reasoning state and the window's
// texts. Nothing here is ever written.
struct HintView {
    const Exercise& exercise;
    const ReasoningState& state;
    const Screen& screen;
    const ControlTables& tables;
    bool solved;  // "Bravo !" has been said for this exercise
};

HintView ViewOf(const Jouer& jouer, const Screen& screen);

// The step the pupil is on: the row or the choice the next "valider" or the
// next choice in the list will judge.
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
    Solved,          // "Bravo !" has been said
};

Step CurrentStep(const HintView& view);

// The step's "valider", or nothing for the steps answered in the list alone.
bool IsTryOf(Step step, Control handled, const HintView& view);

}  // namespace tribulo
