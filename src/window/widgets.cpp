#include "window/widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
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

void HatBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, HatPixmap(width(), devicePixelRatioF()));
}

QSize FixedRowHeight::sizeHint(const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kListItemHeight};
}

}  // namespace tribulo
