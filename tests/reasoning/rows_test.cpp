// Every "valider" of the reasoning, on the in-memory window: what each row
// refuses, with which message, and what an accepted row locks and opens.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "checking/messages.h"
#include "reasoning/pupil.h"
#include "screen/layout.h"

namespace tribulo {
namespace {

using C = Control;
using testing::Difference;
using testing::Pupil;
using testing::Refused;
using Said = Pupil::Said;

// The three property sentences as strings, since Pick takes the exact item text. kSum leads to the
// angle-sum equality and kRight to the right-triangle one. kIsosceles opens the side row or
// answers a row that waits for the isosceles property.
const std::string kSum(kAngleSumSentence);
const std::string kRight(kRightTriangleSentence);
const std::string kIsosceles(kIsoscelesSentence);

// --- Ways to reach a row with every earlier row right. ---

void FillEquality(Pupil& p) {
    // The equality row must already be open, which ToEquality or ToRightEquality does by picking a
    // sentence.
    const Exercise& e = p.jouer.exercise();
    // Angle-sum mode names all three angles against 180. Right-triangle mode leaves Edit1 empty,
    // writes angleName1 and angleName3 against 90 and leaves angleName2 out. Naming RST, the right
    // angle at S in the kind 2 cases, is refused there (rightTriangleNamingTheRightAngle).
    if (p.jouer.state().reasoningMode == Reasoning::AngleSum) {
        p.Type(C::Edit1, e.angleName1);
        p.Type(C::Edit2, e.angleName2);
        p.Type(C::Edit3, e.angleName3);
        p.Type(C::Edit4, "180");
    } else {
        p.Type(C::Edit2, e.angleName1);
        p.Type(C::Edit3, e.angleName3);
        p.Type(C::Edit4, "90");
    }
    // The messages Press returns are dropped. These helpers only move the window on, and each test
    // checks what it needs afterwards.
    p.Press(C::valid2);
}

// Kinds 1 to 3 write both known measures; kind 4 writes both base angles as
// names, which asks for no justification.
void FillSubstitution(Pupil& p) {
    // Each branch writes the known values and the asked name, and draws a hat over every cell
    // holding a name, since a hat over a number or a missing hat over a name is refused
    // (hatsOverTheFirstTwoCells, noHatOverTheName). zone1 to zone3 are the hats of Edit5 to Edit7.
    const Exercise& e = p.jouer.exercise();
    // The mode is tested before the kind, so any kind played with right-triangle reasoning takes
    // this branch. Edit5 is not opened in that mode: the known acute angle goes in Edit6, the
    // asked name in Edit7, and the total is 90.
    if (p.jouer.state().reasoningMode == Reasoning::RightTriangle) {
        p.Type(C::Edit6, e.measureText1);
        p.Type(C::Edit7, e.angleName3);
        p.Type(C::Edit8, "90");
        p.Click(C::zone3);
    } else if (e.kind == Kind::IsoscelesApexGiven) {
        p.Type(C::Edit5, e.measureText1);
        p.Type(C::Edit6, e.angleName2);
        p.Type(C::Edit7, e.angleName3);
        p.Type(C::Edit8, "180");
        p.Click(C::zone2);
        p.Click(C::zone3);
    } else {
        p.Type(C::Edit5, e.measureText1);
        p.Type(C::Edit6, e.measureText2);
        p.Type(C::Edit7, e.angleName3);
        p.Type(C::Edit8, "180");
        p.Click(C::zone3);
    }
    p.Press(C::valid3);
    // A waiting row keeps valid3 shown and hands the list back (see the Waits test). Picking the
    // isosceles sentence gives the property and lets the row finish. When nothing waits, the list
    // is left alone.
    if (p.jouer.state().equalityReasonPending) p.Pick(kIsosceles);
}

// Writes the asked angle's name and the one expression form each case accepts, then presses
// valid4. With the ABC numbers, kind 1 gives 180-(47+68), right-triangle mode gives 90-35, kind 3
// gives 180-2x35 and kind 4 with apex 110 gives (180-110)/2.
void FillCalculation(Pupil& p) {
    const Exercise& e = p.jouer.exercise();
    const std::string& a = e.measureText1;
    p.Type(C::Edit9, e.angleName3);
    // As in FillSubstitution the mode decides first, so kind 2 played with the angle sum falls to
    // the last form, with both measureText values inside the brackets.
    if (p.jouer.state().reasoningMode == Reasoning::RightTriangle) {
        p.Type(C::Edit10, "90-" + a);
    } else if (e.kind == Kind::IsoscelesBaseGiven) {
        p.Type(C::Edit10, "180-2x" + a);
    } else if (e.kind == Kind::IsoscelesApexGiven) {
        p.Type(C::Edit10, "(180-" + a + ")/2");
    } else {
        p.Type(C::Edit10, "180-(" + a + "+" + e.measureText2 + ")");
    }
    p.Press(C::valid4);
    // In kind 3 the substitution has already given the property, so nothing is picked. In kind 4
    // reached through FillSubstitution the base angles were written as names, so the halving waits
    // with halvingReasonPending set and the pick answers it.
    if (p.jouer.state().halvingReasonPending) p.Pick(kIsosceles);
}

// Opens the side row with the isosceles sentence and names the two base angles. In kind 3 these
// are angleName1 and angleName2 with their common measure, BAC, ABC and 35 in the ABC cases. In
// kind 4 they are angleName3 and angleName2 with no measure, as sideRowKind4 accepts BCA and ABC
// without Edit16.
void FillSideRow(Pupil& p) {
    const Exercise& e = p.jouer.exercise();
    p.Pick(kIsosceles);
    p.Type(C::Edit14, e.kind == Kind::IsoscelesBaseGiven ? e.angleName1 : e.angleName3);
    p.Type(C::Edit15, e.angleName2);
    if (e.kind == Kind::IsoscelesBaseGiven) p.Type(C::Edit16, e.measureText1);
    p.Press(C::valid0);
}

// The To helpers chain picks and fills so a test starts at a given row with every earlier row
// accepted. Each needs NewExercise first. ToSideRow, ToEquality and ToRightEquality stop at a row
// that has just opened, before anything is typed in it.
void ToSideRow(Pupil& p) { p.Pick(kIsosceles); }
void ToEquality(Pupil& p) { p.Pick(kSum); }
void ToRightEquality(Pupil& p) { p.Pick(kRight); }
// Angle-sum chain: pick the sum sentence and accept the equality, which leaves the substitution
// row open and empty.
void ToSubstitution(Pupil& p) {
    ToEquality(p);
    FillEquality(p);
}
// The same through the right-triangle sentence, so the substitution row opens at Edit6, with no
// Edit5.
void ToRightSubstitution(Pupil& p) {
    ToRightEquality(p);
    FillEquality(p);
}
// Accepting the side row first gives the isosceles property before the substitution. A kind 3
// substitution with two equal values then goes straight on (kind3EqualValuesAfterTheSideRow),
// where through ToSubstitution alone it waits (kind3TwoEqualValues).
void ToSubstitutionAfterSideRow(Pupil& p) {
    FillSideRow(p);
    ToSubstitution(p);
}
// Stops with the calculation row open. Any wait of the substitution has already been answered
// inside FillSubstitution.
void ToCalculation(Pupil& p) {
    ToSubstitution(p);
    FillSubstitution(p);
}
void ToRightCalculation(Pupil& p) {
    ToRightSubstitution(p);
    FillSubstitution(p);
}
// Stops with the conclusion row open and empty.
void ToConclusion(Pupil& p) {
    ToCalculation(p);
    FillCalculation(p);
}

// Kind 3: the two equal values wait for their property; kind 4: the halving.
using testing::WaitAtCalculation;
using testing::WaitAtSubstitution;

using Entries = std::vector<std::pair<Control, std::string>>;

// One scripted scenario for the Refusals and Accepted tests: the exercise to draw, the helper that
// reaches the row, the cells to type and hats to click on it, the button to press and the single
// message that press must bring.
struct RowCase {
    const char* name;
    const char* letters;
    Kind kind;
    // drawn2 is left at 0 in every case but kind 1, which takes two values: 50 and 60 for RST, 47
    // and 68 for ABC.
    int drawn, drawn2;
    // A plain function pointer, so the reach lambdas written inside the cases must capture
    // nothing.
    void (*reach)(Pupil&);
    // Typed in order after reach. Type replaces the whole box, so an entry overrides whatever the
    // reach left in that cell.
    Entries entries;
    // A click toggles its zone's hat, so a zone listed twice ends with no hat
    // (hatDrawnTwiceIsErased expects WrongHats).
    std::vector<Control> zones;
    Control button;
    // Compared as a one-item Said, so a second message from the press fails the test as surely as
    // a wrong one.
    std::string_view message;
};

// GoogleTest calls this overload to print a parameter, so a failure shows the case name rather
// than the struct's bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// Reach runs first so the row is open before its cells are typed, and the hats are clicked after
// the text. Pupil fails the test at once if an entry goes to a hidden or locked box.
void PlayUpTo(Pupil& p, const RowCase& c) {
    p.NewExercise(c.letters, c.kind, c.drawn, c.drawn2);
    c.reach(p);
    for (const auto& [box, text] : c.entries) p.Type(box, text);
    for (Control zone : c.zones) p.Click(zone);
}

// --- Refusals: one message, and nothing else changes. ---

class Refusals : public ::testing::TestWithParam<RowCase> {};

TEST_P(Refusals, showTheirOneMessageAndChangeNothingElse) {
    const RowCase& c = GetParam();
    Pupil p;
    PlayUpTo(p, c);
    // Taken after every entry and click, just before the press, so it holds what the refusal must
    // leave intact, the pending flags of the reasoning state included.
    Pupil::Snapshot expected = p.Look();
    // The side row hands the list back after every press, refused or not.
    if (c.button == C::valid0) expected.listEnabled = true;
    // Press returns only the messages it brought, so this checks both which message came and that
    // there was exactly one.
    EXPECT_EQ(p.Press(c.button), Said{std::string(c.message)});
    // An empty Difference means every control state, the focus, the list's enabled flag and the
    // ReasoningState match the snapshot.
    EXPECT_EQ(Difference(expected, p.Look()), "");
}

// Triangle RST for the equality and substitution rows, ABC for the others.
// Kind 1 RST: SRT 50, RST 60, STR asked. Kind 2 RST: SRT 30, right angle at S.
// Kind 3 DEF: base angles EDF = DEF = 40. Kind 4 RST: apex SRT 100, STR asked.
INSTANTIATE_TEST_SUITE_P(
    EqualityRow, Refusals,
    ::testing::Values(
        RowCase{"emptyFirstTerm", "RST", Kind::TwoAnglesGiven, 50, 60, ToEquality,
                {{C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180"}}, {}, C::valid2,
                ErrorText(ErrorCode::EmptyCell)},
        RowCase{"emptyTotalBeforeWrongNames", "RST", Kind::TwoAnglesGiven, 50, 60, ToEquality,
                {{C::Edit1, "XYZ"}, {C::Edit2, "XYZ"}, {C::Edit3, "XYZ"}}, {}, C::valid2,
                ErrorText(ErrorCode::EmptyCell)},
        RowCase{"totalWithATrailingSpace", "RST", Kind::TwoAnglesGiven, 50, 60, ToEquality,
                {{C::Edit1, "SRT"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180 "}}, {},
                C::valid2, ErrorText(ErrorCode::WrongTotal)},
        RowCase{"totalWithASpaceBeforeTheDegreeSign", "RST", Kind::TwoAnglesGiven, 50, 60, ToEquality,
                {{C::Edit1, "SRT"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180 °"}}, {},
                C::valid2, ErrorText(ErrorCode::WrongTotal)},
        RowCase{"total90WithTheAngleSum", "RST", Kind::RightOneAcuteGiven, 30, 0, ToEquality,
                {{C::Edit1, "SRT"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "90"}}, {},
                C::valid2, ErrorText(ErrorCode::WrongTotal)},
        RowCase{"wrongTotalBeforeWrongNames", "RST", Kind::TwoAnglesGiven, 50, 60, ToEquality,
                {{C::Edit1, "XYZ"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "18"}}, {},
                C::valid2, ErrorText(ErrorCode::WrongTotal)},
        RowCase{"nameInLowerCase", "RST", Kind::TwoAnglesGiven, 50, 60, ToEquality,
                {{C::Edit1, "srt"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180"}}, {},
                C::valid2, ErrorText(ErrorCode::WrongEqualityNames)},
        RowCase{"nameWithASpace", "RST", Kind::TwoAnglesGiven, 50, 60, ToEquality,
                {{C::Edit1, "SRT "}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180"}}, {},
                C::valid2, ErrorText(ErrorCode::WrongEqualityNames)},
        RowCase{"lettersInAnotherArrangement", "RST", Kind::TwoAnglesGiven, 50, 60, ToEquality,
                {{C::Edit1, "STR"}, {C::Edit2, "RST"}, {C::Edit3, "RTS"}, {C::Edit4, "180"}}, {},
                C::valid2, ErrorText(ErrorCode::WrongEqualityNames)},
        RowCase{"rightTriangleTotalWithASpaceBeforeTheDegreeSign", "RST", Kind::RightOneAcuteGiven, 30, 0,
                ToRightEquality, {{C::Edit2, "STR"}, {C::Edit3, "SRT"}, {C::Edit4, "90 °"}}, {}, C::valid2,
                ErrorText(ErrorCode::WrongTotal)},
        RowCase{"rightTriangleTotal180", "RST", Kind::RightOneAcuteGiven, 30, 0, ToRightEquality,
                {{C::Edit2, "STR"}, {C::Edit3, "SRT"}, {C::Edit4, "180"}}, {}, C::valid2,
                ErrorText(ErrorCode::WrongTotal)},
        RowCase{"rightTriangleNamingTheRightAngle", "RST", Kind::RightOneAcuteGiven, 30, 0, ToRightEquality,
                {{C::Edit2, "RST"}, {C::Edit3, "SRT"}, {C::Edit4, "90"}}, {}, C::valid2,
                ErrorText(ErrorCode::WrongEqualityNames)},
        RowCase{"rightTriangleEmptyTerm", "RST", Kind::RightOneAcuteGiven, 30, 0, ToRightEquality,
                {{C::Edit2, "STR"}, {C::Edit4, "90"}}, {}, C::valid2, ErrorText(ErrorCode::EmptyCell)}),
    [](const auto& info) { return std::string(info.param.name); });

// These cases fix the order of the substitution checks. An empty cell is named before wrong terms,
// and wrong terms before wrong hats. In kind 4, losing the asked angle is reported whatever the
// hats. The total must suit the mode, 180 or 90, and degree signs go on all numbers or none. A
// right kind 4 base-angle value, 40 with apex 100, is still refused as a known term. The last case
// presses a waiting row again with the angle sum still picked, which gives WrongProperty.
INSTANTIATE_TEST_SUITE_P(
    SubstitutionRow, Refusals,
    ::testing::Values(
        RowCase{"degreeSignOnOneMeasureOnly", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "60°"}, {C::Edit6, "STR"}, {C::Edit7, "50"}, {C::Edit8, "180°"}},
                {C::zone2}, C::valid3, ErrorText(ErrorCode::WrongSubstitution)},
        RowCase{"degreeTotalWithBareMeasures", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "60"}, {C::Edit6, "STR"}, {C::Edit7, "50"}, {C::Edit8, "180°"}},
                {C::zone2}, C::valid3, ErrorText(ErrorCode::WrongSubstitution)},
        RowCase{"hatsOverTheFirstTwoCells", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "60"}, {C::Edit6, "STR"}, {C::Edit7, "50"}, {C::Edit8, "180"}},
                {C::zone1, C::zone2}, C::valid3, ErrorText(ErrorCode::WrongHats)},
        RowCase{"noHatOverTheName", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "60"}, {C::Edit6, "STR"}, {C::Edit7, "50"}, {C::Edit8, "180"}}, {},
                C::valid3, ErrorText(ErrorCode::WrongHats)},
        RowCase{"hatDrawnTwiceIsErased", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "60"}, {C::Edit6, "STR"}, {C::Edit7, "50"}, {C::Edit8, "180"}},
                {C::zone2, C::zone2}, C::valid3, ErrorText(ErrorCode::WrongHats)},
        RowCase{"wrongTermsBeforeWrongHats", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "61"}, {C::Edit6, "STR"}, {C::Edit7, "50"}, {C::Edit8, "180"}},
                {C::zone1}, C::valid3, ErrorText(ErrorCode::WrongSubstitution)},
        RowCase{"knownMeasureLeftAsAName", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "SRT"}, {C::Edit6, "STR"}, {C::Edit7, "60"}, {C::Edit8, "180"}},
                {C::zone1, C::zone2}, C::valid3, ErrorText(ErrorCode::WrongSubstitution)},
        RowCase{"emptyFirstCell", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit6, "STR"}, {C::Edit7, "50"}, {C::Edit8, "180"}}, {C::zone2}, C::valid3,
                ErrorText(ErrorCode::EmptyCell)},
        RowCase{"emptyTotalBeforeWrongTerms", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "1"}, {C::Edit6, "2"}, {C::Edit7, "3"}}, {}, C::valid3,
                ErrorText(ErrorCode::EmptyCell)},
        RowCase{"total90WithTheAngleSum", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "60"}, {C::Edit6, "STR"}, {C::Edit7, "50"}, {C::Edit8, "90"}},
                {C::zone2}, C::valid3, ErrorText(ErrorCode::WrongTotal)},
        RowCase{"totalWithASpace", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "60"}, {C::Edit6, "STR"}, {C::Edit7, "50"}, {C::Edit8, "180 "}},
                {C::zone2}, C::valid3, ErrorText(ErrorCode::WrongTotal)},
        RowCase{"kind3EqualValuesWithoutTheirHat", "DEF", Kind::IsoscelesBaseGiven, 40, 0, ToSubstitution,
                {{C::Edit5, "40"}, {C::Edit6, "40"}, {C::Edit7, "EFD"}, {C::Edit8, "180"}}, {},
                C::valid3, ErrorText(ErrorCode::WrongHats)},
        RowCase{"kind4BaseAnglesWithAMissingHat", "RST", Kind::IsoscelesApexGiven, 40, 0, ToSubstitution,
                {{C::Edit5, "100"}, {C::Edit6, "RST"}, {C::Edit7, "STR"}, {C::Edit8, "180"}},
                {C::zone2}, C::valid3, ErrorText(ErrorCode::WrongHats)},
        RowCase{"kind4AskedAngleTwiceWithAMissingHat", "RST", Kind::IsoscelesApexGiven, 40, 0, ToSubstitution,
                {{C::Edit5, "100"}, {C::Edit6, "STR"}, {C::Edit7, "RTS"}, {C::Edit8, "180"}},
                {C::zone3}, C::valid3, ErrorText(ErrorCode::WrongHats)},
        RowCase{"kind4LosesTheAskedAngle", "RST", Kind::IsoscelesApexGiven, 40, 0, ToSubstitution,
                {{C::Edit5, "100"}, {C::Edit6, "TSR"}, {C::Edit7, "RST"}, {C::Edit8, "180"}},
                {C::zone2, C::zone3}, C::valid3, message::kAskedAngleLost},
        RowCase{"kind4LosesTheAskedAngleWhateverTheHats", "RST", Kind::IsoscelesApexGiven, 40, 0, ToSubstitution,
                {{C::Edit5, "100"}, {C::Edit6, "TSR"}, {C::Edit7, "RST"}, {C::Edit8, "180"}}, {},
                C::valid3, message::kAskedAngleLost},
        RowCase{"kind4UnknownBaseAngleValue", "RST", Kind::IsoscelesApexGiven, 40, 0, ToSubstitution,
                {{C::Edit5, "100"}, {C::Edit6, "40"}, {C::Edit7, "STR"}, {C::Edit8, "180"}},
                {C::zone3}, C::valid3, ErrorText(ErrorCode::WrongSubstitution)},
        RowCase{"rightTriangleDegreeOnTheTotalOnly", "RST", Kind::RightOneAcuteGiven, 30, 0, ToRightSubstitution,
                {{C::Edit6, "30"}, {C::Edit7, "STR"}, {C::Edit8, "90°"}}, {C::zone3}, C::valid3,
                ErrorText(ErrorCode::WrongSubstitution)},
        RowCase{"rightTriangleTotal180", "RST", Kind::RightOneAcuteGiven, 30, 0, ToRightSubstitution,
                {{C::Edit6, "30"}, {C::Edit7, "STR"}, {C::Edit8, "180"}}, {C::zone3}, C::valid3,
                ErrorText(ErrorCode::WrongTotal)},
        RowCase{"rightTriangleNoHat", "RST", Kind::RightOneAcuteGiven, 30, 0, ToRightSubstitution,
                {{C::Edit6, "30°"}, {C::Edit7, "STR"}, {C::Edit8, "90°"}}, {}, C::valid3,
                ErrorText(ErrorCode::WrongHats)},
        RowCase{"rightTriangleEmptyCell", "RST", Kind::RightOneAcuteGiven, 30, 0, ToRightSubstitution,
                {{C::Edit7, "STR"}, {C::Edit8, "90"}}, {C::zone3}, C::valid3,
                ErrorText(ErrorCode::EmptyCell)},
        RowCase{"waitingRowPressedWithTheAngleSumStillInTheList", "DEF", Kind::IsoscelesBaseGiven, 40, 0,
                WaitAtSubstitution, {}, {}, C::valid3, ErrorText(ErrorCode::WrongProperty)}),
    [](const auto& info) { return std::string(info.param.name); });

