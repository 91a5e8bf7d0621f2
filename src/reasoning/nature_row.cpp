#include "reasoning/nature_row.h"

#include <algorithm>
#include <optional>

#include "checking/angle_names.h"
#include "checking/messages.h"
#include "exercise/facts.h"

namespace tribulo {
namespace {

constexpr std::array<Box, 3> kReasonBoxes = {Box::NatureReason1, Box::NatureReason2, Box::NatureReason3};

Finding Found(Fault fault, Box box, std::string_view entry, std::string wanted = {}) {
    Finding f;
    f.fault = fault;
    f.box = box;
    f.entry = std::string(entry.substr(0, kKeptOfEntry));
    f.wanted = std::move(wanted);
    return f;
}

std::optional<Nature> NatureOfWord(std::string_view word) {
    for (Nature n : kNatures) {
        if (kNatureWords[static_cast<std::size_t>(n)] == word) return n;
    }
    return std::nullopt;
}

// A measure as the statement and the conclusion write it: bare, glued or spaced.
bool IsMeasure(std::string_view text, int measure) {
    const std::string bare = std::to_string(measure);
    return text == bare || text == DegreeText(measure) || text == bare + " " + std::string(kDegreeSign);
}

// The names in any order and either reading, each used once.
bool NamesAll(const std::vector<std::string_view>& entries, const Exercise& e, std::vector<Vertex> wanted) {
    if (entries.size() != wanted.size()) return false;
    for (std::string_view entry : entries) {
        const auto at = std::find_if(wanted.begin(), wanted.end(),
                                     [&](Vertex v) { return SameAngle(entry, AngleNameAt(e, v)); });
        if (at == wanted.end()) return false;
        wanted.erase(at);
    }
    return true;
}

}  // namespace

NatureJudgement JudgeNature(const Exercise& e, const NatureEntries& row) {
    const Nature nature = NatureOf(e);
    const std::string_view rightWord = kNatureWords[static_cast<std::size_t>(nature)];
    if (row.nature.empty()) return {message::kChooseNature, {Found(Fault::EmptyBox, Box::Nature, row.nature)}};
    if (NatureOfWord(row.nature) != nature) {
        return {message::kWrongNature, {Found(Fault::WrongNature, Box::Nature, row.nature, std::string(rightWord))}};
    }

    const std::optional<Vertex> vertex = NatureVertex(e);
    if (vertex) {
        const std::string letter(1, LetterAt(e, *vertex));
        if (row.vertex.empty()) {
            return {ErrorText(ErrorCode::EmptyCell), {Found(Fault::EmptyBox, Box::NatureVertex, row.vertex, letter)}};
        }
        if (row.vertex != letter) {
            Finding f = Found(Fault::WrongVertex, Box::NatureVertex, row.vertex, letter);
            f.wantedVertex = *vertex;
            return {message::kWrongVertex, {f}};
        }
    } else if (!row.vertex.empty()) {
        return {message::kNoVertex, {Found(Fault::NoVertex, Box::NatureVertex, row.vertex)}};
    }

    // How many reason boxes the nature fills, and whether they hold it.
    const std::array<std::string, 3> shown = NatureReason(e);
    const std::vector<Vertex> equal = EqualAngleVertices(e);
    std::size_t needed = 0;
    bool right = false;
    const std::array<std::string_view, 3> r = {row.reason[0], row.reason[1], row.reason[2]};
    switch (nature) {
        case Nature::Right:
            needed = 2;
            right = SameAngle(r[0], shown[0]) && IsMeasure(r[1], 90) && r[2].empty();
            break;
        case Nature::Isosceles:
            // The common measure may follow: ABC = ACB = 70°.
            needed = 2;
            right = NamesAll({r[0], r[1]}, e, equal) && (r[2].empty() || IsMeasure(r[2], MeasureAt(e, equal[0])));
            break;
        case Nature::RightIsosceles:
            // Two angles of 45° make the third right: the one line says both.
            needed = 3;
            right = NamesAll({r[0], r[1]}, e, equal) && IsMeasure(r[2], 45);
            break;
        case Nature::Equilateral:
            needed = 3;
            // The three angles, or two of them and their measure.
            right = NamesAll({r[0], r[1], r[2]}, e, equal) ||
                    ((NamesAll({r[0], r[1]}, e, {0, 1}) || NamesAll({r[0], r[1]}, e, {0, 2}) ||
                      NamesAll({r[0], r[1]}, e, {1, 2})) &&
                     IsMeasure(r[2], 60));
            break;
        case Nature::Scalene:
            // Nothing proves it in one line: no box is to be filled.
            right = r[0].empty() && r[1].empty() && r[2].empty();
            break;
    }
    if (right) return {};
    for (std::size_t i = 0; i < needed; ++i) {
        if (r[i].empty()) {
            return {message::kMissingReason, {Found(Fault::MissingReason, kReasonBoxes[i], r[i], shown[i])}};
        }
    }
    // The first box that holds what no right reason would.
    auto fits = [&](std::size_t i) {
        if (i >= needed) {
            return r[i].empty() || (nature == Nature::Isosceles && IsMeasure(r[i], MeasureAt(e, equal[0])));
        }
        if (nature == Nature::Right) return i == 0 ? SameAngle(r[i], shown[0]) : IsMeasure(r[i], 90);
        if (i == 2 && nature == Nature::RightIsosceles) return IsMeasure(r[i], 45);
        if (i == 2 && nature == Nature::Equilateral && IsMeasure(r[i], 60)) return true;
        return std::any_of(equal.begin(), equal.end(), [&](Vertex v) { return SameAngle(r[i], AngleNameAt(e, v)); });
    };
    for (std::size_t i = 0; i < 3; ++i) {
        if (!fits(i)) return {message::kWrongReason, {Found(Fault::WrongReason, kReasonBoxes[i], r[i], shown[i])}};
    }
    // Each box fits alone, not together: the same angle twice.
    return {message::kWrongReason, {Found(Fault::WrongReason, kReasonBoxes[1], r[1], shown[1])}};
}

}  // namespace tribulo
