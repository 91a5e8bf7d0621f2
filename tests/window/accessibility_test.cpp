// What a screen reader gets from the window, read through Qt's accessibility
// interface as assistive technology reads it.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "support/scripted_random.h"
#include "screen/layout.h"
#include "window/main_window.h"
#include "window/text.h"

namespace tribulo {
namespace {

bool HasOwnCaption(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Label;
}

class AccessibilityTest : public ::testing::Test {
protected:
    QWidget* Widget(std::string_view name) {
        QWidget* w = window.findChild<QWidget*>(Q(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QAccessibleInterface* Interface(std::string_view name) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Widget(name));
        EXPECT_NE(iface, nullptr) << name;
        return iface;
    }

    QString Name(std::string_view control) { return Interface(control)->text(QAccessible::Name); }

    testing::ScriptedRandom random;
    std::vector<QString> messages;
    MainWindow window{random, [this](QWidget*, const QString& text) { messages.push_back(text); }};
};

TEST_F(AccessibilityTest, controlsWithoutCaptionAreNamedForWhatTheyAreFor) {
    struct Case {
        const char* control;
        const char* name;
    };
    const Case cases[] = {
        {"pptes", "Choix de la propriété"},
        {"ppte1", "Propriété choisie"},
        // Named as the hints name them: the row, then the box's place in it.
        {"Edit1", "Égalité, 1re case"},
        {"Edit4", "Égalité, case du total"},
        {"Edit7", "Ligne des mesures, 3e case"},
        {"Edit9", "Ligne du calcul, case du nom"},
        {"Edit10", "Ligne du calcul, case du calcul"},
        {"Edit12", "Conclusion, case de la mesure"},
        {"Edit15", "Ligne du triangle isocèle, 2e case"},
        {"Edit16", "Ligne du triangle isocèle, case de la mesure commune"},
        {"zone2", "Zone du chapeau sur la 2e case de la ligne des mesures"},
        {"chap3", "Chapeau sur l'angle demandé"},
        {"chap9", "Chapeau sur la 3e case de la ligne des mesures"},
    };
    for (const Case& c : cases) EXPECT_EQ(Name(c.control), QString::fromUtf8(c.name)) << c.control;
}

// The right-triangle rows show without their first term: the boxes are named
// by their place in the row as the pupil meets it, and take that name before
// the focus reaches them, since a change under the focus would be spoken.
TEST_F(AccessibilityTest, theTwoTermRowsNameTheirBoxesByTheirPlaceInThem) {
    struct Case {
        const char* control;
        const char* full;      // in the angle-sum rows
        const char* twoTerms;  // in the right-triangle rows
    };
    const Case cases[] = {
        {"Edit2", "Égalité, 2e case", "Égalité, 1re case"},
        {"Edit3", "Égalité, 3e case", "Égalité, 2e case"},
        {"Edit4", "Égalité, case du total", "Égalité, case du total"},
        {"Edit6", "Ligne des mesures, 2e case", "Ligne des mesures, 1re case"},
        {"Edit7", "Ligne des mesures, 3e case", "Ligne des mesures, 2e case"},
        {"Edit8", "Ligne des mesures, case du total", "Ligne des mesures, case du total"},
        {"chap5", "Chapeau sur la 2e case de l'égalité", "Chapeau sur la 1re case de l'égalité"},
        {"chap9", "Chapeau sur la 3e case de la ligne des mesures",
         "Chapeau sur la 2e case de la ligne des mesures"},
        {"zone2", "Zone du chapeau sur la 2e case de la ligne des mesures",
         "Zone du chapeau sur la 1re case de la ligne des mesures"},
    };
    auto expectNames = [&](bool twoTerms) {
        for (const Case& c : cases) {
            EXPECT_EQ(Name(c.control), QString::fromUtf8(twoTerms ? c.twoTerms : c.full))
                << c.control << (twoTerms ? " in the two-term row" : " in the full row");
        }
    };
    QString nameOnFocus;
    struct FocusSpy : QObject {
        QString* seen;
        explicit FocusSpy(QString* s) : seen(s) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::FocusIn) *seen = qobject_cast<QWidget*>(o)->accessibleName();
            return false;
        }
    } spy(&nameOnFocus);
    Widget("Edit2")->installEventFilter(&spy);
    Widget("Edit6")->installEventFilter(&spy);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (int exercise = 0; exercise < 2; ++exercise) {
        testing::ScriptExercise(random, "KLM", Kind::RightOneAcuteGiven, 35);
        QTest::mouseClick(Widget("Button1"), Qt::LeftButton);
        expectNames(false);
        auto* list = qobject_cast<QComboBox*>(Widget("pptes"));
        ASSERT_NE(list, nullptr);
        list->setFocus();
        QTest::keyClick(list->lineEdit(), Qt::Key_Down);
        QTest::keyClick(list->lineEdit(), Qt::Key_Down);
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        ASSERT_EQ(messages.size(), 1u + 2 * exercise);
        expectNames(true);
        EXPECT_EQ(nameOnFocus, "Égalité, 1re case") << "named before the focus came";
        EXPECT_EQ(QApplication::focusWidget(), Widget("Edit2"));

        qobject_cast<QLineEdit*>(Widget("Edit2"))->setText("LKM");
        qobject_cast<QLineEdit*>(Widget("Edit3"))->setText("LMK");
        qobject_cast<QLineEdit*>(Widget("Edit4"))->setText("90");
        QTest::mouseClick(Widget("valid2"), Qt::LeftButton);
        EXPECT_EQ(nameOnFocus, "Ligne des mesures, 1re case");
        EXPECT_EQ(QApplication::focusWidget(), Widget("Edit6"));
    }
    // An angle-sum exercise after it: the full rows' names again.
    testing::ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 62, 48);
    QTest::mouseClick(Widget("Button1"), Qt::LeftButton);
    expectNames(false);
}

