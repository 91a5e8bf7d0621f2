// What a pupil types into a row, through the real checks and the hints'
// wording. The input draws an exercise of any of the six kinds, a road
// (which property, the isosceles side row first or not) and a step on it;
// the session plays the right rows up to that step, each in one of the forms
// the checks accept, then the step's boxes get raw bytes (the measures row's
// hats any state), or the list any text; on the nature row its list gets one
// of its words or any text and its boxes raw bytes or pieces of the
// triangle. Then the step's button is pressed, or the list decides.
// Whatever was typed, the verdict keeps its promises:
//   - a right row, in any of its forms, moves the pupil on;
//   - a refused try has a finding, and every finding is a box of that row;
//   - a refusal leaves every box of the row as typed, and the nature row open;
//   - a finding keeps the box's entry as typed, and quotes only a part of
//     it; one that says the box is empty is of an empty box;
//   - an accepted nature row names the triangle's nature and vertex, and
//     ends the exercise;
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
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "exercise/facts.h"
#include "exercise/series.h"
#include "hints/hint_texts.h"
#include "reasoning/rows.h"
#include "screen/layout.h"
#include "screen/screen.h"
#include "session/session.h"
#include "support/memory_screen.h"
#include "texts/messages.h"

namespace {

using namespace tribulo;
using C = Control;
using X = ExtraControl;

// A box of the window: one of the 57 controls, or one the window adds.
using Field = std::variant<Control, ExtraControl>;
using Row = std::vector<std::pair<Box, Field>>;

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
    explicit Pupil(FuzzedDataProvider& in) : in_(in), random_(in) {
        // A teacher's choice of every kind: the list holds the equilateral sentence too.
        session_.jouer().SetKinds(KindSet::Every());
        session_.Start();
    }

    Session& session() { return session_; }
    testing::MemoryScreen& screen() { return screen_; }
    const Jouer& jouer() const { return session_.jouer(); }
    const Exercise& exercise() const { return jouer().exercise(); }
    Step step() const { return jouer().step(); }
    bool Right() const { return jouer().state().reasoningMode == Reasoning::RightTriangle; }
    Control Slot(SlotIndex s) const { return jouer().tables().EditSlot(s); }

    std::string Text(Field f) const {
        return std::visit([&](auto c) { return screen_.Text(c); }, f);
    }
    void Type(Field f, const std::string& text) {
        std::visit([&](auto c) { screen_.SetText(c, text); }, f);
        // The nature row hears of a pick and of a reason typed, as in the window.
        if (f == Field{X::natureList}) session_.NatureChosen();
        for (X reason : kNatureReasonBoxes) {
            if (f == Field{reason}) session_.NatureReasonChanged();
        }
    }

    void Pick(std::string_view sentence) {
        screen_.SetText(C::pptes, std::string(sentence));
        session_.ListChanged();
    }
    void SetHat(int term, bool shown) {
        const Control hat = jouer().tables().Hat(kSubstitutionRow.hats[static_cast<std::size_t>(term)]);
        if (screen_.IsShown(hat) != shown) session_.HatArea(kZones[static_cast<std::size_t>(term)]);
    }

    // The step's boxes, as the pupil sees them, with their controls.
    Row Boxes() const {
        const int first = Right() ? 1 : 0;
        Row boxes;
        auto sum = [&](const SumRow& row, Box firstBox, Box total) {
            for (int term = first; term < 3; ++term) {
                boxes.push_back({static_cast<Box>(static_cast<int>(firstBox) + term - first), Slot(TermSlot(row, term))});
            }
            boxes.push_back({total, Slot(row.total.slot)});
        };
        switch (step()) {
            case Step::SideRow:
                boxes = {{Box::Side1, C::Edit14}, {Box::Side2, C::Edit15}};
                if (exercise().kind == Kind::IsoscelesBaseGiven) boxes.push_back({Box::SideCommon, C::Edit16});
                break;
            case Step::Equality: sum(kEqualityRow, Box::Equality1, Box::EqualityTotal); break;
            case Step::Substitution: sum(kSubstitutionRow, Box::Substitution1, Box::SubstitutionTotal); break;
            case Step::Calculation:
                boxes = {{Box::CalculationName, C::Edit9}, {Box::Calculation, C::Edit10}};
                break;
            case Step::Conclusion:
                boxes = {{Box::ConclusionName, C::Edit11}, {Box::ConclusionMeasure, C::Edit12}};
                break;
            case Step::NatureRow:
                boxes = {{Box::Nature, X::natureList},
                         {Box::NatureVertex, X::natureVertex},
                         {Box::NatureReason1, X::natureReason1},
                         {Box::NatureReason2, X::natureReason2},
                         {Box::NatureReason3, X::natureReason3}};
                break;
            default: boxes = {{Box::List, C::pptes}}; break;
        }
        return boxes;
    }

