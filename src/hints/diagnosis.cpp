/*
 * Turns a pupil's wrong entries for the current step into one hint. ReadEntries copies the step's
 * boxes from the screen, and Diagnose hands them to a Diagnoser, which picks a checker by step.
 * Each checker reads its boxes into Readings, then tests faults in a fixed order: empty boxes
 * before totals, shape before names, names before measures. It returns the first fault found, with
 * its box and the text DiagnosisText writes for it, or Fault::General when nothing specific is
 * found. That order decides which of several faults the pupil hears about.
 */
#include "hints/diagnosis.h"

#include <optional>
#include <vector>

#include "checking/angle_names.h"
#include "hints/hint_texts.h"
#include "reasoning/rows.h"
#include "screen/layout.h"
#include "screen/screen.h"

namespace tribulo {
namespace {

// Longer than any entry a box accepts (the longest calculation is about 20
// bytes): such an entry is only ever quoted, never taken apart.
constexpr std::size_t kLongEntry = 40;

// Compared as a byte string: matches take kDeg.size() bytes after the digits, not a single char.
constexpr std::string_view kDeg = "°";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// An entry taken apart once.
struct Reading {
    std::string_view text;
    // For an empty or long entry Read stops early, so every field below keeps its default: no
    // digits, no name, angle -1.
    bool empty = false;
    bool longText = false;
    bool space = false;
    bool name = false;       // three capital letters
    bool lowerName = false;  // three letters, some of them small
    bool measure = false;    // digits, then "°" or nothing
    bool degree = false;     // a measure ending in "°"
    bool startsWithDigit = false;
    std::string_view digits;  // the leading digits
    int angle = -1;           // the angle of the triangle a name designates, 0 to 2
};

// Maps a letter to the index of the exercise vertex it equals: vertex1 gives 0, vertex2 gives 1,
// vertex3 gives 2, and any other letter gives -1.
int AngleAt(const Exercise& e, char vertex) {
    return vertex == e.vertex1 ? 0 : vertex == e.vertex2 ? 1 : vertex == e.vertex3 ? 2 : -1;
}

Reading Read(const Entry& entry, const Exercise& e) {
    Reading r;
    r.text = entry.head;
    r.empty = entry.size == 0;
    r.longText = entry.Long();
    if (r.empty || r.longText) return r;
    const std::string_view t = r.text;
    r.space = t.find(' ') != std::string_view::npos;
    // Leading digits first. For "45°" the digits are "45" and the rest is "°", so it is both
    // measure and degree. "45 °" leaves rest " °" and is no measure. "4a" starts with a digit but
    // is not a measure.
    std::size_t n = 0;
    while (n < t.size() && IsDigit(t[n])) ++n;
    r.digits = t.substr(0, n);
    r.startsWithDigit = n > 0;
    const std::string_view rest = t.substr(n);
    r.measure = n > 0 && (rest.empty() || rest == kDeg);
    r.degree = r.measure && rest == kDeg;
    // Only a three-byte entry can be a name. lowerName needs every byte to be an ASCII letter and
    // at least one small one, as in "AbC".
    if (t.size() == 3) {
        r.name = IsUpper(t[0]) && IsUpper(t[1]) && IsUpper(t[2]);
        bool letters = true, small = false;
        for (char c : t) {
            letters = letters && (IsUpper(c) || IsLower(c));
            small = small || IsLower(c);
        }
        r.lowerName = letters && small;
    }
    // An angle is designated only by three distinct capitals that are all vertices, and it is the
    // middle letter's. With vertices A, B, C, both "ABC" and "CBA" give 1, while "ABA" or "ABD"
    // keep -1.
    if (r.name && t[0] != t[1] && t[0] != t[2] && t[1] != t[2] && AngleAt(e, t[0]) >= 0 &&
        AngleAt(e, t[1]) >= 0 && AngleAt(e, t[2]) >= 0) {
        r.angle = AngleAt(e, t[1]);
    }
    return r;
}

class Diagnoser {
public:
    // calculation_ is filled only at the Conclusion step, when ReadEntries has also read the
    // calculation box. facts_ is initialised from e_ and calculation_, so those members must stay
    // declared before it.
    Diagnoser(const Entries& entries, const HintView& view)
        : en_(entries), v_(view), e_(view.exercise),
          calculation_(entries.step == Step::Conclusion ? entries.At(kCalculationRow.right).head
                                                        : std::string()),
          facts_{e_, view.state.reasoningMode, view.state.isoscelesUsed, calculation_} {}

