#include "window/hat.h"

#include <QImage>
#include <algorithm>

namespace tribulo {
namespace {

constexpr int kDesignWidth = 100;
constexpr int kDesignHeight = 20;

// The hat at its design size, 100 x 20: an inverted V whose apex is the top
// row's columns 46 to 55, each arm 7 pixels thick across a row, stepping 2 or
// 3 pixels sideways per row down to the bottom corners.
bool DesignIsBlack(int x, int y) {
    const int last = kDesignHeight - 1;
    const int left = 46 - (46 * y + last / 2) / last;   // outer edge of the left arm
    const int right = 55 + (44 * y + last / 2) / last;  // outer edge of the right arm
    return (x >= left && x < left + 7) || (x > right - 7 && x <= right);
}

// The design pixels [from, to) under target pixel i of n, never empty.
std::pair<int, int> Span(int i, int n, int design) {
    const int from = i * design / n;
    return {from, std::max(from + 1, (i + 1) * design / n)};
}

}  // namespace

QPixmap HatPixmap(int width, qreal devicePixelRatio) {
    const int height = width / 5;
    const int w = qRound(width * devicePixelRatio);
    const int h = qRound(height * devicePixelRatio);
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Scaled as a black-on-white picture is: a pixel is black when any design
    // pixel under it is, so the thin stroke never breaks and no grey appears.
    for (int ty = 0; ty < h; ++ty) {
        const auto [y0, y1] = Span(ty, h, kDesignHeight);
        for (int tx = 0; tx < w; ++tx) {
            const auto [x0, x1] = Span(tx, w, kDesignWidth);
            bool black = false;
            for (int y = y0; y < y1 && !black; ++y) {
                for (int x = x0; x < x1 && !black; ++x) black = DesignIsBlack(x, y);
            }
            if (black) image.setPixel(tx, ty, qRgba(0, 0, 0, 255));
        }
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

}  // namespace tribulo