// Triangle ABC: kind 1 BAC 47, ABC 68, BCA 65 asked; kind 2 BAC 35, right
// angle at B; kind 3 base angle BAC 35; kind 4 apex BAC 110.
INSTANTIATE_TEST_SUITE_P(
    CalculationRow, Refusals,
    ::testing::Values(
        RowCase{"emptyName", "ABC", Kind::TwoAnglesGiven, 47, 68, ToCalculation, {{C::Edit10, "180-(47+68)"}}, {},
                C::valid4, ErrorText(ErrorCode::EmptyCell)},
        RowCase{"emptyExpression", "ABC", Kind::TwoAnglesGiven, 47, 68, ToCalculation, {{C::Edit9, "BCA"}}, {},
                C::valid4, ErrorText(ErrorCode::EmptyCell)},
        RowCase{"otherAngleEvenWithTheRightExpression", "ABC", Kind::TwoAnglesGiven, 47, 68, ToCalculation,
                {{C::Edit9, "BAC"}, {C::Edit10, "180-(47+68)"}}, {}, C::valid4,
                message::kNotThisAngle},
        RowCase{"askedAngleInLowerCase", "ABC", Kind::TwoAnglesGiven, 47, 68, ToCalculation,
                {{C::Edit9, "bca"}, {C::Edit10, "180-(47+68)"}}, {}, C::valid4,
                message::kNotThisAngle},
        RowCase{"sumComputed", "ABC", Kind::TwoAnglesGiven, 47, 68, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "180-115"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"valueComputed", "ABC", Kind::TwoAnglesGiven, 47, 68, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "115"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"spacesAroundTheSigns", "ABC", Kind::TwoAnglesGiven, 47, 68, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "180 - (47 + 68)"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"degreeSignsOnSomeNumbers", "ABC", Kind::TwoAnglesGiven, 47, 68, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "180-(47°+68°)"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"rightTriangleDegreeOnOneNumber", "ABC", Kind::RightOneAcuteGiven, 35, 0, ToRightCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "90-35°"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"rightTriangleDegreeOnTheOtherNumber", "ABC", Kind::RightOneAcuteGiven, 35, 0, ToRightCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "90°-35"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"rightTriangleWithSpaces", "ABC", Kind::RightOneAcuteGiven, 35, 0, ToRightCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "90 - 35"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"rightTriangleWithTheAngleSumForm", "ABC", Kind::RightOneAcuteGiven, 35, 0, ToRightCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "180-(35+90)"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"angleSumWithTheRightTriangleForm", "ABC", Kind::RightOneAcuteGiven, 35, 0, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "90-35"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"doublingWrittenAfterWithAStar", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "180-35*2"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"doublingInBrackets", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "180-(35x2)"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"halvingWithoutBrackets", "ABC", Kind::IsoscelesApexGiven, 35, 0, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "180-110/2"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"halvingWithTheDivisionSign", "ABC", Kind::IsoscelesApexGiven, 35, 0, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "(180-110)÷2"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"halvingWithAUnitOnTheResult", "ABC", Kind::IsoscelesApexGiven, 35, 0, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "(180-110)/2°"}}, {}, C::valid4,
                ErrorText(ErrorCode::WrongExpression)},
        RowCase{"waitingRowPressedWithTheAngleSumStillInTheList", "ABC", Kind::IsoscelesApexGiven, 35, 0,
                WaitAtCalculation, {}, {}, C::valid4, ErrorText(ErrorCode::WrongProperty)}),
    [](const auto& info) { return std::string(info.param.name); });

