// The teacher's side of the real windows, offscreen: the pupil window's
// series line, and the teacher's window, its preview and its printing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exercise/bilan.h"
#include "exercise/series.h"
#include "support/run_program.h"
#include "window/application.h"
#include "window/main_window.h"
#include "window/teacher/class_bilans_panel.h"
#include "window/teacher/sheet_painter.h"
#include "window/teacher/teacher_window.h"

namespace tribulo {
namespace {

// A set of one kind shared by the tests. With returns a new set: later tests use
// kRightOnly.With(...) and then kRightOnly again, still with its one kind.
const KindSet kRightOnly = KindSet().With(Kind::RightOneAcuteGiven);

// The message callback that shows nothing, so no message box stops a test to wait for an answer.
void NoMessage(QWidget*, const QString&) {}

// The "series" label exists before any exercise and shows the code. Each click on Button1 then
// brings exercise n, the label says its number, and the exercises come in the series' order.
TEST(SeriesLine, saysTheSeriesAndTheExerciseNumberBesideTheTally) {
    const Series series{kRightOnly, 314159};
    const std::string code = CodeOf(series);
    // The window draws from the series' own generator, so its exercises can be compared with
    // ExercisesOf(series, 3).
    PortableRandom random = RandomOf(series);
    MainWindow window(random, NoMessage);
    window.SetSeries(series);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The code from the start, for the teacher to read before the first exercise.
    const auto* start = window.findChild<QLabel*>("series");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->text().toStdString(), "Série " + code);
    EXPECT_TRUE(start->isVisibleTo(&window));

    const std::vector<Exercise> expected = ExercisesOf(series, 3);
    auto* button = window.findChild<QPushButton*>("Button1");
    ASSERT_NE(button, nullptr);
    for (int n = 1; n <= 3; ++n) {
        QTest::mouseClick(button, Qt::LeftButton);
        // The label is looked up again at each exercise instead of reusing `start`, so the check
        // does not depend on the same QLabel object staying in place.
        const auto* line = window.findChild<QLabel*>("series");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text().toStdString(), "Série " + code + " – exercice " + std::to_string(n));
        EXPECT_TRUE(line->isVisibleTo(&window));
        // The line must sit in the status bar itself, beside the tally checked below.
        EXPECT_EQ(line->parentWidget(), window.statusBar());
        // The window draws the series' exercises, in order.
        EXPECT_EQ(window.jouer().exercise(), expected[static_cast<std::size_t>(n - 1)]);
    }
    EXPECT_NE(window.findChild<QLabel*>("tally"), nullptr);
}

// A pupil's window opened on no series plays a fresh one: its start shows
// the two buttons and no series, then the line comes with the first exercise.
TEST(SeriesLine, aFreshSeriesShowsFromTheFirstExerciseOnly) {
    const Series series{KindSet::All(), 2718};
    PortableRandom random = RandomOf(series);
    MainWindow window(random, NoMessage);
    // The second argument says the series was not given. The test then expects no "series" label
    // until the first exercise starts.
    window.SetSeries(series, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.findChild<QLabel*>("series"), nullptr);
    // All the status bar's labels are checked, not only the named one, so the code cannot show
    // under another name either.
    for (const QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().startsWith("Série")) << label->text().toStdString();
    }
    QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    const auto* line = window.findChild<QLabel*>("series");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text().toStdString(), "Série " + CodeOf(series) + " – exercice 1");
    EXPECT_TRUE(line->isVisibleTo(&window));
    EXPECT_EQ(window.jouer().exercise(), ExercisesOf(series, 1)[0]);
}

// With no SetSeries at all, even a started exercise brings no series line.
TEST(SeriesLine, aWindowWithoutSeriesHasNone) {
    PortableRandom random(1);
    MainWindow window(random, NoMessage);
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(window.findChild<QLabel*>("series"), nullptr);
}

