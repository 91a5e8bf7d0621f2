#pragma once

#include <string>

class QWidget;

namespace tribulo::testing {

// The control (by object name) that holds the keyboard focus, or "(none)";
// the list's field counts as the list.
std::string FocusedControl(const QWidget& window);

}  // namespace tribulo::testing
