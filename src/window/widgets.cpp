#include "window/widgets.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <utility>

#include "screen/layout.h"
#include "window/hat.h"

namespace tribulo {

void ClickArea::mousePressEvent(QMouseEvent* event) { event->accept(); }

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
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        // Held down, the key presses once: each press may bring a message.
        if (!event->isAutoRepeat()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

PropertyList::PropertyList(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);  // the wheel alone gives no focus
}

void PropertyList::wheelEvent(QWheelEvent* event) {
    if (hasFocus()) return QComboBox::wheelEvent(event);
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

void HatBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, HatPixmap(width(), devicePixelRatioF()));
}

QSize FixedRowHeight::sizeHint(const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kListItemHeight};
}

}  // namespace tribulo
