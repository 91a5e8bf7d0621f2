// Every exercise the generator can draw (letters R, S, T), solved to "Bravo !"
// on the in-memory window by every calculation its reasoning accepts, along
// every road to the isosceles property; every conclusion is first tried wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "exercise/facts.h"
#include "checking/messages.h"
#include "reasoning/pupil.h"
#include "screen/layout.h"
#include "texts/controls.h"
#include "support/solution.h"

namespace tribulo {
namespace {

using C = Control;
using testing::Pupil;
using Said = Pupil::Said;

// std::string copies of the list sentences, because Run::Pick takes a const std::string&.
const std::string kSum(kAngleSumSentence);
const std::string kRight(kRightTriangleSentence);
const std::string kIsosceles(kIsoscelesSentence);
// The degree sign, appended as UTF-8 text to measures and totals.
const std::string kDeg = "°";

// Triangle RST: the angles at R, S and T, the last one asked.
const std::string kAtR = "SRT", kAtS = "RST", kAtT = "STR";
// The same three angles read the other way round: TRS and SRT both name the angle at R. Odd
// variants use these readings.
const std::string kAtRBack = "TRS", kAtSBack = "TSR", kAtTBack = "RTS";

std::string N(int n) { return std::to_string(n); }

// The accepted calculations, from the two given measures or the one given.
std::vector<std::string> ThirdAngleForms(int a, int b) {
    // Eight accepted forms: both orders of the two measures, with or without degree signs, as a
    // parenthesized sum or as two subtractions. 50 and 70 give "180-(50+70)" through
    // "180°-70°-50°". When the two measures are equal, the swapped forms coincide.
    const std::string x = N(a), y = N(b);
    return {"180-(" + x + "+" + y + ")",
            "180-(" + y + "+" + x + ")",
            "180°-(" + x + "°+" + y + "°)",
            "180°-(" + y + "°+" + x + "°)",
            "180-" + x + "-" + y,
            "180-" + y + "-" + x,
            "180°-" + x + "°-" + y + "°",
            "180°-" + y + "°-" + x + "°"};
}

// The given base angle taken twice from 180, in eight spellings; 40 gives "180-40x2" and
// "180°-2*40°" among them.
std::vector<std::string> ApexForms(int a) {
    const std::string x = N(a);
    return {"180-" + x + "x2",  "180-2x" + x,       "180-2" + x,       "180-2*" + x,
            "180°-" + x + "°x2", "180°-2x" + x + "°", "180°-2" + x + "°", "180°-2*" + x + "°"};
}

// Half of what the apex leaves; apex 120 gives "(180-120)/2", and ":" spells the division in the
// other forms.
std::vector<std::string> BaseAngleForms(int apex) {
    const std::string x = N(apex);
    return {"(180-" + x + ")/2", "(180-" + x + "):2", "(180°-" + x + "°)/2", "(180°-" + x + "°):2"};
}

// Right triangle: 35 gives "90-35" and "90°-35°".
std::vector<std::string> RightTriangleForms(int a) { return {"90-" + N(a), "90°-" + N(a) + "°"}; }

// Keeps the first of each duplicate in its original order, because SolveAll numbers variants by
// position.
std::vector<std::string> Deduplicated(std::vector<std::string> forms) {
    std::vector<std::string> out;
    for (std::string& f : forms) {
        if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(std::move(f));
    }
    return out;
}

// How the pupil comes to the isosceles property, in kinds 3 and 4.
enum class Road {
    None,              // kinds 1 and 2
    SideRowFirst,      // cited on the side row before the main chain
    AtSubstitution,    // asked for by the substitution row, then Label8
    AtCalculation,     // asked for by the calculation row, then Label9 (kind 4)
};

// One playthrough. drawn and drawn2 go to the generator, while a, b and asked are the measures the
// rows are written with, which need not be the drawn values.
struct Solve {
    Kind kind;
    int drawn, drawn2;
    int a, b, asked;     // the two measures the statement gives or implies, the asked one
    Reasoning mode;
    Road road;
    std::string calculation;
    // A running count across one SolveAll call; its parity and its remainders mod 3 and mod 4
    // choose the readings, orders and degree signs of the rows.
    int variant;         // which of the equivalent ways to write the other rows
    bool tryWrongConclusions;
};

// Label for a failure; drawn2 is shown only for the two-angles kind, the only one drawn with two
// values.
std::string Describe(const Solve& s) {
    return std::string(NameOf(s.kind)) + " drawn " + N(s.drawn) +
           (s.kind == Kind::TwoAnglesGiven ? "/" + N(s.drawn2) : "") + " mode " + NameOf(s.mode) + " road " + N(static_cast<int>(s.road)) + " variant " +
           N(s.variant) + " calculation \"" + s.calculation + "\"";
}

// Renders the messages of one action, each quoted, for failure text.
std::string Join(const Said& said) {
    std::string out = "[";
    for (const std::string& s : said) out += "\"" + s + "\" ";
    return out + "]";
}

// Plays one Solve on a shared Pupil. Each stage compares what an action said through Step, which
// keeps only the first mismatch. Once failure_ is set, Type, Click, Press and Pick do nothing, so
// the rest of the play is skipped and Play returns that first failure.
class Run {
public:
    Run(Pupil& pupil, const Solve& solve) : p_(pupil), s_(solve) {}

