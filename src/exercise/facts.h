#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "exercise/exercise.h"

namespace tribulo {

// What an exercise's kind says of its triangle, in one place: the generator,
// the checks, the figure, the hints and the tests that sweep every exercise
// read it here. Vertices are 0, 1, 2 for vertex1, vertex2, vertex3.

using Vertex = int;
inline constexpr Vertex kAskedVertex = 2;  // the asked angle is always at vertex3

// The apex of an isosceles triangle (the vertex between its equal sides).
std::optional<Vertex> ApexVertex(Kind kind);
// The right angle of a right triangle.
std::optional<Vertex> RightAngleVertex(Kind kind);
// The two base angles of an isosceles triangle, in vertex order.
std::optional<std::array<Vertex, 2>> BaseAngleVertices(Kind kind);
// The angles whose measure the statement writes (one or two of them).
std::array<bool, 3> GivenByStatement(Kind kind);

// The angle's name at a vertex, as the statement writes it: SRT for vertex1 of RST.
const std::string& AngleNameAt(const Exercise& e, Vertex v);
char LetterAt(const Exercise& e, Vertex v);
int MeasureAt(const Exercise& e, Vertex v);
const std::string& MeasureTextAt(const Exercise& e, Vertex v);  // "62"

// The vertex whose angle a typed name designates: three distinct letters of
// the triangle, the middle one the vertex, exactly as typed (no case folding).
// Any order of the outer letters names the same angle.
std::optional<Vertex> VertexNamedBy(const Exercise& e, std::string_view text);

// How far each kind's draws go (whole degrees, both ends included): the given
// angle of kinds 2 to 4, and the two given angles of kind 1.
struct MeasureRange {
    int low, high;
};
inline constexpr MeasureRange kDrawnRange{1, 80};            // kinds 2, 3 and the asked base angle of 4
inline constexpr MeasureRange kAnyTriangleDrawnRange{1, 150};  // each given angle of kind 1
inline constexpr int kAnyTriangleSumBelow = 160;               // kind 1: the two given make less

// The properties of the list, in its order.
enum class Property : std::uint8_t { AngleSum, RightTriangle, Isosceles };
inline constexpr std::array<Property, 3> kProperties = {Property::AngleSum, Property::RightTriangle,
                                                        Property::Isosceles};
// Whether the property applies to a triangle of the kind.
bool PropertyFits(Property property, Kind kind);

// The totals an equality of the property may be written with.
inline constexpr int kAngleSumTotal = 180;
inline constexpr int kAcuteAnglesTotal = 90;

}  // namespace tribulo
