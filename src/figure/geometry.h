#pragma once

#include <array>
#include <cmath>
#include <numbers>

// Plane geometry for the figure, in the figure box's pixels: origin at the
// top-left corner, y down. Distances are what the overlap rules are written
// in: two things are apart when the distance between them is positive.
namespace tribulo {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(double k, Point a) { return {k * a.x, k * a.y}; }
inline double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
// The z of the cross product: positive when b lies clockwise of a on screen.
inline double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double Length(Point a);
Point Unit(Point a);  // a must not be the zero vector
// a turned a quarter: clockwise on screen.
inline Point Perpendicular(Point a) { return {-a.y, a.x}; }

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180;
inline double Radians(double degrees) { return degrees * kRadiansPerDegree; }

// A turn by a fixed angle, in radians, clockwise on screen for a positive
// one (y grows downwards); its sine and cosine are worked out once, for
// turning many directions or one direction many times.
struct Rotation {
    explicit Rotation(double radians) : cos(std::cos(radians)), sin(std::sin(radians)) {}
    Point operator()(Point a) const { return {a.x * cos - a.y * sin, a.x * sin + a.y * cos}; }
    double cos, sin;
};

struct Segment {
    Point a, b;

    bool operator==(const Segment&) const = default;
};

// An axis-aligned rectangle, left <= right and top <= bottom.
struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool operator==(const Rect&) const = default;
};

Rect RectAround(Point centre, double width, double height);
// The rectangle grown by the same amount on every side.
Rect Inflated(const Rect& r, double by);
// The smallest rectangle holding both.
Rect Union(const Rect& a, const Rect& b);
// Whether inner lies inside outer with at least margin to spare on each side.
bool Contains(const Rect& outer, const Rect& inner, double margin = 0);

// A circular arc. Angles are in degrees, measured from the +x axis and turning
// counterclockwise as seen on screen (towards -y), as QPainter::drawArc takes
// them; the span may be negative.
struct Arc {
    Point centre;
    double radius = 0;
    double startDegrees = 0;
    double spanDegrees = 0;

    bool operator==(const Arc&) const = default;
};

// The point of the arc at the given angle, in degrees (any angle, not only the arc's).
Point PointAt(const Arc& arc, double degrees);
// The screen angle of a direction, in degrees, in (-180, 180].
double ScreenAngle(Point direction);
// The smallest rectangle holding the whole circle of the arc.
Rect CircleBounds(const Arc& arc);
// The smallest rectangle holding the arc.
Rect Bounds(const Arc& arc);

double Distance(Point p, Point q);
double Distance(Point p, const Segment& s);
double Distance(Point p, const Rect& r);  // 0 inside
double Distance(Point p, const Arc& a);
double Distance(const Segment& s, const Segment& t);  // 0 when they cross
double Distance(const Segment& s, const Rect& r);     // 0 when they meet
double Distance(const Rect& a, const Rect& b);        // 0 when they meet
// The arc's distances are measured at points at most a pixel apart along it,
// so they may exceed the true distance by half a pixel. Beyond kFarApart they
// are only a lower bound: no clearance is that wide, and it saves the sampling.
inline constexpr double kFarApart = 50;
double Distance(const Arc& a, const Rect& r);
double Distance(const Arc& a, const Segment& s);
double Distance(const Arc& a, const Arc& b);

}  // namespace tribulo
