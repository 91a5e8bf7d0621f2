// Every exercise the generator can draw, on every road, solved by doing what
// each step's level-3 hint says: the reasoning's own checks must accept each
// row and each choice the hints show. Along the way, every step's three
// levels are short enough and say three different things.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "exercise/facts.h"
#include "hint_pupil.h"
#include "hints/hint_texts.h"
#include "screen/layout.h"

namespace tribulo {
namespace {

using C = Control;
using testing::HintPupil;

// What the pupil does of their own accord; everything else follows level 3.
enum class Road {
    Hints,              // level 3 at every step
    AngleSumForRight,   // kind 2: the angle-sum property instead of the right-triangle one
    SideRowFirst,       // kinds 3 and 4: the isosceles property cited first
    AskedAngleTwice,    // kind 4: the asked angle written twice in the substitution row
    SideRowThenTwice,   // kind 4: both
};

const char* NameOf(Road road) {
    switch (road) {
        case Road::Hints: return "hints";
        case Road::AngleSumForRight: return "angle sum for a right triangle";
        case Road::SideRowFirst: return "side row first";
        case Road::AskedAngleTwice: return "asked angle twice";
        case Road::SideRowThenTwice: return "side row, then asked angle twice";
    }
    return "";
}

// The step each road must pass through, to show it was taken.
Step Landmark(Kind kind, Road road) {
    switch (road) {
        case Road::SideRowFirst:
        case Road::SideRowThenTwice: return Step::SideRow;
        case Road::AskedAngleTwice: return Step::EqualityReason;
        case Road::AngleSumForRight: return Step::Equality;
        case Road::Hints: break;
    }
    if (kind == Kind::IsoscelesBaseGiven || kind == Kind::Equilateral) return Step::EqualityReason;
    if (kind == Kind::Nature) return Step::NatureRow;
    if (kind == Kind::IsoscelesApexGiven) return Step::HalvingReason;
    return Step::Conclusion;
}

std::string CheckLevels(const std::array<std::string, 3>& levels) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].empty()) return "level " + std::to_string(i + 1) + " is empty";
        if (testing::CharacterCount(levels[i]) > 200) {
            return "level " + std::to_string(i + 1) + " is over 200 characters: " + levels[i];
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (levels[i] == levels[j]) return "two levels say the same: " + levels[i];
        }
    }
    return "";
}

// Plays one exercise; gives "" or what went wrong first.
std::string Play(HintPupil& p, const char* letters, Kind kind, int drawn, int drawn2, Road road) {
    p.pupil.screen.messages.clear();
    p.NewExercise(letters, kind, drawn, drawn2);
    std::vector<Step> visited;
    for (int guard = 0; guard < 12 && p.tutor.step() != Step::Solved; ++guard) {
        const Step step = p.tutor.step();
        visited.push_back(step);
        if (step != p.CurrentStepNow()) return "the tutor is not on the current step";
        if (std::string bad = CheckLevels(LevelsOf(p.View(), step)); !bad.empty()) return bad;

        const ReasoningState& state = p.pupil.jouer.state();
        const Exercise& e = p.pupil.jouer.exercise();
        const bool sideRowRoad = road == Road::SideRowFirst || road == Road::SideRowThenTwice;
        if (step == Step::ChooseProperty && road == Road::AngleSumForRight) {
            p.Pick(kAngleSumSentence);
        } else if (step == Step::ChooseProperty && sideRowRoad && !state.isoscelesUsed) {
            p.Pick(kIsoscelesSentence);
        } else if (step == Step::Substitution &&
                   (road == Road::AskedAngleTwice || road == Road::SideRowThenTwice)) {
            const std::string back{e.angleName3.rbegin(), e.angleName3.rend()};
            p.Type(C::Edit5, e.measureText1);
            p.Type(C::Edit6, e.angleName3);
            p.Type(C::Edit7, back);
            p.Type(C::Edit8, "180");
            p.Click(C::zone2);
            p.Click(C::zone3);
            p.Press(C::valid3);
        } else if (std::string failure = p.FollowLevel3(); !failure.empty()) {
            return failure;
        }
        if (p.tutor.step() == step || p.tutor.lastTryRefused()) return "the pupil's own step was refused";
    }
    if (p.tutor.step() != Step::Solved) return "not solved";
    const Step landmark = Landmark(kind, road);
    if (std::find(visited.begin(), visited.end(), landmark) == visited.end()) return "the road was not taken";
    return "";
}

class EveryExercise : public ::testing::Test {
protected:
    void Run(Kind kind, int drawn, int drawn2, std::initializer_list<Road> roads) {
        for (const char* letters : {"RST", "ABC", "ZYX"}) {
            for (Road road : roads) {
                const std::string failure = Play(p_, letters, kind, drawn, drawn2, road);
                if (!failure.empty() && failures_.size() < 10) {
                    failures_.push_back(std::string(letters) + " drawn " + std::to_string(drawn) + "/" +
                                        std::to_string(drawn2) + " road " + NameOf(road) + ": " + failure);
                }
                failureCount_ += !failure.empty();
            }
        }
    }
    void TearDown() override {
        for (const std::string& f : failures_) ADD_FAILURE() << f;
        EXPECT_EQ(failureCount_, 0) << "exercises where the level-3 hints did not lead to \"Bravo !\"";
    }

    HintPupil p_;
    std::vector<std::string> failures_;
    int failureCount_ = 0;
};

TEST_F(EveryExercise, kind1FollowingTheHints) {
    for (const auto [a, b] : DrawableExercises(Kind::TwoAnglesGiven)) Run(Kind::TwoAnglesGiven, a, b, {Road::Hints});
}

TEST_F(EveryExercise, equilateralFollowingTheHints) { Run(Kind::Equilateral, 0, 0, {Road::Hints}); }

// Every triangle of the nature kind, letters RST: the third angle, then its nature.
TEST_F(EveryExercise, natureFollowingTheHints) {
    for (const auto [a, b] : DrawableExercises(Kind::Nature)) {
        const std::string failure = Play(p_, "RST", Kind::Nature, a, b, Road::Hints);
        if (!failure.empty() && failures_.size() < 10) {
            failures_.push_back("drawn " + std::to_string(a) + "/" + std::to_string(b) + ": " + failure);
        }
        failureCount_ += !failure.empty();
    }
}

TEST_F(EveryExercise, kind2OnEitherProperty) {
    for (const auto [a, unused] : DrawableExercises(Kind::RightOneAcuteGiven)) Run(Kind::RightOneAcuteGiven, a, 0, {Road::Hints, Road::AngleSumForRight});
}

TEST_F(EveryExercise, kind3WithTheSideRowOrWithout) {
    for (const auto [a, unused] : DrawableExercises(Kind::IsoscelesBaseGiven)) Run(Kind::IsoscelesBaseGiven, a, 0, {Road::Hints, Road::SideRowFirst});
}

TEST_F(EveryExercise, kind4OnEachRoadToTheIsoscelesProperty) {
    for (const auto [a, unused] : DrawableExercises(Kind::IsoscelesApexGiven)) {
        Run(Kind::IsoscelesApexGiven, a, 0,
            {Road::Hints, Road::SideRowFirst, Road::AskedAngleTwice, Road::SideRowThenTwice});
    }
}

}  // namespace
}  // namespace tribulo
