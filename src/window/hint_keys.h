#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "hints/tutor.h"
#include "reasoning/jouer.h"

class QPushButton;
class QWidget;

namespace tribulo {

class HintsPanel;
class Speech;

// The keys of the hints, for a pupil who works by keyboard and by ear:
// - F1 presses "Indice" while it shows; otherwise (no exercise yet, or the
//   exercise solved) says that there is nothing to ask; and while a message
//   box waits, says to close it first.
// - F3 gives the last hint of the step again: said in the panel's mode,
//   where the panel keeps it; in a message box again in the mode without a
//   panel, where the box that brought it is gone.
class HintKeys : public QObject {
public:
    HintKeys(QWidget& window, QPushButton& indice, std::function<bool()> panelHasRoom, const Tutor& tutor,
             const Jouer& jouer, Speech& speech,
             std::function<void(const std::string&)> showMessage);

    void AskForHint();
    void RepeatLastHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NothingToAsk();

    QWidget& window_;
    QPushButton& indice_;
    std::function<bool()> panelHasRoom_;
    const Tutor& tutor_;
    const Jouer& jouer_;
    Speech& speech_;
    std::function<void(const std::string&)> showMessage_;
};

}  // namespace tribulo
