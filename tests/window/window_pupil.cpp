/*
 * WindowPupil drives a MainWindow the way a pupil would, through simulated mouse clicks and key
 * presses, and records each message the window raises through the callback passed to it in the
 * constructor. Each recorded message keeps a snapshot of which control had focus, whether the list
 * was enabled, and which widgets in the control area were visible at that moment. Each action
 * notes how many messages existed before it and returns only the texts recorded after that, so a
 * test sees what that single action caused. Most actions first check that their target is visible
 * and usable, and otherwise add a test failure and return nothing. SetUp must run first, so that
 * the window is shown and active before any events are sent.
 */
#include "window/window_pupil.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

#include "support/find_control.h"
#include "support/window_support.h"

namespace tribulo::testing {

WindowPupil::WindowPupil()
    : window(random, [this](QWidget*, const QString& text) { Record(text); }) {}

void WindowPupil::SetUp() {
    // A quick pupil: the drop-down takes its clicks sooner (see PickWithMouse).
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(100);
    window.show();
    // Events sent before the window is exposed and active may not reach it, so both waits are
    // asserted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void WindowPupil::Record(const QString& text) {
    // The snapshot is taken while the message is being raised, so it records the state the pupil
    // saw at that moment; only direct children of the control area are checked, not deeper
    // descendants.
    Message m{text.toStdString(), {}, FocusedControl(), List()->isEnabled()};
    for (QObject* child : Area()->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->isVisible()) m.shown.insert(w->objectName().toStdString());
    }
    messages.push_back(std::move(m));
}

WindowPupil::Said WindowPupil::Since(std::size_t first) const {
    Said said;
    for (std::size_t i = first; i < messages.size(); ++i) said.push_back(messages[i].text);
    return said;
}

QWidget* WindowPupil::Find(const char* name) { return FindControl(window, name); }

QComboBox* WindowPupil::List() { return window.findChild<QComboBox*>("pptes"); }
QLineEdit* WindowPupil::Field() { return List()->lineEdit(); }
QWidget* WindowPupil::Area() { return Find("controlArea"); }
bool WindowPupil::Shown(const char* name) { return Find(name)->isVisible(); }

std::string WindowPupil::Text(const char* name) {
    QWidget* w = Find(name);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->currentText().toStdString();
    return {};
}

std::string WindowPupil::FocusedControl() { return testing::FocusedControl(window); }