    // Plays the whole exercise; gives "" or what went wrong first.
    std::string Play() {
        // The pupil is reused across runs, so the messages of the previous run are dropped.
        p_.screen.messages.clear();
        // A new exercise must say nothing.
        Step(p_.NewExercise("RST", s_.kind, s_.drawn, s_.drawn2), {}, "new exercise");
        // On the side-row road, the isosceles row is done before the property choice of the main
        // chain.
        if (s_.road == Road::SideRowFirst) SideRow();
        if (s_.mode == Reasoning::AngleSum) {
            Step(p_.Pick(kSum), {message::kContinueEquality}, "angle-sum");
            Equality();
            Substitution();
        } else {
            Step(p_.Pick(kRight), {message::kContinueEquality}, "right-triangle");
            RightEquality();
            RightSubstitution();
        }
        Calculation();
        Conclusion();
        return failure_;
    }

private:
    // The messages must equal the expected list in number and order; {} means the action must say
    // nothing. After the first failure, later stages are not judged.
    void Step(const Said& said, std::initializer_list<std::string_view> expected, const char* what) {
        if (!failure_.empty()) return;
        Said want;
        for (std::string_view e : expected) want.emplace_back(e);
        if (said != want) failure_ = std::string(what) + ": got " + Join(said) + ", wanted " + Join(want);
    }

    void Type(Control box, const std::string& text) {
        if (failure_.empty()) p_.Type(box, text);
    }
    void Click(Control zone) {
        if (failure_.empty()) p_.Click(zone);
    }
    // Skipped actions give an empty Said, which Step ignores since a failure is already recorded.
    Said Press(Control button) { return failure_.empty() ? p_.Press(button) : Said{}; }
    Said Pick(const std::string& item) { return failure_.empty() ? p_.Pick(item) : Said{}; }

    // Kind 3 names the angles at R and S with the given measure, read backward and with a degree
    // sign on odd variants. Kind 4 names the angles at S and T and types no measure.
    void SideRow() {
        Step(Pick(kIsosceles), {}, "isosceles first");
        const bool back = s_.variant % 2;
        if (s_.kind == Kind::IsoscelesBaseGiven) {
            Type(C::Edit14, back ? kAtSBack : kAtR);
            Type(C::Edit15, back ? kAtRBack : kAtS);
            Type(C::Edit16, N(s_.a) + (back ? kDeg : ""));
        } else {
            Type(C::Edit14, back ? kAtS : kAtTBack);
            Type(C::Edit15, back ? kAtT : kAtSBack);
        }
        Step(Press(C::valid0), {message::kSideRowDone}, "side row");
    }

    // Odd variants use the backward readings and put the degree sign on the total.
    void Equality() {
        const bool back = s_.variant % 2;
        Type(C::Edit1, back ? kAtTBack : kAtR);
        Type(C::Edit2, back ? kAtR : kAtS);
        Type(C::Edit3, back ? kAtSBack : kAtT);
        Type(C::Edit4, back ? "180°" : "180");
        Step(Press(C::valid2), {message::kContinueSubstitution}, "equality");
    }

