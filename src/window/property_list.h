#pragma once

#include <QComboBox>

class QLabel;

namespace tribulo {

// The property list, as the pupil uses it from the keyboard and the mouse.
// A pick is judged once; browsing is not a pick:
// - Up and Down (and Page Up and Page Down) on the closed list step through
//   the sentences and show them in the field, and a screen reader reads
//   each one; Return (or Enter) then picks the sentence shown, once.
// - An item of the opened drop-down is picked by a click or Return, once for
//   each time the drop-down opens: a key that reaches the drop-down after it
//   has closed (under a screen reader, Qt hands each key press back to the
//   window once the screen reader has seen it) picks nothing.
// - The wheel picks as it turns, while the list has the keyboard focus;
//   over a list the pupil is not using, it scrolls the window instead.
// - Up on the first sentence, or Down on the last, reports the end reached.
// Typing in the field is no pick: the window judges the field's text as it
// changes (textEdited).
class PropertyList : public QComboBox {
    Q_OBJECT

public:
    explicit PropertyList(QWidget* parent);

    // What a screen reader calls the list. Qt names an editable combo box by
    // its text on Linux, so the name goes to a hidden label for it.
    void SetSpokenName(const QString& name);

    void showPopup() override;
    void hidePopup() override;

signals:
    // The pupil picked the sentence the field shows.
    void picked();
    // Up on the first sentence (or on the prompt), or Down on the last.
    void endReached(bool top);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Browse(int step);
    void SayCurrentItem();

    QLabel* spokenName_ = nullptr;
    bool dropDownPick_ = false;  // the drop-down is open and has given no pick yet
    unsigned openings_ = 0;
    bool wheelPick_ = false;     // inside a turn of the wheel
    bool browsed_ = false;       // the field shows a sentence reached by the arrows, not yet picked
};

}  // namespace tribulo
