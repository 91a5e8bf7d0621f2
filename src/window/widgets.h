#pragma once

#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QWidget>

namespace tribulo {

// A transparent label that reports a click released over it. A double-click
// counts as one click: pupils double-click, and a hat drawn then erased at
// once would look as if the click did nothing.
class ClickArea : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool secondOfDouble_ = false;
};

// A button that Return and keypad Enter press too, as Space does, when it
// has the focus. It is never a default button: Enter in a box presses nothing.
class Button : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A picture box showing the hat at its top-left corner, scaled to its width.
class HatBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The list's rows are 18 pixels high, whatever height the style would give them.
class FixedRowHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tribulo
