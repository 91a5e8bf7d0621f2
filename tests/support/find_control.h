#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace tribulo::testing {

// The window's control of that object name, as a widget of class W. A
// missing one throws, naming it: a test fails there, a tool stops.
template <class W = QWidget>
W* FindControl(const QWidget& window, const char* name) {
    W* w = window.findChild<W*>(QString::fromUtf8(name));
    if (w == nullptr) throw std::runtime_error(std::string("no control named ") + name);
    return w;
}

}  // namespace tribulo::testing
