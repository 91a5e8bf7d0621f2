// The one place where the figure reads the exercise record.
#include "exercise/exercise.h"
#include "exercise/facts.h"
#include "figure/figure.h"

namespace tribulo {

TriangleFacts FactsOf(const Exercise& e) {
    TriangleFacts facts;
    facts.letters = {e.vertex1, e.vertex2, e.vertex3};
    facts.measures = {e.measure1, e.measure2, e.measure3};
    facts.asked = kAskedVertex;
    // As the statement gives them, and what the kind says of the triangle.
    facts.given = GivenByStatement(e.kind);
    facts.rightAngle = RightAngleVertex(e.kind);
    facts.apex = ApexVertex(e.kind);
    facts.equilateral = e.kind == Kind::Equilateral;
    return facts;
}

TriangleFacts FactsOf(const Exercise& e, bool solved) {
    TriangleFacts facts = FactsOf(e);
    if (e.kind == Kind::Nature) {
        facts.rightAngle = RightAngleByMeasure(e);
        const Nature nature = NatureOf(e);
        if (nature == Nature::Isosceles || nature == Nature::RightIsosceles) facts.apex = NatureVertex(e);
        facts.equilateral = nature == Nature::Equilateral;
        facts.marksHidden = !solved;
    }
    return facts;
}

}  // namespace tribulo
