#pragma once

#include <QPoint>
#include <QString>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/said.h"
#include "support/scripted_random.h"
#include "window/main_window.h"

class QAbstractItemView;
class QComboBox;
class QLineEdit;

namespace tribulo::testing {

// A pupil at the real window, shown offscreen, working with the mouse and
// the keyboard through QTest. The message box is replaced by a recorder that
// notes what was on screen while each message was up.
class WindowPupil : public ::testing::Test {
public:
    using Said = testing::Said;

protected:
    struct Message {
        std::string text;
        std::set<std::string> shown;  // the controls visible meanwhile
        std::string focus;            // the control holding the focus
        bool listEnabled = false;
    };

    WindowPupil();
    void SetUp() override;

    Said NewExercise(const char letters[4], Kind kind, int drawn, int drawn2 = 0);

    // Each action asserts that a pupil could do it (the control is on screen,
    // enabled, and for a box not locked) and returns the messages it brought.
    Said Type(const char* box, const QString& text);  // select all, then type
    Said Press(const char* button);
    // A click at a point of a click area (its own coordinates), delivered
    // where the window's hit testing sends it.
    Said ClickZone(const char* zone, QPoint at = {36, 12});

    // The list. Typing goes key by key into its field, and stops when the
    // field loses the focus (a choice disables the list).
    Said TypeInList(const QString& text, bool replace = true);
    Said PickWithMouse(int item);       // the arrow, then a click on the item
    // RST (SRT 62°, RST 48°, or the measures given) from the list to its
    // open conclusion row, by the angle sum.
    void WorkRSTToConclusionRow(int given1 = 62, int given2 = 48);
    Said PickWithPopupKeys(int item);   // F4, the arrow keys in the drop-down, Enter
    Said PressInList(int key);          // a key in the closed list's field
    Said LeaveList();                   // the focus moves on with a click elsewhere

    // Key by key, each with the key code and text a keyboard would give,
    // accented letters and the degree sign included.
    static void TypeKeys(QWidget* w, const QString& text);

    QWidget* Find(const char* name);
    QComboBox* List();
    QLineEdit* Field();
    QWidget* Area();
    bool Shown(const char* name);
    std::string Text(const char* name);
    std::string FocusedControl();

    // The messages from the first'th on.
    Said Since(std::size_t first) const;

    ScriptedRandom random;
    std::vector<Message> messages;
    MainWindow window;

private:
    QAbstractItemView* OpenDropDown(bool withMouse);
    void Record(const QString& text);
};

}  // namespace tribulo::testing