    // Only Edit2..Edit4 are filled: the two acute angles and 90. Both the reading and the total's
    // sign follow the variant.
    void RightEquality() {
        const bool back = s_.variant % 2;
        Type(C::Edit2, back ? kAtTBack : kAtR);
        Type(C::Edit3, back ? kAtR : kAtT);
        // The total with its sign or without, in either reading.
        Type(C::Edit4, s_.variant % 4 >= 2 ? "90°" : "90");
        Step(Press(C::valid2), {message::kContinueSubstitution}, "right-triangle equality");
    }

    // The substitution row; writes the cells, draws the hats over the names.
    void Write(const std::string& e5, const std::string& e6, const std::string& e7,
               const std::string& total) {
        // Empty cells are skipped. A cell starting with R, S or T is an angle name and gets its
        // zone clicked for a hat, so numbers stay bare; Write("50", "70", "STR", "180") clicks
        // zone3 only.
        const std::string cells[] = {e5, e6, e7};
        const Control zones[] = {C::zone1, C::zone2, C::zone3};
        const Control boxes[] = {C::Edit5, C::Edit6, C::Edit7};
        for (int i = 0; i < 3; ++i) {
            if (cells[i].empty()) continue;  // not on screen in the right-triangle row
            Type(boxes[i], cells[i]);
            if (cells[i][0] >= 'R' && cells[i][0] <= 'T') Click(zones[i]);
        }
        Type(C::Edit8, total);
    }

    // Degree signs come with variant % 4 >= 2. Kind 4 writes the apex measure beside either both
    // base angles or the asked angle twice; other kinds rotate the two measures and the asked name
    // by variant % 3.
    void Substitution() {
        const bool degrees = s_.variant % 4 >= 2;
        const std::string d = degrees ? kDeg : "";
        const std::string total = degrees ? "180°" : "180";
        const std::string a = N(s_.a) + d, b = N(s_.b) + d;
        bool waits = false;
        if (s_.kind == Kind::IsoscelesApexGiven) {
            // The base angles as names, or the asked angle twice.
            const bool askedTwice = s_.road == Road::AtSubstitution ||
                                    (s_.road == Road::SideRowFirst && s_.variant % 2);
            if (askedTwice) {
                Write(kAtTBack, a, kAtT, total);
            } else {
                Write(a, kAtSBack, kAtT, total);
            }
            // The AtSubstitution road always writes the asked angle twice and then waits for a
            // property. On the side-row road the odd variants write it twice too, but the property
            // is already cited there, so the row goes straight on.
            waits = askedTwice && s_.road != Road::SideRowFirst;
        } else {
            switch (s_.variant % 3) {
                case 0: Write(a, b, kAtT, total); break;
                case 1: Write(b, kAtTBack, a, total); break;
                default: Write(kAtT, a, b, total); break;
            }
            // In kind 3 the given base angle appears twice (a == b), which asks for the isosceles
            // property unless the side row cited it first.
            waits = s_.kind == Kind::IsoscelesBaseGiven && s_.road != Road::SideRowFirst;
        }
        if (!waits) {
            Step(Press(C::valid3), {message::kContinueCalculation}, "substitution");
            return;
        }
        // The waiting row takes the angle sum as wrong and the isosceles sentence as right, and
        // Label8 must then be shown.
        Step(Press(C::valid3),
             {s_.kind == Kind::IsoscelesBaseGiven ? message::kTwoEqualValues : message::kTwoEqualAngles},
             "substitution asks for its property");
        Step(Pick(kSum), {ErrorText(ErrorCode::WrongProperty)}, "angle-sum as the justification");
        Step(Pick(kIsosceles), {message::kContinueCalculation}, "isosceles as the justification");
        if (failure_.empty() && !p_.screen.IsShown(C::Label8)) failure_ = "Label8 not shown";
    }

