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
};

const std::string kEmpty(ErrorText(ErrorCode::EmptyCell));

TEST(JudgeNature, acceptsEachNatureAndRefusesEachFaultInItsBox) {
    using namespace message;
    // RST: the angles at R, S, T are SRT, RST, STR; TRS, TSR, RTS read back.
    const Case cases[] = {
        // Right at T: 35, 55, 90.
        {"right", 35, 55, {"rectangle", "T", {"STR", "90°", ""}}, ""},
        {"right, read back, bare 90", 35, 55, {"rectangle", "T", {"RTS", "90", ""}}, ""},
        {"right, spaced degree", 35, 55, {"rectangle", "T", {"STR", "90 °", ""}}, ""},
        {"no nature picked", 35, 55, {"", "T", {"STR", "90°", ""}}, kChooseNature, Box::Nature, Fault::EmptyBox},
        {"right called isosceles", 35, 55, {"isocèle", "T", {"STR", "90°", ""}}, kWrongNature, Box::Nature,
         Fault::WrongNature},
        {"right called scalene", 35, 55, {"quelconque", "", {"", "", ""}}, kWrongNature, Box::Nature,
         Fault::WrongNature},
        {"right at another vertex", 35, 55, {"rectangle", "S", {"STR", "90°", ""}}, kWrongVertex,
         Box::NatureVertex, Fault::WrongVertex},
        {"right vertex in small letters", 35, 55, {"rectangle", "t", {"STR", "90°", ""}}, kWrongVertex,
         Box::NatureVertex, Fault::WrongVertex},
        {"right without vertex", 35, 55, {"rectangle", "", {"STR", "90°", ""}}, kEmpty, Box::NatureVertex,
         Fault::EmptyBox},
        {"right without reason", 35, 55, {"rectangle", "T", {"", "", ""}}, kMissingReason, Box::NatureReason1,
         Fault::MissingReason},
        {"right without its 90", 35, 55, {"rectangle", "T", {"STR", "", ""}}, kMissingReason, Box::NatureReason2,
         Fault::MissingReason},
        {"right, another angle named", 35, 55, {"rectangle", "T", {"SRT", "90°", ""}}, kWrongReason,
         Box::NatureReason1, Fault::WrongReason},
        {"right, another measure", 35, 55, {"rectangle", "T", {"STR", "55°", ""}}, kWrongReason,
         Box::NatureReason2, Fault::WrongReason},
        {"right, a third box filled", 35, 55, {"rectangle", "T", {"STR", "90°", "SRT"}}, kWrongReason,
         Box::NatureReason3, Fault::WrongReason},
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
         Box::NatureReason2, Fault::WrongReason},
        {"isosceles, the apex's measure", 70, 40, {"isocèle", "S", {"SRT", "STR", "40°"}}, kWrongReason,
         Box::NatureReason3, Fault::WrongReason},
        // Right and isosceles at S: 45, 90, 45.
        {"right and isosceles", 45, 90, {"rectangle et isocèle", "S", {"STR", "SRT", "45°"}}, ""},
        {"right and isosceles called right", 45, 90, {"rectangle", "S", {"RST", "90°", ""}}, kWrongNature,
         Box::Nature, Fault::WrongNature},
        {"right and isosceles called isosceles", 45, 90, {"isocèle", "S", {"STR", "SRT", ""}}, kWrongNature,
         Box::Nature, Fault::WrongNature},
        {"right and isosceles without the 45", 45, 90, {"rectangle et isocèle", "S", {"STR", "SRT", ""}},
         kMissingReason, Box::NatureReason3, Fault::MissingReason},
        // Equilateral: 60, 60, 60.
        {"equilateral", 60, 60, {"équilatéral", "", {"SRT", "RST", "STR"}}, ""},
        {"equilateral, two angles and their measure", 60, 60, {"équilatéral", "", {"TSR", "SRT", "60°"}}, ""},
        {"equilateral given a vertex", 60, 60, {"équilatéral", "R", {"SRT", "RST", "STR"}}, kNoVertex,
         Box::NatureVertex, Fault::NoVertex},
        {"equilateral called isosceles", 60, 60, {"isocèle", "R", {"SRT", "RST", ""}}, kWrongNature, Box::Nature,
         Fault::WrongNature},
        {"equilateral, two angles only", 60, 60, {"équilatéral", "", {"SRT", "RST", ""}}, kMissingReason,
         Box::NatureReason3, Fault::MissingReason},
        // Scalene: 30, 50, 100.
        {"scalene", 30, 50, {"quelconque", "", {"", "", ""}}, ""},
        {"scalene given a vertex", 30, 50, {"quelconque", "T", {"", "", ""}}, kNoVertex, Box::NatureVertex,
         Fault::NoVertex},
        {"scalene with a reason", 30, 50, {"quelconque", "", {"STR", "", ""}}, kWrongReason, Box::NatureReason1,
         Fault::WrongReason},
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
        ASSERT_EQ(j.findings.size(), 1u);
        EXPECT_EQ(j.findings[0].box, c.box);
        EXPECT_EQ(j.findings[0].fault, c.fault);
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
