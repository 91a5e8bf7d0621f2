/*
 * Writes the JSON fragments the page's figure is built from. Number gives every value two
 * decimals. Key decides whether a comma is needed by looking at the last character written, so
 * each object must already have its "{" in place. FigureJson lays the figure out at kFigureMaxSide
 * with estimated text metrics. It then writes the sizes, names, vertices, ticks, angle marks and
 * labels, in the order the page reads them.
 */
#include "web/page_json.h"

#include <cstdio>

namespace tribulo::page_json {
namespace {

using json::Quote;

// A point is written as [x,y], each with two decimals.
void PointJson(std::string& out, tribulo::Point p) {
    out += '[';
    Number(out, p.x);
    out += ',';
    Number(out, p.y);
    out += ']';
}

void Box(std::string& out, const Label& label) {
    out += '{';
    Key(out, "text"), Quote(out, label.text);
    Key(out, "vertex"), out += std::to_string(label.vertex);
    Key(out, "box"), out += '[';
    // A label's box is written as [left, top, width, height], not as its four edges.
    for (double v : {label.box.left, label.box.top, label.box.Width(), label.box.Height()}) {
        if (out.back() != '[') out += ',';
        Number(out, v);
    }
    out += "]}";
}

}  // namespace

void Number(std::string& out, double value) {
    char buffer[32];
    // Example: 1.5 becomes "1.50" and 1/3 becomes "0.33". The page therefore receives coordinates
    // rounded to hundredths.
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    out += buffer;
}

void Key(std::string& out, std::string_view key) {
    // There is no comma directly after "{", so the first key of each object has none.
    if (out.back() != '{') out += ',';
    Quote(out, key);
    out += ':';
}

// The figure as the page draws it in SVG: the layout the desktop paints.
void FigureJson(std::string& out, const TriangleFacts& facts, bool solved) {
    const Figure f = LayOutFigure(facts, kFigureMaxSide, EstimatedTextMetrics(), solved);
    out += '{';
    Key(out, "side"), Number(out, f.side);
    Key(out, "height"), Number(out, f.height);
    Key(out, "textPx"), Number(out, f.textPixels);
    Key(out, "name"), Quote(out, FigureName(facts));
    Key(out, "description"), Quote(out, FigureDescription(facts, solved));
    Key(out, "vertices"), out += '[';
    for (const tribulo::Point& p : f.vertices) {
        if (out.back() != '[') out += ',';
        PointJson(out, p);
    }
    out += ']';
    Key(out, "ticks"), out += '[';
    for (const Segment& s : f.ticks) {
        if (out.back() != '[') out += ',';
        out += '[';
        PointJson(out, s.a), out += ',', PointJson(out, s.b);
        out += ']';
    }
    out += ']';
    Key(out, "marks"), out += '[';
    for (const AngleMark& m : f.marks) {
        if (out.back() != '[') out += ',';
        out += '{';
        Key(out, "vertex"), out += std::to_string(m.vertex);
        Key(out, "onlyWhenLit"), out += m.onlyWhenLit ? "true" : "false";
        // A right angle is written as its corner points. Any other angle is written as an arc
        // [centre x, centre y, radius, start, span], in degrees.
        if (m.square) {
            Key(out, "square"), out += '[';
            for (const tribulo::Point& p : m.corner) {
                if (out.back() != '[') out += ',';
                PointJson(out, p);
            }
            out += ']';
        } else {
            Key(out, "arc"), out += '[';
            for (double v : {m.arc.centre.x, m.arc.centre.y, m.arc.radius, m.arc.startDegrees, m.arc.spanDegrees}) {
                if (out.back() != '[') out += ',';
                Number(out, v);
            }
            out += ']';
        }
        out += '}';
    }
    out += ']';
    Key(out, "labels"), out += '[';
    auto label = [&](const Label& l) {
        if (out.back() != '[') out += ',';
        Box(out, l);
    };
    // Letters, measures, then the caption go into one labels list, in that order.
    for (const Label& l : f.letters) label(l);
    for (const Label& l : f.measures) label(l);
    if (f.caption) label(*f.caption);
    out += "]}";
}

}  // namespace tribulo::page_json
