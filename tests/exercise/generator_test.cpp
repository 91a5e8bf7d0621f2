/*
 * Checks the exercise generator. DrawLetters picks three distinct vertex letters and builds the
 * triangle and angle names, DrawMeasures picks a kind and its measures, and ShowStatement,
 * StatementOf and SpokenStatement turn an exercise into screen and spoken text. A scripted source
 * feeds exact draws and records the bound asked for each one, so a test can trace every draw. A
 * seeded clock source runs thousands of real draws to check ranges and frequencies. The nature
 * tests cover how the nature kind picks a nature, a vertex and a measure, and how NatureOf reads
 * them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "exercise/clock_random.h"
#include "exercise/exercise.h"
#include "exercise/facts.h"
#include "exercise/series.h"
#include "support/environment.h"
#include "support/memory_screen.h"
#include "support/scripted_random.h"
#include "reasoning/jouer.h"
#include "screen/control_tables.h"

namespace tribulo {
namespace {

using C = Control;
using testing::MemoryScreen;
using testing::ScriptedRandom;
using testing::ScriptExercise;

// Letters as the random source gives them: A is 0.
int L(char letter) { return letter - 'A'; }

using testing::DrawnExercise;

// A triple with any repeated letter is refused as a whole: three new letters are drawn, not only
// the duplicate.
TEST(DrawLetters, aRepeatedLetterRedrawsAllThree) {
    struct Case {
        const char* name;
        std::vector<int> refused;
    };
    // Every way three letters can repeat is tried: each pair of positions, then all three alike.
    const Case cases[] = {
        {"first two alike", {L('A'), L('A'), L('B')}},
        {"first and last alike", {L('A'), L('B'), L('A')}},
        {"last two alike", {L('B'), L('A'), L('A')}},
        {"all three alike", {L('Z'), L('Z'), L('Z')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refused twice, then R, S, T: none of the refused letters is kept.
        ScriptedRandom random;
        // The refused triple is scripted twice, then R, S, T follow: nine draws in all, each with
        // bound 26, and the checks below require every one of them to be used.
        for (int i = 0; i < 2; ++i) {
            for (int draw : c.refused) random.Then({draw});
        }
        random.Then({L('R'), L('S'), L('T')});
        Exercise e;
        DrawLetters(e, random);
        EXPECT_EQ(e.triangleName, "RST");
        // angleName1 is vertex2, vertex1, vertex3 (S, R, T); angleName2 is the triangle name;
        // angleName3 is vertex2, vertex3, vertex1.
        EXPECT_EQ(e.angleName1, "SRT");
        EXPECT_EQ(e.angleName2, "RST");
        EXPECT_EQ(e.angleName3, "STR");
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_EQ(random.bounds, std::vector<int>(9, 26));
    }
}

TEST(DrawLetters, coversTheAlphabetFromAToZ) {
    // Draws 0, 25 and 12 are both ends of the alphabet and a middle letter, giving A, Z and M.
    ScriptedRandom random{0, 25, 12};
    Exercise e;
    DrawLetters(e, random);
    EXPECT_EQ(e.vertex1, 'A');
    EXPECT_EQ(e.vertex2, 'Z');
    EXPECT_EQ(e.vertex3, 'M');
    EXPECT_EQ(e.triangleName, "AZM");
    EXPECT_EQ(e.angleName1, "ZAM");
    EXPECT_EQ(e.angleName3, "ZMA");
}

// DrawMeasure(random, n) asks for a draw below n and adds one, so it spans 1 to n: 0 gives 1, 79
// gives 80, and 149 with bound 150 gives 150.
TEST(DrawMeasure, addsOneToADrawBelowItsBound) {
    ScriptedRandom random{0, 79, 149};
    EXPECT_EQ(DrawMeasure(random, 80), 1);
    EXPECT_EQ(DrawMeasure(random, 80), 80);
    EXPECT_EQ(DrawMeasure(random, 150), 150);
    EXPECT_EQ(random.bounds, (std::vector<int>{80, 80, 150}));
}

TEST(DrawMeasures, kindOneRedrawsOnlyTheSecondMeasureUntilTheSumIsBelow160) {
    // measure1 150, then measure2 11, 10 (sums 161, 160: refused) and 9.
    ScriptedRandom random{0, 149, 10, 9, 8};
    Exercise e;
    DrawMeasures(e, random);
    EXPECT_EQ(e.kind, Kind::TwoAnglesGiven);
    EXPECT_EQ(e.measure1, 150);
    EXPECT_EQ(e.measure2, 9);
    EXPECT_EQ(e.measure3, 21);
    // One draw with bound 4 picks the kind, then four with bound 150 give measure1 and the three
    // tries at measure2; measure1 is never drawn again.
    EXPECT_EQ(random.bounds, (std::vector<int>{4, 150, 150, 150, 150}));
}

// One scripted exercise of the four default kinds, with the measures and two of the texts it must
// produce.
struct MeasureCase {
    const char* name;
    std::vector<int> draws;  // the kind, then the measures, as the source gives them
    Kind kind;
    int measure1, measure2, measure3;
    const char* text1;
    const char* degree3;
};

TEST(DrawMeasures, derivesTheOtherMeasuresOfEachKind) {
    // Kind 2 fixes measure2 at 90. Kind 3 draws the base angle twice over and leaves 180 − 2 ×
    // base. Kind 4 draws the base too but puts the apex first, so draw 0 gives 178, 1, 1.
    const MeasureCase cases[] = {
        {"kind 1, smallest", {0, 0, 0}, Kind::TwoAnglesGiven, 1, 1, 178, "1", "178°"},
        {"kind 1, right angle stays kind 1", {0, 89, 29}, Kind::TwoAnglesGiven, 90, 30, 60, "90", "60°"},
        {"kind 1, two equal", {0, 49, 49}, Kind::TwoAnglesGiven, 50, 50, 80, "50", "80°"},
        {"kind 1, 150 with 9", {0, 149, 8}, Kind::TwoAnglesGiven, 150, 9, 21, "150", "21°"},
        {"kind 2, smallest", {1, 0}, Kind::RightOneAcuteGiven, 1, 90, 89, "1", "89°"},
        {"kind 2, largest", {1, 79}, Kind::RightOneAcuteGiven, 80, 90, 10, "80", "10°"},
        {"kind 3, smallest base", {2, 0}, Kind::IsoscelesBaseGiven, 1, 1, 178, "1", "178°"},
        {"kind 3, equilateral", {2, 59}, Kind::IsoscelesBaseGiven, 60, 60, 60, "60", "60°"},
        {"kind 3, largest base", {2, 79}, Kind::IsoscelesBaseGiven, 80, 80, 20, "80", "20°"},
        {"kind 4, smallest base", {3, 0}, Kind::IsoscelesApexGiven, 178, 1, 1, "178", "1°"},
        {"kind 4, largest base", {3, 79}, Kind::IsoscelesApexGiven, 20, 80, 80, "20", "80°"},
    };
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        for (int d : c.draws) random.Then({d});
        Exercise e;
        DrawMeasures(e, random);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.measure1, c.measure1);
        EXPECT_EQ(e.measure2, c.measure2);
        EXPECT_EQ(e.measure3, c.measure3);
        EXPECT_EQ(e.measureText1, c.text1);
        EXPECT_EQ(e.degreeText3, c.degree3);
        // Every scripted draw must be used, and none may fall outside its bound.
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_FALSE(random.outOfRange);
    }
}

// True only for a plain decimal of one to three digits, with no leading zero, that reads back as
// value: "178" passes for 178, while "021", "" or "1 " fail.
bool IsDecimal(const std::string& text, int value) {
    return !text.empty() && text.size() <= 3 && text[0] != '0' &&
           text.find_first_not_of("0123456789") == std::string::npos && std::stoi(text) == value;
}

TEST(DrawMeasures, keepsEveryKindInItsRangesOverManyRealDraws) {
    // A new seed each run, printed so that a failing run can be played again.
    const auto seed = static_cast<ClockRandom::Seed>(
        testing::EnvOr("TRIBULO_GENERATOR_SEED", static_cast<long>(ClockRandom::ClockSeed())));
    // TRIBULO_GENERATOR_SEED, when set, replaces the clock seed. The seed is printed, recorded as
    // a test property and added to every failure trace.
    std::printf("seed %lu (replay: TRIBULO_GENERATOR_SEED=%lu generator_test)\n",
                static_cast<unsigned long>(seed), static_cast<unsigned long>(seed));
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE(::testing::Message() << "TRIBULO_GENERATOR_SEED=" << seed);
    ClockRandom random;
    random.SeedWith(seed);
    std::array<int, 5> seen{};
    // Each of the 20000 exercises is drawn the way the program draws one: letters first, then
    // measures, from the same source.
    for (int i = 0; i < 20000; ++i) {
        Exercise e;
        DrawLetters(e, random);
        DrawMeasures(e, random);
        SCOPED_TRACE(::testing::Message() << NameOf(e.kind) << ": " << e.measure1 << ", "
                                          << e.measure2 << ", " << e.measure3);
        // seen is indexed by the kind's enum value, so the kind must be one of the four before it
        // is counted.
        ASSERT_TRUE(e.kind >= Kind::TwoAnglesGiven && e.kind <= Kind::IsoscelesApexGiven);
        ++seen[static_cast<std::size_t>(e.kind)];

        ASSERT_EQ(e.measure1 + e.measure2 + e.measure3, 180);
        ASSERT_TRUE(e.measure1 >= 1 && e.measure2 >= 1 && e.measure3 >= 1);
        // Each kind keeps its own bounds. For two given angles, a sum of at most 159 leaves the
        // third at least 21. For a right triangle, an acute angle of at most 80 leaves the third
        // at least 10.
        switch (e.kind) {
            case Kind::TwoAnglesGiven:
                ASSERT_TRUE(e.measure1 <= 150 && e.measure2 <= 150);
                ASSERT_LE(e.measure1 + e.measure2, 159);
                ASSERT_GE(e.measure3, 21);
                break;
            case Kind::RightOneAcuteGiven:
                ASSERT_LE(e.measure1, 80);
                ASSERT_EQ(e.measure2, 90);
                ASSERT_GE(e.measure3, 10);
                break;
            case Kind::IsoscelesBaseGiven:
                ASSERT_LE(e.measure1, 80);
                ASSERT_EQ(e.measure2, e.measure1);
                break;
            case Kind::IsoscelesApexGiven:
                ASSERT_LE(e.measure3, 80);
                ASSERT_EQ(e.measure2, e.measure3);
                break;
            // DrawMeasures without a kind set must never yield these three.
            case Kind::Equilateral:
            case Kind::Nature:
            case Kind::None:
                FAIL() << "not one of the four kinds";
        }
        // Each text must be the plain decimal of its measure, and each degree text the same text
        // followed by a degree sign.
        ASSERT_TRUE(IsDecimal(e.measureText1, e.measure1));
        ASSERT_TRUE(IsDecimal(e.measureText2, e.measure2));
        ASSERT_TRUE(IsDecimal(e.measureText3, e.measure3));
        ASSERT_EQ(e.degreeText1, e.measureText1 + "°");
        ASSERT_EQ(e.degreeText2, e.measureText2 + "°");
        ASSERT_EQ(e.degreeText3, e.measureText3 + "°");

        ASSERT_TRUE(e.vertex1 >= 'A' && e.vertex1 <= 'Z');
        ASSERT_TRUE(e.vertex2 >= 'A' && e.vertex2 <= 'Z');
        ASSERT_TRUE(e.vertex3 >= 'A' && e.vertex3 <= 'Z');
        // The vertices must be distinct capital letters, and the names must be built from them in
        // the orders the scripted tests fix.
        ASSERT_TRUE(e.vertex1 != e.vertex2 && e.vertex1 != e.vertex3 && e.vertex2 != e.vertex3);
        ASSERT_EQ(e.triangleName, (std::string{e.vertex1, e.vertex2, e.vertex3}));
        ASSERT_EQ(e.angleName1, (std::string{e.vertex2, e.vertex1, e.vertex3}));
        ASSERT_EQ(e.angleName2, e.triangleName);
        ASSERT_EQ(e.angleName3, (std::string{e.vertex2, e.vertex3, e.vertex1}));
    }
    // With the kind drawn below 4, each kind is expected about 5000 times in 20000; a count of
    // 4000 or fewer fails.
    for (Kind kind : kKinds) {
        EXPECT_GT(seen[static_cast<std::size_t>(kind)], 4000) << NameOf(kind);
    }
}

// One worked statement: the letters and draws to script, the four statement lines expected, and
// the hats expected to be shown.
struct Example {
    const char* letters;
    Kind kind;
    int drawn, drawn2;
    const char* consigne1;
    const char* consigne2;  // nullptr: hidden, its text left as it was
    const char* consigne3;
    const char* consigne4;
    std::set<C> hats;
};

TEST(ShowStatement, writesTheFourWorkedExamplesTextForText) {
    // In kind 1 the second line reads "50°" and the third "70 °". In kind 4 the draw 30 is the
    // base angle, so the stated apex is 180 − 60 = 120.
    const Example examples[] = {
        {"RST", Kind::TwoAnglesGiven, 50, 70, "RST est tel que :", "SRT = 50°", "RST = 70 °", "Calculez STR.",
         {C::chap1, C::chap2, C::chap3}},
        {"KLM", Kind::RightOneAcuteGiven, 35, 0, "KLM est rectangle en L tel que :", nullptr, "LKM = 35 °",
         "Calculez LMK.", {C::chap2, C::chap3}},
        {"DEF", Kind::IsoscelesBaseGiven, 40, 0, "DEF est isocèle en F tel que :", nullptr, "EDF = 40 °", "Calculez EFD.",
         {C::chap2, C::chap3}},
        {"UVW", Kind::IsoscelesApexGiven, 30, 0, "UVW est isocèle en U tel que ", nullptr, "VUW = 120 °", "Calculez VWU.",
         {C::chap2, C::chap3}},
    };
    // The control tables are bound once and shared by every example.
    const ControlTables tables = BindControlTables();
    for (const Example& x : examples) {
        SCOPED_TRACE(x.letters);
        const Exercise e = DrawnExercise(x.letters, x.kind, x.drawn, x.drawn2);
        MemoryScreen screen;
        // A text set beforehand shows that a hidden line keeps whatever it held: hiding consigne2
        // does not clear it.
        screen.SetText(C::consigne2, "earlier");
        ShowStatement(screen, tables, StatementOf(e));

        EXPECT_EQ(screen.Text(C::consigne1), x.consigne1);
        if (x.consigne2) {
            EXPECT_TRUE(screen.IsShown(C::consigne2));
            EXPECT_EQ(screen.Text(C::consigne2), x.consigne2);
        } else {
            EXPECT_FALSE(screen.IsShown(C::consigne2));
            EXPECT_EQ(screen.Text(C::consigne2), "earlier");
        }
        EXPECT_EQ(screen.Text(C::consigne3), x.consigne3);
        EXPECT_EQ(screen.Text(C::consigne4), x.consigne4);
        // All three hats are checked, so a hat shown but not expected fails, just as a missing one
        // does.
        for (C hat : {C::chap1, C::chap2, C::chap3}) {
            EXPECT_EQ(screen.IsShown(hat), x.hats.count(hat) == 1) << IndexOf(hat);
        }
        // Showing a statement must queue no message on the screen.
        EXPECT_TRUE(screen.messages.empty());
    }
}

TEST(ShowStatement, neverHidesAHat) {
    // The reset hides the statement hats; the statement only shows them.
    MemoryScreen screen;
    // chap1 is shown beforehand, although the right-triangle statement shows only chap2 and chap3;
    // it must stay shown.
    screen.SetShown(C::chap1, true);
    ShowStatement(screen, BindControlTables(), StatementOf(DrawnExercise("KLM", Kind::RightOneAcuteGiven, 35)));
    EXPECT_TRUE(screen.IsShown(C::chap1));
}

TEST(StatementOf, statesNothingBeforeTheFirstExercise) {
    // No kind yet is no triangle: not the isosceles statement of the last kind.
    Exercise none;
    none.triangleName = "RST";
    none.vertex1 = 'R';
    EXPECT_EQ(StatementOf(none), Statement{});
}

TEST(SpokenStatement, saysEachKindAsOneSentenceWithTheWordAngle) {
    // The written lines differ by kind: a hidden first given line, a second
    // given line spaced "40 °", an opening without its colon. Aloud, every
    // kind reads alike.
    struct Case {
        const char* letters;
        Kind kind;
        int drawn, drawn2;
        const char* spoken;
    };
    // Aloud, the first given angle is always said, degrees carry no space before the sign, and the
    // asked angle follows "l'angle".
    const Case cases[] = {
        {"RST", Kind::TwoAnglesGiven, 62, 48,
         "RST est tel que : angle SRT = 62°, angle RST = 48°. Calculez l'angle STR."},
        {"KLM", Kind::RightOneAcuteGiven, 35, 0,
         "KLM est rectangle en L tel que : angle LKM = 35°. Calculez l'angle LMK."},
        {"DEF", Kind::IsoscelesBaseGiven, 40, 0,
         "DEF est isocèle en F tel que : angle EDF = 40°. Calculez l'angle EFD."},
        {"UVW", Kind::IsoscelesApexGiven, 30, 0,
         "UVW est isocèle en U tel que : angle VUW = 120°. Calculez l'angle VWU."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpokenStatement(DrawnExercise(c.letters, c.kind, c.drawn, c.drawn2)), c.spoken)
            << c.letters;
    }
}

TEST(SpokenStatement, saysNothingBeforeTheFirstExercise) {
    Exercise none;
    none.triangleName = "RST";
    // Without a kind the spoken statement is empty, even though the triangle has a name.
    EXPECT_EQ(SpokenStatement(none), "");
}

TEST(ShowStatement, statesTheSmallestBaseAngleOfKind3) {
    // Base 1 is the smallest draw for kind 3; the third angle is 180 − 2 = 178, and the line must
    // still read "1 °".
    const Exercise e = DrawnExercise("DEF", Kind::IsoscelesBaseGiven, 1);
    MemoryScreen screen;
    ShowStatement(screen, BindControlTables(), StatementOf(e));
    EXPECT_EQ(screen.Text(C::consigne3), "EDF = 1 °");
    EXPECT_EQ(e.measure3, 178);
}

// The two kinds a teacher chooses, on screen and aloud.
TEST(StatementOf, statesTheTeachersKinds) {
    struct Case {
        const char* letters;
        Kind kind;
        int drawn, drawn2;
        const char* consigne1;
        const char* consigne2;  // nullptr: hidden
        const char* consigne3;
        const char* consigne4;
        std::set<C> hats;
        const char* spoken;
    };
    // The equilateral kind gives no measure: consigne3 is empty and only chap3 is shown. The
    // nature question states two measures and asks for no angle.
    const Case cases[] = {
        {"CBA", Kind::Equilateral, 0, 0, "CBA est équilatéral.", nullptr, "", "Calculez BAC.", {C::chap3},
         "CBA est équilatéral. Calculez l'angle BAC."},
        {"ABC", Kind::Nature, 35, 55, "ABC est tel que :", "BAC = 35°", "ABC = 55 °",
         "Quelle est la nature du triangle ABC ?", {C::chap1, C::chap2},
         "ABC est tel que : angle BAC = 35°, angle ABC = 55°. Quelle est la nature du triangle ABC ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letters);
        const Exercise e = DrawnExercise(c.letters, c.kind, c.drawn, c.drawn2);
        MemoryScreen screen;
        ShowStatement(screen, BindControlTables(), StatementOf(e));
        EXPECT_EQ(screen.Text(C::consigne1), c.consigne1);
        EXPECT_EQ(screen.IsShown(C::consigne2), c.consigne2 != nullptr);
        if (c.consigne2) {
            EXPECT_EQ(screen.Text(C::consigne2), c.consigne2);
        }
        EXPECT_EQ(screen.Text(C::consigne3), c.consigne3);
        EXPECT_EQ(screen.Text(C::consigne4), c.consigne4);
        for (C hat : {C::chap1, C::chap2, C::chap3}) {
            EXPECT_EQ(screen.IsShown(hat), c.hats.count(hat) == 1) << IndexOf(hat);
        }
        EXPECT_EQ(SpokenStatement(e), c.spoken);
    }
}

TEST(DrawMeasures, theEquilateralKindDrawsNothingBeyondItsKind) {
    ScriptedRandom random;
    // With KindSet::Every() the kind is drawn below 6, and draw 4 is the equilateral kind. It
    // needs no further draw, since all three angles are 60.
    random.Then({4});
    Exercise e;
    DrawMeasures(e, random, KindSet::Every());
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(random.bounds, (std::vector<int>{6}));
    EXPECT_EQ(std::vector<int>({e.measure1, e.measure2, e.measure3}), std::vector<int>({60, 60, 60}));
    EXPECT_EQ(e.degreeText3, "60°");
}

// Each nature by its scripted draws: the nature (out of 20), the vertex
// that makes it, the measure; 45 and 60 are stepped over where they would
// make the triangle of another nature.
TEST(DrawMeasures, eachNatureComesFromItsDraws) {
    struct Case {
        const char* name;
        std::vector<int> draws;
        std::array<int, 3> measures;
        Nature nature;
    };
    // Nature draws 0 and 4 give right triangles, 5, 6 and 9 isosceles ones, 11 right isosceles, 12
    // equilateral and 13 scalene. The next draw picks the vertex: 0 is vertex1, 1 vertex2, 2
    // vertex3. The measure draw 0 gives 10, 35 gives 46 rather than 45, 69 gives 80, and 49 passes
    // over both 45 and 60 to reach 61.
    const Case cases[] = {
        {"right at vertex1, smallest acute", {0, 0, 0}, {90, 10, 80}, Nature::Right},
        {"right at vertex3, acute steps over 45", {4, 2, 35}, {46, 44, 90}, Nature::Right},
        {"right at vertex2, largest acute", {4, 1, 69}, {80, 90, 10}, Nature::Right},
        {"isosceles apex vertex1, smallest base", {5, 0, 0}, {160, 10, 10}, Nature::Isosceles},
        {"isosceles base steps over 45", {9, 2, 35}, {46, 46, 88}, Nature::Isosceles},
        {"isosceles base steps over 60", {9, 1, 49}, {61, 58, 61}, Nature::Isosceles},
        {"isosceles, largest base", {6, 0, 73}, {10, 85, 85}, Nature::Isosceles},
        {"right and isosceles", {11, 1}, {45, 90, 45}, Nature::RightIsosceles},
        {"equilateral", {12}, {60, 60, 60}, Nature::Equilateral},
        {"scalene", {13, 25, 35}, {35, 45, 100}, Nature::Scalene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        // Draw 5 selects the nature kind; the case's own draws follow it.
        random.Then({5});
        for (int d : c.draws) random.Then({d});
        Exercise e;
        DrawMeasures(e, random, KindSet::Every());
        EXPECT_EQ(random.Remaining(), 0u);
        EXPECT_FALSE(random.outOfRange);
        EXPECT_EQ((std::array<int, 3>{e.measure1, e.measure2, e.measure3}), c.measures);
        EXPECT_EQ(NatureOf(e), c.nature);
    }
}

TEST(DrawMeasures, aScaleneDrawThatIsNotScaleneIsDrawnAgain) {
    // 35 and 55 leave a right angle, 50 and 50 two equal ones, 150 and 25 a
    // third of 5: each pair is drawn again, then 35 and 65 stand.
    ScriptedRandom random;
    // After 5 (the nature kind) and 19 (scalene), each pair is raised by 10: 35 and 55 leave 90,
    // 50 and 50 are equal, 150 and 25 leave 5, and 35 and 65 leave 80, which stands.
    random.Then({5, 19, 25, 45, 40, 40, 140, 15, 25, 55});
    Exercise e;
    DrawMeasures(e, random, KindSet::Every());
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ((std::array<int, 3>{e.measure1, e.measure2, e.measure3}), (std::array<int, 3>{35, 65, 80}));
}

TEST(DrawMeasures, theNatureDrawGivesEachNatureOftenAndNoSmallAngle) {
    ClockRandom random;
    // A fixed seed keeps these counts the same on every run, unlike the clock-seeded test above.
    random.SeedWith(2026);
    std::array<int, 5> seen{};
    for (int i = 0; i < 20000; ++i) {
        Exercise e;
        // DrawMeasuresOfKind forces the nature kind, so every one of the 20000 exercises is a
        // nature question.
        DrawMeasuresOfKind(e, random, Kind::Nature);
        ASSERT_EQ(e.measure1 + e.measure2 + e.measure3, 180);
        ASSERT_GE(std::min({e.measure1, e.measure2, e.measure3}), kNatureSmallest);
        // Counts are indexed by Nature's enum value: right, isosceles, both, equilateral, then
        // scalene, which takes the remaining seven twentieths, about 7000.
        ++seen[static_cast<std::size_t>(NatureOf(e))];
    }
    // A quarter right, a quarter isosceles, a tenth both, a twentieth equilateral.
    EXPECT_NEAR(seen[0], 5000, 400);
    EXPECT_NEAR(seen[1], 5000, 400);
    EXPECT_NEAR(seen[2], 2000, 300);
    EXPECT_NEAR(seen[3], 1000, 200);
    EXPECT_NEAR(seen[4], 7000, 400);
}

// Every triangle the nature kind can draw is one its script draws back.
TEST(DrawableExercises, everyNatureExerciseIsDrawnByItsScript) {
    // Each (measure1, measure2) pair the nature kind can draw must, once scripted back, reproduce
    // the same two measures and leave a third no smaller than kNatureSmallest.
    const std::vector<Drawn> all = DrawableExercises(Kind::Nature);
    for (const auto [m1, m2] : all) {
        const Exercise e = DrawnExercise("ABC", Kind::Nature, m1, m2);
        ASSERT_EQ(e.measure1, m1);
        ASSERT_EQ(e.measure2, m2);
        ASSERT_GE(e.measure3, kNatureSmallest);
    }
    EXPECT_EQ(all.size(), 11476u);  // 151 + 150 + ... + 1 pairs: every angle from 10
}

TEST(NatureOf, namesTheNatureAndItsVertex) {
    struct Case {
        std::array<int, 3> measures;
        Nature nature;
        std::optional<Vertex> vertex;
        std::vector<Vertex> equal;
    };
    // The vertex is the index of the right angle or the apex, and is empty for equilateral and
    // scalene triangles. EqualAngleVertices lists the vertices of equal angles in order, all three
    // for an equilateral one. At 45, 90, 45, vertex 1 is both the right angle and the apex.
    const Case cases[] = {
        {{35, 55, 90}, Nature::Right, 2, {}},
        {{90, 35, 55}, Nature::Right, 0, {}},
        {{70, 40, 70}, Nature::Isosceles, 1, {0, 2}},
        {{45, 90, 45}, Nature::RightIsosceles, 1, {0, 2}},
        {{60, 60, 60}, Nature::Equilateral, std::nullopt, {0, 1, 2}},
        {{30, 50, 100}, Nature::Scalene, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        Exercise e;
        e.measure1 = c.measures[0];
        e.measure2 = c.measures[1];
        e.measure3 = c.measures[2];
        EXPECT_EQ(NatureOf(e), c.nature) << c.measures[0];
        EXPECT_EQ(NatureVertex(e), c.vertex) << c.measures[0];
        EXPECT_EQ(EqualAngleVertices(e), c.equal) << c.measures[0];
    }
}

}  // namespace
}  // namespace tribulo
