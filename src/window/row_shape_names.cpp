#include "window/row_shape_names.h"

#include <QEvent>
#include <QWidget>

#include "screen/layout.h"
#include "window/text.h"

namespace tribulo {

RowShapeNames::RowShapeNames(QObject* parent, const ControlWidgets& widgets, const Jouer& jouer)
    : QObject(parent), widgets_(widgets), jouer_(jouer) {
    // Shown by every row switch that opens the equality row, in either
    // shape, and hidden by every new exercise.
    if (QWidget* second = widgets_[Control::Edit2]) second->installEventFilter(this);
}

bool RowShapeNames::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) Apply();
    return QObject::eventFilter(watched, event);
}

void RowShapeNames::Apply() {
    const bool twoTerms = jouer_.state().reasoningMode == Reasoning::RightTriangle;
    for (const ShapeName& shape : TwoTermRowNames()) {
        QWidget* w = widgets_[shape.control];
        if (!w) continue;
        const QString name = Q(twoTerms ? shape.name : LayoutOf(shape.control).accessibleName);
        if (w->accessibleName() != name) w->setAccessibleName(name);
    }
}

}  // namespace tribulo
