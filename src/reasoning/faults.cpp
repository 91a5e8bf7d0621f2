#include "reasoning/faults.h"

#include <algorithm>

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

std::vector<Finding> EqualityNameFaults(const Exercise& e, const std::vector<Boxed>& names,
                                        const std::vector<int>& wanted) {
    std::vector<Finding> found;
    std::vector<std::optional<Vertex>> named(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (auto f = NameShape(e, names[i])) {
            f->wanted = AngleNameAt(e, wanted[i]);
            found.push_back(*f);
        } else {
            named[i] = VertexNamedBy(e, names[i].text);
        }
    }
    // Any order is right; the order of the property is the one pupils write,
    // so of two boxes naming one angle, the one off its place is at fault.
    auto atItsPlace = [&](std::size_t i) { return named[i] == wanted[i]; };
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!named[i]) continue;
        Finding f = Found(Fault::General, names[i], AngleNameAt(e, wanted[i]));
        f.vertex = *named[i];
        if (std::find(wanted.begin(), wanted.end(), *named[i]) == wanted.end()) {
            f.fault = RightAngleVertex(e.kind) == *named[i] ? Fault::RightAngleNamed : Fault::OtherAngle;
            found.push_back(f);
            continue;
        }
        for (std::size_t j = 0; j < names.size(); ++j) {
            if (j == i || named[j] != named[i]) continue;
            const bool blameThis = atItsPlace(j) ? !atItsPlace(i) || j < i : (!atItsPlace(i) && j < i);
            if (blameThis) {
                f.fault = Fault::NameTwice;
                found.push_back(f);
                break;
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Finding& a, const Finding& b) { return a.box < b.box; });
    return found;
}

