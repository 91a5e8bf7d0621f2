// Hints and the tally at the real window, offscreen: the "Indice" button and
// F1, the panel under the figure level by level, the hold on level 3, the
// invitation, the message box where the figure has no room, the tally, and
// a pupil who keeps the focus where they type or works with the keyboard only.

#include <QAccessible>
#include <QAccessibleInterface>
#include <algorithm>
#include <QTextDocument>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QComboBox>
#include <gtest/gtest.h>

#include "checking/messages.h"
#include "hints/hint_texts.h"
#include "hints/tutor.h"
#include "screen/layout.h"
#include "window/announcer.h"
#include "window/hints_panel.h"
#include "texts/speech.h"
#include "window/text.h"
#include "window/window_pupil.h"

namespace tribulo {
namespace {

using testing::One;
using testing::WindowPupil;
using Said = WindowPupil::Said;
using Lines = std::vector<std::string>;

class HintsWindow : public WindowPupil {
protected:
    // A screen wide enough for the figure, and the panel under it.
    void SetUp() override {
        WindowPupil::SetUp();
        ClientArea(1280, 990);
        QObject::connect(&window.speech().announcer(), &Announcer::said, &window,
                         [this](const QString& s) { spoken.push_back(s.toStdString()); });
    }

    // What the screen reader was told from the first'th sentence on.
    Lines SpokenSince(std::size_t first) const {
        return {spoken.begin() + static_cast<std::ptrdiff_t>(first), spoken.end()};
    }

    Said PressKey(Qt::Key key) {
        const std::size_t first = messages.size();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, key);
        return Since(first);
    }

    void ClientArea(int width, int height) {
        window.setWindowState(Qt::WindowNoState);
        window.resize(width, height);
        QApplication::processEvents();
    }

    HintsPanel& Panel() { return window.hintsPanel(); }
    Lines spoken;
    QPushButton* Indice() { return window.findChild<QPushButton*>("Indice"); }

    // The panel's text, line by line, as the pupil reads it; it must hold
    // exactly the lines it says it holds.
    Lines PanelText() {
        Lines lines;
        const QString text = Panel().toPlainText();
        if (!text.isEmpty()) {
            for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
        }
        Lines held;
        for (const QString& line : Panel().lines()) held.push_back(line.toStdString());
        EXPECT_EQ(lines, held);
        return lines;
    }

    std::array<std::string, 3> Levels(Step step) {
        return LevelsOf(ViewOf(window.jouer(), window.screen()), step);
    }

    // F1, sent to whatever has the focus, as a keyboard would.
    Said PressF1() {
        const std::size_t first = messages.size();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, Qt::Key_F1);
        return Since(first);
    }

    // The widget's rectangle in the scrolled area's coordinates.
    QRect InArea(const QWidget* w) {
        return {w->mapTo(&window, QPoint(0, 0)) - Area()->mapTo(&window, QPoint(0, 0)), w->size()};
    }

    void NewRST() { NewExercise("RST", Kind::TwoAnglesGiven, 62, 48); }

    void WrongEquality() {
        Type("Edit1", "SRU");
        Type("Edit2", "RST");
        Type("Edit3", "STR");
        Type("Edit4", "180");
        ASSERT_EQ(Press("valid2").size(), 1u);
    }

    // From the list to the conclusion row of RST (SRT 62°, RST 48°).
    void ToConclusion() {
        WorkRSTToConclusionRow();
        ASSERT_TRUE(Shown("valid5"));
    }

    void Conclude() {
        Type("Edit11", "STR");
        Type("Edit12", "70°");
        ASSERT_EQ(Press("valid5"), One(message::kBravo));
    }

    std::string Tally() {
        auto* tally = window.findChild<QLabel*>("tally");
        if (!tally || !tally->isVisible()) return "(none)";
        return tally->text().toStdString();
    }
};

