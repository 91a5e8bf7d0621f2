// What the window says aloud to a screen reader: which object carries which
// text, and what the speaker says. A screen reader speaks a notification that
// appears, and the name and description of the control that takes the focus;
// it also speaks any change to the focused control's name or description, so
// those must not change under the pupil. Offscreen, Qt raises no
// accessibility events at all, so the speaker's own signal is heard instead.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "checking/messages.h"
#include "exercise/bilan.h"
#include "exercise/series.h"
#include "texts/speech.h"
#include "window/announcer.h"
#include "window/window_pupil.h"

namespace tribulo {
namespace {

using testing::One;
using testing::WindowPupil;

constexpr char kRstSpoken[] =
    "RST est tel que : angle SRT = 62°, angle RST = 48°. Calculez l'angle STR.";

class SpeechTest : public WindowPupil {
protected:
    void SetUp() override {
        WindowPupil::SetUp();
        QObject::connect(&window.speech().announcer(), &Announcer::said, &window,
                         [this](const QString& sentence) { spoken.push_back(sentence); });
    }

    // The sentences spoken from the first'th on.
    std::vector<QString> Spoken(std::size_t first = 0) const {
        return {spoken.begin() + static_cast<std::ptrdiff_t>(first), spoken.end()};
    }

    QString Description(const char* control) {
        return QAccessible::queryAccessibleInterface(Find(control))->text(QAccessible::Description);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    // RST, 62° and 48° given, at the substitution row.
    void AtSubstitution() {
        NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
        PressInList(Qt::Key_Down);
        ASSERT_EQ(PressInList(Qt::Key_Return), One(message::kContinueEquality));
        Type("Edit1", "SRT");
        Type("Edit2", "RST");
        Type("Edit3", "STR");
        Type("Edit4", "180");
        ASSERT_EQ(Press("valid2"), One(message::kContinueSubstitution));
    }

    std::vector<QString> spoken;
};

TEST_F(SpeechTest, eachNewStatementIsSpokenOnceAndLeftOnItsFirstLine) {
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    EXPECT_EQ(Spoken(), std::vector<QString>{kRstSpoken});
    EXPECT_EQ(Description("consigne1"), kRstSpoken);
    EXPECT_EQ(FocusedControl(), "Button1");

    // The next exercise replaces it, and is spoken once too.
    const std::size_t first = spoken.size();
    NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
    const QString klm = "KLM est rectangle en L tel que : angle LKM = 35°. Calculez l'angle LMK.";
    EXPECT_EQ(Spoken(first), std::vector<QString>{klm});
    EXPECT_EQ(Description("consigne1"), klm);
}

TEST_F(SpeechTest, theSpeakerIsANotificationNoPupilSees) {
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    const Announcer& speaker = window.speech().announcer();
    EXPECT_FALSE(speaker.isVisible());
    EXPECT_EQ(speaker.focusPolicy(), Qt::NoFocus);
    // What a screen reader reads when told it appeared.
    QAccessibleInterface* iface =
        QAccessible::queryAccessibleInterface(const_cast<Announcer*>(&speaker));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->text(QAccessible::Name), kRstSpoken);
    EXPECT_EQ(iface->text(QAccessible::Description), "");
    // Inside a status bar, a screen reader says the sentence without "notification".
    ASSERT_NE(iface->parent(), nullptr);
    EXPECT_EQ(iface->parent()->role(), QAccessible::StatusBar);
    EXPECT_FALSE(speaker.parentWidget()->isVisible());
}

TEST_F(SpeechTest, f2SaysTheStatementAgainWhereverThePupilTypes) {
    // Before the first exercise there is no statement: it says how to get one.
    Key(Qt::Key_F2);
    ASSERT_EQ(Spoken().size(), 1u);
    EXPECT_TRUE(Spoken()[0].contains("Nouvelle consigne")) << Spoken()[0].toStdString();

    AtSubstitution();
    Type("Edit6", "48");
    ASSERT_EQ(FocusedControl(), "Edit6");
    const std::size_t first = spoken.size();
    Key(Qt::Key_F2);
    EXPECT_EQ(Spoken(first), std::vector<QString>{kRstSpoken});
    EXPECT_EQ(FocusedControl(), "Edit6");
    EXPECT_EQ(Text("Edit6"), "48");  // the key typed nothing
    EXPECT_EQ(messages.size(), 2u);  // the two prompts: F2 brings no message box
}

TEST_F(SpeechTest, ctrlUpAndTheClickAreaSayWhatBecameOfTheHat) {
    AtSubstitution();
    Find("Edit7")->setFocus();
    const QString before = Find("Edit7")->accessibleDescription();
    struct Case {
        const char* how;
        bool click;
        const char* said;
    };
    const Case cases[] = {
        {"Ctrl+Up draws", false, "chapeau dessiné sur la case"},
        {"Ctrl+Up erases", false, "chapeau effacé"},
        {"the click area draws", true, "chapeau dessiné sur la case"},
        {"the click area erases", true, "chapeau effacé"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::size_t first = spoken.size();
        if (c.click) {
            ClickZone("zone3");
        } else {
            Key(Qt::Key_Up, Qt::ControlModifier);
        }
        EXPECT_EQ(Spoken(first), std::vector<QString>{QString::fromUtf8(c.said)});
        // Said once: the box the pupil is in keeps its name and description,
        // which a screen reader would speak again.
        EXPECT_EQ(Find("Edit7")->accessibleName(), "Ligne des mesures, 3e case");
        EXPECT_EQ(Find("Edit7")->accessibleDescription(), before);
        EXPECT_EQ(FocusedControl(), "Edit7");
    }
}

// The hat's state comes first: what the box does not show is heard before
// the rest, which the pupil has heard on every visit already.
TEST_F(SpeechTest, aSubstitutionBoxTellsItsHatFirstWhenThePupilEntersIt) {
    AtSubstitution();
    const QString noHat = "Pas de chapeau sur la case.";
    const QString hat = "Chapeau dessiné sur la case.";
    for (const char* box : {"Edit5", "Edit6", "Edit7"}) {
        EXPECT_TRUE(Description(box).startsWith(noHat)) << box;
    }

    // Drawn from inside the box: the description follows once the pupil has left.
    Find("Edit7")->setFocus();
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_TRUE(Description("Edit7").startsWith(noHat));
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusedControl(), "Edit8");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Description("Edit7").startsWith(hat); }));

    // Drawn by a click while the focus is elsewhere: at once.
    ClickZone("zone1");
    EXPECT_TRUE(Description("Edit5").startsWith(hat));
    EXPECT_TRUE(Description("Edit6").startsWith(noHat));

    // A new exercise takes the hats away, and the boxes say so.
    NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
    for (const char* box : {"Edit5", "Edit6", "Edit7"}) {
        EXPECT_TRUE(Description(box).startsWith(noHat)) << box;
    }
}

