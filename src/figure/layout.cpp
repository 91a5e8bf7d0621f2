// Lays the triangle out in its box: the triangle as large as the box allows
// once its letters, marks and measures have found room around it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "exercise/exercise.h"
#include "figure/figure.h"
#include "figure/layout_internal.h"

namespace tribulo {
namespace figure_layout {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The unit normal of a side's direction that points into the triangle.
Point InwardNormal(Point along, Point inward) {
    const Point n = Perpendicular(along);
    return Dot(n, inward) > 0 ? n : -1 * n;
}

// The half-extent of a w x h box along a unit direction.
double Reach(Point direction, double w, double h) {
    return w / 2 * std::abs(direction.x) + h / 2 * std::abs(direction.y);
}

}  // namespace

std::array<Point, 3> UnitShape(const TriangleFacts& facts, const std::array<double, 3>& degrees) {
    int top = facts.apex.value_or(-1);
    if (top < 0) {
        top = static_cast<int>(std::max_element(degrees.begin(), degrees.end()) - degrees.begin());
    }
    const int left = std::min(Next(top), Other(top)), right = std::max(Next(top), Other(top));
    const double a = Radians(degrees[left]), b = Radians(degrees[right]);
    const double toTop = std::sin(b) / std::sin(a + b);
    std::array<Point, 3> shape;
    shape[left] = {0, 0};
    shape[right] = {1, 0};
    shape[top] = {toTop * std::cos(a), -toTop * std::sin(a)};
    return shape;
}

Draft::Draft(const std::array<Point, 3>& shape, const std::array<double, 3>& degrees, double scale,
             MarkSizes sizes)
    : sizes_(sizes) {
    marks_.reserve(3);
    ticks_.reserve(3);
    letters_.reserve(3);
    measures_.reserve(3);
    for (int v = 0; v < 3; ++v) vertices_[v] = scale * shape[v];
    for (int v = 0; v < 3; ++v) sides_[v] = {vertices_[Next(v)], vertices_[Other(v)]};
    for (int v = 0; v < 3; ++v) {
        Corner& c = corners_[v];
        c.at = vertices_[v];
        c.toNext = Unit(vertices_[Next(v)] - c.at);
        c.toOther = Unit(vertices_[Other(v)] - c.at);
        c.inward = Unit(c.toNext + c.toOther);
        c.degrees = degrees[v];
        c.nextLength = Distance(c.at, vertices_[Next(v)]);
        c.otherLength = Distance(c.at, vertices_[Other(v)]);
        const Point base = vertices_[Other(v)] - vertices_[Next(v)];
        c.altitude = c.nextLength * c.otherLength * std::sin(Radians(c.degrees)) / Length(base);
    }
}

double Draft::WidestArc(const Corner& c) {
    return std::min({kWidestArc, kArcShareOfSide * c.nextLength, kArcShareOfSide * c.otherLength,
                     kArcShareOfAltitude * c.altitude});
}

AngleMark& Draft::MarkOf(int v) {
    return *std::find_if(marks_.begin(), marks_.end(), [&](const AngleMark& m) { return m.vertex == v; });
}

void Draft::AddArc(int v, bool onlyWhenLit) {
    const Corner& c = corners_[v];
    const double widened = sizes_.arcRadius * std::sqrt(std::max(1.0, kFullArcDegrees / c.degrees));
    AngleMark mark;
    mark.vertex = v;
    mark.onlyWhenLit = onlyWhenLit;
    const double start = ScreenAngle(c.toNext);
    double span = ScreenAngle(c.toOther) - start;
    if (span > 180) span -= 360;
    if (span <= -180) span += 360;
    mark.arc = {c.at, std::min(widened, WidestArc(c)), start, span};
    marks_.push_back(mark);
}

void Draft::AddSquare(int v) {
    const Corner& c = corners_[v];
    const double q = std::min({sizes_.squareSide, kSquareShareOfSide * c.nextLength,
                               kSquareShareOfSide * c.otherLength});
    AngleMark mark;
    mark.vertex = v;
    mark.square = true;
    mark.corner = {c.at, c.at + q * c.toNext, c.at + q * (c.toNext + c.toOther), c.at + q * c.toOther};
    marks_.push_back(mark);
}

void Draft::AddTick(int v) {
    const Segment& s = sides_[v];
    const Point middle = 0.5 * (s.a + s.b);
    Point in = Unit(Perpendicular(s.b - s.a));
    if (Dot(in, vertices_[v] - middle) < 0) in = -1 * in;
    // In a flat triangle the inner half is shortened so that it stays clear
    // of the sides that leave this one's ends at a sharp angle.
    double inner = sizes_.tickHalfLength;
    for (int end : {Next(v), Other(v)}) {
        const double a = Radians(corners_[end].degrees);
        if (std::cos(a) > 0) {
            const double room = Length(s.b - s.a) / 2 * std::sin(a) - 2 * kMarkReach - kGap;
            inner = std::min(inner, room / std::cos(a));
        }
    }
    ticks_.push_back({middle - sizes_.tickHalfLength * in, middle + inner * in});
}

double Draft::Slack(const Rect& box, double floor) const {
    double slack = kInfinity;
    const auto take = [&](double s) { slack = std::min(slack, s); };
    // The cheap ones first; the arcs are skipped while their circle is far enough.
    for (const auto* labels : {&letters_, &measures_}) {
        for (const Label& l : *labels) take(Distance(l.box, box) - kGap);
    }
    for (const Segment& s : sides_) take(Distance(s, box) - kGap - kSideWidth / 2);
    for (const Segment& t : ticks_) take(Distance(t, box) - kGap - kMarkReach);
    for (const AngleMark& m : marks_) {
        if (slack < floor) return slack;
        if (m.square) {
            for (int i = 0; i < 4; ++i) {
                take(Distance(Segment{m.corner[i], m.corner[(i + 1) % 4]}, box) - kGap - kMarkReach);
            }
        } else if (Distance(CircleBounds(m.arc), box) - kGap - kMarkReach < slack) {
            take(Distance(m.arc, box) - kGap - kMarkReach);
        }
    }
    return slack;
}

double Draft::ArcSlack(const AngleMark& mark) const {
    double slack = kInfinity;
    for (const auto* labels : {&letters_, &measures_}) {
        for (const Label& l : *labels) slack = std::min(slack, Distance(mark.arc, l.box) - kGap - kMarkReach);
    }
    for (const Segment& t : ticks_) slack = std::min(slack, Distance(mark.arc, t) - kGap - 2 * kMarkReach);
    return slack;
}

bool Draft::InsideTriangle(Point p) const {
    // Same side of each side's line as the opposite vertex.
    for (int v = 0; v < 3; ++v) {
        const Segment& s = sides_[v];
        const Point d = s.b - s.a;
        if (Cross(d, p - s.a) * Cross(d, vertices_[v] - s.a) <= 0) return false;
    }
    return true;
}

void Draft::PlaceLetter(int v, std::string text, double w, double h) {
    const Corner& c = corners_[v];
    const Point out = -1 * c.inward;
    Rect best;
    double bestSlack = -kInfinity;
    for (int cost = 0; cost <= kLetterTurns + kLetterSteps; ++cost) {
        for (int turns = 0; turns <= std::min(cost, kLetterTurns); ++turns) {
            const int steps = cost - turns;
            if (steps > kLetterSteps) continue;
            for (int sign : {1, -1}) {
                if (turns == 0 && sign < 0) continue;
                const Point d = Rotation(Radians(sign * turns * kLetterTurnDegrees))(out);
                const double at = kGap + Reach(d, w, h) + steps * kSlideStep;
                const Rect box = RectAround(c.at + at * d, w, h);
                const double slack = Slack(box, bestSlack);
                if (slack >= 0) return letters_.push_back({std::move(text), box, v});
                if (slack > bestSlack) {
                    bestSlack = slack;
                    best = box;
                }
            }
        }
    }
    letters_.push_back({std::move(text), best, v});
}

bool Draft::PlaceMeasure(int v, std::string text, double w, double h) {
    const Corner& c = corners_[v];
    Rect best;
    double bestSlack = -kInfinity;
    // Whether the box fits, nearer its own vertex than the others; the best
    // misfit is kept in case none fits.
    const auto fits = [&](const Rect& box) {
        const double own = Distance(c.at, box);
        const double nearer = std::min(Distance(vertices_[Next(v)], box) - own - kGap,
                                       Distance(vertices_[Other(v)], box) - own - kGap);
        const double slack = std::min(nearer, Slack(box, std::min(bestSlack, 0.0)));
        if (slack > bestSlack) {
            bestSlack = slack;
            best = box;
        }
        return slack >= 0;
    };

    AngleMark& mark = MarkOf(v);
    const double radius = mark.arc.radius;
    const double widest = WidestArc(c);
    // Inside: along the bisector or leaning towards either side, each as
    // near the vertex as the sides and the arc allow, nearest first.
    struct Spot {
        double fromVertex;
        Point centre;
        double arcRadius;
    };
    std::array<Spot, kLeans.size() * kMeasureSteps> spots;
    std::size_t count = 0;
    const Point n1 = InwardNormal(c.toNext, c.inward), n2 = InwardNormal(c.toOther, c.inward);
    const double half = Radians(c.degrees / 2);
    for (double lean : kLeans) {
        const Point d = Rotation(lean * half)(c.inward);
        const double toArc = Reach(d, w, h);
        double at = std::max({(kGap + kSideWidth / 2 + Reach(n1, w, h)) / Dot(d, n1),
                              (kGap + kSideWidth / 2 + Reach(n2, w, h)) / Dot(d, n2),
                              radius + kGap + kMarkReach + toArc});
        for (int step = 0; step < kMeasureSteps; ++step, at += kSlideStep) {
            const Point centre = c.at + at * d;
            const double fromVertex = Distance(c.at, RectAround(centre, w, h));
            const double arcRadius = std::max(radius, fromVertex - kNearArc);
            if (arcRadius > widest) break;
            spots[count++] = {fromVertex, centre, arcRadius};
        }
    }
    std::sort(spots.begin(), spots.begin() + count,
              [](const Spot& a, const Spot& b) { return a.fromVertex < b.fromVertex; });
    for (const Spot& spot : std::span(spots.data(), count)) {
        if (!InsideTriangle(spot.centre)) continue;
        mark.arc.radius = spot.arcRadius;
        const Rect box = RectAround(spot.centre, w, h);
        if (fits(box) && ArcSlack(mark) >= 0) {
            measures_.push_back({std::move(text), box, v});
            return true;
        }
    }
    mark.arc.radius = radius;

    // Outside: wholly beyond the line of one side, which keeps it clear of
    // the triangle, beside the arc's end on that side; the arc may widen
    // or narrow to end there. The nearest to the arc as it was wins.
    std::optional<Rect> outside;
    double outsideRadius = radius;
    double nearest = kInfinity;
    for (const Point along : {c.toNext, c.toOther}) {
        const Point away = -1 * InwardNormal(along, c.inward);
        // Off the side as far as from the arc's end, which lies on it.
        const Point off = (kGap + kMarkReach + Reach(away, w, h)) * away;
        for (double by = 0; by < nearest && by <= widest; by += kSlideStep) {
            for (double t : {radius + by, radius - by}) {
                if (t < 0) continue;
                mark.arc.radius = std::clamp(t, std::min(kNarrowestArc, radius), widest);
                const Rect box = RectAround(c.at + t * along + off, w, h);
                if (Distance(mark.arc, box) <= kNearArc + kGap && fits(box) && ArcSlack(mark) >= 0) {
                    nearest = by;
                    outside = box;
                    outsideRadius = mark.arc.radius;
                    break;
                }
            }
        }
    }
    mark.arc.radius = outsideRadius;
    measures_.push_back({std::move(text), outside.value_or(best), v});
    return outside.has_value();
}

void Draft::RemoveLetter(int v) {
    std::erase_if(letters_, [&](const Label& l) { return l.vertex == v; });
}

Rect Draft::Bounds() const {
    const double pen = kSideWidth / 2;
    Rect b = RectAround(vertices_[0], 2 * pen, 2 * pen);
    for (const Point& p : vertices_) b = Union(b, RectAround(p, 2 * pen, 2 * pen));
    for (const Segment& t : ticks_) {
        b = Union(b, RectAround(t.a, kLitMarkWidth, kLitMarkWidth));
        b = Union(b, RectAround(t.b, kLitMarkWidth, kLitMarkWidth));
    }
    for (const auto* labels : {&letters_, &measures_}) {
        for (const Label& l : *labels) b = Union(b, l.box);
    }
    for (const AngleMark& m : marks_) {
        if (!m.square) b = Union(b, Inflated(tribulo::Bounds(m.arc), kLitMarkWidth / 2));
    }
    return b;  // a square lies inside the triangle
}

void Draft::MoveTo(Figure& figure, Point by) const {
    for (int v = 0; v < 3; ++v) {
        figure.vertices[v] = vertices_[v] + by;
        figure.sides[v] = {sides_[v].a + by, sides_[v].b + by};
    }
    for (AngleMark m : marks_) {
        m.arc.centre = m.arc.centre + by;
        for (Point& p : m.corner) p = p + by;
        figure.marks.push_back(m);
    }
    for (const Segment& t : ticks_) figure.ticks.push_back({t.a + by, t.b + by});
    const auto moved = [&](Label l) {
        l.box = {l.box.left + by.x, l.box.top + by.y, l.box.right + by.x, l.box.bottom + by.y};
        return l;
    };
    for (const Label& l : letters_) figure.letters[l.vertex] = moved(l);
    for (const Label& l : measures_) figure.measures.push_back(moved(l));
}

namespace {

// The caption's box, centred under the triangle as near it as it fits:
// from just under its lowest vertex down to under everything drawn. It stays
// between left and right.
Rect CaptionUnder(const Draft& draft, double w, double h, double left, double right) {
    const auto& v = draft.vertices();
    const double middle = (std::min({v[0].x, v[1].x, v[2].x}) + std::max({v[0].x, v[1].x, v[2].x})) / 2;
    const double centre = std::clamp(middle, left + w / 2, std::max(left + w / 2, right - w / 2));
    const double lowest = std::max({v[0].y, v[1].y, v[2].y});
    const double last = draft.Bounds().bottom + kGap;
    for (double top = lowest + kSideWidth / 2 + kGap; top < last; top += kSlideStep) {
        const Rect box{centre - w / 2, top, centre + w / 2, top + h};
        if (draft.Slack(box) >= 0) return box;
    }
    return {centre - w / 2, last, centre + w / 2, last + h};
}

// Fitting the scale: at most this many rounds, each shrinking by at least
// kLeastShrink and at most to kMostShrink of the scale before.
constexpr int kFitRounds = 40;
constexpr double kLeastShrink = 0.995;
constexpr double kMostShrink = 0.5;
// The "?" tries the places in its room this many pixels apart.
constexpr double kQuestionStep = 0.5;

}  // namespace
}  // namespace figure_layout

