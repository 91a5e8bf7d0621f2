#include "exercise/exercise.h"
#include "figure/figure.h"

namespace tribulo {
namespace {

std::string MeasureText(const TriangleFacts& facts, int vertex, bool solved) {
    const bool shown = facts.given[vertex] || (solved && vertex == facts.asked);
    return shown ? DegreeText(facts.measures[vertex]) : "?";
}

}  // namespace

std::string AngleName(const TriangleFacts& facts, int vertex) {
    return AngleAtVertex(facts.letters, vertex);
}

std::optional<int> AngleNamedBy(const TriangleFacts& facts, std::string_view text) {
    for (int vertex = 0; vertex < 3; ++vertex) {
        if (ReadsEitherWay(text, AngleName(facts, vertex))) return vertex;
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
