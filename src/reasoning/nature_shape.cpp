/*
 * Turns the nature word picked in the list, matched against kNatureWords, into the boxes its row
 * shows; only isosceles reads the typed reason and done.
 */
#include "reasoning/nature_shape.h"

#include "exercise/facts.h"
#include "texts/messages.h"

namespace tribulo {

NatureShape NatureShapeOf(std::string_view nature, const std::array<std::string, 3>& reason, bool done) {
    auto is = [&](Nature n) { return nature == kNatureWords[static_cast<std::size_t>(n)]; };
    if (is(Nature::Right)) return {true, 2};
    if (is(Nature::RightIsosceles)) return {true, 3};
    if (is(Nature::Equilateral)) return {false, 3};
    if (is(Nature::Isosceles)) {
        // Before done, with both first boxes filled and the third empty, the third box shows; once
        // done, it shows only if it holds an entry.
        const bool measure = !reason[2].empty() || (!done && !reason[0].empty() && !reason[1].empty());
        return {true, measure ? 3u : 2u};
    }
    return {};  // quelconque, or nothing picked yet
}

}  // namespace tribulo
