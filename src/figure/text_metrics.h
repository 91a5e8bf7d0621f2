#pragma once

#include <string_view>

namespace tribulo {

// How much room a one-line text takes at a font of pixelSize pixels.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The advance width of the UTF-8 text.
    virtual double Width(std::string_view text, double pixelSize) const = 0;
    // The height of a line: ascent plus descent.
    virtual double Height(double pixelSize) const = 0;
};

// Widths that no glyph of the window's font exceeds, judged by class of
// character: any capital as wide as a W, any digit as wide as the widest
// digit, and so on. The layout checked free of overlaps uses these, so they
// are the same on every machine; the window's font is checked to fit them.
class EstimatedTextMetrics final : public TextMetrics {
public:
    double Width(std::string_view text, double pixelSize) const override;
    double Height(double pixelSize) const override;
};

// The larger of two metrics' answers: a font wider than the estimate still
// gets room for its glyphs, at the cost of a layout no longer checked in advance.
class CoveringTextMetrics final : public TextMetrics {
public:
    CoveringTextMetrics(const TextMetrics& a, const TextMetrics& b) : a_(a), b_(b) {}
    double Width(std::string_view text, double pixelSize) const override;
    double Height(double pixelSize) const override;

private:
    const TextMetrics& a_;
    const TextMetrics& b_;
};

}  // namespace tribulo
