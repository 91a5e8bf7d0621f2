#include "support/scripted_random.h"

#include <stdexcept>

#include "exercise/facts.h"
#include "exercise/series.h"

namespace tribulo::testing {

int ScriptedRandom::Draw(int bound) {
    bounds.push_back(bound);
    if (draws_.empty()) return std::uniform_int_distribution<int>(0, bound - 1)(fallback_);
    const int value = draws_.front();
    draws_.pop_front();
    if (value < 0 || value >= bound) outOfRange = true;
    return value;
}

namespace {

// The nature draws that give these measures, each nature by the first of
// its draws: the nature, the vertex that makes it, then its measure.
void ScriptNature(ScriptedRandom& random, int m1, int m2) {
    const int m[3] = {m1, m2, 180 - m1 - m2};
    Exercise e;
    e.measure1 = m[0];
    e.measure2 = m[1];
    e.measure3 = m[2];
    const std::optional<Vertex> at = NatureVertex(e);
    // The first of the two other vertices, in vertex order.
    const int first = at == 0 ? 1 : 0;
    switch (NatureOf(e)) {
        case Nature::Right: {
            const int acute = m[first];
            random.Then({0, *at, acute - kNatureSmallest - (acute > 45 ? 1 : 0)});
            break;
        }
        case Nature::Isosceles: {
            const int base = m[first];
            random.Then({kNatureRightBelow, *at, base - kNatureSmallest - (base > 45 ? 1 : 0) - (base > 60 ? 1 : 0)});
            break;
        }
        case Nature::RightIsosceles: random.Then({kNatureIsoscelesBelow, *at}); break;
        case Nature::Equilateral: random.Then({kNatureRightIsoscelesBelow}); break;
        case Nature::Scalene: random.Then({kNatureEquilateralBelow, m1 - kNatureSmallest, m2 - kNatureSmallest}); break;
    }
}

}  // namespace

void ScriptExercise(ScriptedRandom& random, const char letters[4], Kind kind, int drawn,
                    int drawn2) {
    random.Then({letters[0] - 'A', letters[1] - 'A', letters[2] - 'A', static_cast<int>(kind) - 1});
    if (kind == Kind::Equilateral) return;
    if (kind == Kind::Nature) return ScriptNature(random, drawn, drawn2);
    random.Then({drawn - 1});
    if (kind == Kind::TwoAnglesGiven) random.Then({drawn2 - 1});
}

void ScriptExercise(ScriptedRandom& random, const Exercise& e) {
    const bool twoDrawn = e.kind == Kind::TwoAnglesGiven || e.kind == Kind::Nature;
    ScriptExercise(random, e.triangleName.c_str(), e.kind,
                   e.kind == Kind::IsoscelesApexGiven ? e.measure3 : e.measure1, twoDrawn ? e.measure2 : 0);
}

Exercise DrawnExercise(const char letters[4], Kind kind, int drawn, int drawn2) {
    ScriptedRandom random;
    ScriptExercise(random, letters, kind, drawn, drawn2);
    Exercise e;
    DrawLetters(e, random);
    // The four kinds draw alike from the four or from all six.
    DrawMeasures(e, random, static_cast<int>(kind) > 4 ? KindSet::Every() : KindSet::All());
    // A draw left over means the script is not the one this exercise takes.
    if (random.Remaining() != 0) throw std::logic_error("the script holds draws the exercise did not use");
    return e;
}

}  // namespace tribulo::testing
