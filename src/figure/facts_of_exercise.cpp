// The one place where the figure reads the exercise record.
#include "exercise/exercise.h"
#include "figure/figure.h"

namespace tribulo {

TriangleFacts FactsOf(const Exercise& e) {
    TriangleFacts facts;
    facts.letters = {e.vertex1, e.vertex2, e.vertex3};
    facts.measures = {e.measure1, e.measure2, e.measure3};
    facts.asked = 2;
    // As the statement gives them: two angles for any triangle, one otherwise.
    switch (e.kind) {
        case Kind::TwoAnglesGiven: facts.given = {true, true, false}; break;
        case Kind::RightOneAcuteGiven:
            facts.given = {true, false, false};
            facts.rightAngle = 1;
            break;
        case Kind::IsoscelesBaseGiven:
            facts.given = {true, false, false};
            facts.apex = 2;
            break;
        case Kind::IsoscelesApexGiven:
            facts.given = {true, false, false};
            facts.apex = 0;
            break;
        case Kind::None:
            // No triangle yet: nothing is given, and nothing draws it.
            facts.given = {false, false, false};
            break;
    }
    return facts;
}

}  // namespace tribulo