// The projected window: "Ligne suivante" and Page Down build the chain row
// by row to "Bravo !"; a pupil's window has neither.
TEST(ProjectedWindow, theTeachersKeyAndButtonFillTheNextRowUntilBravo) {
    // The same run twice, each in a window of its own: once by Page Down, once by the "nextRow"
    // button.
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "Page Down" : "the button");
        const Series series{KindSet().With(Kind::IsoscelesApexGiven), 2718};
        PortableRandom random = RandomOf(series);
        MainWindow window(random, NoMessage);
        window.SetSeries(series);
        window.EnableProjection();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* next = window.findChild<QPushButton*>("nextRow");
        ASSERT_NE(next, nullptr);
        // Hidden while there is no exercise. NoFocus keeps the button from taking the keyboard, so
        // Page Down keeps reaching the focused control of the exercise.
        EXPECT_FALSE(next->isVisibleTo(&window));  // nothing to fill yet
        EXPECT_EQ(next->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EXPECT_TRUE(next->isVisibleTo(&window));
        int presses = 0;
        // The cap of 10 ends the loop if the rows never reach "Bravo !"; the exact count of 6 is
        // checked after it.
        while (!window.jouer().Solved() && presses < 10) {
            if (byKey) {
                // The key goes where a real keyboard would send it: the focused widget, or the
                // window if none has focus.
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_PageDown);
            } else {
                QTest::mouseClick(next, Qt::LeftButton);
            }
            ++presses;
        }
        EXPECT_TRUE(window.jouer().Solved());
        // The property, the equality, the measures, the calculation, its
        // justification and the conclusion.
        EXPECT_EQ(presses, 6);
        // Once the exercise is solved there is no next row, so the button hides again.
        EXPECT_FALSE(next->isVisibleTo(&window));
    }
}

TEST(ProjectedWindow, aPupilsWindowHasNoneOfIt) {
    const Series series{KindSet().With(Kind::TwoAnglesGiven), 2718};
    PortableRandom random = RandomOf(series);
    MainWindow window(random, NoMessage);
    window.SetSeries(series);
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(window.findChild<QPushButton*>("nextRow"), nullptr);
    // In a pupil's window Page Down must not fill anything: the step stays at the choice of
    // property.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_PageDown);
    EXPECT_EQ(window.jouer().step(), Step::ChooseProperty);
}

// A scratch folder named after the process id, so parallel runs do not share it. Its "tool"
// subfolder is the working directory of the PDF tools. TearDown removes it all.
class TeacherWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = std::filesystem::temp_directory_path() /
                   ("tribulo-teacher-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch_ / "tool");
    }
    void TearDown() override { std::filesystem::remove_all(scratch_); }

    // Its lines of text, blank ones left out: the printer's resolution is
    // not the PDF writer's, and rounding may put one more blank line
    // between two rows.
    std::string Text(const std::string& pdf) {
        // "-layout" keeps the columns, "-enc UTF-8" keeps the accents, and "-" sends the text to
        // standard output.
        const testing::Run run =
            testing::RunProgram("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}, {}, (scratch_ / "tool").string());
        EXPECT_EQ(run.status, 0) << run.err;
        std::string text;
        std::size_t start = 0;
        while (start < run.out.size()) {
            std::size_t end = run.out.find('\n', start);
            if (end == std::string::npos) end = run.out.size();
            const std::string line = run.out.substr(start, end - start);
            // A line holding only spaces or form feeds (pdftotext puts a form feed between pages)
            // is dropped, so page breaks and extra blank rows do not count.
            if (line.find_first_not_of(" \f") != std::string::npos) text += line + "\n";
            // When the last line has no newline, end is the output's size, and start then passes
            // it, ending the loop.
            start = end + 1;
        }
        return text;
    }

    // A property of the PDF as pdfinfo reads it.
    std::string Info(const std::string& pdf, const std::string& key) {
        const testing::Run run = testing::RunProgram("pdfinfo", {pdf}, {}, (scratch_ / "tool").string());
        EXPECT_EQ(run.status, 0) << run.err;
        // pdfinfo prints "Key: value" lines. The value starts after the spaces that follow the
        // colon and runs to the end of its line. A key not found gives "".
        const std::size_t at = run.out.find(key + ":");
        if (at == std::string::npos) return "";
        std::size_t start = run.out.find_first_not_of(' ', at + key.size() + 1);
        return run.out.substr(start, run.out.find('\n', start) - start);
    }

    std::filesystem::path scratch_;
};

