// Prints the three hints of each step of one exercise of each kind, on each
// road, as a pupil sees them. A tool for reading the texts, not a test.

#include <iostream>

#include "hint_pupil.h"
#include "screen/layout.h"

namespace {

using tribulo::Kind;
using tribulo::Step;

// French heading for each step; steps not listed print an empty heading.
const char* StepName(Step step) {
    switch (step) {
        case Step::ChooseProperty: return "Choix de la propriété";
        case Step::EqualityReason: return "Justification de l'égalité des mesures";
        case Step::HalvingReason: return "Justification du calcul";
        case Step::SideRow: return "Ligne du triangle isocèle";
        case Step::Equality: return "Égalité";
        case Step::Substitution: return "Ligne des mesures";
        case Step::Calculation: return "Calcul";
        case Step::Conclusion: return "Conclusion";
        default: return "";
    }
}

// Each exercise gets a fresh pupil on triangle RST and prints the statement lines on screen. For
// each step until Solved, it prints the three hint levels, then moves on by following level 3. The
// first property choice is overridden by sideRow or angleSum to print those roads instead.
void Print(const char* title, Kind kind, int drawn, int drawn2, bool angleSum, bool sideRow) {
    tribulo::testing::HintPupil p;
    p.NewExercise("RST", kind, drawn, drawn2);
    std::cout << "## " << title << "\n\n";
    for (const auto& line : {tribulo::Control::consigne1, tribulo::Control::consigne2,
                             tribulo::Control::consigne3, tribulo::Control::consigne4}) {
        if (p.pupil.screen.IsShown(line)) std::cout << "    " << p.pupil.screen.Text(line) << "\n";
    }
    std::cout << "\n";
    while (p.tutor.step() != Step::Solved) {
        const Step step = p.tutor.step();
        const auto levels = tribulo::LevelsOf(p.View(), step);
        std::cout << "**" << StepName(step) << "**\n";
        for (int i = 0; i < 3; ++i) std::cout << (i + 1) << ". " << levels[static_cast<std::size_t>(i)] << "\n";
        std::cout << "\n";
        // isoscelesUsed is set once the isosceles sentence has been used, so the return to
        // ChooseProperty after the side row follows level 3 instead of picking again.
        const bool first = step == Step::ChooseProperty && !p.pupil.jouer.state().isoscelesUsed;
        if (first && sideRow) {
            p.Pick(tribulo::kIsoscelesSentence);
        } else if (first && angleSum) {
            p.Pick(tribulo::kAngleSumSentence);
        } else if (const std::string failure = p.FollowLevel3(); !failure.empty()) {
            std::cout << "FAILED: " << failure << "\n";
            return;
        }
    }
}

}  // namespace

int main() {
    Print("Deux angles donnés (RST, 50° et 70°)", Kind::TwoAnglesGiven, 50, 70, false, false);
    Print("Rectangle, propriété des angles aigus (RST, 35°)", Kind::RightOneAcuteGiven, 35, 0, false, false);
    Print("Rectangle, somme des angles (RST, 35°)", Kind::RightOneAcuteGiven, 35, 0, true, false);
    Print("Isocèle, angle à la base donné (RST, 40°)", Kind::IsoscelesBaseGiven, 40, 0, false, false);
    Print("Isocèle, angle à la base donné, ligne du triangle isocèle d'abord (RST, 40°)",
          Kind::IsoscelesBaseGiven, 40, 0, false, true);
    // For the apex kind the drawn value is the base angle: 30 gives an apex of 180 - 2 × 30 = 120,
    // as in the title.
    Print("Isocèle, angle au sommet donné (RST, 120°)", Kind::IsoscelesApexGiven, 30, 0, false, false);
    Print("Isocèle, angle au sommet donné, ligne du triangle isocèle d'abord (RST, 120°)",
          Kind::IsoscelesApexGiven, 30, 0, false, true);
}
