// The projected pupil's window on a screen of the size the offscreen
// platform is given (ctest runs this once for each common classroom size):
// the zoom chosen as the program chooses it, then the whole window, its
// rows, its figure and its buttons, on the screen and nothing scrolled.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "exercise/series.h"
#include "figure/figure.h"
#include "screen/layout.h"
#include "window/application.h"
#include "window/main_window.h"

namespace tribulo {
namespace {

ScreenRoom room;
double zoom = 1;

void NoMessage(QWidget*, const QString&) {}

QRect GlobalRect(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

TEST(Projection, theWholeWindowFitsTheScreenAndTheFigureIsDrawn) {
    PortableRandom random(7);
    MainWindow window(random, NoMessage);
    window.SetSeries(Series{KindSet::All(), 7});
    window.EnableProjection();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    QApplication::processEvents();

    const QRect screen = window.windowHandle()->screen()->availableGeometry();
    SCOPED_TRACE(QString("screen %1x%2 at zoom %3").arg(room.available.width()).arg(room.available.height())
                     .arg(zoom).toStdString());
    auto text = [](const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    };
    // A maximised window may round a fractional zoom's last pixel up.
    EXPECT_TRUE(screen.adjusted(0, 0, 1, 1).contains(window.frameGeometry())) << text(window.frameGeometry()) << " in " << text(screen);
    auto* scroll = window.findChild<QScrollArea*>("scrollArea");
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    const QRect viewport = GlobalRect(*scroll->viewport());
    for (const char* name : {"Button1", "Button2", "nextRow", "pptes", "Edit12", "valid5", "consigne4"}) {
        const QWidget* w = window.findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(viewport.contains(GlobalRect(*w))) << name;
    }
    const QWidget& figure = window.figure();
    EXPECT_TRUE(figure.isVisible());
    EXPECT_TRUE(viewport.contains(GlobalRect(figure)));
    EXPECT_TRUE(screen.contains(viewport));
    const QStatusBar* bar = window.statusBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(window.findChild<QLabel*>("series")->isVisible());
    EXPECT_TRUE(screen.contains(GlobalRect(*bar)));

    // The largest that fits: the height is nearly filled (the caption's
    // allowance and a hundredth of zoom to spare), or the figure is at its
    // narrowest.
    const bool heightFilled = GlobalRect(*bar).bottom() >= screen.bottom() - 64 / zoom;
    const bool widthFilled = figure.width() < kFigureMinSide + 16;
    EXPECT_TRUE(heightFilled || widthFilled) << figure.width() << " " << GlobalRect(*bar).bottom();
    EXPECT_GT(zoom, 1);
}

TEST(Projection, anExplicitZoomTooLargeIsBroughtDownToTheOneThatFits) {
    const double fitting = FittingZoom(room);
    struct Case {
        const char* name;
        double asked;
        bool toFit;
        double zoom;
        bool broughtDown;
    };
    const Case cases[] = {
        {"auto", 1, true, fitting, false},
        {"more than the screen holds", fitting + 0.25, false, fitting, true},
        {"just the fitting one", fitting, false, fitting, false},
        {"smaller than it", 1, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZoomChoice choice = ChooseZoom(c.asked, c.toFit, room);
        EXPECT_EQ(choice.zoom, c.zoom);
        EXPECT_EQ(choice.broughtDown, c.broughtDown);
    }
}

}  // namespace
}  // namespace tribulo

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    tribulo::room = tribulo::MeasureScreen(argv[0]);
    tribulo::zoom = tribulo::ChooseZoom(1, true, tribulo::room).zoom;
    tribulo::SetZoom(tribulo::zoom);
    QApplication app(argc, argv);
    tribulo::InstallFontSubstitution();
    return RUN_ALL_TESTS();
}