std::vector<Finding> SubstitutionTermFaults(const Exercise& e, Reasoning mode,
                                            const std::vector<Term>& terms, std::string_view total) {
    const bool totalDegree = total.ends_with(kDegreeSign);
    const std::optional<std::array<Vertex, 2>> base = BaseAngleVertices(e.kind);
    auto known = [&](Vertex v) { return MeasureReplacesName(e.kind, v); };
    // The apex-given triangle may write its asked base angle in place of the other one.
    auto nameFits = [&](Vertex place, std::string_view text) {
        if (SameAngle(text, AngleNameAt(e, place))) return true;
        return mode == Reasoning::AngleSum && e.kind == Kind::IsoscelesApexGiven && base &&
               place == (*base)[0] && SameAngle(text, AngleNameAt(e, kAskedVertex));
    };
    auto measureOf = [&](Vertex v) {
        return MeasureTextAt(e, v) + (totalDegree ? std::string(kDegreeSign) : std::string());
    };
    auto written = [&](const std::string& measure) {
        return std::any_of(terms.begin(), terms.end(), [&](const Term& t) {
            const Reading r = Read(e, t.boxed.text);
            return r.measure && r.digits == measure;
        });
    };

    std::vector<Finding> found;
    std::vector<const Term*> degreeOff;  // the right measure, its "°" not the total's
    int measuresWritten = 0;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Term& t = terms[i];
        const Boxed& b = t.boxed;
        const std::optional<Vertex> place = VertexNamedBy(e, t.above);
        if (!place) continue;  // the equality row is locked only once right
        const Reading r = Read(e, b.text);
        Finding f = Found(Fault::General, b);
        f.vertex = r.vertex.value_or(-1);
        f.wantedVertex = *place;
        if (r.longText) {
            f.fault = Fault::TooLong;
            found.push_back(f);
            continue;
        }
        // The right angle has no place among the two acute ones.
        if (mode == Reasoning::RightTriangle && r.vertex && r.vertex == RightAngleVertex(e.kind)) {
            f.fault = Fault::RightAngleNamed;
            found.push_back(f);
            continue;
        }
        if (known(*place)) {
            const std::string wanted = measureOf(*place);
            f.wanted = wanted;
            if (b.text == wanted) {
                ++measuresWritten;
                continue;
            }
            if (r.measure && r.digits == MeasureTextAt(e, *place)) {
                ++measuresWritten;
                degreeOff.push_back(&t);
                continue;
            }
            if (r.space && WithoutSpaces(b.text) == wanted) {
                f.fault = Fault::SpaceInEntry;
            } else if (r.vertex == place) {
                f.fault = Fault::KnownAngleNotReplaced;
            } else if (r.vertex) {
                f.fault = written(MeasureTextAt(e, *place)) ? Fault::NotTheAngleAbove : Fault::MissingMeasure;
            } else if (r.measure || !r.digits.empty() || !HasLetter(b.text)) {
                f.fault = Fault::WrongMeasure;
            } else if (VertexNamedBy(e, Upper(b.text))) {
                f.fault = Fault::NotCapitals;
            } else {
                f.fault = Fault::NotAnAngle;
            }
            found.push_back(f);
            continue;
        }
        // A place whose measure nobody gives: its name stays.
        f.wanted = AngleNameAt(e, *place);
        if (nameFits(*place, b.text)) continue;
        if (r.space && nameFits(*place, WithoutSpaces(b.text))) {
            f.fault = Fault::SpaceInEntry;
        } else if (r.measure) {
            f.fault = Fault::MeasureOfUnknownAngle;
        } else if (r.vertex) {
            const bool twice = std::any_of(terms.begin(), terms.begin() + static_cast<long>(i), [&](const Term& o) {
                return VertexNamedBy(e, o.boxed.text) == r.vertex;
            });
            f.fault = twice ? Fault::NameTwice
                            : known(*r.vertex) ? Fault::KnownAngleNotReplaced : Fault::NotTheAngleAbove;
        } else if (!r.digits.empty() || !HasLetter(b.text)) {
            f.fault = Fault::MeasureOfUnknownAngle;
        } else if (nameFits(*place, Upper(b.text)) || VertexNamedBy(e, Upper(b.text))) {
            f.fault = Fault::NotCapitals;
        } else {
            f.fault = Fault::NotAnAngle;
        }
        found.push_back(f);
    }

    // "°" on the measures and not on the total, or the other way: when every
    // measure agrees and there are two, the total is the odd one.
    if (!degreeOff.empty()) {
        if (measuresWritten >= 2 && degreeOff.size() == static_cast<std::size_t>(measuresWritten)) {
            Finding f;
            f.fault = Fault::TotalDegreeMix;
            f.box = Box::SubstitutionTotal;
            f.entry = std::string(total.substr(0, kKeptOfEntry));
            f.entryHasDegree = totalDegree;
            found.push_back(f);
        } else {
            for (const Term* t : degreeOff) {
                Finding f = Found(Fault::DegreeMix, t->boxed, std::string(t->boxed.text));
                f.entryHasDegree = !totalDegree;
                found.push_back(f);
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Finding& a, const Finding& b) { return a.box < b.box; });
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
    const std::string deg(kDegreeSign);
    // The habits that leave a right calculation behind them, each undone alone.
    const std::string spaceless = WithoutSpaces(t);
    if (r.space && In(accepted, spaceless)) {
        Finding f = Found(Fault::SpaceInEntry, calculation, spaceless);
        return {f};
    }
    for (std::string_view sign : {"÷", "×"}) {
        if (t.find(sign) == std::string_view::npos) continue;
        for (std::string_view read : {"/", ":", "x", "*"}) {
            if (In(accepted, Replaced(spaceless, sign, read))) return say(Fault::OperatorSign, std::string(sign));
        }
    }
    // The 2 that doubles or halves counts angles, it is no measure: it stays
    // bare. Read with the signs the box knows, in case both habits meet.
    for (const std::string& candidate :
         {spaceless, Replaced(spaceless, "÷", "/"), Replaced(spaceless, "÷", ":"), Replaced(spaceless, "×", "x")}) {
        std::string fixed;
        for (std::size_t i = 0; i < candidate.size();) {
            const bool factor = candidate[i] == '2' && (i == 0 || !IsDigit(candidate[i - 1])) &&
                                (i + 1 == candidate.size() || !IsDigit(candidate[i + 1])) &&
                                candidate.compare(i + 1, deg.size(), deg) == 0;
            fixed += candidate[i];
            i += factor ? 1 + deg.size() : 1;
        }
        if (fixed != candidate && In(accepted, fixed)) return say(Fault::DegreeOnFactor, "2" + deg);
    }
    if (t.find(deg) != std::string_view::npos && In(accepted, Replaced(t, deg, ""))) {
        return say(Fault::DegreeMix);
    }
    if (r.measure) return say(Fault::ResultInsteadOfCalculation);
    if (r.space) return {Found(Fault::SpaceInEntry, calculation)};  // more than a space is wrong: no form to show
    if (HasLetter(t)) {
        return say(Fault::NameInCalculation);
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