// Orca reads a focused box's line run of attributes by run: a run that ends
// where it starts (Qt's own line edit) made it drop the last character.
TEST_F(AccessibilityTest, aBoxsTextIsOneRunOfAttributesFromItsStartToItsEnd) {
    qobject_cast<QLineEdit*>(Widget("Edit12"))->setText("100°");
    QAccessibleTextInterface* text = Interface("Edit12")->textInterface();
    ASSERT_NE(text, nullptr);
    for (int offset = 0; offset < 4; ++offset) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 4) << offset;
    }
    EXPECT_EQ(text->text(0, text->characterCount()), "100°");
}

// Tab back into a box selects its text, for the sighted pupil as before; a
// screen reader is not told of that selection, which Orca would read as the
// text newly selected, before the box's own line and again on leaving. A
// selection the pupil then makes is told.
TEST_F(AccessibilityTest, theSelectionTabMakesIsShownButNotReported) {
    for (const char* box : {"Edit11", "Edit12"}) Widget(box)->show();
    auto* measure = qobject_cast<QLineEdit*>(Widget("Edit12"));
    measure->setText("100");
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAccessibleTextInterface* text = Interface("Edit12")->textInterface();
    ASSERT_NE(text, nullptr);

    struct Case {
        const char* how;
        std::function<void()> come;
    };
    const Case cases[] = {
        {"Tab", [&] { Widget("Edit11")->setFocus(Qt::TabFocusReason); QTest::keyClick(Widget("Edit11"), Qt::Key_Tab); }},
        {"Shift+Tab", [&] { Widget("valid5")->show(); Widget("valid5")->setFocus(); QTest::keyClick(Widget("valid5"), Qt::Key_Backtab); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        c.come();
        ASSERT_EQ(QApplication::focusWidget(), measure);
        EXPECT_EQ(measure->selectedText(), "100") << "the pupil sees the text selected";
        EXPECT_EQ(text->selectionCount(), 0);
        int start = 0, end = 0;
        text->selection(0, &start, &end);
        EXPECT_EQ(start, -1);

        // The pupil's own selection is reported.
        QTest::keyClick(measure, Qt::Key_Home);
        QTest::keyClick(measure, Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, 1));
        measure->deselect();
    }

    // Typing over the selection Tab made replaces the text, as before.
    QTest::keyClick(Widget("Edit12"), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), measure);
    QTest::keyClicks(measure, "70");
    EXPECT_EQ(measure->text(), "70");
    EXPECT_EQ(text->selectionCount(), 0);
}

