#include "figure/text_metrics.h"

#include <algorithm>

namespace tribulo {
namespace {

// Widths in ems by class of character, a little above the widest glyph of
// the class in Comic Neue: W is 0.87 em, and its ink 0.92 em; the widest digit
// is 0.61 em; m is 0.83 em and w 0.60, every other small letter 0.55 at most.
constexpr double kCapital = 1.0;
constexpr double kWideSmallLetter = 0.9;  // m and w
constexpr double kSmallLetter = 0.6;      // accented ones included
constexpr double kDigit = 0.66;
constexpr double kSpace = 0.4;
constexpr double kDegree = 0.45;
constexpr double kQuestionMark = 0.6;
constexpr double kOther = 1.0;
constexpr double kLineHeight = 1.25;  // Comic Neue: 1.15

// Decodes one UTF-8 character at text[i] and moves i past it. A byte that
// starts no whole character counts as a character of its own.
char32_t Next(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead < 0x80) {
        i += 1;
        return lead;
    }
    if (extra == 0 || i + extra >= text.size()) {
        i += 1;
        return U'\uFFFD';
    }
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    i += 1 + extra;
    return c;
}

double Ems(char32_t c) {
    if (c >= 'A' && c <= 'Z') return kCapital;
    if (c == 'm' || c == 'w') return kWideSmallLetter;
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFF && c != 0xF7)) return kSmallLetter;
    if (c >= '0' && c <= '9') return kDigit;
    if (c == ' ') return kSpace;
    if (c == 0xB0) return kDegree;
    if (c == '?') return kQuestionMark;
    return kOther;
}

}  // namespace

double EstimatedTextMetrics::Width(std::string_view text, double pixelSize) const {
    double ems = 0;
    for (std::size_t i = 0; i < text.size();) ems += Ems(Next(text, i));
    return ems * pixelSize;
}

double EstimatedTextMetrics::Height(double pixelSize) const { return kLineHeight * pixelSize; }

double CoveringTextMetrics::Width(std::string_view text, double pixelSize) const {
    return std::max(a_.Width(text, pixelSize), b_.Width(text, pixelSize));
}

double CoveringTextMetrics::Height(double pixelSize) const {
    return std::max(a_.Height(pixelSize), b_.Height(pixelSize));
}

}  // namespace tribulo
