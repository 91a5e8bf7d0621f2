#pragma once

// The pieces LayOutFigure builds a figure from, open to their own tests:
// the triangle's shape, and a draft of the triangle at one scale on which the
// marks are drawn and the texts placed one by one, each where it keeps clear
// of everything placed before it.
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "figure/figure.h"

namespace tribulo::figure_layout {

// The least room left between a text being placed and anything else.
inline constexpr double kGap = 3;
// Ink of a mark reaches this far from its line (it may be lit), plus the
// arc's sampling error.
inline constexpr double kMarkReach = kLitMarkWidth / 2 + 0.5;
// An arc is never wider than this, nor narrower than kNarrowestArc when it
// moves to meet a measure outside its angle.
inline constexpr double kWidestArc = 48;
inline constexpr double kNarrowestArc = 8;
// An angle this wide or wider gets the arc of MarkSizes; a narrower one a
// wider arc, so that its measure finds room between the sides.
inline constexpr double kFullArcDegrees = 60;
// An arc stays within these shares of each side from its vertex, so that
// arcs and ticks keep apart, and of the altitude, so that it stays inside.
inline constexpr double kArcShareOfSide = 0.4;
inline constexpr double kArcShareOfAltitude = 0.6;
// A right angle's square stays within this share of each side.
inline constexpr double kSquareShareOfSide = 0.3;
// A measure inside its angle is this far from its arc; one outside, no
// further than this and the gap.
inline constexpr double kNearArc = 6;
// A text slides away from its first place in steps of this many pixels.
inline constexpr double kSlideStep = 2;
// Inside its angle, a measure tries the bisector, then leaning towards either
// side by these shares of the half-angle, and kMeasureSteps places along each.
inline constexpr std::array kLeans{0.0, 0.35, -0.35, 0.7, -0.7};
inline constexpr int kMeasureSteps = 6;
// A letter turns about its vertex by kLetterTurnDegrees at a time, up to
// kLetterTurns times either way, and slides up to kLetterSteps steps.
inline constexpr int kLetterTurns = 4;
inline constexpr double kLetterTurnDegrees = 20;
inline constexpr int kLetterSteps = 10;

// The marks grow a little with the box, less than the triangle does: each
// is its size at no side plus the side over its divisor.
struct MarkSizes {
    explicit MarkSizes(double side)
        : arcRadius(12 + side / 50), squareSide(10 + side / 100), tickHalfLength(4 + side / 100) {}
    double arcRadius;  // for an angle of kFullArcDegrees or more
    double squareSide;
    double tickHalfLength;
};

inline int Next(int v) { return (v + 1) % 3; }
inline int Other(int v) { return (v + 2) % 3; }

// The triangle with its base from (0, 0) to (1, 0) and its third vertex above.
// The base is the side opposite an isosceles triangle's apex, otherwise the
// longest side, so that the two angles on it are acute.
std::array<Point, 3> UnitShape(const TriangleFacts& facts, const std::array<double, 3>& degrees);

struct Corner {
    Point at;
    Point toNext, toOther;  // unit directions of the two sides
    Point inward;           // unit bisector, into the triangle
    double degrees = 0;
    double nextLength = 0, otherLength = 0;
    double altitude = 0;    // distance to the opposite side
};

// The triangle at one scale and what has been placed around it so far.
class Draft {
public:
    Draft(const std::array<Point, 3>& shape, const std::array<double, 3>& degrees, double scale,
          MarkSizes sizes);

    // The widest the arc of this corner may be.
    static double WidestArc(const Corner& c);

    // The marks: an arc (drawn only while lit, for an angle the statement
    // says nothing of), a right angle's square, a tick across the middle of
    // side v (the side opposite vertex v).
    void AddArc(int v, bool onlyWhenLit);
    void AddSquare(int v);
    void AddTick(int v);

    // The least room, over everything placed, between the box and it, less the
    // room required: placing the box is fine when this is not negative. Once
    // below floor it stops, and the answer is only known to be below floor.
    double Slack(const Rect& box, double floor = -std::numeric_limits<double>::infinity()) const;
    // The same for an arc, grown, against the texts and ticks placed.
    double ArcSlack(const AngleMark& mark) const;
    // Strictly inside: a point on a side is not.
    bool InsideTriangle(Point p) const;

    // Places a vertex's letter outside the triangle, just past the vertex:
    // straight out if it can, else turning about the vertex or stepping away
    // from whatever is in the way, nearest first, where a turn counts as a
    // step.
    void PlaceLetter(int v, std::string text, double w, double h);
    // Places a measure inside its angle, just past the arc, widening the arc
    // to meet it if need be; where the angle has no room, outside the triangle
    // beside the arc's end on one of its sides. Says whether it found room;
    // if not, the measure is placed where it overlaps least.
    bool PlaceMeasure(int v, std::string text, double w, double h);
    // Takes back the last measure placed, and the letter of a vertex.
    void RemoveLastMeasure() { measures_.pop_back(); }
    void RemoveLetter(int v);

    // Everything drawn, ink included.
    Rect Bounds() const;
    // Adds everything to the figure, moved by the given offset.
    void MoveTo(Figure& figure, Point by) const;

    const std::array<Point, 3>& vertices() const { return vertices_; }
    const std::array<Corner, 3>& corners() const { return corners_; }
    const std::vector<AngleMark>& marks() const { return marks_; }
    const std::vector<Label>& letters() const { return letters_; }
    const std::vector<Label>& measures() const { return measures_; }

private:
    AngleMark& MarkOf(int v);

    MarkSizes sizes_;
    std::array<Point, 3> vertices_;
    std::array<Segment, 3> sides_;
    std::array<Corner, 3> corners_;
    std::vector<AngleMark> marks_;
    std::vector<Segment> ticks_;
    std::vector<Label> letters_;
    std::vector<Label> measures_;
};

}  // namespace tribulo::figure_layout
