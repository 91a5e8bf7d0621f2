/*
 * A simulated pupil drives the session through the in-memory screen and records what each action
 * made the program say. Each action first checks that its control can be used right now: it must
 * be shown, editable or unlocked. If not, the action fails the test and returns no messages.
 * Otherwise it writes to the screen, notifies the session and returns the text of every message
 * posted since it began. WaitAtSubstitution and WaitAtCalculation build on a private helper to
 * leave an isosceles exercise waiting for its property, while Look and Difference compare whole
 * screens and reasoning states.
 */
#include "reasoning/pupil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "screen/layout.h"
#include "support/utf8.h"

namespace tribulo::testing {

// The session is started once, here, before any action can reach it.
Pupil::Pupil() { session.Start(); }

// Each action records the message count before it runs, so this returns only the messages that
// action produced, in order.
Pupil::Said Pupil::Since(std::size_t first) const {
    Said said;
    for (std::size_t i = first; i < screen.messages.size(); ++i) said.push_back(screen.messages[i].text);
    return said;
}

Pupil::Said Pupil::NewExercise(const char letters[4], Kind kind, int drawn, int drawn2) {
    // The teacher's kinds come from a window that draws among all six.
    if (static_cast<int>(kind) > 4) jouer.SetKinds(KindSet::Every());
    ScriptExercise(random, letters, kind, drawn, drawn2);
    Said said = Press(Control::Button1);
    // The exercise must consume every scripted draw and none out of range; otherwise the scripted
    // letters and measures were not the ones used.
    EXPECT_EQ(random.Remaining(), 0u) << "the exercise did not use its scripted draws";
    EXPECT_FALSE(random.outOfRange);
    return said;
}

namespace {

// From a new exercise of that kind: the angle-sum equality written right, then
// the substitution row typed, the hats of its named cells drawn, and pressed.
void PressSubstitution(Pupil& p, Kind kind, const std::array<std::string, 4>& cells,
                       std::initializer_list<Control> zones, std::string_view answer) {
    const Exercise& e = p.jouer.exercise();
    // ASSERT_* in a void helper returns from the helper only; callers then check the state it
    // should have reached.
    ASSERT_EQ(e.kind, kind);
    p.Pick(kAngleSumSentence);
    p.Type(Control::Edit1, e.angleName1);
    p.Type(Control::Edit2, e.angleName2);
    p.Type(Control::Edit3, e.angleName3);
    p.Type(Control::Edit4, "180");
    ASSERT_EQ(p.Press(Control::valid2), One(message::kContinueSubstitution));
    const Control boxes[] = {Control::Edit5, Control::Edit6, Control::Edit7, Control::Edit8};
    // The four cells go in order to Edit5 to Edit8, and only the listed zones get their hats
    // drawn.
    for (std::size_t i = 0; i < cells.size(); ++i) p.Type(boxes[i], cells[i]);
    for (Control zone : zones) p.Click(zone);
    ASSERT_EQ(p.Press(Control::valid3), One(answer));
}

}  // namespace

void WaitAtSubstitution(Pupil& p) {
    const Exercise& e = p.jouer.exercise();
    // The base-angle measure fills the first two cells, giving for example 40 + 40 + EFD = 180,
    // which leaves the step waiting for the isosceles property.
    PressSubstitution(p, Kind::IsoscelesBaseGiven, {e.measureText1, e.measureText1, e.angleName3, "180"},
                      {Control::zone3}, message::kTwoEqualValues);
    ASSERT_TRUE(p.jouer.state().equalityReasonPending);
}

void WaitAtCalculation(Pupil& p) {
    const Exercise& e = p.jouer.exercise();
    PressSubstitution(p, Kind::IsoscelesApexGiven, {e.measureText1, e.angleName2, e.angleName3, "180"},
                      {Control::zone2, Control::zone3}, message::kContinueCalculation);
    p.Type(Control::Edit9, e.angleName3);
    // With a measureText1 of "110", this types "(180-110)/2".
    p.Type(Control::Edit10, "(180-" + e.measureText1 + ")/2");
    EXPECT_EQ(p.Press(Control::valid4), One(message::kDivision));
    ASSERT_TRUE(p.jouer.state().halvingReasonPending);
}

// The whole item is written at once and reported with one ListChanged, as a choice from the
// drop-down.
Pupil::Said Pupil::Pick(std::string_view item) {
    const std::size_t first = screen.messages.size();
    if (!screen.Editable(Control::pptes)) {
        ADD_FAILURE() << "the list cannot be used now, so \"" << item << "\" cannot be picked";
        return {};
    }
    screen.SetText(Control::pptes, std::string(item));
    session.ListChanged();
    return Since(first);
}

// Utf8Characters keeps multi-byte letters such as "è" whole. Each step reports ListChanged, and
// typing stops once a sentence is accepted and the list turns uneditable.
Pupil::Said Pupil::TypeInList(std::string_view text, bool replace) {
    const std::size_t first = screen.messages.size();
    if (!screen.Editable(Control::pptes)) {
        ADD_FAILURE() << "the list cannot be typed into now";
        return {};
    }
    std::string field = replace ? std::string() : screen.Text(Control::pptes);
    for (const std::string& character : Utf8Characters(text)) {
        if (!screen.Editable(Control::pptes)) break;
        field += character;
        screen.SetText(Control::pptes, field);
        session.ListChanged();
    }
    return Since(first);
}

// Plain edit boxes are written with no notification; the session reads them when a button is
// pressed.
Pupil::Said Pupil::Type(Control box, std::string_view text) {
    if (!screen.Editable(box)) {
        ADD_FAILURE() << NameOf(box) << " cannot be typed into now";
        return {};
    }
    screen.SetText(box, std::string(text));
    return {};
}

// Nature controls count as usable when shown and not read-only. Only the list pick and the reason
// boxes reach the session.
Pupil::Said Pupil::Type(ExtraControl box, std::string_view text) {
    const MemoryScreen::ControlState& state = screen.at(box);
    if (!state.shown || state.readOnly) {
        ADD_FAILURE() << LayoutOf(box).name << " cannot be typed into now";
        return {};
    }
    screen.SetText(box, std::string(text));
    // The window reports a nature picked, and each change of a reason box.
    if (box == ExtraControl::natureList) session.NatureChosen();
    if (std::find(kNatureReasonBoxes.begin(), kNatureReasonBoxes.end(), box) != kNatureReasonBoxes.end()) {
        session.NatureReasonChanged();
    }
    return {};
}

Pupil::Said Pupil::Press(ExtraControl button) {
    const std::size_t first = screen.messages.size();
    if (!screen.at(button).shown) {
        ADD_FAILURE() << LayoutOf(button).name << " is not on screen, so it cannot be pressed";
        return {};
    }
    session.Press(button);
    return Since(first);
}

// Only Button1 and the five valid buttons are forwarded; pressing anything else fails the test.
Pupil::Said Pupil::Press(Control button) {
    const std::size_t first = screen.messages.size();
    if (!screen.IsShown(button)) {
        ADD_FAILURE() << NameOf(button) << " is not on screen, so it cannot be pressed";
        return {};
    }
    switch (button) {
        case Control::Button1:
        case Control::valid0:
        case Control::valid2:
        case Control::valid3:
        case Control::valid4:
        case Control::valid5: session.Press(button); break;
        default: ADD_FAILURE() << NameOf(button) << " is not a button of the reasoning"; break;
    }
    return Since(first);
}

Pupil::Said Pupil::Click(Control zone) {
    const std::size_t first = screen.messages.size();
    if (!screen.IsShown(zone)) {
        ADD_FAILURE() << NameOf(zone) << " is not on screen";
        return {};
    }
    session.HatArea(zone);
    return Since(first);
}

// The snapshot holds every control, the focus, whether the list is enabled, and the reasoning
// state.
Pupil::Snapshot Pupil::Look() const {
    return {screen.controls, screen.focus, screen.listEnabled, jouer.state()};
}


// The checks run control by control in index order (shown, then text, then read-only), then the
// focus, the list and the state. Only the first difference is returned, and "" means the two
// snapshots are equal.
std::string Difference(const Pupil::Snapshot& before, const Pupil::Snapshot& after) {
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const auto& b = before.controls[i];
        const auto& a = after.controls[i];
        const std::string name = NameOf(static_cast<Control>(i));
        if (b.shown != a.shown) return name + (a.shown ? " was shown" : " was hidden");
        if (b.text != a.text) return name + " changed from \"" + b.text + "\" to \"" + a.text + "\"";
        if (b.readOnly != a.readOnly) return name + (a.readOnly ? " was locked" : " was unlocked");
    }
    if (before.focus != after.focus) {
        return "the focus moved to " + (after.focus ? NameOf(*after.focus) : std::string("nothing"));
    }
    if (before.listEnabled != after.listEnabled) {
        return after.listEnabled ? "the list was enabled" : "the list was disabled";
    }
    if (!(before.state == after.state)) return "the reasoning state changed";
    return "";
}

}  // namespace tribulo::testing
