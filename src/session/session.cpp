/*
 * Drives the pupil's session without a window. Each action calls the matching Jouer handler; After
 * then lets the tutor and the bilan recorder observe Jouer's verdict, and Fill gathers panel,
 * tally and bilan into an Outcome. The tutor is told whether a refused try brought new entries,
 * remembered in lastTry_ until the step changes. FillNextRow replays the last hint's row through
 * the same Screen calls and presses, so it passes through After like the pupil's actions.
 */
#include "session/session.h"

#include <algorithm>
#include "session/next_row.h"

#include "reasoning/rows.h"
#include "screen/screen.h"
#include "texts/speech.h"

namespace tribulo {

Session::Session(Screen& screen, RandomSource& random) : screen_(screen), jouer_(screen, random) {}

void Session::Start() { jouer_.FormCreate(); }

Outcome Session::Press(Control button) {
    switch (button) {
        case Control::Button1:
            jouer_.Button1Click();
            // Counted after the draw, so exerciseNumber is 1 during the first exercise.
            ++exercises_;
            break;
        case Control::Button2: jouer_.Button2Click(); break;
        case Control::valid0: jouer_.valid0Click(); break;
        case Control::valid2: jouer_.valid2Click(); break;
        case Control::valid3: jouer_.valid3Click(); break;
        case Control::valid4: jouer_.valid4Click(); break;
        case Control::valid5: jouer_.valid5Click(); break;
        // Other controls run no handler and return an empty Outcome, so the tutor and the bilan
        // hear nothing.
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
    // Finds the hat whose click area maps to this zone and notes whether it shows before the
    // click; if none matches, before stays empty and nothing is said.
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
    // No Jouer handler runs, so After is skipped; only the bilan hears the level of the hint
    // given.
    if (out.answer) bilan_.HintGiven(out.answer->kind);
    out.answerInMessageBox = out.answer.has_value() && !panelHasRoom;
    Fill(out);
    return out;
}

Outcome Session::FillNextRow() {
    const std::optional<NextRow> row = NextRowOf(jouer_.exercise(), jouer_.state().reasoningMode, jouer_.step());
    if (!row) return {};
    if (row->sentence) {
        // Writing the list through Screen never counts as the pupil's change, so ListChanged is
        // called to run the handler.
        screen_.SetText(Control::pptes, std::string(*row->sentence));
        return ListChanged();
    }
    if (!row->natureRow.empty()) {
        for (const auto& [control, text] : row->natureRow) screen_.SetText(control, text);
        // The hats over the reason boxes follow their new texts before the row is validated.
        jouer_.natureReasonChange();
        return Press(ExtraControl::validNature);
    }
    const Exercise& e = jouer_.exercise();
    for (const auto& [box, text] : row->boxes) screen_.SetText(box, text);
    if (row->button == Control::valid3) {
        const ControlTables& tables = jouer_.tables();
        for (const tribulo::HatArea& a : kHatAreas) {
            const std::string& text = screen_.Text(tables.EditSlot(TermSlot(kSubstitutionRow, a.term)));
            // A hat is wanted exactly where its box holds one of the three angle names; each
            // mismatch is toggled through HatArea, which clicks the zone as the pupil would.
            const bool name = text == e.angleName1 || text == e.angleName2 || text == e.angleName3;
            const HatIndex hat = kSubstitutionRow.hats[static_cast<std::size_t>(a.term)];
            if (screen_.IsShown(tables.Hat(hat)) != name) HatArea(tables.Zone(a.area));
        }
    }
    return Press(row->button);
}

Session::Entries Session::EntriesOf(Step step) const {
    const ControlTables& tables = jouer_.tables();
    Entries entries{step, {}, {}};
    auto slots = [&](SlotIndex first, SlotIndex last) {
        // Slots are read from first to last inclusive.
        for (SlotIndex slot = first; slot <= last; ++slot) entries.texts.push_back(screen_.Text(tables.EditSlot(slot)));
    };
    switch (step) {
        case Step::ChooseProperty:
        case Step::EqualityReason:
        case Step::HalvingReason: entries.texts.push_back(screen_.Text(Control::pptes)); break;
        case Step::SideRow: slots(kSideRowFirst, kSideRowLast); break;
        case Step::Equality: slots(kEqualityRow.first.slot, kEqualityRow.total.slot); break;
        case Step::Substitution:
            slots(kSubstitutionRow.first.slot, kSubstitutionRow.total.slot);
            for (HatIndex hat : kSubstitutionRow.hats) entries.hats.push_back(screen_.IsShown(tables.Hat(hat)));
            break;
        case Step::Calculation: slots(kCalculationRow.left.slot, kCalculationRow.right); break;
        case Step::Conclusion: slots(kConclusionRow.left.slot, kConclusionRow.right); break;
        case Step::NatureRow:
            entries.texts.push_back(screen_.Text(ExtraControl::natureList));
            for (ExtraControl box : kNatureBoxes) entries.texts.push_back(screen_.Text(box));
            break;
        case Step::None:
        case Step::Solved: break;
    }
    return entries;
}

// The guard on the last hint level: a try counts only when it brings
// something to judge, not all empty and not the step's last try again.
bool Session::NewEntries(const Verdict& verdict) {
    // A new exercise or a passed step forgets the last try, so the first refusal on the next step
    // is never taken as a repeat.
    if (verdict.newExercise || verdict.now != verdict.step) lastTry_.reset();
    if (!verdict.Refused()) return true;
    Entries entries = EntriesOf(verdict.step);
    const bool empty = std::all_of(entries.texts.begin(), entries.texts.end(),
                                   [](const std::string& t) { return t.empty(); });
    // Compares step, texts and hats: refusing "ABC" twice on the same step gives false the second
    // time. All-empty texts also give false, whatever the hats, and so does a step with no texts
    // at all.
    const bool again = lastTry_ == entries;
    lastTry_ = std::move(entries);
    return !empty && !again;
}

// Every handler of Jouer ends here: the tutor hears what it decided.
Outcome Session::After() {
    Outcome out;
    const Verdict& verdict = jouer_.verdict();
    tutor_.Observe(verdict, NewEntries(verdict));
    // The bilan is given the exercise's kind so it can mark that kind met or solved.
    bilan_.Observe(verdict, jouer_.exercise().kind);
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
        // Updated on every call, so the tally is said only on the call where it changed.
        lastTally_ = *out.tally;
        if (tutor_.tally().solved() > 0) out.bilan = BilanCode(bilan());
    }
}

}  // namespace tribulo
