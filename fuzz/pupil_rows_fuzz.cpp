// What a pupil types into a row, through the real checks and the hints'
// wording. The input draws an exercise of any kind, a road (which property,
// the isosceles side row first or not) and a step on it; the session plays
// the right rows up to that step, then the step's boxes get raw bytes (the
// measures row's hats any state), or the list any text, and the step's
// button is pressed. Whatever was typed, the verdict keeps its promises:
//   - a refused try has a finding, and every finding is a box of that row;
//   - a finding keeps the box's entry as typed, and quotes only a part of it;
//   - the first hint after a refusal is its diagnosis, whole, and quotes
//     only what the pupil typed.
// Anything else stops the run with the row on stderr.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/facts.h"
#include "hints/hint_texts.h"
#include "reasoning/rows.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "session/session.h"

namespace {

using namespace tribulo;
using C = Control;

// The window, in memory: what the reasoning writes and reads back.
class FuzzScreen : public Screen {
public:
    void SetShown(Control c, bool shown) override { at(c).shown = shown; }
    bool IsShown(Control c) const override { return at(c).shown; }
    std::string Text(Control c) const override { return at(c).text; }
    void SetText(Control c, const std::string& text) override { at(c).text = text; }
    void SetReadOnly(Control c, bool readOnly) override { at(c).readOnly = readOnly; }
    bool IsReadOnly(Control c) const override { return at(c).readOnly; }
    void Focus(Control) override {}
    void SetListEnabled(bool) override {}
    void SetListItems(const std::vector<std::string>&) override {}
    void ShowMessage(const std::string&) override {}
    void Close() override {}
    void SetShown(ExtraControl c, bool shown) override { at(c).shown = shown; }
    bool IsShown(ExtraControl c) const override { return at(c).shown; }
    std::string Text(ExtraControl c) const override { return at(c).text; }
    void SetText(ExtraControl c, const std::string& text) override { at(c).text = text; }
    void SetReadOnly(ExtraControl c, bool readOnly) override { at(c).readOnly = readOnly; }
    void Focus(ExtraControl) override {}

private:
    struct State {
        bool shown = false;
        std::string text;
        bool readOnly = false;
    };
    State& at(Control c) { return controls_[IndexOf(c)]; }
    const State& at(Control c) const { return controls_[IndexOf(c)]; }
    State& at(ExtraControl c) { return extras_[static_cast<std::size_t>(c)]; }
    const State& at(ExtraControl c) const { return extras_[static_cast<std::size_t>(c)]; }
    std::array<State, kControlCount> controls_{};
    std::array<State, kExtraControlCount> extras_{};
};

// The generator's draws come from the input; once it runs dry, from a
// counter, so that a draw the generator throws away is always followed by
// another one.
class InputRandom : public RandomSource {
public:
    explicit InputRandom(FuzzedDataProvider& in) : in_(in) {}
    void SeedFromClock() override {}
    int Draw(int bound) override {
        if (in_.remaining_bytes() > 0) return in_.ConsumeIntegralInRange(0, bound - 1);
        return next_++ % bound;
    }

private:
    FuzzedDataProvider& in_;
    int next_ = 0;
};

struct Road {
    bool rightTriangle = false;
    bool sideRowFirst = false;
};

class Pupil {
public:
    explicit Pupil(FuzzedDataProvider& in) : random_(in) { session_.Start(); }

    Session& session() { return session_; }
    FuzzScreen& screen() { return screen_; }
    const Jouer& jouer() const { return session_.jouer(); }
    Step step() const { return jouer().step(); }
    bool Right() const { return jouer().state().reasoningMode == Reasoning::RightTriangle; }
    Control Slot(SlotIndex s) const { return jouer().tables().EditSlot(s); }

    void Pick(std::string_view sentence) {
        screen_.SetText(C::pptes, std::string(sentence));
        session_.ListChanged();
    }
    void SetHat(int term, bool shown) {
        const Control hat = jouer().tables().Hat(kSubstitutionRow.hats[static_cast<std::size_t>(term)]);
        if (screen_.IsShown(hat) != shown) session_.HatArea(kZones[static_cast<std::size_t>(term)]);
    }

