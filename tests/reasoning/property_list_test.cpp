// The property list and the hats of the substitution row, on the in-memory window.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "checking/messages.h"
#include "reasoning/pupil.h"
#include "screen/layout.h"

namespace tribulo {
namespace {

using C = Control;
using testing::Difference;
using testing::One;
using testing::Pupil;
using Said = Pupil::Said;

// These are std::string copies, so they can be joined with " donc" and passed wherever a string
// item is expected.
const std::string kSum(kAngleSumSentence);
const std::string kRight(kRightTriangleSentence);
const std::string kIsosceles(kIsoscelesSentence);
const std::string kPrompt(message::kListPrompt);
const std::string kWrongProperty(ErrorText(ErrorCode::WrongProperty));


// Each control gets its own expectation, named in the failure message, so one call reports every
// control that is wrong.
void ExpectShown(const Pupil& p, std::initializer_list<Control> controls, bool shown) {
    for (Control c : controls) EXPECT_EQ(p.screen.IsShown(c), shown) << NameOf(c);
}

// The equality row as the angle-sum property opens it.
TEST(PropertyList, angleSumOpensTheWholeEqualityRowAfterItsPrompt) {
    Pupil p;
    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    EXPECT_EQ(p.Pick(kSum), One(message::kContinueEquality));

    // The message records which controls were shown when it was posted. The echo must already be
    // on screen, while the row and its hat must not be, so the order is echo, then message, then
    // row.
    const auto& prompt = p.screen.messages.back();
    for (Control c : {C::Edit1, C::Edit2, C::Edit3, C::Edit4, C::valid2, C::chap4}) {
        EXPECT_FALSE(prompt.shown[IndexOf(c)]) << NameOf(c) << " came before the prompt";
    }
    EXPECT_TRUE(prompt.shown[IndexOf(C::ppte1)]) << "the echo comes first";

    EXPECT_EQ(p.screen.Text(C::ppte1), kSum + " donc");
    ExpectShown(p, {C::ppte1, C::Edit1, C::Label1, C::Edit2, C::Label2, C::Edit3, C::Label3, C::Edit4,
                    C::valid2, C::chap4, C::chap5, C::chap6},
                true);
    EXPECT_EQ(p.screen.focus, C::Edit1);
    EXPECT_FALSE(p.screen.listEnabled);
    EXPECT_EQ(p.jouer.state().reasoningMode, Reasoning::AngleSum);
}

// With a right-angled triangle the row has no first term: Edit1, Label1 and chap4 stay hidden, and
// the focus goes to Edit2.
TEST(PropertyList, rightTriangleOpensTheRowWithoutItsFirstTermInKind2) {
    Pupil p;
    p.NewExercise("KLM", Kind::RightOneAcuteGiven, 35);
    EXPECT_EQ(p.Pick(kRight), One(message::kContinueEquality));
    EXPECT_EQ(p.screen.Text(C::ppte1), kRight + " donc");
    ExpectShown(p, {C::Edit2, C::Label2, C::Edit3, C::Label3, C::Edit4, C::valid2, C::chap5, C::chap6},
                true);
    ExpectShown(p, {C::Edit1, C::Label1, C::chap4}, false);
    EXPECT_EQ(p.screen.focus, C::Edit2);  // the first box of the two-term row
    EXPECT_FALSE(p.screen.listEnabled);
    EXPECT_EQ(p.jouer.state().reasoningMode, Reasoning::RightTriangle);
}

// Picked first, the isosceles property opens the side row with no message. Edit16 and its label
// show only when the base angle is the given one. The mode stays None, and only isoscelesUsed
// records the pick.
TEST(PropertyList, isoscelesFirstOpensTheSideRowQuietly) {
    for (Kind kind : {Kind::IsoscelesBaseGiven, Kind::IsoscelesApexGiven}) {
        SCOPED_TRACE(NameOf(kind));
        Pupil p;
        p.NewExercise("DEF", kind, 40);
        const auto focus = p.screen.focus;
        EXPECT_EQ(p.Pick(kIsosceles), Said{});
        EXPECT_EQ(p.screen.Text(C::ppte0), kIsosceles + " donc");
        ExpectShown(p, {C::ppte0, C::Edit14, C::Label11, C::Edit15, C::chap12, C::chap13, C::valid0},
                    true);
        ExpectShown(p, {C::Label12, C::Edit16}, kind == Kind::IsoscelesBaseGiven);
        ExpectShown(p, {C::ppte1, C::Edit1, C::Edit4}, false);
        EXPECT_FALSE(p.screen.listEnabled);
        // The list that held the focus is disabled: the pupil goes on in the side row.
        EXPECT_NE(p.screen.focus, focus);
        EXPECT_EQ(p.screen.focus, C::Edit14);
        EXPECT_TRUE(p.jouer.state().isoscelesUsed);
        EXPECT_EQ(p.jouer.state().reasoningMode, Reasoning::None);
    }
}

// Each refused choice shows its one message and leaves everything else as it was.
struct RefusedChoice {
    const char* name;
    Kind kind;
    std::string item;
    std::string_view message;
};

// gtest prints a parameter through PrintTo, so a failure names the case instead of dumping its
// bytes.
void PrintTo(const RefusedChoice& c, std::ostream* os) { *os << c.name; }

class RefusedChoices : public ::testing::TestWithParam<RefusedChoice> {};

// Snapshots are taken before and after the pick. The list field is set back to the prompt, because
// the refused text stays in it, so any other change counts as a difference. The field and the
// enabled list are then checked directly.
TEST_P(RefusedChoices, showOneMessageAndChangeNothingElse) {
    const RefusedChoice& c = GetParam();
    Pupil p;
    p.NewExercise("ABC", c.kind, 35, 40);
    const Pupil::Snapshot before = p.Look();
    EXPECT_EQ(p.Pick(c.item), One(c.message));
    Pupil::Snapshot after = p.Look();
    after.controls[IndexOf(C::pptes)].text = kPrompt;  // the field keeps the refused text
    EXPECT_EQ(Difference(before, after), "");
    EXPECT_EQ(p.screen.Text(C::pptes), c.item);
    EXPECT_TRUE(p.screen.listEnabled);
}

// The name generator gives each instance its case name as its test suffix, such as
// rightTriangleInKind3.
INSTANTIATE_TEST_SUITE_P(
    PropertyList, RefusedChoices,
    ::testing::Values(
        RefusedChoice{"rightTriangleInKind1", Kind::TwoAnglesGiven, kRight, ErrorText(ErrorCode::WrongProperty)},
        RefusedChoice{"rightTriangleInKind3", Kind::IsoscelesBaseGiven, kRight, ErrorText(ErrorCode::WrongProperty)},
        RefusedChoice{"rightTriangleInKind4", Kind::IsoscelesApexGiven, kRight, ErrorText(ErrorCode::WrongProperty)},
        RefusedChoice{"isoscelesInKind1", Kind::TwoAnglesGiven, kIsosceles, message::kNotIsosceles},
        RefusedChoice{"isoscelesInKind2", Kind::RightOneAcuteGiven, kIsosceles, message::kNotIsosceles}),
    [](const auto& info) { return std::string(info.param.name); });

// A refusal leaves the list enabled, so the next pick is judged at once and accepted.
TEST(PropertyList, aRefusedChoiceCanBeFollowedByAnotherAtOnce) {
    Pupil p;
    p.NewExercise("ABC", Kind::IsoscelesBaseGiven, 35);
    EXPECT_EQ(p.Pick(kRight), One(kWrongProperty));
    EXPECT_EQ(p.Pick(kSum), One(message::kContinueEquality));
    EXPECT_EQ(p.screen.Text(C::ppte1), kSum + " donc");
}

// After the side row is accepted, a second isosceles pick is refused. The snapshots must match
// without setting the list field back.
TEST(PropertyList, isoscelesAgainAfterTheSideRowIsRefused) {
    Pupil p;
    p.NewExercise("ABC", Kind::IsoscelesBaseGiven, 35);
    p.Pick(kIsosceles);
    p.Type(C::Edit14, "BAC");
    p.Type(C::Edit15, "ABC");
    p.Type(C::Edit16, "35");
    EXPECT_EQ(p.Press(C::valid0), One(message::kSideRowDone));
    const Pupil::Snapshot before = p.Look();
    EXPECT_EQ(p.Pick(kIsosceles), One(message::kPropertyAlreadyUsed));
    EXPECT_EQ(Difference(before, p.Look()), "");
}

// --- The list's text field: only a whole sentence is a choice. ---

TEST(ListField, textThatIsNoSentenceIsNoChoice) {
    // A replace value of false appends to what the field already shows, here the prompt; a value
    // of true types over it from empty.
    struct Typing {
        const char* what;
        std::string text;
        bool replace;
    };
    // Each text is typed one character at a time, and no prefix along the way may match a whole
    // sentence exactly: case, the degree sign and a leading space all count.
    const std::vector<Typing> typings = {
        {"a character after the prompt", "x", false},
        {"a single character", "D", true},
        {"half a sentence", "Dans un triangle, la somme", true},
        {"the prompt itself", kPrompt, true},
        {"a sentence in lower case", "dans un triangle, la somme des angles est 180°", true},
        {"a sentence without its degree sign", "Dans un triangle, la somme des angles est 180", true},
        {"a sentence with a leading space", " " + kSum, true},
    };
    for (Kind kind : kKinds) {
        for (const Typing& t : typings) {
            SCOPED_TRACE(std::string(t.what) + ", " + NameOf(kind));
            Pupil p;
            p.NewExercise("RST", kind, 40, 50);
            const Pupil::Snapshot before = p.Look();
            EXPECT_EQ(p.TypeInList(t.text, t.replace), Said{});
            Pupil::Snapshot after = p.Look();
            after.controls[IndexOf(C::pptes)].text = kPrompt;
            EXPECT_EQ(Difference(before, after), "");
            // Appending "x" leaves the prompt followed by "x"; replacing leaves exactly the typed
            // text.
            EXPECT_EQ(p.screen.Text(C::pptes), t.replace ? t.text : kPrompt + t.text);
        }
    }
}

// Two identical exercises, one typed into character by character and one picked, must end on the
// same screen, state and message visibility.
TEST(ListField, aSentenceTypedInFullCountsLikeAPick) {
    Pupil typed, picked;
    typed.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    picked.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    EXPECT_EQ(typed.TypeInList(kSum), One(message::kContinueEquality));
    picked.Pick(kSum);
    EXPECT_EQ(Difference(picked.Look(), typed.Look()), "");
    EXPECT_EQ(typed.screen.messages.back().shown, picked.screen.messages.back().shown);
}

TEST(ListField, aRefusedSentenceTypedInFullIsRefusedOnceAndTypingOnIsNoChoice) {
    Pupil p;
    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    // The refusal comes once, at the last character. Then the trailing space makes the field no
    // sentence, so no second refusal follows.
    EXPECT_EQ(p.TypeInList(kIsosceles), One(message::kNotIsosceles));
    EXPECT_EQ(p.TypeInList(" ", false), Said{});
    EXPECT_EQ(p.TypeInList(kRight), One(kWrongProperty));
    EXPECT_TRUE(p.screen.listEnabled);
    EXPECT_EQ(p.jouer.state().reasoningMode, Reasoning::None);
}

// --- Choices while a step waits for the isosceles property. ---

Said Equality(Pupil& p, const char* e1, const char* e2, const char* e3, const char* total) {
    p.Type(C::Edit1, e1);
    p.Type(C::Edit2, e2);
    p.Type(C::Edit3, e3);
    p.Type(C::Edit4, total);
    return p.Press(C::valid2);
}

// Kind 3 (D, E, F; base angle 40): the substitution 40 + 40 + EFD waits.
void Kind3WaitsAtSubstitution(Pupil& p) {
    p.NewExercise("DEF", Kind::IsoscelesBaseGiven, 40);
    testing::WaitAtSubstitution(p);
}

// Kind 4 (A, B, C; apex 110): names in the substitution, then (180-110)/2 waits.
void Kind4WaitsAtCalculation(Pupil& p) {
    p.NewExercise("ABC", Kind::IsoscelesApexGiven, 35);
    testing::WaitAtCalculation(p);
}

// Every pairing of waiting step and other sentence runs on a fresh Pupil. Only the list field is
// set back, because the pick writes the item into it.
TEST(PendingChoice, anotherPropertyIsRefusedAndTheStepGoesOnWaiting) {
    for (auto wait : {&Kind3WaitsAtSubstitution, &Kind4WaitsAtCalculation}) {
        for (const std::string& item : {kSum, kRight}) {
            Pupil p;
            wait(p);
            SCOPED_TRACE(item);
            const Pupil::Snapshot before = p.Look();
            EXPECT_EQ(p.Pick(item), One(kWrongProperty));
            Pupil::Snapshot after = p.Look();
            after.controls[IndexOf(C::pptes)].text = before.controls[IndexOf(C::pptes)].text;
            EXPECT_EQ(Difference(before, after), "");
            EXPECT_TRUE(p.screen.listEnabled);
        }
    }
}

// Neither the appended "x" nor the half sentence is an answer, so the waiting step stays exactly
// as it was.
TEST(PendingChoice, typingThatIsNoSentenceIsNoAnswerToTheRequest) {
    for (auto wait : {&Kind3WaitsAtSubstitution, &Kind4WaitsAtCalculation}) {
        Pupil p;
        wait(p);
        const Pupil::Snapshot before = p.Look();
        EXPECT_EQ(p.TypeInList("x", false), Said{});
        EXPECT_EQ(p.TypeInList("Dans un triangle isocèle"), Said{});
        Pupil::Snapshot after = p.Look();
        after.controls[IndexOf(C::pptes)].text = before.controls[IndexOf(C::pptes)].text;
        EXPECT_EQ(Difference(before, after), "");
    }
}

// The waiting step's button reads the list's current text. In the first case that is the typed
// half sentence; in the second it is still the angle-sum sentence from the substitution helper's
// pick. Both are refused, and the step goes on waiting.
TEST(PendingChoice, theButtonJudgesWhateverTheListShows) {
    Pupil a;
    Kind3WaitsAtSubstitution(a);
    a.TypeInList("Dans un triangle isocèle");
    EXPECT_EQ(a.Press(C::valid3), One(kWrongProperty));
    EXPECT_TRUE(a.jouer.state().equalityReasonPending);

    Pupil b;
    Kind4WaitsAtCalculation(b);
    EXPECT_EQ(b.Press(C::valid4), One(kWrongProperty)) << "the list still shows the angle-sum sentence";
    EXPECT_TRUE(b.jouer.state().halvingReasonPending);
}

// The prompt is posted before Edit9 appears. isoscelesUsed stays false: this pick answers the
// waiting step, and the side row is never opened.
TEST(PendingChoice, isoscelesAtTheSubstitutionOpensTheCalculationWithLabel8) {
    Pupil p;
    Kind3WaitsAtSubstitution(p);
    EXPECT_EQ(p.Pick(kIsosceles), One(message::kContinueCalculation));
    const auto& prompt = p.screen.messages.back();
    EXPECT_FALSE(prompt.shown[IndexOf(C::Edit9)]);
    ExpectShown(p, {C::Label8, C::Edit9, C::Label7, C::chap10, C::Edit10, C::valid4}, true);
    ExpectShown(p, {C::valid3, C::Label9}, false);
    EXPECT_EQ(p.screen.focus, C::Edit9);
    EXPECT_FALSE(p.screen.listEnabled);
    EXPECT_FALSE(p.jouer.state().equalityReasonPending);
    EXPECT_FALSE(p.jouer.state().isoscelesUsed);
}

TEST(PendingChoice, isoscelesTypedInFullAtTheCalculationOpensTheConclusionWithLabel9) {
    Pupil p;
    Kind4WaitsAtCalculation(p);
    EXPECT_EQ(p.TypeInList(kIsosceles), One(message::kContinueConclusion));
    ExpectShown(p, {C::Label9, C::Edit11, C::Label10, C::chap11, C::Edit12, C::valid5}, true);
    ExpectShown(p, {C::valid4, C::Label8}, false);
    EXPECT_EQ(p.screen.focus, C::Edit11);
    EXPECT_FALSE(p.screen.listEnabled);
    EXPECT_FALSE(p.jouer.state().halvingReasonPending);
}

// --- valid0 hands the list back after every press. ---

TEST(PropertyList, aSecondAngleSumChoiceRepeatsTheOpeningOfTheEqualityRow) {
    Pupil p;
    p.NewExercise("ABC", Kind::IsoscelesBaseGiven, 35);
    p.Pick(kIsosceles);
    p.Type(C::Edit14, "BAC");
    p.Type(C::Edit15, "BCA");
    p.Type(C::Edit16, "35");
    EXPECT_EQ(p.Press(C::valid0), One(ErrorText(ErrorCode::WrongBaseAngles)));
    EXPECT_TRUE(p.screen.listEnabled);
    EXPECT_EQ(p.Pick(kSum), One(message::kContinueEquality));
    p.Type(C::Edit1, "BAC");
    p.Type(C::Edit4, "180");

    EXPECT_EQ(p.Press(C::valid0), One(ErrorText(ErrorCode::WrongBaseAngles)));
    EXPECT_TRUE(p.screen.listEnabled);
    // The focus is moved by hand, so that re-picking the sum can be seen bringing it back to
    // Edit1.
    p.screen.focus = C::Edit4;  // the pupil has moved on to the total
    EXPECT_EQ(p.Pick(kSum), One(message::kContinueEquality));
    EXPECT_EQ(p.screen.focus, C::Edit1);
    EXPECT_EQ(p.screen.Text(C::ppte1), kSum + " donc");
    EXPECT_EQ(p.screen.Text(C::Edit1), "BAC") << "the row keeps what it holds";
    EXPECT_EQ(p.screen.Text(C::Edit4), "180");
    EXPECT_FALSE(p.screen.listEnabled);

    p.Press(C::valid0);
    const Pupil::Snapshot before = p.Look();
    EXPECT_EQ(p.Pick(kRight), One(kWrongProperty));
    Pupil::Snapshot after = p.Look();
    // The list field held the sum sentence before the refused pick, so that is the text it is set
    // back to.
    after.controls[IndexOf(C::pptes)].text = kSum;
    EXPECT_EQ(Difference(before, after), "");
}

// --- The click areas and their hats. ---

TEST(ClickAreas, eachClickTogglesItsOwnHatStartingWithShown) {
    const Control zones[] = {C::zone1, C::zone2, C::zone3};
    const Control hats[] = {C::chap7, C::chap8, C::chap9};
    for (int a = 0; a < 3; ++a) {
        Pupil p;
        p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
        for (bool expected : {true, false, true}) {
            EXPECT_EQ(p.Click(zones[a]), Said{});
            for (int h = 0; h < 3; ++h) {
                EXPECT_EQ(p.screen.IsShown(hats[h]), h == a && expected)
                    << NameOf(zones[a]) << " then " << NameOf(hats[h]);
            }
        }
    }
}

// With no exercise yet, the flag starts at 0, so the first click leaves chap8 hidden and only the
// second shows it.
TEST(ClickAreas, beforeTheFirstExerciseTheFirstClickLeavesTheHatHidden) {
    Pupil p;
    p.Click(C::zone2);
    EXPECT_FALSE(p.screen.IsShown(C::chap8));
    p.Click(C::zone2);
    EXPECT_TRUE(p.screen.IsShown(C::chap8));
}

// After the first exercise's clicks, the second exercise hides every hat and resets the flags, so
// one click per zone shows all three hats again.
TEST(ClickAreas, newExerciseHidesTheHatsAndStartsAgainWithShown) {
    Pupil p;
    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    p.Click(C::zone1);
    p.Click(C::zone3);
    p.Click(C::zone3);
    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 70);
    ExpectShown(p, {C::chap7, C::chap8, C::chap9}, false);
    for (Control z : {C::zone1, C::zone2, C::zone3}) p.Click(z);
    ExpectShown(p, {C::chap7, C::chap8, C::chap9}, true);
}

// zone2 is clicked before the row exists. The later substitution is accepted with nothing more
// drawn, so the early hat is the one that is read.
TEST(ClickAreas, hatsDrawnBeforeTheSubstitutionRowIsShownCountLater) {
    Pupil p;
    p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 60);
    p.Click(C::zone2);  // the substitution row is not even on screen yet
    p.Pick(kSum);
    Equality(p, "TRS", "RST", "STR", "180°");
    p.Type(C::Edit5, "60");
    p.Type(C::Edit6, "STR");
    p.Type(C::Edit7, "50");
    p.Type(C::Edit8, "180");
    EXPECT_EQ(p.Press(C::valid3), One(message::kContinueCalculation));
}

