#pragma once

#include <QObject>

#include "reasoning/jouer.h"
#include "window/control_factory.h"

namespace tribulo {

// Keeps the names a screen reader says for the equality and substitution
// rows' boxes, hats and click areas in step with the rows' shape: in the
// right-triangle reasoning the rows show without their first term, and the
// box the pupil sees first is called the 1re case, as the hints call it. The
// names change as the equality row's second box shows or hides, so before
// any of them takes the focus (a name change of an unfocused control is not
// spoken).
class RowShapeNames : public QObject {
public:
    RowShapeNames(QObject* parent, const ControlWidgets& widgets, const Jouer& jouer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    const ControlWidgets& widgets_;
    const Jouer& jouer_;
};

}  // namespace tribulo