TEST_F(HintsWindow, nothingOfTheHintsBeforeTheFirstExercise) {
    EXPECT_FALSE(Indice()->isVisible());
    EXPECT_FALSE(Panel().isVisible());
    EXPECT_EQ(Tally(), "(none)");
    EXPECT_EQ(window.findChild<QStatusBar*>(), nullptr);

    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(PressF1(), Said{});
    EXPECT_TRUE(PanelText().empty());
    EXPECT_EQ(QApplication::focusWidget(), focus);
}

// F1 and F3 never fall silent: with nothing to ask, they say so, and nothing shows.
TEST_F(HintsWindow, f1AndF3WithNothingToAskSaySo) {
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F3}) {
        const std::size_t first = spoken.size();
        EXPECT_EQ(PressKey(key), Said{});
        EXPECT_EQ(SpokenSince(first), Lines{std::string(speech::kNothingToAskYet)}) << key;
    }
    NewRST();
    std::size_t first = spoken.size();
    EXPECT_EQ(PressKey(Qt::Key_F3), Said{});
    EXPECT_EQ(SpokenSince(first), Lines{std::string(speech::kNoHintYet)});
    ToConclusion();
    Conclude();
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F3}) {
        first = spoken.size();
        EXPECT_EQ(PressKey(key), Said{});
        EXPECT_EQ(SpokenSince(first), Lines{std::string(speech::kNothingToAskSolved)}) << key;
    }
    EXPECT_TRUE(PanelText().empty());
}

// The last hint again, in either mode: said where the panel keeps it, in a
// message box again where hints come in message boxes. The request to try
// first and the invitation are no hint: F3 skips them.
TEST_F(HintsWindow, f3GivesTheLastHintAgainInEitherMode) {
    NewRST();
    const auto levels = Levels(Step::ChooseProperty);
    PressF1();
    PressF1();
    EXPECT_EQ(PressF1(), Said{});  // level 3 waits for a try: "Essayez d'abord..."
    ASSERT_EQ(PanelText().back(), std::string(hint::kTryFirst));
    QWidget* focus = QApplication::focusWidget();
    std::size_t first = spoken.size();
    EXPECT_EQ(PressKey(Qt::Key_F3), Said{});
    EXPECT_EQ(SpokenSince(first), Lines{levels[1]});
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(PanelText().size(), 3u) << "nothing added";

    ClientArea(950, 700);
    ASSERT_FALSE(Panel().isVisible());
    first = spoken.size();
    EXPECT_EQ(PressKey(Qt::Key_F3), One(levels[1]));
    // Said once as the box opens, with how to close it: the box itself is not heard.
    const std::string inBox = levels[1] + " Entrée ferme ce message.";
    EXPECT_EQ(SpokenSince(first), Lines{inBox});
}

// A screen reader reads the line at the cursor: each hint is one line to it,
// whole, however it wraps on the screen, and Up and Down go hint by hint,
// saying so at either end.
TEST_F(HintsWindow, thePanelIsReadHintByHintWholeAndSaysItsEnds) {
    ClientArea(1280, 600);  // a narrow panel: the hints wrap over several screen lines
    NewRST();
    PressF1();
    PressF1();
    ASSERT_TRUE(Panel().isVisible());
    const Lines lines = PanelText();
    ASSERT_GE(lines.size(), 2u);
    ASSERT_GT(Panel().document()->lineCount(), static_cast<int>(lines.size())) << "no hint wraps";

    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&Panel())->textInterface();
    ASSERT_NE(text, nullptr);
    auto lineAt = [&](int offset) {
        int start = 0, end = 0;
        return text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end).trimmed().toStdString();
    };
    // Each hint, from any offset inside it: its start, its middle, its end.
    int from = 0;
    for (const std::string& line : lines) {
        const int length = static_cast<int>(QString::fromStdString(line).size());
        for (int offset : {from, from + length / 2, from + length - 1}) {
            EXPECT_EQ(lineAt(offset), line) << "at " << offset;
        }
        from += length + 1;
    }

    Panel().setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lineAt(text->cursorPosition()), lines.back()) << "Tab comes to the newest hint, whole";
    const std::size_t first = spoken.size();
    for (std::size_t i = lines.size() - 1; i > 0; --i) {
        QTest::keyClick(&Panel(), Qt::Key_Up);
        EXPECT_EQ(lineAt(text->cursorPosition()), lines[i - 1]);
    }
    EXPECT_EQ(SpokenSince(first), Lines{}) << "nothing said between the ends";
    QTest::keyClick(&Panel(), Qt::Key_Up);
    EXPECT_EQ(SpokenSince(first), Lines{std::string(speech::kHintsTop)});
    EXPECT_EQ(lineAt(text->cursorPosition()), lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) QTest::keyClick(&Panel(), Qt::Key_Down);
    EXPECT_EQ(lineAt(text->cursorPosition()), lines.back());
    QTest::keyClick(&Panel(), Qt::Key_Down);
    EXPECT_EQ(SpokenSince(first), (Lines{std::string(speech::kHintsTop), std::string(speech::kHintsBottom)}));
    EXPECT_EQ(PanelText(), lines) << "the keys change nothing";
}

