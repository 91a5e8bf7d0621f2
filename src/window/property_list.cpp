#include "window/property_list.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "window/widgets.h"

namespace tribulo {

PropertyList::PropertyList(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);  // the wheel alone gives no focus
    connect(this, &QComboBox::textActivated, this, [this] {
        if (!dropDownPick_ && !wheelPick_) return;
        dropDownPick_ = false;
        browsed_ = false;
        emit picked();
    });
    view()->installEventFilter(this);
    // Typed, written by the program or picked, the field's text is no longer
    // the sentence the arrows reached: Return has nothing left to pick.
    // (Browse sets it again after its own change.)
    connect(this, &QComboBox::editTextChanged, this, [this] { browsed_ = false; });
}

void PropertyList::SetSpokenName(const QString& name) {
    if (!spokenName_) {
        // A sibling: Qt looks for a control's label among its siblings.
        spokenName_ = new QLabel(parentWidget());
        spokenName_->setObjectName(objectName() + "Name");
        spokenName_->hide();
        spokenName_->setBuddy(this);
    }
    spokenName_->setText(name);
    setAccessibleName(name);
}

void PropertyList::showPopup() {
    dropDownPick_ = true;
    ++openings_;
    QComboBox::showPopup();
    QTimer::singleShot(0, this, &PropertyList::SayCurrentItem);
}

void PropertyList::hidePopup() {
    QComboBox::hidePopup();
    // After the pick the drop-down makes as it closes, if it makes one; not
    // after it has opened again.
    QTimer::singleShot(0, this, [this, opening = openings_] {
        if (openings_ == opening) dropDownPick_ = false;
    });
}

// The drop-down opens on the item the field shows, told as focused.
void PropertyList::SayCurrentItem() { TellCurrentItem(*view()); }

// Qt's drop-down picks its current item on Return's ShortcutOverride, which
// comes before the key press itself. Under a screen reader, Qt's
// accessibility bridge holds each key press until the screen reader has seen
// it, then posts it again; that late press brings a second ShortcutOverride
// to the list of the drop-down, closed by then, and a second pick of the
// same item. Keys that reach the closed drop-down are dropped here, before
// the drop-down's own filter (installed earlier, so run later) sees them.
bool PropertyList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && !view()->isVisible() &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress ||
         event->type() == QEvent::KeyRelease)) {
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void PropertyList::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Up: return Browse(-1);
            case Qt::Key_Down: return Browse(1);
            case Qt::Key_PageUp: return Browse(-count());
            case Qt::Key_PageDown: return Browse(count());
            case Qt::Key_Return:
            case Qt::Key_Enter:
                event->accept();
                // Held down, the key picks once; a sentence already judged,
                // typed or picked, is not judged again.
                if (!event->isAutoRepeat() && browsed_) {
                    browsed_ = false;
                    emit picked();
                }
                return;
            default: break;
        }
    }
    QComboBox::keyPressEvent(event);
}

// From the item shown, or from none (the prompt, or typed text) to the first.
void PropertyList::Browse(int step) {
    const int from = currentIndex();
    int to = from < 0 ? (step > 0 ? 0 : -1) : std::clamp(from + step, 0, count() - 1);
    if (to < 0 || to == from) {
        // Nothing further that way: said, since the field does not change.
        emit endReached(step < 0);
        return;
    }
    setCurrentIndex(to);
    browsed_ = true;
}

void PropertyList::wheelEvent(QWheelEvent* event) {
    if (hasFocus()) {
        wheelPick_ = true;
        QComboBox::wheelEvent(event);
        wheelPick_ = false;
        return;
    }
    // Handed to the scroll area's viewport directly: an ignored wheel
    // event does not always travel that far up.
    QAbstractScrollArea* scroll = nullptr;
    for (QWidget* w = parentWidget(); w && !scroll; w = w->parentWidget()) {
        scroll = qobject_cast<QAbstractScrollArea*>(w);
    }
    if (!scroll) return event->ignore();
    QWidget* viewport = scroll->viewport();
    QWheelEvent there(viewport->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                      event->pixelDelta(), event->angleDelta(), event->buttons(),
                      event->modifiers(), event->phase(), event->inverted(), event->source());
    QCoreApplication::sendEvent(viewport, &there);
    event->setAccepted(there.isAccepted());
}

}  // namespace tribulo
