#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tribulo {

struct Exercise;

// What the statement says about the triangle, vertex by vertex (0, 1, 2 are
// the exercise's vertex1, vertex2, vertex3). Measures are whole degrees, at
// least 1, adding up to 180; all three are known, but only the given ones
// are shown before the exercise is solved.
struct TriangleFacts {
    std::array<char, 3> letters{};  // capitals
    std::array<int, 3> measures{};
    std::array<bool, 3> given{};
    int asked = 2;
    std::optional<int> rightAngle;  // the vertex the statement calls right
    std::optional<int> apex;        // the vertex the statement calls isosceles

    bool operator==(const TriangleFacts&) const = default;
};

// The facts of the current exercise's statement.
TriangleFacts FactsOf(const Exercise& exercise);

// Angles drawn true only when each is at least this wide; a narrower one
// leaves no room for its measure and arc.
inline constexpr int kNarrowestTrueAngle = 12;

// The angles drawn: the measures when each is at least kNarrowestTrueAngle;
// otherwise, freehand, angles in the same order of size with the same ties,
// a right angle kept right, acute ones acute and an obtuse one obtuse.
struct DrawnAngles {
    std::array<double, 3> degrees{};
    bool freehand = false;
};
DrawnAngles AnglesToDraw(const TriangleFacts& facts);

// The angle at vertex i written as the statement writes it (the vertex in the middle).
std::string AngleName(const TriangleFacts& facts, int vertex);
// The vertex of the angle that the text names, read either way ("SRT" or
// "TRS"); nothing for any other text. The comparison is exact.
std::optional<int> AngleNamedBy(const TriangleFacts& facts, std::string_view text);

// What a screen reader says of the figure: "Figure : triangle RST", then
// "angle SRT : 62°, angle RST : 48°, angle STR : ?".
std::string FigureName(const TriangleFacts& facts);
std::string FigureDescription(const TriangleFacts& facts, bool solved);

}  // namespace tribulo
