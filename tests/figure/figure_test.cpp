// The figure's facts, its angles, its layout's shape and marks, and its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "figure/figure.h"
#include "figure/rst_facts.h"
#include "support/scripted_random.h"

namespace tribulo {
namespace {

using testing::Facts;

// One metrics object is shared by every layout below, so all the compared figures measure their
// label text alike.
const EstimatedTextMetrics kMetrics;

// Shorthand for the shared scripting helper, with drawn2 defaulting to 0 for kinds that take a
// single draw.
Exercise Drawn(const char letters[4], Kind kind, int drawn, int drawn2 = 0) {
    return testing::DrawnExercise(letters, kind, drawn, drawn2);
}

// The interior angle at vertex v, in degrees, from the vectors to the other two vertices: acos(a·b
// / (|a||b|)) × 180/π. A right angle has a zero dot product, and acos(0) gives 90.
double AngleAt(const Figure& f, int v) {
    const Point a = f.vertices[(v + 1) % 3] - f.vertices[v];
    const Point b = f.vertices[(v + 2) % 3] - f.vertices[v];
    return std::acos(Dot(a, b) / (Length(a) * Length(b))) * 180 / std::numbers::pi;
}

// The length of the side opposite vertex v, which sides[v] holds between the other two vertices.
double SideLength(const Figure& f, int opposite) {
    return Distance(f.sides[opposite].a, f.sides[opposite].b);
}

TEST(FactsOf, readsWhatEachKindOfStatementSays) {
    struct Case {
        const char* name;
        Kind kind;
        int drawn, drawn2;
        std::array<int, 3> measures;
        std::array<bool, 3> given;
        std::optional<int> rightAngle, apex;
    };
    // Kind 4 draws the base, so 70 gives 40, 70, 70 with the apex at vertex1. Kind 3 puts the apex
    // at vertex3, and kind 2 puts the right angle at vertex2. In every case vertex3 is the one
    // asked.
    const Case cases[] = {
        {"any triangle: two angles given", Kind::TwoAnglesGiven, 62, 48, {62, 48, 70}, {true, true, false}, {}, {}},
        {"right at vertex2", Kind::RightOneAcuteGiven, 30, 0, {30, 90, 60}, {true, false, false}, 1, {}},
        {"isosceles at vertex3", Kind::IsoscelesBaseGiven, 50, 0, {50, 50, 80}, {true, false, false}, {}, 2},
        {"isosceles at vertex1", Kind::IsoscelesApexGiven, 70, 0, {40, 70, 70}, {true, false, false}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TriangleFacts f = FactsOf(Drawn("KLM", c.kind, c.drawn, c.drawn2));
        EXPECT_EQ(f.letters, (std::array<char, 3>{'K', 'L', 'M'}));
        EXPECT_EQ(f.measures, c.measures);
        EXPECT_EQ(f.given, c.given);
        EXPECT_EQ(f.asked, 2);
        EXPECT_EQ(f.rightAngle, c.rightAngle);
        EXPECT_EQ(f.apex, c.apex);
    }
}

TEST(AngleName, isTheExercisesOwnName) {
    for (const char* letters : {"RST", "AZM"}) {
        const Exercise e = Drawn(letters, Kind::TwoAnglesGiven, 62, 48);
        const TriangleFacts f = FactsOf(e);
        EXPECT_EQ(AngleName(f, 0), e.angleName1);
        EXPECT_EQ(AngleName(f, 1), e.angleName2);
        EXPECT_EQ(AngleName(f, 2), e.angleName3);
    }
}

// An angle is named by three of the triangle's letters with its vertex in the middle, read from
// either end. Anything else names nothing, whatever its case, spacing, length or extra symbol.
TEST(AngleNamedBy, findsTheAngleReadEitherWayAndNothingElse) {
    const TriangleFacts f = Facts(Kind::TwoAnglesGiven, 62, 48);
    struct Case {
        const char* text;
        std::optional<int> vertex;
    };
    const Case cases[] = {
        {"SRT", 0}, {"TRS", 0}, {"RST", 1}, {"TSR", 1}, {"STR", 2}, {"RTS", 2},
        {"srt", {}},    // lower case
        {"SRt", {}},
        {" SRT", {}},   // spaces
        {"SRT ", {}},
        {"S RT", {}},
        {"SR", {}},     // two letters
        {"RT", {}},
        {"SRTS", {}},
        {"", {}},
        {"62", {}},     // a measure
        {"62°", {}},
        {"?", {}},
        {"SRS", {}},    // right vertex, wrong ends
        {"TRT", {}},
        {"RRT", {}},
        {"ABC", {}},    // another triangle's letters
        {"KRL", {}},
        {"SRT°", {}},
        {"\xC5\xA0RT", {}},  // Š, not S
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AngleNamedBy(f, c.text), c.vertex);
    }
}

TEST(FigureTexts, nameTheTriangleAndSayWhatTheStatementGives) {
    struct Case {
        const char* name;
        TriangleFacts facts;
        const char* unsolved;
        const char* solved;
    };
    // Only the given angles and the asked one are listed, the asked one as "?" until solved. The
    // stated nature follows, then "figure à main levée" whenever an angle is drawn freehand, as
    // for 5° or for a right triangle whose asked angle is 10°.
    const Case cases[] = {
        {"any triangle", Facts(Kind::TwoAnglesGiven, 62, 48), "angle SRT : 62°, angle RST : 48°, angle STR : ?",
         "angle SRT : 62°, angle RST : 48°, angle STR : 70°"},
        {"right triangle", Facts(Kind::RightOneAcuteGiven, 30), "angle SRT : 30°, angle STR : ?, triangle rectangle en S",
         "angle SRT : 30°, angle STR : 60°, triangle rectangle en S"},
        {"isosceles at vertex3", Facts(Kind::IsoscelesBaseGiven, 50),
         "angle SRT : 50°, angle STR : ?, triangle isocèle en T",
         "angle SRT : 50°, angle STR : 80°, triangle isocèle en T"},
        {"isosceles at vertex1", Facts(Kind::IsoscelesApexGiven, 70),
         "angle SRT : 40°, angle STR : ?, triangle isocèle en R",
         "angle SRT : 40°, angle STR : 70°, triangle isocèle en R"},
        {"equilateral", Facts(Kind::Equilateral, 0), "angle STR : ?, triangle équilatéral",
         "angle STR : 60°, triangle équilatéral"},
        {"freehand", Facts(Kind::TwoAnglesGiven, 5, 60),
         "angle SRT : 5°, angle RST : 60°, angle STR : ?, figure à main levée",
         "angle SRT : 5°, angle RST : 60°, angle STR : 115°, figure à main levée"},
        {"freehand right triangle", Facts(Kind::RightOneAcuteGiven, 80),
         "angle SRT : 80°, angle STR : ?, triangle rectangle en S, figure à main levée",
         "angle SRT : 80°, angle STR : 10°, triangle rectangle en S, figure à main levée"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The name depends only on the letters.
        EXPECT_EQ(FigureName(c.facts), "Figure : triangle RST");
        EXPECT_EQ(FigureDescription(c.facts, false), c.unsolved);
        EXPECT_EQ(FigureDescription(c.facts, true), c.solved);
    }
    EXPECT_EQ(FigureName(FactsOf(Drawn("AZM", Kind::TwoAnglesGiven, 62, 48))), "Figure : triangle AZM");
}

// Every measure here is at least 12, as in 12, 12, 156 and 12, 150, 18, and each is drawn at its
// true degrees.
TEST(AnglesToDraw, keepTheMeasuresWhenEachIsAtLeast12) {
    for (const TriangleFacts& f : {Facts(Kind::TwoAnglesGiven, 12, 12), Facts(Kind::TwoAnglesGiven, 12, 150), Facts(Kind::TwoAnglesGiven, 62, 48),
                                   Facts(Kind::RightOneAcuteGiven, 12), Facts(Kind::RightOneAcuteGiven, 78), Facts(Kind::IsoscelesBaseGiven, 12), Facts(Kind::IsoscelesApexGiven, 12)}) {
        const DrawnAngles drawn = AnglesToDraw(f);
        EXPECT_FALSE(drawn.freehand);
        for (int v = 0; v < 3; ++v) EXPECT_EQ(drawn.degrees[v], f.measures[v]);
    }
}

// When an angle is too narrow to draw true, the drawn degrees may differ but keep what the eye
// reads. They still sum to 180, each is at least kNarrowestTrueAngle, right and obtuse angles stay
// so, and any two vertices keep the same order and ties.
TEST(AnglesToDraw, freehandKeepsOrderTiesAndTheKindOfEachAngle) {
    struct Case {
        const char* name;
        TriangleFacts facts;
    };
    const Case cases[] = {
        {"two narrow angles, one wide", Facts(Kind::TwoAnglesGiven, 1, 1)},
        {"narrow, narrow, wide", Facts(Kind::TwoAnglesGiven, 1, 9)},
        {"narrow beside an obtuse one", Facts(Kind::TwoAnglesGiven, 1, 150)},
        {"narrow beside a right one", Facts(Kind::TwoAnglesGiven, 5, 90)},
        {"narrow, two acute alike", Facts(Kind::TwoAnglesGiven, 2, 89)},
        {"narrow, two acute", Facts(Kind::TwoAnglesGiven, 11, 80)},
        {"right triangle, narrow given", Facts(Kind::RightOneAcuteGiven, 1)},
        {"right triangle, narrow asked", Facts(Kind::RightOneAcuteGiven, 80)},
        {"isosceles, narrow base", Facts(Kind::IsoscelesBaseGiven, 1)},
        {"isosceles at vertex1, narrow base", Facts(Kind::IsoscelesApexGiven, 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawnAngles drawn = AnglesToDraw(c.facts);
        const auto& m = c.facts.measures;
        const auto& d = drawn.degrees;
        EXPECT_TRUE(drawn.freehand);
        EXPECT_NEAR(d[0] + d[1] + d[2], 180, 1e-9);
        for (int v = 0; v < 3; ++v) {
            EXPECT_GE(d[v], kNarrowestTrueAngle);
            EXPECT_EQ(m[v] == 90, d[v] == 90);
            EXPECT_EQ(m[v] > 90, d[v] > 90);
            for (int w = 0; w < 3; ++w) {
                EXPECT_EQ(m[v] < m[w], d[v] < d[w]) << v << " " << w;
                EXPECT_EQ(m[v] == m[w], d[v] == d[w]) << v << " " << w;
            }
        }
    }
}

// The four kinds, each once true to its measures and once freehand.
struct ShapeCase {
    const char* name;
    TriangleFacts facts;
    bool freehand;
};
// Each kind appears once with measures drawn true and once with an angle narrow enough to force
// freehand; 12, 150 is the narrowest case still drawn true.
const ShapeCase kShapes[] = {
    {"any triangle", Facts(Kind::TwoAnglesGiven, 62, 48), false},
    {"any triangle, narrowest drawn true", Facts(Kind::TwoAnglesGiven, 12, 150), false},
    {"any triangle, freehand", Facts(Kind::TwoAnglesGiven, 3, 100), true},
    {"right triangle", Facts(Kind::RightOneAcuteGiven, 30), false},
    {"right triangle, freehand", Facts(Kind::RightOneAcuteGiven, 79), true},
    {"isosceles at vertex3", Facts(Kind::IsoscelesBaseGiven, 50), false},
    {"isosceles at vertex3, freehand", Facts(Kind::IsoscelesBaseGiven, 2), true},
    {"isosceles at vertex1", Facts(Kind::IsoscelesApexGiven, 70), false},
    {"isosceles at vertex1, freehand", Facts(Kind::IsoscelesApexGiven, 11), true},
};

TEST(LayOutFigure, drawsTheAnglesTrueOrFreehandAsSaid) {
    for (const ShapeCase& c : kShapes) {
        // Both ends of the allowed side range are tried.
        for (double side : {kFigureMinSide, kFigureMaxSide}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(side));
            const Figure f = LayOutFigure(c.facts, side, kMetrics, false);
            const DrawnAngles drawn = AnglesToDraw(c.facts);
            EXPECT_EQ(f.freehand, c.freehand);
            EXPECT_EQ(f.drawnDegrees, drawn.degrees);
            for (int v = 0; v < 3; ++v) {
                // The laid-out angle matches the drawn degrees in every case, and also matches the
                // true measure when not freehand.
                EXPECT_NEAR(AngleAt(f, v), drawn.degrees[v], 1e-6) << v;
                if (!c.freehand) {
                    EXPECT_NEAR(AngleAt(f, v), c.facts.measures[v], 1e-6) << v;
                }
                // sides[v] runs from vertex v+1 to vertex v+2, so it is the side opposite v.
                EXPECT_EQ(f.sides[v], (Segment{f.vertices[(v + 1) % 3], f.vertices[(v + 2) % 3]}));
            }
            // A stated right angle is drawn at exactly 90, freehand or not. For a stated apex, the
            // two sides meeting there, opposite its neighbours, are equal.
            if (c.facts.rightAngle) {
                EXPECT_NEAR(AngleAt(f, *c.facts.rightAngle), 90, 1e-9);
            }
            if (c.facts.apex) {
                const int apex = *c.facts.apex;
                EXPECT_NEAR(SideLength(f, (apex + 1) % 3), SideLength(f, (apex + 2) % 3), 1e-9);
            }
            // A caption appears exactly when the figure is freehand.
            ASSERT_EQ(f.caption.has_value(), c.freehand);
            if (f.caption) {
                EXPECT_EQ(f.caption->text, "Figure à main levée");
            }
        }
    }
}

// The triangle fills its box: the longer of its width and height is most of the side
// (at worst 74 % over every drawable triangle).
TEST(LayOutFigure, usesMostOfTheBox) {
    for (const ShapeCase& c : kShapes) {
        for (double side : {kFigureMinSide, 300.0, kFigureMaxSide}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(side));
            const Figure f = LayOutFigure(c.facts, side, kMetrics, false);
            // The bounding box of the three vertices alone, grown from a zero-size rectangle at
            // the first; labels are left out.
            Rect extent = RectAround(f.vertices[0], 0, 0);
            for (const Point& p : f.vertices) extent = Union(extent, RectAround(p, 0, 0));
            EXPECT_GT(std::max(extent.Width(), extent.Height()), 0.7 * side);
        }
    }
}

// The mark expected at a vertex: an arc, a right-angle square, or a mark drawn only when lit.
enum class Mark { Arc, Square, OnlyWhenLit };

TEST(LayOutFigure, marksOnlyWhatTheStatementSays) {
    struct Case {
        const char* name;
        TriangleFacts facts;
        std::array<Mark, 3> marks;
        std::vector<int> tickedSides;  // by the vertex opposite
    };
    // A square appears only where the statement says the angle is right, not for a measured 90.
    // onlyWhenLit falls on the base angle equal to the given one and, in the equilateral case, on
    // both angles besides the asked vertex3. Ticks go on the sides meeting at the apex, counted by
    // their opposite vertex: apex 2 gives sides 0 and 1, apex 0 gives sides 1 and 2.
    const Case cases[] = {
        {"any triangle", Facts(Kind::TwoAnglesGiven, 62, 48), {Mark::Arc, Mark::Arc, Mark::Arc}, {}},
        {"any triangle with a 90° angle", Facts(Kind::TwoAnglesGiven, 90, 45), {Mark::Arc, Mark::Arc, Mark::Arc}, {}},
        {"any triangle with two angles alike", Facts(Kind::TwoAnglesGiven, 50, 50), {Mark::Arc, Mark::Arc, Mark::Arc}, {}},
        {"right at vertex2", Facts(Kind::RightOneAcuteGiven, 30), {Mark::Arc, Mark::Square, Mark::Arc}, {}},
        {"isosceles at vertex3", Facts(Kind::IsoscelesBaseGiven, 50), {Mark::Arc, Mark::OnlyWhenLit, Mark::Arc}, {0, 1}},
        {"isosceles at vertex1", Facts(Kind::IsoscelesApexGiven, 70), {Mark::Arc, Mark::OnlyWhenLit, Mark::Arc}, {1, 2}},
        {"isosceles, flat", Facts(Kind::IsoscelesBaseGiven, 12), {Mark::Arc, Mark::OnlyWhenLit, Mark::Arc}, {0, 1}},
        {"isosceles, freehand", Facts(Kind::IsoscelesApexGiven, 1), {Mark::Arc, Mark::OnlyWhenLit, Mark::Arc}, {1, 2}},
        {"equilateral", Facts(Kind::Equilateral, 0), {Mark::OnlyWhenLit, Mark::OnlyWhenLit, Mark::Arc}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Figure f = LayOutFigure(c.facts, kFigureMinSide, kMetrics, false);
        ASSERT_EQ(f.marks.size(), 3u);
        for (int v = 0; v < 3; ++v) {
            const auto m = std::find_if(f.marks.begin(), f.marks.end(),
                                        [&](const AngleMark& a) { return a.vertex == v; });
            ASSERT_NE(m, f.marks.end()) << v;
            EXPECT_EQ(m->square, c.marks[v] == Mark::Square) << v;
            EXPECT_EQ(m->onlyWhenLit, c.marks[v] == Mark::OnlyWhenLit) << v;
            if (m->square) {
                // The square's first corner is the vertex, and its two edges from there are
                // perpendicular.
                EXPECT_EQ(m->corner[0], f.vertices[v]);
                EXPECT_NEAR(Dot(m->corner[1] - m->corner[0], m->corner[3] - m->corner[0]), 0, 1e-9);
            } else {
                EXPECT_EQ(m->arc.centre, f.vertices[v]);
                // The arc spans the drawn degrees, in either direction.
                EXPECT_NEAR(std::abs(m->arc.spanDegrees), f.drawnDegrees[v], 1e-6);
                // Its ends lie on the angle's two sides, one on each.
                const Point from = PointAt(m->arc, m->arc.startDegrees);
                const Point to = PointAt(m->arc, m->arc.startDegrees + m->arc.spanDegrees);
                const Segment &s1 = f.sides[(v + 1) % 3], &s2 = f.sides[(v + 2) % 3];
                // The ends may go either way round, so the smaller of the two pairings must be
                // zero.
                EXPECT_NEAR(std::min(Distance(from, s1) + Distance(to, s2),
                                     Distance(from, s2) + Distance(to, s1)), 0, 1e-9);
            }
        }
        // The same tick, square across the middle of each equal side, and of no other.
        ASSERT_EQ(f.ticks.size(), c.tickedSides.size());
        for (std::size_t i = 0; i < f.ticks.size(); ++i) {
            const Segment& side = f.sides[c.tickedSides[i]];
            const Segment& tick = f.ticks[i];
            // Each tick passes through its side's midpoint, perpendicular to that side, is at
            // least 6 long, and is as long as the first tick.
            EXPECT_NEAR(Distance(0.5 * (side.a + side.b), tick), 0, 1e-9);
            EXPECT_NEAR(Dot(tick.b - tick.a, side.b - side.a), 0, 1e-6);
            EXPECT_GE(Distance(tick.a, tick.b), 6);
            EXPECT_NEAR(Distance(tick.a, tick.b), Distance(f.ticks[0].a, f.ticks[0].b), 1e-9);
        }
    }
}

TEST(LayOutFigure, writesTheGivenMeasuresAndTheAskedOneOnceSolved) {
    struct Case {
        const char* name;
        TriangleFacts facts;
        std::vector<std::pair<int, std::string>> unsolved, solved;
    };
    // Only vertex1 (given) and vertex3 (asked) carry a measure, except for two given angles. Kind
    // 4 with base 70 shows the apex 40 at vertex1.
    const Case cases[] = {
        {"any triangle", Facts(Kind::TwoAnglesGiven, 62, 48), {{0, "62°"}, {1, "48°"}, {2, "?"}},
         {{0, "62°"}, {1, "48°"}, {2, "70°"}}},
        {"right triangle", Facts(Kind::RightOneAcuteGiven, 30), {{0, "30°"}, {2, "?"}}, {{0, "30°"}, {2, "60°"}}},
        {"isosceles at vertex3", Facts(Kind::IsoscelesBaseGiven, 50), {{0, "50°"}, {2, "?"}}, {{0, "50°"}, {2, "80°"}}},
        {"isosceles at vertex1", Facts(Kind::IsoscelesApexGiven, 70), {{0, "40°"}, {2, "?"}}, {{0, "40°"}, {2, "70°"}}},
    };
    // Collects (vertex, text) for each measure label, sorted so the check does not depend on label
    // order.
    const auto texts = [](const Figure& f) {
        std::vector<std::pair<int, std::string>> out;
        for (const Label& l : f.measures) out.emplace_back(l.vertex, l.text);
        std::sort(out.begin(), out.end());
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Figure unsolved = LayOutFigure(c.facts, 300, kMetrics, false);
        const Figure solved = LayOutFigure(c.facts, 300, kMetrics, true);
        EXPECT_EQ(texts(unsolved), c.unsolved);
        EXPECT_EQ(texts(solved), c.solved);
        for (int v = 0; v < 3; ++v) {
            // Vertex letters are labelled one per vertex, in vertex order.
            EXPECT_EQ(unsolved.letters[v].text, std::string(1, c.facts.letters[v]));
            EXPECT_EQ(unsolved.letters[v].vertex, v);
        }
    }
}

// The figure does not move when the exercise is solved, nor depend on the
// letters. The "?" stands in the room its measure fills once solved.
TEST(LayOutFigure, isTheSameSolvedOrNotAndWhateverTheLetters) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.name);
        const Figure unsolved = LayOutFigure(c.facts, 230, kMetrics, false);
        // Both the solved and the relettered layouts are compared with the unsolved one; they are
        // kept non-const so both fit in one list of pointers.
        Figure solved = LayOutFigure(c.facts, 230, kMetrics, true);
        TriangleFacts other = c.facts;
        other.letters = {'W', 'I', 'M'};
        Figure lettered = LayOutFigure(other, 230, kMetrics, false);
        for (Figure* f : {&solved, &lettered}) {
            EXPECT_EQ(f->vertices, unsolved.vertices);
            ASSERT_EQ(f->measures.size(), unsolved.measures.size());
            for (std::size_t i = 0; i < f->measures.size(); ++i) {
                const Rect& box = unsolved.measures[i].box;
                // Only the "?" box may differ. It sits inside the solved measure's box, on the
                // same top, is narrower, and lies no farther from its arc than the solved text,
                // give or take half a unit.
                if (f == &solved && unsolved.measures[i].text == "?") {
                    const Rect& room = solved.measures[i].box;
                    EXPECT_TRUE(Contains(room, box));
                    EXPECT_EQ(box.top, room.top);
                    EXPECT_LT(box.Width(), room.Width());
                    for (const AngleMark& m : unsolved.marks) {
                        if (m.vertex == unsolved.measures[i].vertex) {
                            EXPECT_LE(Distance(m.arc, box), Distance(m.arc, room) + 0.5);
                        }
                    }
                } else {
                    EXPECT_EQ(f->measures[i].box, box);
                }
            }
            // Letter boxes, figure height and caption stay fixed, whatever the letters and whether
            // solved or not.
            for (int v = 0; v < 3; ++v) EXPECT_EQ(f->letters[v].box, unsolved.letters[v].box);
            EXPECT_EQ(f->height, unsolved.height);
            EXPECT_EQ(f->caption.has_value(), unsolved.caption.has_value());
            if (f->caption) {
                EXPECT_EQ(f->caption->box, unsolved.caption->box);
            }
        }
    }
}

}  // namespace
}  // namespace tribulo

