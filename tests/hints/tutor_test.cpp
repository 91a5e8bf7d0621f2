// The tutor's rules: the order of the answers on a step, the hold on level 3
// and the guard on it, the invitation after two refusals, the panel
// following the step, the light on the figure, and the tally.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hint_pupil.h"
#include "hints/hint_texts.h"
#include "screen/layout.h"

namespace tribulo {
namespace {

using C = Control;
using K = PanelLine::Kind;
using testing::HintPupil;

std::vector<K> Kinds(const std::vector<PanelLine>& panel) {
    std::vector<K> kinds;
    for (const PanelLine& line : panel) kinds.push_back(line.kind);
    return kinds;
}

// Kind 1, SRT 50° and RST 70°, on the equality row.
class OnTheEqualityRow : public ::testing::Test {
protected:
    void SetUp() override {
        p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
        ASSERT_EQ(p.AdvanceTo(Step::Equality), "");
    }
    void RefuseOnce(std::string_view first = "SRU") {
        p.Type(C::Edit1, first);
        p.Type(C::Edit2, "RST");
        p.Type(C::Edit3, "STR");
        p.Type(C::Edit4, "180");
        p.Press(C::valid2);
        ASSERT_TRUE(p.tutor.lastTryRefused());
    }
    K Next() { return p.Ask().value().kind; }

