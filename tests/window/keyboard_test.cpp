// A pupil with only the keyboard at the real window: Tab, typing, the arrow
// keys, Space, Return and Ctrl+Up, never the mouse. Every key goes to the
// control that holds the focus, as a real keyboard's would, so these tests
// also show where the focus goes after each step.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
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
using testing::Refused;
using testing::WindowPupil;
using Said = WindowPupil::Said;

class KeyboardPupil : public WindowPupil {
protected:
    // Tab until the control holds the focus, as a pupil reads the window.
    void TabTo(const char* control) {
        for (std::size_t i = 0; i < kControlCount && FocusedControl() != control; ++i) KeyHere(Qt::Key_Tab);
        ASSERT_EQ(FocusedControl(), control) << "Tab never reached it";
    }

    // Types into the focused box, which must be the one named.
    void TypeHere(const char* box, const QString& text) {
        ASSERT_EQ(FocusedControl(), box);
        TypeKeys(QApplication::focusWidget(), text);
        EXPECT_EQ(Text(box), text.toStdString());
    }

    // Fills a row box after box with Tab, from the box that holds the focus.
    void FillRow(std::initializer_list<std::pair<const char*, QString>> cells) {
        bool first = true;
        for (const auto& [box, text] : cells) {
            if (!first) KeyHere(Qt::Key_Tab);
            first = false;
            TypeHere(box, text);
        }
    }

    // F4 opens the focused list's drop-down; the arrows reach the item;
    // Return picks it.
    Said PickFromKeyboard(int item) {
        EXPECT_EQ(FocusedControl(), "pptes");
        const std::size_t first = messages.size();
        KeyHere(Qt::Key_F4);
        QAbstractItemView* view = List()->view();
        if (!QTest::qWaitFor([&] { return view->isVisible(); })) {
            ADD_FAILURE() << "F4 did not open the drop-down";
            return {};
        }
        for (int i = 0; i < 3 && view->currentIndex().row() != item; ++i) {
            QTest::keyClick(view, view->currentIndex().row() < item ? Qt::Key_Down : Qt::Key_Up);
        }
        EXPECT_EQ(view->currentIndex().row(), item);
        QTest::keyClick(view, Qt::Key_Return);
        return Since(first);
    }

    // A key to whatever holds the focus, as a keyboard sends it.
    Said KeyHere(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (!target) {
            ADD_FAILURE() << "nothing holds the focus";
            return {};
        }
        const std::size_t first = messages.size();
        QTest::keyClick(target, key, modifiers);
        return Since(first);
    }
    Said Hat() { return KeyHere(Qt::Key_Up, Qt::ControlModifier); }

    // "Nouvelle consigne" from the keyboard, wherever the focus is.
    void NewExerciseByKeys(const char letters[4], Kind kind, int drawn, int drawn2 = 0) {
        testing::ScriptExercise(random, letters, kind, drawn, drawn2);
        TabTo("Button1");
        EXPECT_EQ(KeyHere(Qt::Key_Return), Said{});
        EXPECT_EQ(random.Remaining(), 0u);
    }
};

TEST_F(KeyboardPupil, solvesTheAngleSumWithReturnSpaceAndCtrlUp) {
    NewExerciseByKeys("RST", Kind::TwoAnglesGiven, 62, 48);
    TabTo("pptes");
    EXPECT_EQ(KeyHere(Qt::Key_Down), Said{});
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueEquality));
    EXPECT_EQ(FocusedControl(), "Edit1");
    FillRow({{"Edit1", "SRT"}, {"Edit2", "RST"}, {"Edit3", "STR"}, {"Edit4", "180°"}});
    TabTo("valid2");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueSubstitution));

    EXPECT_EQ(FocusedControl(), "Edit5");
    FillRow({{"Edit5", "62°"}, {"Edit6", "48°"}, {"Edit7", "STR"}});
    EXPECT_EQ(Hat(), Said{});
    EXPECT_TRUE(Shown("chap9"));
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit8", "180°");
    TabTo("valid3");
    EXPECT_EQ(KeyHere(Qt::Key_Space), One(message::kContinueCalculation));

    EXPECT_EQ(FocusedControl(), "Edit9");
    FillRow({{"Edit9", "STR"}, {"Edit10", "180°-62°-48°"}});
    TabTo("valid4");
    EXPECT_EQ(KeyHere(Qt::Key_Enter, Qt::KeypadModifier), One(message::kContinueConclusion));

    FillRow({{"Edit11", "STR"}, {"Edit12", "70"}});
    TabTo("valid5");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kForgotUnit));
    EXPECT_EQ(FocusedControl(), "valid5");  // a refusal leaves the pupil where they were
    KeyHere(Qt::Key_Backtab);
    TypeHere("Edit12", "70°");
    KeyHere(Qt::Key_Tab);
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kBravo));
    EXPECT_EQ(FocusedControl(), "Button1");  // on to the next exercise
}

