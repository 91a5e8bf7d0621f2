#pragma once

#include <QSize>

#include "texts/teacher.h"

class QTranslator;
class QWidget;

namespace tribulo {

// "Comic Sans MS" where installed, else its look-alike Comic Neue. Once per
// application, before the first window.
void InstallFontSubstitution();

// Qt's own texts (the print and preview dialogs, the boxes' context menus,
// its reasons for a file it could not write) in French, unless the command
// line speaks English. Once per application, after it is made; gives the
// translator installed, if any.
QTranslator* InstallQtTranslations(teacher::Language language);

// The main window's caption, icon, font and button-face ground.
void DressMainWindow(QWidget& window);

// What the pupil's window needs of a screen, at zoom 1: the free room of
// the screen it opens on (less its task bars) and the height of its status
// bar. Read by a short-lived application, since the zoom must be set before
// the real one is made.
struct ScreenRoom {
    QSize available;
    int statusBar = 0;
};
ScreenRoom MeasureScreen(char* program);

// The largest zoom, in hundredths, at which the whole window (its rows, the
// figure at its smallest beside them, the buttons and the status bar, under
// a caption) fits the room; never under 1 nor over 3.
double FittingZoom(const ScreenRoom& room);

// The zoom the window opens at: the fitting one when asked, else the one
// asked, brought down to the fitting one where the screen is too small.
struct ZoomChoice {
    double zoom = 1;
    bool broughtDown = false;
};
ZoomChoice ChooseZoom(double asked, bool toFit, const ScreenRoom& room);

// Enlarges every window of the application made next, figure and texts, as
// a screen's own scale would.
void SetZoom(double zoom);

}  // namespace tribulo
