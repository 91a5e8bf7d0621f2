#pragma once

#include <QMainWindow>

#include "reasoning/jouer.h"
#include "window/control_factory.h"
#include "window/figure_host.h"
#include "window/figure_view.h"
#include "window/screen_adapter.h"
#include "window/speech.h"

class QComboBox;
class QScrollArea;

namespace tribulo {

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
    const FigureView& figure() const { return figure_->view(); }
    const Jouer& jouer() const { return jouer_; }
    // The window as the reasoning sees it.
    Screen& screen() { return screen_; }
    // What the window says to a screen reader.
    const Speech& speech() const { return *speech_; }

private:
    void BuildWindow();
    void RefreshFigure();
    void RefreshLitAngle();
    void WireEvents();

    ControlWidgets widgets_;
    ScreenAdapter screen_;
    Jouer jouer_;
    QScrollArea* scroll_ = nullptr;
    QComboBox* list_ = nullptr;
    FigureHost* figure_ = nullptr;
    Speech* speech_ = nullptr;
};

}  // namespace tribulo