    // Edit5 is not used in this row. Odd variants add degree signs, and variant % 4 >= 2 swaps the
    // name and the measure.
    void RightSubstitution() {
        const bool degrees = s_.variant % 2;
        const std::string a = N(s_.a) + (degrees ? kDeg : "");
        if (s_.variant % 4 >= 2) {
            Write("", kAtTBack, a, degrees ? "90°" : "90");
        } else {
            Write("", a, kAtT, degrees ? "90°" : "90");
        }
        Step(Press(C::valid3), {message::kContinueCalculation}, "right-triangle substitution");
    }

    // A bare computed value is tried first and refused; then the accepted form replaces it.
    void Calculation() {
        Type(C::Edit9, s_.variant % 2 ? kAtTBack : kAtT);
        // A computed value is never a calculation.
        Type(C::Edit10, N(s_.asked));
        Step(Press(C::valid4), {ErrorText(ErrorCode::WrongExpression)}, "computed value");
        Type(C::Edit10, s_.calculation);
        // On the AtCalculation road a correct form still asks for the property with kDivision.
        // Pressing again without it is refused; picking the isosceles sentence goes on and must
        // show Label9.
        if (s_.road != Road::AtCalculation) {
            Step(Press(C::valid4), {message::kContinueConclusion}, "calculation");
            return;
        }
        Step(Press(C::valid4), {message::kDivision}, "calculation asks for its property");
        Step(Press(C::valid4), {ErrorText(ErrorCode::WrongProperty)}, "pressed again unjustified");
        Step(Pick(kIsosceles), {message::kContinueConclusion}, "isosceles as the justification");
        if (failure_.empty() && !p_.screen.IsShown(C::Label9)) failure_ = "Label9 not shown";
    }

    // The wrong tries run only on the first run of a SolveAll call: the other angle's name, the
    // number without a unit, one degree off, and the number with a trailing space.
    void Conclusion() {
        const std::string asked = N(s_.asked);
        if (s_.tryWrongConclusions) {
            Type(C::Edit11, kAtR);
            Type(C::Edit12, asked + kDeg);
            Step(Press(C::valid5), {ErrorText(ErrorCode::WrongConclusionName)}, "other angle");
            Type(C::Edit11, kAtT);
            Type(C::Edit12, asked);
            Step(Press(C::valid5), {message::kForgotUnit}, "bare number");
            Type(C::Edit12, N(s_.asked + 1) + kDeg);
            Step(Press(C::valid5), {message::kCalculationError}, "one degree off");
            Type(C::Edit12, asked + " ");
            Step(Press(C::valid5), {message::kCalculationError}, "number and a space");
        }
        // The accepted conclusion reads the asked angle as STR with " °" on odd variants, and as
        // RTS with "°" on even ones.
        Type(C::Edit11, s_.variant % 2 ? kAtT : kAtTBack);
        Type(C::Edit12, asked + (s_.variant % 2 ? " °" : kDeg));
        // The nature kind goes on to its nature row instead of ending with Bravo.
        if (s_.kind == Kind::Nature) {
            Step(Press(C::valid5), {message::kContinueNature}, "third angle");
            NatureRow();
            return;
        }
        Step(Press(C::valid5), {message::kBravo}, "conclusion");
        // After Bravo the conclusion row must be closed: its button hidden and Edit12 read-only.
        if (failure_.empty() && (p_.screen.IsShown(C::valid5) || !p_.screen.IsReadOnly(C::Edit12))) {
            failure_ = "the conclusion row is still open after Bravo";
        }
    }

