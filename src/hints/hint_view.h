#pragma once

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
};

HintView ViewOf(const Jouer& jouer, const Screen& screen);

}  // namespace tribulo
