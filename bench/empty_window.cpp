// The smallest Qt Widgets program that opens a maximised main window: the
// yardstick for Tribulo's start-up time and memory.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}