TEST_F(SpeechTest, aLockedBoxsHatKeySaysNothing) {
    AtSubstitution();
    Type("Edit5", "62");
    Type("Edit6", "48");
    Type("Edit7", "STR");
    Key(Qt::Key_Up, Qt::ControlModifier);
    Type("Edit8", "180");
    ASSERT_EQ(Press("valid3"), One(message::kContinueCalculation));
    Find("Edit7")->setFocus();
    const std::size_t first = spoken.size();
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Spoken(first), std::vector<QString>{});
}

TEST_F(SpeechTest, theEqualityBoxesSayTheProgramDrewTheirHats) {
    for (const char* box : {"Edit1", "Edit2", "Edit3"}) {
        EXPECT_TRUE(Description(box).startsWith("Tapez le nom d'un angle")) << box;
        EXPECT_TRUE(Description(box).contains("déjà dessiné son chapeau")) << box;
        // The tooltip a sighted pupil reads stays the hint.
        EXPECT_EQ(Find(box)->toolTip(), "Tapez le nom d'un des trois angles ") << box;
    }
    EXPECT_FALSE(Description("Edit4").contains("chapeau"));
}

// The line under a row that tells why the isosceles property was cited
// appears without taking the focus: it is said as it appears, once.
TEST_F(SpeechTest, theJustificationLineIsSpokenOnceAsItAppears) {
    struct Case {
        const char* what;
        const char* line;
        std::function<void()> reach;  // up to the row that waits for the property
        const char* next;              // the prompt that comes with the line
    };
    const Case cases[] = {
        {"equal values in the substitution (kind 3)", "Label8",
         [this] {
             NewExercise("DEF", Kind::IsoscelesBaseGiven, 40);
             PickWithMouse(0);
             Type("Edit1", "FDE");
             Type("Edit2", "DEF");
             Type("Edit3", "DFE");
             Type("Edit4", "180");
             Press("valid2");
             Type("Edit5", "40");
             Type("Edit6", "40");
             Type("Edit7", "EFD");
             Type("Edit8", "180");
             ClickZone("zone3");
             ASSERT_EQ(Press("valid3"), One(message::kTwoEqualValues));
         },
         message::kContinueCalculation.data()},
        {"the halving in the calculation (kind 4)", "Label9",
         [this] {
             NewExercise("ABC", Kind::IsoscelesApexGiven, 35);
             PickWithMouse(0);
             Type("Edit1", "BAC");
             Type("Edit2", "ABC");
             Type("Edit3", "BCA");
             Type("Edit4", "180");
             Press("valid2");
             Type("Edit5", "110");
             Type("Edit6", "CBA");
             Type("Edit7", "BCA");
             Type("Edit8", "180");
             ClickZone("zone2");
             ClickZone("zone3");
             Press("valid3");
             Type("Edit9", "BCA");
             Type("Edit10", "(180-110)/2");
             ASSERT_EQ(Press("valid4"), One(message::kDivision));
         },
         message::kContinueConclusion.data()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.reach();
        ASSERT_FALSE(Shown(c.line));
        const std::size_t first = spoken.size();
        ASSERT_EQ(PickWithMouse(2), One(c.next));
        ASSERT_TRUE(Shown(c.line));
        EXPECT_EQ(Spoken(first), std::vector<QString>{Find(c.line)->property("text").toString()});
        // A new exercise hides it again, silently.
        const std::size_t before = spoken.size();
        NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
        EXPECT_EQ(Spoken(before), std::vector<QString>{kRstSpoken});
    }
}

// Up on the first sentence, or Down on the last, changes nothing the pupil
// could hear: the end is said. Between the ends, only the sentences.
TEST_F(SpeechTest, theListSaysItsEndsAndNothingBetween) {
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    struct Case {
        Qt::Key key;
        const char* said;  // empty: no cue
    };
    const Case cases[] = {
        {Qt::Key_Up, "Haut de la liste"},  // on the prompt, above the first sentence
        {Qt::Key_Down, ""},
        {Qt::Key_Up, "Haut de la liste"},
        {Qt::Key_Down, ""},
        {Qt::Key_Down, ""},
        {Qt::Key_Down, "Bas de la liste"},
        {Qt::Key_PageDown, "Bas de la liste"},
        {Qt::Key_PageUp, ""},
        {Qt::Key_PageUp, "Haut de la liste"},
    };
    for (const Case& c : cases) {
        const std::size_t first = spoken.size();
        const std::string before = Text("pptes");
        EXPECT_EQ(PressInList(c.key), Said{});
        const std::vector<QString> expected =
            *c.said ? std::vector<QString>{QString::fromUtf8(c.said)} : std::vector<QString>{};
        EXPECT_EQ(Spoken(first), expected) << c.key << " from " << before;
    }
}

// The side row opens without a message and the focus goes to its first box:
// the property's echo over it is said as it appears, once.
TEST_F(SpeechTest, theSideRowsEchoIsSaidAsTheRowOpens) {
    for (Kind kind : {Kind::IsoscelesBaseGiven, Kind::IsoscelesApexGiven}) {
        NewExercise("DEF", kind, 40);
        const std::size_t first = spoken.size();
        ASSERT_EQ(PickWithMouse(2), Said{});
        ASSERT_TRUE(Shown("ppte0"));
        EXPECT_EQ(Spoken(first), std::vector<QString>{
                                     "Dans un triangle isocèle, les angles à la base ont la même mesure donc"});
        EXPECT_EQ(FocusedControl(), "Edit14");
    }
}

// A pick that disables the list gives the focus to the row it opens, after
// its prompt; meanwhile no other control has it, so a screen reader reads no
// earlier echo (the side row's, left by the isosceles property) on the way.
TEST_F(SpeechTest, aPickThatDisablesTheListLeavesNoStaleEchoFocused) {
    NewExercise("DEF", Kind::IsoscelesBaseGiven, 40);
    PickWithMouse(2);
    Type("Edit14", "EDF");
    Type("Edit15", "DEF");
    Type("Edit16", "40");
    ASSERT_EQ(Press("valid0"), One(message::kSideRowDone));
    std::vector<std::string> focused;
    const auto spy = QObject::connect(qApp, &QApplication::focusChanged, &window, [&](QWidget*, QWidget* now) {
        focused.push_back(now ? now->objectName().toStdString() : "(none)");
    });
    PressInList(Qt::Key_Up);
    PressInList(Qt::Key_Up);
    ASSERT_EQ(Text("pptes"), "Dans un triangle, la somme des angles est 180°");
    focused.clear();
    ASSERT_EQ(PressInList(Qt::Key_Return), One(message::kContinueEquality));
    QObject::disconnect(spy);
    EXPECT_EQ(messages.back().focus, "(none)") << "no control holds the focus behind the prompt";
    for (const std::string& name : focused) {
        EXPECT_NE(name, "ppte0");
        EXPECT_NE(name, "ppte1");
    }
    EXPECT_EQ(FocusedControl(), "Edit1");
}

// The prompt of the measures row asks for clicks above the boxes: once it is
// closed, the key that draws a hat is said. No other prompt adds anything.
TEST_F(SpeechTest, theKeysForTheHatsAreSaidAfterThePromptThatAsksForClicks) {
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    PressInList(Qt::Key_Down);
    std::size_t first = spoken.size();
    ASSERT_EQ(PressInList(Qt::Key_Return), One(message::kContinueEquality));
    EXPECT_EQ(Spoken(first), std::vector<QString>{});
    Type("Edit1", "SRT");
    Type("Edit2", "RST");
    Type("Edit3", "STR");
    Type("Edit4", "180");
    first = spoken.size();
    ASSERT_EQ(Press("valid2"), One(message::kContinueSubstitution));
    EXPECT_EQ(Spoken(first), std::vector<QString>{QString::fromUtf8(speech::kHatsByKeyboard.data(),
                                                                    speech::kHatsByKeyboard.size())});
}

// F2 says the statement, then, when the window plays a series, its code
// one character at a time and the exercise's number in it.
TEST_F(SpeechTest, f2AddsTheSeriesCodeSpeltOutAndTheExercisesNumber) {
    const Series series{KindSet::All(), 1234};
    const std::string code = CodeOf(series);
    window.SetSeries(series);
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
    const std::size_t first = spoken.size();
    Key(Qt::Key_F2);
    QString spelt;
    for (char c : code) spelt += (spelt.isEmpty() ? "" : " ") + QString(QChar(c));
    EXPECT_EQ(Spoken(first),
              std::vector<QString>{"KLM est rectangle en L tel que : angle LKM = 35°. Calculez l'angle LMK. Série " +
                                   spelt + ", exercice 2."});
}

// The bilan's code: beside the tally from the first "Bravo !" on, read back
// as the session it was made of, and said by F2 after the series, spelt out.
TEST_F(SpeechTest, theBilansCodeShowsAfterBravoAndF2SaysItAfterTheSeries) {
    const Series series{KindSet::All(), 1234};
    window.SetSeries(series);
    NewExercise("RST", Kind::TwoAnglesGiven, 62, 48);
    EXPECT_EQ(window.findChild<QLabel*>("bilan"), nullptr);
    WorkRSTToConclusionRow();
    Type("Edit11", "STR");
    Type("Edit12", "70°");
    ASSERT_EQ(Press("valid5"), One(message::kBravo));
    auto* label = window.findChild<QLabel*>("bilan");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    const std::string line = label->text().toStdString();
    ASSERT_TRUE(line.starts_with("Bilan ")) << line;
    const std::string code = line.substr(6);
    const std::optional<Bilan> bilan = BilanOfCode(code);
    ASSERT_TRUE(bilan) << code;
    EXPECT_EQ(bilan->solved, 1);
    EXPECT_EQ(bilan->solvedWithoutHint, 1);
    EXPECT_EQ(bilan->kinds[0], KindResult::Solved);
    EXPECT_EQ(bilan->steps[static_cast<std::size_t>(BilanStep::Conclusion)], Help::FirstTry);
    EXPECT_EQ(bilan->seriesTag, SeriesTagOf(series));

    const std::size_t first = spoken.size();
    Key(Qt::Key_F2);
    QString spelt;
    for (char c : code) {
        if (c == '-') spelt += ',';
        else spelt += (spelt.isEmpty() ? "" : " ") + QString(QChar(c));
    }
    ASSERT_EQ(Spoken(first).size(), 1u);
    const QString said = Spoken(first)[0];
    EXPECT_TRUE(said.endsWith("exercice 1. Code du bilan à recopier : " + spelt + ".")) << said.toStdString();
}

}  // namespace
}  // namespace tribulo