// After "Bravo !" the figure writes the measure found: said where the
// figure shows, and nowhere else.
TEST_F(HintsWindow, theFoundMeasureIsSaidWhereTheFigureShowsIt) {
    struct Case {
        int width, height;
        bool figure;
    };
    for (const Case& c : {Case{1280, 990, true}, Case{838, 605, false}}) {
        SCOPED_TRACE(c.width);
        ClientArea(c.width, c.height);
        NewRST();
        ToConclusion();
        const std::size_t first = spoken.size();
        Conclude();
        const std::string found = "La figure porte maintenant la mesure trouvée : angle STR = 70°.";
        auto times = [&](std::size_t from) {
            return std::count_if(spoken.begin() + static_cast<std::ptrdiff_t>(from), spoken.end(),
                                 [&](const std::string& s) { return s.find(found) != std::string::npos; });
        };
        EXPECT_EQ(times(first), c.figure ? 1 : 0);
        EXPECT_EQ(window.figure().isVisible(), c.figure);
        // Said once: the next key does not say it again.
        const std::size_t after = spoken.size();
        PressF1();
        EXPECT_EQ(times(after), 0);
    }
}

TEST_F(HintsWindow, tabReachesThePanelAfterIndiceAndItStaysReadOnly) {
    NewRST();
    PressF1();
    ASSERT_TRUE(Panel().isVisible());
    const Lines before = PanelText();
    Indice()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Indice(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &Panel());
    EXPECT_TRUE(Panel().isReadOnly());
    QTest::keyClicks(&Panel(), "abc");
    QTest::keyClick(&Panel(), Qt::Key_Delete);
    EXPECT_EQ(PanelText(), before);
    // The arrows move in it; Tab leaves it, back round to "Nouvelle consigne".
    QTest::keyClick(&Panel(), Qt::Key_Home);
    EXPECT_EQ(Panel().textCursor().position(), 0);
    QTest::keyClick(&Panel(), Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), "Button1");
    QTest::keyClick(Find("Button1"), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &Panel());
    // A click on it leaves the focus where the pupil types.
    Find("pptes")->setFocus();
    QTest::mouseClick(Panel().viewport(), Qt::LeftButton);
    EXPECT_EQ(FocusedControl(), "pptes");
}

