/*
 * Works out which step the pupil is on, and whether a handled control counts as a try of that
 * step. CurrentStep reads the HintView in a fixed priority: no exercise, solved, pending reasons,
 * then the furthest shown "valider" row, with choosing a property as the fallback. IsTryOf pairs
 * each step with the control whose handling judges it.
 */
#include "hints/step.h"

#include <algorithm>

#include "reasoning/jouer.h"
#include "screen/layout.h"
#include "screen/screen.h"

namespace tribulo {

HintView ViewOf(const Jouer& jouer, const Screen& screen) {
    return {jouer.exercise(), jouer.state(), screen, jouer.tables(), jouer.Solved()};
}

Step CurrentStep(const HintView& view) {
    const Screen& s = view.screen;
    const ReasoningState& state = view.state;
    if (view.exercise.kind == Kind::None) return Step::None;
    if (view.solved) return Step::Solved;
    // Pending reasons are checked before any row, so they win even while valid3 or valid4 is
    // shown.
    if (state.equalityReasonPending) return Step::EqualityReason;
    if (state.halvingReasonPending) return Step::HalvingReason;
    // Rows are tested from the last one down, so the furthest open row wins; with valid3 and
    // valid4 both shown, the step is Calculation.
    if (s.IsShown(Control::valid5)) return Step::Conclusion;
    if (s.IsShown(Control::valid4)) return Step::Calculation;
    if (s.IsShown(Control::valid3)) return Step::Substitution;
    if (state.reasoningMode != Reasoning::None && s.IsShown(Control::valid2)) return Step::Equality;
    // A side row left open once the main chain has begun is a detour, not the road.
    if (state.reasoningMode == Reasoning::None && s.IsShown(Control::valid0)) return Step::SideRow;
    return Step::ChooseProperty;
}

bool IsTryOf(Step step, Control handled, const HintView& view) {
    // Only a whole sentence is a choice: the list ignores half-typed text.
    const bool choice =
        handled == Control::pptes &&
        std::find(kPropertySentences.begin(), kPropertySentences.end(),
                  view.screen.Text(Control::pptes)) != kPropertySentences.end();
    switch (step) {
        case Step::ChooseProperty: return choice;
        // A reason step takes either the property choice or a new try of the row that waits for
        // it.
        case Step::EqualityReason: return choice || handled == Control::valid3;
        case Step::HalvingReason: return choice || handled == Control::valid4;
        case Step::SideRow: return handled == Control::valid0;
        case Step::Equality: return handled == Control::valid2;
        case Step::Substitution: return handled == Control::valid3;
        case Step::Calculation: return handled == Control::valid4;
        case Step::Conclusion: return handled == Control::valid5;
        case Step::None:
        case Step::Solved: return false;
    }
    return false;
}

}  // namespace tribulo
