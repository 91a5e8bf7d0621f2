// The real window, built offscreen: where its controls are, what they say,
// what the pupil can reach and click, and how the hats are drawn. The
// expected values are written here by hand, not read from the layout table
// the window is built from.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "reasoning/rows.h"
#include "support/scripted_random.h"
#include "screen/control_tables.h"
#include "window/hat.h"
#include "window/main_window.h"
#include "support/find_control.h"
#include "window/screen_adapter.h"
#include "support/window_support.h"

namespace tribulo {
namespace {

using testing::ScriptedRandom;
using testing::ScriptExercise;

// The tooltip check compares whole strings, so this hint's trailing space must match what the
// window sets, character for character.
const char* const kNameHint = "Tapez le nom d'un des trois angles ";
// Shared by the two total boxes, Edit4 and Edit8.
const char* const kSumHint = "Ecrivez à combien est égale la somme des angles";
// Checked on Edit5 and Edit7, two of the three substitution boxes.
const char* const kTermHint = "Ecrivez le nom de l'angle ou sa mesure si vous la connaissez";
// Checked on Edit9 and Edit11, the boxes that name the angle being found.
const char* const kAskedHint = "Ecrivez le nom de l'angle cherché";
// Only Edit16, the third box of the side row, carries this hint.
const char* const kCommonHint = "Tapez la mesure commune aux deux angles";
// The side row's two name boxes ask for a base angle's name, as their check does.
const char* const kBaseAngleHint = "Tapez le nom d'un des deux angles à la base";
// All three click areas carry this hint. It is also the text a help event over an area must bring
// up.
const char* const kZoneHint = "Clique pour dessiner ou effacer un chapeau";
// Both Label8 and Label9 show this sentence.
const char* const kBecause =
    "(car dans un triangle isocèle, les angles à la base ont la même mesure)";
// After "Nouvelle consigne" the list's edit line holds this prompt. Before any exercise it reads
// as empty.
const char* const kListPrompt = "Sélectionner une propriété pour commencer le raisonnement";

// The fixture builds the real MainWindow over a ScriptedRandom and a message callback. The
// callback appends each message's text to messages in order, so tests check what the pupil was
// told by comparing that vector.
class MainWindowTest : public ::testing::Test {
protected:
    // random, messages and onMessage are declared before window, so they are built before window's
    // constructor gets random and the lambda that reaches them through this.
    MainWindowTest()
        : window(random, [this](QWidget*, const QString& text) {
              // The text is pushed before onMessage runs, so a hook already sees messages.size()
              // counting the current message.
              messages.push_back(text.toStdString());
              // onMessage stays empty unless a test sets it. Calling an empty std::function would
              // throw std::bad_function_call.
              if (onMessage) onMessage();
          }) {}

    // Keyboard and focus checks need the window both exposed and active. A failing ASSERT here
    // returns only from ShowWindow, not from the calling test, which then goes on.
    void ShowWindow() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Looks a control up by object name through testing::FindControl. W defaults to QWidget, so
    // callers name a type only when they need one, such as QComboBox.
    template <class W = QWidget>
    W* Find(const char* name) {
        return testing::FindControl<W>(window, name);
    }

    // Every placed control is a direct child of this area, so all expected positions are in its
    // coordinates.
    QWidget* area() { return Find("controlArea"); }

    std::string FocusedControl() { return testing::FocusedControl(window); }

