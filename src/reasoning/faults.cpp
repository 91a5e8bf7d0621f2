#include "reasoning/faults.h"

#include <algorithm>
#include <array>
#include <span>

#include "checking/angle_names.h"
#include "exercise/facts.h"

namespace tribulo {
namespace {

// Longer than any entry a box accepts (the longest calculation is about 20
// bytes): such an entry is only ever quoted, never taken apart.
constexpr std::size_t kLongEntry = 40;

// What pupils type for "°": the masculine ordinal "º" of a French keyboard's
// neighbour key, and a small o.
constexpr std::string_view kLookalikeDegrees[] = {"º", "o", "O"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// An entry taken apart once.
struct Reading {
    std::string_view text;
    bool longText = false;
    bool space = false;
    std::string_view digits;  // the leading digits
    std::string_view rest;    // what follows them
    bool measure = false;     // digits, then "°" or nothing
    bool degree = false;      // a measure ending in "°"
    std::optional<Vertex> vertex;
};

Reading Read(const Exercise& e, std::string_view t) {
    Reading r;
    r.text = t;
    r.longText = t.size() > kLongEntry;
    if (r.longText) return r;
    r.space = t.find(' ') != std::string_view::npos;
    std::size_t n = 0;
    while (n < t.size() && IsDigit(t[n])) ++n;
    r.digits = t.substr(0, n);
    r.rest = t.substr(n);
    r.measure = n > 0 && (r.rest.empty() || r.rest == kDegreeSign);
    r.degree = r.measure && r.rest == kDegreeSign;
    r.vertex = VertexNamedBy(e, t);
    return r;
}

bool HasLetter(std::string_view t) {
    return std::any_of(t.begin(), t.end(), [](char c) { return IsUpper(c) || IsLower(c); });
}

std::string Replaced(std::string_view t, std::string_view from, std::string_view to) {
    std::string out;
    for (std::size_t i = 0; i < t.size();) {
        if (t.substr(i, from.size()) == from) {
            out += to;
            i += from.size();
        } else {
            out += t[i++];
        }
    }
    return out;
}

// The signs a pupil types for an operation that the box reads otherwise:
// the calculator's division and times signs, and a capital X.
struct UnreadSign {
    std::string_view sign;
    std::array<std::string_view, 2> reads;
};
constexpr UnreadSign kUnreadSigns[] = {{"÷", {"/", ":"}}, {"×", {"x", "*"}}, {"X", {"x", "*"}}};

// The signs of the four operations as pupils type them, x and X included:
// between numbers they are times, never letters.
constexpr std::string_view kOperators[] = {"+", "-", "x", "X", "*", "/", ":", "×", "÷"};
constexpr std::string_view kTimesSigns[] = {"x", "X", "*", "×"};

// A times or division sign ending just before `at` (before) or starting at it.
bool IsProductOrQuotientSign(std::string_view t, std::size_t at, bool before) {
    if (at > t.size()) return false;
    for (std::string_view sign : {"x", "X", "*", "×", "/", ":", "÷"}) {
        if (before ? (at >= sign.size() && t.substr(at - sign.size(), sign.size()) == sign)
                   : t.substr(at, sign.size()) == sign) {
            return true;
        }
    }
    return false;
}

// A division sign ending just before `at`.
bool IsDivisionSign(std::string_view t, std::size_t at) {
    for (std::string_view sign : {"/", ":", "÷"}) {
        if (at >= sign.size() && t.substr(at - sign.size(), sign.size()) == sign) return true;
    }
    return false;
}

// The length of the operator sign at `at`, or 0.
std::size_t OperatorAt(std::string_view t, std::size_t at) {
    for (std::string_view op : kOperators) {
        if (t.substr(at, op.size()) == op) return op.size();
    }
    return 0;
}

// A number as a calculation writes it: digits, then "°" or nothing.
std::size_t NumberEndingAt(std::string_view t, std::size_t end) {
    std::size_t start = end;
    if (start >= kDegreeSign.size() && t.substr(start - kDegreeSign.size(), kDegreeSign.size()) == kDegreeSign) {
        start -= kDegreeSign.size();
    }
    const std::size_t digitsEnd = start;
    while (start > 0 && IsDigit(t[start - 1])) --start;
    return start < digitsEnd ? end - start : 0;
}
std::size_t NumberStartingAt(std::string_view t, std::size_t start) {
    std::size_t end = start;
    while (end < t.size() && IsDigit(t[end])) ++end;
    if (end == start) return 0;
    if (t.substr(end, kDegreeSign.size()) == kDegreeSign) end += kDegreeSign.size();
    return end - start;
}

// A product of two numbers by a times sign: where it starts, how long it
// is, its two factors and its sign.
struct Product {
    std::size_t at, size;
    std::string left, right, sign;
};
std::vector<Product> ProductsIn(std::string_view t) {
    std::vector<Product> products;
    for (std::size_t i = 0; i < t.size(); ++i) {
        for (std::string_view sign : kTimesSigns) {
            if (t.substr(i, sign.size()) != sign) continue;
            const std::size_t left = NumberEndingAt(t, i), right = NumberStartingAt(t, i + sign.size());
            if (left == 0 || right == 0) continue;
            products.push_back({i - left, left + sign.size() + right, std::string(t.substr(i - left, left)),
                                std::string(t.substr(i + sign.size(), right)), std::string(sign)});
        }
    }
    return products;
}

bool In(const std::vector<std::string>& list, std::string_view t) {
    return std::find(list.begin(), list.end(), t) != list.end();
}

Finding Found(Fault fault, const Boxed& b, std::string wanted = {}) {
    Finding f;
    f.fault = fault;
    f.box = b.box;
    f.entry = std::string(b.text.substr(0, kKeptOfEntry));
    f.wanted = std::move(wanted);
    return f;
}

// The faults any box that must hold an angle's name can show alone.
std::optional<Finding> NameShape(const Exercise& e, const Boxed& b) {
    const Reading r = Read(e, b.text);
    if (r.longText) return Found(Fault::TooLong, b);
    if (r.space) return Found(Fault::SpaceInEntry, b);
    if (r.measure) return Found(Fault::MeasureInsteadOfName, b);
    if (!r.vertex && VertexNamedBy(e, Upper(b.text))) return Found(Fault::NotCapitals, b);
    if (!r.vertex) return Found(Fault::NotAnAngle, b);
    return std::nullopt;
}

// A measure's unit, where the digits are the right ones.
Fault UnitFault(const Reading& r) {
    if (r.rest == std::string(kDegreeSign) + std::string(kDegreeSign)) return Fault::DoubledDegree;
    for (std::string_view lookalike : kLookalikeDegrees) {
        if (r.rest == lookalike || WithoutSpaces(r.rest) == lookalike) return Fault::LookalikeDegree;
    }
    return Fault::WrongUnit;
}

// A box that must hold one measure (the common one, the conclusion's):
// everything but the right text and the unit's own faults.
Finding MeasureFault(const Exercise& e, const Boxed& b, std::string_view digits,
                     const std::string& wanted, const std::vector<std::string>& accepted) {
    const Reading r = Read(e, b.text);
    if (r.longText) return Found(Fault::TooLong, b, wanted);
    // A space is the only fault: the entry without it is what to write.
    if (r.space && In(accepted, WithoutSpaces(b.text))) return Found(Fault::SpaceInEntry, b, WithoutSpaces(b.text));
    if (r.digits.empty() || r.rest.find_first_of("+-x*/:()=") != std::string_view::npos) {
        return Found(Fault::NotANumber, b, wanted);
    }
    if (r.digits != digits) return Found(Fault::WrongMeasure, b, wanted);
    if (r.rest.empty()) return Found(Fault::MissingUnit, b, wanted);
    if (r.space && r.rest.front() == ' ' && r.rest.size() > 1 && r.rest.substr(1) == kDegreeSign) {
        return Found(Fault::SpaceInEntry, b, wanted);
    }
    return Found(UnitFault(r), b, wanted);
}

}  // namespace

std::string WithoutSpaces(std::string_view t) {
    std::string out;
    for (char c : t) {
        if (c != ' ') out += c;
    }
    return out;
}

std::string Upper(std::string_view t) {
    std::string out(t);
    for (char& c : out) {
        if (IsLower(c)) c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::vector<Finding> EmptyBoxFaults(const std::vector<Boxed>& boxes) {
    for (const Boxed& b : boxes) {
        if (b.text.empty()) return {Found(Fault::EmptyBox, b)};
    }
    return {};
}

std::vector<Finding> TotalFaults(const Exercise& e, const Boxed& total,
                                 const std::vector<std::string>& accepted) {
    const Reading r = Read(e, total.text);
    const std::string& wanted = accepted.front();
    if (r.longText) return {Found(Fault::TooLong, total, wanted)};
    if (r.space && In(accepted, WithoutSpaces(total.text))) {
        return {Found(Fault::SpaceInEntry, total, WithoutSpaces(total.text))};
    }
    // The right total with "°°" or a look-alike of the sign; the bare total comes first.
    if (r.digits == wanted && !r.rest.empty() && !r.measure) {
        const Fault unit = UnitFault(r);
        if (unit != Fault::WrongUnit) return {Found(unit, total, wanted)};
    }
    return {Found(Fault::WrongTotal, total, wanted)};
}

// ---- Rows whose terms come in any order ----
//
// The equality, the measures row and the side row take their terms in any
// order, as their checks place the entries on the targets (Placements). The
// findings read a refused row by the same placements: the best one keeps
// every box it can, and only the boxes it cannot keep are at fault, each
// held to the place it gets there.

// A placement and how well it reads the row, compared in this order: the
// boxes it keeps (each fills its place, and on the measures row wears the
// hat its text asks for); the boxes it fills; then the others it gives a
// place they nearly fill (the right number without its "°", the name in
// small letters or with a space); then the boxes it leaves where the row's
// own order puts them.
struct BestReading {
    Placement placement;
    std::array<int, 4> score{-1, -1, -1, -1};
};

template <class Keeps, class Near, class Usual>
BestReading BestPlacement(std::span<const std::string_view> entries, std::span<const Target> targets, int bonus,
                          Keeps keeps, Near near, Usual usual) {
    BestReading best;
    for (const Placement& p : Placements(entries.size())) {
        std::array<int, 4> score{bonus, 0, 0, 0};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const bool filled = Fills(entries[i], targets[p[i]]);
            score[0] += filled && keeps(i) ? 1 : 0;
            score[1] += filled ? 1 : 0;
            score[2] += !filled && near(i, p[i]) ? 1 : 0;
            score[3] += usual(i, p[i]) ? 1 : 0;
        }
        // Ties keep the first placement, the written order.
        if (score > best.score) best = {p, score};
    }
    return best;
}

std::vector<Finding> EqualityNameFaults(const Exercise& e, const std::vector<Boxed>& names,
                                        const std::vector<int>& wanted) {
    std::vector<std::string_view> entries;
    std::vector<Target> targets;
    for (const Boxed& b : names) entries.push_back(b.text);
    for (Vertex v : wanted) targets.push_back({AngleNameAt(e, v)});
    auto near = [&](std::size_t i, std::size_t j) {
        const std::string_view t = entries[i];
        return t.size() <= kLongEntry && (Fills(WithoutSpaces(t), targets[j]) || Fills(Upper(t), targets[j]));
    };
    // The property's order, the one pupils write and the hints show.
    auto usual = [](std::size_t i, std::size_t j) { return i == j; };
    const BestReading best = BestPlacement(entries, targets, 0, [](std::size_t) { return true; }, near, usual);

    std::vector<Finding> found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t j = best.placement[i];
        if (Fills(entries[i], targets[j])) continue;
        const Vertex place = wanted[j];
        if (auto f = NameShape(e, names[i])) {
            // A space is the only fault when the name without it fills the place.
            const std::string spaceless = WithoutSpaces(names[i].text);
            f->wanted = f->fault == Fault::SpaceInEntry && Fills(spaceless, targets[j]) ? spaceless
                                                                                       : AngleNameAt(e, place);
            f->wantedVertex = place;
            found.push_back(*f);
            continue;
        }
        Finding f = Found(Fault::NameTwice, names[i], AngleNameAt(e, place));
        f.vertex = *VertexNamedBy(e, names[i].text);
        f.wantedVertex = place;
        // An angle of the equality whose place another box fills already.
        if (std::find(wanted.begin(), wanted.end(), f.vertex) == wanted.end()) {
            f.fault = RightAngleVertex(e.kind) == f.vertex ? Fault::RightAngleNamed : Fault::OtherAngle;
        }
        found.push_back(f);
    }
    return found;
}

std::vector<Finding> SubstitutionTermFaults(const Exercise& e, Reasoning mode,
                                            const std::vector<Term>& terms, std::string_view total) {
    const bool right = mode == Reasoning::RightTriangle;
    const std::vector<Vertex> vertices = right ? std::vector<Vertex>{0, kAskedVertex} : std::vector<Vertex>{0, 1, 2};
    if (terms.size() != vertices.size()) return {};
    const bool typedDegree = total.ends_with(kDegreeSign);
    const std::optional<std::array<Vertex, 2>> base = BaseAngleVertices(e.kind);
    auto known = [&](Vertex v) { return MeasureReplacesName(e.kind, v); };

    std::vector<std::string_view> entries;
    std::vector<Reading> readings;
    std::vector<std::optional<Vertex>> above;
    for (const Term& t : terms) {
        entries.push_back(t.boxed.text);
        readings.push_back(Read(e, t.boxed.text));
        above.push_back(VertexNamedBy(e, t.above));
    }

    // The places of the row with its measures bare or with "°": a given
    // measure, or a name that stays. The apex-given triangle may write its
    // asked base angle in place of the other one.
    struct Places {
        bool degree;
        std::vector<std::string> texts, alternatives;
        std::vector<Target> targets;
    };
    auto placesWith = [&](bool degree) {
        Places p{degree, {}, {}, {}};
        for (Vertex v : vertices) {
            p.texts.push_back(known(v) ? MeasureTextAt(e, v) + (degree ? std::string(kDegreeSign) : std::string())
                                       : AngleNameAt(e, v));
            const bool either = !right && e.kind == Kind::IsoscelesApexGiven && base && v == (*base)[0];
            p.alternatives.push_back(either ? AngleNameAt(e, kAskedVertex) : std::string());
        }
        for (std::size_t k = 0; k < vertices.size(); ++k) p.targets.push_back({p.texts[k], p.alternatives[k]});
        return p;
    };
    auto near = [&](const Places& p, std::size_t i, std::size_t k) {
        const Reading& r = readings[i];
        if (r.longText) return false;
        const Vertex v = vertices[k];
        if (known(v)) {
            return (r.measure && r.digits == MeasureTextAt(e, v)) || r.vertex == v ||
                   (r.space && WithoutSpaces(r.text) == p.texts[k]);
        }
        return Fills(WithoutSpaces(r.text), p.targets[k]) || Fills(Upper(r.text), p.targets[k]);
    };
    auto usual = [&](std::size_t i, std::size_t k) { return above[i] == vertices[k]; };

    // The total as typed counts as a box the row keeps; its other form is
    // read too, since the measures may all agree on the other one.
    // A box that fills its place wears a hat exactly when it holds a name.
    auto hatRight = [&](std::size_t i) { return HatIsRight(entries[i], terms[i].hat, e); };
    Places places = placesWith(typedDegree);
    BestReading best;
    for (bool degree : {typedDegree, !typedDegree}) {
        Places p = placesWith(degree);
        const BestReading r = BestPlacement(
            entries, p.targets, degree == typedDegree ? 1 : 0, hatRight,
            [&](std::size_t i, std::size_t k) { return near(p, i, k); }, usual);
        if (r.score > best.score) {
            best = r;
            places = std::move(p);
        }
    }

    auto namedElsewhere = [&](std::size_t i, Vertex w) {
        for (std::size_t j = 0; j < terms.size(); ++j) {
            if (j != i && readings[j].vertex == w) return true;
        }
        return false;
    };
    std::vector<Finding> found;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const std::size_t k = best.placement[i];
        if (Fills(entries[i], places.targets[k])) continue;
        const Vertex place = vertices[k];
        const Reading& r = readings[i];
        // A name is asked for as the equality above writes it, when it stands there.
        const bool asAbove = above[i] == place && !known(place);
        Finding f = Found(Fault::General, terms[i].boxed, asAbove ? std::string(terms[i].above) : places.texts[k]);
        f.vertex = r.vertex.value_or(-1);
        f.wantedVertex = place;
        f.aboveIsAnother = above[i] && *above[i] != place;
        const std::string spaceless = WithoutSpaces(r.text);
        if (r.longText) {
            f.fault = Fault::TooLong;
        } else if (right && r.vertex && r.vertex == RightAngleVertex(e.kind)) {
            // The right angle has no place among the two acute ones.
            f.fault = Fault::RightAngleNamed;
        } else if (known(place)) {
            if (r.measure && r.digits == MeasureTextAt(e, place)) {
                f.fault = Fault::DegreeMix;  // the right number, its "°" not the total's
                f.entryHasDegree = !places.degree;
            } else if (r.space && spaceless == places.texts[k]) {
                f.fault = Fault::SpaceInEntry;
            } else if (r.vertex == place) {
                f.fault = Fault::KnownAngleNotReplaced;
            } else if (r.vertex) {
                // The measure is on no box of the row: it goes where this name stands.
                f.fault = Fault::MissingMeasure;
            } else if (r.measure || !r.digits.empty() || !HasLetter(r.text)) {
                f.fault = Fault::WrongMeasure;
            } else if (VertexNamedBy(e, Upper(r.text))) {
                f.fault = Fault::NotCapitals;
            } else {
                f.fault = Fault::NotAnAngle;
            }
        } else {
            // A place whose measure nobody gives: its name stays.
            if (r.space && Fills(spaceless, places.targets[k])) {
                f.fault = Fault::SpaceInEntry;
                f.wanted = spaceless;
            } else if (r.measure || (!r.vertex && (!r.digits.empty() || !HasLetter(r.text)))) {
                f.fault = Fault::MeasureOfUnknownAngle;
            } else if (r.vertex) {
                // Its own place is filled already, or it is a given angle.
                f.fault = namedElsewhere(i, *r.vertex) || !known(*r.vertex) ? Fault::NameTwice
                                                                             : Fault::KnownAngleNotReplaced;
            } else if (Fills(Upper(r.text), places.targets[k]) || VertexNamedBy(e, Upper(r.text))) {
                f.fault = Fault::NotCapitals;
            } else {
                f.fault = Fault::NotAnAngle;
            }
        }
        found.push_back(f);
    }
    // The measures agree on the total's other form: the total is the odd one.
    if (places.degree != typedDegree) {
        Finding f;
        f.fault = Fault::TotalDegreeMix;
        f.box = Box::SubstitutionTotal;
        f.entry = std::string(total.substr(0, kKeptOfEntry));
        f.entryHasDegree = typedDegree;
        found.push_back(f);
    }
    return found;
}

std::vector<Finding> HatFaults(const Exercise& e, const std::vector<Term>& terms) {
    std::vector<Finding> found;
    for (const Term& t : terms) {
        if (HatIsRight(t.boxed.text, t.hat, e)) continue;
        found.push_back(Found(t.hat ? Fault::HatOverMeasure : Fault::NameWithoutHat, t.boxed));
    }
    return found;
}

std::vector<Finding> AskedNameFaults(const Exercise& e, const Boxed& name) {
    const std::string& asked = AngleNameAt(e, kAskedVertex);
    if (auto f = NameShape(e, name)) {
        f->wanted = asked;
        return {*f};
    }
    const Vertex v = *VertexNamedBy(e, name.text);
    if (v == kAskedVertex) return {};
    // The asked vertex written first shows the habit of naming an angle by
    // its vertex first; otherwise the pupil copied another angle's name.
    Finding f = Found(name.text.front() == LetterAt(e, kAskedVertex) ? Fault::VertexNotInMiddle
                                                                    : Fault::OtherAngle,
                      name, asked);
    f.vertex = v;
    f.wantedVertex = kAskedVertex;
    return {f};
}

std::vector<Finding> EquilateralTermFaults(const Exercise& e, const std::vector<Term>& terms) {
    std::vector<Finding> found;
    for (const Term& t : terms) {
        const Reading r = Read(e, t.boxed.text);
        if (r.measure) {
            Finding f = Found(Fault::MeasureOfUnknownAngle, t.boxed, AngleNameAt(e, kAskedVertex));
            f.wantedVertex = kAskedVertex;
            found.push_back(f);
            continue;
        }
        for (Finding& f : AskedNameFaults(e, t.boxed)) found.push_back(std::move(f));
    }
    return found;
}

std::vector<Finding> CalculationFaults(const Exercise& e, Reasoning mode, const Boxed& calculation,
                                       const std::vector<std::string>& accepted) {
    const std::string_view t = calculation.text;
    const Reading r = Read(e, t);
    const std::string wanted = accepted.empty() ? std::string() : accepted.front();
    auto say = [&](Fault fault, std::string quoted = {}) {
        Finding f = Found(fault, calculation, wanted);
        f.quoted = std::move(quoted);
        return std::vector<Finding>{f};
    };
    if (r.longText) return say(Fault::TooLong);
    for (const std::string& form : accepted) {
        if (t.size() > form.size() && t.starts_with(form) && t[form.size()] == '=') {
            return say(Fault::ResultAfterCalculation, std::string(t.substr(form.size() + 1)));
        }
    }
    // The box already follows "=": a calculation that starts with one.
    if (t.starts_with('=')) return say(Fault::StartsWithEquals);
    const std::string deg(kDegreeSign);
    // The habits that leave a right calculation behind them, each undone alone.
    const std::string spaceless = WithoutSpaces(t);
    if (r.space && In(accepted, spaceless)) {
        Finding f = Found(Fault::SpaceInEntry, calculation, spaceless);
        return {f};
    }
    // Signs of the same operation that the box does not read.
    for (const auto& [sign, reads] : kUnreadSigns) {
        if (t.find(sign) == std::string_view::npos) continue;
        for (std::string_view read : reads) {
            if (In(accepted, Replaced(spaceless, sign, read))) return say(Fault::OperatorSign, std::string(sign));
        }
    }
    // A product the box reads only the other way round (2*35, not 35*2).
    for (const Product& p : ProductsIn(spaceless)) {
        std::string swapped =
            spaceless.substr(0, p.at) + p.right + p.sign + p.left + spaceless.substr(p.at + p.size);
        if (In(accepted, swapped)) {
            Finding f = Found(Fault::ProductOrder, calculation, std::move(swapped));
            f.quoted = p.sign;
            return {f};
        }
    }
    // The 2 that doubles or halves, the 3 that shares among three angles,
    // count angles: they are no measure and stay bare. Read with the signs
    // the box knows, in case both habits meet.
    for (const std::string& candidate : {spaceless, Replaced(spaceless, "÷", "/"), Replaced(spaceless, "÷", ":"),
                                         Replaced(spaceless, "×", "x"), Replaced(spaceless, "X", "x")}) {
        std::string fixed;
        char factorDigit = 0;
        for (std::size_t i = 0; i < candidate.size();) {
            // A 2 beside a times or division sign; a 3 after a division sign.
            const bool alone = (i == 0 || !IsDigit(candidate[i - 1])) &&
                               (i + 1 == candidate.size() || !IsDigit(candidate[i + 1])) &&
                               candidate.compare(i + 1, deg.size(), deg) == 0;
            const bool two = candidate[i] == '2' && (IsProductOrQuotientSign(candidate, i, true) ||
                                                     IsProductOrQuotientSign(candidate, i + 1 + deg.size(), false));
            const bool three = candidate[i] == '3' && IsDivisionSign(candidate, i);
            const bool factor = alone && (two || three);
            if (factor) factorDigit = candidate[i];
            fixed += candidate[i];
            i += factor ? 1 + deg.size() : 1;
        }
        // The factor is quoted only where the pupil typed it so, without a space.
        if (fixed != candidate && In(accepted, fixed)) {
            const std::string quoted = std::string(1, factorDigit) + deg;
            return say(Fault::DegreeOnFactor, t.find(quoted) != std::string_view::npos ? quoted : std::string());
        }
    }
    if (t.find(deg) != std::string_view::npos && In(accepted, Replaced(t, deg, ""))) {
        return say(Fault::DegreeMix);
    }
    if (r.measure) return say(Fault::ResultInsteadOfCalculation);
    if (r.space) return {Found(Fault::SpaceInEntry, calculation)};  // more than a space is wrong: no form to show
    // x and X are read as times; any other letter belongs to a name.
    if (std::any_of(t.begin(), t.end(), [](char c) { return (IsUpper(c) || IsLower(c)) && c != 'x' && c != 'X'; })) {
        return say(Fault::NameInCalculation);
    }
    // One sign of another operation in an otherwise right calculation.
    for (std::size_t at = 0; at < t.size();) {
        const std::size_t size = OperatorAt(t, at);
        if (size == 0) {
            ++at;
            continue;
        }
        for (std::string_view other : {"+", "-", "x", "*", "/", ":"}) {
            const std::string changed = std::string(t.substr(0, at)) + std::string(other) + std::string(t.substr(at + size));
            if (In(accepted, changed)) return say(Fault::OtherOperation, std::string(t.substr(at, size)));
        }
        at += size;
    }
    // The numbers the accepted forms are made of; a calculation may use no other.
    std::vector<std::string> allowed;
    auto numbersOf = [](std::string_view text) {
        std::vector<std::string> numbers;
        for (std::size_t i = 0; i < text.size();) {
            if (!IsDigit(text[i])) {
                ++i;
                continue;
            }
            const std::size_t start = i;
            while (i < text.size() && IsDigit(text[i])) ++i;
            numbers.emplace_back(text.substr(start, i - start));
        }
        return numbers;
    };
    for (const std::string& form : accepted) {
        for (std::string& n : numbersOf(form)) allowed.push_back(std::move(n));
    }
    // Brackets that do not close, or a sign or a number left out of a right form.
    int depth = 0;
    bool unbalanced = false;
    for (char ch : t) {
        depth += ch == '(' ? 1 : ch == ')' ? -1 : 0;
        unbalanced = unbalanced || depth < 0;
    }
    if (unbalanced || depth != 0) return say(Fault::Parentheses);
    for (const std::string& form : accepted) {
        if (form.size() <= t.size() || form.size() > t.size() + 2) continue;
        std::size_t i = 0;
        for (char ch : form) {
            if (i < t.size() && t[i] == ch) ++i;
        }
        if (i == t.size()) return say(Fault::SomethingMissing);
    }
    const std::vector<std::string> numbers = numbersOf(t);
    const std::string start = mode == Reasoning::RightTriangle ? "90" : "180";
    if (numbers.empty() || numbers.front() != start) return say(Fault::WrongTotal);
    // A 2 that doubles counts angles: a measure beside it is the one to quote.
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        if (numbers[i] == "2" || In(allowed, numbers[i]) || numbers[i] == start) continue;
        return say(Fault::WrongMeasure, numbers[i]);
    }
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        if (!In(allowed, numbers[i]) || numbers[i] == start) return say(Fault::WrongMeasure, numbers[i]);
    }
    return say(Fault::General);
}

