#include "window/main_window.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>

#include "screen/layout.h"
#include "texts/controls.h"
#include "texts/fill.h"
#include "texts/teacher.h"
#include "window/speech.h"
#include "window/text.h"

// The window's status bar (the tally, the series line) and what a teacher's
// series adds to the window: its code, and the projection's button.
namespace tribulo {

void MainWindow::SetSeries(const Series& series, bool shownAtStart) {
    session_.jouer().SetKinds(series.kinds);
    session_.jouer().SetMeasures(series.measures);
    seriesCode_ = CodeOf(series);
    // A window opened on a series shows its code from the start, for the
    // teacher to read before the first exercise; a pupil's own series
    // shows from the first exercise on, where the start shows two buttons.
    if (shownAtStart) MakeSeriesLine();
    ShowSeriesLine();
    PlaceTally(height());
}

void MainWindow::MakeSeriesLine() {
    if (series_) return;
    series_ = new QLabel(this);
    series_->setObjectName("series");
    series_->setTextFormat(Qt::PlainText);
    series_->setContentsMargins(0, 0, 8, 0);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addPermanentWidget(series_);
}

// The status bar's "Série CODE – exercice N", and F2's.
void MainWindow::ShowSeriesLine() {
    const int n = session_.exerciseNumber();
    if (speech_) speech_->SetSeries(seriesCode_, n);
    if (n > 0 && !seriesCode_.empty()) MakeSeriesLine();
    if (!series_) return;
    const QString line = Q(n == 0 ? Fill(teacher::kSeriesLineStart, {{"code", seriesCode_}})
                                  : Fill(teacher::kSeriesLine, {{"code", seriesCode_}, {"n", std::to_string(n)}}));
    series_->setText(line);
    series_->setAccessibleName(line);
}

void MainWindow::EnableProjection() {
    if (nextRow_) return;
    auto* button = new QPushButton(Q(teacher::kNextRow), scroll_->widget());
    button->setObjectName("nextRow");
    button->setToolTip(Q(teacher::kNextRowTip));
    // The teacher's, beside the pupil's two buttons; the pupil's Tab never
    // reaches it, and a click leaves the focus where it was.
    const ControlLayout& quit = LayoutOf(Control::Button2);
    const ControlLayout& draw = LayoutOf(Control::Button1);
    button->setGeometry(quit.left + (quit.left - draw.left), quit.top, quit.width, quit.height);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    nextRow_ = button;
    auto fill = [this] {
        if (nextRow_->isHidden()) return;
        Show(session_.FillNextRow());
    };
    connect(button, &QPushButton::clicked, this, fill);
    auto* key = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    key->setContext(Qt::WindowShortcut);
    key->setAutoRepeat(false);
    connect(key, &QShortcut::activated, this, fill);
}

// The tally's line stays off where it alone would push the buttons' row out
// of a window that holds the whole scroll range without it.
void MainWindow::PlaceTally(int clientHeight) {
    if (!tally_ && !series_) return;
    const int bar = statusBar()->sizeHint().height();
    statusBar()->setVisible(clientHeight < kAreaHeight || clientHeight >= kAreaHeight + bar);
}

void MainWindow::ShowTally(const Outcome& outcome) {

    if (outcome.tally) {
        const QString tally = Q(*outcome.tally);
        if (!tally_) {
            // The tally, at the foot of the window from the first exercise on.
            tally_ = new QLabel(this);
            tally_->setObjectName("tally");
            tally_->setAccessibleName(Q(control_text::kTallyName));
            tally_->setTextFormat(Qt::PlainText);
            tally_->setContentsMargins(8, 0, 0, 0);
            statusBar()->setSizeGripEnabled(false);
            statusBar()->addWidget(tally_, 1);
            PlaceTally(height());
        }
        if (tally_->text() != tally) {
            tally_->setText(tally);
            tally_->setAccessibleDescription(tally);
            emit tallyChanged(tally);
        }
    }
}

}  // namespace tribulo
