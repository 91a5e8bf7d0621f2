#include "window/hints_panel.h"

#include <QTextBlock>
#include <QTextCursor>

namespace tribulo {

HintsPanel::HintsPanel(QWidget* viewport) : QPlainTextEdit(viewport) {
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