TEST_F(TeacherWindowTest, theBoxesChooseTheKindsAndTheSeriesFollows) {
    // The two numbers are the exercise count and the copy count; the printing test below matches
    // the second to --copies. The kind boxes are named by the kind words: "rectangle" is
    // RightOneAcuteGiven, "quelconque" TwoAnglesGiven.
    TeacherWindow window(Series{kRightOnly, 271828}, 4, 2);
    auto* right = window.findChild<QCheckBox*>("rectangle");
    auto* any = window.findChild<QCheckBox*>("quelconque");
    ASSERT_TRUE(right && any);
    EXPECT_TRUE(right->isChecked());
    EXPECT_FALSE(any->isChecked());
    EXPECT_EQ(window.series(), (Series{kRightOnly, 271828}));
    auto* code = window.findChild<QLabel*>("code");
    EXPECT_EQ(code->text().toStdString(), "Série de la première copie : " + CodeOf(window.series()));

    // Another kind, the same number.
    any->setChecked(true);
    EXPECT_EQ(window.series(), (Series{kRightOnly.With(Kind::TwoAnglesGiven), 271828}));
    EXPECT_EQ(code->text().toStdString(), "Série de la première copie : " + CodeOf(window.series()));

    // No kind: nothing to print or project.
    any->setChecked(false);
    // With no kind left, all three buttons are disabled and the warning shows. One box ticked
    // again brings them back.
    right->setChecked(false);
    for (const char* name : {"preview", "print", "project"}) {
        EXPECT_FALSE(window.findChild<QPushButton*>(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(window.findChild<QLabel*>("warning")->isHidden());
    right->setChecked(true);
    EXPECT_TRUE(window.findChild<QPushButton*>("print")->isEnabled());
    EXPECT_TRUE(window.findChild<QLabel*>("warning")->isHidden());

    // The projected window plays the same series, at the zoom its screen holds.
    EXPECT_EQ(window.ProjectorArguments(),
              (QStringList{"--serie", QString::fromStdString(CodeOf(window.series())), "--projection"}));
}

TEST_F(TeacherWindowTest, thePreviewBuildsEveryPage) {
    TeacherWindow window(Series{KindSet::All(), 99}, 3, 2);
    window.show();
    int pages = -1;
    // The preview is modal: read it once it is up, then close it.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) dialog = window.findChild<QPrintPreviewDialog*>("previewDialog");
        if (!dialog) return;
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) pages = preview->pageCount();
        dialog->reject();
    });
    QTest::mouseClick(window.findChild<QPushButton*>("preview"), Qt::LeftButton);
    EXPECT_EQ(pages, SheetPageCount(window.sheet()));
    // A page a copy, its blank back, then the answer key.
    EXPECT_EQ(pages, 2 * 2 + 1);
}

TEST_F(TeacherWindowTest, theSheetsChoicesStartFromTheCommandLineAndFollowTheBoxes) {
    // The fourth argument sets the sheet's starting choices. The Easy measures must tick
    // "mesures-faciles", and an easy series takes the long code.
    TeacherWindow window(Series{kRightOnly, 271828, Measures::Easy}, 4, 2,
                         SheetOptions{Corrections::None, "Interrogation 5e B"});
    auto* easy = window.findChild<QCheckBox*>("mesures-faciles");
    auto* corrections = window.findChild<QComboBox*>("corrige");
    auto* title = window.findChild<QLineEdit*>("titre");
    ASSERT_TRUE(easy && corrections && title);
    EXPECT_TRUE(easy->isChecked());
    EXPECT_EQ(window.sheetOptions(), (SheetOptions{Corrections::None, "Interrogation 5e B"}));
    auto* code = window.findChild<QLabel*>("code");
    EXPECT_EQ(code->text().toStdString(), "Série de la première copie : " + CodeOf(window.series()));
    EXPECT_EQ(CodeOf(window.series()).size(), kLongCodeLength);
    // The projected window plays the same easy series.
    EXPECT_EQ(window.ProjectorArguments()[1].toStdString(), CodeOf(window.series()));

    easy->setChecked(false);
    EXPECT_EQ(window.series(), (Series{kRightOnly, 271828, Measures::Any}));
    EXPECT_EQ(code->text().toStdString(), "Série de la première copie : " + CodeOf(window.series()));
    // Index 1 of the combo is AfterEachCopy. The title is expected trimmed, with its line break
    // turned into a space: "  Contrôle\n6e A " becomes "Contrôle 6e A".
    corrections->setCurrentIndex(1);
    title->setText("  Contrôle\n6e A ");
    EXPECT_EQ(window.sheetOptions(), (SheetOptions{Corrections::AfterEachCopy, "Contrôle 6e A"}));
    EXPECT_EQ(window.sheet().options, window.sheetOptions());
}

