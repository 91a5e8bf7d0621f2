#include "session/session.h"

#include "reasoning/rows.h"
#include "screen/screen.h"
#include "texts/speech.h"

namespace tribulo {

Session::Session(Screen& screen, RandomSource& random) : screen_(screen), jouer_(screen, random) {}

void Session::Start() { jouer_.FormCreate(); }

Outcome Session::Press(Control button) {
    switch (button) {
        case Control::Button1: jouer_.Button1Click(); break;
        case Control::Button2: jouer_.Button2Click(); break;
        case Control::valid0: jouer_.valid0Click(); break;
        case Control::valid2: jouer_.valid2Click(); break;
        case Control::valid3: jouer_.valid3Click(); break;
        case Control::valid4: jouer_.valid4Click(); break;
        case Control::valid5: jouer_.valid5Click(); break;
        default: return {};
    }
    return After();
}

Outcome Session::Press(ExtraControl button) {
    if (button != ExtraControl::validNature) return {};
    jouer_.validNatureClick();
    return After();
}

Outcome Session::ListChanged() {
    jouer_.pptesChange();
    return After();
}

Outcome Session::HatArea(Control zone) {
    const ControlTables& tables = jouer_.tables();
    std::optional<bool> before;
    HatIndex hat{0};
    for (const tribulo::HatArea& a : kHatAreas) {
        if (tables.Zone(a.area) != zone) continue;
        hat = kSubstitutionRow.hats[static_cast<std::size_t>(a.term)];
        before = screen_.IsShown(tables.Hat(hat));
    }
    jouer_.zone1Click(zone);
    Outcome out = After();
    // What became of the hat, said once; a locked box changes nothing, and says nothing.
    if (before) {
        const bool now = screen_.IsShown(tables.Hat(hat));
        if (now != *before) out.speak.emplace_back(now ? speech::kHatDrawn : speech::kHatErased);
    }
    return out;
}

Outcome Session::AskHint(bool panelHasRoom) {
    Outcome out;
    out.answer = tutor_.Ask(ViewOf(jouer_, screen_));
    out.answerInMessageBox = out.answer.has_value() && !panelHasRoom;
    Fill(out);
    return out;
}

// Every handler of Jouer ends here: the tutor hears what it decided.
Outcome Session::After() {
    Outcome out;
    tutor_.Observe(jouer_.verdict());
    Fill(out);
    return out;
}

void Session::Fill(Outcome& out) {
    const bool exercise = jouer_.exercise().kind != Kind::None;
    out.panel = tutor_.Panel();
    out.indiceOffered = exercise && !jouer_.Solved();
    out.angleToLight = tutor_.AngleToLight();
    if (exercise) {
        out.tally = tutor_.tally().Text();
        // Once solved, the new tally is said after "Bravo !".
        if (*out.tally != lastTally_ && jouer_.Solved()) out.speak.push_back(*out.tally);
        lastTally_ = *out.tally;
    }
}

}  // namespace tribulo
