#pragma once

#include <QObject>
#include <QRect>
#include <optional>
#include <string>

#include "exercise/exercise.h"

class QScrollArea;
class QWidget;

namespace tribulo {

class FigureView;

// Keeps the figure of the triangle on the scroll area's viewport, right of
// the controls: it lies on the scrolled area but is none of the controls, so
// it belongs to the viewport and follows the area as it scrolls or resizes.
// It is hidden, not merely blank, while there is no triangle or no room.
class FigureHost : public QObject {
    Q_OBJECT

public:
    // After the scroll area has been given its scrolled area.
    explicit FigureHost(QScrollArea& scroll);

    const FigureView& view() const { return *view_; }

    // The exercise's triangle, none before the first one, and whether its
    // asked measure has been found. Handing over the same again is cheap:
    // the view lays itself out again only when one of them changes.
    void Show(const Exercise& e, bool solved);
    // Lights the angle the text names, if it names one of the exercise's
    // triangle; nothing is lit when there is no text.
    void LightAngleNamedBy(const Exercise& e, const std::optional<std::string>& text);

    // Where the figure lies, in the viewport's coordinates: as wide as its
    // side and as high as its drawing; empty while it is hidden.
    QRect Rect() const;

signals:
    // Rect() has changed: the figure was shown, hidden, moved or resized.
    void moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QWidget* area_;
    QWidget* viewport_;
    FigureView* view_;
    QRect placed_;
};

}  // namespace tribulo
