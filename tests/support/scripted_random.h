#pragma once

#include <deque>
#include <initializer_list>
#include <random>
#include <vector>

#include "exercise/exercise.h"
#include "support/printers.h"

namespace tribulo::testing {

// Gives the scripted draws in order (each 0..bound-1, checked), then falls
// back to a fixed-seed generator so that a short script cannot hang a loop.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> draws) : draws_(draws) {}

    void Then(std::initializer_list<int> draws) { draws_.insert(draws_.end(), draws); }
    void SeedFromClock() override { ++seedings; }
    int Draw(int bound) override;

    std::size_t Remaining() const { return draws_.size(); }
    int seedings = 0;
    std::vector<int> bounds;  // the bound of every draw asked for, in order
    bool outOfRange = false;  // a scripted draw did not fit its bound

private:
    std::deque<int> draws_;
    std::mt19937 fallback_{12345};
};

// Appends the draws that make "Nouvelle consigne" give this exercise: the
// letters, the kind, then the drawn measures (kind 1: measure1 and measure2;
// kinds 2 and 3: measure1; kind 4: measure3; equilateral: none; nature: the
// draws that give measure1 and measure2). The kind's draw is the kind less
// one: a Jouer that may draw the teacher's kinds must draw from all six.
void ScriptExercise(ScriptedRandom& random, const char letters[4], Kind kind, int drawn,
                    int drawn2 = 0);

// The draws that make "Nouvelle consigne" give this very exercise again.
void ScriptExercise(ScriptedRandom& random, const Exercise& e);

// The exercise the generator draws from that script, all of it used: a draw
// left over throws, since the script is then not the one the kind takes.
Exercise DrawnExercise(const char letters[4], Kind kind, int drawn, int drawn2 = 0);

}  // namespace tribulo::testing
