// The teacher's kinds in the real window: the equilateral sentence in the
// list only when the teacher chose that kind, and a question of nature's
// last row, reached and answered from the keyboard, its controls named for
// a screen reader, and the natures said as the keys reach them in its list.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "exercise/facts.h"
#include "support/window_support.h"
#include "texts/controls.h"
#include "texts/fill.h"
#include "texts/messages.h"
#include "texts/speech.h"
#include "window/announcer.h"
#include "window/figure_view.h"
#include "window/text.h"
#include "window/window_pupil.h"

namespace tribulo {
namespace {

class NatureWindowTest : public testing::WindowPupil {
protected:
    // The window a teacher opened on these kinds.
    void Choose(KindSet kinds) { window.SetSeries({kinds, 1}); }
    // The added controls lie on the viewport, not on the area of the 57.
    std::string Focused() {
        const QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : "(none)";
    }
    QStringList ListItems() {
        QStringList items;
        for (int i = 0; i < List()->count(); ++i) items << List()->itemText(i);
        return items;
    }
    // RST with 35° and 55° (or the measures given), solved to its nature
    // row by the angle sum.
    Said SolveToNatureRow(int given1 = 35, int given2 = 55) {
        WorkRSTToConclusionRow(given1, given2);
        Type("Edit11", "STR");
        Type("Edit12", QString::fromStdString(DegreeText(180 - given1 - given2)));
        return Press("valid5");
    }
    // The same on a teacher's window: the focus on the nature list, nothing
    // chosen. What the window says from there on goes to `spoken`
    // (offscreen, Qt raises no accessibility events).
    void AtNatureRow() {
        Choose(KindSet::Every());
        NewExercise("RST", Kind::Nature, 35, 55);
        ASSERT_EQ(SolveToNatureRow(), Said{std::string(message::kContinueNature)});
        ASSERT_EQ(Focused(), "natureList");
        QObject::connect(&window.speech().announcer(), &Announcer::said, &window,
                         [this](const QString& sentence) { spoken.push_back(sentence.toStdString()); });
    }
    std::vector<std::string> spoken;
};

std::string NatureWord(Nature n) { return std::string(kNatureWords[static_cast<std::size_t>(n)]); }

TEST_F(NatureWindowTest, theEquilateralSentenceIsListedOnlyWhenItsKindIsChosen) {
    NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    EXPECT_EQ(ListItems().size(), 3);
    Choose(KindSet::Every());
    NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    ASSERT_EQ(ListItems().size(), 4);
    EXPECT_EQ(ListItems().back().toStdString(), kEquilateralSentence);
    // The field still shows the prompt, and nothing was chosen by the change.
    EXPECT_EQ(Field()->text().toStdString(), message::kListPrompt);
    EXPECT_TRUE(messages.empty());
}

TEST_F(NatureWindowTest, aQuestionOfNatureEndsOnItsRowAnsweredFromTheKeyboard) {
    Choose(KindSet::Every());
    NewExercise("RST", Kind::Nature, 35, 55);
    for (const char* name : {"natureText", "natureList", "natureVertex", "natureReason1", "validNature"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
    const Said said = SolveToNatureRow();
    ASSERT_EQ(said, Said{std::string(message::kContinueNature)});
    EXPECT_TRUE(Shown("natureList"));
    EXPECT_EQ(Focused(), "natureList");
    EXPECT_EQ(Find("natureList")->accessibleName().toStdString(), control_text::kNatureListName);
    EXPECT_EQ(Find("natureVertex")->accessibleName().toStdString(), control_text::kNatureVertexName);
    EXPECT_EQ(Find("natureReason1")->accessibleName().toStdString(), control_text::kNatureReason1Name);

    // A letter picks the nature that begins with it; Tab goes on along the row.
    QTest::keyClicks(Find("natureList"), "r");
    EXPECT_EQ(Text("natureList"), "rectangle");
    QTest::keyClick(Find("natureList"), Qt::Key_Tab);
    EXPECT_EQ(Focused(), "natureVertex");
    Type("natureVertex", "S");
    Type("natureReason1", "STR");
    Type("natureReason2", "90°");
    EXPECT_EQ(Press("validNature"), Said{std::string(message::kWrongVertex)});
    Type("natureVertex", "T");
    EXPECT_EQ(Press("validNature"), Said{std::string(message::kBravo)});
    EXPECT_FALSE(Shown("validNature"));
    EXPECT_TRUE(window.findChild<QLineEdit*>("natureReason1")->isReadOnly());
}

// A name typed in a reason box wears its hat at once, as on paper; a
// measure or anything else does not. Tab then goes along the row, and on to
// "Indice" after its "valider".
TEST_F(NatureWindowTest, theReasonBoxesWearAHatOverAnAnglesNameAndTabGoesAlongTheRowToIndice) {
    Choose(KindSet::Every());
    NewExercise("RST", Kind::Nature, 35, 55);
    ASSERT_EQ(SolveToNatureRow(), Said{std::string(message::kContinueNature)});
    // The nature with every box: rectangle et isocèle, the third.
    QTest::keyClick(Find("natureList"), Qt::Key_End);
    QTest::keyClick(Find("natureList"), Qt::Key_Up);
    QTest::keyClick(Find("natureList"), Qt::Key_Up);
    ASSERT_EQ(Text("natureList"), NatureWord(Nature::RightIsosceles));
    for (const char* hat : {"natureHat1", "natureHat2", "natureHat3"}) EXPECT_FALSE(Shown(hat)) << hat;
    EXPECT_EQ(Find("natureHat1")->accessibleName().toStdString(), control_text::kNatureHat1Name);
    EXPECT_EQ(Find("natureReason1")->accessibleDescription().toStdString(),
              control_text::kNatureReasonDescription);

    const struct {
        const char* typed;
        bool hat;
    } entries[] = {
        {"STR", true}, {"RTS", true},  {"SRT", true},  {"90°", false}, {"str", false},
        {"ABC", false}, {"SSR", false}, {"STR ", false}, {"", false},
    };
    for (const auto& entry : entries) {
        for (const char* box : {"natureReason1", "natureReason2", "natureReason3"}) {
            Type(box, entry.typed);
            const std::string hat = std::string("natureHat") + box[std::string_view("natureReason").size()];
            EXPECT_EQ(Shown(hat.c_str()), entry.hat) << box << " " << entry.typed;
        }
    }

    // The figure lights the angle a reason box names, as in the rows above,
    // where the window has room for it.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1280, 990);
    QApplication::processEvents();
    ASSERT_TRUE(window.figure().isVisible());
    auto picture = [this] { return const_cast<FigureView&>(window.figure()).grab().toImage(); };
    Type("natureReason1", "90°");
    const QImage plain = picture();
    Type("natureReason1", "RTS");
    EXPECT_NE(picture(), plain);
    Type("natureReason1", "90°");
    EXPECT_EQ(picture(), plain);

    Find("natureList")->setFocus(Qt::TabFocusReason);
    for (const char* next : {"natureVertex", "natureReason1", "natureReason2", "natureReason3", "validNature", "Indice"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(Focused(), next);
    }

    // Solved, the hats stay over the names; the next exercise takes them away.
    QTest::keyClick(Find("natureList"), Qt::Key_Home);
    Type("natureVertex", "T");
    Type("natureReason1", "STR");
    Type("natureReason2", "90°");
    ASSERT_EQ(Press("validNature"), Said{std::string(message::kBravo)});
    EXPECT_TRUE(Shown("natureHat1"));
    EXPECT_FALSE(Shown("natureHat2"));
    NewExercise("RST", Kind::Nature, 50, 50);
    EXPECT_FALSE(Shown("natureHat1"));
}

// A screen reader hears nothing of the item the keys reach on a closed list
// that cannot be typed in: the window says each one, and an end reached.
TEST_F(NatureWindowTest, eachNatureTheKeysReachInTheClosedListIsSaidOnce) {
    AtNatureRow();
    const std::size_t judged = messages.size();
    const std::string top(speech::kListTop), bottom(speech::kListBottom);
    struct Case {
        const char* how;
        int key;
        std::string said;
        std::string shown;
    };
    const Case cases[] = {
        {"Up with nothing chosen", Qt::Key_Up, top, ""},
        {"Down to the first", Qt::Key_Down, NatureWord(Nature::Right), NatureWord(Nature::Right)},
        {"Down", Qt::Key_Down, NatureWord(Nature::Isosceles), NatureWord(Nature::Isosceles)},
        {"Up", Qt::Key_Up, NatureWord(Nature::Right), NatureWord(Nature::Right)},
        {"Up on the first", Qt::Key_Up, top, NatureWord(Nature::Right)},
        {"End", Qt::Key_End, NatureWord(Nature::Scalene), NatureWord(Nature::Scalene)},
        {"Down on the last", Qt::Key_Down, bottom, NatureWord(Nature::Scalene)},
        {"Page Down on the last", Qt::Key_PageDown, bottom, NatureWord(Nature::Scalene)},
        {"Home", Qt::Key_Home, NatureWord(Nature::Right), NatureWord(Nature::Right)},
        {"a letter", Qt::Key_I, NatureWord(Nature::Isosceles), NatureWord(Nature::Isosceles)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        spoken.clear();
        QTest::keyClick(Find("natureList"), static_cast<Qt::Key>(c.key));
        EXPECT_EQ(spoken, std::vector<std::string>{c.said});
        EXPECT_EQ(Text("natureList"), c.shown);
        EXPECT_EQ(Focused(), "natureList");
    }
    // Browsing judges nothing.
    EXPECT_EQ(messages.size(), judged);
}

// A question of nature shows its right angle and its equal sides only once
// solved: a pupil who cannot see the figure hears them then, with the
// measure found, where the figure shows.
TEST_F(NatureWindowTest, theMarksTheFigureShowsOnceSolvedAreSaidWithTheMeasureFound) {
    window.setWindowState(Qt::WindowNoState);
    window.resize(1280, 990);
    QApplication::processEvents();
    QObject::connect(&window.speech().announcer(), &Announcer::said, &window,
                     [this](const QString& sentence) { spoken.push_back(sentence.toStdString()); });
    const struct {
        int m1, m2;
        std::string found;
    } cases[] = {
        {35, 55,
         "La figure porte maintenant la mesure trouvée : angle STR = 90°, et ses codages : triangle rectangle en T."},
        {50, 50, "La figure porte maintenant la mesure trouvée : angle STR = 80°, et ses codages : triangle isocèle en T."},
        {45, 90,
         "La figure porte maintenant la mesure trouvée : angle STR = 45°, et ses codages : triangle rectangle en S, "
         "triangle isocèle en S."},
        {50, 70, "La figure porte maintenant la mesure trouvée : angle STR = 60°."},
        {60, 60,
         "La figure porte maintenant la mesure trouvée : angle STR = 60°, et ses codages : triangle équilatéral."},
    };
    Choose(KindSet::Every());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        NewExercise("RST", Kind::Nature, c.m1, c.m2);
        ASSERT_EQ(SolveToNatureRow(c.m1, c.m2), Said{std::string(message::kContinueNature)});
        const Exercise& e = window.jouer().exercise();
        qobject_cast<QComboBox*>(Find("natureList"))->setCurrentText(Q(NatureWord(NatureOf(e))));
        const std::optional<Vertex> at = NatureVertex(e);
        if (at) Type("natureVertex", QString(QChar(LetterAt(e, *at))));
        const std::array<std::string, 3> reason = NatureReason(e);
        for (std::size_t i = 0; i < 3; ++i) {
            if (!reason[i].empty()) Type(("natureReason" + std::to_string(i + 1)).c_str(), Q(reason[i]));
        }
        spoken.clear();
        ASSERT_EQ(Press("validNature"), Said{std::string(message::kBravo)});
        ASSERT_TRUE(window.figure().isVisible());
        EXPECT_EQ(std::count_if(spoken.begin(), spoken.end(),
                                [&](const std::string& s) { return s.find(c.found) != std::string::npos; }),
                  1);
    }
}

// The row shows the boxes of the nature picked, and only those, to the eye,
// to the keys and to a screen reader: a box that does not show is out of
// the tab order and reported invisible. The row closes up over what it
// hides, each hat over its box, and ends before its "valider".
TEST_F(NatureWindowTest, theRowShowsOnlyTheBoxesOfTheNaturePickedToTheEyeTheKeysAndAScreenReader) {
    AtNatureRow();
    EXPECT_EQ(qobject_cast<QLabel*>(Find("natureText"))->text().toStdString(), "Le triangle RST est");
    const std::vector<std::string> flowed = {"natureText",    "natureList",    "natureEn",      "natureVertex",
                                             "natureCar",     "natureReason1", "natureEquals1", "natureReason2",
                                             "natureEquals2", "natureReason3"};
    struct Case {
        int item;  // in the list; -1 for none picked
        std::vector<std::string> shown;
        std::vector<std::string> tabs;  // from the list to its "valider"
    };
    const std::vector<std::string> atVertex = {"natureText", "natureList",    "natureEn",      "natureVertex",
                                               "natureCar",  "natureReason1", "natureEquals1", "natureReason2"};
    const Case cases[] = {
        {-1, {"natureText", "natureList"}, {"validNature"}},
        {0, atVertex, {"natureVertex", "natureReason1", "natureReason2", "validNature"}},
        {1, atVertex, {"natureVertex", "natureReason1", "natureReason2", "validNature"}},
        {2, flowed, {"natureVertex", "natureReason1", "natureReason2", "natureReason3", "validNature"}},
        {3,
         {"natureText", "natureList", "natureCar", "natureReason1", "natureEquals1", "natureReason2", "natureEquals2",
          "natureReason3"},
         {"natureReason1", "natureReason2", "natureReason3", "validNature"}},
        {4, {"natureText", "natureList"}, {"validNature"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Find("natureList")->setFocus(Qt::TabFocusReason);
        if (c.item >= 0) {
            QTest::keyClick(Find("natureList"), Qt::Key_Home);
            for (int i = 0; i < c.item; ++i) QTest::keyClick(Find("natureList"), Qt::Key_Down);
            ASSERT_EQ(Text("natureList"), NatureWord(kNatures[static_cast<std::size_t>(c.item)]));
        }
        for (const std::string& name : flowed) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
            EXPECT_EQ(Shown(name.c_str()), expected) << name;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(Find(name.c_str()))->state().invisible, !expected)
                << name;
        }
        std::vector<std::string> tabs;
        while (tabs.size() < c.tabs.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            tabs.push_back(Focused());
        }
        EXPECT_EQ(tabs, c.tabs);

        // Left to right, closed up over what is hidden.
        int right = 0;
        for (const std::string& name : c.shown) {
            const QRect r = Find(name.c_str())->geometry();
            if (right > 0) {
                EXPECT_GE(r.left(), right + 2) << name;
                EXPECT_LE(r.left(), right + 10) << name;
            }
            right = r.right() + 1;
        }
        EXPECT_LT(right, Find("validNature")->x()) << "the row runs into its valider";
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            EXPECT_EQ(Find(("natureHat" + n).c_str())->x(), Find(("natureReason" + n).c_str())->x()) << i;
        }
    }
}

// The row with every box fits before its "valider" with the widest
// triangle's name the window can meet.
TEST_F(NatureWindowTest, theWholeRowFitsWithAWideTrianglesName) {
    AtNatureRow();
    window.screen().SetText(ExtraControl::natureText,
                            Fill(control_text::kNatureTextCaption, {{"triangle", "MWQ"}}));
    QTest::keyClick(Find("natureList"), Qt::Key_End);
    QTest::keyClick(Find("natureList"), Qt::Key_Up);
    QTest::keyClick(Find("natureList"), Qt::Key_Up);
    ASSERT_TRUE(Shown("natureReason3"));
    const QRect text = Find("natureText")->geometry();
    EXPECT_GE(Find("natureText")->width(), Find("natureText")->sizeHint().width());
    EXPECT_LE(text.right(), Find("natureList")->x() - 2);
    EXPECT_LT(Find("natureReason3")->geometry().right(), Find("validNature")->x());
}

// WCAG's contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The words as painted inside a control's frame: its most common colour is
// the ground, and the pixel of most contrast with it is the words' ink.
double PaintedContrast(QWidget* w) {
    const QImage image = w->grab().toImage();
    const QRect inside(4, 4, image.width() - 30, image.height() - 8);  // no frame, no arrow
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    }
    const QColor ground(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first);
    double most = 1;
    for (const auto& [rgb, n] : counts) most = std::max(most, Contrast(QColor(rgb), ground));
    return most;
}

// The property and the nature, chosen and locked, are the words a class
// reads on a projected screen: at least 4.5:1 against their ground, as
// the palette says and as painted, in the pupil's window and the projected one.
TEST_F(NatureWindowTest, chosenWordsThatAreLockedStayReadableOnScreenAndProjected) {
    for (bool projected : {false, true}) {
        SCOPED_TRACE(projected ? "projected" : "pupil's window");
        if (projected) window.EnableProjection();
        AtNatureRow();
        QTest::keyClick(Find("natureList"), Qt::Key_Home);
        Type("natureVertex", "T");
        Type("natureReason1", "STR");
        Type("natureReason2", "90°");
        ASSERT_EQ(Press("validNature"), Said{std::string(message::kBravo)});

        QComboBox* property = List();
        auto* nature = qobject_cast<QComboBox*>(Find("natureList"));
        ASSERT_FALSE(property->isEnabled());
        ASSERT_FALSE(nature->isEnabled());
        ASSERT_FALSE(property->currentText().isEmpty());
        ASSERT_EQ(nature->currentText().toStdString(), NatureWord(Nature::Right));
        const QPalette& field = Field()->palette();
        EXPECT_GE(Contrast(field.color(QPalette::Disabled, QPalette::Text),
                           field.color(QPalette::Disabled, QPalette::Base)), 4.5);
        EXPECT_GE(Contrast(nature->palette().color(QPalette::Disabled, QPalette::ButtonText),
                           nature->palette().color(QPalette::Disabled, QPalette::Button)), 4.5);
        EXPECT_GE(PaintedContrast(property), 4.5);
        EXPECT_GE(PaintedContrast(nature), 4.5);
    }
}

}  // namespace
}  // namespace tribulo
