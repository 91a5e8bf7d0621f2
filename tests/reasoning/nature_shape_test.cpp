// The nature row shows what the nature picked needs, and only that: the
// vertex box for a nature at a vertex, two or three reason boxes for a
// nature one line proves, none for quelconque; an isosceles reason's box
// for the measure once the two names are written. The in-memory window
// hears of each pick and each reason typed, as the real one does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/exercise.h"
#include "reasoning/pupil.h"
#include "screen/layout.h"
#include "support/solution.h"
#include "texts/messages.h"

namespace tribulo {
namespace {

using X = ExtraControl;

class NatureRowShape : public ::testing::Test {
protected:
    // RST with the measures a at R and b at S, solved by the angle sum up
    // to its nature row, which nothing has been picked in yet.
    void AtNatureRow(int a, int b) {
        const testing::Solution s{"nature", "RST", Kind::Nature, a, b, kAngleSumSentence,
                                  {"SRT", "RST", "STR", "180"}, {std::to_string(a), std::to_string(b), "STR", "180"},
                                  {Control::zone3}, "180-(" + std::to_string(a) + "+" + std::to_string(b) + ")",
                                  DegreeText(180 - a - b)};
        testing::Solve(s, p.screen, p.random, p.jouer);
        ASSERT_EQ(p.jouer.step(), Step::NatureRow);
    }
    bool Shown(X c) const { return p.screen.at(c).shown; }
    // The row's controls on screen, in the row's order.
    std::vector<X> RowShown() const {
        std::vector<X> shown;
        for (X c : kNatureRow) {
            if (Shown(c)) shown.push_back(c);
        }
        return shown;
    }

    testing::Pupil p;
};

TEST_F(NatureRowShape, eachNaturePickedShowsTheBoxesItNeedsAndTheTrianglesName) {
    using enum ExtraControl;
    const std::vector<X> none = {natureText, natureList, validNature};
    const std::vector<X> atVertexTwoReasons = {natureText,    natureList,    natureEn,      natureVertex,
                                               natureCar,     natureReason1, natureEquals1, natureReason2,
                                               validNature};
    const std::vector<X> every(kNatureRow.begin(), kNatureRow.end());
    const std::vector<X> threeReasons = {natureText,    natureList,    natureCar,     natureReason1,
                                         natureEquals1, natureReason2, natureEquals2, natureReason3,
                                         validNature};
    struct Case {
        const char* nature;
        std::vector<X> shown;
    };
    // Each pick from the one before, as a pupil goes through the list.
    const Case cases[] = {
        {"rectangle", atVertexTwoReasons},
        {"isocèle", atVertexTwoReasons},
        {"rectangle et isocèle", every},
        {"équilatéral", threeReasons},
        {"quelconque", none},
        {"rectangle et isocèle", every},
        {"quelconque", none},
        {"équilatéral", threeReasons},
    };

    // The row opens on its text, its list and its "valider".
    AtNatureRow(35, 55);
    EXPECT_EQ(p.screen.Text(natureText), "Le triangle RST est");
    EXPECT_EQ(RowShown(), none);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nature);
        p.Type(natureList, c.nature);
        EXPECT_EQ(RowShown(), c.shown);
        // A hat never shows over a box that does not.
        for (std::size_t i = 0; i < kNatureHats.size(); ++i) {
            if (!Shown(kNatureReasonBoxes[i])) {
                EXPECT_FALSE(Shown(kNatureHats[i])) << i;
            }
        }
    }
}

// The common measure may end an isosceles reason: its box comes once the
// two names are written, stays while it holds something, and after "Bravo !"
// shows only where the pupil wrote the measure.
TEST_F(NatureRowShape, anIsoscelesReasonGetsItsBoxForTheMeasureOnceBothNamesAreWritten) {
    // R 70°, S 40°, T 70°: isosceles at S, SRT = STR (= 70°).
    for (const char* measure : {"", "70°"}) {
        SCOPED_TRACE(measure);
        AtNatureRow(70, 40);
        auto third = [&] { return Shown(X::natureReason3); };
        p.Type(X::natureList, "isocèle");
        EXPECT_FALSE(third());
        p.Type(X::natureVertex, "S");
        p.Type(X::natureReason1, "SRT");
        EXPECT_FALSE(third());
        p.Type(X::natureReason2, "RTS");
        EXPECT_TRUE(third());
        EXPECT_TRUE(Shown(X::natureEquals2));
        p.Type(X::natureReason2, "");
        EXPECT_FALSE(third());
        EXPECT_FALSE(Shown(X::natureEquals2));
        p.Type(X::natureReason2, "STR");
        ASSERT_TRUE(third());
        p.Type(X::natureReason3, measure);
        if (*measure) {
            // Held, it stays while a name is mended.
            p.Type(X::natureReason1, "");
            EXPECT_TRUE(third());
            p.Type(X::natureReason1, "TRS");
        }
        ASSERT_EQ(p.Press(X::validNature), testing::Said{std::string(message::kBravo)});
        EXPECT_EQ(third(), *measure != '\0');
        EXPECT_EQ(Shown(X::natureEquals2), *measure != '\0');
        EXPECT_TRUE(Shown(X::natureHat1));
        EXPECT_TRUE(Shown(X::natureHat2));
        EXPECT_FALSE(Shown(X::natureHat3));
    }
}

// What is judged is what shows: a box the new pick hides is emptied, and
// comes back empty; a box that does not show is read as empty.
TEST_F(NatureRowShape, aBoxThePickHidesIsEmptiedAndNeverJudged) {
    AtNatureRow(60, 60);
    p.Type(X::natureList, "isocèle");
    p.Type(X::natureVertex, "R");
    p.Type(X::natureReason1, "SRT");
    p.Type(X::natureReason2, "RST");
    p.Type(X::natureReason3, "60°");
    p.Type(X::natureList, "équilatéral");
    EXPECT_FALSE(Shown(X::natureVertex));
    EXPECT_EQ(p.screen.Text(X::natureVertex), "");
    p.Type(X::natureList, "isocèle");
    ASSERT_TRUE(Shown(X::natureVertex));
    EXPECT_EQ(p.screen.Text(X::natureVertex), "");
    // The reasons it needs keep what they hold.
    EXPECT_EQ(p.screen.Text(X::natureReason3), "60°");
    p.Type(X::natureList, "équilatéral");
    EXPECT_EQ(p.Press(X::validNature), testing::Said{std::string(message::kBravo)});

    // Written where the pupil could not type (as a program may), a hidden
    // box's text does not reach the check: quelconque has no reason.
    AtNatureRow(30, 50);
    p.screen.SetText(X::natureList, "quelconque");
    p.screen.SetText(X::natureVertex, "T");
    for (X box : kNatureReasonBoxes) p.screen.SetText(box, "SRT");
    EXPECT_EQ(p.Press(X::validNature), testing::Said{std::string(message::kBravo)});
    EXPECT_FALSE(Shown(X::natureVertex));
    for (X box : kNatureReasonBoxes) EXPECT_FALSE(Shown(box));
}

}  // namespace
}  // namespace tribulo