    // The nature of RST from its three measures, its vertex and a reason,
    // the names read either way and the equal ones in either order as the
    // draw's parity says; first tried with another nature.
    void NatureRow() {
        if (!failure_.empty()) return;
        // Measures in vertex order R, S, T, so index v names the angle at the v-th letter of
        // "RST".
        const int m[3] = {s_.a, s_.b, s_.asked};
        const std::string names[3] = {kAtR, kAtS, kAtT}, back[3] = {kAtRBack, kAtSBack, kAtTBack};
        // The parity of a + b chooses the name reading, the order of the equal angles and the
        // spelling of some reasons, so a sweep over draws covers both.
        const bool turn = (s_.a + s_.b) % 2;
        auto name = [&](int v) { return turn ? back[v] : names[v]; };
        int right = -1;
        std::vector<int> equal;
        // equal collects each index whose measure another angle shares, and right is the index
        // measuring 90. For 45, 45, 90: equal is {0, 1} and right is 2.
        for (int v = 0; v < 3; ++v) {
            if (m[v] == 90) right = v;
            for (int w = 0; w < 3; ++w) {
                if (w != v && m[w] == m[v]) {
                    equal.push_back(v);
                    break;
                }
            }
        }
        // On odd parity the two equal angles are given in the other order.
        if (turn && equal.size() >= 2) std::swap(equal[0], equal[1]);
        std::string nature, vertex;
        std::array<std::string, 3> reason;
        // With three equal angles the third reason is a name on even parity and "60°" on odd.
        if (equal.size() == 3) {
            nature = "équilatéral";
            reason = {name(0), name(2), turn ? "60°" : name(1)};
        } else if (equal.size() == 2) {
            // The indices add up to 0 + 1 + 2 = 3, so the apex is the one not in equal: {0, 1}
            // gives 2, vertex "T". For 45, 45, 90 the row is "rectangle et isocèle" with reason
            // {SRT, RST, 45°}.
            const int apex = 3 - equal[0] - equal[1];
            vertex = std::string(1, "RST"[apex]);
            nature = right >= 0 ? "rectangle et isocèle" : "isocèle";
            reason = {name(equal[0]), name(equal[1]), right >= 0 ? "45°" : (turn ? N(m[equal[0]]) + kDeg : "")};
        } else if (right >= 0) {
            nature = "rectangle";
            vertex = std::string(1, "RST"[right]);
            reason = {name(right), turn ? "90 °" : "90°", ""};
        } else {
            nature = "quelconque";
        }
        // A wrong nature is tried first: "isocèle" when the triangle is "quelconque", "quelconque"
        // otherwise.
        p_.Type(ExtraControl::natureList, nature == "quelconque" ? "isocèle" : "quelconque");
        Step(p_.Press(ExtraControl::validNature), {message::kWrongNature}, "another nature");
        p_.Type(ExtraControl::natureList, nature);
        // The nature picked shows the boxes it needs, and only those.
        if (!vertex.empty()) p_.Type(ExtraControl::natureVertex, vertex);
        const std::array<ExtraControl, 3> boxes = {ExtraControl::natureReason1, ExtraControl::natureReason2,
                                                   ExtraControl::natureReason3};
        for (std::size_t i = 0; i < 3; ++i) {
            if (!reason[i].empty()) p_.Type(boxes[i], reason[i]);
        }
        Step(p_.Press(ExtraControl::validNature), {message::kBravo}, "nature");
    }

