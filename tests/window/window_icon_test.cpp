/*
 * Checks that the main window's icon includes a 32-by-32 size, and that the image at that size has
 * between four and sixteen distinct colours; the window is built with scripted randomness and a
 * message callback that does nothing.
 */
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <set>

#include "support/scripted_random.h"
#include "window/main_window.h"

namespace tribulo {
namespace {

TEST(WindowIcon, isTheMulticolouredPictureAt32PixelsFromTheCompiledInResource) {
    testing::ScriptedRandom random;
    MainWindow window(random, [](QWidget*, const QString&) {});

    const QIcon icon = window.windowIcon();
    ASSERT_FALSE(icon.isNull()) << "the resource was not linked in";
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));

    const QImage image = icon.pixmap(32, 32).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // A set keeps only distinct pixel values, so a flat or two-tone image fails the lower bound.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    EXPECT_GE(colours.size(), 4u) << "not a multicoloured picture";
    EXPECT_LE(colours.size(), 16u) << "more than sixteen colours";
}

}  // namespace
}  // namespace tribulo