// 65 is 180-(47+68). The name is checked before the measure, so ABC with a bare 65 gives
// WrongConclusionName rather than kForgotUnit. A bare 65 only asks for the unit. Any form other
// than 65° or 65 ° (both accepted below) is a calculation error, including a trailing space, 65°C
// and the ordinal indicator º.
INSTANTIATE_TEST_SUITE_P(
    ConclusionRow, Refusals,
    ::testing::Values(
        RowCase{"bareNumber", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion, {{C::Edit11, "BCA"}, {C::Edit12, "65"}},
                {}, C::valid5, message::kForgotUnit},
        RowCase{"numberAndASpace", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion,
                {{C::Edit11, "BCA"}, {C::Edit12, "65 "}}, {}, C::valid5, message::kCalculationError},
        RowCase{"wrongMeasure", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion,
                {{C::Edit11, "BCA"}, {C::Edit12, "66°"}}, {}, C::valid5, message::kCalculationError},
        RowCase{"unitWithALetter", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion,
                {{C::Edit11, "BCA"}, {C::Edit12, "65°C"}}, {}, C::valid5, message::kCalculationError},
        RowCase{"ordinalIndicatorForTheDegreeSign", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion,
                {{C::Edit11, "BCA"}, {C::Edit12, "65º"}}, {}, C::valid5, message::kCalculationError},
        RowCase{"otherAngle", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion, {{C::Edit11, "BAC"}, {C::Edit12, "65°"}},
                {}, C::valid5, ErrorText(ErrorCode::WrongConclusionName)},
        RowCase{"nameBeforeMeasure", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion,
                {{C::Edit11, "ABC"}, {C::Edit12, "65"}}, {}, C::valid5,
                ErrorText(ErrorCode::WrongConclusionName)},
        RowCase{"emptyName", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion, {{C::Edit12, "65°"}}, {}, C::valid5,
                ErrorText(ErrorCode::EmptyCell)},
        RowCase{"emptyMeasure", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion, {{C::Edit11, "BCA"}}, {}, C::valid5,
                ErrorText(ErrorCode::EmptyCell)}),
    [](const auto& info) { return std::string(info.param.name); });

