/*
 * Answers, from an exercise's kind alone, where its apex, right angle and base angles sit and
 * which angles the statement gives. It reads an Exercise's per-vertex fields by index 0 to 2. For
 * the nature kind, it classifies the triangle from its three measures and builds the nature row's
 * answer. Kind-level answers build on one another: BaseAngleVertices comes from ApexVertex, and
 * MeasureReplacesName combines the statement's givens, the right angle and the base angles.
 * NatureOf, EqualAngleVertices and RightAngleByMeasure feed NatureReason and NatureAnswerOf. Each
 * Property is tied to its sentence of the list.
 */
#include "exercise/facts.h"

#include <algorithm>

#include "texts/messages.h"

namespace tribulo {

std::optional<Vertex> ApexVertex(Kind kind) {
    switch (kind) {
        case Kind::IsoscelesBaseGiven: return 2;
        case Kind::IsoscelesApexGiven: return 0;
        default: return std::nullopt;
    }
}

std::optional<Vertex> RightAngleVertex(Kind kind) {
    if (kind == Kind::RightOneAcuteGiven) return 1;
    return std::nullopt;
}

std::optional<std::array<Vertex, 2>> BaseAngleVertices(Kind kind) {
    const std::optional<Vertex> apex = ApexVertex(kind);
    if (!apex) return std::nullopt;
    // An apex at 0 leaves 1 and 2 as base angles; the apex at 2 (base given) leaves 0 and 1.
    return *apex == 0 ? std::array<Vertex, 2>{1, 2} : std::array<Vertex, 2>{0, 1};
}

std::array<bool, 3> GivenByStatement(Kind kind) {
    switch (kind) {
        case Kind::None: return {false, false, false};
        case Kind::TwoAnglesGiven:
        case Kind::Nature: return {true, true, false};
        case Kind::Equilateral: return {false, false, false};
        // The default covers the right and both isosceles kinds, whose statements give vertex1's
        // measure only.
        default: return {true, false, false};
    }
}

bool MeasureReplacesName(Kind kind, Vertex v) {
    // v indexes the array directly, so it must be 0, 1 or 2. The optional compared to v is false
    // when the kind has no right angle.
    if (GivenByStatement(kind)[static_cast<std::size_t>(v)] || RightAngleVertex(kind) == v) return true;
    const auto base = BaseAngleVertices(kind);
    // For IsoscelesBaseGiven the base is {0, 1}: vertex 0 is given, so vertex 1 equals it and
    // shows its measure, while apex 2 keeps its name.
    return kind == Kind::IsoscelesBaseGiven && base && (*base)[1] == v;
}

const std::string& AngleNameAt(const Exercise& e, Vertex v) {
    // Any v other than 0 or 1 reads vertex3's field, as do the next three accessors.
    return v == 0 ? e.angleName1 : v == 1 ? e.angleName2 : e.angleName3;
}

char LetterAt(const Exercise& e, Vertex v) { return v == 0 ? e.vertex1 : v == 1 ? e.vertex2 : e.vertex3; }

int MeasureAt(const Exercise& e, Vertex v) { return v == 0 ? e.measure1 : v == 1 ? e.measure2 : e.measure3; }

const std::string& MeasureTextAt(const Exercise& e, Vertex v) {
    return v == 0 ? e.measureText1 : v == 1 ? e.measureText2 : e.measureText3;
}

std::optional<Vertex> VertexNamedBy(const std::array<char, 3>& letters, std::string_view text) {
    for (Vertex v = 0; v < 3; ++v) {
        // Vertices are tried in order 0, 1, 2, and the first match wins.
        if (ReadsEitherWay(text, AngleAtVertex(letters, v))) return v;
    }
    return std::nullopt;
}

std::optional<Vertex> VertexNamedBy(const Exercise& e, std::string_view text) {
    // A None exercise names no vertex, whatever its letters hold.
    if (e.kind == Kind::None) return std::nullopt;
    return VertexNamedBy({e.vertex1, e.vertex2, e.vertex3}, text);
}

bool PropertyFits(Property property, Kind kind) {
    switch (property) {
        case Property::AngleSum: return kind != Kind::None;
        case Property::RightTriangle: return RightAngleVertex(kind).has_value();
        case Property::Isosceles: return ApexVertex(kind).has_value();
        case Property::Equilateral: return kind == Kind::Equilateral;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

// The list's items stand in the order of the properties.
static_assert(kPropertySentences[static_cast<std::size_t>(Property::AngleSum)] == kAngleSumSentence);
static_assert(kPropertySentences[static_cast<std::size_t>(Property::RightTriangle)] == kRightTriangleSentence);
static_assert(kPropertySentences[static_cast<std::size_t>(Property::Isosceles)] == kIsoscelesSentence);

std::string_view SentenceOf(Property property) {
    // The static_asserts pin only the first three indices; the equilateral sentence is read from
    // its own constant.
    if (property == Property::Equilateral) return kEquilateralSentence;
    return kPropertySentences[static_cast<std::size_t>(property)];
}

std::optional<Property> PropertyOfSentence(std::string_view text) {
    for (Property p : kAllProperties) {
        if (SentenceOf(p) == text) return p;
    }
    return std::nullopt;
}

std::vector<Drawn> DrawableExercises(Kind kind) {
    std::vector<Drawn> all;
    if (kind == Kind::TwoAnglesGiven) {
        for (int a = 1; a <= kAnyTriangleDrawnMax; ++a) {
            // The inner loop stops at the first b whose sum reaches the bound: a = 150 gives b = 1
            // to 9, nine pairs.
            for (int b = 1; b <= kAnyTriangleDrawnMax && a + b < kAnyTriangleSumBelow; ++b) all.push_back({a, b});
        }
    } else if (kind == Kind::Equilateral) {
        // One entry, since the equilateral kind draws no measure.
        all.push_back({0, 0});
    } else if (kind == Kind::Nature) {
        for (int a = kNatureSmallest; a <= 180 - 2 * kNatureSmallest; ++a) {
            // The third angle stays at least kNatureSmallest: a = 100 gives b from 10 to 70, and a
            // = 160 gives b = 10 only.
            for (int b = kNatureSmallest; 180 - a - b >= kNatureSmallest; ++b) all.push_back({a, b});
        }
    } else if (kind != Kind::None) {
        // Kinds 2 to 4 draw one angle from 1 to 80; the second field stays 0.
        for (int a = 1; a <= kDrawnMax; ++a) all.push_back({a, 0});
    }
    return all;
}

Nature NatureOfMeasures(int m1, int m2, int m3) {
    const bool right = m1 == 90 || m2 == 90 || m3 == 90;
    // The count is 0, 1 or 3, never 2, since two equal pairs force the third. For 45, 45, 90 it is
    // 1 with a right angle, giving RightIsosceles.
    const int equalPairs = (m1 == m2) + (m2 == m3) + (m1 == m3);
    if (equalPairs == 3) return Nature::Equilateral;
    if (equalPairs == 1) return right ? Nature::RightIsosceles : Nature::Isosceles;
    return right ? Nature::Right : Nature::Scalene;
}

Nature NatureOf(const Exercise& e) { return NatureOfMeasures(e.measure1, e.measure2, e.measure3); }

std::optional<Vertex> RightAngleByMeasure(const Exercise& e) {
    for (Vertex v = 0; v < 3; ++v) {
        if (MeasureAt(e, v) == 90) return v;
    }
    return std::nullopt;
}

bool RightRoadOpen(const Exercise& e) {
    if (RightAngleVertex(e.kind)) return true;
    // The nature statement gives measure1 and measure2 only, so a 90 at measure3 opens no road.
    return e.kind == Kind::Nature && (e.measure1 == 90 || e.measure2 == 90);
}

Exercise RightRoadView(const Exercise& e) {
    if (e.kind != Kind::Nature || !RightRoadOpen(e)) return e;
    Exercise view = e;
    view.kind = Kind::RightOneAcuteGiven;
    // The right kind keeps its right angle at vertex2, so a 90 first is moved there; otherwise
    // measure2 already holds it.
    if (e.measure1 == 90) {
        std::swap(view.vertex1, view.vertex2);
        std::swap(view.angleName1, view.angleName2);
        std::swap(view.measure1, view.measure2);
        std::swap(view.measureText1, view.measureText2);
        std::swap(view.degreeText1, view.degreeText2);
    }
    return view;
}

std::vector<Vertex> EqualAngleVertices(const Exercise& e) {
    std::vector<Vertex> equal;
    for (Vertex v = 0; v < 3; ++v) {
        for (Vertex w = 0; w < 3; ++w) {
            // Each v is pushed once, even when it equals both others: 70, 40, 70 gives {0, 2}.
            if (w != v && MeasureAt(e, w) == MeasureAt(e, v)) {
                equal.push_back(v);
                break;
            }
        }
    }
    return equal;
}

std::optional<Vertex> NatureVertex(const Exercise& e) {
    switch (NatureOf(e)) {
        case Nature::Right:
        case Nature::RightIsosceles: return RightAngleByMeasure(e);
        case Nature::Isosceles:
            // Returns the vertex outside the equal pair: 70, 40, 70 gives 1.
            for (Vertex v = 0; v < 3; ++v) {
                const std::vector<Vertex> equal = EqualAngleVertices(e);
                if (std::find(equal.begin(), equal.end(), v) == equal.end()) return v;
            }
            break;
        case Nature::Equilateral:
        case Nature::Scalene: break;
    }
    return std::nullopt;
}

std::array<std::string, 3> NatureReason(const Exercise& e) {
    const std::vector<Vertex> equal = EqualAngleVertices(e);
    switch (NatureOf(e)) {
        // Right is only chosen when some measure is 90, so the lookup holds a value.
        case Nature::Right: return {AngleNameAt(e, *RightAngleByMeasure(e)), DegreeText(90), ""};
        // Isosceles and RightIsosceles have exactly one equal pair, so equal holds two vertices.
        case Nature::Isosceles: return {AngleNameAt(e, equal[0]), AngleNameAt(e, equal[1]), ""};
        case Nature::RightIsosceles:
            return {AngleNameAt(e, equal[0]), AngleNameAt(e, equal[1]), DegreeText(45)};
        case Nature::Equilateral: return {e.angleName1, e.angleName2, e.angleName3};
        case Nature::Scalene: break;
    }
    return {"", "", ""};
}

NatureAnswer NatureAnswerOf(const Exercise& e) {
    NatureAnswer answer;
    // kNatureWords is indexed in the order of Nature's enumerators.
    answer.nature = std::string(kNatureWords[static_cast<std::size_t>(NatureOf(e))]);
    // Equilateral and scalene have no vertex, so the letter stays empty.
    if (const std::optional<Vertex> at = NatureVertex(e)) answer.vertex = std::string(1, LetterAt(e, *at));
    answer.reason = NatureReason(e);
    return answer;
}

}  // namespace tribulo