    // Shared with the caller and reused run after run. s_ is a reference, so the Solve must
    // outlive the Run, as SolveAll's temporary does.
    Pupil& p_;
    const Solve& s_;
    std::string failure_;
};

// Plays every calculation of the exercise along each road; collects failures.
void SolveAll(Pupil& p, Solve s, const std::vector<std::string>& forms, std::initializer_list<Road> roads,
              std::vector<std::string>& failures) {
    // variant counts on across roads and forms, so each road gets different parities.
    // tryWrongConclusions is true only for the first run, when variant has just become 1. Kind 4
    // with 4 forms on 3 roads plays variants 0 to 11.
    int variant = 0;
    for (Road road : roads) {
        for (std::size_t i = 0; i < forms.size(); ++i) {
            s.road = road;
            s.calculation = forms[i];
            s.variant = variant++;
            s.tryWrongConclusions = variant == 1;
            const std::string failure = Run(p, s).Play();
            if (!failure.empty()) failures.push_back(Describe(s) + ": " + failure);
        }
    }
}

// At most ten failures are printed one by one; the count is always checked.
void Report(const std::vector<std::string>& failures) {
    for (std::size_t i = 0; i < failures.size() && i < 10; ++i) ADD_FAILURE() << failures[i];
    EXPECT_EQ(failures.size(), 0u) << "exercises not solved as expected";
}

TEST(EveryExercise, kind1WithTheAngleSum) {
    std::vector<std::string> failures;
    Pupil p;
    // Each drawable pair is played; the asked angle is what the two leave, so 50 and 70 ask for
    // 60.
    for (const auto [a, b] : DrawableExercises(Kind::TwoAnglesGiven)) {
        const Solve s{Kind::TwoAnglesGiven, a, b, a, b, 180 - a - b, Reasoning::AngleSum, Road::None, "", 0, false};
        SolveAll(p, s, ThirdAngleForms(a, b), {Road::None}, failures);
    }
    Report(failures);
}

TEST(EveryExercise, kind2WithEitherProperty) {
    std::vector<std::string> failures;
    Pupil p;
    // The given acute angle with 90 as the second measure is played twice: by the angle sum with
    // eight forms, then by the right-triangle property with two.
    for (const auto [a, unused] : DrawableExercises(Kind::RightOneAcuteGiven)) {
        const Solve s{Kind::RightOneAcuteGiven, a, 0, a, 90, 90 - a, Reasoning::AngleSum, Road::None, "", 0, false};
        SolveAll(p, s, ThirdAngleForms(a, 90), {Road::None}, failures);
        Solve right = s;
        right.mode = Reasoning::RightTriangle;
        SolveAll(p, right, RightTriangleForms(a), {Road::None}, failures);
    }
    Report(failures);
}

TEST(EveryExercise, kind3AlongEachRoadToTheIsoscelesProperty) {
    std::vector<std::string> failures;
    Pupil p;
    for (const auto [a, unused] : DrawableExercises(Kind::IsoscelesBaseGiven)) {
        // With a == b the swapped forms coincide, so 4 of the 8 remain, plus 8 apex forms: 12 runs
        // per road.
        std::vector<std::string> forms = Deduplicated(ThirdAngleForms(a, a));
        for (std::string& f : ApexForms(a)) forms.push_back(f);
        const Solve s{Kind::IsoscelesBaseGiven, a, 0, a, a, 180 - 2 * a, Reasoning::AngleSum, Road::None, "", 0, false};
        SolveAll(p, s, forms, {Road::SideRowFirst, Road::AtSubstitution}, failures);
    }
    Report(failures);
}

TEST(EveryExercise, kind4AlongEachRoadToTheIsoscelesProperty) {
    std::vector<std::string> failures;
    Pupil p;
    // The drawn value is the asked base angle and the apex is derived from it: 30 gives 120, which
    // is stored as a so the rows show it.
    for (const auto [asked, unused] : DrawableExercises(Kind::IsoscelesApexGiven)) {
        const int apex = 180 - 2 * asked;
        const Solve s{Kind::IsoscelesApexGiven, asked, 0, apex, asked, asked, Reasoning::AngleSum, Road::None, "", 0, false};
        SolveAll(p, s, BaseAngleForms(apex),
                 {Road::SideRowFirst, Road::AtSubstitution, Road::AtCalculation}, failures);
    }
    Report(failures);
}

// The equilateral triangle: the asked angle three times in the measures row,
// in every reading and either total, every hat drawn; the equilateral
// property asked for and cited; every form of 180 shared in three.
TEST(EveryExercise, equilateralByEveryAcceptedRow) {
    std::vector<std::string> failures;
    Pupil p;
    // Each row names the angle at T three times in mixed readings, with a total with or without
    // the degree sign.
    const std::vector<std::array<std::string, 4>> rows = {
        {kAtT, kAtT, kAtT, "180"}, {kAtTBack, kAtT, kAtTBack, "180°"}, {kAtTBack, kAtTBack, kAtTBack, "180"}};
    const std::vector<std::string> forms = {"180/3", "180:3", "180°/3", "180°:3"};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const std::string& form : forms) {
            const std::string what = rows[r][0] + rows[r][1] + rows[r][2] + rows[r][3] + " " + form;
            auto expect = [&](const Said& said, std::initializer_list<std::string_view> want, const char* step) {
                Said w(want.begin(), want.end());
                if (said != w) failures.push_back(what + " " + step + ": got " + Join(said));
            };
            // Each of the 12 row and form pairs starts a new exercise on the same pupil;
            // mismatches are collected without stopping the sweep.
            expect(p.NewExercise("RST", Kind::Equilateral, 0), {}, "new");
            expect(p.Pick(kSum), {message::kContinueEquality}, "sum");
            p.Type(C::Edit1, kAtR);
            p.Type(C::Edit2, kAtS);
            p.Type(C::Edit3, kAtT);
            p.Type(C::Edit4, "180");
            expect(p.Press(C::valid2), {message::kContinueSubstitutionEquilateral}, "equality");
            const Control boxes[] = {C::Edit5, C::Edit6, C::Edit7, C::Edit8};
            for (int i = 0; i < 4; ++i) p.Type(boxes[i], rows[r][static_cast<std::size_t>(i)]);
            for (Control zone : {C::zone1, C::zone2, C::zone3}) p.Click(zone);
            expect(p.Press(C::valid3), {message::kThreeEqualAngles}, "substitution");
            expect(p.Pick(kIsosceles), {ErrorText(ErrorCode::WrongProperty)}, "isosceles as the justification");
            expect(p.Pick(kEquilateralSentence), {message::kContinueCalculation}, "equilateral");
            // The line under the row must both show and cite the equilateral triangle.
            if (p.screen.Text(C::Label8) != control_text::kBecauseEquilateral || !p.screen.IsShown(C::Label8)) {
                failures.push_back(what + ": the line under the row does not cite the equilateral triangle");
            }
            p.Type(C::Edit9, kAtT);
            p.Type(C::Edit10, "60");
            expect(p.Press(C::valid4), {ErrorText(ErrorCode::WrongExpression)}, "computed");
            p.Type(C::Edit10, form);
            expect(p.Press(C::valid4), {message::kContinueConclusion}, "calculation");
            p.Type(C::Edit11, kAtTBack);
            p.Type(C::Edit12, "60");
            expect(p.Press(C::valid5), {message::kForgotUnit}, "bare");
            p.Type(C::Edit12, "60°");
            expect(p.Press(C::valid5), {message::kBravo}, "conclusion");
        }
    }
    Report(failures);
}

