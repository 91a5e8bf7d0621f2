/*
 * Drives a test pupil by its tutor's level-3 hints. The hint text for the current step is tried,
 * in order, as a list choice, a nature row or a row of cells, and the pupil acts it out on the
 * in-memory screen. The parsed row fills plain structs, which BoxesOf and ButtonOf map onto
 * controls. The result is judged from the messages shown since the action and from whether the
 * tutor's step moved. AdvanceTo repeats FollowLevel3 until a wanted step is reached. The parsers
 * match the French hint wording literally, so a changed hint text must be matched here too.
 */
#include "hint_pupil.h"

#include <algorithm>
#include <array>

#include "checking/messages.h"
#include "reasoning/rows.h"
#include "screen/layout.h"

namespace tribulo::testing {
namespace {

using C = Control;

// Cuts text at each occurrence of separator and keeps every piece, empty ones included; "a = b =
// c" split on " = " gives {"a", "b", "c"}, and text without the separator gives one piece. An
// empty separator is found at 0 and never consumes text, so callers pass a non-empty one.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

}  // namespace

// drawn2 defaults to 0 in the header, since only the two-angles kind gives a second measure.
Said HintPupil::NewExercise(const char letters[4], Kind kind, int drawn, int drawn2) {
    return pupil.NewExercise(letters, kind, drawn, drawn2);
}
// Each action goes through the inner pupil, whose session's tutor is the one read through the
// tutor member.
Said HintPupil::Press(Control button) { return pupil.Press(button); }
Said HintPupil::Pick(std::string_view item) { return pupil.Pick(item); }
Said HintPupil::Click(Control zone) { return pupil.Click(zone); }

// Right-triangle mode drops the first box of the equality and substitution rows, because that row
// holds two angles and a total; Equality gives Edit1..Edit4 in angle-sum mode but Edit2..Edit4 in
// right-triangle mode. Steps with no typed row give an empty list.
std::vector<Control> BoxesOf(Step step, Reasoning mode) {
    const bool right = mode == Reasoning::RightTriangle;
    switch (step) {
        case Step::SideRow: return {C::Edit14, C::Edit15, C::Edit16};
        case Step::Equality:
            return right ? std::vector{C::Edit2, C::Edit3, C::Edit4}
                         : std::vector{C::Edit1, C::Edit2, C::Edit3, C::Edit4};
        case Step::Substitution:
            return right ? std::vector{C::Edit6, C::Edit7, C::Edit8}
                         : std::vector{C::Edit5, C::Edit6, C::Edit7, C::Edit8};
        case Step::Calculation: return {C::Edit9, C::Edit10};
        case Step::Conclusion: return {C::Edit11, C::Edit12};
        default: return {};
    }
}

// The reason steps share the button of the row that raised them (EqualityReason with Substitution,
// HalvingReason with Calculation); every other step falls back to Button1.
Control ButtonOf(Step step) {
    switch (step) {
        case Step::SideRow: return C::valid0;
        case Step::Equality: return C::valid2;
        case Step::Substitution:
        case Step::EqualityReason: return C::valid3;
        case Step::Calculation:
        case Step::HalvingReason: return C::valid4;
        case Step::Conclusion: return C::valid5;
        default: return C::Button1;
    }
}

// A message is a refusal when its exact text is none of these 13 progress or success messages, so
// any new kind of message counts as a refusal until it is added here.
bool IsRefusal(const std::string& m) {
    static const std::array<std::string_view, 13> allowed = {
        message::kContinueEquality, message::kContinueSubstitution, message::kContinueCalculation,
        message::kContinueConclusion, message::kSideRowDone, message::kTwoEqualValues,
        message::kTwoEqualAngles, message::kMultiplication, message::kDivision, message::kBravo,
        message::kThreeEqualAngles, message::kContinueNature, message::kContinueSubstitutionEquilateral};
    return std::find(allowed.begin(), allowed.end(), m) == allowed.end();
}

// Takes "Écrivez : <row>." and strips the optional hat clause, then splits the row at " = " and
// then at " + " into cells, left to right. "a + b = c, avec un chapeau au-dessus de X et de Y
// seulement." gives cells {a, b, c} and hats {X, Y}. The function returns false before touching
// row when the prefix, the final period or " seulement" is missing.
bool ParseRow(std::string_view hint, ShownRow& row) {
    constexpr std::string_view kWrite = "Écrivez : ";
    if (!hint.starts_with(kWrite) || !hint.ends_with(".")) return false;
    hint.remove_prefix(kWrite.size());
    hint.remove_suffix(1);
    // Every cell under a hat: each holds a name.
    constexpr std::string_view kEvery = ", avec un chapeau au-dessus de chaque case";
    // The every-cell suffix is removed first because kHats is its own prefix; searched first,
    // kHats would match it and leave "chaque case" as a hat name.
    const bool everyCell = hint.ends_with(kEvery);
    if (everyCell) hint.remove_suffix(kEvery.size());
    constexpr std::string_view kHats = ", avec un chapeau au-dessus de ";
    std::string_view hats;
    if (const auto at = hint.find(kHats); at != std::string_view::npos) {
        hats = hint.substr(at + kHats.size());
        hint = hint.substr(0, at);
        constexpr std::string_view kOnly = " seulement";
        if (!hats.ends_with(kOnly)) return false;
        hats.remove_suffix(kOnly.size());
        row.hats = Split(hats, " et de ");
    }
    row.cells.clear();
    for (const std::string& side : Split(hint, " = ")) {
        for (std::string& cell : Split(side, " + ")) row.cells.push_back(std::move(cell));
    }
    // Hats are copied only after the cells are parsed, so each cell, name or number, is hatted.
    if (everyCell) row.hats = row.cells;
    return true;
}

// Takes "Choisissez « nature »", then an optional vertex clause, then either the reason clause or
// the exact ending that leaves the other boxes empty; any other tail gives false.
bool ParseNature(std::string_view hint, ShownNature& row) {
    constexpr std::string_view kChoose = "Choisissez « ";
    if (!hint.starts_with(kChoose) || !hint.ends_with(".")) return false;
    hint.remove_prefix(kChoose.size());
    hint.remove_suffix(1);
    const std::size_t close = hint.find(" »");
    if (close == std::string_view::npos) return false;
    // Reset so that a vertex or reason from an earlier parse cannot survive into this one.
    row = {};
    row.nature = std::string(hint.substr(0, close));
    // The 3 skips the space and the closing quote, which takes two bytes in UTF-8.
    hint.remove_prefix(close + 3);
    constexpr std::string_view kVertex = ", tapez ";
    if (hint.starts_with(kVertex)) {
        // The vertex is exactly one byte after ", tapez ", so it must be a single ASCII letter.
        row.vertex = std::string(hint.substr(kVertex.size(), 1));
        const std::size_t after = hint.find(" dans la case du sommet");
        if (after == std::string_view::npos) return false;
        hint.remove_prefix(after + std::string_view(" dans la case du sommet").size());
    }
    constexpr std::string_view kReason = ", puis écrivez : car ";
    if (hint.starts_with(kReason)) {
        hint.remove_prefix(kReason.size());
        // "car A = B = C" gives reason {A, B, C}; the rest of the hint is taken as the reason
        // whole.
        row.reason = Split(hint, " = ");
        return true;
    }
    return hint == ", et laissez les autres cases vides";
}

// The sentence is what lies between "« " and " »."; both ends must match, or sentence is left
// unchanged.
bool ParseChoice(std::string_view hint, std::string& sentence) {
    constexpr std::string_view kChoose = "Choisissez dans la liste : « ";
    constexpr std::string_view kEnd = " ».";
    if (!hint.starts_with(kChoose) || !hint.ends_with(kEnd)) return false;
    sentence = hint.substr(kChoose.size(), hint.size() - kChoose.size() - kEnd.size());
    return true;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so each character counts
// once: "é" takes two bytes but counts one, and "Écrivez" counts 7.
std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string HintPupil::FollowLevel3() {
    const Step step = tutor.step();
    const std::string hint = LevelsOf(View(), step)[2];
    // Only messages added after this index are the answer to this action, so earlier refusals on
    // screen are not blamed on it.
    const std::size_t first = pupil.screen.messages.size();
    std::string sentence;
    ShownRow row;
    if (ParseChoice(hint, sentence)) {
        Pick(sentence);
    } else if (ShownNature nature; step == Step::NatureRow && ParseNature(hint, nature)) {
        // The nature picked shows its boxes; one with nothing to hold is
        // emptied where it shows, and left alone where it does not.
        auto type = [&](ExtraControl box, const std::string& text) {
            if (!text.empty() || pupil.screen.at(box).shown) pupil.Type(box, text);
        };
        pupil.Type(ExtraControl::natureList, nature.nature);
        type(ExtraControl::natureVertex, nature.vertex);
        const ExtraControl reasons[] = {ExtraControl::natureReason1, ExtraControl::natureReason2,
                                        ExtraControl::natureReason3};
        // Reason boxes beyond those the hint names get empty text, which clears a leftover from an
        // earlier try where the box shows.
        for (std::size_t i = 0; i < 3; ++i) type(reasons[i], i < nature.reason.size() ? nature.reason[i] : "");
        pupil.Press(ExtraControl::validNature);
    } else if (ParseRow(hint, row)) {
        const std::vector<Control> boxes = BoxesOf(step, pupil.jouer.state().reasoningMode);
        // Checked before any typing, so a hint with too many cells leaves the screen untouched.
        if (row.cells.size() > boxes.size()) return "more cells than boxes in: " + hint;
        for (std::size_t i = 0; i < row.cells.size(); ++i) pupil.Type(boxes[i], row.cells[i]);
        // Only the substitution row carries hats. A hatted box is found by the text typed in it,
        // so the hats are set after the cells are typed.
        if (step == Step::Substitution) {
            // Draw or erase each hat so that exactly the named cells wear one.
            for (const HatArea& area : kHatAreas) {
                const Control box = pupil.jouer.tables().EditSlot(TermSlot(kSubstitutionRow, area.term));
                // A box not on screen, as in the right-triangle row, has no hat to set.
                if (!pupil.screen.IsShown(box)) continue;
                const bool wanted = std::find(row.hats.begin(), row.hats.end(),
                                              pupil.screen.Text(box)) != row.hats.end();
                const Control hat = pupil.jouer.tables().Hat(kSubstitutionRow.hats[area.term]);
                // A click on the area toggles the hat, so it is sent only when the hat's state
                // differs from what is wanted. The second check reports a hat that one click did
                // not bring to the wanted state.
                if (pupil.screen.IsShown(hat) != wanted) Click(pupil.jouer.tables().Zone(area.area));
                if (pupil.screen.IsShown(hat) != wanted) return "the hat would not follow: " + hint;
            }
        }
        Press(ButtonOf(step));
    } else {
        return "level 3 shows neither a row nor a choice: " + hint;
    }
    // Any message outside the allowed list shown since the action is a refusal, even when the step
    // moved on.
    for (std::size_t i = first; i < pupil.screen.messages.size(); ++i) {
        if (IsRefusal(pupil.screen.messages[i].text)) {
            return "refused with \"" + pupil.screen.messages[i].text + "\" after: " + hint;
        }
    }
    // A try with no refusing message still fails if the tutor records a refusal or its step stays
    // where it was.
    if (tutor.lastTryRefused() || tutor.step() == step) return "the step did not change after: " + hint;
    return "";
}

// Calls FollowLevel3 at most 12 times and stops at the wanted step, at Solved, or at the first
// failure. Ending at Solved while another step was wanted gives "the step was never reached".
std::string HintPupil::AdvanceTo(Step step) {
    for (int guard = 0; guard < 12 && tutor.step() != step && tutor.step() != Step::Solved; ++guard) {
        if (std::string failure = FollowLevel3(); !failure.empty()) return failure;
    }
    return tutor.step() == step ? "" : "the step was never reached";
}

}  // namespace tribulo::testing
