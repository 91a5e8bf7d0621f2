#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "exercise/series.h"

namespace tribulo {

// What a link to the page asks for after its "#": "serie=CODE",
// "types=quelconque,rectangle" and "zoom=1.5" or "zoom=auto", joined by "&",
// each as the desktop's --serie, --types and --zoom take them (percent
// escapes read). A part the page cannot read is left out and named in one
// line; the page then draws as without it.
struct Link {
    std::optional<Series> series;
    std::optional<KindSet> kinds;
    std::optional<double> zoom;  // nothing: fit the window, as --zoom auto
    std::string problem;         // the line to show, empty when all was read
};

Link ReadLink(std::string_view fragment);

// The link's fixed zoom, as the desktop's: from 1 to 3.
inline constexpr double kLinkMinZoom = 1, kLinkMaxZoom = 3;
// The value quoted in a problem's line: at most this many characters, on one line.
inline constexpr std::size_t kQuotedCharacters = 40;

}  // namespace tribulo
