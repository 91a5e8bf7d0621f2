// The distances the figure's overlap rules rest on, and the text widths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure/geometry.h"
#include "figure/text_metrics.h"

namespace tribulo {
namespace {

constexpr double kExact = 1e-9;

// The square 0..10 on both axes.
const Rect kSquare{0, 0, 10, 10};

TEST(SegmentRectDistance, isZeroWhenTheyMeetAndTheNearestGapOtherwise) {
    struct Case {
        const char* name;
        Segment segment;
        double distance;
    };
    const Case cases[] = {
        {"crosses right through", {{-5, 5}, {15, 5}}, 0},
        {"one end inside", {{5, 5}, {20, 20}}, 0},
        {"wholly inside", {{2, 2}, {3, 3}}, 0},
        {"touches a corner", {{10, 10}, {20, 20}}, 0},
        {"runs along an edge", {{-5, 0}, {15, 0}}, 0},
        {"parallel above", {{0, -2}, {10, -2}}, 2},
        {"upright beside", {{13, -4}, {13, 14}}, 3},
        // Nearest to the corner at its middle, not at its ends (4.47 away).
        {"skims past a corner", {{12, 14}, {14, 12}}, std::sqrt(18.0)},
        {"a single point", {{13, 14}, {13, 14}}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Distance(c.segment, kSquare), c.distance, kExact);
        const Segment reversed{c.segment.b, c.segment.a};
        EXPECT_NEAR(Distance(reversed, kSquare), c.distance, kExact);
    }
}

TEST(SegmentDistance, isZeroWhenTheyCrossOrTouch) {
    EXPECT_EQ(Distance(Segment{{0, 0}, {10, 10}}, Segment{{0, 10}, {10, 0}}), 0);
    EXPECT_EQ(Distance(Segment{{0, 0}, {10, 0}}, Segment{{10, 0}, {10, 5}}), 0);
    EXPECT_EQ(Distance(Segment{{0, 0}, {10, 0}}, Segment{{5, 0}, {20, 0}}), 0);  // overlapping
    EXPECT_NEAR(Distance(Segment{{0, 0}, {10, 0}}, Segment{{5, 3}, {5, 9}}), 3, kExact);
    EXPECT_NEAR(Distance(Segment{{0, 0}, {10, 0}}, Segment{{13, 4}, {20, 4}}), 5, kExact);
}

TEST(RectDistance, measuresTheGapBetweenTheNearestEdgesOrCorners) {
    EXPECT_EQ(Distance(kSquare, Rect{5, 5, 20, 20}), 0);
    EXPECT_EQ(Distance(kSquare, Rect{10, 0, 12, 4}), 0);
    EXPECT_NEAR(Distance(kSquare, Rect{12, 3, 14, 4}), 2, kExact);
    EXPECT_NEAR(Distance(kSquare, Rect{13, 14, 20, 20}), 5, kExact);
    EXPECT_NEAR(Distance(Rect{13, 14, 20, 20}, kSquare), 5, kExact);
}

TEST(RectHelpers, containsWithAMarginAndUnites) {
    EXPECT_TRUE(Contains(kSquare, Rect{2, 2, 8, 8}, 2));
    EXPECT_FALSE(Contains(kSquare, Rect{2, 2, 8, 8.5}, 2));
    EXPECT_FALSE(Contains(kSquare, Rect{-1, 2, 8, 8}));
    EXPECT_EQ(Union(Rect{0, 0, 1, 1}, Rect{5, -2, 6, 0}), (Rect{0, -2, 6, 1}));
    EXPECT_EQ(RectAround({5, 5}, 4, 2), (Rect{3, 4, 7, 6}));
    EXPECT_EQ(Inflated(Rect{1, 2, 3, 4}, 0.5), (Rect{0.5, 1.5, 3.5, 4.5}));
}

// The turns and the cross product work in screen coordinates, y down: a
// positive turn and a positive cross product are clockwise as seen, the
// opposite of the screen angles below.
TEST(Turns, areClockwiseOnScreenForPositiveAngles) {
    const Point right{1, 0}, down{0, 1};
    const Point turned = Rotation(Radians(90))(right);
    EXPECT_NEAR(turned.x, down.x, kExact);
    EXPECT_NEAR(turned.y, down.y, kExact);
    EXPECT_EQ(Perpendicular(right), down);
    EXPECT_GT(Cross(right, down), 0);
    EXPECT_LT(Cross(down, right), 0);
    EXPECT_EQ(Cross(right, 2 * right), 0);
    // A turn of the screen angle's own sign goes the other way.
    const Point p = Rotation(-Radians(30))(right);
    EXPECT_NEAR(ScreenAngle(p), 30, kExact);
}

// Screen angles turn counterclockwise as seen, so 90° is up (towards -y).
TEST(ScreenAngles, turnCounterclockwiseAsSeenOnScreen) {
    EXPECT_NEAR(ScreenAngle({1, 0}), 0, kExact);
    EXPECT_NEAR(ScreenAngle({0, -1}), 90, kExact);
    EXPECT_NEAR(ScreenAngle({-1, 0}), 180, kExact);
    EXPECT_NEAR(ScreenAngle({0, 1}), -90, kExact);
    const Arc arc{{1, 2}, 10, 0, 90};
    const Point up = PointAt(arc, 90);
    EXPECT_NEAR(up.x, 1, kExact);
    EXPECT_NEAR(up.y, -8, kExact);
}

TEST(ArcBounds, takeInTheTopsOfTheCircleThatTheArcPasses) {
    const double d = 10 / std::sqrt(2.0);
    struct Case {
        const char* name;
        Arc arc;
        Rect bounds;
    };
    const Case cases[] = {
        {"over the top", {{0, 0}, 10, 45, 90}, {-d, -10, d, -d}},
        {"backwards over the right", {{0, 0}, 10, 45, -90}, {d, -d, 10, d}},
        {"across 180°", {{0, 0}, 10, 170, 20}, {-10, -10 * std::sin(0.1745329), -9.8481, 1.7365}},
        {"a quarter, no top passed inside", {{0, 0}, 10, 10, 70}, {1.7365, -9.8481, 9.8481, -1.7365}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect b = Bounds(c.arc);
        EXPECT_NEAR(b.left, c.bounds.left, 1e-3);
        EXPECT_NEAR(b.top, c.bounds.top, 1e-3);
        EXPECT_NEAR(b.right, c.bounds.right, 1e-3);
        EXPECT_NEAR(b.bottom, c.bounds.bottom, 1e-3);
    }
}

TEST(PointArcDistance, usesTheCircleWithinTheSpanAndTheEndsOutsideIt) {
    struct Case {
        const char* name;
        Arc arc;
        Point p;
        double distance;
    };
    const Arc upperRight{{0, 0}, 10, 0, 90};
    const Case cases[] = {
        {"beyond the start", upperRight, {20, 0}, 10},
        {"inside, straight up", upperRight, {0, -5}, 5},
        {"below: nearest is the start", upperRight, {0, 5}, std::sqrt(125.0)},
        {"the centre", upperRight, {0, 0}, 10},
        {"turning clockwise", {{0, 0}, 10, 0, -90}, {0, 5}, 5},
        {"a span across 180°", {{0, 0}, 10, 170, 20}, {-20, 0}, 10},
        {"a span across 180°, from below", {{0, 0}, 10, -170, -20}, {-20, 0}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Distance(c.p, c.arc), c.distance, kExact);
    }
}

// Sampled along the arc: never below the true distance, at most half a pixel above.
TEST(ArcDistances, areTheTrueDistanceWithinHalfAPixel) {
    const Arc upperRight{{0, 0}, 10, 0, 90};
    const auto near = [](double sampled, double truth) {
        EXPECT_GE(sampled, truth - kExact);
        EXPECT_LE(sampled, truth + 0.5);
    };
    // Inside the circle's bounds but clear of the arc: its start is nearest.
    near(Distance(upperRight, Rect{-3, 5, 3, 8}), std::sqrt(74.0));
    EXPECT_EQ(Distance(upperRight, RectAround(PointAt(upperRight, 45), 2, 2)), 0);
    near(Distance(upperRight, Segment{{-5, 20}, {5, 20}}), std::sqrt(425.0));
    EXPECT_NEAR(Distance(upperRight, Segment{{0, 0}, {20, -20}}), 0, kExact);
    // Two quarters of one circle, opposite: their ends are nearest.
    near(Distance(upperRight, Arc{{0, 0}, 10, 180, 90}), std::sqrt(200.0));
    // Far apart, only a lower bound is promised.
    EXPECT_GE(Distance(upperRight, Rect{200, 200, 210, 210}), kFarApart);
}

TEST(EstimatedTextMetrics, countsCharactersNotBytesByClass) {
    const EstimatedTextMetrics m;
    struct Case {
        const char* text;
        double ems;
    };
    const Case cases[] = {
        {"W", 1.0},
        {"R", 1.0},
        {"7", 0.66},
        {"150°", 3 * 0.66 + 0.45},
        {"?", 0.6},
        {"levée", 5 * 0.6},
        {"à main", 0.6 + 0.4 + 0.9 + 3 * 0.6},
        {"wmz", 0.9 + 0.9 + 0.6},
        {"\xB0", 1.0},   // a stray byte is no degree sign
        {"\xC3", 1.0},   // nor is a cut-off character
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(m.Width(c.text, 13), c.ems * 13, kExact);
        EXPECT_NEAR(m.Width(c.text, 26), c.ems * 26, kExact);
    }
    EXPECT_NEAR(m.Height(13), 1.25 * 13, kExact);
}

class FixedMetrics : public TextMetrics {
public:
    FixedMetrics(double w, double h) : w_(w), h_(h) {}
    double Width(std::string_view text, double) const override {
        return w_ * static_cast<double>(text.size());
    }
    double Height(double) const override { return h_; }

private:
    double w_, h_;
};

TEST(CoveringTextMetrics, answersTheLargerOfTheTwo) {
    const FixedMetrics wide(10, 12), tall(7, 20);
    const CoveringTextMetrics covering(wide, tall), other(tall, wide);
    EXPECT_EQ(covering.Width("ab", 13), 20);
    EXPECT_EQ(covering.Height(13), 20);
    EXPECT_EQ(other.Width("ab", 13), 20);
    EXPECT_EQ(other.Height(13), 20);
}

}  // namespace
}  // namespace tribulo
