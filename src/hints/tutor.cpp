/*
 * Turns the verdicts of the pupil's tries into hint panel lines. Observe follows the Tutor through
 * steps and refused tries, and Enter clears the per-step state whenever the step changes or a new
 * exercise is drawn. Ask answers a request with a due diagnosis, the try-first sentence or the
 * next level, and appends it through Add. Tally counts solved exercises, and those solved with no
 * hint given.
 */
#include "hints/tutor.h"

#include "hints/hint_texts.h"
#include "reasoning/rows.h"
#include "screen/screen.h"

namespace tribulo {

void Tally::Solved(bool withHint) {
    ++solved_;
    if (!withHint) ++withoutHint_;
}

std::string Tally::Text() const { return TallyText(solved_, withoutHint_); }

namespace {

// The box a step's general pointer speaks of.
Box BoxOfStep(Step step) {
    switch (step) {
        case Step::SideRow: return Box::Side1;
        case Step::Equality: return Box::Equality1;
        case Step::Substitution: return Box::Substitution1;
        case Step::Calculation: return Box::Calculation;
        case Step::Conclusion: return Box::ConclusionMeasure;
        default: return Box::List;
    }
}

// The conclusion's hints quote the calculation the pupil had accepted.
std::string AcceptedCalculation(const HintView& view, Step step) {
    return step == Step::Conclusion ? view.screen.Text(view.tables.EditSlot(kCalculationRow.right))
                                    : std::string();
}

TextFacts FactsOf(const HintView& view, std::string_view calculation) {
    return {view.exercise, view.state.reasoningMode, view.state.isoscelesUsed, calculation};
}

}  // namespace

std::array<std::string, 3> LevelsOf(const HintView& view, Step step) {
    return LevelTexts(step, FactsOf(view, AcceptedCalculation(view, step)));
}

void Tutor::Enter(Step step) {
    step_ = step;
    level_ = 0;
    triedSinceLevel2_ = false;
    refused_ = false;
    diagnosisDue_ = false;
    refusalsInARow_ = 0;
    lines_.clear();
}

void Tutor::Observe(const Verdict& verdict, bool newEntries) {
    if (verdict.newExercise) {
        hintThisExercise_ = false;
        Enter(verdict.now);
        return;
    }
    if (verdict.now != step_) {
        // hintThisExercise_ becomes withHint, so a diagnosis or any level given on this exercise
        // makes it count as solved with a hint; only TryFirst does not.
        if (verdict.now == Step::Solved) tally_.Solved(hintThisExercise_);
        Enter(verdict.now);
        return;
    }
    if (!verdict.Refused()) return;
    refused_ = true;
    diagnosisDue_ = true;
    ++refusalsInARow_;
    // Only a try with new entries after level 2 has been given lets Ask move on to level 3.
    if (level_ >= 2 && newEntries) triedSinceLevel2_ = true;
    findings_ = verdict.findings;
}

// The first fault of the refused try, in words; a try whose check named
// none gets the pointer for its step's row.
std::string Tutor::DiagnosisOf(const HintView& view) const {
    Finding first;
    if (!findings_.empty()) first = findings_.front();
    else first.box = BoxOfStep(step_);
    return DiagnosisText(first, FactsOf(view, AcceptedCalculation(view, step_)));
}

void Tutor::Add(PanelLine line) {
    // Identical consecutive texts are kept once, so asking for level 3 again does not repeat it in
    // the panel.
    if (lines_.empty() || lines_.back().text != line.text) lines_.push_back(std::move(line));
}

std::optional<PanelLine> Tutor::Ask(const HintView& view) {
    if (step_ == Step::None || step_ == Step::Solved) return std::nullopt;
    // A request resets the refusal count, so Panel drops the invitation line until two more
    // refusals come.
    refusalsInARow_ = 0;

    using K = PanelLine::Kind;
    PanelLine line{K::Level1, {}, std::nullopt};
    if (diagnosisDue_) {
        diagnosisDue_ = false;
        line = {K::Diagnosis, DiagnosisOf(view), std::nullopt};
    } else if (level_ == 2 && !triedSinceLevel2_) {
        line = {K::TryFirst, std::string(hint::kTryFirst), std::nullopt};
    } else {
        // level_ goes 1, 2, 3 and then stays at 3. The kind is an offset from Level1, so the enum
        // must keep Level1 to Level3 consecutive; level_ 2 gives Level2 and LevelsOf(...)[1].
        level_ = level_ < 3 ? level_ + 1 : 3;
        line = {static_cast<K>(static_cast<int>(K::Level1) + level_ - 1),
                LevelsOf(view, step_)[static_cast<std::size_t>(level_ - 1)], std::nullopt};
    }
    if (line.kind != K::TryFirst) hintThisExercise_ = true;
    // angle is set only when the text contains angleName3, and AngleToLight reads it from the
    // newest panel line.
    if ((step_ == Step::Substitution || step_ == Step::Conclusion) &&
        line.text.find(view.exercise.angleName3) != std::string::npos) {
        line.angle = view.exercise.angleName3;
    }
    Add(line);
    return line;
}

std::vector<PanelLine> Tutor::Panel() const {
    std::vector<PanelLine> panel = lines_;
    if (refusalsInARow_ >= 2) {
        panel.push_back({PanelLine::Kind::Invitation, std::string(hint::kInvitation), std::nullopt});
    }
    return panel;
}

std::optional<std::string> Tutor::AngleToLight() const {
    if (lines_.empty()) return std::nullopt;
    return lines_.back().angle;
}

}  // namespace tribulo
