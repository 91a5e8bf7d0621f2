// The real program with one difference: its first "Nouvelle consigne" is
// known in advance, so that a screen reader session can be written as a
// script of keys and of what must be heard. DEF is isosceles at F with
// EDF = 40°; DFE is asked. Later draws come from a fixed seed.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "support/scripted_random.h"
#include "window/application.h"
#include "window/main_window.h"

int main() {
    int qtArgc = 1;
    // Named as the program, so that a screen reader sees the same application.
    char name[] = "tribulo";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    tribulo::InstallFontSubstitution();

    tribulo::testing::ScriptedRandom random;
    tribulo::testing::ScriptExercise(random, "DEF", tribulo::Kind::IsoscelesBaseGiven, 40);
    tribulo::MainWindow window(random);
    window.show();
    // There is no window manager to maximise it: fill the screen as one
    // would, so the figure and the hints panel have their room.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    app.exec();
    return 0;
}
