#pragma once

#include <QMainWindow>
#include <QRect>
#include <optional>

#include "session/session.h"
#include "window/control_factory.h"
#include "window/figure_host.h"
#include "window/figure_view.h"
#include "window/screen_adapter.h"
#include "window/speech.h"

class QComboBox;
class QLabel;
class QScrollArea;

namespace tribulo {

class HintsPanel;

// The Tribulo window: every control is a Qt widget of its own, built from the
// layout table and named after its control, so tests and accessibility tools
// find it by its object name. Its events go to Jouer, which sees the window
// through the Screen adapter it owns.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(RandomSource& random, MessagePresenter presenter = ShowModalMessage);
    ~MainWindow() override;

    QWidget* widget(Control c) const { return widgets_[c]; }
    QWidget* widget(ExtraControl c) const { return extras_[c]; }
    const FigureView& figure() const { return figure_->view(); }
    const Jouer& jouer() const { return session_.jouer(); }
    const Tutor& tutor() const { return session_.tutor(); }
    const Session& session() const { return session_; }
    // The hints panel, made at the first hint (or here, for a test).
    HintsPanel& hintsPanel() const { return Panel(); }
    // The window as the reasoning sees it.
    Screen& screen() { return screen_; }
    // What the window says to a screen reader.
    const Speech& speech() const { return *speech_; }
    // The series the random source plays: its kinds are the ones drawn, and
    // the status bar says "Série CODE" from the start (only for a window
    // opened on a series), then "Série CODE – exercice N" beside the tally.
    void SetSeries(const Series& series, bool shownAtStart = true);
    // The projected window, to correct with the class: a button and Page
    // Down fill the next row as the last hint shows it, and validate it.
    // With a presenter's remote alone: Page Down also starts the first
    // exercise, closes the message box a row opened, and draws the next
    // exercise after "Bravo !"; Page Up says there is no going back.
    void EnableProjection();

signals:
    // The tally's new text, after each exercise solved (and at the first one).
    void tallyChanged(const QString& text);
    // A line added to the hints panel, or repeated there.
    void hintAdded(const QString& line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildWindow();
    void Show(const Outcome& outcome);
    void AskForHint();
    void ShowHints(const Outcome& outcome);
    void ShowTally(const Outcome& outcome);
    void ShowHintInBox(const std::string& hint);
    void RefreshFigure();
    void RefreshLitAngle();
    void PlaceExtras();
    void PlaceHintsPanel();
    HintsPanel& Panel() const;
    bool PanelHasRoom() const { return panelRoom_.has_value(); }
    void PlaceTally(int clientHeight);
    void ShowSeriesLine();
    void ShowBilan(const std::string& code);
    void ProjectionForward(bool drawNext);
    void MakeSeriesLine();
    void WireEvents();

    ControlWidgets widgets_;
    ExtraWidgets extras_;
    ScreenAdapter screen_;
    Session session_;
    std::optional<std::string> hintAngle_;  // the angle the last hint names
    QScrollArea* scroll_ = nullptr;
    QComboBox* list_ = nullptr;
    FigureHost* figure_ = nullptr;
    // A text box costs memory at start: it is made when the first hint comes.
    mutable HintsPanel* hints_ = nullptr;
    std::optional<QRect> panelRoom_;
    QLabel* tally_ = nullptr;  // made at the first exercise
    QLabel* series_ = nullptr;  // beside it, when a series was set
    QLabel* bilan_ = nullptr;  // the bilan's code, from the first "Bravo !" on
    std::string seriesCode_;
    QWidget* nextRow_ = nullptr;  // the projected window's "Ligne suivante"
    bool projectionBusy_ = false;  // Page Down's row or exercise is under way
    bool figureSolved_ = false;  // the figure writes the found measure
    Speech* speech_ = nullptr;
};

}  // namespace tribulo