    Diagnosis Run() {
        switch (en_.step) {
            case Step::ChooseProperty: return Property();
            case Step::EqualityReason:
            case Step::HalvingReason: return Justification();
            case Step::SideRow: return SideRow();
            case Step::Equality: return Right() ? RightEquality() : Equality();
            case Step::Substitution: return Right() ? RightSubstitution() : Substitution();
            case Step::Calculation: return Calculation();
            case Step::Conclusion: return Conclusion();
            // With no step to diagnose, the pupil gets a general hint on the property list.
            case Step::None:
            case Step::Solved: break;
        }
        return Say(Fault::General, Box::List);
    }

private:
    bool Right() const { return v_.state.reasoningMode == Reasoning::RightTriangle; }

    Reading At(SlotIndex slot) const { return Read(en_.At(slot), e_); }

    // Every diagnosis passes through here. Angle -1 means no angle, and the one flag fills two
    // fields of FaultFacts.
    Diagnosis Say(Fault fault, Box box, std::string_view entry = {}, int angle = -1,
                  bool flag = false) const {
        FaultFacts f{fault, box, entry, angle, flag, flag};
        return {fault, box, DiagnosisText(f, facts_)};
    }

    // The faults any box can show alone, whatever it should hold.
    std::optional<Diagnosis> Shape(const Reading& r, Box box) const {
        // The order sets which fault wins: an empty box hides any other, and a long entry is only
        // quoted, with no space test.
        if (r.empty) return Say(Fault::EmptyBox, box);
        if (r.longText) return Say(Fault::TooLong, box, r.text);
        if (r.space) return Say(Fault::SpaceInEntry, box, r.text);
        return std::nullopt;
    }

    // A box that must hold the name of an angle of this triangle.
    std::optional<Diagnosis> NameShape(const Reading& r, Box box) const {
        if (auto d = Shape(r, box)) return d;
        // A measure is reported before the case and angle tests, so "45" in a name box reads as a
        // measure, not as an unknown angle.
        if (r.measure) return Say(Fault::MeasureInsteadOfName, box, r.text);
        if (r.lowerName) return Say(Fault::NotCapitals, box, r.text);
        if (r.angle < 0) return Say(Fault::NotAnAngle, box, r.text);
        return std::nullopt;
    }

    // A box that must name the asked angle.
    std::optional<Diagnosis> AskedName(const Reading& r, Box box) const {
        if (auto d = NameShape(r, box)) return d;
        // Angle 2, the vertex3 one, is the asked angle; any valid name of it passes, such as "ACB"
        // or "BCA".
        if (r.angle == 2) return std::nullopt;
        // The asked vertex written first shows the habit of naming an angle by
        // its vertex first; otherwise the pupil copied another angle's name.
        const bool vertexFirst = r.text[0] == e_.vertex3;
        return Say(vertexFirst ? Fault::VertexNotInMiddle : Fault::OtherAngle, box, r.text, r.angle);
    }

    Diagnosis Property() const {
        const std::string_view chosen = en_.list.head;
        const bool isosceles = chosen == kIsoscelesSentence;
        // The right-triangle sentence fits only RightOneAcuteGiven; the isosceles one fits only
        // isosceles kinds, and only once. A fitting choice still gets the general hint.
        if (chosen == kRightTriangleSentence && e_.kind != Kind::RightOneAcuteGiven) {
            return Say(Fault::PropertyDoesNotFit, Box::List, chosen);
        }
        if (isosceles && !IsIsosceles(e_.kind)) return Say(Fault::PropertyDoesNotFit, Box::List, chosen);
        if (isosceles && v_.state.isoscelesUsed) return Say(Fault::PropertyAlreadyUsed, Box::List, chosen);
        return Say(Fault::General, Box::List);
    }

    Diagnosis Justification() const {
        const Entry& list = en_.list;
        if (list.head == kIsoscelesSentence) return Say(Fault::General, Box::List);
        // Any list choice other than the isosceles sentence is called unfitting, here with the
        // flag set, unlike in Property.
        return Say(Fault::PropertyDoesNotFit, Box::List, list.head, -1, true);
    }