    // Sends the key to the focused widget, as Tab on a real keyboard would, rather than to a
    // chosen control.
    void PressTab(Qt::Key key = Qt::Key_Tab) {
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    // A click as the pupil makes it: at a point of the control area, found by
    // the window's own hit testing.
    void ClickAreaAt(QPoint p) {
        // The click goes to the window handle, not to a widget, so Qt's hit testing picks
        // whichever child lies under the point. mapTo turns area coordinates into window
        // coordinates.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, area()->mapTo(&window, p));
    }

    // Tests script the draws with ScriptExercise before pressing "Nouvelle consigne", so each
    // exercise is known in advance.
    ScriptedRandom random;
    std::vector<std::string> messages;
    std::function<void()> onMessage;
    MainWindow window;
};

// One expected position per control, in pixels relative to controlArea.
struct Place {
    const char* name;
    int left, top, width, height;  // width 0: sized to its text
};

TEST_F(MainWindowTest, placesEveryControlAtItsPixelPosition) {
    const Place places[] = {
        {"consigne1", 136, 24, 0, 0},      {"consigne2", 304, 24, 0, 0},
        {"consigne3", 416, 24, 0, 0},      {"consigne4", 536, 24, 0, 0},
        {"chap1", 300, 18, 33, 9},         {"chap2", 415, 18, 34, 9},
        {"chap3", 586, 18, 33, 9},         {"pptes", 136, 72, 505, 26},
        {"ppte1", 136, 232, 498, 26},      {"ppte0", 136, 144, 498, 26},
        {"chap12", 136, 182, 41, 9},       {"Edit14", 136, 192, 45, 28},
        {"Label11", 193, 192, 8, 23},      {"chap13", 208, 182, 41, 9},
        {"Edit15", 208, 192, 45, 28},      {"Label12", 265, 192, 8, 23},
        {"Edit16", 288, 192, 41, 28},      {"valid0", 672, 192, 82, 25},
        {"chap4", 136, 267, 41, 17},       {"chap5", 216, 267, 41, 17},
        {"chap6", 296, 267, 41, 17},       {"Edit1", 136, 280, 45, 28},
        {"Label1", 192, 280, 8, 23},       {"Edit2", 216, 280, 45, 28},
        {"Label2", 272, 280, 8, 23},       {"Edit3", 296, 280, 45, 28},
        {"Label3", 352, 280, 8, 23},       {"Edit4", 376, 280, 49, 28},
        {"valid2", 672, 280, 82, 25},      {"zone1", 120, 308, 73, 25},
        {"zone2", 200, 308, 73, 25},       {"zone3", 280, 308, 73, 25},
        {"chap7", 136, 315, 41, 17},       {"chap8", 216, 315, 41, 17},
        {"chap9", 296, 315, 41, 17},       {"Edit5", 136, 328, 45, 28},
        {"Label4", 192, 328, 8, 23},       {"Edit6", 216, 328, 45, 28},
        {"Label5", 272, 328, 8, 23},       {"Edit7", 296, 328, 45, 28},
        {"Label6", 353, 328, 8, 23},       {"Edit8", 376, 328, 49, 28},
        {"valid3", 672, 328, 82, 25},      {"Label8", 138, 360, 422, 18},
        {"chap10", 136, 395, 41, 9},       {"Edit9", 136, 408, 45, 28},
        {"Label7", 193, 408, 8, 23},       {"Edit10", 216, 408, 129, 28},
        {"valid4", 672, 408, 82, 25},      {"Label9", 138, 440, 422, 18},
        {"chap11", 136, 478, 41, 9},       {"Edit11", 136, 488, 45, 28},
        {"Label10", 193, 488, 8, 23},      {"Edit12", 216, 488, 65, 28},
        {"valid5", 672, 488, 82, 25},      {"Button1", 320, 568, 129, 25},
        {"Button2", 488, 568, 129, 25},
    };
    // Keeps this table the same length as the 57 direct children counted in
    // showsOnlyTheButtonsStatementAndClickAreasAtStart.
    EXPECT_EQ(std::size(places), 57u);
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        QWidget* w = Find(p.name);
        ASSERT_NE(w, nullptr);
        // A control under another parent would make its position mean something else, so the
        // parent is checked first.
        EXPECT_EQ(w->parentWidget(), area());
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top));
        // Entries of width 0 skip the size check, because their labels resize to their text.
        if (p.width > 0) {
            EXPECT_EQ(w->size(), QSize(p.width, p.height));
        }
    }
}

// Expected text, tooltip and font pixel height for one control.
struct Look {
    const char* name;
    const char* text;
    const char* hint;  // "" for none
    int pixelHeight;
};

// Reads the visible text of the four widget kinds the window uses. For the editable list that is
// currentText.
std::string TextOf(QWidget* w) {
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
    // No entry expects "(no text)", so a control of an unexpected kind fails the text check
    // instead of passing silently.
    return "(no text)";
}

