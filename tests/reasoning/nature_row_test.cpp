// The nature row's check, alone: each nature accepted with the reasons a
// pupil writes for it, and each wrong nature, vertex and reason refused with
// its one message, its box and its fault.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checking/messages.h"
#include "exercise/facts.h"
#include "reasoning/nature_row.h"
#include "reasoning/pupil.h"
#include "support/printers.h"
#include "support/scripted_random.h"
#include "support/solution.h"

namespace tribulo {
namespace {

struct Case {
    const char* name;
    int a, b;  // measure1 and measure2 of RST; the third follows
    NatureEntries row;
    std::string_view message;  // empty: accepted
    Box box = Box::List;
    Fault fault = Fault::General;
    const char* wanted = nullptr;  // what the finding says the box wants, where it matters
};

TEST(JudgeNature, acceptsEachNatureAndRefusesEachFaultInItsBox) {
    using namespace message;
    // RST: the angles at R, S, T are SRT, RST, STR; TRS, TSR, RTS read back.
    const Case cases[] = {
        // Right at T: 35, 55, 90.
        {"right", 35, 55, {"rectangle", "T", {"STR", "90°", ""}}, ""},
        {"right, read back", 35, 55, {"rectangle", "T", {"RTS", "90°", ""}}, ""},
        {"right, spaced degree", 35, 55, {"rectangle", "T", {"STR", "90 °", ""}}, ""},
        // A measure in a reason needs its unit, as in the conclusion.
        {"right, a bare 90", 35, 55, {"rectangle", "T", {"RTS", "90", ""}}, kForgotUnit, Box::NatureReason2,
         Fault::MissingUnit},
        {"no nature picked", 35, 55, {"", "T", {"STR", "90°", ""}}, kChooseNature, Box::Nature, Fault::EmptyBox},
        {"right called isosceles", 35, 55, {"isocèle", "T", {"STR", "90°", ""}}, kWrongNature, Box::Nature,
         Fault::WrongNature},
        {"right called scalene", 35, 55, {"quelconque", "", {"", "", ""}}, kWrongNature, Box::Nature,
         Fault::WrongNature},
        {"right at another vertex", 35, 55, {"rectangle", "S", {"STR", "90°", ""}}, kWrongVertex,
         Box::NatureVertex, Fault::WrongVertex},
        {"right vertex in small letters", 35, 55, {"rectangle", "t", {"STR", "90°", ""}}, kVertexSpelling,
         Box::NatureVertex, Fault::NotCapitals},
        {"right vertex with a space", 35, 55, {"rectangle", "T ", {"STR", "90°", ""}}, kVertexSpelling,
         Box::NatureVertex, Fault::SpaceInEntry, "T"},
        {"right vertex given as the angle's name", 35, 55, {"rectangle", "STR", {"STR", "90°", ""}},
         kVertexSpelling, Box::NatureVertex, Fault::NameForVertex},
        {"right vertex not of the triangle", 35, 55, {"rectangle", "X", {"STR", "90°", ""}}, kWrongVertex,
         Box::NatureVertex, Fault::NotAVertex},
        {"right without vertex", 35, 55, {"rectangle", "", {"STR", "90°", ""}}, kMissingVertex, Box::NatureVertex,
         Fault::EmptyBox},
        {"right without reason", 35, 55, {"rectangle", "T", {"", "", ""}}, kMissingReason, Box::NatureReason1,
         Fault::MissingReason, "STR"},
        {"right without its 90", 35, 55, {"rectangle", "T", {"STR", "", ""}}, kMissingReason, Box::NatureReason2,
         Fault::MissingReason, "90°"},
        {"right, another angle named", 35, 55, {"rectangle", "T", {"SRT", "90°", ""}}, kWrongReason,
         Box::NatureReason1, Fault::WrongReason},
        {"right, another measure", 35, 55, {"rectangle", "T", {"STR", "55°", ""}}, kWrongReason,
         Box::NatureReason2, Fault::WrongReasonMeasure},
        {"right, a third box filled", 35, 55, {"rectangle", "T", {"STR", "90°", "SRT"}}, kWrongReason,
         Box::NatureReason3, Fault::ExtraReason},
        {"right, the measure first", 35, 55, {"rectangle", "T", {"90°", "STR", ""}}, kWrongReason,
         Box::NatureReason1, Fault::MeasureFirst},
        {"right, a name in small letters", 35, 55, {"rectangle", "T", {"str", "90°", ""}}, kWrongReason,
         Box::NatureReason1, Fault::NotCapitals},
        {"right, a name with a space", 35, 55, {"rectangle", "T", {"ST R", "90°", ""}}, kWrongReason,
         Box::NatureReason1, Fault::SpaceInEntry, "STR"},
        {"right, a name not of the triangle", 35, 55, {"rectangle", "T", {"ABC", "90°", ""}}, kWrongReason,
         Box::NatureReason1, Fault::NotAnAngle},
        // Isosceles at S: 70, 40, 70.
        {"isosceles", 70, 40, {"isocèle", "S", {"SRT", "STR", ""}}, ""},
        {"isosceles, other order and reading, with the measure", 70, 40, {"isocèle", "S", {"RTS", "TRS", "70°"}},
         ""},
        {"isosceles called right and isosceles", 70, 40, {"rectangle et isocèle", "S", {"SRT", "STR", ""}},
         kWrongNature, Box::Nature, Fault::WrongNature},
        {"isosceles at a base vertex", 70, 40, {"isocèle", "R", {"SRT", "STR", ""}}, kWrongVertex,
         Box::NatureVertex, Fault::WrongVertex},
        {"isosceles, the apex among the equal angles", 70, 40, {"isocèle", "S", {"SRT", "RST", ""}}, kWrongReason,
         Box::NatureReason2, Fault::WrongReason},
        {"isosceles, one angle twice", 70, 40, {"isocèle", "S", {"SRT", "TRS", ""}}, kWrongReason,
         Box::NatureReason2, Fault::NameTwice},
        {"isosceles, the apex's measure", 70, 40, {"isocèle", "S", {"SRT", "STR", "40°"}}, kWrongReason,
         Box::NatureReason3, Fault::WrongReasonMeasure},
        {"isosceles, the measure without its unit", 70, 40, {"isocèle", "S", {"SRT", "STR", "70"}}, kForgotUnit,
         Box::NatureReason3, Fault::MissingUnit},
        // The example is the equal angle no box holds yet, not the first one.
        {"isosceles, the second angle missing", 70, 40, {"isocèle", "S", {"STR", "", ""}}, kMissingReason,
         Box::NatureReason2, Fault::MissingReason, "SRT"},
        // The missing angle stands in the third box: no example repeats it.
        {"isosceles, a box skipped", 70, 40, {"isocèle", "S", {"STR", "", "SRT"}}, kMissingReason,
         Box::NatureReason2, Fault::MissingReason, ""},
        // Right and isosceles at S: 45, 90, 45.
        {"right and isosceles", 45, 90, {"rectangle et isocèle", "S", {"STR", "SRT", "45°"}}, ""},
        {"right and isosceles called right", 45, 90, {"rectangle", "S", {"RST", "90°", ""}}, kIncompleteNature,
         Box::Nature, Fault::IncompleteNature},
        {"right and isosceles called isosceles", 45, 90, {"isocèle", "S", {"STR", "SRT", ""}}, kIncompleteNature,
         Box::Nature, Fault::IncompleteNature},
        {"right and isosceles without the 45", 45, 90, {"rectangle et isocèle", "S", {"STR", "SRT", ""}},
         kMissingReason, Box::NatureReason3, Fault::MissingReason, "45°"},
        {"right and isosceles proved by its right angle", 45, 90, {"rectangle et isocèle", "S", {"RST", "90°", ""}},
         kWrongReason, Box::NatureReason1, Fault::WrongReason},
        // Equilateral: 60, 60, 60.
        {"equilateral", 60, 60, {"équilatéral", "", {"SRT", "RST", "STR"}}, ""},
        {"equilateral, two angles and their measure", 60, 60, {"équilatéral", "", {"TSR", "SRT", "60°"}}, ""},
        {"equilateral given a vertex", 60, 60, {"équilatéral", "R", {"SRT", "RST", "STR"}}, kNoVertex,
         Box::NatureVertex, Fault::NoVertex},
        {"equilateral called isosceles", 60, 60, {"isocèle", "R", {"SRT", "RST", ""}}, kIncompleteNature,
         Box::Nature, Fault::IncompleteNature},
        {"equilateral, two angles only", 60, 60, {"équilatéral", "", {"SRT", "RST", ""}}, kMissingReason,
         Box::NatureReason3, Fault::MissingReason},
        // The first and third boxes hold the same angle: the third is at fault, not the second.
        {"equilateral, one angle twice", 60, 60, {"équilatéral", "", {"SRT", "RST", "TRS"}}, kWrongReason,
         Box::NatureReason3, Fault::NameTwice},
        {"equilateral, the measure first", 60, 60, {"équilatéral", "", {"60°", "SRT", "RST"}}, kWrongReason,
         Box::NatureReason1, Fault::MeasureFirst},
        // Scalene: 30, 50, 100.
        {"scalene", 30, 50, {"quelconque", "", {"", "", ""}}, ""},
        {"scalene given a vertex", 30, 50, {"quelconque", "T", {"", "", ""}}, kNoVertex, Box::NatureVertex,
         Fault::NoVertex},
        {"scalene with a reason", 30, 50, {"quelconque", "", {"STR", "", ""}}, kScaleneReason, Box::NatureReason1,
         Fault::ScaleneReason},
        {"scalene called right", 30, 50, {"rectangle", "T", {"STR", "90°", ""}}, kWrongNature, Box::Nature,
         Fault::WrongNature},
        {"a nature typed with a space", 30, 50, {"quelconque ", "", {"", "", ""}}, kWrongNature, Box::Nature,
         Fault::WrongNature},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Exercise e = testing::DrawnExercise("RST", Kind::Nature, c.a, c.b);
        const NatureJudgement j = JudgeNature(e, c.row);
        EXPECT_EQ(j.message, c.message);
        if (c.message.empty()) {
            EXPECT_TRUE(j.Accepted());
            EXPECT_TRUE(j.findings.empty());
            continue;
        }
        ASSERT_FALSE(j.findings.empty());
        EXPECT_EQ(j.findings[0].box, c.box);
        EXPECT_EQ(j.findings[0].fault, c.fault);
        if (c.wanted) {
            EXPECT_EQ(j.findings[0].wanted, c.wanted);
        }
    }
}

// The reason the correction prints is one the row accepts, for every nature.
TEST(JudgeNature, acceptsTheCorrectionsReasonOfEveryTriangle) {
    for (const auto [a, b] : DrawableExercises(Kind::Nature)) {
        const Exercise e = testing::DrawnExercise("RST", Kind::Nature, a, b);
        const std::optional<Vertex> at = NatureVertex(e);
        const NatureEntries row{std::string(kNatureWords[static_cast<std::size_t>(NatureOf(e))]),
                                at ? std::string(1, LetterAt(e, *at)) : std::string(), NatureReason(e)};
        ASSERT_TRUE(JudgeNature(e, row).Accepted()) << a << ", " << b;
    }
}

// The list with the teacher's kinds: each sentence that does not serve the
// step is refused with its own message, the fault the hints word, and the
// list left to choose again.
TEST(TeachersKindsList, refusesWhatDoesNotServeWithItsOwnMessage) {
    struct Case {
        const char* name;
        Kind kind;
        int a, b;
        std::string_view sentence;
        std::string_view message;
        Fault fault;
    };
    const std::string_view notFitting = ErrorText(ErrorCode::WrongProperty);
    const Case cases[] = {
        {"equilateral sentence, any triangle", Kind::TwoAnglesGiven, 50, 70, kEquilateralSentence,
         message::kNotEquilateral, Fault::PropertyDoesNotFit},
        {"equilateral sentence, equilateral triangle, too early", Kind::Equilateral, 0, 0, kEquilateralSentence,
         message::kPropertyLater, Fault::PropertyTooEarly},
        {"isosceles sentence, equilateral triangle", Kind::Equilateral, 0, 0, kIsoscelesSentence, notFitting,
         Fault::PropertyDoesNotFit},
        {"isosceles sentence, an isosceles question of nature", Kind::Nature, 70, 40, kIsoscelesSentence,
         notFitting, Fault::PropertyDoesNotFit},
        {"right-triangle sentence, a right question of nature", Kind::Nature, 35, 55, kRightTriangleSentence,
         notFitting, Fault::PropertyDoesNotFit},
        // The triangle is equilateral; the statement only does not say so.
        {"equilateral sentence, an equilateral question of nature", Kind::Nature, 60, 60, kEquilateralSentence,
         message::kEquilateralNotStated, Fault::PropertyDoesNotFit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Pupil p;
        p.jouer.SetKinds(KindSet::Every());
        p.NewExercise("RST", c.kind, c.a, c.b);
        EXPECT_EQ(p.screen.listItems.size(), 4u);
        EXPECT_EQ(p.Pick(c.sentence), testing::Said{std::string(c.message)});
        EXPECT_TRUE(p.screen.listEnabled);
        EXPECT_EQ(p.jouer.step(), Step::ChooseProperty);
        ASSERT_EQ(p.jouer.verdict().findings.size(), 1u);
        EXPECT_EQ(p.jouer.verdict().findings[0].fault, c.fault);
        EXPECT_EQ(p.Pick(kAngleSumSentence), testing::Said{std::string(message::kContinueEquality)});
    }
}

// A question of nature whose statement gives the 90°: the right-triangle
// property gives the third angle, its rows as in a right-triangle exercise,
// whichever given angle is the right one; then the nature.
TEST(TeachersKindsList, aGivenRightAngleOpensTheRightTriangleRoad) {
    using C = Control;
    const auto one = [](std::string_view m) { return testing::Said{std::string(m)}; };
    // RST: SRT at R, RST at S, STR at T asked.
    struct Case {
        const char* name;
        int a, b;
        const char* acute;  // the given acute angle, and its measure
        const char* measure;
        const char* vertex;  // the right angle's vertex, and its name
        const char* right;
    };
    const Case cases[] = {
        {"90° given first", 90, 35, "RST", "35", "R", "SRT"},
        {"90° given second", 35, 90, "SRT", "35", "S", "RST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::Pupil p;
        p.jouer.SetKinds(KindSet::Every());
        p.NewExercise("RST", Kind::Nature, c.a, c.b);
        EXPECT_EQ(p.Pick(kRightTriangleSentence), one(message::kContinueEquality));
        // The acute angles in any order; the right angle is not one of them.
        p.Type(C::Edit2, c.right);
        p.Type(C::Edit3, "STR");
        p.Type(C::Edit4, "90");
        EXPECT_EQ(p.Press(C::valid2), one(ErrorText(ErrorCode::WrongEqualityNames)));
        p.Type(C::Edit2, "STR");
        p.Type(C::Edit3, c.acute);
        EXPECT_EQ(p.Press(C::valid2), one(message::kContinueSubstitution));
        p.Type(C::Edit6, c.measure);
        p.Type(C::Edit7, "STR");
        p.Type(C::Edit8, "90");
        p.Click(C::zone3);
        EXPECT_EQ(p.Press(C::valid3), one(message::kContinueCalculation));
        p.Type(C::Edit9, "STR");
        p.Type(C::Edit10, std::string("90-") + c.measure);
        EXPECT_EQ(p.Press(C::valid4), one(message::kContinueConclusion));
        p.Type(C::Edit11, "STR");
        p.Type(C::Edit12, "55°");
        EXPECT_EQ(p.Press(C::valid5), one(message::kContinueNature));
        p.Type(ExtraControl::natureList, "rectangle");
        p.Type(ExtraControl::natureVertex, c.vertex);
        p.Type(ExtraControl::natureReason1, c.right);
        p.Type(ExtraControl::natureReason2, "90°");
        EXPECT_EQ(p.Press(ExtraControl::validNature), one(message::kBravo));
    }
}

// A new exercise after a question of nature hides its row and empties it.
TEST(TeachersKindsList, aNewExerciseClearsTheNatureRow) {
    testing::Pupil p;
    const testing::Solution& nature = testing::Solutions().back();
    ASSERT_EQ(nature.kind, Kind::Nature);
    testing::Solve(nature, p.screen, p.random, p.jouer);
    ASSERT_TRUE(p.jouer.Solved());
    EXPECT_TRUE(p.screen.at(ExtraControl::natureList).shown);
    p.NewExercise("RST", Kind::Nature, 30, 50);
    for (ExtraControl c : kNatureRow) EXPECT_FALSE(p.screen.at(c).shown) << static_cast<int>(c);
    for (ExtraControl c : kNatureBoxes) {
        EXPECT_EQ(p.screen.Text(c), "");
        EXPECT_FALSE(p.screen.at(c).readOnly);
    }
    EXPECT_EQ(p.screen.Text(ExtraControl::natureList), "");
}

}  // namespace
}  // namespace tribulo
