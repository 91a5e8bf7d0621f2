/*
 * Ties F1 and F3 to the window for a pupil working by keyboard and by ear. F1 clicks "Indice" when
 * the button shows and otherwise speaks why there is nothing to ask; F3 walks the tutor's panel
 * lines from the newest and gives the last real hint again, spoken or in a message box. An
 * application-wide event filter catches F1 inside this window's message boxes, where the window's
 * shortcuts are blocked.
 */
#include "window/hint_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <utility>

#include "window/speech.h"
#include "texts/speech.h"

namespace tribulo {

HintKeys::HintKeys(QWidget& window, QPushButton& indice, std::function<bool()> panelHasRoom, const Tutor& tutor,
                   const Jouer& jouer, Speech& speech,
                   std::function<void(const std::string&)> showMessage)
    : QObject(&window),
      window_(window),
      indice_(indice),
      panelHasRoom_(std::move(panelHasRoom)),
      tutor_(tutor),
      jouer_(jouer),
      speech_(speech),
      showMessage_(std::move(showMessage)) {
    // Window-wide, held down each asks once.
    for (auto [key, action] : {std::pair{Qt::Key_F1, &HintKeys::AskForHint},
                               std::pair{Qt::Key_F3, &HintKeys::RepeatLastHint}}) {
        // Parented to the window, so each shortcut lives as long as it does.
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(false);
        connect(shortcut, &QShortcut::activated, this, action);
    }
    // A message box blocks the window's shortcuts: F1 there is heard here.
    qApp->installEventFilter(this);
}

void HintKeys::AskForHint() {
    // isVisibleTo asks whether the button shows within the window, whether or not the window
    // itself is on screen.
    if (indice_.isVisibleTo(&window_)) {
        indice_.click();
    } else {
        NothingToAsk();
    }
}

void HintKeys::NothingToAsk() {
    speech_.Say(jouer_.exercise().kind == Kind::None ? speech::kNothingToAskYet
                                                      : speech::kNothingToAskSolved);
}

void HintKeys::RepeatLastHint() {
    const std::vector<PanelLine> lines = tutor_.Panel();
    // The last hint itself: not the invitation to ask, nor the request to try
    // first, which points at the hint before it.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->kind == PanelLine::Kind::Invitation || line->kind == PanelLine::Kind::TryFirst) {
            continue;
        }
        // With the panel shown the hint can be seen there, so it is only spoken; otherwise it
        // comes back in a message box through showMessage_.
        if (panelHasRoom_()) {
            speech_.Say(line->text);
        } else {
            showMessage_(line->text);
        }
        return;
    }
    // No hint in the panel yet: with "Indice" showing, one could be asked, so the pupil hears that
    // none has been given.
    if (indice_.isVisibleTo(&window_)) {
        speech_.Say(speech::kNoHintYet);
    } else {
        NothingToAsk();
    }
}

bool HintKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        // Only the window's own message boxes: F1 elsewhere is not ours.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        auto* target = qobject_cast<QWidget*>(watched);
        // Only when the box belongs to this window and the key goes to a widget inside that box.
        if (box && box->parentWidget() && box->parentWidget()->window() == &window_ && target &&
            target->window() == box) {
            speech_.Say(speech::kCloseMessageFirst);
            // Returning true swallows the key, so the box does nothing else with F1.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tribulo