// A message box takes the keys while it waits; F1 there is answered by voice.
TEST(HintKeys, f1WhileAMessageBoxWaitsSaysToCloseItFirst) {
    testing::ScriptedRandom random;
    MainWindow window(random);  // the program's own modal message box
    std::vector<std::string> spoken;
    QObject::connect(&window.speech().announcer(), &Announcer::said, &window,
                     [&spoken](const QString& s) { spoken.push_back(s.toStdString()); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing::ScriptExercise(random, "RST", Kind::TwoAnglesGiven, 62, 48);
    QTest::mouseClick(window.findChild<QWidget*>("Button1"), Qt::LeftButton);
    const std::size_t first = spoken.size();
    bool sawBox = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        sawBox = box && box != &window;
        if (!sawBox) return;
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_F1);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    auto* field = window.findChild<QComboBox*>("pptes")->lineEdit();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Return);  // the angle sum: its row's prompt waits
    EXPECT_TRUE(sawBox);
    EXPECT_EQ(Lines(spoken.begin() + static_cast<std::ptrdiff_t>(first), spoken.end()),
              Lines{std::string(speech::kCloseMessageFirst)});
    EXPECT_TRUE(window.tutor().Panel().empty()) << "no hint was asked behind the box";
}

TEST_F(HintsWindow, indiceSitsInTheRowOfTheOtherTwoButtonsAndLooksLikeThem) {
    NewRST();
    QPushButton* indice = Indice();
    ASSERT_TRUE(indice->isVisible());
    EXPECT_EQ(indice->text(), "Indice");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(indice)->text(QAccessible::Name), "Indice");
    EXPECT_EQ(InArea(indice), QRect(152, 568, 129, 25));
    for (const char* other : {"Button1", "Button2"}) {
        EXPECT_EQ(indice->size(), Find(other)->size()) << other;
        EXPECT_EQ(indice->font(), Find(other)->font()) << other;
        EXPECT_EQ(indice->y(), Find(other)->y() + Area()->y()) << other;
    }
    EXPECT_FALSE(indice->visibleRegion().isEmpty());
    for (const ControlLayout& row : Layout()) {
        QWidget* w = window.widget(row.control);
        EXPECT_FALSE(w->isVisible() && w->geometry().intersects(InArea(indice))) << row.name;
    }

    // It keeps its place on the scrolled area when a small window scrolls.
    ClientArea(640, 400);
    auto* scroll = window.findChild<QScrollArea*>("scrollArea");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    scroll->horizontalScrollBar()->setValue(60);
    QApplication::processEvents();
    ASSERT_LT(Area()->y(), 0);
    EXPECT_EQ(InArea(indice), QRect(152, 568, 129, 25));
    EXPECT_FALSE(indice->visibleRegion().isEmpty());
}

TEST_F(HintsWindow, panelShowsTheStepsAnswersLevelByLevelUnderTheFigure) {
    NewRST();
    const auto levels = Levels(Step::ChooseProperty);
    QSignalSpy added(&Panel(), &HintsPanel::hintAdded);

    EXPECT_EQ(Press("Indice"), Said{});
    EXPECT_EQ(PanelText(), (Lines{levels[0]}));
    EXPECT_EQ(PressF1(), Said{});
    EXPECT_EQ(PanelText(), (Lines{levels[0], levels[1]}));
    // Level 3 waits until the pupil has tried again; asked twice, the
    // sentence stays once in the panel but is said again.
    const std::string tryFirst(hint::kTryFirst);
    EXPECT_EQ(Press("Indice"), Said{});
    EXPECT_EQ(PressF1(), Said{});
    EXPECT_EQ(PanelText(), (Lines{levels[0], levels[1], tryFirst}));

    // A wrong choice in the list is a try: its diagnosis comes first, then level 3.
    ASSERT_EQ(PickWithMouse(1).size(), 1u);
    Press("Indice");
    const std::vector<PanelLine> panel = window.tutor().Panel();
    ASSERT_EQ(panel.size(), 4u);
    EXPECT_EQ(panel[3].kind, PanelLine::Kind::Diagnosis);
    PressF1();
    EXPECT_EQ(PanelText(), (Lines{levels[0], levels[1], tryFirst, panel[3].text, levels[2]}));

    std::vector<std::string> said;
    for (const QList<QVariant>& signal : added) said.push_back(signal.at(0).toString().toStdString());
    EXPECT_EQ(said, (Lines{levels[0], levels[1], tryFirst, tryFirst, panel[3].text, levels[2]}));

    // Under the figure, as wide as it, in the free column.
    const QRect figure = window.figure().geometry();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Panel().x(), figure.x());
    EXPECT_EQ(Panel().width(), figure.width());
    EXPECT_GE(Panel().y(), figure.bottom() + 1);
    EXPECT_GE(InArea(&Panel()).x(), kFigureAreaLeft);
    EXPECT_TRUE(Panel().isReadOnly());
    EXPECT_EQ(Panel().accessibleName(), "Indices");
}

