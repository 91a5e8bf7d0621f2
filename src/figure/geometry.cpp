#include "figure/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tribulo {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Whether the closed segments share a point.
bool Cross(const Segment& s, const Segment& t) {
    const Point d = s.b - s.a, e = t.b - t.a;
    const double d1 = Cross(d, t.a - s.a), d2 = Cross(d, t.b - s.a);
    const double d3 = Cross(e, s.a - t.a), d4 = Cross(e, s.b - t.a);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return true;
    }
    // Touching or collinear: an end lies on the other segment.
    return Distance(t.a, s) == 0 || Distance(t.b, s) == 0 || Distance(s.a, t) == 0 ||
           Distance(s.b, t) == 0;
}

double Hypot(double x, double y) { return std::sqrt(x * x + y * y); }

// Calls f with points of the arc at most a pixel apart, both ends included,
// turning one radius by a fixed step rather than calling sin and cos each time.
template <typename F>
void ForEachSample(const Arc& a, F&& f) {
    const double length = Radians(std::abs(a.spanDegrees)) * a.radius;
    const int steps = std::max(1, static_cast<int>(std::ceil(length)));
    // Arcs turn counterclockwise on screen for a positive span.
    const Rotation step(-Radians(a.spanDegrees) / steps);
    Point r = PointAt(a, a.startDegrees) - a.centre;
    for (int i = 0; i <= steps; ++i) {
        f(a.centre + r);
        r = step(r);
    }
}

}  // namespace

double Length(Point a) { return Hypot(a.x, a.y); }

Point Unit(Point a) { return (1 / Length(a)) * a; }

Rect RectAround(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
}

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Rect Inflated(const Rect& r, double by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

bool Contains(const Rect& outer, const Rect& inner, double margin) {
    return inner.left >= outer.left + margin && inner.top >= outer.top + margin &&
           inner.right <= outer.right - margin && inner.bottom <= outer.bottom - margin;
}

Point PointAt(const Arc& arc, double degrees) {
    const double a = Radians(degrees);
    return arc.centre + Point{arc.radius * std::cos(a), -arc.radius * std::sin(a)};
}

double ScreenAngle(Point direction) {
    // 0 - y rather than -y: a -0 would turn 180° into -180°.
    return std::atan2(0.0 - direction.y, direction.x) / kRadiansPerDegree;
}

Rect CircleBounds(const Arc& arc) {
    return RectAround(arc.centre, 2 * arc.radius, 2 * arc.radius);
}

Rect Bounds(const Arc& arc) {
    const Point from = PointAt(arc, arc.startDegrees);
    const Point to = PointAt(arc, arc.startDegrees + arc.spanDegrees);
    Rect r = Union(RectAround(from, 0, 0), RectAround(to, 0, 0));
    // The circle's points at 0°, 90°, 180° and 270° that the arc passes.
    const double low = std::min(arc.startDegrees, arc.startDegrees + arc.spanDegrees);
    const double high = std::max(arc.startDegrees, arc.startDegrees + arc.spanDegrees);
    for (double a = std::ceil(low / 90) * 90; a <= high; a += 90) {
        r = Union(r, RectAround(PointAt(arc, a), 0, 0));
    }
    return r;
}

double Distance(Point p, Point q) { return Length(p - q); }

double Distance(Point p, const Segment& s) {
    const Point d = s.b - s.a;
    const double squared = Dot(d, d);
    if (squared == 0) return Distance(p, s.a);
    const double t = std::clamp(Dot(p - s.a, d) / squared, 0.0, 1.0);
    return Distance(p, s.a + t * d);
}

double Distance(Point p, const Rect& r) {
    const double dx = std::max({r.left - p.x, 0.0, p.x - r.right});
    const double dy = std::max({r.top - p.y, 0.0, p.y - r.bottom});
    return Hypot(dx, dy);
}

double Distance(Point p, const Arc& a) {
    const Point v = p - a.centre;
    const double fromCentre = Length(v);
    if (fromCentre == 0) return a.radius;
    // The angle of p past the arc's start, in the arc's turning direction.
    double past = ScreenAngle(v) - a.startDegrees;
    if (a.spanDegrees < 0) past = -past;
    past = std::fmod(past, 360.0);
    if (past < 0) past += 360;
    if (past <= std::abs(a.spanDegrees)) return std::abs(fromCentre - a.radius);
    return std::min(Distance(p, PointAt(a, a.startDegrees)),
                    Distance(p, PointAt(a, a.startDegrees + a.spanDegrees)));
}

double Distance(const Segment& s, const Segment& t) {
    if (Cross(s, t)) return 0;
    return std::min({Distance(s.a, t), Distance(s.b, t), Distance(t.a, s), Distance(t.b, s)});
}

double Distance(const Segment& s, const Rect& r) {
    // Clipped to the rectangle (Liang-Barsky), something is left when they meet.
    const Point d = s.b - s.a;
    double from = 0, to = 1;
    const auto clip = [&](double p, double q) {  // keeps the part where p t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            from = std::max(from, t);
        } else {
            to = std::min(to, t);
        }
        return from <= to;
    };
    if (clip(-d.x, s.a.x - r.left) && clip(d.x, r.right - s.a.x) && clip(-d.y, s.a.y - r.top) &&
        clip(d.y, r.bottom - s.a.y)) {
        return 0;
    }
    // Apart: the nearest pair has an end of the segment or a corner of the rectangle.
    return std::min({Distance(s.a, r), Distance(s.b, r), Distance(Point{r.left, r.top}, s),
                     Distance(Point{r.right, r.top}, s), Distance(Point{r.right, r.bottom}, s),
                     Distance(Point{r.left, r.bottom}, s)});
}

double Distance(const Rect& a, const Rect& b) {
    const double dx = std::max({a.left - b.right, 0.0, b.left - a.right});
    const double dy = std::max({a.top - b.bottom, 0.0, b.top - a.bottom});
    return Hypot(dx, dy);
}

double Distance(const Arc& a, const Rect& r) {
    // The arc lies inside its circle's bounds, so far from them is far from it.
    const double bound = Distance(CircleBounds(a), r);
    if (bound >= kFarApart) return bound;
    double best = kInfinity;
    ForEachSample(a, [&](Point p) { best = std::min(best, Distance(p, r)); });
    return best;
}

double Distance(const Arc& a, const Segment& s) {
    const double bound = Distance(s, CircleBounds(a));
    if (bound >= kFarApart) return bound;
    double best = kInfinity;
    ForEachSample(a, [&](Point p) { best = std::min(best, Distance(p, s)); });
    return best;
}

double Distance(const Arc& a, const Arc& b) {
    const double bound = Distance(CircleBounds(a), CircleBounds(b));
    if (bound >= kFarApart) return bound;
    double best = kInfinity;
    ForEachSample(a, [&](Point p) { best = std::min(best, Distance(p, b)); });
    return best;
}

}  // namespace tribulo
