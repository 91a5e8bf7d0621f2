#pragma once

#include <QPlainTextEdit>
#include <QRect>
#include <QStringList>
#include <optional>

namespace tribulo {

// The hints of the step in progress, newest last, in a read-only text box
// under the figure. A line added at the end is inserted, not the whole text
// replaced, so a screen reader hears only the new line. A screen reader
// reads it hint by hint, whole, however the hints wrap on the screen: each
// hint is one line to it, and Up and Down step from hint to hint.
class HintsPanel : public QPlainTextEdit {
    Q_OBJECT

public:
    // Under the figure: this much room between them, and no panel in less
    // height than this, where its lines would hardly show.
    static constexpr int kGap = 12;
    static constexpr int kMinHeight = 60;

    explicit HintsPanel(QWidget* viewport);

    // The panel's lines now. Those that follow the lines it held are added
    // at its end, and each is announced with hintAdded when announce is
    // true; lines it held that are no longer there go first.
    void SetLines(const QStringList& lines, bool announce);
    const QStringList& lines() const { return lines_; }
    // What the panel shows, character for character, a line a hint.
    QString Text() const;
    // A hint as one line of the panel: a pasted line break in a quoted entry
    // would otherwise split it in two.
    static QString OneLine(QString line);
    // An answer that is already the panel's last line, announced again.
    void Repeat(const QString& line) { emit hintAdded(line); }

    // Places the panel under the figure (its rectangle in the viewport, empty
    // when it is not shown), as wide as the figure, down to the scrolled
    // area's bottom less its gap. No figure, or too little height: no room.
    void Place(const QRect& figure, const QRect& area);
    // Where the panel goes for that figure and area, or nothing where it
    // has no room: known before the panel is made, at its first line.
    static std::optional<QRect> RoomFor(const QRect& figure, const QRect& area);
    // Whether the panel can show: false where the column is too narrow for
    // the figure, and a hint has to go to a message box.
    bool HasRoom() const { return hasRoom_; }

signals:
    // A line added to the panel, or repeated, for those who read it to the pupil.
    void hintAdded(const QString& line);
    // Up on the first hint, or Down on the last: there is no other.
    void endReached(bool top);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateShown();

    QStringList lines_;
    bool hasRoom_ = false;
};

}  // namespace tribulo
