#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exercise/exercise.h"
#include "screen/controls.h"

namespace tribulo {
class Jouer;
struct Correction;
}

namespace tribulo::testing {

class MemoryScreen;
class ScriptedRandom;

// One right way through an exercise of triangle RST (the asked angle is STR),
// row by row, as a pupil types it. The tests, the benchmarks and the monkey's
// end-of-exercise checks share these; tests that must press keys one by one
// (the real window) or try every accepted form (EveryExercise) play their own.
struct Solution {
    const char* name;
    const char* letters;
    Kind kind;
    int drawn, drawn2;
    std::string_view property;
    std::vector<std::string> equality;      // Edit1..Edit4 (Edit1 unused in the right-triangle form)
    std::vector<std::string> substitution;  // Edit5..Edit8
    std::vector<Control> hatAreas;
    std::string expression;
    std::string conclusion;
    std::vector<std::string> sideRow = {};  // Edit14, Edit15, Edit16: cited first when given
    // A question of nature's last row: the nature, the vertex, the three reasons.
    std::vector<std::string> natureRow = {};
};

// A solution for each kind and each road to the isosceles property.
const std::vector<Solution>& Solutions();

// Plays the solution through the handlers, as the window would call them:
// the draw is scripted, each row filled and validated, the hats clicked, and
// the isosceles property picked whenever a step asks for it.
void Solve(const Solution& s, MemoryScreen& screen, ScriptedRandom& random, Jouer& jouer);

// Plays a printed sheet's correction through the handlers, after "Nouvelle
// consigne" has drawn its exercise: the property, each row, the hats, and the
// isosceles property where the correction cites it. Each citation must be
// asked for at that point: one that is not fails the play.
void PlayCorrection(const Correction& c, MemoryScreen& screen, Jouer& jouer);

}  // namespace tribulo::testing
