#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reasoning/jouer.h"
#include "session/session.h"
#include "support/memory_screen.h"
#include "support/printers.h"
#include "support/said.h"
#include "support/scripted_random.h"

namespace tribulo::testing {

// A pupil in front of the in-memory window, acting on the session as the
// window does. It types only into boxes that are
// on screen and unlocked, presses only buttons that are on screen and picks
// only from a list that is shown and enabled: anything else fails the test,
// since no pupil could do it. Each action returns the messages it brought.
class Pupil {
public:
    using Said = testing::Said;

    Pupil();

    Said NewExercise(const char letters[4], Kind kind, int drawn, int drawn2 = 0);

    // A pick in the drop-down: the field takes the item's text, then the change runs.
    Said Pick(std::string_view item);
    // Keystrokes into the list's field, the change running after each one.
    // With replace the whole field is selected first, so the first keystroke
    // replaces it; otherwise the text goes after what the field holds. Typing
    // stops when the list is disabled, as focus leaves it then.
    Said TypeInList(std::string_view text, bool replace = true);

    // Replaces the box's text, as select-all and typing would.
    Said Type(Control box, std::string_view text);
    Said Press(Control button);
    Said Click(Control zone);
    // The nature row's boxes and list (a pick is the item's text), and its button.
    Said Type(ExtraControl box, std::string_view text);
    Said Press(ExtraControl button);

    // Everything a refusal must leave alone: the window and the reasoning state.
    struct Snapshot {
        std::array<MemoryScreen::ControlState, kControlCount> controls;
        std::optional<Control> focus;
        bool listEnabled;
        ReasoningState state;
    };
    Snapshot Look() const;

    MemoryScreen screen;
    ScriptedRandom random;
    // The session the window would hold; the tutor hears every action.
    Session session{screen, random};
    Jouer& jouer = session.jouer();

private:
    Said Since(std::size_t first) const;
};

// A step left waiting, locked, for the isosceles property, reached the right
// way from the start of the exercise drawn last; a wrong turn fails the test.
// IsoscelesBaseGiven: the substitution, its two equal values written as numbers.
void WaitAtSubstitution(Pupil& p);
// IsoscelesApexGiven: the calculation's halving, after a substitution of names.
void WaitAtCalculation(Pupil& p);

// Names the first difference between two snapshots, or gives "" when none.
std::string Difference(const Pupil::Snapshot& before, const Pupil::Snapshot& after);

}  // namespace tribulo::testing