// The side row is stricter on the measure than the conclusion: 35 ° is refused here, while 65 ° is
// accepted as a conclusion. Wrong names are reported before the measure is read
// (apexNamedBeforeAnyMeasure). In kind 4, naming the apex BAC is refused.
INSTANTIATE_TEST_SUITE_P(
    SideRow, Refusals,
    ::testing::Values(
        RowCase{"measureWithASpaceBeforeTheDegreeSign", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToSideRow,
                {{C::Edit14, "BAC"}, {C::Edit15, "ABC"}, {C::Edit16, "35 °"}}, {}, C::valid0,
                ErrorText(ErrorCode::WrongCommonValue)},
        RowCase{"measureInWords", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToSideRow,
                {{C::Edit14, "BAC"}, {C::Edit15, "ABC"}, {C::Edit16, "35 degrés"}}, {}, C::valid0,
                ErrorText(ErrorCode::WrongCommonValue)},
        RowCase{"emptyMeasure", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToSideRow, {{C::Edit14, "BAC"}, {C::Edit15, "ABC"}},
                {}, C::valid0, ErrorText(ErrorCode::EmptyCell)},
        RowCase{"apexNamedBeforeAnyMeasure", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToSideRow,
                {{C::Edit14, "BAC"}, {C::Edit15, "BCA"}, {C::Edit16, "n'importe quoi"}}, {},
                C::valid0, ErrorText(ErrorCode::WrongBaseAngles)},
        RowCase{"emptyFirstName", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToSideRow,
                {{C::Edit15, "ABC"}, {C::Edit16, "35"}}, {}, C::valid0, ErrorText(ErrorCode::EmptyCell)},
        RowCase{"emptySecondName", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToSideRow,
                {{C::Edit14, "BAC"}, {C::Edit16, "35"}}, {}, C::valid0, ErrorText(ErrorCode::EmptyCell)},
        RowCase{"kind4ApexNamed", "ABC", Kind::IsoscelesApexGiven, 35, 0, ToSideRow, {{C::Edit14, "BAC"}, {C::Edit15, "ABC"}},
                {}, C::valid0, ErrorText(ErrorCode::WrongBaseAngles)},
        RowCase{"kind4EmptyName", "ABC", Kind::IsoscelesApexGiven, 35, 0, ToSideRow, {{C::Edit15, "ABC"}}, {}, C::valid0,
                ErrorText(ErrorCode::EmptyCell)}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Accepted rows: locked, button hidden, the next row opened after its prompt. ---

struct Acceptance {
    Control button;
    Control first, last;           // the row's cells, locked on success
    std::vector<Control> opened;   // shown by the next row's switch
    // Where the focus must be once the next row opens. valid5 and the side row open nothing, so
    // the test does not check the focus for them.
    Control focus;
};

// What an accepted press on each button must produce: the row's cells to lock, the next row's
// controls and where the focus lands. Only valid2 depends on the mode, because the right-triangle
// substitution row has no Edit5 or Label4.
Acceptance AcceptanceOf(Control button, Reasoning mode) {
    switch (button) {
        case C::valid2:
            // In right-triangle mode the substitution opens at Edit6, with Label5 and Label6. In
            // angle-sum mode it opens at Edit5, with Label4.
            return mode == Reasoning::RightTriangle ? Acceptance{button, C::Edit1, C::Edit4,
                                          {C::valid3, C::Edit6, C::Edit7, C::Edit8, C::Label5, C::Label6},
                                          C::Edit6}
                             : Acceptance{button, C::Edit1, C::Edit4,
                                          {C::valid3, C::Edit5, C::Label4, C::Edit6, C::Edit7,
                                           C::Edit8},
                                          C::Edit5};
        case C::valid3:
            return {button, C::Edit5, C::Edit8, {C::valid4, C::Edit9, C::Label7, C::chap10, C::Edit10},
                    C::Edit9};
        case C::valid4:
            return {button, C::Edit9, C::Edit10,
                    {C::valid5, C::Edit11, C::Label10, C::chap11, C::Edit12}, C::Edit11};
        // The last row opens nothing. Where the focus goes after Bravo is checked in the Focus
        // test instead.
        case C::valid5: return {button, C::Edit11, C::Edit12, {}, C::Edit11};
        // Any other button is taken as valid0, whose side row runs from Edit14 to Edit16 and opens
        // no row.
        default: return {button, C::Edit14, C::Edit16, {}, C::Edit14};
    }
}

class Accepted : public ::testing::TestWithParam<RowCase> {};

TEST_P(Accepted, rowsAreLockedAndTheNextOneOpensAfterItsPrompt) {
    const RowCase& c = GetParam();
    Pupil p;
    PlayUpTo(p, c);
    // The mode is read before the press, from the state the row was reached in.
    const Acceptance a = AcceptanceOf(c.button, p.jouer.state().reasoningMode);
    EXPECT_EQ(p.Press(c.button), Said{std::string(c.message)});

    // Each message kept by the screen records the shown flags of the moment it appeared. The
    // opened controls must be hidden in it and shown now, which proves the next row comes after
    // its prompt.
    const auto& message = p.screen.messages.back();
    for (Control o : a.opened) {
        // message.shown is indexed by IndexOf, the same numbering the layout uses.
        EXPECT_FALSE(message.shown[IndexOf(o)]) << NameOf(o) << " came before the message";
        EXPECT_TRUE(p.screen.IsShown(o)) << NameOf(o);
    }
    // An accepted row hides its button, unlike a row that waits for the property (Waits).
    EXPECT_FALSE(p.screen.IsShown(c.button));
    // Walks the control indices from first to last, so a row's controls must be numbered together.
    // The labels and zones in between are skipped by the Edit check.
    for (auto i = IndexOf(a.first); i <= IndexOf(a.last); ++i) {
        const auto box = static_cast<Control>(i);
        if (LayoutOf(box).kind == ControlKind::Edit) {
            EXPECT_TRUE(p.screen.IsReadOnly(box)) << NameOf(box);
        }
    }
    if (!a.opened.empty()) {
        EXPECT_EQ(p.screen.focus, a.focus);
    }
}

// Accepted forms. Angle names may be reversed (TRS for SRT) and in any order, and the total may
// carry a degree sign. A kind 1 substitution whose two known measures happen to be equal, 50 and
// 50, goes on without asking for the property, unlike kind 3.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Accepted,
    ::testing::Values(
        RowCase{"equalityNamesReversedWithDegreeTotal", "RST", Kind::TwoAnglesGiven, 50, 60, ToEquality,
                {{C::Edit1, "TRS"}, {C::Edit2, "RST"}, {C::Edit3, "STR"}, {C::Edit4, "180°"}}, {},
                C::valid2, message::kContinueSubstitution},
        RowCase{"equalityInAnyOrder", "RST", Kind::TwoAnglesGiven, 50, 60, ToEquality,
                {{C::Edit1, "RTS"}, {C::Edit2, "TSR"}, {C::Edit3, "SRT"}, {C::Edit4, "180"}}, {},
                C::valid2, message::kContinueSubstitution},
        RowCase{"substitutionWithTheHatOverTheName", "RST", Kind::TwoAnglesGiven, 50, 60, ToSubstitution,
                {{C::Edit5, "60"}, {C::Edit6, "STR"}, {C::Edit7, "50"}, {C::Edit8, "180"}},
                {C::zone2}, C::valid3, message::kContinueCalculation},
        RowCase{"substitutionKind1WithTwoEqualMeasures", "RST", Kind::TwoAnglesGiven, 50, 50, ToSubstitution,
                {{C::Edit5, "50"}, {C::Edit6, "50"}, {C::Edit7, "STR"}, {C::Edit8, "180"}},
                {C::zone3}, C::valid3, message::kContinueCalculation},
        RowCase{"rightTriangleEquality", "RST", Kind::RightOneAcuteGiven, 30, 0, ToRightEquality,
                {{C::Edit2, "STR"}, {C::Edit3, "SRT"}, {C::Edit4, "90"}}, {}, C::valid2,
                message::kContinueSubstitution},
        RowCase{"rightTriangleEqualityWithDegreeTotal", "RST", Kind::RightOneAcuteGiven, 30, 0, ToRightEquality,
                {{C::Edit2, "RTS"}, {C::Edit3, "TRS"}, {C::Edit4, "90°"}}, {}, C::valid2,
                message::kContinueSubstitution},
        RowCase{"rightTriangleSubstitutionWithDegrees", "RST", Kind::RightOneAcuteGiven, 30, 0, ToRightSubstitution,
                {{C::Edit6, "30°"}, {C::Edit7, "STR"}, {C::Edit8, "90°"}}, {C::zone3}, C::valid3,
                message::kContinueCalculation},
        RowCase{"kind3EqualValuesAfterTheSideRow", "RST", Kind::IsoscelesBaseGiven, 40, 0, ToSubstitutionAfterSideRow,
                {{C::Edit5, "40"}, {C::Edit6, "40"}, {C::Edit7, "STR"}, {C::Edit8, "180"}},
                {C::zone3}, C::valid3, message::kContinueCalculation},
        RowCase{"kind4BaseAnglesAsNames", "RST", Kind::IsoscelesApexGiven, 40, 0, ToSubstitution,
                {{C::Edit5, "100"}, {C::Edit6, "RST"}, {C::Edit7, "STR"}, {C::Edit8, "180"}},
                {C::zone2, C::zone3}, C::valid3, message::kContinueCalculation},
        RowCase{"kind4AskedAngleTwiceAfterTheSideRow", "RST", Kind::IsoscelesApexGiven, 40, 0, ToSubstitutionAfterSideRow,
                {{C::Edit5, "100"}, {C::Edit6, "STR"}, {C::Edit7, "RTS"}, {C::Edit8, "180"}},
                {C::zone2, C::zone3}, C::valid3, message::kContinueCalculation},
        RowCase{"calculationNameReversed", "ABC", Kind::TwoAnglesGiven, 47, 68, ToCalculation,
                {{C::Edit9, "ACB"}, {C::Edit10, "180-(68+47)"}}, {}, C::valid4,
                message::kContinueConclusion},
        RowCase{"calculationRightTriangleDegrees", "ABC", Kind::RightOneAcuteGiven, 35, 0, ToRightCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "90°-35°"}}, {}, C::valid4,
                message::kContinueConclusion},
        RowCase{"calculationKind2WithTheAngleSum", "ABC", Kind::RightOneAcuteGiven, 35, 0, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "180-(35+90)"}}, {}, C::valid4,
                message::kContinueConclusion},
        RowCase{"calculationKind3AfterTheSideRow", "ABC", Kind::IsoscelesBaseGiven, 35, 0,
                [](Pupil& p) {
    // Kind 3 with the side row done first: the doubling 180-35x2 finds the property already given
    // and opens the conclusion directly.
    FillSideRow(p);
    ToCalculation(p);
},
                {{C::Edit9, "BCA"}, {C::Edit10, "180-35x2"}}, {}, C::valid4,
                message::kContinueConclusion},
        RowCase{"calculationKind4WithLabel8", "ABC", Kind::IsoscelesApexGiven, 35, 0,
                [](Pupil& p) {
                    // Kind 4 written with the asked angle twice, BCA and ACB, which makes the
                    // substitution wait. Picking the isosceles sentence answers it, and that
                    // justification lets the halving (180-110)/2 go on without waiting, unlike
                    // kind4Halving below.
                    ToSubstitution(p);
                    p.Type(C::Edit5, "110");
                    p.Type(C::Edit6, "BCA");
                    p.Type(C::Edit7, "ACB");
                    p.Type(C::Edit8, "180");
                    p.Click(C::zone2);
                    p.Click(C::zone3);
                    p.Press(C::valid3);
                    p.Pick(kIsosceles);
                },
                {{C::Edit9, "BCA"}, {C::Edit10, "(180-110)/2"}}, {}, C::valid4,
                message::kContinueConclusion},
        RowCase{"conclusionWithTheDegreeSign", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion,
                {{C::Edit11, "BCA"}, {C::Edit12, "65°"}}, {}, C::valid5, message::kBravo},
        RowCase{"conclusionWithASpaceBeforeTheDegreeSign", "ABC", Kind::TwoAnglesGiven, 47, 68, ToConclusion,
                {{C::Edit11, "ACB"}, {C::Edit12, "65 °"}}, {}, C::valid5, message::kBravo},
        RowCase{"sideRowNamesAndBareMeasure", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToSideRow,
                {{C::Edit14, "BAC"}, {C::Edit15, "ABC"}, {C::Edit16, "35"}}, {}, C::valid0,
                message::kSideRowDone},
        RowCase{"sideRowOtherOrderWithDegrees", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToSideRow,
                {{C::Edit14, "ABC"}, {C::Edit15, "BAC"}, {C::Edit16, "35°"}}, {}, C::valid0,
                message::kSideRowDone},
        RowCase{"sideRowNamesReversed", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToSideRow,
                {{C::Edit14, "CAB"}, {C::Edit15, "CBA"}, {C::Edit16, "35"}}, {}, C::valid0,
                message::kSideRowDone},
        RowCase{"sideRowOneNameReversed", "ABC", Kind::IsoscelesBaseGiven, 35, 0, ToSideRow,
                {{C::Edit14, "BAC"}, {C::Edit15, "CBA"}, {C::Edit16, "35°"}}, {}, C::valid0,
                message::kSideRowDone},
        RowCase{"sideRowKind4", "ABC", Kind::IsoscelesApexGiven, 35, 0, ToSideRow, {{C::Edit14, "ABC"}, {C::Edit15, "BCA"}},
                {}, C::valid0, message::kSideRowDone},
        RowCase{"sideRowKind4OtherOrder", "ABC", Kind::IsoscelesApexGiven, 35, 0, ToSideRow,
                {{C::Edit14, "BCA"}, {C::Edit15, "ABC"}}, {}, C::valid0, message::kSideRowDone}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Rows that wait for the isosceles property instead of opening the next one. ---

