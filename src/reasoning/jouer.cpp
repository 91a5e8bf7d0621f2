#include "reasoning/jouer.h"

#include <algorithm>

#include "checking/angle_names.h"
#include "checking/expressions.h"
#include "reasoning/rows.h"
#include "screen/layout.h"
#include "screen/screen.h"

namespace tribulo {
namespace {

using C = Control;

bool IsPropertySentence(std::string_view text) {
    return std::find(kPropertySentences.begin(), kPropertySentences.end(), text) !=
           kPropertySentences.end();
}

}  // namespace

void ShowError(Screen& screen, ErrorCode code) { screen.ShowMessage(std::string(ErrorText(code))); }

void ShowStatement(Screen& screen, const ControlTables& tables, const Statement& statement) {
    screen.SetShown(C::consigne2, statement.firstGiven.has_value());
    screen.SetText(C::consigne1, statement.opening);
    if (statement.firstGiven) screen.SetText(C::consigne2, *statement.firstGiven);
    screen.SetText(C::consigne3, statement.secondGiven);
    screen.SetText(C::consigne4, statement.question);
    // The statement's hats are shown here and nowhere else; the reset before
    // has hidden every hat.
    for (std::size_t i = 0; i < kStatementHats.size(); ++i) {
        if (statement.hats[i]) ShowHat(screen, tables, kStatementHats[i], true);
    }
}

Jouer::Jouer(Screen& screen, RandomSource& random)
    : screen_(screen), random_(random), tables_(BindControlTables()) {}

std::string Jouer::Cell(Control c) const { return screen_.Text(c); }

std::string Jouer::Cell(SlotIndex slot) const { return screen_.Text(tables_.EditSlot(slot)); }

void Jouer::Say(std::string_view text) { screen_.ShowMessage(std::string(text)); }

// The substitution row's terms whose hats must be right.
bool Jouer::HatsRight(std::initializer_list<int> terms) const {
    const SumRow& row = kSubstitutionRow;
    return std::all_of(terms.begin(), terms.end(), [&](int term) {
        return HatIsRight(Cell(TermSlot(row, term)), screen_.IsShown(tables_.Hat(row.hats[term])),
                          exercise_);
    });
}

void Jouer::FormCreate() { random_.SeedFromClock(); }

void Jouer::Button1Click() {
    ResetExercise();
    DrawLetters(exercise_, random_);
    DrawMeasures(exercise_, random_, kinds_);
    ShowStatement(screen_, tables_, StatementOf(exercise_));
    screen_.SetShown(C::pptes, true);
}

void Jouer::Button2Click() { screen_.Close(); }

void Jouer::ResetExercise() {
    state_ = kNewExerciseState;
    solved_ = false;

    ShowCell(screen_, tables_, false, kEqualityRow.first);
    ShowCell(screen_, tables_, false, kSubstitutionRow.first);
    ShowSumRow(screen_, tables_, false, kEqualityRow);
    ShowSumRow(screen_, tables_, false, kSubstitutionRow);
    ShowResultRow(screen_, tables_, false, kCalculationRow);
    ShowResultRow(screen_, tables_, false, kConclusionRow);
    ShowIsoscelesRow(screen_, false);
    for (Control c : {C::Label8, C::Label9, C::Label12, C::Edit16}) screen_.SetShown(c, false);

    screen_.SetText(C::pptes, std::string(message::kListPrompt));
    screen_.SetListEnabled(true);
    screen_.SetText(C::ppte1, "");
    screen_.SetShown(C::ppte1, false);
    for (Control c : {C::Edit14, C::Edit15, C::Edit16}) screen_.SetText(c, "");
    for (SlotIndex slot = kEqualityRow.first.slot; slot <= kConclusionRow.right; ++slot) {
        screen_.SetText(tables_.EditSlot(slot), "");
    }
    // Hats 1 to 9: the statement's, the equality row's and those the pupil drew
    // over the substitution row. Hiding a sum row leaves its hats alone, so
    // this loop is what clears them; the result rows took their hats with them.
    for (HatIndex hat = kStatementHats.front(); hat <= kSubstitutionRow.hats.back(); ++hat) {
        ShowHat(screen_, tables_, hat, false);
    }
    SetEditsReadOnly(screen_, tables_, kEqualityRow.first.slot, kSideRowLast, false);
}

void Jouer::pptesChange() {
    const std::string chosen = screen_.Text(C::pptes);
    // Half-typed or stray text in the field is no choice: only a whole sentence counts.
    if (!IsPropertySentence(chosen)) return;

    if (chosen == kIsoscelesSentence) {
        if (!IsIsosceles(exercise_.kind)) {
            Say(message::kNotIsosceles);
        } else if (state_.isoscelesUsed) {
            Say(message::kPropertyAlreadyUsed);
        } else if (JustificationPending()) {
            JudgeJustification();
            screen_.SetListEnabled(false);
        } else {
            OpenSideRow(chosen);
        }
        return;
    }

    // A step waiting for its justification judges every other choice itself.
    if (JustificationPending()) {
        JudgeJustification();
    } else if (chosen == kRightTriangleSentence) {
        if (exercise_.kind == Kind::RightOneAcuteGiven) {
            BeginReasoning(Reasoning::RightTriangle, chosen);
        } else {
            ShowError(screen_, ErrorCode::WrongProperty);
        }
    } else {
        BeginReasoning(Reasoning::AngleSum, chosen);
    }
}

void Jouer::OpenSideRow(const std::string& chosen) {
    state_.isoscelesUsed = true;
    ShowIsoscelesRow(screen_, true);
    if (exercise_.kind == Kind::IsoscelesBaseGiven) {
        screen_.SetShown(C::Label12, true);
        screen_.SetShown(C::Edit16, true);
    }
    screen_.SetText(C::ppte0, chosen + std::string(message::kSo));
    screen_.SetListEnabled(false);
    // The disabled list held the focus: the pupil goes on in the side row.
    screen_.Focus(C::Edit14);
}

void Jouer::BeginReasoning(Reasoning reasoning, const std::string& chosen) {
    state_.reasoningMode = reasoning;
    screen_.SetListEnabled(false);
    screen_.SetText(C::ppte1, chosen + std::string(message::kSo));
    screen_.SetShown(C::ppte1, true);
    ShowSumRow(screen_, tables_, true, kEqualityRow);
    // The right-triangle equality has two terms: the acute angles.
    const bool allTerms = reasoning == Reasoning::AngleSum;
    if (allTerms) ShowCell(screen_, tables_, true, kEqualityRow.first);
    for (int term = allTerms ? 0 : 1; term < 3; ++term) {
        ShowHat(screen_, tables_, kEqualityRow.hats[term], true);
    }
}

void Jouer::zone1Click(Control sender) {
    const auto area = std::find_if(kHatAreas.begin(), kHatAreas.end(), [&](const HatArea& a) {
        return tables_.Zone(a.area) == sender;
    });
    if (area == kHatAreas.end()) return;
    // Once the cell below is locked, its hat is frozen with it.
    if (screen_.IsReadOnly(tables_.EditSlot(TermSlot(kSubstitutionRow, area->term)))) return;

    bool& next = state_.hatNext[static_cast<std::size_t>(area->term)];
    ShowHat(screen_, tables_, kSubstitutionRow.hats[area->term], next);
    next = !next;
}

void Jouer::CloseRow(Control button, SlotIndex first, SlotIndex last) {
    screen_.SetShown(button, false);
    SetEditsReadOnly(screen_, tables_, first, last, true);
}

void Jouer::valid2Click() {
    const SumRow& row = kEqualityRow;
    if (Cell(row.second).empty() || Cell(row.third.slot).empty() || Cell(row.total.slot).empty()) {
        return ShowError(screen_, ErrorCode::EmptyCell);
    }
    const std::string total = Cell(row.total.slot);
    if (state_.reasoningMode == Reasoning::AngleSum) {
        if (Cell(row.first.slot).empty()) return ShowError(screen_, ErrorCode::EmptyCell);
        if (!TextEquals(total, "180") && !TextEquals(total, DegreeText(180))) {
            return ShowError(screen_, ErrorCode::WrongTotal);
        }
        if (!MatchTriple(Cell(row.first.slot), Cell(row.second), Cell(row.third.slot),
                         exercise_.angleName1, exercise_.angleName2, exercise_.angleName3)) {
            return ShowError(screen_, ErrorCode::WrongEqualityNames);
        }
    } else {
        // The right-triangle equality: its two acute angles make 90, and only "90".
        if (!TextEquals(total, "90")) return ShowError(screen_, ErrorCode::WrongTotal);
        if (!MatchPair(Cell(row.second), Cell(row.third.slot), exercise_.angleName1,
                       exercise_.angleName3)) {
            return ShowError(screen_, ErrorCode::WrongEqualityNames);
        }
    }
    ShowSumRow(screen_, tables_, true, kSubstitutionRow);
    if (state_.reasoningMode != Reasoning::RightTriangle) {
        ShowCell(screen_, tables_, true, kSubstitutionRow.first);
    }
    CloseRow(row.button, row.first.slot, row.total.slot);
}

bool Jouer::JustificationPending() const {
    return state_.equalityReasonPending || state_.halvingReasonPending;
}

// A row waits, locked, for the isosceles property: the choice in the list
// decides, whether it comes from the list itself or from the row's button.
void Jouer::JudgeJustification() {
    const bool equality = state_.equalityReasonPending;
    if (screen_.Text(C::pptes) != kIsoscelesSentence) {
        ShowError(screen_, ErrorCode::WrongProperty);
        if (equality) screen_.SetListEnabled(true);
        return;
    }
    if (equality) {
        ShowResultRow(screen_, tables_, true, kCalculationRow);
        screen_.SetShown(C::Label8, true);
        screen_.SetShown(kSubstitutionRow.button, false);
        state_.equalityReasonPending = false;
    } else {
        ShowResultRow(screen_, tables_, true, kConclusionRow);
        screen_.SetShown(C::Label9, true);
        screen_.SetShown(kCalculationRow.button, false);
        state_.halvingReasonPending = false;
    }
}

void Jouer::AskForJustification(std::string_view request, SlotIndex first, SlotIndex last) {
    Say(request);
    screen_.SetListEnabled(true);
    SetEditsReadOnly(screen_, tables_, first, last, true);
    screen_.Focus(C::pptes);  // where the pupil must answer
}

void Jouer::valid3Click() {
    if (state_.equalityReasonPending) return JudgeJustification();

    const SumRow& row = kSubstitutionRow;
    if (Cell(row.second).empty() || Cell(row.third.slot).empty() || Cell(row.total.slot).empty()) {
        return ShowError(screen_, ErrorCode::EmptyCell);
    }
    const std::string total = Cell(row.total.slot);
    const Exercise& e = exercise_;

    if (state_.reasoningMode == Reasoning::AngleSum) {
        if (Cell(row.first.slot).empty()) return ShowError(screen_, ErrorCode::EmptyCell);
        std::string m1, m2;
        if (TextEquals(total, "180")) {
            m1 = e.measureText1;
            m2 = e.measureText2;
        } else if (TextEquals(total, DegreeText(180))) {
            m1 = e.degreeText1;
            m2 = e.degreeText2;
        } else {
            return ShowError(screen_, ErrorCode::WrongTotal);
        }
        const std::string e1 = Cell(row.first.slot), e2 = Cell(row.second), e3 = Cell(row.third.slot);
        auto triple = [&](const std::string& t1, const std::string& t2, const std::string& t3) {
            return MatchTriple(e1, e2, e3, t1, t2, t3);
        };
        // Equal base angles written as such need the isosceles property behind them.
        auto acceptOrWait = [&] {
            if (!state_.isoscelesUsed) state_.equalityReasonPending = true;
        };

        if (e.kind != Kind::IsoscelesApexGiven) {
            if (!triple(m1, m2, e.angleName3)) return ShowError(screen_, ErrorCode::WrongSubstitution);
            if (!HatsRight({0, 1, 2})) return ShowError(screen_, ErrorCode::WrongHats);
            if (e.kind == Kind::IsoscelesBaseGiven) acceptOrWait();
        } else if (triple(e.angleName2, e.angleName3, m1)) {
            if (!HatsRight({0, 1, 2})) return ShowError(screen_, ErrorCode::WrongHats);
        } else if (triple(e.angleName3, e.angleName3, m1)) {
            if (!HatsRight({0, 1, 2})) return ShowError(screen_, ErrorCode::WrongHats);
            acceptOrWait();
        } else if (triple(e.angleName2, e.angleName2, m1)) {
            return Say(message::kAskedAngleLost);
        } else {
            return ShowError(screen_, ErrorCode::WrongSubstitution);
        }

        if (state_.equalityReasonPending) {
            return AskForJustification(e.kind == Kind::IsoscelesBaseGiven ? message::kTwoEqualValues
                                                                          : message::kTwoEqualAngles,
                                       row.first.slot, row.total.slot);
        }
    } else {
        std::string m1;
        if (TextEquals(total, "90")) {
            m1 = e.measureText1;
        } else if (TextEquals(total, DegreeText(90))) {
            m1 = e.degreeText1;
        } else {
            return ShowError(screen_, ErrorCode::WrongTotal);
        }
        if (!MatchPair(Cell(row.second), Cell(row.third.slot), m1, e.angleName3)) {
            return ShowError(screen_, ErrorCode::WrongSubstitution);
        }
        if (!HatsRight({1, 2})) return ShowError(screen_, ErrorCode::WrongHats);
    }

    ShowResultRow(screen_, tables_, true, kCalculationRow);
    CloseRow(row.button, row.first.slot, row.total.slot);
}

void Jouer::valid4Click() {
    if (state_.halvingReasonPending) return JudgeJustification();

    const ResultRow& row = kCalculationRow;
    const std::string name = Cell(row.left.slot), expression = Cell(row.right);
    if (name.empty() || expression.empty()) return ShowError(screen_, ErrorCode::EmptyCell);
    if (!SameAngle(name, exercise_.angleName3)) return Say(message::kNotThisAngle);

    const Exercise& e = exercise_;
    if (state_.reasoningMode == Reasoning::AngleSum) {
        bool needsJustification = false;
        switch (e.kind) {
            case Kind::TwoAnglesGiven:
            case Kind::RightOneAcuteGiven:
                if (!IsThirdAngleExpression(e, expression)) {
                    return ShowError(screen_, ErrorCode::WrongExpression);
                }
                break;
            case Kind::IsoscelesBaseGiven:
                if (!IsThirdAngleExpression(e, expression) && !IsApexExpression(e, expression)) {
                    return ShowError(screen_, ErrorCode::WrongExpression);
                }
                needsJustification = true;
                break;
            case Kind::None:
                return;  // no exercise: no row is open to check
            case Kind::IsoscelesApexGiven:
                if (!IsBaseAngleExpression(e, expression)) {
                    return ShowError(screen_, ErrorCode::WrongExpression);
                }
                needsJustification = true;
                break;
        }
        // Label8, the justification line under the substitution row, is on
        // screen exactly when the property was cited for the substitution: it
        // counts like the side row, and no field of the state repeats it.
        if (needsJustification && !screen_.IsShown(C::Label8) && !state_.isoscelesUsed) {
            state_.halvingReasonPending = true;
            return AskForJustification(e.kind == Kind::IsoscelesBaseGiven ? message::kMultiplication
                                                                          : message::kDivision,
                                       row.left.slot, row.right);
        }
    } else if (expression != "90-" + e.measureText1 && expression != DegreeText(90) + "-" + e.degreeText1) {
        return ShowError(screen_, ErrorCode::WrongExpression);
    }

    ShowResultRow(screen_, tables_, true, kConclusionRow);
    CloseRow(row.button, row.left.slot, row.right);
}

void Jouer::valid5Click() {
    const ResultRow& row = kConclusionRow;
    const std::string name = Cell(row.left.slot), measure = Cell(row.right);
    if (name.empty() || measure.empty()) return ShowError(screen_, ErrorCode::EmptyCell);
    if (!SameAngle(name, exercise_.angleName3)) {
        return ShowError(screen_, ErrorCode::WrongConclusionName);
    }
    // Glued or spaced, as the statement writes its measures.
    if (measure == exercise_.degreeText3 ||
        measure == exercise_.measureText3 + " " + std::string(kDegreeSign)) {
        solved_ = true;
        Say(message::kBravo);
        CloseRow(row.button, row.left.slot, row.right);
        screen_.Focus(C::Button1);  // the exercise is over: on to the next one
    } else if (measure == exercise_.measureText3) {
        Say(message::kForgotUnit);
    } else {
        Say(message::kCalculationError);
    }
}

void Jouer::valid0Click() {
    const Exercise& e = exercise_;
    const std::string first = Cell(C::Edit14), second = Cell(C::Edit15), common = Cell(C::Edit16);
    const bool withCommon = e.kind == Kind::IsoscelesBaseGiven;
    bool accepted = false;
    if (first.empty() || second.empty() || (withCommon && common.empty()) || !IsIsosceles(e.kind)) {
        ShowError(screen_, ErrorCode::EmptyCell);
    } else if (!MatchBaseAngles(e, first, second)) {
        ShowError(screen_, ErrorCode::WrongBaseAngles);
    } else if (withCommon && common != e.degreeText1 && common != e.measureText1) {
        // In kind IsoscelesApexGiven the common measure is hidden and plays no part.
        ShowError(screen_, ErrorCode::WrongCommonValue);
    } else {
        Say(message::kSideRowDone);
        CloseRow(C::valid0, kSideRowFirst, kSideRowLast);
        accepted = true;
    }
    // Pressed at any time, refused or not, the side row hands the list back;
    // once it is done, the pupil goes on there.
    screen_.SetListEnabled(true);
    if (accepted) screen_.Focus(C::pptes);
}

}  // namespace tribulo
