#include "reasoning/pupil.h"

#include <gtest/gtest.h>

#include "screen/layout.h"

namespace tribulo::testing {
namespace {

// The length of the UTF-8 character that starts with this byte.
std::size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    return 4;
}

}  // namespace

Pupil::Pupil() { jouer.FormCreate(); }

Pupil::Said Pupil::Since(std::size_t first) const {
    Said said;
    for (std::size_t i = first; i < screen.messages.size(); ++i) said.push_back(screen.messages[i].text);
    return said;
}

Pupil::Said Pupil::NewExercise(const char letters[4], Kind kind, int drawn, int drawn2) {
    ScriptExercise(random, letters, kind, drawn, drawn2);
    Said said = Press(Control::Button1);
    EXPECT_EQ(random.Remaining(), 0u) << "the exercise did not use its scripted draws";
    EXPECT_FALSE(random.outOfRange);
    return said;
}

Pupil::Said Pupil::Pick(std::string_view item) {
    const std::size_t first = screen.messages.size();
    if (!screen.Editable(Control::pptes)) {
        ADD_FAILURE() << "the list cannot be used now, so \"" << item << "\" cannot be picked";
        return {};
    }
    screen.SetText(Control::pptes, std::string(item));
    jouer.pptesChange();
    return Since(first);
}

Pupil::Said Pupil::TypeInList(std::string_view text, bool replace) {
    const std::size_t first = screen.messages.size();
    if (!screen.Editable(Control::pptes)) {
        ADD_FAILURE() << "the list cannot be typed into now";
        return {};
    }
    std::string field = replace ? std::string() : screen.Text(Control::pptes);
    for (std::size_t i = 0; i < text.size();) {
        if (!screen.Editable(Control::pptes)) break;
        const std::size_t n = CharLength(static_cast<unsigned char>(text[i]));
        field += text.substr(i, n);
        i += n;
        screen.SetText(Control::pptes, field);
        jouer.pptesChange();
    }
    return Since(first);
}

Pupil::Said Pupil::Type(Control box, std::string_view text) {
    if (!screen.Editable(box)) {
        ADD_FAILURE() << NameOf(box) << " cannot be typed into now";
        return {};
    }
    screen.SetText(box, std::string(text));
    return {};
}

Pupil::Said Pupil::Press(Control button) {
    const std::size_t first = screen.messages.size();
    if (!screen.IsShown(button)) {
        ADD_FAILURE() << NameOf(button) << " is not on screen, so it cannot be pressed";
        return {};
    }
    switch (button) {
        case Control::Button1: jouer.Button1Click(); break;
        case Control::valid0: jouer.valid0Click(); break;
        case Control::valid2: jouer.valid2Click(); break;
        case Control::valid3: jouer.valid3Click(); break;
        case Control::valid4: jouer.valid4Click(); break;
        case Control::valid5: jouer.valid5Click(); break;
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
    jouer.zone1Click(zone);
    return Since(first);
}

Pupil::Snapshot Pupil::Look() const {
    return {screen.controls, screen.focus, screen.listEnabled, jouer.state()};
}

std::string NameOf(Control c) { return std::string(LayoutOf(c).name); }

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
