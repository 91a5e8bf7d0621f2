#pragma once

#include <QObject>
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
class FigureHost : public QObject {
    Q_OBJECT

public:
    // After the scroll area has been given its scrolled area.
    explicit FigureHost(QScrollArea& scroll);

    const FigureView& view() const { return *view_; }

    // The exercise's triangle, none before the first one, and whether its
    // asked measure has been found.
    void Show(const Exercise& e, bool solved);
    // Lights the angle the text names, if it names one of the exercise's
    // triangle; nothing is lit when there is no text.
    void LightAngleNamedBy(const Exercise& e, const std::optional<std::string>& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QWidget* area_;
    FigureView* view_;
};

}  // namespace tribulo