std::vector<Finding> ConclusionMeasureFaults(const Exercise& e, const Boxed& measure) {
    const std::string& m = MeasureTextAt(e, kAskedVertex);
    const std::vector<std::string> accepted = {DegreeText(MeasureAt(e, kAskedVertex)),
                                               m + " " + std::string(kDegreeSign)};
    Finding f = MeasureFault(e, measure, m, accepted.front(), accepted);
    if (f.fault == Fault::WrongMeasure) f.fault = Fault::WrongConclusionMeasure;
    return {f};
}

std::vector<Finding> BaseAngleFaults(const Exercise& e, const Boxed& first, const Boxed& second) {
    const std::optional<Vertex> apex = ApexVertex(e.kind);
    const auto base = BaseAngleVertices(e.kind);
    if (!base) return {};
    // The base angles as the hints and the row write them: in vertex order.
    std::vector<Finding> found = EqualityNameFaults(e, {first, second}, {(*base)[0], (*base)[1]});
    for (Finding& f : found) {
        if (f.fault == Fault::OtherAngle && apex == f.vertex) f.fault = Fault::NotBaseAngle;
    }
    return found;
}

std::vector<Finding> CommonValueFaults(const Exercise& e, const Boxed& common) {
    const std::vector<std::string> accepted = {e.degreeText1, e.measureText1};
    Finding f = MeasureFault(e, common, e.measureText1, e.degreeText1, accepted);
    // The bare number is accepted here: a missing unit is no fault of this box.
    if (f.fault == Fault::MissingUnit) f.fault = Fault::General;
    return {f};
}

}  // namespace tribulo
