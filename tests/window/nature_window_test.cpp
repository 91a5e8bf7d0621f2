// The teacher's kinds in the real window: the equilateral sentence in the
// list only when the teacher chose that kind, and a question of nature's
// last row, reached and answered from the keyboard, its controls named for
// a screen reader, and the natures said as the keys reach them in its list.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "exercise/facts.h"
#include "support/window_support.h"
#include "texts/controls.h"
#include "texts/messages.h"
#include "texts/speech.h"
#include "window/announcer.h"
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
    // RST with SRT = 35° and RST = 55°, its third angle found: the focus on
    // the nature list, nothing chosen. What the window says from there on
    // goes to `spoken` (offscreen, Qt raises no accessibility events).
    void AtNatureRow() {
        Choose(KindSet::Every());
        NewExercise("RST", Kind::Nature, 35, 55);
        PickWithMouse(0);
        Type("Edit1", "SRT");
        Type("Edit2", "RST");
        Type("Edit3", "STR");
        Type("Edit4", "180");
        Press("valid2");
        Type("Edit5", "35");
        Type("Edit6", "55");
        Type("Edit7", "STR");
        ClickZone("zone3");
        Type("Edit8", "180");
        Press("valid3");
        Type("Edit9", "STR");
        Type("Edit10", "180-(35+55)");
        Press("valid4");
        Type("Edit11", "STR");
        Type("Edit12", "90°");
        ASSERT_EQ(Press("valid5"), Said{std::string(message::kContinueNature)});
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
    for (const char* name : {"natureList", "natureVertex", "natureReason1", "validNature"}) {
        EXPECT_FALSE(Shown(name)) << name;
    }
    PickWithMouse(0);
    Type("Edit1", "SRT");
    Type("Edit2", "RST");
    Type("Edit3", "STR");
    Type("Edit4", "180");
    Press("valid2");
    Type("Edit5", "35");
    Type("Edit6", "55");
    Type("Edit7", "STR");
    ClickZone("zone3");
    Type("Edit8", "180");
    Press("valid3");
    Type("Edit9", "STR");
    Type("Edit10", "180-(35+55)");
    Press("valid4");
    Type("Edit11", "STR");
    Type("Edit12", "90°");
    const Said said = Press("valid5");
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

}  // namespace
}  // namespace tribulo