struct Waiting {
    const char* name;
    const char* letters;
    Kind kind;
    int drawn;
    void (*reach)(Pupil&);
    Entries entries;
    std::vector<Control> zones;
    Control button;
    // The message with which the row asks for the property instead of opening the next row.
    std::string_view request;
    // The row's cells, locked during the wait even though the button stays shown.
    Control first, last;
};

void PrintTo(const Waiting& w, std::ostream* os) { *os << w.name; }

class Waits : public ::testing::TestWithParam<Waiting> {};

TEST_P(Waits, lockTheRowKeepTheButtonAndHandTheListBack) {
    const Waiting& w = GetParam();
    Pupil p;
    p.NewExercise(w.letters, w.kind, w.drawn);
    w.reach(p);
    for (const auto& [box, text] : w.entries) p.Type(box, text);
    for (Control zone : w.zones) p.Click(zone);
    // The reach and entries leave the list disabled, so the check after the press shows the wait
    // itself handing the list back.
    ASSERT_FALSE(p.screen.listEnabled);

    EXPECT_EQ(p.Press(w.button), Said{std::string(w.request)});
    EXPECT_TRUE(p.screen.IsShown(w.button));
    EXPECT_TRUE(p.screen.listEnabled);
    for (auto i = IndexOf(w.first); i <= IndexOf(w.last); ++i) {
        const auto box = static_cast<Control>(i);
        if (LayoutOf(box).kind == ControlKind::Edit) {
            EXPECT_TRUE(p.screen.IsReadOnly(box)) << NameOf(box);
        }
    }
    // The next row and the justification lines wait for the property.
    const Control next = w.button == C::valid3 ? C::Edit9 : C::Edit11;
    // A valid3 wait holds back Edit9 and a valid4 wait holds back Edit11, along with Label8 and
    // Label9.
    for (Control c : {next, C::Label8, C::Label9}) EXPECT_FALSE(p.screen.IsShown(c)) << NameOf(c);
}