TEST_F(HintsWindow, panelEmptiesWhenTheStepChangesAndOnANewExercise) {
    NewRST();
    Press("Indice");
    ASSERT_EQ(PanelText().size(), 1u);
    ASSERT_TRUE(Panel().isVisible());

    PickWithMouse(0);  // the right property: on to the equality row
    EXPECT_TRUE(PanelText().empty());
    EXPECT_FALSE(Panel().isVisible());
    PressF1();
    EXPECT_EQ(PanelText(), (Lines{Levels(Step::Equality)[0]}));

    NewExercise("ABC", Kind::TwoAnglesGiven, 20, 30);
    EXPECT_TRUE(PanelText().empty());
    PressF1();
    EXPECT_EQ(PanelText(), (Lines{Levels(Step::ChooseProperty)[0]}));
}

TEST_F(HintsWindow, twoRefusalsOfTheStepInviteToAskButShowNoHint) {
    NewRST();
    PickWithMouse(0);
    WrongEquality();
    EXPECT_TRUE(PanelText().empty());
    const std::size_t first = messages.size();
    WrongEquality();
    EXPECT_EQ(PanelText(), (Lines{std::string(hint::kInvitation)}));
    EXPECT_TRUE(Panel().isVisible());
    // Only the refusal's own message came, no hint.
    EXPECT_EQ(Since(first).size(), 1u);

    // Asked, the invitation gives way to the diagnosis.
    Press("Indice");
    ASSERT_EQ(PanelText().size(), 1u);
    EXPECT_NE(PanelText()[0].find("« SRU »"), std::string::npos) << PanelText()[0];
}

// A pupil's paste may hold a no-break space or a line break: quoted in a
// hint, it stays on that hint's one line, and the panel shows what was typed.
TEST_F(HintsWindow, aQuotedPasteWithABreakStaysOnItsHintsLine) {
    NewRST();
    PickWithMouse(0);
    const QString pasted = QString::fromUtf8("S\u00a0R\u2029U");
    auto* edit = window.findChild<QLineEdit*>("Edit1");
    edit->setText(pasted);
    Type("Edit2", "RST");
    Type("Edit3", "STR");
    Type("Edit4", "180");
    ASSERT_EQ(Press("valid2").size(), 1u);
    Press("Indice");
    ASSERT_EQ(Panel().lines().size(), 1);
    const QString diagnosis = Panel().lines()[0];
    ASSERT_TRUE(diagnosis.contains(edit->text())) << diagnosis.toStdString();
    EXPECT_EQ(Panel().Text(), HintsPanel::OneLine(diagnosis));
    EXPECT_EQ(Panel().document()->blockCount(), 1);
    EXPECT_TRUE(Panel().Text().contains(QChar(0x00a0)));

    // The next hint goes on a line of its own, after it.
    Press("Indice");
    EXPECT_EQ(Panel().document()->blockCount(), 2);
    EXPECT_EQ(Panel().Text(), HintsPanel::OneLine(diagnosis) + '\n' + Panel().lines()[1]);
}

TEST_F(HintsWindow, hintGoesToAMessageBoxWhereTheColumnIsTooNarrowForTheFigure) {
    ClientArea(950, 700);
    NewRST();
    ASSERT_FALSE(window.figure().isVisible());
    const auto levels = Levels(Step::ChooseProperty);
    EXPECT_EQ(Press("Indice"), One(levels[0]));
    EXPECT_EQ(PressF1(), One(levels[1]));
    EXPECT_FALSE(Panel().isVisible());

    // Wider, the figure comes back and the panel beside it holds the step's hints.
    ClientArea(1280, 990);
    ASSERT_TRUE(window.figure().isVisible());
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(PanelText(), (Lines{levels[0], levels[1]}));
    EXPECT_EQ(PressF1(), Said{});
}