TEST_F(TeacherWindowTest, printingToPdfGivesTheCommandLinesSheet) {
    // The window starts with 5 exercises and the spin box brings it to 3, so the run below, asked
    // for 3, must match the boxes and not the constructor.
    TeacherWindow window(Series{kRightOnly.With(Kind::IsoscelesApexGiven), 1234}, 5, 2);
    window.findChild<QSpinBox*>("exercises")->setValue(3);
    window.findChild<QCheckBox*>("mesures-faciles")->setChecked(true);
    window.findChild<QLineEdit*>("titre")->setText("Interrogation 5e B");
    const std::string printed = (scratch_ / "printed.pdf").string();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(printed));
        window.PrintOn(printer);
    }
    const std::string written = (scratch_ / "written.pdf").string();
    // The same sheet written by the program itself from its options, in a UTF-8 locale for the
    // accented title. The two PDFs are compared as text without blank lines, since the printer's
    // resolution and the PDF writer's differ.
    const testing::Run run = testing::RunProgram(
        TRIBULO_PROGRAM,
        {"--fiche", written, "--serie", CodeOf(window.series()), "--exercices", "3", "--copies", "2", "--titre",
         "Interrogation 5e B"},
        {"LC_ALL=C.UTF-8"}, scratch_.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = Text(printed);
    EXPECT_NE(text.find("Série " + CodeOf(window.series())), std::string::npos);
    EXPECT_EQ(text, Text(written));
    // The same title in the PDF's properties.
    EXPECT_EQ(Info(printed, "Title"), "Tribulo – les angles d'un triangle");
    EXPECT_EQ(Info(printed, "Title"), Info(written, "Title"));
}

TEST_F(TeacherWindowTest, aCodeTypedChoosesTheSeriesToPrintAndProject) {
    TeacherWindow window(Series{kRightOnly, 271828}, 4, 2);
    window.show();
    auto* box = window.findChild<QLineEdit*>("seriesCode");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), CodeOf(window.series()));

    const Series typed{KindSet().With(Kind::TwoAnglesGiven).With(Kind::IsoscelesApexGiven), 4242};
    const QString code = QString::fromStdString(CodeOf(typed));
    box->setFocus();
    box->selectAll();
    // The code is typed in small letters. The series, the boxes, the label, the projector's
    // arguments and the first copy all show it in capitals.
    QTest::keyClicks(box, code.toLower());
    EXPECT_EQ(window.series(), typed);
    EXPECT_TRUE(window.findChild<QCheckBox*>("quelconque")->isChecked());
    EXPECT_TRUE(window.findChild<QCheckBox*>("isocele-sommet")->isChecked());
    EXPECT_FALSE(window.findChild<QCheckBox*>("rectangle")->isChecked());
    EXPECT_EQ(window.findChild<QLabel*>("code")->text(), "Série de la première copie : " + code);
    EXPECT_EQ(window.ProjectorArguments(), (QStringList{"--serie", code, "--projection"}));
    EXPECT_EQ(window.sheet().copies.front().code, code.toStdString());
    EXPECT_TRUE(window.findChild<QLabel*>("warning")->isHidden());

    // A code cut short: nothing to print or project, and the box says why.
    QTest::keyClick(box, Qt::Key_Backspace);
    for (const char* name : {"preview", "print", "project"}) {
        EXPECT_FALSE(window.findChild<QPushButton*>(name)->isEnabled()) << name;
    }
    const auto* warning = window.findChild<QLabel*>("warning");
    EXPECT_FALSE(warning->isHidden());
    EXPECT_EQ(warning->text().toStdString(),
              "Ce code n'est pas un code de série : 6 ou 8 caractères pris parmi "
              "23456789ABCDEFGHJKMNPQRSTUVWXYZ.");

    // A box ticked makes a code of its own, which the box then shows.
    window.findChild<QPushButton*>("preview")->setFocus();
    window.findChild<QCheckBox*>("rectangle")->setChecked(true);
    // The typed code's seed, 4242, is kept, and only the kinds grow.
    EXPECT_EQ(window.series(), (Series{typed.kinds.With(Kind::RightOneAcuteGiven), 4242}));
    EXPECT_EQ(box->text().toStdString(), CodeOf(window.series()));
    EXPECT_TRUE(window.findChild<QPushButton*>("project")->isEnabled());
}

