// What the session tells the window after each action: what to say aloud,
// where a hint goes, whether "Indice" is offered and the tally.

#include <gtest/gtest.h>

#include "reasoning/pupil.h"
#include "screen/layout.h"
#include "texts/speech.h"

namespace tribulo {
namespace {

using C = Control;
using testing::Pupil;

// Kind 1, SRT 50° and RST 70°, on the substitution row.
class OnTheMeasuresRow : public ::testing::Test {
protected:
    // Leaves each test on the substitution row. It picks the angle-sum property, fills the
    // equality row and validates it with valid2, so the tests below can start on zone3 and Edit5
    // to Edit8.
    void SetUp() override {
        p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
        p.Pick(kAngleSumSentence);
        for (auto [box, text] : {std::pair{C::Edit1, "SRT"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180"}}) {
            p.Type(box, text);
        }
        p.Press(C::valid2);
    }
    Pupil p;
};

// The two calls read the same zone in turn. The first draws the hat and the second erases it, so
// this test depends on the fixture leaving zone3 without a hat.
TEST_F(OnTheMeasuresRow, aHatAreaSaysWhatBecameOfItsHatOnceEachWay) {
    EXPECT_EQ(p.session.HatArea(C::zone3).speak, std::vector<std::string>{std::string(speech::kHatDrawn)});
    EXPECT_EQ(p.session.HatArea(C::zone3).speak, std::vector<std::string>{std::string(speech::kHatErased)});
}

TEST_F(OnTheMeasuresRow, aLockedBoxsHatAreaChangesNothingAndSaysNothing) {
    for (auto [box, text] : {std::pair{C::Edit5, "50"}, {C::Edit6, "70"}, {C::Edit7, "STR"}, {C::Edit8, "180"}}) {
        p.Type(box, text);
    }
    // The hat goes on before valid3, so the measures row is accepted and locked. After that, zone3
    // gives no speech, and neither does zone1 on the equality row already validated in SetUp.
    p.Click(C::zone3);
    p.Press(C::valid3);
    EXPECT_TRUE(p.session.HatArea(C::zone3).speak.empty());
    EXPECT_TRUE(p.session.HatArea(C::zone1).speak.empty());
}

// The argument tells the session whether the panel has room. With room, the hint is the panel's
// last line and no message box is flagged. Without room, the same request is marked for a message
// box.
TEST_F(OnTheMeasuresRow, aHintGoesToAMessageBoxOnlyWhereThePanelHasNoRoom) {
    const Outcome inPanel = p.session.AskHint(true);
    ASSERT_TRUE(inPanel.answer.has_value());
    EXPECT_FALSE(inPanel.answerInMessageBox);
    EXPECT_EQ(inPanel.panel.back(), *inPanel.answer);
    const Outcome inBox = p.session.AskHint(false);
    ASSERT_TRUE(inBox.answer.has_value());
    EXPECT_TRUE(inBox.answerInMessageBox);
}

// Before "Nouvelle consigne" (Button1) there is no exercise, so no hint is answered. Drawing one
// offers "Indice" and gives a zero tally but says nothing aloud.
TEST(Session, offersHintsOnlyDuringAnExerciseAndSaysTheNewTallyAfterBravo) {
    Pupil p;
    EXPECT_FALSE(p.session.AskHint().answer.has_value());
    const Outcome drawn = p.session.Press(C::Button1);
    EXPECT_TRUE(drawn.indiceOffered);
    EXPECT_EQ(drawn.tally, "Exercices réussis : 0, dont 0 sans indice");
    EXPECT_TRUE(drawn.speak.empty());

    // Kind 2, SRT 35°, by the right-triangle property.
    p.NewExercise("RST", Kind::RightOneAcuteGiven, 35);
    p.Pick(kRightTriangleSentence);
    for (auto [box, text] : {std::pair{C::Edit2, "SRT"}, {C::Edit3, "STR"}, {C::Edit4, "90"}}) p.Type(box, text);
    p.Press(C::valid2);
    for (auto [box, text] : {std::pair{C::Edit6, "35"}, {C::Edit7, "STR"}, {C::Edit8, "90"}}) p.Type(box, text);
    p.Click(C::zone3);
    p.Press(C::valid3);
    p.Type(C::Edit9, "STR");
    p.Type(C::Edit10, "90-35");
    p.Press(C::valid4);
    p.Type(C::Edit11, "STR");
    p.Type(C::Edit12, "55");
    // A refusal for the missing unit is not spoken, and "Indice" stays offered.
    const Outcome refused = p.session.Press(C::valid5);  // "N'oubliez pas l'unité."
    EXPECT_TRUE(refused.speak.empty());
    EXPECT_TRUE(refused.indiceOffered);
    p.Type(C::Edit12, "55°");
    // Once "55°" is accepted, "Indice" is withdrawn and the new tally is spoken. No hint was
    // asked, so the one solved exercise also counts as solved without a hint.
    const Outcome solved = p.session.Press(C::valid5);
    EXPECT_FALSE(solved.indiceOffered);
    EXPECT_EQ(solved.speak, std::vector<std::string>{"Exercices réussis : 1, dont 1 sans indice"});
    EXPECT_FALSE(p.session.AskHint().answer.has_value());
}

}  // namespace
}  // namespace tribulo
