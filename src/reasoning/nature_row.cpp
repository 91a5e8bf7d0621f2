#include "reasoning/nature_row.h"

#include <algorithm>
#include <optional>

#include "checking/angle_names.h"
#include "checking/messages.h"
#include "exercise/facts.h"
#include "reasoning/faults.h"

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

// A nature that is true of the triangle without being all of it: one half of
// "rectangle et isocèle", or the isosceles that every equilateral one is.
bool TrueButIncomplete(Nature chosen, Nature nature) {
    if (nature == Nature::RightIsosceles) return chosen == Nature::Right || chosen == Nature::Isosceles;
    return nature == Nature::Equilateral && chosen == Nature::Isosceles;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A measure as the conclusion accepts it: with its unit, glued or spaced.
bool IsMeasure(std::string_view text, int measure) {
    return text == DegreeText(measure) || text == std::to_string(measure) + " " + std::string(kDegreeSign);
}

// What a reason box's place holds in one accepted reason.
struct Target {
    enum class What : std::uint8_t { Empty, Name, Measure } what = What::Empty;
    int value = 0;  // the vertex of a name, or the measure
};
using Reason = std::array<Target, 3>;

Target NameOf(Vertex v) { return {Target::What::Name, v}; }
Target MeasureOf(int m) { return {Target::What::Measure, m}; }

// Every reason the row accepts for the triangle's nature, names by vertex.
std::vector<Reason> AcceptedReasons(const Exercise& e, Nature nature) {
    std::vector<Reason> reasons;
    std::vector<Vertex> equal = EqualAngleVertices(e);
    auto pairs = [&](const Target& third) {
        for (Vertex p : equal) {
            for (Vertex q : equal) {
                if (p != q) reasons.push_back({NameOf(p), NameOf(q), third});
            }
        }
    };
    switch (nature) {
        case Nature::Right: reasons.push_back({NameOf(*RightAngleByMeasure(e)), MeasureOf(90), Target{}}); break;
        case Nature::Isosceles:
            // The common measure may follow: ABC = ACB = 70°.
            pairs(Target{});
            pairs(MeasureOf(MeasureAt(e, equal[0])));
            break;
        case Nature::RightIsosceles:
            // Two angles of 45° make the third right: the one line says both.
            pairs(MeasureOf(45));
            break;
        case Nature::Equilateral:
            // The three angles, or two of them and their measure.
            std::sort(equal.begin(), equal.end());
            do {
                reasons.push_back({NameOf(equal[0]), NameOf(equal[1]), NameOf(equal[2])});
            } while (std::next_permutation(equal.begin(), equal.end()));
            pairs(MeasureOf(60));
            break;
        case Nature::Scalene: reasons.push_back({}); break;
    }
    return reasons;
}

bool Fills(const Exercise& e, std::string_view text, const Target& t) {
    switch (t.what) {
        case Target::What::Empty: return text.empty();
        case Target::What::Name: return VertexNamedBy(e, text) == t.value;
        case Target::What::Measure: return IsMeasure(text, t.value);
    }
    return false;
}

// Nearly what the place holds: of its kind, or right but for a space, the
// letters' case or the unit.
bool Near(const Exercise& e, std::string_view text, const Target& t) {
    switch (t.what) {
        case Target::What::Empty: return text.empty();
        case Target::What::Name:
            return VertexNamedBy(e, WithoutSpaces(Upper(text))).has_value();
        case Target::What::Measure: return !text.empty() && IsDigit(text.front());
    }
    return false;
}

std::string Shown(const Exercise& e, const Target& t) {
    switch (t.what) {
        case Target::What::Empty: return {};
        case Target::What::Name: return AngleNameAt(e, t.value);
        case Target::What::Measure: return DegreeText(t.value);
    }
    return {};
}

// The accepted reason nearest to the entries: the most boxes kept, then the
// most boxes of the right kind, then the one that keeps the earlier boxes
// (so of two boxes holding the same angle, the later one is at fault).
const Reason& Nearest(const Exercise& e, const std::vector<Reason>& reasons, const std::array<std::string_view, 3>& r) {
    const Reason* best = &reasons.front();
    std::array<int, 3> bestScore = {-1, -1, -1};
    for (const Reason& reason : reasons) {
        int kept = 0, near = 0, firstMiss = 3;
        for (std::size_t i = 0; i < 3; ++i) {
            if (Fills(e, r[i], reason[i])) {
                ++kept;
            } else {
                if (Near(e, r[i], reason[i])) ++near;
                firstMiss = std::min(firstMiss, static_cast<int>(i));
            }
        }
        const std::array<int, 3> score = {kept, near, firstMiss};
        if (score > bestScore) {
            bestScore = score;
            best = &reason;
        }
    }
    return *best;
}

// Why the entry does not hold its place's part of the nearest reason.
Finding ReasonFault(const Exercise& e, Nature nature, const std::array<std::string_view, 3>& r, std::size_t i,
                    const Target& t) {
    const std::string_view x = r[i];
    const Box box = kReasonBoxes[i];
    const std::string wanted = Shown(e, t);
    auto found = [&](Fault fault, std::string w) { return Found(fault, box, x, std::move(w)); };
    if (x.size() > kKeptOfEntry) return found(Fault::TooLong, wanted);
    if (nature == Nature::Scalene) return found(Fault::ScaleneReason, {});
    if (x.empty()) {
        // What this box wants stands in a later one: the boxes go in order,
        // and no example repeats what the row already holds.
        const bool later = std::any_of(r.begin() + static_cast<std::ptrdiff_t>(i) + 1, r.end(), [&](std::string_view held) {
            return Fills(e, held, t) || (t.what == Target::What::Name && VertexNamedBy(e, Upper(WithoutSpaces(held))) == t.value);
        });
        return found(Fault::MissingReason, later ? std::string() : wanted);
    }
    if (t.what == Target::What::Empty) return found(Fault::ExtraReason, {});
    const bool space = x.find(' ') != std::string_view::npos;
    if (space && Fills(e, WithoutSpaces(x), t)) return found(Fault::SpaceInEntry, WithoutSpaces(x));
    const std::optional<Vertex> named = VertexNamedBy(e, x);
    const bool isMeasure = IsDigit(x.front());
    if (t.what == Target::What::Name) {
        if (Fills(e, Upper(x), t)) return found(Fault::NotCapitals, wanted);
        if (isMeasure) {
            // The names come first, the measure last.
            const bool nameAfter = std::any_of(r.begin() + static_cast<std::ptrdiff_t>(i) + 1, r.end(),
                                               [&](std::string_view later) { return VertexNamedBy(e, later).has_value(); });
            return found(nameAfter ? Fault::MeasureFirst : Fault::MeasureInsteadOfName, wanted);
        }
        if (named) {
            for (std::size_t j = 0; j < 3; ++j) {
                if (j != i && VertexNamedBy(e, r[j]) == named) {
                    Finding f = found(Fault::NameTwice, wanted);
                    f.vertex = *named;
                    return f;
                }
            }
            Finding f = found(Fault::WrongReason, wanted);
            f.vertex = *named;
            return f;
        }
        if (VertexNamedBy(e, Upper(x))) return found(Fault::NotCapitals, wanted);
        if (space) return found(Fault::SpaceInEntry, {});
        return found(Fault::NotAnAngle, wanted);
    }
    // A measure's place.
    if (named || VertexNamedBy(e, Upper(WithoutSpaces(x)))) {
        Finding f = found(Fault::MissingMeasure, wanted);
        if (named) f.vertex = *named;
        return f;
    }
    std::size_t n = 0;
    while (n < x.size() && IsDigit(x[n])) ++n;
    if (n == 0) return found(Fault::WrongReasonMeasure, wanted);
    if (x.substr(0, n) != std::to_string(t.value)) return found(Fault::WrongReasonMeasure, wanted);
    const std::string_view rest = x.substr(n);
    if (rest.empty()) return found(Fault::MissingUnit, wanted);
    const std::string deg(kDegreeSign);
    if (rest == deg + deg) return found(Fault::DoubledDegree, wanted);
    for (std::string_view lookalike : {"º", "o", "O"}) {
        if (WithoutSpaces(rest) == lookalike) return found(Fault::LookalikeDegree, wanted);
    }
    return found(Fault::WrongUnit, wanted);
}

std::string_view ReasonMessage(Fault fault) {
    switch (fault) {
        case Fault::MissingReason: return message::kMissingReason;
        case Fault::MissingUnit: return message::kForgotUnit;
        case Fault::ScaleneReason: return message::kScaleneReason;
        default: return message::kWrongReason;
    }
}

}  // namespace

