// Draws the window in the middle of an exercise and saves it as a PNG: the
// triangle is scripted, so every run gives the same picture. It stops half
// way through the substitution row, typing into the real widgets, so it plays
// its own steps rather than a whole solution from support/solution.h. Given a
// second file, it then asks for two hints on that row and saves the window
// again, the hints under the figure.
#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QTest>
#include <cstdio>

#include "support/find_control.h"
#include "support/scripted_random.h"
#include "window/application.h"
#include "window/hints_panel.h"
#include "window/main_window.h"

namespace {

using tribulo::MainWindow;

QWidget* Find(MainWindow& window, const char* name) { return tribulo::testing::FindControl(window, name); }

// Into the box, which takes the focus as a pupil's click would give it.
void Type(MainWindow& window, const char* name, const char* text) {
    QWidget* box = Find(window, name);
    box->setFocus();
    QTest::keyClicks(box, QString::fromUtf8(text));
}

void Click(MainWindow& window, const char* name) {
    QTest::mouseClick(Find(window, name), Qt::LeftButton);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [HINT.png]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);  // a steady caret: the same picture every run
    tribulo::InstallFontSubstitution();

    // Triangle RST: SRT = 62°, RST = 48°, STR asked.
    tribulo::testing::ScriptedRandom random;
    tribulo::testing::ScriptExercise(random, "RST", tribulo::Kind::TwoAnglesGiven, 62, 48);
    // The "Continuez" prompts are only logged: a modal box would block the run.
    MainWindow window(random, [](QWidget*, const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    // Wide enough for the figure of the triangle beside the rows.
    window.setWindowState(Qt::WindowNoState);
    window.resize(1240, 640);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    // Active, so that the box being typed in has the focus the figure lights.
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return 1;

    Click(window, "Button1");
    auto* list = static_cast<QComboBox*>(Find(window, "pptes"));
    list->setCurrentIndex(0);
    emit list->textActivated(list->currentText());

    Type(window, "Edit1", "SRT");
    Type(window, "Edit2", "RST");
    Type(window, "Edit3", "STR");
    Type(window, "Edit4", "180°");
    Click(window, "valid2");

    // The substitution row half done: measures in, a hat over the asked
    // angle, whose name is being typed, so the figure lights it.
    Type(window, "Edit5", "62°");
    Type(window, "Edit6", "48°");
    Type(window, "Edit8", "180°");
    Click(window, "zone3");
    Type(window, "Edit7", "STR");

    if (Find(window, "chap9")->isHidden() || Find(window, "valid2")->isVisible()) {
        std::fprintf(stderr, "the exercise did not reach the substitution row\n");
        return 1;
    }
    if (window.figure().isHidden() || !window.figure().figure()) {
        std::fprintf(stderr, "the figure of the triangle is not shown\n");
        return 1;
    }
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) return 1;
    if (argc == 2) return 0;

    // Two requests on the same row: what to look at, then the rule with this
    // triangle's names and measures. The focus stays in the box being typed.
    Click(window, "Indice");
    QTest::keyClick(Find(window, "Edit7"), Qt::Key_F1);
    if (window.hintsPanel().lines().size() != 2 || !window.hintsPanel().isVisible()) {
        std::fprintf(stderr, "the two hints are not shown beside the figure\n");
        return 1;
    }
    return window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