TEST_F(KeyboardPupil, solvesTheRightTriangleWithTheArrowKeysInTheList) {
    NewExerciseByKeys("KLM", Kind::RightOneAcuteGiven, 35);
    TabTo("pptes");
    EXPECT_EQ(KeyHere(Qt::Key_Down), Said{});  // the angle sum, shown
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueEquality));  // and picked
    // The equality row is open: the list is disabled and the focus is in the row.
    EXPECT_FALSE(List()->isEnabled());
    EXPECT_EQ(FocusedControl(), "Edit1");
    FillRow({{"Edit1", "LKM"}, {"Edit2", "KLM"}, {"Edit3", "LMK"}, {"Edit4", "180"}});
    TabTo("valid2");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueSubstitution));
    FillRow({{"Edit5", "35"}, {"Edit6", "90"}, {"Edit7", "LMK"}});
    Hat();
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit8", "180");
    TabTo("valid3");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueCalculation));
    FillRow({{"Edit9", "KML"}, {"Edit10", "180-(35+90)"}});
    TabTo("valid4");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueConclusion));
    FillRow({{"Edit11", "LMK"}, {"Edit12", "55 °"}});
    TabTo("valid5");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kBravo));
    EXPECT_EQ(FocusedControl(), "Button1");

    // The right-triangle property, in a new exercise, picked from the drop-down.
    NewExerciseByKeys("KLM", Kind::RightOneAcuteGiven, 35);
    TabTo("pptes");
    EXPECT_EQ(PickFromKeyboard(1), One(message::kContinueEquality));
    EXPECT_EQ(FocusedControl(), "Edit2");  // the two-term row: its first box
    FillRow({{"Edit2", "LKM"}, {"Edit3", "LMK"}, {"Edit4", "90"}});
    TabTo("valid2");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueSubstitution));
    EXPECT_EQ(FocusedControl(), "Edit6");
    FillRow({{"Edit6", "35"}, {"Edit7", "KML"}});
    Hat();
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit8", "90");
    TabTo("valid3");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueCalculation));
    FillRow({{"Edit9", "LMK"}, {"Edit10", "90-35"}});
    TabTo("valid4");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueConclusion));
    FillRow({{"Edit11", "LMK"}, {"Edit12", "55°"}});
    TabTo("valid5");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kBravo));
}

TEST_F(KeyboardPupil, citesTheIsoscelesPropertyOnTheSideRowThenSolvesKind3) {
    NewExerciseByKeys("DEF", Kind::IsoscelesBaseGiven, 40);
    TabTo("pptes");
    EXPECT_EQ(PickFromKeyboard(2), Said{});
    // The list went disabled: the pupil goes on in the side row, never in the
    // read-only echo of the property.
    EXPECT_EQ(FocusedControl(), "Edit14");
    FillRow({{"Edit14", "EDF"}, {"Edit15", "DEF"}, {"Edit16", "40°"}});
    TabTo("valid0");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kSideRowDone));
    // The side row hands the list back, and the focus with it.
    EXPECT_EQ(FocusedControl(), "pptes");
    EXPECT_EQ(PickFromKeyboard(0), One(message::kContinueEquality));

    FillRow({{"Edit1", "EDF"}, {"Edit2", "DEF"}, {"Edit3", "EFD"}, {"Edit4", "180"}});
    TabTo("valid2");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueSubstitution));
    FillRow({{"Edit5", "40"}, {"Edit6", "40"}, {"Edit7", "EFD"}});
    Hat();
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit8", "180");
    TabTo("valid3");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueCalculation));
    FillRow({{"Edit9", "EFD"}, {"Edit10", "180-2x40"}});
    TabTo("valid4");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueConclusion));
    FillRow({{"Edit11", "DFE"}, {"Edit12", "100°"}});
    TabTo("valid5");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kBravo));
    EXPECT_EQ(FocusedControl(), "Button1");
}

