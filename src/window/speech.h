#pragma once

#include <QObject>
#include <string>
#include <string_view>

#include "reasoning/jouer.h"
#include "window/announcer.h"
#include "window/control_factory.h"

namespace tribulo {

// What the window says aloud to a pupil who works with a screen reader, all
// of it through one Announcer: the statement after each new exercise and
// again on F2 (with the series' code), what the session says (a hat drawn,
// the tally), the hat state each substitution box tells first when the
// pupil enters it, the lines that appear without taking the focus (the
// isosceles property's echo, the line under a row that tells why it was
// cited), the keys for the hats after the prompt that asks for clicks, and
// the measure the figure writes after "Bravo !". A pupil without a screen
// reader sees no difference: nothing here shows, moves the focus or writes
// a visible text.
class Speech : public QObject {
    Q_OBJECT

public:
    Speech(QWidget& window, const ControlWidgets& widgets, const Jouer& jouer);

    // A new exercise is on the screen: say its statement and give it to the
    // statement's first line as its description, for a pupil who browses.
    void NewStatement();
    // The statement again (F2), or how to get one before the first; then
    // the series and the exercise's number in it, when the window plays one.
    void RepeatStatement();
    // The series the window plays (its code), and the number of the
    // exercise on the screen.
    void SetSeries(const std::string& code, int exercise);
    // The bilan's code, said after the series on F2 once there is one.
    void SetBilan(const std::string& code) { bilanCode_ = code; }
    // A message box has been closed: what it said with the mouse in mind
    // is said again for the keyboard.
    void AfterMessage(const QString& text);
    // "Bravo !": the measure the figure now writes at the asked angle, to say.
    std::string FoundOnFigure() const;
    // Brings the substitution boxes' descriptions in step with their hats.
    void RefreshHatDescriptions();
    void Say(std::string_view sentence);

    const Announcer& announcer() const { return *announcer_; }
    Announcer& announcer() { return *announcer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HatDrawn(int term) const;

    const ControlWidgets& widgets_;
    const Jouer& jouer_;
    Announcer* announcer_;
    std::string seriesCode_;
    int exerciseNumber_ = 0;
    std::string bilanCode_;
};

}  // namespace tribulo