// An equilateral RST with its equality accepted: the measures row is open.
void OpenEquilateralMeasures(Pupil& p) {
    p.NewExercise("RST", Kind::Equilateral, 0);
    p.Pick(kSum);
    p.Type(C::Edit1, kAtR);
    p.Type(C::Edit2, kAtS);
    p.Type(C::Edit3, kAtT);
    p.Type(C::Edit4, "180");
    p.Press(C::valid2);
}

// The measures row of an equilateral triangle takes no measure (none is
// given) and no other angle: each is refused with a message that says what
// the row wants (never that a true sum is wrong), its fault in the box that
// holds it.
TEST(EveryExercise, equilateralMeasuresRowRefusesMeasuresAndOtherNames) {
    struct Case {
        const char* name;
        std::array<const char*, 4> row;
        Box box;
        Fault fault;
        std::string_view message;
    };
    const Case cases[] = {
        {"the measure no one gave", {"60", "60", "STR", "180"}, Box::Substitution1, Fault::MeasureOfUnknownAngle,
         message::kEquilateralNoMeasure},
        {"a true sum, a step too soon", {"60°", "60°", "60°", "180°"}, Box::Substitution1,
         Fault::MeasureOfUnknownAngle, message::kEquilateralNoMeasure},
        {"the names above copied", {"STR", "RST", "STR", "180"}, Box::Substitution2, Fault::OtherAngle,
         message::kEquilateralAskedAngle},
        {"a wrong total", {"STR", "STR", "STR", "90"}, Box::SubstitutionTotal, Fault::WrongTotal,
         ErrorText(ErrorCode::WrongTotal)},
    };
    // A fresh pupil for each case, so no earlier refusal carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pupil p;
        OpenEquilateralMeasures(p);
        const Control boxes[] = {C::Edit5, C::Edit6, C::Edit7, C::Edit8};
        for (int i = 0; i < 4; ++i) p.Type(boxes[i], c.row[static_cast<std::size_t>(i)]);
        for (Control zone : {C::zone1, C::zone2, C::zone3}) p.Click(zone);
        const Said said = p.Press(C::valid3);
        // Exactly one message is expected, and the first finding must point at the right box and
        // fault.
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], c.message);
        const Verdict& v = p.jouer.verdict();
        ASSERT_TRUE(v.Refused());
        ASSERT_FALSE(v.findings.empty());
        EXPECT_EQ(v.findings[0].box, c.box);
        EXPECT_EQ(v.findings[0].fault, c.fault);
    }
}

