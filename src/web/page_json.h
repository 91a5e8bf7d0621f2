#pragma once

#include <string>
#include <string_view>

#include "figure/figure.h"
#include "screen/layout.h"
#include "web/json.h"

// The pieces of the JSON the page is handed: numbers, lists of texts, a
// control's row of the layout tables, and the figure as the desktop lays
// it out. Each appends to `out`.
namespace tribulo::page_json {

void Number(std::string& out, double value);
// A key of an object being written: the comma before it, when needed.
void Key(std::string& out, std::string_view key);
void FigureJson(std::string& out, const TriangleFacts& facts, bool solved);

template <class Texts>
void Strings(std::string& out, const Texts& texts) {
    out += '[';
    bool first = true;
    for (const auto& text : texts) {
        if (!first) out += ',';
        first = false;
        json::Quote(out, text);
    }
    out += ']';
}

template <class Row>
void ControlJson(std::string& out, const Row& row) {
    out += '{';
    Key(out, "name"), json::Quote(out, row.name);
    Key(out, "kind"), out += std::to_string(static_cast<int>(row.kind));
    Key(out, "box"), out += '[' + std::to_string(row.left) + ',' + std::to_string(row.top) + ',' +
                             std::to_string(row.width) + ',' + std::to_string(row.height) + ']';
    Key(out, "px"), out += std::to_string(row.pixelHeight);
    Key(out, "text"), json::Quote(out, row.text);
    Key(out, "hint"), json::Quote(out, row.hint);
    Key(out, "tab"), out += std::to_string(row.tab);
    Key(out, "shown"), out += row.shownAtStart ? "true" : "false";
    Key(out, "accName"), json::Quote(out, row.accessibleName);
    Key(out, "accDescription"),
        json::Quote(out, row.accessibleDescription.empty() ? row.hint : row.accessibleDescription);
    out += '}';
}

}  // namespace tribulo::page_json