TEST_F(MainWindowTest, givesEachControlItsTextHintAndCharacterHeight) {
    const Look looks[] = {
        {"Button1", "Nouvelle consigne", "Clique ici pour commencer un nouvel exercice", 13},
        {"Button2", "Quitter", "", 13},
        {"pptes", "", "Utilise la flèche à droite pour sélectionner une propriété", 13},
        {"ppte1", "", "", 13},
        {"ppte0", "Dans un triangle isocèle, les angles à la base ont la même mesure donc", "", 13},
        {"consigne1", "", "", 13},
        {"Edit1", "", kNameHint, 15},
        {"Edit2", "", kNameHint, 15},
        {"Edit3", "", kNameHint, 15},
        {"Edit4", "", kSumHint, 15},
        {"Edit5", "", kTermHint, 15},
        {"Edit7", "", kTermHint, 15},
        {"Edit8", "", kSumHint, 15},
        {"Edit9", "", kAskedHint, 15},
        {"Edit10", "", "Ecrivez une expression sans faire aucun calcul", 15},
        {"Edit11", "", kAskedHint, 15},
        {"Edit12", "", "Ecrivez la mesure trouvée sans oublier l'unité", 15},
        {"Edit14", "", kBaseAngleHint, 15},
        {"Edit15", "", kBaseAngleHint, 15},
        {"Edit16", "", kCommonHint, 15},
        {"Label1", "+", "", 16},
        {"Label3", "=", "", 16},
        {"Label4", "+", "", 16},
        {"Label6", "=", "", 16},
        {"Label7", "=", "", 16},
        {"Label10", "=", "", 16},
        {"Label11", "=", "", 16},
        {"Label12", "=", "", 16},
        {"Label8", kBecause, "", 13},
        {"Label9", kBecause, "", 13},
        {"valid0", "valider", "", 13},
        {"valid2", "valider", "", 13},
        {"valid5", "valider", "", 13},
        {"zone1", " ", kZoneHint, 13},
        {"zone2", " ", kZoneHint, 13},
        {"zone3", " ", kZoneHint, 13},
    };
    // The loop covers only the controls listed. For example, Edit6 and Label2 are not checked
    // here.
    for (const Look& l : looks) {
        SCOPED_TRACE(l.name);
        QWidget* w = Find(l.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(TextOf(w), l.text);
        EXPECT_EQ(w->toolTip().toStdString(), l.hint);
        // pixelSize returns -1 for a font sized in points, so this also requires every font to be
        // set in pixels.
        EXPECT_EQ(w->font().pixelSize(), l.pixelHeight);
        // This is the requested family. The font actually matched is checked with QFontInfo in the
        // window test.
        EXPECT_EQ(w->font().family(), "Comic Sans MS");
    }
}

TEST_F(MainWindowTest, isACaptionedMaximisedWindowWithNoBarsAndTheButtonFaceBehind) {
    EXPECT_EQ(window.windowTitle(), "Tribulo");
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    // Restored bounds: the frame's corner, and the client size under the
    // usual frame (8 pixels each side, 31 for the caption) of 854 x 644.
    EXPECT_EQ(window.pos(), QPoint(144, 63));
    // 854 - 16 = 838 wide and 644 - 39 = 605 high, taking 8 pixels from each side and 8 + 31 from
    // the height.
    EXPECT_EQ(window.size(), QSize(854 - 16, 644 - 39));

    EXPECT_EQ(window.findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(window.findChild<QToolBar*>(), nullptr);
    EXPECT_EQ(window.findChild<QStatusBar*>(), nullptr);
    // Every push button is checked. A default or auto-default button could take Return away from
    // the focused control.
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();
    }

    // The window's background uses the button face colour.
    EXPECT_EQ(window.palette().color(QPalette::Window), window.palette().color(QPalette::Button));
    EXPECT_EQ(window.font().family(), "Comic Sans MS");
    EXPECT_EQ(window.font().pixelSize(), 13);
    // QFontInfo gives the family actually matched. Comic Neue is accepted where Comic Sans MS is
    // not installed.
    const QString shown = QFontInfo(window.font()).family();
    EXPECT_TRUE(shown == "Comic Sans MS" || shown == "Comic Neue") << shown.toStdString();

    ShowWindow();
    EXPECT_TRUE(window.isMaximized());
    // Showing the window tells the pupil nothing.
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, showsOnlyTheButtonsStatementAndClickAreasAtStart) {
    ShowWindow();
    const std::set<std::string> shown = {"Button1",   "Button2",   "consigne1", "consigne2",
                                         "consigne3", "consigne4", "zone1",     "zone2",
                                         "zone3"};
    int controls = 0;
    // FindDirectChildrenOnly keeps the list's own inner widgets, such as its line edit, out of the
    // count.
    for (QWidget* w : area()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const std::string name = w->objectName().toStdString();
        // The label whose buddy is the list is left out of the count and only has to stay hidden.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy() == Find("pptes")) {
            // The list's name for screen readers, which is never shown.
            EXPECT_FALSE(label->isVisible());
            continue;
        }
        ++controls;
        // A control must be visible exactly when its name is in the set. Hats, the list, the rows
        // and the labels all start hidden.
        EXPECT_EQ(w->isVisible(), shown.count(name) == 1) << name;
    }
    // 57, the same number as in the Place table.
    EXPECT_EQ(controls, 57);

    // The buttons are really on screen, not cut off below the scroll range.
    for (const char* name : {"Button1", "Button2"}) {
        // The geometry must lie inside the area's rect, and the visible region must not be empty,
        // so part of each button really is painted.
        EXPECT_TRUE(area()->rect().contains(Find(name)->geometry())) << name;
        EXPECT_FALSE(Find(name)->visibleRegion().isEmpty()) << name;
    }
}

