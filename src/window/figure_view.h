#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <optional>

#include "figure/figure.h"

class QPainter;

namespace tribulo {

// The widths of a real font, through QFontMetricsF.
class FontTextMetrics final : public TextMetrics {
public:
    explicit FontTextMetrics(QFont font) : font_(std::move(font)) {}
    double Width(std::string_view text, double pixelSize) const override;
    double Height(double pixelSize) const override;

private:
    QFont AtSize(double pixelSize) const;

    QFont font_;
};

// Paints a laid-out figure at the painter's origin: the window's figure and
// the printed sheets' alike. The lit vertex's angle is tinted and drawn thick.
void PaintFigure(QPainter& painter, const Figure& figure, const QFont& textFont, const QColor& ink,
                 const QColor& light, std::optional<int> lit);

// The figure of the current triangle, beside the reasoning. It lays itself out
// in a box as wide as itself, up to kFigureMaxSide, and as high as the
// drawing (heightForWidth says how high); it shows nothing below
// kFigureMinSide or before the first exercise. A mark named by the pupil is
// drawn lit. Screen readers see it as an image, named after the triangle and
// described by what the statement says of it.
class FigureView : public QWidget {
    Q_OBJECT

public:
    explicit FigureView(QWidget* parent = nullptr);

    // The triangle, or none before the first exercise; a new one turns the
    // light off. The figure is laid out again only when the triangle or its
    // solved state changes.
    void SetFigure(std::optional<TriangleFacts> facts, bool solved);
    // The vertex whose angle is lit, or none.
    void SetLit(std::optional<int> vertex);

    // The figure as painted, and where its box lies in the widget; nothing
    // when nothing is painted.
    const std::optional<Figure>& figure() const;
    QPointF boxOrigin() const;

    // How many times the figure has been laid out, for the tests.
    int layouts() const { return layouts_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    // The drawing's height at that width; 0 when nothing shows.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The box's side for a width, or 0 when too narrow.
    static double SideFor(int width);
    // Lays the figure out at the side if the triangle, its solved state,
    // the side or the font changed since.
    void LayOut(double side) const;
    QFont TextFont() const;

    std::optional<TriangleFacts> facts_;
    bool solved_ = false;
    std::optional<int> lit_;
    // Laid out when asked for: a hidden widget gets no resize events.
    mutable std::optional<Figure> figure_;
    mutable double laidOutSide_ = 0;
    mutable bool stale_ = true;
    mutable int layouts_ = 0;
};

}  // namespace tribulo
