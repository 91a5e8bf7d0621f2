#pragma once

#include <optional>

#include "exercise/bilan.h"
#include "hints/tutor.h"
#include "reasoning/verdict.h"

namespace tribulo {

// What the session keeps for the bilan, in memory only: told every verdict
// and every hint given, it follows how much help the step in hand takes and
// keeps, for each step, the most it took when got right.
class BilanRecorder {
public:
    void SetSeries(const Series& series) { bilan_.seriesTag = SeriesTagOf(series); }
    // After each handler of Jouer, with the kind of the exercise in hand.
    void Observe(const Verdict& verdict, Kind kind);
    // A hint the tutor gave on the step in hand.
    void HintGiven(PanelLine::Kind line);
    // The session's bilan, its counts from the tally.
    Bilan Of(const Tally& tally) const;

private:
    Bilan bilan_;
    bool refused_ = false;  // the step in hand has been refused
    Help hint_ = Help::FirstTry;  // the most hint given on it: Hint or LastLine
};

// The bilan step a step of the reasoning counts for; nothing for none.
std::optional<BilanStep> BilanStepOf(Step step);

}  // namespace tribulo
