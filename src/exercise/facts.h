#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// The angles whose measure the measures row writes in place of the name:
// those the statement gives, the right angle, and the base angle that the
// given base angle equals. Every other angle keeps its name there.
bool MeasureReplacesName(Kind kind, Vertex v);

// The angle's name at a vertex, as the statement writes it: SRT for vertex1 of RST.
const std::string& AngleNameAt(const Exercise& e, Vertex v);
char LetterAt(const Exercise& e, Vertex v);
int MeasureAt(const Exercise& e, Vertex v);
const std::string& MeasureTextAt(const Exercise& e, Vertex v);  // "62"

// The vertex whose angle a typed name designates: three distinct letters of
// the triangle, the middle one the vertex, exactly as typed (no case folding).
// Any order of the outer letters names the same angle.
std::optional<Vertex> VertexNamedBy(const Exercise& e, std::string_view text);
std::optional<Vertex> VertexNamedBy(const std::array<char, 3>& letters, std::string_view text);

// How far each kind's draws go (whole degrees, from 1): the given angle of
// kinds 2 and 3 and the asked base angle of kind 4, each given angle of
// kind 1, and what kind 1's two given angles stay below together.
inline constexpr int kDrawnMax = 80;
inline constexpr int kAnyTriangleDrawnMax = 150;
inline constexpr int kAnyTriangleSumBelow = 160;

// Every exercise of the kind the generator can draw, by its draws: kind 1
// measure1 and measure2; kinds 2 and 3 measure1; kind 4 the asked measure3;
// the equilateral kind its one triangle ({0, 0}); the nature kind, whose
// draws go through its nature, by its measure1 and measure2.
struct Drawn {
    int drawn, drawn2;
};
std::vector<Drawn> DrawableExercises(Kind kind);

// What a "nature" exercise's triangle is, by its measures.
enum class Nature : std::uint8_t { Right, Isosceles, RightIsosceles, Equilateral, Scalene };
inline constexpr std::array<Nature, 5> kNatures = {Nature::Right, Nature::Isosceles, Nature::RightIsosceles,
                                                   Nature::Equilateral, Nature::Scalene};
Nature NatureOfMeasures(int m1, int m2, int m3);
Nature NatureOf(const Exercise& e);
// The vertex a nature is said "en": the right angle, the apex (the angle
// between the two equal ones); none for equilateral and scalene.
std::optional<Vertex> NatureVertex(const Exercise& e);
// The angles whose measures are equal (two; three for equilateral), in vertex
// order; empty when none are.
std::vector<Vertex> EqualAngleVertices(const Exercise& e);
// One reason of the nature, in the nature row's three boxes, as the
// correction writes it: the right angle and 90°; the equal angles (and 45°
// when the triangle is right too); the three angles; nothing for scalene.
std::array<std::string, 3> NatureReason(const Exercise& e);
// The nature row as one right answer fills it, and as the correction, the
// last hint and the projected window write it: the nature's word, the
// letter of its vertex (empty where it has none) and the reason's boxes.
struct NatureAnswer {
    std::string nature;
    std::string vertex;
    std::array<std::string, 3> reason;
};
NatureAnswer NatureAnswerOf(const Exercise& e);
// The right angle of any exercise, by its measures.
std::optional<Vertex> RightAngleByMeasure(const Exercise& e);
// Whether the right-triangle property serves the exercise: a right triangle
// of its kind, or a question of nature whose statement gives the 90°.
bool RightRoadOpen(const Exercise& e);
// The exercise as the right-triangle rows read it: a question of nature
// whose statement gives 90° read as a right triangle with its right angle
// at vertex2 and its given acute angle at vertex1 (the first two vertices
// swapped where the statement gives the 90° first); any other unchanged.
Exercise RightRoadView(const Exercise& e);

// The "nature" draw: no measure under kNatureSmallest; the nature out of
// kNatureDraw, each below its bound (right, isosceles, both, equilateral,
// then scalene); kNatureIsoscelesBases base angles from kNatureSmallest to
// 85, without 45 and 60.
inline constexpr int kNatureSmallest = 10;
inline constexpr int kNatureDraw = 20;
inline constexpr int kNatureRightBelow = 5;
inline constexpr int kNatureIsoscelesBelow = 10;
inline constexpr int kNatureRightIsoscelesBelow = 12;
inline constexpr int kNatureEquilateralBelow = 13;
inline constexpr int kNatureIsoscelesBases = 74;

// The properties of the list, in its order. The list of the four kinds holds
// the first three; the equilateral sentence is added for the equilateral kind.
enum class Property : std::uint8_t { AngleSum, RightTriangle, Isosceles, Equilateral };
inline constexpr std::array<Property, 3> kProperties = {Property::AngleSum, Property::RightTriangle,
                                                        Property::Isosceles};
inline constexpr std::array<Property, 4> kAllProperties = {Property::AngleSum, Property::RightTriangle,
                                                           Property::Isosceles, Property::Equilateral};
// Whether the property applies to a triangle of the kind.
bool PropertyFits(Property property, Kind kind);
// The property a sentence of the list states; nothing for any other text
// (half-typed, or stray text in the list's field).
std::optional<Property> PropertyOfSentence(std::string_view text);
std::string_view SentenceOf(Property property);

// The totals an equality of the property may be written with.
inline constexpr int kAngleSumTotal = 180;
inline constexpr int kAcuteAnglesTotal = 90;

}  // namespace tribulo
