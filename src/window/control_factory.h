#pragma once

#include <QDebug>
#include <QWidget>
#include <array>

#include "screen/controls.h"
#include "screen/layout.h"
#include "window/text.h"

class QFont;

namespace tribulo {

// The window's 57 controls, one widget each, reached by control.
struct ControlWidgets {
    std::array<QWidget*, kControlCount> all{};

    QWidget* operator[](Control c) const { return all[IndexOf(c)]; }
};

// The controls the window adds to its 57, one widget each.
struct ExtraWidgets {
    std::array<QWidget*, kExtraControlCount> all{};

    QWidget* operator[](ExtraControl c) const { return all[static_cast<std::size_t>(c)]; }
};


// Builds every control of the layout table on the area: its widget, named
// after the control, at its place, with its text, hint, character height
// (from the window's font), names for screen readers and visibility at start.
ControlWidgets BuildControls(QWidget* area, const QFont& windowFont);

// The added controls, built as the 57 are, from their own table.
ExtraWidgets BuildExtraControls(QWidget* area, const QFont& windowFont);

// Where each added control stands on the scrolled area: at its table place,
// the nature row closed up over the controls it hides.
std::array<QPoint, kExtraControlCount> ExtraPlaces(const ExtraWidgets& extras);

// Chains the controls that take the focus in the layout tables' tab order,
// the added controls after the 57.
void SetTabOrder(const ControlWidgets& widgets, const ExtraWidgets& extras);

// The control's widget as a T, or null, with a warning, when it is not one:
// a control of the wrong kind is left unwired rather than crashing the window.
template <class T>
T* ControlAs(const ControlWidgets& widgets, Control c) {
    QWidget* w = widgets[c];
    T* typed = qobject_cast<T*>(w);
    if (!typed) {
        qWarning() << "Tribulo: control" << Q(LayoutOf(c).name) << "is not a"
                   << T::staticMetaObject.className();
    }
    return typed;
}

}  // namespace tribulo