    // Presses the step's "valider"; a step the list decides takes its text.
    // A justification is answered either way: in the list, or by the
    // button of the row that waits for it.
    void Press(bool byList = false) {
        switch (step()) {
            case Step::SideRow: session_.Press(C::valid0); break;
            case Step::Equality: session_.Press(C::valid2); break;
            case Step::EqualityReason:
                if (byList) return void(session_.ListChanged());
                [[fallthrough]];
            case Step::Substitution: session_.Press(C::valid3); break;
            case Step::HalvingReason:
                if (byList) return void(session_.ListChanged());
                [[fallthrough]];
            case Step::Calculation: session_.Press(C::valid4); break;
            case Step::Conclusion: session_.Press(C::valid5); break;
            case Step::NatureRow: session_.Press(X::validNature); break;
            default: session_.ListChanged(); break;
        }
    }

    // An angle's name either way round, as the checks read it.
    std::string Name(Vertex v) {
        std::string name = AngleNameAt(exercise(), v);
        if (in_.ConsumeBool()) std::reverse(name.begin(), name.end());
        return name;
    }
    // A measure bare, glued to its sign or spaced from it.
    std::string Measure(int measure) {
        switch (in_.ConsumeIntegralInRange(0, 2)) {
            case 0: return std::to_string(measure);
            case 1: return DegreeText(measure);
            default: return std::to_string(measure) + " " + std::string(kDegreeSign);
        }
    }
    // A measure as a reason states it: with its unit, glued or spaced.
    std::string AcceptedMeasure(int measure) {
        return in_.ConsumeBool() ? DegreeText(measure) : std::to_string(measure) + " " + std::string(kDegreeSign);
    }

    // One of the right answers to the nature row: the equal angles in any
    // order and either way round, every spelling of a measure, the
    // optional measure of the isosceles one, either proof of the equilateral.
    NatureAnswer RightNatureRow() {
        const Exercise& e = exercise();
        const Nature nature = NatureOf(e);
        NatureAnswer answer = NatureAnswerOf(e);
        std::vector<Vertex> equal = EqualAngleVertices(e);
        if (!equal.empty()) {
            std::rotate(equal.begin(), equal.begin() + in_.ConsumeIntegralInRange<std::size_t>(0, equal.size() - 1),
                        equal.end());
            if (in_.ConsumeBool()) std::swap(equal[0], equal[1]);
        }
        switch (nature) {
            case Nature::Right: answer.reason = {Name(*RightAngleByMeasure(e)), AcceptedMeasure(90), ""}; break;
            case Nature::Isosceles:
                answer.reason = {Name(equal[0]), Name(equal[1]), in_.ConsumeBool() ? AcceptedMeasure(MeasureAt(e, equal[0])) : ""};
                break;
            case Nature::RightIsosceles: answer.reason = {Name(equal[0]), Name(equal[1]), AcceptedMeasure(45)}; break;
            case Nature::Equilateral:
                answer.reason = {Name(equal[0]), Name(equal[1]), in_.ConsumeBool() ? Name(equal[2]) : AcceptedMeasure(60)};
                break;
            case Nature::Scalene: break;
        }
        return answer;
    }

    // A piece of the triangle a pupil may put in a box of the nature row:
    // a name, a vertex, a measure of its own or one that proves a nature.
    std::string Piece() {
        const Exercise& e = exercise();
        const auto v = static_cast<Vertex>(in_.ConsumeIntegralInRange(0, 2));
        switch (in_.ConsumeIntegralInRange(0, 3)) {
            case 0: return Name(v);
            case 1: return std::string(1, LetterAt(e, v));
            case 2: return Measure(MeasureAt(e, v));
            default: return Measure(std::array{90, 45, 60}[static_cast<std::size_t>(v)]);
        }
    }