TEST_F(HintsWindow, tallyCountsTheExercisesSolvedAndThoseSolvedWithoutAHint) {
    QSignalSpy changed(&window, &MainWindow::tallyChanged);
    NewRST();
    EXPECT_EQ(Tally(), "Exercices réussis : 0, dont 0 sans indice");
    auto* tally = window.findChild<QLabel*>("tally");
    EXPECT_EQ(tally->accessibleName(), "Exercices réussis");
    EXPECT_EQ(tally->accessibleDescription(), tally->text());

    ToConclusion();
    Conclude();
    EXPECT_EQ(Tally(), "Exercices réussis : 1, dont 1 sans indice");

    NewRST();
    ToConclusion();
    PressF1();
    Conclude();
    EXPECT_EQ(Tally(), "Exercices réussis : 2, dont 1 sans indice");

    std::vector<std::string> texts;
    for (const QList<QVariant>& signal : changed) texts.push_back(signal.at(0).toString().toStdString());
    EXPECT_EQ(texts, (Lines{"Exercices réussis : 0, dont 0 sans indice",
                            "Exercices réussis : 1, dont 1 sans indice",
                            "Exercices réussis : 2, dont 1 sans indice"}));
}

TEST_F(HintsWindow, indiceGoesAtBravoAndF1ThenAsksNothing) {
    NewRST();
    ToConclusion();
    PressF1();
    Conclude();
    EXPECT_FALSE(Indice()->isVisible());
    EXPECT_TRUE(PanelText().empty());
    EXPECT_EQ(PressF1(), Said{});
    EXPECT_TRUE(PanelText().empty());
    EXPECT_EQ(spoken.back(), speech::kNothingToAskSolved);
    // The next exercise brings it back.
    NewRST();
    EXPECT_TRUE(Indice()->isVisible());
}

TEST_F(HintsWindow, askingLeavesTheFocusWhereThePupilTypes) {
    NewRST();
    TypeInList("Dans un");
    ASSERT_EQ(FocusedControl(), "pptes");
    PressF1();
    EXPECT_EQ(PanelText().size(), 1u);
    EXPECT_EQ(FocusedControl(), "pptes");
    EXPECT_EQ(Text("pptes"), "Dans un");

    PickWithMouse(0);
    Type("Edit2", "RS");
    for (int request = 0; request < 2; ++request) {
        if (request == 0) {
            Press("Indice");
        } else {
            PressF1();
        }
        EXPECT_EQ(FocusedControl(), "Edit2") << request;
        EXPECT_EQ(Text("Edit2"), "RS");
    }
    EXPECT_EQ(PanelText().size(), 2u);
}

TEST_F(HintsWindow, keyboardOnlyPupilTabsToIndiceLastAndPressesItWithSpace) {
    NewRST();
    // Round the window from "Nouvelle consigne": "Indice" comes last.
    QWidget* start = Find("Button1");
    start->setFocus();
    QWidget* last = nullptr;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start) break;
        last = QApplication::focusWidget();
    }
    ASSERT_EQ(QApplication::focusWidget(), start);
    EXPECT_EQ(last, Indice());

    QTest::keyClick(start, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), Indice());
    QTest::keyClick(Indice(), Qt::Key_Space);
    EXPECT_EQ(PanelText(), (Lines{Levels(Step::ChooseProperty)[0]}));
    EXPECT_EQ(QApplication::focusWidget(), Indice());
}

