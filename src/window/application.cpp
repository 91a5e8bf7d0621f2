/*
 * Sets up the application's font, Qt's translations, the main window's dress and its zoom.
 * MeasureScreen runs a short-lived QApplication to read the free room of the primary screen and
 * the status bar height of a dressed window. FittingZoom turns that room into the largest zoom
 * that fits, and ChooseZoom weighs it against the zoom asked. SetZoom passes the result on through
 * QT_SCALE_FACTOR, so the measuring must end, and the zoom be set, before the real application is
 * made.
 */
#include "window/application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QTranslator>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "figure/figure.h"
#include "screen/layout.h"
#include "window/text.h"

namespace tribulo {
namespace {

constexpr char kFontFamily[] = "Comic Sans MS";

// A maximised window still has its caption, drawn by the desktop and not
// zoomed with the window; a few pixels more stand for the borders.
constexpr int kCaptionAllowance = 40;
constexpr int kBorderAllowance = 4;

}  // namespace

void InstallFontSubstitution() { QFont::insertSubstitution(kFontFamily, "Comic Neue"); }

QTranslator* InstallQtTranslations(teacher::Language language) {
    // Only French installs anything; any other language gets a null translator and Qt's built-in
    // texts.
    if (language != teacher::Language::French) return nullptr;
    // Parented to the application so it lives as long as the application does; it is deleted here
    // if it cannot load or cannot be installed.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::French), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

void DressMainWindow(QWidget& window) {
    window.setWindowTitle(Q(kCaption));
    QIcon icon(":/icons/32x32/apps/org.tribulo.Tribulo.png");
    icon.addFile(":/icons/64x64/apps/org.tribulo.Tribulo.png");  // for screens scaled by 2
    window.setWindowIcon(icon);
    QFont font(kFontFamily);
    font.setPixelSize(kWindowPixelHeight);
    window.setFont(font);

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
}

ScreenRoom MeasureScreen(char* program) {
    int argc = 1;
    char* argv[] = {program, nullptr};
    // argc and argv are declared first so they outlive probe, as QApplication requires; probe is
    // destroyed on return.
    QApplication probe(argc, argv);
    // Installed in the probe too, so the measured status bar uses the same font as the real
    // window.
    InstallFontSubstitution();
    ScreenRoom room;
    // Without a primary screen, available stays empty, the widths come out negative, and
    // FittingZoom falls back to its floor of 1.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) room.available = screen->availableGeometry().size();
    // The series line the pupil's window shows from the start.
    QMainWindow window;
    DressMainWindow(window);
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("Série")));
    room.statusBar = window.statusBar()->sizeHint().height();
    return room;
}

double FittingZoom(const ScreenRoom& room) {
    const double needWidth = kFigureAreaLeft + kFigureMinSide + kFigureAreaGap;
    const double needHeight = kAreaHeight + room.statusBar;
    const double width = room.available.width() - 2 * kBorderAllowance;
    const double height = room.available.height() - kCaptionAllowance - kBorderAllowance;
    const double fits = std::min(width / needWidth, height / needHeight);
    // Floors to hundredths and then clamps. If width/needWidth is 2.437 and height/needHeight is
    // 1.8, fits is 1.8 and the zoom is 1.8; a ratio of 0.9 on a small screen is raised to 1.
    return std::clamp(std::floor(fits * 100) / 100, 1.0, 3.0);
}

ZoomChoice ChooseZoom(double asked, bool toFit, const ScreenRoom& room) {
    const double fitting = FittingZoom(room);
    if (toFit) return {fitting, false};
    // An asked zoom above the fitting one is lowered and flagged, so the caller can say so.
    if (asked > fitting) return {fitting, true};
    return {asked, false};
}

void SetZoom(double zoom) {
    // At zoom 1 nothing is set, so any QT_SCALE_FACTOR already in the environment stays.
    if (zoom != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom));
}

}  // namespace tribulo
