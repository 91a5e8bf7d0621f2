#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>

#include "reasoning/jouer.h"
#include "window/control_factory.h"
#include "window/figure_view.h"
#include "screen/screen.h"

class QComboBox;
class QScrollArea;

namespace tribulo {

// Shows a modal message with one OK button over the window.
using MessagePresenter = std::function<void(QWidget* window, const QString& text)>;

void ShowModalMessage(QWidget* window, const QString& text);

// "Comic Sans MS" where installed, else its look-alike Comic Neue.
void InstallFontSubstitution();

// The Tribulo window: every control is a Qt widget of its own, built from the
// layout table and named after its control, so tests and accessibility tools
// find it by its object name.
class MainWindow : public QMainWindow, public Screen {
    Q_OBJECT

public:
    explicit MainWindow(RandomSource& random, MessagePresenter presenter = ShowModalMessage);
    ~MainWindow() override;

    QWidget* widget(Control c) const { return widgets_[c]; }
    const FigureView& figure() const { return *figure_; }
    const Jouer& jouer() const { return jouer_; }

    // Screen
    void SetShown(Control c, bool shown) override;
    bool IsShown(Control c) const override;
    std::string Text(Control c) const override;
    void SetText(Control c, const std::string& text) override;
    void SetReadOnly(Control edit, bool readOnly) override;
    bool IsReadOnly(Control edit) const override;
    void Focus(Control c) override;
    void SetListEnabled(bool enabled) override;
    void ShowMessage(const std::string& text) override;
    void Close() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    void PlaceFigure();
    void RefreshFigure();
    void RefreshLitAngle();
    void WireEvents();

    MessagePresenter presenter_;
    Jouer jouer_;
    QScrollArea* scroll_ = nullptr;
    QComboBox* list_ = nullptr;
    FigureView* figure_ = nullptr;
    ControlWidgets widgets_;
};

}  // namespace tribulo
