/*
 * Gives every marked line edit its own accessible interface in place of Qt's. BoxFactory makes a
 * BoxAccessible for any QLineEdit carrying the box property. FocusSelectionWatch sets a second
 * property while the whole-text selection that Tab's focus made is still unchanged, and
 * BoxAccessible reports no selection for as long as that mark stands. ReportAsAnswerBox ties these
 * together: it installs the factory once, marks the box, drops a cached Qt interface and attaches
 * the watch.
 */
#include "window/box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>

namespace tribulo {
namespace {

constexpr char kBoxProperty[] = "tribuloAnswerBox";
// The box's whole text was selected by the focus coming with Tab, and the
// pupil has changed nothing of that selection since.
constexpr char kFocusSelection[] = "tribuloFocusSelection";

// A box never watched has no such property, which reads as false.
bool FocusSelection(const QLineEdit* box) { return box->property(kFocusSelection).toBool(); }

class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    explicit BoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // Qt's bridge asks for the text and editable-text interfaces through this cast, so both are
    // answered by this same object.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override {
        // Only the value is served from the box; name, description and the rest go to
        // QAccessibleWidget.
        if (t != QAccessible::Value) return QAccessibleWidget::setText(t, text);
        if (!box()->isReadOnly()) box()->setText(text);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (box()->isReadOnly()) {
            s.readOnly = true;
        } else {
            s.editable = true;
        }
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = -1;  // none: the bridge then gives the cursor's place
        if (selectionIndex != 0 || selectionCount() == 0) return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override {
        // A selection is hidden while the focus mark stands, so the bridge reports only the
        // cursor's place.
        return box()->hasSelectedText() && !FocusSelection(box()) ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        // QLineEdit takes a start and a length, hence end minus start.
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // A reversed range gives nothing. mid stops at the end, so with the text "KAH", text(1, 5)
        // gives "AH".
        if (startOffset > endOffset) return {};
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override {
        // From the font, ignoring the scrolling of a text wider than its box.
        const QString text = box()->text();
        const QFontMetrics metrics(box()->font());
        const QRect inside = box()->contentsRect().marginsRemoved(box()->textMargins());
        const int left = inside.left() + 2 + metrics.horizontalAdvance(text.left(offset));
        // Past the last character, as for the caret at the end, the rectangle is one pixel wide.
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        // Centred vertically in the box's inner area, as a single line is drawn.
        const int top = inside.top() + (inside.height() - metrics.height()) / 2;
        return {box()->mapToGlobal(QPoint(left, top)), QSize(width, metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Putting the cursor at the end of the substring makes the line edit scroll it into view.
    void scrollToSubstring(int, int endIndex) override { box()->setCursorPosition(endIndex); }
    // A box has no text attributes: one run holds its whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // A read-only box, a negative start or a reversed range leaves the text unchanged.
        // Otherwise, with "KAH", replaceText(1, 2, "O") sets "KOH".
        if (box()->isReadOnly() || startOffset < 0 || startOffset > endOffset) return;
        QString t = box()->text();
        t.replace(startOffset, endOffset - startOffset, text);
        box()->setText(t);
    }
};

QAccessibleInterface* BoxFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<QLineEdit*>(object);
    // Null for any other object, so Qt goes on to its other factories and its default interfaces.
    if (!box || !box->property(kBoxProperty).toBool()) return nullptr;
    return new BoxAccessible(box);
}

// Marks the selection that Tab's focus makes, and unmarks it at the first
// change of the selection after it, or when the focus leaves.
class FocusSelectionWatch : public QObject {
public:
    // The watch is a child of the box and is deleted with it. The filter goes on focusOwner
    // because that widget receives the focus events, even when it hands the focus on to the box.
    FocusSelectionWatch(QLineEdit* box, QWidget* focusOwner) : QObject(box), box_(box) {
        focusOwner->installEventFilter(this);
        connect(box, &QLineEdit::selectionChanged, this, [this, box] {
            // The first selection change after a FocusIn that set selecting_ is the one the line
            // edit makes itself; it is marked only if text actually ended up selected.
            if (selecting_) {
                selecting_ = false;
                box->setProperty(kFocusSelection, box->hasSelectedText());
            } else {
                // Any other change of the selection, made by the pupil, removes the mark, so from
                // then on the selection is reported.
                box->setProperty(kFocusSelection, false);
            }
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        QLineEdit* box = box_;
        if (event->type() == QEvent::FocusIn) {
            // Seen before the box's own handler, which selects its text for
            // these reasons when none is selected.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The line edit selects nothing if text is already selected or if the box is empty, so
            // in those cases no selection is expected.
            selecting_ = (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::ShortcutFocusReason) &&
                         !box->hasSelectedText() && !box->text().isEmpty();
        } else if (event->type() == QEvent::FocusOut) {
            selecting_ = false;
            box->setProperty(kFocusSelection, false);
        }
        // Returning false lets the event reach the widget's own handler, which makes the
        // selection.
        return false;
    }

private:
    QLineEdit* box_;
    bool selecting_ = false;
};

}  // namespace

void ReportAsAnswerBox(QLineEdit* box, QWidget* focusOwner) {
    // The static's initialiser runs once, so the factory is installed on the first call only.
    static const bool installed = (QAccessible::installFactory(BoxFactory), true);
    (void)installed;
    box->setProperty(kBoxProperty, true);
    // An interface made before the mark (Qt's own) would be kept in Qt's cache.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    if (made && !dynamic_cast<BoxAccessible*>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    new FocusSelectionWatch(box, focusOwner ? focusOwner : box);
}

}  // namespace tribulo