// Each "valider" that the row's acceptance hides hands the focus on. It
// never passes through a line whose text the focus would select: a
// property's echo, or a box the row locked, which a screen reader would read
// out, selected, on the way. Kind 3 with its side row cited first keeps the
// echo and the locked side row after every button of the chain.
TEST_F(KeyboardPupil, theFocusLeavingAValiderNeverPassesThroughALockedLine) {
    std::vector<std::string> passed;
    bool pressing = false;
    QObject::connect(qApp, &QApplication::focusChanged, &window, [&](QWidget*, QWidget* now) {
        auto* line = qobject_cast<QLineEdit*>(now);
        if (pressing && line && line->isReadOnly()) {
            passed.push_back(now->objectName().toStdString() + (line->hasSelectedText() ? " (selected)" : ""));
        }
    });
    auto validate = [&](const char* button) {
        TabTo(button);
        pressing = true;
        const Said said = KeyHere(Qt::Key_Return);
        pressing = false;
        return said;
    };
    NewExerciseByKeys("DEF", Kind::IsoscelesBaseGiven, 40);
    TabTo("pptes");
    EXPECT_EQ(PickFromKeyboard(2), Said{});
    FillRow({{"Edit14", "EDF"}, {"Edit15", "DEF"}, {"Edit16", "40°"}});
    EXPECT_EQ(validate("valid0"), One(message::kSideRowDone));
    EXPECT_EQ(PickFromKeyboard(0), One(message::kContinueEquality));
    FillRow({{"Edit1", "EDF"}, {"Edit2", "DEF"}, {"Edit3", "EFD"}, {"Edit4", "180"}});
    EXPECT_EQ(validate("valid2"), One(message::kContinueSubstitution));
    FillRow({{"Edit5", "40"}, {"Edit6", "40"}, {"Edit7", "EFD"}});
    Hat();
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit8", "180");
    EXPECT_EQ(validate("valid3"), One(message::kContinueCalculation));
    FillRow({{"Edit9", "EFD"}, {"Edit10", "180-2x40"}});
    EXPECT_EQ(validate("valid4"), One(message::kContinueConclusion));
    FillRow({{"Edit11", "DFE"}, {"Edit12", "100°"}});
    EXPECT_EQ(validate("valid5"), One(message::kBravo));
    EXPECT_EQ(passed, std::vector<std::string>{});
    EXPECT_EQ(FocusedControl(), "Button1");
}

TEST_F(KeyboardPupil, answersEachPendingJustificationFromTheListInKind4) {
    NewExerciseByKeys("UVW", Kind::IsoscelesApexGiven, 30);
    TabTo("pptes");
    EXPECT_EQ(KeyHere(Qt::Key_Down), Said{});
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueEquality));
    FillRow({{"Edit1", "VUW"}, {"Edit2", "UVW"}, {"Edit3", "VWU"}, {"Edit4", "180"}});
    TabTo("valid2");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueSubstitution));

    // 120 + VWU + VWU: two hats, and two equal angles that need the property.
    FillRow({{"Edit5", "120"}, {"Edit6", "VWU"}});
    Hat();
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit7", "UWV");
    Hat();
    EXPECT_TRUE(Shown("chap8"));
    EXPECT_TRUE(Shown("chap9"));
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit8", "180");
    TabTo("valid3");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kTwoEqualAngles));
    // The step asks for a property: the focus is in the list to give it.
    EXPECT_EQ(FocusedControl(), "pptes");
    EXPECT_EQ(PickFromKeyboard(2), One(message::kContinueCalculation));
    EXPECT_EQ(FocusedControl(), "Edit9");

    FillRow({{"Edit9", "VWU"}, {"Edit10", "(180-120):2"}});
    TabTo("valid4");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueConclusion));
    FillRow({{"Edit11", "UWV"}, {"Edit12", "30°"}});
    TabTo("valid5");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kBravo));
}

TEST_F(KeyboardPupil, aHalvingWaitsForThePropertyWithTheFocusInTheList) {
    NewExerciseByKeys("UVW", Kind::IsoscelesApexGiven, 30);
    TabTo("pptes");
    EXPECT_EQ(KeyHere(Qt::Key_Down), Said{});
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueEquality));
    FillRow({{"Edit1", "VUW"}, {"Edit2", "UVW"}, {"Edit3", "VWU"}, {"Edit4", "180"}});
    TabTo("valid2");
    KeyHere(Qt::Key_Return);
    // The base angle at V by its name: no justification yet.
    FillRow({{"Edit5", "120"}, {"Edit6", "UVW"}});
    Hat();
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit7", "VWU");
    Hat();
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit8", "180");
    TabTo("valid3");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueCalculation));
    FillRow({{"Edit9", "VWU"}, {"Edit10", "(180-120)/2"}});
    TabTo("valid4");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kDivision));
    EXPECT_EQ(FocusedControl(), "pptes");
    // A wrong property is refused and the pupil stays in the list.
    EXPECT_EQ(PickFromKeyboard(0), Refused(ErrorCode::WrongProperty));
    EXPECT_EQ(FocusedControl(), "pptes");
    EXPECT_EQ(PickFromKeyboard(2), One(message::kContinueConclusion));
    EXPECT_EQ(FocusedControl(), "Edit11");
}

