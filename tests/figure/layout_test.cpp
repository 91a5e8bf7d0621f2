// The layout's pieces on their own: the triangle's shape, and a draft's
// placing of marks and texts, where a fault would otherwise show only as a
// figure somewhat off.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "figure/layout_internal.h"
#include "figure/rst_facts.h"

namespace tribulo::figure_layout {
namespace {

using testing::Facts;

double AngleAt(const std::array<Point, 3>& p, int v) {
    const Point a = p[Next(v)] - p[v], b = p[Other(v)] - p[v];
    return std::acos(Dot(a, b) / (Length(a) * Length(b))) * 180 / std::numbers::pi;
}

std::array<double, 3> Degrees(const TriangleFacts& f) {
    return {double(f.measures[0]), double(f.measures[1]), double(f.measures[2])};
}

TEST(UnitShape, standsOnTheApexsOppositeSideOrTheLongestWithTheRightAngles) {
    struct Case {
        const char* name;
        TriangleFacts facts;
        int top;
    };
    const Case cases[] = {
        {"widest angle on top", Facts(Kind::TwoAnglesGiven, 30, 40), 2},          // 30, 40, 110
        {"widest angle given first", Facts(Kind::TwoAnglesGiven, 100, 40), 0},    // 100, 40, 40
        {"right angle on top", Facts(Kind::RightOneAcuteGiven, 30), 1},
        {"apex on top, even when narrowest", Facts(Kind::IsoscelesBaseGiven, 80), 2},  // 80, 80, 20
        {"apex at vertex1", Facts(Kind::IsoscelesApexGiven, 70), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto degrees = Degrees(c.facts);
        const std::array<Point, 3> shape = UnitShape(c.facts, degrees);
        EXPECT_LT(shape[c.top].y, 0);
        const int left = std::min(Next(c.top), Other(c.top)), right = std::max(Next(c.top), Other(c.top));
        EXPECT_EQ(shape[left], (Point{0, 0}));
        EXPECT_EQ(shape[right], (Point{1, 0}));
        for (int v = 0; v < 3; ++v) EXPECT_NEAR(AngleAt(shape, v), degrees[v], 1e-9) << v;
    }
}

// Triangle RST at 62°, 48°, 70°, 200 pixels wide, its marks drawn.
class DraftTest : public ::testing::Test {
protected:
    DraftTest()
        : facts(Facts(Kind::TwoAnglesGiven, 62, 48)),
          draft(UnitShape(facts, Degrees(facts)), Degrees(facts), 200, MarkSizes(200)) {
        for (int v = 0; v < 3; ++v) draft.AddArc(v, false);
    }

    static Rect LabelBox(const Draft& d, int v) {
        for (const Label& l : d.measures()) {
            if (l.vertex == v) return l.box;
        }
        ADD_FAILURE() << "no measure at " << v;
        return {};
    }

    TriangleFacts facts;
    Draft draft;
    const double h = 16;
};

TEST_F(DraftTest, slackIsTheRoomLeftBeyondTheGap) {
    const Point a = draft.vertices()[0];
    // Well away to the left of vertex 0, which is the leftmost point: the
    // nearest ink is the vertex's side, half a pen's width out.
    const Rect far = RectAround(a + Point{-30, 0}, 10, 10);
    EXPECT_NEAR(draft.Slack(far), 25 - kGap - kSideWidth / 2, 1e-9);
    // Across a side, or on an arc: no room at all.
    const Point middle = 0.5 * (draft.vertices()[0] + draft.vertices()[1]);
    EXPECT_LT(draft.Slack(RectAround(middle, 10, 10)), 0);
    const Arc& arc = draft.marks()[0].arc;
    EXPECT_LT(draft.Slack(RectAround(PointAt(arc, arc.startDegrees + arc.spanDegrees / 2), 4, 4)), 0);
}

TEST_F(DraftTest, insideTriangleIsStrict) {
    const auto& p = draft.vertices();
    const Point centre = (1.0 / 3) * (p[0] + p[1] + p[2]);
    EXPECT_TRUE(draft.InsideTriangle(centre));
    EXPECT_FALSE(draft.InsideTriangle(p[0]));
    EXPECT_FALSE(draft.InsideTriangle(0.5 * (p[0] + p[1])));
    EXPECT_FALSE(draft.InsideTriangle(p[0] + (p[0] - centre)));
}

TEST_F(DraftTest, aMeasureWithRoomGoesInsideItsAngleNextToItsArc) {
    ASSERT_TRUE(draft.PlaceMeasure(0, "62°", 22, h));
    const Rect box = LabelBox(draft, 0);
    EXPECT_TRUE(draft.InsideTriangle(box.Centre()));
    EXPECT_GE(draft.Slack(box), -kGap);  // clear of every side and mark, by the gap less what it is itself
    const Arc& arc = draft.marks()[0].arc;
    EXPECT_LE(Distance(arc, box), kNearArc + kGap + 0.5);
    EXPECT_GE(Distance(arc, box), kGap + kMarkReach - 0.5);
}

// At a small scale the angle has no room: the measure goes beyond one of the
// angle's sides, beside its arc's end.
TEST(Draft, aMeasureWithoutRoomInsideGoesBesideTheArcOutside) {
    const TriangleFacts facts = Facts(Kind::TwoAnglesGiven, 20, 30);  // 20, 30, 130
    Draft draft(UnitShape(facts, Degrees(facts)), Degrees(facts), 120, MarkSizes(200));
    for (int v = 0; v < 3; ++v) draft.AddArc(v, false);
    ASSERT_TRUE(draft.PlaceMeasure(0, "20°", 22, 16));
    const Rect box = draft.measures()[0].box;
    EXPECT_FALSE(draft.InsideTriangle(box.Centre()));
    const Arc& arc = draft.marks()[0].arc;
    EXPECT_LE(Distance(arc, box), kNearArc + kGap + 0.5);
    EXPECT_LE(arc.radius, Draft::WidestArc(draft.corners()[0]));
}

TEST_F(DraftTest, aLetterGoesStraightOutOrTurnsToMakeWay) {
    const Point t = draft.vertices()[2];
    draft.PlaceLetter(2, "X", 13, h);
    const Rect straight = draft.letters()[0].box;
    // Straight out along the bisector, the gap away at least, and no more
    // than the box's corner adds.
    const Point out = straight.Centre() - t;
    EXPECT_NEAR(Cross(out, draft.corners()[2].inward), 0, 1e-9);
    EXPECT_LT(Dot(out, draft.corners()[2].inward), 0);
    EXPECT_GE(Distance(t, straight), kGap - 1e-9);
    EXPECT_LE(Distance(t, straight), 2 * kGap);
    // That place taken, the next letter of the vertex finds another beside it.
    draft.PlaceLetter(2, "T", 13, h);
    const Rect moved = draft.letters()[1].box;
    EXPECT_GE(Distance(straight, moved), kGap);
    EXPECT_LE(Distance(t, moved), 12);
    EXPECT_GE(draft.Slack(moved), -kGap);
    EXPECT_FALSE(draft.InsideTriangle(moved.Centre()));
}

}  // namespace
}  // namespace tribulo::figure_layout
