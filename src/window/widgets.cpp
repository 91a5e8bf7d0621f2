/*
 * Event handling for the shared small widgets. A label turns a left press and release inside it
 * into one click, and a double-click still counts once. A button is pressed by Return. The hat is
 * painted to the box's width. A closed list reports the items its keys reach and the ends they
 * hit. List rows have a fixed height.
 */
#include "window/widgets.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

#include "screen/layout.h"
#include "window/hat.h"

namespace tribulo {

// Accepting the press keeps it from passing to the parent, so the release comes back to this
// label.
void ClickArea::mousePressEvent(QMouseEvent* event) { event->accept(); }

// Qt sends press, release, double-click, release: the first release already clicked, so the second
// must not.
void ClickArea::mouseDoubleClickEvent(QMouseEvent* event) {
    secondOfDouble_ = true;
    event->accept();
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    const bool second = std::exchange(secondOfDouble_, false);
    if (!second && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void Button::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier, removed here so that it counts as no modifier.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        // Held down, the key presses once: each press may bring a message.
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void HatBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, HatPixmap(width(), devicePixelRatioF()));
}

void ChoiceList::showPopup() {
    QComboBox::showPopup();
    // Told from the event loop, once showPopup has returned.
    QTimer::singleShot(0, this, [this] { TellCurrentItem(*view()); });
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    const int before = currentIndex();
    QComboBox::keyPressEvent(event);
    // The drop-down's items are heard as they take the focus.
    if (view()->isVisible()) return;
    if (currentIndex() != before) {
        emit itemReached(currentText());
        return;
    }
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_PageUp:
        // The index did not move: Up on the first item, or on none, reaches the top end.
        case Qt::Key_Home: emit endReached(true); break;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
        case Qt::Key_End: emit endReached(false); break;
        default: break;
    }
}

void TellCurrentItem(QAbstractItemView& items) {
    const QModelIndex current = items.currentIndex();
    if (!items.isVisible() || !current.isValid()) return;
    QAccessibleEvent focused(&items, QAccessible::Focus);
    focused.setChild(current.row());
    QAccessible::updateAccessibility(&focused);
}

QSize FixedRowHeight::sizeHint(const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // Width from the style, height always kListItemHeight.
    return {QStyledItemDelegate::sizeHint(option, index).width(), kListItemHeight};
}

}  // namespace tribulo