    // Names that must be distinct angles of the triangle, in the pupil's order.
    std::optional<Diagnosis> DistinctNames(const std::vector<std::pair<Reading, Box>>& names) const {
        // Every name's shape is checked before any pair is compared, so a bad name anywhere wins
        // over a repeat.
        for (const auto& [r, box] : names) {
            if (auto d = NameShape(r, box)) return d;
        }
        for (std::size_t j = 1; j < names.size(); ++j) {
            for (std::size_t i = 0; i < j; ++i) {
                // Repeats are found by angle, not by text. "ABC" then "CBA" both designate angle
                // 1, and the later box is blamed.
                if (names[i].first.angle == names[j].first.angle) {
                    return Say(Fault::NameTwice, names[j].second, names[j].first.text);
                }
            }
        }
        return std::nullopt;
    }

    std::optional<Diagnosis> Total(const Reading& r, Box box, std::string_view bare,
                                   bool degreeAllowed) const {
        if (auto d = Shape(r, box)) return d;
        // The total passes as the bare number or, where degrees are allowed, those exact digits
        // followed by "°". "180°" passes; "0180" and "180°°" do not.
        const bool withDegree = r.measure && r.degree && r.digits == bare;
        if (r.text == bare || (degreeAllowed && withDegree)) return std::nullopt;
        return Say(Fault::WrongTotal, box, r.text);
    }

    Diagnosis Equality() const {
        const Reading cells[] = {At(kEqualityRow.first.slot), At(kEqualityRow.second), At(kEqualityRow.third.slot)};
        const Reading total = At(kEqualityRow.total.slot);
        const Box boxes[] = {Box::Equality1, Box::Equality2, Box::Equality3};
        for (int i = 0; i < 3; ++i) {
            // All three cells are checked for emptiness before the total, so an empty cell is
            // reported even when the total is also wrong.
            if (cells[i].empty) return Say(Fault::EmptyBox, boxes[i]);
        }
        if (auto d = Total(total, Box::EqualityTotal, "180", true)) return *d;
        if (auto d = DistinctNames({{cells[0], boxes[0]}, {cells[1], boxes[1]}, {cells[2], boxes[2]}})) {
            return *d;
        }
        return Say(Fault::General, Box::Equality1);
    }

    Diagnosis RightEquality() const {
        const Reading first = At(kEqualityRow.second), second = At(kEqualityRow.third.slot), total = At(kEqualityRow.total.slot);
        // In right-triangle mode only the second and third cells of the equality row are read, and
        // their total must be a bare 90, with no degree sign allowed.
        if (first.empty) return Say(Fault::EmptyBox, Box::Equality1);
        if (second.empty) return Say(Fault::EmptyBox, Box::Equality2);
        if (auto d = Total(total, Box::EqualityTotal, "90", false)) return *d;
        if (auto d = DistinctNames({{first, Box::Equality1}, {second, Box::Equality2}})) return *d;
        // Naming angle 1 is reported as RightAngleNamed, but only after both names are known valid
        // and distinct.
        if (first.angle == 1) return Say(Fault::RightAngleNamed, Box::Equality1, first.text);
        if (second.angle == 1) return Say(Fault::RightAngleNamed, Box::Equality2, second.text);
        return Say(Fault::General, Box::Equality1);
    }