TEST_F(MainWindowTest, tabMovesBetweenTheTwoButtonsOnlyAtStart) {
    ShowWindow();
    EXPECT_EQ(FocusedControl(), "Button1");
    PressTab();
    EXPECT_EQ(FocusedControl(), "Button2");
    PressTab();
    EXPECT_EQ(FocusedControl(), "Button1");
    PressTab(Qt::Key_Backtab);
    EXPECT_EQ(FocusedControl(), "Button2");
}

// Shows every control through the screen adapter so the Tab chain reaches all of them. Each index
// up to kControlCount is cast to Control.
TEST_F(MainWindowTest, tabFollowsTheLayoutOrderThroughEveryShownControl) {
    ShowWindow();
    for (std::size_t i = 0; i < kControlCount; ++i) {
        window.screen().SetShown(static_cast<Control>(i), true);
    }
    window.widget(Control::Button1)->setFocus();

    // 26 entries and 25 presses. The last Tab from valid0 wraps back to Button1, which closes the
    // cycle.
    const std::vector<std::string> order = {
        "Button1", "Button2", "pptes",  "ppte1",  "Edit1",  "Edit2",  "Edit3",  "Edit4",  "valid2",
        "Edit5",   "Edit6",   "Edit7",  "Edit8",  "valid3", "Edit9",  "Edit10", "valid4", "Edit11",
        "Edit12",  "valid5",  "ppte0",  "Edit14", "Edit15", "Edit16", "valid0", "Button1"};
    // The starting focus is recorded as the first visited entry before any Tab.
    std::vector<std::string> visited = {FocusedControl()};
    for (std::size_t i = 1; i < order.size(); ++i) {
        PressTab();
        visited.push_back(FocusedControl());
    }
    EXPECT_EQ(visited, order);
}

TEST_F(MainWindowTest, enterAndEscapeHaveNoWindowWideMeaning) {
    ShowWindow();
    for (const char* name : {"Button1", "Button2"}) {
        Find(name)->setFocus();
        // Escape on either button must neither close the window nor start an exercise.
        QTest::keyClick(Find(name), Qt::Key_Escape);
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(TextOf(Find("consigne1")), "");
    EXPECT_TRUE(messages.empty());

    // No default button: Enter in a box or in the list presses nothing.
    testing::ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 62, 48);
    // Space presses Button1 and uses up the scripted RST draws.
    QTest::keyClick(Find("Button1"), Qt::Key_Space);
    auto* list = Find<QComboBox>("pptes");
    list->setFocus();
    // The list is editable, so keys go to its line edit. Down shows the first sentence and Return
    // picks it, which sends the one message counted next.
    QTest::keyClick(list->lineEdit(), Qt::Key_Down);
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(messages.size(), 1u);
    // Edit4 and then Edit1 each get Return, Enter and Escape. The row must stay open with valid2
    // shown, and no second message may appear.
    for (const char* box : {"Edit4", "Edit1"}) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(Find(box), key);
        }
    }
    EXPECT_TRUE(Find("valid2")->isVisible());
    EXPECT_EQ(messages.size(), 1u);
    // The statement is untouched, so no key started a new exercise.
    EXPECT_EQ(TextOf(Find("consigne1")), "RST est tel que :");
}