TEST_F(HintsWindow, aConclusionHintLightsTheAskedAngleUntilTheBoxNamesAnother) {
    NewRST();
    ToConclusion();
    auto picture = [this] { return const_cast<FigureView&>(window.figure()).grab().toImage(); };
    ASSERT_TRUE(Find("Edit11")->hasFocus());
    const QImage plain = picture();

    for (int i = 0; i < 2 && !window.tutor().AngleToLight(); ++i) PressF1();
    ASSERT_EQ(window.tutor().AngleToLight(), "STR");
    const QImage hintLit = picture();
    EXPECT_NE(hintLit, plain);
    // The same angle typed lights the same; another name typed wins over the hint's.
    Type("Edit11", "RTS");
    EXPECT_EQ(picture(), hintLit);
    Type("Edit11", "SRT");
    EXPECT_NE(picture(), hintLit);
    EXPECT_NE(picture(), plain);
}

// Each new line is inserted at the panel's end, and nothing else changes:
// the text box turns such a change into a "text inserted" event for screen
// readers (which the offscreen platform, having none, never sends), so a
// screen reader hears the new line alone.
TEST_F(HintsWindow, eachNewHintIsATextInsertionAtThePanelsEnd) {
    NewRST();
    PickWithMouse(0);
    WrongEquality();
    WrongEquality();  // the invitation, which the next request takes away
    struct Change {
        int position, removed, added;
    };
    std::vector<Change> changes;
    QObject::connect(Panel().document(), &QTextDocument::contentsChange,
                     [&](int position, int removed, int added) { changes.push_back({position, removed, added}); });

    const QString before = Panel().toPlainText();
    Press("Indice");
    const QString diagnosis = Panel().toPlainText();
    changes.clear();
    PressF1();
    const QString level1 = Q(Levels(Step::Equality)[0]);
    ASSERT_EQ(Panel().toPlainText(), diagnosis + "\n" + level1);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].removed, 0);
    EXPECT_EQ(changes[0].position, diagnosis.size());
    EXPECT_EQ(changes[0].added, level1.size() + 1);
    EXPECT_EQ(before, Q(hint::kInvitation));
}

// A screen reader hears each hint once: as it joins the panel, or as the
// message box that brings it opens (the box itself is kept from the screen
// reader); the tally is said once an exercise is solved, and only then, after
// the measure the figure writes.
TEST_F(HintsWindow, eachHintInThePanelAndTheTallyAfterBravoAreSpokenOnce) {
    std::vector<std::string> spoken;
    QObject::connect(&window.speech().announcer(), &Announcer::said, &window,
                     [&spoken](const QString& s) { spoken.push_back(s.toStdString()); });
    NewRST();
    const std::size_t afterStatement = spoken.size();
    ASSERT_EQ(afterStatement, 1u);  // the statement

    const auto levels = Levels(Step::ChooseProperty);
    PressF1();
    Press("Indice");
    EXPECT_EQ(Lines(spoken.begin() + 1, spoken.end()), (Lines{levels[0], levels[1]}));

    ClientArea(950, 700);
    const std::size_t beforeBox = spoken.size();
    EXPECT_EQ(PressF1(), One(hint::kTryFirst));
    const std::string inBox = std::string(hint::kTryFirst).append(" Entrée ferme ce message.");
    EXPECT_EQ(Lines(spoken.begin() + static_cast<std::ptrdiff_t>(beforeBox), spoken.end()), Lines{inBox});

    ClientArea(1280, 990);
    ToConclusion();
    const std::size_t beforeBravo = spoken.size();
    Conclude();
    // The figure shows: the measure it now writes is said first, in the
    // same utterance, since a second one at once would be heard in its place.
    EXPECT_EQ(Lines(spoken.begin() + static_cast<std::ptrdiff_t>(beforeBravo), spoken.end()),
              Lines{"La figure porte maintenant la mesure trouvée : angle STR = 70°. "
                    "Exercices réussis : 1, dont 0 sans indice"});

    // A new exercise says its statement, not the tally again.
    const std::size_t beforeNext = spoken.size();
    NewRST();
    ASSERT_EQ(spoken.size(), beforeNext + 1);
    EXPECT_EQ(spoken.back().rfind("RST est tel que", 0), 0u);
}

}  // namespace
}  // namespace tribulo