namespace tribulo {
namespace {

// Where the window has room for the figure, and how large it is there.
TEST(FigureSide, isTheLargestSquareOfTheRoomFrom180To420) {
    struct Case {
        const char* name;
        int width, height;
        std::optional<int> side;
    };
    // Gives an empty optional for the cases with no room.
    const auto None = [] { return std::optional<int>(); };
    // The side is the smaller of width and height, capped at 420, with no figure below 180: 500 ×
    // 300 gives 300, 900 × 900 gives 420, and 179 gives none.
    const Case cases[] = {
        {"a 1000 x 560 client area, beside the scroll bar", 193, 568, 193},
        {"a window 950 pixels wide", 143, 568, None()},
        {"one pixel short", 179, 568, None()},
        {"just enough", 180, 568, 180},
        {"low room", 500, 300, 300},
        {"too low", 500, 179, None()},
        {"no more than the largest", 900, 900, 420},
        {"a 1024 x 768 screen", 232, 703, 232},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FigureSide(c.width, c.height), c.side);
    }
}

// The box is as high as its drawing: a flat triangle leaves no empty
// half-square under it, and a tall one uses the whole side.
TEST(LayOutFigure, takesOnlyTheHeightItsDrawingNeeds) {
    // Apex 16 gives 148, 16, 16, a flat triangle; base 80 gives 80, 80, 20, a tall one.
    const TriangleFacts flat = Facts(Kind::IsoscelesApexGiven, 16);
    ASSERT_EQ(flat.measures, (std::array<int, 3>{148, 16, 16}));
    const TriangleFacts tall = Facts(Kind::IsoscelesBaseGiven, 80);  // 80, 80, 20
    for (double side : {kFigureMinSide, 232.0, kFigureMaxSide}) {
        SCOPED_TRACE(side);
        const Figure f = LayOutFigure(flat, side, kMetrics, false);
        EXPECT_LT(f.height, 0.5 * side);
        // The lowest bottom edge of any letter or measure label; the box must end one margin below
        // it, to within 1.
        double lowest = 0;
        for (const Label& l : f.letters) lowest = std::max(lowest, l.box.bottom);
        for (const Label& l : f.measures) lowest = std::max(lowest, l.box.bottom);
        EXPECT_NEAR(f.height, lowest + kFigureMargin, 1.0);
        EXPECT_GT(LayOutFigure(tall, side, kMetrics, false).height, 0.98 * side);
    }
}

}  // namespace
}  // namespace tribulo

