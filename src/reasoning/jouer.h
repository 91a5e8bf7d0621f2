#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checking/messages.h"
#include "exercise/exercise.h"
#include "exercise/series.h"
#include "reasoning/faults.h"
#include "reasoning/nature_shape.h"
#include "reasoning/reasoning_state.h"
#include "reasoning/verdict.h"
#include "screen/control_tables.h"
#include "screen/controls.h"

namespace tribulo {

class Screen;

// Shows the code's text in the window's modal message box.
void ShowError(Screen& screen, ErrorCode code);

// Writes the statement lines and shows their hats.
void ShowStatement(Screen& screen, const ControlTables& tables, const Statement& statement);

// The program's one exercise session: the current Exercise, the reasoning
// state and the window's event handlers. It sees the window only through
// Screen and draws only from the injected RandomSource.
class Jouer {
public:
    Jouer(Screen& screen, RandomSource& random);

    // The kinds "Nouvelle consigne" draws from; all four unless a teacher chose.
    void SetKinds(KindSet kinds) { kinds_ = kinds; }
    // Any measures the generator draws, unless a teacher asked for easy ones.
    void SetMeasures(Measures measures) { measures_ = measures; }

    void FormCreate();
    void Button1Click();  // "Nouvelle consigne"
    void Button2Click();  // "Quitter"
    void pptesChange();
    void zone1Click(Control sender);  // shared by zone1, zone2, zone3
    void valid0Click();
    void valid2Click();
    void valid3Click();
    void valid4Click();
    void valid5Click();
    void validNatureClick();  // the nature row, for a question of nature
    // A nature picked in the row's list: the row shows the boxes it needs.
    void natureListChange();
    // A reason box of the nature row changed: the hat over it shows while it
    // names an angle of the triangle, in either reading, as written on paper,
    // and an isosceles reason's box for the measure comes and goes.
    void natureReasonChange();

    const Exercise& exercise() const { return exercise_; }
    const ReasoningState& state() const { return state_; }
    const ControlTables& tables() const { return tables_; }
    // "Bravo !" has been said for the current exercise.
    bool Solved() const { return solved_; }
    // Where the pupil is, and what the last handler decided.
    Step step() const { return step_; }
    const Verdict& verdict() const { return verdict_; }
    // Every form the calculation row accepts now, on this road, for this triangle.
    std::vector<std::string> AcceptedCalculations() const;

private:
    struct Judging;  // opens a handler's verdict and closes it when the handler returns

    void ResetExercise();
    void Refuse(std::vector<Finding> findings);
    void RefuseWith(ErrorCode code, std::vector<Finding> findings);
    void OpenSideRow(const std::string& chosen);
    void ChooseEquilateral(const std::string& chosen);
    void BeginReasoning(Reasoning reasoning, const std::string& chosen);
    void CloseRow(Control button, SlotIndex first, SlotIndex last);
    void ShowNatureRow(bool shown);
    NatureShape NatureShapeNow() const;
    void ShowNatureShape(bool emptyHidden);
    void Finish();

    bool JustificationPending() const;
    void JudgeJustification();
    void AskForJustification(std::string_view request, SlotIndex first, SlotIndex last);

    struct Shown {
        int term;  // 0, 1, 2 of the row
        Box box;
        std::string text;
    };
    std::vector<Shown> ShownTerms(const SumRow& row, Box firstBox) const;
    static std::vector<Boxed> Boxes(const std::vector<Shown>& terms, std::optional<Boxed> total = std::nullopt);

    std::string Cell(Control c) const;
    std::string Cell(SlotIndex slot) const;
    bool HatsRight(std::initializer_list<int> terms) const;
    void Say(std::string_view text);

    Screen& screen_;
    RandomSource& random_;
    KindSet kinds_ = KindSet::All();
    Measures measures_ = Measures::Any;
    ControlTables tables_;
    Exercise exercise_;
    ReasoningState state_;
    bool solved_ = false;
    bool listHasEquilateral_ = false;  // the window's list starts with the three sentences
    Step step_ = Step::None;
    Verdict verdict_;
};

}  // namespace tribulo