// "valider" pressed again while the three equal angles wait for their
// property, with nothing chosen: the row says again what it waits for; the
// isosceles sentence is refused; the equilateral one goes on.
TEST(EveryExercise, equilateralMeasuresRowWaitsForItsProperty) {
    Pupil p;
    OpenEquilateralMeasures(p);
    for (Control box : {C::Edit5, C::Edit6, C::Edit7}) p.Type(box, kAtT);
    p.Type(C::Edit8, "180");
    for (Control zone : {C::zone1, C::zone2, C::zone3}) p.Click(zone);
    // A second press without a property repeats the same request instead of moving on.
    ASSERT_EQ(p.Press(C::valid3), Said{std::string(message::kThreeEqualAngles)});
    EXPECT_EQ(p.Press(C::valid3), Said{std::string(message::kThreeEqualAngles)});
    EXPECT_TRUE(p.jouer.verdict().Refused());
    EXPECT_EQ(p.Pick(kIsoscelesSentence), Said{std::string(ErrorText(ErrorCode::WrongProperty))});
    EXPECT_EQ(p.Pick(kEquilateralSentence), Said{std::string(message::kContinueCalculation)});
}

// The nature kind's chain is the any-triangle one, on every triangle it draws.
TEST(EveryExercise, natureFindsTheThirdAngleOfEveryTriangle) {
    std::vector<std::string> failures;
    Pupil p;
    for (const auto [a, b] : DrawableExercises(Kind::Nature)) {
        const Solve s{Kind::Nature, a, b, a, b, 180 - a - b, Reasoning::AngleSum, Road::None, "", 0, false};
        const std::vector<std::string> forms = ThirdAngleForms(a, b);
        // One form each, in turn: every form over the sweep.
        const std::size_t i = static_cast<std::size_t>(a + b) % forms.size();
        SolveAll(p, s, {forms[i]}, {Road::None}, failures);
    }
    Report(failures);
}

// The solutions the benchmarks time: each must reach "Bravo !" with no refusal
// on the way, or the benchmark would time a refusal instead.
TEST(SharedSolutions, eachReachesBravoWithTheExpectedPromptsOnly) {
    // The expected messages are built in order. For kind 1 they are continue equality, continue
    // substitution, continue calculation, continue conclusion, then Bravo. A side row puts its
    // done message first. Kind 3 without a side row adds kTwoEqualValues, and the equilateral kind
    // inserts kThreeEqualAngles just before continue calculation. Kind 4 adds kDivision, and the
    // nature kind adds continue nature before Bravo.
    for (const testing::Solution& s : testing::Solutions()) {
        SCOPED_TRACE(s.name);
        testing::MemoryScreen screen;
        testing::ScriptedRandom random;
        Jouer jouer(screen, random);
        testing::Solve(s, screen, random, jouer);
        std::vector<std::string> expected = {std::string(message::kContinueEquality),
                                             std::string(s.kind == Kind::Equilateral
                                                             ? message::kContinueSubstitutionEquilateral
                                                             : message::kContinueSubstitution)};
        if (!s.sideRow.empty()) expected.insert(expected.begin(), std::string(message::kSideRowDone));
        if (s.kind == Kind::IsoscelesBaseGiven && s.sideRow.empty()) {
            expected.emplace_back(message::kTwoEqualValues);
        }
        expected.emplace_back(message::kContinueCalculation);
        if (s.kind == Kind::Equilateral) expected.insert(expected.end() - 1, std::string(message::kThreeEqualAngles));
        if (s.kind == Kind::IsoscelesApexGiven) expected.emplace_back(message::kDivision);
        expected.emplace_back(message::kContinueConclusion);
        if (s.kind == Kind::Nature) expected.emplace_back(message::kContinueNature);
        expected.emplace_back(message::kBravo);
        EXPECT_EQ(screen.MessageTexts(), expected);
        // The scripted random source must not have flagged a draw as out of range.
        EXPECT_FALSE(random.outOfRange);
    }
}

}  // namespace
}  // namespace tribulo