    // The terms of the substitution row, against the measures it should
    // hold (bare, as measureText) and the angles it should keep as names.
    std::optional<Diagnosis> Terms(const std::vector<std::pair<Reading, Box>>& terms,
                                   const Reading& total, std::vector<std::string_view> measures,
                                   std::array<bool, 3> known, bool askedTwiceAllowed) const {
        // First pass, term by term in order: shape, case, then a measure whose "°" differs from
        // the total's (total "180°" with term "45" gives DegreeMix). Last comes a non-measure
        // naming no angle: WrongMeasure if it starts with a digit, like "45x", else NotAnAngle.
        for (const auto& [r, box] : terms) {
            if (auto d = Shape(r, box)) return d;
            if (r.lowerName) return Say(Fault::NotCapitals, box, r.text);
            if (r.measure && r.degree != total.degree) {
                return Say(Fault::DegreeMix, box, r.text, -1, r.degree);
            }
            if (!r.measure && r.angle < 0) {
                return Say(r.startsWithDigit ? Fault::WrongMeasure : Fault::NotAnAngle, box, r.text);
            }
        }
        for (const auto& [r, box] : terms) {
            // A term still naming an angle marked known is reported, since that angle's measure
            // was expected in its place.
            if (r.angle >= 0 && known[static_cast<std::size_t>(r.angle)]) {
                return Say(Fault::KnownAngleNotReplaced, box, r.text);
            }
        }
        for (std::size_t j = 1; j < terms.size(); ++j) {
            for (std::size_t i = 0; i < j; ++i) {
                const int a = terms[i].first.angle;
                // Where askedTwiceAllowed, the asked angle 2 may appear in two terms; any other
                // repeat is blamed on the later box.
                if (a >= 0 && a == terms[j].first.angle && !(askedTwiceAllowed && a == 2)) {
                    return Say(Fault::NameTwice, terms[j].second, terms[j].first.text);
                }
            }
        }
        // Each written measure consumes one expected measure with the same digits; measures is a
        // local copy, and an emptied entry matches nothing. With expected {"50", "60"}, terms
        // "50", "50" leave the second stray, and two written for two expected gives WrongMeasure.
        // With "50", "60", "70", three exceed two, so "70" gets MeasureOfUnknownAngle.
        const std::size_t expected = measures.size();
        std::size_t written = 0;
        std::optional<std::pair<Reading, Box>> stray;
        for (const auto& term : terms) {
            if (!term.first.measure) continue;
            ++written;
            bool matched = false;
            for (std::string_view& m : measures) {
                if (!m.empty() && m == term.first.digits) {
                    m = {};
                    matched = true;
                    break;
                }
            }
            if (!matched && !stray) stray = term;
        }
        if (stray) {
            return Say(written > expected ? Fault::MeasureOfUnknownAngle : Fault::WrongMeasure,
                       stray->second, stray->first.text);
        }
        return std::nullopt;
    }

    std::optional<Diagnosis> Hats(const std::vector<std::pair<int, Box>>& terms) const {
        for (const auto& [term, box] : terms) {
            const std::string_view text = en_.At(TermSlot(kSubstitutionRow, term)).head;
            const bool hat = en_.hats[static_cast<std::size_t>(term)];
            // HatIsRight judges each term from its text and whether its hat is shown. The first
            // wrong term is reported: a shown hat as HatOverMeasure, a missing one as
            // NameWithoutHat.
            if (HatIsRight(text, hat, e_)) continue;
            return Say(hat ? Fault::HatOverMeasure : Fault::NameWithoutHat, box, text);
        }
        return std::nullopt;
    }

    Diagnosis Substitution() const {
        const Reading cells[] = {At(kSubstitutionRow.first.slot), At(kSubstitutionRow.second), At(kSubstitutionRow.third.slot)};
        const Reading total = At(kSubstitutionRow.total.slot);
        const Box boxes[] = {Box::Substitution1, Box::Substitution2, Box::Substitution3};
        for (int i = 0; i < 3; ++i) {
            if (cells[i].empty) return Say(Fault::EmptyBox, boxes[i]);
        }
        if (auto d = Total(total, Box::SubstitutionTotal, "180", true)) return *d;
        const std::string_view m1 = e_.measureText1, m2 = e_.measureText2;
        std::vector<std::string_view> measures;
        std::array<bool, 3> known{};
        // With the apex given, one measure replaces angle 0 and the asked angle may be named
        // twice. Every other kind expects two measures, replacing angles 0 and 1.
        switch (e_.kind) {
            case Kind::IsoscelesApexGiven:
                measures = {m1};
                known = {true, false, false};
                break;
            default:
                measures = {m1, m2};
                known = {true, true, false};
                break;
        }
        const bool apex = e_.kind == Kind::IsoscelesApexGiven;
        if (auto d = Terms({{cells[0], boxes[0]}, {cells[1], boxes[1]}, {cells[2], boxes[2]}}, total,
                           measures, known, apex)) {
            return *d;
        }
        if (auto d = Hats({{0, boxes[0]}, {1, boxes[1]}, {2, boxes[2]}})) return *d;
        return Say(Fault::General, Box::Substitution1);
    }