NatureJudgement JudgeNature(const Exercise& e, const NatureEntries& row) {
    const Nature nature = NatureOf(e);
    const std::string rightWord(kNatureWords[static_cast<std::size_t>(nature)]);
    if (row.nature.empty()) return {message::kChooseNature, {Found(Fault::EmptyBox, Box::Nature, row.nature)}};
    const std::optional<Nature> chosen = NatureOfWord(row.nature);
    if (chosen && TrueButIncomplete(*chosen, nature)) {
        return {message::kIncompleteNature, {Found(Fault::IncompleteNature, Box::Nature, row.nature, rightWord)}};
    }
    if (chosen != nature) {
        return {message::kWrongNature, {Found(Fault::WrongNature, Box::Nature, row.nature, rightWord)}};
    }

    const std::optional<Vertex> vertex = NatureVertex(e);
    const std::string_view typed = row.vertex;
    if (vertex) {
        const std::string letter(1, LetterAt(e, *vertex));
        auto found = [&](Fault fault) {
            Finding f = Found(fault, Box::NatureVertex, typed, letter);
            f.wantedVertex = *vertex;
            return f;
        };
        if (typed.empty()) return {message::kMissingVertex, {found(Fault::EmptyBox)}};
        if (typed != letter) {
            const std::string bare = WithoutSpaces(typed);
            const std::string upper = Upper(bare);
            auto letterOf = [&](std::string_view t) -> std::optional<Vertex> {
                for (Vertex v = 0; v < 3; ++v) {
                    if (t == std::string(1, LetterAt(e, v))) return v;
                }
                return std::nullopt;
            };
            if (bare != typed && upper == letter) return {message::kVertexSpelling, {found(Fault::SpaceInEntry)}};
            if (bare == letter || upper == letter) return {message::kVertexSpelling, {found(Fault::NotCapitals)}};
            if (VertexNamedBy(e, upper)) {
                Finding f = found(Fault::NameForVertex);
                f.vertex = *VertexNamedBy(e, upper);
                return {message::kVertexSpelling, {f}};
            }
            if (const std::optional<Vertex> other = letterOf(upper)) {
                Finding f = found(Fault::WrongVertex);
                f.vertex = *other;
                return {message::kWrongVertex, {f}};
            }
            return {message::kWrongVertex, {found(Fault::NotAVertex)}};
        }
    } else if (!typed.empty()) {
        return {message::kNoVertex, {Found(Fault::NoVertex, Box::NatureVertex, typed)}};
    }

    // The reason: every box that the nearest accepted reason does not keep,
    // the first one the one to say.
    const std::array<std::string_view, 3> r = {row.reason[0], row.reason[1], row.reason[2]};
    const std::vector<Reason> reasons = AcceptedReasons(e, nature);
    const Reason& nearest = Nearest(e, reasons, r);
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!Fills(e, r[i], nearest[i])) findings.push_back(ReasonFault(e, nature, r, i, nearest[i]));
    }
    if (findings.empty()) return {};
    return {ReasonMessage(findings.front().fault), std::move(findings)};
}

}  // namespace tribulo