// In the degree case the name sits in Edit5 under zone1, so the asked angle may take any of the
// three cells. The halving written with a colon and degree signs on both numbers still counts as
// the halving and waits with kDivision, while the ÷ sign is refused (halvingWithTheDivisionSign).
INSTANTIATE_TEST_SUITE_P(
    Rows, Waits,
    ::testing::Values(
        Waiting{"kind3TwoEqualValues", "RST", Kind::IsoscelesBaseGiven, 40, ToSubstitution,
                {{C::Edit5, "40"}, {C::Edit6, "40"}, {C::Edit7, "STR"}, {C::Edit8, "180"}},
                {C::zone3}, C::valid3, message::kTwoEqualValues, C::Edit5, C::Edit8},
        Waiting{"kind3TwoEqualValuesWithDegrees", "RST", Kind::IsoscelesBaseGiven, 40, ToSubstitution,
                {{C::Edit5, "STR"}, {C::Edit6, "40°"}, {C::Edit7, "40°"}, {C::Edit8, "180°"}},
                {C::zone1}, C::valid3, message::kTwoEqualValues, C::Edit5, C::Edit8},
        Waiting{"kind4AskedAngleTwice", "RST", Kind::IsoscelesApexGiven, 40, ToSubstitution,
                {{C::Edit5, "100"}, {C::Edit6, "STR"}, {C::Edit7, "RTS"}, {C::Edit8, "180"}},
                {C::zone2, C::zone3}, C::valid3, message::kTwoEqualAngles, C::Edit5, C::Edit8},
        Waiting{"kind4Halving", "ABC", Kind::IsoscelesApexGiven, 35, ToCalculation,
                {{C::Edit9, "BCA"}, {C::Edit10, "(180°-110°):2"}}, {}, C::valid4, message::kDivision,
                C::Edit9, C::Edit10}),
    [](const auto& info) { return std::string(info.param.name); });

