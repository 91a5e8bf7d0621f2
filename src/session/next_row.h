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
#include "screen/layout.h"

namespace tribulo {

// The row the last hint of a step shows, as it goes into the window: the
// sentence to pick in the list, or each box's text and the row's button; on
// a question of nature's last row, its added controls' texts (the nature
// picked in its list, the vertex, the reason) and its "valider".
// The projected window fills it for the class; hats go over the boxes that
// keep a name.
struct NextRow {
    std::optional<std::string_view> sentence;
    std::vector<std::pair<Control, std::string>> boxes;
    Control button = Control::Button1;
    std::vector<std::pair<ExtraControl, std::string>> natureRow;
};

// Nothing before the first exercise or once it is solved.
std::optional<NextRow> NextRowOf(const Exercise& e, Reasoning mode, Step step);

}  // namespace tribulo
