// Every exercise the generator can draw, laid out at the sides the window may
// use, and every rule of a clean figure checked on each: nothing overlaps,
// everything lies in the box, every text is at the window's size and sits by
// what it names. The letters only change texts whose room is a W's, so
// triangle RST stands for them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "exercise/facts.h"
#include "figure/figure.h"
#include "support/scripted_random.h"

namespace tribulo {
namespace {

const EstimatedTextMetrics kMetrics;

// Room required between two inks, beyond the pens' half-widths; an arc's
// distances may be half a pixel over.
constexpr double kApart = 1;
constexpr double kArcError = 0.5;
constexpr double kLetterNearVertex = 12;
constexpr double kMeasureNearArc = 10;
// A caption pushed down by a letter or a measure under the triangle's foot
// is still no more than this many lines under it.
constexpr double kCaptionLinesUnder = 2;
// Room the box may leave around its drawing, beyond the margin.
constexpr double kHug = 0.5;
// Boxes are moved into place, so their sizes may lose the last bits.
constexpr double kRounding = 1e-9;

struct Drawable {
    std::string name;
    TriangleFacts facts;
};

std::vector<Drawable> EveryDrawableExercise() {
    std::vector<Drawable> all;
    const auto add = [&](Kind kind, int drawn, int drawn2) {
        const Exercise e = testing::DrawnExercise("RST", kind, drawn, drawn2);
        all.push_back({std::string(NameOf(kind)) + " " + std::to_string(e.measure1) + "," +
                           std::to_string(e.measure2) + "," + std::to_string(e.measure3),
                       FactsOf(e)});
    };
    for (Kind kind : kKinds) {
        for (const Drawn& d : DrawableExercises(kind)) add(kind, d.drawn, d.drawn2);
    }
    // The equilateral triangle's three ticks, and a question of nature's
    // once solved.
    add(Kind::Equilateral, 0, 0);
    const Exercise solved = testing::DrawnExercise("RST", Kind::Nature, 60, 60);
    all.push_back({"nature 60,60,60 solved", FactsOf(solved, true)});
    return all;
}

// The oracles below are written from the shapes' own edges, not from the
// layout's helpers, so that they do not share its blind spots.

// Whether the box and the triangle share no point: some axis, among the
// box's two and the normals of the triangle's edges, parts their shadows.
bool Disjoint(const Rect& box, const std::array<Point, 3>& triangle) {
    std::vector<Point> axes = {{1, 0}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        const Point edge = triangle[(i + 1) % 3] - triangle[i];
        axes.push_back({-edge.y, edge.x});
    }
    const std::array<Point, 4> corners = {
        Point{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    for (const Point& axis : axes) {
        double boxLow = 1e300, boxHigh = -1e300, triLow = 1e300, triHigh = -1e300;
        for (const Point& c : corners) {
            boxLow = std::min(boxLow, Dot(c, axis));
            boxHigh = std::max(boxHigh, Dot(c, axis));
        }
        for (const Point& v : triangle) {
            triLow = std::min(triLow, Dot(v, axis));
            triHigh = std::max(triHigh, Dot(v, axis));
        }
        if (boxHigh < triLow || triHigh < boxLow) return true;
    }
    return false;
}

// How far the point is inside the box of the given width and height;
// negative outside.
double Clearance(Point p, double width, double height) {
    return std::min({p.x, width - p.x, p.y, height - p.y});
}

// The points that draw the arc, a degree apart; the ink between two of them
// strays from their chord by less than a hundredth of a pixel.
std::vector<Point> PointsOf(const Arc& a) {
    std::vector<Point> points;
    const int steps = static_cast<int>(std::ceil(std::abs(a.spanDegrees)));
    for (int i = 0; i <= steps; ++i) {
        points.push_back(PointAt(a, a.startDegrees + a.spanDegrees * i / steps));
    }
    return points;
}

// A mark, lit or not, as the segments or the arc that draw it.
struct Ink {
    std::string name;
    std::vector<Segment> segments;
    std::optional<Arc> arc;
    std::vector<int> ownSides;  // the sides it is drawn on or across

    double Distance(const Rect& r) const {
        double d = arc ? tribulo::Distance(*arc, r) - kArcError : 1e9;
        for (const Segment& s : segments) d = std::min(d, tribulo::Distance(s, r));
        return d;
    }
    double Distance(const Segment& t) const {
        double d = arc ? tribulo::Distance(*arc, t) - kArcError : 1e9;
        for (const Segment& s : segments) d = std::min(d, tribulo::Distance(s, t));
        return d;
    }
    double Distance(const Ink& other) const {
        double d = 1e9;
        if (arc && other.arc) d = tribulo::Distance(*arc, *other.arc) - kArcError;
        for (const Segment& s : other.segments) d = std::min(d, Distance(s));
        if (other.arc) {
            for (const Segment& s : segments) d = std::min(d, tribulo::Distance(*other.arc, s) - kArcError);
        }
        return d;
    }
    std::vector<Point> Points() const {
        std::vector<Point> points = arc ? PointsOf(*arc) : std::vector<Point>{};
        for (const Segment& s : segments) {
            points.push_back(s.a);
            points.push_back(s.b);
        }
        return points;
    }
};

std::vector<Ink> InksOf(const Figure& f) {
    std::vector<Ink> inks;
    for (const AngleMark& m : f.marks) {
        Ink ink{"mark at " + std::to_string(m.vertex), {}, {}, {(m.vertex + 1) % 3, (m.vertex + 2) % 3}};
        if (m.square) {
            ink.segments = {{m.corner[1], m.corner[2]}, {m.corner[2], m.corner[3]}};
        } else {
            ink.arc = m.arc;
        }
        inks.push_back(ink);
    }
    for (const Segment& t : f.ticks) {
        int crossed = 0;
        for (int v = 0; v < 3; ++v) {
            if (Distance(t, f.sides[v]) == 0) crossed = v;
        }
        inks.push_back({"tick", {t}, {}, {crossed}});
    }
    return inks;
}

// What is wrong with the figure, if anything.
std::vector<std::string> Faults(const Figure& f) {
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& what) { faults.push_back(what); };
    const Rect box{0, 0, f.side, f.height};
    const double lineHeight = kMetrics.Height(kFigureTextPixels);
    if (!(f.height > 0 && f.height <= f.side)) fault("a box higher than wide, or of no height");

    std::vector<const Label*> texts;
    for (const Label& l : f.letters) texts.push_back(&l);
    for (const Label& l : f.measures) texts.push_back(&l);
    if (f.caption) texts.push_back(&*f.caption);
    if (f.caption.has_value() != f.freehand) fault("caption without freehand or freehand without");
    const std::vector<Ink> inks = InksOf(f);

    if (f.textPixels < kFigureTextPixels) fault("text below the window's size");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Label& t = *texts[i];
        const std::string name = "'" + t.text + "'";
        if (!Contains(box, t.box, kFigureMargin - kRounding)) fault(name + " leaves the box");
        if (t.box.Width() < kMetrics.Width(t.text, f.textPixels) - kRounding ||
            t.box.Height() < lineHeight - kRounding) {
            fault(name + " has too little room");
        }
        for (int v = 0; v < 3; ++v) {
            if (Distance(f.sides[v], t.box) < kSideWidth / 2 + kApart) fault(name + " on a side");
        }
        for (const Ink& ink : inks) {
            if (ink.Distance(t.box) < kLitMarkWidth / 2 + kApart) fault(name + " on the " + ink.name);
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (Distance(texts[j]->box, t.box) < kApart) fault(name + " on '" + texts[j]->text + "'");
        }
    }
    for (int v = 0; v < 3; ++v) {
        const Label& l = f.letters[v];
        if (l.box.Width() < kMetrics.Width("W", f.textPixels) - kRounding) fault("a letter narrower than W");
        if (Distance(f.vertices[v], l.box) > kLetterNearVertex) fault("a letter far from its vertex");
        if (!Disjoint(l.box, f.vertices)) fault("a letter on the triangle");
        if (Clearance(f.vertices[v], box.right, box.bottom) < kFigureMargin + kSideWidth / 2 - kRounding) {
            fault("a vertex leaves the box");
        }
    }
    for (const Label& m : f.measures) {
        for (const AngleMark& mark : f.marks) {
            if (mark.vertex == m.vertex && Distance(mark.arc, m.box) > kMeasureNearArc) {
                fault("'" + m.text + "' far from its arc");
            }
        }
        const double own = Distance(f.vertices[m.vertex], m.box);
        for (int v = 0; v < 3; ++v) {
            if (v != m.vertex && Distance(f.vertices[v], m.box) <= own) {
                fault("'" + m.text + "' nearer another vertex");
            }
        }
    }
    for (std::size_t i = 0; i < inks.size(); ++i) {
        for (const Point& p : inks[i].Points()) {
            if (Clearance(p, box.right, box.bottom) < kFigureMargin + kLitMarkWidth / 2 - kRounding) {
                fault(inks[i].name + " leaves the box");
                break;
            }
        }
        for (int v = 0; v < 3; ++v) {
            const auto& own = inks[i].ownSides;
            if (std::find(own.begin(), own.end(), v) != own.end()) continue;
            if (inks[i].Distance(f.sides[v]) < (kLitMarkWidth + kSideWidth) / 2 + kApart) {
                fault(inks[i].name + " on a side");
            }
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (inks[i].Distance(inks[j]) < kLitMarkWidth + kApart) {
                fault(inks[i].name + " on the " + inks[j].name);
            }
        }
    }

    // The box hugs the drawing: nothing is drawn lower than a margin and a
    // pen above its foot, and the highest thing is at the top.
    double top = 1e9, bottom = -1e9;
    const auto take = [&](double t, double b) {
        top = std::min(top, t);
        bottom = std::max(bottom, b);
    };
    for (const Label* t : texts) take(t->box.top, t->box.bottom);
    for (const Point& v : f.vertices) take(v.y - kSideWidth / 2, v.y + kSideWidth / 2);
    for (const Ink& ink : inks) {
        for (const Point& p : ink.Points()) take(p.y - kLitMarkWidth / 2, p.y + kLitMarkWidth / 2);
    }
    if (top > kFigureMargin + kHug) fault("room left above the drawing");
    if (f.height - bottom > kFigureMargin + kHug) fault("room left under the drawing");

    // The caption stands just under the triangle, across its middle.
    if (f.caption) {
        const Rect& c = f.caption->box;
        double lowest = -1e9, left = 1e9, right = -1e9;
        for (const Point& v : f.vertices) {
            lowest = std::max(lowest, v.y);
            left = std::min(left, v.x);
            right = std::max(right, v.x);
        }
        if (c.top < lowest) fault("the caption above the triangle's foot");
        if (c.top - lowest > kCaptionLinesUnder * lineHeight) fault("the caption far under the triangle");
        if (c.right < (left + right) / 2 || c.left > (left + right) / 2) fault("the caption aside");
    }
    return faults;
}

// Runs the rules on the figure, solved or not, and stops listing after a few
// faults. Before it is solved the figure is the same but for its "?", which
// takes part of the room of the measure found (see figure_test.cpp).
class Sweep {
public:
    void Check(const Drawable& d, double side, bool solved) {
        for (const std::string& fault : Faults(LayOutFigure(d.facts, side, kMetrics, solved))) {
            if (++faults_ <= 20) {
                ADD_FAILURE() << d.name << " at " << side << (solved ? ", solved: " : ": ") << fault;
            }
        }
    }
    ~Sweep() { EXPECT_EQ(faults_, 0) << "faults in all"; }

private:
    int faults_ = 0;
};

// The smallest side, a netbook's, a 1024 pixels wide screen's, and the largest.
TEST(EveryDrawableExercise, laysOutCleanlyAtTheUsualSides) {
    Sweep sweep;
    for (const Drawable& d : EveryDrawableExercise()) {
        for (double side : {kFigureMinSide, 193.0, 232.0, 300.0, kFigureMaxSide}) {
            for (bool solved : {false, true}) sweep.Check(d, side, solved);
        }
    }
}

// Between them, every tenth side, on a share of the exercises.
TEST(EveryDrawableExercise, laysOutCleanlyAtTheSidesBetween) {
    Sweep sweep;
    const std::vector<Drawable> all = EveryDrawableExercise();
    for (double side = kFigureMinSide; side <= kFigureMaxSide; side += 10) {
        for (std::size_t i = 0; i < all.size(); i += 13) sweep.Check(all[i], side, true);
    }
}

}  // namespace
}  // namespace tribulo
