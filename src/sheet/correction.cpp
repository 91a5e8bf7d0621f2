#include "sheet/correction.h"

#include <optional>
#include <utility>

#include "exercise/facts.h"

#include "texts/teacher.h"
#include "screen/layout.h"
#include "texts/controls.h"

namespace tribulo {
namespace {

const std::string kDeg(kDegreeSign);

bool IsAngleName(const Exercise& e, std::string_view text) {
    return text == e.angleName1 || text == e.angleName2 || text == e.angleName3;
}

// Cells joined by their signs; a blank first cell (the right-triangle form)
// and its sign are left out.
Line SumLine(const Exercise& e, const std::array<std::string, 4>& cells, bool hatNames,
             const std::array<bool, 3>& hats) {
    Line line;
    for (std::size_t i = 0; i < 3; ++i) {
        if (cells[i].empty()) continue;
        if (!line.empty()) line.push_back({" + ", false});
        const bool hat = hatNames ? IsAngleName(e, cells[i]) : hats[i];
        line.push_back({cells[i], hat});
    }
    line.push_back({" = " + cells[3], false});
    return line;
}

}  // namespace

Correction CorrectionOf(const Exercise& e) {
    Correction c;
    const std::string& a1 = e.angleName1;
    const std::string& a2 = e.angleName2;
    const std::string& a3 = e.angleName3;
    const std::string& d1 = e.degreeText1;
    c.conclusion = e.degreeText3;
    switch (e.kind) {
        case Kind::None: break;
        case Kind::TwoAnglesGiven:
        case Kind::Nature:
            c.property = kAngleSumSentence;
            c.equality = {a1, a2, a3, "180" + kDeg};
            c.substitution = {d1, e.degreeText2, a3, "180" + kDeg};
            c.substitutionHats = {false, false, true};
            c.calculation = "180" + kDeg + "-" + d1 + "-" + e.degreeText2;
            break;
        case Kind::RightOneAcuteGiven:
            c.property = kRightTriangleSentence;
            c.equality = {"", a1, a3, "90" + kDeg};
            c.substitution = {"", d1, a3, "90" + kDeg};
            c.substitutionHats = {false, false, true};
            c.calculation = "90" + kDeg + "-" + d1;
            break;
        case Kind::IsoscelesBaseGiven:
            // The base angle written twice: the equal base angles justify it.
            c.property = kAngleSumSentence;
            c.equality = {a1, a2, a3, "180" + kDeg};
            c.substitution = {d1, d1, a3, "180" + kDeg};
            c.substitutionHats = {false, false, true};
            c.calculation = "180" + kDeg + "-2x" + d1;
            c.justifySubstitution = true;
            break;
        case Kind::IsoscelesApexGiven:
            // Both base angles left by name, then halved: justified there.
            c.property = kAngleSumSentence;
            c.equality = {a1, a2, a3, "180" + kDeg};
            c.substitution = {d1, a2, a3, "180" + kDeg};
            c.substitutionHats = {false, true, true};
            c.calculation = "(180" + kDeg + "-" + d1 + ")/2";
            c.justifyCalculation = true;
            break;
        case Kind::Equilateral:
            // The asked angle three times: the equal angles justify it.
            c.property = kAngleSumSentence;
            c.equality = {a1, a2, a3, "180" + kDeg};
            c.substitution = {a3, a3, a3, "180" + kDeg};
            c.substitutionHats = {true, true, true};
            c.calculation = "180" + kDeg + "/3";
            c.justifySubstitution = true;
            c.justifyWith = kEquilateralSentence;
            break;
    }
    if (e.kind == Kind::Nature) {
        NatureAnswer answer = NatureAnswerOf(e);
        c.nature = std::move(answer.nature);
        c.natureVertex = std::move(answer.vertex);
        c.natureReason = std::move(answer.reason);
    }
    return c;
}

std::string OnPaper(std::string_view typed) {
    std::string out;
    for (char c : typed) {
        if (c == '-') out += kPrintedMinus;
        else if (c == 'x' || c == '*') out += kPrintedTimes;
        else out += c;
    }
    return out;
}

std::string PlainText(const Line& line) {
    std::string text;
    for (const Piece& p : line) text += p.text;
    return text;
}

std::vector<CorrectionLine> CorrectionLines(const Exercise& e, const Correction& c) {
    using R = CorrectionLine::Role;
    // The window's own line under a justified row.
    const Line because = {{c.justifyWith == kEquilateralSentence ? std::string(control_text::kBecauseEquilateral)
                                                                 : std::string(Layout()[IndexOf(Control::Label8)].text),
                           false}};
    std::vector<CorrectionLine> lines;
    lines.push_back({R::Property,
                     {{Fill(teacher::kCorrectionProperty, {{"sentence", c.property}}), false}}});
    lines.push_back({R::Equality, SumLine(e, c.equality, true, {})});
    lines.push_back({R::Substitution, SumLine(e, c.substitution, false, c.substitutionHats)});
    if (c.justifySubstitution) lines.push_back({R::Justification, because});
    lines.push_back({R::Calculation, {{e.angleName3, true}, {" = " + OnPaper(c.calculation), false}}});
    if (c.justifyCalculation) lines.push_back({R::Justification, because});
    lines.push_back({R::Conclusion, {{e.angleName3, true}, {" = " + c.conclusion, false}}});
    if (!c.nature.empty()) {
        // The same words as the nature row, a hat over each angle's name:
        // "... est rectangle en T car RTS = 90°." The line is cut where the
        // reason stands, so that its names can wear their hats.
        const std::string en =
            c.natureVertex.empty() ? "" : Fill(teacher::kCorrectionNatureVertex, {{"sommet", c.natureVertex}});
        const std::string whole = Fill(teacher::kCorrectionNature, {{"triangle", e.triangleName},
                                                                     {"nature", c.nature},
                                                                     {"en", en},
                                                                     {"car", "{car}"}});
        const std::size_t at = whole.find("{car}");
        Line line;
        line.push_back({whole.substr(0, at), false});
        bool first = true;
        for (const std::string& r : c.natureReason) {
            if (r.empty()) continue;
            if (first) {
                const std::string car = Fill(teacher::kCorrectionNatureReason, {{"raison", "{raison}"}});
                line.push_back({car.substr(0, car.find("{raison}")), false});
            } else {
                line.push_back({" = ", false});
            }
            first = false;
            line.push_back({r, VertexNamedBy(e, r).has_value()});
        }
        line.push_back({whole.substr(at + std::string_view("{car}").size()), false});
        lines.push_back({R::Nature, line});
    }
    return lines;
}

std::vector<std::string_view> WritingLines(const Exercise& e) {
    using R = CorrectionLine::Role;
    std::vector<std::string_view> labels;
    for (const CorrectionLine& row : CorrectionLines(e, CorrectionOf(e))) {
        switch (row.role) {
            case R::Property: labels.insert(labels.end(), {teacher::kLineProperty, ""}); break;
            case R::Equality: labels.push_back(teacher::kLineEquality); break;
            case R::Substitution: labels.push_back(teacher::kLineMeasures); break;
            case R::Calculation: labels.push_back(teacher::kLineCalculation); break;
            case R::Conclusion: labels.push_back(teacher::kLineConclusion); break;
            case R::Justification: labels.push_back(teacher::kLineJustification); break;
            case R::Nature: labels.push_back(teacher::kLineNature); break;
        }
    }
    return labels;
}

// The statement's texts with the degree sign glued to its number, as
// everywhere on paper ("125°", never "125 °").
Statement PrintedStatement(const Exercise& e) {
    Statement s = StatementOf(e);
    const std::string spaced = " " + kDeg;
    auto glue = [&](std::string& text) {
        for (std::size_t at = text.find(spaced); at != std::string::npos; at = text.find(spaced, at)) {
            text.erase(at, 1);
        }
    };
    if (s.firstGiven) glue(*s.firstGiven);
    glue(s.secondGiven);
    return s;
}

std::vector<Line> StatementLines(const Exercise& e) {
    const Statement s = PrintedStatement(e);
    std::vector<Line> lines;
    // An opening that ends in a space (one kind's) prints the same without it.
    std::string opening = s.opening;
    while (!opening.empty() && opening.back() == ' ') opening.pop_back();
    lines.push_back({{opening, false}});
    // Each given line opens with its angle name: "SRT = 62°".
    auto given = [](const std::string& text, bool hat) {
        return Line{{text.substr(0, 3), hat}, {text.substr(3), false}};
    };
    if (s.firstGiven) lines.push_back(given(*s.firstGiven, s.hats[0]));
    // The equilateral statement gives no angle.
    if (!s.secondGiven.empty()) lines.push_back(given(s.secondGiven, s.hats[1]));
    // The question, its angle's name under a hat: the statement's own line
    // cut where the name stands; a question of nature names no angle.
    const std::size_t at = s.question.find(e.angleName3);
    if (at == std::string::npos) {
        lines.push_back({{s.question, false}});
        return lines;
    }
    lines.push_back({{s.question.substr(0, at), false},
                     {e.angleName3, s.hats[2]},
                     {s.question.substr(at + e.angleName3.size()), false}});
    return lines;
}

Line StatementInOneLine(const Exercise& e) {
    const std::vector<Line> lines = StatementLines(e);
    // The opening, the given measures parted by commas and closed by a full
    // stop, then the question.
    Line all = lines.front();
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        all.push_back({i == 1 ? " " : ", ", false});
        all.insert(all.end(), lines[i].begin(), lines[i].end());
    }
    // An opening with no given measure after it has its own full stop.
    const bool closed = lines.size() == 2 && !all.back().text.empty() && all.back().text.back() == '.';
    all.push_back({closed ? " " : ". ", false});
    all.insert(all.end(), lines.back().begin(), lines.back().end());
    return all;
}

}  // namespace tribulo