// A focused button takes Return and keypad Enter as it takes Space; a key held
// down presses it once.
TEST_F(MainWindowTest, returnAndEnterPressTheFocusedButton) {
    ShowWindow();
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;
    };
    // Only plain Return, keypad Enter and Space press the button. Ctrl+Return and Escape do
    // nothing.
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, true},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 62, 48);
        Find("Button1")->setFocus();
        QTest::keyClick(Find("Button1"), c.key, c.modifiers);
        // Whether consigne1 shows the RST statement tells whether the key pressed the button.
        EXPECT_EQ(TextOf(Find("consigne1")) == "RST est tel que :", c.presses);
        // Messages stay empty either way, because starting an exercise says nothing.
        EXPECT_TRUE(messages.empty());
        // Space uses up the scripted draws. Otherwise the next case's press would read leftover
        // draws and start an unexpected exercise.
        if (!c.presses) QTest::keyClick(Find("Button1"), Qt::Key_Space);  // use the draws up
        // Clearing the statement stops the next case from seeing this case's text.
        window.screen().SetText(Control::consigne1, "");
    }

    // Held down: one press, however often the key repeats.
    testing::ScriptExercise(random, "KLM", Kind::RightOneAcuteGiven, 35);
    Find("Button1")->setFocus();
    QTest::keyPress(Find("Button1"), Qt::Key_Return);
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as an auto-repeat. It is sent directly because
        // QTest::keyPress has no repeat flag.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(Find("Button1"), &repeat);
    }
    QTest::keyRelease(Find("Button1"), Qt::Key_Return);
    EXPECT_EQ(TextOf(Find("consigne1")), "KLM est rectangle en L tel que :");
    // With no draws left and the KLM statement shown, the script was read exactly as far as one
    // exercise needs.
    EXPECT_EQ(random.Remaining(), 0u);

    // Return on "Quitter" closes the window.
    Find("Button2")->setFocus();
    // Return on the focused Quitter button closes the window just as a click does.
    QTest::keyClick(Find("Button2"), Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, quitterClosesTheWindow) {
    ShowWindow();
    QTest::mouseClick(Find("Button2"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(messages.empty());
}

// The scripted 50 and 70 come back in consigne2 and consigne3. Note the space before the degree
// sign in "70 °": the strings are compared exactly.
TEST_F(MainWindowTest, nouvelleConsigneWritesTheStatementAndShowsTheList) {
    ShowWindow();
    ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 50, 70);
    QTest::mouseClick(Find("Button1"), Qt::LeftButton);

    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TextOf(Find("consigne1")), "RST est tel que :");
    EXPECT_EQ(TextOf(Find("consigne2")), "SRT = 50°");
    EXPECT_EQ(TextOf(Find("consigne3")), "RST = 70 °");
    EXPECT_EQ(TextOf(Find("consigne4")), "Calculez STR.");
    // The three hats over the statement's angle names are shown along with the text.
    for (const char* hat : {"chap1", "chap2", "chap3"}) EXPECT_TRUE(Find(hat)->isVisible()) << hat;

    auto* list = Find<QComboBox>("pptes");
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(list->isEnabled());
    // Unlike the empty text before any exercise, the list now shows kListPrompt while staying
    // enabled.
    EXPECT_EQ(list->currentText().toStdString(), kListPrompt);
}

TEST_F(MainWindowTest, statementLabelsAreSizedToTheirText) {
    ShowWindow();
    auto* label = Find<QLabel>("consigne1");
    // Each SetText must resize the label to its size hint. The longer KLM sentence makes a wider
    // label than the RST one.
    window.screen().SetText(Control::consigne1, "KLM est rectangle en L tel que :");
    EXPECT_EQ(label->size(), label->sizeHint());
    const int longer = label->width();
    window.screen().SetText(Control::consigne1, "RST est tel que :");
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_LT(label->width(), longer);
    // Resizing keeps the left edge fixed at the label's place in the layout.
    EXPECT_EQ(label->pos(), QPoint(136, 24));
}

// The window is never shown here. The list's items, its editability and its row heights are fixed
// at construction.
TEST_F(MainWindowTest, listHoldsTheThreeSentencesInOrderOnRowsOf18Pixels) {
    auto* list = Find<QComboBox>("pptes");
    EXPECT_TRUE(list->isEditable());
    const std::vector<std::string> items = {
        "Dans un triangle, la somme des angles est 180°",
        "Dans un triangle rectangle, les deux angles aigus sont complémentaires",
        "Dans un triangle isocèle, les angles à la base ont la même mesure"};
    ASSERT_EQ(list->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list->itemText(i).toStdString(), items[i]);
    // Before any exercise the edit line is empty, not kListPrompt.
    EXPECT_EQ(list->currentText(), "");
    EXPECT_EQ(list->view()->sizeHintForRow(0), 18);
    EXPECT_EQ(list->view()->sizeHintForRow(2), 18);
}