    Diagnosis RightSubstitution() const {
        // The right-triangle row uses the second and third cells, which are hat terms 1 and 2
        // below, and expects only measureText1. Angle 1 is tested before Terms, so naming it is
        // reported as RightAngleNamed rather than as KnownAngleNotReplaced.
        const Reading first = At(kSubstitutionRow.second), second = At(kSubstitutionRow.third.slot), total = At(kSubstitutionRow.total.slot);
        if (first.empty) return Say(Fault::EmptyBox, Box::Substitution1);
        if (second.empty) return Say(Fault::EmptyBox, Box::Substitution2);
        if (auto d = Total(total, Box::SubstitutionTotal, "90", true)) return *d;
        for (const auto& [r, box] : {std::pair{first, Box::Substitution1}, std::pair{second, Box::Substitution2}}) {
            if (r.angle == 1) return Say(Fault::RightAngleNamed, box, r.text);
        }
        if (auto d = Terms({{first, Box::Substitution1}, {second, Box::Substitution2}}, total,
                           {e_.measureText1}, {true, true, false}, false)) {
            return *d;
        }
        if (auto d = Hats({{1, Box::Substitution1}, {2, Box::Substitution2}})) return *d;
        return Say(Fault::General, Box::Substitution1);
    }

    Diagnosis Calculation() const {
        const Reading name = At(kCalculationRow.left.slot), calc = At(kCalculationRow.right);
        if (name.empty) return Say(Fault::EmptyBox, Box::CalculationName);
        if (calc.empty) return Say(Fault::EmptyBox, Box::Calculation);
        if (auto d = AskedName(name, Box::CalculationName)) return *d;
        if (auto d = Shape(calc, Box::Calculation)) return *d;
        const std::string_view t = calc.text;
        // A bare measure such as "70" is a result, not a calculation.
        if (calc.measure) return Say(Fault::ResultInsteadOfCalculation, Box::Calculation, t);

        // The numbers of the calculation, each with or without "°", read once.
        std::vector<std::string_view> numbers;
        bool anyDegree = false, anyBare = false, letter = false;
        // The scan reads each run of digits and whether "°" follows it. Any capital marks a name;
        // small letters and other signs are skipped. "180-50°-60°" gives 180, 50, 60 with 180
        // bare, so the result is DegreeMix.
        for (std::size_t i = 0; i < t.size();) {
            if (IsUpper(t[i])) letter = true;
            if (!IsDigit(t[i])) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < t.size() && IsDigit(t[i])) ++i;
            numbers.push_back(t.substr(start, i - start));
            const bool degree = t.substr(i, kDeg.size()) == kDeg;
            anyDegree = anyDegree || degree;
            anyBare = anyBare || !degree;
        }
        // These tests come after the whole scan, so a capital anywhere is reported before a degree
        // mix or a wrong start.
        if (letter) return Say(Fault::NameInCalculation, Box::Calculation, t);
        if (anyDegree && anyBare) return Say(Fault::DegreeMix, Box::Calculation, t);
        const std::string_view start = Right() ? "90" : "180";
        // The first number must be the total, 90 or 180 depending on the mode; "50+180" fails
        // here.
        if (numbers.empty() || numbers.front() != start) return Say(Fault::WrongTotal, Box::Calculation, t);

        // After the total, numbers may only be the given measures, or "2" for the other kinds
        // outside right-triangle mode. With measureText1 "40", "(180-40)/2" passes. In
        // right-triangle mode only measureText1 is allowed.
        std::vector<std::string_view> allowed = {e_.measureText1};
        if (!Right()) {
            switch (e_.kind) {
                case Kind::TwoAnglesGiven:
                case Kind::RightOneAcuteGiven: allowed.push_back(e_.measureText2); break;
                default: allowed.push_back("2"); break;
            }
        }
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            bool ok = false;
            for (std::string_view a : allowed) ok = ok || a == numbers[i];
            if (!ok) return Say(Fault::WrongMeasure, Box::Calculation, numbers[i]);
        }
        return Say(Fault::General, Box::Calculation);
    }

