#include "window/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace tribulo {

namespace {

QAccessible::UpdateHandler unheardPrevious = nullptr;

// Tells the event as if no filter were there.
void Forward(QAccessibleEvent* event, QAccessible::UpdateHandler self, QAccessible::UpdateHandler previous) {
    if (previous) return previous(event);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(self);
}

}  // namespace

namespace {

// Qt's bridge to the screen reader watches the application's events for a
// window gaining or losing the keyboard; a filter installed after it sees
// them first. While the box is open, neither the box nor the window is told
// to have gained or lost it. For a moment after the box is closed, the
// window may still lose the keyboard (to the desktop, on its way back from
// the box) before it regains it: the loss is not told either, since the
// screen reader would forget where the focus was and say the window's name
// and the focused control again. Only the look of the window between active
// and inactive, unchanged on most styles, depends on what is not told.
constexpr int kAfterBoxMs = 2000;

class ActivationFilter : public QObject {
public:
    ActivationFilter() : QObject(qApp) { qApp->installEventFilter(this); }

    void BoxClosed() {
        boxOpen_ = false;
        QTimer::singleShot(kAfterBoxMs, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!event->spontaneous()) return false;
        if (event->type() == QEvent::WindowDeactivate) return true;
        return boxOpen_ && event->type() == QEvent::WindowActivate;
    }

private:
    bool boxOpen_ = true;
};

}  // namespace

namespace {

// The boxes open now, and whether their moment after is running.
int boxesOpen = 0;
bool afterBox = false;
bool filtering = false;  // UnheardMessageBoxes::Filter is installed

}  // namespace

UnheardMessageBoxes::UnheardMessageBoxes() : activations_(new ActivationFilter) {
    TellHeldEvents();
    ++boxesOpen;
    if (!filtering) {
        unheardPrevious = QAccessible::installUpdateHandler(&UnheardMessageBoxes::Filter);
        filtering = true;
    }
}

UnheardMessageBoxes::~UnheardMessageBoxes() {
    --boxesOpen;
    afterBox = true;
    if (activations_) static_cast<ActivationFilter*>(activations_.data())->BoxClosed();
    QTimer::singleShot(kAfterBoxMs, qApp, [] {
        afterBox = false;
        if (boxesOpen > 0 || !filtering) return;
        // Another filter installed on top of this one keeps it below, where
        // it now passes everything on.
        const QAccessible::UpdateHandler top = QAccessible::installUpdateHandler(unheardPrevious);
        if (top == &UnheardMessageBoxes::Filter) {
            filtering = false;
        } else {
            QAccessible::installUpdateHandler(top);
        }
    });
}

// While a box is open: nothing of the box, and no window gaining or losing
// the keyboard. For a moment after: no window losing it.
void UnheardMessageBoxes::Filter(QAccessibleEvent* event) {
    auto* widget = qobject_cast<QWidget*>(event->object());
    const bool activation = event->type() == QAccessible::StateChanged &&
                            static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active;
    if (boxesOpen > 0) {
        if (activation || (widget && qobject_cast<QMessageBox*>(widget->window()))) return;
    } else if (afterBox && activation) {
        // Told of the window (a QWindow) or of its widget.
        auto* window = qobject_cast<QWindow*>(event->object());
        if ((window && !window->isActive()) || (widget && !widget->isActiveWindow())) return;
    }
    Forward(event, &UnheardMessageBoxes::Filter, unheardPrevious);
}

}  // namespace tribulo
