#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "checking/angle_names.h"
#include "exercise/exercise.h"
#include "support/printers.h"

namespace tribulo {
namespace {

// Triangle RST: the angle at R is SRT, at S RST, at T (the one asked for) STR.
Exercise TriangleRST(Kind kind = Kind::TwoAnglesGiven) {
    Exercise e;
    e.triangleName = "RST";
    e.vertex1 = 'R';
    e.vertex2 = 'S';
    e.vertex3 = 'T';
    e.angleName1 = "SRT";
    e.angleName2 = "RST";
    e.angleName3 = "STR";
    e.kind = kind;
    return e;
}

std::string Reversed(std::string s) {
    std::reverse(s.begin(), s.end());
    return s;
}

template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

// A failing row is reported by its name.
template <class Row>
void PrintRow(const Row& row, std::ostream* os) {
    *os << row.name;
}

// ---------------------------------------------------------------- SameAngle

struct SameAngleRow {
    const char* name;
    std::string entry;
    std::string target;
    bool expected;
};
void PrintTo(const SameAngleRow& row, std::ostream* os) { PrintRow(row, os); }

class SameAngleTest : public ::testing::TestWithParam<SameAngleRow> {};

TEST_P(SameAngleTest, answers) {
    const SameAngleRow& row = GetParam();
    EXPECT_EQ(SameAngle(row.entry, row.target), row.expected)
        << "entry \"" << row.entry << "\", target \"" << row.target << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    AngleNames, SameAngleTest,
    ::testing::Values(
        SameAngleRow{"theNameItself", "SRT", "SRT", true},
        SameAngleRow{"theNameReadBackwards", "TRS", "SRT", true},
        SameAngleRow{"vertexFirstIsAnotherAngle", "RST", "SRT", false},
        SameAngleRow{"vertexLastIsAnotherAngle", "STR", "SRT", false},
        SameAngleRow{"otherArrangementRTS", "RTS", "SRT", false},
        SameAngleRow{"otherArrangementTSR", "TSR", "SRT", false},
        SameAngleRow{"lowerCase", "srt", "SRT", false},
        SameAngleRow{"lowerCaseBackwards", "trs", "SRT", false},
        SameAngleRow{"oneLowerCaseLetter", "SRt", "SRT", false},
        SameAngleRow{"trailingSpace", "SRT ", "SRT", false},
        SameAngleRow{"leadingSpace", " SRT", "SRT", false},
        SameAngleRow{"innerSpace", "S RT", "SRT", false},
        SameAngleRow{"backwardsWithTrailingSpace", "TRS ", "SRT", false},
        SameAngleRow{"twoLettersOfTheName", "SR", "SRT", false},
        SameAngleRow{"theNameAndOneMore", "SRTS", "SRT", false},
        SameAngleRow{"emptyEntry", "", "SRT", false},
        SameAngleRow{"hatCharacterBeforeTheName", "^SRT", "SRT", false},
        // Only a name of three capital letters has a backwards reading.
        SameAngleRow{"lowerCaseTargetHasNoBackwardsReading", "trs", "srt", false},
        SameAngleRow{"fourLetterTargetIsNoName", "TRS", "SRTX", false},
        SameAngleRow{"mixedTargetIsNoName", "1BA", "AB1", false},
        // Measures match only themselves.
        SameAngleRow{"oneDigitMeasure", "7", "7", true},
        SameAngleRow{"twoDigitMeasure", "45", "45", true},
        SameAngleRow{"twoDigitMeasureBackwards", "54", "45", false},
        SameAngleRow{"threeDigitMeasure", "123", "123", true},
        SameAngleRow{"threeDigitMeasureBackwards", "321", "123", false},
        SameAngleRow{"roundMeasureBackwards", "001", "100", false},
        SameAngleRow{"measureWithoutItsDegreeSign", "45", "45°", false},
        SameAngleRow{"degreeText", "45°", "45°", true},
        SameAngleRow{"oneDigitDegreeText", "7°", "7°", true},
        SameAngleRow{"threeDigitDegreeText", "123°", "123°", true},
        SameAngleRow{"degreeTextBackwards", "°54", "45°", false},
        SameAngleRow{"threeDigitsBackwardsAgainstDegreeText", "321", "123°", false},
        SameAngleRow{"degreeTextFullyBackwards", "°321", "123°", false},
        SameAngleRow{"spaceBeforeDegreeSign", "45 °", "45°", false},
        SameAngleRow{"ordinalIndicatorForDegreeSign", "45º", "45°", false},
        SameAngleRow{"measureWithSpace", "45 ", "45", false}),
    RowName<SameAngleRow>);

TEST(SameAngle, anEmptyEntryMatchesNoTargetTheProgramPasses) {
    const Exercise e = TriangleRST();
    for (const std::string& target :
         {e.angleName1, e.angleName2, e.angleName3, std::string("7"), std::string("45"),
          std::string("123"), std::string("7°"), std::string("45°"), std::string("123°")}) {
        EXPECT_FALSE(SameAngle("", target)) << target;
    }
}

TEST(SameAngle, everyNameOfTheAlphabetMatchesItsTwoReadingsOnly) {
    // A few names spread over the alphabet, each against all six arrangements.
    for (const std::string name : {"ABC", "XYZ", "ZAM", "QPK"}) {
        std::string letters = name;
        std::sort(letters.begin(), letters.end());
        do {
            const bool expected = letters == name || letters == Reversed(name);
            EXPECT_EQ(SameAngle(letters, name), expected) << letters << " against " << name;
        } while (std::next_permutation(letters.begin(), letters.end()));
    }
}

// ---------------------------------------------------------------- TextEquals

TEST(TextEquals, isExactEquality) {
    EXPECT_TRUE(TextEquals("180", "180"));
    EXPECT_TRUE(TextEquals("180°", "180°"));
    EXPECT_TRUE(TextEquals("90", "90"));
    EXPECT_FALSE(TextEquals("180°", "180"));
    EXPECT_FALSE(TextEquals("180", "180°"));
    EXPECT_FALSE(TextEquals("180 ", "180"));
    EXPECT_FALSE(TextEquals("180 °", "180°"));
    EXPECT_FALSE(TextEquals("081", "180"));
    EXPECT_FALSE(TextEquals("", "90"));
}

// ---------------------------------------------------------------- MatchTriple

struct TripleRow {
    const char* name;
    std::array<std::string, 3> entries;
    std::array<std::string, 3> targets;
    bool expected;
};
void PrintTo(const TripleRow& row, std::ostream* os) { PrintRow(row, os); }

class MatchTripleTest : public ::testing::TestWithParam<TripleRow> {};

TEST_P(MatchTripleTest, answers) {
    const TripleRow& r = GetParam();
    EXPECT_EQ(MatchTriple(r.entries[0], r.entries[1], r.entries[2], r.targets[0], r.targets[1],
                          r.targets[2]),
              r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AngleNames, MatchTripleTest,
    ::testing::Values(
        TripleRow{"workedExample", {"TSR", "STR", "TRS"}, {"SRT", "RST", "STR"}, true},
        TripleRow{"inOrder", {"SRT", "RST", "STR"}, {"SRT", "RST", "STR"}, true},
        TripleRow{"oneNameTwiceInItsTwoReadings", {"SRT", "RST", "TSR"}, {"SRT", "RST", "STR"}, false},
        TripleRow{"oneNameTwice", {"SRT", "SRT", "STR"}, {"SRT", "RST", "STR"}, false},
        TripleRow{"lowerCaseName", {"SRT", "rst", "STR"}, {"SRT", "RST", "STR"}, false},
        TripleRow{"nameWithSpace", {"SRT", "RST", "STR "}, {"SRT", "RST", "STR"}, false},
        TripleRow{"firstEntryEmpty", {"", "RST", "STR"}, {"SRT", "RST", "STR"}, false},
        TripleRow{"lastEntryEmpty", {"SRT", "RST", ""}, {"SRT", "RST", "STR"}, false},
        TripleRow{"allEmpty", {"", "", ""}, {"SRT", "RST", "STR"}, false},
        // Substitution rows: names and measures together.
        TripleRow{"measuresThenName", {"47", "68", "RTS"}, {"47", "68", "STR"}, true},
        TripleRow{"nameFirst", {"STR", "68", "47"}, {"47", "68", "STR"}, true},
        TripleRow{"degreeTexts", {"68°", "STR", "47°"}, {"47°", "68°", "STR"}, true},
        TripleRow{"degreeSignOnOneMeasureOnly", {"47°", "68", "STR"}, {"47°", "68°", "STR"}, false},
        TripleRow{"nameLeftForAMeasure", {"SRT", "68", "STR"}, {"47", "68", "STR"}, false},
        // Two equal targets need no special case.
        TripleRow{"twoEqualTargets", {"40", "STR", "40"}, {"40", "40", "STR"}, true},
        TripleRow{"twoEqualTargetsNameFirst", {"STR", "40", "40"}, {"40", "40", "STR"}, true},
        TripleRow{"twoEqualTargetsWithNameBackwards", {"40", "RTS", "40"}, {"40", "40", "STR"}, true},
        TripleRow{"twoEqualTargetsOneMeasureTwiceTooMany", {"40", "40", "40"}, {"40", "40", "STR"}, false},
        TripleRow{"twoEqualTargetsOneMeasureMissing", {"40", "STR", "STR"}, {"40", "40", "STR"}, false},
        TripleRow{"askedAngleTwice", {"RTS", "40", "STR"}, {"STR", "STR", "40"}, true},
        TripleRow{"askedAngleOnceTooFew", {"RTS", "40", "40"}, {"STR", "STR", "40"}, false},
        // The first target e1 matches is final, but both readings of a name
        // stand for one angle, so the search still finds the placement here.
        TripleRow{"firstMatchTakenThroughTheBackwardsReading", {"TRS", "SRT", "40"}, {"SRT", "TRS", "40"}, true},
        TripleRow{"firstMatchTakenPlainly", {"SRT", "TRS", "40"}, {"SRT", "TRS", "40"}, true},
        // A measure read backwards is another number.
        TripleRow{"measuresInAnotherOrder", {"321", "123°", "STR"}, {"123°", "321", "STR"}, true},
        TripleRow{"threeDigitsBackwards", {"321", "45", "STR"}, {"123", "45", "STR"}, false},
        TripleRow{"roundMeasureBackwards", {"001", "STR", "40"}, {"100", "40", "STR"}, false},
        TripleRow{"degreeTextBackwards", {"°54", "68°", "STR"}, {"45°", "68°", "STR"}, false},
        TripleRow{"degreeTextDigitsBackwards", {"321", "40°", "STR"}, {"123°", "40°", "STR"}, false}),
    RowName<TripleRow>);

TEST(MatchTriple, acceptsTheThreeNamesInEveryOrderAndEitherReading) {
    const std::array<std::string, 3> names = {"SRT", "RST", "STR"};
    std::array<int, 3> order = {0, 1, 2};
    do {
        for (int readings = 0; readings < 8; ++readings) {
            std::array<std::string, 3> e;
            for (int i = 0; i < 3; ++i) {
                const std::string& n = names[order[i]];
                e[i] = (readings >> i) & 1 ? Reversed(n) : n;
            }
            EXPECT_TRUE(MatchTriple(e[0], e[1], e[2], names[0], names[1], names[2]))
                << e[0] << " " << e[1] << " " << e[2];
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// Since only a name has a second reading, and both readings stand for the
// same angle, taking e1's first match never loses a placement: the search
// accepts exactly when the entries can be placed on the targets one each.
TEST(MatchTriple, acceptsExactlyWhenSomePlacementExists) {
    const std::vector<std::string> pool = {"SRT", "TRS", "STR", "RST", "40", "123",
                                           "321", "123°", "45°", "°54", ""};
    const std::size_t n = pool.size();
    std::vector<std::vector<bool>> same(n, std::vector<bool>(n));
    for (std::size_t e = 0; e < n; ++e) {
        for (std::size_t t = 0; t < n; ++t) same[e][t] = SameAngle(pool[e], pool[t]);
    }
    auto placed = [&](std::array<std::size_t, 3> e, const std::array<std::size_t, 3>& t) {
        std::sort(e.begin(), e.end());
        do {
            if (same[e[0]][t[0]] && same[e[1]][t[1]] && same[e[2]][t[2]]) return true;
        } while (std::next_permutation(e.begin(), e.end()));
        return false;
    };
    int accepted = 0;
    for (std::size_t t1 = 0; t1 < n; ++t1) for (std::size_t t2 = 0; t2 < n; ++t2)
    for (std::size_t t3 = 0; t3 < n; ++t3) for (std::size_t e1 = 0; e1 < n; ++e1)
    for (std::size_t e2 = 0; e2 < n; ++e2) for (std::size_t e3 = 0; e3 < n; ++e3) {
        const bool expected = placed({e1, e2, e3}, {t1, t2, t3});
        accepted += expected;
        ASSERT_EQ(MatchTriple(pool[e1], pool[e2], pool[e3], pool[t1], pool[t2], pool[t3]), expected)
            << pool[e1] << "," << pool[e2] << "," << pool[e3] << " on " << pool[t1] << ","
            << pool[t2] << "," << pool[t3];
    }
    EXPECT_GT(accepted, 0);  // the pool does exercise the accepting side
}

// ---------------------------------------------------------------- MatchPair

struct PairRow {
    const char* name;
    std::array<std::string, 2> entries;
    std::array<std::string, 2> targets;
    bool expected;
};
void PrintTo(const PairRow& row, std::ostream* os) { PrintRow(row, os); }

class MatchPairTest : public ::testing::TestWithParam<PairRow> {};

TEST_P(MatchPairTest, answers) {
    const PairRow& r = GetParam();
    EXPECT_EQ(MatchPair(r.entries[0], r.entries[1], r.targets[0], r.targets[1]), r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AngleNames, MatchPairTest,
    ::testing::Values(
        PairRow{"workedExampleSecondPairing", {"RTS", "30°"}, {"30°", "STR"}, true},
        PairRow{"firstPairing", {"30°", "RTS"}, {"30°", "STR"}, true},
        PairRow{"namesInOrder", {"SRT", "STR"}, {"SRT", "STR"}, true},
        PairRow{"namesSwapped", {"STR", "SRT"}, {"SRT", "STR"}, true},
        PairRow{"namesSwappedAndBackwards", {"RTS", "TRS"}, {"SRT", "STR"}, true},
        PairRow{"oneNameInItsTwoReadings", {"SRT", "TRS"}, {"SRT", "STR"}, false},
        PairRow{"oneNameTwice", {"STR", "STR"}, {"SRT", "STR"}, false},
        PairRow{"otherArrangement", {"SRT", "TSR"}, {"SRT", "STR"}, false},
        PairRow{"lowerCase", {"str", "40"}, {"40", "STR"}, false},
        PairRow{"trailingSpace", {"40", "STR "}, {"40", "STR"}, false},
        PairRow{"firstEntryEmpty", {"", "STR"}, {"40", "STR"}, false},
        PairRow{"bothEmpty", {"", ""}, {"40", "STR"}, false},
        PairRow{"twoEqualTargets", {"STR", "RTS"}, {"STR", "STR"}, true},
        PairRow{"twoEqualTargetsOneWrong", {"STR", "SRT"}, {"STR", "STR"}, false},
        PairRow{"measuresInAnotherOrder", {"321", "123°"}, {"123°", "321"}, true},
        PairRow{"measureBackwards", {"54", "STR"}, {"45", "STR"}, false},
        PairRow{"threeDigitsBackwards", {"STR", "321"}, {"123", "STR"}, false},
        PairRow{"degreeTextBackwards", {"°54", "STR"}, {"45°", "STR"}, false},
        PairRow{"degreeSignMissing", {"45", "STR"}, {"45°", "STR"}, false}),
    RowName<PairRow>);

// ---------------------------------------------------------------- HatIsRight

struct HatRow {
    const char* name;
    std::string entry;
    bool hatShown;
    bool expected;
};
void PrintTo(const HatRow& row, std::ostream* os) { PrintRow(row, os); }

class HatIsRightTest : public ::testing::TestWithParam<HatRow> {};

TEST_P(HatIsRightTest, answers) {
    const HatRow& r = GetParam();
    EXPECT_EQ(HatIsRight(r.entry, r.hatShown, TriangleRST()), r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    AngleNames, HatIsRightTest,
    ::testing::Values(
        HatRow{"nameWithItsHat", "STR", true, true},
        HatRow{"measureUnderAHat", "40", true, false},
        HatRow{"measureWithoutHat", "40", false, true},
        HatRow{"nameWithoutHat", "STR", false, false},
        HatRow{"nameBackwardsWithItsHat", "RTS", true, true},
        HatRow{"nameFromTheThirdVertexWithItsHat", "TRS", true, true},
        HatRow{"nameFromTheThirdVertexWithoutHat", "TSR", false, false},
        HatRow{"degreeTextWithoutHat", "40°", false, true},
        HatRow{"letterThenDigitNeedsAHat", "S5", true, true},
        HatRow{"letterThenDigitWithoutHat", "S5", false, false},
        HatRow{"digitThenLetterUnderAHat", "5S", true, false},
        HatRow{"digitThenLetterWithoutHat", "5S", false, true},
        HatRow{"oneVertexLetterNeedsAHat", "R", true, true},
        HatRow{"lowerCaseNameUnderAHat", "str", true, false},
        HatRow{"lowerCaseNameWithoutHat", "str", false, true},
        HatRow{"lowerCaseVertexThenCapitals", "sTR", true, false},
        HatRow{"capitalThatIsNoVertexUnderAHat", "ABC", true, false},
        HatRow{"capitalThatIsNoVertexWithoutHat", "ABC", false, true},
        HatRow{"leadingSpaceBeforeAName", " STR", true, false},
        HatRow{"accentedLetterFirst", "ÉST", false, true},
        HatRow{"emptyUnderAHat", "", true, false},
        HatRow{"emptyWithoutHat", "", false, true},
        HatRow{"emptyWithoutHatLastSlot", "", false, true}),
    RowName<HatRow>);

TEST(HatIsRight, readsTheVertexLettersOfTheCurrentTriangle) {
    EXPECT_FALSE(HatIsRight("BAC", true, TriangleRST()));
    Exercise abc = TriangleRST();
    abc.vertex1 = 'A';
    abc.vertex2 = 'B';
    abc.vertex3 = 'C';
    EXPECT_TRUE(HatIsRight("BAC", true, abc));
}

// ---------------------------------------------------------------- MatchBaseAngles

std::vector<std::pair<std::string, std::string>> BothOrdersBothReadings(const std::string& a,
                                                                        const std::string& b) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& x : {a, Reversed(a)}) {
        for (const std::string& y : {b, Reversed(b)}) {
            pairs.emplace_back(x, y);
            pairs.emplace_back(y, x);
        }
    }
    return pairs;
}

TEST(MatchBaseAngles, kind3TakesTheAnglesAtTheFirstTwoVertices) {
    const Exercise e = TriangleRST(Kind::IsoscelesBaseGiven);  // apex at T
    for (const auto& [a, b] : BothOrdersBothReadings("SRT", "RST")) {
        EXPECT_TRUE(MatchBaseAngles(e, a, b)) << a << " " << b;
    }
    EXPECT_TRUE(MatchBaseAngles(e, "RST", "TRS"));
}

TEST(MatchBaseAngles, kind4TakesTheAnglesAtTheLastTwoVertices) {
    const Exercise e = TriangleRST(Kind::IsoscelesApexGiven);  // apex at R
    for (const auto& [a, b] : BothOrdersBothReadings("STR", "RST")) {
        EXPECT_TRUE(MatchBaseAngles(e, a, b)) << a << " " << b;
    }
    EXPECT_TRUE(MatchBaseAngles(e, "RTS", "TSR"));
}

struct BaseRow {
    const char* name;
    Kind kind;
    std::string e1, e2;
};
void PrintTo(const BaseRow& row, std::ostream* os) { PrintRow(row, os); }

class MatchBaseAnglesRefusal : public ::testing::TestWithParam<BaseRow> {};

TEST_P(MatchBaseAnglesRefusal, refuses) {
    const BaseRow& r = GetParam();
    EXPECT_FALSE(MatchBaseAngles(TriangleRST(r.kind), r.e1, r.e2));
}

INSTANTIATE_TEST_SUITE_P(
    AngleNames, MatchBaseAnglesRefusal,
    ::testing::Values(
        BaseRow{"kind3ApexFirst", Kind::IsoscelesBaseGiven, "STR", "RST"},
        BaseRow{"kind3ApexSecond", Kind::IsoscelesBaseGiven, "SRT", "STR"},
        BaseRow{"kind3ApexBackwards", Kind::IsoscelesBaseGiven, "RTS", "SRT"},
        BaseRow{"kind3OneBaseAngleTwice", Kind::IsoscelesBaseGiven, "SRT", "TRS"},
        BaseRow{"kind3TrailingSpace", Kind::IsoscelesBaseGiven, "SRT", "RST "},
        BaseRow{"kind3LowerCase", Kind::IsoscelesBaseGiven, "srt", "rst"},
        BaseRow{"kind3Empty", Kind::IsoscelesBaseGiven, "", "RST"},
        BaseRow{"kind4ApexBackwardsFirst", Kind::IsoscelesApexGiven, "TRS", "STR"},
        BaseRow{"kind4ApexSecondBackwards", Kind::IsoscelesApexGiven, "STR", "TRS"},
        BaseRow{"kind4TheBaseAnglesOfKind3", Kind::IsoscelesApexGiven, "SRT", "RST"},
        BaseRow{"kind4OneBaseAngleTwice", Kind::IsoscelesApexGiven, "STR", "STR"},
        BaseRow{"kind4OneBaseAngleInItsTwoReadings", Kind::IsoscelesApexGiven, "TSR", "RST"},
        BaseRow{"kind4Empty", Kind::IsoscelesApexGiven, "STR", ""},
        // The base angles of kind 4 named in a triangle that has none.
        BaseRow{"kind1HasNoBaseAngles", Kind::TwoAnglesGiven, "STR", "RST"},
        BaseRow{"kind2HasNoBaseAngles", Kind::RightOneAcuteGiven, "STR", "RST"},
        BaseRow{"noExerciseHasNoBaseAngles", Kind::None, "STR", "RST"}),
    RowName<BaseRow>);

}  // namespace
}  // namespace tribulo