// Key by key, a code typed, mistyped past its end, mended, then wrong from
// its first character: the label names the series the box gives, or none
// while the box gives none, and the window's edges never move.
TEST_F(TeacherWindowTest, theCodeLabelFollowsTheBoxAndTheWindowKeepsItsSize) {
    TeacherWindow window(Series{kRightOnly, 271828}, 4, 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    // The size is taken once the window is exposed and its pending events have run, so its layout
    // has settled before the key presses.
    const QSize size = window.size();
    auto* box = window.findChild<QLineEdit*>("seriesCode");
    auto* label = window.findChild<QLabel*>("code");
    ASSERT_TRUE(box && label);
    const std::string code = CodeOf(Series{KindSet().With(Kind::TwoAnglesGiven), 4242});
    // One kind with any measures gives a short code of 6 characters.
    ASSERT_EQ(code.size(), 6u);
    const std::string named = "Série de la première copie : " + code;
    struct Key {
        const char* what;
        std::function<void()> press;
        std::string label;
    };
    std::vector<Key> keys;
    // Selecting only leaves the label as it was, naming the old series.
    keys.push_back({"the old code selected", [&] { box->setFocus(); box->selectAll(); }, label->text().toStdString()});
    for (std::size_t i = 0; i < code.size(); ++i) {
        // Each closure takes its own i by value. The label stays empty until the sixth character
        // makes the code whole.
        keys.push_back({"a character typed", [&, i] { QTest::keyClick(box, code[i]); },
                        i + 1 == code.size() ? named : ""});
    }
    // A seventh character makes a length that is neither 6 nor 8, so no series is named. Erasing
    // it names the typed series again.
    keys.push_back({"a 1 past the end", [&] { QTest::keyClick(box, '1'); }, ""});
    keys.push_back({"the 1 erased", [&] { QTest::keyClick(box, Qt::Key_Backspace); }, named});
    // The selection is replaced by one character, which cannot be a code.
    keys.push_back({"a wrong first character", [&] {
                        box->selectAll();
                        QTest::keyClick(box, 'O');
                    },
                    ""});
    for (const Key& key : keys) {
        key.press();
        // The trace is set after the press, so it shows what the box holds once the key has acted.
        SCOPED_TRACE(std::string(key.what) + ", the box holds " + box->text().toStdString());
        // Queued updates run before the label and the size are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(label->text().toStdString(), key.label);
        EXPECT_EQ(window.size(), size);
    }
    // The last key leaves no valid code, so the warning is still shown.
    EXPECT_FALSE(window.findChild<QLabel*>("warning")->isHidden());
}

// An easy series' code has seven characters: typed in either case, it ticks
// "Mesures faciles", and a code of any measures unticks it; the kinds' boxes,
// the teacher's two kinds included, the sheet and the projection follow the
// code.
TEST_F(TeacherWindowTest, aCodeTypedSetsTheEasyMeasures) {
    TeacherWindow window(Series{kRightOnly, 271828}, 4, 2);
    window.show();
    auto* box = window.findChild<QLineEdit*>("seriesCode");
    auto* easy = window.findChild<QCheckBox*>("mesures-faciles");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(easy, nullptr);
    const KindSet kinds = KindSet().With(Kind::IsoscelesBaseGiven);
    struct Case {
        Series typed;
        bool lower;
    };
    const Case cases[] = {
        {{kinds, 4242, Measures::Easy}, false},
        {{kinds, 4242, Measures::Any}, false},
        {{kinds, 777, Measures::Easy}, true},
        {{KindSet::Every(), 31, Measures::Easy}, false},
        {{KindSet().With(Kind::Equilateral).With(Kind::Nature), 5, Measures::Any}, true},
        {{KindSet().With(Kind::TwoAnglesGiven).With(Kind::Nature), 6, Measures::Easy}, false},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromStdString(CodeOf(c.typed));
        SCOPED_TRACE(code.toStdString());
        // A code is short, 6 characters, only for a kind set that fits in the low four bits with
        // any measures; any other code, and every easy one, has 8.
        const bool shortCode = c.typed.kinds.Bits() <= 0b1111 && c.typed.measures == Measures::Any;
        ASSERT_EQ(code.size(), shortCode ? 6 : 8);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, c.lower ? code.toLower() : code);
        EXPECT_EQ(window.series(), c.typed);
        EXPECT_EQ(easy->isChecked(), c.typed.measures == Measures::Easy);
        // Every kind's box, found by its word, must be ticked exactly when the typed code holds
        // that kind.
        for (Kind k : kAllKinds) {
            const std::string_view word = KindWord(k);
            // The length is passed because a string_view need not end in a null.
            auto* kind = window.findChild<QCheckBox*>(QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())));
            ASSERT_NE(kind, nullptr) << word;
            EXPECT_EQ(kind->isChecked(), c.typed.kinds.Has(k)) << word;
        }
        EXPECT_TRUE(window.findChild<QLabel*>("warning")->isHidden());
        EXPECT_EQ(window.ProjectorArguments(), (QStringList{"--serie", code, "--projection"}));
        EXPECT_EQ(window.sheet().copies.front().code, code.toStdString());
    }
}