// render with only DrawChildren, leaving out DrawWindowBackground, paints just what the zone and
// its children draw. An all-white image proves the zone draws nothing.
TEST_F(MainWindowTest, clickAreasDrawNothingButShowTheirHint) {
    ShowWindow();
    for (const char* name : {"zone1", "zone2", "zone3"}) {
        SCOPED_TRACE(name);
        QWidget* zone = Find(name);
        EXPECT_FALSE(zone->autoFillBackground());
        QImage image(zone->size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        zone->render(&image, {}, {}, QWidget::DrawChildren);
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
        for (int y = 0; y < image.height(); ++y) {
            // ASSERT stops at the first pixel that is not white instead of reporting thousands.
            for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
        }

        const QPoint middle = zone->rect().center();
        // A QHelpEvent of type ToolTip sent straight to the zone makes Qt show its tooltip without
        // waiting for the hover delay.
        QHelpEvent help(QEvent::ToolTip, middle, zone->mapToGlobal(middle));
        QApplication::sendEvent(zone, &help);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), kZoneHint);
        // Hiding the tooltip lets the next zone's isVisible check start fresh.
        QToolTip::hideText();
    }
}

TEST_F(MainWindowTest, aClickOverAHatReachesItsClickAreaButNotOverTheBoxBelow) {
    ShowWindow();
    ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 50, 70);
    QTest::mouseClick(Find("Button1"), Qt::LeftButton);
    QWidget* hat = Find("chap7");

    // On the hat's place (hidden), then on the hat itself (shown): the area
    // toggles it both times.
    ClickAreaAt({156, 318});
    // At (156, 318) the point is inside zone1, whose rect is (120, 308, 73, 25), and inside the
    // place of chap7 at (136, 315).
    EXPECT_TRUE(hat->isVisible());
    ClickAreaAt({156, 318});
    EXPECT_FALSE(hat->isVisible());
    // Left of the box, still in the area.
    ClickAreaAt({124, 330});
    EXPECT_TRUE(hat->isVisible());

    // Where the area's lower edge overlaps the box, the box gets the click.
    window.screen().SetShown(Control::Edit5, true);
    // zone1 covers y 308 to 332 and Edit5 covers y 328 to 355, so they overlap for y 328 to 332.
    // childAt(150, 330) returning Edit5 shows the box lies on top there.
    EXPECT_EQ(area()->childAt(150, 330), Find("Edit5"));
    EXPECT_EQ(area()->childAt(150, 318), Find("zone1"));
    // The click lands on Edit5. The hat keeps its state and the box takes the focus.
    ClickAreaAt({150, 330});
    EXPECT_TRUE(hat->isVisible());
    EXPECT_EQ(FocusedControl(), "Edit5");

    // The same for the other two areas and their boxes.
    window.screen().SetShown(Control::Edit6, true);
    window.screen().SetShown(Control::Edit7, true);
    // zone2 spans x 200 to 272 and Edit6 spans x 216 to 260. At x 236, y 318 reaches the area and
    // y 330 reaches the box.
    EXPECT_EQ(area()->childAt(236, 318), Find("zone2"));
    EXPECT_EQ(area()->childAt(236, 330), Find("Edit6"));
    EXPECT_EQ(area()->childAt(316, 318), Find("zone3"));
    EXPECT_EQ(area()->childAt(316, 330), Find("Edit7"));
    // Toggling hats never sends a message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowTest, aDoubleClickOnAClickAreaTogglesItsHatOnce) {
    ShowWindow();
    ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 50, 70);
    QTest::mouseClick(Find("Button1"), Qt::LeftButton);
    // Centre-ish point of zone2 in area coordinates, mapped to the window for the handle-level
    // clicks below.
    const QPoint inZone2 = area()->mapTo(&window, QPoint(236, 318));

    // mouseDClick delivers a press, release and double-click sequence. The net result must be one
    // toggle, leaving chap8 shown.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, inZone2);
    EXPECT_TRUE(Find("chap8")->isVisible());
    // Well after the double-click, a single click erases it again.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inZone2);
    EXPECT_FALSE(Find("chap8")->isVisible());
}

