#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QWidget>

class QAbstractItemView;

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

// A list that cannot be typed in, as the natures of a triangle. Qt 6.4
// tells a screen reader nothing of the item the arrow keys (or a letter)
// reach on the closed list: each one is reported here for the window to
// say, and so is an arrow that moves nothing, at an end of the list. Its
// drop-down opens heard on the item under the cursor, not as a bare list.
// (The list is named by the item it shows, so that a screen reader says
// that item when the focus comes back; its description says what it is for.)
class ChoiceList : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;

signals:
    void itemReached(const QString& item);
    // Up (or Page Up, Home) on the first item or on none; Down (Page Down,
    // End) on the last.
    void endReached(bool top);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Tells a screen reader, as focused, the item under the cursor of a list's
// open drop-down: it hears only "list" and its length otherwise.
void TellCurrentItem(QAbstractItemView& items);

// The list's rows are 18 pixels high, whatever height the style would give them.
class FixedRowHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tribulo
