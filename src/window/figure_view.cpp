/*
 * Keeps the triangle's facts and solved state and lays the figure out only when asked:
 * heightForWidth, figure() and paintEvent each call LayOut, which reuses the last layout while the
 * side is the same and nothing is stale. SetFigure, a font change or a new side make the next call
 * lay out again, and updateGeometry asks the parent for a new height. PaintFigure draws a laid-out
 * figure in layers: the lit tint, then the sides, the ticks and the marks, then the text.
 */
#include "window/figure_view.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "window/image_accessible.h"
#include "window/text.h"

namespace tribulo {
namespace {

// Converts the figure's own point to Qt's; the Rect overload keeps the top-left corner and the
// size.
QPointF Q(Point p) { return {p.x, p.y}; }

QRectF Q(const Rect& r) { return {r.left, r.top, r.Width(), r.Height()}; }

// The bounding square of the arc's circle, which arcTo and arcMoveTo take.
QRectF Circle(const Arc& a) { return Q(CircleBounds(a)); }

// The lit angle's sector is the highlight colour, this opaque.
constexpr double kLitFillOpacity = 0.3;

}  // namespace

QFont FontTextMetrics::AtSize(double pixelSize) const {
    QFont font = font_;
    // Qt pixel sizes are whole, so the size is rounded: 12.6 asks for 13 pixels.
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    return font;
}

double FontTextMetrics::Width(std::string_view text, double pixelSize) const {
    return QFontMetricsF(AtSize(pixelSize)).horizontalAdvance(Q(text));
}

double FontTextMetrics::Height(double pixelSize) const {
    return QFontMetricsF(AtSize(pixelSize)).height();
}

FigureView::FigureView(QWidget* parent) : QWidget(parent) {
    ReportAsImage(this);
    setObjectName("figure");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(Q(figure_text::kFigure));
}

void FigureView::SetFigure(std::optional<TriangleFacts> facts, bool solved) {
    // The window passes the figure after every button; most change nothing.
    if (facts == facts_ && solved == solved_) return;
    // A new triangle has no angle named yet; the same one, solved, keeps its light.
    if (facts != facts_) lit_.reset();
    facts_ = std::move(facts);
    solved_ = solved;
    // Screen readers get the triangle's name and description; with no triangle, the generic name
    // and no description.
    setAccessibleName(facts_ ? Q(FigureName(*facts_)) : Q(figure_text::kFigure));
    setAccessibleDescription(facts_ ? Q(FigureDescription(*facts_, solved_)) : QString());
    // Forces the next LayOut even at an unchanged side, since the facts or the solved state
    // differ.
    stale_ = true;
    updateGeometry();  // its height follows the drawing
    update();
}

void FigureView::SetLit(std::optional<int> vertex) {
    if (vertex == lit_) return;
    lit_ = vertex;
    update();
}

// Laid out at the current width, so it matches what paintEvent draws.
const std::optional<Figure>& FigureView::figure() const {
    LayOut(SideFor(width()));
    return figure_;
}

// Centred across the widget and floored to whole pixels: a side of 300 in a 305-wide widget gives
// (305 - 300) / 2 = 2.5, so x 2.
QPointF FigureView::boxOrigin() const { return {std::floor((width() - SideFor(width())) / 2), 0}; }

QSize FigureView::sizeHint() const {
    // The preferred width is the largest side, so the hint asks for the full-size drawing.
    const int side = static_cast<int>(kFigureMaxSide);
    return {side, heightForWidth(side)};
}

int FigureView::heightForWidth(int width) const {
    LayOut(SideFor(width));
    // Rounded up so the drawing's last fractional row still fits.
    return figure_ ? static_cast<int>(std::ceil(figure_->height)) : 0;
}

QFont FigureView::TextFont() const {
    QFont f = font();
    f.setPixelSize(static_cast<int>(kFigureTextPixels));
    return f;
}

// Only the width limits the side: the widget's height follows the drawing.
double FigureView::SideFor(int width) { return FigureSide(width, width).value_or(0); }

void FigureView::LayOut(double side) const {
    // A call from heightForWidth at another width replaces the cached layout, so the next paint
    // lays out again at the real width.
    if (!stale_ && laidOutSide_ == side) return;
    stale_ = false;
    laidOutSide_ = side;
    figure_.reset();
    // No triangle, or a side of 0, leaves figure_ empty: heightForWidth then returns 0 and
    // FigureHost hides the view.
    if (!facts_ || side == 0) return;
    // Counts only layouts that produce a figure, not cache hits or empty results.
    ++layouts_;
    // Room for the font's glyphs, and no less than the estimate the layout
    // was checked with; for our font the two agree and the check holds.
    const EstimatedTextMetrics estimate;
    const FontTextMetrics real(TextFont());
    figure_ = LayOutFigure(*facts_, side, CoveringTextMetrics(estimate, real), solved_);
}

void FigureView::changeEvent(QEvent* event) {
    // Text sizes depend on the font, so a new font forces a fresh layout at the next ask.
    if (event->type() == QEvent::FontChange) stale_ = true;
    QWidget::changeEvent(event);
}

void FigureView::paintEvent(QPaintEvent*) {
    LayOut(SideFor(width()));
    if (!figure_) return;
    QPainter painter(this);
    // The figure's coordinates are relative to its box, so the painter moves to the box's corner
    // first.
    painter.translate(boxOrigin());
    PaintFigure(painter, *figure_, TextFont(), palette().color(QPalette::WindowText),
                palette().color(QPalette::Highlight), lit_);
}

void PaintFigure(QPainter& painter, const Figure& f, const QFont& textFont, const QColor& ink,
                 const QColor& light, std::optional<int> lit) {
    // Saved and restored so the caller's painter state is unchanged after the figure.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The lit angle's sector is tinted first, under the sides and its mark,
    // so that it reads at a glance even on a small figure.
    for (const AngleMark& m : f.marks) {
        // With no lit vertex the empty optional equals no vertex, so no sector is tinted.
        if (lit != m.vertex) continue;
        QColor tint = light;
        tint.setAlphaF(kLitFillOpacity);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        if (m.square) {
            // A right-angle mark is tinted as its whole square; its outline below draws only
            // corners 1 to 3.
            painter.drawPolygon(QPolygonF({Q(m.corner[0]), Q(m.corner[1]), Q(m.corner[2]), Q(m.corner[3])}));
        } else {
            const Arc& a = m.arc;
            // Starting at the centre and closing the path makes a pie slice, not a chord.
            QPainterPath sector(Q(a.centre));
            sector.arcTo(Circle(a), a.startDegrees, a.spanDegrees);
            sector.closeSubpath();
            painter.drawPath(sector);
        }
    }

    painter.setPen(QPen(ink, kSideWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(QPolygonF({Q(f.vertices[0]), Q(f.vertices[1]), Q(f.vertices[2])}));

    painter.setPen(QPen(ink, kMarkWidth, Qt::SolidLine, Qt::FlatCap));
    for (const Segment& t : f.ticks) painter.drawLine(Q(t.a), Q(t.b));
    for (const AngleMark& m : f.marks) {
        const bool isLit = lit == m.vertex;
        // Marks flagged onlyWhenLit appear only while their vertex is lit.
        if (m.onlyWhenLit && !isLit) continue;
        painter.setPen(QPen(isLit ? light : ink, isLit ? kLitMarkWidth : kMarkWidth, Qt::SolidLine,
                            Qt::FlatCap, Qt::MiterJoin));
        if (m.square) {
            painter.drawPolyline(QPolygonF({Q(m.corner[1]), Q(m.corner[2]), Q(m.corner[3])}));
        } else {
            const Arc& a = m.arc;
            QPainterPath path;
            // Starting the path on the arc itself keeps a line from running in from the path's
            // origin.
            path.arcMoveTo(Circle(a), a.startDegrees);
            path.arcTo(Circle(a), a.startDegrees, a.spanDegrees);
            painter.drawPath(path);
        }
    }

    painter.setFont(textFont);
    painter.setPen(ink);
    // Text comes last, over every line, centred in its laid-out box.
    for (const Label& l : f.letters) painter.drawText(Q(l.box), Qt::AlignCenter, Q(l.text));
    for (const Label& l : f.measures) painter.drawText(Q(l.box), Qt::AlignCenter, Q(l.text));
    if (f.caption) painter.drawText(Q(f.caption->box), Qt::AlignCenter, Q(f.caption->text));
    painter.restore();
}

}  // namespace tribulo
