// Differential fuzzing of the three expression recognisers. The oracle below
// is a small parser of the accepted grammar, written apart from the
// recognisers' candidate lists: both must accept exactly the same texts.
//
// Input: byte 0 and byte 1 choose measureText1 and measureText2 (1 to 179),
// the rest is the text the pupil typed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checking/expressions.h"
#include "exercise/exercise.h"

namespace {

// A lexed text: maximal runs of ASCII digits, the UTF-8 degree sign, and
// every other byte on its own.
struct Token {
    enum Kind { Number, Degree, Symbol } kind;
    std::string digits;  // Number only
    char symbol = 0;     // Symbol only
};

std::vector<Token> Lex(std::string_view text) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            std::size_t j = i;
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
            tokens.push_back({Token::Number, std::string(text.substr(i, j - i))});
            i = j;
        } else if (text.substr(i, 2) == "\xC2\xB0") {
            tokens.push_back({Token::Degree, {}});
            i += 2;
        } else {
            tokens.push_back({Token::Symbol, {}, c});
            ++i;
        }
    }
    return tokens;
}

// A cursor over the tokens. In degree form every measure, 180 included,
// carries the degree sign; the factor or divisor 2 never does.
class Parser {
public:
    explicit Parser(const std::vector<Token>& tokens) : tokens_(tokens) {}

    bool Symbol(char c) {
        if (pos_ < tokens_.size() && tokens_[pos_].kind == Token::Symbol &&
            tokens_[pos_].symbol == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::optional<std::string> Number() {
        if (pos_ < tokens_.size() && tokens_[pos_].kind == Token::Number) {
            return tokens_[pos_++].digits;
        }
        return std::nullopt;
    }
    bool Literal(std::string_view digits) {
        const std::optional<std::string> n = Number();
        return n && *n == digits;
    }
    bool DegreeMark() {
        const bool present = pos_ < tokens_.size() && tokens_[pos_].kind == Token::Degree;
        if (present) ++pos_;
        return present;
    }
    // "180" with or without its degree sign, which fixes the form of the rest.
    bool Opening() {
        if (!Literal("180")) return false;
        degreeForm_ = DegreeMark();
        return true;
    }
    // A measure: its digits, then the degree sign exactly in degree form.
    std::optional<std::string> Measure() {
        std::optional<std::string> n = Number();
        if (!n) return std::nullopt;
        if (DegreeMark() != degreeForm_) return std::nullopt;
        return n;
    }
    bool DegreeIfForm() { return DegreeMark() == degreeForm_; }
    bool AtEnd() const { return pos_ == tokens_.size(); }

private:
    const std::vector<Token>& tokens_;
    std::size_t pos_ = 0;
    bool degreeForm_ = false;
};

bool SameTwo(const std::string& x, const std::string& y, const std::string& a,
             const std::string& b) {
    return (x == a && y == b) || (x == b && y == a);
}

// 180 - (x + y)  or  180 - x - y, with {x, y} = {a, b}.
bool OracleThirdAngle(const std::vector<Token>& t, const std::string& a, const std::string& b) {
    {
        Parser p(t);
        if (p.Opening() && p.Symbol('-') && p.Symbol('(')) {
            const auto x = p.Measure();
            if (x && p.Symbol('+')) {
                const auto y = p.Measure();
                if (y && p.Symbol(')') && p.AtEnd() && SameTwo(*x, *y, a, b)) return true;
            }
        }
    }
    Parser p(t);
    if (!p.Opening() || !p.Symbol('-')) return false;
    const auto x = p.Measure();
    if (!x || !p.Symbol('-')) return false;
    const auto y = p.Measure();
    return y && p.AtEnd() && SameTwo(*x, *y, a, b);
}

// 180 - x x2,  180 - 2x x,  180 - 2* x,  180 - 2x (the 2 glued to the digits).
bool OracleApex(const std::vector<Token>& t, const std::string& a) {
    {
        Parser p(t);  // measure then "x2"
        if (p.Opening() && p.Symbol('-')) {
            const auto x = p.Measure();
            if (x && *x == a && p.Symbol('x') && p.Literal("2") && p.AtEnd()) return true;
        }
    }
    for (char sign : {'x', '*'}) {
        Parser p(t);  // "2x" or "2*" then the measure
        if (p.Opening() && p.Symbol('-') && p.Literal("2") && p.Symbol(sign)) {
            const auto x = p.Measure();
            if (x && *x == a && p.AtEnd()) return true;
        }
    }
    Parser p(t);  // one run of digits: a 2 then the measure
    if (!p.Opening() || !p.Symbol('-')) return false;
    const auto glued = p.Number();
    return glued && glued->size() >= 2 && (*glued)[0] == '2' && glued->substr(1) == a &&
           p.DegreeIfForm() && p.AtEnd();
}

// (180 - x) / 2  or  (180 - x) : 2.
bool OracleBaseAngle(const std::vector<Token>& t, const std::string& a) {
    Parser p(t);
    if (!p.Symbol('(') || !p.Opening() || !p.Symbol('-')) return false;
    const auto x = p.Measure();
    if (!x || *x != a || !p.Symbol(')')) return false;
    if (!p.Symbol('/') && !p.Symbol(':')) return false;
    return p.Literal("2") && p.AtEnd();
}

[[noreturn]] void Disagree(const char* what, bool program, std::string_view text,
                           const tribulo::Exercise& e) {
    std::fprintf(stderr, "%s: program says %d for \"%.*s\" (a=%s, b=%s)\n", what, program,
                 static_cast<int>(text.size()), text.data(), e.measureText1.c_str(),
                 e.measureText2.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    tribulo::Exercise e;
    e.measureText1 = std::to_string(data[0] % 179 + 1);
    e.measureText2 = std::to_string(data[1] % 179 + 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::vector<Token> tokens = Lex(text);

    const bool third = tribulo::IsThirdAngleExpression(e, text);
    if (third != OracleThirdAngle(tokens, e.measureText1, e.measureText2)) {
        Disagree("IsThirdAngleExpression", third, text, e);
    }
    const bool apex = tribulo::IsApexExpression(e, text);
    if (apex != OracleApex(tokens, e.measureText1)) Disagree("IsApexExpression", apex, text, e);
    const bool base = tribulo::IsBaseAngleExpression(e, text);
    if (base != OracleBaseAngle(tokens, e.measureText1)) {
        Disagree("IsBaseAngleExpression", base, text, e);
    }
    return 0;
}
