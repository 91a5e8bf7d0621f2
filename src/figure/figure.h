#pragma once

#include "texts/statement.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figure/geometry.h"
#include "figure/text_metrics.h"
#include "screen/layout.h"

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
    bool equilateral = false;       // three equal sides, each with its tick
    // A question of nature's right angle, apex or equal sides: they shape
    // the drawing, but their marks wait until the answer is found.
    bool marksHidden = false;

    bool operator==(const TriangleFacts&) const = default;
};

// The facts of the current exercise's statement.
TriangleFacts FactsOf(const Exercise& exercise);
// The same, once solved or not: a question of nature keeps its right angle
// and its apex to itself until "Bravo !", since they are its answer.
TriangleFacts FactsOf(const Exercise& exercise, bool solved);

// The figure's box is as wide as its side, which lies in this range, and as
// high as its drawing, which is never more than its side.
inline constexpr double kFigureMinSide = 180;
inline constexpr double kFigureMaxSide = 420;
// The side of the figure's box in a free room of this size: the largest
// square that fits, up to kFigureMaxSide; nothing when that is under
// kFigureMinSide, and then the figure does not show.
std::optional<int> FigureSide(int freeWidth, int freeHeight);
// Every text of the figure, at the window's own font size.
inline constexpr double kFigureTextPixels = kWindowPixelHeight;
// Drawn below the triangle when its angles cannot be drawn true.
inline constexpr std::string_view kFreehandCaption = figure_text::kFreehandCaption;
// Angles drawn true only when each is at least this wide; a narrower one
// leaves no room for its measure and arc.
inline constexpr int kNarrowestTrueAngle = 12;

// Pens, in pixels. A lit mark is drawn thicker so that it shows.
inline constexpr double kSideWidth = 1.5;
inline constexpr double kMarkWidth = 1.5;
inline constexpr double kLitMarkWidth = 3;
// Room left free all round the box.
inline constexpr double kFigureMargin = 2;

// A text and the box that holds it; the text is drawn centred in the box.
struct Label {
    std::string text;
    Rect box;
    int vertex = -1;  // the vertex it belongs to; -1 for the caption
};

// The mark of one angle: an arc, or the small square of a right angle.
struct AngleMark {
    int vertex = 0;
    bool square = false;
    Arc arc;                      // when not square
    std::array<Point, 4> corner;  // when square: the vertex, along one side, opposite, along the other
    // An angle the statement says nothing of has no mark; this arc appears
    // only while the pupil names the angle.
    bool onlyWhenLit = false;
};

// Everything to paint, in the box's coordinates.
struct Figure {
    double side = 0;
    double height = 0;  // the drawing's, top-aligned in the box, margins included
    double textPixels = kFigureTextPixels;
    std::array<Point, 3> vertices;
    std::array<Segment, 3> sides;  // sides[i] is the side opposite vertex i
    std::array<double, 3> drawnDegrees{};
    std::array<Label, 3> letters;
    std::vector<AngleMark> marks;
    std::vector<Segment> ticks;  // one across each equal side
    std::vector<Label> measures;
    bool freehand = false;
    std::optional<Label> caption;
};

// The angles drawn: the measures when each is at least kNarrowestTrueAngle;
// otherwise, freehand, angles in the same order of size with the same ties,
// a right angle kept right, acute ones acute and an obtuse one obtuse.
struct DrawnAngles {
    std::array<double, 3> degrees{};
    bool freehand = false;
};
DrawnAngles AnglesToDraw(const TriangleFacts& facts);

// Lays the figure out in a box of the given side (kFigureMinSide to
// kFigureMaxSide), at its top, and says how high it is. Once solved, the
// asked angle shows its measure instead of "?"; the room for it is kept
// before, so the figure does not move, and the "?" stands in the part of
// that room nearest its arc.
Figure LayOutFigure(const TriangleFacts& facts, double side, const TextMetrics& metrics,
                    bool solved);

// The angle at vertex i written as the statement writes it (the vertex in the middle).
std::string AngleName(const TriangleFacts& facts, int vertex);
// The vertex of the angle that the text names, read either way ("SRT" or
// "TRS"); nothing for any other text. The comparison is exact.
std::optional<int> AngleNamedBy(const TriangleFacts& facts, std::string_view text);

// What a screen reader says of the figure: "Figure : triangle RST", then
// "angle SRT : 62°, angle RST : 48°, angle STR : ?".
std::string FigureName(const TriangleFacts& facts);
std::string FigureDescription(const TriangleFacts& facts, bool solved);
// The marks the figure shows, as its description says them ("triangle
// rectangle en T"); nothing where it shows none, or hides them.
std::string MarksText(const TriangleFacts& facts);

}  // namespace tribulo