namespace tribulo {
namespace {

// A question of nature: its right angle and equal sides are its answer, so
// the figure keeps their marks until "Bravo !", drawn the same way up before
// and after; then the square and the ticks appear, and the description says them.
TEST(LayOutFigure, aQuestionOfNatureShowsItsMarksOnlyOnceSolved) {
    struct Case {
        const char* name;
        int a, b;
        bool square;
        std::size_t ticks;
        std::vector<std::string> said;  // in the description once solved
    };
    // a and b are measure1 and measure2, and the third is 180 minus both. So 35 and 55 put the
    // right angle at T, 70 and 40 make S the apex, and 45 and 90 make S both.
    const Case cases[] = {
        {"right and isosceles at S", 45, 90, true, 2, {"triangle rectangle en S", "triangle isocèle en S"}},
        {"right at T", 35, 55, true, 0, {"triangle rectangle en T"}},
        {"isosceles at S", 70, 40, false, 2, {"triangle isocèle en S"}},
        {"equilateral", 60, 60, false, 3, {"triangle équilatéral"}},
        {"scalene", 30, 50, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Exercise e = testing::DrawnExercise("RST", Kind::Nature, c.a, c.b);
        // The same exercise's facts are taken unsolved and solved, and both are laid out at the
        // same side.
        const Figure before = LayOutFigure(FactsOf(e, false), kFigureMinSide, kMetrics, false);
        const Figure after = LayOutFigure(FactsOf(e, true), kFigureMinSide, kMetrics, true);
        // The same triangle the same way up: the marks only move it a little.
        for (int v = 0; v < 3; ++v) {
            EXPECT_NEAR(before.vertices[v].x, after.vertices[v].x, 6) << v;
            EXPECT_NEAR(before.vertices[v].y, after.vertices[v].y, 6) << v;
        }
        EXPECT_TRUE(before.ticks.empty());
        EXPECT_TRUE(std::none_of(before.marks.begin(), before.marks.end(), [](const AngleMark& m) { return m.square; }));
        EXPECT_EQ(std::any_of(after.marks.begin(), after.marks.end(), [](const AngleMark& m) { return m.square; }),
                  c.square);
        EXPECT_EQ(after.ticks.size(), c.ticks);
        const std::string unsolved = FigureDescription(FactsOf(e, false), false);
        const std::string solved = FigureDescription(FactsOf(e, true), true);
        // Before solving, the description must name no nature, since the nature is the answer.
        EXPECT_EQ(unsolved.find("rectangle"), std::string::npos) << unsolved;
        EXPECT_EQ(unsolved.find("isocèle"), std::string::npos) << unsolved;
        EXPECT_EQ(unsolved.find("équilatéral"), std::string::npos) << unsolved;
        for (const std::string& s : c.said) EXPECT_NE(solved.find(s), std::string::npos) << solved;
    }
}

}  // namespace
}  // namespace tribulo