TEST_F(AccessibilityTest, everyControlWithoutCaptionHasANameOfItsOwn) {
    // A pupil who cannot see the row must still tell its boxes apart.
    std::set<QString> seen;
    for (const ControlLayout& row : Layout()) {
        if (HasOwnCaption(row.kind)) continue;
        const QString name = Name(row.name);
        EXPECT_FALSE(name.trimmed().isEmpty()) << row.name;
        EXPECT_NE(name, Q(row.name)) << "the object name is no name for a pupil";
        EXPECT_TRUE(seen.insert(name).second) << row.name << " shares its name: " << name.toStdString();
    }
}

TEST_F(AccessibilityTest, labelsAndButtonsAreNamedByTheirCaption) {
    for (const ControlLayout& row : Layout()) {
        if (!HasOwnCaption(row.kind) || row.text.empty()) continue;
        EXPECT_EQ(Name(row.name), Q(row.text)) << row.name;
    }
    EXPECT_EQ(Interface("Button1")->role(), QAccessible::Button);
}

TEST_F(AccessibilityTest, statementIsReadAsItIsWrittenAfterNouvelleConsigne) {
    testing::ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 62, 48);
    QTest::mouseClick(Widget("Button1"), Qt::LeftButton);

    EXPECT_EQ(Name("consigne1"), QString::fromUtf8("RST est tel que :"));
    EXPECT_EQ(Name("consigne4"), QString::fromUtf8("Calculez STR."));
}

TEST_F(AccessibilityTest, everyHintIsTheDescriptionAndNoOtherControlHasOne) {
    for (const ControlLayout& row : Layout()) {
        if (!row.accessibleDescription.empty()) continue;  // those of their own, below
        EXPECT_EQ(Interface(row.name)->text(QAccessible::Description), Q(row.hint)) << row.name;
    }
}

// Where a tooltip speaks of the mouse, a screen reader hears the keys instead;
// the tooltip a sighted pupil reads stays as it was.
TEST_F(AccessibilityTest, whereATooltipSpeaksOfTheMouseTheScreenReaderHearsTheKeys) {
    struct Case {
        QWidget* widget;
        const char* key;  // the key the description names
    };
    const Case cases[] = {
        {Widget("Button1"), "Espace"},
        {Widget("pptes"), "Entrée"},
        {Widget("zone1"), "Ctrl+Flèche haut"},
        {Widget("zone3"), "Ctrl+Flèche haut"},
        {window.widget(ExtraControl::Indice), "F1"},
    };
    const QString mouseWords[] = {"Clique", "clique", "souris", "flèche à droite"};
    for (const Case& c : cases) {
        const QString description =
            QAccessible::queryAccessibleInterface(c.widget)->text(QAccessible::Description);
        EXPECT_TRUE(description.contains(QString::fromUtf8(c.key))) << description.toStdString();
        EXPECT_NE(description, c.widget->toolTip()) << c.widget->objectName().toStdString();
    }
    // No control says a mouse word to a screen reader, whatever its tooltip.
    std::vector<QWidget*> all{window.widget(ExtraControl::Indice)};
    for (const ControlLayout& row : Layout()) all.push_back(Widget(row.name));
    for (QWidget* w : all) {
        const QString description = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
        for (const QString& word : mouseWords) {
            EXPECT_FALSE(description.contains(word)) << w->objectName().toStdString() << ": "
                                                     << description.toStdString();
        }
    }
}

