/*
 * Builds, for the step in hand, the row the last hint of that step shows: the list sentence to
 * pick, or each box's text with the row's validating button, or the nature row's texts. The texts
 * come from the exercise's angle names and measures and from the expression and nature tables.
 * They are chosen by the exercise's kind and by whether the reasoning is the right-triangle one.
 */
#include "session/next_row.h"

#include "checking/expressions.h"
#include "exercise/facts.h"
#include "texts/messages.h"

namespace tribulo {
namespace {

using C = Control;

// The calculation the last hint shows: the first form the row accepts,
// the doubling in front for the apex.
std::string ShownCalculation(const Exercise& e, Reasoning mode) {
    // The right-triangle reasoning shows its acute-angle form whatever the kind; the others pick
    // by kind, and the base-given isosceles takes the second apex form.
    if (mode == Reasoning::RightTriangle) return AcuteAngleExpressions(e).front();
    switch (e.kind) {
        case Kind::IsoscelesBaseGiven: return ApexExpressions(e)[1];
        case Kind::IsoscelesApexGiven: return BaseAngleExpressions(e).front();
        case Kind::Equilateral: return EquilateralExpressions().front();
        default: return ThirdAngleExpressions(e).front();
    }
}

}  // namespace

std::optional<NextRow> NextRowOf(const Exercise& e, Reasoning mode, Step step) {
    const std::string &a1 = e.angleName1, &a2 = e.angleName2, &a3 = e.angleName3;
    const std::string &m1 = e.measureText1;
    const bool right = mode == Reasoning::RightTriangle;
    NextRow row;
    switch (step) {
        case Step::ChooseProperty:
            row.sentence = e.kind == Kind::RightOneAcuteGiven ? kRightTriangleSentence : kAngleSumSentence;
            return row;
        case Step::EqualityReason:
        case Step::HalvingReason:
            row.sentence = e.kind == Kind::Equilateral ? kEquilateralSentence : kIsoscelesSentence;
            return row;
        case Step::SideRow:
            if (e.kind == Kind::IsoscelesBaseGiven) {
                // With the base given, the two equal angles and the given measure are written;
                // otherwise only the two names, in two boxes.
                row.boxes = {{C::Edit14, a1}, {C::Edit15, a2}, {C::Edit16, e.degreeText1}};
            } else {
                row.boxes = {{C::Edit14, a2}, {C::Edit15, a3}};
            }
            row.button = C::valid0;
            return row;
        case Step::Equality:
            if (right) {
                // Right-triangle rows leave their first box (Edit1) out and total 90 instead of
                // 180.
                row.boxes = {{C::Edit2, a1}, {C::Edit3, a3}, {C::Edit4, "90"}};
            } else {
                row.boxes = {{C::Edit1, a1}, {C::Edit2, a2}, {C::Edit3, a3}, {C::Edit4, "180"}};
            }
            row.button = C::valid2;
            return row;
        case Step::Substitution: {
            std::string second = e.measureText2;
            // The second term is the second measure, except 90 for the right angle, the given
            // measure again when the two base angles are equal, and the second angle's name when
            // the apex is given.
            if (e.kind == Kind::RightOneAcuteGiven) second = "90";
            if (e.kind == Kind::IsoscelesBaseGiven) second = m1;
            if (e.kind == Kind::IsoscelesApexGiven) second = a2;
            if (right) {
                // The right-triangle row starts at Edit6 and leaves second unused.
                row.boxes = {{C::Edit6, m1}, {C::Edit7, a3}, {C::Edit8, "90"}};
            } else if (e.kind == Kind::Equilateral) {
                // No measure is given: the asked angle three times.
                row.boxes = {{C::Edit5, a3}, {C::Edit6, a3}, {C::Edit7, a3}, {C::Edit8, "180"}};
            } else {
                row.boxes = {{C::Edit5, m1}, {C::Edit6, second}, {C::Edit7, a3}, {C::Edit8, "180"}};
            }
            row.button = C::valid3;
            return row;
        }
        case Step::Calculation:
            row.boxes = {{C::Edit9, a3}, {C::Edit10, ShownCalculation(e, mode)}};
            row.button = C::valid4;
            return row;
        case Step::Conclusion:
            row.boxes = {{C::Edit11, a3}, {C::Edit12, e.degreeText3}};
            row.button = C::valid5;
            return row;
        case Step::NatureRow: {
            const NatureAnswer answer = NatureAnswerOf(e);
            // No button is set: a non-empty natureRow is what makes FillNextRow press the nature
            // row's own "valider". Reason i goes into the i-th of the three reason boxes.
            row.natureRow = {{ExtraControl::natureList, answer.nature}, {ExtraControl::natureVertex, answer.vertex}};
            for (std::size_t i = 0; i < answer.reason.size(); ++i) {
                row.natureRow.emplace_back(kNatureReasonBoxes[i], answer.reason[i]);
            }
            return row;
        }
        case Step::None:
        case Step::Solved: break;
    }
    return std::nullopt;
}

}  // namespace tribulo