std::optional<int> FigureSide(int freeWidth, int freeHeight) {
    const int side = std::min({freeWidth, freeHeight, static_cast<int>(kFigureMaxSide)});
    if (side < kFigureMinSide) return std::nullopt;
    return side;
}

Figure LayOutFigure(const TriangleFacts& facts, double side, const TextMetrics& metrics,
                    bool solved) {
    using namespace figure_layout;
    Figure figure;
    figure.side = side;
    figure.textPixels = kFigureTextPixels;
    const DrawnAngles drawn = AnglesToDraw(facts);
    figure.drawnDegrees = drawn.degrees;
    figure.freehand = drawn.freehand;

    const double px = kFigureTextPixels;
    const double h = metrics.Height(px);
    // Every capital gets a W's room, so the layout does not depend on the letters.
    const double letterWidth = metrics.Width("W", px);

    // A freehand figure keeps a line under the drawing for its caption.
    Rect area{kFigureMargin, kFigureMargin, side - kFigureMargin, side - kFigureMargin};
    const double captionWidth = metrics.Width(kFreehandCaption, px);
    if (drawn.freehand) area.bottom -= h + kGap;

    // The measure texts, and the room each keeps: the asked angle keeps room
    // for its measure from the start.
    struct Measure {
        int vertex;
        std::string text;
        double width;
    };
    std::vector<Measure> measures;
    for (int v = 0; v < 3; ++v) {
        if (facts.given[v]) {
            const std::string text = DegreeText(facts.measures[v]);
            measures.push_back({v, text, metrics.Width(text, px)});
        } else if (v == facts.asked) {
            const std::string found = DegreeText(facts.measures[v]);
            measures.push_back({v, solved ? found : "?",
                                std::max(metrics.Width(found, px), metrics.Width("?", px))});
        }
    }

    const std::array<Point, 3> shape = UnitShape(facts, drawn.degrees);
    Rect unit = RectAround(shape[0], 0, 0);
    for (const Point& p : shape) unit = Union(unit, RectAround(p, 0, 0));
    const auto build = [&](double scale) {
        Draft draft(shape, drawn.degrees, scale, MarkSizes(side));
        for (int v = 0; v < 3; ++v) {
            if (facts.rightAngle == v && !facts.marksHidden) {
                draft.AddSquare(v);
            } else {
                const bool stated = facts.given[v] || v == facts.asked;
                draft.AddArc(v, !stated);
            }
        }
        if (facts.apex && !facts.marksHidden) {
            draft.AddTick(Next(*facts.apex));
            draft.AddTick(Other(*facts.apex));
        }
        for (int v = 0; v < 3 && facts.equilateral && !facts.marksHidden; ++v) draft.AddTick(v);
        const auto placeLetter = [&](int v) {
            draft.PlaceLetter(v, std::string(1, facts.letters[v]), letterWidth, h);
        };
        for (int v = 0; v < 3; ++v) placeLetter(v);
        // A measure with no room left by its vertex's letter goes first, and
        // the letter turns about the vertex to make way.
        for (const Measure& m : measures) {
            if (draft.PlaceMeasure(m.vertex, m.text, m.width, h)) continue;
            draft.RemoveLastMeasure();
            draft.RemoveLetter(m.vertex);
            draft.PlaceMeasure(m.vertex, m.text, m.width, h);
            placeLetter(m.vertex);
        }
        return draft;
    };

    // The largest scale at which everything fits: shrink by the overflow,
    // as if the texts kept their places around the vertices, until it fits.
    double scale = std::min(area.Width() / unit.Width(), area.Height() / unit.Height());
    Draft draft = build(scale);
    for (int round = 0; round < kFitRounds; ++round) {
        const Rect b = draft.Bounds();
        const double overX = b.Width() - area.Width(), overY = b.Height() - area.Height();
        if (overX <= 0 && overY <= 0) break;
        const double shrink = std::max(overX / unit.Width(), overY / unit.Height());
        scale = std::max(kMostShrink * scale, kLeastShrink * scale - shrink);
        draft = build(scale);
    }
    // Centred across the box, at its top.
    const Rect b = draft.Bounds();
    const Point by{area.Centre().x - b.Centre().x, area.top - b.top};
    draft.MoveTo(figure, by);
    double bottom = b.bottom + by.y;
    if (drawn.freehand) {
        const Rect caption = CaptionUnder(draft, captionWidth, h, area.left - by.x, area.right - by.x);
        figure.caption = Label{std::string(kFreehandCaption), {caption.left + by.x, caption.top + by.y,
                                                  caption.right + by.x, caption.bottom + by.y}, -1};
        bottom = std::max(bottom, figure.caption->box.bottom);
    }
    figure.height = std::min(side, bottom + kFigureMargin);

    // The "?" takes the part of its room nearest its arc, so that it stands
    // by the arc as the measure will; the measure found fills the room.
    if (!solved) {
        for (Label& l : figure.measures) {
            if (l.vertex != facts.asked || facts.given[l.vertex]) continue;
            const Arc& arc = std::find_if(figure.marks.begin(), figure.marks.end(),
                                          [&](const AngleMark& m) { return m.vertex == l.vertex; })->arc;
            const double w = metrics.Width(l.text, px);
            const Rect room = l.box;
            double nearest = kInfinity;
            for (double left = room.left; left + w <= room.right; left += kQuestionStep) {
                const Rect box{left, room.top, left + w, room.bottom};
                const double d = Distance(arc, box);
                if (d < nearest) {
                    nearest = d;
                    l.box = box;
                }
            }
        }
    }
    return figure;
}

}  // namespace tribulo
