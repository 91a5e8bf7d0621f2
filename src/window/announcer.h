#pragma once

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace tribulo {

// Speaks a sentence through the screen reader, and shows nothing. It is a
// hidden notification: each Say names it with the sentence and tells
// assistive technology that it appeared, which a screen reader speaks at
// once, wherever the focus is. It sits in a hidden status bar so that the
// screen reader says the sentence alone, without naming a notification.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    void Say(const QString& sentence);
    // The last sentence said, for a screen reader that asks again.
    QString LastSaid() const { return accessibleName(); }

signals:
    // Each sentence, as it goes to the screen reader.
    void said(const QString& sentence);
};

// Holds back what the window tells assistive technology while it lives,
// until Release: what Release's first says goes before everything held,
// which then follows in its order. A new exercise clears the last one's rows
// (some fifty changes a screen reader works through, over a second on a busy
// machine) before its statement is said: held, they come after it.
class AccessibilityHold {
public:
    AccessibilityHold();
    ~AccessibilityHold();
    AccessibilityHold(const AccessibilityHold&) = delete;
    AccessibilityHold& operator=(const AccessibilityHold&) = delete;

    void Release(const std::function<void()>& first = {});

private:
    static void Hold(QAccessibleEvent* event);

    struct Held {
        QPointer<QObject> object;
        std::unique_ptr<QAccessibleEvent> event;
    };
    std::vector<Held> held_;
    QAccessible::UpdateHandler previous_ = nullptr;
    bool holding_ = false;
};

// While it lives, a screen reader hears nothing of the message boxes the
// window opens, nor of the window giving the keyboard to them and taking it
// back: a hint in a message box is said once, by the Announcer, and closing
// the box brings back the focus the screen reader never saw leave. Without
// it, Orca said the box's alert, its OK button, the window's name and the
// focused control again: four utterances for one hint.
// Tells at once the changes that a released hold still keeps, so that
// nothing told afterwards overtakes them.
void TellHeldEvents();

class UnheardMessageBoxes {
public:
    UnheardMessageBoxes();
    ~UnheardMessageBoxes();
    UnheardMessageBoxes(const UnheardMessageBoxes&) = delete;
    UnheardMessageBoxes& operator=(const UnheardMessageBoxes&) = delete;

private:
    static void Filter(QAccessibleEvent* event);

    // Keeps the window activations from Qt's bridge, which hears them
    // itself, apart from the changes above; it outlives the box a little.
    QPointer<QObject> activations_;
};

}  // namespace tribulo
