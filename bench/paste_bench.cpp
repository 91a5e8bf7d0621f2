// What a huge paste costs in the real window, offscreen: the paste itself,
// drawing the box, one more keystroke into a box that holds it, and pressing
// "valider" on a row that holds it. Sizes in characters.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

#include "support/scripted_random.h"
#include "window/application.h"
#include "window/main_window.h"

namespace tribulo {
namespace {

// Repeats a 16-character piece of digits, signs, letters and one accented letter, then cuts it to
// exactly chars: 10,000 gives 10,000/16 + 1 = 626 copies (10,016 characters), cut to 10,000.
QString Filler(int chars) {
    const QString piece = QString::fromUtf8("180°-(47+68)ABCé");
    return piece.repeated(chars / piece.size() + 1).left(chars);
}

// A window on its equality row: triangle ABC, the angle-sum property chosen.
struct Window {
    testing::ScriptedRandom random;
    MainWindow window{random, [](QWidget*, const QString&) {}};

    Window() {
        // The window is shown and exposed, then activated, before any click, so the simulated
        // clicks and keys reach widgets that are on screen.
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        window.activateWindow();
        // The draw is scripted before "Nouvelle consigne" is clicked, so the click draws triangle
        // ABC with 47 and 68.
        testing::ScriptExercise(random, "ABC", Kind::TwoAnglesGiven, 47, 68);
        QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        auto* list = window.findChild<QComboBox*>("pptes");
        // Emitting the signal with the first item's text picks that item as a pupil would, without
        // opening the popup.
        emit list->textActivated(list->itemText(0));
    }
    QLineEdit* Edit(const char* name) { return window.findChild<QLineEdit*>(name); }
};

void Paste(QLineEdit* edit, const QString& text) {
    // The text goes through the clipboard, and Ctrl+A before Ctrl+V replaces whatever the box
    // held, as a real paste does.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void BM_PasteIntoBox(benchmark::State& state) {
    Window w;
    QLineEdit* edit = w.Edit("Edit1");
    const QString text = Filler(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Clearing is left out of the timing, so each round times only the paste into an empty
        // box.
        state.PauseTiming();
        edit->clear();
        state.ResumeTiming();
        Paste(edit, text);
    }
    // Checked once after the loop: a box whose maximum length is below the size would keep only
    // part of the text, and the timings would not be of that size.
    if (edit->text().size() != text.size()) state.SkipWithError("the paste was cut");
}
BENCHMARK(BM_PasteIntoBox)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_DrawBoxHoldingPaste(benchmark::State& state) {
    Window w;
    QLineEdit* edit = w.Edit("Edit1");
    Paste(edit, Filler(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(edit->grab());
}
BENCHMARK(BM_DrawBoxHoldingPaste)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_KeystrokeIntoBoxHoldingPaste(benchmark::State& state) {
    Window w;
    QLineEdit* edit = w.Edit("Edit1");
    Paste(edit, Filler(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // The added character is taken off again, so every round types into a box of the same
        // length.
        QTest::keyClick(edit, Qt::Key_X);
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
}
BENCHMARK(BM_KeystrokeIntoBoxHoldingPaste)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// "valider" on the equality row with every box holding the paste: refused.
void BM_ValidateRowHoldingPaste(benchmark::State& state) {
    Window w;
    const QString text = Filler(static_cast<int>(state.range(0)));
    for (const char* box : {"Edit1", "Edit2", "Edit3", "Edit4"}) Paste(w.Edit(box), text);
    auto* valid2 = w.window.findChild<QPushButton*>("valid2");
    for (auto _ : state) QTest::mouseClick(valid2, Qt::LeftButton);
}
BENCHMARK(BM_ValidateRowHoldingPaste)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tribulo

int main(int argc, char** argv) {
    // Set before the QApplication exists, since the platform is chosen when it is built; a
    // platform set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tribulo::InstallFontSubstitution();
    // Comes after the QApplication, which takes its own options out of argc and argv, so the
    // benchmark library parses only what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
