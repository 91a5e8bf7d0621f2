#include "figure/figure.h"

namespace tribulo {
namespace {

constexpr char kDegree[] = "°";

std::string MeasureText(const TriangleFacts& facts, int vertex, bool solved) {
    const bool shown = facts.given[vertex] || (solved && vertex == facts.asked);
    return shown ? std::to_string(facts.measures[vertex]) + kDegree : "?";
}

}  // namespace

std::string AngleName(const TriangleFacts& facts, int vertex) {
    // The exercise's own order of letters: SRT, RST, STR for triangle RST.
    static constexpr int kOrder[3][3] = {{1, 0, 2}, {0, 1, 2}, {1, 2, 0}};
    const auto& l = facts.letters;
    const int* order = kOrder[vertex];
    return {l[order[0]], l[order[1]], l[order[2]]};
}

std::optional<int> AngleNamedBy(const TriangleFacts& facts, std::string_view text) {
    for (int vertex = 0; vertex < 3; ++vertex) {
        const std::string name = AngleName(facts, vertex);
        const std::string backwards{name[2], name[1], name[0]};
        if (text == name || text == backwards) return vertex;
    }
    return std::nullopt;
}

std::string FigureName(const TriangleFacts& facts) {
    return std::string("Figure : triangle ") + facts.letters[0] + facts.letters[1] +
           facts.letters[2];
}

std::string FigureDescription(const TriangleFacts& facts, bool solved) {
    std::string out;
    for (int vertex = 0; vertex < 3; ++vertex) {
        if (!facts.given[vertex] && vertex != facts.asked) continue;
        if (!out.empty()) out += ", ";
        out += "angle " + AngleName(facts, vertex) + " : " + MeasureText(facts, vertex, solved);
    }
    if (facts.rightAngle) out += std::string(", triangle rectangle en ") + facts.letters[*facts.rightAngle];
    if (facts.apex) out += std::string(", triangle isocèle en ") + facts.letters[*facts.apex];
    if (AnglesToDraw(facts).freehand) out += ", figure à main levée";
    return out;
}

}  // namespace tribulo
