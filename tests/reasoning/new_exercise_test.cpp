// "Nouvelle consigne": from any state of an exercise, everything goes back to
// the empty reasoning area, silently, and a new triangle is stated.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "reasoning/jouer.h"
#include "reasoning/pupil.h"
#include "support/memory_screen.h"
#include "support/scripted_random.h"
#include "screen/layout.h"

namespace tribulo {
namespace {

using C = Control;
using testing::MemoryScreen;
using testing::Pupil;

// The text the list field must hold after "Nouvelle consigne"; it is compared with the field's
// text once the reset is done.
const std::string kListPrompt = "Sélectionner une propriété pour commencer le raisonnement";

// Deriving from Pupil lets each test call NewExercise and reach jouer, screen and random directly;
// gtest builds a fresh fixture per test, so each test starts from a session the Pupil constructor
// has just started.
class NewExerciseTest : public ::testing::Test, public testing::Pupil {};

// Ways into the middle of an exercise, each ending somewhere the reset must undo.
struct Mess {
    const char* name;
    std::function<void(Pupil&)> make;
    std::function<bool(const ReasoningState&)> reached;
};

// A function-local static, so the scenarios are built once, on the first call, and shared by every
// loop over them.
const std::vector<Mess>& Messes() {
    static const std::vector<Mess> messes = {
        {"substitution waiting for the isosceles property",
         [](Pupil& x) {
             x.NewExercise("DEF", Kind::IsoscelesBaseGiven, 40);
             testing::WaitAtSubstitution(x);
         },
         [](const ReasoningState& s) { return s.equalityReasonPending && s.reasoningMode == Reasoning::AngleSum; }},
        {"calculation waiting for the isosceles property",
         [](Pupil& x) {
             x.NewExercise("UVW", Kind::IsoscelesApexGiven, 30);
             testing::WaitAtCalculation(x);
         },
         [](const ReasoningState& s) { return s.halvingReasonPending && !s.hatNext[1]; }},
        {"isosceles side row open",
         [](Pupil& x) {
             x.NewExercise("DEF", Kind::IsoscelesBaseGiven, 40);
             x.Pick(kIsoscelesSentence);
             x.Type(C::Edit14, "EDF");
             x.Type(C::Edit15, "DEF");
             x.Type(C::Edit16, "40");
         },
         [](const ReasoningState& s) { return s.isoscelesUsed; }},
        {"after Bravo",
         [](Pupil& x) {
             // A whole right-triangle solution up to "Bravo !": LMK = 90-35, typed as 55°.
             x.NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
             x.Pick(kRightTriangleSentence);
             x.Type(C::Edit2, "LKM");
             x.Type(C::Edit3, "LMK");
             x.Type(C::Edit4, "90");
             x.Press(C::valid2);
             x.Type(C::Edit6, "35");
             x.Type(C::Edit7, "LMK");
             x.Type(C::Edit8, "90");
             x.Click(C::zone3);
             x.Press(C::valid3);
             x.Type(C::Edit9, "LMK");
             x.Type(C::Edit10, "90-35");
             x.Press(C::valid4);
             x.Type(C::Edit11, "LMK");
             x.Type(C::Edit12, "55°");
             EXPECT_EQ(x.Press(C::valid5), testing::One(message::kBravo));
         },
         [](const ReasoningState& s) { return s.reasoningMode == Reasoning::RightTriangle; }},
    };
    return messes;
}

TEST(NewExercise, putsEverythingBackFromTheMiddleOfAnExerciseSilently) {
    for (const Mess& mess : Messes()) {
        SCOPED_TRACE(mess.name);
        Pupil t;
        mess.make(t);
        ASSERT_TRUE(mess.reached(t.jouer.state())) << "the scenario did not reach its state";

        // On top of it, whatever else a pupil could have left on screen.
        MemoryScreen& screen = t.screen;
        // These are forced on screen over the scenario's own, so that the reset has to hide
        // controls the scenario may not have shown.
        for (C c : {C::Label8, C::Label9, C::Label12, C::Edit16, C::ppte1, C::chap1, C::chap4,
                    C::chap7, C::chap10, C::chap12, C::chap13}) {
            screen.SetShown(c, true);
        }
        // All fifteen edit slots, reached through the table's slot-to-control map, are filled and
        // locked so the reset must both empty and unlock each one.
        for (SlotIndex slot{1}; slot <= SlotIndex{15}; ++slot) {
            screen.SetText(t.jouer.tables().EditSlot(slot), "x");
            screen.SetReadOnly(t.jouer.tables().EditSlot(slot), true);
        }
        screen.SetText(C::ppte1, "Dans un triangle, la somme des angles est 180° donc");
        screen.SetListEnabled(false);
        screen.focus = C::Edit12;
        // Counted before the reset: it must post no message at all.
        const std::size_t messagesBefore = screen.messages.size();

        t.NewExercise("KLM", Kind::RightOneAcuteGiven, 35);

        // back() is only read when the sizes differ, and then it is the message the reset posted.
        EXPECT_EQ(screen.messages.size(), messagesBefore) << screen.messages.back().text;
        EXPECT_EQ(screen.focus, C::Edit12);  // hiding moves no focus
        EXPECT_EQ(t.jouer.state(), kNewExerciseState);
        // Spelled out as well as compared with the constant, so a change to kNewExerciseState that
        // loses a reset value also fails.
        EXPECT_EQ(t.jouer.state(), (ReasoningState{Reasoning::None, false, false, false, {true, true, true}}));

        const std::set<C> shown = {C::Button1,   C::Button2, C::consigne1, C::consigne3,
                                   C::consigne4, C::zone1,   C::zone2,     C::zone3,
                                   C::pptes,     C::chap2,   C::chap3};
        // Every control index is checked both ways: each listed control must be shown, and every
        // other one hidden.
        for (std::size_t i = 0; i < kControlCount; ++i) {
            EXPECT_EQ(screen.controls[i].shown, shown.count(static_cast<C>(i)) == 1)
                << LayoutOf(static_cast<C>(i)).name;
        }
        EXPECT_EQ(screen.Text(C::pptes), kListPrompt);
        EXPECT_TRUE(screen.listEnabled);
        EXPECT_EQ(screen.Text(C::ppte1), "");
        for (SlotIndex slot{1}; slot <= SlotIndex{15}; ++slot) {
            const C box = t.jouer.tables().EditSlot(slot);
            EXPECT_EQ(screen.Text(box), "") << LayoutOf(box).name;
            EXPECT_FALSE(screen.IsReadOnly(box)) << LayoutOf(box).name;
        }
        EXPECT_EQ(screen.Text(C::consigne1), "KLM est rectangle en L tel que :");
        EXPECT_EQ(t.jouer.exercise().triangleName, "KLM");
    }
}

// A fresh Pupil has a zeroed state and exercise, a seeded random source and no draws.
TEST_F(NewExerciseTest, startsWithEverythingZeroAndSeedsOnlyOnce) {
    EXPECT_EQ(jouer.state(), ReasoningState{});
    EXPECT_EQ(jouer.state().reasoningMode, Reasoning::None);
    EXPECT_EQ(jouer.state().hatNext, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(jouer.exercise(), Exercise{});
    EXPECT_EQ(random.seedings, 1);
    EXPECT_TRUE(random.bounds.empty());

    NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
    // Each exercise draws 26 three times and then 4; the two-angle kind adds two draws bounded by
    // 150, and the right-triangle kind adds one bounded by 80.
    EXPECT_EQ(random.seedings, 1);
    // Letters first, then the kind and its measures: nothing else is drawn.
    EXPECT_EQ(random.bounds, (std::vector<int>{26, 26, 26, 4, 150, 150, 26, 26, 26, 4, 80}));
}

// zone1Click is called on jouer directly, so these clicks skip the Pupil's check that the zone is
// shown.
TEST_F(NewExerciseTest, aClickAreaShowsItsHatOnTheFirstClickOnlyOnceAnExerciseExists) {
    // Before any exercise the flags are still 0: the first click hides.
    jouer.zone1Click(C::zone1);
    EXPECT_FALSE(screen.IsShown(C::chap7));
    jouer.zone1Click(C::zone1);
    EXPECT_TRUE(screen.IsShown(C::chap7));

    NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    EXPECT_FALSE(screen.IsShown(C::chap7));
    for (C zone : {C::zone1, C::zone2, C::zone3}) jouer.zone1Click(zone);
    EXPECT_TRUE(screen.IsShown(C::chap7));
    EXPECT_TRUE(screen.IsShown(C::chap8));
    EXPECT_TRUE(screen.IsShown(C::chap9));
    EXPECT_TRUE(screen.messages.empty());
}

// The first exercise's own controls must go when a second one replaces it.
TEST_F(NewExerciseTest, aSecondExerciseLeavesNothingOfTheFirstOnScreen) {
    NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    EXPECT_TRUE(screen.IsShown(C::chap1));
    EXPECT_TRUE(screen.IsShown(C::consigne2));

    NewExercise("UVW", Kind::IsoscelesApexGiven, 30);
    EXPECT_FALSE(screen.IsShown(C::chap1));
    EXPECT_FALSE(screen.IsShown(C::consigne2));  // its old text stays, unseen
    EXPECT_EQ(screen.Text(C::consigne1), "UVW est isocèle en U tel que ");
    EXPECT_EQ(screen.Text(C::consigne3), "VUW = 120 °");
    EXPECT_EQ(screen.Text(C::consigne4), "Calculez VWU.");
    EXPECT_TRUE(screen.IsShown(C::chap2));
    EXPECT_TRUE(screen.IsShown(C::chap3));
    EXPECT_TRUE(screen.messages.empty());
}

}  // namespace
}  // namespace tribulo
