#include "support/scripted_random.h"

#include <stdexcept>

namespace tribulo::testing {

int ScriptedRandom::Draw(int bound) {
    bounds.push_back(bound);
    if (draws_.empty()) return std::uniform_int_distribution<int>(0, bound - 1)(fallback_);
    const int value = draws_.front();
    draws_.pop_front();
    if (value < 0 || value >= bound) outOfRange = true;
    return value;
}

void ScriptExercise(ScriptedRandom& random, const char letters[4], Kind kind, int drawn,
                    int drawn2) {
    random.Then({letters[0] - 'A', letters[1] - 'A', letters[2] - 'A',
                 static_cast<int>(kind) - 1, drawn - 1});
    if (kind == Kind::TwoAnglesGiven) random.Then({drawn2 - 1});
}

void ScriptExercise(ScriptedRandom& random, const Exercise& e) {
    ScriptExercise(random, e.triangleName.c_str(), e.kind,
                   e.kind == Kind::IsoscelesApexGiven ? e.measure3 : e.measure1,
                   e.kind == Kind::TwoAnglesGiven ? e.measure2 : 0);
}

Exercise DrawnExercise(const char letters[4], Kind kind, int drawn, int drawn2) {
    ScriptedRandom random;
    ScriptExercise(random, letters, kind, drawn, drawn2);
    Exercise e;
    DrawLetters(e, random);
    DrawMeasures(e, random);
    // A draw left over means the script is not the one this exercise takes.
    if (random.Remaining() != 0) throw std::logic_error("the script holds draws the exercise did not use");
    return e;
}

}  // namespace tribulo::testing
