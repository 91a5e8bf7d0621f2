/*
 * Draws a sheet's text with a QPainter: a line is a row of pieces laid left to right, each
 * advanced by its own font-metric width, and a piece marked with a hat gets a circumflex above its
 * ascent. Plain strings take the same path as one-piece lines, and right-aligned text is measured
 * first, then drawn at its right edge less that width.
 */
#include "window/teacher/sheet_drawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include "window/text.h"

namespace tribulo {

QFont SheetFont(int size, bool bold) {
    QFont f(QStringLiteral("Comic Neue"));
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

// The window's hat: a circumflex 5 : 1 over the name's width.
void DrawHat(QPainter& p, double left, double width, double top) {
    // The hat is width / 5 tall: over a 50-wide name its feet sit 10 below the apex, at a tenth
    // and nine tenths of the width.
    const double h = width / 5;
    // save and restore keep the caller's pen for the text that follows.
    p.save();
    p.setPen(QPen(Qt::black, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(left + width * 0.1, top + h), QPointF(left + width / 2, top),
                              QPointF(left + width * 0.9, top + h)}));
    p.restore();
}

double LineWidth(const Line& line, const QFont& font) {
    const QFontMetricsF metrics(font);
    double w = 0;
    // Pieces are measured one by one, as DrawLine advances them, so this width equals what
    // DrawLine returns.
    for (const Piece& piece : line) w += metrics.horizontalAdvance(Q(piece.text));
    return w;
}

// One written line at its baseline, a hat over each angle name; its width.
double DrawLine(QPainter& p, const Line& line, double x, double baseline, const QFont& font) {
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double start = x;
    for (const Piece& piece : line) {
        const QString text = Q(piece.text);
        p.drawText(QPointF(x, baseline), text);
        const double w = metrics.horizontalAdvance(text);
        // The hat's feet sit 2 units above the font's ascent line.
        if (piece.hat) DrawHat(p, x, w, baseline - metrics.ascent() - w / 5 - 2);
        x += w;
    }
    return x - start;
}

double DrawText(QPainter& p, std::string_view text, double x, double baseline, const QFont& font) {
    return DrawLine(p, {{std::string(text), false}}, x, baseline, font);
}

void DrawTextRight(QPainter& p, std::string_view text, double right, double baseline, const QFont& font) {
    DrawText(p, text, right - LineWidth({{std::string(text), false}}, font), baseline, font);
}

}  // namespace tribulo
