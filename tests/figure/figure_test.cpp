// The figure's facts, the angles it draws, and its texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "figure/figure.h"
#include "support/scripted_random.h"

namespace tribulo {
namespace {

using testing::ScriptedRandom;
using testing::ScriptExercise;

// The exercise the generator draws for these letters and draws.
Exercise Drawn(const char letters[4], int kind, int drawn, int drawn2 = 0) {
    ScriptedRandom random;
    ScriptExercise(random, letters, kind, drawn, drawn2);
    Exercise e;
    DrawLetters(e, random);
    DrawMeasures(e, random);
    EXPECT_EQ(random.Remaining(), 0u);
    return e;
}

// Triangle RST as each kind of statement gives it.
TriangleFacts Facts(int kind, int drawn, int drawn2 = 0) {
    return FactsOf(Drawn("RST", kind, drawn, drawn2));
}

TEST(FactsOf, readsWhatEachKindOfStatementSays) {
    struct Case {
        const char* name;
        int kind, drawn, drawn2;
        std::array<int, 3> measures;
        std::array<bool, 3> given;
        std::optional<int> rightAngle, apex;
    };
    const Case cases[] = {
        {"any triangle: two angles given", 1, 62, 48, {62, 48, 70}, {true, true, false}, {}, {}},
        {"right at vertex2", 2, 30, 0, {30, 90, 60}, {true, false, false}, 1, {}},
        {"isosceles at vertex3", 3, 50, 0, {50, 50, 80}, {true, false, false}, {}, 2},
        {"isosceles at vertex1", 4, 70, 0, {40, 70, 70}, {true, false, false}, {}, 0},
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
        const Exercise e = Drawn(letters, 1, 62, 48);
        const TriangleFacts f = FactsOf(e);
        EXPECT_EQ(AngleName(f, 0), e.angleName1);
        EXPECT_EQ(AngleName(f, 1), e.angleName2);
        EXPECT_EQ(AngleName(f, 2), e.angleName3);
    }
}

TEST(AngleNamedBy, findsTheAngleReadEitherWayAndNothingElse) {
    const TriangleFacts f = Facts(1, 62, 48);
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
    const Case cases[] = {
        {"any triangle", Facts(1, 62, 48), "angle SRT : 62°, angle RST : 48°, angle STR : ?",
         "angle SRT : 62°, angle RST : 48°, angle STR : 70°"},
        {"right triangle", Facts(2, 30), "angle SRT : 30°, angle STR : ?, triangle rectangle en S",
         "angle SRT : 30°, angle STR : 60°, triangle rectangle en S"},
        {"isosceles at vertex3", Facts(3, 50),
         "angle SRT : 50°, angle STR : ?, triangle isocèle en T",
         "angle SRT : 50°, angle STR : 80°, triangle isocèle en T"},
        {"isosceles at vertex1", Facts(4, 70),
         "angle SRT : 40°, angle STR : ?, triangle isocèle en R",
         "angle SRT : 40°, angle STR : 70°, triangle isocèle en R"},
        {"freehand", Facts(1, 5, 60),
         "angle SRT : 5°, angle RST : 60°, angle STR : ?, figure à main levée",
         "angle SRT : 5°, angle RST : 60°, angle STR : 115°, figure à main levée"},
        {"freehand right triangle", Facts(2, 80),
         "angle SRT : 80°, angle STR : ?, triangle rectangle en S, figure à main levée",
         "angle SRT : 80°, angle STR : 10°, triangle rectangle en S, figure à main levée"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FigureName(c.facts), "Figure : triangle RST");
        EXPECT_EQ(FigureDescription(c.facts, false), c.unsolved);
        EXPECT_EQ(FigureDescription(c.facts, true), c.solved);
    }
    EXPECT_EQ(FigureName(FactsOf(Drawn("AZM", 1, 62, 48))), "Figure : triangle AZM");
}

TEST(AnglesToDraw, keepTheMeasuresWhenEachIsAtLeast12) {
    for (const TriangleFacts& f : {Facts(1, 12, 12), Facts(1, 12, 150), Facts(1, 62, 48),
                                   Facts(2, 12), Facts(2, 78), Facts(3, 12), Facts(4, 12)}) {
        const DrawnAngles drawn = AnglesToDraw(f);
        EXPECT_FALSE(drawn.freehand);
        for (int v = 0; v < 3; ++v) EXPECT_EQ(drawn.degrees[v], f.measures[v]);
    }
}

TEST(AnglesToDraw, freehandKeepsOrderTiesAndTheKindOfEachAngle) {
    struct Case {
        const char* name;
        TriangleFacts facts;
    };
    const Case cases[] = {
        {"two narrow angles, one wide", Facts(1, 1, 1)},
        {"narrow, narrow, wide", Facts(1, 1, 9)},
        {"narrow beside an obtuse one", Facts(1, 1, 150)},
        {"narrow beside a right one", Facts(1, 5, 90)},
        {"narrow, two acute alike", Facts(1, 2, 89)},
        {"narrow, two acute", Facts(1, 11, 80)},
        {"right triangle, narrow given", Facts(2, 1)},
        {"right triangle, narrow asked", Facts(2, 80)},
        {"isosceles, narrow base", Facts(3, 1)},
        {"isosceles at vertex1, narrow base", Facts(4, 11)},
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

}  // namespace
}  // namespace tribulo