// While the row waits, its cells are locked, and clicking any zone changes neither a hat nor the
// state.
TEST(ClickAreas, lockedCellsFreezeTheirHatsAndFlags) {
    Pupil p;
    Kind3WaitsAtSubstitution(p);  // Edit5 to Edit8 are locked while the row waits
    const Pupil::Snapshot before = p.Look();
    for (Control z : {C::zone1, C::zone2, C::zone3}) EXPECT_EQ(p.Click(z), Said{});
    EXPECT_EQ(Difference(before, p.Look()), "");
}

// In the right-triangle row Edit5 is hidden, yet zone1 still draws chap7. Once the row is
// accepted, the hat no longer toggles.
TEST(ClickAreas, withTheRightTriangleZone1StillDrawsAHatThatIsNotRead) {
    Pupil p;
    p.NewExercise("RST", Kind::RightOneAcuteGiven, 30);
    p.Pick(kRight);
    p.Type(C::Edit2, "STR");
    p.Type(C::Edit3, "SRT");
    p.Type(C::Edit4, "90");
    p.Press(C::valid2);
    EXPECT_FALSE(p.screen.IsShown(C::Edit5));
    p.Click(C::zone1);
    EXPECT_TRUE(p.screen.IsShown(C::chap7));
    p.Type(C::Edit6, "30°");
    p.Type(C::Edit7, "STR");
    p.Type(C::Edit8, "90°");
    p.Click(C::zone3);
    EXPECT_EQ(p.Press(C::valid3), One(message::kContinueCalculation));
    // The accepted row locks Edit5 too, hidden as it is, so zone1 is frozen.
    p.Click(C::zone1);
    EXPECT_TRUE(p.screen.IsShown(C::chap7));
}

}  // namespace
}  // namespace tribulo
