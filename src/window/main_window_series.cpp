#include "window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>

#include "screen/layout.h"
#include "texts/bilans.h"
#include "texts/controls.h"
#include "texts/fill.h"
#include "texts/teacher.h"
#include "window/speech.h"
#include "window/text.h"

// The window's status bar (the tally, the series line) and what a teacher's
// series adds to the window: its code, and the projection's button and keys.
namespace tribulo {
namespace {

// How long Page Up's message stays in the status bar.
constexpr int kNoGoingBackMilliseconds = 6000;

// On the projected window, Page Down also closes a message box that a row's
// validation opened over the window ("Continuez : …", "Bravo !"), as its
// one button would: the remote never has to give way to the keyboard. A box
// that asks a question (more than one button) is left to the teacher.
class ProjectionMessageKeys : public QObject {
public:
    explicit ProjectionMessageKeys(QWidget& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_PageDown || !watched->isWidgetType()) return false;
        auto* box = qobject_cast<QMessageBox*>(static_cast<QWidget*>(watched)->window());
        if (!box || box->parentWidget() != &window_ || box->buttons().size() != 1) return false;
        // Held down, the key closes one box and fills nothing behind it.
        if (!key->isAutoRepeat()) box->buttons().front()->click();
        return true;
    }

private:
    QWidget& window_;
};

}  // namespace

void MainWindow::SetSeries(const Series& series, bool shownAtStart) {
    session_.jouer().SetKinds(series.kinds);
    session_.jouer().SetMeasures(series.measures);
    session_.SetSeries(series);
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
    connect(button, &QPushButton::clicked, this, [this] {
        if (!nextRow_->isHidden()) ProjectionForward(false);
    });
    // A presenter's remote sends Page Down and Page Up (some send B or F5
    // as well, which the window leaves to the focused control as typed).
    auto* forward = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    forward->setContext(Qt::WindowShortcut);
    forward->setAutoRepeat(false);
    connect(forward, &QShortcut::activated, this, [this] { ProjectionForward(true); });
    auto* back = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    back->setContext(Qt::WindowShortcut);
    back->setAutoRepeat(false);
    connect(back, &QShortcut::activated, this,
            [this] { statusBar()->showMessage(Q(teacher::kNoGoingBack), kNoGoingBackMilliseconds); });
    new ProjectionMessageKeys(*this);
}

// Page Down: the next row, or, with none to fill (before the first
// exercise, after "Bravo !"), the series' next exercise. A press that comes
// while a row's validation still runs (its message box just closed) is
// dropped, so that no row is filled in the middle of another.
void MainWindow::ProjectionForward(bool drawNext) {
    if (projectionBusy_) return;
    projectionBusy_ = true;
    if (!nextRow_->isHidden()) {
        Show(session_.FillNextRow());
    } else if (auto* draw = ControlAs<QPushButton>(widgets_, Control::Button1); drawNext && draw) {
        if (draw->isEnabled()) draw->click();
    }
    projectionBusy_ = false;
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
    if (outcome.bilan) ShowBilan(*outcome.bilan);
}

// The bilan's code beside the tally, for the pupil to copy for the teacher.
void MainWindow::ShowBilan(const std::string& code) {
    if (!bilan_) {
        bilan_ = new QLabel(this);
        bilan_->setObjectName("bilan");
        bilan_->setTextFormat(Qt::PlainText);
        bilan_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bilan_->setContentsMargins(8, 0, 8, 0);
        statusBar()->addWidget(bilan_);
    }
    const QString line = Q(Fill(bilans::kBilanLine, {{"code", code}}));
    if (bilan_->text() == line) return;
    bilan_->setText(line);
    bilan_->setAccessibleName(Q(bilans::kBilanName));
    bilan_->setAccessibleDescription(line);
    if (speech_) speech_->SetBilan(code);
}

}  // namespace tribulo
