#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hints/tutor.h"
#include "session/bilan_recorder.h"
#include "reasoning/jouer.h"
#include "screen/layout.h"

namespace tribulo {

// What changed after one action of the pupil's, for the window to show and
// say. The message boxes are shown while the action runs, through Screen.
struct Outcome {
    std::vector<PanelLine> panel;         // the hints of the step, newest last
    std::optional<PanelLine> answer;      // the hint just asked for, if one was given
    bool answerInMessageBox = false;      // where the panel has no room
    bool indiceOffered = false;           // "Indice" and F1 answer: an exercise not yet solved
    std::optional<std::string> tally;     // once there is an exercise
    std::optional<std::string> bilan;     // the bilan's code, from the first "Bravo !" on
    std::optional<std::string> angleToLight;  // the angle the last hint names
    std::vector<std::string> speak;       // said aloud beyond what has the focus
};

// The pupil's session, without any window: the exercise and its reasoning
// (Jouer), the tutor with its hints and the tally. An action goes in, what
// changed comes out; the window only wires its widgets here and shows the
// outcome, and the tests drive the same object.
class Session {
public:
    Session(Screen& screen, RandomSource& random);

    // The window has been created: the random source is seeded once.
    void Start();

    // A button of the window: "Nouvelle consigne", "Quitter", a "valider".
    Outcome Press(Control button);
    // A button the window adds: the nature row's "valider".
    Outcome Press(ExtraControl button);
    // The list's text changed by the pupil (a pick, a keystroke).
    Outcome ListChanged();
    // A click area above the substitution row, or Ctrl+Up in the box below it.
    Outcome HatArea(Control zone);
    // A reason box of the nature row changed: its hat follows it.
    void NatureReasonChanged() { jouer_.natureReasonChange(); }
    // A nature picked in the nature row's list: the row shows its boxes.
    void NatureChosen() { jouer_.natureListChange(); }
    // "Indice" or F1. Where the window has no room for the panel, the
    // answer is to be shown in a message box.
    Outcome AskHint(bool panelHasRoom = true);
    // The projected window's teacher: the next row filled as the last hint
    // shows it (hats drawn over its names), then validated; or the sentence
    // that hint names picked in the list. Nothing once solved or before.
    Outcome FillNextRow();

    // The series the window plays, which the bilan names.
    void SetSeries(const Series& series) { bilan_.SetSeries(series); }
    // What the session gives the teacher: the pupil's code once an exercise is solved.
    Bilan bilan() const { return bilan_.Of(tutor_.tally()); }

    // How many exercises "Nouvelle consigne" has drawn: the series' exercise number.
    int exerciseNumber() const { return exercises_; }

    const Jouer& jouer() const { return jouer_; }
    Jouer& jouer() { return jouer_; }
    const Tutor& tutor() const { return tutor_; }
    const Screen& screen() const { return screen_; }

private:
    // What a try of a step put before the check: the row's boxes and, on the
    // measures row, its hats; where the list decides, the sentence chosen.
    struct Entries {
        Step step = Step::None;
        std::vector<std::string> texts;
        std::vector<bool> hats;

        bool operator==(const Entries&) const = default;
    };
    Entries EntriesOf(Step step) const;
    bool NewEntries(const Verdict& verdict);

    Outcome After();
    void Fill(Outcome& out);

    Screen& screen_;
    Jouer jouer_;
    Tutor tutor_;
    BilanRecorder bilan_;
    std::string lastTally_;
    int exercises_ = 0;
    std::optional<Entries> lastTry_;  // the step's last try, until the step changes
};

}  // namespace tribulo