    // The step's boxes, as the pupil sees them, with their controls.
    std::vector<std::pair<Box, Control>> Boxes() const {
        const int first = Right() ? 1 : 0;
        std::vector<std::pair<Box, Control>> boxes;
        auto sum = [&](const SumRow& row, Box firstBox, Box total) {
            for (int term = first; term < 3; ++term) {
                boxes.push_back({static_cast<Box>(static_cast<int>(firstBox) + term - first), Slot(TermSlot(row, term))});
            }
            boxes.push_back({total, Slot(row.total.slot)});
        };
        switch (step()) {
            case Step::SideRow:
                boxes = {{Box::Side1, C::Edit14}, {Box::Side2, C::Edit15}};
                if (jouer().exercise().kind == Kind::IsoscelesBaseGiven) boxes.push_back({Box::SideCommon, C::Edit16});
                break;
            case Step::Equality: sum(kEqualityRow, Box::Equality1, Box::EqualityTotal); break;
            case Step::Substitution: sum(kSubstitutionRow, Box::Substitution1, Box::SubstitutionTotal); break;
            case Step::Calculation:
                boxes = {{Box::CalculationName, C::Edit9}, {Box::Calculation, C::Edit10}};
                break;
            case Step::Conclusion:
                boxes = {{Box::ConclusionName, C::Edit11}, {Box::ConclusionMeasure, C::Edit12}};
                break;
            default: boxes = {{Box::List, C::pptes}}; break;
        }
        return boxes;
    }

    // Presses the step's "valider"; a step the list decides takes its text.
    void Press() {
        switch (step()) {
            case Step::SideRow: session_.Press(C::valid0); break;
            case Step::Equality: session_.Press(C::valid2); break;
            case Step::Substitution:
            case Step::EqualityReason: session_.Press(C::valid3); break;
            case Step::Calculation:
            case Step::HalvingReason: session_.Press(C::valid4); break;
            case Step::Conclusion: session_.Press(C::valid5); break;
            default: session_.ListChanged(); break;
        }
    }

    // The right row of the step, typed and validated.
    void PlayRight(const Road& road) {
        const Exercise& e = jouer().exercise();
        auto type = [&](Control c, const std::string& text) { screen_.SetText(c, text); };
        const int first = Right() ? 1 : 0;
        switch (step()) {
            case Step::ChooseProperty:
                Pick(road.sideRowFirst && !jouer().state().isoscelesUsed ? kIsoscelesSentence
                     : road.rightTriangle                              ? kRightTriangleSentence
                                                                       : kAngleSumSentence);
                return;
            case Step::EqualityReason:
            case Step::HalvingReason: Pick(kIsoscelesSentence); return;
            case Step::SideRow: {
                const auto base = *BaseAngleVertices(e.kind);
                type(C::Edit14, AngleNameAt(e, base[0]));
                type(C::Edit15, AngleNameAt(e, base[1]));
                type(C::Edit16, e.measureText1);
                break;
            }
            case Step::Equality:
                for (int term = first; term < 3; ++term) type(Slot(TermSlot(kEqualityRow, term)), AngleNameAt(e, term));
                type(C::Edit4, Right() ? "90" : "180");
                break;
            case Step::Substitution:
                for (int term = first; term < 3; ++term) {
                    const bool known = MeasureReplacesName(e.kind, term);
                    type(Slot(TermSlot(kSubstitutionRow, term)), known ? MeasureTextAt(e, term) : AngleNameAt(e, term));
                    SetHat(term, !known);
                }
                type(C::Edit8, Right() ? "90" : "180");
                break;
            case Step::Calculation:
                type(C::Edit9, e.angleName3);
                type(C::Edit10, jouer().AcceptedCalculations().front());
                break;
            case Step::Conclusion:
                type(C::Edit11, e.angleName3);
                type(C::Edit12, e.degreeText3);
                break;
            // Only the four kinds are drawn here: no question of nature.
            case Step::NatureRow:
            case Step::None:
            case Step::Solved: return;
        }
        Press();
    }

private:
    static constexpr std::array<Control, 3> kZones = {C::zone1, C::zone2, C::zone3};