struct HatSize {
    const char* name;
    int width, height;  // of the drawn hat
};

// chap1 is 33 by 9 and draws a 33 by 6 hat, leaving three rows of background. chap4 is 41 by 17
// and draws 41 by 8.
TEST_F(MainWindowTest, drawsEachHatBlackOnlyAtTheTopLeftOfItsBox) {
    const HatSize hats[] = {{"chap1", 33, 6},  {"chap2", 34, 6},  {"chap3", 33, 6},
                            {"chap4", 41, 8},  {"chap7", 41, 8},  {"chap9", 41, 8},
                            {"chap10", 41, 8}, {"chap11", 41, 8}, {"chap12", 41, 8},
                            {"chap13", 41, 8}};
    ShowWindow();
    // Any pixel of exactly this background colour counts as undrawn. Every other pixel must be
    // opaque black.
    const QRgb ground = window.palette().color(QPalette::Window).rgba();
    for (const HatSize& h : hats) {
        SCOPED_TRACE(h.name);
        QWidget* box = Find(h.name);
        // Hats start hidden, so each is shown before grab to get it painted.
        box->show();
        const QImage image = box->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), box->size());
        QRect drawn;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (p == ground) continue;
                ASSERT_EQ(p, qRgba(0, 0, 0, 255)) << x << "," << y;
                // drawn grows to the bounding rect of the black pixels, which must start at (0,
                // 0).
                drawn |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(drawn, QRect(0, 0, h.width, h.height));
    }
}

