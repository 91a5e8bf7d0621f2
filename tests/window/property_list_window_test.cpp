// The property list of the real window: which of the pupil's actions count
// as a choice, and that the field holds exactly what the pupil typed.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "checking/messages.h"
#include "screen/layout.h"
#include "window/text.h"
#include "window/window_pupil.h"

namespace tribulo {
namespace {

using testing::One;
using testing::WindowPupil;
using Said = WindowPupil::Said;

const QString kSum = Q(kAngleSumSentence);
const QString kRight = Q(kRightTriangleSentence);
const QString kIsosceles = Q(kIsoscelesSentence);
const QString kPrompt = Q(message::kListPrompt);

class PropertyListWindow : public WindowPupil {
protected:
    // Nothing of the reasoning has moved: no row, no echo, list still enabled.
    void ExpectNoChoice() {
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(Shown("ppte1"));
        EXPECT_FALSE(Shown("Edit4"));
        EXPECT_FALSE(Shown("ppte0"));
        EXPECT_TRUE(List()->isEnabled());
        EXPECT_EQ(window.jouer().state().reasoningMode, Reasoning::None);
        EXPECT_FALSE(window.jouer().state().isoscelesUsed);
    }

    void ExpectItemsUnchanged() {
        ASSERT_EQ(List()->count(), 3);
        EXPECT_EQ(List()->itemText(0), kSum);
        EXPECT_EQ(List()->itemText(1), kRight);
        EXPECT_EQ(List()->itemText(2), kIsosceles);
    }
};

TEST_F(PropertyListWindow, textThatIsNoSentenceIsNoChoiceAndIsKeptAsTyped) {
    struct Typing {
        const char* what;
        QString text;
        bool replace;
        QString field;
    };
    const Typing typings[] = {
        {"a character after the prompt", "x", false, kPrompt + "x"},
        {"one letter, not completed", "D", true, "D"},
        {"half a sentence, not completed", "Dans un triangle, la somme", true,
         "Dans un triangle, la somme"},
        {"the prompt", kPrompt, true, kPrompt},
        {"a sentence in lower case", kSum.toLower(), true, kSum.toLower()},
    };
    for (const Typing& t : typings) {
        SCOPED_TRACE(t.what);
        NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
        messages.clear();
        EXPECT_EQ(TypeInList(t.text, t.replace), Said{});
        EXPECT_EQ(Field()->text(), t.field);
        // Neither Enter nor leaving the field turns it into a choice or completes it.
        EXPECT_EQ(PressInList(Qt::Key_Return), Said{});
        EXPECT_EQ(LeaveList(), Said{});
        EXPECT_EQ(Field()->text(), t.field);
        ExpectNoChoice();
        ExpectItemsUnchanged();
    }
}

TEST_F(PropertyListWindow, aSentenceTypedInFullIsOneChoice) {
    NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    EXPECT_EQ(TypeInList(kSum), One(message::kContinueEquality));
    EXPECT_EQ(Text("ppte1"), (kSum + " donc").toStdString());
    EXPECT_TRUE(Shown("Edit4"));
    EXPECT_FALSE(List()->isEnabled());
    EXPECT_EQ(FocusedControl(), "Edit1");
    // The focus left the field when the list was disabled: no second choice.
    QApplication::processEvents();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Field()->text(), kSum);
    ExpectItemsUnchanged();
}

TEST_F(PropertyListWindow, aRefusedSentenceTypedInFullIsRefusedOnlyOnce) {
    NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    EXPECT_EQ(TypeInList(kIsosceles), One(message::kNotIsosceles));
    EXPECT_EQ(PressInList(Qt::Key_Return), Said{});
    EXPECT_EQ(PressInList(Qt::Key_Enter), Said{});
    EXPECT_EQ(LeaveList(), Said{});
    EXPECT_EQ(Field()->text(), kIsosceles);
    EXPECT_TRUE(List()->isEnabled());
    ExpectItemsUnchanged();
}

TEST_F(PropertyListWindow, aMouseClickInTheDropDownPicksTheItem) {
    NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
    EXPECT_EQ(PickWithMouse(1), One(message::kContinueEquality));
    EXPECT_EQ(Field()->text(), kRight);
    EXPECT_EQ(Text("ppte1"), (kRight + " donc").toStdString());
    EXPECT_FALSE(Shown("Edit1"));
    EXPECT_TRUE(Shown("Edit2"));
    EXPECT_EQ(window.jouer().state().reasoningMode, Reasoning::RightTriangle);
}

TEST_F(PropertyListWindow, enterInTheOpenDropDownPicksTheItem) {
    NewExercise("KLM", Kind::IsoscelesBaseGiven, 35);
    EXPECT_EQ(PickWithPopupKeys(2), Said{});
    EXPECT_EQ(Field()->text(), kIsosceles);
    EXPECT_TRUE(Shown("Edit16"));
    EXPECT_FALSE(List()->isEnabled());
}

TEST_F(PropertyListWindow, anItemPickedOverTypedTextReplacesIt) {
    NewExercise("KLM", Kind::TwoAnglesGiven, 35, 40);
    TypeInList("Dans un tri");
    EXPECT_EQ(PickWithMouse(0), One(message::kContinueEquality));
    EXPECT_EQ(Field()->text(), kSum);
    EXPECT_EQ(Text("ppte1"), (kSum + " donc").toStdString());
}

// The arrows browse: each sentence is shown (and heard) without a verdict;
// Return picks the one shown, and is judged once.
TEST_F(PropertyListWindow, theArrowKeysOnTheClosedListBrowseAndReturnPicksOnce) {
    NewExercise("ABC", Kind::TwoAnglesGiven, 47, 68);
    // From the prompt no item is current: Up goes nowhere, Return picks nothing.
    EXPECT_EQ(PressInList(Qt::Key_Up), Said{});
    EXPECT_EQ(Field()->text(), kPrompt);
    EXPECT_EQ(PressInList(Qt::Key_Return), Said{});
    EXPECT_EQ(PickWithMouse(1), One(ErrorText(ErrorCode::WrongProperty)));
    EXPECT_EQ(PressInList(Qt::Key_Down), Said{});
    EXPECT_EQ(Field()->text(), kIsosceles);
    EXPECT_EQ(PressInList(Qt::Key_Return), One(message::kNotIsosceles));
    EXPECT_EQ(PressInList(Qt::Key_Return), Said{}) << "a pick is judged once";
    EXPECT_EQ(PressInList(Qt::Key_Enter), Said{});
    EXPECT_EQ(PressInList(Qt::Key_Down), Said{}) << "no item after the last";
    EXPECT_EQ(PressInList(Qt::Key_Up), Said{});
    EXPECT_EQ(Field()->text(), kRight);
    EXPECT_EQ(PressInList(Qt::Key_Up), Said{});
    EXPECT_EQ(Field()->text(), kSum);
    EXPECT_TRUE(List()->isEnabled());
    EXPECT_EQ(window.jouer().state().reasoningMode, Reasoning::None);
    EXPECT_EQ(PressInList(Qt::Key_Enter), One(message::kContinueEquality));
    EXPECT_EQ(Text("ppte1"), (kSum + " donc").toStdString());
    EXPECT_FALSE(List()->isEnabled());
}

// A sentence reached with the arrows, then typed over in full, is judged as
// typed; Return after it judges nothing again.
TEST_F(PropertyListWindow, aBrowsedSentenceTypedOverIsJudgedOnceAsTyped) {
    NewExercise("ABC", Kind::TwoAnglesGiven, 47, 68);
    EXPECT_EQ(PressInList(Qt::Key_Down), Said{});
    EXPECT_EQ(TypeInList(kIsosceles), One(message::kNotIsosceles));
    EXPECT_EQ(PressInList(Qt::Key_Return), Said{});
    EXPECT_TRUE(List()->isEnabled());
}

TEST_F(PropertyListWindow, downFromThePromptShowsTheFirstSentenceAndReturnPicksIt) {
    NewExercise("ABC", Kind::TwoAnglesGiven, 47, 68);
    EXPECT_EQ(PressInList(Qt::Key_Down), Said{});
    EXPECT_EQ(Field()->text(), kSum);
    EXPECT_EQ(PressInList(Qt::Key_Return), One(message::kContinueEquality));
    EXPECT_EQ(Text("ppte1"), (kSum + " donc").toStdString());
}

// Under a screen reader, Qt holds each key press until the screen reader has
// seen it and then posts it again: the Return that picked in the drop-down
// reached the drop-down's list again once it had closed, first as a
// ShortcutOverride (on which Qt's drop-down picks), then as the press, a
// second pick of the same item, refused a second time and counted as a
// second try.
TEST_F(PropertyListWindow, aKeyThatReachesTheClosedDropDownPicksNothing) {
    NewExercise("ABC", Kind::TwoAnglesGiven, 47, 68);
    EXPECT_EQ(PickWithPopupKeys(1), One(ErrorText(ErrorCode::WrongProperty)));
    QAbstractItemView* view = List()->view();
    ASSERT_FALSE(view->isVisible());
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent override(QEvent::ShortcutOverride, key, Qt::NoModifier);
        QApplication::sendEvent(view, &override);
        EXPECT_EQ(messages.size(), 1u) << "ShortcutOverride " << key;
        QTest::keyClick(view, key);
        EXPECT_EQ(messages.size(), 1u) << "press " << key;
    }
    // The drop-down opened again picks again.
    EXPECT_EQ(PickWithPopupKeys(0), One(message::kContinueEquality));
}