    FuzzScreen screen_;
    InputRandom random_;
    Session session_{screen_, random_};
};

[[noreturn]] void Broken(const char* rule, Pupil& p, const std::vector<std::pair<Box, Control>>& boxes,
                         const std::string& hint) {
    const Jouer& j = p.jouer();
    std::fprintf(stderr, "%s\nexercise %s kind %d, step %d\n", rule, j.exercise().triangleName.c_str(),
                 static_cast<int>(j.exercise().kind), static_cast<int>(j.verdict().step));
    for (const auto& [box, control] : boxes) {
        std::fprintf(stderr, "  box %d: \"%s\"\n", static_cast<int>(box), p.screen().Text(control).c_str());
    }
    for (const Finding& f : j.verdict().findings) {
        std::fprintf(stderr, "  finding: fault %d box %d entry \"%s\" quoted \"%s\"\n", static_cast<int>(f.fault),
                     static_cast<int>(f.box), f.entry.c_str(), f.quoted.c_str());
    }
    std::fprintf(stderr, "  hint: %s\n", hint.c_str());
    std::abort();
}

// The texts between « and » in a hint, a cut quote's "…" taken off.
std::vector<std::string> QuotesIn(std::string_view hint) {
    constexpr std::string_view kOpen = "« ", kClose = " »", kCut = "…";
    std::vector<std::string> quotes;
    for (std::size_t at = hint.find(kOpen); at != std::string_view::npos; at = hint.find(kOpen, at)) {
        at += kOpen.size();
        const std::size_t end = hint.find(kClose, at);
        if (end == std::string_view::npos) break;
        std::string_view quote = hint.substr(at, end - at);
        if (quote.ends_with(kCut)) quote.remove_suffix(kCut.size());
        quotes.emplace_back(quote);
        at = end + kClose.size();
    }
    return quotes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    Road road;
    road.rightTriangle = in.ConsumeBool();
    road.sideRowFirst = in.ConsumeBool();
    const int depth = in.ConsumeIntegralInRange(0, 8);

    Pupil p(in);
    p.session().Press(C::Button1);
    for (int i = 0; i < depth && p.step() != Step::Solved; ++i) p.PlayRight(road);
    if (p.step() == Step::Solved) return 0;

    // The try: raw bytes in every box of the row, any hats; or any text in the list.
    const std::vector<std::pair<Box, Control>> boxes = p.Boxes();
    const bool list = boxes.front().first == Box::List;
    if (list && in.ConsumeBool()) {
        p.screen().SetText(C::pptes, std::string(kPropertySentences[in.ConsumeIntegralInRange<std::size_t>(0, 2)]));
    } else {
        for (const auto& [box, control] : boxes) p.screen().SetText(control, in.ConsumeRandomLengthString(80));
    }
    if (p.step() == Step::Substitution) {
        for (int term = p.Right() ? 1 : 0; term < 3; ++term) p.SetHat(term, in.ConsumeBool());
    }
    p.Press();

    const Verdict& v = p.jouer().verdict();
    if (!v.Refused()) {
        if (!v.findings.empty()) Broken("findings on a try that was not refused", p, boxes, "");
        return 0;
    }
    if (v.findings.empty()) Broken("a refused try without a finding", p, boxes, "");
    // Everything the pupil typed on the road: the row, and the calculation
    // the conclusion's hints quote.
    std::vector<std::string> typed;
    for (const auto& [box, control] : boxes) typed.push_back(p.screen().Text(control));
    typed.push_back(p.screen().Text(C::Edit10));
    for (const Finding& f : v.findings) {
        const auto of = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.first == f.box; });
        if (of == boxes.end()) Broken("a finding in a box of another row", p, boxes, "");
        const std::string held = p.screen().Text(of->second);
        if (f.entry != held.substr(0, kKeptOfEntry)) Broken("a finding that does not keep the entry as typed", p, boxes, "");
        if (held.find(f.quoted) == std::string::npos) Broken("a finding that quotes what is not in the entry", p, boxes, "");
    }

    const std::optional<PanelLine> answer = p.session().AskHint().answer;
    if (!answer || answer->kind != PanelLine::Kind::Diagnosis) Broken("no diagnosis after a refusal", p, boxes, "");
    const std::string& hint = answer->text;
    // The same fault worded for empty entries: its sentence, with nothing typed in it.
    Finding blank = v.findings.front();
    blank.entry.clear();
    blank.quoted.clear();
    const HintView view = ViewOf(p.jouer(), p.screen());
    const std::string calculation = v.step == Step::Conclusion ? p.screen().Text(C::Edit10) : std::string();
    const std::string sentence =
        DiagnosisText(blank, {view.exercise, view.state.reasoningMode, view.state.isoscelesUsed, calculation});
    if (sentence.find('{') != std::string::npos) Broken("a fill-in left in the hint", p, boxes, hint);
    // A quote that is not of something typed must be the sentence's own.
    const std::vector<std::string> own = QuotesIn(sentence);
    for (const std::string& quote : QuotesIn(hint)) {
        const bool ofTyped = std::any_of(typed.begin(), typed.end(), [&](const std::string& t) {
            return t.find(quote) != std::string::npos;
        });
        if (!ofTyped && std::find(own.begin(), own.end(), quote) == own.end()) {
            Broken("a hint that quotes what the pupil did not type", p, boxes, hint);
        }
    }
    return 0;
}
