#pragma once

#include <QObject>
#include <string_view>

#include "reasoning/jouer.h"
#include "window/announcer.h"
#include "window/control_factory.h"

namespace tribulo {

// What the window says aloud to a pupil who works with a screen reader, all
// of it through one Announcer: the statement after each new exercise and
// again on F2, what the session says (a hat drawn, the tally), the hat state
// each substitution box tells first when the pupil enters it, and the line
// under a row that tells why the isosceles property was cited, as it
// appears. A pupil without a screen
// reader sees no difference: nothing here shows, moves the focus or writes
// a visible text.
class Speech : public QObject {
    Q_OBJECT

public:
    Speech(QWidget& window, const ControlWidgets& widgets, const Jouer& jouer);

    // A new exercise is on the screen: say its statement and give it to the
    // statement's first line as its description, for a pupil who browses.
    void NewStatement();
    // The statement again (F2), or how to get one before the first.
    void RepeatStatement();
    // Brings the substitution boxes' descriptions in step with their hats.
    void RefreshHatDescriptions();
    void Say(std::string_view sentence);

    const Announcer& announcer() const { return *announcer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HatDrawn(int term) const;

    const ControlWidgets& widgets_;
    const Jouer& jouer_;
    Announcer* announcer_;
};

}  // namespace tribulo
