#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tribulo {

// The boxes of the nature row that the nature picked in its list needs:
// "en" and the vertex box for a nature at a vertex (rectangle, isocèle,
// rectangle et isocèle), "car" and two or three reason boxes for a nature
// one line proves (none for quelconque), nothing before a nature is picked.
// An isosceles reason may end on the common measure: its third box shows
// once the first two hold an entry, and while it holds one; once the row
// is done, only if it holds one, so that the row shows what was written.
struct NatureShape {
    bool vertex = false;
    std::size_t reasons = 0;  // the first 0, 2 or 3 reason boxes

    bool operator==(const NatureShape&) const = default;
};

NatureShape NatureShapeOf(std::string_view nature, const std::array<std::string, 3>& reason, bool done);

}  // namespace tribulo
