#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hints/hint_view.h"
#include "hints/tutor.h"
#include "reasoning/pupil.h"

namespace tribulo::testing {

// A pupil at the in-memory window, whose session's tutor hears every action
// as the window's does.
class HintPupil {
public:
    HintView View() const { return ViewOf(pupil.jouer, pupil.screen); }
    Step CurrentStepNow() const { return pupil.jouer.step(); }

    Said NewExercise(const char letters[4], Kind kind, int drawn, int drawn2 = 0);
    Said Press(Control button);
    Said Pick(std::string_view item);
    Said Type(Control box, std::string_view text) { return pupil.Type(box, text); }
    Said Click(Control zone);

    std::optional<PanelLine> Ask() { return pupil.session.AskHint().answer; }

    // Does what the step's level-3 hint says: types its row into the step's
    // boxes and draws the hats it names, then presses the step's button; or
    // picks the sentence it quotes. Gives what went wrong, or "".
    std::string FollowLevel3();
    // Follows level 3 until the step is reached (or the exercise is solved).
    std::string AdvanceTo(Step step);

    Pupil pupil;
    const Tutor& tutor = pupil.session.tutor();
};

// The boxes a step's row is typed into, left to right, and its button.
std::vector<Control> BoxesOf(Step step, Reasoning mode);
Control ButtonOf(Step step);

// The messages a try may bring without being refused.
bool IsRefusal(const std::string& message);

// "Écrivez : a + b = c, avec un chapeau au-dessus de X et de Y seulement."
struct ShownRow {
    std::vector<std::string> cells;
    std::vector<std::string> hats;  // the names to hat
};
bool ParseRow(std::string_view hint, ShownRow& row);
// "Choisissez dans la liste : « sentence »."
bool ParseChoice(std::string_view hint, std::string& sentence);
// The nature row: "Choisissez « nature », tapez T dans la case du sommet,
// puis écrivez : car A = B = C." (the vertex and the reason where there are).
struct ShownNature {
    std::string nature, vertex;
    std::vector<std::string> reason;
};
bool ParseNature(std::string_view hint, ShownNature& row);

// Characters of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

}  // namespace tribulo::testing
