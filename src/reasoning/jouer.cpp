#include "reasoning/jouer.h"

#include <algorithm>

#include "checking/angle_names.h"
#include "checking/expressions.h"
#include "checking/messages.h"
#include "ui/layout.h"
#include "ui/screen.h"

namespace tribulo {
namespace {

using C = Control;

bool IsPropertySentence(std::string_view text) {
    return std::find(kPropertySentences.begin(), kPropertySentences.end(), text) !=
           kPropertySentences.end();
}

}  // namespace

Jouer::Jouer(Screen& screen, RandomSource& random) : screen_(screen), random_(random) {}

std::string Jouer::Cell(Control c) const { return screen_.Text(c); }

void Jouer::Say(std::string_view text) { screen_.ShowMessage(std::string(text)); }

bool Jouer::HatsRight(std::initializer_list<std::uint8_t> slots) const {
    return std::all_of(slots.begin(), slots.end(), [this](std::uint8_t slot) {
        return HatIsRight(screen_, tables_, exercise_, slot);
    });
}

void Jouer::FormCreate() {
    random_.SeedFromClock();
    tables_ = BindControlTables();
}

void Jouer::Button1Click() {
    ResetExercise();
    DrawLetters(exercise_, random_);
    DrawMeasures(exercise_, random_);
    ShowStatement(exercise_, screen_, tables_);
}

void Jouer::Button2Click() { screen_.Close(); }

void Jouer::ResetExercise() {
    state_.reasoningMode = 0;
    state_.equalityReasonPending = false;
    state_.halvingReasonPending = false;
    state_.hatNext1 = state_.hatNext2 = state_.hatNext3 = true;
    state_.isoscelesUsed = false;

    ShowCell(screen_, tables_, false, 1, 1);
    ShowCell(screen_, tables_, false, 5, 4);
    ShowSumRow(screen_, tables_, false, 2, 3, 4, 2, 3, 1);
    ShowSumRow(screen_, tables_, false, 6, 7, 8, 5, 6, 2);
    ShowResultRow(screen_, tables_, false, 9, 10, 7, 1, 10);
    ShowResultRow(screen_, tables_, false, 11, 12, 8, 2, 11);
    ShowIsoscelesRow(screen_, false);
    for (Control c : {C::Label8, C::Label9, C::Label12, C::Edit16}) screen_.SetShown(c, false);

    screen_.SetText(C::pptes, std::string(message::kListPrompt));
    screen_.SetListEnabled(true);
    screen_.SetText(C::ppte1, "");
    screen_.SetShown(C::ppte1, false);
    for (Control c : {C::Edit14, C::Edit15, C::Edit16}) screen_.SetText(c, "");
    for (std::uint8_t slot = 1; slot <= 12; ++slot) screen_.SetText(tables_.EditSlot(slot), "");
    for (std::uint8_t hat = 1; hat <= 9; ++hat) screen_.SetShown(tables_.Hat(hat), false);
    SetEditsReadOnly(screen_, tables_, 1, 15, false);
}

void Jouer::pptesChange() {
    const std::string chosen = screen_.Text(C::pptes);
    // Half-typed or stray text in the field is no choice: only a whole sentence counts.
    if (!IsPropertySentence(chosen)) return;

    if (chosen == kIsoscelesSentence) {
        if (exercise_.kind == 1 || exercise_.kind == 2) {
            Say(message::kNotIsosceles);
        } else if (state_.isoscelesUsed) {
            Say(message::kPropertyAlreadyUsed);
        } else if (state_.equalityReasonPending) {
            valid3Click();
            screen_.SetListEnabled(false);
        } else if (state_.halvingReasonPending) {
            valid4Click();
            screen_.SetListEnabled(false);
        } else {
            state_.isoscelesUsed = true;
            ShowIsoscelesRow(screen_, true);
            if (exercise_.kind == 3) {
                screen_.SetShown(C::Label12, true);
                screen_.SetShown(C::Edit16, true);
            }
            screen_.SetText(C::ppte0, chosen + std::string(message::kSo));
            screen_.SetListEnabled(false);
        }
        return;
    }

    // A step waiting for its justification judges every other choice itself.
    if (state_.equalityReasonPending) {
        valid3Click();
    } else if (state_.halvingReasonPending) {
        valid4Click();
    } else if (chosen == kRightTriangleSentence) {
        if (exercise_.kind == 2) {
            state_.reasoningMode = 2;
            screen_.SetListEnabled(false);
            OpenEqualityRow(chosen);
        } else {
            ShowError(screen_, ErrorCode::WrongProperty);
        }
    } else {
        state_.reasoningMode = 1;
        screen_.SetListEnabled(false);
        OpenEqualityRow(chosen);
    }
}

void Jouer::OpenEqualityRow(const std::string& chosen) {
    screen_.SetText(C::ppte1, chosen + std::string(message::kSo));
    screen_.SetShown(C::ppte1, true);
    ShowSumRow(screen_, tables_, true, 2, 3, 4, 2, 3, 1);
    if (state_.reasoningMode == 1) {
        ShowCell(screen_, tables_, true, 1, 1);
        ShowHat(screen_, tables_, 4, true);
        ShowHat(screen_, tables_, 5, true);
        ShowHat(screen_, tables_, 6, true);
    } else {
        ShowHat(screen_, tables_, 5, true);
        ShowHat(screen_, tables_, 6, true);
    }
}

void Jouer::zone1Click(Control sender) {
    std::uint8_t area = 0;
    for (std::uint8_t a = 1; a <= 3; ++a) {
        if (tables_.SignLabel(static_cast<std::uint8_t>(a + 8)) == sender) {
            area = a;
            break;
        }
    }
    if (area == 0) return;
    // Once the cell below is locked, its hat is frozen with it.
    if (screen_.IsReadOnly(tables_.EditSlot(static_cast<std::uint8_t>(area + 4)))) return;

    bool& next = area == 1 ? state_.hatNext1 : area == 2 ? state_.hatNext2 : state_.hatNext3;
    ShowHat(screen_, tables_, static_cast<std::uint8_t>(area + 6), next);
    next = !next;
}

void Jouer::valid2Click() {
    if (Cell(C::Edit2).empty() || Cell(C::Edit3).empty() || Cell(C::Edit4).empty()) {
        return ShowError(screen_, ErrorCode::EmptyCell);
    }
    const std::string total = Cell(C::Edit4);
    if (state_.reasoningMode == 1) {
        if (Cell(C::Edit1).empty()) return ShowError(screen_, ErrorCode::EmptyCell);
        if (!TextEquals(total, "180") && !TextEquals(total, "180°")) {
            return ShowError(screen_, ErrorCode::WrongTotal);
        }
        if (!MatchTriple(Cell(C::Edit1), Cell(C::Edit2), Cell(C::Edit3), exercise_.angleName1,
                         exercise_.angleName2, exercise_.angleName3)) {
            return ShowError(screen_, ErrorCode::WrongEqualityNames);
        }
    } else {
        // The right-triangle equality: its two acute angles make 90, and only "90".
        if (!TextEquals(total, "90")) return ShowError(screen_, ErrorCode::WrongTotal);
        if (!MatchPair(Cell(C::Edit2), Cell(C::Edit3), exercise_.angleName1, exercise_.angleName3)) {
            return ShowError(screen_, ErrorCode::WrongEqualityNames);
        }
    }
    ShowSumRow(screen_, tables_, true, 6, 7, 8, 5, 6, 2);
    if (state_.reasoningMode != 2) ShowCell(screen_, tables_, true, 5, 4);
    screen_.SetShown(C::valid2, false);
    SetEditsReadOnly(screen_, tables_, 1, 4, true);
}

void Jouer::AskForJustification(std::string_view request, std::uint8_t first, std::uint8_t last) {
    Say(request);
    screen_.SetListEnabled(true);
    SetEditsReadOnly(screen_, tables_, first, last, true);
}

void Jouer::valid3Click() {
    if (state_.equalityReasonPending) {
        if (screen_.Text(C::pptes) == kIsoscelesSentence) {
            ShowResultRow(screen_, tables_, true, 9, 10, 7, 1, 10);
            screen_.SetShown(C::Label8, true);
            screen_.SetShown(C::valid3, false);
            state_.equalityReasonPending = false;
        } else {
            ShowError(screen_, ErrorCode::WrongProperty);
            screen_.SetListEnabled(true);
        }
        return;
    }

    if (Cell(C::Edit6).empty() || Cell(C::Edit7).empty() || Cell(C::Edit8).empty()) {
        return ShowError(screen_, ErrorCode::EmptyCell);
    }
    const std::string total = Cell(C::Edit8);
    const Exercise& e = exercise_;

    if (state_.reasoningMode == 1) {
        if (Cell(C::Edit5).empty()) return ShowError(screen_, ErrorCode::EmptyCell);
        std::string m1, m2;
        if (TextEquals(total, "180")) {
            m1 = e.measureText1;
            m2 = e.measureText2;
        } else if (TextEquals(total, "180°")) {
            m1 = e.degreeText1;
            m2 = e.degreeText2;
        } else {
            return ShowError(screen_, ErrorCode::WrongTotal);
        }
        const std::string e5 = Cell(C::Edit5), e6 = Cell(C::Edit6), e7 = Cell(C::Edit7);
        auto triple = [&](const std::string& t1, const std::string& t2, const std::string& t3) {
            return MatchTriple(e5, e6, e7, t1, t2, t3);
        };
        // Equal base angles written as such need the isosceles property behind them.
        auto acceptOrWait = [&] {
            if (!state_.isoscelesUsed) state_.equalityReasonPending = true;
        };

        if (e.kind != 4) {
            if (!triple(m1, m2, e.angleName3)) return ShowError(screen_, ErrorCode::WrongSubstitution);
            if (!HatsRight({5, 6, 7})) return ShowError(screen_, ErrorCode::WrongHats);
            if (e.kind == 3) acceptOrWait();
        } else if (triple(e.angleName2, e.angleName3, m1)) {
            if (!HatsRight({5, 6, 7})) return ShowError(screen_, ErrorCode::WrongHats);
        } else if (triple(e.angleName3, e.angleName3, m1)) {
            if (!HatsRight({5, 6, 7})) return ShowError(screen_, ErrorCode::WrongHats);
            acceptOrWait();
        } else if (triple(e.angleName2, e.angleName2, m1)) {
            return Say(message::kAskedAngleLost);
        } else {
            return ShowError(screen_, ErrorCode::WrongSubstitution);
        }

        if (state_.equalityReasonPending) {
            return AskForJustification(
                e.kind == 3 ? message::kTwoEqualValues : message::kTwoEqualAngles, 5, 8);
        }
    } else {
        std::string m1;
        if (TextEquals(total, "90")) {
            m1 = e.measureText1;
        } else if (TextEquals(total, "90°")) {
            m1 = e.degreeText1;
        } else {
            return ShowError(screen_, ErrorCode::WrongTotal);
        }
        if (!MatchPair(Cell(C::Edit6), Cell(C::Edit7), m1, e.angleName3)) {
            return ShowError(screen_, ErrorCode::WrongSubstitution);
        }
        if (!HatsRight({6, 7})) return ShowError(screen_, ErrorCode::WrongHats);
    }

    ShowResultRow(screen_, tables_, true, 9, 10, 7, 1, 10);
    screen_.SetShown(C::valid3, false);
    SetEditsReadOnly(screen_, tables_, 5, 8, true);
}

void Jouer::valid4Click() {
    if (state_.halvingReasonPending) {
        if (screen_.Text(C::pptes) == kIsoscelesSentence) {
            ShowResultRow(screen_, tables_, true, 11, 12, 8, 2, 11);
            screen_.SetShown(C::Label9, true);
            screen_.SetShown(C::valid4, false);
            state_.halvingReasonPending = false;
        } else {
            ShowError(screen_, ErrorCode::WrongProperty);
        }
        return;
    }

    const std::string name = Cell(C::Edit9), expression = Cell(C::Edit10);
    if (name.empty() || expression.empty()) return ShowError(screen_, ErrorCode::EmptyCell);
    if (!SameAngle(name, exercise_.angleName3)) return Say(message::kNotThisAngle);

    const Exercise& e = exercise_;
    if (state_.reasoningMode == 1) {
        bool needsJustification = false;
        switch (e.kind) {
            case 1:
            case 2:
                if (!IsThirdAngleExpression(e, expression)) {
                    return ShowError(screen_, ErrorCode::WrongExpression);
                }
                break;
            case 3:
                if (!IsThirdAngleExpression(e, expression) && !IsApexExpression(e, expression)) {
                    return ShowError(screen_, ErrorCode::WrongExpression);
                }
                needsJustification = true;
                break;
            default:
                if (!IsBaseAngleExpression(e, expression)) {
                    return ShowError(screen_, ErrorCode::WrongExpression);
                }
                needsJustification = true;
                break;
        }
        // The isosceles property counts whether it was cited on the side row
        // or to justify the substitution.
        if (needsJustification && !screen_.IsShown(C::Label8) && !state_.isoscelesUsed) {
            state_.halvingReasonPending = true;
            return AskForJustification(e.kind == 3 ? message::kMultiplication : message::kDivision,
                                       9, 10);
        }
    } else if (expression != "90-" + e.measureText1 && expression != "90°-" + e.degreeText1) {
        return ShowError(screen_, ErrorCode::WrongExpression);
    }

    ShowResultRow(screen_, tables_, true, 11, 12, 8, 2, 11);
    screen_.SetShown(C::valid4, false);
    SetEditsReadOnly(screen_, tables_, 9, 10, true);
}

void Jouer::valid5Click() {
    const std::string name = Cell(C::Edit11), measure = Cell(C::Edit12);
    if (name.empty() || measure.empty()) return ShowError(screen_, ErrorCode::EmptyCell);
    if (!SameAngle(name, exercise_.angleName3)) {
        return ShowError(screen_, ErrorCode::WrongConclusionName);
    }
    if (measure == exercise_.degreeText3 || measure == exercise_.measureText3 + " °") {
        Say(message::kBravo);
        screen_.SetShown(C::valid5, false);
        SetEditsReadOnly(screen_, tables_, 11, 12, true);
    } else if (measure == exercise_.measureText3) {
        Say(message::kForgotUnit);
    } else {
        Say(message::kCalculationError);
    }
}

void Jouer::valid0Click() {
    const Exercise& e = exercise_;
    const std::string first = Cell(C::Edit14), second = Cell(C::Edit15), common = Cell(C::Edit16);
    if (first.empty() || second.empty() || (e.kind == 3 && common.empty()) ||
        (e.kind != 3 && e.kind != 4)) {
        ShowError(screen_, ErrorCode::EmptyCell);
    } else if (!MatchBaseAngles(e, first, second)) {
        ShowError(screen_, ErrorCode::WrongBaseAngles);
    } else if (e.kind == 3 && common != e.degreeText1 && common != e.measureText1) {
        // In kind 4 the common measure is hidden and plays no part.
        ShowError(screen_, ErrorCode::WrongCommonValue);
    } else {
        Say(message::kSideRowDone);
        screen_.SetShown(C::valid0, false);
        SetEditsReadOnly(screen_, tables_, 13, 15, true);
    }
    // Pressed at any time, refused or not, the side row hands the list back.
    screen_.SetListEnabled(true);
}

}  // namespace tribulo
