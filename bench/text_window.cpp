// The empty maximised window with one line of text in it: what showing any
// text at all costs (the font database, one font, the text machinery), to
// tell that cost apart from Tribulo's own.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel("Tribulo"));
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}