// The projection is another run of the program: when its file is gone, the
// teacher is told; when an upgrade replaced it, the new one starts.
// « Bilans de la classe »: 30 pupils' lines pasted with bad ones among
// them; the table shown is the command line's, and on paper (read back
// with pdftotext) it holds every pupil, the class's sentence and each reason.
TEST_F(TeacherWindowTest, theClassBilansShowAndPrintTheTableOfTheLinesPasted) {
    std::string pasted;
    for (int i = 1; i <= 30; ++i) {
        Bilan b;
        // Pupil i solved i % 7 exercises: pupil 7 solved 0, pupil 6 solved 6. Every fourth pupil,
        // 7 of the 30, needed the last line's help at the calculation.
        b.solved = i % 7;
        b.seriesTag = 128;
        b.kinds[0] = KindResult::Solved;
        b.steps.fill(Help::FirstTry);
        if (i % 4 == 0) b.steps[static_cast<std::size_t>(BilanStep::Calculation)] = Help::LastLine;
        pasted += "Pupil" + std::to_string(i) + " " + BilanCode(b) + "\n";
        if (i == 6) pasted += "Zoé 4VWADK-45HHQ\n\n";
    }
    TeacherWindow window(FreshSeries(KindSet::All(), 5), 6, 1);
    auto* input = window.findChild<QPlainTextEdit*>("bilansInput");
    auto* table = window.findChild<QPlainTextEdit*>("bilansTable");
    auto* print = window.findChild<QPushButton*>("printBilans");
    auto* panel = window.findChild<ClassBilansPanel*>("classBilans");
    ASSERT_TRUE(input && table && print && panel);
    // Printing the bilans waits for something pasted.
    EXPECT_FALSE(print->isEnabled());
    input->setPlainText(QString::fromStdString(pasted));
    EXPECT_TRUE(print->isEnabled());
    std::string expected;
    // The table is the one the reading and formatting functions give for the same text, one line
    // each, ending in a newline.
    for (const std::string& line : ClassBilansText(ReadClassBilans(pasted))) expected += line + "\n";
    EXPECT_EQ(table->toPlainText().toStdString(), expected);
    // The two bad lines are left out, and all 30 pupils are read.
    ASSERT_EQ(panel->bilans().pupils.size(), 30u);

    const std::string pdf = (scratch_ / "bilans.pdf").string();
    // The call gives a false value when it succeeds.
    ASSERT_FALSE(WriteClassBilansPdf(pdf, panel->bilans(), "20261218090000"));
    const std::string text = Text(pdf);
    // The space after the name keeps "Pupil1" from matching inside "Pupil10".
    for (int i = 1; i <= 30; ++i) EXPECT_NE(text.find("Pupil" + std::to_string(i) + " "), std::string::npos) << i;
    for (const char* words : {"Bilans de la classe", "30 élèves lus.", "ligne 7 : code mal recopié",
                              "ligne 8 : ligne vide", "Indice 3", "L'étape qui a le plus retenu la classe : le calcul"}) {
        EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
    }
}