// The hats the program draws over a name box cannot be seen: the box says
// so. The side row's two name boxes ask for a base angle's name, as their
// check does; the third box keeps asking for the common measure.
TEST_F(AccessibilityTest, theBoxesUnderAHatTheProgramDrewSaySo) {
    struct Case {
        const char* box;
        const char* tooltip;
        bool hat;
    };
    const Case cases[] = {
        {"Edit9", "Ecrivez le nom de l'angle cherché", true},
        {"Edit11", "Ecrivez le nom de l'angle cherché", true},
        {"Edit14", "Tapez le nom d'un des deux angles à la base", true},
        {"Edit15", "Tapez le nom d'un des deux angles à la base", true},
        {"Edit16", "Tapez la mesure commune aux deux angles", false},
        {"Edit10", "Ecrivez une expression sans faire aucun calcul", false},
        {"Edit12", "Ecrivez la mesure trouvée sans oublier l'unité", false},
    };
    for (const Case& c : cases) {
        const QString description = Interface(c.box)->text(QAccessible::Description);
        EXPECT_EQ(Widget(c.box)->toolTip(), QString::fromUtf8(c.tooltip)) << c.box;
        EXPECT_EQ(description.contains("Le programme a déjà dessiné son chapeau."), c.hat)
            << c.box << ": " << description.toStdString();
    }
    EXPECT_TRUE(Interface("Edit14")->text(QAccessible::Description).contains("angle à la base"));
}

// A pupil who does not see the click areas learns from the box itself how to
// draw its hat; the tooltip stays the hint a sighted pupil knows.
TEST_F(AccessibilityTest, theSubstitutionBoxesSayHowToDrawTheirHatFromTheKeyboard) {
    for (const char* box : {"Edit5", "Edit6", "Edit7"}) {
        const QString description = Interface(box)->text(QAccessible::Description);
        EXPECT_TRUE(description.startsWith("Pas de chapeau sur la case.")) << box;
        EXPECT_TRUE(description.contains("Ctrl+Flèche haut")) << box;
        // Short, since it is heard on every visit: the row's prompt said what to write.
        EXPECT_LE(description.split(' ').size(), 14) << box;
        EXPECT_EQ(Widget(box)->toolTip(), Q(LayoutOf(Control::Edit5).hint)) << box;
    }
    EXPECT_FALSE(Interface("Edit8")->text(QAccessible::Description).contains("Ctrl"));
}

TEST_F(AccessibilityTest, hatsAreNamedImagesThatComeAndGo) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const ControlLayout& row : Layout()) {
        if (row.kind != ControlKind::Picture) continue;
        QAccessibleInterface* hat = Interface(row.name);
        EXPECT_EQ(hat->role(), QAccessible::Graphic) << row.name;
        EXPECT_EQ(hat->text(QAccessible::Name), Q(row.accessibleName)) << row.name;
        EXPECT_EQ(hat->state().invisible, !row.shownAtStart) << row.name;
    }
    // Nothing else of the window is an image.
    for (const char* other : {"Edit5", "zone1", "Label1", "Button1", "pptes"}) {
        EXPECT_NE(Interface(other)->role(), QAccessible::Graphic) << other;
    }
}

TEST_F(AccessibilityTest, statementHatsAreReportedOnlyOnceDrawn) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(Interface("chap1")->state().invisible);

    testing::ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 62, 48);
    QTest::mouseClick(Widget("Button1"), Qt::LeftButton);

    EXPECT_FALSE(Interface("chap1")->state().invisible);
    EXPECT_TRUE(Interface("chap7")->state().invisible);
}

TEST_F(AccessibilityTest, tabVisitsTheControlsInTheLayoutsOrder) {
    std::vector<const ControlLayout*> stops;
    for (const ControlLayout& row : Layout()) {
        if (row.tab == kNoTab) continue;
        stops.push_back(&row);
        Widget(row.name)->show();  // hidden controls are skipped
    }
    std::sort(stops.begin(), stops.end(),
              [](const ControlLayout* a, const ControlLayout* b) { return a->tab < b->tab; });

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Widget("Button1")->setFocus();

    for (std::size_t i = 1; i < stops.size(); ++i) {
        const ControlLayout& expected = *stops[i];
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The list takes the focus in its text field.
        if (focus->objectName().isEmpty() && focus->parentWidget()) focus = focus->parentWidget();
        EXPECT_EQ(focus->objectName(), Q(expected.name)) << "after " << i << " Tab";
    }
}

}  // namespace
}  // namespace tribulo
