#pragma once

#include "exercise/exercise.h"
#include "figure/figure.h"
#include "support/scripted_random.h"

namespace tribulo::testing {

// Triangle RST as each kind of statement gives it, from the generator's own
// draws (see ScriptExercise for what drawn and drawn2 are).
inline TriangleFacts Facts(Kind kind, int drawn, int drawn2 = 0) {
    return FactsOf(DrawnExercise("RST", kind, drawn, drawn2));
}

}  // namespace tribulo::testing