// Each cell of the substitution row is judged by the hat of its own click
// area, whatever the hats of its neighbours show.
TEST(SubstitutionRow, eachCellLooksOnlyAtItsOwnHat) {
    // Six runs: the name STR goes in each cell in turn, and either only its own zone or only the
    // two others are clicked. For the middle cell the row reads 50, STR, 60. Clicking zone2 alone
    // is accepted, and clicking zone1 and zone3 gives WrongHats.
    const std::array<Control, 3> cells = {C::Edit5, C::Edit6, C::Edit7};
    const std::array<Control, 3> zones = {C::zone1, C::zone2, C::zone3};
    for (std::size_t named = 0; named < 3; ++named) {
        for (bool ownHatOnly : {false, true}) {
            SCOPED_TRACE(NameOf(cells[named]) + (ownHatOnly ? ", its own hat only" : ", every other hat"));
            Pupil p;
            p.NewExercise("RST", Kind::TwoAnglesGiven, 50, 60);
            ToSubstitution(p);
            const std::array<std::string, 2> measures = {"50", "60"};
            std::size_t m = 0;
            // m moves on only at measure cells, so the two measures keep their order on either
            // side of the name.
            for (std::size_t i = 0; i < 3; ++i) p.Type(cells[i], i == named ? "STR" : measures[m++]);
            p.Type(C::Edit8, "180");
            for (std::size_t i = 0; i < 3; ++i) {
                // True for the named cell's zone exactly when ownHatOnly is set, so the two runs
                // click complementary zones.
                if ((i == named) == ownHatOnly) p.Click(zones[i]);
            }
            EXPECT_EQ(p.Press(C::valid3),
                      Said{std::string(ownHatOnly ? message::kContinueCalculation
                                                  : ErrorText(ErrorCode::WrongHats))});
        }
    }
}

