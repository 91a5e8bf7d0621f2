/*
 * Turns the session's verdicts and hints into the bilan. Observe follows the step in hand through
 * refused_ and hint_, which HintGiven raises, and when the step is passed folds that help into the
 * step's entry with max, so a later, easier pass never lowers it. Of copies the bilan and caps its
 * counts from the tally.
 */
#include "session/bilan_recorder.h"

#include <algorithm>

namespace tribulo {

std::optional<BilanStep> BilanStepOf(Step step) {
    switch (step) {
        case Step::ChooseProperty: return BilanStep::Property;
        case Step::Equality: return BilanStep::Equality;
        case Step::Substitution: return BilanStep::Measures;
        case Step::Calculation: return BilanStep::Calculation;
        case Step::Conclusion: return BilanStep::Conclusion;
        case Step::EqualityReason:
        case Step::HalvingReason: return BilanStep::Justification;
        case Step::SideRow: return BilanStep::SideRow;
        case Step::NatureRow: return BilanStep::NatureRow;
        case Step::None:
        case Step::Solved: break;
    }
    return std::nullopt;
}

void BilanRecorder::Observe(const Verdict& verdict, Kind kind) {
    // The kinds array is indexed by the kind's value less one; known rules out None and any kind
    // beyond the array, so kinds is written only through it.
    const std::size_t k = static_cast<std::size_t>(kind) - 1;
    const bool known = kind != Kind::None && k < bilan_.kinds.size();
    if (verdict.newExercise) {
        // max keeps a kind already Solved from falling back to Met when a new exercise of it is
        // drawn.
        if (known) bilan_.kinds[k] = std::max(bilan_.kinds[k], KindResult::Met);
    } else if (verdict.now != verdict.step) {
        // The step was got right: the help it took, against the most it took before.
        if (const std::optional<BilanStep> step = BilanStepOf(verdict.step)) {
            // A hint outranks a refusal: refused and then given a Level1 hint gives Hint, while
            // refused with no hint gives AfterRefusal.
            const Help help = hint_ != Help::FirstTry ? hint_ : refused_ ? Help::AfterRefusal : Help::FirstTry;
            Help& kept = bilan_.steps[static_cast<std::size_t>(*step)];
            kept = std::max(kept, help);
        }
        if (verdict.now == Step::Solved && known) bilan_.kinds[k] = KindResult::Solved;
    } else {
        if (verdict.Refused()) refused_ = true;
        // Same step: a refusal is only remembered, and returning here keeps refused_ and hint_ for
        // the step's next try.
        return;
    }
    refused_ = false;
    hint_ = Help::FirstTry;
}

void BilanRecorder::HintGiven(PanelLine::Kind line) {
    using K = PanelLine::Kind;
    if (line == K::Level3) hint_ = Help::LastLine;
    else if (line == K::Diagnosis || line == K::Level1 || line == K::Level2) hint_ = std::max(hint_, Help::Hint);
}

Bilan BilanRecorder::Of(const Tally& tally) const {
    Bilan b = bilan_;
    b.solved = std::min(tally.solved(), kBilanMostSolved);
    // Capped by solved, itself capped at kBilanMostSolved, so it never exceeds it.
    b.solvedWithoutHint = std::min(tally.solvedWithoutHint(), b.solved);
    return b;
}

}  // namespace tribulo