// Ctrl+Up is a click on the area above the box: the same handler, the same rule.
TEST_F(KeyboardPupil, ctrlUpInASubstitutionBoxTogglesItsHatLikeItsClickArea) {
    NewExerciseByKeys("RST", Kind::TwoAnglesGiven, 62, 48);
    TabTo("pptes");
    KeyHere(Qt::Key_Down);
    KeyHere(Qt::Key_Return);
    FillRow({{"Edit1", "SRT"}, {"Edit2", "RST"}, {"Edit3", "STR"}, {"Edit4", "180"}});
    TabTo("valid2");
    KeyHere(Qt::Key_Return);

    struct Box {
        const char* box;
        const char* hat;
        const char* zone;
    };
    const Box boxes[] = {{"Edit5", "chap7", "zone1"}, {"Edit6", "chap8", "zone2"},
                         {"Edit7", "chap9", "zone3"}};
    for (const auto& [box, hat, zone] : boxes) {
        SCOPED_TRACE(box);
        Find(box)->setFocus();
        EXPECT_EQ(Hat(), Said{});
        EXPECT_TRUE(Shown(hat));
        EXPECT_EQ(Hat(), Said{});
        EXPECT_FALSE(Shown(hat));
        // The keyboard and the mouse share one state: a click now draws it again.
        ClickZone(zone);
        EXPECT_TRUE(Shown(hat));
        Find(box)->setFocus();
        Hat();
        EXPECT_FALSE(Shown(hat));
        EXPECT_EQ(Text(box), "");  // the key typed nothing
    }
    // Only in the three substitution boxes: the total's box has no hat.
    Find("Edit8")->setFocus();
    Hat();
    for (const char* hat : {"chap7", "chap8", "chap9"}) EXPECT_FALSE(Shown(hat));

    // Once the row is locked, its hats are frozen, from the keyboard too.
    Find("Edit5")->setFocus();
    TypeHere("Edit5", "62");
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit6", "48");
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit7", "STR");
    Hat();
    KeyHere(Qt::Key_Tab);
    TypeHere("Edit8", "180");
    TabTo("valid3");
    EXPECT_EQ(KeyHere(Qt::Key_Return), One(message::kContinueCalculation));
    Find("Edit7")->setFocus();
    EXPECT_EQ(FocusedControl(), "Edit7");  // a locked box still takes the focus
    Hat();
    EXPECT_TRUE(Shown("chap9"));
    EXPECT_EQ(window.jouer().state().hatNext[2], false);
}

TEST_F(KeyboardPupil, aSmallWindowScrollsToNouvelleConsigne) {
    // A netbook's 1024 x 600 screen leaves a client area of about 1000 x 560.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1000, 560);
    QApplication::processEvents();
    auto* scroll = window.findChild<QScrollArea*>("scrollArea");
    QScrollBar* down = scroll->verticalScrollBar();
    ASSERT_TRUE(down->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    QWidget* button = Find("Button1");
    auto onScreen = [&] {
        const QRect inViewport(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
        return scroll->viewport()->rect().contains(inViewport);
    };
    EXPECT_FALSE(onScreen());

    // Scrolling with the wheel brings the buttons wholly into view.
    const QPoint over = scroll->viewport()->rect().center();
    for (int i = 0; i < 10 && down->value() < down->maximum(); ++i) {
        QWheelEvent wheel(over, scroll->viewport()->mapToGlobal(over), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &wheel);
    }
    EXPECT_EQ(down->value(), down->maximum());
    EXPECT_TRUE(onScreen());

    // And the pupil presses it there.
    testing::ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 62, 48);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(window.screen().Text(Control::consigne1), "RST est tel que :");
    EXPECT_TRUE(Shown("pptes"));
}

TEST_F(KeyboardPupil, theWheelOverAListThePupilIsNotUsingScrollsTheWindow) {
    window.setWindowState(Qt::WindowNoState);
    window.resize(1000, 400);
    QApplication::processEvents();
    NewExercise("ABC", Kind::IsoscelesBaseGiven, 35);
    Find("Button1")->setFocus();
    auto* scroll = window.findChild<QScrollArea*>("scrollArea");
    QScrollBar* down = scroll->verticalScrollBar();
    ASSERT_TRUE(down->isVisible());
    const int before = down->value();
    const std::string text = Text("pptes");

    // As the system sends it: a wheel event nobody takes goes on to the parents.
    const QPointF at(20, 10);
    QWheelEvent wheel(at, List()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::sendEvent(List(), &wheel);

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Text("pptes"), text);
    EXPECT_EQ(window.jouer().state().reasoningMode, Reasoning::None);
    EXPECT_TRUE(List()->isEnabled());
    EXPECT_EQ(FocusedControl(), "Button1");  // the wheel gave the list no focus
    EXPECT_GT(down->value(), before);        // it scrolled the window instead
}

}  // namespace
}  // namespace tribulo
