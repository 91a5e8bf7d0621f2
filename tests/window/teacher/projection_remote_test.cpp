// The projected window run from a presenter's remote alone: its keys go to
// whatever has the keyboard, the window or a message box over it, with the
// program's own modal message boxes, and nothing else touches the window.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exercise/series.h"
#include "texts/teacher.h"
#include "window/main_window.h"

namespace tribulo {
namespace {

// Where a key of the remote lands: the focused control of the message box
// over the window if there is one, else the window's.
QWidget* KeyboardOwner(QWidget& window) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal->focusWidget() ? modal->focusWidget() : modal;
    return QApplication::focusWidget() ? QApplication::focusWidget() : &window;
}

struct RemoteRun {
    int pageDowns = 0;
    bool firstSolved = false;    // "Bravo !" was reached on the first exercise
    bool refused = false;        // some row filled by Page Down was refused
    bool stuck = false;          // the press limit came first
    std::vector<Step> steps;     // the step after each Page Down
};

// Presses the remote's keys, one set at each turn of the event loop, until
// the window shows the series' second exercise with no message box over it.
// Each set is `extra` (keys that must do no harm) then Page Down. The next
// turn is booked before the keys go, since a key may open a modal box whose
// own loop then runs it; a box still open at the limit is closed, and the
// run said stuck, so that a fault ends the test instead of hanging it.
RemoteRun PlayRemote(MainWindow& window, const std::vector<Qt::Key>& extra) {
    constexpr int kLimit = 60;
    RemoteRun run;
    bool done = false;
    int count = 0;
    // The turns booked go with this object: none outlives the run.
    QObject turns;
    std::function<void()> turn = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no box open, every press has run to its end: its verdict stands.
        if (!modal && window.jouer().verdict().Refused()) run.refused = true;
        if (run.stuck || window.session().exerciseNumber() >= 2) {
            if (modal) {
                modal->close();
                QTimer::singleShot(0, &turns, turn);
            } else {
                done = true;
            }
            return;
        }
        if (run.pageDowns >= kLimit || ++count > 4 * kLimit) {
            run.stuck = true;
            QTimer::singleShot(0, &turns, turn);
            return;
        }
        // A closed box gives the keyboard back to the window, as a window
        // manager does; the offscreen platform leaves that to the test.
        if (!modal && QApplication::activeWindow() != &window) {
            window.activateWindow();
            QTimer::singleShot(0, &turns, turn);
            return;
        }
        QTimer::singleShot(0, &turns, turn);
        for (Qt::Key key : extra) QTest::keyClick(KeyboardOwner(window), key);
        QTest::keyClick(KeyboardOwner(window), Qt::Key_PageDown);
        ++run.pageDowns;
        run.steps.push_back(window.jouer().step());
        if (window.session().exerciseNumber() == 1 && window.jouer().Solved()) run.firstSolved = true;
    };
    QTimer::singleShot(0, &turns, turn);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 60000));
    return run;
}

// From the start to the second exercise of a series of each kind, by Page
// Down alone: the first exercise starts, each row is filled and accepted,
// each message box its validation opens is closed, and after "Bravo !" the
// next exercise comes. The same with Page Up, B and F5 before every Page
// Down: they change nothing of the way.
TEST(ProjectionRemote, pageDownAloneGoesFromTheStartToTheSecondExerciseOfEachKind) {
    for (Kind kind : kAllKinds) {
        const std::string word(KindWord(kind));
        SCOPED_TRACE(word);
        std::vector<Step> pageDownOnly;
        int pageDownOnlyPresses = 0;
        for (const bool stray : {false, true}) {
            SCOPED_TRACE(stray ? "with Page Up, B and F5 between" : "Page Down alone");
            const Series series{KindSet().With(kind), 4321};
            PortableRandom random = RandomOf(series);
            MainWindow window(random);  // the program's own modal message boxes
            window.SetSeries(series);
            window.EnableProjection();
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            const RemoteRun run = PlayRemote(window, stray ? std::vector{Qt::Key_PageUp, Qt::Key_B, Qt::Key_F5}
                                                           : std::vector<Qt::Key>{});
            EXPECT_FALSE(run.stuck) << "a message box or a state Page Down cannot leave";
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_TRUE(run.firstSolved);
            EXPECT_FALSE(run.refused);
            EXPECT_EQ(window.session().exerciseNumber(), 2);
            // The second exercise stands at its start, nothing filled.
            EXPECT_EQ(window.jouer().step(), Step::ChooseProperty);
            if (!stray) {
                pageDownOnly = run.steps;
                pageDownOnlyPresses = run.pageDowns;
            } else {
                EXPECT_EQ(run.steps, pageDownOnly);
                EXPECT_EQ(run.pageDowns, pageDownOnlyPresses);
            }
        }
    }
}

// Page Up goes back nowhere: it says so, and the row stays as it was.
TEST(ProjectionRemote, pageUpSaysThereIsNoGoingBackAndChangesNothing) {
    const Series series{KindSet().With(Kind::TwoAnglesGiven), 99};
    PortableRandom random = RandomOf(series);
    MainWindow window(random, [](QWidget*, const QString&) {});
    window.SetSeries(series);
    window.EnableProjection();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(KeyboardOwner(window), Qt::Key_PageDown);
    QTest::keyClick(KeyboardOwner(window), Qt::Key_PageDown);  // the property
    ASSERT_EQ(window.jouer().step(), Step::Equality);
    const std::string property = window.screen().Text(Control::pptes);
    QTest::keyClick(KeyboardOwner(window), Qt::Key_PageUp);
    EXPECT_EQ(window.statusBar()->currentMessage().toStdString(), teacher::kNoGoingBack);
    EXPECT_EQ(window.jouer().step(), Step::Equality);
    EXPECT_EQ(window.screen().Text(Control::pptes), property);
    EXPECT_EQ(window.session().exerciseNumber(), 1);
}

// A box that asks a question is the teacher's to answer, not the remote's.
TEST(ProjectionRemote, pageDownLeavesABoxWithAChoiceOpen) {
    PortableRandom random(7);
    MainWindow window(random, [](QWidget*, const QString&) {});
    window.EnableProjection();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMessageBox question(QMessageBox::Question, QString(), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No,
                         &window);
    bool stillOpen = false;
    QTimer::singleShot(0, &window, [&] {
        QTest::keyClick(KeyboardOwner(window), Qt::Key_PageDown);
        stillOpen = question.isVisible();
        question.reject();
    });
    question.exec();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(window.session().exerciseNumber(), 0);
}

}  // namespace
}  // namespace tribulo
