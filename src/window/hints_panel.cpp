#include "window/hints_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace tribulo {
namespace {

// What a screen reader gets from the panel in place of Qt's own interface,
// which gives it the lines as they wrap on the screen: a hint came cut in
// the middle, and Tab into the panel read the last screen line only. Here
// the text has one line a hint, so reading the line at the cursor reads the
// whole hint (Qt's text interface cuts lines at each line break of the text).
class PanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PanelAccessible(HintsPanel* panel) : QAccessibleWidget(panel, QAccessible::EditableText) {}

    HintsPanel* panel() const { return static_cast<HintsPanel*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return panel()->Text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = -1;
        const QTextCursor cursor = panel()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection()) return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return panel()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override {
        QTextCursor cursor = panel()->textCursor();
        cursor.clearSelection();
        panel()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor = panel()->textCursor();
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        panel()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return panel()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = panel()->textCursor();
        cursor.setPosition(Clamped(position));
        panel()->setTextCursor(cursor);
    }
    // The document's positions count one character between two hints, as
    // the line break here does.
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset) return {};
        return panel()->Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(panel()->Text().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(panel()->document());
        cursor.setPosition(Clamped(offset));
        const QRect r = panel()->cursorRect(cursor);
        return {panel()->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return panel()->cursorForPosition(panel()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    int Clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

QAccessibleInterface* PanelFactory(const QString&, QObject* object) {
    auto* panel = qobject_cast<HintsPanel*>(object);
    return panel ? new PanelAccessible(panel) : nullptr;
}

}  // namespace

HintsPanel::HintsPanel(QWidget* viewport) : QPlainTextEdit(viewport) {
    static const bool installed = (QAccessible::installFactory(PanelFactory), true);
    (void)installed;
    setObjectName("Indices");
    setAccessibleName("Indices");
    setReadOnly(true);
    // Tab reaches it, after "Indice", to read the hints again line by line
    // (the caret moves, the text stays); a click leaves the focus where the
    // pupil types, and Tab leaves it.
    setFocusPolicy(Qt::TabFocus);
    setTabChangesFocus(true);
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hide();
    // An interface Qt made while the panel was still a plain text box would
    // stay in its cache.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
    if (made && !dynamic_cast<PanelAccessible*>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void HintsPanel::SetLines(const QStringList& lines, bool announce) {
    qsizetype kept = 0;
    while (kept < lines_.size() && kept < lines.size() && lines_[kept] == lines[kept]) ++kept;
    if (kept < lines_.size()) {
        // From the end of the last kept line (or the start) to the end.
        QTextCursor cursor(document());
        if (kept > 0) {
            cursor.setPosition(document()->findBlockByNumber(static_cast<int>(kept - 1)).position());
            cursor.movePosition(QTextCursor::EndOfBlock);
        }
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        lines_.resize(kept);
    }
    for (qsizetype i = kept; i < lines.size(); ++i) {
        lines_.append(lines[i]);
        appendPlainText(OneLine(lines[i]));
        if (announce) emit hintAdded(lines[i]);
    }
    // The newest line in sight, and the cursor at its start: reached by Tab,
    // the panel is read from the newest hint's beginning, since a screen
    // reader reads the line at the cursor (moving the cursor as the focus
    // comes would make Orca miss the focus).
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    setTextCursor(end);
    ensureCursorVisible();
    setTextCursor(QTextCursor(document()->lastBlock()));
    UpdateShown();
}

// Up and Down go from hint to hint, to the start of each, whatever its
// screen lines: a screen reader reads the hint the cursor lands in.
void HintsPanel::keyPressEvent(QKeyEvent* event) {
    const bool up = event->key() == Qt::Key_Up;
    if ((up || event->key() == Qt::Key_Down) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        const QTextBlock here = textCursor().block();
        const QTextBlock there = up ? here.previous() : here.next();
        if (!there.isValid()) {
            emit endReached(up);
            return;
        }
        setTextCursor(QTextCursor(there));
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

QString HintsPanel::OneLine(QString line) {
    for (QChar& c : line) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return line;
}

// The raw text, since toPlainText() also turns a no-break space into a space.
QString HintsPanel::Text() const {
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

std::optional<QRect> HintsPanel::RoomFor(const QRect& figure, const QRect& area) {
    const int top = figure.bottom() + 1 + kGap;
    const int bottom = area.bottom() + 1 - kGap;
    if (figure.isEmpty() || bottom - top < kMinHeight) return std::nullopt;
    return QRect(figure.left(), top, figure.width(), bottom - top);
}

void HintsPanel::Place(const QRect& figure, const QRect& area) {
    const std::optional<QRect> room = RoomFor(figure, area);
    hasRoom_ = room.has_value();
    if (room) setGeometry(*room);
    UpdateShown();
}

// Shown while it has lines and room for them.
void HintsPanel::UpdateShown() {
    const bool shown = hasRoom_ && !lines_.isEmpty();
    if (shown) raise();
    setVisible(shown);
}

}  // namespace tribulo