    HintPupil p;
};

TEST_F(OnTheEqualityRow, levelsComeOneARequestAndLevel3WaitsForANewTry) {
    const auto levels = LevelsOf(p.View(), Step::Equality);
    EXPECT_EQ(p.Ask()->text, levels[0]);
    EXPECT_EQ(p.Ask()->text, levels[1]);
    // Clicking through is held back until the pupil tries again.
    EXPECT_EQ(p.Ask()->text, hint::kTryFirst);
    EXPECT_EQ(Next(), K::TryFirst);
    RefuseOnce();
    EXPECT_EQ(Next(), K::Diagnosis);
    EXPECT_EQ(p.Ask()->text, levels[2]);
    EXPECT_EQ(p.Ask()->text, levels[2]);
    // Repeated answers are not repeated in the panel.
    EXPECT_EQ(Kinds(p.tutor.Panel()),
              (std::vector{K::Level1, K::Level2, K::TryFirst, K::Diagnosis, K::Level3}));
}

TEST_F(OnTheEqualityRow, aTryBeforeLevel2DoesNotOpenLevel3) {
    RefuseOnce();
    EXPECT_EQ(Next(), K::Diagnosis);
    EXPECT_EQ(Next(), K::Level1);
    EXPECT_EQ(Next(), K::Level2);
    EXPECT_EQ(Next(), K::TryFirst);
}

TEST_F(OnTheEqualityRow, eachRefusedTryBringsItsOwnDiagnosisQuotingWhatWasTyped) {
    RefuseOnce("SRU");
    // Edited after the refusal: the diagnosis speaks of the try, as it was typed.
    p.Type(C::Edit1, "XYZ");
    const std::string first = p.Ask()->text;
    EXPECT_NE(first.find("« SRU »"), std::string::npos) << first;
    EXPECT_EQ(Next(), K::Level1);
    RefuseOnce("RRS");
    const std::string second = p.Ask()->text;
    EXPECT_NE(second.find("« RRS »"), std::string::npos) << second;
}

TEST_F(OnTheEqualityRow, twoRefusalsInARowInviteToAskButShowNoHint) {
    RefuseOnce();
    EXPECT_TRUE(p.tutor.Panel().empty());
    RefuseOnce();
    EXPECT_EQ(Kinds(p.tutor.Panel()), std::vector{K::Invitation});
    EXPECT_EQ(p.tutor.Panel().back().text, hint::kInvitation);
    // Once the pupil asks, the invitation has done its work.
    EXPECT_EQ(Next(), K::Diagnosis);
    EXPECT_EQ(Kinds(p.tutor.Panel()), std::vector{K::Diagnosis});
    RefuseOnce();
    EXPECT_EQ(Kinds(p.tutor.Panel()), std::vector{K::Diagnosis});
}

TEST_F(OnTheEqualityRow, panelEmptiesWhenTheStepChangesAndOnANewExercise) {
    p.Ask();
    RefuseOnce();
    ASSERT_EQ(p.FollowLevel3(), "");
    EXPECT_EQ(p.tutor.step(), Step::Substitution);
    EXPECT_TRUE(p.tutor.Panel().empty());
    // The new step starts from level 1, without a diagnosis of the old row.
    EXPECT_EQ(Next(), K::Level1);

    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    EXPECT_TRUE(p.tutor.Panel().empty());
    EXPECT_EQ(Next(), K::Level1);
    // Same step as at the start of any exercise, but a fresh one.
    p.NewExercise("ABC", Kind::TwoAnglesGiven, 20, 30);
    EXPECT_TRUE(p.tutor.Panel().empty());
}

// The guard on level 3: after level 2, only a try that brings something to
// judge (not every box empty, not the step's last try again) opens it.
struct GuardCase {
    const char* name;
    Kind kind;
    Step step;
    std::function<void(HintPupil&)> firstTry;  // refused, before any hint
    std::function<void(HintPupil&)> nextTry;   // refused, after levels 1 and 2
    K expected;                                // what a request gives after the next try's diagnosis
};
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

void TypeRow(HintPupil& p, const std::vector<std::pair<Control, std::string>>& row) {
    for (const auto& [box, text] : row) p.Type(box, text);
}
const std::vector<std::pair<Control, std::string>> kWrongEquality = {
    {C::Edit1, "SRU"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180"}};

const std::vector<GuardCase>& GuardCases() {
    static const std::vector<GuardCase> cases = {
        {"theSameRowAgain", Kind::TwoAnglesGiven, Step::Equality,
         [](HintPupil& p) { TypeRow(p, kWrongEquality); p.Press(C::valid2); },
         [](HintPupil& p) { p.Press(C::valid2); }, K::TryFirst},
        {"everyBoxEmptied", Kind::TwoAnglesGiven, Step::Equality,
         [](HintPupil& p) { TypeRow(p, kWrongEquality); p.Press(C::valid2); },
         [](HintPupil& p) {
             TypeRow(p, {{C::Edit1, ""}, {C::Edit2, ""}, {C::Edit3, ""}, {C::Edit4, ""}});
             p.Press(C::valid2);
         },
         K::TryFirst},
        {"emptyBeforeAnyTry", Kind::TwoAnglesGiven, Step::Equality, [](HintPupil&) {},
         [](HintPupil& p) { p.Press(C::valid2); }, K::TryFirst},
        {"oneBoxChanged", Kind::TwoAnglesGiven, Step::Equality,
         [](HintPupil& p) { TypeRow(p, kWrongEquality); p.Press(C::valid2); },
         [](HintPupil& p) { p.Type(C::Edit1, "RRS"); p.Press(C::valid2); }, K::Level3},
        {"onlyAHatDrawn", Kind::TwoAnglesGiven, Step::Substitution,
         [](HintPupil& p) {
             TypeRow(p, {{C::Edit5, "50"}, {C::Edit6, "70"}, {C::Edit7, "STR"}, {C::Edit8, "180"}});
             p.Press(C::valid3);
         },
         [](HintPupil& p) { p.Click(C::zone1); p.Press(C::valid3); }, K::Level3},
        {"theSameSentenceAgain", Kind::TwoAnglesGiven, Step::ChooseProperty,
         [](HintPupil& p) { p.Pick(kRightTriangleSentence); }, [](HintPupil& p) { p.Pick(kRightTriangleSentence); },
         K::TryFirst},
        {"anotherWrongSentence", Kind::TwoAnglesGiven, Step::ChooseProperty,
         [](HintPupil& p) { p.Pick(kRightTriangleSentence); }, [](HintPupil& p) { p.Pick(kIsoscelesSentence); },
         K::Level3},
    };
    return cases;
}

class Guard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(Guard, onlyATryWithNewEntriesOpensLevel3) {
    const GuardCase& c = GetParam();
    HintPupil p;
    p.NewExercise("RST", c.kind, 50, 70);
    ASSERT_EQ(p.AdvanceTo(c.step), "");
    c.firstTry(p);
    std::vector<K> asked;
    do {
        asked.push_back(p.Ask().value().kind);
    } while (asked.back() != K::Level2 && asked.size() < 4);
    ASSERT_EQ(asked.back(), K::Level2);
    c.nextTry(p);
    ASSERT_TRUE(p.tutor.lastTryRefused());
    ASSERT_EQ(p.tutor.step(), c.step);
    EXPECT_EQ(p.Ask()->kind, K::Diagnosis);  // each refused try is still diagnosed
    EXPECT_EQ(p.Ask()->kind, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Tries, Guard, ::testing::ValuesIn(GuardCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tutor, aTryOfTheSideRowLeftOpenIsNoTryOfTheMainChain) {
    HintPupil p;
    p.NewExercise("RST", Kind::IsoscelesBaseGiven, 40);
    p.Pick(kIsoscelesSentence);
    p.Type(C::Edit14, "SRT");
    p.Type(C::Edit15, "STR");
    p.Type(C::Edit16, "40");
    p.Press(C::valid0);
    ASSERT_TRUE(p.tutor.lastTryRefused());
    // The pupil leaves the side row and starts the main chain.
    p.Pick(kAngleSumSentence);
    ASSERT_EQ(p.tutor.step(), Step::Equality);
    p.Ask();
    p.Ask();
    p.Press(C::valid0);
    EXPECT_FALSE(p.tutor.lastTryRefused());
    EXPECT_EQ(p.Ask()->kind, K::TryFirst);
}

TEST(Tutor, saysNothingBeforeTheFirstExerciseNorOnceItIsSolved) {
    HintPupil p;
    EXPECT_EQ(p.tutor.step(), Step::None);
    EXPECT_FALSE(p.Ask().has_value());
    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    ASSERT_EQ(p.AdvanceTo(Step::Solved), "");
    EXPECT_FALSE(p.Ask().has_value());
    EXPECT_TRUE(p.tutor.Panel().empty());
}

TEST(Tutor, halfTypedTextInTheListIsNoTry) {
    HintPupil p;
    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    p.pupil.screen.SetText(C::pptes, "Dans un tri");
    p.pupil.session.ListChanged();
    EXPECT_FALSE(p.tutor.lastTryRefused());
    EXPECT_EQ(p.tutor.step(), Step::ChooseProperty);
}

TEST(Tutor, theFigureLightsTheAskedAngleWhileAHintOfTheSubstitutionOrConclusionNamesIt) {
    HintPupil p;
    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    ASSERT_EQ(p.AdvanceTo(Step::Equality), "");
    p.Ask();
    p.Ask();
    EXPECT_FALSE(p.tutor.AngleToLight().has_value());  // the equality names all three
    ASSERT_EQ(p.AdvanceTo(Step::Substitution), "");
    p.Ask();
    EXPECT_FALSE(p.tutor.AngleToLight().has_value());  // level 1 names no angle
    p.Ask();
    EXPECT_EQ(p.tutor.AngleToLight(), "STR");
    ASSERT_EQ(p.AdvanceTo(Step::Conclusion), "");
    EXPECT_FALSE(p.tutor.AngleToLight().has_value());
    p.Ask();
    p.Ask();
    EXPECT_EQ(p.tutor.AngleToLight(), "STR");
}

TEST(Tally, countsSolvedExercisesAndThoseSolvedWithoutAHint) {
    HintPupil p;
    EXPECT_EQ(p.tutor.tally().Text(), "Exercices réussis : 0, dont 0 sans indice");

    // Solved with one hint on one step.
    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    ASSERT_EQ(p.AdvanceTo(Step::Calculation), "");
    p.Ask();
    ASSERT_EQ(p.AdvanceTo(Step::Solved), "");
    EXPECT_EQ(p.tutor.tally().Text(), "Exercices réussis : 1, dont 0 sans indice");

    // Left unsolved, with hints: not counted, and its hints do not follow the pupil.
    p.NewExercise("ABC", Kind::RightOneAcuteGiven, 35);
    p.Ask();
    // Refused twice, invited, but never asking: solved without a hint.
    p.NewExercise("RST", Kind::IsoscelesBaseGiven, 40);
    for (int i = 0; i < 2; ++i) p.Pick(kRightTriangleSentence);
    ASSERT_EQ(p.tutor.Panel().size(), 1u);
    ASSERT_EQ(p.AdvanceTo(Step::Solved), "");
    EXPECT_EQ(p.tutor.tally().solved(), 2);
    EXPECT_EQ(p.tutor.tally().Text(), "Exercices réussis : 2, dont 1 sans indice");

    // Pressing "valider" again after "Bravo !" counts nothing more.
    p.pupil.session.Press(C::valid5);
    EXPECT_EQ(p.tutor.tally().solved(), 2);
}

}  // namespace
}  // namespace tribulo