    // The right row of the step, typed and validated: it must move the pupil on.
    void PlayRight(const Road& road) {
        const Exercise& e = exercise();
        const Row boxes = Boxes();
        auto type = [&](Field f, const std::string& text) { Type(f, text); };
        const int first = Right() ? 1 : 0;
        switch (step()) {
            case Step::ChooseProperty:
                // The road as far as the kind allows it.
                if (road.sideRowFirst && PropertyFits(Property::Isosceles, e.kind) && !jouer().state().isoscelesUsed) {
                    Pick(kIsoscelesSentence);
                } else if (road.rightTriangle && PropertyFits(Property::RightTriangle, e.kind)) {
                    Pick(kRightTriangleSentence);
                } else {
                    Pick(kAngleSumSentence);
                }
                return Moved(boxes);
            case Step::EqualityReason:
            case Step::HalvingReason:
                screen_.SetText(C::pptes, std::string(e.kind == Kind::Equilateral ? kEquilateralSentence
                                                                                  : kIsoscelesSentence));
                Press(in_.ConsumeBool());
                return Moved(boxes);
            case Step::SideRow: {
                const auto base = *BaseAngleVertices(e.kind);
                type(C::Edit14, AngleNameAt(e, base[0]));
                type(C::Edit15, AngleNameAt(e, base[1]));
                type(C::Edit16, e.measureText1);
                break;
            }
            case Step::Equality:
                for (int term = first; term < 3; ++term) {
                    type(Slot(TermSlot(kEqualityRow, term)), AngleNameAt(e, VertexOf(term)));
                }
                type(C::Edit4, Right() ? "90" : "180");
                break;
            case Step::Substitution:
                // The equilateral triangle gives no measure: the asked angle three times.
                for (int term = first; term < 3; ++term) {
                    const Vertex v = VertexOf(term);
                    const bool known = MeasureReplacesName(e.kind, v);
                    const std::string& name = e.kind == Kind::Equilateral ? e.angleName3 : AngleNameAt(e, v);
                    type(Slot(TermSlot(kSubstitutionRow, term)), known ? MeasureTextAt(e, v) : name);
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
            case Step::NatureRow: {
                const NatureAnswer answer = RightNatureRow();
                type(X::natureList, answer.nature);
                type(X::natureVertex, answer.vertex);
                for (std::size_t i = 0; i < 3; ++i) type(kNatureBoxes[i + 1], answer.reason[i]);
                break;
            }
            case Step::None:
            case Step::Solved: return;
        }
        Press();
        Moved(boxes);
    }

private:
    static constexpr std::array<Control, 3> kZones = {C::zone1, C::zone2, C::zone3};

    void Moved(const Row& boxes);
    // The angle a term of a sum row stands for: the right-triangle rows
    // hold the two acute angles, the right angle being the second.
    Vertex VertexOf(int term) const { return Right() && term == 1 ? 0 : static_cast<Vertex>(term); }

    FuzzedDataProvider& in_;
    testing::MemoryScreen screen_;
    InputRandom random_;
    Session session_{screen_, random_};
};

[[noreturn]] void Broken(const char* rule, Pupil& p, const Row& boxes, const std::string& hint) {
    const Jouer& j = p.jouer();
    std::fprintf(stderr, "%s\nexercise %s kind %d, step %d\n", rule, j.exercise().triangleName.c_str(),
                 static_cast<int>(j.exercise().kind), static_cast<int>(j.verdict().step));
    for (const auto& [box, field] : boxes) {
        std::fprintf(stderr, "  box %d: \"%s\"\n", static_cast<int>(box), p.Text(field).c_str());
    }
    for (const Finding& f : j.verdict().findings) {
        std::fprintf(stderr, "  finding: fault %d box %d entry \"%s\" quoted \"%s\"\n", static_cast<int>(f.fault),
                     static_cast<int>(f.box), f.entry.c_str(), f.quoted.c_str());
    }
    std::fprintf(stderr, "  hint: %s\n", hint.c_str());
    std::abort();
}

void Pupil::Moved(const Row& boxes) {
    const Verdict& v = jouer().verdict();
    if (!v.accepted) Broken("a right row that was not accepted", *this, boxes, "");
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

// The nature row's try: one of the list's words most of the time, or any
// text; each box raw bytes, its right entry, or a piece of the triangle.
void TypeNatureRow(FuzzedDataProvider& in, Pupil& p, const Row& boxes) {
    const NatureAnswer answer = p.RightNatureRow();
    const std::array<std::string, 4> right = {answer.vertex, answer.reason[0], answer.reason[1], answer.reason[2]};
    p.Type(boxes[0].second, in.ConsumeIntegralInRange(0, 3) > 0
                                ? std::string(kNatureWords[in.ConsumeIntegralInRange<std::size_t>(0, 4)])
                                : in.ConsumeRandomLengthString(80));
    for (std::size_t i = 0; i < right.size(); ++i) {
        // Only the boxes the nature picked shows can be typed into.
        if (!std::visit([&](auto c) { return p.screen().IsShown(c); }, boxes[i + 1].second)) continue;
        switch (in.ConsumeIntegralInRange(0, 3)) {
            case 0: p.Type(boxes[i + 1].second, right[i]); break;
            case 1: p.Type(boxes[i + 1].second, p.Piece()); break;
            default: p.Type(boxes[i + 1].second, in.ConsumeRandomLengthString(80)); break;
        }
    }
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
    const Step step = p.step();
    const Row boxes = p.Boxes();
    const bool list = boxes.front().first == Box::List;
    if (step == Step::NatureRow) {
        TypeNatureRow(in, p, boxes);
    } else if (list && in.ConsumeBool()) {
        p.Type(C::pptes, std::string(SentenceOf(kAllProperties[in.ConsumeIntegralInRange<std::size_t>(0, 3)])));
    } else {
        for (const auto& [box, field] : boxes) p.Type(field, in.ConsumeRandomLengthString(80));
    }
    if (step == Step::Substitution) {
        for (int term = p.Right() ? 1 : 0; term < 3; ++term) p.SetHat(term, in.ConsumeBool());
    }
    const bool justification = step == Step::EqualityReason || step == Step::HalvingReason;
    const bool byList = justification && in.ConsumeBool();
    std::vector<std::string> typed;
    for (const auto& [box, field] : boxes) typed.push_back(p.Text(field));
    p.Press(byList);

    const Verdict& v = p.jouer().verdict();
    if (!v.Refused()) {
        if (!v.findings.empty()) Broken("findings on a try that was not refused", p, boxes, "");
        if (step == Step::NatureRow && v.accepted) {
            const Exercise& e = p.jouer().exercise();
            const std::optional<Vertex> at = NatureVertex(e);
            if (typed[0] != kNatureWords[static_cast<std::size_t>(NatureOf(e))] ||
                typed[1] != (at ? std::string(1, LetterAt(e, *at)) : std::string())) {
                Broken("a nature row accepted with another nature or vertex", p, boxes, "");
            }
            if (p.step() != Step::Solved || !p.jouer().Solved()) {
                Broken("an accepted nature row that does not end the exercise", p, boxes, "");
            }
        }
        return 0;
    }
    if (v.findings.empty()) Broken("a refused try without a finding", p, boxes, "");
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (p.Text(boxes[i].second) != typed[i]) Broken("a refusal that changed what was typed", p, boxes, "");
    }
    if (step == Step::NatureRow) {
        // The pupil corrects the row where it stands.
        const testing::MemoryScreen& s = p.screen();
        const bool open = s.IsShown(X::validNature) && !s.at(X::natureList).readOnly &&
                          std::none_of(kNatureBoxes.begin(), kNatureBoxes.end(), [&](X c) { return s.at(c).readOnly; });
        if (!open) Broken("a refused nature row that was closed", p, boxes, "");
    }
    // Everything the pupil typed on the road: the row, and the calculation
    // the conclusion's hints quote.
    typed.push_back(p.screen().Text(C::Edit10));
    for (const Finding& f : v.findings) {
        const auto of = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.first == f.box; });
        if (of == boxes.end()) Broken("a finding in a box of another row", p, boxes, "");
        const std::string held = p.Text(of->second);
        if (f.entry != held.substr(0, kKeptOfEntry)) Broken("a finding that does not keep the entry as typed", p, boxes, "");
        if (held.find(f.quoted) == std::string::npos) Broken("a finding that quotes what is not in the entry", p, boxes, "");
        // Their hints say the box is empty.
        if ((f.fault == Fault::EmptyBox || f.fault == Fault::MissingReason) && !held.empty()) {
            Broken("an empty box's finding on a box that holds something", p, boxes, "");
        }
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
