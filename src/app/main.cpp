#include <QApplication>

#include "exercise/clock_random.h"
#include "window/application.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
    // Qt is given the program's name only: Tribulo reads no command line.
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 ? argv[0] : const_cast<char*>("tribulo"), nullptr};
    QApplication app(qtArgc, qtArgv);
    tribulo::InstallFontSubstitution();

    tribulo::ClockRandom random;
    tribulo::MainWindow window(random);
    window.show();
    app.exec();
    return 0;
}
