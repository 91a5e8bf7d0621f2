// The teacher's kinds in the real window: the equilateral sentence in the
// list only when the teacher chose that kind, and a question of nature's
// last row, reached and answered from the keyboard, its controls named for
// a screen reader.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "support/window_support.h"
#include "texts/controls.h"
#include "texts/messages.h"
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
};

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

}  // namespace
}  // namespace tribulo
