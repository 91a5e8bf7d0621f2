#pragma once

#include <QString>
#include <QWidget>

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

}  // namespace tribulo
