#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exercise/exercise.h"
#include "reasoning/reasoning_state.h"
#include "reasoning/verdict.h"
#include "screen/controls.h"

namespace tribulo {

// The row the last hint of a step shows, as it goes into the window: the
// sentence to pick in the list, or each box's text and the row's button.
// The projected window fills it for the class; hats go over the boxes that
// keep a name.
struct NextRow {
    std::optional<std::string_view> sentence;
    std::vector<std::pair<Control, std::string>> boxes;
    Control button = Control::Button1;
};

// Nothing before the first exercise or once it is solved.
std::optional<NextRow> NextRowOf(const Exercise& e, Reasoning mode, Step step);

}  // namespace tribulo
