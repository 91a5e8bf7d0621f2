/*
 * Builds the texts that describe a triangle's figure in words: its name from its three letters,
 * and a description listing the angles given or asked with their measures, then its marks (right
 * angle, isosceles apex, equilateral) and a freehand note. Each piece is a figure_text template
 * filled by Fill, and Joined puts the pieces together with the figure's separator. AngleName and
 * AngleNamedBy convert between a vertex index and the name of the angle at it.
 */
#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "exercise/facts.h"
#include "figure/figure.h"
#include "texts/fill.h"
#include "texts/statement.h"

namespace tribulo {
namespace {

std::string MeasureText(const TriangleFacts& facts, int vertex, bool solved) {
    // A measure is written only when it is given, or for the asked angle once solved; any other
    // angle gets the unknown-measure text.
    const bool shown = facts.given[vertex] || (solved && vertex == facts.asked);
    return shown ? DegreeText(facts.measures[vertex]) : std::string(figure_text::kUnknownMeasure);
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) {
        // The separator goes only between parts, never before the first or after the last.
        if (!out.empty()) out += figure_text::kSeparator;
        out += part;
    }
    return out;
}

}  // namespace

std::string AngleName(const TriangleFacts& facts, int vertex) {
    return AngleAtVertex(facts.letters, vertex);
}

std::optional<int> AngleNamedBy(const TriangleFacts& facts, std::string_view text) {
    return VertexNamedBy(facts.letters, text);
}

std::string FigureName(const TriangleFacts& facts) {
    return Fill(figure_text::kFigureName, {{"triangle", std::string(facts.letters.begin(), facts.letters.end())}});
}

std::string FigureDescription(const TriangleFacts& facts, bool solved) {
    std::vector<std::string> parts;
    for (int vertex = 0; vertex < 3; ++vertex) {
        // Only given angles and the asked one are described; an angle that is neither given nor
        // asked is left out entirely.
        if (!facts.given[vertex] && vertex != facts.asked) continue;
        parts.push_back(Fill(figure_text::kAngle, {{"angle", AngleName(facts, vertex)},
                                                   {"degres", MeasureText(facts, vertex, solved)}}));
    }
    const std::string marks = MarksText(facts);
    if (!marks.empty()) parts.push_back(marks);
    if (AnglesToDraw(facts).freehand) parts.emplace_back(figure_text::kFreehand);
    return Joined(parts);
}

std::string MarksText(const TriangleFacts& facts) {
    // Hidden marks give an empty text, which FigureDescription then leaves out of its parts.
    if (facts.marksHidden) return {};
    auto at = [&](int vertex) { return std::string(1, facts.letters[static_cast<std::size_t>(vertex)]); };
    std::vector<std::string> parts;
    if (facts.rightAngle) parts.push_back(Fill(figure_text::kRightAt, {{"sommet", at(*facts.rightAngle)}}));
    if (facts.apex) parts.push_back(Fill(figure_text::kIsoscelesAt, {{"sommet", at(*facts.apex)}}));
    if (facts.equilateral) parts.emplace_back(figure_text::kEquilateral);
    return Joined(parts);
}

}  // namespace tribulo