void WindowPupil::TypeKeys(QWidget* w, const QString& text) {
    for (QChar c : text) {
        // The key code is the Unicode value of the upper-cased character, which matches Qt's key
        // codes for letters and digits; the character itself goes in the event text, so lower-case
        // letters still arrive as they were typed.
        QTest::sendKeyEvent(QTest::Click, w, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
}

WindowPupil::Said WindowPupil::NewExercise(const char letters[4], Kind kind, int drawn, int drawn2) {
    ScriptExercise(random, letters, kind, drawn, drawn2);
    Said said = Press("Button1");
    // Pressing Button1 must use up every scripted value; any value left over means the window drew
    // fewer values than were scripted.
    EXPECT_EQ(random.Remaining(), 0u);
    return said;
}

WindowPupil::Said WindowPupil::Type(const char* box, const QString& text) {
    auto* edit = window.findChild<QLineEdit*>(box);
    if (!edit || !edit->isVisible() || edit->isReadOnly()) {
        ADD_FAILURE() << box << " cannot be typed into now";
        return {};
    }
    const std::size_t first = messages.size();
    QTest::mouseClick(edit, Qt::LeftButton);
    // Ctrl+A selects any existing text, so the keys typed next replace it instead of being added
    // to it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Nothing to type: the selection is deleted, as a pupil empties a box.
    if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    TypeKeys(edit, text);
    // This fails when the box refused or changed any of the typed keys.
    EXPECT_EQ(edit->text(), text) << box;
    return Since(first);
}

WindowPupil::Said WindowPupil::Press(const char* button) {
    auto* b = window.findChild<QPushButton*>(button);
    if (!b || !b->isVisible() || !b->isEnabled()) {
        ADD_FAILURE() << button << " is not on screen, so it cannot be pressed";
        return {};
    }
    const std::size_t first = messages.size();
    QTest::mouseClick(b, Qt::LeftButton);
    return Since(first);
}

WindowPupil::Said WindowPupil::ClickZone(const char* zone, QPoint at) {
    QWidget* z = Find(zone);
    if (!z->isVisible()) {
        ADD_FAILURE() << zone << " is not on screen";
        return {};
    }
    const std::size_t first = messages.size();
    // The click is sent to the window handle at the zone point mapped into window coordinates, so
    // it reaches whichever widget is on top at that spot, not necessarily the zone widget itself.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, z->mapTo(&window, at));
    return Since(first);
}

WindowPupil::Said WindowPupil::TypeInList(const QString& text, bool replace) {
    if (!List()->isVisible() || !List()->isEnabled()) {
        ADD_FAILURE() << "the list cannot be typed into now";
        return {};
    }
    const std::size_t first = messages.size();
    QTest::mouseClick(Field(), Qt::LeftButton);
    // With replace set, Ctrl+A selects the field so the new text overwrites it; otherwise End
    // moves the caret past the existing text, so the new text is added to it.
    QTest::keyClick(Field(), replace ? Qt::Key_A : Qt::Key_End, replace ? Qt::ControlModifier : Qt::NoModifier);
    for (QChar c : text) {
        // Typing stops once a key makes the field lose focus, so the remaining characters are not
        // sent to a field the pupil has left.
        if (!Field()->hasFocus()) break;
        TypeKeys(Field(), QString(c));
    }
    return Since(first);
}

// Opens the drop-down, with the mouse on its arrow or with F4 in the field.
QAbstractItemView* WindowPupil::OpenDropDown(bool withMouse) {
    QComboBox* list = List();
    if (!list->isVisible() || !list->isEnabled()) {
        ADD_FAILURE() << "the list cannot be opened now";
        return nullptr;
    }
    if (withMouse) {
        // The drop-down arrow is at the right end of the list.
        QTest::mouseClick(list, Qt::LeftButton, {}, {list->width() - 6, list->height() / 2});
    } else {
        QTest::mouseClick(Field(), Qt::LeftButton);
        QTest::keyClick(Field(), Qt::Key_F4);
    }
    QAbstractItemView* view = list->view();
    // The popup can appear only after pending events are processed, so this polls for it until
    // QTest's default timeout.
    if (!QTest::qWaitFor([&] { return view->isVisible(); })) {
        ADD_FAILURE() << "the drop-down did not open";
        return nullptr;
    }
    return view;
}

WindowPupil::Said WindowPupil::PickWithMouse(int item) {
    const std::size_t first = messages.size();
    QAbstractItemView* view = OpenDropDown(true);
    if (!view) return {};
    // The drop-down ignores a release that comes within a double-click time
    // of its opening, so that the opening click picks nothing: wait like a
    // pupil who reads the items first, and click again if a busy machine
    // made the click come too early all the same.
    const QRect rect = view->visualRect(view->model()->index(item, 0));
    // With the 100 ms interval set in SetUp, each attempt waits 120 ms; at most ten attempts are
    // made, and the loop ends as soon as a click closes the popup.
    for (int attempt = 0; attempt < 10 && view->isVisible(); ++attempt) {
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    EXPECT_FALSE(view->isVisible());
    return Since(first);
}

WindowPupil::Said WindowPupil::PickWithPopupKeys(int item) {
    const std::size_t first = messages.size();
    QAbstractItemView* view = OpenDropDown(false);
    if (!view) return {};
    // At most three arrow presses are sent, so only an item within three rows of the current one
    // can be reached; for example, going from row 0 to item 2 sends two Down presses.
    for (int i = 0; i < 3 && view->currentIndex().row() != item; ++i) {
        QTest::keyClick(view, view->currentIndex().row() < item ? Qt::Key_Down : Qt::Key_Up);
    }
    EXPECT_EQ(view->currentIndex().row(), item);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(view->isVisible());
    return Since(first);
}

WindowPupil::Said WindowPupil::PressInList(int key) {
    if (!List()->isVisible() || !List()->isEnabled()) {
        ADD_FAILURE() << "the list cannot take keys now";
        return {};
    }
    const std::size_t first = messages.size();
    // The field is clicked only if it does not have focus, so a key that follows typing keeps the
    // caret where the typing left it.
    if (!Field()->hasFocus()) QTest::mouseClick(Field(), Qt::LeftButton);
    QTest::keyClick(Field(), static_cast<Qt::Key>(key));
    return Since(first);
}

WindowPupil::Said WindowPupil::LeaveList() {
    const std::size_t first = messages.size();
    EXPECT_TRUE(Field()->hasFocus());
    // Tab moves focus out of the list field; the checks on either side confirm that the field had
    // focus before the key and lost it after.
    QTest::keyClick(Field(), Qt::Key_Tab);
    EXPECT_FALSE(Field()->hasFocus());
    return Since(first);
}

// Picks the first list item, fills the boxes for steps 2 to 4 and validates each step; the two
// given numbers go into Edit5 and Edit6 and are joined in Edit10, so 50 and 60 give "180-50-60".
// The messages each action returns are discarded, so callers must read them from the message log.
void WindowPupil::WorkRSTToConclusionRow(int given1, int given2) {
    const std::string m1 = std::to_string(given1), m2 = std::to_string(given2);
    PickWithMouse(0);
    Type("Edit1", "SRT");
    Type("Edit2", "RST");
    Type("Edit3", "STR");
    Type("Edit4", "180");
    Press("valid2");
    Type("Edit5", QString::fromStdString(m1));
    Type("Edit6", QString::fromStdString(m2));
    Type("Edit7", "STR");
    ClickZone("zone3");
    Type("Edit8", "180");
    Press("valid3");
    Type("Edit9", "STR");
    Type("Edit10", QString::fromStdString("180-" + m1 + "-" + m2));
    Press("valid4");
}

}  // namespace tribulo::testing