TEST_F(TeacherWindowTest, aProjectionThatCannotStartSaysSo) {
    struct Case {
        const char* name;
        QString program;
        bool message;
    };
    // A path that does not exist must bring a message. A program path ending in " (deleted)" must
    // start with no message at all.
    const Case cases[] = {
        {"a program that is gone", QString::fromStdString((scratch_ / "gone" / "tribulo").string()), true},
        {"a program an upgrade replaced", "/bin/true (deleted)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeacherWindow window(Series{kRightOnly, 5}, 2, 1);
        window.SetProgram(c.program);
        window.show();
        QString said;
        // Any message box the click opens runs its own loop, where this callback reads its text
        // and accepts it. With no box, said stays empty.
        QTimer::singleShot(0, &window, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(window.findChild<QPushButton*>("project"), Qt::LeftButton);
        // Events queued by the click run before the message is checked.
        QApplication::processEvents();
        if (c.message) {
            EXPECT_TRUE(said.startsWith("La projection n'a pas pu démarrer : ")) << said.toStdString();
            EXPECT_TRUE(said.endsWith(" Relancez Tribulo, puis essayez de nouveau.")) << said.toStdString();
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

// Qt's own words, in the dialogs and the boxes' menus, are French.
TEST_F(TeacherWindowTest, qtsOwnDialogsAndMenusSpeakFrench) {
    // English asks for no translator. French installs one, which is removed and then deleted at
    // the end so later tests keep Qt's own words.
    EXPECT_EQ(InstallQtTranslations(teacher::Language::English), nullptr);
    QTranslator* french = InstallQtTranslations(teacher::Language::French);
    ASSERT_NE(french, nullptr);
    TeacherWindow window(Series{KindSet::All(), 99}, 1, 1);
    window.show();
    QString title;
    QStringList actions;
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        title = dialog->windowTitle();
        for (const QAction* a : dialog->findChildren<QAction*>()) actions << a->text();
        dialog->reject();
    });
    QTest::mouseClick(window.findChild<QPushButton*>("preview"), Qt::LeftButton);
    EXPECT_EQ(title, "Aperçu avant impression");
    EXPECT_TRUE(actions.contains("Ajuster la largeur")) << actions.join(" | ").toStdString();
    // The English action's name must be gone as well, not only the French one present.
    EXPECT_FALSE(actions.contains("Fit width"));

    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList items;
    // The text after a tab is the shortcut, so only the part before it is kept.
    for (const QAction* a : menu->actions()) items << a->text().section('\t', 0, 0);
    EXPECT_TRUE(items.contains("Tout sélectionner")) << items.join(" | ").toStdString();
    // The '&' marks the letter of the access key, as Qt's text carries it.
    EXPECT_TRUE(items.contains("&Annuler")) << items.join(" | ").toStdString();
    QCoreApplication::removeTranslator(french);
    delete french;
}

}  // namespace
}  // namespace tribulo
