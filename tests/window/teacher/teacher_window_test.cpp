// The teacher's side of the real windows, offscreen: the pupil window's
// series line, and the teacher's window, its preview and its printing.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exercise/series.h"
#include "support/run_program.h"
#include "window/main_window.h"
#include "window/teacher/sheet_painter.h"
#include "window/teacher/teacher_window.h"

namespace tribulo {
namespace {

const KindSet kRightOnly = KindSet().With(Kind::RightOneAcuteGiven);

void NoMessage(QWidget*, const QString&) {}

TEST(SeriesLine, saysTheSeriesAndTheExerciseNumberBesideTheTally) {
    const Series series{kRightOnly, 314159};
    const std::string code = CodeOf(series);
    PortableRandom random = RandomOf(series);
    MainWindow window(random, NoMessage);
    window.SetSeries(series);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Nothing before the first exercise, as for the tally.
    EXPECT_EQ(window.findChild<QLabel*>("series"), nullptr);

    const std::vector<Exercise> expected = ExercisesOf(series, 3);
    auto* button = window.findChild<QPushButton*>("Button1");
    ASSERT_NE(button, nullptr);
    for (int n = 1; n <= 3; ++n) {
        QTest::mouseClick(button, Qt::LeftButton);
        const auto* line = window.findChild<QLabel*>("series");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text().toStdString(), "Série " + code + " – exercice " + std::to_string(n));
        EXPECT_TRUE(line->isVisibleTo(&window));
        EXPECT_EQ(line->parentWidget(), window.statusBar());
        // The window draws the series' exercises, in order.
        EXPECT_EQ(window.jouer().exercise(), expected[static_cast<std::size_t>(n - 1)]);
    }
    EXPECT_NE(window.findChild<QLabel*>("tally"), nullptr);
}

TEST(SeriesLine, aWindowWithoutSeriesHasNone) {
    PortableRandom random(1);
    MainWindow window(random, NoMessage);
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(window.findChild<QLabel*>("series"), nullptr);
}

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
        const testing::Run run =
            testing::RunProgram("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}, {}, (scratch_ / "tool").string());
        EXPECT_EQ(run.status, 0) << run.err;
        std::string text;
        std::size_t start = 0;
        while (start < run.out.size()) {
            std::size_t end = run.out.find('\n', start);
            if (end == std::string::npos) end = run.out.size();
            const std::string line = run.out.substr(start, end - start);
            if (line.find_first_not_of(" \f") != std::string::npos) text += line + "\n";
            start = end + 1;
        }
        return text;
    }

    std::filesystem::path scratch_;
};

TEST_F(TeacherWindowTest, theBoxesChooseTheKindsAndTheSeriesFollows) {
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
    right->setChecked(false);
    for (const char* name : {"preview", "print", "project"}) {
        EXPECT_FALSE(window.findChild<QPushButton*>(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(window.findChild<QLabel*>("warning")->isHidden());
    right->setChecked(true);
    EXPECT_TRUE(window.findChild<QPushButton*>("print")->isEnabled());
    EXPECT_TRUE(window.findChild<QLabel*>("warning")->isHidden());

    // The projected window plays the same series, enlarged.
    EXPECT_EQ(window.ProjectorArguments(),
              (QStringList{"--serie", QString::fromStdString(CodeOf(window.series())), "--zoom", "1.5"}));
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
    EXPECT_EQ(CodeOf(window.series()).back(), kEasyMark);
    // The projected window plays the same easy series.
    EXPECT_EQ(window.ProjectorArguments()[1].toStdString(), CodeOf(window.series()));

    easy->setChecked(false);
    EXPECT_EQ(window.series(), (Series{kRightOnly, 271828, Measures::Any}));
    EXPECT_EQ(code->text().toStdString(), "Série de la première copie : " + CodeOf(window.series()));
    corrections->setCurrentIndex(1);
    title->setText("  Contrôle\n6e A ");
    EXPECT_EQ(window.sheetOptions(), (SheetOptions{Corrections::AfterEachCopy, "Contrôle 6e A"}));
    EXPECT_EQ(window.sheet().options, window.sheetOptions());
}

TEST_F(TeacherWindowTest, printingToPdfGivesTheCommandLinesSheet) {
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
    const testing::Run run = testing::RunProgram(
        TRIBULO_PROGRAM,
        {"--fiche", written, "--serie", CodeOf(window.series()), "--exercices", "3", "--copies", "2", "--titre",
         "Interrogation 5e B"},
        {"LC_ALL=C.UTF-8"}, scratch_.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = Text(printed);
    EXPECT_NE(text.find("Série " + CodeOf(window.series())), std::string::npos);
    EXPECT_EQ(text, Text(written));
}

}  // namespace
}  // namespace tribulo