TEST_F(PropertyListWindow, theWheelOnTheClosedListPicksLikeTheArrowKeys) {
    NewExercise("ABC", Kind::IsoscelesBaseGiven, 35);
    List()->setFocus();  // the wheel picks only in the list the pupil is using
    const QPointF at(20, 10);
    QWheelEvent down(at, List()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(List(), &down);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Field()->text(), kSum);
    EXPECT_EQ(window.jouer().state().reasoningMode, Reasoning::AngleSum);
}

TEST_F(PropertyListWindow, pickingTheItemShownAgainIsAnotherChoice) {
    NewExercise("ABC", Kind::TwoAnglesGiven, 47, 68);
    EXPECT_EQ(PickWithMouse(1), One(ErrorText(ErrorCode::WrongProperty)));
    EXPECT_EQ(PickWithMouse(1), One(ErrorText(ErrorCode::WrongProperty)));
}

TEST_F(PropertyListWindow, theProgramsOwnWritesAreNoChoice) {
    NewExercise("ABC", Kind::TwoAnglesGiven, 47, 68);
    EXPECT_EQ(Field()->text(), kPrompt);
    EXPECT_EQ(PickWithMouse(2), One(message::kNotIsosceles));
    // "Nouvelle consigne" writes the prompt over the picked sentence.
    EXPECT_EQ(NewExercise("ABC", Kind::IsoscelesBaseGiven, 35), Said{});
    EXPECT_EQ(Field()->text(), kPrompt);
    EXPECT_TRUE(List()->isEnabled());
    EXPECT_FALSE(Shown("ppte0"));
    // The prompt is no item, so the arrows start again from none.
    EXPECT_EQ(PressInList(Qt::Key_Down), Said{});
    EXPECT_EQ(Field()->text(), kSum);
    EXPECT_EQ(PressInList(Qt::Key_Return), One(message::kContinueEquality));
}

TEST_F(PropertyListWindow, aDisabledListTakesNeitherTypingNorPicks) {
    NewExercise("ABC", Kind::TwoAnglesGiven, 47, 68);
    PickWithMouse(0);
    ASSERT_FALSE(List()->isEnabled());
    messages.clear();
    TypeKeys(Field(), "x");
    QTest::keyClick(Field(), Qt::Key_Down);
    QTest::mouseClick(List(), Qt::LeftButton, {}, {List()->width() - 6, List()->height() / 2});
    EXPECT_FALSE(List()->view()->isVisible());
    EXPECT_EQ(Field()->text(), kSum);
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace tribulo
