// The projected window's "Ligne suivante", without the window: from any
// step of any road, the row the last hint shows goes into the boxes and is
// accepted, until "Bravo !".
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "hints/tutor.h"
#include "reasoning/pupil.h"
#include "session/next_row.h"
#include "texts/messages.h"

namespace tribulo {
namespace {

using C = Control;
using testing::Pupil;

// The row as the hint writes it: "A + B + C = D" for a sum row, "A = B"
// (or "A = B = C") for the others.
std::string Written(const NextRow& row) {
    // Sum rows (the buttons valid2 and valid3) join their boxes with " + " and put " = " before
    // the last box, while every other row uses " = " throughout. So SRT, RST, STR, 180 on valid2
    // read "SRT + RST + STR = 180", and three boxes on another button read "A = B = C".
    const bool sum = row.button == C::valid2 || row.button == C::valid3;
    std::string text;
    for (std::size_t i = 0; i < row.boxes.size(); ++i) {
        if (i > 0) text += sum && i + 1 < row.boxes.size() ? " + " : " = ";
        text += row.boxes[i].second;
    }
    return text;
}

// Each road starts a fresh pupil and fills rows until the exercise is solved. Each fill must match
// the hint, be accepted and move the step, and the number of fills must equal the road's count
// exactly.
TEST(NextRow, fillsEachRowAsTheLastHintShowsItAndEveryOneIsAccepted) {
    struct Road {
        const char* name;
        Kind kind;
        int drawn, drawn2;
        std::optional<std::string_view> firstPick;  // the pupil's own choice before the teacher fills
        int fills;                                  // rows and choices to "Bravo !"
    };
    const Road roads[] = {
        {"any triangle", Kind::TwoAnglesGiven, 50, 70, std::nullopt, 5},
        {"right triangle, the acute angles", Kind::RightOneAcuteGiven, 35, 0, std::nullopt, 5},
        {"right triangle, the angle sum the pupil chose", Kind::RightOneAcuteGiven, 35, 0, kAngleSumSentence, 4},
        {"isosceles, a base angle given: the substitution is justified", Kind::IsoscelesBaseGiven, 40, 0,
         std::nullopt, 6},
        {"isosceles, the apex given: the halving is justified", Kind::IsoscelesApexGiven, 30, 0, std::nullopt, 6},
        {"isosceles base, the side row the pupil opened", Kind::IsoscelesBaseGiven, 40, 0, kIsoscelesSentence, 6},
        {"isosceles apex, the side row the pupil opened", Kind::IsoscelesApexGiven, 30, 0, kIsoscelesSentence, 6},
        {"equilateral: the asked angle three times, justified", Kind::Equilateral, 0, 0, std::nullopt, 6},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Pupil p;
        p.NewExercise("RST", road.kind, road.drawn, road.drawn2);
        // The pupil's own pick counts as a choice, so it is one fill the teacher need not make:
        // the right triangle takes 4 fills with the angle sum picked instead of 5.
        if (road.firstPick) p.Pick(*road.firstPick);
        int fills = 0;
        // The cap of ten stops a row that never moves the step from looping forever; such a road
        // then fails on Solved and on the fill count.
        while (!p.jouer.Solved() && fills < 10) {
            const Step step = p.jouer.step();
            // Index 2 is the last hint level. It is read before filling, since filling moves the
            // step it belongs to.
            const std::string lastHint = LevelsOf(ViewOf(p.jouer, p.screen), step)[2];
            const std::optional<NextRow> row =
                NextRowOf(p.jouer.exercise(), p.jouer.state().reasoningMode, step);
            ASSERT_TRUE(row.has_value()) << static_cast<int>(step);
            // A row that is a choice from the list shows in the hint as its sentence in « »; a row
            // of boxes shows as "Écrivez : " followed by the boxes as Written joins them.
            if (row->sentence) {
                EXPECT_NE(lastHint.find("« " + std::string(*row->sentence) + " »"), std::string::npos) << lastHint;
            } else {
                EXPECT_NE(lastHint.find("Écrivez : " + Written(*row)), std::string::npos)
                    << Written(*row) << " | " << lastHint;
            }
            p.session.FillNextRow();
            ++fills;
            EXPECT_TRUE(p.jouer.verdict().accepted) << lastHint;
            // If the step stayed the same, the next pass would fill that same row again.
            EXPECT_NE(p.jouer.step(), step) << lastHint;
        }
        EXPECT_TRUE(p.jouer.Solved());
        EXPECT_EQ(fills, road.fills);
    }
}

// With no exercise yet, a fill must leave the whole screen unchanged and return an Outcome with an
// empty panel and no tally.
TEST(NextRow, doesNothingBeforeTheFirstExerciseOrOnceSolved) {
    Pupil p;
    const Pupil::Snapshot start = p.Look();
    const Outcome none = p.session.FillNextRow();
    EXPECT_EQ(testing::Difference(start, p.Look()), "");
    EXPECT_TRUE(none.panel.empty());
    EXPECT_FALSE(none.tally.has_value());

    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    // Five fills is the "any triangle" road's count above, which brings this exercise to "Bravo
    // !"; one more fill after that adds no message and changes nothing.
    for (int row = 0; row < 5; ++row) p.session.FillNextRow();
    ASSERT_TRUE(p.jouer.Solved());
    const Pupil::Snapshot solved = p.Look();
    const std::size_t messages = p.screen.messages.size();
    p.session.FillNextRow();
    EXPECT_EQ(testing::Difference(solved, p.Look()), "");
    EXPECT_EQ(p.screen.messages.size(), messages);
}

// A question of nature, for each nature: the rows of the angle sum, then
// the nature row as its last hint says it, hats over the names of its
// reason, and "Bravo !".
TEST(NextRow, fillsTheNatureRowOfEachNatureAsItsLastHintSaysIt) {
    // An empty reason means the box is left blank and an empty vertex means no vertex is written.
    // The scalene case, "quelconque", has neither a vertex, a reason nor a hat.
    struct Case {
        const char* name;
        int m1, m2;
        std::string_view nature, vertex;
        std::array<std::string_view, 3> reason;
        std::array<bool, 3> hats;
    };
    const Case cases[] = {
        {"right", 35, 55, "rectangle", "T", {"STR", "90°", ""}, {true, false, false}},
        {"isosceles", 50, 50, "isocèle", "T", {"SRT", "RST", ""}, {true, true, false}},
        {"right and isosceles", 45, 90, "rectangle et isocèle", "S", {"SRT", "STR", "45°"}, {true, true, false}},
        {"equilateral", 60, 60, "équilatéral", "", {"SRT", "RST", "STR"}, {true, true, true}},
        {"scalene", 50, 70, "quelconque", "", {"", "", ""}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pupil p;
        p.NewExercise("RST", Kind::Nature, c.m1, c.m2);
        // Five fills cover the angle-sum rows and stop at the nature row, which the assertion
        // below checks before the sixth fill.
        for (int row = 0; row < 5; ++row) p.session.FillNextRow();
        ASSERT_EQ(p.jouer.step(), Step::NatureRow);
        const std::string lastHint = LevelsOf(ViewOf(p.jouer, p.screen), Step::NatureRow)[2];
        EXPECT_NE(lastHint.find("« " + std::string(c.nature) + " »"), std::string::npos) << lastHint;

        p.session.FillNextRow();
        EXPECT_TRUE(p.jouer.verdict().accepted) << lastHint;
        EXPECT_TRUE(p.jouer.Solved());
        EXPECT_EQ(p.screen.MessageTexts().back(), message::kBravo);
        EXPECT_EQ(p.screen.Text(ExtraControl::natureList), c.nature);
        EXPECT_EQ(p.screen.Text(ExtraControl::natureVertex), c.vertex);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(p.screen.Text(kNatureReasonBoxes[i]), c.reason[i]) << i;
            EXPECT_EQ(p.screen.IsShown(kNatureHats[i]), c.hats[i]) << i;
        }
    }
}

// After two fills the pupil is at the substitution row and clicks zone1 before the teacher fills
// it. The fill must be accepted, leave chap7 hidden and show chap8 and chap9.
TEST(NextRow, drawsTheHatsOverTheNamesAndErasesAPupilsHatOverAMeasure) {
    Pupil p;
    p.NewExercise("RST", Kind::IsoscelesApexGiven, 30);
    p.session.FillNextRow();  // the angle sum
    p.session.FillNextRow();  // the equality
    ASSERT_EQ(p.jouer.step(), Step::Substitution);
    p.Click(C::zone1);  // a hat where the measure will go
    p.session.FillNextRow();
    EXPECT_TRUE(p.jouer.verdict().accepted);
    EXPECT_FALSE(p.screen.IsShown(C::chap7));
    EXPECT_TRUE(p.screen.IsShown(C::chap8));
    EXPECT_TRUE(p.screen.IsShown(C::chap9));
}

}  // namespace
}  // namespace tribulo