// When a step disables or hides the control the pupil was using, and no row
// that opens takes the focus, the focus goes where the pupil continues.
TEST(Focus, goesWhereThePupilContinues) {
    // Each case reaches a point from a fresh ABC exercise and names the control the focus must be
    // on there.
    struct Case {
        const char* name;
        Kind kind;
        void (*reach)(Pupil&);
        std::optional<Control> focus;
    };
    const Case cases[] = {
        {"the side row, once opened", Kind::IsoscelesBaseGiven, ToSideRow, C::Edit14},
        {"the list, after a right side row", Kind::IsoscelesBaseGiven, FillSideRow, C::pptes},
        {"valid0, after a refused side row", Kind::IsoscelesBaseGiven,
         [](Pupil& p) {
             ToSideRow(p);
             // The focus is put on valid0 by hand before the press, so the case shows that a
             // refused side row leaves it on the button.
             p.screen.focus = C::valid0;
             p.Press(C::valid0);
         },
         C::valid0},
        {"the list, when the substitution asks for a property", Kind::IsoscelesBaseGiven,
         WaitAtSubstitution, C::pptes},
        {"the list, when the calculation asks for a property", Kind::IsoscelesApexGiven,
         WaitAtCalculation, C::pptes},
        {"the calculation row, once the property is given", Kind::IsoscelesBaseGiven,
         [](Pupil& p) {
             // Answering the substitution's wait opens the calculation row, which takes the focus.
             WaitAtSubstitution(p);
             p.Pick(kIsosceles);
         },
         C::Edit9},
        {"Nouvelle consigne, after Bravo", Kind::TwoAnglesGiven,
         [](Pupil& p) {
             // Finishes the exercise with angleName3 and degreeText3 in the conclusion, so valid5
             // brings Bravo and the focus goes to Button1.
             ToConclusion(p);
             p.Type(C::Edit11, p.jouer.exercise().angleName3);
             p.Type(C::Edit12, p.jouer.exercise().degreeText3);
             p.Press(C::valid5);
         },
         C::Button1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pupil p;
        // Every case draws ABC with 35 and 40 as the drawn values, whatever the kind.
        p.NewExercise("ABC", c.kind, 35, 40);
        c.reach(p);
        EXPECT_EQ(p.screen.focus, c.focus);
        // Asserted before the dereference below, so a missing focus ends this case instead of
        // reading an empty optional.
        ASSERT_TRUE(p.screen.focus.has_value());
        EXPECT_TRUE(p.screen.IsShown(*p.screen.focus));
        // Whatever the step, the focus must never rest on ppte0 or ppte1.
        EXPECT_NE(*p.screen.focus, C::ppte0);
        EXPECT_NE(*p.screen.focus, C::ppte1);
    }
}

// In kind 3 the substitution always needs the property, so by the calculation
// Label8 or the side row has given it. The calculation looks at Label8 itself:
// with it hidden again, the doubling asks for the property.
TEST(CalculationRow, theDoublingCountsLabel8AsItsJustification) {
    for (bool label8 : {true, false}) {
        Pupil p;
        p.NewExercise("ABC", Kind::IsoscelesBaseGiven, 35);
        ToCalculation(p);
        // After a kind 3 substitution Label8 is shown, because the two equal values were given
        // their property there. This is the starting point the two runs share.
        ASSERT_TRUE(p.screen.IsShown(C::Label8));
        // Only Label8 differs between the two runs. The rest of the state stays as ToCalculation
        // made it, so the outcome can depend only on Label8.
        p.screen.SetShown(C::Label8, label8);
        p.Type(C::Edit9, "BCA");
        // The base angles written as 35+35 count as a doubling, so this form needs the property
        // just as 180-35x2 does. 180-(35+35) = 110 for BCA.
        p.Type(C::Edit10, "180-(35+35)");
        EXPECT_EQ(p.Press(C::valid4),
                  Said{std::string(label8 ? message::kContinueConclusion : message::kMultiplication)});
        // halvingReasonPending also marks a waiting doubling. It is set exactly when the press
        // asked for the property.
        EXPECT_EQ(p.jouer.state().halvingReasonPending, !label8);
    }
}

TEST(CalculationRow, aRefusedExpressionAsksForNoJustification) {
    Pupil p;
    p.NewExercise("ABC", Kind::IsoscelesApexGiven, 35);
    ToCalculation(p);
    p.Type(C::Edit9, "BCA");
    // 70/2 is (180-110)/2 with the difference already worked out. It is refused as a wrong
    // expression, and a refused expression neither sets the pending flag nor hands the list back.
    p.Type(C::Edit10, "70/2");
    EXPECT_EQ(p.Press(C::valid4), Refused(ErrorCode::WrongExpression));
    EXPECT_FALSE(p.jouer.state().halvingReasonPending);
    EXPECT_FALSE(p.screen.listEnabled);
}

TEST(ConclusionRow, afterBravoNothingMoreHappensInTheLastRows) {
    Pupil p;
    p.NewExercise("ABC", Kind::TwoAnglesGiven, 47, 68);
    ToConclusion(p);
    p.Type(C::Edit11, "BCA");
    p.Type(C::Edit12, "65°");
    EXPECT_EQ(p.Press(C::valid5), Said{std::string(message::kBravo)});
    // After Bravo both valid4 and valid5 are hidden and the calculation and conclusion cells stop
    // being editable, so nothing more can be typed or pressed in the last rows.
    for (Control c : {C::valid4, C::valid5}) EXPECT_FALSE(p.screen.IsShown(c)) << NameOf(c);
    for (Control c : {C::Edit9, C::Edit10, C::Edit11, C::Edit12}) {
        EXPECT_FALSE(p.screen.Editable(c)) << NameOf(c);
    }
}

TEST(SideRow, aRefusedRowStaysOpenAndCanBePressedLaterInTheChain) {
    Pupil p;
    p.NewExercise("ABC", Kind::IsoscelesBaseGiven, 35);
    p.Pick(kIsosceles);
    p.Type(C::Edit14, "BAC");
    p.Type(C::Edit15, "ABC");
    // 36 is not the common measure 35, so valid0 refuses it and the row stays editable for a later
    // correction.
    p.Type(C::Edit16, "36");
    EXPECT_EQ(p.Press(C::valid0), Refused(ErrorCode::WrongCommonValue));
    EXPECT_TRUE(p.screen.Editable(C::Edit16));
    ToSubstitution(p);  // the chain goes on meanwhile
    // Picking the sum sentence and accepting the equality leaves the list disabled, while the
    // refused side row is still open.
    EXPECT_FALSE(p.screen.listEnabled);
    p.Type(C::Edit16, "35");
    // The side row is accepted out of order, after the substitution row has opened, and hands the
    // list back as any side-row press does.
    EXPECT_EQ(p.Press(C::valid0), Said{std::string(message::kSideRowDone)});
    EXPECT_TRUE(p.screen.listEnabled);
    // Locked and with its button hidden, like any accepted row.
    for (Control c : {C::Edit14, C::Edit15, C::Edit16}) EXPECT_TRUE(p.screen.IsReadOnly(c));
    EXPECT_FALSE(p.screen.IsShown(C::valid0));
}

}  // namespace
}  // namespace tribulo
