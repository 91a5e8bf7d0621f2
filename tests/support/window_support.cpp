/*
 * Finds the focused control by walking up from the focused widget to the widget whose parent is
 * "controlArea".
 */
#include "support/window_support.h"

#include <QApplication>
#include <QWidget>

namespace tribulo::testing {

std::string FocusedControl(const QWidget& window) {
    const QWidget* area = window.findChild<QWidget*>("controlArea");
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w->parentWidget() == area) return w->objectName().toStdString();
    }
    return "(none)";
}

}  // namespace tribulo::testing