TEST(HatPixmap, isABlackCircumflexWithItsApexOnColumns46To55) {
    // At width 100 the pixmap is 100 by 20.
    const QImage hat = HatPixmap(100, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(hat.size(), QSize(100, 20));
    // Any non-zero alpha counts as black, so antialiased edge pixels are inked too.
    auto black = [&](int x, int y) { return qAlpha(hat.pixel(x, y)) != 0; };
    // On the top row only columns 46 to 55, ten pixels, are inked.
    for (int x = 0; x < 100; ++x) EXPECT_EQ(black(x, 0), x >= 46 && x <= 55) << x;
    // Both bottom corners are inked and the bottom middle is not, so the two arms reach the edges
    // and stay apart.
    EXPECT_TRUE(black(0, 19));
    EXPECT_TRUE(black(99, 19));
    EXPECT_FALSE(black(50, 19));
    // Each arm is 6 to 8 pixels thick across a row below the apex.
    for (int y = 3; y < 20; ++y) {
        int left = 0, right = 0;
        for (int x = 0; x < 50; ++x) left += black(x, y);
        for (int x = 50; x < 100; ++x) right += black(x, y);
        EXPECT_TRUE(left >= 6 && left <= 8) << "row " << y << ": " << left;
        EXPECT_TRUE(right >= 6 && right <= 8) << "row " << y << ": " << right;
    }
}

TEST_F(MainWindowTest, scrollsOnlyWhenTheClientAreaIsSmallerThan800By600) {
    ShowWindow();
    // showNormal leaves the maximised state so the resize calls size the window.
    window.showNormal();
    auto* scroll = Find<QScrollArea>("scrollArea");
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(window.centralWidget(), scroll);

    // At 1000 by 700 the client area exceeds 800 by 600, so neither bar shows and the area sits at
    // the window's origin.
    window.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(area()->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_TRUE(area()->rect().contains(Find("Button2")->geometry()));

    // At 600 by 400 both bars show. Each maximum is 800 or 600 less the viewport side. For
    // example, a viewport 585 wide gives a horizontal maximum of 215.
    window.resize(600, 400);
    QApplication::processEvents();
    QScrollBar* across = scroll->horizontalScrollBar();
    QScrollBar* down = scroll->verticalScrollBar();
    EXPECT_TRUE(across->isVisible());
    EXPECT_TRUE(down->isVisible());
    EXPECT_EQ(across->maximum(), 800 - scroll->viewport()->width());
    EXPECT_EQ(down->maximum(), 600 - scroll->viewport()->height());
    // The area still starts at the window's origin before scrolling, with no bar above it.
    EXPECT_EQ(area()->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
    down->setValue(down->maximum());
    // Scrolled to the bottom, the area's top sits at minus the maximum inside the viewport.
    EXPECT_EQ(area()->mapTo(scroll->viewport(), QPoint(0, 0)).y(), -down->maximum());
    // The controls never move within the area.
    EXPECT_EQ(Find("Edit12")->pos(), QPoint(216, 488));
}

TEST_F(MainWindowTest, aRowPromptComesBeforeTheRowAndTheFocusThenGoesToItsFirstBox) {
    ShowWindow();
    bool rowShownDuringPrompt = true;
    // The hook records, at the moment the message is sent, whether any part of the row is already
    // visible. It starts true so that a missing message cannot pass.
    onMessage = [&] { rowShownDuringPrompt = Find("Edit4")->isVisible() || Find("valid2")->isVisible(); };
    // Calls the row's show routine directly through the window's screen and tables, with no
    // exercise drawn.
    ShowSumRow(window.screen(), window.jouer().tables(), true, kEqualityRow);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Continuez : écrivez l'égalité qui en découle avec les noms des angles.");
    // The prompt is sent while the row is still hidden, and the row appears only afterwards.
    EXPECT_FALSE(rowShownDuringPrompt);
    EXPECT_TRUE(Find("Edit4")->isVisible());
    // The row without its first term: the second is the first box shown.
    EXPECT_EQ(FocusedControl(), "Edit2");
}

// The adapter reaches each control through a checked cast: a widget of the
// wrong kind in a control's place, or none at all, is left alone and reads as
// empty and unlocked, with a warning, and never crashes the window.
TEST(ScreenAdapterTest, aControlOfTheWrongKindIsLeftAloneAndReadsAsEmptyAndUnlocked) {
    // What each control slot is filled with, and what Text must read back once "ABC" is written.
    struct StandIn {
        const char* what;
        std::function<QWidget*(QWidget* parent)> make;
        std::string text;  // what Text reads of it once "ABC" is written
    };
    // A label takes the written text, a button keeps its own "x", and the plain widget and the
    // null slot read as empty.
    const StandIn standIns[] = {
        {"no widget", [](QWidget*) -> QWidget* { return nullptr; }, ""},
        {"a plain widget, like a hat", [](QWidget* p) { return new QWidget(p); }, ""},
        {"a label", [](QWidget* p) { return new QLabel("x", p); }, "ABC"},
        {"a button", [](QWidget* p) { return new QPushButton("x", p); }, "x"},
    };
    // Static because qInstallMessageHandler takes a plain function pointer, so the lambda cannot
    // capture anything.
    static QStringList warnings;
    // The previous handler is kept and restored after the loop. Only EXPECTs run inside the loop,
    // so the restore is always reached.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    for (const StandIn& standIn : standIns) {
        SCOPED_TRACE(standIn.what);
        warnings.clear();
        QWidget window;
        ControlWidgets widgets;
        // Every slot of widgets.all gets the same kind, so the list's slot and Edit12's slot are
        // both of it too.
        for (QWidget*& w : widgets.all) w = standIn.make(&window);
        int shown = 0;
        // The message callback must be given the window the adapter was built over.
        ScreenAdapter screen(window, widgets, [&](QWidget* over, const QString&) {
            EXPECT_EQ(over, &window);
            ++shown;
        });

        screen.SetReadOnly(Control::Edit12, true);
        // SetReadOnly on a widget that is not a line edit has no effect, so IsReadOnly reads
        // false.
        EXPECT_FALSE(screen.IsReadOnly(Control::Edit12));
        screen.SetText(Control::Edit12, "ABC");
        EXPECT_EQ(screen.Text(Control::Edit12), standIn.text);
        screen.SetListEnabled(false);
        // When the list's slot holds a widget of the wrong kind it stays enabled. A null slot
        // skips the check.
        if (QWidget* list = widgets[Control::pptes]) {
            EXPECT_TRUE(list->isEnabled());
        }
        screen.SetShown(Control::Edit12, true);
        // SetShown works on any widget kind, so IsShown is true whenever a widget exists and false
        // for the null slot.
        EXPECT_EQ(screen.IsShown(Control::Edit12), widgets[Control::Edit12] != nullptr);
        screen.Focus(Control::Edit12);
        screen.ShowMessage("Bravo !");
        // ShowMessage still reaches the callback exactly once, whatever kind of widgets fill the
        // slots.
        EXPECT_EQ(shown, 1);
        screen.Close();

        // At least one warning must name Edit12, the control used with the wrong kind.
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [](const QString& w) { return w.contains("Edit12"); }));
    }
    qInstallMessageHandler(previous);
}

}  // namespace
}  // namespace tribulo
