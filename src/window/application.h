#pragma once

class QWidget;

namespace tribulo {

// "Comic Sans MS" where installed, else its look-alike Comic Neue. Once per
// application, before the first window.
void InstallFontSubstitution();

// The main window's caption, icon, font and button-face ground.
void DressMainWindow(QWidget& window);

}  // namespace tribulo