    Diagnosis Conclusion() const {
        const Reading name = At(kConclusionRow.left.slot), measure = At(kConclusionRow.right);
        if (name.empty) return Say(Fault::EmptyBox, Box::ConclusionName);
        if (measure.empty) return Say(Fault::EmptyBox, Box::ConclusionMeasure);
        if (auto d = AskedName(name, Box::ConclusionName)) return *d;
        const Box box = Box::ConclusionMeasure;
        // Read leaves the other fields unset for a long entry, so it must be caught before
        // startsWithDigit is used.
        if (measure.longText) return Say(Fault::TooLong, box, measure.text);
        const std::string_view t = measure.text;
        if (!measure.startsWithDigit) {
            // t is not empty here, since an empty entry was handled above.
            return Say(t.front() == ' ' ? Fault::SpaceInEntry : Fault::General, box, t);
        }
        // The leading digits must equal measureText3. If they do, a bare number is reported as
        // MissingUnit, and any other text after the digits as WrongUnit.
        if (measure.digits != e_.measureText3) return Say(Fault::WrongConclusionMeasure, box, t);
        if (t == e_.measureText3) return Say(Fault::MissingUnit, box, t);
        return Say(Fault::WrongUnit, box, t);
    }

    Diagnosis SideRow() const {
        const Reading first = At(kSideRowFirst), second = At(SlotIndex(kSideRowFirst.value + 1));
        // The third box, the common measure, is checked only for IsoscelesBaseGiven, although
        // ReadEntries reads it at every side-row step.
        const bool withCommon = e_.kind == Kind::IsoscelesBaseGiven;
        const Reading common = At(kSideRowLast);
        if (first.empty) return Say(Fault::EmptyBox, Box::Side1);
        if (second.empty) return Say(Fault::EmptyBox, Box::Side2);
        if (withCommon && common.empty) return Say(Fault::EmptyBox, Box::SideCommon);
        if (auto d = DistinctNames({{first, Box::Side1}, {second, Box::Side2}})) return *d;
        // The excluded angle is 2 for IsoscelesBaseGiven and 0 otherwise. Either name designating
        // it gives NotBaseAngle, with that angle passed to the text.
        const int apex = withCommon ? 2 : 0;
        if (first.angle == apex) return Say(Fault::NotBaseAngle, Box::Side1, first.text, apex);
        if (second.angle == apex) return Say(Fault::NotBaseAngle, Box::Side2, second.text, apex);
        if (withCommon) {
            const Box box = Box::SideCommon;
            if (auto d = Shape(common, box)) return *d;
            // The common box must start with measureText1's digits; if it does, whatever follows
            // them is reported as WrongUnit.
            if (!common.startsWithDigit) return Say(Fault::General, box, common.text);
            if (common.digits != e_.measureText1) return Say(Fault::WrongMeasure, box, common.text);
            return Say(Fault::WrongUnit, box, common.text);
        }
        return Say(Fault::General, Box::Side1);
    }

    const Entries& en_;
    const HintView& v_;
    const Exercise& e_;
    std::string calculation_;
    TextFacts facts_;
};

}  // namespace

// head keeps at most kKept bytes while size keeps the full length, so Long judges the whole entry
// even when head is cut.
Entry::Entry(std::string_view text) : head(text.substr(0, kKept)), size(text.size()) {}

bool Entry::Long() const { return size > kLongEntry; }

Entries ReadEntries(const HintView& view, Step step) {
    Entries en;
    en.step = step;
    auto read = [&](SlotIndex first, SlotIndex last) {
        // Reads every slot from first through last inclusive, each from the screen's edit control
        // for that slot.
        for (SlotIndex i = first; i <= last; ++i) en.At(i) = Entry(view.screen.Text(view.tables.EditSlot(i)));
    };
    switch (step) {
        case Step::SideRow: read(kSideRowFirst, kSideRowLast); break;
        case Step::Equality: read(kEqualityRow.first.slot, kEqualityRow.total.slot); break;
        case Step::Substitution:
            read(kSubstitutionRow.first.slot, kSubstitutionRow.total.slot);
            for (std::size_t i = 0; i < en.hats.size(); ++i) {
                en.hats[i] = view.screen.IsShown(view.tables.Hat(kSubstitutionRow.hats[i]));
            }
            break;
        case Step::Calculation: read(kCalculationRow.left.slot, kCalculationRow.right); break;
        // Conclusion also reads the calculation's right box, which the Diagnoser passes into its
        // TextFacts.
        case Step::Conclusion: read(kCalculationRow.right, kConclusionRow.right); break;
        // Every other step, None and Solved included, reads only the property list.
        default: en.list = Entry(view.screen.Text(Control::pptes)); break;
    }
    return en;
}

Diagnosis Diagnose(const Entries& entries, const HintView& view) {
    // The Diagnoser holds references to entries and view, and lives only for this call.
    return Diagnoser(entries, view).Run();
}

}  // namespace tribulo
