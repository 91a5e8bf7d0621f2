#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hints/hint_texts.h"
#include "hints/hint_view.h"
#include "reasoning/verdict.h"

namespace tribulo {

// Exercises solved in this session, kept in memory only.
class Tally {
public:
    void Solved(bool withHint);
    int solved() const { return solved_; }
    int solvedWithoutHint() const { return withoutHint_; }
    std::string Text() const;  // "Exercices réussis : N, dont M sans indice"

private:
    int solved_ = 0;
    int withoutHint_ = 0;
};

// The three levels of the step's hints, for the exercise and road in view.
std::array<std::string, 3> LevelsOf(const HintView& view, Step step);

// A line of the hints panel.
struct PanelLine {
    enum class Kind : std::uint8_t { Diagnosis, Level1, Level2, Level3, TryFirst, Invitation };
    Kind kind;
    std::string text;
    // The angle the line names, for the figure to light: only on the
    // substitution and conclusion rows, where the asked angle is written.
    std::optional<std::string> angle;

    bool operator==(const PanelLine&) const = default;
};

// Lives beside Jouer, told after every handler that ran; reads the window
// and the reasoning through a HintView and writes to neither.
//
// On each step a request gives, in turn: the diagnosis of the last refused
// try, when one is due (each refused try makes one due); otherwise the next
// level, 1 then 2, then 3 once the pupil has tried the step again since level
// 2 with new entries (until then the one sentence hint::kTryFirst). Asked again after level 3,
// level 3 again. The panel holds the current step's answers, newest last,
// and empties when the step changes or a new exercise is drawn. After two
// refusals of the step in a row with no request between them, it ends with an
// invitation to ask; the hint itself is never given unasked.
class Tutor {
public:
    // After each handler of Jouer, with what it decided: a new exercise, a
    // step passed, or a refused try with the faults its check found.
    // `newEntries` says whether the try brought something to judge (the
    // session's guard: not all empty, not the step's last try again); only
    // such a try lets level 3 follow level 2.
    void Observe(const Verdict& verdict, bool newEntries = true);

    // The answer to "Indice" (button or F1), also added to the panel; nothing
    // before the first exercise or once it is solved.
    std::optional<PanelLine> Ask(const HintView& view);

    std::vector<PanelLine> Panel() const;
    std::optional<std::string> AngleToLight() const;

    Step step() const { return step_; }
    bool lastTryRefused() const { return refused_; }
    const Tally& tally() const { return tally_; }

private:
    void Enter(Step step);
    void Add(PanelLine line);
    std::string DiagnosisOf(const HintView& view) const;

    Step step_ = Step::None;
    int level_ = 0;                 // highest level given on this step
    bool triedSinceLevel2_ = false;
    bool refused_ = false;          // the step's last try was refused
    bool diagnosisDue_ = false;
    int refusalsInARow_ = 0;        // since the step began or the last request
    std::vector<Finding> findings_;  // the last refused try's
    std::vector<PanelLine> lines_;
    bool hintThisExercise_ = false;
    Tally tally_;
};

}  // namespace tribulo
