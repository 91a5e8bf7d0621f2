#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exercise/exercise.h"
#include "reasoning/reasoning_state.h"
#include "ui/control_tables.h"
#include "ui/controls.h"

namespace tribulo {

class Screen;

// The program's one exercise session: the current Exercise, the reasoning
// state and the window's event handlers. It sees the window only through
// Screen and draws only from the injected RandomSource.
class Jouer {
public:
    Jouer(Screen& screen, RandomSource& random);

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

    const Exercise& exercise() const { return exercise_; }
    const ReasoningState& state() const { return state_; }
    const ControlTables& tables() const { return tables_; }

private:
    void ResetExercise();
    void OpenEqualityRow(const std::string& chosen);
    void AskForJustification(std::string_view request, std::uint8_t first, std::uint8_t last);

    std::string Cell(Control c) const;
    bool HatsRight(std::initializer_list<std::uint8_t> slots) const;
    void Say(std::string_view text);

    Screen& screen_;
    RandomSource& random_;
    ControlTables tables_;
    Exercise exercise_;
    ReasoningState state_;
};

}  // namespace tribulo
