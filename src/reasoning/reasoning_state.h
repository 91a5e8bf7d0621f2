#pragma once

namespace tribulo {

// What the steps of one exercise remember between handlers.
struct ReasoningState {
    int reasoningMode = 0;  // 0 none yet, 1 angle-sum reasoning, 2 right-triangle reasoning
    bool equalityReasonPending = false;
    bool halvingReasonPending = false;
    bool isoscelesUsed = false;
    // The visibility the next effective click on zone1..zone3 gives its hat.
    bool hatNext1 = false;
    bool hatNext2 = false;
    bool hatNext3 = false;

    bool operator==(const ReasoningState&) const = default;
};

}  // namespace tribulo
